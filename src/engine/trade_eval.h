#pragma once

#include "app/outcome.h"

#include <cstdint>

// The pending trade of the trade screen: the players in the league's
// Trade_Eval table, at most one row per player.
namespace Global_Module {

// Puts the player into the trade for the team that gives him up, unless he is
// already in it (Done either way). The lead position is not stored: every row
// has Position 0. A refused insert shows "ERROR IN TRADE EVAL"; a refused
// read is Failed without a message; no player (below 1) is Not_Found. Any
// other failure shows "Error in Global_Module.Trade_Add_Player".
Outcome Trade_Add_Player(int64_t player, int64_t team, int64_t leadPosition);
// Takes out every player who is no longer on any roster, in one transaction.
// Failed after "DB Error in Global_Module.Trade_Clean_Table" for a refused
// statement or "Error in ..." for any other failure.
Outcome Trade_Clean_Table();
// Takes the player out of the trade (Done also when he was not in it). A
// refused delete shows "DB Error in Trade Eval"; a refused read is Failed
// without a message; no player (below 1) is Not_Found. Any other failure
// shows "Error in Global_Module.Trade_Remove_Player".
Outcome Trade_Remove_Player(int64_t player);

} // namespace Global_Module
