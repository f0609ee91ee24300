#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>

// The checks of the database integrity report: counts of the player database
// and of the loaded league's file, with a warning line for each league table
// found in a damaged state. Only reads.
namespace Setup_Module {

// The report's text, as the integrity window shows it: the players, the
// players with statistics in each of the five seasons, the Settings rows and
// the picks numbered first overall, then the warnings ("*** Settings Table
// issue, contact Tech Support", "*** Roster duplication issue, contact Tech
// Support", and "*** Roster slot issue, contact Tech Support" when a pick
// stores a slot no roster has). When any query fails, or no league is loaded,
// the whole text is "Error in Query, could not perform one of the checks."
QString Database_Integrity_Report();

// The number of picks of the loaded league whose stored slot is none a pick
// can hold: not 0 (no slot), not one of the team's slots, not a waiting
// slot (100 to 120). Nothing on a database error.
std::optional<int64_t> Roster_Slots_Out_Of_Range(Db::Database &db);

} // namespace Setup_Module
