#pragma once

#include "data/db/database.h"
#include "engine/single_matrix.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <vector>

class LeagueClass;

// Projected category totals of every fantasy team of the open league, and the
// category sums behind the draft target panel. The teams' totals add up the
// rostered rows the roster ledger keeps current (engine/roster_ledger.h); the
// target panel's sums are read from SQL on every call.
namespace Value_Module {

// Projected totals, (team 1..Number_Teams, category 1..Number_Active_Stat_Categories).
// Created with upper bounds (1, 7); callers resize it to (Number_Teams, 17)
// before Get_League_Totals.
extern SingleMatrix Team_Stats;

// One summed cell of the league totals: a category's numerator or, for a ratio
// category, its denominator. The cells come in the order of the totals'
// select list (categories 1 on, a ratio's numerator before its denominator);
// Alias is the column the sum is read back by.
struct Category_Cell {
    QString Expression;
    QString Alias;
};
// The cells of the active categories; throws without the category parameters.
std::vector<Category_Cell> Category_Cells(const LeagueClass &league);
// The roster column the totals count a player for: Owner_Trade on the trade
// screen with its standings option on (the team the proposed trade sends him
// to), else Owner; nothing without program settings.
std::optional<QString> Totals_Owner_Column();

// Fills rows 1 to Number_Teams of Team_Stats and Team_FPTS of League_Info. A
// team without counted players gets zeros.
void Get_League_Totals();
// One row of sums for a team's counted players: MyOwner (NULL when the team has
// none), Value_Total, Points_Total and BCAT_Numer_<c> / BCAT_Denom_<c>.
std::optional<Db::RecordSet> Query_Stat_Value_Recordset(int64_t team);
// One total of such a record set; nothing when the record set is missing or its
// team has no counted players.
std::optional<double> Query_Recordset_Total(const std::optional<Db::RecordSet> &rs, const QString &column);
// Writes the team's row of the table from the record set; zeros without players.
void Load_Team_Stats(int64_t team, const std::optional<Db::RecordSet> &rs, SingleMatrix &table,
                     bool hasPlayers);

// Category sums of one player set for the target panel: 0 the user's team,
// 1 the players owned by any team, 2 the league's player pool. One row of
// BCAT_Numer_<c> (and BCAT_Denom_<c> for ratio categories); none on failure.
std::optional<Db::RecordSet> Query_Stat_Totals_Recordset(int64_t playerSet);

} // namespace Value_Module
