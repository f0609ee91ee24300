#pragma once

#include "app/outcome.h"

#include <cstdint>

// The roster shape of the loaded league: slot numbers and slot groups, and the
// adding and removing of one slot of a roster position.
namespace Global_Module {

// League_Info.Roster_Start and Roster_End of the slot groups 0 to 9 from the
// slot counts League_Info.Roster_Positions(1..12).
void Set_Roster_Position_Length();

// The four changes below run in one transaction each and show one message
// when they fail: "DB Error in <routine>" for a refused statement, "Error in
// <routine>" for a position out of range or any other failure, or the
// reason the change cannot be made; League_Info is then as before. Done when
// the change was made.

// Changes the slot count of one position (1..12) by delta in the Positions
// table and in League_Info, and recomputes slot groups and roster sizes.
Outcome Adjust_Roster_Positions(int64_t position, int64_t delta);
// One more slot of the position on every team and one more round of picks.
Outcome Position_Add(int64_t position);
// One slot less of the position and the last round of picks gone; players of
// the removed slot are given new slots where there are free ones. Its
// messages name it "Position_Remove", without the module.
Outcome Position_Remove(int64_t position);
// Gives each player waiting above slot 99 a free slot of his team, if any.
Outcome ReSlot_Players();

} // namespace Global_Module
