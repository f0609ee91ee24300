/*
 * Checks how a league's bid settings turn into number formats, input masks and column widths, and
 * how pool, budget and tier figures are drawn from the league's data. The option tables are plain
 * lookups and are tested without a league. The other tests open one, change its fields or its
 * tables through SQL, call a Setup_Module function and read the results back from the same league
 * object, the controls or the return value. Inputs must therefore be in place before the call. The
 * message list is shared, so it is cleared wherever a message is to be checked.
 */
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/bid_formats.h"
#include "league_test_support.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"

#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;

TEST(BidOptionsTest, OptionTablesAndTheirFallbacks)
{
    // The last two rows lie outside the table on either side, 0 to 11, and give zero rather than
    // an error.
    const std::vector<std::pair<int64_t, float>> amounts{{0, 0.001f}, {1, 0.01f}, {2, 0.05f},
                                                         {5, 0.25f},  {7, 1.0f},  {9, 3.0f},
                                                         {11, 10.0f}, {12, 0.0f}, {-1, 0.0f}};
    for (const auto &[option, amount] : amounts)
        EXPECT_FLOAT_EQ(Setup_Module::Get_Bid_Minimum(option), amount) << option;

    const std::vector<std::pair<int64_t, int64_t>> rows{{0, 4},  {1, 6},  {4, 12}, {5, 16},
                                                        {8, 28}, {9, 36}, {10, 0}, {-1, 0}};
    for (const auto &[option, count] : rows)
        EXPECT_EQ(Setup_Module::Get_Salary_Factor(option), count) << option;

    const std::vector<std::pair<int64_t, float>> units{
        {0, 1.0f}, {1, 0.1f}, {2, 0.01f}, {3, 0.001f}, {4, 1.0f}};
    for (const auto &[option, unit] : units)
        EXPECT_FLOAT_EQ(Setup_Module::Get_Bid_Display_Cents(option), unit) << option;

    // The first number is the count of "#" before the fixed 0, the second the count of decimals: 4
    // and 3 give "-####0.000". With 5 or 7 digits the whole part is dropped, minus sign included,
    // and just the decimals remain.
    const std::vector<std::tuple<int64_t, int64_t, const char *>> formats{
        {0, 0, "-0"}, {1, 2, "-#0.00"}, {2, 0, "-##0"}, {4, 3, "-####0.000"}, {7, 2, ".00"}, {5, 0, ""}};
    for (const auto &[digits, decimals, format] : formats)
        EXPECT_EQ(Setup_Module::Get_Bid_Display_Format(digits, decimals), QString::fromLatin1(format))
            << digits << "/" << decimals;

    EXPECT_EQ(Setup_Module::Draft_Cheat_Column_Widths(20).section(QLatin1Char(','), 0, 0),
              QStringLiteral("34"));
    EXPECT_EQ(Setup_Module::Draft_Cheat_Column_Widths(51).section(QLatin1Char(','), 0, 0),
              QStringLiteral("51"));
    // Fifty commas separate fifty-one widths.
    EXPECT_EQ(Setup_Module::Draft_Cheat_Column_Widths(51).count(QLatin1Char(',')), 50);
}

class BidFormatsTest : public League_Fixture {
protected:
    void SetUp() override
    {
        League_Fixture::SetUp();
        Open(QStringLiteral("Money"));
        // Drops whatever opening the league reported, so a test sees its own messages alone.
        Test_Support::Messages().Clear();
    }
    LeagueClass &league() { return *Global_Module::League_Info; }
};

TEST_F(BidFormatsTest, TheHighestBidAndTheIncrementGiveTheFormats)
{
    struct Case {
        int64_t Draft_Type;
        float Increment;
        int64_t Window;
        double Highest_U4; // for the fixed-salary game
        const char *Format, *Mask, *Xls;
    };
    // For types 0 and 1 the noted H values fit increment x window x 10 - 1: 10 x 36 x 10 - 1 =
    // 3599, hence four digits. The decimals follow the increment, 0.5 giving two and 0.001 three.
    // Type 4 goes by U4 instead, and 12000 gets three digits although it has five.
    const std::vector<Case> cases{
        {0, 1.0f, 6, 0, "-90", "99", "0"},
        {1, 0.5f, 4, 0, "-90.00", "99.99", "0.00"},
        {0, 0.001f, 4, 0, "-0.000", "9.999", "0.000"}, // H = -0.96
        {0, 10.0f, 36, 0, "-9990", "9999", "0"},       // H = 3599
        {0, 1.0f, 0, 0, "-0", "9", "0"},               // no salary rows: H = -1
        {4, 1.0f, 6, 12000, "-990", "999", "0"},       // above every range
        {4, 1.0f, 6, 45, "-90", "99", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Format);
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET U4 = ? WHERE PlayerIndex = 1"),
                                     {c.Highest_U4}));
        league().Draft_Type = c.Draft_Type;
        league().Bid_Increment = c.Increment;
        league().Salary_Window = c.Window;
        Setup_Module::Set_Bid_Formats();
        EXPECT_EQ(league().Bid_Format, QString::fromLatin1(c.Format));
        EXPECT_EQ(league().Bid_Format_Short, QString::fromLatin1(c.Format).mid(1));
        EXPECT_EQ(league().Bid_Mask, QString::fromLatin1(c.Mask));
        EXPECT_EQ(league().Bid_Format_XLS, QString::fromLatin1(c.Xls));
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BidFormatsTest, AFixedSalaryGameWithoutSalariesFallsBackTo999)
{
    // With the column gone the highest salary cannot be read. The format falls back to three
    // digits, and the user gets no message about it.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("ALTER TABLE Players DROP COLUMN U4")));
    league().Draft_Type = 4;
    league().Bid_Increment = 1.0f;
    Setup_Module::Set_Bid_Formats();
    EXPECT_EQ(league().Bid_Format, QStringLiteral("-990"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(BidFormatsTest, MoneyColumnsFollowTheMeasuredPatternAndTheDisplayUnit)
{
    league().Bid_Display_Format = QStringLiteral("-##0.00");
    league().Bid_Display_Format_Short = QStringLiteral("##0.00");
    league().Bid_Display_Cents_Flag = 2;
    controls.Cheat_Char_Width = 10;
    Setup_Module::Set_Bid_Formats();
    EXPECT_FLOAT_EQ(league().Bid_Display_Cents, 0.01f);
    // The widths count the characters of the pattern: "-##0.00" has 7, giving 90 and 62, and the
    // short form has 6, giving 75. Only the first and last use Cheat_Char_Width.
    EXPECT_EQ(league().Bid_Width, 7 * 10 + 20);
    EXPECT_EQ(league().Bid_Display_Width, 7 * 6 + 20);
    EXPECT_EQ(league().Bid_Rank_Col_Width, 6 * 10 + 15);
    // Comes after Set_Bid_Formats, because the leading 75 is the rank column width worked out
    // there.
    Setup_Module::Set_Draft_Col_Widths();
    EXPECT_TRUE(controls.Cheat_Widths.startsWith(QStringLiteral("75,0,0,0,0,*,")));
}

TEST_F(BidFormatsTest, PoolBudgetWidthsAndTiersComeFromTheLeagueTables)
{
    struct Pool {
        // An SQL condition, evaluated for each team's row to set NBA_Use to 1 or 0.
        const char *Used;
        const char *Text;
        int64_t Size;
        const char *Message;
    };
    for (const Pool &p :
         {Pool{"NBA_Index IN (1, 2, 16)", "1, 2, 16", 3, nullptr},
          Pool{"1",
               "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
               "23, 24, 25, 26, 27, 28, 29, 30",
               30, nullptr},
          Pool{"0", "99", 0, "No NBA Teams Selected for League Pool!!"}}) {
        Test_Support::Messages().Clear();
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = (") +
                                     QString::fromLatin1(p.Used) + QLatin1Char(')')));
        EXPECT_EQ(Setup_Module::Build_NBA_String(), QString::fromLatin1(p.Text));
        EXPECT_EQ(league().NBA_Pool_Size, p.Size);
        EXPECT_EQ(Messages(), p.Message ? QStringList{QString::fromLatin1(p.Message)} : QStringList());
    }
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TABLE NBA_Teams")));
    Test_Support::Messages().Clear();
    // A value no earlier step produced, to show that a failed read leaves the pool size alone,
    // whereas an empty pool sets it to 0. Both return "99".
    league().NBA_Pool_Size = 7;
    EXPECT_EQ(Setup_Module::Build_NBA_String(), QStringLiteral("99"));
    EXPECT_EQ(league().NBA_Pool_Size, 7);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Error Reading NBA_Teams Table.")});

    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Rotis_Teams SET Budget = 650.125")));
    // Four teams at 650.125 make 2600.5, a sum that a float holds exactly.
    EXPECT_FLOAT_EQ(Setup_Module::Get_League_Budget(2), 2600.5f) << "every row, whatever is passed";

    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE ColumnWidths SET Col0 = 40, Col1 = 120, Col2 = 0, Col3 = 0, "
                       "Col4 = 0, Col5 = 0, Col6 = 0, Col7 = 55, Col8 = 60 WHERE MyIndex IN (1, 3)")));
    // Both rows hold the same widths, so the star after 55 comes from the first argument being 1.
    // The second argument is the last column, giving nine widths.
    EXPECT_EQ(Setup_Module::Calc_Editor_Col_Widths(1, 8), QStringLiteral("40,120,0,0,0,0,0,55*,60"));
    EXPECT_EQ(Setup_Module::Calc_Editor_Col_Widths(3, 8), QStringLiteral("40,120,0,0,0,0,0,55,60"));
    EXPECT_EQ(Setup_Module::Calc_Editor_Col_Widths(9, 8), QString());

    // Zeroed first, so a non-zero tier afterwards can only have been written by Copy_Tiers.
    league().Tiers.fill(0.0f);
    Setup_Module::Copy_Tiers(2);
    EXPECT_FLOAT_EQ(league().Tiers[1], 0.0f);
    league().Bid_Minimum = 1.0f;
    league().Bid_Display_Cents = 1.0f;
    Setup_Module::Copy_Tiers(9);
    EXPECT_FLOAT_EQ(league().Tiers[1], 35.4999f);
    EXPECT_FLOAT_EQ(league().Tiers[0], 0.0f) << "element 0 is never touched";
}

} // namespace
