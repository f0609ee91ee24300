#pragma once

#include "layout/layout_events.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class ListBoxDraftCheat;
class ListBoxRoster;

// The screens of the main window as the window reaches them: their set-ups, run
// once by the window's opening, the fill and refresh routines that the toolbar
// commands run, the dialogs the toolbar opens, and the handlers of their
// controls' events. A port: the screens install one implementation
// (Ports::Registration<Main_Form_Screens>) before the window is made; with
// none installed every call does nothing, so each page and its controls stand
// and every command runs through.
//
// A routine that handles its own failures shows its message and returns; one
// that does not passes the failure (an exception) to the window's routine that
// called it, which reports it with its own "Error in" message.
class Main_Form_Screens {
public:
    virtual ~Main_Form_Screens() = default;

    // The handler of a control's event, by the window method's name, as
    // "League_List_DoubleClick" or "League_Rect_Open" (an array's members share
    // one); empty for a method no screen has. Asked while the window is made.
    virtual Layout::Handler Handler(const QString &method)
    {
        Q_UNUSED(method);
        return {};
    }

    // ----- Set-ups run by the window's opening, in this order.
    virtual void Setup_Editor_Screen() {}
    virtual void Setup_Roster_Screen() {}
    virtual void Setup_Picks_Screen() {}
    virtual void Setup_Trade_Screen() {}
    virtual void Setup_NBA_Pool_Grid() {}
    virtual void Setup_Positions_Grid() {}
    virtual void Setup_Fudge_Grid() {}
    virtual void Setup_Settings_Screen() {}
    virtual void Setup_Contract_Grid() {}
    virtual void Setup_Defaults_Grid() {}
    virtual void Setup_LRG_Options() {}
    virtual void Setup_Trade_Options() {}
    virtual void Setup_Picks_Options() {}
    virtual void Setup_Draft_Screen() {}
    virtual void Setup_Import_Screen() {}
    virtual void Setup_Draft_Filter_Grid() {}
    virtual void Setup_Draft_Detail_Grid() {}
    virtual void Setup_Category_Grid(int64_t which) { Q_UNUSED(which); }

    // ----- A league load (the league screen's load sequence), in its order:
    // the screens' grids set up and filled for the league just loaded.
    virtual void Setup_Draft_Needs_Grid() {}
    virtual void Setup_Draft_Log_Grid() {}
    virtual void Setup_Draft_Budget_Grid() {}
    virtual void Setup_Target_Grid() {}
    virtual void Setup_Roster_Grid() {}
    virtual void Setup_Picks_Grid() {}
    virtual void Setup_League_Team_Grid() {}
    virtual void Setup_League_Stats_Grid() {}
    virtual void Setup_League_Standings_Grid() {}
    virtual void Setup_League_Money_Grid() {}
    virtual void Fill_Contract_Grid() {}
    virtual void Fill_Flags_Grid() {}
    virtual void Fill_Roster_Flags_Grid() {}
    virtual void Fill_NBA_Pool_Grid() {}
    virtual void Fill_Category_Grid(int64_t row) { Q_UNUSED(row); }
    virtual void Fill_Positions_Grid() {}
    virtual void Fill_Defaults_Grid() {}
    virtual void Fill_Color_Grid() {}
    virtual void Load_EditorScopeBar_Owners() {}
    // Widths in points of the widest salary text of the grid; 0 unknown.
    virtual int64_t Calc_Draft_Salary_Width(ListBoxDraftCheat &grid)
    {
        Q_UNUSED(grid);
        return 0;
    }
    virtual int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid)
    {
        Q_UNUSED(grid);
        return 0;
    }
    // Fills the player editor's grid with a season's statistics; direction -1
    // ascending, else descending.
    virtual void Run_Stats_SQL(int64_t direction, int64_t year)
    {
        Q_UNUSED(direction);
        Q_UNUSED(year);
    }
    virtual void Show_Editor_Detail(int64_t player) { Q_UNUSED(player); }
    // The player editor's grid refilled under its current filters, the
    // selected player and the scroll place kept.
    virtual void Refill_Editor_Grid() {}
    virtual void Draw_Editor_Chart() {}

    // ----- Window resizing.
    virtual void Display_Editor_Recalc_Mins() {}
    virtual void Display_Draft_Recalc_Mins() {}
    virtual void Setup_Totals_Screen() {}

    // ----- Fills and refreshes of the toolbar's screen commands.
    virtual void Fill_Totals_Grids(bool flag) { Q_UNUSED(flag); }
    virtual void Roster_Clear_Grid(int64_t first, int64_t last)
    {
        Q_UNUSED(first);
        Q_UNUSED(last);
    }
    virtual void Fill_Roster_Grid() {}
    virtual void Roster_Show_Eligible_Pos() {}
    virtual void Fill_Draft_Needs_Grid() {}
    virtual void Fill_Draft_Log_Grid(int64_t row) { Q_UNUSED(row); }
    virtual void Fill_Draft_Budget_Grid() {}
    virtual void Fill_Draft_Cheat_Grid() {}
    virtual void Fill_Draft_Gridded_View() {}
    virtual void Fill_Draft_Value_Grid(int64_t sort, bool keepSelection)
    {
        Q_UNUSED(sort);
        Q_UNUSED(keepSelection);
    }
    virtual void Fill_Draft_Stat_Grid(int64_t sort, bool keepSelection)
    {
        Q_UNUSED(sort);
        Q_UNUSED(keepSelection);
    }
    virtual void Fill_Draft_All_Grid(int64_t sort, bool keepSelection)
    {
        Q_UNUSED(sort);
        Q_UNUSED(keepSelection);
    }
    virtual void Show_Draft_Detail(int64_t player) { Q_UNUSED(player); }
    // The draft screen's money bars, after the inflation calculation.
    virtual void Update_Money_Grid() {}
    // The rosters screen's pick: player, team, position and salary in League_Info.
    virtual void Draft_Selected_Player_Roster(int64_t player) { Q_UNUSED(player); }
    // Width of the widest salary of the league's bid display format in the list's font.
    virtual int64_t Calc_Draft_Salary_Width(const ListBox &list)
    {
        Q_UNUSED(list);
        return 0;
    }
    virtual void Fill_Draft_Target_Grid() {}
    // Finds the player in the cheat sheet's player columns first to last (every
    // player column when either is 0), makes his cell the current one and shows him.
    virtual void Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn)
    {
        Q_UNUSED(player);
        Q_UNUSED(firstColumn);
        Q_UNUSED(lastColumn);
    }
    virtual void Fill_Picks_Grid() {}
    virtual void Update_Picks_Option() {}
    virtual void Update_Trade_Grids() {}
    virtual void Fill_Trade_Standings_Grid() {}
    virtual void Fill_League_Team_Grid() {}
    virtual void Draw_Value_Chart() {}
    virtual void Budget_Allocation_Checker() {}
    virtual void Fill_Category_Value_Grid() {}
    virtual void Fill_Fudge_Grid() {}
    virtual void Fill_Projections_List() {}
    virtual void Fill_NoImport_Grid() {}
    virtual void Create_Print_Report(int64_t kind) { Q_UNUSED(kind); }
    virtual void Update_PrintOptions_Bar() {}

    // ----- Windows the toolbar opens, each modal through its single instance.
    virtual void Show_Options_Editor() {}
    virtual void Show_Options_Roster() {}
    virtual void Show_Options_Draft() {}
    virtual void Show_Options_Totals() {}
    virtual void Show_Options_Picks() {}
    virtual void Show_Options_Trade() {}
    virtual void Show_Help_Window() {}
    // The rosters screen's windows: the find dialog (League_Info.Selected_Index
    // the chosen player, -1 on cancel), the add-to-roster dialog (Selected_Index,
    // Selected_Team and Selected_Salary of League_Info, Selected_Team preset by
    // the caller) and the information window of Program_Settings.MasterIndex.
    virtual void Show_Roster_Find_Dialog() {}
    virtual void Show_Add_Roster_Dialog() {}
    virtual void Show_Roster_Info_Window() {}

    // ----- The find-player dialog of the picks screen (the draft board's is
    // the dialog port's Locate_Draft), shown modally; the answer is in
    // League_Info when the call returns (Selected_Index: the player, -1 when
    // cancelled).
    virtual void Show_Picks_Find_Dialog() {}

    // ----- The commissioner board, the one window that stays open beside the main window.
    virtual void Close_Commish_Window() {}
    virtual void Fill_Commish_Grid() {}
    virtual void Setup_Commish_Grid() {}
    // The "Commissioner" command: opens the board, or brings the open one to the front.
    virtual void Show_Commish_Window() {}
};
