// The pick board worked with the mouse button going down and with the keys:
// selecting a pick, drafting into an open pick, undrafting a drafted one,
// finding a drafted player and moving the selected pick.
#include "mainwindow/picks/picks_screen.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_picks.h"
#include "controls/tb_canvas.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_maintenance.h"
#include "engine/roster_rows.h"
#include "engine/value_module.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"

#include <algorithm>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace Picks_Screen {

using Internal::Settings;

namespace Internal {

// Does nothing while the commissioner board is closed.
void Refresh_Commissioner_Board()
{
    if (Settings().Commish_Open)
        Ports::Get<Main_Form_Screens>().Fill_Commish_Grid();
}

void Show_Locate_Picks()
{
    Ports::Get<Main_Form_Screens>().Show_Picks_Find_Dialog();
}

// The dialog hands its answer back through the league's Selected_Index. From -1 up the area it
// covered is repainted, and only from 1 up is a player looked for on the board.
void Find_Player(QWidget &repaint)
{
    LeagueClass &league = Engine_Support::League();
    Show_Locate_Picks();
    const int64_t chosen = league.Selected_Index;
    if (chosen >= -1)
        Draft_Screen::Repaint_Erased_Area(repaint);
    if (chosen >= 1)
        Search_Picks_Grid(chosen);
    // Reset so that the player just looked up is not taken for a selection by code that reads this
    // shared field later.
    league.Selected_Index = 0;
}

} // namespace Internal

namespace {

// The draft screen's button on the main toolbar (the separator after Home counts).
constexpr int Draft_Button = 5;
// Presses right of this column are no pick's.
constexpr int Last_Pressable_Column = 63;

void Show_Roster_Add_Window()
{
    Ports::Get<Main_Form_Screens>().Show_Add_Roster_Dialog();
}

// Names stand in even columns from 2 on: column 6 is team 3's name and column 5 its label. The
// test keeps Pick_Tag away from cells without a pick, where it would throw.
bool Is_Pick_Cell(const ListBoxPicks &board, int row, int column)
{
    return row >= First_Pick_Row && row < board.ListCount() && column >= 2 && column % 2 == 0 &&
           column < board.ColumnCount();
}

// Drafts a player into the pick of (row, column) through the add-player
// dialog, unless the pick holds one already; the selection is cleared after.
void Draft_Into_Pick(ListBoxPicks &board, int row, int column, QWidget &repaint)
{
    LeagueClass &league = Engine_Support::League();
    // The pick is passed on through the league's selection fields. Draft_Selected_Player_Picks
    // later takes the team from there, so these must be set before the dialog opens.
    league.Selected_Overall = Internal::Pick_Tag(board, row, column, 0);
    league.Selected_Team = Internal::Pick_Tag(board, row, column, 2);
    league.Selected_Index = Internal::Player_Tag(board, row, column);
    // The pick is taken, so no dialog opens; the fields just set are cleared again.
    if (league.Selected_Index >= 1) {
        Utility_Functions::Clear_Drafting_Flags();
        return;
    }
    Settings().Roster_Selection_Type = 0;
    Show_Roster_Add_Window();
    Draft_Screen::Repaint_Erased_Area(repaint);
    // Selected_Index was below 1 when the dialog opened, so a value from 1 up can only have been
    // set since. A dialog left without a choice drafts nobody.
    if (league.Selected_Index >= 1 && league.Selected_Team >= 1)
        Draft_Selected_Player_Picks(league.Selected_Index, league.Selected_Overall);
    Utility_Functions::Clear_Drafting_Flags();
}

// Empties the selected pick after the user confirms, then refreshes what the
// player's leaving changes.
void Undraft_Selected(ListBoxPicks &board)
{
    ProgramSettingsClass &s = Settings();
    // Row, column and player are copied before the dialog opens, so the deletion and the redraw
    // below concern the same pick.
    const int row = int(board.MyRow);
    const int column = int(board.MyCol);
    const int64_t player = Internal::Player_Tag(board, row, column);
    s.TitleDialogBox = board.Cell(row, column);
    s.Cancel_Flag = Ports::Get<Dialogs::Pickers>().Undraft(s.TitleDialogBox);
    Draft_Screen::Repaint_Erased_Area(*Main_Form::Instance());
    // Despite its name the flag holds the dialog's consent here: true goes on to the deletion,
    // false leaves the pick alone.
    if (!s.Cancel_Flag)
        return;
    // When the deletion fails, the board and the values stay as they are.
    if (DB_Functions::Delete_Player_Roster_File(player) != Outcome::Done)
        return;
    // Reads the pick back from the database, so it has to follow the deletion.
    Update_Picks_Cell(row, column);
    Update_Picks_Option();
    // The player no longer counts for his team.
    Picks_Post_Draft_Info();
    Value_Module::Calculate_Player_Values(Global_Module::Current_Year);
    // Inflation, status bar, the open board and the screens, as after any change of the draft.
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Picks_Grid.KeyDown"));
}

bool Horizontal_Bar_Shown(const ListBoxPicks &board)
{
    return board.horizontalScrollBar() && board.horizontalScrollBar()->isVisible();
}

// Moves by one team or round, or by a page, and scrolls where the new place would be out of view.
// Branches that move redraw the row left behind, and the new cell is redrawn at the end; branches
// that cannot move return early.
void Move_Selection(ListBoxPicks &board, int code)
{
    const int last = board.ListCount() - 1;
    const int64_t visible = board.GetNumberVisibleRows();
    const int column = int(board.MyCol);
    switch (code) {
    case ListBox::KeyUpArrow:
        if (board.MyRow <= First_Pick_Row) {
            // The selection stays on the first round, but the heading and summary rows above it
            // come into view.
            board.SetScrollPosition(0);
            return;
        }
        --board.MyRow;
        if (board.MyRow < board.ScrollPosition())
            board.SetScrollPosition(int(board.MyRow));
        // The row was already lowered, so the one just left is MyRow + 1.
        board.InvalidateCell(int(board.MyRow + 1), -1);
        break;
    case ListBox::KeyDownArrow: {
        if (board.MyRow >= last)
            return;
        ++board.MyRow;
        const int rowHeight = std::max(1, board.RowHeight());
        // A partly visible row counts once a little more than half of it shows: a height of 400
        // with rows of 22 gives 18.18 - 0.05, rounded to 18. The list then scrolls one row as soon
        // as the selection is 17 rows below the top one.
        const int64_t fits = std::llround(double(board.height()) / rowHeight - 0.05);
        if (fits - 2 < board.MyRow - board.ScrollPosition())
            board.SetScrollPosition(board.ScrollPosition() + 1);
        board.InvalidateCell(int(board.MyRow - 1), -1);
        break;
    }
    case ListBox::KeyPageUp:
        board.InvalidateCell(int(board.MyRow), -1);
        // A full page up would end in the summary rows. With 20 visible rows, row 25 would become
        // 5, so the selection stops at the first round instead.
        if (board.MyRow - visible < First_Pick_Row) {
            board.SetScrollPosition(0);
            board.MyRow = First_Pick_Row;
        } else {
            board.SetScrollPosition(int(board.MyRow - visible));
            board.MyRow -= visible;
        }
        break;
    case ListBox::KeyPageDown: {
        board.InvalidateCell(int(board.MyRow), -1);
        const int before = board.ScrollPosition();
        const int64_t wanted = board.MyRow + visible;
        // The list may not accept the wanted position, so it is read back. No movement means the
        // end was reached and selects the last row; the wanted position selects that row; anything
        // between selects the row now on top.
        board.SetScrollPosition(int(wanted));
        const int now = board.ScrollPosition();
        if (now == before)
            board.MyRow = last;
        else if (now == wanted)
            board.MyRow = wanted < board.ListCount() ? wanted : last;
        else
            board.MyRow = now;
        break;
    }
    case ListBox::KeyLeft:
        // The first team is the leftmost choice. Scrolling fully left still brings the caption
        // column into view.
        if (column <= 2) {
            if (Horizontal_Bar_Shown(board))
                board.SetScrollPositionX(0);
            return;
        }
        // Steps of two pass over the label column and keep the selection on a name.
        board.MyCol -= 2;
        board.InvalidateCell(int(board.MyRow), -1);
        // Scrolls by one name column when the selection lies left of the column found 100 pixels
        // from the left edge; the right arrow does the same from the other side.
        if (Horizontal_Bar_Shown(board) && board.MyCol < board.ColumnFromXY(100, 50))
            board.SetScrollPositionX(board.ScrollPositionX() - board.WidthActual(2));
        break;
    case ListBox::KeyRight:
        if (column >= board.ColumnCount() - 1) {
            if (Horizontal_Bar_Shown(board))
                board.SetScrollPositionX(9999);
            return;
        }
        board.MyCol += 2;
        board.InvalidateCell(int(board.MyRow), -1);
        if (Horizontal_Bar_Shown(board) && board.ColumnFromXY(board.width() - 100, 50) < board.MyCol)
            board.SetScrollPositionX(board.ScrollPositionX() + board.WidthActual(2));
        break;
    default:
        return;
    }
    board.InvalidateCell(int(board.MyRow), int(board.MyCol));
}

} // namespace

// Sorts a press into a jump to the draft screen, a double click that drafts, a contextual click
// that undrafts, or a selection that may start a drag. The result says whether a drag may follow;
// an error caught by the guard gives false.
bool Picks_Grid_MouseDown(ListBoxPicks &board, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Picks_Grid.MouseDown"),
        [&]() -> bool {
            board.isMouseDown = true;
            Settings().SalaryX = x;
            Settings().SalaryY = y;
            const int row = board.RowFromXY(x, y);
            // One pixel right, so that the boundary where a zero-width label
            // column lies counts for the name column right of it.
            const int column = board.ColumnFromXY(x + 1, y);
            if (column <= 0 || row < 0)
                return false;
            // A press on the heading or summary rows concerns no pick and leaves the selection
            // unchanged.
            if (row <= Need_Row) {
                Main_Form::Instance()->mainToolBar()->Push(Draft_Button, false);
                return true;
            }
            // Handled before the selection changes, and the result is false, so drafting through
            // the dialog does not turn into a drag.
            if (board.WasDoubleClick()) {
                if (Is_Pick_Cell(board, row, column))
                    Draft_Into_Pick(board, row, column, board);
                return false;
            }
            if (column > Last_Pressable_Column)
                return false;
            // Holds the player's number, 0 for an open pick. The release handler stores the
            // target's number in DragIndexEnd, and the player swap takes both.
            board.DragIndexStart = board.CellTag(row, column).toLongLong();
            // Must run while MyRow and MyCol still name the old selection.
            board.InvalidateCell(int(board.MyRow), int(board.MyCol));
            board.MyRow = row;
            board.MyCol = column;
            board.InvalidateCell(-1, -1);
            // Comes after the new selection is stored because Undraft_Selected works on MyRow and
            // MyCol. On an open pick there is nothing to undraft, and the press goes on as an
            // ordinary one.
            if (board.IsContextualClick() && board.DragIndexStart >= 1) {
                Undraft_Selected(board);
                return false;
            }
            // In the other modes an open pick can be dragged as well.
            if (Settings().Picks_Mode_Select != 0)
                return true;
            // Draft mode drags drafted players only.
            return board.DragIndexStart > 0;
        },
        false);
}

bool Picks_Grid_KeyDown(ListBoxPicks &board, const QString &key)
{
    const int code = ListBox::Key_Code(key);
    switch (code) {
    case 'A':
    case 'a':
        Draft_Into_Pick(board, int(board.MyRow), int(board.MyCol), *Main_Form::Instance());
        return true;
    case 'S':
    case 's':
        // Reported as not handled, unlike the other keys here.
        return false;
    case 6:
    case 'F':
    case 'f':
        Internal::Find_Player(board);
        return true;
    case ListBox::KeyHome:
        // Selects round 1 but scrolls to row 0, so the team names and summary show too.
        board.MyRow = First_Pick_Row;
        board.SetScrollPosition(0);
        board.InvalidateCell(-1, -1);
        return true;
    case ListBox::KeyEnd:
        board.MyRow = board.ListCount() - 1;
        board.SetScrollPosition(int(board.MyRow));
        board.InvalidateCell(-1, -1);
        return true;
    default:
        Move_Selection(board, code);
        return true;
    }
}

// Team, position and salary come from the league's selection fields, which must be filled before
// the call. When the draft does not succeed, nothing is refreshed.
void Draft_Selected_Player_Picks(int64_t player, int64_t overall)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Selected_Player_Picks"), [&] {
        const LeagueClass &league = *Global_Module::League_Info;
        if (!Succeeded(Draft_Module::Draft_Selected_Player(
                player, league.Selected_Team, league.Selected_Position, league.Selected_Salary, overall)))
            return;
        // Inflation and inflated values, status bar, the open board, and the
        // board of picks refilled with the figures that follow the pick.
        Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Draft_Selected_Player_Picks"));
    });
}

// Goes team by team down the name columns and stops at the first match; without one, selection and
// scrolling stay as they were. The number must be at least 1, because open picks and untagged
// cells read as 0 and would match.
void Search_Picks_Grid(int64_t player)
{
    ListBoxPicks &board = Board();
    const int64_t teams = Engine_Support::League().Number_Teams;
    for (int64_t team = 1; team <= teams; ++team) {
        const int column = int(2 * team);
        // The board lays out at most Most_Teams teams, so the league can count more than there are
        // columns.
        if (column >= board.ColumnCount())
            return;
        for (int row = 0; row < board.ListCount(); ++row) {
            if (board.CellTag(row, column).toLongLong() != player)
                continue;
            board.SetScrollPosition(row);
            board.MyRow = row;
            board.MyCol = column;
            board.InvalidateCell(-1, -1);
            return;
        }
    }
}

} // namespace Picks_Screen
