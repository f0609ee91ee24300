#include "value_fixture.h"

#include "engine/calculations.h"

using namespace Value_Module;

namespace {

class DollarsTest : public ValueFixture {
protected:
    // A pool player with attempts whose raw value is already in Value.
    int64_t With_Value(double value, int64_t team = 1, int64_t status = 0, int64_t fga = 100)
    {
        const int64_t p = Add({{QStringLiteral("FGA"), double(fga)}}, team, status);
        EXPECT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats2021 SET Value = ? WHERE StatIndex = ?"),
                                 {value, qint64(p)}));
        return p;
    }
    double Value(int64_t p) { return Column(p, QStringLiteral("Value")); }
};

} // namespace

TEST_F(DollarsTest, StarsAndScrubsExponent)
{
    const std::pair<int64_t, double> cases[] = {{1, 1.001},   {10, 1.1122}, {20, 1.4646}, {30, 2.0668},
                                                {40, 2.9241}, {0, 1.0},     {-1, 0.99},   {-40, 0.6},
                                                {41, 1.0},    {-41, 1.0}};
    for (const auto &[setting, expected] : cases)
        EXPECT_NEAR(Get_SAS_STR_Factor(setting, 2.05f), expected, 0.00005) << setting;
    // 10^2.05 = 112.2018454, but the single 2.05 is 2.0499999523: 10 to that is 112.2018331.
    EXPECT_NEAR(Get_SAS_STR_Factor(10, 2.05f), 1.1122018331, 1e-10) << "the power is the single 2.05 widened";
}

TEST_F(DollarsTest, PositionFactorsScaleOnlyTheirLeadPosition)
{
    Player guard;
    guard.Lead = 2;
    Player center;
    center.Lead = 5;
    Player odd;
    odd.Lead = 7;
    const int64_t g = Add(guard), c = Add(center), o = Add(odd);
    Set_Column(QStringLiteral("Value"), -4.0);
    Set_Column(QStringLiteral("MyFlag"), 9);

    ASSERT_TRUE(Succeeded(Fudge_Players(2021)));
    EXPECT_EQ(Column(g, QStringLiteral("MyFlag")), 9) << "all factors at 100 touch nothing";
    EXPECT_EQ(Value(g), -4.0);

    League().Fudge_Factor[2] = 110;
    ASSERT_TRUE(Succeeded(Fudge_Players(2021)));
    EXPECT_DOUBLE_EQ(Value(g), -4.4) << "negative raw values are scaled too";
    EXPECT_EQ(Value(c), -4.0);
    EXPECT_EQ(Value(o), -4.0) << "a lead position outside 1 to 5 keeps its value";
    EXPECT_EQ(Column(g, QStringLiteral("MyFlag")), 2);
    EXPECT_EQ(Column(c, QStringLiteral("MyFlag")), 5);
    EXPECT_EQ(Column(o, QStringLiteral("MyFlag")), 0);
}

TEST_F(DollarsTest, BudgetIsSharedAboveTheFloor)
{
    League().Number_Teams = 2;
    League().Active_Team = 13; // n = 26
    League().Budget = 520.0f;
    std::vector<int64_t> pool;
    pool.push_back(With_Value(9.0));
    for (int i = 0; i < 24; ++i)
        pool.push_back(With_Value(3.375));
    pool.push_back(With_Value(0.0)); // the 26th: the replacement level
    const int64_t scrub = With_Value(-1.0);
    const int64_t retired = With_Value(18.0, 1, 7); // status 7: neither base nor total
    const int64_t outside = With_Value(18.0, 12);   // outside the pool

    ASSERT_TRUE(Succeeded(Calculate_Regular_Values(2021)));
    EXPECT_TRUE(Texts().isEmpty());
    // The 26th player's 0 less a millionth is the base; every value is shifted
    // up by that millionth, so the 26 players above it total 9 + 24 x 3.375 +
    // 26 x 0.000001 = 90.000026, and 520 - 26 x 0.5 = 507 is shared out by it.
    EXPECT_EQ(Bottom_Stat_Percent[0][4], -0.000001f);
    EXPECT_DOUBLE_EQ(Base_Category[0], -0.000001);
    EXPECT_NEAR(Total_Stat_Percent[0][4], 90.000026, 1e-12);
    EXPECT_NEAR(Value(pool[0]), 51.2, 0.00005) << "a tenth of the total is worth a tenth of 507 plus 0.5";
    double sum = 0;
    for (const int64_t p : pool)
        sum += Value(p);
    EXPECT_NEAR(sum, 520.0, 1e-6) << "exactly n players above the base spend the whole budget";
    EXPECT_NEAR(Value(pool[25]), 0.5, 1e-5) << "the replacement player is worth about the floor";
    // -0.999999 / 90.000026 x 507 + 0.5 and 18.000001 / 90.000026 x 507 + 0.5.
    EXPECT_NEAR(Value(scrub), -5.1333260726, 1e-9) << "below the base: under the floor";
    EXPECT_NEAR(Value(retired), 101.8999763400, 1e-9);
    EXPECT_NEAR(Value(outside), 101.8999763400, 1e-9);
}

TEST_F(DollarsTest, ExponentFloorAndShortPools)
{
    League().Number_Teams = 1;
    League().Active_Team = 5; // n = 5, more than qualify
    League().SAS_Factor = 10;
    League().Bid_Minimum = 0.5f;
    League().Bid_Increment = 1.0f; // floor 0
    League().Budget = 100.0f;
    const int64_t a = With_Value(3.0), b = With_Value(2.0), c = With_Value(1.0);
    const int64_t no_attempts = With_Value(5.0, 1, 0, 0);
    ASSERT_TRUE(Succeeded(Calculate_Regular_Values(2021)));
    // The last of the three qualifying players sets the base, 1 less a
    // millionth, which as a single is 0.9999989867. Shifted values 2.0000010133,
    // 1.0000010133, 0.0000010133 and 4.0000010133, each raised to the exponent
    // 1.1122018331 of setting 10, total 7.8349340404; the budget of 100 is
    // shared out by it with a floor of 0.
    EXPECT_NEAR(Total_Stat_Percent[0][4], 7.8349340404, 1e-9)
        << "a pool player without attempts counts in the total";
    EXPECT_NEAR(Value(a), 27.591227, 1e-6) << "the last qualifying player sets the base";
    EXPECT_NEAR(Value(b), 12.763364, 1e-6);
    EXPECT_NEAR(Value(c), 0.0000027, 1e-6);
    EXPECT_NEAR(Value(no_attempts), 59.645407, 1e-6);
}

TEST_F(DollarsTest, AnEmptyPoolLeavesEveryPlayerAtTheFloor)
{
    Global_Module::g_League_String = QStringLiteral("99");
    const int64_t a = With_Value(3.0), b = With_Value(-2.0);
    ASSERT_TRUE(Succeeded(Calculate_Regular_Values(2021)));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(Total_Stat_Percent[0][4], 0.0);
    EXPECT_FALSE(Is_Null(a, QStringLiteral("Value")));
    EXPECT_EQ(Value(a), 0.5);
    EXPECT_EQ(Value(b), 0.5);
}
