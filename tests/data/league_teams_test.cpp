/*
 * Checks adding a team to a league and deleting one against both copies of the league's state: the
 * league object in memory and the tables of the open database. A typical test starts from the
 * small league that SetUp opens, queues the answer to the coming question, makes the Setup_Module
 * call and compares the pick numbers read by Picks with an order worked out by hand. The tests
 * also cover the ways a change can end without effect: a refusal, a No from the user, and a
 * failure part-way that must be rolled back.
 */
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_teams.h"
#include "data/pick_order.h"
#include "league_test_support.h"
#include "data/league_class.h"

#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;
using Order = std::vector<std::vector<int64_t>>;

// A snake league of 4 teams and 3 rounds, open on the shared connection.
class LeagueTeamsTest : public League_Fixture {
protected:
    void SetUp() override
    {
        League_Fixture::SetUp();
        Open(QStringLiteral("Teams"), [](NewLeagueClass &l) {
            // Three positions with one slot each make a roster of 3, and the draft has one round
            // per roster slot, so 4 teams give the 12 pick rows on which the expected orders below
            // are based.
            l.Number_Positions = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            l.Number_Active = 3;
            l.Number_Bench = 0;
            l.Number_Reserve = 0;
        });
        ASSERT_EQ(league().Roster_Size_Team, 3);
        // Tests read the recorder by position, as in Questions.at(0), so nothing recorded while
        // the league was opened may stay in it.
        Test_Support::Messages().Clear();
    }
    LeagueClass &league() { return *Global_Module::League_Info; }
    // The answer has to be queued before the call that asks, since the question is put and
    // answered inside that call. A test that queues nothing gets a No, which the Declined cases
    // rely on. The name before :: is looked up among types and namespaces only, so the inherited
    // Messages() function does not hide it.
    void Answer_Yes() { Test_Support::Messages().Answers.push_back(Messages::AnswerAction); }
    // Gives one list per round, each in order of Original, so while teams are numbered without
    // gaps order[r - 1][t - 1] is the number of team t in round r. Rounds must count from 1,
    // because round - 1 is used as an unsigned index.
    Order Picks()
    {
        Order order;
        Db::RecordSet rows = Shared().Query(
            QStringLiteral("SELECT Round, Original, Overall FROM Rosters ORDER BY Round, Original"));
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
            const size_t round = size_t(rows.Int(QStringLiteral("Round")));
            order.resize(std::max(order.size(), round));
            order[round - 1].push_back(rows.Int(QStringLiteral("Overall")));
        }
        return order;
    }
    // The statement passes through fromLatin1, so it must be plain ASCII; the update with the name
    // Dončić uses QStringLiteral for that reason.
    int Count(const char *sql) { return Shared().Scalar(QString::fromLatin1(sql)).toInt(); }
};

TEST_F(LeagueTeamsTest, AddingAndRemovingATeamKeepsTheDraftOrder)
{
    Answer_Yes();
    ASSERT_TRUE(Succeeded(Setup_Module::Add_Team_To_League()));
    EXPECT_EQ(Test_Support::Messages().Questions.at(0).Title, QStringLiteral("  Add New Team?"));
    EXPECT_EQ(league().Number_Teams, 5);
    // A fifth team shifts every number after round 1: round 2 runs from 10 for team 1 down to 6
    // for team 5, and round 3 starts at 2 x 5 + 1 = 11.
    EXPECT_EQ(Picks(), (Order{{1, 2, 3, 4, 5}, {10, 9, 8, 7, 6}, {11, 12, 13, 14, 15}}));
    EXPECT_EQ(Count("SELECT Number_Teams FROM Settings"), 5);
    Db::RecordSet added = Shared().Query(QStringLiteral("SELECT * FROM Rotis_Teams WHERE MyIndex = 5"));
    ASSERT_EQ(added.RowCount(), 1);
    EXPECT_EQ(added.Text(QStringLiteral("NickName")), QStringLiteral("Team 5"));
    EXPECT_EQ(added.Text(QStringLiteral("OwnerName")), QStringLiteral("Owner 5"));
    EXPECT_EQ(added.Double(QStringLiteral("Budget")), 260.0);
    EXPECT_EQ(league().Team_Short[5], QStringLiteral("Short 5"));
    // The league total grows by the new team's budget: 4 x 260 + 260 = 1300.
    EXPECT_FLOAT_EQ(league().Budget, 1300.0f);
    // One row per round. Owner_Trade is 0 here, whereas the rows laid out by Set_Draft_Picks_Third
    // hold the team number in that column.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Rosters WHERE Original = 5 AND Owner = 5 AND Owner_Trade = 0"), 3);

    // Team 2 goes; teams 3 to 5 move down and keep their names.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Rotis_Teams SET ShortName = 'Dončić''s' WHERE MyIndex = 2")));
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 42 WHERE Original = 2 AND Round = 1")));
    // Set in the object as well as in the table, so both copies agree whichever one the question
    // takes the name from. The apostrophe is doubled only inside the SQL text; the question must
    // show it once.
    league().Team_Short[2] = QStringLiteral("Dončić's");
    league().Target_Team = 4;
    Test_Support::Messages().Clear();
    Answer_Yes();
    ASSERT_TRUE(Succeeded(Setup_Module::Delete_Team_From_League(2)));
    EXPECT_EQ(Test_Support::Messages().Questions.at(0).Message,
              QStringLiteral("Delete  'Dončić's'  from League?"));
    EXPECT_EQ(Test_Support::Messages().Questions.at(0).Title, QStringLiteral("  Delete Team #2"));
    EXPECT_EQ(league().Number_Teams, 4);
    EXPECT_EQ(league().Target_Team, 3) << "the user's team stays the same team";
    EXPECT_EQ(Count("SELECT Target_Team FROM Settings"), 3);
    // Round 2 held 10, 9, 8, 7, 6. Without team 2's 9 the others close up to 8, 7, 6, 5 and keep
    // their order.
    EXPECT_EQ(Picks(), (Order{{1, 2, 3, 4}, {8, 7, 6, 5}, {9, 10, 11, 12}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 42"), 0) << "the player is free again";
    EXPECT_EQ(
        Shared().Scalar(QStringLiteral("SELECT ShortName FROM Rotis_Teams WHERE MyIndex = 2")).toString(),
        QStringLiteral("Short 3"));
    EXPECT_EQ(league().Team_Short[4], QStringLiteral("Short 5"));
    // Moving the names down leaves the old last slot over, and it has to be emptied.
    EXPECT_TRUE(league().Team_Short[5].isEmpty());
    EXPECT_EQ(Count("SELECT Number_Teams FROM Settings"), 4);
    EXPECT_FLOAT_EQ(league().Budget, 1040.0f);
}

TEST_F(LeagueTeamsTest, TheNewTeamsBudgetIsTheWholeAverageOfTheOthers)
{
    // The rows and the league total are changed together so that they agree: 4 x 650.125 = 2600.5.
    // The average of 650.125 must reach the new row without its fraction.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Rotis_Teams SET Budget = 650.125")));
    league().Budget = 2600.5f;
    Answer_Yes();
    ASSERT_TRUE(Succeeded(Setup_Module::Add_Team_To_League()));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Budget FROM Rotis_Teams WHERE MyIndex = 5")).toDouble(),
              650.0);
}

// Runs all cases on one league, so the loop first puts back what an earlier case changed. Act
// yields true only for success, which makes a No count the same as a refusal here.
TEST_F(LeagueTeamsTest, RefusalsChangeNothing)
{
    struct Case {
        const char *Name;
        std::function<void()> Arrange;
        std::function<bool()> Act;
        QString Says;
    };
    const std::vector<Case> cases{
        {"thirty teams", [this] { league().Number_Teams = 30; },
         [] { return Succeeded(Setup_Module::Add_Team_To_League()); },
         QStringLiteral("Maximum of 30 teams allowed")},
        {"adding answered No", [] {}, [] { return Succeeded(Setup_Module::Add_Team_To_League()); },
         QStringLiteral("Sure you want to Add a Team to the League?")},
        {"three teams", [this] { league().Number_Teams = 3; },
         [] { return Succeeded(Setup_Module::Delete_Team_From_League(1)); },
         QStringLiteral("Cannot have less than 3 Teams")},
        {"no selection", [] {}, [] { return Succeeded(Setup_Module::Delete_Team_From_League(0)); },
         QStringLiteral("Invalid Selection, please select a Team")},
        {"pick traded away",
         [this] {
             // Team 1 now holds team 3's pick of round 2, so team 3 is the side that traded away.
             // The next case makes the same trade and deletes team 1, the receiving side.
             Shared().Execute(
                 QStringLiteral("UPDATE Rosters SET Owner = 1 WHERE Original = 3 AND Round = 2"));
         },
         [] { return Succeeded(Setup_Module::Delete_Team_From_League(3)); },
         QStringLiteral(
             "The Team to be deleted has traded at least 1 pick.\nGo to the Picks Screen and put all "
             "traded picks \nback on the Team you are trying to delete.")},
        {"pick received",
         [this] {
             Shared().Execute(
                 QStringLiteral("UPDATE Rosters SET Owner = 1 WHERE Original = 3 AND Round = 2"));
         },
         [] { return Succeeded(Setup_Module::Delete_Team_From_League(1)); },
         QStringLiteral(
             "The Team to be deleted holds at least 1 pick of another team.\nGo to the Picks Screen and "
             "put all traded picks \nback on the Teams they came from.")},
        {"deleting answered No", [] {}, [] { return Succeeded(Setup_Module::Delete_Team_From_League(2)); },
         QStringLiteral("Delete  'Short 2'  from League?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Shared().Execute(QStringLiteral("UPDATE Rosters SET Owner = Original"));
        // Must come before Arrange, which in two cases replaces the count with 30 or 3. Only the
        // object's count changes then; the tables keep their 4 teams.
        league().Number_Teams = 4;
        c.Arrange();
        const int64_t teams = league().Number_Teams;
        const Order before = Picks();
        Test_Support::Messages().Clear();
        EXPECT_FALSE(c.Act());
        // The list must hold one text only: a refusal over a limit, a selection or a trade comes
        // before the question, so the question's text is not recorded beside it.
        EXPECT_EQ(Messages(), QStringList{c.Says});
        EXPECT_EQ(league().Number_Teams, teams);
        EXPECT_EQ(Picks(), before);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Rotis_Teams"), 4);
    }
    // Once the traded pick is back, the team can go.
    Shared().Execute(QStringLiteral("UPDATE Rosters SET Owner = Original"));
    Answer_Yes();
    EXPECT_TRUE(Succeeded(Setup_Module::Delete_Team_From_League(3)));
}

TEST_F(LeagueTeamsTest, TheUsersNoIsToldApartFromARefusal)
{
    EXPECT_EQ(Setup_Module::Add_Team_To_League(), Outcome::Declined);
    EXPECT_EQ(Setup_Module::Delete_Team_From_League(2), Outcome::Declined);
    EXPECT_EQ(Setup_Module::Delete_Team_From_League(0), Outcome::Failed);
    league().Number_Teams = 30;
    EXPECT_EQ(Setup_Module::Add_Team_To_League(), Outcome::Failed);
    league().Number_Teams = 4;
    // Only the two declined calls got as far as asking; the two failed ones stopped before their
    // question.
    EXPECT_EQ(Test_Support::Messages().Questions.size(), 2u);
}

// Deleting the user's own team or a lower-numbered one takes one off Target_Team, with 1 as the
// floor. Target 4 with team 1 deleted gives 3, target 2 with team 2 deleted gives 1, and target 1
// stays 1 whether team 1 or team 3 goes.
TEST_F(LeagueTeamsTest, TheUsersTeamFollowsADeletion)
{
    struct Case {
        int64_t Target, Deleted, After;
    };
    for (const Case &c : {Case{2, 2, 1}, Case{1, 1, 1}, Case{1, 3, 1}, Case{4, 1, 3}}) {
        SCOPED_TRACE(c.Target * 10 + c.Deleted);
        // Each pass deletes a team, so the four-team tables are built up again first. INSERT OR
        // IGNORE keeps the rows still present and adds the missing one.
        Shared().Execute(QStringLiteral("DELETE FROM Rosters"));
        Shared().Execute(QStringLiteral("DELETE FROM Rotis_Teams WHERE MyIndex > 4"));
        for (int64_t team = 1; team <= 4; ++team)
            Shared().Execute(
                QStringLiteral("INSERT OR IGNORE INTO Rotis_Teams (MyIndex, ShortName) VALUES (?, 'T')"),
                {qint64(team)});
        ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Snake(Shared(), 1, 3, 4)));
        // The previous pass left 3 in the object, and with that count the next deletion would be
        // refused.
        league().Number_Teams = 4;
        league().Target_Team = c.Target;
        Answer_Yes();
        ASSERT_TRUE(Succeeded(Setup_Module::Delete_Team_From_League(c.Deleted)));
        EXPECT_EQ(league().Target_Team, c.After);
        EXPECT_EQ(Count("SELECT Target_Team FROM Settings"), c.After);
    }
}

// Deletion closes the gaps in the existing numbers instead of laying out the snake anew. Round 1
// reversed is 4, 3, 2, 1; without team 4's 1 it becomes 3, 2, 1, where a fresh snake would give 1,
// 2, 3.
TEST_F(LeagueTeamsTest, AHandReversedRoundStaysReversedAfterADeletion)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Reverse_Round(1)));
    Answer_Yes();
    ASSERT_TRUE(Succeeded(Setup_Module::Delete_Team_From_League(4)));
    EXPECT_EQ(Picks(), (Order{{3, 2, 1}, {6, 5, 4}, {7, 8, 9}}));
}

TEST_F(LeagueTeamsTest, AFailedAddRollsBackAndRestoresTheCount)
{
    // The league object says 4 rounds but the file holds 3: the draft order
    // cannot be laid out, and nothing of the new team may stay.
    league().Roster_Size_Team = 4;
    Answer_Yes();
    EXPECT_FALSE(Succeeded(Setup_Module::Add_Team_To_League()));
    EXPECT_EQ(Messages().last(), QStringLiteral("Error in Setup_Module.Add_Team_To_League"));
    EXPECT_EQ(league().Number_Teams, 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Rotis_Teams"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Rosters"), 12);
    EXPECT_EQ(Count("SELECT Number_Teams FROM Settings"), 4);
    // A transaction left open would take in whatever runs next on the shared connection.
    EXPECT_FALSE(Shared().InTransaction());
}

} // namespace
