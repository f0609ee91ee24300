// The NBA player pool page: which NBA teams' players belong to the league's
// pool, one team at a time or a conference at once.

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/utility_functions.h"
#include "controls/list_box.h"
#include "data/bid_formats.h"
#include "data/db/database.h"
#include "data/nba_team_class.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include <stdexcept>

namespace Setup_Screen {

namespace {

// Keeps the check boxes of a four-column grid in step with the NBA_Use column of NBA_Teams, where
// teams 1 to 15 are the East and 16 to 30 the West. Setup_NBA_Pool_Grid creates the boxes and
// names and has to run before Fill_NBA_Pool_Grid, which only sets the checks. One box stores one
// row and is turned back if that fails, while the conference buttons write all thirty rows in a
// transaction and refill the grid. After a successful write both ways rebuild
// Global_Module::g_League_String.
constexpr int64_t East_Teams = 15;
constexpr int64_t Pool_Teams = 30;

ListBox &Pool_Grid()
{
    return *Form().Ui().Setup.NBA_Pool_Grid;
}

// The check-box cell of an NBA team: the East down column 0, the West down column 2.
int Row_Of(int64_t team)
{
    // Both conferences start at row 0: team 15 gives row 14, and team 16 gives 16 - 15 - 1 = 0.
    return int(team <= East_Teams ? team - 1 : team - East_Teams - 1);
}
int Column_Of(int64_t team)
{
    return team <= East_Teams ? 0 : 2;
}

// The team of a check-box cell; 0 for any other cell.
int64_t Team_At(int row, int column)
{
    // The grid has sixteen rows but each conference has fifteen teams, so the last row belongs to
    // no team.
    if (row < 0 || row >= East_Teams)
        return 0;
    if (column == 0)
        return row + 1;
    // The reverse of Row_Of and Column_Of: row 0 is team 16 and row 14 is team 30.
    if (column == 2)
        return row + East_Teams + 1;
    return 0;
}

QString Team_Name(int64_t team)
{
    // The list is indexed by the team number itself, without subtracting 1; an empty entry gives
    // an empty name.
    const auto &nba = Global_Module::NBA_Teams.at(size_t(team));
    return nba ? nba->City + QLatin1Char(' ') + nba->Nickname : QString();
}

void Rebuild_Pool_List()
{
    Global_Module::g_League_String = Setup_Module::Build_NBA_String();
}

void NBA_Pool_Grid_CellAction(int row, int column)
{
    const int64_t team = Team_At(row, column);
    // Actions on the name columns or the blank last row arrive as team 0 and end here.
    if (team < 1 || team > Pool_Teams)
        return;
    ListBox &grid = Pool_Grid();
    // The cell already holds the new state when this runs, which is why a failed store below
    // restores the opposite.
    const bool use = grid.CellCheck(row, column);
    // The rows are found by NBA_Index, so the key column is named explicitly.
    if (!Store_Row_Value(QStringLiteral("Main_Form.NBA_Pool_Grid.CellAction"), QStringLiteral("NBA_Teams"),
                         team, QStringLiteral("NBA_Use"), qint64(use ? 1 : 0), QStringLiteral("NBA_Index"))) {
        grid.SetCellCheck(row, column, !use);
        return;
    }
    Rebuild_Pool_List();
}

// An index of 2 takes every team. Otherwise a team is in when both comparisons agree: for index 1,
// team 20 gives false == false and is stored as 1, while team 3 gives false == true and is stored
// as 0.
void Select_Pool_Btn_Action(int index)
{
    const int64_t answer = Utility_Functions::QuickMessageDialog(
        QStringLiteral("Change Player Pool"), QStringLiteral("Do you want to change the League Player Pool?"),
        QString(), QStringLiteral("Yes"), QStringLiteral("No"), QString(), 0,
        int64_t(Messages::Icon::Question));
    if (answer != Messages::AnswerAction)
        return;
    // 0 the East, 1 the West, 2 the whole league.
    auto in_pool = [index](int64_t team) { return index == 2 || (index == 0) == (team <= East_Teams); };
    Db::Database &db = DB();
    // Teams outside the choice are written as 0 in the same pass, so the choice replaces the
    // former pool and does not add to it. The transaction keeps a failed update from leaving the
    // pool half changed.
    const bool stored = Db::Run_In_Transaction(db, QStringLiteral("Main_Form.Select_Pool_Btn.Action"), [&] {
        for (int64_t team = 1; team <= Pool_Teams; ++team)
            if (!db.Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = ? WHERE NBA_Index = ?"),
                            {qint64(in_pool(team) ? 1 : 0), qint64(team)}))
                return false;
        return true;
    });
    if (stored)
        Rebuild_Pool_List();
    // Refilled after a failure too, so that the boxes show what the table holds.
    Fill_NBA_Pool_Grid();
}

} // namespace

void Setup_NBA_Pool_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_NBA_Pool_Grid"), [] {
        ListBox &grid = Pool_Grid();
        grid.SetHasHeader(true);
        Set_Grid_Font(grid, QStringLiteral("System"), 12);
        grid.SetDefaultRowHeight(17);
        grid.SetGridLinesHorizontalStyle(ListBox::LineDefault);
        grid.SetGridLinesVerticalStyle(ListBox::LineDefault);
        grid.SetColumnCount(4);
        for (int c = 0; c < 4; ++c)
            grid.SetHeaderType(c, ListBox::HeaderNotSortable);
        grid.SetColumnWidths(QStringLiteral("24, *, 24, *"));
        // Cleared first, so that setting up again does not pile new rows on the old ones.
        grid.DeleteAllRows();
        for (int r = 0; r < 16; ++r)
            grid.AddRow(QStringList{QString(), QString(), QString(), QString()});
        grid.SetHeading(0, QStringLiteral(" "));
        grid.SetHeading(1, QStringLiteral("Eastern Conference"));
        grid.SetHeading(2, QStringLiteral(" "));
        grid.SetHeading(3, QStringLiteral("Western Conference"));
        // Each name goes in the column right of its box, 1 for the East and 3 for the West.
        for (int64_t team = 1; team <= Pool_Teams; ++team) {
            grid.SetCellType(Row_Of(team), Column_Of(team), ListBox::TypeCheckBox);
            grid.SetCell(Row_Of(team), Column_Of(team) + 1, Team_Name(team));
        }
        grid.Refresh();
    });
}

void Fill_NBA_Pool_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_NBA_Pool_Grid"), [] {
        ListBox &grid = Pool_Grid();
        Db::Database &db = DB();
        Db::RecordSet rows =
            db.Query(QStringLiteral("SELECT NBA_Index, NBA_Use FROM NBA_Teams ORDER BY NBA_Index ASC"));
        // Thrown before any box is touched, so a failed read leaves the checks as they were.
        if (db.Error())
            throw std::runtime_error("the pool cannot be read");
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
            const int64_t team = rows.Int(QStringLiteral("NBA_Index"));
            // Rows with an index outside 1 to 30 have no cell and are passed over; a team without
            // a row keeps its present check.
            if (team >= 1 && team <= Pool_Teams)
                grid.SetCellCheck(Row_Of(team), Column_Of(team), rows.Int(QStringLiteral("NBA_Use")) != 0);
        }
        grid.Refresh();
    });
}

void Add_Pool_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("NBA_Pool_Grid_CellAction"),
                       Guarded_Void(QStringLiteral("Main_Form.NBA_Pool_Grid.CellAction"),
                                    [](Event &e) { NBA_Pool_Grid_CellAction(e.Row, e.Column); }));
    // Every cell on white, so a selected row never shows; black, plain text.
    table.emplace_back(QStringLiteral("NBA_Pool_Grid_CellBackgroundPaint"), [](Event &e) {
        ListBoxGraphics &g = *e.Cell_Graphics;
        g.ForeColor = Colour(0xFFFFFF);
        // This handler paints the whole cell itself and returns true; the text handler below sets
        // only colour and weight, draws nothing and returns false.
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    });
    table.emplace_back(QStringLiteral("NBA_Pool_Grid_CellTextPaint"), [](Event &e) {
        e.Cell_Graphics->ForeColor = Colour(0x000000);
        e.Cell_Graphics->Bold = false;
        return false;
    });
    table.emplace_back(QStringLiteral("Select_Pool_Btn_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Font(*e.Control, QStringLiteral("System"), 13, false);
                           e.Control->resize(Layout::Placed::Setup_Button);
                       }));
    table.emplace_back(QStringLiteral("Select_Pool_Btn_Action"),
                       Guarded_Void(QString(), [](Event &e) { Select_Pool_Btn_Action(e.Index); }));
}

} // namespace Setup_Screen
