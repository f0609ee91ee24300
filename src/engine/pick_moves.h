#pragma once

#include "app/outcome.h"
#include "data/db/database.h"
#include "engine/player_transfer_class.h"

#include <cstdint>

// Moving a drafted player from his pick into another, open pick, whoever owns
// it: the team that owns the pick he lands on is his team from then on. The
// form a routine composes into a transaction of its own: it shows nothing and
// tells the caller what happened; the caller rolls back on anything but Done.
namespace Pick_Moves {

// Empties the player's pick (from.Overall) and writes his record (from: player,
// contract, pick number, money figures, flag) into the open pick numbered
// `to`, in the given slot and roster status; both picks end unskipped. Failed,
// with nothing written by this call, when the target pick holds a player or
// the origin pick does not hold this one; Not_Found when either pick is not
// there.
Outcome Move_To_Open_Pick(Db::Database &database, const PlayerTransferClass &from, int64_t to, int64_t slot,
                          int64_t keeper);

} // namespace Pick_Moves
