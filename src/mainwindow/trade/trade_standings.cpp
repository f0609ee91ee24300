// The standings after the trade: the proposed trade applied to the roster
// owners after the trade (Rosters.Owner_Trade), the league totals and the
// standings recomputed (they count by those owners while the trade screen and
// its "Standings" switch are both on), and the teams listed best first.
#include "mainwindow/trade/trade_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/trade_comparison.h"

#include <stdexcept>

namespace Trade_Screen {

namespace {

// Marks the user's own team row for the text painter; the other team rows are tagged 0.
constexpr int64_t Own_Team_Tag = 999;

} // namespace

// The order matters: the owners are changed first, the totals are computed from them, the
// standings from the totals, and only then is the grid refilled from the results. An exception on
// the way is reported and not passed on.
void Fill_Trade_Standings_Grid()
{
    const QString where = QStringLiteral("Main_Form.Fill_Trade_Standings_Grid");
    try {
        const LeagueClass &league = Engine_Support::League();
        // A negative count is treated as 0, which leaves a grid with just its heading row.
        const int64_t teams = std::max<int64_t>(league.Number_Teams, 0);
        // A refused write leaves the owners, the totals and the grid as they were.
        if (Trade_Module::Apply_Trade_Owners(league.Trade1, league.Trade2) != Outcome::Done) {
            Messages::DB_Error(where);
            return;
        }
        // The result tables are sized for the current number of teams before the calculations run;
        // the points need column 35, the last one read below.
        Value_Module::Team_Stats.Resize(teams, 17);
        Value_Module::Points.Resize(teams, 35);
        Value_Module::Get_League_Totals();
        Value_Module::Calc_Roto_Standings();

        ListBox &grid = Standings_Grid();
        grid.SetColumnCount(5);
        grid.DeleteAllRows();
        // One row more than there are teams: 12 teams give 13 rows, with row 0 as the heading.
        for (int64_t r = 0; r <= teams; ++r)
            grid.AddRow(QStringList());
        // Columns 0, 2 and 3 have no width, so only the team and its "Pts" column show, although
        // columns 2 and 3 are filled as well.
        grid.SetColumnWidths(QStringLiteral("0,60%,0,0,*"));
        grid.SetCell(0, 1, QStringLiteral("Team"));
        grid.SetCell(0, 4, QStringLiteral("Pts"));
        for (int64_t r = 1; r <= teams; ++r) {
            // The team number t, not the row, selects the name and the figures: if t is 7 in row
            // 1, that row shows team 7.
            const int64_t t = Variables_Module::e.at(size_t(r));
            const int row = int(r);
            grid.SetCell(row, 1, league.Team_Short.at(size_t(t)));
            grid.SetRowTag(row, qint64(t == league.Target_Team ? Own_Team_Tag : 0));
            for (int c = 2; c <= 4; ++c) {
                // Grid columns 2, 3 and 4 take columns 33, 34 and 35 of the points table, shown
                // with one decimal, so 71 reads "71.0".
                grid.SetCell(row, c,
                             List_Box_Common::Format_Number(double(Value_Module::Points.At(t, c + 31)),
                                                            QStringLiteral("0.0")));
                // The line is drawn on the right of the column before, which puts it in front of
                // each figure.
                grid.SetCellBorderRight(row, c - 1, ListBox::LineThinSolid);
            }
        }
        for (int c = 2; c <= 4; ++c)
            grid.SetColumnAlignment(c, ListBox::AlignRight);
    } catch (...) {
        Messages::Error(where);
    }
}

namespace Internal {

// Sets the height only and keeps the width, which Layout_Trade_Screen sets; that layout in turn
// keeps the height given here.
void Open_Small_Grid(ListBox &grid, int height)
{
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(11));
    grid.SetHasBorder(false);
    grid.SetDefaultRowHeight(15);
    grid.resize(grid.width(), height);
}

} // namespace Internal

void Trade_Standings_Grid_Open(ListBox &grid)
{
    Internal::Open_Small_Grid(grid, 165);
}

// The heading is tested before the even and odd shading, since row 0 would otherwise count as
// even. Rows past the list keep the grey set at the start.
bool Trade_Standings_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int)
{
    Colour fill{0x747474};
    if (row == 0)
        fill = Colour(0x1E5078);
    else if (row < grid.ListCount())
        fill = row % 2 == 0 ? Colour(0xE0E0E0) : Colour(0xFFFFFF);
    g.ForeColor = fill;
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

// A row past the list gets an empty tag instead of a lookup. Each branch sets both weight and
// colour, so nothing depends on what an earlier cell left in the graphics object.
bool Trade_Standings_Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int)
{
    const QVariant tag = row < grid.ListCount() ? grid.RowTag(row) : QVariant();
    if (tag.isValid() && tag.toLongLong() == Own_Team_Tag) {
        g.Bold = true;
        g.ForeColor = Colour(0xC00000);
    } else if (row == 0) {
        g.Bold = true;
        g.ForeColor = Colour(0xFFFFFF);
    } else {
        g.Bold = false;
        g.ForeColor = Colour(0x000000);
    }
    return false;
}

} // namespace Trade_Screen
