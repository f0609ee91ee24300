#include "engine/roster_positions.h"
#include "engine/new_pick_class.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/pick_order.h"
#include "engine/draft_module.h"
#include "engine/engine_support.h"
#include "engine/pick_table.h"
#include "data/league_class.h"

#include <optional>

using Engine_Support::DB;
using Engine_Support::League;
using Engine_Support::N;

namespace Global_Module {

namespace {

// Real slots end here; slot numbers from 100 up mark players waiting for a slot.
constexpr int64_t Last_Real_Slot = 99;
constexpr int64_t Waiting_Slot = 100;

// The roster fields of League_Info that a change of one count rewrites, kept so
// that a failed change can put them back as they were.
struct Roster_Shape {
    std::array<int64_t, 13> Positions{};
    std::array<int64_t, 12> Start{};
    std::array<int64_t, 12> End{};
    int64_t Active_Team = 0;
    int64_t Roster_Size_Active = 0;
    int64_t Bench_Team = 0;
    int64_t Reserves_Team = 0;
    int64_t Roster_Size_Team = 0;
};

Roster_Shape Save_Shape(const LeagueClass &l)
{
    return {l.Roster_Positions,   l.Roster_Start, l.Roster_End,    l.Active_Team,
            l.Roster_Size_Active, l.Bench_Team,   l.Reserves_Team, l.Roster_Size_Team};
}

void Restore_Shape(LeagueClass &l, const Roster_Shape &s)
{
    l.Roster_Positions = s.Positions;
    l.Roster_Start = s.Start;
    l.Roster_End = s.End;
    l.Active_Team = s.Active_Team;
    l.Roster_Size_Active = s.Roster_Size_Active;
    l.Bench_Team = s.Bench_Team;
    l.Reserves_Team = s.Reserves_Team;
    l.Roster_Size_Team = s.Roster_Size_Team;
}

bool Is_Position(int64_t position)
{
    return position >= 1 && position <= 12;
}

// Sum of the counts of positions 1..upTo.
int64_t Slots_Through(const LeagueClass &l, int64_t upTo)
{
    int64_t sum = 0;
    for (int64_t k = 1; k <= upTo; ++k)
        sum += l.Roster_Positions[size_t(k)];
    return sum;
}

// Not_Found when the file holds no single row of the position.
Outcome Write_Count(Db::Database &db, int64_t position, int64_t count)
{
    if (!db.Execute(QStringLiteral("UPDATE Positions SET Count = ? WHERE MyIndex = ?"),
                    {qint64(count), qint64(position)}))
        return Outcome::Failed;
    return db.Changes() == 1 ? Outcome::Done : Outcome::Not_Found;
}

void Apply_Count(LeagueClass &l, int64_t position, int64_t delta)
{
    l.Roster_Positions[size_t(position)] += delta;
    Set_Roster_Position_Length();
    l.Active_Team = Slots_Through(l, 10);
    l.Roster_Size_Active = l.Active_Team;
    l.Bench_Team = l.Roster_Positions[11];
    l.Reserves_Team = l.Roster_Positions[12];
    l.Roster_Size_Team = l.Roster_Size_Active + l.Bench_Team + l.Reserves_Team;
}

// Changes one count in the file and in the league object; nothing is changed
// in the object unless Done. Failed when the statement was refused, Not_Found
// when the count would fall below 0 or the file has no single row to change.
Outcome Change_Count(Db::Database &db, LeagueClass &l, int64_t position, int64_t delta)
{
    const int64_t count = l.Roster_Positions[size_t(position)] + delta;
    if (count < 0)
        return Outcome::Not_Found;
    const Outcome written = Write_Count(db, position, count);
    if (written == Outcome::Done)
        Apply_Count(l, position, delta);
    return written;
}

// Draft types without a pick pattern add no round.
bool Append_Round(Db::Database &db, int64_t draftType, int64_t round, int64_t teams)
{
    if (!Setup_Module::Pick_Pattern_Of(draftType))
        return true;
    return Succeeded(Setup_Module::Set_Draft_Picks_For_Type(db, draftType, round, round, teams));
}

// Re-slots the waiting players inside the caller's transaction; false on a
// database error.
bool ReSlot_Waiting(Db::Database &db)
{
    Db::RecordSet waiting = db.Query(QStringLiteral(
        "SELECT MyRowID, Player_Index, Slot, Owner FROM Rosters WHERE Slot > 99 ORDER BY MyRowID ASC"));
    if (db.Error())
        return false;
    for (waiting.MoveFirst(); !waiting.AtEnd(); waiting.MoveNext()) {
        const int64_t player = waiting.Int(QStringLiteral("Player_Index"));
        if (player <= 0)
            continue;
        const Db::RecordSet pos =
            db.Query(QStringLiteral("SELECT Position FROM Players WHERE PlayerIndex = ") + N(player));
        if (db.Error())
            return false;
        const int64_t slot = Draft_Module::Find_Roster_Slot(pos.Text(QStringLiteral("Position")),
                                                            waiting.Int(QStringLiteral("Owner")), player);
        // Anything but a real slot leaves the player waiting.
        if (slot < 7 || slot > Last_Real_Slot)
            continue;
        if (!db.Execute(QStringLiteral("UPDATE Rosters SET Slot = ") + N(slot) +
                        QStringLiteral(" WHERE MyRowID = ") + N(waiting.Int(QStringLiteral("MyRowID")))))
            return false;
    }
    return true;
}

void Set_Last_Round(const Pick_Table::Last_Round &last)
{
    NewPickClass &next = Engine_Support::Next_Pick();
    next.Round = last.Round;
    next.Lower = last.Lower;
    next.Higher = last.Higher;
}

} // namespace

void Set_Roster_Position_Length()
{
    LeagueClass &l = League();
    const auto &p = l.Roster_Positions;
    auto &start = l.Roster_Start;
    auto &end = l.Roster_End;
    start[0] = 7;
    end[0] = start[0] + p[1] + p[2] - 1;
    start[1] = start[0] + p[1];
    end[1] = start[1] + p[2] + p[3] - 1;
    start[2] = end[1] + 1;
    end[2] = start[2] + p[4] + p[5] - 1;
    start[3] = start[2] + p[4];
    end[3] = start[3] + p[5] + p[6] - 1;
    for (size_t g = 4; g <= 9; ++g) {
        start[g] = end[g - 1] + 1;
        end[g] = start[g] + p[g + 3] - 1;
    }
}

Outcome Adjust_Roster_Positions(int64_t position, int64_t delta)
{
    const QString where = QStringLiteral("Global_Module.Adjust_Roster_Positions");
    const auto work = [&] {
        Db::Database &db = DB();
        LeagueClass &l = League();
        if (!Is_Position(position) || l.Roster_Positions[size_t(position)] + delta < 0) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        const Outcome changed = Change_Count(db, l, position, delta);
        if (changed == Outcome::Failed)
            Messages::DB_Error(where);
        else if (changed == Outcome::Not_Found)
            Messages::Error(where);
        return Outcome_Of(changed == Outcome::Done);
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

namespace {

// The last round can go only when no player holds one of its picks and each
// team still owns its own pick; false, after saying which, when it cannot.
bool Last_Round_Clear(Db::Database &db, const LeagueClass &l, const Pick_Table::Last_Round &last,
                      const QString &where)
{
    const std::optional<bool> free = Pick_Table::Last_Round_Free(db, last.Lower, last.Higher);
    if (!free) {
        Messages::DB_Error(where);
        return false;
    }
    if (!*free) {
        Messages::Show(QStringLiteral("A player occupies a pick in the last round.  Go to the Picks "
                                      "Screen and move any players in the "
                                      "Last round to another round, or undraft them.  The bottom round "
                                      "must clear of players in order to "
                                      "remove it."));
        return false;
    }
    const std::optional<bool> one_each =
        Pick_Table::Last_Round_One_Per_Team(db, last.Lower, last.Higher, l.Number_Teams);
    if (!one_each) {
        Messages::DB_Error(where);
        return false;
    }
    if (!*one_each) {
        Messages::Show(QStringLiteral("At least one team has two picks in the Last Round.  Go to the Picks "
                                      "Screen and trade the picks back to their original owner."));
        return false;
    }
    return true;
}

// One slot more (delta +1) or less (delta -1) of a position on every team, and
// with it one round of picks more or less. The slots behind the position's
// last one are renumbered in the same transaction as the count and the round,
// and a failure puts the league object's roster shape back as it was.
Outcome Resize_Position(int64_t position, int64_t delta, const QString &where)
{
    const bool adding = delta > 0;
    std::optional<Roster_Shape> saved;
    const auto work = [&] {
        Db::Database &db = DB();
        LeagueClass &l = League();
        if (!Is_Position(position) || (!adding && l.Roster_Positions[size_t(position)] < 1)) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        if (adding && 6 + Slots_Through(l, 12) + 1 > Last_Real_Slot) {
            Messages::Show(
                QStringLiteral("No room for another roster slot: a team can hold at most 93 slots."));
            return Outcome::Failed;
        }
        // The position's last slot: the one an addition frees, or the one a removal takes.
        const int64_t slot = 6 + Slots_Through(l, position) + (adding ? 1 : 0);
        const std::optional<Pick_Table::Last_Round> last = Pick_Table::Read_Last_Round(db);
        if (!last) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        Set_Last_Round(*last);
        if (!adding && !Last_Round_Clear(db, l, *last, where))
            return Outcome::Failed;

        saved = Save_Shape(l);
        const bool ok = Db::Run_In_Transaction(db, where, [&] {
            if (adding)
                return Change_Count(db, l, position, +1) == Outcome::Done &&
                       db.Execute(QStringLiteral("UPDATE Rosters SET Slot = Slot + 1 WHERE Slot >= ") +
                                  N(slot)) &&
                       Append_Round(db, l.Draft_Type, last->Round + 1, l.Number_Teams);
            // The removed slot's players wait at 100; only real slots close the gap,
            // so no waiting player ever slides back into a real slot.
            return db.Execute(QStringLiteral("UPDATE Rosters SET Slot = ") + N(Waiting_Slot) +
                              QStringLiteral(" WHERE Slot = ") + N(slot)) &&
                   Change_Count(db, l, position, -1) == Outcome::Done &&
                   db.Execute(QStringLiteral("UPDATE Rosters SET Slot = Slot - 1 WHERE Slot > ") + N(slot) +
                              QStringLiteral(" AND Slot < ") + N(Waiting_Slot)) &&
                   db.Execute(QStringLiteral("DELETE FROM Rosters WHERE Overall >= ") + N(last->Lower) +
                              QStringLiteral(" AND Overall <= ") + N(last->Higher)) &&
                   ReSlot_Waiting(db);
        });
        return Outcome_Of(ok);
    };
    const Outcome outcome = Core_Guard::Run(where, work, Outcome::Failed);
    // A change that did not go through leaves the league object as the file has it.
    if (outcome != Outcome::Done && saved && Global_Module::League_Info)
        Restore_Shape(*Global_Module::League_Info, *saved);
    return outcome;
}

} // namespace

Outcome Position_Add(int64_t position)
{
    return Resize_Position(position, +1, QStringLiteral("Global_Module.Position_Add"));
}

Outcome Position_Remove(int64_t position)
{
    // This routine's messages name it without its module.
    return Resize_Position(position, -1, QStringLiteral("Position_Remove"));
}

Outcome ReSlot_Players()
{
    const QString where = QStringLiteral("Global_Module.ReSlot_Players");
    const auto work = [&] {
        Db::Database &db = DB();
        return Outcome_Of(Db::Run_In_Transaction(db, where, [&] { return ReSlot_Waiting(db); }));
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

} // namespace Global_Module
