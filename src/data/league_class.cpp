/*
 * Adds up the team budgets from element 1, capping the team count at 30, the last index of
 * Team_Budget.
 */
#include "data/league_class.h"

#include "app/global_module.h"

void LeagueClass::Calc_League_Budget()
{
    LeagueClass &league = *Global_Module::League_Info;
    double total = 0.0;
    const int64_t teams = std::min<int64_t>(league.Number_Teams, int64_t(league.Team_Budget.size()) - 1);
    for (int64_t i = 1; i <= teams; ++i)
        total += double(league.Team_Budget[size_t(i)]);
    league.Budget = float(total);
}
