// A pick dragged onto another: the drop target followed while the button is
// held, and on release the exchange the board's mode asks for, then the
// rewrite of the two picks, the next pick, the summary rows and the open
// commissioner board.
#include "mainwindow/picks/picks_screen.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_picks.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/picks_swaps.h"
#include "engine/player_transfer_class.h"
#include "engine/roster_rows.h"
#include "engine/trade_eval.h"
#include "mainwindow/draft_day_refresh.h"

namespace Picks_Screen {

namespace {

const QString Overall_Zero = QStringLiteral("Error, Overall = 0, Exiting method");

void Clear_Drag_State(ListBoxPicks &board)
{
    board.isMouseDown = false;
    board.isDragging = false;
    board.DragIndexStart = 0;
    board.DragIndexEnd = 0;
}

// The two records of a drop, emptied again however the drop ends.
struct Drop_Records {
    ~Drop_Records()
    {
        Global_Module::Clear_Player_Info(1);
        Global_Module::Clear_Player_Info(2);
    }
};

// Takes out of the trade evaluation a player whose team the drop changed; a
// player who stayed with his team keeps his place in the trade.
void Leave_Trade_When_Moved(const PlayerTransferClass &before)
{
    if (before.Index < 1)
        return;
    if (Draft_Module::Find_Player_In_Rosters(before.Index) != before.Roto_Team)
        Global_Module::Trade_Remove_Player(before.Index);
}

// The exchange of the dragged pick (overall a) and the target (overall b):
// false when either pick could not be read, and nothing was changed.
bool Drop(ListBoxPicks &board, int64_t a, int64_t b)
{
    if (a < 1) {
        Messages::Show(Overall_Zero);
        return false;
    }
    if (Picks_Swaps::Get_Player_Info_Overall(1, a) != Outcome::Done)
        return false;
    if (b < 1) {
        Messages::Show(Overall_Zero);
        return false;
    }
    if (Picks_Swaps::Get_Player_Info_Overall(2, b) != Outcome::Done)
        return false;
    const PlayerTransferClass origin = Engine_Support::Record(1);
    const PlayerTransferClass target = Engine_Support::Record(2);
    switch (Internal::Settings().Picks_Mode_Select) {
    case 0:
    case 1:
        Picks_Swaps::Swap_Picks_And_Players(board.DragIndexStart, board.DragIndexEnd);
        break;
    case 2:
        Picks_Swaps::Swap_Overall_Picks(a, b);
        break;
    default:
        break;
    }
    Leave_Trade_When_Moved(origin);
    Leave_Trade_When_Moved(target);
    return true;
}

} // namespace

void Picks_Grid_MouseDrag(ListBoxPicks &board, int x, int y)
{
    board.SetMouseCursor(Qt::SizeAllCursor);
    board.InvalidateCell(int(board.MyMouseRow), -1);
    board.MyMouseRow = board.RowFromXY(x, y);
    board.MyMouseCol = board.ColumnFromXY(x, y);
    if (board.MyMouseCol < 1)
        return;
    if (board.MyMouseRow != board.MyRow || board.MyMouseCol != board.MyCol) {
        board.isDragging = true;
        board.InvalidateCell(int(board.MyMouseRow), -1);
    }
}

void Picks_Grid_MouseUp(ListBoxPicks &board, int x, int y)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Picks_Grid.MouseUp"), [&] {
        struct Drag_End {
            ListBoxPicks &board;
            ~Drag_End() { Clear_Drag_State(board); }
        } end{board};
        board.SetMouseCursor(Qt::ArrowCursor);
        const int sourceRow = int(board.MyRow);
        const int sourceColumn = int(board.MyCol);
        const int row = board.RowFromXY(x, y);
        const int column = board.ColumnFromXY(x, y);
        if (column < 1 || row < First_Pick_Row)
            return;
        board.DragIndexEnd = Internal::Player_Tag(board, row, column);
        const int64_t a = Internal::Pick_Tag(board, sourceRow, sourceColumn, 0);
        const int64_t b = Internal::Pick_Tag(board, row, column, 0);
        if (a == b) {
            board.InvalidateCell(sourceRow, sourceColumn);
            return;
        }
        {
            const Drop_Records records;
            if (!Drop(board, a, b))
                return;
        }
        Update_Picks_Cell(sourceRow, sourceColumn);
        Update_Picks_Cell(row, column);
        Update_Picks_Option();
        board.MyRow = row;
        board.MyCol = column;
        Picks_Post_Draft_Info();
        // A pick that changed hands or places changes budgets and needs too.
        Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Picks_Grid.MouseUp"));
        board.InvalidateCell(-1, -1);
    });
}

} // namespace Picks_Screen
