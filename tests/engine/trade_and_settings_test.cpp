/*
 * Tests the edits to the Trade_Eval table and the writers that store single league settings, both
 * against a real database. Each test calls the engine functions, then reads the rows back or
 * compares a Dump() taken before with one taken after, which shows that refused or failed calls
 * changed nothing. Failures are provoked with triggers, by detaching LeagueDB or by dropping the
 * connection, and are recognised by the exact texts collected in Messages().
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/league_setting_writers.h"
#include "engine/roster_rows.h"
#include "engine/trade_eval.h"
#include "support/test_support.h"
#include "data/db/database.h"

namespace Engine_Test {
namespace {

class Trade_Table : public League_Fixture {
protected:
    // Writes each row as player/position/team/destination in the order of MyRowID, so "1/0/3/0" is
    // player 1 of team 3 with position and destination 0.
    QStringList Rows()
    {
        Db::RecordSet rs = Variables_Module::BasketballDB->Query(
            QStringLiteral("SELECT PlayerIndex, Position, Team, DestTeam FROM Trade_Eval ORDER BY MyRowID"));
        QStringList rows;
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            rows << QStringLiteral("%1/%2/%3/%4").arg(rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3));
        return rows;
    }
};

TEST_F(Trade_Table, AddingCleaningAndRemoving)
{
    Place(1, 3, 7);
    Place(2, 3, 8);
    Place(3, 5, 7);
    // A player can stand in the table only once, and his first entry wins: the repeat and the
    // later call with team 5 both leave 1/0/3/0. Player 0 stands for nobody and adds no row.
    Global_Module::Trade_Add_Player(1, 3, 1);
    Global_Module::Trade_Add_Player(1, 3, 1);
    Global_Module::Trade_Add_Player(1, 5, 1);
    Global_Module::Trade_Add_Player(2, 3, 2);
    Global_Module::Trade_Add_Player(3, 5, 3);
    Global_Module::Trade_Add_Player(0, 5, 3);
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("1/0/3/0"), QStringLiteral("2/0/3/0"), QStringLiteral("3/0/5/0")}));

    DB_Functions::Delete_Player_Roster_File(2); // his pick taken back
    EXPECT_EQ(Rows().size(), 3) << "he stays until the next clean-up";
    // The clean-up drops players who are no longer on a roster. Taking back a pick does not touch
    // the trade table, so this call has to follow.
    Global_Module::Trade_Clean_Table();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("1/0/3/0"), QStringLiteral("3/0/5/0")}));

    const QStringList before = Dump();
    // Removing player 0, or one who is not in the table, does nothing and is no error.
    Global_Module::Trade_Remove_Player(0);
    Global_Module::Trade_Remove_Player(44);
    EXPECT_EQ(Dump(), before);
    Global_Module::Trade_Remove_Player(3);
    EXPECT_EQ(Rows(), QStringList(QStringLiteral("1/0/3/0")));

    Variables_Module::BasketballDB->Execute(QStringLiteral("DELETE FROM Trade_Eval"));
    // Cleaning an empty table must be silent as well. No message was cleared along the way, so the
    // check below covers the whole test.
    Global_Module::Trade_Clean_Table();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Trade_Table, DatabaseErrors)
{
    auto &messages = Test_Support::Messages();
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral(
        "CREATE TRIGGER LeagueDB.No_Add BEFORE INSERT ON Trade_Eval BEGIN SELECT RAISE(ABORT, 'no'); END")));
    Global_Module::Trade_Add_Player(1, 3, 1);
    EXPECT_EQ(messages.Texts, QStringList(QStringLiteral("ERROR IN TRADE EVAL")));
    messages.Clear();

    // The insert trigger has to go before the rows for the delete failures can be added.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral("DROP TRIGGER LeagueDB.No_Add")));
    Global_Module::Trade_Add_Player(7, 3, 1); // on no roster
    Global_Module::Trade_Add_Player(8, 3, 1);
    // Blocks the deletion of player 8 only. Player 7 is off the rosters too and could be removed,
    // so his row shows whether the clean-up is all or nothing.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral(
        "CREATE TRIGGER LeagueDB.No_Delete BEFORE DELETE ON Trade_Eval WHEN OLD.PlayerIndex = 8 BEGIN "
        "SELECT RAISE(ABORT, 'no'); END")));
    const QStringList before = Dump();
    Global_Module::Trade_Clean_Table();
    EXPECT_EQ(messages.Texts, QStringList(QStringLiteral("DB Error in Global_Module.Trade_Clean_Table")));
    EXPECT_EQ(Dump(), before) << "player 7's removal is rolled back with the failed one";
    messages.Clear();
    // The same trigger stops the single removal, which reports with a text of its own.
    Global_Module::Trade_Remove_Player(8);
    EXPECT_EQ(messages.Texts, QStringList(QStringLiteral("DB Error in Trade Eval")));
}

class League_Settings : public League_Fixture {
protected:
    // The column name is put into the statement as text, because SQL cannot bind an identifier as
    // a parameter.
    int64_t Stored(const char *column)
    {
        return Int(QStringLiteral("SELECT %1 FROM Settings").arg(QLatin1String(column)));
    }
};

TEST_F(League_Settings, WritersStoreOneColumn)
{
    Global_Module::Save_League_Setting(QStringLiteral("Draft_Show_NBA"), true);
    EXPECT_EQ(Stored("Draft_Show_NBA"), 1);
    // Writing true first and false second makes both stored values visible; a lone false could not
    // be told from a column that was 0 all along.
    Global_Module::Save_League_Setting(QStringLiteral("Draft_Show_NBA"), false);
    EXPECT_EQ(Stored("Draft_Show_NBA"), 0);
    Global_Module::Save_League_Setting(QStringLiteral("Extra_Integer_1"), true);
    EXPECT_EQ(Stored("Extra_Integer_1"), 1);
    Global_Module::Save_League_Setting(QStringLiteral("Roster_Show_DL_Flags"), false);
    EXPECT_EQ(Stored("Roster_Show_DL_Flags"), 0);
    Global_Module::Save_League_Setting(QStringLiteral("Trade1"), 7);
    EXPECT_EQ(Stored("Trade1"), 7);
    // On some platforms int64_t and qint64 are different types of the same width, so calling with
    // each also checks that overload resolution stays unambiguous. The negative number shows that
    // the sign is kept.
    Global_Module::Save_League_Setting(QStringLiteral("Trade2"), int64_t(-2));
    EXPECT_EQ(Stored("Trade2"), -2);
    Global_Module::Save_League_Setting(QStringLiteral("Trade2"), qint64(3));
    EXPECT_EQ(Stored("Trade2"), 3);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(League_Settings, NamesOutsideTheListAreRefused)
{
    const QStringList before = Dump();
    Global_Module::Save_League_Setting(QStringLiteral("Bogus"), true);
    // The accepted names depend on the type of the value: Trade1 takes a number but not a bool,
    // and Draft_Show_NBA a bool but not a number.
    Global_Module::Save_League_Setting(QStringLiteral("Trade1"), true);
    Global_Module::Save_League_Setting(QStringLiteral("Draft_Show_NBA"), 1);
    // The name must match an entry as a whole. A text that contains valid column names is still
    // refused, so it never becomes part of the statement.
    Global_Module::Save_League_Setting(QStringLiteral("Trade2 = 5, Trade1"), 3);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(4, QStringLiteral("DB Error in Global_Module.Save_League_Setting")));

    Test_Support::Messages().Clear();
    // Trade1 is an accepted name for a number, so with LeagueDB detached it is the write itself
    // that fails.
    ASSERT_TRUE(Variables_Module::BasketballDB->Detach(QStringLiteral("LeagueDB")));
    Global_Module::Save_League_Setting(QStringLiteral("Trade1"), 7);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    Test_Support::Messages().Clear();
    // Without any connection the text starts with "Error" instead of "DB Error". This step comes
    // last because detaching still needs the connection.
    Variables_Module::BasketballDB.reset();
    Global_Module::Save_League_Setting(QStringLiteral("Trade1"), 7);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Global_Module.Save_League_Setting")));
}

} // namespace
} // namespace Engine_Test
