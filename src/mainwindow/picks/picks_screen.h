#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxGraphics;
class ListBoxPicks;
class ProgramSettingsClass;
class QPainter;
class QWidget;

// The picks screen of snake, straight and third-round-reversal drafts: the
// pick board (one column pair per team, the team summary rows, one row per
// round), its toolbar strip, and the screen's frame. The board's cells hold
// its data: a pick's name cell carries the player index (0 for an open pick),
// the zero-width label cell left of it the pick tag (overall number, position
// index, owner). Drops, drafts and undrafts change the league's pick table
// through the engine and then rewrite only what they changed.
namespace Picks_Screen {

// The handlers of the screen's controls, by window method name.
Screen_Handlers Handlers();

// The screen's controls on the main window.
ListBoxPicks &Board();
ListBox &Options();

// Board rows and columns: team j owns label column 2j - 1 and name column 2j;
// rows 1 to 5 count positions, row 6 the need, round r is row r + 6.
constexpr int First_Pick_Row = 7;
constexpr int Need_Row = 6;

// ------------------------------------------------------------- layout and fill
void Setup_Picks_Grid();
void Fill_Picks_Grid();
// Rewrites the two cells of the pick whose name cell is (row, column).
void Update_Picks_Cell(int64_t row, int64_t column);
// Recomputes the summary rows 1 to 6 from the pick table.
void Picks_Post_Draft_Info();
// The team on the clock and the next pick, in cells 0 and 1 of the strip.
void Update_Picks_Option();

// ------------------------------------------------------------- frame and strip
void Setup_Picks_Screen();
void Setup_Picks_Options();

// ------------------------------------------------------------- drafting
// Drafts the player into the pick numbered overall for League_Info's
// Selected_Team at Selected_Salary, then refreshes the board, the next pick,
// inflation, the status bar and the open commissioner board.
void Draft_Selected_Player_Picks(int64_t player, int64_t overall);
// Selects the pick that holds the player and scrolls it to the top.
void Search_Picks_Grid(int64_t player);

// ------------------------------------------------------------- handlers
void Picks_Grid_Open(ListBoxPicks &board);
bool Picks_Grid_CellBackgroundPaint(ListBoxPicks &board, ListBoxGraphics &g, int row, int column);
bool Picks_Grid_CellTextPaint(ListBoxPicks &board, ListBoxGraphics &g, int row, int column, int x, int y);
void Picks_Grid_MouseMove(ListBoxPicks &board, int x, int y);
bool Picks_Grid_MouseDown(ListBoxPicks &board, int x, int y);
void Picks_Grid_MouseDrag(ListBoxPicks &board, int x, int y);
void Picks_Grid_MouseUp(ListBoxPicks &board, int x, int y);
bool Picks_Grid_KeyDown(ListBoxPicks &board, const QString &key);

void Picks_Grid_Options_Open(ListBox &strip);
void Picks_Grid_Options_MouseMove(ListBox &strip, int x, int y);
bool Picks_Grid_Options_MouseDown(ListBox &strip, int x, int y);
bool Picks_Grid_Options_CellBackgroundPaint(ListBox &strip, ListBoxGraphics &g, int row, int column);
bool Picks_Grid_Options_CellTextPaint(ListBox &strip, ListBoxGraphics &g, int row, int column);

// ------------------------------------------------------------- shared parts
namespace Internal {
ProgramSettingsClass &Settings();
// The pick tag of the label cell left of a name cell, through RosterInfo.
int64_t Pick_Tag(const ListBoxPicks &board, int row, int nameColumn, int element);
// The player-index tag of a name cell (0 for an open pick or no tag).
int64_t Player_Tag(const ListBoxPicks &board, int row, int nameColumn);
// The find dialog of the picks screen; a chosen player's pick is then
// selected on the board. Repaints what the dialog covered of `repaint`.
void Show_Locate_Picks();
void Find_Player(QWidget &repaint);
// Refills the open commissioner board.
void Refresh_Commissioner_Board();
// The frame's handlers (canvas and splitter) and the strip's.
Screen_Handlers Frame_Handlers();
Screen_Handlers Strip_Handlers();
} // namespace Internal

} // namespace Picks_Screen
