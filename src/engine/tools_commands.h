#pragma once

#include "app/outcome.h"

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>

// The one-shot commands of the tools screen that change the databases: the
// users' notes and the player flags emptied, and the pick order of a range of
// rounds turned around. Each reports its own database failure.
namespace Tools_Commands {

// Empties every player's notes. Failed (nothing changed, no message: the
// caller names the step) when the update failed.
Outcome Clear_User_Notes(Db::Database &db);

// Empties every player's database-wide flags and deletes the loaded league's
// flags, together or not at all: "DB Error in Clear System Flags" or "DB Error
// in Clear League Flags", naming the statement that failed.
Outcome Clear_Flags(Db::Database &db);

// A round field's number: digits read as a whole number, anything else 0.
int64_t Round_Number(const QString &text);
// A range of rounds is valid within the league's roster size.
bool Rounds_Valid(int64_t first, int64_t last, int64_t rosterSize);

// Reverses the overall order within each round first..last on the shared
// connection, all rounds kept or none. Expects a valid range.
Outcome Reverse_Rounds(int64_t first, int64_t last);

} // namespace Tools_Commands
