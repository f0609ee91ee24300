/*
 * Moves players between slots and teams and checks the pick rows that result. The table-driven
 * cases rebuild the league, place players, run one Swap_Players call and compare either the named
 * players' rows or a dump of the file. A refused move, including one broken halfway by a trigger,
 * must leave the dump as it was. Database and messages are reached through globals, so dumps are
 * taken and messages cleared right before the move under test.
 */
#include "engine_fixture.h"

#include "app/variables_module.h"
#include "data/db/database.h"
#include "engine/draft_module.h"
#include "engine/roster_moves.h"
#include "support/test_support.h"

namespace Engine_Test {
namespace {

// Standard layout: active slots 7 to 15, bench 16 to 18, reserve 19 and 20;
// default statuses 2 active, 5 bench, 7 reserve.
struct Placed {
    int64_t Player;
    int64_t Team;
    int64_t Slot;
    int64_t Keeper;
    double Salary;
};

// Where a player's pick stands after the move, and its round (0: not checked).
struct Expected {
    int64_t Player;
    int64_t Team;
    int64_t Slot;
    int64_t Keeper;
    double Salary;
    // A case that gives five values leaves this at 0.
    int64_t Round = 0;
};

struct Move_Case {
    const char *Name;
    std::vector<Placed> Before;
    // Player, slot and team of the one who moves, then the same three for the target, where player
    // 0 means an empty slot. {3, 8, 1, 0, 10, 4} sends player 3 from slot 8 of team 1 to slot 10
    // of team 4.
    Roster_Moves::Move Move;
    bool Moved;
    std::vector<Expected> After;
};

class Roster_Moves_Test : public League_Fixture {
protected:
    // Place takes no salary, so it is written afterwards by player index. A failed ASSERT leaves
    // just this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Put(const Placed &p)
    {
        Place(p.Player, p.Team, p.Slot, p.Keeper);
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
            QStringLiteral("UPDATE Rosters SET Salary = ? WHERE Player_Index = ?"),
            {p.Salary, qint64(p.Player)}));
    }
    void Check(const Expected &e)
    {
        const std::vector<Pick_Row> rows = Rows_Of_Player(e.Player);
        // Has to end the check on failure, since the lines below read rows[0].
        ASSERT_EQ(rows.size(), 1u) << "player " << e.Player << " stands on exactly one roster";
        EXPECT_EQ(rows[0].Owner, e.Team) << "player " << e.Player;
        EXPECT_EQ(rows[0].Slot, e.Slot) << "player " << e.Player;
        EXPECT_EQ(rows[0].Keeper, e.Keeper) << "player " << e.Player;
        EXPECT_DOUBLE_EQ(rows[0].Salary, e.Salary) << "player " << e.Player;
        EXPECT_EQ(rows[0].ActualValue, 0.0);
        if (e.Round > 0) {
            EXPECT_EQ(rows[0].Round, e.Round) << "player " << e.Player;
        }
    }
};

TEST_F(Roster_Moves_Test, MovesAndExchangesRewriteThePicks)
{
    // In the first case player 1 goes from slot 7 to 16 and from status 2 to 5, yet both players
    // keep their rounds: inside a team the slots change, not the picks. A status that still fits
    // stays, as when player 2 keeps 1 on moving to slot 7 of the other team.
    const std::vector<Move_Case> cases = {
        {"exchange within a team: each takes the other's slot, statuses fit the new slots",
         {{1, 1, 7, 2, 10.0}, {2, 1, 16, 5, 4.0}},
         {1, 7, 1, 2, 16, 1},
         true,
         {{1, 1, 16, 5, 10.0, 1}, {2, 1, 7, 2, 4.0, 2}}},
        {"exchange across teams: the players swap teams and slots, salaries travel",
         {{1, 1, 7, 2, 10.0}, {2, 2, 8, 1, 20.0}},
         {1, 7, 1, 2, 8, 2},
         true,
         {{1, 2, 8, 2, 10.0}, {2, 1, 7, 1, 20.0}}},
        {"to an empty slot of the same team",
         {{1, 1, 7, 2, 10.0}},
         {1, 7, 1, 0, 19, 1},
         true,
         {{1, 1, 19, 7, 10.0, 1}}},
        {"to an empty slot of another team: his round's pick there",
         {{1, 1, 7, 2, 10.0}, {3, 1, 8, 2, 5.0}},
         {3, 8, 1, 0, 10, 4},
         true,
         {{1, 1, 7, 2, 10.0}, {3, 4, 10, 2, 5.0, 2}}},
    };
    for (const Move_Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Rebuild(Standard_Layout));
        for (const Placed &p : c.Before)
            ASSERT_NO_FATAL_FAILURE(Put(p));
        const Roster_Moves::Result result = Roster_Moves::Swap_Players(c.Move);
        EXPECT_EQ(result.Moved, c.Moved);
        for (const Expected &e : c.After)
            Check(e);
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    }
}

TEST_F(Roster_Moves_Test, RefusedMovesLeaveTheFileAsItWas)
{
    struct Refusal {
        const char *Name;
        Roster_Moves::Move Move;
        QString Trigger; // a failure injected into the second row write
        QString Message;
    };
    // Fires when a row is written with player %1 on it. Emptying a pick or writing the other
    // player passes, so the failure comes when there is already a write to undo.
    const QString fail = QStringLiteral(
        "CREATE TRIGGER LeagueDB.Fail_Write BEFORE UPDATE ON Rosters WHEN NEW.Player_Index = %1 "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const std::vector<Refusal> refusals = {
        {"a team with no open pick", {1, 7, 1, 0, 9, 2}, QString(), Draft_Module::Team_Full_Text},
        {"a failure after the old pick was emptied",
         {1, 7, 1, 0, 9, 3},
         fail.arg(1),
         QStringLiteral("DB Error in DB_Functions.Roster_Update_Player_Record")},
        {"a failure after the first player of an exchange was written",
         {1, 7, 1, 40, 7, 3},
         fail.arg(40),
         QStringLiteral("DB Error in DB_Functions.Roster_Update_Player_Record")},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.Name);
        ASSERT_NO_FATAL_FAILURE(Rebuild(Standard_Layout));
        ASSERT_NO_FATAL_FAILURE(Put({1, 1, 7, 2, 10.0}));
        // Team 2 holds a player in every pick; team 3 one in slot 7.
        for (int64_t i = 0; i < 14; ++i)
            ASSERT_NO_FATAL_FAILURE(Put({20 + i, 2, 7 + i, 2, 1.0}));
        ASSERT_NO_FATAL_FAILURE(Put({40, 3, 7, 2, 3.0}));
        // Created after the players are placed, because Put's own writes for player 1 or 40 would
        // set it off.
        if (!r.Trigger.isEmpty()) {
            ASSERT_TRUE(Variables_Module::BasketballDB->Execute(r.Trigger));
        }
        const QStringList before = Dump();
        Test_Support::Messages().Clear();

        EXPECT_FALSE(Roster_Moves::Swap_Players(r.Move).Moved);
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{r.Message});
        EXPECT_EQ(Rows_Of_Player(1).size(), 1u);
        // IF EXISTS covers the case that made no trigger.
        Variables_Module::BasketballDB->Execute(QStringLiteral("DROP TRIGGER IF EXISTS LeagueDB.Fail_Write"));
    }
}

TEST_F(Roster_Moves_Test, APlayerWhosePickCannotBeReadIsNotMoved)
{
    ASSERT_NO_FATAL_FAILURE(Put({1, 1, 7, 2, 10.0}));
    // Player 5 holds no pick: the record of an earlier move must not be written for him.
    Roster_Moves::Swap_Players({1, 7, 1, 0, 8, 1});
    const QStringList before = Dump();
    EXPECT_FALSE(Roster_Moves::Swap_Players({5, 8, 1, 0, 9, 1}).Moved);
    // Player 5 is refused as the target of an exchange too, although player 1 does stand in slot
    // 8.
    EXPECT_FALSE(Roster_Moves::Swap_Players({1, 8, 1, 5, 9, 1}).Moved);
    EXPECT_EQ(Dump(), before);
}

} // namespace
} // namespace Engine_Test
