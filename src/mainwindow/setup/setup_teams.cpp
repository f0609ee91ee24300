// The teams page: the league's teams with their names, owners, short names,
// budgets and the user's own team; adding and deleting a team; the draft order.

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_common.h"
#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_teams.h"
#include "dialogs/draft_order_window.h"
#include "engine/league_setting_writers.h"
#include "engine/value_module.h"
#include "mainwindow/draft_day_refresh.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include "data/db/sql_text.h"

#include <stdexcept>

namespace Setup_Screen {

namespace {

// The grid's columns are 0 team number, 1 to 3 the names, 4 budget and 5 the own-team box. This
// must stay the last one: the loops over the columns run up to and including it.
constexpr int Me_Column = 5;
constexpr int Budget_Column = 4;

ListBoxPlus &Team_Grid()
{
    return *Form().Ui().Setup.League_Team_Grid;
}

// Formats with the league's current bid format, so the budget cells and the league total read
// alike.
QString Money(double amount)
{
    return List_Box_Common::Format_Number(amount, League().Bid_Format);
}

void Show_League_Budget()
{
    Form().Ui().Setup.txtLeagueBudget->setText(Money(League().Budget));
}

// Row 0 of the rosters grid and of the picks board heads team n's column pair
// at column 2 x n; a board not set up yet has no such cell.
void Show_Short_Name_On_Boards(int64_t team, const QString &shortName)
{
    for (ListBox *board : std::initializer_list<ListBox *>{Form().Ui().Rosters.League_Roster_Grid,
                                                           Form().Ui().Picks.Picks_Grid}) {
        // The comparison is strict because columns count from 0: team 12 is headed at column 24,
        // so the board needs at least 25 columns.
        if (board->ListCount() > 0 && 2 * team < board->ColumnCount())
            board->SetCell(0, int(2 * team), shortName);
    }
}

// The own team's mark: the box of the team's row checked, every other clear.
void Show_Me(ListBoxPlus &grid, int64_t team)
{
    // Row r stands for team r + 1, so team 3 checks row 2. A number that matches no row clears
    // every box.
    for (int r = 0; r < grid.ListCount(); ++r)
        grid.SetCellCheck(r, Me_Column, r + 1 == team);
}

// Moves the "Me" mark to team and stores it; a refused write leaves the mark
// and Target_Team where they were.
void Move_Me(int64_t team)
{
    ListBoxPlus &grid = Team_Grid();
    LeagueClass &league = League();
    // Kept before anything changes, as both the mark and Target_Team are already on the new team
    // when the save is tried.
    const int64_t before = league.Target_Team;
    Show_Me(grid, team);
    league.Target_Team = team;
    if (!Succeeded(Global_Module::Save_League_Setting(QStringLiteral("Target_Team"), team))) {
        league.Target_Team = before;
        Show_Me(grid, before);
        return;
    }
    // The money bars and needs follow the user's own team.
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.League_Team_Grid.CellAction"));
}

// Handles columns 1 to 3 only, since column - 1 indexes the list of database columns;
// League_Team_Grid_CellAction sees to that range. The trimmed text goes back into the cell before
// the write, so the cell and the file hold the same text.
void Store_Name(ListBoxPlus &grid, int row, int column)
{
    static const char *const Columns[] = {"NickName", "OwnerName", "ShortName"};
    const int64_t team = row + 1;
    QString value = grid.Cell(row, column).trimmed();
    // Nothing blank is stored in any of the three columns: emptying one in row 3 stores "Team 4".
    if (value.isEmpty())
        value = QStringLiteral("Team ") + QString::number(team);
    grid.SetCell(row, column, value);
    if (!Store_Row_Value(QStringLiteral("Main_Form.League_Team_Grid.CellAction"),
                         QStringLiteral("Rotis_Teams"), team, QString::fromLatin1(Columns[column - 1]),
                         value)) {
        grid.SetCell(row, column, grid.OriginalValue);
        return;
    }
    // Of the three texts only the short name is mirrored in the league object and on the boards,
    // and only once the write has succeeded. Team_Short is indexed by team number, not by row.
    if (column == 3) {
        League().Team_Short.at(size_t(team)) = value;
        Show_Short_Name_On_Boards(team, value);
    }
}

// Reads the number at the start of the typed text, shows it formatted and stores it; the league
// object changes only after the row has taken the value. From there the order matters: team
// budget, league total, player values, then the draft day refresh.
void Store_Budget(ListBoxPlus &grid, int row)
{
    const int64_t team = row + 1;
    LeagueClass &league = League();
    // Narrowed to float before it is shown or written, so the cell, the file and Team_Budget all
    // get the same number.
    const float amount = float(Sql_Text::Leading_Number(grid.Cell(row, Budget_Column).trimmed()));
    grid.SetCell(row, Budget_Column, Money(amount));
    if (!Store_Row_Value(QStringLiteral("Main_Form.League_Team_Grid.CellAction"),
                         QStringLiteral("Rotis_Teams"), team, QStringLiteral("Budget"), double(amount))) {
        grid.SetCell(row, Budget_Column, grid.OriginalValue);
        return;
    }
    league.Team_Budget.at(size_t(team)) = amount;
    // Show_League_Budget reads League().Budget, so the total has to be worked out first, and that
    // in turn after the team's new amount is in place.
    league.Calc_League_Budget();
    Show_League_Budget();
    // Dollar values are shares of the league's money: they, inflation and
    // every team's money follow the new budget, as a load would show them.
    Value_Module::Calculate_Player_Values(Global_Module::Current_Year);
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.League_Team_Grid.CellAction"));
}

void League_Team_Grid_Open(ListBoxPlus &grid)
{
    grid.ValidEditChars = Edit_Keys();
    // These characters are added to those the grid already accepts, whereas the edit keys above
    // replace its list.
    grid.ValidAlphaNumerChars += QStringLiteral("!#$&'()*+;*");
}

// Sends a finished cell to the routine that stores its column. A row outside the grid is ignored,
// and so is column 0, which holds just the team number.
void League_Team_Grid_CellAction(int row, int column)
{
    ListBoxPlus &grid = Team_Grid();
    if (row < 0 || row >= grid.ListCount())
        return;
    if (column >= 1 && column <= 3)
        Store_Name(grid, row, column);
    else if (column == Budget_Column)
        Store_Budget(grid, row);
    else if (column == Me_Column)
        Move_Me(row + 1);
}

// Answers true for a click the grid should not act on: one on the team number, or one on the box
// already checked. With Target_Team 4, a click on the box in row 3 gives 3 + 1 = 4 and is held
// back.
bool League_Team_Grid_MouseDown(int x, int y)
{
    ListBoxPlus &grid = Team_Grid();
    const int column = grid.ColumnFromXY(x, y);
    if (column == 0)
        return true;
    // The own team's box cannot be cleared: some team is always the user's.
    return column == Me_Column && grid.RowFromXY(x, y) + 1 == League().Target_Team;
}

// The keyboard's way to the same move as a click on the box. The answer is true once Move_Me has
// run, even if the write was refused and the mark went back.
bool League_Team_Grid_KeyEnterCheckBox(int row, int column)
{
    if (column != Me_Column || row + 1 == League().Target_Team)
        return false;
    Move_Me(row + 1);
    return true;
}

// Index 0 adds a team; any other index deletes the selected one, list row 2 being team 3. With no
// row selected, or when the change fails, nothing on the screen is rebuilt.
void btnTeamCount_Action(int index)
{
    ListBoxPlus &grid = Team_Grid();
    bool changed = false;
    if (index == 0)
        changed = Succeeded(Setup_Module::Add_Team_To_League());
    else if (grid.ListIndex() >= 0)
        changed = Succeeded(Setup_Module::Delete_Team_From_League(grid.ListIndex() + 1));
    if (!changed)
        return;
    Main_Form_Screens &screens = Screens();
    // The number of teams has changed, so the grids built on it are set up again and not just
    // refilled. The roster and commish grids are set up before they are filled.
    Fill_League_Team_Grid();
    screens.Setup_Draft_Needs_Grid();
    screens.Setup_Roster_Grid();
    screens.Fill_Roster_Grid();
    screens.Setup_League_Stats_Grid();
    screens.Setup_League_Standings_Grid();
    screens.Setup_League_Money_Grid();
    screens.Setup_Picks_Grid();
    screens.Load_EditorScopeBar_Owners();
    if (Settings().Commish_Open) {
        screens.Setup_Commish_Grid();
        screens.Fill_Commish_Grid();
    }
    // Refilling deleted the rows, so a selection has to be made afresh.
    Select_First_Row(grid);
    grid.setFocus();
}

// The window's outcome is not looked at: the owners list and the draft day screens are brought up
// to date however it was closed.
void btnReorderTeams_Action()
{
    Draft_Order_Window::Show_Modal();
    Screens().Load_EditorScopeBar_Owners();
    // A new order moves picks, and with them the needs and money of the teams.
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.btnReorderTeams.Action"));
    Team_Grid().setFocus();
}

// The buttons' look: the interface font at 13 points, not bold, 108 by 26;
// Add Team and Delete Team stand 103 apart, so those two are narrower than
// that, or the one would cover the other's edge.
void Team_Button_Open(QWidget &button, int width)
{
    // At 100 wide, the two btnTeamCount buttons keep a gap of 3 between them; btnReorderTeams
    // takes the full 108.
    Set_Font(button, QStringLiteral("System"), 13, false);
    button.resize(width, Layout::Placed::Team_Button_Height);
}

// A caption wider than its label grows to the left, its right edge kept.
void Fit_Right_Aligned(QWidget &label)
{
    // For a label at x 50, 80 wide, whose text wants 95, x becomes 50 + 80 - 95 = 35 and the right
    // edge stays at 130. The wanted width depends on the font, so the font must be set before this
    // call.
    const int wanted = label.sizeHint().width();
    if (wanted > label.width())
        label.setGeometry(label.x() + label.width() - wanted, label.y(), wanted, label.height());
}

} // namespace

// Prepares the columns but adds no rows; Fill_League_Team_Grid does that. Set_Grid_Look comes
// first because it creates the columns that the settings after it refer to.
void Setup_League_Team_Grid()
{
    struct Column {
        int Alignment;
        int64_t DataType;
        int64_t Limit;
    };
    // One entry for each grid column, in the same order as the headings below; a column added to
    // one must be added to the other.
    static const Column Columns[] = {
        {ListBox::AlignCenter, 0, 0},  {ListBox::AlignLeft, 7, 45}, {ListBox::AlignLeft, 7, 35},
        {ListBox::AlignCenter, 7, 10}, {ListBox::AlignRight, 3, 6}, {ListBox::AlignCenter, 9, 0},
    };
    ListBoxPlus &grid = Team_Grid();
    Set_Grid_Look(grid,
                  {.Font = QStringLiteral("Arial"),
                   .Size = 13,
                   .Row_Height = 13 + 4,
                   .Headings = {QStringLiteral(" "), QStringLiteral("Team Name"), QStringLiteral("Owner"),
                                QStringLiteral("Short Name"), QStringLiteral("Budget"), QStringLiteral("Me")},
                   .Left = 1,
                   .Right = Me_Column,
                   .Widths = QStringLiteral("6%, 32.5%, 24%, 17%, 15%, *"),
                   .Inactive = Colour(0x747474),
                   .Bold = true});
    for (int c = 0; c <= Me_Column; ++c) {
        grid.ColumnDataType.at(size_t(c)) = Columns[c].DataType;
        grid.ColumnLimit.at(size_t(c)) = Columns[c].Limit;
        grid.SetColumnAlignment(c, Columns[c].Alignment);
    }
    grid.SetColumnAlignmentOffset(Budget_Column, -5);
    grid.SetColumnAlignmentOffset(Me_Column, 0);
    // Read when the set-up runs, so the league must already be loaded by then.
    grid.ColumnFormat.at(Budget_Column) = League().Bid_Format;
    grid.SetColumnType(Me_Column, ListBox::TypeCheckBox);
    grid.Refresh();
}

// Rebuilds the rows from the database; clearing first lets it run again after a team is added or
// deleted. Records are matched to rows by their order, while edits are stored under MyIndex = row
// + 1, so the two agree only as long as MyIndex runs from 1 without gaps.
void Fill_League_Team_Grid()
{
    ListBoxPlus &grid = Team_Grid();
    const LeagueClass &league = League();
    grid.DeleteAllRows();
    grid.Add_Rows(league.Number_Teams);
    Db::Database &db = DB();
    Db::RecordSet teams = db.Query(QStringLiteral(
        "SELECT NickName, OwnerName, ShortName, Budget FROM Rotis_Teams ORDER BY MyIndex ASC"));
    if (db.Error())
        throw std::runtime_error("the teams cannot be read");
    teams.MoveFirst();
    for (int r = 0; r < league.Number_Teams; ++r, teams.MoveNext()) {
        // The row count comes from the league object, not from the table. Too few records end the
        // fill here with an exception; records beyond the count are not read.
        if (teams.AtEnd())
            throw std::runtime_error("fewer teams stored than the league counts");
        grid.SetCell(r, 0, QString::number(r + 1));
        grid.SetCell(r, 1, teams.Text(QStringLiteral("NickName")));
        grid.SetCell(r, 2, teams.Text(QStringLiteral("OwnerName")));
        grid.SetCell(r, 3, teams.Text(QStringLiteral("ShortName")));
        grid.SetCell(r, Budget_Column, Money(teams.Double(QStringLiteral("Budget"))));
        for (int c = 0; c <= Me_Column; ++c)
            grid.SetCellBorderRight(r, c, ListBox::LineThinSolid);
    }
    grid.SetColumnAlignment(0, ListBox::AlignCenter);
    // Needs the rows in place, as it walks the grid's list to set each box.
    Show_Me(grid, league.Target_Team);
    Show_League_Budget();
}

// Ties the page's routines to the names of the controls' events. Most pass an empty place name to
// the guard; those that edit the grid or change the number of teams name the event to be shown in
// the message.
void Add_Team_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    const QString cellAction = QStringLiteral("Main_Form.League_Team_Grid.CellAction");
    table.emplace_back(QStringLiteral("League_Team_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           League_Team_Grid_Open(*e.As<ListBoxPlus>());
                       }));
    table.emplace_back(QStringLiteral("League_Team_Grid_CellAction"), Guarded_Void(cellAction, [](Event &e) {
                           League_Team_Grid_CellAction(e.Row, e.Column);
                       }));
    table.emplace_back(QStringLiteral("League_Team_Grid_MouseDown"),
                       Guarded(QString(), [](Event &e) { return League_Team_Grid_MouseDown(e.X, e.Y); }));
    // Shares the place name of CellAction, since both lead to Move_Me.
    table.emplace_back(QStringLiteral("League_Team_Grid_KeyEnterCheckBox"), Guarded(cellAction, [](Event &e) {
                           return League_Team_Grid_KeyEnterCheckBox(e.Row, e.Column);
                       }));
    table.emplace_back(QStringLiteral("Label9_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 12);
                           Fit_Right_Aligned(*e.Control);
                       }));
    table.emplace_back(QStringLiteral("txtLeagueBudget_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 12);
                       }));
    // The league total is worked out from the teams' budgets, so its box hands the focus on to the
    // grid where those are edited.
    table.emplace_back(QStringLiteral("txtLeagueBudget_GotFocus"),
                       Guarded_Void(QString(), [](Event &) { Team_Grid().setFocus(); }));
    table.emplace_back(QStringLiteral("btnTeamCount_Open"),
                       Guarded_Void(QString(), [](Event &e) { Team_Button_Open(*e.Control, 100); }));
    // Both buttons share this entry, and the event's index tells adding from deleting.
    table.emplace_back(QStringLiteral("btnTeamCount_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.btnTeamCount.Action"),
                                    [](Event &e) { btnTeamCount_Action(e.Index); }));
    table.emplace_back(QStringLiteral("btnReorderTeams_Open"),
                       Guarded_Void(QString(), [](Event &e) { Team_Button_Open(*e.Control, 108); }));
    table.emplace_back(QStringLiteral("btnReorderTeams_Action"),
                       Guarded_Void(QString(), [](Event &) { btnReorderTeams_Action(); }));
}

} // namespace Setup_Screen
