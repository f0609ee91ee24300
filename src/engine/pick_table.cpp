/*
 * Answers questions about the pick table Rosters: which open pick comes next, which numbers the
 * last round spans, and whether that round is empty and split one pick per team. The Pick_Table
 * functions work on a given connection and bounds; the Global_Module functions apply them to the
 * program's own connection and pass values through the shared Next_Pick record. Get_Snake_Row_Info
 * has to fill Lower and Higher before the two Check_Picks functions run, since these test whatever
 * bounds the record holds at that moment.
 */
#include "engine/pick_table.h"
#include "data/league_class.h"
#include "engine/new_pick_class.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/engine_support.h"

using Engine_Support::DB;
using Engine_Support::N;
using Engine_Support::Next_Pick;

namespace Pick_Table {

// Finds the highest round first, then the span of its overall numbers. With 10 picks a round
// numbered straight through and 15 rounds, it gives Round 15, Lower 141 and Higher 150.
std::optional<Last_Round> Read_Last_Round(Db::Database &database)
{
    const Db::RecordSet top = database.Query(QStringLiteral("SELECT MAX(Round) AS MaxRound FROM ROSTERS"));
    // Checked before MaxRound is used, because that number selects the round in the second query.
    if (database.Error())
        return std::nullopt;
    Last_Round last;
    last.Round = top.Int(QStringLiteral("MaxRound"));
    const Db::RecordSet range = database.Query(
        QStringLiteral(
            "SELECT MIN(Overall) AS MinOverall, MAX(Overall) AS MaxOverall FROM ROSTERS WHERE Round = ") +
        N(last.Round));
    if (database.Error())
        return std::nullopt;
    last.Lower = range.Int(QStringLiteral("MinOverall"));
    last.Higher = range.Int(QStringLiteral("MaxOverall"));
    return last;
}

// Counts the drafted picks between the bounds, both included. A range without picks counts 0 and
// so is free.
std::optional<bool> Last_Round_Free(Db::Database &database, int64_t lower, int64_t higher)
{
    const Db::RecordSet rs =
        database.Query(QStringLiteral("SELECT Count(*) as MyCount FROM Rosters WHERE Rosters.Overall >= ") +
                       N(lower) + QStringLiteral(" AND Rosters.Overall <= ") + N(higher) +
                       QStringLiteral(" AND Rosters.Player_Index <> 0"));
    if (database.Error())
        return std::nullopt;
    return rs.Int(QStringLiteral("MyCount")) == 0;
}

// Sorts the owners and compares them with 1, 2, 3 and so on. For four teams, owners 1, 2, 2, 4
// fail at the third row, where 3 is due.
std::optional<bool> Last_Round_One_Per_Team(Db::Database &database, int64_t lower, int64_t higher,
                                            int64_t teams)
{
    Db::RecordSet rs = database.Query(QStringLiteral("SELECT Owner FROM Rosters WHERE Overall >= ") +
                                      N(lower) + QStringLiteral(" AND Overall <= ") + N(higher) +
                                      QStringLiteral(" ORDER BY Owner ASC"));
    if (database.Error())
        return std::nullopt;
    if (rs.RowCount() != teams)
        return false;
    int64_t place = 0;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
        ++place;
        if (rs.Int(QStringLiteral("Owner")) != place)
            return false;
    }
    return place == teams;
}

} // namespace Pick_Table

namespace Global_Module {

// In SQLite the plain columns beside a single MIN() come from the row holding the minimum, so all
// four values belong to one pick. Without an open pick the aggregate still yields one row, of
// nulls.
void Get_Next_Pick_Overall()
{
    Core_Guard::Run(QStringLiteral("Global_Module.Get_Next_Pick_Overall"), [&] {
        Db::Database &db = DB();
        NewPickClass &next = Next_Pick();
        const Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT MIN(Overall) AS Minimum, Overall, Original, Round, Owner FROM "
                                    "Rosters WHERE Slot = 0 AND Skip = 0"));
        // Zeroed so that the shared record does not go on naming the previous pick after a failed
        // read.
        if (db.Error()) {
            next.Overall = 0;
            next.Original = 0;
            next.Round = 0;
            next.Owner = 0;
            return;
        }
        next.Overall = rs.Int(QStringLiteral("Overall"));
        next.Original = rs.Int(QStringLiteral("Original"));
        next.Round = rs.Int(QStringLiteral("Round"));
        next.Owner = rs.Int(QStringLiteral("Owner"));
    });
}

void Get_Snake_Row_Info()
{
    Core_Guard::Run(QStringLiteral("Global_Module.Get_Snake_Row_Info"), [&] {
        NewPickClass &next = Next_Pick();
        const std::optional<Pick_Table::Last_Round> last = Pick_Table::Read_Last_Round(DB());
        // Thrown before the record is touched, so Round, Lower and Higher change together or stay
        // as they were.
        if (!last)
            throw std::runtime_error("last round unreadable");
        next.Round = last->Round;
        next.Lower = last->Lower;
        next.Higher = last->Higher;
    });
}

bool Check_Picks_Last_Row_Player()
{
    const auto work = [&]() -> bool {
        const NewPickClass &next = Next_Pick();
        // An unreadable round counts as occupied: false covers both a drafted pick and a database
        // error.
        return Pick_Table::Last_Round_Free(DB(), next.Lower, next.Higher).value_or(false);
    };
    return Core_Guard::Run(QStringLiteral("Global_Module.Check_Picks_Last_Row_Player"), work, false);
}

bool Check_Picks_Last_Row_Trade()
{
    const auto work = [&]() -> bool {
        const NewPickClass &next = Next_Pick();
        return Pick_Table::Last_Round_One_Per_Team(DB(), next.Lower, next.Higher,
                                                   Engine_Support::League().Number_Teams)
            .value_or(false);
    };
    return Core_Guard::Run(QStringLiteral("Global_Module.Check_Picks_Last_Row_Trade"), work, false);
}

Outcome Toggle_Skip_Pick(int64_t overall)
{
    Db::Database &db = DB();
    // The row key is read along with the mark, so the update hits one row even if an overall
    // number occurred twice.
    const Db::RecordSet rs = db.Query(QStringLiteral("SELECT MyRowID, Skip FROM Rosters WHERE Overall = ") +
                                      N(overall) + QStringLiteral(" ORDER BY MyRowID ASC LIMIT 1"));
    if (db.Error())
        return Outcome::Failed;
    if (rs.IsEmpty())
        return Outcome::Not_Found;
    // Any mark other than 0 becomes 0, not just 1.
    const int64_t skip = rs.Int(QStringLiteral("Skip")) == 0 ? 1 : 0;
    if (!db.Execute(QStringLiteral("UPDATE Rosters SET Skip = ") + N(skip) +
                    QStringLiteral(" WHERE MyRowID = ") + N(rs.Int(QStringLiteral("MyRowID"))))) {
        Messages::DB_Error(QStringLiteral("Global_Module.Toggle_Skip_Pick"));
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace Global_Module
