#pragma once

#include <cstdint>

// Every team's money figures, left in the per-team arrays of League_Info
// (elements 1 to Number_Teams; element 0 is never written).
namespace Value_Module {

// Roster spots per team that the budget must fill: the active spots, plus the
// bench and reserve spots whose salaries count against the budget. 0 on failure.
int64_t Number_Players_Needed();
// Slots, salary, value, money left, average per open spot, largest bid, profit
// and expected team value of every team. Run after the inflation pair.
void Get_Budget_Info();
// The draft needs panel's figures: slots, money spent (from the roster table
// alone), money left, average per open place and largest bid of every team.
void Get_Draft_Needs_Info();

} // namespace Value_Module
