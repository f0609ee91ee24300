// The rosters grid's keyboard: the selected cell moves by the arrows and the
// page keys; letters and digits set the selected player's roster status or
// flag, take him off the roster, show his information, find a player or add
// one to the selected team. The commands the option strip shares live here.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_roster.h"
#include "data/league_class.h"
#include "engine/roster_maintenance.h"
#include "engine/roster_rows.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"

#include <algorithm>
#include <cmath>

namespace Rosters_Screen {

namespace Internal {

// Turns a key press on the rosters grid into a move of the selection, a change to the player under
// it, or a dialog. League_Roster_Grid_KeyDown picks one helper by key code, and the helpers take
// the player from grid.MyRow and grid.MyCol. MyCol is a name column; the column to its left holds
// the money text and the tag with the player's numbers. Edits go to the database first and reach
// the grid only when that reports Done. The helpers in Internal also serve the option strip's
// mouse handler, so they must not depend on a key.
void Set_Tag_Element(ListBoxRoster &grid, int row, int valueColumn, int element, int64_t value)
{
    std::optional<ListBoxIntegerArray> info = Roster_Tag(grid, row, valueColumn);
    if (!info)
        return;
    (*info)[element] = value;
    // RosterInfo sets the length of this loop, so a tag must hold at least as many elements as it
    // does.
    for (size_t i = 0; i < Variables_Module::RosterInfo.size(); ++i)
        Variables_Module::RosterInfo[i] = info->at(qsizetype(i));
    grid.SetCellTag(row, valueColumn, QVariant::fromValue(*info));
    // The tag sits in the value column, but the name column's painter reads it, so that neighbour
    // is the cell to repaint.
    grid.InvalidateCell(row, valueColumn + 1);
}

// Returns true only when the status was saved and shown. The option strip refills the grid on
// true; the keyboard ignores the result.
bool Set_Status(ListBoxRoster &grid, int64_t status)
{
    const int64_t player = Player_At(grid, grid.MyRow, grid.MyCol);
    if (player <= 0)
        return false;
    // A status the file refused is not shown as set (its message is out).
    if (DB_Functions::Roster_Update_Table(player, QStringLiteral("Keeper"), QString::number(status)) !=
        Outcome::Done)
        return false;
    // Element 0 is the status from which the painter takes the slot's colour. This follows the
    // save, so a refused status leaves the old colour standing.
    Set_Tag_Element(grid, int(grid.MyRow), int(grid.MyCol - 1), 0, status);
    Money_Refresh();
    return true;
}

// Works as a toggle on tag element 1: pressing flag 2 on a player who has 2 saves 0, while
// pressing 3 replaces the 2 with 3. The money figures are not refreshed, unlike after a status
// change.
bool Set_Flag(ListBoxRoster &grid, int64_t flag)
{
    const int64_t player = Player_At(grid, grid.MyRow, grid.MyCol);
    const std::optional<ListBoxIntegerArray> info = Roster_Tag(grid, int(grid.MyRow), int(grid.MyCol - 1));
    if (player <= 0 || !info)
        return false;
    // A second press of the player's own flag takes it off.
    if (info->at(1) == flag)
        flag = 0;
    if (DB_Functions::Roster_Update_Table(player, QStringLiteral("Flag"), QString::number(flag)) !=
        Outcome::Done)
        return false;
    Set_Tag_Element(grid, int(grid.MyRow), int(grid.MyCol - 1), 1, flag);
    return true;
}

void Show_Info(ListBoxRoster &grid)
{
    ProgramSettingsClass &s = Settings();
    // MasterIndex is overwritten even when the slot is empty; only the window is held back.
    s.MasterIndex = Player_At(grid, grid.MyRow, grid.MyCol);
    if (s.MasterIndex > 0) {
        Screens().Show_Roster_Info_Window();
        Draft_Screen::Repaint_Erased_Area(*grid.viewport());
    }
}

void Find_Player(ListBoxRoster &grid)
{
    LeagueClass &league = League();
    // Only the dialog's own choice counts, never one left by an earlier command.
    league.Selected_Index = -1;
    Screens().Show_Roster_Find_Dialog();
    Draft_Screen::Repaint_Erased_Area(*grid.viewport());
    // The -1 set above survives a dialog that chooses nobody, so the search is skipped and the
    // selection stays put.
    if (league.Selected_Index > 0) {
        Roster_Search_Grid(league.Selected_Index);
        Roster_Show_Eligible_Pos();
    }
}

void Add_Player(ListBoxRoster &grid)
{
    LeagueClass &league = League();
    Utility_Functions::Clear_Drafting_Flags();
    // Each team owns two columns, so halving gives its number: column 2 is team 1, column 4 is
    // team 2.
    league.Selected_Team = grid.MyCol / 2;
    Screens().Show_Add_Roster_Dialog();
    Draft_Screen::Repaint_Erased_Area(*grid.viewport());
    if (league.Selected_Index >= 1 && league.Selected_Team >= 1)
        Screens().Draft_Selected_Player_Roster(league.Selected_Index);
    Utility_Functions::Clear_Drafting_Flags();
}

} // namespace Internal

using namespace Internal;

namespace {

bool Has_Sideways_Scroll()
{
    return !League().Roster_Grid_Spacing;
}

// On the first slot row the selection stays where it is and only the view moves, as the rows above
// hold no players.
void Move_Up(ListBoxRoster &grid)
{
    if (grid.MyRow <= First_Slot_Row) {
        // The team names and money rows come into view.
        grid.SetScrollPosition(0);
        return;
    }
    --grid.MyRow;
    if (grid.MyRow < grid.ScrollPosition())
        grid.SetScrollPosition(int(grid.MyRow));
    grid.InvalidateCell(int(grid.MyRow + 1), -1);
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Move_Down(ListBoxRoster &grid)
{
    if (grid.MyRow >= grid.ListCount() - 1)
        return;
    ++grid.MyRow;
    // The 0.05 makes a partly visible row count only from 0.55 of its height: 412 pixels at 20 a
    // row give 20.6, then 20.55, so 21; 410 pixels give 20.45, so 20.
    const int64_t visible = std::lround(double(grid.viewport()->height()) / double(grid.RowHeight()) - 0.05);
    // With 20 visible rows and the view at 0, row 18 needs no scroll, but row 19 moves the view to
    // 1. The selection thus stays one line clear of the bottom.
    if (grid.MyRow - grid.ScrollPosition() > visible - 2)
        grid.SetScrollPosition(grid.ScrollPosition() + 1);
    grid.InvalidateCell(int(grid.MyRow - 1), -1);
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Move_Left(ListBoxRoster &grid)
{
    // Column 2 is the first team's name column, so there is no team further left; the view just
    // returns to its left end.
    if (grid.MyCol < 3) {
        if (Has_Sideways_Scroll())
            grid.SetScrollPositionX(0);
        return;
    }
    grid.MyCol -= 2;
    grid.InvalidateCell(int(grid.MyRow), -1);
    if (Has_Sideways_Scroll() && grid.MyCol < grid.ColumnFromXY(grid.x() + 100, 50))
        grid.SetScrollPositionX(grid.ScrollPositionX() - grid.WidthActual(2));
}

void Move_Right(ListBoxRoster &grid)
{
    if (grid.MyCol >= grid.ColumnCount() - 1) {
        if (Has_Sideways_Scroll())
            grid.SetScrollPositionX(9999);
        return;
    }
    // Steps by two to pass over the next team's value column and land on its name column.
    grid.MyCol += 2;
    grid.InvalidateCell(int(grid.MyRow), -1);
    // Scrolls by one name column once the selection passes the column lying 100 pixels inside the
    // right edge.
    if (Has_Sideways_Scroll() && grid.MyCol > grid.ColumnFromXY(grid.width() - 100, 50))
        grid.SetScrollPositionX(grid.ScrollPositionX() + grid.WidthActual(2));
}

// Asks for the row one page below the selection as the top line, then reads back where the view
// really stopped. From row 10 with 20 visible rows it asks for 30: a stop at 30 selects 30, a stop
// at 25 selects 25, and a view that did not move selects the last row.
void Page_Down(ListBoxRoster &grid)
{
    const int64_t n = grid.GetNumberVisibleRows();
    const int64_t last = grid.ListCount() - 1;
    grid.InvalidateCell(int(grid.MyRow), -1);
    const int before = grid.ScrollPosition();
    grid.SetScrollPosition(int(grid.MyRow + n));
    const int after = grid.ScrollPosition();
    if (after == before)
        grid.MyRow = last;
    else if (after == grid.MyRow + n)
        grid.MyRow = std::min(grid.MyRow + n, last);
    else
        grid.MyRow = after;
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Page_Up(ListBoxRoster &grid)
{
    const int64_t n = grid.GetNumberVisibleRows();
    grid.InvalidateCell(int(grid.MyRow), -1);
    // A page that would land above the first slot goes to the very top instead, so the team and
    // money rows show while the selection rests on the first slot.
    if (grid.MyRow - n < First_Slot_Row) {
        grid.SetScrollPosition(0);
        grid.MyRow = First_Slot_Row;
    } else {
        grid.SetScrollPosition(int(grid.MyRow - n));
        grid.MyRow -= n;
    }
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Undraft(ListBoxRoster &grid)
{
    const int r = int(grid.MyRow);
    const int c = int(grid.MyCol);
    const int64_t player = Player_At(grid, r, c);
    if (player <= 0)
        return;
    Messages::Question q;
    q.Title = QStringLiteral(" Undraft Player?");
    q.Message = QStringLiteral("Put  ") + grid.Cell(r, c) + QStringLiteral("  back in Free Agent Pool?");
    q.ActionCaption = QStringLiteral("Yes");
    q.CancelCaption = QStringLiteral("No");
    q.DefaultButton = 1;
    q.IconCode = int64_t(Messages::Icon::Question);
    // Escape and the close box answer No, as the No button does.
    if (Messages::Current().Ask(q) != Messages::AnswerAction)
        return;
    // The record goes before the cells are cleared; if the deletion fails, the player stays
    // visible in his slot.
    if (DB_Functions::Delete_Player_Roster_File(player) != Outcome::Done)
        return;
    // Both halves of the slot are emptied, tags included. The tag matters most: without it the
    // painter draws the slot white and writes no text.
    for (int column : {c, c - 1}) {
        grid.SetCell(r, column, QString());
        grid.SetCellTag(r, column, QVariant());
    }
    Roster_Show_Eligible_Pos();
    Money_Refresh();
}

bool Is_One_Of(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

// Returns true even for a key that matches no branch. The branches are tried in order and at most
// one runs.
bool League_Roster_Grid_KeyDown(ListBoxRoster &grid, const QString &key)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.League_Roster_Grid.KeyDown"),
        [&] {
            const int code = ListBox::Key_Code(key);
            if (code == ListBox::KeyUpArrow) {
                Move_Up(grid);
            } else if (code == ListBox::KeyDownArrow) {
                Move_Down(grid);
            } else if (code == ListBox::KeyLeft) {
                Move_Left(grid);
            } else if (code == ListBox::KeyRight) {
                Move_Right(grid);
            } else if (Is_One_Of(code, {'I', 'i'})) {
                Show_Info(grid);
            } else if (Is_One_Of(code, {'D', 'K', 'U', 'd', 'k', 'u'})) {
                Set_Status(grid, Global_Module::Key_to_Status.Value(code, 0));
            } else if (Is_One_Of(code, {ListBox::KeyDelete, ListBox::KeyBackspace})) {
                Undraft(grid);
            } else if (Is_One_Of(code, {5, 'A', '_', 'a', 'H', 'h', 'P', 'p'})) {
                ProgramSettingsClass &s = Settings();
                if (Is_One_Of(code, {5, 'A', 'a'}))
                    s.Roster_Selection_Type = 0;
                else if (Is_One_Of(code, {'H', 'h'}))
                    s.Roster_Selection_Type = 1;
                Add_Player(grid);
                // Runs whether or not a player was added: all slot rows are emptied first, then
                // filled again from the current rosters.
                Roster_Clear_Grid(First_Slot_Row, grid.ListCount() - 1);
                Fill_Roster_Grid();
            } else if (Is_One_Of(code, {'0', '1', '2', '3', 'c'})) {
                Set_Flag(grid, Global_Module::Key_to_Roster_Flag.Value(code, 0));
            } else if (Is_One_Of(code, {6, 'F', 'f'})) {
                Find_Player(grid);
                // Add_Player drafts when Selected_Index is 1 or more after its dialog, so the
                // player just found is not left there.
                League().Selected_Index = 0;
            } else if (code == ListBox::KeyEnd) {
                grid.MyRow = grid.ListCount() - 1;
                grid.SetScrollPosition(int(grid.MyRow));
                grid.Refresh();
            } else if (code == ListBox::KeyHome) {
                grid.MyRow = First_Slot_Row;
                grid.SetScrollPosition(0);
                grid.Refresh();
            } else if (code == ListBox::KeyPageDown) {
                Page_Down(grid);
            } else if (code == ListBox::KeyPageUp) {
                Page_Up(grid);
            }
            return true;
        },
        false);
}

// The move helpers change only the selection and the view; the eligible positions catch up here,
// when the key is released.
void League_Roster_Grid_KeyUp(ListBoxRoster &)
{
    Roster_Show_Eligible_Pos();
}

} // namespace Rosters_Screen
