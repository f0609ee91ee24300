#include "engine/roster_moves.h"

#include "app/message_service.h"
#include "data/db/database.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/player_transfer_class.h"
#include "engine/roster_rows.h"

namespace Roster_Moves {

namespace {

const QString Where = QStringLiteral("Roster_Moves.Swap_Players");

// The player's pick read into Player_Info(which). The reader leaves the record
// as it was when the pick cannot be read, so the record is checked to hold him:
// a stale record written back would put another player on two rosters.
bool Read_Pick(int64_t which, int64_t player)
{
    PlayerTransferClass &record = Engine_Support::Record(which);
    record.Index = 0;
    DB_Functions::Get_Rosters_Info_Index(which, player);
    return record.Index == player && record.Overall > 0;
}

// A row writer that failed has shown its message: the unit is rolled back
// quietly. A pick gone missing since it was read is the unit's own failure.
bool Written(Outcome outcome)
{
    if (outcome == Outcome::Failed)
        throw Db::Failure_Shown();
    return outcome == Outcome::Done;
}

} // namespace

Result Swap_Players(const Move &move)
{
    Result result;
    if (move.Player <= 0 || !Read_Pick(1, move.Player))
        return result;
    const PlayerTransferClass &p = Engine_Support::Record(1);
    const bool sameTeam = move.From_Team == move.To_Team;
    result.Player_Status = Draft_Module::Get_New_Roster_Status(move.To_Slot, p.Keeper);

    if (move.Other_Player > 0) {
        if (!Read_Pick(2, move.Other_Player))
            return result;
        const PlayerTransferClass &q = Engine_Support::Record(2);
        result.Other_Status = Draft_Module::Get_New_Roster_Status(move.From_Slot, q.Keeper);
        // The slots written are those the rows hold, which the grid shows.
        const int64_t pOverall = sameTeam ? p.Overall : q.Overall;
        const int64_t qOverall = sameTeam ? q.Overall : p.Overall;
        result.Moved = Db::Run_In_Transaction(Engine_Support::DB(), Where, [&] {
            return Written(DB_Functions::Roster_Update_Player_Record(1, q.Slot, result.Player_Status,
                                                                     pOverall)) &&
                   Written(
                       DB_Functions::Roster_Update_Player_Record(2, p.Slot, result.Other_Status, qOverall));
        });
        return result;
    }

    // Another team's open pick is found before anything is written: with none
    // the player stays where he is.
    int64_t target = p.Overall;
    if (!sameTeam) {
        target = Draft_Module::Get_Players_New_Overall(move.To_Team, p.Round);
        if (target <= 0) {
            Messages::Show(Draft_Module::Team_Full_Text);
            return result;
        }
    }
    result.Moved = Db::Run_In_Transaction(Engine_Support::DB(), Where, [&] {
        return Written(DB_Functions::Change_Roster_File(0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0, p.Overall)) &&
               Written(
                   DB_Functions::Roster_Update_Player_Record(1, move.To_Slot, result.Player_Status, target));
    });
    return result;
}

} // namespace Roster_Moves
