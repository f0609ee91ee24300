/*
 * Turns the choice of a player, team and price into a stored pick. Draft_Selected_Player searches
 * a free slot with Find_Roster_Slot and hands it to Draft_Player, which checks the pick, finds the
 * target row, derives status and contract from the slot, and moves the player in one transaction.
 * The functions share the one database connection and league object, and Draft_Player resets the
 * league's selection fields only after the move has been stored. Except for Draft_Selected_Player,
 * the public functions pass their body to Core_Guard::Run together with their name and a failure
 * value.
 */
#include "engine/draft_module.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "engine/engine_support.h"
#include "engine/draft_board_queries.h"
#include "engine/engine_view.h"
#include "engine/roster_maintenance.h"
#include "engine/roster_rows.h"
#include "data/league_class.h"

#include <algorithm>
#include <array>
#include <cmath>

using Engine_Support::DB;
using Engine_Support::League;

namespace Draft_Module {

// The extern declaration in the header gives this const external linkage; without it the text
// would be private to this source file. It is shown both for a missing slot and for a missing open
// pick.
const QString Team_Full_Text = QStringLiteral("Team is full, no open roster spot");

namespace {

// Slots a team can hold; above them lies the range of players waiting for a slot.
constexpr int64_t Last_Real_Slot = 99;

// Slots taken on one team. Only the slots a team can hold are kept: the search
// never looks beyond them, so a waiting player (100 and up) or a stored number
// that no roster holds is passed over, and no stored number sizes anything.
class Taken_Slots {
public:
    // Marking a slot twice has no further effect, so two players stored in one slot simply leave
    // it taken.
    void Mark(int64_t slot)
    {
        if (slot >= 0 && slot <= Last_Real_Slot)
            taken_[size_t(slot)] = true;
    }
    // A number outside 0 to 99 reads as not taken, so this alone does not prove a slot usable.
    // Search clamps its bounds before asking, which keeps such numbers out of its results.
    bool Is_Taken(int64_t slot) const { return slot >= 0 && slot <= Last_Real_Slot && taken_[size_t(slot)]; }

    // First free slot from first to last (both included), walking up or down; -1 for none.
    int64_t Search(int64_t first, int64_t last, bool ascending) const
    {
        // Clamping keeps the walk inside the array. A range whose end lies below its start, such
        // as a position without slots, runs neither loop and gives -1. With 7 to 9 and slot 7
        // taken, walking up returns 8 and walking down returns 9.
        first = std::max<int64_t>(first, 0);
        last = std::min(last, Last_Real_Slot);
        if (ascending) {
            for (int64_t s = first; s <= last; ++s) {
                if (!Is_Taken(s))
                    return s;
            }
        } else {
            for (int64_t s = last; s >= first; --s) {
                if (!Is_Taken(s))
                    return s;
            }
        }
        return -1;
    }

private:
    // One element per slot 0 to 99, hence the + 1; the braces start each of them as free.
    std::array<bool, Last_Real_Slot + 1> taken_{};
};

bool Is_Code(const QString &code, const char *name)
{
    return code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Accepts a slot from the start of group 0 to the end of group 9, with the same cap of 99 as the
// search, so a slot Find_Roster_Slot found in those groups passes here too.
bool Is_Team_Slot(const LeagueClass &league, int64_t slot)
{
    return slot >= league.Roster_Start[0] && slot <= league.Roster_End[9] && slot <= Last_Real_Slot;
}

} // namespace

// Searches from the most specific place to the least: the groups of the player's own positions,
// the combined groups 5 and 6, group 7, groups 8 and 9, and last the whole roster. Each later
// stage runs only while result is still -1, so their order is the preference order.
int64_t Find_Roster_Slot(const QString &position, int64_t team, int64_t player)
{
    const auto work = [&]() -> int64_t {
        if (player <= 0) {
            Messages::Show(
                QStringLiteral("No Player_Index sent to Find_Roster_Slot Function, contact Tech Support"));
            return -1;
        }
        Db::Database &db = DB();
        const LeagueClass &league = League();

        // A player already placed on the team keeps his slot.
        const Db::RecordSet own =
            db.Query(QStringLiteral("SELECT Slot FROM Rosters WHERE Owner = ? AND Player_Index = ?"),
                     {qint64(team), qint64(player)});
        if (!db.Error()) {
            const int64_t slot = own.Int(QStringLiteral("Slot"));
            // A stored slot below 7 or above 99 is not a place on the roster, so such a player
            // goes through the search like a new one.
            if (slot >= 7 && slot <= Last_Real_Slot)
                return slot;
        }

        Db::RecordSet held = db.Query(
            QStringLiteral("SELECT Slot FROM Rosters WHERE Owner = ? AND Slot > 0 ORDER BY Slot ASC"),
            {qint64(team)});
        if (db.Error()) {
            Messages::Show(QStringLiteral("Error in Find_Roster_Slot Function"));
            return -1;
        }
        Taken_Slots taken;
        for (held.MoveFirst(); !held.AtEnd(); held.MoveNext())
            taken.Mark(held.Int(QStringLiteral("Slot")));

        // Searches one roster group; Roster_Start and Roster_End hold its first and last slot
        // under the same index.
        auto group = [&](int64_t g, bool ascending) {
            return taken.Search(league.Roster_Start[size_t(g)], league.Roster_End[size_t(g)], ascending);
        };

        int64_t result = -1;
        // An empty position text skips the loop and leaves 0 here, so the search then begins with
        // combined group 5.
        int64_t order = 0;
        qsizetype at = 0;
        // Takes the codes in text order and stops at the first with a free slot. For "PG/SG" the
        // codes are read at 0 and 3, as each step passes the code and one separator. An empty code
        // still moves on by one character, so the loop ends.
        while (at < position.size() && result == -1) {
            const QString code = position.mid(at, 2).trimmed();
            order = Global_Module::Position_Order.Value(code, 2);
            bool ascending = true;
            // SG and PF fill their group from its last slot backwards, the other codes from the
            // first slot forwards. A code outside the five known ones is searched as group 2.
            if (Is_Code(code, "SG") || Is_Code(code, "PF"))
                ascending = false;
            else if (!Is_Code(code, "PG") && !Is_Code(code, "SF") && !Is_Code(code, "CT"))
                order = 2;
            result = group(order, ascending);
            at += code.size() + 1;
        }
        // The combined slots are tried for the last code examined only.
        if (result == -1 && order >= 0 && order <= 3)
            result = group(5, true);
        // The two ranges overlap: order 2 or 3 may use group 5 and then group 6, while 0 and 1 get
        // only group 5 and 4 only group 6.
        if (result == -1 && order >= 2 && order <= 4)
            result = group(6, true);
        if (result == -1)
            result = group(7, true);
        if (result == -1)
            result = taken.Search(league.Roster_Start[8], league.Roster_End[9], true);
        // Last resort: any free slot on the team, even in a group meant for another position.
        if (result == -1)
            result = taken.Search(league.Roster_Start[0], league.Roster_End[9], true);

        // A slot beyond the grid's row count could not be shown, so it is answered as no slot.
        if (Engine_View::Roster_Grid_Row_Count() < result)
            result = -1;
        return result;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Find_Roster_Slot"), work, -1);
}

// With several picks holding the player, the one with the lowest MyRowID decides. A failed query
// gives 0, the same answer as for a player nobody holds.
int64_t Find_Player_In_Rosters(int64_t player)
{
    const auto work = [&]() -> int64_t {
        // Open picks hold player 0; they are nobody's roster.
        if (player <= 0)
            return 0;
        Db::Database &db = DB();
        const Db::RecordSet rs =
            db.Query(QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = ? ORDER BY MyRowID ASC"),
                     {qint64(player)});
        if (db.Error())
            return 0;
        return rs.Int(QStringLiteral("Owner"));
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Find_Player_In_Rosters"), work, 0);
}

// Looks in the wanted round first, then falls back to the team's open picks of any round. In the
// fallback a pick that is not skipped wins over a skipped one, even one with a lower number.
int64_t Get_Players_New_Overall(int64_t team, int64_t round)
{
    const auto work = [&]() -> int64_t {
        Db::Database &db = DB();
        if (round > 0) {
            const Db::RecordSet rs =
                db.Query(QStringLiteral(
                             "SELECT Player_Index, Overall, Skip FROM Rosters WHERE Round = ? AND Owner = ? "
                             "ORDER BY Overall ASC"),
                         {qint64(round), qint64(team)});
            // Only the team's lowest pick of the round is examined, and its Skip value is not
            // considered. If it is filled, the search goes on over all rounds.
            if (!db.Error() && !rs.IsEmpty() && rs.Int(QStringLiteral("Player_Index")) == 0)
                return rs.Int(QStringLiteral("Overall"));
        }
        Db::RecordSet open = db.Query(
            QStringLiteral(
                "SELECT Player_Index, Overall, Skip FROM Rosters WHERE Player_Index = 0 AND Owner = ? "
                "ORDER BY Overall ASC"),
            {qint64(team)});
        // Remembers the lowest skipped pick as a reserve. With open picks 5 (skipped), 17
        // (skipped) and 29, the answer is 29; without 29 it is 5.
        int64_t skipped = 0;
        for (open.MoveFirst(); !open.AtEnd(); open.MoveNext()) {
            if (open.Int(QStringLiteral("Skip")) == 0)
                return open.Int(QStringLiteral("Overall"));
            if (skipped == 0)
                skipped = open.Int(QStringLiteral("Overall"));
        }
        return skipped;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Get_Players_New_Overall"), work, 0);
}

Outcome Update_Keeper_And_Salary(int64_t player, int64_t status, float salary)
{
    const auto work = [&]() -> Outcome {
        Db::Database &db = DB();
        if (player <= 0)
            return Outcome::Not_Found;
        // The finite test is needed besides the comparison, because NaN < 0 is false and would let
        // NaN through.
        if (!std::isfinite(salary) || salary < 0.0f)
            return Outcome::Failed;
        const std::optional<int64_t> row =
            Engine_Support::First_Roster_Row(db, QStringLiteral("Player_Index"), player);
        // No value means that the lookup failed, while 0 means that no row holds the player;
        // callers get Failed or Not_Found accordingly.
        if (!row)
            return Outcome::Failed;
        if (*row == 0)
            return Outcome::Not_Found;
        // The row is addressed by the id just found, not by the player, so a second pick holding
        // the same player is left as it is.
        return db.Execute(QStringLiteral("UPDATE Rosters SET Keeper = ?, Salary = ? WHERE MyRowID = ?"),
                          {qint64(status), double(salary), qint64(*row)})
                   ? Outcome::Done
                   : Outcome::Failed;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Update_Keeper_And_Salary"), work, Outcome::Failed);
}

// Keeps the status if the slot's phase allows it, else replaces it by that phase's default. Status
// 5, for example, stays in group 8, but becomes Default_Status[3] in group 9 and Default_Status[1]
// in groups 0 to 7. A slot outside these ranges leaves the status unchanged.
int64_t Get_New_Roster_Status(int64_t slot, int64_t status)
{
    const auto work = [&]() -> int64_t {
        const LeagueClass &l = League();
        auto within = [&](int64_t first, int64_t last) { return slot >= first && slot <= last; };
        auto allowed = [&](std::initializer_list<int64_t> codes) {
            for (int64_t c : codes) {
                if (c == status)
                    return true;
            }
            return false;
        };
        if (within(l.Roster_Start[9], l.Roster_End[9]))
            return allowed({0, 3, 4, 6, 8}) ? status : l.Default_Status[3];
        if (within(l.Roster_Start[8], l.Roster_End[8]))
            return allowed({0, 3, 4, 5, 6, 8}) ? status : l.Default_Status[2];
        if (within(l.Roster_Start[0], l.Roster_End[7]))
            return allowed({0, 1, 2, 3, 4, 8}) ? status : l.Default_Status[1];
        return status;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Get_New_Roster_Status"), work, 0);
}

// Only draft types 0 and 4 use the league's default contracts; other types, and slots outside the
// roster ranges, get 1. The indexes 1, 2 and 3 stand for the same slot ranges as in
// Default_Status.
int64_t Get_Default_Contract(int64_t slot)
{
    const auto work = [&]() -> int64_t {
        const LeagueClass &l = League();
        if (l.Draft_Type != 0 && l.Draft_Type != 4)
            return 1;
        if (slot >= l.Roster_Start[0] && slot <= l.Roster_End[7])
            return l.Default_Contract[1];
        if (slot >= l.Roster_Start[8] && slot <= l.Roster_End[8])
            return l.Default_Contract[2];
        if (slot >= l.Roster_Start[9] && slot <= l.Roster_End[9])
            return l.Default_Contract[3];
        return 1;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Get_Default_Contract"), work, 0);
}

Outcome Reset_Draft_Pick(int64_t player)
{
    const auto work = [&]() -> Outcome {
        const Outcome outcome = DB_Functions::Empty_Player_Pick(DB(), player);
        // Only a failure is reported; Not_Found goes back to the caller without a message from
        // here.
        if (outcome == Outcome::Failed)
            Messages::DB_Error(QStringLiteral("Draft_Module.Reset_Draft_Pick"));
        return outcome;
    };
    return Core_Guard::Run(QStringLiteral("Draft_Module.Reset_Draft_Pick"), work, Outcome::Failed);
}

// The checks run from the cheapest to those that need the database, and all of them come before
// the first write of a move, so a refused pick leaves the rows as they were.
Outcome Draft_Player(const Pick_Entry &pick)
{
    const QString where = QStringLiteral("Draft_Module.Draft_Player");
    const int64_t player = pick.Player;
    const int64_t team = pick.Team;
    const int64_t slot = pick.Slot;
    const auto work = [&] {
        Db::Database &db = DB();
        LeagueClass &league = League();
        if (player <= 0) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        // -1 is the slot search's answer for a team without a free slot.
        if (slot == -1) {
            Messages::Show(Team_Full_Text);
            return Outcome::Failed;
        }
        // Nothing is written that the file could not give back as it was meant:
        // a slot outside the team, a price or an inflation that is no number.
        if (!Is_Team_Slot(league, slot) || !std::isfinite(pick.Salary) ||
            !std::isfinite(league.Inflation_Total)) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        if (DB_Functions::Refuse_Negative_Salary(pick.Salary))
            return Outcome::Failed;
        // A pick names a player of the player database.
        const QVariant known =
            db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE PlayerIndex = ?"), {qint64(player)});
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        if (known.toLongLong() == 0) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        const int64_t owner = Find_Player_In_Rosters(player);
        // The test for 0 keeps a player nobody holds from matching a team number of 0. For a
        // player already on the team, pick.Overall is ignored and his slot is not rewritten; the
        // slot only determines his new status.
        if (owner != 0 && owner == team) {
            // The update reports nothing itself: a refused write must not pass for a pick.
            if (Update_Keeper_And_Salary(player, Get_New_Roster_Status(slot, league.Default_Status[1]),
                                         pick.Salary) != Outcome::Done) {
                Messages::DB_Error(where);
                return Outcome::Failed;
            }
            return Outcome::Done;
        }

        // Find and check the target pick before anything is written.
        const int64_t target = pick.Overall != 0 ? pick.Overall : Get_Players_New_Overall(team, 0);
        if (target == 0) {
            Messages::Show(Team_Full_Text);
            return Outcome::Failed;
        }
        // Reads the row even when the number came from Get_Players_New_Overall, so a pick named by
        // the caller and one found here pass the same test.
        const Db::RecordSet row = db.Query(
            QStringLiteral("SELECT Player_Index, Owner FROM Rosters WHERE Overall = ?"), {qint64(target)});
        if (db.Error()) {
            Messages::DB_Error(where);
            return Outcome::Failed;
        }
        // No such pick, a pick stored twice, a pick that holds someone else, or
        // a pick of another team: the slot was searched among the selected
        // team's, so writing it into another team's pick would put two players
        // in one of that team's slots.
        const int64_t holder = row.Int(QStringLiteral("Player_Index"));
        if (row.RowCount() != 1 || (holder != 0 && holder != player) ||
            row.Int(QStringLiteral("Owner")) != team) {
            Messages::Error(where);
            return Outcome::Failed;
        }
        if (owner != 0) {
            const QVariant count = db.Scalar(
                QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = ?"), {qint64(player)});
            if (db.Error()) {
                Messages::DB_Error(where);
                return Outcome::Failed;
            }
            // A player stored in two picks cannot be moved without leaving one behind.
            if (count.toLongLong() != 1) {
                Messages::Error(where);
                return Outcome::Failed;
            }
        }

        PlayerTransferClass &record = Engine_Support::Record(0);
        record.Index = player;
        record.Slot = slot;
        record.Salary = pick.Salary;
        record.Keeper = Get_New_Roster_Status(slot, league.Default_Status[1]);
        record.Contract = Get_Default_Contract(slot);
        record.Pick = -1;
        // Turns the inflation factor into a percentage change: 1.08 is stored as about 8, and 1.0
        // as 0.
        record.Inflation = float(double(league.Inflation_Total) * 100.0 - 100.0);
        record.ActualValue = 0.0f;
        record.Skip = 0;
        record.Overall = target;

        // The old pick is emptied before the new one is written, so the player is not held by two
        // rows. A false result from either step must undo both, or he could end up on no team.
        const bool moved = Db::Run_In_Transaction(db, where, [&] {
            if (owner != 0 && DB_Functions::Empty_Player_Pick(db, player) != Outcome::Done)
                return false;
            return DB_Functions::Write_Transfer_Record(db, record) == Outcome::Done;
        });
        if (!moved)
            return Outcome::Failed;

        // Screen and selection are touched only after the move succeeded, so a refused move keeps
        // the user's selection.
        Ports::Get<Engine_View::View>().Show_Roster_Slot(slot, team * 2);
        league.Selected_Index = -1;
        league.Selected_Team = -1;
        league.Selected_Position.clear();
        league.Selected_Salary = -1.0f;
        league.Selected_Contract = -1;
        league.Selected_Player.clear();
        return Outcome::Done;
    };
    return Core_Guard::Run(where, work, Outcome::Failed);
}

// Handles a full team itself, so Draft_Player does not receive -1 from here and the message is
// shown only once. Unlike Draft_Player, it also clears the drafting flags in that case.
Outcome Draft_Selected_Player(int64_t player, int64_t team, const QString &position, float salary,
                              int64_t overall)
{
    if (team < 1)
        return Outcome::Failed;
    const int64_t slot = Find_Roster_Slot(position, team, player);
    if (slot == -1) {
        Utility_Functions::Clear_Drafting_Flags();
        Messages::Show(Team_Full_Text);
        return Outcome::Failed;
    }
    if (!Draft_Board_Queries::Is_Salary_Chosen(salary))
        return Outcome::Failed;
    return Draft_Player({.Player = player, .Team = team, .Salary = salary, .Slot = slot, .Overall = overall});
}

} // namespace Draft_Module
