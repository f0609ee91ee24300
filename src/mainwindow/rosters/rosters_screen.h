#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxGraphics;
class ListBoxRoster;
class QPainter;

// The rosters screen: page 1 of the main window. One grid, League_Roster_Grid,
// shows every team's roster by slot: row 0 the teams' short names, rows 1 to 6
// the teams' money rows, one row per roster slot from row 7 (a row's number is
// the slot number of the Rosters table); column 0 the labels, and for team t a
// zero-width value column 2t - 1 (the display option's money text, with the
// roster cell tag [roster status, roster flag, player status]) and the name
// column 2t (the name, with the player's PlayerIndex as tag). The option strip
// LRG_Options above it chooses the money text, sets statuses and flags and
// shows the selected player's statistics; RosterSplitter sizes both.
namespace Rosters_Screen {

// The screen's handlers, by window method name.
Screen_Handlers Handlers();

ListBoxRoster &Grid();
ListBox &Options();

// ----- Set-up and layout.
// Restores the splitter, pulled back inside the main display's usable width.
void Setup_Roster_Screen();
// The empty grid for the loaded league's teams and slots.
void Setup_Roster_Grid();
// The money strip's width for the grid's font and the display option; sets
// League_Info.Salary_Bid_Width. 0 after a failure.
int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid);
// The strip's 35 cells, captions and alignments; run once.
void Setup_LRG_Options();

// ----- Filling.
// Recomputes the budgets, writes the money rows, then puts every rostered
// player with a statistics row of the current season into his slot. Rows
// whose slot is no slot row of the grid (slot 0, waiting players) are skipped.
void Fill_Roster_Grid();
// Rows 1 to 6 of every team from the budget figures of League_Info.
void Roster_Post_Budget_Info();
// The same with the active need alone, whatever the draft type.
void Roster_Post_Draft_Info();
// Empties rows first to last of every column but the labels.
void Roster_Clear_Grid(int64_t first, int64_t last);

// ----- Moves and cells.
// A drop of player (dragged from fromRow, fromColumn) on the name cell
// toRow, toColumn, whose player is other (0 for an empty slot): the rows are
// moved by Roster_Moves::Swap_Players and the two slots' cells follow. False
// when nothing moved.
bool Roster_Swap_Players(int64_t player, int64_t fromRow, int64_t fromColumn, int64_t other, int64_t toRow,
                         int64_t toColumn);
void Roster_Swap_Cells(int64_t row1, int64_t column1, int64_t row2, int64_t column2);
// Element 0 of the roster cell tag at the cell; a cell without a tag keeps none.
void Roster_Update_Cell(int64_t row, int64_t column, int64_t status);

// ----- Selection read-outs.
// The slots the selected player may fill and his statistics line; repaints.
void Roster_Show_Eligible_Pos();
QString Get_Eligible_Positions(int64_t player);
void Roster_Highlight_Pos(const QString &positions);
void Roster_Show_Stats(int64_t player);
// Scrolls to the player's cell and makes it the selection; unchanged when he
// is on no roster.
void Roster_Search_Grid(int64_t player);

// ----- Handlers (the window's methods of the screen's controls).
void League_Roster_Grid_Open(ListBoxRoster &grid);
bool League_Roster_Grid_CellBackgroundPaint(ListBoxRoster &grid, ListBoxGraphics &g, int row, int column);
bool League_Roster_Grid_CellTextPaint(ListBoxRoster &grid, ListBoxGraphics &g, int row, int column, int x,
                                      int y);
bool League_Roster_Grid_MouseDown(ListBoxRoster &grid, int x, int y);
void League_Roster_Grid_MouseDrag(ListBoxRoster &grid, int x, int y);
void League_Roster_Grid_MouseUp(ListBoxRoster &grid, int x, int y);
void League_Roster_Grid_MouseMove(ListBoxRoster &grid, int x, int y);
bool League_Roster_Grid_KeyDown(ListBoxRoster &grid, const QString &key);
void League_Roster_Grid_KeyUp(ListBoxRoster &grid);
bool LRG_Options_CellBackgroundPaint(ListBox &strip, ListBoxGraphics &g, int row, int column);
bool LRG_Options_CellTextPaint(ListBox &strip, ListBoxGraphics &g, int row, int column, int x, int y);
void LRG_Options_MouseMove(ListBox &strip, int x, int y);
bool LRG_Options_MouseDown(ListBox &strip, int x, int y);

// The refresh after a change of the rosters: the draft's figures recomputed
// and the screen refilled, as after every change of the draft (Draft_Day).
void Money_Refresh();

} // namespace Rosters_Screen
