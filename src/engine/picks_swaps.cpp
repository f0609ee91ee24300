/*
 * Carries out trades and moves on the pick board, working from two shared player records,
 * Record(1) for the dragged side and Record(2) for the side dropped on. The read functions fill
 * these records from Rosters, and the exchanges of owners and players take overall numbers from
 * them, so both sides must be read first. Swap_Picks_And_Players decides which of three changes a
 * drop means and hands it to an owner exchange, a move to an open pick or an exchange of two
 * players. Swap_Overall_Picks needs no records and gets its two pick numbers directly.
 */
#include "engine/picks_swaps.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/pick_moves.h"
#include "engine/player_transfer_class.h"
#include "engine/roster_rows.h"

#include <optional>

using Engine_Support::DB;
using Engine_Support::Record;

namespace Picks_Swaps {

namespace {

// The pick numbered overall: its row key and the columns asked for; nothing
// when the query failed (failed set) or no pick has that number.
std::optional<Db::RecordSet> Pick_Row(Db::Database &db, const QString &columns, int64_t overall, bool &failed)
{
    // The column list becomes part of the SQL text, since names cannot be bound; the callers here
    // pass fixed lists. Were a number to occur twice, the row with the lowest MyRowID would be
    // taken.
    Db::RecordSet rs =
        db.Query(QStringLiteral("SELECT ") + columns +
                     QStringLiteral(" FROM Rosters WHERE Overall = ? ORDER BY MyRowID ASC LIMIT 1"),
                 {qint64(overall)});
    failed = db.Error();
    if (failed || rs.IsEmpty())
        return std::nullopt;
    return rs;
}

// Reads the pick into the record; the positions too when asked. The outcome
// tells how far it came; the caller decides what to show.
Outcome Read_Pick(int64_t which, int64_t overall, bool withPosition, const QString &where)
{
    // The work runs inside Core_Guard so that getting the connection and the record is covered
    // too, with Failed as the result to fall back on.
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        PlayerTransferClass &record = Record(which);
        bool failed = false;
        const std::optional<Db::RecordSet> row = Pick_Row(db, QStringLiteral("*"), overall, failed);
        if (failed)
            return Outcome::Failed;
        if (!row) {
            Messages::Error(where);
            return Outcome::Not_Found;
        }
        // The record is overwritten before the positions are looked up, so a failure in that
        // second query leaves it only partly renewed.
        DB_Functions::Read_Pick_Row(*row, record);
        if (!withPosition)
            return Outcome::Done;
        // An open pick has no player to look up. The positions are cleared because the record is
        // reused and would otherwise keep those of an earlier player.
        if (record.Index <= 0) {
            record.Position.clear();
            return Outcome::Done;
        }
        const Db::RecordSet player = db.Query(
            QStringLiteral("SELECT Position FROM Players WHERE PlayerIndex = ?"), {qint64(record.Index)});
        if (db.Error()) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        record.Position = player.Text(QStringLiteral("Position"));
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// One side of a player exchange: where the record goes and as what.
struct Placement {
    // Only a reference: the record has to outlive the Placement. Swap_Picks_And_Players passes its
    // local copies, which last until the exchange is over.
    const PlayerTransferClass &Record;
    int64_t Slot;
    int64_t Keeper;
    int64_t Overall;
};

// After the first write both picks hold the first player, so the two writes must stand or fall
// together. The second is not tried when the first fails, and an outcome other than Done from
// either, Not_Found included, ends as Failed.
Outcome Exchange_Players(Db::Database &db, const Placement &first, const Placement &second)
{
    const bool kept = Db::Run_In_Transaction(db, QStringLiteral("Main_Form.Swap_Picks_And_Players"), [&] {
        return DB_Functions::Write_Player_Columns(db, first.Record, first.Slot, first.Keeper,
                                                  first.Overall) == Outcome::Done &&
               DB_Functions::Write_Player_Columns(db, second.Record, second.Slot, second.Keeper,
                                                  second.Overall) == Outcome::Done;
    });
    return kept ? Outcome::Done : Outcome::Failed;
}

} // namespace

Outcome Get_Player_Info_Overall(int64_t which, int64_t overall)
{
    return Read_Pick(which, overall, true, QStringLiteral("Main_Form.Get_Player_Info_Overall"));
}

Outcome Get_Rosters_Info_Overall(int64_t which, int64_t overall)
{
    const QString where = QStringLiteral("Main_Form.Get_Rosters_Info_Overall");
    if (overall != 0)
        return Read_Pick(which, overall, false, where);
    const auto work = [&]() -> Outcome {
        DB_Functions::Clear_Pick_Fields(Record(which));
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// Takes just the overall numbers from the two records; the owners are read afresh from the table.
// If pick 5 belongs to team 2 and pick 12 to team 7, pick 5 ends with team 7 and pick 12 with team
// 2.
Outcome Picks_Swap_Owners()
{
    const QString where = QStringLiteral("Main_Form.Picks_Swap_Owners");
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        bool failed = false;
        const std::optional<Db::RecordSet> first =
            Pick_Row(db, QStringLiteral("MyRowID, Owner"), Record(1).Overall, failed);
        if (failed)
            return Outcome::Failed;
        const std::optional<Db::RecordSet> second =
            Pick_Row(db, QStringLiteral("MyRowID, Owner"), Record(2).Overall, failed);
        if (failed)
            return Outcome::Failed;
        if (!first || !second)
            return Outcome::Not_Found;
        // Keys and owners of both picks are held before anything is written, so the second update
        // still knows the owner that the first one replaces.
        const QVariant firstRow = qint64(first->Int(QStringLiteral("MyRowID")));
        const QVariant secondRow = qint64(second->Int(QStringLiteral("MyRowID")));
        const QVariant firstOwner = qint64(first->Int(QStringLiteral("Owner")));
        const QVariant secondOwner = qint64(second->Int(QStringLiteral("Owner")));
        const QString update = QStringLiteral("UPDATE Rosters SET Owner = ? WHERE MyRowID = ?");
        const bool kept = Db::Run_In_Transaction(db, where, [&] {
            return db.Execute(update, {firstOwner, secondRow}) && db.Execute(update, {secondOwner, firstRow});
        });
        return kept ? Outcome::Done : Outcome::Failed;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// The arguments decide the case, 0 standing for an open pick: (0, 0) trades the picks between two
// teams, (0, 8) does nothing, (8, 0) moves player 8, and (8, 9) exchanges the two players.
Outcome Swap_Picks_And_Players(int64_t originPlayer, int64_t targetPlayer)
{
    const QString where = QStringLiteral("Main_Form.Swap_Picks_And_Players");
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        // Copies, so that the slot searches and writes below work from one fixed state of both
        // sides.
        const PlayerTransferClass origin = Record(1);
        const PlayerTransferClass target = Record(2);
        const bool sameOwner = origin.Roto_Team == target.Roto_Team;

        if (originPlayer == 0) {
            // An open pick dropped on a drafted one changes nothing; two open
            // picks are a trade of picks when they belong to different teams.
            if (targetPlayer != 0 || sameOwner)
                return Outcome::Not_Found;
            return Picks_Swap_Owners();
        }

        if (targetPlayer == 0) {
            // Within one team the player keeps his slot and roster status; both are worked out
            // again only when the owner changes.
            int64_t slot = origin.Slot;
            int64_t keeper = origin.Keeper;
            if (!sameOwner) {
                // Here -1 ends the move, because an open pick has no player whose slot could be
                // taken over.
                slot = Draft_Module::Find_Roster_Slot(origin.Position, target.Roto_Team, originPlayer);
                if (slot == -1)
                    return Outcome::Not_Found;
                keeper = Draft_Module::Get_New_Roster_Status(slot, origin.Keeper);
            }
            PlayerTransferClass moving = origin;
            // The index from the board replaces the one in the record. Move_To_Open_Pick compares
            // it with the player stored at the pick, so a board that no longer matches the table
            // ends in Failed instead of moving somebody else.
            moving.Index = originPlayer;
            // Carries the exact outcome out of the transaction, whose callback can only say true
            // or false. It starts as Failed in case the callback never runs.
            Outcome moved = Outcome::Failed;
            const bool kept = Db::Run_In_Transaction(db, where, [&] {
                moved = Pick_Moves::Move_To_Open_Pick(db, moving, target.Overall, slot, keeper);
                return moved == Outcome::Done;
            });
            // A Not_Found from the move is passed on as it is. If the move was Done but the
            // transaction was still not kept, the answer is Failed.
            return kept ? Outcome::Done : (moved == Outcome::Done ? Outcome::Failed : moved);
        }

        // Two drafted players change picks; between two owners each is given a
        // slot of his new team, searched while both still stand where they are.
        int64_t originSlot = origin.Slot;
        int64_t targetSlot = target.Slot;
        int64_t originKeeper = origin.Keeper;
        int64_t targetKeeper = target.Keeper;
        if (!sameOwner) {
            // With equal slots each player simply takes the place the other leaves, so no search
            // is needed.
            if (origin.Slot != target.Slot) {
                targetSlot = Draft_Module::Find_Roster_Slot(target.Position, origin.Roto_Team, target.Index);
                // With no slot found, the player takes the one the other vacates. If origin stands
                // in slot 2 and target in slot 5, the target player falls back to 2 and the origin
                // player, likewise, to 5.
                if (targetSlot == -1)
                    targetSlot = origin.Slot;
                originSlot = Draft_Module::Find_Roster_Slot(origin.Position, target.Roto_Team, origin.Index);
                if (originSlot == -1)
                    originSlot = target.Slot;
            }
            // Comes after the fallbacks, since the new status depends on the slot finally chosen.
            originKeeper = Draft_Module::Get_New_Roster_Status(originSlot, origin.Keeper);
            targetKeeper = Draft_Module::Get_New_Roster_Status(targetSlot, target.Keeper);
        }
        // The overall numbers are crossed: each record is written into the pick of the other side.
        return Exchange_Players(db, {origin, originSlot, originKeeper, target.Overall},
                                {target, targetSlot, targetKeeper, origin.Overall});
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

Outcome Swap_Overall_Picks(int64_t overallA, int64_t overallB)
{
    const QString where = QStringLiteral("Main_Form.Swap_Overall_Picks");
    const auto work = [&]() -> bool {
        Db::Database &db = DB();
        bool failed = false;
        const QString columns = QStringLiteral("MyRowID, Overall, Round");
        const std::optional<Db::RecordSet> first = Pick_Row(db, columns, overallA, failed);
        if (failed)
            return false;
        const std::optional<Db::RecordSet> second = Pick_Row(db, columns, overallB, failed);
        if (failed || !first || !second)
            return false;
        // Only Overall is rewritten below, so a swap across rounds would leave each row with a
        // Round that does not fit its number.
        if (first->Int(QStringLiteral("Round")) != second->Int(QStringLiteral("Round")))
            return false;
        const QString update = QStringLiteral("UPDATE Rosters SET Overall = ? WHERE MyRowID = ?");
        // The rows are addressed by MyRowID because they share a number between the two updates.
        // Swapping 13 and 17, both rows carry 17 after the first, and a search by Overall could no
        // longer tell them apart.
        return Db::Run_In_Transaction(db, where, [&] {
            return db.Execute(update, {qint64(overallB), qint64(first->Int(QStringLiteral("MyRowID")))}) &&
                   db.Execute(update, {qint64(overallA), qint64(second->Int(QStringLiteral("MyRowID")))});
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

} // namespace Picks_Swaps
