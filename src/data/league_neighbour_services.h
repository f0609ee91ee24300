#pragma once

#include <QtCore/QString>
#include <vector>

// What the league routines use of the reference tables and of the draft engine.
// Declared the same way by their own modules; repeated here so that the league
// routines do not depend on those modules' other headers.
namespace Setup_Module {

// Default roster flag lists of a new league (0 empty, 1 to 3).
extern std::vector<QString> Defaults_Roster_Flags;

// Category k (1 to 46) at index k - 1.
extern std::vector<QString> Stat_Category_Names;
extern std::vector<QString> Stat_Category_Numer;
extern std::vector<QString> Stat_Category_Denom;
extern std::vector<QString> Stat_Category_Description;
extern std::vector<double> Stat_Category_Target;
extern std::vector<double> Stat_Category_SGP_Denom;
extern std::vector<double> Stat_Category_SGP_Total;
extern std::vector<double> Stat_Category_SGP_Mean;

} // namespace Setup_Module

namespace Global_Module {

// League_Info.Roster_Start and Roster_End of the slot groups from the slot
// counts League_Info.Roster_Positions(1..12).
void Set_Roster_Position_Length();

} // namespace Global_Module
