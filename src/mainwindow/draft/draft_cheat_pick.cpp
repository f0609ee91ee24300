// Drafting from the cheat grid (double-click, contextual click, Return through
// the keyboard entry) on the draft screen's one pick road, and the pointer
// handlers that select a cell and show its player.
#include "mainwindow/draft/draft_cheat.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/tb_canvas.h"
#include "data/league_class.h"
#include "engine/draft_cheat_queries.h"
#include "engine/engine_support.h"
#include "engine/roster_maintenance.h"
#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <stdexcept>

namespace Draft_Screen {

namespace {

using Cheat::Screens;
using Cheat::Settings;

// The player and status code of a cell; both 0 off the player cells.
struct Cell_Player {
    int64_t Player = 0;
    int64_t Status = 0;
};

Cell_Player Player_At(const ListBoxDraftCheat &grid, int64_t row, int64_t column)
{
    if (row < 0 || row >= grid.ListCount() || column <= 4 || column >= grid.ColumnCount())
        return {};
    return {grid.CellTag(int(row), int(column)).toLongLong(),
            grid.CellTag(int(row), int(column - 4)).toLongLong()};
}

bool Can_Draft(const Cell_Player &cell)
{
    return cell.Player > 0 && Draft_Cheat_Queries::Is_Draftable(cell.Status);
}

void Clear_Gesture(ListBoxDraftCheat &grid)
{
    grid.isDrafting = false;
    grid.wasDrafted = false;
    grid.isMouseDown = false;
    grid.isDragging = false;
}

// "Go to Rosters after Pick": the Rosters button of the main toolbar.
void Go_To_Rosters_After_Pick(const ListBoxDraftCheat &grid)
{
    if (grid.wasDrafted && Engine_Support::League().Draft_After_Pick)
        Main_Form::Instance()->Ui().Frame.mainToolBar->Push(4, false);
}

// The drafted player's cell may now hold another player, or none.
void Reselect_After_Pick(ListBoxDraftCheat &grid)
{
    if (grid.MyRow > grid.GetNumberVisibleRows() - 2)
        grid.MyRow = 0;
    Screens().Show_Draft_Detail(Player_At(grid, grid.MyRow, grid.MyCol).Player);
}

// A press on a heading: the first player of that group.
bool Heading_Press(ListBoxDraftCheat &grid, int x)
{
    grid.MyRow = 0;
    grid.MyCol = grid.ColumnFromXY(x, grid.HeaderHeight() + 1);
    grid.SetScrollPosition(0);
    grid.InvalidateCell(-1, -1);
    Screens().Show_Draft_Detail(grid.ListCount() > 0 ? Player_At(grid, 0, grid.MyCol).Player : 0);
    grid.isMouseDown = false;
    grid.isDrafting = false;
    grid.isDragging = false;
    return true;
}

// A contextual click on a player: the mode of the draft screen decides.
bool Contextual_Action(const Cell_Player &cell)
{
    switch (Settings().Draft_Screen_Mode) {
    case 1: {
        const int64_t view = Engine_Support::League().Draft_Grid_Type;
        if ((view != 1 && view != 9) || !Draft_Cheat_Queries::Is_Draftable(cell.Status))
            return false;
        Draft_Selected_Player_Cheat(cell.Player);
        return true;
    }
    case 2:
        Flag_Selected_Player(cell.Player);
        return true;
    case 3:
        return true;
    default:
        return false;
    }
}

} // namespace

void Draft_Selected_Player_Cheat(int64_t player)
{
    ListBoxDraftCheat &grid = Sheet();
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Selected_Player_Cheat"), [&] {
        grid.isDrafting = true;
        const QString nameLine = grid.Cell(int(grid.MyRow), int(grid.MyCol - 1));
        Draft_Chosen_Player(player, nameLine, *Main_Form::Instance(), [&] {
            grid.wasDrafted = true;
            Refresh_After_Pick(Pick_Refresh{
                QStringLiteral("Main_Form.Draft_Selected_Player_Cheat"), {Fill_Draft_Cheat_View}, {[&] {
                    Reselect_After_Pick(grid);
                    grid.isDrafting = false;
                    grid.isMouseDown = false;
                    grid.isDragging = false;
                }}});
        });
        // No team or price survives into the next attempt.
        Utility_Functions::Clear_Drafting_Flags();
    });
}

void Flag_Selected_Player(int64_t player)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Flag_Selected_Player"), [&] {
        Ports::Get<Dialogs::Pickers>().Player_Flags(player);
        // The other screens show the flags too: they refill when shown.
        Draft_Day::Mark_Hidden_Stale();
        Main_Form *form = Main_Form::Instance();
        Repaint_Erased_Area(*form);
        form->FlagsMaskAF = Get_Selected_AF_Flags();
        form->FlagsMaskGJ = Get_Selected_GJ_Flags();
        Draft_Update_Player_Flags(player);
        Sheet().InvalidateCell(-1, -1);
    });
}

void Draft_Cheat_Grid_DoubleClick(ListBoxDraftCheat &grid, int x, int y)
{
    try {
        grid.MyRow = grid.RowFromXY(x, y);
        grid.MyCol = grid.ColumnFromXY(x, y);
        Utility_Functions::Clear_Drafting_Flags();
        const Cell_Player cell = Player_At(grid, grid.MyRow, grid.MyCol);
        if (Can_Draft(cell))
            Draft_Selected_Player_Cheat(cell.Player);
        Go_To_Rosters_After_Pick(grid);
        Clear_Gesture(grid);
    } catch (...) {
        Clear_Gesture(grid);
        Messages::Error(QStringLiteral("Main_Form.Draft_Cheat_Grid.DoubleClick"));
    }
}

bool Draft_Cheat_Grid_MouseDown(ListBoxDraftCheat &grid, int x, int y)
{
    Utility_Functions::Clear_Drafting_Flags();
    if (y < grid.HeaderHeight() && x > grid.WidthActual(0) + 1 && x < grid.width() - 18)
        return Heading_Press(grid, x);

    ProgramSettingsClass &settings = Settings();
    settings.SalaryX = x;
    settings.SalaryY = y;
    grid.isMouseDown = true;
    grid.SetListIndex(-1);
    // The column is taken at the first row's height, so that a press below
    // the last row still finds it (and selects no row).
    const int column = grid.ColumnFromXY(x, grid.HeaderHeight() + 1);
    if (column == 0)
        return true;
    if (column < 0)
        return x < 10 * (grid.WidthActual(1) + grid.WidthActual(4)) + grid.WidthActual(0) + 5;

    grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
    grid.MyRow = grid.RowFromXY(x, y);
    grid.MyCol = column;
    grid.InvalidateCell(-1, -1);
    const Cell_Player cell = Player_At(grid, grid.MyRow, grid.MyCol);
    Screens().Show_Draft_Detail(cell.Player);
    if (cell.Player > 0 && grid.IsContextualClick())
        return Contextual_Action(cell);
    return false;
}

void Draft_Cheat_Grid_MouseUp(ListBoxDraftCheat &grid)
{
    try {
        const int64_t view = Engine_Support::League().Draft_Grid_Type;
        if (view != 1 && view != 9)
            return;
        grid.isMouseDown = false;
        grid.isDragging = false;
        grid.InvalidateCell(int(grid.MyRow), int(grid.MyCol));
        if (grid.isDrafting && grid.ListCount() > 0) {
            if (grid.wasDrafted && grid.MyRow > grid.GetNumberVisibleRows() - 2)
                grid.MyRow = 0;
            Screens().Show_Draft_Detail(Player_At(grid, grid.MyRow, grid.MyCol).Player);
        }
        grid.InvalidateCell(-1, -1);
        Go_To_Rosters_After_Pick(grid);
        grid.isDrafting = false;
        grid.wasDrafted = false;
    } catch (...) {
        // A release has nothing to report; the gesture simply ends.
        Clear_Gesture(grid);
    }
}

} // namespace Draft_Screen
