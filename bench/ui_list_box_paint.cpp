// How the one list-box layer holds up with a large grid: 1,000 rows of 40
// columns, painted, scrolled, filled and sorted. Run on the offscreen platform.
#include "bench_main.h"
#include "controls/list_box.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Rows = 1000;
constexpr int Columns = 40;

// Appends without clearing, so the tag r matches the row's position only when the grid comes in
// empty. Cell values are fixed by row and column, which keeps runs comparable: in column 3, row 0
// gets 314187 % 100000 = 14187 and row 1 gets 22106.
void Fill(ListBox &grid)
{
    for (int r = 0; r < Rows; ++r) {
        QStringList cells;
        cells.reserve(Columns);
        for (int c = 0; c < Columns; ++c)
            cells << QString::number((r * 7919 + c * 104729) % 100000);
        grid.AddRow(cells);
        grid.SetRowTag(r, r);
    }
}

std::unique_ptr<ListBox> Make_Grid()
{
    auto grid = std::make_unique<ListBox>();
    grid->resize(1200, 800);
    grid->SetHasHeader(true);
    grid->SetColumnCount(Columns);
    grid->SetColumnWidths(QStringLiteral("60"));
    for (int c = 1; c < Columns; ++c)
        grid->SetColumnWidth(c, QStringLiteral("60"));
    grid->SetScrollBarHorizontal(true);
    Fill(*grid);
    grid->show();
    // Delivers the pending show and layout events here, so that callers don't time them.
    QApplication::processEvents();
    return grid;
}

// One full repaint of what is visible, with an owner's paint handlers in place.
void BM_Paint_Visible(benchmark::State &state)
{
    auto grid = Make_Grid();
    grid->Events.CellBackgroundPaint = [](ListBoxGraphics &g, int row, int) {
        g.ForeColor = row % 2 ? Colour(0xEDF3FE) : Colour(0xFFFFFF);
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    };
    grid->Events.CellTextPaint = [](ListBoxGraphics &g, int, int column, int, int) {
        g.Bold = column == 1;
        return false;
    };
    // grab() renders the viewport before it returns, so the paint is timed without a trip through
    // the event loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(grid->viewport()->grab());
}
BENCHMARK(BM_Paint_Visible)->Unit(benchmark::kMillisecond);

// A page down followed by its repaint, anywhere in the list.
void BM_Scroll_And_Paint(benchmark::State &state)
{
    auto grid = Make_Grid();
    int position = 0;
    for (auto _ : state) {
        // Wraps past the last row: with 30 rows visible, 990 goes to 1020 % 1000 = 20.
        position = (position + grid->VisibleRowCount()) % Rows;
        grid->SetScrollPosition(position);
        grid->SetScrollPositionX(position % 1200);
        benchmark::DoNotOptimize(grid->viewport()->grab());
    }
}
BENCHMARK(BM_Scroll_And_Paint)->Unit(benchmark::kMillisecond);

// The grid is never shown, so this times row handling without painting. Emptying the previous
// pass's rows is part of the time.
void BM_Fill(benchmark::State &state)
{
    ListBox grid;
    grid.SetColumnCount(Columns);
    for (auto _ : state) {
        grid.DeleteAllRows();
        Fill(grid);
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State &state)
{
    auto grid = Make_Grid();
    grid->SetSortedColumn(3);
    int direction = ListBox::SortAscending;
    for (auto _ : state) {
        grid->SetColumnSortDirection(3, direction);
        grid->Sort();
        // Flipping the direction makes each pass reorder the rows; otherwise all but the first
        // would sort a column already in order.
        direction = -direction;
    }
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QApplication>(argc, argv);
}
