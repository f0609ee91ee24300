#pragma once

#include "app/outcome.h"

#include <cstdint>

// Adding a team at the end of the loaded league and deleting a chosen team,
// with its picks, keeping League_Info in step with the file.
namespace Setup_Module {

constexpr int64_t Max_League_Teams = 30;

// Asks first (Declined when the user says no); Done when a team was added. A
// league of 30 teams shows "Maximum of 30 teams allowed" (Failed); a change
// that is not kept shows "DB Error in Setup_Module.Add_Team_To_League", an
// unexpected failure "Error in Setup_Module.Add_Team_To_League" (Failed).
Outcome Add_Team_To_League();
// Asks first (Declined when the user says no); Done when team `team`
// (1..Number_Teams) was deleted. A refusal (too few teams, no team chosen,
// traded picks) shows why (Failed); a change that is not kept shows "DB Error
// in Setup_Module.Delete_Team_From_League", an unexpected failure "Error in
// Setup_Module.Delete_Team_From_League" (Failed).
Outcome Delete_Team_From_League(int64_t team);

// The two writers of an added team n, on the shared connection, inside the
// caller's transaction. Failed on a database error, showing nothing; an
// unexpected failure shows "Error in Setup_Module.<routine>" (Failed).
Outcome Add_Team_Rotis_Table(int64_t team);
Outcome Add_Draft_Picks_Team(int64_t team);

} // namespace Setup_Module
