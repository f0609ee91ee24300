#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <functional>

class TBCanvas;

// The tools screen (page 12 of the main window): the vertical tools toolbar
// beside a page panel of six pages, the Export page's spreadsheet exports with
// their format and keepers choices, and the Misc page's two text reports.
namespace Tools_Screen {

Screen_Handlers Handlers();

void Tools_Toolbar_Open(TBCanvas &toolbar);
// Appends the four buttons with icon set 1, 2 or 3; any other set adds none.
void Create_Toolbar_Tools(TBCanvas &toolbar, int type);
// Shows the page of a toolbar key (compared without regard to case).
void Tools_Toolbar_Action(const QString &key);

// The Export page's buttons, by their control names ("btnExportPlayers", ...):
// asks for a folder and runs the export with the page's choices. The page's
// buttons are disabled while it runs, since the export lets the event loop run.
void Export_Button_Action(const QString &button);

// The select-folder dialog (title, starting folder) and the save dialog of the
// roster report (title, folder, suggested name); empty text when cancelled.
// Tests answer them in place of the dialogs.
using Folder_Chooser = std::function<QString(const QString &title, const QString &folder)>;
Folder_Chooser &Choose_Folder();
using Save_Chooser = std::function<QString(const QString &title, const QString &folder, const QString &name)>;
Save_Chooser &Choose_Save_File();

} // namespace Tools_Screen
