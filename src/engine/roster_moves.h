#pragma once

#include <cstdint>

// Moves of rostered players between roster slots and teams, as the rosters
// screen's drag and drop makes them: a player to an empty slot of his own or
// of another team, or two players exchanging places. The rows are rewritten
// through the roster row readers and writers (DB_Functions), with
// Global_Module::Player_Info entries 1 and 2 holding the two sides.
namespace Roster_Moves {

// One drop: the dragged player and the slot and team he stood in, the player
// in the slot he was dropped on (0 for an empty slot) and that slot and team.
struct Move {
    int64_t Player = 0;
    int64_t From_Slot = 0;
    int64_t From_Team = 0;
    int64_t Other_Player = 0;
    int64_t To_Slot = 0;
    int64_t To_Team = 0;
};

// What the move wrote: the roster status each player takes in his new slot.
// Moved is false when nothing was written.
struct Result {
    bool Moved = false;
    int64_t Player_Status = 0;
    int64_t Other_Status = 0;
};

// Rewrites the Rosters rows of a drop, each moved player's roster status
// re-derived for his new slot (Draft_Module::Get_New_Roster_Status):
//   - an exchange within one team: each player keeps his pick row and takes
//     the other's slot;
//   - an exchange across teams: each row keeps its pick and receives the
//     other player's record at the slot of the player who was there;
//   - to an empty slot of the same team: the player's row gets the new slot;
//   - to an empty slot of another team: the player's row becomes an open pick
//     and he fills that team's open pick (Draft_Module::Get_Players_New_Overall,
//     his own round first).
// All rows change in one transaction or none does: a team with no open pick
// shows Draft_Module::Team_Full_Text, a player whose pick cannot be read
// changes nothing, and a failed write shows its own message and is rolled
// back, so no player ends on no roster or on two.
Result Swap_Players(const Move &move);

} // namespace Roster_Moves
