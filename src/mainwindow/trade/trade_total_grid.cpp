// The trade screen's comparison grid: what each trade team gives up, side by
// side with each side's total in the caption row, and under "Stat Gain" the
// team that gains in the net field-goal attempts and in every category (row 1
// the first trade team, row 2 the second). The comparison itself is the
// engine's (Trade_Module::Compare_Trade); this grid only shows it.
#include "mainwindow/trade/trade_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/trade_comparison.h"

#include <stdexcept>

namespace Trade_Screen {

namespace {

// Rebuilds the comparison grid from scratch each time it is filled: first the empty frame, then
// the result of Compare_Trade, whose outcome decides how much of it is shown. Write_Side lays out
// one team's players in three columns, from column 1 or column 4, and Write_Gain puts a gain into
// row 1 or row 2. Trade_Eval_Team_Set adds the team names last and can also be called separately,
// once the rows exist. The paint routines depend only on row and column numbers, so the layout
// must stay as the fill makes it.
constexpr int Rows = 9;
// Column 8, just before the categories, holds fga.
constexpr int First_Category_Column = 9;

void Write_Side(ListBox &grid, const Trade_Module::Trade_Side &side, int firstColumn, const QString &money)
{
    int row = 0;
    for (const Trade_Module::Trade_Player &p : side.Players) {
        // Counting before the test gives players rows 1 to 8; a ninth is not listed. The totals
        // come from the comparison and are not summed from these rows.
        if (++row >= Rows)
            break;
        grid.SetCell(row, firstColumn, p.Short_Pos);
        grid.SetCell(row, firstColumn + 1, p.Name);
        grid.SetCell(row, firstColumn + 2, List_Box_Common::Format_Number(p.Amount, money));
    }
}

void Write_Gain(ListBox &grid, int column, const Trade_Module::Trade_Gain &gain, const QString &text)
{
    // Both rows are written every time, so the side without the gain is blanked; a Row other than
    // 1 or 2 blanks both.
    grid.SetCell(1, column, gain.Row == 1 ? text : QString());
    grid.SetCell(2, column, gain.Row == 2 ? text : QString());
}

} // namespace

void Fill_Trade_Total_Grid(int64_t team1, int64_t team2)
{
    const QString where = QStringLiteral("Main_Form.Fill_Trade_Total_Grid");
    try {
        ListBox &grid = Total_Grid();
        const LeagueClass &league = Engine_Support::League();
        // With 8 active categories there are 17 columns, and the categories take 9 to 16.
        const int columns = int(league.Number_Active_Stat_Categories) + First_Category_Column;
        grid.SetColumnCount(columns);
        grid.DeleteAllRows();
        for (int r = 0; r < Rows; ++r)
            grid.AddRow(QStringList());
        grid.SetCell(0, 7, QStringLiteral("Stat Gain"));
        for (int r = 0; r < Rows; ++r) {
            grid.SetCellBorderLeft(r, 4, ListBox::LineThickSolid);
            grid.SetCellBorderLeft(r, 7, ListBox::LineThickSolid);
            grid.SetCellBorderLeft(r, 8, ListBox::LineThinSolid);
        }
        for (int c = 8; c < columns; ++c)
            grid.SetColumnAlignment(c, ListBox::AlignRight);
        grid.SetColumnAlignment(3, ListBox::AlignRight);
        grid.SetColumnAlignment(6, ListBox::AlignRight);
        grid.SetColumnWidths(QStringLiteral("0,14,105,45,14,105,45,90,*,*,*,*,*,*,*,*,*,*,*,*"));

        Trade_Module::Trade_Comparison comparison;
        const Outcome outcome = Trade_Module::Compare_Trade(team1, team2, comparison);
        // Leaves the frame and the "Stat Gain" caption without players, and shows no message.
        if (outcome == Outcome::Not_Found)
            return;
        grid.SetCell(0, 8, QStringLiteral("fga"));
        const QString &money = league.Bid_Display_Format;
        Write_Side(grid, comparison.Sides[0], 1, money);
        Write_Side(grid, comparison.Sides[1], 4, money);
        // The players the comparison did collect are already on the grid; totals, gains and team
        // names stay blank.
        if (outcome == Outcome::Failed) {
            Messages::Error(where);
            return;
        }
        // Categories take their columns in the order of Gains, name and figure together, so no
        // index has to match.
        int column = First_Category_Column;
        for (const Trade_Module::Trade_Gain &gain : comparison.Gains) {
            grid.SetCell(0, column, gain.Name);
            Write_Gain(grid, column, gain, List_Box_Common::Format_Number(gain.Amount, gain.Format));
            ++column;
        }
        // The cast cuts the fraction off rather than rounding: 3.7 shows as 3.
        Write_Gain(grid, 8, comparison.FGA, QString::number(int64_t(comparison.FGA.Amount)));
        grid.SetCell(0, 3, List_Box_Common::Format_Number(double(comparison.Sides[0].Amount_Total), money));
        grid.SetCell(0, 6, List_Box_Common::Format_Number(double(comparison.Sides[1].Amount_Total), money));
        // A team number outside Team_Short throws here, after the figures are written, and ends in
        // the message below.
        Trade_Eval_Team_Set(1, league.Team_Short.at(size_t(team1)));
        Trade_Eval_Team_Set(2, league.Team_Short.at(size_t(team2)));
    } catch (...) {
        Messages::Error(where);
    }
}

void Trade_Eval_Team_Set(int64_t index, const QString &text)
{
    ListBox &grid = Total_Grid();
    // Rows 0 to 2 must exist, as the names go into the caption row and the gain rows; on a grid
    // not yet filled the call does nothing.
    if (grid.ListCount() < 3)
        return;
    if (index == 1) {
        // The name stands twice, above the team's players and beside its row of gains.
        grid.SetCell(0, 2, text);
        grid.SetCell(1, 7, text);
    } else if (index == 2) {
        grid.SetCell(0, 5, text);
        grid.SetCell(2, 7, text);
    }
}

void Trade_Total_Grid_Open(ListBox &grid)
{
    // The nine rows exactly.
    Internal::Open_Small_Grid(grid, 135);
}

bool Trade_Total_Grid_CellBackgroundPaint(ListBox &, ListBoxGraphics &g, int row, int)
{
    g.ForeColor = row == 0 ? Colour(0x1E5078) : Colour(0xFFFFFF);
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

bool Trade_Total_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column, int x, int y)
{
    if (row == 0) {
        // Columns 3 and 6 of the caption row hold the two totals, which are set apart from the
        // captions by plain type.
        g.Bold = column != 3 && column != 6;
        g.ForeColor = Colour(0xFFFFFF);
    } else {
        g.Bold = false;
        g.ForeColor = Colour(0x000000);
    }
    if (row < grid.ListCount())
        g.DrawString(grid.Cell(row, column), x, y);
    return true;
}

} // namespace Trade_Screen
