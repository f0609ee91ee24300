#pragma once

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
// returns the player's full flag string (system flags, then league flags).
QString Player_Flags_Change(int64_t player, const QString &letter, bool toggle);
// Removes all ten flags of the player.
void Player_Flags_Clear(int64_t player);

} // namespace Global_Module
