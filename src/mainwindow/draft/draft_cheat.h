#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBoxDraftCheat;
class ListBoxGraphics;
class Main_Form_Screens;
class ProgramSettingsClass;

// The draft screen's cheat sheet (League_Info.Draft_Grid_Type 1) and gridded
// view (9): one grid of 26 columns, the number column 0 and five position
// groups of four hidden data columns and one player column (5, 10, 15, 20,
// 25). For a player in row r and player column c the cells hold:
//   c - 4  tag: status code (0, 3, 8, 99 draftable; 999 target team; -999 other team)
//   c - 3  text: value text;  tag: dollar value (its tier colour)
//   c - 2  text: G-J letters; tag: A-F letters and status letter (the flag picture)
//   c - 1  text: name line;   tag: the displayed statistic
//   c      tag: the player index
// Every handler reads what it needs from there, never from the database.
namespace Draft_Screen {

// The handlers of the grid's events, by window method name.
Screen_Handlers Cheat_Handlers();

// The grid of the main window.
ListBoxDraftCheat &Sheet();

// Each rebuilds the whole grid from one statement; the selected cell and the
// scroll position stay as they were.
void Fill_Draft_Cheat_Grid();
void Fill_Draft_Gridded_View();
// The fill of the view on show: the cheat sheet for type 1, else the gridded view.
void Fill_Draft_Cheat_View();

// Drafts the player of the selected cell: the owner (unless a team is chosen
// already), the price (unless one is chosen already or the slot has a default),
// then the draft screen's one pick road. The drafting selection is cleared at
// the end whatever happened.
void Draft_Selected_Player_Cheat(int64_t player);
// The flag picker for the player shown; his cells then show what is stored.
void Flag_Selected_Player(int64_t player);
// Selects and scrolls to the first cell of the player in the player columns
// first to last (every player column when either is 0) and shows him.
void Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn);

// ------------------------------------------------------------- handlers
void Draft_Cheat_Grid_Open(ListBoxDraftCheat &grid);
bool Draft_Cheat_Grid_CellBackgroundPaint(ListBoxDraftCheat &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Cheat_Grid_CellTextPaint(ListBoxDraftCheat &grid, ListBoxGraphics &g, int row, int column, int x,
                                    int y);
bool Draft_Cheat_Grid_MouseDown(ListBoxDraftCheat &grid, int x, int y);
void Draft_Cheat_Grid_MouseUp(ListBoxDraftCheat &grid);
void Draft_Cheat_Grid_DoubleClick(ListBoxDraftCheat &grid, int x, int y);
bool Draft_Cheat_Grid_KeyDown(ListBoxDraftCheat &grid, const QString &key);
void Draft_Cheat_Grid_KeyUp(ListBoxDraftCheat &grid, const QString &key);

// What the grid's routines share: the program settings (a failure when none
// are loaded) and the screens' port.
namespace Cheat {
ProgramSettingsClass &Settings();
Main_Form_Screens &Screens();
} // namespace Cheat

} // namespace Draft_Screen
