// The mode bar's commands: a press finds the command by the tag of the cell
// under the pointer, changes the shared state of the draft screen, saves the
// league's switches among it, and refreshes the bar, the budget planner, the
// page of the view in front with its grid, and the player detail.
#include "mainwindow/draft/draft_frame.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/port.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "data/bid_formats.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/engine_support.h"
#include "engine/league_setting_writers.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Draft_Screen {

namespace {

// What follows a command: nothing more, the bar repainted, or the bar
// repainted and the view refilled.
enum class Then { End, Repaint, Refill };

// The pointer is dereferenced without a test, so the main form must exist before a command or a
// refill runs.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

Layout::PagePanel &Page_Panel()
{
    return *Form().Ui().Draft.DraftPagePanel;
}

ListBoxDraftCheat &Cheat_Sheet()
{
    return *Form().Ui().Draft.Draft_Cheat_Grid;
}

// Case is ignored, so a cell tagged "15R" answers to the key "15r" and the mixed-case keys in
// Run_Command need no exact spelling.
bool Is(const QString &tag, const char *key)
{
    return tag.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

bool Is_Any(const QString &tag, std::initializer_list<const char *> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&tag](const char *key) { return Is(tag, key); });
}

using Switches = std::vector<std::pair<const char *, bool>>;

// The league's switches a click changed, saved at once and together: a refused
// write shows its own message, none of them is kept, and the command goes on.
void Save(const Switches &columns)
{
    // The first refused write returns false and the remaining columns are not tried. Callers
    // change the league's fields in memory before they come here, and those changes stay even when
    // the write is refused.
    Db::In_Transaction(Engine_Support::DB(), [&columns] {
        for (const auto &[column, on] : columns)
            if (!Succeeded(Global_Module::Save_League_Setting(QString::fromLatin1(column), on)))
                return false;
        return true;
    });
}

// The player of the cheat sheet's current cell, the cell first brought inside the grid.
int64_t Current_Cheat_Player(ListBoxDraftCheat &cheat)
{
    // With no rows, 0 stands for no player, and MyRow and MyCol keep their values.
    if (cheat.ListCount() == 0)
        return 0;
    cheat.MyRow = std::max<int64_t>(std::min<int64_t>(cheat.MyRow, cheat.ListCount() - 1), 0);
    // The lower bound of 5 is applied last and wins over the upper one. On a sheet of 4 columns, a
    // MyCol of 9 becomes 3 and then 5, which is no column there, so the next test returns 0
    // instead of reading a cell that does not exist.
    cheat.MyCol = std::max<int64_t>(std::min<int64_t>(cheat.MyCol, cheat.ColumnCount() - 1), 5);
    if (cheat.MyCol >= cheat.ColumnCount())
        return 0;
    return cheat.CellTag(int(cheat.MyRow), int(cheat.MyCol)).toLongLong();
}

// The page of the view in front, its grid refilled; the player now selected on it.
int64_t Refill_View()
{
    Main_Form_Screens &screens = Screens();
    Layout::PagePanel &panel = Page_Panel();
    const int64_t view = Engine_Support::League().Draft_Grid_Type;
    // Views 1 and 9 share page 0 and the cheat sheet; views 2, 3 and 6 share page 1 and the board.
    // With any other number neither page is touched and the result is 0.
    if (view == 1 || view == 9) {
        ListBoxDraftCheat &cheat = Cheat_Sheet();
        if (panel.Value() != 0) {
            panel.SetValue(0);
            cheat.Refresh();
        }
        cheat.setFocus();
        Setup_Module::Copy_Tiers(view);
        if (view == 1)
            screens.Fill_Draft_Cheat_Grid();
        else
            screens.Fill_Draft_Gridded_View();
        return Current_Cheat_Player(cheat);
    }
    if (view == 2 || view == 3 || view == 6) {
        ListBoxDraftValue &board = Board();
        // The page is switched only when the other one is in front, so moving between views 2, 3
        // and 6 merely refills the board.
        if (panel.Value() != 1) {
            panel.SetValue(1);
            board.Refresh();
        }
        board.Clear_Player_Header();
        if (view == 2)
            screens.Fill_Draft_Value_Grid(board.xColumn, false);
        else if (view == 3)
            screens.Fill_Draft_All_Grid(board.xColumn, false);
        else
            screens.Fill_Draft_Stat_Grid(board.xColumn, false);
        // The selection is read after the fill, since the fill may change the rows. An index of -1
        // or one past the last row gives 0 rather than a read outside the board.
        const int row = board.ListIndex();
        const int64_t player = row >= 0 && row < board.ListCount() ? board.RowTag(row).toLongLong() : 0;
        board.setFocus();
        return player;
    }
    return 0;
}

// Then::Repaint stops after the bar. For Then::Refill the view must be filled before the detail is
// shown, because the player to show is the one Refill_View finds selected afterwards.
void Common_Refresh(Then then)
{
    Mode_Bar().Refresh();
    if (then != Then::Refill)
        return;
    Screens().Fill_Draft_Budget_Grid();
    const int64_t player = Refill_View();
    Screens().Show_Draft_Detail(player);
}

// The budget and money grids trade places with the log header and log grid, and only the side that
// becomes visible is filled.
void Show_Side_Pane(bool log)
{
    const Draft_Ui &ui = Form().Ui().Draft;
    for (QWidget *control : std::initializer_list<QWidget *>{ui.Draft_Budget_Grid, ui.Draft_Money_Grid})
        control->setVisible(!log);
    for (QWidget *control : std::initializer_list<QWidget *>{ui.Draft_Log_Header, ui.Draft_Log_Grid})
        control->setVisible(log);
    if (log)
        Screens().Fill_Draft_Log_Grid(-1);
    else
        Screens().Fill_Draft_Budget_Grid();
    Engine_Support::League().Draft_Log_Toggle = log;
    // The "log" and "budget" commands return Then::End, so the bar is not repainted as a whole;
    // these two cells must be redrawn here to show the new state.
    Mode_Bar().InvalidateCell(0, 34);
    Mode_Bar().InvalidateCell(1, 34);
    Save({{"Draft_Log_Toggle", log}});
}

// A number from 1 to 30 gives that team's short city name, but a slot without a team falls through
// to the switch and reads "Pool". So 33 gives "East", and 37, which Toggle_Twelve_Man selects,
// gives "Pool".
QString Pool_Caption(int64_t pool)
{
    if (pool >= 1 && pool <= 30 && Global_Module::NBA_Teams.at(size_t(pool)))
        return Global_Module::NBA_Teams.at(size_t(pool))->City_Short;
    switch (pool) {
    case 33:
        return QStringLiteral("East");
    case 34:
        return QStringLiteral("West");
    case 51:
        return QStringLiteral("NBA");
    default:
        return QStringLiteral("Pool");
    }
}

// (15R) switched off, added to the switches to save.
void Twelve_Man_Off(Switches &changed)
{
    Engine_Support::League().Draft_Show_12_Man = false;
    changed.emplace_back("Draft_Show_12_Man", false);
}

// A pool that has a caption of its own excludes the (15R) view, so choosing one switches that off.
// The test looks at the pool now selected, so it also applies after a cancelled choice; with pool
// 37 the switch is left alone.
void Choose_Pool()
{
    LeagueClass &league = Engine_Support::League();
    if (const std::optional<int64_t> chosen = Ports::Get<Dialogs::Pickers>().Pool())
        league.Selected_Pool = *chosen;
    Repaint_Erased_Area(Form());
    // A cancelled choice re-derives the caption from the pool as it was.
    const int64_t pool = league.Selected_Pool;
    Mode_Bar().SetCell(0, 0, Pool_Caption(pool));
    if ((pool >= 1 && pool <= 30) || pool == 33 || pool == 34 || pool == 51) {
        Switches changed;
        Twelve_Man_Off(changed);
        Save(changed);
    }
}

// Switching off touches this one switch. Switching on forces a fixed combination: regular and DL
// players shown, AAA and FA hidden, pool 37. The reverse rule is kept by Twelve_Man_Off, which
// runs when FA or AAA is shown or a captioned pool is chosen.
void Toggle_Twelve_Man()
{
    LeagueClass &league = Engine_Support::League();
    league.Draft_Show_12_Man = !league.Draft_Show_12_Man;
    if (!league.Draft_Show_12_Man) {
        Save({{"Draft_Show_12_Man", false}});
        return;
    }
    league.Draft_Show_Regular = true;
    league.Draft_Show_DL = true;
    league.Draft_Show_AAA = false;
    league.Draft_Show_FA = false;
    Mode_Bar().SetCell(0, 0, QStringLiteral("Pool"));
    league.Selected_Pool = 37;
    Save({{"Draft_Show_12_Man", true},
          {"Draft_Show_DL", true},
          {"Draft_Show_AAA", false},
          {"Draft_Show_FA", false}});
}

// The cheat sheet (1) or the gridded view (9); no refill when it is in front already.
Then Show_Sheet(int64_t view)
{
    LeagueClass &league = Engine_Support::League();
    // This has to be compared before the next line overwrites the view; afterwards it would be
    // true every time and the sheet would never be refilled.
    const bool already = league.Draft_Grid_Type == view;
    league.Draft_Grid_Type = view;
    Global_Module::Position_Draft_Flag = 0;
    Setup_Module::Set_Draft_Col_Widths();
    ListBoxDraftCheat &cheat = Cheat_Sheet();
    // Column 5 is measured after Set_Draft_Col_Widths has run, so the remembered width belongs to
    // the new layout. It is also the first column Current_Cheat_Player accepts.
    cheat.intPlayerColWidth = cheat.WidthActual(5);
    return already ? Then::Repaint : Then::Refill;
}

// The search works on the cheat sheet's page alone. A dismissed dialog sets Selected_Index to -1,
// which fails the test for a positive player, and the index goes back to 0 at the end so that no
// later code sees a leftover selection.
void Find_Player()
{
    if (Page_Panel().Value() != 0)
        return;
    LeagueClass &league = Engine_Support::League();
    const std::optional<Dialogs::Found_Player> found = Ports::Get<Dialogs::Pickers>().Locate_Draft();
    league.Selected_Index = found ? found->Player : -1;
    league.Selected_Pos_Column = found ? found->Column : 0;
    if (league.Selected_Index > 0)
        Screens().Search_Draft_Grid(league.Selected_Index, league.Selected_Pos_Column,
                                    league.Selected_Pos_Column);
    league.Selected_Index = 0;
}

void Select_All_Flags(bool on)
{
    ListBox &bar = Mode_Bar();
    bar.SetCell(0, 9, on ? QStringLiteral("All Flags") : QStringLiteral("No Flags"));
    // The caption names the present state while the tag names the opposite command, so pressing
    // the same cell again undoes the choice.
    bar.SetCellTag(0, 9, on ? QStringLiteral("noFlags") : QStringLiteral("allFlags"));
    // Flags count from 1, so slot 0 is left alone. The masks must agree with the ten flags: six
    // letters A to F and four letters G to J.
    for (size_t n = 1; n <= 10; ++n)
        Global_Module::Flags_Selected.at(n) = on;
    Main_Form &form = Form();
    form.FlagsMaskAF = on ? QStringLiteral("ABCDEF") : QString();
    form.FlagsMaskGJ = on ? QStringLiteral("GHIJ") : QString();
}

// The flag of a flag tag: "flag01" to "flag05" are flags 1 to 5, "flag11" to
// "flag15" flags 6 to 10; 0 for any other tag.
int Flag_Of_Tag(const QString &tag)
{
    static const char *const tags[] = {"flag01", "flag02", "flag03", "flag04", "flag05",
                                       "flag11", "flag12", "flag13", "flag14", "flag15"};
    // The position in the list is the flag number: "flag12" is the seventh entry, at index 6, and
    // returns 7. The order of the tags therefore must not change.
    for (int n = 1; n <= 10; ++n)
        if (Is(tag, tags[n - 1]))
            return n;
    return 0;
}

// Tags are tested from top to bottom and the first match decides. Each branch finishes its state
// changes before it returns, because Common_Refresh reads that state. An unknown or empty tag
// changes nothing and only repaints the bar.
Then Run_Command(const QString &tag)
{
    LeagueClass &league = Engine_Support::League();
    if (Is(tag, "log") || Is(tag, "budget")) {
        Show_Side_Pane(Is(tag, "log"));
        return Then::End;
    }
    if (Is_Any(tag, {"pg", "g", "sg", "sf", "f", "pf", "ct", "all"})) {
        league.Draft_Grid_Type = 6;
        // Refill_View hands xColumn to the fill, so it must be set before the refill is asked for.
        Board().xColumn = 13;
        Global_Module::Position_Draft_Flag = Global_Module::Position_Flag_Order.Value(tag.trimmed(), 11);
        return Then::Refill;
    }
    if (Is(tag, "pool")) {
        Choose_Pool();
        return Then::Refill;
    }
    if (Is(tag, "fa") || Is(tag, "aaa")) {
        const bool fa = Is(tag, "fa");
        // The reference lets one branch serve both switches. Showing FA saves Draft_Show_FA as
        // true and Draft_Show_12_Man as false in one transaction; hiding it saves just the first.
        bool &shown = fa ? league.Draft_Show_FA : league.Draft_Show_AAA;
        shown = !shown;
        Switches changed{{fa ? "Draft_Show_FA" : "Draft_Show_AAA", shown}};
        if (shown)
            Twelve_Man_Off(changed);
        Save(changed);
        return Then::Refill;
    }
    if (Is(tag, "15r")) {
        Toggle_Twelve_Man();
        return Then::Refill;
    }
    if (Is(tag, "active")) {
        league.Draft_Show_Regular = !league.Draft_Show_Regular;
        return Then::Refill;
    }
    if (Is(tag, "dl")) {
        league.Draft_Show_DL = !league.Draft_Show_DL;
        Save({{"Draft_Show_DL", league.Draft_Show_DL}});
        return Then::Refill;
    }
    if (Is(tag, "cheatsheet"))
        return Show_Sheet(1);
    if (Is(tag, "griddedView"))
        return Show_Sheet(9);
    if (const int flag = Flag_Of_Tag(tag)) {
        // The flag is flipped before the two masks are asked for, so that they can take in the new
        // choice.
        Global_Module::Flags_Selected.at(size_t(flag)) = !Global_Module::Flags_Selected.at(size_t(flag));
        Form().FlagsMaskAF = Get_Selected_AF_Flags();
        Form().FlagsMaskGJ = Get_Selected_GJ_Flags();
        return Then::Refill;
    }
    if (Is(tag, "noFlags") || Is(tag, "allFlags")) {
        Select_All_Flags(Is(tag, "allFlags"));
        return Then::Refill;
    }
    if (Is(tag, "modeFilter")) {
        league.Draft_Filter_Flags = !league.Draft_Filter_Flags;
        return Then::Refill;
    }
    if (Is(tag, "showTiers")) {
        // Tiers colour the cheat sheet and the gridded view only.
        if (Page_Panel().Value() == 0) {
            league.Draft_Show_Tiers = !league.Draft_Show_Tiers;
            Save({{"Draft_Show_Tiers", league.Draft_Show_Tiers}});
        }
        return Then::Refill;
    }
    if (Is(tag, "setTiers")) {
        if (Page_Panel().Value() == 0)
            Ports::Get<Dialogs::Pickers>().Tiers(league.Draft_Grid_Type);
        return Then::Refill;
    }
    if (Is(tag, "findPlayer")) {
        Find_Player();
        return Then::End;
    }
    if (Is_Any(tag, {"adp", "adpPick", "vbd", "fpts", "raw", "rankMode", "trueValue", "infValue"})) {
        // A tag missing from the table falls back to display mode 1.
        league.Draft_Display_Flag = Global_Module::Draft_Display_Mode.Value(tag, 1);
        return Then::Refill;
    }
    if (Is(tag, "top500")) {
        // A second press keeps the board's xColumn and rows and only repaints the bar; column 8 is
        // set just when coming from another view.
        const bool already = league.Draft_Grid_Type == 3;
        if (!already) {
            league.Draft_Grid_Type = 3;
            Board().xColumn = 8;
        }
        Global_Module::Position_Draft_Flag = 0;
        return already ? Then::Repaint : Then::Refill;
    }
    return Then::Repaint;
}

} // namespace

// Gives code outside this file the refill without the bar, budget or detail steps. The caller
// receives the selected player, or 0, and must show the detail itself if it wants it.
int64_t Refill_Draft_View()
{
    return Refill_View();
}

// The press is reported as handled in every case, even when it hits no cell.
bool Draft_Filter_Grid_MouseDown(int x, int y)
{
    ListBox &bar = Mode_Bar();
    const int row = bar.RowFromXY(x, y);
    const int column = bar.ColumnFromXY(x, y);
    // A press on no cell names no command.
    if (row < 0 || column < 0 || row >= bar.ListCount() || column >= bar.ColumnCount())
        return true;
    const Then then = Run_Command(bar.CellTag(row, column).toString());
    if (then != Then::End)
        Common_Refresh(then);
    return true;
}

} // namespace Draft_Screen
