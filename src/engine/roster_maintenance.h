#pragma once

#include "app/outcome.h"

#include <cstdint>

// Upkeep of the league's rosters and of the draft entry in progress.
namespace Utility_Functions {

// Resets the pick selection of League_Info: pick, player and team -1, salary
// -99.0, position empty.
void Clear_Drafting_Flags();
// The three clears run one statement each; Done when it was done. A refused
// statement shows "DB Error in Utility_Functions.<routine>".
// Empties every roster entry whose slot lies from first to last.
Outcome Clear_League_Rosters(int64_t first, int64_t last);
// The same, except keepers (status 1).
Outcome Clear_League_Except_Keepers(int64_t first, int64_t last);
// Empties every entry with status 0 (unfrozen); open picks lose their skip mark.
Outcome Clear_League_Unfreeze();
// Repairs a league file whose Settings or Rosters table gained duplicated rows,
// in one transaction. Failed after "DB Error in
// Utility_Functions.Fix_Roster_Duplication" for a refused statement or "Error
// in ..." without a roster shape or for any other failure.
Outcome Fix_Roster_Duplication();
// Lists every team slot that holds more than one player in the main window's
// stacked-slot list.
void Check_Roster_Stacked();

} // namespace Utility_Functions
