/*
 * Checks how a player's three free texts are stored and how the short date and roster move notes
 * are built. A text goes in through Save and is read back both through Load and by a plain SELECT,
 * so an error that Save and Load share still shows. The last test covers a missing player and a
 * write the database refuses.
 */
#include "engine_fixture.h"

#include "app/variables_module.h"
#include "engine/player_texts.h"
#include "support/test_support.h"

namespace Engine_Test {
namespace {

using Dialogs::Player_Text;

TEST(Player_Text_Notes, DateStampAndRosterMoveNotes)
{
    EXPECT_EQ(Player_Texts::Date_Stamp(QDate(2021, 6, 5)), QStringLiteral("6/5/21 "));
    EXPECT_EQ(Player_Texts::Date_Stamp(QDate(2021, 12, 25)), QStringLiteral("12/25/21 "));
    EXPECT_EQ(Player_Texts::Date_Stamp(QDate(2005, 1, 9)), QStringLiteral("1/9/05 "));
    EXPECT_EQ(Player_Texts::Roster_Move_Note(QStringLiteral("6/05"), 3), QStringLiteral("6/05 Traded to "));
    // An empty date still leaves its separating space, so the note begins with a blank.
    EXPECT_EQ(Player_Texts::Roster_Move_Note(QString(), 1), QStringLiteral(" Waived by "));
    EXPECT_EQ(Player_Texts::Roster_Move_Phrase(6).size(), 44);
    EXPECT_TRUE(Player_Texts::Roster_Move_Phrase(8).isEmpty());
}

class Player_Text_Store : public League_Fixture {
protected:
    // Reads the column by SQL and not through Load, so a test can tell text trimmed on saving from
    // text trimmed on loading.
    QString Stored(Player_Text which, int64_t player)
    {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT ") + Player_Texts::Column(which) +
                         QStringLiteral(" FROM Players WHERE PlayerIndex = ?"),
                     {qint64(player)})
            .toString();
    }
};

TEST_F(Player_Text_Store, EachTextIsStoredTrimmedInItsOwnColumn)
{
    for (Player_Text which : {Player_Text::Notes, Player_Text::News, Player_Text::Expert}) {
        const QString where = QStringLiteral("Here");
        // Blanks, tabs and line breaks go at both ends, while the break between the two lines
        // stays.
        ASSERT_TRUE(Player_Texts::Save(which, 3, QStringLiteral(" \n\tline one\nline two \n "), where));
        EXPECT_EQ(*Player_Texts::Load(which, 3), QStringLiteral("line one\nline two"));
        EXPECT_EQ(Stored(which, 3), QStringLiteral("line one\nline two"));
    }
    EXPECT_TRUE(
        Player_Texts::Save(Player_Text::Notes, 4, QStringLiteral("only notes"), QStringLiteral("Here")));
    // Text here would mean that Save wrote to more than the column it was asked for.
    EXPECT_TRUE(Stored(Player_Text::News, 4).isEmpty());
    EXPECT_TRUE(Stored(Player_Text::Expert, 4).isEmpty());
}

TEST_F(Player_Text_Store, LongStoredTextIsLoadedAndKeptWhole)
{
    // 3003 characters with the accented letter behind the long run, so a cut or an encoding loss
    // shows at the end.
    const QString longText = QString(3000, QLatin1Char('x')) + QStringLiteral("\u00e9nd");
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("UPDATE Players SET News = ? WHERE PlayerIndex = 5"), {longText}));
    EXPECT_EQ(*Player_Texts::Load(Player_Text::News, 5), longText);
    ASSERT_TRUE(Player_Texts::Save(Player_Text::News, 5, longText, QStringLiteral("Here")));
    EXPECT_EQ(Stored(Player_Text::News, 5), longText);
}

TEST_F(Player_Text_Store, MissingPlayerOrRefusedWriteIsShown)
{
    EXPECT_FALSE(Player_Texts::Load(Player_Text::Notes, 9999));
    EXPECT_FALSE(Player_Texts::Load(Player_Text::Notes, 0));
    // An UPDATE that matches no row is no error to SQLite, yet Save must return false and report
    // it under the name passed in.
    EXPECT_FALSE(Player_Texts::Save(Player_Text::Notes, 9999, QStringLiteral("x"),
                                    QStringLiteral("User_Notes_Window.Save_User_Notes")));
    EXPECT_TRUE(
        Test_Support::Messages().Contains(QStringLiteral("DB Error in User_Notes_Window.Save_User_Notes")));

    ASSERT_TRUE(Player_Texts::Save(Player_Text::Expert, 2, QStringLiteral("kept"), QStringLiteral("Here")));
    // Has to come after the Save of "kept", because from here on the trigger aborts every UPDATE
    // that reaches a Players row.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral(
        "CREATE TRIGGER Refuse BEFORE UPDATE ON Players BEGIN SELECT RAISE(ABORT, 'no'); END")));
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Player_Texts::Save(Player_Text::Expert, 2, QStringLiteral("lost"),
                                    QStringLiteral("User_Expert_Window.Save_Expert_Notes")));
    EXPECT_TRUE(Test_Support::Messages().Contains(
        QStringLiteral("DB Error in User_Expert_Window.Save_Expert_Notes")));
    EXPECT_EQ(Stored(Player_Text::Expert, 2), QStringLiteral("kept"));
}

} // namespace
} // namespace Engine_Test
