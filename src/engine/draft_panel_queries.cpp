/*
 * Reads the draft log, the current pick and the roster rows, and turns them into the numbers shown
 * beside the draft. The rows of Needs_Roster_Rows go into Count_Draft_Needs, which sorts them by
 * team and position through Position_Of_Slot. Read_Category_Sums fills one set of a Category_Sums
 * per call, and Progress_Of needs sets 0, 1 and 2 filled before it compares them with a goal.
 */
#include "engine/draft_panel_queries.h"

#include "data/league_class.h"
#include "engine/engine_support.h"

#include <algorithm>

using Engine_Support::DB;

namespace Draft_Panel_Queries {

bool Is_Price_Layout(int64_t draftType)
{
    return draftType == 0 || draftType == 4;
}

// The price layout lists only picks already made, in the order they were made. The other layout
// lists the whole board by Overall; its LEFT JOIN keeps open picks, whose player columns are then
// null. An empty optional means that the query failed, not that the log is empty.
std::optional<Db::RecordSet> Draft_Log_Records(int64_t draftType)
{
    const QString sql =
        Is_Price_Layout(draftType)
            ? QStringLiteral(
                  "SELECT PlayerIndex, PlayerName, ShortPOS, Overall, Owner, Salary, Inflation, Skip "
                  "FROM (Players INNER JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                  "WHERE Pick > 0 ORDER BY Pick ASC")
            : QStringLiteral("SELECT PlayerIndex, PlayerName, ShortPOS, Overall, Owner, Salary, Round, Skip, "
                             "Inflation FROM (Rosters LEFT JOIN Players ON Rosters.Player_Index = "
                             "Players.PlayerIndex) ORDER BY Overall ASC");
    Db::Database &db = DB();
    Db::RecordSet rs = db.Query(sql);
    if (db.Error())
        return std::nullopt;
    return rs;
}

// A refused query and a thrown exception both become Current_Pick_Failed, so callers need no
// handler of their own.
int64_t Get_Current_Draft_Pick()
{
    try {
        Db::Database &db = DB();
        const Db::RecordSet rs = db.Query(QStringLiteral(
            "SELECT Min(Overall) As MyScroll FROM Rosters WHERE Player_Index = 0 AND Skip = 0"));
        if (db.Error())
            return Current_Pick_Failed;
        // Every pick filled or skipped: an empty minimum.
        return rs.IsEmpty() ? 0 : rs.Int(QStringLiteral("MyScroll"));
    } catch (...) {
        return Current_Pick_Failed;
    }
}

Outcome Store_Skip(int64_t overall, bool skip)
{
    Db::Database &db = DB();
    if (!db.Execute(QStringLiteral("UPDATE Rosters SET Skip = ? WHERE Overall = ?"),
                    {skip ? 1 : 0, qint64(overall)}))
        return Outcome::Failed;
    return db.Changes() > 0 ? Outcome::Done : Outcome::Not_Found;
}

// Overall 15 in round 2 with 12 teams gives 15 - 12 = 3, written "2.03".
QString Round_Pick_Text(int64_t round, int64_t overall, int64_t teams)
{
    const int64_t inRound = overall - (round - 1) * teams;
    return QString::number(round) + QLatin1Char('.') +
           QStringLiteral("%1").arg(inRound, 2, 10, QLatin1Char('0'));
}

std::optional<Db::RecordSet> Needs_Roster_Rows()
{
    Db::Database &db = DB();
    Db::RecordSet rs =
        db.Query(QStringLiteral("SELECT Owner, Slot FROM Rosters WHERE Keeper IN (1,2,4,5,6,7,8)"));
    if (db.Error())
        return std::nullopt;
    return rs;
}

// Slots are numbered from 7 on, position after position. With counts 2 and 3 for the first two
// positions, slots 7 and 8 give 1 and slots 9 to 11 give 2. A slot outside them all gives 0.
int64_t Position_Of_Slot(const LeagueClass &league, int64_t slot)
{
    int64_t first = 7;
    for (size_t k = 1; k <= 12; ++k) {
        const int64_t count = league.Roster_Positions.at(k);
        if (slot >= first && slot < first + count)
            return int64_t(k);
        // A negative count is taken as 0, so it cannot pull the next position's start backwards.
        first += std::max<int64_t>(count, 0);
    }
    return 0;
}

// The needs view starts from the required counts and subtracts each player, so 3 required and 1
// held leaves 2; the other view counts up from 0. Column 0 collects players whose slot belongs to
// no position.
Needs_Table Count_Draft_Needs(const LeagueClass &league, Db::RecordSet &rows, bool needsView)
{
    Needs_Table counts{};
    // Keeps owner numbers within the table, whose row 0 is for owner 0.
    const int64_t teams = std::clamp<int64_t>(league.Number_Teams, 0, int64_t(counts.size()) - 1);
    if (needsView)
        for (int64_t t = 1; t <= teams; ++t)
            for (size_t k = 1; k <= 12; ++k)
                counts[size_t(t)][k] = league.Roster_Positions.at(k);
    const int64_t step = needsView ? -1 : 1;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        const int64_t owner = rows.Int(QStringLiteral("Owner"));
        if (owner < 0 || owner > teams)
            continue;
        counts[size_t(owner)][size_t(Position_Of_Slot(league, rows.Int(QStringLiteral("Slot"))))] += step;
    }
    return counts;
}

void Read_Category_Sums(const std::optional<Db::RecordSet> &totals, int64_t set, int64_t k, bool counting,
                        Category_Sums &sums)
{
    const size_t s = size_t(set);
    // Cleared first, so missing totals leave zeros instead of an earlier category's sums.
    sums.Value.at(s) = 0;
    sums.Numerator.at(s) = 0;
    sums.Denominator.at(s) = 0;
    if (!totals || totals->IsEmpty())
        return;
    const QString numer = QStringLiteral("BCAT_Numer_") + QString::number(k);
    if (counting) {
        sums.Value[s] = std::max(0.0, double(float(totals->Double(numer))));
        return;
    }
    const QString denom = QStringLiteral("BCAT_Denom_") + QString::number(k);
    sums.Numerator[s] = double(float(totals->Double(numer)));
    sums.Denominator[s] = double(float(totals->Double(denom)));
    // The threshold avoids dividing by a zero or tiny denominator; 45 over 100 gives 0.45.
    sums.Value[s] = sums.Denominator[s] > 0.00001 ? sums.Numerator[s] / sums.Denominator[s] : 0.0;
}

namespace {

float Held_In_Scale(double v)
{
    return float(std::clamp(v, 0.75, 1.25));
}

} // namespace

// Counting categories give plain shares: 50 of a goal of 200 is 0.25, and with 1000 in set 2 and
// 400 in set 1, 0.6 is available. Ratio categories compare rates with the goal and are held to
// 0.75 to 1.25, so a missing goal shows as 0.75.
Category_Progress Progress_Of(bool counting, double goal, const Category_Sums &sums)
{
    Category_Progress out;
    if (counting) {
        out.Progress = goal > 0.00001 ? float(sums.Value[0] / goal) : 0.0f;
        out.Avail = sums.Value[2] >= 0.0001 ? float((sums.Value[2] - sums.Value[1]) / sums.Value[2]) : 0.0f;
        return out;
    }
    out.Progress = Held_In_Scale(goal < 0.00001 ? 0.0 : sums.Value[0] / goal);
    double avail = 0.0;
    if (goal >= 0.00001) {
        // The rate of what remains comes from the differences of the sums, not of the rates: 450
        // over 1000 against a goal of 0.5 gives 0.9.
        const float dN = float(sums.Numerator[2] - sums.Numerator[1]);
        const float dD = float(sums.Denominator[2] - sums.Denominator[1]);
        avail = dD < 0.00001f ? 0.0 : (double(dN) / double(dD)) / goal;
    }
    out.Avail = Held_In_Scale(avail);
    return out;
}

} // namespace Draft_Panel_Queries
