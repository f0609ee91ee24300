#pragma once

#include "app/outcome.h"

#include <cstdint>

// The value screen's writers of the league's valuation parameters kept outside
// its Settings row (Global_Module::Save_League_Setting writes those): the
// position fudge factors and the per-category parameters. Each writes the
// league file and the in-memory copy the valuation reads together, the file
// first, so that a failed write leaves both as they were. They show nothing:
// the caller reports an outcome other than Done.
namespace Value_Module {

// Position factors in percent: 1 to 500, 100 leaves a value as it is.
constexpr int64_t Fudge_Minimum = 1;
constexpr int64_t Fudge_Maximum = 500;
constexpr int64_t Fudge_Neutral = 100;

// Stores the factor of position 1..5 in its Fudge_Factor row (a missing row is
// added) and in League_Info.Fudge_Factor. A position outside 1..5 is Not_Found.
Outcome Save_Fudge_Factor(int64_t position, int64_t percent);
// Sets every Fudge_Factor row, and positions 1..5 in memory, to 100.
Outcome Reset_Fudge_Factors();

// The columns of Stat_Categories the value screen edits, each with the
// same-named array of BCAT.
enum class Category_Parameter { Scoring, SGP_Denom, SGP_Total, SGP_Mean, Weight };

// The BCAT position (1..16) of the counted category with that CatIndex; 0 when
// the loaded league counts no such category.
int64_t Category_Position(int64_t catIndex);
// Stores the value in the category's Stat_Categories row and at its BCAT
// position. Not_Found, with nothing written, for a category the loaded league
// does not count; Failed when the row could not be written.
Outcome Save_Category_Parameter(int64_t catIndex, Category_Parameter which, double value);

} // namespace Value_Module
