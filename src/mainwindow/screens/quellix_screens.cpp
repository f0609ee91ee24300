/*
 * Connects the main window to its screens in two ways. Named window events are looked up in one
 * table, gathered from the handler lists that the screens supply, while direct calls go through
 * one-line overrides to the namespace or dialog class that does the work. The table is the only
 * state kept here; it is built on the first lookup and not changed afterwards. Arguments and
 * results pass through unaltered, so range checks and error handling are left to the called
 * routine. The commissioner board's setup and fill are the exceptions to plain forwarding, as they
 * first ask whether the board exists.
 */
#include "mainwindow/screens/quellix_screens.h"

#include "mainwindow/draft/draft_panels.h"

#include "mainwindow/draft/draft_cheat.h"

#include "controls/list_box_draft_cheat.h"
#include "dialogs/add_roster_window.h"
#include "dialogs/find_player_window.h"

#include "dialogs/commissioner_board.h"
#include "dialogs/roster_info_window.h"
#include "dialogs/help_window.h"
#include "dialogs/option_palettes.h"
#include "mainwindow/board/commissioner_board_openers.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/editor/editor_screen.h"
#include "mainwindow/import/import_screen.h"
#include "mainwindow/league/convert_page.h"
#include "mainwindow/league/league_backup_pages.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/picks/picks_screen.h"
#include "mainwindow/reports/reports_screen.h"
#include "mainwindow/analysis/draft_analysis.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/tools/tools_maintenance_page.h"
#include "mainwindow/tools/tools_misc_page.h"
#include "mainwindow/tools/tools_team_totals_page.h"
#include "mainwindow/tools/tools_screen.h"
#include "mainwindow/totals/totals_screen.h"
#include "mainwindow/trade/trade_screen.h"
#include "mainwindow/value/value_screen.h"

#include <QtCore/QHash>

namespace {

using Table_Source = Screen_Handlers (*)();

// Calls the sources in list order and merges their tables. QHash::insert replaces the value of an
// existing key, so if two screens supply the same method name, the later one in the list wins
// without any notice; method names therefore have to be unique across screens, or the order
// becomes significant.
QHash<QString, Layout::Handler> Collect(std::initializer_list<Table_Source> sources)
{
    QHash<QString, Layout::Handler> all;
    // Each source returns its table by value, and the inner range-for keeps that temporary alive
    // until its loop ends. Moving the handlers out is therefore harmless to the screen, which
    // builds a new table on every call.
    for (Table_Source source : sources)
        for (auto &[method, handler] : source())
            all.insert(method, std::move(handler));
    return all;
}

} // namespace

// The function-local static is initialised once, at the first call, and that is when every listed
// Handlers function runs. These functions must therefore be able to build their tables by then,
// and a handler that a screen would add to its list later is not picked up. Sources are plain
// function pointers without parameters, so a new screen joins by adding its function's name here.
Layout::Handler Quellix_Screens::Handler(const QString &method)
{
    // One line per screen: the function that gives its handlers.
    static const QHash<QString, Layout::Handler> handlers = Collect({
        Draft_Screen::Handlers,
        Draft_Panels::Handlers,

        Draft_Screen::Frame_Handlers,

        Draft_Screen::Cheat_Handlers,
        Editor_Screen::Handlers,
        Import_Screen::Handlers,
        League_Screen::Handlers,
        League_Backup_Pages::Handlers,
        Convert_Page::Handlers,
        Picks_Screen::Handlers,
        Reports_Screen::Handlers,
        Draft_Analysis::Handlers,
        Rosters_Screen::Handlers,
        Value_Screen::Handlers,
        Setup_Screen::Setup_Screen_Handlers,
        Commissioner_Board_Openers::Handlers,
        Tools_Misc_Page::Handlers,
        Tools_Team_Totals_Page::Handlers,
        Player_Maintenance_Page::Handlers,
        Tools_Screen::Handlers,
        Trade_Screen::Handlers,
        Totals_Screen::Handlers,
    });
    // A name that no screen supplies gives a default-constructed Layout::Handler rather than an
    // error, so a misspelt method name shows up only at the caller.
    return handlers.value(method);
}

// ------------------------------------------------------------------ value screen

void Quellix_Screens::Setup_Fudge_Grid()
{
    // The namespace qualifier is essential in these forwarders: inside the member, the bare name
    // would find the member itself and recurse without end.
    Value_Screen::Setup_Fudge_Grid();
}

void Quellix_Screens::Fill_Fudge_Grid()
{
    Value_Screen::Fill_Fudge_Grid();
}

void Quellix_Screens::Fill_Category_Value_Grid()
{
    Value_Screen::Fill_Category_Value_Grid();
}

void Quellix_Screens::Draw_Value_Chart()
{
    Value_Screen::Draw_Value_Chart();
}

void Quellix_Screens::Budget_Allocation_Checker()
{
    Value_Screen::Budget_Allocation_Checker();
}

void Quellix_Screens::Setup_Editor_Screen()
{
    Editor_Screen::Setup_Editor_Screen();
}

void Quellix_Screens::Display_Editor_Recalc_Mins()
{
    Editor_Screen::Display_Editor_Recalc_Mins();
}

void Quellix_Screens::Load_EditorScopeBar_Owners()
{
    Editor_Screen::Load_EditorScopeBar_Owners();
}

// Both parameters have the same type, so exchanging them would still compile; keep the order equal
// to that of the editor's routine.
void Quellix_Screens::Run_Stats_SQL(int64_t direction, int64_t teamSeason)
{
    Editor_Screen::Run_Stats_SQL(direction, teamSeason);
}

void Quellix_Screens::Show_Editor_Detail(int64_t player)
{
    Editor_Screen::Show_Editor_Detail(player);
}

void Quellix_Screens::Refill_Editor_Grid()
{
    Editor_Screen::Refill_Editor_Grid();
}

void Quellix_Screens::Draw_Editor_Chart()
{
    Editor_Screen::Draw_Editor_Chart();
}

// ------------------------------------------------------ the league settings screen

void Quellix_Screens::Setup_NBA_Pool_Grid()
{
    Setup_Screen::Setup_NBA_Pool_Grid();
}
void Quellix_Screens::Setup_Positions_Grid()
{
    Setup_Screen::Setup_Positions_Grid();
}
void Quellix_Screens::Setup_Settings_Screen()
{
    Setup_Screen::Setup_Settings_Screen();
}
void Quellix_Screens::Setup_Contract_Grid()
{
    Setup_Screen::Setup_Contract_Grid();
}
void Quellix_Screens::Setup_Defaults_Grid()
{
    Setup_Screen::Setup_Defaults_Grid();
}
// The argument here selects which grid to set up, whereas Fill_Category_Grid below takes a row;
// both are int64_t, so the compiler cannot tell them apart.
void Quellix_Screens::Setup_Category_Grid(int64_t which)
{
    Setup_Screen::Setup_Category_Grid(which);
}
void Quellix_Screens::Setup_League_Team_Grid()
{
    Setup_Screen::Setup_League_Team_Grid();
}
void Quellix_Screens::Fill_League_Team_Grid()
{
    Setup_Screen::Fill_League_Team_Grid();
}
void Quellix_Screens::Fill_Contract_Grid()
{
    Setup_Screen::Fill_Contract_Grid();
}
// Unlike the team, contract, pool, category, positions and defaults grids, the flags, roster flags
// and color grids have only a fill routine in this class, with no separate setup call.
void Quellix_Screens::Fill_Flags_Grid()
{
    Setup_Screen::Fill_Flags_Grid();
}
void Quellix_Screens::Fill_Roster_Flags_Grid()
{
    Setup_Screen::Fill_Roster_Flags_Grid();
}
void Quellix_Screens::Fill_NBA_Pool_Grid()
{
    Setup_Screen::Fill_NBA_Pool_Grid();
}
void Quellix_Screens::Fill_Category_Grid(int64_t row)
{
    Setup_Screen::Fill_Category_Grid(row);
}
void Quellix_Screens::Fill_Positions_Grid()
{
    Setup_Screen::Fill_Positions_Grid();
}
void Quellix_Screens::Fill_Defaults_Grid()
{
    Setup_Screen::Fill_Defaults_Grid();
}
void Quellix_Screens::Fill_Color_Grid()
{
    Setup_Screen::Fill_Color_Grid();
}

// ----------------------------------------------------------------- draft screen

void Quellix_Screens::Fill_Draft_Value_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_Value_Grid(sort, keepSelection);
}

void Quellix_Screens::Fill_Draft_Stat_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_Stat_Grid(sort, keepSelection);
}

void Quellix_Screens::Fill_Draft_All_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_All_Grid(sort, keepSelection);
}

void Quellix_Screens::Show_Draft_Detail(int64_t player)
{
    Draft_Screen::Show_Draft_Detail(player);
}

void Quellix_Screens::Draft_Selected_Player_Roster(int64_t player)
{
    Draft_Screen::Draft_Selected_Player_Roster(player);
}

// Two overloads share this name, and the static type of the argument chooses between them, here
// and again in the call to Draft_Screen. This one accepts a const list; the next needs a
// modifiable cheat grid.
int64_t Quellix_Screens::Calc_Draft_Salary_Width(const ListBox &list)
{
    return Draft_Screen::Calc_Draft_Salary_Width(list);
}

int64_t Quellix_Screens::Calc_Draft_Salary_Width(ListBoxDraftCheat &grid)
{
    return Draft_Screen::Calc_Draft_Salary_Width(grid);
}

// ------------------------------------------------------- draft screen side panels

void Quellix_Screens::Setup_Draft_Needs_Grid()
{
    Draft_Panels::Setup_Draft_Needs_Grid();
}

void Quellix_Screens::Setup_Draft_Log_Grid()
{
    Draft_Panels::Setup_Draft_Log_Grid();
}

void Quellix_Screens::Setup_Draft_Budget_Grid()
{
    Draft_Panels::Setup_Draft_Budget_Grid();
}

void Quellix_Screens::Setup_Target_Grid()
{
    Draft_Panels::Setup_Target_Grid();
}

void Quellix_Screens::Fill_Draft_Needs_Grid()
{
    Draft_Panels::Fill_Draft_Needs_Grid();
}

// Alone among the four panel fills, this one takes a row, which is passed on unchecked.
void Quellix_Screens::Fill_Draft_Log_Grid(int64_t row)
{
    Draft_Panels::Fill_Draft_Log_Grid(row);
}

void Quellix_Screens::Fill_Draft_Budget_Grid()
{
    Draft_Panels::Fill_Draft_Budget_Grid();
}

void Quellix_Screens::Fill_Draft_Target_Grid()
{
    Draft_Panels::Fill_Draft_Target_Grid();
}

void Quellix_Screens::Setup_Draft_Screen()
{
    Draft_Screen::Setup_Draft_Screen();
}

void Quellix_Screens::Display_Draft_Recalc_Mins()
{
    Draft_Screen::Display_Draft_Recalc_Mins();
}

void Quellix_Screens::Setup_Draft_Filter_Grid()
{
    Draft_Screen::Setup_Draft_Filter_Grid();
}

void Quellix_Screens::Setup_Draft_Detail_Grid()
{
    Draft_Screen::Setup_Draft_Detail_Grid();
}

void Quellix_Screens::Update_Money_Grid()
{
    Draft_Screen::Update_Money_Grid();
}

void Quellix_Screens::Fill_Draft_Cheat_Grid()
{
    Draft_Screen::Fill_Draft_Cheat_Grid();
}

void Quellix_Screens::Fill_Draft_Gridded_View()
{
    Draft_Screen::Fill_Draft_Gridded_View();
}

// Three int64_t values in a row: the player first, then the column bounds. The compiler will not
// notice a wrong order.
void Quellix_Screens::Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn)
{
    Draft_Screen::Search_Draft_Grid(player, firstColumn, lastColumn);
}

// ----------------------------------------------------------------- picks screen

void Quellix_Screens::Setup_Picks_Screen()
{
    Picks_Screen::Setup_Picks_Screen();
}

void Quellix_Screens::Setup_Picks_Grid()
{
    Picks_Screen::Setup_Picks_Grid();
}

void Quellix_Screens::Setup_Picks_Options()
{
    Picks_Screen::Setup_Picks_Options();
}

void Quellix_Screens::Fill_Picks_Grid()
{
    Picks_Screen::Fill_Picks_Grid();
}

void Quellix_Screens::Update_Picks_Option()
{
    Picks_Screen::Update_Picks_Option();
}

// ------------------------------------------------- find and add-to-roster dialogs

void Quellix_Screens::Show_Picks_Find_Dialog()
{
    Find_Player_Window::Show_Modal(Find_Player_Window::Kind::Picks);
}

void Quellix_Screens::Show_Roster_Find_Dialog()
{
    Find_Player_Window::Show_Modal(Find_Player_Window::Kind::Roster);
}

void Quellix_Screens::Show_Add_Roster_Dialog()
{
    Roster_Add_Window::Show_Modal();
}

// ---------------------------------------------------------------- import screen

void Quellix_Screens::Setup_Import_Screen()
{
    Import_Screen::Setup_Import_Screen();
}

void Quellix_Screens::Fill_Projections_List()
{
    Import_Screen::Fill_Projections_List();
}

void Quellix_Screens::Fill_NoImport_Grid()
{
    Import_Screen::Fill_NoImport_Grid();
}

// ------------------------------------------------- commissioner board, roster info

void Quellix_Screens::Close_Commish_Window()
{
    Commish_Window::Close_Board();
}

// Does nothing while there is no board, so other code can ask for a refill after a change without
// knowing whether the board is up. Exists is tested before Instance is touched; keep that order.
void Quellix_Screens::Fill_Commish_Grid()
{
    if (Commish_Window::Exists())
        Commish_Window::Instance().Fill_Commish_Grid();
}

// The same guard applies: a setup request made without a board is dropped, not remembered for the
// next opening.
void Quellix_Screens::Setup_Commish_Grid()
{
    if (Commish_Window::Exists())
        Commish_Window::Instance().Setup_Commish_Grid();
}

void Quellix_Screens::Show_Commish_Window()
{
    Commish_Window::Show_Board();
}

void Quellix_Screens::Show_Roster_Info_Window()
{
    Roster_Info_Window::Show_Modal();
}

// --------------------------------------------------------------- rosters screen

void Quellix_Screens::Setup_Roster_Screen()
{
    Rosters_Screen::Setup_Roster_Screen();
}

void Quellix_Screens::Setup_Roster_Grid()
{
    Rosters_Screen::Setup_Roster_Grid();
}

// The strip is meant to be set up once, and nothing here blocks a second call, so that duty stays
// with the caller.
void Quellix_Screens::Setup_LRG_Options()
{
    Rosters_Screen::Setup_LRG_Options();
}

// The result can be 0, which reports a failure and not a usable width.
int64_t Quellix_Screens::Calc_Roster_Salary_Width(ListBoxRoster &grid)
{
    return Rosters_Screen::Calc_Roster_Salary_Width(grid);
}

// More than a repaint: the routine behind it also recomputes the budgets before it writes the
// rows.
void Quellix_Screens::Fill_Roster_Grid()
{
    Rosters_Screen::Fill_Roster_Grid();
}

// Both bounds are inclusive, so first equal to last empties a single row.
void Quellix_Screens::Roster_Clear_Grid(int64_t first, int64_t last)
{
    Rosters_Screen::Roster_Clear_Grid(first, last);
}

// Takes no player: the routine reads the grid's current selection, which has to be in place before
// this is called.
void Quellix_Screens::Roster_Show_Eligible_Pos()
{
    Rosters_Screen::Roster_Show_Eligible_Pos();
}

// Each screen's palette has its own Option_Palettes function, so a new palette needs both a
// function there and an override here.
void Quellix_Screens::Show_Options_Editor()
{
    Option_Palettes::Show_Editor();
}

void Quellix_Screens::Show_Options_Roster()
{
    Option_Palettes::Show_Roster();
}

void Quellix_Screens::Show_Options_Draft()
{
    Option_Palettes::Show_Draft();
}

void Quellix_Screens::Show_Options_Picks()
{
    Option_Palettes::Show_Picks();
}

void Quellix_Screens::Show_Options_Trade()
{
    Option_Palettes::Show_Trade();
}

void Quellix_Screens::Show_Options_Totals()
{
    Option_Palettes::Show_Totals();
}

void Quellix_Screens::Show_Help_Window()
{
    Help_Windows::Show_Modal();
}

// ------------------------------------------------------------------ reports screen

void Quellix_Screens::Create_Print_Report(int64_t kind)
{
    Reports_Screen::Create_Print_Report(kind);
}

void Quellix_Screens::Update_PrintOptions_Bar()
{
    Reports_Screen::Update_PrintOptions_Bar();
}

// ------------------------------------------------------------------ trade screen

void Quellix_Screens::Setup_Trade_Screen()
{
    Trade_Screen::Setup_Trade_Screen();
}

void Quellix_Screens::Setup_Trade_Options()
{
    Trade_Screen::Setup_Trade_Options();
}

void Quellix_Screens::Update_Trade_Grids()
{
    Trade_Screen::Update_Trade_Grids();
}

void Quellix_Screens::Fill_Trade_Standings_Grid()
{
    Trade_Screen::Fill_Trade_Standings_Grid();
}

// ------------------------------------------------------------------ totals screen

void Quellix_Screens::Setup_Totals_Screen()
{
    Totals_Screen::Setup_Totals_Screen();
}

void Quellix_Screens::Setup_League_Stats_Grid()
{
    Totals_Screen::Setup_League_Stats_Grid();
}

void Quellix_Screens::Setup_League_Standings_Grid()
{
    Totals_Screen::Setup_League_Standings_Grid();
}

void Quellix_Screens::Setup_League_Money_Grid()
{
    Totals_Screen::Setup_League_Money_Grid();
}

// One call serves the totals screen's fill, while its stats, standings and money grids are set up
// by three separate calls above.
void Quellix_Screens::Fill_Totals_Grids(bool flag)
{
    Totals_Screen::Fill_Totals_Grids(flag);
}
