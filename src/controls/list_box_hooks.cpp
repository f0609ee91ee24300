#include "controls/list_box_hooks.h"

#include <cmath>

namespace Grid_Hooks {

namespace {

// total / count, as a whole number of hundredths rounded half away from zero,
// held at single precision; 0 without games.
double Default_Rate_Stats(int64_t count, int64_t total)
{
    if (count <= 0)
        return 0;
    const double hundredths = std::round(double(total) / double(count) * 100.0);
    return double(float(hundredths * 0.01));
}

// made / attempts as a percentage with two decimals, held at single precision;
// 0 without attempts.
double Default_Shooting_Pct(int64_t attempts, int64_t made)
{
    if (attempts <= 0)
        return 0;
    const double hundredths = std::round(double(made) / double(attempts) * 10000.0);
    return double(float(hundredths * 0.01));
}

} // namespace

std::function<void()> Select_Status_Window;
std::function<void()> Select_Salary_Window;
std::function<void()> Select_Salary_Contract;
std::function<void()> Category_Goal;
std::function<void(int64_t)> Delete_Player_Roster_File;
std::function<void(int64_t, const QString &, const QString &)> Roster_Update_Table;
std::function<void(int64_t)> Calculate_Inflation;
std::function<void(int64_t)> Calculate_Inflated_Values;
std::function<void()> Get_Budget_Info;
std::function<void()> Roster_Post_Budget_Info;
std::function<void()> Roster_Show_Eligible_Pos;
std::function<void()> Update_Status_Bar;
std::function<void()> Fill_Commish_Grid;
std::function<double(int64_t, int64_t)> Calculate_Rate_Stats = Default_Rate_Stats;
std::function<double(int64_t, int64_t)> Calculate_Shooting_Pct = Default_Shooting_Pct;

void Reset()
{
    Select_Status_Window = nullptr;
    Select_Salary_Window = nullptr;
    Select_Salary_Contract = nullptr;
    Category_Goal = nullptr;
    Delete_Player_Roster_File = nullptr;
    Roster_Update_Table = nullptr;
    Calculate_Inflation = nullptr;
    Calculate_Inflated_Values = nullptr;
    Get_Budget_Info = nullptr;
    Roster_Post_Budget_Info = nullptr;
    Roster_Show_Eligible_Pos = nullptr;
    Update_Status_Bar = nullptr;
    Fill_Commish_Grid = nullptr;
    Calculate_Rate_Stats = Default_Rate_Stats;
    Calculate_Shooting_Pct = Default_Shooting_Pct;
}

} // namespace Grid_Hooks
