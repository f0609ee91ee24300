#pragma once

#include "app/outcome.h"
#include "data/db/database.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class LeagueClass;

// What the draft screen's side panels read of the league (the draft log, the
// needs grid and the category targets) and the little they write (a pick's
// Skip flag), with the arithmetic of their figures. None of these shows a
// message: each answers what happened and the panel reports it.
namespace Draft_Panel_Queries {

// ------------------------------------------------------------------ draft log
// Auction and fixed-salary drafts list the purchases; the pick drafts list
// every pick.
bool Is_Price_Layout(int64_t draftType);
// The log's rows in order; nothing when the statement failed.
std::optional<Db::RecordSet> Draft_Log_Records(int64_t draftType);
// The overall number of the lowest open pick that is not skipped; 0 when no
// such pick is left, Current_Pick_Failed when the lookup failed.
constexpr int64_t Current_Pick_Failed = 99999;
int64_t Get_Current_Draft_Pick();
// Sets the Skip flag of the pick whose Overall is given. Not_Found when there
// is no such pick.
Outcome Store_Skip(int64_t overall, bool skip);
// "2.02": the round, a point and the pick within the round as two digits.
QString Round_Pick_Text(int64_t round, int64_t overall, int64_t teams);

// ---------------------------------------------------------------- draft needs
// Counts of (team 0..30, position 0..12): team 0 holds the rows of no owner,
// position 0 the slots of no position.
using Needs_Table = std::array<std::array<int64_t, 13>, 31>;
// The rows the needs grid counts (Owner, Slot of the held statuses); nothing
// when the statement failed.
std::optional<Db::RecordSet> Needs_Roster_Rows();
// The roster position (1..12) of a slot, slots counted from 7 in position
// order; 0 for a slot of no position.
int64_t Position_Of_Slot(const LeagueClass &league, int64_t slot);
// Players held per team and position (needsView false) or the spots still to
// fill (true). A row whose owner lies outside 0..Number_Teams has no place in
// the table and is passed over.
Needs_Table Count_Draft_Needs(const LeagueClass &league, Db::RecordSet &rows, bool needsView);

// ----------------------------------------------------------- category targets
// One category's figures for the targets grid: the set sums of the team (0),
// the owned players (1) and the pool (2).
struct Category_Sums {
    std::array<double, 3> Value{};       // the total, or the rate of a ratio category
    std::array<double, 3> Numerator{};   // ratio categories only
    std::array<double, 3> Denominator{}; // ratio categories only
};
struct Category_Progress {
    float Progress = 0.0f;
    float Avail = 0.0f;
};
// Reads the sums of category k (1-based) of one set from its totals row; a
// missing row leaves zeros.
void Read_Category_Sums(const std::optional<Db::RecordSet> &totals, int64_t set, int64_t k, bool counting,
                        Category_Sums &sums);
// Progress towards the goal and the availability measure: shares of the goal
// and of the pool for a counting category, rates held within 0.75 .. 1.25 of
// the goal for a ratio category.
Category_Progress Progress_Of(bool counting, double goal, const Category_Sums &sums);

} // namespace Draft_Panel_Queries
