/*
 * Checks what the draft board shows and asks the database for. Make_Display_Flags is tested on
 * plain text; the other tests use an open league, set the fields of League_Info that choose a
 * rule, and then call the query functions, which take those settings from the global state and not
 * as arguments. Get_Default_Salary gets the most attention: Draft_Type decides where its price
 * comes from, and a failed lookup must give an empty optional together with one message.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/draft_board_queries.h"
#include "support/test_support.h"

#include <cmath>

namespace Engine_Test {
namespace {

using Draft_Board_Queries::Get_Default_Salary;
using Draft_Board_Queries::Make_Display_Flags;

// The masks drive the result: their letters are taken in turn and kept if the player has them, so
// "CAK" comes out as "ACK". Case does not matter and the output has the mask's capitals, as "cag"
// shows. A letter in neither mask is dropped, like K once the first mask ends at F.
TEST(Draft_Board_Display_Flags, LettersOfTheMasksInMaskOrder)
{
    struct Case {
        const char *Letters; // the player's flags followed by his status letter
        const char *Mask_AF;
        const char *Mask_GJ;
        const char *AF;
        const char *GJ;
    };
    const Case cases[] = {
        {"CAK", "ABCDEFKL", "GHIJ", "ACK", ""},
        {"CAK", "ABCDEF", "GHIJ", "AC", ""},
        {"", "ABCDEFKL", "GHIJ", "", ""},
        {"JIG", "ABCDEF", "GHIJ", "", "GIJ"},
        {"cag", "ABCDEF", "GHIJ", "AC", "G"},
        {"ABH", "B", "", "B", ""},
        // Whatever the stored text holds, it is searched, never used as a pattern.
        {"]^A\\-[", "ABCDEF", "GHIJ", "A", ""},
        {".*", "ABCDEF", "GHIJ", "", ""},
    };
    for (const Case &c : cases) {
        const auto shown = Make_Display_Flags(QString::fromLatin1(c.Letters), QString::fromLatin1(c.Mask_AF),
                                              QString::fromLatin1(c.Mask_GJ));
        EXPECT_EQ(shown.AF, QLatin1String(c.AF)) << c.Letters << " " << c.Mask_AF;
        EXPECT_EQ(shown.GJ, QLatin1String(c.GJ)) << c.Letters << " " << c.Mask_GJ;
    }
}

class Draft_Board_Queries_Test : public League_Fixture {
protected:
    // Both helpers follow the global pointers at each call, so they need the league to be open.
    LeagueClass &L() { return *Global_Module::League_Info; }
    Db::Database &Db() { return *Variables_Module::BasketballDB; }
};

// The phase of the slot picks the entry of Default_Salary: 1 for active, 2 for bench, 3 for
// reserve. The cases sit on both edges of each phase, and slots 6 and 21, just outside, give 0.
TEST_F(Draft_Board_Queries_Test, DefaultSalaryOfAnAuctionByRosterPhase)
{
    // Standard layout: active slots 7 to 15, bench 16 to 18, reserve 19 and 20.
    L().Default_Salary = {0.0f, -1.0f, 1.0f, 2.5f};
    struct Case {
        int64_t Slot;
        float Price;
    };
    for (const Case &c : {Case{7, -1.0f}, Case{15, -1.0f}, Case{16, 1.0f}, Case{18, 1.0f}, Case{19, 2.5f},
                          Case{20, 2.5f}, Case{21, 0.0f}, Case{6, 0.0f}}) {
        const std::optional<float> price = Get_Default_Salary(c.Slot, 1);
        ASSERT_TRUE(price) << "slot " << c.Slot;
        EXPECT_EQ(*price, c.Price) << "slot " << c.Slot;
    }
    // The active entry of -1 is no price but a sign that the user is to be asked for one.
    EXPECT_TRUE(Draft_Board_Queries::Asks_For_Salary(*Get_Default_Salary(7, 1)));
    EXPECT_TRUE(Texts().isEmpty());
}

// Under Draft_Type 4 the price is the player's U4 column and the slot's phase plays no part. An
// empty U4 is no failure: it gives 99 and no message.
TEST_F(Draft_Board_Queries_Test, DefaultSalaryOfAFixedSalaryGameIsThePlayersOwn)
{
    L().Draft_Type = 4;
    ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE Players SET U4 = 12.5 WHERE PlayerIndex = 3")));
    ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE Players SET U4 = '' WHERE PlayerIndex = 4")));
    EXPECT_EQ(Get_Default_Salary(7, 3), 12.5f);
    EXPECT_EQ(Get_Default_Salary(7, 4), 99.0f) << "no salary of his own";
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(Draft_Board_Queries_Test, DefaultSalaryOfAPickDraftIsTheTargetTeamsAverage)
{
    L().Draft_Type = 1;
    L().Target_Team = 2;
    L().Team_AVG[2] = 3.456f;
    // The average is rounded to two places, 3.456 to 3.46. The tolerance is there because a float
    // cannot hold 3.46 exactly.
    EXPECT_NEAR(double(*Get_Default_Salary(7, 1)), 3.46, 1e-6);
    L().Team_AVG[2] = 0.0f;
    EXPECT_EQ(Get_Default_Salary(7, 1), 0.0f);
}

// The three failures differ in their message: a statement the database rejects says "DB Error",
// while a missing player or a team out of range says "Error". Comparing whole lists also proves
// that each failure reports once. The messages are cleared between the steps for that reason.
TEST_F(Draft_Board_Queries_Test, AFailedLookupGivesNoPriceAndSaysSo)
{
    // A fixed salary game whose player table cannot be read.
    L().Draft_Type = 4;
    // Renaming the column makes the lookup itself fail. It must be renamed back before the next
    // step, or the unknown player would fail for this reason instead of his own.
    ASSERT_TRUE(Db().Execute(QStringLiteral("ALTER TABLE Players RENAME COLUMN U4 TO U4_Gone")));
    EXPECT_EQ(Get_Default_Salary(7, 3), std::nullopt);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Main_Form.Get_Default_Salary")});

    // A player the database does not hold.
    ASSERT_TRUE(Db().Execute(QStringLiteral("ALTER TABLE Players RENAME COLUMN U4_Gone TO U4")));
    Test_Support::Messages().Clear();
    EXPECT_EQ(Get_Default_Salary(7, 999), std::nullopt);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Main_Form.Get_Default_Salary")});

    // A pick draft whose target team is no team.
    Test_Support::Messages().Clear();
    L().Draft_Type = 2;
    L().Target_Team = 31;
    EXPECT_EQ(Get_Default_Salary(7, 1), std::nullopt);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Main_Form.Get_Default_Salary")});
}

// Asking is a narrow band around -1, wide enough for a float that is off by 0.001, and -2 lies
// outside it. A chosen salary is zero or more, so a price of 0 counts as chosen while -1 does not.
TEST_F(Draft_Board_Queries_Test, SalaryBands)
{
    using Draft_Board_Queries::Asks_For_Salary;
    using Draft_Board_Queries::Is_Salary_Chosen;
    EXPECT_TRUE(Asks_For_Salary(-1.001f));
    EXPECT_TRUE(Asks_For_Salary(-0.999f));
    EXPECT_FALSE(Asks_For_Salary(-2.0f));
    EXPECT_FALSE(Asks_For_Salary(0.0f));
    EXPECT_TRUE(Is_Salary_Chosen(0.0f));
    EXPECT_FALSE(Is_Salary_Chosen(-0.001f));
    EXPECT_FALSE(Is_Salary_Chosen(-99.0f));
}

// With an increment of 0.5, 12.3 is 24.6 steps and rounds to 25, giving 12.5; 12.2 is 24.4 steps
// and rounds to 24, giving 12.0. Rounding needs both the switch and an increment above zero,
// otherwise the value comes back as stored.
TEST_F(Draft_Board_Queries_Test, MoneyIsRoundedToTheBidIncrementWhenAsked)
{
    ASSERT_TRUE(Db().Execute(
        QStringLiteral("UPDATE bstats2021 SET Value = 12.3, Inflated = 12.2 WHERE StatIndex = 1")));
    // Builds the expression anew at each call, so it follows the settings changed between the
    // calls. The column goes in as text because SQL cannot bind a name as a parameter.
    auto money = [&](const QString &column) {
        return Db()
            .Scalar(QStringLiteral("SELECT ") + Draft_Board_Queries::Money_Expression(column) +
                    QStringLiteral(" FROM bstats2021 WHERE StatIndex = 1"))
            .toDouble();
    };
    L().Bid_Increment_Round = true;
    L().Bid_Increment = 0.5f;
    EXPECT_DOUBLE_EQ(money(QStringLiteral("Value")), 12.5);
    EXPECT_DOUBLE_EQ(money(QStringLiteral("Inflated")), 12.0);
    L().Bid_Increment = 0.0f; // no multiples to round to
    EXPECT_NEAR(money(QStringLiteral("Value")), 12.3, 1e-9);
    L().Bid_Increment_Round = false;
    L().Bid_Increment = 0.5f;
    EXPECT_NEAR(money(QStringLiteral("Value")), 12.3, 1e-9);
    EXPECT_FALSE(Db().Error());
}

// Checks that the statements are valid SQL for this schema, not which rows they return. The
// switches are on together so that the conditions they bring are tried in combination.
TEST_F(Draft_Board_Queries_Test, EveryViewStatementRunsOnTheLeague)
{
    L().Draft_Show_Regular = true;
    L().Draft_Filter_Flags = true;
    L().Draft_Show_12_Man = true;
    Global_Module::Flags_Selected[2] = true;
    for (int64_t key : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 13}) {
        Db().Query(Draft_Board_Queries::Value_View_Statement(key));
        EXPECT_FALSE(Db().Error()) << "value view, key " << key << ": " << Db().ErrorMessage().toStdString();
        Db().Query(Draft_Board_Queries::All_View_Statement(key));
        EXPECT_FALSE(Db().Error()) << "top-500 view, key " << key;
    }
    for (int64_t group : {0, 1, 2, 5, 8, 11}) {
        // Stat_View_Statement takes no argument; the group reaches it through this global, which
        // must be set before the call.
        Global_Module::Position_Draft_Flag = group;
        Db().Query(Draft_Board_Queries::Stat_View_Statement());
        EXPECT_FALSE(Db().Error()) << "statistics view, group " << group;
    }
}

} // namespace
} // namespace Engine_Test
