// The cheat grid from the keyboard: the selected cell moves on key-down,
// Return drafts through the keyboard entry, F finds a player, Tab and
// Control-N open the notes and the news of the player shown; on key-up the
// digits and Delete set and clear that player's flags, and any other key
// brings the selected cell's player into the detail pane.
#include "mainwindow/draft/draft_cheat.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "data/league_class.h"
#include "engine/draft_cheat_queries.h"
#include "engine/engine_support.h"
#include "engine/player_flags.h"
#include "engine/roster_maintenance.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <cmath>
#include <stdexcept>

namespace Draft_Screen {

namespace {

// Control with a letter arrives as the letter's place in the alphabet: F is the 6th and N the
// 14th.
constexpr int Key_Control_F = 6;
constexpr int Key_Control_N = 14;
constexpr int Key_Minus = '-';

using Cheat::Screens;
using Cheat::Settings;

// The player shown when a flag key went down: the key acts on him alone when
// it comes up, whoever the detail pane shows by then.
int64_t flagKeyPlayer = 0;

// Backspace, Delete and minus count as flag keys beside the digits. Key-up handles these keys
// apart, so they never move the detail pane to the selected cell's player.
bool Is_Flag_Key(int code)
{
    return (code >= '0' && code <= '9') || code == ListBox::KeyBackspace || code == ListBox::KeyDelete ||
           code == Key_Minus;
}

// Gives 0 when there is no row, the selection lies outside the grid or the cell is empty, as a
// missing tag converts to 0. Callers therefore treat anything below 1 as no player.
int64_t Selected_Player(const ListBoxDraftCheat &grid)
{
    if (grid.ListCount() == 0 || grid.MyRow < 0 || grid.MyRow >= grid.ListCount() || grid.MyCol < 5 ||
        grid.MyCol >= grid.ColumnCount())
        return 0;
    return grid.CellTag(int(grid.MyRow), int(grid.MyCol)).toLongLong();
}

// The status sits four columns left of the player column, so for column 10 it is read from 6. The
// 0 given for an empty cell is also a draftable code, so a caller has to test the player as well.
int64_t Selected_Status(const ListBoxDraftCheat &grid)
{
    if (Selected_Player(grid) == 0)
        return 0;
    return grid.CellTag(int(grid.MyRow), int(grid.MyCol - 4)).toLongLong();
}

void Up(ListBoxDraftCheat &grid)
{
    if (grid.MyRow < 1)
        return;
    --grid.MyRow;
    // Moving above the first visible row scrolls by making the new row the top one; otherwise the
    // old row and the new cell are redrawn.
    if (grid.MyRow < grid.ScrollPosition()) {
        grid.SetScrollPosition(int(grid.MyRow));
        return;
    }
    grid.InvalidateCell(int(grid.MyRow + 1), -1);
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Down(ListBoxDraftCheat &grid)
{
    if (grid.MyRow >= grid.ListCount() - 1)
        return;
    ++grid.MyRow;
    const int rowHeight = std::max(grid.RowHeight(), 1);
    // The number of rows that fit, rounded with a slight lean downwards. At a height of 400 and
    // rows of 20 this is 19.95, rounded to 20, and the grid scrolls once the selection is 18 or
    // more rows below the top one.
    const int fit = int(std::lround(double(grid.height()) / rowHeight - 0.05));
    if (grid.MyRow - grid.ScrollPosition() > fit - 3) {
        grid.SetScrollPosition(grid.ScrollPosition() + 1);
        return;
    }
    grid.InvalidateCell(int(grid.MyRow - 1), -1);
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

// Left and right step a whole group, over one whose player column is hidden.
void Sideways(ListBoxDraftCheat &grid, int step)
{
    const int last = grid.ColumnCount() - 1;
    if ((step < 0 && grid.MyCol <= 5) || (step > 0 && grid.MyCol >= last))
        return;
    grid.MyCol += step;
    // A hidden player column has width 0. Moving right from 10 with 15 hidden lands on 20. One
    // hidden group is stepped over at most, and not when the step beyond it would leave the grid.
    const int64_t further = grid.MyCol + step;
    if (grid.WidthActual(int(grid.MyCol)) == 0 && further >= 5 && further <= last)
        grid.MyCol = further;
    grid.InvalidateCell(int(grid.MyRow), -1);
}

// End on an empty grid asks for row -1; the scroll position is held at 0, and Selected_Player
// reads the negative row as no player.
void Jump(ListBoxDraftCheat &grid, int64_t row)
{
    grid.MyRow = row;
    grid.SetScrollPosition(int(std::max<int64_t>(row, 0)));
    grid.InvalidateCell(-1, -1);
}

void Page_Down(ListBoxDraftCheat &grid)
{
    const int n = int(grid.GetNumberVisibleRows());
    grid.InvalidateCell(int(grid.MyRow), -1);
    const int before = grid.ScrollPosition();
    // The position is read back because the grid need not accept the one asked for, and the
    // outcome picks the new row. With 20 visible rows and row 10 selected, reaching 30 selects 30.
    // If the grid stops short of the request the new top row is selected, and if it did not scroll
    // at all, the last row.
    grid.SetScrollPosition(int(grid.MyRow) + n);
    const int after = grid.ScrollPosition();
    const int count = grid.ListCount();
    if (after == before)
        grid.MyRow = count - 1;
    else if (after != grid.MyRow + n)
        grid.MyRow = after;
    else
        grid.MyRow = grid.MyRow + n < count ? grid.MyRow + n : count - 1;
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

void Page_Up(ListBoxDraftCheat &grid)
{
    const int n = int(grid.GetNumberVisibleRows());
    grid.InvalidateCell(int(grid.MyRow), -1);
    // The row one page up becomes both the selected and the top row, and stops at 0.
    grid.MyRow = grid.MyRow - n > 0 ? grid.MyRow - n : 0;
    grid.SetScrollPosition(int(grid.MyRow));
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
}

// Needs keyboard drafting allowed in the league, screen mode 1 and a draftable player in the
// selected cell. The entry supplies team and price, and the pick itself is left to
// Draft_Selected_Player_Cheat.
void Keyboard_Draft(ListBoxDraftCheat &grid)
{
    LeagueClass &league = Engine_Support::League();
    if (!league.Draft_Allow_Keyboard)
        return;
    const int64_t player = Selected_Player(grid);
    const int64_t status = Selected_Status(grid);
    // Cleared before the entry opens, so that after a cancel the test below does not act on a team
    // and price left from an earlier selection.
    Utility_Functions::Clear_Drafting_Flags();
    if (player < 1 || Settings().Draft_Screen_Mode != 1 || !Draft_Cheat_Queries::Is_Draftable(status))
        return;
    const std::optional<Dialogs::Team_Salary> typed = Ports::Get<Dialogs::Pickers>().Keyboard_Pick();
    Repaint_Erased_Area(*Main_Form::Instance());
    if (typed) {
        league.Selected_Team = typed->Team;
        league.Selected_Salary = typed->Salary;
    }
    // Team 0 and a price of 0 both count as chosen. The price is a float, so it is held against
    // -0.5 and not against an exact value.
    if (league.Selected_Team > -1 && league.Selected_Salary > -0.5f)
        Draft_Selected_Player_Cheat(player);
    // Also covers a cancelled or incomplete entry, where the drafting routine with its own
    // clearing is not reached.
    Utility_Functions::Clear_Drafting_Flags();
}

void Find_Player()
{
    LeagueClass &league = Engine_Support::League();
    // The picker names the column too, and the search is kept to it; a column of 0 makes the
    // search cover every player column.
    const std::optional<Dialogs::Found_Player> found = Ports::Get<Dialogs::Pickers>().Locate_Draft();
    if (found && found->Player >= 1)
        Search_Draft_Grid(found->Player, found->Column, found->Column);
    league.Selected_Index = 0;
}

// Works on the player in the detail pane, MasterIndex, who may differ from the one in the selected
// cell.
void Player_Text(ListBoxDraftCheat &grid, bool news)
{
    const int64_t player = Settings().MasterIndex;
    if (player < 1)
        return;
    if (news) {
        Ports::Get<Dialogs::Pickers>().Edit_Player_Text(Dialogs::Player_Text::News, player);
    } else {
        Ports::Get<Dialogs::Pickers>().Player_Notes(player);
        Repaint_Erased_Area(*Main_Form::Instance());
    }
    // The dialog took the keyboard, so the grid gets the focus back before the pane is filled
    // again.
    grid.setFocus();
    Screens().Show_Draft_Detail(player);
}

// The mode bar's button of flag n, repainted after the key switched it on.
void Repaint_Flag_Button(int64_t n)
{
    // Flags 1 to 5 are in row 0 and 6 to 10 in row 1, both in columns 4 to 8: flag 5 gives column
    // 8 and flag 6 gives column 4.
    if (auto *bar = Main_Form::Instance()->Ui().Draft.Draft_Filter_Grid)
        bar->InvalidateCell(n <= 5 ? 0 : 1, int(n <= 5 ? n + 3 : n - 2));
}

// A key maps to a flag from 1 to 10, to 0 for clearing, or to 999 when it is not in the table, in
// which case no flag is changed.
void Flag_Key(ListBoxDraftCheat &grid, int code, int64_t player)
{
    const int64_t n = Global_Module::Key_to_Flag.Value(code, 999);
    bool refill = false;
    if (n >= 1 && n <= 10) {
        auto &shown = Global_Module::Flags_Selected;
        // The state is read before it is switched on, so the flag change and the refill test go by
        // the same answer. The letter is 64 plus the number: 1 gives A and 10 gives J.
        const bool wasShown = shown.at(size_t(n));
        Global_Module::Player_Flags_Change(player, QString(QChar(char16_t(64 + n))), wasShown);
        if (!wasShown) {
            shown.at(size_t(n)) = true;
            Repaint_Flag_Button(n);
            refill = true;
        }
    } else if (n == 0) {
        Global_Module::Player_Flags_Clear(player);
    }
    // The other screens show the flags too: they refill when shown.
    Draft_Day::Mark_Hidden_Stale();
    // The masks must follow the selection before the refill, because the fill copies them from the
    // form when it starts.
    Main_Form *form = Main_Form::Instance();
    form->FlagsMaskAF = Get_Selected_AF_Flags();
    form->FlagsMaskGJ = Get_Selected_GJ_Flags();
    // A flag newly put on show concerns every player carrying it, so the whole view is filled
    // again. Otherwise this player's cells are enough.
    if (refill) {
        Fill_Draft_Cheat_View();
        return;
    }
    Draft_Update_Player_Flags(player);
    grid.InvalidateCell(-1, -1);
}

} // namespace

// Answers true for each key it got through, even one it does nothing with, and false after a
// failure. The arrows and jumps only move the selection here; the detail pane follows on key-up.
bool Draft_Cheat_Grid_KeyDown(ListBoxDraftCheat &grid, const QString &key)
{
    try {
        const int code = ListBox::Key_Code(key);
        // Noted for every key, before the switch can show another player.
        flagKeyPlayer = Settings().MasterIndex;
        switch (code) {
        case ListBox::KeyReturn:
            Keyboard_Draft(grid);
            break;
        case ListBox::KeyUpArrow:
            Up(grid);
            break;
        case ListBox::KeyDownArrow:
            Down(grid);
            break;
        case ListBox::KeyEnd:
            Jump(grid, grid.ListCount() - 1);
            break;
        case ListBox::KeyHome:
        case ListBox::KeyEscape:
            Jump(grid, 0);
            break;
        case ListBox::KeyLeft:
            Sideways(grid, -5);
            break;
        case ListBox::KeyRight:
            Sideways(grid, 5);
            break;
        case ListBox::KeyPageDown:
            Page_Down(grid);
            break;
        case ListBox::KeyPageUp:
            Page_Up(grid);
            break;
        case Key_Control_F:
        case 'F':
        case 'f':
            Find_Player();
            break;
        case Key_Control_N:
        case 'N':
        case 'n':
            // The letter alone does nothing; the news opens with Control held. F, in contrast,
            // works with or without it.
            if (grid.KeyModifiers() & Qt::ControlModifier)
                Player_Text(grid, true);
            break;
        case ListBox::KeyTab:
            Player_Text(grid, false);
            break;
        default:
            break;
        }
        return true;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Draft_Cheat_Grid.KeyDown"));
        return false;
    }
}

void Draft_Cheat_Grid_KeyUp(ListBoxDraftCheat &grid, const QString &key)
{
    const int code = ListBox::Key_Code(key);
    if (Is_Flag_Key(code)) {
        const int64_t player = Settings().MasterIndex;
        // If the pane has changed to another player while the key was down, the key is dropped, so
        // no flag lands on the wrong one.
        if (player >= 1 && player == flagKeyPlayer)
            Flag_Key(grid, code, player);
        return;
    }
    grid.InvalidateCell(-1, -1);
    // An empty cell passes 0 here.
    Screens().Show_Draft_Detail(Selected_Player(grid));
}

void Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn)
{
    try {
        ListBoxDraftCheat &grid = Sheet();
        if (firstColumn == 0 || lastColumn == 0) {
            firstColumn = 5;
            // Past the last column on purpose: the loop also stops at the column count, so with 26
            // columns it visits 5 to 25. A given first column must itself be a player column, as
            // the steps are 5 wide.
            lastColumn = 50;
        }
        for (int64_t c = firstColumn; c <= lastColumn && c < grid.ColumnCount(); c += 5) {
            // Columns are searched one after the other, so a player listed in several groups is
            // found in the leftmost one. If he is nowhere, selection and scroll position stay.
            for (int r = 0; r < grid.ListCount(); ++r) {
                if (grid.CellTag(r, int(c)).toLongLong() != player)
                    continue;
                const int64_t visible = grid.GetNumberVisibleRows();
                // Places the row second from the bottom. With 20 visible rows, row 30 gives a
                // position of 12, while rows up to 18 show from the top.
                grid.SetScrollPosition(r > visible - 2 ? int(r - visible + 2) : 0);
                grid.MyRow = r;
                grid.MyCol = c;
                grid.InvalidateCell(-1, -1);
                Screens().Show_Draft_Detail(grid.MyRow >= 0 && grid.MyCol > 4 ? player : 0);
                return;
            }
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Search_Draft_Grid"));
    }
}

} // namespace Draft_Screen
