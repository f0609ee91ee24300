/*
 * Exercises flag letters that live in two places: system letters in the System_Flags column of
 * Players, league letters in a League_Flags row of the attached LeagueDB. Tests seed either store
 * with direct SQL, call Player_Flags_Change or Player_Flags_Clear, then read the stores back with
 * SQL, so a correct return value cannot hide a bad write. Player_Flags_Change answers with the
 * system letters followed by the league letters. Triggers that raise an abort stand in for a
 * refused write, and must be dropped before the next write is expected to succeed.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/player_flags.h"
#include "support/test_support.h"
#include "data/db/database.h"

namespace Engine_Test {
namespace {

// The helpers bypass Global_Module on purpose: seeding or reading through the code under test
// could let two errors cancel out. An ASSERT inside a helper ends that helper, not the calling
// test.
class Player_Flags : public League_Fixture {
protected:
    // Updates an existing Players row, so the player must already be in the fixture's league.
    void System(int64_t player, const QString &flags)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
            QStringLiteral("UPDATE Players SET System_Flags = ? WHERE PlayerIndex = ?"),
            {flags, qint64(player)}));
    }
    // Inserts a row and does not look for an old one, so call it for a player who has no league
    // row yet.
    void League(int64_t player, const QString &flags)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Insert(
            QStringLiteral("League_Flags"),
            {{QStringLiteral("Player_Index"), qint64(player)}, {QStringLiteral("League_Flags"), flags}}));
    }
    // Comparing the result with QString() does not tell NULL from empty text, since Qt treats a
    // null and an empty string as equal.
    QString Stored_System(int64_t player)
    {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT System_Flags FROM Players WHERE PlayerIndex = ?"),
                     {qint64(player)})
            .toString();
    }
    // Returns every row of the player, not just the first, so that a duplicate row makes the
    // comparison fail.
    QStringList Stored_League(int64_t player)
    {
        Db::RecordSet rs = Variables_Module::BasketballDB->Query(
            QStringLiteral("SELECT League_Flags FROM League_Flags WHERE Player_Index = ?"), {qint64(player)});
        QStringList rows;
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            rows << rs.Text(0);
        return rows;
    }
};

TEST_F(Player_Flags, LetterHelpers)
{
    // New letters go at the end, without sorting. A letter already there is not repeated, blanks
    // are dropped (" A" plus B gives "AB"), and removal takes out each occurrence, so "ABA"
    // without A is "B".
    EXPECT_EQ(Global_Module::Add_Flag(QStringLiteral("AC"), QStringLiteral("B")), QStringLiteral("ACB"));
    EXPECT_EQ(Global_Module::Add_Flag(QStringLiteral("AC"), QStringLiteral("A")), QStringLiteral("AC"));
    EXPECT_EQ(Global_Module::Add_Flag(QStringLiteral(" A"), QStringLiteral("B")), QStringLiteral("AB"));
    EXPECT_EQ(Global_Module::Remove_Flag(QStringLiteral("ABA"), QStringLiteral("A")), QStringLiteral("B"));
    EXPECT_EQ(Global_Module::Remove_Flag(QStringLiteral("AB"), QStringLiteral("C")), QStringLiteral("AB"));
}

TEST_F(Player_Flags, SystemFlagsWithTheExclusiveGAndH)
{
    struct Step {
        const char *Letter;
        bool Toggle;
        const char *Result;
    };
    System(1, QStringLiteral("AH"));
    // The steps form a chain: each starts from the letters the previous one stored, so their order
    // matters. With Toggle true a letter that is present goes away; with false it is added or left
    // alone. Adding G to "AH" drops H and gives "AG", and adding H later drops G. K and the empty
    // letter change nothing.
    const Step steps[] = {
        {"G", true, "AG"},  {"G", true, "A"},  {"G", false, "AG"}, {"G", false, "AG"}, {"H", false, "AH"},
        {"C", true, "AHC"}, {"A", true, "HC"}, {"K", true, "HC"},  {"", true, "HC"},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(Global_Module::Player_Flags_Change(1, QString::fromLatin1(s.Letter), s.Toggle),
                  QString::fromLatin1(s.Result))
            << s.Letter << " toggle " << s.Toggle;
        EXPECT_EQ(Stored_System(1), QString::fromLatin1(s.Result));
    }
    // None of the steps, the ignored ones included, may leave a league row behind.
    EXPECT_TRUE(Stored_League(1).isEmpty());
    EXPECT_EQ(Global_Module::Player_Flags_Change(2, QStringLiteral("K"), true), QString())
        << "no flags at all";
}

TEST_F(Player_Flags, LeagueFlagsKeepOneRowAndNoEmptyRow)
{
    System(1, QStringLiteral("AG"));
    EXPECT_EQ(Global_Module::Player_Flags_Change(1, QStringLiteral("I"), true), QStringLiteral("AGI"));
    EXPECT_EQ(Stored_League(1), QStringList(QStringLiteral("I")));
    // Toggle is false twice: the first call appends J to the stored "I", the second finds it there
    // and keeps "AGIJ".
    EXPECT_EQ(Global_Module::Player_Flags_Change(1, QStringLiteral("J"), false), QStringLiteral("AGIJ"));
    EXPECT_EQ(Global_Module::Player_Flags_Change(1, QStringLiteral("J"), false), QStringLiteral("AGIJ"));
    EXPECT_EQ(Global_Module::Player_Flags_Change(1, QStringLiteral("I"), true), QStringLiteral("AGJ"));
    EXPECT_EQ(Global_Module::Player_Flags_Change(1, QStringLiteral("J"), true), QStringLiteral("AG"));
    EXPECT_TRUE(Stored_League(1).isEmpty()) << "the row goes with its last letter";

    // Starts from an existing row, so J has to extend it to "IJ" and not insert a second row.
    League(2, QStringLiteral("I"));
    EXPECT_EQ(Global_Module::Player_Flags_Change(2, QStringLiteral("J"), true), QStringLiteral("IJ"));
    EXPECT_EQ(Stored_League(2), QStringList(QStringLiteral("IJ")));

    const QStringList before = Dump();
    EXPECT_EQ(Global_Module::Player_Flags_Change(999, QStringLiteral("I"), true), QString());
    EXPECT_EQ(Dump(), before) << "no row for a player the database does not hold";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Player_Flags, ClearingAllFlags)
{
    System(1, QStringLiteral("BG"));
    League(1, QStringLiteral("J"));
    const QStringList before = Dump();
    // Zero and negative indexes must leave the data untouched.
    Global_Module::Player_Flags_Clear(0);
    Global_Module::Player_Flags_Clear(-3);
    EXPECT_EQ(Dump(), before);
    Global_Module::Player_Flags_Clear(1);
    EXPECT_EQ(Stored_System(1), QString());
    EXPECT_TRUE(Stored_League(1).isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    System(2, QStringLiteral("BG"));
    League(2, QStringLiteral("J"));
    // The trigger belongs to LeagueDB, so it blocks the league delete while the update of Players
    // can still go through.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral(
        "CREATE TRIGGER LeagueDB.Keep BEFORE DELETE ON League_Flags BEGIN SELECT RAISE(ABORT, 'no'); END")));
    EXPECT_FALSE(Succeeded(Global_Module::Player_Flags_Clear(2)));
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList(QStringLiteral("Error Clearing Player Flags.")));
    // The two files commit apart: what one kept stays, both stay sound, and
    // clearing again finishes the work.
    EXPECT_EQ(Stored_System(2), QString());
    EXPECT_EQ(Stored_League(2), QStringList{QStringLiteral("J")});
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral("DROP TRIGGER LeagueDB.Keep")));
    // Messages pile up, so the earlier error has to be cleared for the final emptiness check to
    // mean anything.
    Test_Support::Messages().Clear();
    EXPECT_TRUE(Succeeded(Global_Module::Player_Flags_Clear(2)));
    EXPECT_EQ(Stored_System(2), QString());
    EXPECT_TRUE(Stored_League(2).isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Player_Flags, ARefusedFlagWriteIsSaidAndTheStoredFlagsComeBack)
{
    System(1, QStringLiteral("A"));
    League(1, QStringLiteral("I"));
    struct Case {
        const char *Letter;
        const char *Schema; // of the file whose write is refused
        const char *Refused;
    };
    // From the stored "A" and "I", each letter leads to a different write: B extends the Players
    // column, J extends the existing league row to "IJ", and toggling off I, its last letter,
    // deletes that row.
    const Case cases[] = {
        {"B", "main", "UPDATE ON Players"},
        {"J", "LeagueDB", "UPDATE ON League_Flags"},
        {"I", "LeagueDB", "DELETE ON League_Flags"},
    };
    auto *db = Variables_Module::BasketballDB.get();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Letter);
        // The trigger is qualified by schema because it has to live in the same database as the
        // table it watches.
        const QString trigger = QString::fromLatin1(c.Schema) + QStringLiteral(".Refuse");
        ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TRIGGER ") + trigger + QStringLiteral(" BEFORE ") +
                                QString::fromLatin1(c.Refused) +
                                QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'no'); END")));
        Test_Support::Messages().Clear();
        // The answer must be the unchanged "AI", not the letters the refused write would have
        // produced.
        EXPECT_EQ(Global_Module::Player_Flags_Change(1, QString::fromLatin1(c.Letter), true),
                  QStringLiteral("AI"));
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList(QStringLiteral("DB Error in Global_Module.Player_Flags_Change")));
        // The last two cases create the same trigger name in LeagueDB, so the first must be gone
        // before the second is made.
        ASSERT_TRUE(db->Execute(QStringLiteral("DROP TRIGGER ") + trigger));
    }
}

} // namespace
} // namespace Engine_Test
