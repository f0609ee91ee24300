#pragma once

// What the league routines use of the draft engine, declared the same way by
// its own module.
namespace Global_Module {

// League_Info.Roster_Start and Roster_End of the slot groups from the slot
// counts League_Info.Roster_Positions(1..12).
void Set_Roster_Position_Length();

} // namespace Global_Module
