#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace Reports {
class Print_Dialogs;
}

// The reports screen: the print options bar (report, paper, orientation, font
// size and paging), the report options down the left, the paged preview and
// the Print button. Every choice but paging rebuilds the report and shows its
// first page.
namespace Reports_Screen {

Screen_Handlers Handlers();

// Builds the report of the code and shows it in the preview, fitted to the
// preview's present size; code 0 empties the preview. Failures pass to the caller.
void Create_Print_Report(int64_t type);
// Shows the preview's first page and writes the paging title.
void Update_PrintOptions_Bar();

// The paging title of page `page` (from 0) of `count`.
QString Paging_Title(int64_t page, int64_t count);
// The choice of an item of the print options bar.
void PrintOptions_SelectedItem(const QString &title, const QString &group);
// The Print button.
void bbPrint_Action();

// The print dialogs the Print button shows (tests answer them).
extern std::function<std::unique_ptr<Reports::Print_Dialogs>()> Make_Print_Dialogs;

} // namespace Reports_Screen
