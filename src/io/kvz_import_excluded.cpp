/*
 * Reads and changes the players' NoImport flag on the shared connection, one SQL statement a
 * routine. Nothing is kept between calls, so a list fetched earlier does not follow a later flip
 * or reset and must be fetched again.
 */
#include "io/kvz_import_excluded.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "io/kvz_import.h"
#include "io/kvz_import_resolve.h"

namespace KVZ_Import {

std::vector<Excluded_Player> Excluded_Players()
{
    std::vector<Excluded_Player> players;
    Db::Database &db = Setup_Module::Shared_Connection();
    Db::RecordSet rows = db.Query(QStringLiteral("SELECT PlayerIndex, PlayerName, ") +
                                  Team_Column(Global_Module::Current_Year) +
                                  QStringLiteral(" FROM Players WHERE NoImport = 1 ORDER BY PlayerName"));
    if (db.Error())
        return players;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        players.push_back({rows.Int(0), rows.Text(1), Team_Code(rows.Int(2))});
    return players;
}

Outcome Flip_No_Import(int64_t player)
{
    // abs(NoImport - 1) turns 1 into 0 and 0 into abs(-1) = 1, so the flag need not be read first.
    return Outcome_Of(Setup_Module::Shared_Connection().Execute(
        QStringLiteral("UPDATE Players SET NoImport = abs(NoImport - 1) WHERE PlayerIndex = ?"),
        {qint64(player)}));
}

Outcome Reset_No_Import()
{
    return Outcome_Of(
        Setup_Module::Shared_Connection().Execute(QStringLiteral("UPDATE Players SET NoImport = 0")));
}

} // namespace KVZ_Import
