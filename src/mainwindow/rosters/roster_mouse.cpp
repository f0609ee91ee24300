// The rosters grid's mouse: a press selects a slot (or, on the team and money
// rows, opens the draft screen); dragging a player onto another slot moves
// him there, exchanging places with a player already in it, and the money
// figures follow; a double or contextual click opens the player's action.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "controls/list_box_roster.h"
#include "controls/tb_canvas.h"
#include "data/league_class.h"
#include "engine/trade_eval.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <algorithm>
#include <cmath>

namespace Rosters_Screen {

using namespace Internal;

namespace {

// The main toolbar's Draft button, counted from 0 with the separators.
constexpr int Draft_Button = 5;

void End_Drag(ListBoxRoster &grid)
{
    grid.isDragging = false;
    grid.DragIndexStart = 0;
    grid.DragIndexEnd = 0;
}

// The horizontal scroll of a drag: fully left near the grid's left edge,
// fully right near its right edge, in proportion between the two; never
// outside the grid's width.
int Drag_Scroll(const ListBoxRoster &grid, int x)
{
    const int W = grid.width();
    const int64_t m =
        std::max<int64_t>(0, grid.intPlayerColWidth * League().Number_Teams + grid.WidthActual(0) - W);
    if (x <= 323)
        return 0;
    if (x >= W - 280)
        return int(m);
    return int(std::clamp<int64_t>(int64_t(std::trunc(double(x - 323) / double(W - 603) * double(m))), 0, m));
}

} // namespace

bool League_Roster_Grid_MouseDown(ListBoxRoster &grid, int x, int y)
{
    ProgramSettingsClass &s = Settings();
    s.SalaryX = x;
    s.SalaryY = y;
    const int row = grid.RowFromXY(x, y);
    const int column = grid.ColumnFromXY(x + 1, y);
    if (column == 0)
        return true;
    if (row >= 0 && row < First_Slot_Row && column > 0) {
        Form().Ui().Frame.mainToolBar->Push(Draft_Button, false);
        return true;
    }
    if (row < 0 || column < 1 || column > 63)
        return false;
    grid.DragIndexStart = Player_At(grid, row, column);
    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
    grid.MyRow = row;
    grid.MyCol = column;
    grid.Refresh();
    Roster_Show_Eligible_Pos();
    if (grid.DragIndexStart == 0)
        return true;
    if (grid.IsContextualClick())
        return grid.PerformRosterAction(x, y, row, column);
    return true;
}

void League_Roster_Grid_MouseDrag(ListBoxRoster &grid, int x, int y)
{
    grid.InvalidateCell(int(grid.MyMouseRow), -1);
    grid.MyMouseRow = grid.RowFromXY(x, y);
    grid.MyMouseCol = grid.ColumnFromXY(x, y);
    if (grid.MyMouseCol >= 1 && grid.DragIndexStart >= 1 &&
        (grid.MyMouseRow != grid.MyRow || grid.MyMouseCol != grid.MyCol)) {
        grid.isDragging = true;
        grid.InvalidateCell(int(grid.MyMouseRow), -1);
        grid.SetMouseCursor(Qt::SizeAllCursor);
    }
    if (!League().Roster_Grid_Spacing && grid.isDragging)
        grid.SetScrollPositionX(Drag_Scroll(grid, x));
}

void League_Roster_Grid_MouseUp(ListBoxRoster &grid, int x, int y)
{
    grid.SetMouseCursor(Qt::ArrowCursor);
    const int row = grid.RowFromXY(x, y);
    const int column = grid.ColumnFromXY(x, y);
    if (row < First_Slot_Row) {
        End_Drag(grid);
        grid.Refresh();
        return;
    }
    if (grid.WasDoubleClick() && grid.DragIndexStart >= 1) {
        const ProgramSettingsClass &s = Settings();
        grid.PerformRosterAction(s.SalaryX, s.SalaryY, grid.MyRow, grid.MyCol);
        End_Drag(grid);
        return;
    }
    grid.DragIndexEnd = Player_At(grid, row, column);
    if (row == grid.MyRow && column == grid.MyCol) {
        End_Drag(grid);
        grid.InvalidateCell(row, column);
        return;
    }
    const int64_t oldRow = grid.MyRow;
    const int64_t oldColumn = grid.MyCol;
    grid.InvalidateCell(int(oldRow), int(oldColumn));
    if (column < 1) {
        End_Drag(grid);
        grid.Refresh();
        return;
    }
    grid.MyRow = row;
    grid.MyCol = column;
    grid.isDragging = false;
    const int64_t dragged = grid.DragIndexStart;
    const int64_t other = grid.DragIndexEnd;
    if (dragged >= 1 && Roster_Swap_Players(dragged, oldRow, oldColumn, other, row, column) &&
        column != oldColumn) {
        Global_Module::Trade_Remove_Player(dragged);
        Global_Module::Trade_Remove_Player(other);
    }
    grid.InvalidateCell(int(oldRow), int(oldColumn));
    grid.InvalidateCell(row, column);
    Roster_Show_Eligible_Pos();
    if (dragged >= 1)
        Money_Refresh();
    End_Drag(grid);
}

void League_Roster_Grid_MouseMove(ListBoxRoster &grid, int, int y)
{
    grid.SetMouseCursor(y < grid.BudgetLine ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace Rosters_Screen
