#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <functional>

// The tools screen's one-shot commands beside the exports: clearing notes and
// flags, reversing rounds, reading the notes workbook back, and the hidden
// projections reset and ADP import.
namespace Tools_Misc_Page {

Screen_Handlers Handlers();

// The open-file dialog of the ADP import (title, folder); empty when
// cancelled. Tests answer it in place of the dialog.
using File_Chooser = std::function<QString(const QString &title, const QString &folder)>;
File_Chooser &Choose_ADP_File();

} // namespace Tools_Misc_Page
