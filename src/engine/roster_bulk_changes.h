#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// The rosters screen's league-wide roster functions: taking the players of a
// slot group off every team's roster, and giving the players of a slot group
// one roster status. Each change is one statement; the slot ranges are read
// from League_Info when asked.
namespace Roster_Bulk_Changes {

struct Slot_Range {
    int64_t First = 0;
    int64_t Last = -1;
};
Slot_Range All_Slots();
Slot_Range Active_Slots();
Slot_Range Bench_Slots();
Slot_Range Reserve_Slots();

// The clears by button, 0 to 5: all players, active, bench, reserves,
// unfrozen (status 0, any slot), active except keepers.
inline constexpr int Clear_Count = 6;
struct Clear_Button {
    QString Caption;
    QString Question;
};
Clear_Button Clear_Of(int index);
// The rows of the rosters grid the clear empties.
Slot_Range Clear_Rows(int index);
// Runs the clear; a refused statement is shown by the clearing service.
Outcome Clear(int index);

// The status changes by button, 0 to 3: active > keeper (1), bench > bench
// (5), bench > bench paid (6), reserve > reserve (7).
inline constexpr int Status_Count = 4;
struct Status_Button {
    QString Caption;
    QString Question;
    int64_t Status = 0;
};
Status_Button Status_Of(int index);
Slot_Range Status_Rows(int index);
// Every Rosters row of a slot from first to last gets the status. A refused
// write shows "DB Error in Options_Roster.Update_Status" and answers Failed.
Outcome Update_Status(int64_t status, int64_t first, int64_t last);

// Inflation, inflated values and the teams' budgets of the current season
// computed again after a change.
void Recalculate_Money();

} // namespace Roster_Bulk_Changes
