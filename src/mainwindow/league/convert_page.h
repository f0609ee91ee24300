#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <functional>

// Page 5 of the league screen: last season's leagues, converted into leagues
// of this season with their rosters ("Import") or with open picks ("Clear"),
// and the classic-version import behind its two buttons, which stay hidden.
namespace Convert_Page {

Screen_Handlers Handlers();

// Converts the league selected in the convert list; nothing without a selection.
void Convert_Selected_League();

// Imports a classic league chosen in the file dialog; button k stands for the
// classic version of the season Current_Year - k.
void Convert_Classic(int k);

// The file dialog of the classic import (title, starting folder); the empty
// text when nothing was chosen. Tests answer it in place of the dialog.
using Classic_File_Chooser = std::function<QString(const QString &title, const QString &folder)>;
Classic_File_Chooser &Choose_Classic_File();

} // namespace Convert_Page
