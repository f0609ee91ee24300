#pragma once

#include <QtCore/QString>
#include <cstdint>

// Fragments of WHERE clauses that the player queries of the screens, reports
// and exports share. A conjunct begins with " AND " (empty: no condition);
// Filter_NBA_Team gives a parenthesised condition and Filter_Get_Position a
// bare one that the caller parenthesises before joining it with others.
// The calling query provides the names position, Status, NBA<year>, LP, FGA,
// Owner, Keeper, MyKeeper and MyFlags.
namespace Global_Module {

QString Filter_NBA_Team(int64_t choice, int64_t year);
QString Filter_Get_Position(int64_t choice);
QString Filter_Roster_Status(int64_t choice);
QString Filter_Fantasy_Team(int64_t choice);
QString Filter_Keeper_Status(int64_t choice);
QString Filter_FGA_Minimum(int64_t minimum);
// Flags selected in the draft screen's flag filter; any-of joins them by OR, else by AND.
QString Get_Flags_Filter(bool anyOf);

} // namespace Global_Module
