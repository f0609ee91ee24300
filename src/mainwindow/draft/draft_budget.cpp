// The budget planner of the target team: its slots in three column pairs
// (positions 1 to 6, 7 to 10, the bench and the reserve budget), the salary
// or planned bid of each, the targets of the selected slot and the money
// summary; and the money bars beneath it.
#include "mainwindow/draft/draft_panels.h"

#include "app/dialog_port.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_budget.h"
#include "controls/list_box_common.h"
#include "controls/text_width.h"
#include "controls/list_box_draft_cheat.h"
#include "data/league_class.h"
#include "engine/budget_plan.h"
#include "engine/engine_support.h"
#include "mainwindow/main_form.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_ui.h"

#include <algorithm>

namespace Draft_Panels {

namespace {

// Tag of the RS cell in the last row. The 99 in a target's row tag is a different mark, for a
// player without an owner.
constexpr int64_t Reserve_Slot = 99;
constexpr int Target_Value_Column = 6;
constexpr int Target_Name_Column = 7;
const QString Fill_Where = QStringLiteral("Main_Form.Fill_Draft_Budget_Grid");

// The rows the last set-up made; a fill adds rows below them only for targets.
int Layout_Rows = 0;

// A span of slot numbers and the planner column its slots stand in.
struct Span {
    // First and Last both belong to the span.
    int64_t First;
    int64_t Last;
    int Money_Column; // -1: no cell (the reserve slots)
    // Points into the Money object of the running fill, so a Span must not outlive that object.
    float *Sum;       // the running sum its salaries add to
};

// The slot names and numbers stand in the even columns; the money of each slot stands one column
// to the right.
bool Is_Slot_Column(int64_t column)
{
    return column == 0 || column == 2 || column == 4;
}

// Salaries with another status are still written into their cells, but stay out of the main and
// bench sums.
bool Counts_In_Sums(int64_t keeper)
{
    return keeper == 1 || keeper == 2 || keeper == 6;
}

QString Money_Text(double amount)
{
    return List_Box_Common::Format_Number(amount, Engine_Support::League().Bid_Format_Short);
}

// An unset tag reads as 0, so 0 means no slot in the even columns and no player in the money
// columns.
int64_t Tag(const ListBox &grid, int row, int column)
{
    return grid.CellTag(row, column).toLongLong();
}

// Takes 64-bit positions so that MyRow and MyCol are checked before they are narrowed to int.
bool In_Grid(const ListBox &grid, int64_t row, int64_t column)
{
    return row >= 0 && row < grid.ListCount() && column >= 0 && column < grid.ColumnCount();
}

// Whether a target is still to be had: unfrozen, topper or on no roster.
bool Still_To_Be_Had(int64_t rowTag)
{
    return rowTag == 0 || rowTag == 3 || rowTag == 99;
}

void Report_Read_Failure()
{
    Messages::DB_Error(Fill_Where);
}

// The cheat sheet's current player, 0 for none.
int64_t Cheat_Player()
{
    // The current cell is checked against the grid's present size before its tag is read. A cell
    // without a tag also gives 0.
    auto &cheat = *Main_Form::Instance()->Ui().Draft.Draft_Cheat_Grid;
    if (!In_Grid(cheat, cheat.MyRow, cheat.MyCol))
        return 0;
    return cheat.CellTag(int(cheat.MyRow), int(cheat.MyCol)).toLongLong();
}

// Runs before Write_Bids: the player number it leaves in a money cell's tag is what keeps a
// planned bid out of a filled slot.
void Write_Owned(ListBoxBudget &grid, const std::vector<Span> &spans, Db::RecordSet &rs)
{
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        const int64_t slot = rs.Int(QStringLiteral("Slot"));
        const double salary = rs.Double(QStringLiteral("Salary"));
        const int64_t keeper = rs.Int(QStringLiteral("Keeper"));
        const auto span = std::find_if(spans.begin(), spans.end(),
                                       [slot](const Span &s) { return slot >= s.First && slot <= s.Last; });
        if (span == spans.end())
            continue;
        // Reserve salaries count whatever the status, and have no cell.
        if (span->Money_Column < 0) {
            *span->Sum += float(salary);
            continue;
        }
        // The sum is taken before the row is checked, so a salary counts even when its slot has no
        // row in the grid.
        if (Counts_In_Sums(keeper))
            *span->Sum += float(salary);
        // Row 0 is the header, hence the 1: in a span starting at slot 7, slot 9 stands in row 3.
        const int64_t row = slot - span->First + 1;
        if (row > 0 && row < grid.ListCount()) {
            grid.SetCellTag(int(row), span->Money_Column, qint64(rs.Int(QStringLiteral("Player_Index"))));
            grid.SetCell(int(row), span->Money_Column, Money_Text(salary));
        }
    }
}

// Adds the planned bids of slots still open. Spans without a money column are passed over, so a
// bid on a reserve slot is neither shown nor added.
void Write_Bids(ListBoxBudget &grid, const std::vector<Span> &spans, Db::RecordSet &rs)
{
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        const int64_t slot = rs.Int(QStringLiteral("Slot"));
        const double bid = rs.Double(QStringLiteral("Bid"));
        const auto span = std::find_if(spans.begin(), spans.end(), [slot](const Span &s) {
            return s.Money_Column >= 0 && slot >= s.First && slot <= s.Last;
        });
        if (span == spans.end())
            continue;
        const int64_t row = slot - span->First + 1;
        // A slot whose cell already has a player tag is skipped altogether; adding its bid as well
        // would count the slot's money twice.
        if (row <= 0 || row >= grid.ListCount() || Tag(grid, int(row), span->Money_Column) != 0)
            continue;
        *span->Sum += float(bid);
        grid.SetCell(int(row), span->Money_Column, Money_Text(bid));
    }
}

// Lists the targets of the selected slot from row 1 down. If the selected cell lies outside the
// grid or has no text, nothing is listed.
void Write_Targets(ListBoxBudget &grid, const QString &valueColumn)
{
    if (!In_Grid(grid, grid.MyRow, grid.MyCol) || grid.Cell(int(grid.MyRow), int(grid.MyCol)).isEmpty())
        return;
    const std::optional<std::vector<int64_t>> places =
        Budget_Plan::Slot_Targets(Tag(grid, int(grid.MyRow), int(grid.MyCol)));
    // A failed read of the places is reported, and the query below then gets an empty list.
    if (!places)
        Report_Read_Failure();
    std::optional<Db::RecordSet> rs =
        Budget_Plan::Target_Players(places.value_or(std::vector<int64_t>{}), valueColumn);
    if (!rs) {
        Report_Read_Failure();
        return;
    }
    for (int row = 1; !rs->AtEnd(); rs->MoveNext(), ++row) {
        // Every target has a row of its own, below the slots when need be.
        if (row >= grid.ListCount()) {
            // The row number grows by one per target, so one added row is enough to make it valid.
            grid.AddRow();
            grid.SetRowTag(row, -1);
        }
        grid.SetCell(row, Target_Value_Column, Money_Text(rs->Double(valueColumn)));
        grid.SetCell(row, Target_Name_Column, rs->Text(QStringLiteral("PlayerName")));
        grid.SetCellTag(row, Target_Name_Column, qint64(rs->Int(QStringLiteral("PlayerIndex"))));
        // A target without an owner gets 99 whatever his Keeper value says; an owned one gets that
        // value. Still_To_Be_Had reads the tag when the name is painted.
        grid.SetRowTag(row, rs->IsNull(QStringLiteral("Owner")) ? qint64(99)
                                                                : qint64(rs->Int(QStringLiteral("Keeper"))));
    }
}

} // namespace

// Lays out the planner from the league's roster and must run before a fill: it writes the slot
// numbers into the tags of columns 0, 2 and 4, which the fill and the mouse handlers rely on, and
// sets Layout_Rows, to which a fill cuts the grid back.
void Setup_Draft_Budget_Grid()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        ListBoxBudget &grid = Budget_Grid();
        const int64_t w = Text_Width::Calc_Grid_String_Width(grid.TextFont(), grid.EffectiveTextSize(),
                                                             league.Bid_Format_Short) +
                          8;
        // One arg() call replaces every %1, so a width of 40 gives "28,40,28,40,28,40,40,*".
        grid.SetColumnWidths(QStringLiteral("28,%1,28,%1,28,%1,%1,*").arg(w));
        grid.DeleteAllRows();

        const auto &rp = league.Roster_Positions;
        int64_t g1 = 0, g2 = 0;
        // Roster_Positions is read from index 1. at() throws if the list is too short, and the
        // catch below reports it.
        for (size_t k = 1; k <= 6; ++k)
            g1 += rp.at(k);
        for (size_t k = 7; k <= 10; ++k)
            g2 += rp.at(k);
        // The reserve takes a single row however many reserve slots there are.
        const int64_t g3 = rp.at(11) + (rp.at(12) > 0 ? 1 : 0);
        // The tallest group plus the header, but at least 9 rows: groups of 5, 4 and 6 slots give
        // 9 rows, groups of 7, 5 and 9 give 10.
        const int64_t rows = std::max<int64_t>(std::max({g1, g2, g3}) + 1, 9);
        List_Box_Common::Add_Rows(grid, rows);
        Layout_Rows = int(rows);

        for (int c : {0, 2, 4}) {
            grid.SetCell(0, c, QStringLiteral("PS"));
            grid.SetColumnAlignment(c, ListBox::AlignCenter);
            grid.SetCell(0, c + 1, QStringLiteral("$"));
            grid.SetColumnAlignment(c + 1, ListBox::AlignRight);
        }
        grid.SetCell(0, Target_Name_Column, QStringLiteral("Targets"));
        grid.SetColumnAlignment(Target_Value_Column, ListBox::AlignRight);
        grid.SetColumnAlignment(Target_Name_Column, ListBox::AlignLeft);
        // Written before the slots on purpose. With no reserve slots and a bench that reaches the
        // last row, the loop below replaces this mark with a bench slot, and the fill then finds
        // no RS cell to write the budget into.
        grid.SetCell(int(rows - 1), 4, QStringLiteral("RS"));
        grid.SetCellTag(int(rows - 1), 4, qint64(Reserve_Slot));

        // Slot numbers start at 7 and run on from group to group while the rows start again at 1.
        // With 9 slots in the first group, it holds 7 to 15 and the second begins at 16.
        int64_t slot = 7;
        const struct {
            int Column;
            size_t First, Last;
        } groups[] = {{0, 1, 6}, {2, 7, 10}, {4, 11, 11}};
        for (const auto &group : groups) {
            int row = 1;
            for (size_t k = group.First; k <= group.Last; ++k)
                for (int64_t i = 0; i < rp.at(k); ++i, ++row, ++slot) {
                    grid.SetCellTag(row, group.Column, qint64(slot));
                    grid.SetCell(row, group.Column, league.Roster_Position_Names.at(k));
                }
        }

        const int64_t guards = rp.at(1) + rp.at(2) + rp.at(3);
        // Draws the line under both columns of a pair. Row 0 and rows past the end are ignored, so
        // callers may pass any count.
        const auto Border_Under = [&](int64_t row, int column) {
            if (row > 0 && row < rows) {
                grid.SetCellBorderBottom(int(row), column, ListBox::LineThinSolid);
                grid.SetCellBorderBottom(int(row), column + 1, ListBox::LineThinSolid);
            }
        };
        if (guards > 1)
            Border_Under(guards, 0);
        if (g1 > 1)
            Border_Under(g1, 0);
        // The centres end their group in the second pair, as the guards and
        // the forwards end theirs in the first.
        if (rp.at(7) >= 1 && g2 > rp.at(7))
            Border_Under(rp.at(7), 2);
        // The thick lines part the column pairs and the targets, header included. Rows a fill adds
        // later for targets do not get them.
        for (int r = 0; r < rows; ++r)
            for (int c : {2, 4, 6})
                grid.SetCellBorderLeft(r, c, ListBox::LineThickSolid);
        grid.InvalidateCell(-1, -1);
    } catch (...) {
        Messages::Error(QStringLiteral("Budget_Grid Setup"));
    }
}

// Rewrites everything but the slot columns. Owned players come first, then bids for the slots left
// open, then the targets, and last the header summary, which needs the finished sums. The mouse
// handlers call it again after each change of selection, bid or target.
void Fill_Draft_Budget_Grid()
{
    Handler_Guard::Run(Fill_Where, [] {
        const LeagueClass &league = Engine_Support::League();
        ListBoxBudget &grid = Budget_Grid();
        const QString valueColumn = Budget_Plan::Target_Value_Column(league.Draft_Display_Flag);

        // Rows a fill added for targets go; the selection stays on a slot cell of the grid.
        const int rows = std::clamp(Layout_Rows, 1, std::max(1, grid.ListCount()));
        // Removing from the end keeps the numbers of the slot rows unchanged. The lower limit of 1
        // keeps the header row when no set-up has run yet, and the inner max keeps the clamp's
        // limits in order on an empty grid.
        while (grid.ListCount() > rows)
            grid.RemoveRow(grid.ListCount() - 1);
        if (grid.MyRow < 1 || grid.MyRow >= grid.ListCount() || !Is_Slot_Column(grid.MyCol)) {
            grid.MyRow = 1;
            grid.MyCol = 0;
        }
        // Old text and tags must go before anything is written, since Write_Bids takes a leftover
        // player tag for a filled slot. Column 6 needs no tag reset because none is set there.
        for (int r = 1; r < grid.ListCount(); ++r) {
            grid.SetRowTag(r, -1);
            for (int c : {1, 3, 5, 6, 7})
                grid.SetCell(r, c, QString());
            for (int c : {1, 3, 5, 7})
                grid.SetCellTag(r, c, 0);
        }

        Budget_Plan::Money money;
        const auto &start = league.Roster_Start;
        const auto &end = league.Roster_End;
        // The first two spans share one sum, so both position pairs together make up the main
        // money. The reserve span has a sum but no column.
        const std::vector<Span> spans = {{start.at(0), end.at(3), 1, &money.Main},
                                         {start.at(4), end.at(7), 3, &money.Main},
                                         {start.at(8), end.at(8), 5, &money.Bench},
                                         {start.at(9), end.at(9), -1, &money.Reserve}};
        std::optional<Db::RecordSet> owned = Budget_Plan::Owned_Players(league.Target_Team);
        // Without the owned players every slot would look open and the sums would be wrong, so the
        // fill stops here. A failed read of the reserve budget or the bids is reported and the
        // rest goes on.
        if (!owned) {
            Report_Read_Failure();
            return;
        }
        Write_Owned(grid, spans, *owned);

        const std::optional<double> reserveBudget = Budget_Plan::Reserve_Budget();
        if (!reserveBudget)
            Report_Read_Failure();
        money.Reserve_Budget = reserveBudget.value_or(0.0);
        const int reserveRow = rows - 1;
        // The tag is checked because the last row may hold a bench slot instead of RS. A budget of
        // 0, also used after a failed read, leaves the cell empty.
        if (reserveRow > 0 && Tag(grid, reserveRow, 4) == Reserve_Slot)
            grid.SetCell(reserveRow, 5,
                         money.Reserve_Budget > 0.000001 ? Money_Text(money.Reserve_Budget) : QString());

        std::optional<Db::RecordSet> bids = Budget_Plan::Planned_Bids();
        if (bids)
            Write_Bids(grid, spans, *bids);
        else
            Report_Read_Failure();

        Write_Targets(grid, valueColumn);

        const double left = Budget_Plan::Money_Left(league, league.Target_Team, money);
        // Main, bench and reserve sums, then the money left in brackets, as in "180 / 12 / 5
        // (+63)". It takes the place of the "Targets" heading from the set-up.
        grid.SetCell(0, Target_Name_Column,
                     Money_Text(money.Main) + QStringLiteral(" / ") + Money_Text(money.Bench) +
                         QStringLiteral(" / ") + Money_Text(money.Reserve) + QStringLiteral("  (") +
                         List_Box_Common::Format_Number(left, QLatin1Char('+') + league.Bid_Format_Short) +
                         QLatin1Char(')'));
        grid.InvalidateCell(-1, -1);
    });
}

// ------------------------------------------------------------------ handlers

void Draft_Budget_Grid_Open(ListBoxBudget &grid)
{
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(11));
    grid.FocusColor = Colour(0x1B84E5);
    grid.InactiveColor = Colour(0x747474);
    grid.SetDefaultRowHeight(15);
    grid.SetHasBorder(false);
    // Stretches the grid over the full width of its parent; its top and height stay.
    if (QWidget *panel = grid.parentWidget())
        grid.setGeometry(0, grid.y(), panel->width(), grid.height());
    grid.show();
}

// Selects the slot under the press and refills the planner, so its targets appear. Presses on the
// target columns leave the selection alone, which lets a double-click there act on the slot chosen
// before.
bool Draft_Budget_Grid_MouseDown(ListBoxBudget &grid, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Draft_Budget_Grid.MouseDown"),
        [&]() -> bool {
            // Kept for MouseUp, which opens the salary picker after a right click as after a
            // double-click.
            grid.WasRightClick = grid.IsContextualClick();
            const int row = grid.RowFromXY(x, y);
            const int column = grid.ColumnFromXY(x, y);
            if (row < 0)
                return true;
            if (row == 0)
                return false;
            if (column < 0 || column >= Target_Value_Column)
                return true;
            // A press on the money cell selects its slot: column 3 becomes 2, column 4 stays 4.
            const int slotColumn = column - column % 2;
            if (Tag(grid, row, slotColumn) > 0) {
                grid.MyCol = slotColumn;
                grid.MyRow = row;
                Fill_Draft_Budget_Grid();
            }
            grid.InvalidateCell(-1, -1);
            return true;
        },
        false);
}

// Relies on the press before it: MouseDown has already moved MyRow and MyCol to the slot of a
// pressed money cell, and the bid is changed for that selection.
void Draft_Budget_Grid_MouseUp(ListBoxBudget &grid, int x, int y)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Budget_Grid.MouseUp"), [&] {
        const int row = grid.RowFromXY(x, y);
        const int column = grid.ColumnFromXY(x, y);
        if (row < 0 || column < 0)
            return;
        if (column == 1 || column == 3 || column == 5) {
            // A bid can be entered only where the left neighbour holds a slot and no player fills
            // it.
            if (Tag(grid, row, column - 1) == 0 || Tag(grid, row, column) > 0)
                return;
            if (grid.WasDoubleClick() || grid.WasRightClick) {
                const std::optional<float> chosen = Ports::Get<Dialogs::Pickers>().Salary(0);
                // A cancelled picker becomes -1.0, which lies in neither range below, so the bid
                // stays as it was. An amount of 0 passes as zero, 25 as a bid, and 100000 as
                // neither.
                const double amount = chosen ? double(*chosen) : -1.0;
                const bool zero = amount >= -0.99995 && amount <= 0.0000001;
                const bool bid = amount >= 0.0000002 && amount <= 99999;
                if (In_Grid(grid, grid.MyRow, grid.MyCol) && (zero || bid))
                    grid.Change_Bid(Tag(grid, int(grid.MyRow), int(grid.MyCol)), amount);
                Fill_Draft_Budget_Grid();
            }
        } else if (column == Target_Name_Column && grid.WasDoubleClick() &&
                   In_Grid(grid, grid.MyRow, grid.MyCol)) {
            const int64_t target = Tag(grid, row, Target_Name_Column);
            const int64_t slot = Tag(grid, int(grid.MyRow), int(grid.MyCol));
            // A double-click on a listed target removes him from the selected slot; on an empty
            // target cell it adds the cheat sheet's current player, if there is one.
            if (target > 0)
                grid.Remove_Player(target, slot);
            else if (const int64_t player = Cheat_Player(); player > 0)
                grid.Add_Player(player, slot);
            // Also reads the target list anew, so an added or removed player shows at once.
            Fill_Draft_Budget_Grid();
        }
        grid.WasRightClick = false;
        Main_Form::Instance()->Ui().Draft.Draft_Cheat_Grid->setFocus();
    });
}

// The order of the cases matters: the header colour comes first, then the area outside the list,
// and only then are tags read, so no tag is asked for a cell that does not exist.
bool Draft_Budget_Grid_CellBackgroundPaint(ListBoxBudget &grid, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const bool inList = row < grid.ListCount() && column < grid.ColumnCount();
    if (row == 0)
        g.ForeColor = Colour(0x1E4C76);
    else if (!inList)
        g.ForeColor = grid.InactiveColor;
    else if (column <= 5 && Tag(grid, row, column % 2 == 1 ? column : column + 1) > 0)
        g.ForeColor = Colour(0xACC0D4);
    else
        g.ForeColor = Colour(0xFFFFFF);
    g.FillRect(0, 0, w, h);
    // Painted last, so that the selected slot shows the focus colour even when a player fills it.
    if (row == grid.MyRow && column == grid.MyCol) {
        g.ForeColor = grid.FocusColor;
        g.FillRect(0, 0, w, h);
    }
    return true;
}

// Chooses colour and weight but draws no text itself, unlike the player board's text handler, and
// returns false when it has done so.
bool Draft_Budget_Grid_CellTextPaint(ListBoxBudget &grid, ListBoxGraphics &g, int row, int column)
{
    // Static, because the handler runs once per cell and this state has to last from one call to
    // the next.
    static Handler_Guard::Paint_Failure failure;
    return Handler_Guard::Run_Painting(
        failure, QStringLiteral("Main_Form.Draft_Budget_Grid.CellTextPaint"), [&]() -> bool {
            if (row == 0) {
                g.ForeColor = Colour(0xFFFFFF);
                g.Bold = true;
            } else if (row == grid.MyRow && column == grid.MyCol) {
                g.ForeColor = Colour(0xFFFFFF);
            } else if (column == 1 || column == 3 || column == 5) {
                // A salary paid is black in normal weight; a planned bid has its own colour in
                // bold, so the two can be told apart in the same column.
                const bool held = Tag(grid, row, column) > 0;
                g.ForeColor = held ? Colour(0x000000) : Colour(0xC00000);
                g.Bold = !held;
            } else if ((column == Target_Value_Column || column == Target_Name_Column) &&
                       Tag(grid, row, Target_Name_Column) > 0) {
                // Targets that can no longer be had stay listed in grey: row tag 3 or 99 gives
                // black, row tag 2 gives grey.
                g.ForeColor =
                    Still_To_Be_Had(grid.RowTag(row).toLongLong()) ? Colour(0x000000) : Colour(0xAAAAAA);
                g.Bold = false;
            }
            return false;
        });
}

} // namespace Draft_Panels
