#pragma once

#include "app/outcome.h"

#include <cstdint>

// What a drop on the pick board changes in the league's pick table Rosters:
// the pick records of the two sides (Player_Info(1), the dragged pick, and
// Player_Info(2), the pick it was dropped on), the exchange of their contents,
// of their owners, and of their places in the draft order. Each exchange is one
// transaction: it is kept whole or not at all, so no two picks end with one
// owner and no player ends on no roster. Nothing here touches the board.
namespace Picks_Swaps {

// Reads the pick numbered `overall` into Player_Info(which): its Rosters row
// and, for a drafted pick, the player's eligible positions (an open pick gets
// an empty Position). Name and Skip keep their values. Shows nothing when the
// pick cannot be read (Failed) and "Error in Main_Form.Get_Player_Info_Overall"
// when it is not there (Not_Found) or on any other failure (Failed); the record
// is then not to be used.
Outcome Get_Player_Info_Overall(int64_t which, int64_t overall);
// The same read without the positions; overall 0 empties the record's pick
// fields. Nothing calls it; kept beside its twin for the routines to come.
Outcome Get_Rosters_Info_Overall(int64_t which, int64_t overall);

// Exchanges the contents of the two picks of Player_Info(1) and (2), given the
// player indexes their board cells carry (0 for an open pick): a drafted player
// dropped on an open pick moves there (into a free slot of the new owner when
// the owners differ), two drafted players change picks, two open picks of
// different owners exchange owners. Not_Found, silently, when the drop changes
// nothing (an open pick onto a drafted one, two open picks of one owner, no
// free slot for a player moving to another owner). A refused write shows
// "DB Error in Main_Form.Swap_Picks_And_Players" and keeps nothing (Failed).
Outcome Swap_Picks_And_Players(int64_t originPlayer, int64_t targetPlayer);

// Exchanges the overall numbers of two picks of one round; Failed, with nothing
// written, for picks of different rounds, a pick that is not there or a query
// that fails (no message), and after "DB Error in Main_Form.Swap_Overall_Picks"
// for a refused write.
Outcome Swap_Overall_Picks(int64_t overallA, int64_t overallB);

// Exchanges the owners of the picks of Player_Info(1) and (2). Silent when a
// pick cannot be read (Failed) or is not there (Not_Found); a refused write
// shows "DB Error in Main_Form.Picks_Swap_Owners" and keeps neither owner.
Outcome Picks_Swap_Owners();

} // namespace Picks_Swaps
