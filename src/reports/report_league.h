#pragma once

#include <QtCore/QString>
#include <cstdint>

class LeagueClass;

// The league's roster layout as the slot reports print it: a team's slots
// are numbered from 7, position group g (1 to 12) taking the next
// Roster_Positions(g) of them.
namespace Reports {

// The short name of the position group that holds report row n (slot n + 6);
// empty for a row past the last group.
QString Slot_Label(const LeagueClass &league, int64_t row);
// The first slot of group g, counted from the league's roster positions (a
// group without slots starts where the next one does).
int64_t Group_Start(const LeagueClass &league, int group);
// Whether the rule above the slot is thick: the slot opens group 2, 4, 6, 7,
// 9, 11 or 12 (guard, small forward, power forward, center, forward /
// center, bench and reserve in a new league's position table).
bool Thick_Slot(const LeagueClass &league, int64_t slot);

} // namespace Reports
