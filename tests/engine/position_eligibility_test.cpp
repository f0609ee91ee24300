/*
 * Checks how a player's position list is worked out from six source columns and the league's
 * switches, and how the short, lead and value positions follow from that list. A table of cases
 * runs first through the separate calculations and then through the database for one player, and
 * both ways must agree. The other tests cover the pass over all players, its rollback when one row
 * is refused, and players that cannot be read. The switches sit in the global league object, so a
 * test sets them before it calculates.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/position_eligibility.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "data/db/database.h"

namespace Engine_Test {
namespace {

// All switches default to off, so {} in a case means the main list alone, and {false, true} turns
// on just the first extra position.
struct Switches {
    bool IPOS = false, X1 = false, X2 = false, X3 = false, X4 = false;
};

struct Eligibility_Case {
    const char *Name;
    Switches On;
    std::array<const char *, 6> Source; // MPOS, IPOS, XPOS1..4
    const char *Position;
    const char *Short;
    // Expected in both LeadPOS and ValuePOS, which agree in all these cases.
    int64_t Lead;
};

// Short holds one digit for each code in list order: PG 1, SG 2, SF 3, PF 4, CT 5, so "CT SF PF
// PG" gives "5341", and Lead is 5 from the first code. Extras are appended in the order 1 to 4,
// and one already in the list is dropped whatever its letter case. An unknown code counts as 3 in
// Short, but "C" alone gives Lead 1. With no code left after trimming, the list becomes "SF".
const Eligibility_Case Eligibility_Cases[] = {
    {"empty main list", {}, {"", "", "", "", "", ""}, "SF", "3", 3},
    {"extra position on", {false, true}, {"PG SG", "", "SF", "", "", ""}, "PG SG SF", "123", 1},
    {"extra position off", {}, {"PG SG", "", "SF", "", "", ""}, "PG SG", "12", 1},
    {"alternative list replaces the main list", {true}, {"PG", "SF", "", "", "", ""}, "SF", "3", 3},
    {"empty alternative list", {true}, {"PG", "", "", "", "", ""}, "PG", "1", 1},
    {"extra already in the list", {false, true}, {"PG SG", "", "SG", "", "", ""}, "PG SG", "12", 1},
    {"extra found in other letter case", {false, true}, {"PG SG", "", "sg", "", "", ""}, "PG SG", "12", 1},
    {"extras in the order 1 to 4",
     {false, true, true, true, true},
     {"CT", "", "SF", "PF", "SF", "PG"},
     "CT SF PF PG",
     "5341",
     5},
    {"only the switched extras",
     {false, false, true, false, true},
     {"CT", "", "SF", "PF", "SG", "PG"},
     "CT PF PG",
     "541",
     5},
    {"blanks around the main list", {}, {" PG ", "", "", "", "", ""}, "PG", "1", 1},
    {"blanks only", {}, {"   ", "", "", "", "", ""}, "SF", "3", 3},
    {"a code that is not a position", {}, {"UT PG", "", "", "", "", ""}, "UT PG", "31", 1},
    {"a code in small letters", {}, {"pf", "", "", "", "", ""}, "pf", "4", 4},
    {"a text of one character", {}, {"C", "", "", "", "", ""}, "C", "3", 1},
};

class Position_Eligibility : public League_Fixture {
protected:
    // Writes all five switches each time, so none stays on from the case before.
    void Set(const Switches &s)
    {
        LeagueClass &l = *Global_Module::League_Info;
        l.Use_IPOS = s.IPOS;
        l.Use_XPOS1 = s.X1;
        l.Use_XPOS2 = s.X2;
        l.Use_XPOS3 = s.X3;
        l.Use_XPOS4 = s.X4;
    }
    // Gives the four derived columns as text, which is why the numbers are compared through
    // QString::number.
    QStringList Stored(int64_t player)
    {
        const Db::RecordSet rs = Variables_Module::BasketballDB->Query(
            QStringLiteral("SELECT Position, ShortPOS, LeadPOS, ValuePOS FROM Players WHERE PlayerIndex = ?"),
            {qint64(player)});
        return {rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3)};
    }
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so after a failed
    // write the calling test runs on.
    void Write_Sources(int64_t player, const std::array<const char *, 6> &source)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
            QStringLiteral(
                "UPDATE Players SET MPOS = ?, IPOS = ?, XPOS1 = ?, XPOS2 = ?, XPOS3 = ?, XPOS4 = ? "
                "WHERE PlayerIndex = ?"),
            {QString::fromLatin1(source[0]), QString::fromLatin1(source[1]), QString::fromLatin1(source[2]),
             QString::fromLatin1(source[3]), QString::fromLatin1(source[4]), QString::fromLatin1(source[5]),
             qint64(player)}));
    }
};

TEST_F(Position_Eligibility, DerivedColumnsOfOnePlayer)
{
    for (const Eligibility_Case &c : Eligibility_Cases) {
        SCOPED_TRACE(c.Name);
        Set(c.On);
        const auto s = [&](int i) { return QString::fromLatin1(c.Source[size_t(i)]); };
        const QString position = Global_Module::Calc_New_Position_String(s(0), s(1), s(2), s(3), s(4), s(5));
        EXPECT_EQ(position, QString::fromLatin1(c.Position));
        EXPECT_EQ(Global_Module::Calc_ShortPos(position), QString::fromLatin1(c.Short));
        EXPECT_EQ(Global_Module::Calc_LeadPos(position), c.Lead);
        EXPECT_EQ(Global_Module::Calc_ValuePos(position), c.Lead);

        // The same case again through the stored row: the return value and the four columns must
        // match what the separate functions gave.
        Write_Sources(1, c.Source);
        EXPECT_EQ(Global_Module::Calc_Single_Pos_Eligibility(1), position);
        EXPECT_EQ(Stored(1), (QStringList{position, QString::fromLatin1(c.Short), QString::number(c.Lead),
                                          QString::number(c.Lead)}));
    }
    // The "SF" default belongs to Calc_New_Position_String; an empty list passed straight to
    // Calc_ShortPos stays empty.
    EXPECT_EQ(Global_Module::Calc_ShortPos(QString()), QString());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Position_Eligibility, AllPlayersInOnePass)
{
    Set({false, true});
    Write_Sources(2, {"PG SG", "", "SF", "", "", ""});
    Write_Sources(3, {"", "", "", "", "", ""});
    Global_Module::Calc_Position_Eligibility();
    EXPECT_EQ(Stored(2), (QStringList{QStringLiteral("PG SG SF"), QStringLiteral("123"), QStringLiteral("1"),
                                      QStringLiteral("1")}));
    EXPECT_EQ(Stored(3), (QStringList{QStringLiteral("SF"), QStringLiteral("3"), QStringLiteral("3"),
                                      QStringLiteral("3")}));
    // Player 5 was not touched by this test, so the pass has to handle the fixture's own rows too.
    EXPECT_EQ(Stored(5), (QStringList{QStringLiteral("CT"), QStringLiteral("5"), QStringLiteral("5"),
                                      QStringLiteral("5")}));
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM Players WHERE ShortPOS = ''")), 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Position_Eligibility, AFailedPassWritesNothing)
{
    // Gives every player the same new source, so a pass that kept its earlier rows would leave
    // them visibly changed. It runs before the trigger exists, as the trigger would refuse this
    // UPDATE as well.
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(QStringLiteral("UPDATE Players SET MPOS = 'CT'")));
    ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
        QStringLiteral("CREATE TRIGGER No_40 BEFORE UPDATE ON Players WHEN NEW.PlayerIndex = 40 BEGIN SELECT "
                       "RAISE(ABORT, 'no'); END")));
    // Taken after the setup and just before the pass, so any difference later comes from the pass
    // itself.
    const QStringList before = Dump();
    Global_Module::Calc_Position_Eligibility();
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Global_Module.Calc_Position_Eligibility")));
    EXPECT_EQ(Dump(), before) << "the rows before player 40 are rolled back too";
}

TEST_F(Position_Eligibility, UnreadablePlayer)
{
    EXPECT_EQ(Global_Module::Calc_Single_Pos_Eligibility(999), QString())
        << "no such player: nothing written";
    ASSERT_TRUE(
        Variables_Module::BasketballDB->Execute(QStringLiteral("ALTER TABLE Players RENAME TO Gone")));
    // A failed read falls back to the list an empty source gives, "SF", while a missing row above
    // gives an empty string.
    EXPECT_EQ(Global_Module::Calc_Single_Pos_Eligibility(1), QStringLiteral("SF"));
    Global_Module::Calc_Position_Eligibility();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << "a failed selection shows nothing";
}

} // namespace
} // namespace Engine_Test
