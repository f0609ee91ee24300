/*
 * Keeps the Trade_Eval table in step with what the user puts into or takes out of the pending
 * trade. Adding looks for the player's row before inserting one; single removals and the clean-up
 * of players without a roster both go through Remove_From_Trade. That helper shows no message, so
 * each caller decides what the user is told. The public functions run their work under Core_Guard
 * with Failed as the fallback result.
 */
#include "engine/trade_eval.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/engine_support.h"

#include <vector>

using Engine_Support::DB;
using Engine_Support::N;

namespace Global_Module {

namespace {

// The two failures are kept apart because Trade_Remove_Player shows a message for a refused delete
// but not for a refused read. Trade_Clean_Table treats both alike.
enum class Removal { Done, Query_Failed, Delete_Failed };

Removal Remove_From_Trade(Db::Database &db, int64_t player)
{
    if (player < 1)
        return Removal::Done;
    // Looking first lets a player who is not in the trade count as Done without a write.
    const Db::RecordSet rs =
        db.Query(QStringLiteral("SELECT * FROM Trade_Eval WHERE PlayerIndex = ") + N(player));
    if (db.Error())
        return Removal::Query_Failed;
    if (rs.IsEmpty() || rs.IsNull(QStringLiteral("PlayerIndex")))
        return Removal::Done;
    if (!db.Execute(QStringLiteral("DELETE FROM Trade_Eval WHERE PlayerIndex = ") + N(player)))
        return Removal::Delete_Failed;
    return Removal::Done;
}

} // namespace

Outcome Trade_Add_Player(int64_t player, int64_t team, int64_t /*leadPosition*/)
{
    const auto work = [&] {
        Db::Database &db = DB();
        if (player < 1)
            return Outcome::Not_Found;
        // This lookup is what holds the table to one row per player. Since an existing row is not
        // updated, moving a player to another team takes a removal before the new add.
        const Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT * FROM Trade_Eval WHERE PlayerIndex = ") + N(player));
        if (db.Error())
            return Outcome::Failed;
        // Already in the trade: his row keeps the team it has.
        if (!rs.IsEmpty() && !rs.IsNull(QStringLiteral("PlayerIndex")))
            return Outcome::Done;
        if (db.Insert(QStringLiteral("Trade_Eval"), {{QStringLiteral("PlayerIndex"), qint64(player)},
                                                     {QStringLiteral("Position"), qint64(0)},
                                                     {QStringLiteral("Team"), qint64(team)},
                                                     {QStringLiteral("DestTeam"), qint64(0)}}))
            return Outcome::Done;
        Messages::Show(QStringLiteral("ERROR IN TRADE EVAL"));
        return Outcome::Failed;
    };
    return Core_Guard::Run(QStringLiteral("Global_Module.Trade_Add_Player"), work, Outcome::Failed);
}

Outcome Trade_Remove_Player(int64_t player)
{
    const auto work = [&] {
        if (player < 1)
            return Outcome::Not_Found;
        // Only Delete_Failed leaves the switch by break and reaches the message below; the other
        // results return at once.
        switch (Remove_From_Trade(DB(), player)) {
        case Removal::Done:
            return Outcome::Done;
        case Removal::Query_Failed:
            return Outcome::Failed;
        case Removal::Delete_Failed:
            break;
        }
        Messages::DB_Error(QStringLiteral("Trade Eval"));
        return Outcome::Failed;
    };
    return Core_Guard::Run(QStringLiteral("Global_Module.Trade_Remove_Player"), work, Outcome::Failed);
}

Outcome Trade_Clean_Table()
{
    const QString where = QStringLiteral("Global_Module.Trade_Clean_Table");
    const auto work = [&] {
        Db::Database &db = DB();
        // The left join keeps trade rows that have no roster match and gives them a NULL
        // MyRosterIndex, which is the mark the loop looks for.
        Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT Trade_Eval.PlayerIndex As MyPlayerIndex, Rosters.Player_Index As "
                                    "MyRosterIndex FROM Trade_Eval "
                                    "LEFT JOIN Rosters ON Trade_Eval.PlayerIndex = Rosters.Player_Index"));
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        // Collecting the players first means that no transaction is begun when there is nobody to
        // remove.
        std::vector<int64_t> gone;
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
            if (rs.IsNull(QStringLiteral("MyRosterIndex")))
                gone.push_back(rs.Int(QStringLiteral("MyPlayerIndex")));
        }
        if (gone.empty())
            return Outcome::Done;
        return Outcome_Of(Db::Run_In_Transaction(db, where, [&] {
            for (int64_t player : gone) {
                // The first failure ends the loop and fails the unit, so players removed earlier
                // in it are not left out of the trade on their own.
                if (Remove_From_Trade(db, player) != Removal::Done)
                    return false;
            }
            return true;
        }));
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace Global_Module
