// The tools screen's clearing of notes and flags and its reversal of a range
// of rounds: what they change, the ranges refused, and failures that undo all.
#include "support/loaded_league.h"

#include "data/league_class.h"
#include "engine/tools_commands.h"

#include <gtest/gtest.h>

namespace {

using Order = std::vector<std::vector<int64_t>>;

// Gives each test a freshly loaded league of four teams, with helpers that make chosen writes fail
// and read the tables back. The tests go through the same shared connection as the commands, so
// they can see whether a transaction was left open.
class ToolsCommandsTest : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        // Loading comes before clearing, so that Texts() later holds only what the tested command
        // reported.
        Test_Support::Messages().Clear();
    }

    // The assertion leaves only this helper, not the test that called it. A failed statement marks
    // the test as failed, but its remaining steps still run.
    static void Run(const QString &sql)
    {
        ASSERT_TRUE(Shared().Execute(sql)) << Shared().ErrorMessage().toStdString();
    }
    // Makes the writes of `event` on the table that match `when` fail; returns
    // the statement that takes the failure away again.
    static QString Fail_On(const QString &event, const QString &table,
                           const QString &when = QStringLiteral("1"))
    {
        // Numbers the triggers, so that several can exist at once without a name clash.
        static int count = 0;
        const QString name = QStringLiteral("fail_%1").arg(++count);
        // ABORT undoes only the failing statement and leaves an open transaction open. Earlier
        // statements are therefore undone only if the command itself rolls back, which is what the
        // tests look for.
        Run(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT "
                           "RAISE(ABORT, 'injected failure'); END")
                .arg(name, event, table, when));
        return QStringLiteral("DROP TRIGGER temp.") + name;
    }

    // The overall numbers of rounds 1..rounds, each in original team order.
    static Order Picks(int64_t rounds)
    {
        // The Original column gives each pick a fixed slot, so a reversal shows up as the Overall
        // numbers changing places within the inner list.
        Order order;
        for (int64_t r = 1; r <= rounds; ++r) {
            Db::RecordSet rs = Shared().Query(
                QStringLiteral("SELECT Overall FROM Rosters WHERE Round = ? ORDER BY Original"), {qint64(r)});
            std::vector<int64_t> round;
            for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
                round.push_back(rs.Int(0));
            order.push_back(round);
        }
        return order;
    }

    // Joins the first column of the rows with '|'. A query that can return several rows needs its
    // own ORDER BY for a stable result.
    static QString Texts_Of(const QString &sql)
    {
        QStringList texts;
        Db::RecordSet rs = Shared().Query(sql);
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            texts << rs.Text(0);
        return texts.join(u'|');
    }
};

TEST(RoundRange, ValidOnlyWithinTheRosterSize)
{
    struct Case {
        const char *First, *Last;
        bool Valid;
    };
    // The roster size is 15, so 1..15 is the widest range accepted and 1..16 is refused. One round
    // alone (2..2) is valid, while a round 0, a reversed pair, an empty text and a text that is no
    // number are not.
    const Case cases[] = {{"0", "0", false}, {"", "3", false},  {"3", "2", false}, {"1", "16", false},
                          {"2", "2", true},  {"1", "15", true}, {"x", "2", false}};
    for (const Case &c : cases)
        EXPECT_EQ(Tools_Commands::Rounds_Valid(Tools_Commands::Round_Number(QLatin1String(c.First)),
                                               Tools_Commands::Round_Number(QLatin1String(c.Last)), 15),
                  c.Valid)
            << c.First << ".." << c.Last;
}

TEST_F(ToolsCommandsTest, ReversingRoundsTurnsEachAroundInItsBlock)
{
    ASSERT_EQ(Picks(4), (Order{{1, 2, 3, 4}, {8, 7, 6, 5}, {9, 10, 11, 12}, {16, 15, 14, 13}}));
    // Round 2 goes from 8, 7, 6, 5 to 5, 6, 7, 8: it keeps its own four numbers and only their
    // order turns. Rounds 1 and 4 lie outside the range and must not move.
    EXPECT_TRUE(Succeeded(Tools_Commands::Reverse_Rounds(2, 3)));
    EXPECT_EQ(Picks(4), (Order{{1, 2, 3, 4}, {5, 6, 7, 8}, {12, 11, 10, 9}, {16, 15, 14, 13}}));
    EXPECT_TRUE(Succeeded(Tools_Commands::Reverse_Rounds(1, League().Roster_Size_Team))) << "the whole draft";
    // Round 2 has now been turned twice and is back at 8, 7, 6, 5, while round 1 has been turned
    // once.
    EXPECT_EQ(Picks(2), (Order{{4, 3, 2, 1}, {8, 7, 6, 5}}));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ToolsCommandsTest, AFailedRoundUndoesTheRoundsBeforeIt)
{
    const Order before = Picks(4);
    // Only round 3 is blocked. Round 2 can be written, so finding it unchanged afterwards shows
    // that both rounds share one transaction.
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("Rosters"), QStringLiteral("NEW.Round = 3"));
    EXPECT_FALSE(Succeeded(Tools_Commands::Reverse_Rounds(2, 3)));
    EXPECT_EQ(Picks(4), before);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Setup_Module.Reverse_Round")});
    // A transaction left open here would take in whatever is written next on the shared
    // connection.
    EXPECT_FALSE(Shared().InTransaction());
}

TEST_F(ToolsCommandsTest, ClearingNotesAndFlags)
{
    Run(QStringLiteral("UPDATE Players SET Notes = 'note', System_Flags = 'AB'"));
    // These rows are also what lets the injected failure work: SQLite fires a trigger per affected
    // row, so deleting from an empty table would succeed.
    Run(QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (1, 'C'), (2, 'D')"));

    // Either statement failing keeps both tables as they were.
    const QString undo = Fail_On(QStringLiteral("DELETE"), QStringLiteral("League_Flags"));
    EXPECT_FALSE(Succeeded(Tools_Commands::Clear_Flags(Shared())));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Clear League Flags")});
    EXPECT_EQ(Texts_Of(QStringLiteral("SELECT DISTINCT System_Flags FROM Players")), QStringLiteral("AB"));
    Run(undo);

    Test_Support::Messages().Clear();
    const QString undoPlayers = Fail_On(QStringLiteral("UPDATE"), QStringLiteral("Players"));
    EXPECT_FALSE(Succeeded(Tools_Commands::Clear_Flags(Shared())));
    EXPECT_FALSE(Succeeded(Tools_Commands::Clear_User_Notes(Shared())));
    // Both commands fail, yet there is one text: Clear_User_Notes signals its failure through the
    // result alone.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Clear System Flags")});
    EXPECT_EQ(Texts_Of(QStringLiteral("SELECT League_Flags FROM League_Flags ORDER BY Player_Index")),
              QStringLiteral("C|D"));
    Run(undoPlayers);

    EXPECT_TRUE(Succeeded(Tools_Commands::Clear_Flags(Shared())));
    EXPECT_TRUE(Succeeded(Tools_Commands::Clear_User_Notes(Shared())));
    // DISTINCT gives a single "/" only if both columns are empty for all players. A NULL in either
    // would make the whole joined text NULL.
    EXPECT_EQ(Texts_Of(QStringLiteral("SELECT DISTINCT System_Flags || '/' || Notes FROM Players")),
              QStringLiteral("/"));
    EXPECT_EQ(Texts_Of(QStringLiteral("SELECT COUNT(*) FROM League_Flags")), QStringLiteral("0"));
}

} // namespace
