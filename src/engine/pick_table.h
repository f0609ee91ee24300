#pragma once

#include "app/outcome.h"

#include <cstdint>
#include <vector>

// Small operations on the league's pick table Rosters that several screens
// share: the pick on the clock, the last round, and the skip mark of a pick.
namespace Global_Module {

// New_Pick.Overall, Original, Round and Owner of the open pick with the lowest
// overall number; all four 0 when no pick is open.
void Get_Next_Pick_Overall();
// New_Pick.Round, Lower and Higher of the last round of the draft.
void Get_Snake_Row_Info();
// True when no pick from New_Pick.Lower to Higher holds a player.
bool Check_Picks_Last_Row_Player();
// True when the picks from New_Pick.Lower to Higher are one per team, owners 1..Number_Teams.
bool Check_Picks_Last_Row_Trade();
// Flips the skip mark of the pick with this overall number. A refused write
// shows "DB Error in Global_Module.Toggle_Skip_Pick"; a refused read shows
// nothing (Failed), and no such pick is Not_Found. Without a connection or a
// loaded league the failure passes to the caller, whose handler reports it.
Outcome Toggle_Skip_Pick(int64_t overall);

// Renumbers the teams to a new draft order, in one transaction. Element k of
// new_number is the new number of the team numbered k now (element 0 unused).
// Shows "Error in Global_Module.Reorder_Teams" for an order that is no
// permutation of the teams or for tables it cannot renumber, and
// "DB Error in ..." for a refused statement; either way nothing is changed.
Outcome Reorder_Teams(const std::vector<int64_t> &new_number);

} // namespace Global_Module

#include "data/db/database.h"

#include <optional>

// The same questions for routines that compose them into a transaction of
// their own: no message, and no answer (nullopt) on a database error.
namespace Pick_Table {

struct Last_Round {
    int64_t Round = 0;
    int64_t Lower = 0;
    int64_t Higher = 0;
};

std::optional<Last_Round> Read_Last_Round(Db::Database &database);
std::optional<bool> Last_Round_Free(Db::Database &database, int64_t lower, int64_t higher);
std::optional<bool> Last_Round_One_Per_Team(Db::Database &database, int64_t lower, int64_t higher,
                                            int64_t teams);

} // namespace Pick_Table
