/*
 * Checks the figures the valuation measures on the player pool: the base at a depth, percentiles,
 * totals, means and spreads. Each test that needs players fills the 2021 table with a short list
 * whose answer can be worked out by hand, then passes the pool filter text to the function under
 * test. The measures build on one another: a base found first decides who enters the mean, and
 * base and mean together go into the spread.
 */
#include "value_fixture.h"

#include "engine/sql_filters.h"

#include <cmath>

using namespace Value_Module;

namespace {

class MeasuresTest : public ValueFixture {
protected:
    QString Pool() { return Global_Module::Filter_NBA_Team(37, 2021); }
    double Base(const QString &stat, int64_t depth, int64_t direction)
    {
        return Calc_Stat_Base(stat, 2021, Pool(), QStringLiteral("bstats"), depth, direction);
    }
};

} // namespace

// The texts are pinned exactly because they are spliced into larger statements; the outer
// parentheses keep the OR together when more conditions are joined to it. The year picks the NBA
// column.
TEST_F(MeasuresTest, PoolFilterTexts)
{
    EXPECT_EQ(Global_Module::Filter_NBA_Team(37, 2021), QStringLiteral("(NBA2021 IN (1, 2) OR (LP = 1))"));
    EXPECT_EQ(Global_Module::Filter_NBA_Team(55, 2020), QStringLiteral("(NBA2020 BETWEEN 1 and 31)"));
}

// Five players are eligible, and the other four each break one condition. Their points lie outside
// 500 to 900, so one let in by mistake would shift the order from the top or the bottom.
TEST_F(MeasuresTest, StatisticBaseAtDepthAmongEligiblePlayers)
{
    for (int pts : {900, 800, 700, 600, 500})
        Add({{QStringLiteral("PTS"), pts}, {QStringLiteral("FGA"), 100}});
    Add({{QStringLiteral("PTS"), 5000}, {QStringLiteral("FGA"), 0}});         // no attempts
    Add({{QStringLiteral("PTS"), 4000}, {QStringLiteral("FGA"), 100}}, 1, 4); // DEV
    Add({{QStringLiteral("PTS"), 3000}, {QStringLiteral("FGA"), 100}}, 9);    // outside the pool
    Add({{QStringLiteral("PTS"), -1}, {QStringLiteral("FGA"), 100}});         // statistic at -1
    struct Case {
        int64_t depth, direction;
        double expected;
    };
    // Depth counts from 1, so 2 gives 800 from the top and 600 from the bottom. A depth past the
    // end falls back to the last player, and depth 0 gives 0. Direction 0 is tried at depth 3,
    // where 700 is the middle value from either end.
    const Case cases[] = {
        {2, 1, 800}, {4, 1, 600}, {2, -1, 600}, {99, 1, 500}, {99, -1, 900}, {0, 1, 0}, {3, 0, 700},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Base(QStringLiteral("PTS"), c.depth, c.direction), c.expected)
            << "depth " << c.depth << " direction " << c.direction;
    EXPECT_EQ(Base(QStringLiteral("PTS-FGA"), 1, 1), 800) << "an expression is measured as a whole";
}

TEST_F(MeasuresTest, RatioBaseUsesRealDivisionOnIntegerColumns)
{
    Category(1, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    for (int made : {55, 52, 50, 48})
        Add({{QStringLiteral("FGM"), made}, {QStringLiteral("FGA"), 100}});
    Add({{QStringLiteral("FGM"), 0}, {QStringLiteral("FGA"), 0}}); // no denominator
    const QString pool = Pool();
    // The last argument is an offset from 0, unlike the depth of Calc_Stat_Base: 0 is the best
    // ratio and 3 the fourth.
    EXPECT_DOUBLE_EQ(Calc_Stat_Base_Qualitative(1, 2021, pool, QStringLiteral("bstats"), 0), 0.55);
    EXPECT_DOUBLE_EQ(Calc_Stat_Base_Qualitative(1, 2021, pool, QStringLiteral("bstats"), 3), 0.48);
    EXPECT_EQ(Calc_Stat_Base_Qualitative(1, 2021, pool, QStringLiteral("bstats"), 4), 0.0)
        << "past the players";
    // The direction is read from the category slot, not passed in, so flipping it makes offset 0
    // the lowest ratio.
    Cat().Direction[1] = -1;
    EXPECT_DOUBLE_EQ(Calc_Stat_Base_Qualitative(1, 2021, pool, QStringLiteral("bstats"), 0), 0.48);
}

TEST_F(MeasuresTest, PercentileAndTotalAboveBase)
{
    // Values 1..20 (hundredths), so the 85th percentile from the top is the 17th.
    for (int v = 1; v <= 20; ++v) {
        const int64_t p = Add({{QStringLiteral("FGM"), v}, {QStringLiteral("FGA"), 100}});
        ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats2021 SET Value = ? WHERE StatIndex = ?"),
                                 {v / 100.0, qint64(p)}));
    }
    const QString pool = Pool();
    const auto percentile = [&](int64_t pct, int64_t direction) {
        return Calculate_Percentile(QStringLiteral("Value"), 2021, pool, QStringLiteral("bstats"), pct,
                                    direction);
    };
    // From the top, 0.20 is the first value and 0.04 the 17th; from the bottom the 17th is 0.17.
    EXPECT_DOUBLE_EQ(percentile(85, 1), 0.04);
    EXPECT_DOUBLE_EQ(percentile(85, -1), 0.17);
    EXPECT_DOUBLE_EQ(percentile(85, 0), 0.17) << "any direction but 1 is ascending";
    // 4 percent of 20 players is 0.8, which is raised to the first place.
    EXPECT_DOUBLE_EQ(percentile(4, 1), 0.20) << "less than one step takes the first in order";

    // The base is compared with Value, but FGM is summed whole, giving 57 and not the excess over
    // the base. As a double 0.18f is slightly above 0.18, so the player at 18 also checks that the
    // comparison tolerates single precision.
    EXPECT_EQ(Calculate_Total_Above_Base(QStringLiteral("bstats"), QStringLiteral("FGM"), 2021, pool, 0.18f),
              18.0f + 19.0f + 20.0f)
        << "at or above the base";
    EXPECT_EQ(Calculate_Total_Above_Base(QStringLiteral("bstats"), QStringLiteral("FGM"), 2021, pool, 5.0f),
              0.0f);

    Set_Column(QStringLiteral("Value"), 0.0);
    EXPECT_EQ(percentile(85, 1), 0.0) << "nobody above 0.0001";
}

TEST_F(MeasuresTest, MeanAndSpreadOfACountedCategory)
{
    for (int pts : {900, 800, 700, 600, 500, 400})
        Add({{QStringLiteral("PTS"), pts}, {QStringLiteral("FGA"), 100}});
    const QString pool = Pool();
    const QString b = QStringLiteral("bstats");
    const double base = Base(QStringLiteral("PTS"), 4, 1);
    ASSERT_EQ(base, 600);
    // The sample lies strictly above the base: 900, 800 and 700 count, the player at 600 does not.
    const double mean = Calc_Stat_Mean(QStringLiteral("PTS"), 2021, pool, b, 4, 1, base);
    EXPECT_EQ(mean, 800);
    // The squared deviations add up to 20000 and are divided by depth - 1 = 3, not by the sample
    // size less one, which would give 100.
    EXPECT_NEAR(Calc_Stat_Stdev(QStringLiteral("PTS"), 2021, pool, b, 4, 1, base, mean), 81.6497, 0.00005);
    EXPECT_EQ(Calc_Stat_Mean(QStringLiteral("PTS"), 2021, pool, b, 4, 1, 599.999994), 750)
        << "the base is written with five decimals: rounded down it lets the player at 600 in";
    // Here five decimals round up to 600.00000, so the player at 600 stays out again.
    EXPECT_EQ(Calc_Stat_Mean(QStringLiteral("PTS"), 2021, pool, b, 4, 1, 599.999996), 800);
    EXPECT_EQ(Calc_Stat_Stdev(QStringLiteral("PTS"), 2021, pool, b, 1, 1, base, mean), 0.0)
        << "one rostered player has no spread";
    EXPECT_EQ(Calc_Stat_Mean(QStringLiteral("PTS"), 2021, pool, b, 4, 1, 5000), 0.0) << "empty sample";
    EXPECT_EQ(Calc_Stat_Stdev(QStringLiteral("PTS"), 2021, pool, b, 4, 1, 5000, 0), 0.0);
}

// Unparenthesised, a negative number after a minus sign would form "--", which starts an SQL
// comment. The deviations from -20 are 30, 40 and 50, so the spread is the root of 5000 / 2, or
// 50.
TEST_F(MeasuresTest, SpreadOfANegativeMeanStaysAValidStatement)
{
    for (int v : {10, 20, 30})
        Add({{QStringLiteral("PTS"), v}, {QStringLiteral("FGA"), 100}});
    // The mean and the base are spliced after a minus sign and a comparison.
    const double s =
        Calc_Stat_Stdev(QStringLiteral("PTS"), 2021, Pool(), QStringLiteral("bstats"), 3, 1, -41.0, -20.0);
    EXPECT_FALSE(Db().Error());
    EXPECT_NEAR(s, std::sqrt((30.0 * 30.0 + 40.0 * 40.0 + 50.0 * 50.0) / 2.0), 1e-12);
}

TEST_F(MeasuresTest, SpreadOfARatioCategoryAroundItsReference)
{
    Category(1, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    for (int made : {55, 52, 50, 48, 46, 45, 44})
        Add({{QStringLiteral("FGM"), made}, {QStringLiteral("FGA"), 100}});
    const QString pool = Pool();
    const QString b = QStringLiteral("bstats");
    const int64_t n = 4;
    const double reference = Calc_Stat_Base_Qualitative(1, 2021, pool, b, n);
    // The offset is 4 x 1.25 = 5, the sixth ratio, one place below the reference at offset 4.
    const double threshold = Calc_Stat_Base_Qualitative(1, 2021, pool, b, int64_t(n * 1.25));
    EXPECT_DOUBLE_EQ(reference, 0.46);
    EXPECT_DOUBLE_EQ(threshold, 0.45);
    // Ratios strictly above 0.45 enter: 0.0081 + 0.0036 + 0.0016 + 0.0004 + 0 = 0.0137, divided by
    // n - 1 = 3.
    EXPECT_NEAR(Calc_Stat_Stdev_Qualitative(1, 2021, pool, b, n, threshold, reference), 0.0676, 0.00005);
    EXPECT_NEAR(Calc_Stat_Stdev_Qualitative(1, 2021, pool, b, n, threshold, reference),
                std::sqrt(0.0137 / 3.0), 1e-12);
}
