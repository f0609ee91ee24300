/*
 * Checks the pick table routines of Global_Module: finding the next open pick, toggling a skip,
 * describing and checking the last round, and renumbering the teams. The tests alter the tables
 * with raw SQL, call a routine and read the rows back. The two finding routines leave their
 * answers in the shared New_Pick record, so the tests look there and not at a return value.
 * Reordering has to move picks, team rows, the target team and the in-memory League_Info together
 * or leave them alone. Failures are followed through results, the shared message list and dumps
 * taken before and after.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/pick_table.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/new_pick_class.h"

namespace Engine_Test {
namespace {

// Adds raw SQL and access to the shared New_Pick record to the league fixture; the team order
// tests further down build on it too.
class Pick_Table_Test : public League_Fixture {
public:
    void Exec(const QString &sql)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(sql)) << sql.toStdString();
    }

protected:
    NewPickClass &Next() { return *Global_Module::New_Pick; }
    // Runs the search and packs the four fields it leaves in New_Pick into one array, so that a
    // test can compare them in a single expectation.
    std::array<int64_t, 4> Next_Pick()
    {
        Global_Module::Get_Next_Pick_Overall();
        return {Next().Overall, Next().Original, Next().Round, Next().Owner};
    }
};

TEST_F(Pick_Table_Test, NextOpenPickPassesOverUsedAndSkippedPicks)
{
    using P = std::array<int64_t, 4>; // overall, original, round, owner
    EXPECT_EQ(Next_Pick(), (P{1, 1, 1, 1}));
    // Skipping pick 1 sends the search on to pick 2; the second toggle clears the skip, and the
    // search starts from the lowest number again.
    Global_Module::Toggle_Skip_Pick(1);
    EXPECT_EQ(Next_Pick(), (P{2, 2, 1, 2}));
    Global_Module::Toggle_Skip_Pick(1);
    EXPECT_EQ(Next_Pick(), (P{1, 1, 1, 1}));

    // A filled Slot alone makes a pick used here, since no player index is written. With round 1
    // gone, the snake turns and pick 13 is team 12's, so original and owner differ after the
    // trade.
    Exec(QStringLiteral("UPDATE Rosters SET Slot = 7 WHERE Overall <= 12"));
    Exec(QStringLiteral("UPDATE Rosters SET Owner = 7 WHERE Overall = 13")); // team 12's pick, traded to 7
    EXPECT_EQ(Next_Pick(), (P{13, 12, 2, 7}));

    // The one pick without a slot is skipped, so nothing is open and all four fields must read 0
    // instead of keeping pick 13.
    Exec(QStringLiteral("UPDATE Rosters SET Slot = 7 WHERE Overall <> 100"));
    Exec(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 100"));
    EXPECT_EQ(Next_Pick(), (P{0, 0, 0, 0}));
}

TEST_F(Pick_Table_Test, SkipToggleFlipsOnlyAnExistingPick)
{
    Exec(QStringLiteral("UPDATE Rosters SET Skip = 2 WHERE Overall = 5"));
    Global_Module::Toggle_Skip_Pick(5);
    EXPECT_EQ(Row_Of_Overall(5).Skip, 0) << "any value but 0 becomes 0";
    const QStringList before = Dump();
    // A number that no pick has is passed over without an exception or a change to the dump.
    Global_Module::Toggle_Skip_Pick(999);
    EXPECT_EQ(Dump(), before);
    // Dropping the shared database object makes the toggle throw; unlike the reading routines
    // below, it leaves handling to whoever called it.
    Variables_Module::BasketballDB.reset();
    EXPECT_ANY_THROW(Global_Module::Toggle_Skip_Pick(5)) << "its caller reports the failure";
}

TEST_F(Pick_Table_Test, LastRoundAndItsChecks)
{
    // Twelve teams with 14 picks each make 168 picks, so the last round runs from 13 * 12 + 1 =
    // 157 to 168.
    Global_Module::Get_Snake_Row_Info();
    EXPECT_EQ(Next().Round, 14);
    EXPECT_EQ(Next().Lower, 157);
    EXPECT_EQ(Next().Higher, 168);
    EXPECT_TRUE(Global_Module::Check_Picks_Last_Row_Player());
    EXPECT_TRUE(Global_Module::Check_Picks_Last_Row_Trade());

    // One player anywhere in the last round is enough to fail the player check; the next update
    // removes him so that the trade checks start from an open round.
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 5 WHERE Overall = 160"));
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Player());
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 0 WHERE Overall = 160"));

    // Owners swapped between two picks of the round: still one pick each.
    Exec(QStringLiteral("UPDATE Rosters SET Owner = 13 - Owner WHERE Overall IN (157, 168)"));
    EXPECT_TRUE(Global_Module::Check_Picks_Last_Row_Trade());
    // Team 3 holds team 5's pick as well.
    Exec(QStringLiteral("UPDATE Rosters SET Owner = 3 WHERE Round = 14 AND Original = 5"));
    // Team 3 now owns two picks of the round and team 5 none, although the round still has twelve
    // picks.
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Trade());
    Exec(QStringLiteral("UPDATE Rosters SET Owner = 5 WHERE Round = 14 AND Original = 5"));
    Exec(QStringLiteral("DELETE FROM Rosters WHERE Round = 14 AND Original = 12"));
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Trade()) << "a short last round";

    // An empty table gives a last round of zeros. The player check passes, as no pick holds a
    // player, while the trade check fails, as no team has its pick.
    Exec(QStringLiteral("DELETE FROM Rosters"));
    Global_Module::Get_Snake_Row_Info();
    EXPECT_EQ(Next().Round, 0);
    EXPECT_EQ(Next().Lower, 0);
    EXPECT_EQ(Next().Higher, 0);
    EXPECT_TRUE(Global_Module::Check_Picks_Last_Row_Player());
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Trade());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Pick_Table_Test, ReadFailuresAreReportedByEachRoutine)
{
    // A leftover value other than 0, so that the reset by the failed search can be seen.
    Next().Overall = 9;
    // Detaching the league database makes the queries fail while the connection object itself
    // stays usable.
    ASSERT_TRUE(Variables_Module::BasketballDB->Detach(QStringLiteral("LeagueDB")));
    Global_Module::Get_Next_Pick_Overall();
    EXPECT_EQ(Next().Overall, 0) << "a failed query reads as no open pick";
    Next().Round = 4;
    Global_Module::Get_Snake_Row_Info();
    EXPECT_EQ(Next().Round, 4) << "kept when the last round cannot be read";
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Player());
    EXPECT_FALSE(Global_Module::Check_Picks_Last_Row_Trade());
    // Four calls failed but one message is listed: the search shows its failure as pick 0, and the
    // two checks show theirs as false.
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Global_Module.Get_Snake_Row_Info")));
}

// ------------------------------------------------------------ team order

class Reorder_Test : public Pick_Table_Test {
protected:
    // Takes the new numbers of teams 1, 2, 3 and so on; teams not listed keep their own. Order({2,
    // 1}) sets entry 1 to 2, entry 2 to 1 and entries 3 to 12 to themselves. At most twelve
    // numbers fit.
    void Order(std::initializer_list<int64_t> newNumbers)
    {
        int64_t k = 0;
        // Thirteen entries because teams count from 1; entry 0 stays unused.
        std::vector<int64_t> order(13, 0);
        for (int64_t n : newNumbers)
            order[size_t(++k)] = n;
        for (++k; k <= 12; ++k)
            order[size_t(k)] = k;
        Global_Module::Reorder_Teams(order);
    }
    // Joins the team row's four columns into one text, so that a name, owner or budget left behind
    // on the old number shows in one comparison.
    QString Team_Name(int64_t row)
    {
        return Variables_Module::BasketballDB
            ->Scalar(
                QStringLiteral("SELECT NickName || '/' || OwnerName || '/' || ShortName || '/' || Budget "
                               "FROM Rotis_Teams WHERE MyIndex = ?"),
                {qint64(row)})
            .toString();
    }
};

TEST_F(Reorder_Test, SwappingTeamsOneAndTwoMovesTheirPicksNamesAndTarget)
{
    Place(41, 1, 7); // overall 1
    Exec(QStringLiteral(
        "UPDATE Rosters SET Player_Index = 42, Slot = 8 WHERE Overall = 24")); // team 1, round 2
    Place(43, 2, 7);                                                           // overall 2
    Order({2, 1});
    const std::vector<Pick_Row> a = Rows_Of_Player(41), b = Rows_Of_Player(42), c = Rows_Of_Player(43);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(std::make_tuple(a[0].Overall, a[0].Original, a[0].Owner), std::make_tuple(2, 2, 2));
    // In round 2 the snake runs backwards: team 1 picks at 24 and team 2 at 23, so the player's
    // pick moves from 24 to 23 when his team becomes 2.
    EXPECT_EQ(std::make_tuple(b[0].Overall, b[0].Original, b[0].Owner, b[0].Round),
              std::make_tuple(23, 2, 2, 2));
    EXPECT_EQ(std::make_tuple(c[0].Overall, c[0].Original, c[0].Owner), std::make_tuple(1, 1, 1));
    EXPECT_EQ(a[0].Slot, 7) << "drafted players stay on their picks";
    EXPECT_EQ(Team_Name(1), QStringLiteral("Team 2/Owner 2/T2/202.0"));
    EXPECT_EQ(Team_Name(2), QStringLiteral("Team 1/Owner 1/T1/201.0"));
    EXPECT_EQ(Int(QStringLiteral("SELECT Target_Team FROM Settings")), 2);
    const LeagueClass &l = *Global_Module::League_Info;
    // The in-memory league must agree with the stored setting and team rows, without a reload by
    // the test.
    EXPECT_EQ(l.Target_Team, 2);
    EXPECT_EQ(l.Team_Short[1], QStringLiteral("T2"));
    EXPECT_EQ(l.Team_Budget[2], 201.0f);
    // Still 168 different numbers, so no two picks ended up sharing one.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(DISTINCT Overall) FROM Rosters")), 168);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Reorder_Test, RotationTradedPicksAndBudgets)
{
    Exec(QStringLiteral("UPDATE Rotis_Teams SET Budget = 199.99 WHERE MyIndex = 1"));
    Exec(QStringLiteral("UPDATE Rosters SET Owner = 7 WHERE Overall = 4")); // dealt to 4, held by 7
    // Teams 1, 2, 3 rotate to 2, 3, 1; teams 4 and 6 swap; team 7 keeps its number.
    Order({2, 3, 1, 6, 5, 4});
    EXPECT_EQ(Team_Name(1), QStringLiteral("Team 3/Owner 3/T3/203.0"));
    EXPECT_EQ(Team_Name(3), QStringLiteral("Team 2/Owner 2/T2/202.0"));
    EXPECT_EQ(Variables_Module::BasketballDB
                  ->Scalar(QStringLiteral("SELECT Budget FROM Rotis_Teams WHERE MyIndex = 2"))
                  .toDouble(),
              double(199.99f))
        << "budgets pass through single precision";
    // Team 4 becomes 6, so its first pick moves from overall 4 to 6. The row id stays 4, which
    // shows that the row was renumbered and not replaced.
    const Pick_Row traded = Row_Of_Overall(6);
    EXPECT_EQ(traded.Original, 6) << "the pick dealt to team 4 now belongs to draft position 6";
    EXPECT_EQ(traded.Owner, 7) << "team 7 keeps its number";
    EXPECT_EQ(traded.MyRowID, 4);
}

TEST_F(Reorder_Test, AnOrderThatChangesNothingKeepsEveryRow)
{
    const QStringList before = Dump();
    Order({});
    EXPECT_EQ(Dump(), before);
}

TEST_F(Reorder_Test, BadOrdersAndBrokenTablesChangeNothing)
{
    const QString error = QStringLiteral("Error in Global_Module.Reorder_Teams");
    // Prepare damages the tables before the call and may be empty. Order lists new numbers as in
    // the helper above, and Message is the one text that must be shown.
    struct Case {
        const char *Name;
        std::function<void(Reorder_Test &)> Prepare;
        std::vector<int64_t> Order;
        QString Message;
    };
    const std::vector<Case> cases = {
        {"two teams given one number", nullptr, {2, 2, 3}, error},
        {"a number beyond the teams", nullptr, {13}, error},
        {"a pick missing, so its round lies beyond the rounds counted",
         [](Reorder_Test &t) { t.Exec(QStringLiteral("DELETE FROM Rosters WHERE Overall = 1")); },
         {2, 1},
         error},
        {"a team row missing",
         [](Reorder_Test &t) { t.Exec(QStringLiteral("DELETE FROM Rotis_Teams WHERE MyIndex = 12")); },
         {2, 1},
         error},
        {"a write refused inside the transaction",
         [](Reorder_Test &t) {
             t.Exec(QStringLiteral("CREATE TRIGGER LeagueDB.No_Names BEFORE UPDATE ON Rotis_Teams BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END"));
         },
         {2, 1},
         QStringLiteral("DB Error in Global_Module.Reorder_Teams")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a rebuilt league, so the row deleted for one case is not missing
        // in the next.
        Rebuild(Standard_Layout);
        if (c.Prepare)
            c.Prepare(*this);
        // Taken after Prepare, so the comparison starts from the damaged tables and shows only
        // what the reorder itself did.
        const QStringList before = Dump();
        // Copied by value, because the shared object is the one a reorder would change.
        const LeagueClass kept = *Global_Module::League_Info;
        Test_Support::Messages().Clear();
        std::vector<int64_t> order(13, 0);
        // Shifts the case's list, which starts at 0, to team numbers from 1 and fills up with
        // unchanged numbers: {2, 2, 3} becomes 2, 2, 3, 4 and so on to 12.
        for (int64_t k = 1; k <= 12; ++k)
            order[size_t(k)] = k <= int64_t(c.Order.size()) ? c.Order[size_t(k - 1)] : k;
        EXPECT_EQ(Global_Module::Reorder_Teams(order), Outcome::Failed);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList(c.Message));
        EXPECT_EQ(Dump(), before);
        // A reorder that fails must also leave the in-memory league alone, or it would disagree
        // with the stored rows.
        EXPECT_EQ(Global_Module::League_Info->Target_Team, kept.Target_Team);
        EXPECT_EQ(Global_Module::League_Info->Team_Short, kept.Team_Short);
    }
}

} // namespace
} // namespace Engine_Test
