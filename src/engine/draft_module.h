#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// The draft: choosing a roster slot, writing a pick with its status, contract
// and salary, and emptying a player's old pick. Everything runs on the shared
// connection and the shared league object.
namespace Draft_Module {

// Message shown when a team has no free slot or no open pick.
extern const QString Team_Full_Text; // "Team is full, no open roster spot"

// The roster slot a player of these positions takes on the team: his own slot
// when he already holds one there, else the first free slot by position
// preference. -1 when the team has no free slot or on any failure.
int64_t Find_Roster_Slot(const QString &position, int64_t team, int64_t player);

// A pick as a draft screen enters it: the player, the team that takes him at
// this salary, his roster slot on that team, and the pick (0: the team's next
// open pick).
struct Pick_Entry {
    int64_t Player = 0;
    int64_t Team = 0;
    float Salary = 0.0f;
    int64_t Slot = 0;
    int64_t Overall = 0;
};

// Writes the pick. A player already on that team only gets his status and
// salary updated. Moving a player from another team empties his old pick in
// the same transaction. Done clears League_Info's drafting selection; Failed,
// with the league file unchanged, when the pick cannot be made: no league
// loaded, a player the player database does not hold, a slot the team does
// not have (slot -1, the slot search's answer for a full team, shows
// Team_Full_Text), a salary that is no finite number. A failure shows one
// message: "Error in Draft_Module.Draft_Player", "DB Error in ..." for a
// refused statement, or Team_Full_Text.
Outcome Draft_Player(const Pick_Entry &pick);

// The pick an add-player dialog asked for: the player drafted for the team at
// the salary, in a slot searched from position, into the pick numbered
// overall (0: the team's next open pick). Nothing happens (Failed, no
// message) without a team (below 1) or with a cancelled price; a team with no
// free slot clears the drafting selection and shows Team_Full_Text. Otherwise
// as Draft_Player.
Outcome Draft_Selected_Player(int64_t player, int64_t team, const QString &position, float salary,
                              int64_t overall);

// Owner of the first pick holding the player; 0 when none.
int64_t Find_Player_In_Rosters(int64_t player);
// The overall pick the team uses for a new player (round 0: any round); 0 when
// the team has no open pick.
int64_t Get_Players_New_Overall(int64_t team, int64_t round);
// Sets the roster status and salary of the player's pick. Shows nothing but a
// failure escaping its own handler; Not_Found when the player holds no pick,
// Failed (nothing written) for a salary that is no finite number.
Outcome Update_Keeper_And_Salary(int64_t player, int64_t status, float salary);

// Roster status rules of the three roster phases.
int64_t Get_New_Roster_Status(int64_t slot, int64_t status);
int64_t Get_Default_Contract(int64_t slot);

// Empties the drafting columns of the pick that holds the player. Shows
// "DB Error in Draft_Module.Reset_Draft_Pick" when the pick cannot be
// emptied; Not_Found when the player holds no pick.
Outcome Reset_Draft_Pick(int64_t player);

// The draft screen's choices for the shared SQL filters, for the pool chosen
// on the draft screen (League_Info.Selected_Pool).
int64_t Calculate_Draft_Grid_Pool(int64_t pool);
int64_t Get_League_Filter_Index(int64_t pool);
QString Calculate_Draft_Grid_Status();

} // namespace Draft_Module
