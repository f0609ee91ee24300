#pragma once

#include "engine/single_matrix.h"

#include <cstdint>

// Projected rotisserie standings from the league totals (Team_Stats).
namespace Value_Module {

// Standings points, (team 1..Number_Teams, column): columns 1 to the category
// count hold the points per category, 33 the total, 35 a copy of the total
// that the final sort reads. Created with upper bounds (1, 35); callers resize
// it to (Number_Teams, 35) before Calc_Roto_Standings.
extern SingleMatrix Points;

// Ranks the teams in every category (tied teams share the average of their
// places), weights the place points by the category's scoring weight, totals
// the categories weighted above 0.02 and leaves Variables_Module::e listing
// the teams from the highest total to the lowest.
void Calc_Roto_Standings();
// Reorders e(first..last) so that table(e(k), column) runs high to low
// (descending) or low to high; the table itself is not changed. Returns 0.
float Quick_Sort_Single(int64_t first, int64_t last, int64_t column, bool descending, SingleMatrix &table);
// e(t) = t for t = 1 to count. Has no handler of its own.
void Reset_E(int64_t count);

} // namespace Value_Module
