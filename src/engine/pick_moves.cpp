#include "engine/pick_moves.h"

#include "engine/roster_rows.h"

#include <optional>

namespace Pick_Moves {

namespace {

// The player of the pick numbered overall: 0 for an open pick, nothing when
// there is no such pick or the query failed (failed is then set).
std::optional<int64_t> Holder(Db::Database &database, int64_t overall, bool &failed)
{
    const Db::RecordSet rs = database.Query(
        QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = ? ORDER BY MyRowID ASC"),
        {qint64(overall)});
    failed = database.Error();
    if (failed || rs.IsEmpty())
        return std::nullopt;
    return rs.Int(QStringLiteral("Player_Index"));
}

} // namespace

Outcome Move_To_Open_Pick(Db::Database &database, const PlayerTransferClass &from, int64_t to, int64_t slot,
                          int64_t keeper)
{
    bool failed = false;
    const std::optional<int64_t> origin = Holder(database, from.Overall, failed);
    if (failed)
        return Outcome::Failed;
    const std::optional<int64_t> target = Holder(database, to, failed);
    if (failed)
        return Outcome::Failed;
    if (!origin || !target)
        return Outcome::Not_Found;
    if (from.Index <= 0 || *origin != from.Index || *target != 0)
        return Outcome::Failed;

    const Outcome emptied =
        DB_Functions::Write_Player_Columns(database, PlayerTransferClass(), 0, 0, from.Overall);
    if (emptied != Outcome::Done)
        return emptied;
    return DB_Functions::Write_Player_Columns(database, from, slot, keeper, to);
}

} // namespace Pick_Moves
