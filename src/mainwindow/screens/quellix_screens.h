#pragma once

#include "mainwindow/main_form_screens.h"

#include <QtCore/QString>
#include <utility>
#include <vector>

// The program's screens as the main window reaches them: one implementation of
// Main_Form_Screens that hands each call to the screen that owns it.
//
// A screen lives in src/mainwindow/<screen>/ and contributes
//   - its handlers: a function returning a Screen_Handlers table (window method
//     name, as "League_List_DoubleClick", and the handler), listed in
//     Quellix_Screens::Handler();
//   - its routines: an override below that calls the screen's own routine.
// Nothing else of the window needs to change when a screen is added.
using Screen_Handlers = std::vector<std::pair<QString, Layout::Handler>>;

class Quellix_Screens final : public Main_Form_Screens {
public:
    Layout::Handler Handler(const QString &method) override;

    // The value screen.
    void Setup_Fudge_Grid() override;
    void Fill_Fudge_Grid() override;
    void Fill_Category_Value_Grid() override;
    void Draw_Value_Chart() override;
    void Budget_Allocation_Checker() override;

    // The player editor.
    void Setup_Editor_Screen() override;
    void Display_Editor_Recalc_Mins() override;
    void Load_EditorScopeBar_Owners() override;
    void Run_Stats_SQL(int64_t direction, int64_t teamSeason) override;
    void Show_Editor_Detail(int64_t player) override;
    void Refill_Editor_Grid() override;
    void Draw_Editor_Chart() override;

    // The league settings screen.
    void Setup_NBA_Pool_Grid() override;
    void Setup_Positions_Grid() override;
    void Setup_Settings_Screen() override;
    void Setup_Contract_Grid() override;
    void Setup_Defaults_Grid() override;
    void Setup_Category_Grid(int64_t which) override;
    void Setup_League_Team_Grid() override;
    void Fill_League_Team_Grid() override;
    void Fill_Contract_Grid() override;
    void Fill_Flags_Grid() override;
    void Fill_Roster_Flags_Grid() override;
    void Fill_NBA_Pool_Grid() override;
    void Fill_Category_Grid(int64_t row) override;
    void Fill_Positions_Grid() override;
    void Fill_Defaults_Grid() override;
    void Fill_Color_Grid() override;

    // The draft screen.
    void Fill_Draft_Value_Grid(int64_t sort, bool keepSelection) override;
    void Fill_Draft_Stat_Grid(int64_t sort, bool keepSelection) override;
    void Fill_Draft_All_Grid(int64_t sort, bool keepSelection) override;
    void Show_Draft_Detail(int64_t player) override;
    void Draft_Selected_Player_Roster(int64_t player) override;
    int64_t Calc_Draft_Salary_Width(const ListBox &list) override;
    int64_t Calc_Draft_Salary_Width(ListBoxDraftCheat &grid) override;
    void Setup_Draft_Screen() override;
    void Display_Draft_Recalc_Mins() override;
    void Setup_Draft_Filter_Grid() override;
    void Setup_Draft_Detail_Grid() override;
    void Update_Money_Grid() override;

    // The draft screen's side panels.
    void Setup_Draft_Needs_Grid() override;
    void Setup_Draft_Log_Grid() override;
    void Setup_Draft_Budget_Grid() override;
    void Setup_Target_Grid() override;
    void Fill_Draft_Needs_Grid() override;
    void Fill_Draft_Log_Grid(int64_t row) override;
    void Fill_Draft_Budget_Grid() override;
    void Fill_Draft_Target_Grid() override;
    void Fill_Draft_Cheat_Grid() override;
    void Fill_Draft_Gridded_View() override;
    void Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn) override;

    // The picks screen.
    void Setup_Picks_Screen() override;
    void Setup_Picks_Grid() override;
    void Setup_Picks_Options() override;
    void Fill_Picks_Grid() override;
    void Update_Picks_Option() override;

    // The commissioner board and the roster information window; the board is
    // reached only while it is open, except by its opener.
    void Close_Commish_Window() override;
    void Fill_Commish_Grid() override;
    void Setup_Commish_Grid() override;
    void Show_Commish_Window() override;
    void Show_Roster_Info_Window() override;

    // The rosters screen.
    void Setup_Roster_Screen() override;
    void Setup_Roster_Grid() override;
    void Setup_LRG_Options() override;
    int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid) override;
    void Fill_Roster_Grid() override;
    void Roster_Clear_Grid(int64_t first, int64_t last) override;
    void Roster_Show_Eligible_Pos() override;

    // The find-player and add-to-roster dialogs.
    void Show_Picks_Find_Dialog() override;
    void Show_Roster_Find_Dialog() override;
    void Show_Add_Roster_Dialog() override;

    // The option palettes and the help window the toolbar opens.
    void Show_Options_Editor() override;
    void Show_Options_Roster() override;
    void Show_Options_Draft() override;
    void Show_Options_Picks() override;
    void Show_Options_Trade() override;
    void Show_Options_Totals() override;
    void Show_Help_Window() override;

    // The trade screen.
    void Setup_Trade_Screen() override;
    void Setup_Trade_Options() override;
    void Update_Trade_Grids() override;
    void Fill_Trade_Standings_Grid() override;

    // The totals screen.
    void Setup_Totals_Screen() override;
    void Setup_League_Stats_Grid() override;
    void Setup_League_Standings_Grid() override;
    void Setup_League_Money_Grid() override;
    void Fill_Totals_Grids(bool flag) override;

    // The import screen.
    void Setup_Import_Screen() override;
    void Fill_Projections_List() override;
    void Fill_NoImport_Grid() override;

    // The reports screen.
    void Create_Print_Report(int64_t kind) override;
    void Update_PrintOptions_Bar() override;
};
