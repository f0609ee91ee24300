#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxBudget;
class ListBoxGoal;
class ListBoxGraphics;
class ListBoxHeader;
class ListBoxLog;
class ProgramSettingsClass;

// The draft screen's side panels: the draft log, the target team's budget
// planner with its money bars, every team's needs and the target team's
// category targets. Each panel has a set-up (run when a league is loaded or
// its shape changes) and a fill (run after every change of the rosters); a
// fill writes into the rows and columns of the last set-up.
namespace Draft_Panels {

// The handlers of the panels' controls, by window method name.
Screen_Handlers Handlers();

// The controls, through the main window.
ListBoxLog &Log_Grid();
ListBoxHeader &Log_Header();
ListBoxBudget &Budget_Grid();
ListBox &Money_Grid();
ListBox &Needs_Grid();
ListBoxHeader &Needs_Header();
ListBoxGoal &Target_Grid();
// The flat dark-blue look of the log's and the needs grid's caption strips.
void Style_Caption_Strip(ListBoxHeader &header);
// Keeps the column no narrower than its caption, bold in the grid's font, with
// the grid's padding on both sides and `inset` pixels more (a caption placed
// that far in from its column's edge). The panes' least widths are taken from
// these; an empty caption asks for nothing.
void Hold_Caption(ListBox &grid, int column, const QString &caption, int inset = 0);
// The program settings; a failure without them.
ProgramSettingsClass &Settings();

// ---------------------------------------------------------------- draft log
// The price layout for auction and fixed-salary drafts, the pick layout for
// the others.
void Setup_Draft_Log_Grid();
// Rebuilds the log; a scroll position of 0 or more becomes the top row, a
// negative one scrolls to the newest purchases (price layout) or centres and
// marks the current pick (pick layout). A failed query is reported and leaves
// the log empty.
void Fill_Draft_Log_Grid(int64_t scrollPosition);
// The overall number of the current pick; 0 none left, 99999 the lookup failed.
int64_t Get_Current_Draft_Pick();

// ----------------------------------------------------------- budget planner
void Setup_Draft_Budget_Grid();
void Fill_Draft_Budget_Grid();

// ---------------------------------------------------------------- draft needs
void Setup_Draft_Needs_Grid();
void Fill_Draft_Needs_Grid();
// keepDirection false: the direction comes from the caption press (plain
// descending, contextual ascending).
void Sort_Draft_Needs_Grid(bool keepDirection);
// Width in pixels of the text in the list's font.
int64_t Calc_Grid_Bid_Width(const ListBox &list, const QString &text);

// ---------------------------------------------------------- category targets
void Setup_Target_Grid();
void Fill_Draft_Target_Grid();

// ---------------------------------------------------------------- handlers
void Draft_Log_Header_Open(ListBoxHeader &header);
void Draft_Log_Grid_Open(ListBoxLog &grid);
bool Draft_Log_Grid_CellBackgroundPaint(ListBoxLog &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Log_Grid_CellTextPaint(ListBoxLog &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Log_Grid_MouseDown(ListBoxLog &grid, int x, int y);
void Draft_Log_Grid_CellAction(ListBoxLog &grid, int row, int column);
void Draft_Log_Grid_MouseUp(ListBoxLog &grid);

void Draft_Budget_Grid_Open(ListBoxBudget &grid);
bool Draft_Budget_Grid_MouseDown(ListBoxBudget &grid, int x, int y);
void Draft_Budget_Grid_MouseUp(ListBoxBudget &grid, int x, int y);
bool Draft_Budget_Grid_CellBackgroundPaint(ListBoxBudget &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Budget_Grid_CellTextPaint(ListBoxBudget &grid, ListBoxGraphics &g, int row, int column);

void Draft_Money_Grid_Open(ListBox &grid);
bool Draft_Money_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);

void Draft_Needs_Grid_Open(ListBox &grid);
bool Draft_Needs_Grid_MouseDown(ListBox &grid, int x, int y);
bool Draft_Needs_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Needs_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);
bool Draft_Needs_Grid_CompareRows(ListBox &grid, int row1, int row2, int column, int &result);
void Draft_Needs_Header_MouseDown(ListBoxHeader &header, int x);

bool Draft_Target_Grid_MouseDown(ListBoxGoal &grid, int x, int y);
void Draft_Target_Grid_MouseUp(ListBoxGoal &grid, int x, int y);

} // namespace Draft_Panels
