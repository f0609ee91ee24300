#pragma once

#include "data/db/database.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

// The draft's pick rows in the league's Rosters table: one row per round and
// team, Overall numbered 1..rounds x teams with round r in the block
// (r - 1) x teams + 1 .. r x teams.
namespace Setup_Module {

enum class Pick_Pattern { Snake, Straight, Third_Round_Reversal };

// Draft types 0, 1 and 4 lay out in snake order, 2 straight, 3 third-round
// reversal; any other type has no pattern.
std::optional<Pick_Pattern> Pick_Pattern_Of(int64_t draftType);
// In a forward round team 1 picks first.
bool Is_Forward_Round(Pick_Pattern pattern, int64_t round);
int64_t Overall_Pick(Pick_Pattern pattern, int64_t round, int64_t team, int64_t teams);

// Insert the pick rows of rounds first..last for teams 1..teams, numbering on
// from teams x (first - 1). Open no transaction; Done when every insert
// worked, else Failed. Show nothing.
Outcome Set_Draft_Picks_Snake(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams);
Outcome Set_Draft_Picks_Straight(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams);
Outcome Set_Draft_Picks_Third(Db::Database &db, int64_t firstRound, int64_t lastRound, int64_t teams);
// The insert routine of the draft type; Not_Found for a type without a
// pattern. Shows nothing.
Outcome Set_Draft_Picks_For_Type(Db::Database &db, int64_t draftType, int64_t firstRound, int64_t lastRound,
                                 int64_t teams);

// Thrown when Rosters does not hold exactly one row per round and team.
struct Pick_Layout_Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes Overall of every row by the pattern, walking the rows by round and
// original team. Opens no transaction. Throws Pick_Layout_Error (before writing
// anything) when the rows do not match rounds x teams; Failed on a database
// error. Shows nothing.
Outcome Renumber_Picks(Db::Database &db, Pick_Pattern pattern, int64_t rounds, int64_t teams);

// Renumbers all picks on the shared connection for a new draft type, in one
// transaction. Only Overall changes, so traded picks keep their holders. Shows
// "DB Error in Setup_Module.Set_Overall_Picks" when it is not kept, or "Error
// in Setup_Module.Set_Overall_Picks" for an unexpected failure, such as a draft
// type without a pattern or rows that do not match (Failed).
Outcome Set_Overall_Picks(int64_t draftType, int64_t rounds, int64_t teams);

// Turns the order of one round around within its block of numbers, on the
// shared connection, in one transaction. Shows "DB Error in
// Setup_Module.Reverse_Round" when the round cannot be read or the change is
// not kept (Failed). Throws std::out_of_range for a round of more than 30
// picks, and std::runtime_error without a shared connection.
Outcome Reverse_Round(int64_t round);

} // namespace Setup_Module
