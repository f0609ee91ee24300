#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

// What the grid classes call of the subsystems that sit on top of them or
// beside them: the pick-entry pop-ups, the goal dialog, the roster writers, the
// inflation and budget routines, the rosters screen, the status bar, the
// commissioner board and two statistics helpers. Each subsystem sets its entries
// when it starts; an entry that is needed and not set is a failure of the
// calling routine (and reported by it like any other).
namespace Grid_Hooks {

// Modal pop-ups. Each leaves its answer in the dialog fields of League_Info and
// its own rectangle in Variables_Module::EraseX .. EraseH.
extern std::function<void()> Select_Status_Window;
extern std::function<void()> Select_Salary_Window;
extern std::function<void()> Select_Salary_Contract;
extern std::function<void()> Category_Goal;

// Roster table writers (draft and roster engine).
extern std::function<void(int64_t playerIndex)> Delete_Player_Roster_File;
extern std::function<void(int64_t playerIndex, const QString &column, const QString &value)>
    Roster_Update_Table;

// Inflation and budget figures.
extern std::function<void(int64_t season)> Calculate_Inflation;
extern std::function<void(int64_t season)> Calculate_Inflated_Values;
extern std::function<void()> Get_Budget_Info;

// Main window, rosters screen and commissioner board.
extern std::function<void()> Roster_Post_Budget_Info;
extern std::function<void()> Roster_Show_Eligible_Pos;
extern std::function<void()> Update_Status_Bar;
extern std::function<void()> Fill_Commish_Grid;

// Statistics helpers of the valuation engine: a per-game rate (count, total)
// and a shooting percentage (attempts, made). Until the engine sets them they
// work as the engine's own routines are specified to.
extern std::function<double(int64_t count, int64_t total)> Calculate_Rate_Stats;
extern std::function<double(int64_t attempts, int64_t made)> Calculate_Shooting_Pct;

// Puts every entry back as at start (tests).
void Reset();

// Calls a hook that must be set; an unset one throws std::runtime_error naming it.
template <typename F, typename... Args> auto Call(const F &hook, const char *name, Args &&...args)
{
    if (!hook)
        throw std::runtime_error(std::string("grid hook not set: ") + name);
    return hook(std::forward<Args>(args)...);
}

} // namespace Grid_Hooks
