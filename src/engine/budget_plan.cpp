/*
 * Keeps the planned bids and target players of the Budget table and works out the planner's
 * remaining money. Reads go through Read, which separates a failed statement from an empty result,
 * and the routines above it pass that difference on. Changes to a slot's targets first load its
 * nine places through On_Places and then write single columns through Write_Place. Money_Left is
 * plain arithmetic on figures the caller has already gathered.
 */
#include "engine/budget_plan.h"

#include "app/global_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <algorithm>

using Engine_Support::DB;

namespace Budget_Plan {

namespace {

// Has to match the number of Buy columns in the Budget table, as it bounds both the reading and
// the clearing of places.
constexpr int Places = 9;

// Places count from 0 and columns from 1: place 0 is Buy1, place 8 is Buy9.
QString Place_Column(int place)
{
    return QStringLiteral("Buy") + QString::number(place + 1);
}

// A column name cannot be a bound parameter, so it is spliced in while the values are bound.
// Player 0 empties the place. An UPDATE that matches no row still answers Done, so the slot's row
// must be known to exist, which On_Places checks beforehand.
Outcome Write_Place(int64_t slot, int place, int64_t player)
{
    Db::Database &db = DB();
    if (!db.Execute(QStringLiteral("UPDATE Budget SET ") + Place_Column(place) +
                        QStringLiteral(" = ? WHERE Slot = ?"),
                    {qint64(player), qint64(slot)}))
        return Outcome::Failed;
    return Outcome::Done;
}

std::optional<Db::RecordSet> Read(const QString &sql, const QVariantList &params = {})
{
    Db::Database &db = DB();
    Db::RecordSet rs = db.Query(sql, params);
    // Checked before the rows are handed on, so that callers may take an empty set to mean that no
    // row matched.
    if (db.Error())
        return std::nullopt;
    return rs;
}

} // namespace

std::optional<std::vector<int64_t>> Slot_Targets(int64_t slot)
{
    const std::optional<Db::RecordSet> rs =
        Read(QStringLiteral("SELECT * FROM Budget WHERE Slot = ?"), {qint64(slot)});
    if (!rs)
        return std::nullopt;
    std::vector<int64_t> places;
    // The empty list stands for a missing row; On_Places turns it into Not_Found, and a missing
    // optional into Failed.
    if (rs->IsEmpty())
        return places;
    for (int p = 0; p < Places; ++p)
        places.push_back(rs->Int(Place_Column(p)));
    return places;
}

namespace {

// Works on the slot's nine places; Failed when they could not be read,
// Not_Found when the slot has no Budget row.
template <class Work> Outcome On_Places(int64_t slot, Work work)
{
    const std::optional<std::vector<int64_t>> places = Slot_Targets(slot);
    if (!places)
        return Outcome::Failed;
    if (places->empty())
        return Outcome::Not_Found;
    // From here on the list holds exactly nine places, which the indexing in Remove_Player relies
    // on.
    return work(*places);
}

} // namespace

Outcome Add_Player(int64_t player, int64_t slot)
{
    return On_Places(slot, [&](const std::vector<int64_t> &places) {
        // Has to come before the search for a gap: with places 0, 12, 0 and player 12, the gap
        // alone would list him a second time in Buy1.
        if (std::find(places.begin(), places.end(), player) != places.end())
            return Outcome::Done;
        const auto gap = std::find(places.begin(), places.end(), 0);
        if (gap == places.end())
            return Outcome::Done;
        return Write_Place(slot, int(gap - places.begin()), player);
    });
}

Outcome Remove_Player(int64_t player, int64_t slot)
{
    return On_Places(slot, [&](const std::vector<int64_t> &places) {
        // Each place is one statement; they stand or fall together.
        const bool kept = Db::In_Transaction(DB(), [&] {
            // Runs through all nine places instead of stopping at the first match, so a player
            // listed twice goes completely. One who is not listed causes no write and the answer
            // is Done. The emptied places stay as gaps for Add_Player to fill.
            for (int p = 0; p < Places; ++p)
                if (places.at(size_t(p)) == player && Write_Place(slot, p, 0) != Outcome::Done)
                    return false;
            return true;
        });
        return kept ? Outcome::Done : Outcome::Failed;
    });
}

Outcome Change_Bid(int64_t slot, double bid)
{
    Db::Database &db = DB();
    if (!db.Execute(QStringLiteral("UPDATE Budget SET Bid = ? WHERE Slot = ?"), {bid, qint64(slot)}))
        return Outcome::Failed;
    // The statement succeeds even without a matching row; the count of changed rows tells whether
    // the slot exists.
    return db.Changes() > 0 ? Outcome::Done : Outcome::Not_Found;
}

std::optional<Db::RecordSet> Owned_Players(int64_t team)
{
    // Rows with Keeper 0, 3 or NULL are left out, as are players without a slot above 0.
    return Read(
        QStringLiteral("SELECT Slot, Player_Index, Salary, Keeper FROM (Players INNER JOIN Rosters ON "
                       "Players.PlayerIndex = Rosters.Player_Index) WHERE Slot > 0 AND Keeper IN "
                       "(1,2,4,5,6,7) AND Owner = ? ORDER BY Slot ASC"),
        {qint64(team)});
}

std::optional<double> Reserve_Budget()
{
    const std::optional<Db::RecordSet> rs = Read(QStringLiteral("SELECT Bid FROM Budget WHERE Slot = 99"));
    if (!rs)
        return std::nullopt;
    // A missing row counts as a reserve of 0, while a failed read stays empty so that it is not
    // mistaken for one.
    return rs->IsEmpty() ? 0.0 : rs->Double(QStringLiteral("Bid"));
}

std::optional<Db::RecordSet> Planned_Bids()
{
    return Read(QStringLiteral("SELECT Slot, Bid FROM Budget WHERE Bid > 0.0 ORDER BY Slot ASC"));
}

QString Target_Value_Column(int64_t draftDisplayFlag)
{
    return draftDisplayFlag == 2 ? QStringLiteral("Inflated") : QStringLiteral("Value");
}

std::optional<Db::RecordSet> Target_Players(const std::vector<int64_t> &players, const QString &valueColumn)
{
    // The season table is joined inside, so a target without a row for the current year drops out;
    // the LEFT JOIN keeps targets that are on no roster.
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    // The zeros at both ends keep the list valid SQL whatever the input: no players give "0,0",
    // and 12, 0, 7 give "0,12,7,0".
    QString list = QStringLiteral("0,");
    for (int64_t p : players)
        if (p > 0)
            list += QString::number(p) + QLatin1Char(',');
    list += QLatin1Char('0');
    // The value column is one of two fixed names; the list holds numbers only.
    return Read(
        QStringLiteral("SELECT PlayerIndex, PlayerName, Owner, Keeper, ") + valueColumn +
        QStringLiteral(" FROM (") + table +
        QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) ON ") +
        table + QStringLiteral(".StatIndex = PlayerIndex) WHERE PlayerIndex IN (") + list +
        QStringLiteral(") ORDER BY ") + valueColumn + QStringLiteral(" DESC"));
}

// A budget of 260 with 200 in the main slots, 10 on the bench, 5 in reserve and a reserve budget
// of 20 leaves 30 when position 11 counts and position 12 does not: 260 - (210 + 20). The result
// may be negative.
double Money_Left(const LeagueClass &league, int64_t team, const Money &money)
{
    double counted = money.Main;
    if (league.Roster_Position_Budget.at(11))
        counted += money.Bench;
    if (league.Roster_Position_Budget.at(12))
        counted += money.Reserve;
    return double(league.Team_Budget.at(size_t(team))) - (counted + money.Reserve_Budget);
}

} // namespace Budget_Plan
