// The category targets of the target team (its progress towards each goal and
// what the unowned pool could still bring) and the money bars that compare its
// value and spending with the league's.
#include "mainwindow/draft/draft_panels.h"

#include "app/handler_guard.h"
#include "app/message_service.h"
#include "controls/list_box_common.h"
#include "controls/list_box_goal.h"
#include "data/league_class.h"
#include "engine/draft_panel_queries.h"
#include "engine/engine_support.h"
#include "engine/league_totals.h"
#include "engine/value_module.h"
#include "engine/value_param_class.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Draft_Panels {

namespace {

// Shows how the target team stands, with one row for each active category under a caption row, and
// two painted money bars. Setup_Target_Grid makes the rows and must run before
// Fill_Draft_Target_Grid, which reads three sets of totals and the shared category parameters,
// then writes texts into cells and bar figures into the grid's arrays. The mouse handlers open the
// goal editor for a row and refill the grid afterwards. The money bars store nothing: each paint
// works them out again from the league's current figures.
constexpr int Row_Pixels = 16;

// Reached through a function because the parameters may not exist yet; the exception then ends the
// fill before a cell is touched.
ValueParamClass &Categories()
{
    if (!Value_Module::BCAT)
        throw std::runtime_error("no category parameters");
    return *Value_Module::BCAT;
}

// Text size for rows squeezed below 16 pixels.
int Text_Size_For(int64_t rowHeight)
{
    // Whole-number division adds one size for every two pixels: a height of 7 gives 8, 10 gives 8
    // + 3 / 2 = 9, and 16 gives 12.
    if (rowHeight >= 7 && rowHeight <= 16)
        return int(8 + (rowHeight - 7) / 2);
    return 12;
}

bool Is_Percentage_Category(int64_t catIndex)
{
    // Tests the category's own Index, not its row number, which depends on which categories the
    // league has active.
    return catIndex == 10 || catIndex == 13 || catIndex == 16;
}

void Edit_Goal_Of_Row(ListBoxGoal &grid, int row)
{
    // Row 0 holds the captions and a click can land outside the rows, so both cases end quietly
    // without opening the editor.
    if (row < 1 || row >= grid.ListCount())
        return;
    // The category number is read from column 0, which has no width and so is never seen;
    // Fill_Draft_Target_Grid writes it there. The refill follows whether or not a goal was
    // changed.
    grid.Edit_Stat_Goal(grid.Cell(row, 0).toLongLong());
    Fill_Draft_Target_Grid();
}

} // namespace

void Setup_Target_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Target_Grid"), [] {
        ListBoxGoal &grid = Target_Grid();
        // One more for the caption row, which also keeps the division by the row count below from
        // meeting a zero when no category is active.
        const int64_t rows = Engine_Support::League().Number_Active_Stat_Categories + 1;
        // Emptied first, so that a league with fewer categories leaves no rows of the last one
        // behind.
        grid.DeleteAllRows();
        grid.Add_Rows(rows);
        const QWidget &canvas = *Main_Form::Instance()->Ui().Draft.DraftCanvas1;
        const int64_t height = canvas.height();
        // The grid stands in the canvas, at its top.
        const int top = grid.parentWidget() == &canvas ? 0 : canvas.y();
        int64_t rowHeight = Row_Pixels;
        int textSize = 11;
        // Rows that would fill or overrun the canvas are squeezed to share its height. With 10
        // rows and a canvas of 105 pixels, 160 is too much, so each row gets 105 / 10 = 10 pixels
        // and text size 9; the 5 pixels left over stay below the grid.
        if (rows * Row_Pixels >= height) {
            rowHeight = height / rows;
            textSize = Text_Size_For(rowHeight);
        }
        grid.SetTextSize(Layout::Font_Points(textSize));
        grid.SetDefaultRowHeight(int(rowHeight));
        // The height is an exact multiple of the row height, so no part of a row shows at the
        // bottom. The left edge and the width stay as they were.
        grid.setGeometry(grid.x(), top, grid.width(), int(rowHeight * rows));
        grid.SetColumnWidths(QStringLiteral("0, 46, 42, *, 42"));
        grid.SetColumnAlignment(1, ListBox::AlignCenter);
        grid.SetColumnAlignment(2, ListBox::AlignRight);
        grid.SetColumnAlignment(3, ListBox::AlignCenter);
        grid.SetColumnAlignment(4, ListBox::AlignRight);
        grid.SetCell(0, 1, QStringLiteral("Stat"));
        grid.SetCell(0, 2, QStringLiteral("Sum"));
        grid.SetCell(0, 3, QStringLiteral("Progress"));
        grid.SetCell(0, 4, QStringLiteral("Goal"));
        // The bars' column shares what the figures leave; its caption stays whole.
        Hold_Caption(grid, 3, grid.Cell(0, 3));
        grid.Refresh();
    });
}

void Fill_Draft_Target_Grid()
{
    const QString where = QStringLiteral("Main_Form.Fill_Draft_Target_Grid");
    Handler_Guard::Run(where, [&] {
        ListBoxGoal &grid = Target_Grid();
        ValueParamClass &bcat = Categories();
        const int64_t count = Engine_Support::League().Number_Active_Stat_Categories;
        std::array<std::optional<Db::RecordSet>, 3> totals;
        bool failed = false;
        for (int64_t set = 0; set < 3; ++set) {
            // All three sets are asked for even after one has failed, so the good ones still count
            // and the user gets a single message.
            totals.at(size_t(set)) = Value_Module::Query_Stat_Totals_Recordset(set);
            failed = failed || !totals[size_t(set)];
        }
        // A set that could not be summed counts as zeros; the user is told.
        if (failed && count > 0)
            Messages::DB_Error(where);

        // Categories count from 1, which matches the grid rows below the captions. The checked
        // at() calls throw when an array is shorter than the category count, rather than reading
        // past its end.
        for (int64_t k = 1; k <= count; ++k) {
            const size_t i = size_t(k);
            const bool counting = bcat.Type.at(i) == 1;
            // Declared inside the loop so that no category starts with the sums of the one before.
            Draft_Panel_Queries::Category_Sums sums;
            for (int64_t set = 0; set < 3; ++set)
                Draft_Panel_Queries::Read_Category_Sums(totals[size_t(set)], set, k, counting, sums);
            const double goal = bcat.Target.at(i);
            const Draft_Panel_Queries::Category_Progress figures =
                Draft_Panel_Queries::Progress_Of(counting, goal, sums);
            // The progress column gets no cell text: its figures go into the grid's own arrays,
            // indexed by category number like the rows.
            grid.StatProgress.at(i) = figures.Progress;
            grid.StatAvail.at(i) = figures.Avail;
            grid.StatType.at(i) = bcat.Type[i];

            // Only the displayed sum and goal are scaled, so a stored 0.478 reaches the format as
            // 47.8; the progress above was worked out from the unscaled figures.
            const double scale = Is_Percentage_Category(bcat.Index.at(i)) ? 100.0 : 1.0;
            const int row = int(k);
            grid.SetCell(row, 0, QString::number(k));
            grid.SetCell(row, 1, bcat.Name.at(i).toUpper());
            grid.SetCell(row, 2, List_Box_Common::Format_Number(sums.Value[0] * scale, bcat.Format.at(i)));
            grid.SetCell(row, 4, List_Box_Common::Format_Number(goal * scale, bcat.Format[i]));
        }
        // The progress figures did not pass through SetCell, so their column is marked for
        // repainting here, once all rows are written.
        grid.InvalidateCell(-1, 3);
    });
}

// ------------------------------------------------------------------ handlers

bool Draft_Target_Grid_MouseDown(ListBoxGoal &grid, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Draft_Target_Grid.MouseDown"),
        [&]() -> bool {
            // A contextual click edits on the press, a double-click on the release in
            // Draft_Target_Grid_MouseUp. A plain press changes nothing but is still answered with
            // true.
            if (grid.IsContextualClick())
                Edit_Goal_Of_Row(grid, grid.RowFromXY(x, y));
            return true;
        },
        false);
}

void Draft_Target_Grid_MouseUp(ListBoxGoal &grid, int x, int y)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Target_Grid.MouseUp"), [&] {
        if (grid.WasDoubleClick())
            Edit_Goal_Of_Row(grid, grid.RowFromXY(x, y));
    });
}

void Draft_Money_Grid_Open(ListBox &grid)
{
    // The rows must exist before the captions are written into them below.
    List_Box_Common::Add_Rows(grid, 2);
    grid.SetColumnWidths(QStringLiteral("26, *"));
    grid.SetDefaultRowHeight(17);
    grid.resize(grid.width(), Layout::Placed::Draft_Target_Grid_Height);
    grid.SetBold(true);
    grid.SetTextFont(QStringLiteral("Arial"));
    grid.SetTextSize(Layout::Font_Points(11));
    grid.SetCell(0, 0, QStringLiteral("Val"));
    grid.SetCell(1, 0, QStringLiteral("$"));
    grid.SetColumnAlignment(0, ListBox::AlignCenter);
}

bool Draft_Money_Grid_CellBackgroundPaint(ListBox &grid, ListBoxGraphics &g, int row, int column)
{
    Q_UNUSED(grid);
    const int w = g.Width();
    const int h = g.Height();
    const LeagueClass &league = Engine_Support::League();
    const double budget = league.Budget;
    const size_t target = size_t(league.Target_Team);
    // A negative team number becomes a huge one in the cast and fails the bounds check like any
    // other unknown team. With a budget of 0 the team's share is 0: its value bar is empty and its
    // money bar spans the full width.
    const double teamBudget = target < league.Team_Budget.size() ? league.Team_Budget[target] : 0.0;
    const Colour frame{0x303030};
    // The grid paints over no background of its own: a cell left partly
    // unfilled would keep whatever stood there before, the log's rows among it.
    if (column <= 1) {
        g.ForeColor = Colour(0xFFFFFF);
        g.FillRect(0, 0, w, h);
    }
    if (column == 0 && (row == 0 || row == 1)) {
        g.ForeColor = Colour(0xE8E6E4);
        g.FillRect(0, 0, w, h);
        g.ForeColor = Colour(0x404040);
        g.DrawLine(0, 0, 0, row == 0 ? h : h - 1);
        if (row == 0)
            g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
    } else if (column == 1 && row == 0) {
        const double league_share = budget > 0 ? league.Value_Owned / budget : 0.0;
        // The league's bar is the part not yet owned, drawn from the right. With 650 of 2600 owned
        // and a cell 200 wide, the share is 0.25 and the bar covers 150 pixels from x = 50. A
        // share above 1 would give a negative width, which the clamp turns into 0.
        const int unowned = std::clamp(int(std::floor(w * (1 - league_share))), 0, w);
        g.ForeColor = Colour(0x1D76C9);
        g.FillRect(w - unowned, 0, unowned, h);
        const double team_share = teamBudget > 0 ? league.MyValue / teamBudget : 0.0;
        g.ForeColor = Colour(0x98C1E8);
        // Drawn after the league's bar and 5 pixels in from top and bottom, so the wider bar stays
        // visible around it. Rounding up gives even a small value at least one pixel.
        g.FillRect(0, 5, std::clamp(int(std::ceil(w * team_share)), 0, w), h - 10);
        g.ForeColor = frame;
        g.DrawLine(0, 0, 0, h);
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
        g.DrawLine(0, h - 1, w, h - 1);
    } else if (column == 1 && row == 1) {
        const double league_share = budget > 0 ? league.Salary_Total / budget : 0.0;
        const int unspent = std::clamp(int(std::floor(w * (1 - league_share))), 0, w);
        g.ForeColor = Colour(0x007000);
        g.FillRect(w - unspent, 0, unspent, h);
        const double team_share = teamBudget > 0 ? league.MySalary / teamBudget : 0.0;
        // Both money bars show what is left and shrink towards the right edge as money is spent. A
        // team that has spent 195 of 260 in a cell 200 wide keeps 50 pixels, from x = 150.
        const int left = std::clamp(int(std::floor(w * (1 - team_share))), 0, w);
        g.ForeColor = Colour(0x90CE90);
        g.FillRect(w - left, 4, left, h - 9);
        g.ForeColor = frame;
        g.DrawLine(0, 0, 0, h);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
        // No top line is drawn in this row, since the bottom line of the row above already parts
        // the two.
        g.DrawLine(0, h - 1, w, h - 1);
    }
    // The quarter marks come last so that no bar covers them, and use the frame colour still set
    // from the outline. In a cell 200 wide they stand at 50, 100 and 150.
    if (column == 1) {
        for (double mark : {0.25, 0.5, 0.75})
            g.DrawLine(int(w * mark), 0, int(w * mark), h);
    }
    // The grid's own background would cover the bars; it never selects a row.
    return column <= 1;
}

} // namespace Draft_Panels
