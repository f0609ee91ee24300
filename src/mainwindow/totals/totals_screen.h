#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxGraphics;
class ListBoxHeader;
class TBCanvas;

// The totals screen: for every team of the league its projected statistics,
// its standings points or its money figures, one grid at a time behind a small
// vertical toolbar, each grid under its caption strip, sorted by a press on a
// caption. The figures are recomputed on entering the screen only
// (Fill_Totals_Grids), never with the proposed trade of the trade screen.
namespace Totals_Screen {

// The screen's handlers, by window method name.
Screen_Handlers Handlers();

// The three grids, in the order of the toolbar's pages 0 to 2.
enum class Grid { Stats = 0, Standings = 1, Money = 2 };
ListBox &Grid_Of(Grid which);
ListBoxHeader &Header_Of(Grid which);

// ------------------------------------------------------------- frame
// Places the splitter from the saved setting, within the display.
void Setup_Totals_Screen();
// Recomputes the league totals and standings and refills the three grids.
void Fill_Totals_Grids(bool flag);
// Appends the three page buttons with pictures of set 1, 2 or 3; any other
// set adds none.
void Create_Toolbar_Totals(TBCanvas &toolbar, int64_t iconSet);
void Totals_Toolbar_Action(const QString &key);

// ------------------------------------------------------------- the grids
void Setup_League_Stats_Grid();
void Fill_League_Stats_Grid();
// The category columns; returns the last of them (N).
int64_t Show_League_Stats();
// The fantasy-points column right of `last`; returns its index.
int64_t Show_FPTS_Stats(int64_t last);
void Setup_League_Standings_Grid();
void Fill_League_Standings_Grid();
void Setup_League_Money_Grid();
void Fill_League_Money_Grid();

// ------------------------------------------------------------- painting and sorting
void Grid_Open(Grid which);
bool Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column);
bool Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);
// Orders two rows by the number their cells begin with; false for the team
// column, which the grid orders by its text.
bool Grid_CompareRows(const ListBox &grid, int row1, int row2, int column, int &result);
void Header_Open(ListBoxHeader &strip);
// A press on a caption: sorts the grid by that column; a press right of the
// last column does nothing.
void Header_MouseDown(Grid which, int64_t x, bool contextual);
// The number a figure's text begins with; 0 when it begins with none.
double Leading_Number(const QString &text);

} // namespace Totals_Screen
