/*
 * Hands the engine its shared objects as references, testing the pointer at each call, so that a
 * routine gets either a usable object or an exception and has no null to test for. Two helpers for
 * SQL stand at the end: one formats a number for statement text, the other finds a roster row.
 */
#include "engine/engine_support.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "engine/new_pick_class.h"
#include "engine/player_transfer_class.h"

namespace Engine_Support {

Db::Database &DB()
{
    // A refused or half-done load leaves no league: nothing may be read from or
    // written into a file that is not (or no longer) the loaded league's.
    if (!Global_Module::League_Info || !Global_Module::League_Info->Loaded)
        throw Missing_Object("no league loaded");
    return Setup_Module::Shared_Connection();
}

LeagueClass &League()
{
    // Loaded is not asked for here, unlike in DB(): the object can be had before a league load is
    // complete.
    if (!Global_Module::League_Info)
        throw Missing_Object("no league object");
    return *Global_Module::League_Info;
}

NewPickClass &Next_Pick()
{
    if (!Global_Module::New_Pick)
        throw Missing_Object("no next-pick record");
    return *Global_Module::New_Pick;
}

PlayerTransferClass &Record(int64_t which)
{
    // Tested while still signed: -1 cast to size_t would become a huge index.
    if (which < 0 || which >= int64_t(Global_Module::Player_Info.size()))
        throw std::out_of_range("transfer record index");
    auto &record = Global_Module::Player_Info[size_t(which)];
    if (!record)
        throw Missing_Object("no transfer record");
    return *record;
}

QString N(int64_t value)
{
    return Sql_Text::Number(value);
}

std::optional<int64_t> First_Roster_Row(Db::Database &db, const QString &column, int64_t value)
{
    // A column name cannot be bound as a parameter, so it is spliced in and must pass as an
    // identifier first.
    if (!Db::Database::IsIdentifier(column))
        throw std::invalid_argument("column name");
    const Db::RecordSet rs = db.Query(QStringLiteral("SELECT MyRowID FROM Rosters WHERE ") + column +
                                          QStringLiteral(" = ? ORDER BY MyRowID ASC LIMIT 1"),
                                      {qint64(value)});
    // Tested before the row count, so that a failed query does not pass for "no such row", which
    // is 0.
    if (db.Error())
        return std::nullopt;
    return rs.IsEmpty() ? 0 : rs.Int(QStringLiteral("MyRowID"));
}

} // namespace Engine_Support
