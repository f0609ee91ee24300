#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// A player's flag letters: "A" to "H" in Players.System_Flags of the player
// database, "I" and "J" in the league's League_Flags table. "G" and "H"
// exclude each other.
namespace Global_Module {

// The flag string with the letter appended unless it already occurs; trimmed.
QString Add_Flag(const QString &flags, const QString &letter);
// The flag string without any occurrence of the letter.
QString Remove_Flag(const QString &flags, const QString &letter);
// Sets the letter, or removes it when the player has it and toggle is true, and
// returns the player's full flag string (system flags, then league flags) as
// stored afterwards. A refused write shows "DB Error in
// Global_Module.Player_Flags_Change". Without a connection or a loaded league
// the failure passes to the caller, whose handler reports it.
QString Player_Flags_Change(int64_t player, const QString &letter, bool toggle);
// Removes all ten flags of the player: first those of the player database,
// then those of the league file, each file in its own unit, so that running it
// again completes an interrupted clear. Shows "Error Clearing Player Flags."
// when either is refused, "Error in Global_Module.Player_Flags_Clear" for
// any other failure; Done when both were cleared (or for no player, below 1).
Outcome Player_Flags_Clear(int64_t player);

} // namespace Global_Module
