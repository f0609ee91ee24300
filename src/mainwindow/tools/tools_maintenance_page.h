#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>

class ListBoxTransEditor;

// The player-maintenance page (page 10 of the main window): its four load
// buttons, the grid of every player's NBA team, status, NBA ID, birth date
// and news edited in place, and the status and NBA team pick lists.
namespace Player_Maintenance_Page {

Screen_Handlers Handlers();

// The grid's handlers, reachable for tests: a load by button index, the end of
// a cell edit, and a key.
void Read_News(int index);
void Cell_Action(ListBoxTransEditor &grid, int row, int column);
bool Key_Down(ListBoxTransEditor &grid, const QString &key);

} // namespace Player_Maintenance_Page
