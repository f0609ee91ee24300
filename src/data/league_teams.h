#pragma once

#include <cstdint>

// Adding a team at the end of the loaded league and deleting a chosen team,
// with its picks, keeping League_Info in step with the file.
namespace Setup_Module {

constexpr int64_t Max_League_Teams = 30;

// Asks first; true when a team was added.
bool Add_Team_To_League();
// Asks first; true when team `team` (1..Number_Teams) was deleted.
bool Delete_Team_From_League(int64_t team);

// The two writers of an added team n, on the shared connection, inside the
// caller's transaction. False on a database error.
bool Add_Team_Rotis_Table(int64_t team);
bool Add_Draft_Picks_Team(int64_t team);

} // namespace Setup_Module
