/*
 * Resets the pick selection, empties roster entries across the league, removes duplicated rows and
 * lists slots holding several players. The three clears share one UPDATE and differ only in the
 * condition they hand to Clear_Entries. All the routines but the reset do their work inside
 * Core_Guard::Run under their own name, which also labels the messages.
 */
#include "engine/roster_maintenance.h"
#include "data/league_class.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/engine_support.h"
#include "engine/engine_view.h"

using Engine_Support::DB;
using Engine_Support::League;
using Engine_Support::N;

namespace Utility_Functions {

namespace {

// The text ends in WHERE, so a condition must follow. Owner and Overall are not set: an emptied
// row stays in the table with both.
const QString Empty_Entries = QStringLiteral(
    "UPDATE Rosters SET Player_Index=0, Slot=0, Keeper=0, Contract=0, Pick=0, Salary=0, ActualValue=0.0, "
    "Inflation=0.0, Flag=0, Skip=0 WHERE ");

// Both ends are included; a last slot below the first, such as 0 to -1, matches no row.
QString Slot_Range(int64_t first, int64_t last)
{
    return QStringLiteral("Slot >= ") + N(first) + QStringLiteral(" AND Slot <= ") + N(last);
}

} // namespace

void Clear_Drafting_Flags()
{
    // Only the league object in memory changes; no statement is run.
    LeagueClass &l = League();
    l.Selected_Overall = -1;
    l.Selected_Index = -1;
    l.Selected_Team = -1;
    l.Selected_Salary = -99.0f;
    l.Selected_Position.clear();
}

namespace {

// Runs one of the clearing statements; a refused one is shown as "DB Error in
// <where>", any other failure as "Error in <where>".
Outcome Clear_Entries(const QString &condition, const QString &where)
{
    const auto work = [&] {
        if (DB().Execute(Empty_Entries + condition))
            return true;
        Messages::DB_Error(where);
        return false;
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

} // namespace

Outcome Clear_League_Rosters(int64_t first, int64_t last)
{
    return Clear_Entries(Slot_Range(first, last), QStringLiteral("Utility_Functions.Clear_League_Rosters"));
}

Outcome Clear_League_Except_Keepers(int64_t first, int64_t last)
{
    // A row whose Keeper is NULL is also left alone, since SQL does not count NULL <> 1 as true.
    return Clear_Entries(Slot_Range(first, last) + QStringLiteral(" AND Keeper <> 1"),
                         QStringLiteral("Utility_Functions.Clear_League_Except_Keepers"));
}

Outcome Clear_League_Unfreeze()
{
    // No slot range applies. Entries already emptied have Keeper 0 too and are written again.
    return Clear_Entries(QStringLiteral("Keeper = 0"),
                         QStringLiteral("Utility_Functions.Clear_League_Unfreeze"));
}

Outcome Fix_Roster_Duplication()
{
    const QString where = QStringLiteral("Utility_Functions.Fix_Roster_Duplication");
    const auto work = [&] {
        Db::Database &db = DB();
        const LeagueClass &l = League();
        // With 12 teams of 15 the limit is 180. Row 181 goes if its Overall is found among rows 1
        // to 180, and stays if its Overall is 181 and no row up to 180 has that number.
        const int64_t picks = l.Number_Teams * l.Roster_Size_Team;
        // Without a loaded roster shape every pick would look like a duplicate.
        if (picks <= 0) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        // A refused first delete skips the second, as && stops there.
        return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
            // A row beyond the pick count goes only when it repeats the overall
            // number of a row within it: picks added later keep their own numbers.
            return db.Execute(QStringLiteral("DELETE FROM Settings WHERE MyRowID = 2")) &&
                   db.Execute(
                       QStringLiteral("DELETE FROM Rosters WHERE MyRowID > ") + N(picks) +
                       QStringLiteral(" AND Overall IN (SELECT Overall FROM Rosters WHERE MyRowID <= ") +
                       N(picks) + QStringLiteral(")"));
        }));
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

void Check_Roster_Stacked()
{
    Core_Guard::Run(QStringLiteral("Utility_Functions.Check_Roster_Stacked"), [&] {
        Db::Database &db = DB();
        const LeagueClass &l = League();
        std::vector<QStringList> stacked;
        for (int64_t team = 1; team <= l.Number_Teams; ++team) {
            // A roster size of 15 checks slots 7 to 21, with one query for each team and slot.
            for (int64_t slot = 7; slot <= l.Roster_Size_Team + 6; ++slot) {
                const Db::RecordSet rs = db.Query(
                    QStringLiteral(
                        "SELECT PlayerName, Player_Index FROM (Players INNER JOIN Rosters ON PlayerIndex = "
                        "Rosters.Player_Index) WHERE Owner = ") +
                    N(team) + QStringLiteral(" AND Slot = ") + N(slot) +
                    QStringLiteral(" ORDER BY Rosters.MyRowID"));
                if (rs.RowCount() <= 1)
                    continue;
                QStringList cells;
                cells << l.Team_Short.at(size_t(team)) << rs.Text(0);
                // The record set is const, so a copy is moved to the second row. With three or
                // more players in a slot, only the first two by MyRowID are listed.
                Db::RecordSet second = rs;
                second.MoveNext();
                cells << second.Text(0);
                stacked.push_back(cells);
            }
        }
        // Called with an empty list too, when no slot is stacked.
        Ports::Get<Engine_View::View>().Show_Stacked_Slots(stacked);
    });
}

} // namespace Utility_Functions
