/*
 * Checks the rules and the writes behind the display options. The first tests run tables of cases
 * through functions that need no league: the eight tier thresholds, their text form and reading
 * back, the separator interval and the slider sizes. The Display_Writes tests work on an open
 * league and compare the returned result, the stored row and the copy of the setting in
 * Global_Module::League_Info. A trigger that refuses updates plays the failing write, after which
 * the database and the league must both still hold the old value.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "engine/display_options.h"
#include "support/test_support.h"

namespace Engine_Test {
namespace {

using Display_Options::Tier_Set;

// Formats a whole set for comparison with the expected texts. The flag reaches only the eighth
// tier (i == 7), which is why a cheat sheet set can show "0.26" in seventh place and "-.39",
// without the leading zero, in eighth.
QStringList Shown(const Tier_Set &tiers, bool lastDropsZero)
{
    QStringList texts;
    for (size_t i = 0; i < tiers.size(); ++i)
        texts << Display_Options::Format_Tier(tiers[i], lastDropsZero && i == 7);
    return texts;
}

// A value outside its neighbours is pulled to 0.01 inside the nearer one: 35 between 30 and 20
// becomes 29.99, and 15 becomes 20.01. With neighbours 10.5 and 10.0 the answer is their mean,
// 10.25. A missing neighbour sets no limit on its side.
TEST(Tier_Rules, TypedThresholdStaysBetweenItsNeighbours)
{
    struct Case {
        float Typed;
        std::optional<float> Above, Below;
        const char *Kept;
    };
    const Case cases[] = {
        {35.0f, 30.0f, 20.0f, "29.99"},
        {15.0f, 30.0f, 20.0f, "20.01"},
        {25.0f, 30.0f, 20.0f, "25.00"},
        // Neighbours less than 1 apart: halfway, whatever was typed.
        {99.0f, 10.5f, 10.0f, "10.25"},
        {-3.0f, 10.5f, 10.0f, "10.25"},
        // The first and last tiers have one neighbour only.
        {999999.0f, std::nullopt, 20.0f, "999999.00"},
        {-50.0f, 1.0f, std::nullopt, "-50.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Display_Options::Format_Tier(Display_Options::Ordered_Tier(c.Typed, c.Above, c.Below)),
                  QString::fromLatin1(c.Kept))
            << c.Typed;
}

// The expected values are fixed shares of the highest value: 40 gives 0.78 * 40 = 31.20 first and
// 0.026 * 40 = 1.04 seventh. The eighth is negative, -0.039 of the highest, so 10 gives -.39, but
// it stops at -.50, which both 30 and 40 reach.
TEST(Tier_Rules, CheatSheetTiersFollowTheHighestValue)
{
    struct Case {
        float Highest;
        QStringList Shown;
    };
    const Case cases[] = {
        {40.0f, {"31.20", "24.44", "18.72", "14.56", "10.40", "4.68", "1.04", "-.50"}},
        {10.0f, {"7.80", "6.11", "4.68", "3.64", "2.60", "1.17", "0.26", "-.39"}},
        {30.0f, {"23.40", "18.33", "14.04", "10.92", "7.80", "3.51", "0.78", "-.50"}},
        {0.0f, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", ".00"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shown(Display_Options::Cheat_Tiers(c.Highest), true), c.Shown) << c.Highest;
}

// An average budget of 260 gives steps of 5. Other averages scale the set and each tier lands on a
// half, so the steps may differ: for 200 the set falls by 4 from 27 to 23 but by 3.5 from 19 to
// 15.5. Budgets of 200 and 300 count as 250.
TEST(Tier_Rules, GriddedTiersStepByTheAverageBudget)
{
    struct Case {
        std::vector<float> Budgets;
        QStringList Shown;
    };
    const Case cases[] = {
        {{260, 260, 260}, {"35.00", "30.00", "25.00", "20.00", "15.00", "10.00", "5.00", "0.00"}},
        {{200, 200}, {"27.00", "23.00", "19.00", "15.50", "11.50", "7.50", "4.00", "0.00"}},
        {{200, 300}, {"33.50", "28.50", "24.00", "19.00", "14.50", "9.50", "5.00", "0.00"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shown(*Display_Options::Gridded_Tiers(c.Budgets), false), c.Shown) << c.Budgets.size();
    // No budgets means no average, so the result is an empty optional; it has to be tested before
    // it is dereferenced.
    EXPECT_FALSE(Display_Options::Gridded_Tiers({}));
}

// The number may lack its leading zero, as in "-.50", so the eighth cheat sheet tier can be read
// back from its own text. Text after the number is ignored, and text without a number counts as 0.
TEST(Tier_Rules, CellTextReadsItsLeadingNumber)
{
    const std::pair<const char *, float> cases[] = {{"", 0.0f},      {"x", 0.0f},        {".39", 0.39f},
                                                    {"-.50", -0.5f}, {"12.5abc", 12.5f}, {"-7", -7.0f}};
    for (const auto &[text, value] : cases)
        EXPECT_FLOAT_EQ(Display_Options::Read_Tier(QString::fromLatin1(text)), value) << text;
}

// Text that holds no number ends at the lower limit of 4, just as "0" does.
TEST(Display_Settings, SeparatorIntervalIsClampedToFourToFifty)
{
    const std::pair<const char *, int64_t> cases[] = {{"3", 4},   {"0", 4},   {"", 4},    {"x", 4},
                                                      {"51", 50}, {"99", 50}, {"12", 12}, {"4", 4}};
    for (const auto &[text, lines] : cases)
        EXPECT_EQ(Display_Options::Clamp_Increment_Line(QString::fromLatin1(text)), lines) << text;
}

// Each index adds one point and one pixel step to both scales: the text size is index + 7, the row
// height index + 11, and the draft row height one less than that.
TEST(Display_Settings, SliderIndexesGiveTextSizesAndRowHeights)
{
    struct Case {
        int64_t Index;
        int Points, Rows, Draft_Rows;
    };
    for (const Case &c : {Case{0, 7, 11, 10}, Case{4, 11, 15, 14}, Case{8, 15, 19, 18}}) {
        EXPECT_EQ(Display_Options::Text_Size(c.Index), c.Points);
        EXPECT_EQ(Display_Options::Row_Height(c.Index), c.Rows);
        EXPECT_EQ(Display_Options::Row_Height(c.Index, true), c.Draft_Rows);
    }
}

class Display_Writes : public League_Fixture {
protected:
    // Makes each later UPDATE of a row in the table fail: RAISE(ABORT) undoes the statement and
    // reports an error. SQLite fires the trigger per row, so an UPDATE that matches no row would
    // still succeed. The trigger name is fixed, so a second call on the same database fails. The
    // assertion leaves only this helper, not the calling test.
    void Refuse(const char *table)
    {
        ASSERT_TRUE(Variables_Module::BasketballDB->Execute(
            QStringLiteral(
                "CREATE TRIGGER LeagueDB.Refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                .arg(QString::fromLatin1(table))));
    }
    // Reads all nine tier columns, although a set has eight values, so that a test can notice a
    // change to Tier9. The list counts from 0, which puts Tier9 at index 8.
    QVariantList Row(int64_t index)
    {
        Db::RecordSet rs = Variables_Module::BasketballDB->Query(
            QStringLiteral("SELECT Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9 FROM Tiers "
                           "WHERE TierIndex = ?"),
            {qint64(index)});
        QVariantList values;
        for (int i = 0; i < 9; ++i)
            values << rs.Double(i);
        return values;
    }
    // Reads the database rather than the league object, so the two can be compared separately.
    int64_t Stored_Interval()
    {
        return Variables_Module::BasketballDB
            ->Scalar(QStringLiteral("SELECT Draft_Increment_Line FROM Settings"))
            .toLongLong();
    }
};

TEST_F(Display_Writes, ApplyStoresTheViewsRowAndItsSetOnly)
{
    // Row 2 and the ninth column of row 1 are read before the write, as they are what it must
    // leave alone.
    const QVariantList gridded = Row(2);
    const float ninth = float(Row(1).at(8).toDouble());
    const Tier_Set tiers = {31.2f, 24.44f, 18.72f, 14.56f, 10.4f, 4.68f, 1.04f, -0.5f};
    ASSERT_TRUE(Succeeded(Display_Options::Apply_Tiers(1, tiers)));
    EXPECT_EQ(*Display_Options::Stored_Tiers(1), tiers);
    EXPECT_FLOAT_EQ(float(Row(1).at(8).toDouble()), ninth);
    EXPECT_EQ(Row(2), gridded);
    LeagueClass &league = Global_Module::League_Info.operator*();
    // The league's arrays count tiers from 1 and the set counts from 0, hence i + 1. Both the
    // view's own array and Tiers must take the new values.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(league.Tiers_Cheat[i + 1], tiers[i]);
        EXPECT_FLOAT_EQ(league.Tiers[i + 1], tiers[i]);
    }
}

TEST_F(Display_Writes, RefusedTierWriteIsShownAndChangesNothing)
{
    const QVariantList stored = Row(2);
    LeagueClass &league = *Global_Module::League_Info;
    // A copy, not a reference: the comparison at the end needs the values from before the refused
    // write.
    const auto before = league.Tiers_Gridded;
    Refuse("Tiers");
    EXPECT_FALSE(Succeeded(Display_Options::Apply_Tiers(9, {9, 8, 7, 6, 5, 4, 3, 2})));
    EXPECT_TRUE(Test_Support::Messages().Contains(QStringLiteral("DB Error in Set_Tiers.OKCancel.Action")));
    EXPECT_EQ(Row(2), stored);
    EXPECT_EQ(league.Tiers_Gridded, before);
}

TEST_F(Display_Writes, SeparatorIntervalIsStoredBeforeTheLeagueTakesIt)
{
    ASSERT_TRUE(Succeeded(Display_Options::Save_Increment_Line(12)));
    EXPECT_EQ(Stored_Interval(), 12);
    EXPECT_EQ(Global_Module::League_Info->Draft_Increment_Line, 12);

    Refuse("Settings");
    // 30 lies within the limits of 4 and 50, so the refusal comes from the trigger and not from
    // the range. Both places must keep the 12 saved above.
    EXPECT_FALSE(Succeeded(Display_Options::Save_Increment_Line(30)));
    EXPECT_TRUE(Test_Support::Messages().Contains(
        QStringLiteral("DB Error in Options_Draft.txtIncrementLine.LostFocus")));
    EXPECT_EQ(Stored_Interval(), 12);
    EXPECT_EQ(Global_Module::League_Info->Draft_Increment_Line, 12);
}

TEST_F(Display_Writes, RefusedSwitchLeavesTheLeaguesField)
{
    // A reference into the league, so the checks below see what Save_League_Switch does to the
    // league itself. The field is first saved as true, so that a wrongly accepted false would
    // show.
    bool &field = Global_Module::League_Info->Draft_Allow_Keyboard;
    ASSERT_TRUE(Display_Options::Save_League_Switch(field, QStringLiteral("Draft_Allow_Keyboard"), true));
    EXPECT_TRUE(field);
    Refuse("Settings");
    EXPECT_FALSE(Display_Options::Save_League_Switch(field, QStringLiteral("Draft_Allow_Keyboard"), false));
    EXPECT_TRUE(field);
    EXPECT_EQ(
        Variables_Module::BasketballDB->Scalar(QStringLiteral("SELECT Draft_Allow_Keyboard FROM Settings"))
            .toInt(),
        1);
}

TEST_F(Display_Writes, HighestValueFallsBackToThirtyWhenTheSeasonIsMissing)
{
    // Current_Year is global and must be put back. The check between is an EXPECT, which carries
    // on after a failure, so the restoring line is still reached.
    const int64_t year = Global_Module::Current_Year;
    Global_Module::Current_Year = 1999;
    EXPECT_FLOAT_EQ(Display_Options::Highest_Player_Value(), 30.0f);
    Global_Module::Current_Year = year;
}

} // namespace
} // namespace Engine_Test
