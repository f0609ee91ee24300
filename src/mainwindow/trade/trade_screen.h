#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxGraphics;
class ListBoxTrade;
class ProgramSettingsClass;

namespace Layout {
class WindowSplitter;
}

// The trade screen: the two trade teams' rosters side by side (team 1 left),
// the comparison of what each team gives up in the proposed trade, the
// standings as they would stand after it, and the bar that chooses the teams,
// clears the trade and switches the standings after the trade on and off.
// The proposed trade lives in the league's Trade_Eval table; every action on
// the screen changes it (or the teams, or the switch) and then refreshes the
// whole screen: Update_Trade_Grids, then Fill_Trade_Standings_Grid.
namespace Trade_Screen {

// The handlers of the screen's controls, by window method name.
Screen_Handlers Handlers();

// The screen's controls on the main window.
ListBoxTrade &Team_Grid(int index);
ListBox &Total_Grid();
ListBox &Standings_Grid();
ListBox &Options_Bar();
Layout::WindowSplitter &Splitter();

// Team grid rows: row 0 is the heading row (cell tag 999 on column 0), row r
// the team's r-th roster slot (Rosters.Slot r + 6).
constexpr int Heading_Tag = 999;
// The most players one team may put into a trade.
constexpr int64_t Most_Traded = 8;

// ------------------------------------------------------------- frame
// Places the controls from the saved splitter position, within the display.
void Setup_Trade_Screen();
// The options bar's columns and texts.
void Setup_Trade_Options();
// Lays the five controls out from the splitter position P (window pixels).
void Layout_Trade_Screen(int64_t position);
// The bar's team names, the comparison, both team grids and their marks.
void Update_Trade_Grids();

// ------------------------------------------------------------- the team grids
void Fill_Trade_Grid(int index, int64_t team);
// The figure columns' widths: as designed (shares 11 to 16 of what the
// fixed columns leave) while every text fits, else by what each needs.
void Fit_Team_Columns(ListBoxTrade &grid);
void Highlight_Trade_Grid(int index);
void Trade_Grid_Open(ListBoxTrade &grid);
bool Trade_Grid_CellBackgroundPaint(ListBoxTrade &grid, ListBoxGraphics &g, int row, int column);
bool Trade_Grid_CellTextPaint(ListBoxTrade &grid, ListBoxGraphics &g, int row, int column, int x, int y);
// A click anywhere in a player's row puts him into the trade or takes him out.
void Trade_Grid_CellClick(int index, int row);

// ------------------------------------------------------------- the comparison
void Fill_Trade_Total_Grid(int64_t team1, int64_t team2);
void Trade_Eval_Team_Set(int64_t index, const QString &text);
void Trade_Total_Grid_Open(ListBox &grid);
bool Trade_Total_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);
bool Trade_Total_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column, int x, int y);

// ------------------------------------------------------------- the standings after the trade
void Fill_Trade_Standings_Grid();
void Trade_Standings_Grid_Open(ListBox &grid);
bool Trade_Standings_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);
bool Trade_Standings_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column);

// ------------------------------------------------------------- the options bar
void Trade_Options_Grid_Open(ListBox &bar);
bool Trade_Options_Grid_CellBackgroundPaint(ListBox &bar, ListBoxGraphics &g, int row, int column);
bool Trade_Options_Grid_CellTextPaint(ListBox &bar, ListBoxGraphics &g);
void Trade_Options_Grid_MouseMove(ListBox &bar, int x, int y);
void Trade_Options_Grid_MouseDown(ListBox &bar, int x, int y);
// The bar's column under x: the pointer counts 2 pixels to its right.
int Options_Column_At(const ListBox &bar, int x, int y);

namespace Internal {
ProgramSettingsClass &Settings();
// The comparison and standings grids' font (11 points), row height (15) and height.
void Open_Small_Grid(ListBox &grid, int height);
Screen_Handlers Frame_Handlers();
Screen_Handlers Grid_Handlers();
} // namespace Internal

} // namespace Trade_Screen
