#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <cstdint>

// The player editor's writes: one field of a player's row (or of his season
// row) at a time, every value bound, the column names the program's own. Each
// write shows nothing and answers whether the database kept it; the screen
// runs it as a unit of work that reports a refusal, and then shows what is
// stored. The LP toggle, which writes both files, reports its own failures.
namespace Editor_Stores {

// ----- Names.
// A typed name in the stored form "Last,First": an empty name is
// "Player,Blank"; at most 25 characters; the parts around the first comma
// trimmed; a name without a comma gets one at its end. Letter case is kept.
QString Clean_Player_Name(const QString &name);
// Each word's first letter in upper case, its other letters in lower case; a
// letter after a blank, a hyphen, an apostrophe or a period begins a word.
QString Title_Case(const QString &text);
// The name of a new player: "Last,First" in title case, at most 27
// characters, runs of two or three apostrophes made one.
QString New_Player_Name(const QString &last, const QString &first);
// Whether the new-player dialog's answers make a player: a name longer than
// 3 characters, a team and a position chosen.
bool New_Player_Usable(const QString &name, int64_t team, int64_t position);

// ----- Fields of Players.
Outcome Store_Player_Field(int64_t player, const QString &column, const QVariant &value);
// The stored value (invalid for NULL); Not_Found when no player has the key.
Outcome Read_Player_Field(int64_t player, const QString &column, QVariant &value);
// A marker (R12, NoImport) becomes |v - 1| of its stored value v: 0 and 1 swap.
Outcome Toggle_Player_Marker(int64_t player, const QString &column);
// The status with the R12 marker that goes with it: set for the statuses 0
// to 3, cleared for 4 to 7.
Outcome Store_Status(int64_t player, int64_t status);
// The team index of a season's team column.
Outcome Store_NBA_Team(int64_t season, int64_t player, int64_t team);
// One of MPOS, IPOS, XPOS1..4; the main position is never left blank (a
// blank becomes "SF"). The code written is left in stored.
Outcome Store_Position(int64_t player, const QString &column, const QString &code, QString &stored);

// ----- The league's LP list and the LP marker.
// One LP_List row for the player (any he had before are replaced), in one
// transaction. Shows "DB Error in Main_Form.LP_List_Add" when the database
// refuses it.
Outcome LP_List_Add(int64_t player);
// Removes every LP_List row of the player. Shows "Database error, could not
// remove player from LP List." when the database refuses.
Outcome LP_List_Remove(int64_t player);
// Switches the player's LP marker: the league's list first, then the
// marker, each kept on its own, so that an interruption between the two
// leaves the list right (the marker is rebuilt from it at every league load).
// Shows its own messages; "DB Error in <where>" when the marker is refused.
// Not_Found when the player has no row; Failed when nothing, or only the
// list, changed.
Outcome Toggle_LP(int64_t player, const QString &where);

// ----- A season's statistics.
// Writes one statistic of the player's season row. oldRatio is set first to
// the row's stored DRB / ORB (0 without offensive rebounds), read before the
// write; Not_Found when the player has no row in that season.
Outcome Store_Statistic(int64_t season, int64_t player, const QString &field, double value, double &oldRatio);

} // namespace Editor_Stores
