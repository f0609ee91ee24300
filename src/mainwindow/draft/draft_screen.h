#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include "app/colour.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <functional>
#include <vector>

class ListBox;
class ListBoxDraftValue;
class ListBoxGraphics;
class QWidget;

// The draft screen: its player board (value, top-500 and statistics views),
// the pick and purchase entry with the refresh that follows every pick, and the
// few routines of the screen's frame that the entry relies on.
namespace Draft_Screen {

// The handlers of the draft screen's controls, by window method name.
Screen_Handlers Handlers();

// The player board of the main window.
ListBoxDraftValue &Board();

// ------------------------------------------------------------- board views
// Each rebuilds the board from one statement; keep selection keeps the
// selected row number. A failed statement leaves the board as it was.
void Fill_Draft_Value_Grid(int64_t sortKey, bool keepSelection);
void Fill_Draft_All_Grid(int64_t sortKey, bool keepSelection);
// The statistics view orders by name or value; its sort column is ignored.
void Fill_Draft_Stat_Grid(int64_t sortColumn, bool keepSelection);

// ------------------------------------------------------------- pick entry
// The way a pick is entered on the board: a contextual click (the pop-ups'
// area is repainted on the board) or a double-click (on the window).
enum class Entry { Click, Double_Click };

// THE pick entry of the player board: the owner picker for the player of
// `row`, the slot search, the price (the slot's default, or the salary picker
// when that default asks for one), the draft, then Refresh_After_Pick. Ends
// quietly on a cancel, with "Team is full, no open roster spot" when the team
// has no free slot, and with the failing routine's own message otherwise.
// True when the player was drafted.
bool Enter_Pick(ListBoxDraftValue &board, int row, Entry way);

// The fixed refresh after a pick: needs, draft log, targets, inflation and
// inflated values, the drafted row marked or removed and the next player
// shown, money bars, status bar and the open commissioner board. Every step
// runs even when one before it fails; each failure is reported once, under
// the name of the routine that failed (`where` for the board's own steps).
void Refresh_After_Pick(ListBoxDraftValue &board, int draftedRow, const QString &where);

// The road of every pick of the draft screen once its player is chosen (the
// board's entry above, the cheat grid's): the owner picker unless
// League_Info.Selected_Team names a team already (its area repainted on
// `repaint`), the slot search, the price unless Selected_Salary holds one
// given with the pick (the slot's default, or the salary picker when that
// default asks for one), the draft, then `refresh`. Ends quietly on a cancel
// and with "Team is full, no open roster spot" when the team has no free slot.
// True when the player was drafted.
bool Draft_Chosen_Player(int64_t player, const QString &nameLine, QWidget &repaint,
                         const std::function<void()> &refresh);

// The fixed refresh after a pick of any view: needs, the draft log (or the
// budget planner in its place), targets, inflation and inflated values, the
// view's own steps, money bars, status bar, the open commissioner board, then
// the view's last steps. The view's steps are reported under `Where`. While
// the draft screen is hidden its panels and money bars are left for its switch
// to refill, and the view's steps are those of the screen in front; every
// other screen not in front is marked to refill when shown (Draft_Day).
struct Pick_Refresh {
    QString Where;
    std::vector<std::function<void()>> View;
    std::vector<std::function<void()>> After;
    // The log's first row shown after its refill; -1: its last purchases or
    // the current pick, as after a pick.
    int64_t Log_Position = -1;
};
void Refresh_After_Pick(const Pick_Refresh &refresh);

// The draft screen's current view (cheat sheet, gridded view or a board view)
// brought to the front and refilled, as the mode bar's switch leaves it; the
// player now selected on it (0: none).
int64_t Refill_Draft_View();

// The rosters screen's counterpart of the entry: the player, team, position
// and salary come from League_Info as the add-player dialog left them.
void Draft_Selected_Player_Roster(int64_t player);

// Width of the widest salary of the league's bid display format in the
// list's font, as the cheat sheet's value columns are sized.
int64_t Calc_Draft_Salary_Width(const ListBox &list);

// ------------------------------------------------------------- shared parts
// Repaints the part of the widget that the pop-up which closed last covered
// (Variables_Module::EraseX .. EraseH, in screen coordinates).
void Repaint_Erased_Area(QWidget &target);
// Makes the player the screen's current one (MasterIndex) and keeps his
// positions for the slot search (PositionStore); below 1 clears both.
void Show_Draft_Detail(int64_t player);
// The short name the owner picker shows: the text before the first blank at
// or after the first comma (before the first blank when there is no comma).
QString Get_Selected_PlayerName(const QString &name);
// The letters A-F and G-J switched on in the flag selection, in order.
QString Get_Selected_AF_Flags();
QString Get_Selected_GJ_Flags();
// Rewrites the flags cells of the player's entries in the cheat grid from the
// database.
void Draft_Update_Player_Flags(int64_t player);

// ------------------------------------------------------------- the frame
// The handlers of the frame's controls: the splitter bars, the background,
// the mode bar, the detail strip, the projections table and the notes pane.
Screen_Handlers Frame_Handlers();

// The five splitter bars placed at their remembered positions: bars 0 and 4
// in pixels, bars 1 to 3 at their percentages of bar 4's place.
void Setup_Draft_Screen();
// The least sizes of the panes from the bars' places and the window's width.
void Display_Draft_Recalc_Mins();
// Bars 1 to 3 as whole percentages of bar 4's place (25, 50, 75 while bar 4
// stands at 100 or less), each taken from the place the bar was given, without
// the room it was moved by for the tables; nothing while the window is being
// set up.
void Recalc_Draft_Splitter_Percentages();
// The place of inner bar k for bar 4 at `reference` and its percentage.
int64_t Draft_Splitter_Place(int64_t reference, int64_t percent);
// Widens the player pane and the money pane, where they are narrower than
// their tables' least widths, at the cost of the outer panes, no bar passing
// its neighbour; the remembered percentages stay as the user left them.
void Make_Room_For_Tables();

// The mode bar: built once as the window opens; its money bars repainted.
void Setup_Draft_Filter_Grid();
// Holds each column of the mode bar at least at the width its captions need
// (the flags' names change with the league), so that a narrowed bar shares
// out only the room above them and no caption runs into its neighbour.
void Hold_Mode_Bar_Captions();
void Update_Money_Grid();
// What a press on the mode bar's cell does, by the cell's tag; true always
// (the bar never selects a row).
bool Draft_Filter_Grid_MouseDown(int x, int y);
// The look of a mode bar cell from the shared state: whether it is lit, its
// fill and its caption colour (none when the list's default applies).
struct Mode_Bar_Look {
    bool Lit = false;
    Colour Fill{0xE8E6E4};
    std::optional<Colour> Caption;
};
Mode_Bar_Look Draft_Filter_Look(int row, int column);

// The detail strip's final look, set once as the window opens.
void Setup_Draft_Detail_Grid();
// The projections table of the player: four season lines; 0 the placeholders.
void Show_Stat_Projections(int64_t player);

// ------------------------------------------------------------- handlers
void Draft_Value_Grid_Open(ListBoxDraftValue &board);
bool Draft_Value_Grid_MouseDown(ListBoxDraftValue &board, int x, int y);
void Draft_Value_Grid_DoubleClick(ListBoxDraftValue &board, int x, int y);
bool Draft_Value_Grid_CompareRows(const ListBoxDraftValue &board, int row1, int row2, int column,
                                  int &result);
bool Draft_Value_Grid_CellBackgroundPaint(ListBoxDraftValue &board, ListBoxGraphics &g, int row, int column);
bool Draft_Value_Grid_CellTextPaint(ListBoxDraftValue &board, ListBoxGraphics &g, int row, int column, int x,
                                    int y);
bool Draft_Value_Grid_KeyDown(ListBoxDraftValue &board, const QString &key);
void Draft_Value_Grid_KeyUp(ListBoxDraftValue &board, const QString &key);
bool Draft_Value_Grid_CellClick(ListBoxDraftValue &board, int row, int column);
void Draft_Value_Grid_GotFocus(ListBoxDraftValue &board);
void Draft_Value_Grid_MouseMove(ListBoxDraftValue &board, int x, int y);

} // namespace Draft_Screen
