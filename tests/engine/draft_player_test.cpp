/*
 * Checks how a player is entered into, moved between and refused by the picks of a league file. A
 * test puts the league into a known state with direct SQL, sets the selection, calls
 * Draft_Module::Draft_Player and compares whole Rosters rows with an expected Pick_Row, usually an
 * open pick with a few fields changed. Successful picks must also reset the selection and report
 * the slot to the view. Refused or failed ones must leave the stored rows as they were, keep the
 * selection and show one message.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/draft_module.h"
#include "engine/roster_rows.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <limits>

namespace Engine_Test {
namespace {

class Draft_Player_Test : public League_Fixture {
public:
    // Follows the global pointer at each call, so no reference is held across a Rebuild.
    LeagueClass &League() { return *Global_Module::League_Info; }

    // Gives all six selection fields values that differ from their cleared state (-1 or empty), so
    // a test can tell a reset from a field that was never set. Index, contract, position and name
    // are fillers and need not match the player drafted.
    void Select(int64_t team, float salary)
    {
        League().Selected_Team = team;
        League().Selected_Salary = salary;
        League().Selected_Index = 99;
        League().Selected_Contract = 4;
        League().Selected_Position = QStringLiteral("PG");
        League().Selected_Player = QStringLiteral("Player");
    }

    // Runs the steps in the order selection, slot search, draft. The slot found is passed on
    // unchecked, so a failed search is left for Draft_Player to refuse. An overall of 0 leaves the
    // choice of the pick to the engine.
    bool Draft(int64_t player, int64_t team, float salary, int64_t overall = 0)
    {
        Select(team, salary);
        const int64_t slot = Draft_Module::Find_Roster_Slot(Position_Of(player), team, player);
        return Succeeded(Draft_Module::Draft_Player(
            {.Player = player, .Team = team, .Salary = salary, .Slot = slot, .Overall = overall}));
    }

    QString Position_Of(int64_t player)
    {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT Position FROM Players WHERE PlayerIndex = ?"), {qint64(player)})
            .toString();
    }

    // The team's picks, all filled with players from 'first' on.
    void Fill_Team(int64_t team, int64_t first)
    {
        // Slots 7 to 20 are 14 slots and the pick table has 14 rounds, so a team that starts empty
        // is left with neither a free slot nor an open pick. The players used are first to first +
        // 13: Fill_Team(2, 20) takes 20 to 33.
        for (int64_t slot = 7; slot <= 20; ++slot)
            Place(first++, team, slot);
    }
};

TEST_F(Draft_Player_Test, DraftMoveUndraftRoundTripWritesEveryColumn)
{
    // The row stores the factor as a percentage above 1: (1.125 - 1) * 100 = 12.5. Both numbers
    // are exact in binary, which the plain == of Pick_Row needs.
    League().Inflation_Total = 1.125f;
    ASSERT_TRUE(Draft(8, 1, 4.0f));  // an earlier entry, pick 1
    ASSERT_TRUE(Draft(7, 3, 23.5f)); // player 7 plays PG

    // Starting from the untouched pick and changing fields one by one also proves that the columns
    // not named here keep their values.
    Pick_Row drafted = Open_Pick(3); // team 3's first open pick
    drafted.Player_Index = 7;
    drafted.Slot = 7;
    drafted.Keeper = 2;
    drafted.Contract = 1;
    drafted.Pick = 2;
    drafted.Salary = 23.5;
    drafted.Inflation = 12.5;
    EXPECT_EQ(Row_Of_Overall(3), drafted);
    EXPECT_EQ(League().Selected_Index, -1);
    EXPECT_EQ(League().Selected_Team, -1);
    EXPECT_EQ(League().Selected_Salary, -1.0f);
    EXPECT_EQ(League().Selected_Contract, -1);
    EXPECT_TRUE(League().Selected_Position.isEmpty());
    EXPECT_TRUE(League().Selected_Player.isEmpty());
    // An ASSERT, because the next line indexes the second entry and must not run on a shorter
    // list.
    ASSERT_EQ(view.Shown.size(), 2u);
    EXPECT_EQ(view.Shown[1], std::make_pair(int64_t(7), int64_t(6))) << "row = slot, column = team * 2";

    // The old pick carries a roster flag and a skip mark: the move keeps the flag.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("UPDATE Rosters SET Flag = 2, Skip = 1, ActualValue = 3.5 WHERE Overall = 3")));
    // At factor 1 the stored inflation is 0, so the expected row for the move can leave that field
    // at its default.
    League().Inflation_Total = 1.0f;
    ASSERT_TRUE(Draft(7, 6, 30.0f));
    // Skip and ActualValue go back to 0 together with the player's own columns; the flag is the
    // one difference from a fresh open pick.
    Pick_Row emptied = Open_Pick(3);
    emptied.Flag = 2;
    EXPECT_EQ(Row_Of_Overall(3), emptied);
    Pick_Row moved = Open_Pick(6);
    moved.Player_Index = 7;
    moved.Slot = 7;
    moved.Keeper = 2;
    moved.Contract = 1;
    moved.Pick = 2; // one above the highest entry left after the old pick was emptied
    moved.Salary = 30.0;
    EXPECT_EQ(Row_Of_Overall(6), moved);
    EXPECT_EQ(Rows_Of_Player(7).size(), 1u);

    // Pick 6 never had a flag, so after the removal it must equal a fresh open pick in every
    // column.
    DB_Functions::Delete_Player_Roster_File(7);
    EXPECT_EQ(Row_Of_Overall(6), Open_Pick(6));
    EXPECT_TRUE(Rows_Of_Player(7).empty());
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index <> 0")), 1)
        << "player 8 only";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Draft_Player_Test, PlayerAlreadyOnTheTeamOnlyGetsStatusAndSalary)
{
    // Slot 17 is a bench slot: the standard layout has nine active slots, 7 to 15, then bench 16
    // to 18 and reserves 19 and 20. Status 1 differs from the bench default 5, which makes the
    // status change visible.
    const int64_t overall = Place(9, 3, 17, 1); // a keeper on the bench
    // Pick 4 is a number no count of entries would give here, so the comparison below shows that
    // the entry number is kept and not assigned anew.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("UPDATE Rosters SET Pick = 4, Salary = 2 WHERE Overall = ?"), {qint64(overall)}));
    Pick_Row expected = Row_Of_Overall(overall);
    ASSERT_TRUE(Draft(9, 3, 12.0f));
    expected.Keeper = 5; // the bench default
    expected.Salary = 12.0;
    EXPECT_EQ(Row_Of_Overall(overall), expected);
    EXPECT_EQ(League().Selected_Team, 3) << "the selection stays";
    EXPECT_TRUE(view.Shown.empty());
}

TEST_F(Draft_Player_Test, NextOpenPickOfTheTeamPassesOverSkippedPicks)
{
    // Team 5 holds picks 5, 20, 29, 44, ... in the snake order.
    auto *db = Variables_Module::BasketballDB.get();
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 5")));
    EXPECT_EQ(Draft_Module::Get_Players_New_Overall(5, 0), 20);
    // The ids 60 + Overall lie above the sixty players of the database and differ from pick to
    // pick, so no player appears twice.
    ASSERT_TRUE(db->Execute(QStringLiteral(
        "UPDATE Rosters SET Player_Index = 60 + Overall, Slot = 7 WHERE Owner = 5 AND Overall <> 5")));
    // Skipped picks are a last resort: pick 5 is passed over while 20 is open and is returned once
    // the team has nothing else.
    EXPECT_EQ(Draft_Module::Get_Players_New_Overall(5, 0), 5) << "only a skipped pick is left";
    ASSERT_TRUE(
        db->Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 99, Slot = 8 WHERE Overall = 5")));
    EXPECT_EQ(Draft_Module::Get_Players_New_Overall(5, 0), 0) << "no open pick";

    // A round asked for: its first pick even when skipped, else as for round 0.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 45")));
    EXPECT_EQ(Draft_Module::Get_Players_New_Overall(4, 4), 45) << "team 4 picks 45th in the reversed round 4";
    // Once the pick of the round asked for is taken, the search falls back to the team's first
    // open pick, number 4 in round 1.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 1 WHERE Overall = 45")));
    EXPECT_EQ(Draft_Module::Get_Players_New_Overall(4, 4), 4);
}

TEST_F(Draft_Player_Test, PicksBoardChoosesTheOverallPick)
{
    // Pick 40 is the fourth of round 4, a reversed round: team 9's.
    League().Inflation_Total = 1.0f;
    // Without the overall number team 9 would get pick 9, its first open one; naming 40 must
    // override that.
    ASSERT_TRUE(Draft(11, 9, 5.0f, 40));
    const Pick_Row row = Row_Of_Overall(40);
    EXPECT_EQ(row.Player_Index, 11);
    EXPECT_EQ(row.Owner, 9);
    EXPECT_EQ(row.Inflation, 0.0);
    // Pick counts entries in the order they are made, so the first player drafted gets 1 although
    // he sits at overall 40.
    EXPECT_EQ(row.Pick, 1);
    EXPECT_EQ(Draft_Module::Find_Player_In_Rosters(11), 9);
    EXPECT_EQ(Draft_Module::Find_Player_In_Rosters(12), 0);
    EXPECT_EQ(Draft_Module::Find_Player_In_Rosters(0), 0) << "open picks hold nobody";
}

// One refused request. Prepare may be null and otherwise alters the freshly built league before
// the snapshot is taken; Salary comes last with a default so that just the salary cases have to
// name it.
struct Refusal {
    const char *Name;
    std::function<void(Draft_Player_Test &)> Prepare;
    int64_t Player;
    int64_t Slot; // 0 asks the slot search
    int64_t Overall;
    const char *Message;
    float Salary = 10.0f;
};

TEST_F(Draft_Player_Test, RefusedPicksLeaveTheLeagueFileAsItWas)
{
    const Refusal cases[] = {
        {"player id 0", nullptr, 0, 7, 0, "Error in Draft_Module.Draft_Player"},
        {"no free slot (-1 from the slot search)", nullptr, 7, -1, 0, "Team is full, no open roster spot"},
        {"slot 0", nullptr, 7, -2, 0, "Error in Draft_Module.Draft_Player"},
        {"slot 21, beyond the last slot", nullptr, 7, 21, 0, "Error in Draft_Module.Draft_Player"},
        {"slot 100, a waiting slot", nullptr, 7, 100, 0, "Error in Draft_Module.Draft_Player"},
        {"full team, player moving from team 4",
         [](Draft_Player_Test &t) {
             // Team 2 is filled with players 20 to 33, so slot 7 is asked for although it is
             // taken. Player 7 waits on team 4 and must still be there after the refusal.
             t.Fill_Team(2, 20);
             t.Place(7, 4, 7);
         },
         7, 7, 0, "Team is full, no open roster spot"},
        {"pick stored twice",
         [](Draft_Player_Test &) {
             // Pick 2 is team 2's next open pick, so with a second row of that number a write by
             // overall would reach two rows.
             Variables_Module::BasketballDB->Execute(
                 QStringLiteral("INSERT INTO Rosters (Overall, Original, Round, Owner, Owner_Trade) "
                                "VALUES (2, 2, 1, 2, 2)"));
         },
         7, 7, 0, "Error in Draft_Module.Draft_Player"},
        {"overall pick that does not exist", nullptr, 7, 7, 500, "Error in Draft_Module.Draft_Player"},
        {"overall pick that holds another player", [](Draft_Player_Test &t) { t.Place(30, 9, 7); }, 7, 7, 9,
         "Error in Draft_Module.Draft_Player"},
        {"overall pick of another team (pick 1 is team 1's)", nullptr, 7, 7, 1,
         "Error in Draft_Module.Draft_Player"},
        {"overall pick of another team, player moving from team 4",
         [](Draft_Player_Test &t) { t.Place(7, 4, 7); }, 7, 7, 3, "Error in Draft_Module.Draft_Player"},
        {"player stored in two picks moves",
         [](Draft_Player_Test &t) {
             t.Place(7, 4, 7);
             t.Place(7, 5, 7);
         },
         7, 7, 0, "Error in Draft_Module.Draft_Player"},
        {"player id the player database does not hold", nullptr, 999, 7, 0,
         "Error in Draft_Module.Draft_Player"},
        {"salary +inf", nullptr, 7, 7, 0, "Error in Draft_Module.Draft_Player",
         std::numeric_limits<float>::infinity()},
        {"salary NaN", nullptr, 7, 7, 0, "Error in Draft_Module.Draft_Player",
         std::numeric_limits<float>::quiet_NaN()},
        {"salary +inf for a player already on the team", [](Draft_Player_Test &t) { t.Place(7, 2, 7); }, 7, 7,
         0, "Error in Draft_Module.Draft_Player", std::numeric_limits<float>::infinity()},
        {"negative salary", nullptr, 7, 7, 0, "A salary cannot be negative.", -5.0f},
        {"negative salary just below zero", nullptr, 7, 7, 0, "A salary cannot be negative.", -0.25f},
        {"negative salary for a player already on the team", [](Draft_Player_Test &t) { t.Place(7, 2, 7); },
         7, 7, 0, "A salary cannot be negative.", -3.0f},
        {"inflation that is no number",
         [](Draft_Player_Test &t) { t.League().Inflation_Total = std::numeric_limits<float>::quiet_NaN(); },
         7, 7, 0, "Error in Draft_Module.Draft_Player"},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new league, because the changes made by Prepare would otherwise carry
        // over into the next one.
        Rebuild(Standard_Layout);
        if (c.Prepare)
            c.Prepare(*this);
        // Taken after Prepare, so the comparison covers just what Draft_Player itself does.
        const QStringList before = Dump();
        Select(2, c.Salary);
        // In the table -2 stands for slot 0 handed to the engine, while -1 goes through as the
        // result of a failed slot search.
        const int64_t slot = c.Slot == -2 ? 0 : c.Slot;
        Test_Support::Messages().Clear();
        EXPECT_EQ(
            Draft_Module::Draft_Player(
                {.Player = c.Player, .Team = 2, .Salary = c.Salary, .Slot = slot, .Overall = c.Overall}),
            Outcome::Failed);
        // The whole list is compared, so a second message would fail the case as well.
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList(QString::fromLatin1(c.Message)));
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(League().Selected_Team, 2) << "a refused pick keeps the selection";
    }
}

TEST_F(Draft_Player_Test, FailedWriteRollsTheMoveBack)
{
    Place(7, 3, 7);
    // Team 6's picks refuse any player.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("CREATE TRIGGER LeagueDB.No_Team_6 BEFORE UPDATE ON Rosters WHEN NEW.Owner = 6 AND "
                       "NEW.Player_Index <> 0 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = Dump();
    Select(6, 10.0f);
    EXPECT_EQ(Draft_Module::Draft_Player({.Player = 7, .Team = 6, .Salary = 10.0f, .Slot = 7, .Overall = 0}),
              Outcome::Failed);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Draft_Module.Draft_Player")));
    EXPECT_EQ(Dump(), before) << "the old pick on team 3 is not emptied";
    EXPECT_EQ(Draft_Module::Find_Player_In_Rosters(7), 3);
}

TEST_F(Draft_Player_Test, RefusedStatusUpdateOfAPlayerOnTheTeamIsAFailure)
{
    const int64_t overall = Place(9, 3, 17, 1);
    // The trigger fires as soon as an UPDATE names Salary, even with an unchanged value. It is
    // created after Place, and the unchanged row below shows that the new status is not kept
    // without the salary.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("CREATE TRIGGER LeagueDB.No_Salary_Change BEFORE UPDATE OF Salary ON Rosters "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const Pick_Row before = Row_Of_Overall(overall);
    EXPECT_FALSE(Draft(9, 3, 12.0f));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Draft_Module.Draft_Player")));
    EXPECT_EQ(Row_Of_Overall(overall), before);
    EXPECT_EQ(League().Selected_Team, 3) << "the selection stays for another try";
}

} // namespace
} // namespace Engine_Test
