/*
 * Holds the function slots through which the grid code reaches other subsystems, and the routine
 * that restores them. Five slots start out bound to engine routines; the others are empty until
 * something assigns them, and Grid_Hooks::Call throws when handed an empty one.
 */
#include "controls/list_box_hooks.h"

#include "engine/budget.h"
#include "engine/calculations.h"
#include "engine/inflation.h"

namespace Grid_Hooks {

std::function<void()> Select_Status_Window;
std::function<void()> Select_Salary_Window;
std::function<void()> Select_Salary_Contract;
std::function<void()> Category_Goal;
std::function<void(int64_t)> Delete_Player_Roster_File;
std::function<void(int64_t, const QString &, const QString &)> Roster_Update_Table;
std::function<void(int64_t)> Calculate_Inflation = Value_Module::Calculate_Inflation;
std::function<void(int64_t)> Calculate_Inflated_Values = Value_Module::Calculate_Inflated_Values;
std::function<void()> Get_Budget_Info = Value_Module::Get_Budget_Info;
std::function<void()> Roster_Post_Budget_Info;
std::function<void()> Roster_Show_Eligible_Pos;
std::function<void()> Update_Status_Bar;
std::function<void()> Fill_Commish_Grid;
std::function<double(int64_t, int64_t)> Calculate_Rate_Stats = Calculations::Calculate_Rate_Stats;
std::function<double(int64_t, int64_t)> Calculate_Shooting_Pct = Calculations::Calculate_Shooting_Pct;

// Repeats the initial values above by hand, so a slot added or rebound there has to be changed
// here as well, or it would keep its last handler after a reset. Assigning nullptr empties a
// std::function and releases whatever it had captured.
void Reset()
{
    Select_Status_Window = nullptr;
    Select_Salary_Window = nullptr;
    Select_Salary_Contract = nullptr;
    Category_Goal = nullptr;
    Delete_Player_Roster_File = nullptr;
    Roster_Update_Table = nullptr;
    Calculate_Inflation = Value_Module::Calculate_Inflation;
    Calculate_Inflated_Values = Value_Module::Calculate_Inflated_Values;
    Get_Budget_Info = Value_Module::Get_Budget_Info;
    Roster_Post_Budget_Info = nullptr;
    Roster_Show_Eligible_Pos = nullptr;
    Update_Status_Bar = nullptr;
    Fill_Commish_Grid = nullptr;
    Calculate_Rate_Stats = Calculations::Calculate_Rate_Stats;
    Calculate_Shooting_Pct = Calculations::Calculate_Shooting_Pct;
}

} // namespace Grid_Hooks
