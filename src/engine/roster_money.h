#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// Roster money queries shared by the inflation, budget, needs and totals
// routines. Each query returns one row per team that has a matching roster row
// (MyOwner and a total); a team without a row keeps the zero its caller set.
// No record set comes back when the statement fails.
namespace Value_Module {

// Parenthesised roster status codes whose salaries count against a budget:
// 1, 2, 6 and 8 always, 5 and 7 when bench or reserve salaries count.
QString Get_Salary_Group();
// Parenthesised status codes whose values and statistics count: 1, 2, 4 and 8
// always, 5 and 6 with the bench totals flag, 7 with the reserve totals flag.
// Has no handler of its own: a failure passes to the caller.
QString Get_Value_Group();

// The codes of a parenthesised status list such as "(1,2,6,8)".
std::set<int64_t> Codes(const QString &group);

// Filled roster slots per team within [first, last] (MyOwner, Slot_Total).
std::optional<Db::RecordSet> Query_Active_Slots(int64_t first, int64_t last);
std::optional<Db::RecordSet> Query_Reserve_Slots(int64_t first, int64_t last);
// Committed salary per team, players with a row in the current season's table
// only (MyOwner, Salary_Total).
std::optional<Db::RecordSet> Query_All_Salary(const QString &stem);
// Owned value per team (MyOwner, Value_Total).
std::optional<Db::RecordSet> Query_All_Value(const QString &stem);
// Committed salary per team over the roster table alone (MyOwner, Salary_Total).
std::optional<Db::RecordSet> Query_Team_Salary();

// A team's figures of the queries above, all read in one grouped pass over
// the rosters. Each figure comes with whether its own query would have had a
// row for the team (a team without one keeps the zero its caller set).
struct Team_Figures {
    int64_t Team = 0;
    // Query_All_Salary and Query_All_Value on the current season.
    bool Has_Salary = false;
    double Salary = 0.0;
    bool Has_Value = false;
    double Value = 0.0;
    // Query_Active_Slots over the active (groups 0 to 7), bench (8) and
    // reserve (9) slots; a count of 0 is a missing row.
    int64_t Active = 0;
    int64_t Bench = 0;
    int64_t Reserve = 0;
    // Query_Team_Salary.
    bool Has_Roster_Salary = false;
    double Roster_Salary = 0.0;
};
// One element per team with a rostered player; nothing when the statement fails
// (the connection's error flag tells). Has no handler of its own.
std::optional<std::vector<Team_Figures>> Query_Team_Figures();
// Runs `write`, which changes no row or column the team figures are read
// from (the inflated values, say): figures read just before it still serve
// after it. Gives what `write` gives.
bool Keep_Team_Figures_Across(const std::function<bool()> &write);

} // namespace Value_Module
