#include "mainwindow/league/league_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_roster.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/tb_canvas.h"
#include "data/bid_formats.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "engine/draft_cheat_queries.h"
#include "engine/league_opening.h"
#include "engine/roster_maintenance.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

namespace League_Screen {

namespace {

// The service page's factory resets, usable only before a league is loaded,
// and its checks of the loaded league.
using Button = Layout::PushButton *League_Ui::*;
const Button Factory_Resets[] = {&League_Ui::btnResetPlayer, &League_Ui::btnResetSettings,
                                 &League_Ui::btnResetSample};
const Button League_Checks[] = {&League_Ui::btnCorrectNames, &League_Ui::btnFixDuplication,
                                &League_Ui::btnCheckStacked};

void Enable(Main_Form &form, const Button (&buttons)[3], bool on)
{
    for (Button button : buttons)
        (form.Ui().League.*button)->setEnabled(on);
}

Layout::ProgressBar &Progress_Bar(Main_Form &form)
{
    return *form.Ui().League.LoadProgress;
}

// The grids of every screen, set up and filled for the league just loaded.
void Prepare_Screens(Main_Form &form, Main_Form_Screens &screens)
{
    // The draft screen's view first: its grids are set up and measured by it.
    LeagueClass &league = *Global_Module::League_Info;
    league.Draft_Display_Flag =
        Draft_Cheat_Queries::Opening_Display_Flag(league.Draft_Display_Flag, league.Valuation_Method);
    form.Update_Status_Bar();
    form.Set_ToolBar_Buttons(true);
    screens.Setup_Draft_Needs_Grid();
    screens.Setup_Draft_Log_Grid();
    screens.Setup_Draft_Budget_Grid();
    screens.Setup_Target_Grid();
    screens.Setup_Roster_Grid();
    screens.Setup_Picks_Grid();
    screens.Setup_League_Team_Grid();
    screens.Setup_Totals_Screen();
    screens.Setup_League_Stats_Grid();
    screens.Setup_League_Standings_Grid();
    screens.Setup_League_Money_Grid();
    screens.Fill_Contract_Grid();
    screens.Fill_Flags_Grid();
    screens.Fill_Roster_Flags_Grid();
    screens.Fill_NBA_Pool_Grid();
    screens.Fill_Category_Grid(0);
    screens.Fill_Positions_Grid();
    screens.Fill_Defaults_Grid();
    screens.Fill_Color_Grid();

    // The rosters screen's option bar names what its money column shows; the
    // bar has its cells once the rosters screen has set it up.
    auto &options = *form.Ui().Rosters.LRG_Options;
    const int64_t draftType = league.Draft_Type;
    if (options.ListCount() > 0)
        options.SetCell(
            0, 0, draftType == 0 || draftType == 4 ? QStringLiteral("Salary") : QStringLiteral("Round"));
    screens.Load_EditorScopeBar_Owners();

    auto &cheat = *form.Ui().Draft.Draft_Cheat_Grid;
    cheat.intValueColWidth = screens.Calc_Draft_Salary_Width(cheat);
    auto &rosters = *form.Ui().Rosters.League_Roster_Grid;
    rosters.intValueColWidth = screens.Calc_Roster_Salary_Width(rosters);
    cheat.MyRow = 0;
    cheat.MyCol = 5;
    Setup_Module::Set_Draft_Col_Widths();
    if (Variables_Module::Program_Settings && Variables_Module::Program_Settings->Commish_Open) {
        screens.Setup_Commish_Grid();
        screens.Fill_Commish_Grid();
    }
}

// The player editor in front, on the "All" filter and the current season.
void Show_Player_Editor(Main_Form &form, Main_Form_Screens &screens)
{
    form.Ui().Frame.mainToolBar->Push(2, false);
    form.Ui().Editor.EditorScopeBar->SetItemSelected(QStringLiteral("All"), QStringLiteral("position"), true);
    Global_Module::Position_Flag = 8;
    auto &grid = *form.Ui().Editor.Player_Grid;
    grid.xColumn = 12;
    grid.SortDirection = grid.GetSortDirection(12);
    screens.Run_Stats_SQL(grid.SortDirection, Global_Module::Current_Year);
    if (grid.ListCount() > 0)
        grid.SetListIndex(0);
}

void Show_First_Player(Main_Form &form, Main_Form_Screens &screens)
{
    auto &grid = *form.Ui().Editor.Player_Grid;
    if (grid.ListCount() > 0) {
        Global_Module::MasterPlayerIndex = grid.RowTag(0).toLongLong();
        if (Global_Module::MasterPlayerIndex > 0) {
            screens.Show_Editor_Detail(Global_Module::MasterPlayerIndex);
            screens.Draw_Editor_Chart();
        }
    }
    grid.setFocus();
}

// After a load that failed no league is loaded, and nothing may look as if
// one were: besides what Unload_League clears, the list marks no league and
// the league screen stays in front.
void Show_No_League(Main_Form &form)
{
    Unload_League(form);
    Layout::ProgressBar &bar = Progress_Bar(form);
    bar.SetMaximumValue(100);
    bar.setValue(0);
    form.Ui().Frame.Program_Panel->SetValue(2);
    TBCanvas &toolbar = *form.Ui().Frame.mainToolBar;
    toolbar.SetInitialValue(0);
    toolbar.update();
    ListBox &list = *form.Ui().League.League_List;
    const int row = list.ListIndex();
    Setup_Module::Fill_League_List_Grid();
    if (row >= 0 && row < list.ListCount())
        list.SetListIndex(row);
    list.setFocus();
}

} // namespace

void Unload_League(Main_Form &form)
{
    Setup_Module::Unload_League();
    // The board would go on showing the league that is gone.
    if (Variables_Module::Program_Settings && Variables_Module::Program_Settings->Commish_Open)
        Ports::Get<Main_Form_Screens>().Close_Commish_Window();
    form.setWindowTitle(form.Get_Program_Title());
    form.Set_ToolBar_Buttons(false);
    Enable(form, League_Checks, false);
    form.Clear_Status_Bar();
}

void Load_Selected_League()
{
    Main_Form &form = *Main_Form::Instance();
    ListBox &list = *form.Ui().League.League_List;
    const int row = list.ListIndex();
    if (row < 0)
        return;
    const QString name = list.Cell(row, 0);
    LeagueClass &loaded = *Global_Module::League_Info;
    if (!loaded.League_Name.isEmpty() && name.compare(loaded.League_Name, Qt::CaseInsensitive) == 0) {
        list.setFocus();
        return;
    }
    if (!Setup_Module::League_File_Exists(name))
        return;
    try {
        Enable(form, Factory_Resets, false);
        loaded.Initializing = true;
        Variables_Module::Program_Settings->SetControl = false;
        loaded.League_Name = name;
        form.setWindowTitle(form.Get_Program_Title());
        Layout::ProgressBar &bar = Progress_Bar(form);
        bar.SetMaximumValue(100);
        bar.setValue(0);
        bar.repaint();
        const bool opened =
            Setup_Module::Load_And_Value_League(name, [&bar](int64_t value) { bar.setValue(int(value)); });
        if (!opened) {
            Show_No_League(form);
            return;
        }
        // The name as the league's file carries it.
        form.setWindowTitle(form.Get_Program_Title());
        bar.SetMaximumValue(0);
        Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
        Prepare_Screens(form, screens);
        Enable(form, League_Checks, true);
        Show_Player_Editor(form, screens);
        // Back from the busy bar, which left no value: the bar stands full.
        bar.SetMaximumValue(100);
        bar.setValue(100);
        Utility_Functions::Clear_Drafting_Flags();
        Global_Module::League_Info->Initializing = false;
        Show_First_Player(form, screens);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Load_Selected_League"));
        Show_No_League(form);
    }
}

} // namespace League_Screen
