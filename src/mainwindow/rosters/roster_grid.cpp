// The rosters grid's layout for the loaded league, its filling by the display
// option, the teams' money rows, and the cell work of a move.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_roster.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_moves.h"
#include "mainwindow/display_screens.h"
#include "layout/window_splitter.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Rosters_Screen {

namespace Internal {

// Throws instead of returning null, so callers can use the reference without a check.
Main_Form &Form()
{
    Main_Form *form = Main_Form::Instance();
    if (!form)
        throw std::logic_error("no main window");
    return *form;
}

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::logic_error("no program settings");
    return *Variables_Module::Program_Settings;
}

LeagueClass &League()
{
    return Engine_Support::League();
}

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

// Reads the three numbers kept on a salary cell: keeper status, flag and player status, in that
// order. A position outside the grid, an empty cell or a tag of another kind gives nullopt, so
// callers may pass any row and column.
std::optional<ListBoxIntegerArray> Roster_Tag(const ListBox &grid, int row, int column)
{
    if (row < 0 || row >= grid.ListCount() || column < 0 || column >= grid.ColumnCount())
        return std::nullopt;
    const QVariant tag = grid.CellTag(row, column);
    if (!tag.isValid() || !tag.canConvert<ListBoxIntegerArray>())
        return std::nullopt;
    ListBoxIntegerArray info = tag.value<ListBoxIntegerArray>();
    // A tag of another length is brought to three entries, so callers can index 0 to 2.
    info.resize(3);
    return info;
}

// Reads the player index from the tag of a name cell. 0 stands for no player: it is the answer
// outside the grid and also for an untagged cell, since an invalid QVariant converts to 0.
int64_t Player_At(const ListBox &grid, int64_t row, int64_t column)
{
    if (row < 0 || row >= grid.ListCount() || column < 0 || column >= grid.ColumnCount())
        return 0;
    return grid.CellTag(int(row), int(column)).toLongLong();
}

} // namespace Internal

using namespace Internal;

namespace {

// Rows 1 to 6 under each team's short name.
const std::array<QString, 6> Money_Labels = {QStringLiteral("ETV"),  QStringLiteral("Profit"),
                                             QStringLiteral("Need"), QStringLiteral("AVG"),
                                             QStringLiteral("Left"), QStringLiteral("Max")};

// The roster positions whose slot rows form each band of lines (bands 1 to 7;
// band 0 is the money rows).
const std::array<std::pair<int, int>, 7> Band_Positions = {
    {{1, 3}, {4, 6}, {7, 7}, {8, 9}, {10, 10}, {11, 11}, {12, 12}}};

QString Money(double value)
{
    return List_Box_Common::Format_Number(value, League().Bid_Format);
}

QString Contract_Name(const LeagueClass &league, int64_t contract)
{
    // A contract number outside the league's list gives an empty text instead of an out-of-range
    // access.
    return contract >= 0 && contract < int64_t(league.Contracts.size()) ? league.Contracts[size_t(contract)]
                                                                        : QString();
}

// The shares pattern of the spaced grid: a "0,*," group per team, at most 30 teams.
QString Spaced_Widths(int labelWidth, int64_t teams)
{
    QString pattern;
    for (int i = 0; i < 30; ++i)
        pattern += QStringLiteral("0,*,");
    // Each group is four characters long, so the cut falls between groups: with a label width of
    // 60 and 2 teams the result is "60,0,*,0,*,". Beyond 30 teams the pattern has no more groups
    // to give.
    return QString::number(labelWidth) + QLatin1Char(',') + pattern.left(int(4 * teams));
}

// Active slots still to fill.
QString Active_Need(const LeagueClass &l, size_t team)
{
    // With 14 active slots and 9 of them filled the answer is 5.
    return QString::number(l.Active_Team - l.Team_Active.at(team));
}

// Rows 1 to 6 of the team's name column, right-aligned.
void Post_Money_Rows(ListBoxRoster &grid, const LeagueClass &l, size_t team, const QString &need)
{
    // Team t owns columns 2t - 1 (salary) and 2t (name); team 3 has columns 5 and 6. Teams count
    // from 1, as column 0 holds the labels.
    const int c = int(2 * team);
    for (int r = 1; r <= 6; ++r)
        grid.SetCellAlignment(r, c, ListBox::AlignRight);
    grid.SetCell(1, c, Money(l.Team_ETV.at(team)));
    grid.SetCell(2, c, Money(l.Team_Profit.at(team)));
    // The caller supplies this text because the budget and draft views count the open slots
    // differently.
    grid.SetCell(3, c, need);
    // Cents always, whatever the league's money format.
    grid.SetCell(4, c,
                 QStringLiteral("$") +
                     List_Box_Common::Format_Number(l.Team_AVG.at(team), QStringLiteral("0.00")));
    grid.SetCell(5, c, Money(l.Team_Avail.at(team)));
    grid.SetCell(6, c, Money(l.Team_Max.at(team)));
}

} // namespace

ListBoxRoster &Grid()
{
    return *Form().Ui().Rosters.League_Roster_Grid;
}

ListBox &Options()
{
    return *Form().Ui().Rosters.LRG_Options;
}

void Setup_Roster_Screen()
{
    ProgramSettingsClass &s = Settings();
    // On an area 1920 wide a stored position of 2000 becomes 1908. The reduced value is written
    // back to the settings, so the splitter and the settings agree.
    const int64_t usable = Display_Screens::Available_Area(s.AppMainScreen).width() - 12;
    if (s.RosterSplitter > usable)
        s.RosterSplitter = usable;
    Form().Ui().Rosters.RosterSplitter->SetPosition(s.RosterSplitter);
}

// Rebuilds the grid from nothing: rows and columns first, then lines, labels and widths, as each
// later step addresses cells that must already exist. Players are not placed here;
// Fill_Roster_Grid does that.
void Setup_Roster_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Roster_Grid"), [] {
        ListBoxRoster &grid = Grid();
        const LeagueClass &league = League();
        const int teams = int(league.Number_Teams);
        grid.DeleteAllRows();
        const int rows = int(league.Roster_Size_Team) + First_Slot_Row;
        for (int r = 0; r < rows; ++r)
            grid.AddRow();
        // One label column plus a salary and a name column per team: 12 teams make 25 columns.
        grid.SetColumnCount(2 * teams + 1);
        const int columns = grid.ColumnCount();

        for (int r = 0; r <= 5; ++r)
            for (int c = 0; c < columns; ++c)
                grid.SetCellBorderBottom(r, c, ListBox::LineThinSolid);
        // Band 0 (the money rows) ends at row 6; each band after it holds its
        // positions' slots, and the last row of a non-empty band gets the thick line.
        std::vector<int> bandEnds{6};
        // Counting starts at the last money row, so the first slot is taken to be row 7. If the
        // first band holds 4 slots, they fill rows 7 to 10 and its line goes under row 10.
        int end = 6;
        for (size_t b = 0; b < Band_Positions.size(); ++b) {
            int count = 0;
            for (int p = Band_Positions[b].first; p <= Band_Positions[b].second; ++p)
                count += int(league.Roster_Positions.at(size_t(p)));
            end += count;
            // The reserve band ends the grid and takes no line.
            if (count > 0 && b + 1 < Band_Positions.size())
                bandEnds.push_back(end);
        }
        // Runs after the thin lines; row 6 is not among those, and it is in this list even when
        // the league has no slots.
        for (int band : bandEnds)
            for (int c = 0; c < columns; ++c)
                grid.SetCellBorderBottom(band, c, ListBox::LineThickSolid);

        for (int t = 1; t <= teams; ++t) {
            grid.SetCell(Team_Row, 2 * t, league.Team_Short.at(size_t(t)));
            grid.SetCellAlignment(Team_Row, 2 * t, ListBox::AlignCenter);
        }
        for (int i = 0; i < 6; ++i)
            grid.SetCell(i + 1, 0, Money_Labels[size_t(i)]);
        // One label per slot, in position order. The number of rows came from Roster_Size_Team, so
        // the position counts must add up to that size for labels and rows to match. Indexes 1 to
        // 12 were already checked by the at() calls of the band loop.
        int row = First_Slot_Row;
        for (size_t p = 1; p <= 12; ++p)
            for (int64_t n = 0; n < league.Roster_Positions[p]; ++n)
                grid.SetCell(row++, 0, league.Roster_Position_Names[p]);

        // The label column is sized by measuring "Profit" in the regular weight. A measured 34.7
        // is cut to 34, and the margin of 14 makes the column 48 wide.
        const QFont font = ListBoxGraphics::Make_Font(grid.TextFont(), std::trunc(grid.TextSize()), false);
        const int labelWidth =
            int(std::trunc(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Profit")))) + 14;
        // Spaced columns share the available width and need no horizontal scroll bar. Otherwise
        // the name columns get fixed widths that may run past the grid, so the bar is turned on.
        if (league.Roster_Grid_Spacing) {
            grid.SetColumnWidths(Spaced_Widths(labelWidth, teams));
            grid.SetScrollBarHorizontal(false);
        } else {
            // The whole window's width is shared out, not the grid's.
            int nameWidth =
                teams > 0 ? int(std::trunc(double(Form().width() - labelWidth) / double(teams))) : 140;
            // In a window 1600 wide with a label width of 48 and 12 teams the share is 129, which
            // is raised to 140. The columns then total 1728, more than the window, and the grid
            // scrolls.
            nameWidth = std::max(nameWidth, 140);
            grid.SetColumnWidth(0, QString::number(labelWidth));
            for (int t = 1; t <= teams; ++t) {
                // The salary column has no width of its own, but its cells still hold the text and
                // tag that belong to the name cell at their right.
                grid.SetColumnWidth(2 * t - 1, QStringLiteral("0"));
                grid.SetColumnWidth(2 * t, QString::number(nameWidth));
                grid.SetColumnMinWidth(2 * t, 140);
            }
            grid.SetScrollBarHorizontal(true);
        }
        // Measured only after the widths are set; taken earlier it would describe the old columns.
        // RosterSplitter_SplitterMoved repeats the same calculation after a drag.
        grid.intPlayerColWidth = columns > 2 ? grid.WidthActual(2) : 0;
        // The name row and six money rows make seven, so this is the height of the block above the
        // slots.
        grid.BudgetLine = 7 * grid.RowHeight();
        // The current cell starts at the first slot of team 1, whose name column is 2.
        grid.MyRow = First_Slot_Row;
        grid.MyCol = 2;
    });
}

// Gives the width to reserve for the salary text under the league's salary option, and stores the
// plain money width in the league as a side effect. An unknown option gives 0, as does a failure.
int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Calc_Roster_Salary_Width"),
        [&]() -> int64_t {
            LeagueClass &league = League();
            const QFontMetricsF metrics(
                ListBoxGraphics::Make_Font(grid.TextFont(), grid.TextSize(), grid.Bold()));
            auto width = [&metrics](const QString &text) {
                return int64_t(std::trunc(metrics.horizontalAdvance(text)));
            };
            const int64_t f = width(league.Bid_Format_Short);
            int64_t strip = 0;
            switch (league.Roster_Salary_Option) {
            case 0:
                strip = f;
                break;
            case 1:
            case 2:
            case 3:
                // Value, profit and gain can fall below zero, so room for a minus sign is added.
                strip = width(league.Bid_Format_Short + QLatin1Char('-'));
                break;
            // Salary and contract name are printed as one text, so the widths add up: 40 for the
            // salary and 18 for the widest name give 58. The list must reach index 10, or at()
            // throws and the stored width below stays unchanged.
            case 4: {
                int64_t widest = 0;
                for (size_t c = 1; c <= 10; ++c)
                    widest = std::max(widest, width(league.Contracts.at(c)));
                strip = f + widest;
                break;
            }
            default:
                break;
            }
            league.Salary_Bid_Width = f;
            return strip;
        },
        int64_t(0));
}

// Posts each team's money rows, with bench and reserve slots in the Need row where the league
// budgets for them. The figures are read from the league as they stand; nothing is recalculated
// here.
void Roster_Post_Budget_Info()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Post_Budget_Info"), [] {
        ListBoxRoster &grid = Grid();
        const LeagueClass &l = League();
        const bool known = l.Draft_Type >= 0 && l.Draft_Type <= 4;
        for (size_t t = 1; t <= size_t(l.Number_Teams); ++t) {
            // Outside draft types 0 to 4 the rows are blanked, so figures from an earlier league
            // do not linger.
            if (!known) {
                for (int r = 1; r <= 6; ++r)
                    grid.SetCell(r, int(2 * t), QString());
                continue;
            }
            // The text grows from active slots to bench (position 11) and reserve (position 12),
            // such as "5 / 3 / 2". A part whose position is not budgeted is left out entirely.
            QString need = Active_Need(l, t);
            if (l.Roster_Position_Budget[11])
                need += QStringLiteral(" / ") + QString::number(l.Roster_Positions[11] - l.Team_Bench.at(t));
            if (l.Roster_Position_Budget[12])
                need +=
                    QStringLiteral(" / ") + QString::number(l.Roster_Positions[12] - l.Team_Reserve.at(t));
            Post_Money_Rows(grid, l, t, need);
        }
    });
}

// Writes the same six rows as Roster_Post_Budget_Info, but Need counts active slots only and the
// draft type is not looked at.
void Roster_Post_Draft_Info()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Post_Draft_Info"), [] {
        ListBoxRoster &grid = Grid();
        const LeagueClass &l = League();
        for (size_t t = 1; t <= size_t(l.Number_Teams); ++t)
            Post_Money_Rows(grid, l, t, Active_Need(l, t));
    });
}

// Writes the players into their slots and the money rows above them. Only occupied slots are
// touched, so a slot that has become empty keeps its old text and tag unless Roster_Clear_Grid
// runs first.
void Fill_Roster_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Roster_Grid"), [] {
        ListBoxRoster &grid = Grid();
        const LeagueClass &l = League();
        const float divisor = (l.Draft_Type == 0 || l.Draft_Type == 4) ? l.Inflation_Total : 1.0f;
        const bool salaries = l.Draft_Type == 0 || l.Draft_Type == 4;
        // Runs before the rows are posted. The league is held by reference, so whatever this call
        // changes in it is seen below.
        Value_Module::Get_Budget_Info();
        Roster_Post_Budget_Info();

        Db::Database &db = Engine_Support::DB();
        const QString stats = Sql_Text::Season_Table(Global_Module::Current_Year);
        // Inner joins: a player shows up only with a row in the season table, in Players and in
        // Rosters. Profit is computed by the query and not stored.
        Db::RecordSet rs =
            db.Query(QStringLiteral(
                         "SELECT PlayerIndex, PlayerName, LeadPOS, ShortPos, Status, Overall, Value, Owner, "
                         "Salary, Round, Slot, Keeper, Flag, Contract, Value - Salary AS Profit FROM ") +
                     stats +
                     QStringLiteral(
                         " INNER JOIN (Players INNER JOIN Rosters ON PlayerIndex = Rosters.Player_Index) ON "
                         "PlayerIndex = ") +
                     stats + QStringLiteral(".StatIndex"));
        // The money rows are already posted by now; the player cells simply stay as they were.
        if (db.Error())
            return;

        const int rows = grid.ListCount();
        const int64_t option = l.Roster_Salary_Option;
        // The order of these names is the order of the array below, since they index it. A new
        // field has to be added to both at the same place, and to the query.
        enum Field {
            Index,
            Name,
            Lead,
            Short,
            Status,
            Value,
            Owner,
            Salary,
            Round,
            Slot,
            Keeper,
            Flag,
            Contract,
            Profit
        };
        const std::array<int, 14> col = {
            rs.ColumnIndex(QStringLiteral("PlayerIndex")), rs.ColumnIndex(QStringLiteral("PlayerName")),
            rs.ColumnIndex(QStringLiteral("LeadPOS")),     rs.ColumnIndex(QStringLiteral("ShortPos")),
            rs.ColumnIndex(QStringLiteral("Status")),      rs.ColumnIndex(QStringLiteral("Value")),
            rs.ColumnIndex(QStringLiteral("Owner")),       rs.ColumnIndex(QStringLiteral("Salary")),
            rs.ColumnIndex(QStringLiteral("Round")),       rs.ColumnIndex(QStringLiteral("Slot")),
            rs.ColumnIndex(QStringLiteral("Keeper")),      rs.ColumnIndex(QStringLiteral("Flag")),
            rs.ColumnIndex(QStringLiteral("Contract")),    rs.ColumnIndex(QStringLiteral("Profit"))};
        Db::RecordSet &cursor = rs;
        for (cursor.MoveFirst(); !cursor.AtEnd(); cursor.MoveNext()) {
            const int64_t slot = cursor.Int(col[Slot]);
            const int64_t team = cursor.Int(col[Owner]);
            // A player not yet in a slot (0) or waiting for one (100 and up)
            // has no slot row: he would overwrite a team's name or money row.
            if (slot < First_Slot_Row || slot >= rows || team < 1 || team > l.Number_Teams)
                continue;
            // The slot number is the row itself. Slot 9 of team 3 is row 9, with the name in
            // column 6 and the salary in column 5.
            const int r = int(slot);
            const int c = int(2 * team);
            const int64_t keeper = cursor.Int(col[Keeper]);
            const double value = cursor.Double(col[Value]);
            const double salary = cursor.Double(col[Salary]);
            switch (option) {
            case 0:
                // Draft types 0 and 4 have salaries; the others show the round in the same cell.
                grid.SetCell(r, c - 1, Money(salaries ? salary : double(cursor.Int(col[Round]))));
                break;
            case 1:
                grid.SetCell(r, c - 1, Money(value));
                break;
            case 2:
                grid.SetCell(r, c - 1, Money(cursor.Double(col[Profit])));
                break;
            case 3: {
                // Salary is divided by inflation before it is compared with value. A value of 30,
                // a salary of 22 and a total of 1.1 give 30 - 20 = 10, where the plain profit of
                // option 2 gives 8. Keeper status 4 counts the full value, and in drafts without
                // salaries the divisor is 1.
                const float gain = keeper == 4 ? float(value) : float(value) - float(salary) / divisor;
                grid.SetCell(r, c - 1, Money(double(gain)));
                break;
            }
            case 4:
                // Salary and contract name join without a space, matching the sum measured in
                // Calc_Roster_Salary_Width.
                grid.SetCell(r, c - 1, Money(salary) + Contract_Name(l, cursor.Int(col[Contract])));
                break;
            default:
                break;
            }
            // The order matters: Roster_Tag hands these three back by index, and
            // Roster_Update_Cell overwrites the first.
            grid.SetCellTag(
                r, c - 1,
                QVariant::fromValue(ListBoxIntegerArray{qint64(keeper), qint64(cursor.Int(col[Flag])),
                                                        qint64(cursor.Int(col[Status]))}));
            // This is the number Player_At returns for the cell.
            grid.SetCellTag(r, c, qint64(cursor.Int(col[Index])));
            QString name = cursor.Text(col[Name]);
            const QString shortPos = cursor.Text(col[Short]);
            // Positions are added only for a lead position below 7 and a text of two or more
            // characters; a single character leaves the name plain.
            if (l.Roster_Show_Positions && cursor.Int(col[Lead]) < 7 && shortPos.size() > 1)
                name += QStringLiteral(" (") + shortPos + QLatin1Char(')');
            grid.SetCell(r, c, name);
        }
        const int columns = grid.ColumnCount();
        // Even columns are the labels and the names, so the lines separate teams and never part a
        // salary from its name. Row 0 gets none.
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < columns; c += 2)
                grid.SetCellBorderRight(r, c, ListBox::LineThinSolid);
    });
}

// Empties text and tags of the rows first to last, both included, for every team; the labels in
// column 0 stay. The range is cut to the grid: 10 to 999 in a grid of 30 rows clears 10 to 29, and
// a first row past the last clears nothing.
void Roster_Clear_Grid(int64_t first, int64_t last)
{
    ListBoxRoster &grid = Grid();
    const int from = int(std::max<int64_t>(first, 0));
    const int to = int(std::min<int64_t>(last, grid.ListCount() - 1));
    for (int c = 1; c < grid.ColumnCount(); ++c) {
        for (int r = from; r <= to; ++r) {
            grid.SetCell(r, c, QString());
            // The tag must go with the text, or Player_At would still find a player in a blank
            // cell.
            grid.SetCellTag(r, c, QVariant());
        }
    }
}

// Expects the salary column, one to the left of the name. A cell without a status tag, such as an
// empty slot, is left alone.
void Roster_Update_Cell(int64_t row, int64_t column, int64_t status)
{
    ListBoxRoster &grid = Grid();
    std::optional<ListBoxIntegerArray> info = Roster_Tag(grid, int(row), int(column));
    if (!info)
        return;
    (*info)[0] = status;
    grid.SetCellTag(int(row), int(column), QVariant::fromValue(*info));
}

// Takes name columns and moves each name together with the salary cell at its left. Only text and
// tag change places; lines and alignment belong to the grid position and stay.
void Roster_Swap_Cells(int64_t row1, int64_t column1, int64_t row2, int64_t column2)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Roster_Swap_Cells"), [&] {
        ListBoxRoster &grid = Grid();
        auto swap = [&grid](int r1, int c1, int r2, int c2) {
            const QString text = grid.Cell(r1, c1);
            grid.SetCell(r1, c1, grid.Cell(r2, c2));
            grid.SetCell(r2, c2, text);
            const QVariant tag = grid.CellTag(r1, c1);
            grid.SetCellTag(r1, c1, grid.CellTag(r2, c2));
            grid.SetCellTag(r2, c2, tag);
        };
        swap(int(row1), int(column1), int(row2), int(column2));
        // Without this second swap the salary and status would remain with the slot instead of
        // following the player.
        swap(int(row1), int(column1 - 1), int(row2), int(column2 - 1));
    });
}

// Makes the move in the engine first and changes the grid only if it succeeded. Returns whether
// the players moved; a failure counts as false. The money rows are not touched here.
bool Roster_Swap_Players(int64_t player, int64_t fromRow, int64_t fromColumn, int64_t other, int64_t toRow,
                         int64_t toColumn)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Roster_Swap_Players"),
        [&] {
            // Halving a name column gives its team: column 6 is team 3.
            const Roster_Moves::Result moved =
                Roster_Moves::Swap_Players({player, fromRow, fromColumn / 2, other, toRow, toColumn / 2});
            if (!moved.Moved)
                return false;
            // The new statuses go in before the swap, each to its player's old cell, and then
            // travel with him. For a move from row 9 to row 12 in column 4, the player's status is
            // written at row 9, column 3 and ends at row 12, column 3. Swapping first would give
            // each player the other's status.
            Roster_Update_Cell(fromRow, fromColumn - 1, moved.Player_Status);
            Roster_Update_Cell(toRow, toColumn - 1, moved.Other_Status);
            Roster_Swap_Cells(fromRow, fromColumn, toRow, toColumn);
            return true;
        },
        false);
}

void Money_Refresh()
{
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Money_Refresh"));
}

} // namespace Rosters_Screen
