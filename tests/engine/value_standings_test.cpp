/*
 * Checks the two ways of scoring a season's players that end in one UPDATE of the Value column:
 * standings gain points and z-scores. For both, one test fills the category arrays by hand,
 * compares the SQL text and runs it on a player whose result is worked out separately. The other
 * tests add a small group of players and run the whole pass, which measures the category figures
 * from the pool before it scores. The order in a test matters: categories and players must be in
 * place before a pass or statement runs, because both read the fixture's shared Cat() and
 * League().
 */
#include "value_fixture.h"

#include <cmath>

using namespace Value_Module;

namespace {

class StandingsTest : public ValueFixture {};
class ZScoreTest : public ValueFixture {};

} // namespace

// ============================================================ standings gain points

TEST_F(StandingsTest, StatementAndValueOfTheWorkedExample)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 1, -1, QStringLiteral("TRN"));
    // Type 2 is a ratio of two columns, type 1 a plain total. The -1 of the category before marks
    // one where less is better.
    Category(3, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Cat().SGP_Denom[1] = 491.3;
    Cat().SGP_Denom[2] = 57.9;
    Cat().SGP_Denom[3] = 0.019;
    Cat().SGP_Mean[3] = 0.41;
    // In a category where less is better the player is measured by his distance below this base:
    // 300 - 150 turnovers are worth 150 / 57.9.
    Cat().Base[4][2] = 300;
    // A ratio is scored by what the player does to a whole team's ratio, so his makes and attempts
    // are added to these totals before dividing.
    Cat().Numer_Total[3] = 3690;
    Cat().Denom_Total[3] = 9000;
    // IFNULL turns a term without a result into 0, so that one empty column does not empty the
    // whole sum. The factor 1.0 forces a real division on integer columns. The 412 attempts guard
    // just the turnovers, where a player who hardly plays would otherwise look best.
    EXPECT_EQ(SGP_Statement(2021, 412),
              QStringLiteral("UPDATE bstats2021 SET Value = (IFNULL(((PTS) / (491.3000000000)), 0) + "
                             "IFNULL(CASE WHEN FGA >= (412.0000000000) THEN ((300.0000000000) - (TRN)) / "
                             "(57.9000000000) ELSE 0.0 END, 0) + "
                             "IFNULL(((((3690.0000000000) + (FGM) * 1.0) / ((9000.0000000000) + (FGA))) - "
                             "(0.4100000000)) / (0.0190000000), 0) + 0)"));

    Category(4, 2, -1, QStringLiteral("TRN"), QStringLiteral("GP"));
    Cat().SGP_Denom[4] = 0.102;
    Cat().SGP_Mean[4] = 1.6;
    Cat().Numer_Total[4] = 1040;
    Cat().Denom_Total[4] = 650;
    // For an inverse ratio the subtraction is turned round, mean minus ratio, and there is no
    // attempts guard.
    EXPECT_TRUE(SGP_Statement(2021, 412).contains(QStringLiteral(
        "IFNULL(((1.6000000000) - (((1040.0000000000) + (TRN) * 1.0) / ((650.0000000000) + (GP)))) / "
        "(0.1020000000), 0) + 0)")));
    // Setting the count back to 3 drops the fourth category from the statement run below; its term
    // would otherwise change the expected value.
    League().Number_Active_Stat_Categories = 3;

    const int64_t p = Add({{QStringLiteral("PTS"), 1500},
                           {QStringLiteral("TRN"), 150},
                           {QStringLiteral("FGM"), 500},
                           {QStringLiteral("FGA"), 1000}});
    ASSERT_TRUE(Db().Execute(SGP_Statement(2021, 412)));
    const double expected =
        1500 / 491.3 + (300 - 150) / 57.9 + ((3690.0 + 500) / (9000 + 1000) - 0.41) / 0.019;
    EXPECT_NEAR(Column(p, QStringLiteral("Value")), expected, 1e-12);
    // Worked by hand: 3.0531 for points, 2.5907 for turnovers and 0.009 / 0.019 = 0.4737 for the
    // ratio. This catches a mistake made alike in the statement and in the formula above.
    EXPECT_NEAR(Column(p, QStringLiteral("Value")), 6.1175, 0.00005);
}

TEST_F(StandingsTest, PassMeasuresInverseCategoriesAndKeepsRawEqualToValue)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 1, -1, QStringLiteral("TRN"));
    Category(3, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Category(4, 1, 1, QStringLiteral("REB"));
    Cat().SGP_Denom[1] = 100;
    Cat().SGP_Denom[2] = 10;
    // Total and mean give the team's figures checked further down: 1000 attempts, and 1000 * 0.5 =
    // 500 makes.
    Cat().SGP_Total[3] = 1000;
    Cat().SGP_Mean[3] = 0.5;
    Cat().SGP_Denom[3] = 0.01;
    Cat().SGP_Denom[4] = 0; // no standings point: the category counts nothing
    // n = 4; the 4th most attempts are 700.
    const int64_t a = Add({{QStringLiteral("PTS"), 1000},
                           {QStringLiteral("FGA"), 1000},
                           {QStringLiteral("FGM"), 600},
                           {QStringLiteral("TRN"), 120},
                           {QStringLiteral("REB"), 50}});
    Add({{QStringLiteral("PTS"), 900}, {QStringLiteral("FGA"), 900}, {QStringLiteral("TRN"), 160}});
    Add({{QStringLiteral("PTS"), 800}, {QStringLiteral("FGA"), 800}, {QStringLiteral("TRN"), 100}});
    const int64_t at =
        Add({{QStringLiteral("PTS"), 700}, {QStringLiteral("FGA"), 700}, {QStringLiteral("TRN"), 90}});
    const int64_t below =
        Add({{QStringLiteral("PTS"), 600}, {QStringLiteral("FGA"), 699}, {QStringLiteral("TRN"), 10}});
    // Were this player counted in the pool, the largest turnovers would be 400 and the fourth most
    // attempts 800, and the checks below would fail.
    const int64_t outside =
        Add({{QStringLiteral("PTS"), 50}, {QStringLiteral("FGA"), 2000}, {QStringLiteral("TRN"), 400}}, 9);
    ASSERT_TRUE(Succeeded(Calc_Raw_SGP(2021)));
    EXPECT_EQ(Cat().Base[4][2], 160) << "the pool's largest turnovers";
    EXPECT_EQ(Cat().Denom_Total[3], 1000);
    EXPECT_EQ(Cat().Numer_Total[3], 500);
    // That is 10 for points, (160 - 120) / 10 = 4 for turnovers and 0.05 / 0.01 = 5 for the ratio,
    // 19 in all. The 50 rebounds add nothing.
    EXPECT_NEAR(Column(a, QStringLiteral("Value")), 10.0 + 4.0 + ((500.0 + 600) / 2000 - 0.5) / 0.01, 1e-9);
    EXPECT_NEAR(Column(at, QStringLiteral("Value")), 7.0 + 7.0 + ((500.0) / 1700 - 0.5) / 0.01, 1e-9)
        << "attempts equal to the threshold are charged";
    // His 10 turnovers would have been worth 15 points without the attempts guard.
    EXPECT_NEAR(Column(below, QStringLiteral("Value")), 6.0 + 0.0 + (500.0 / 1699 - 0.5) / 0.01, 1e-9)
        << "one attempt fewer is not";
    EXPECT_NEAR(Column(outside, QStringLiteral("Value")),
                0.5 + (160 - 400) / 10.0 + (500.0 / 3000 - 0.5) / 0.01, 1e-9)
        << "a player outside the pool with more than its largest figure scores below 0";
    EXPECT_EQ(
        Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats2021 WHERE RAW <> Value OR Value IS NULL"))
            .toInt(),
        0);
}

// ============================================================ z-score

TEST_F(ZScoreTest, StatementAndValueOfTheWorkedExample)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Category(3, 2, 1, QStringLiteral("FTM"), QStringLiteral("FTA"));
    Cat().Z_Mean[4][1] = 1180.4;
    Cat().Z_Stdev[1] = 398.7;
    Cat().Z_Mean[4][2] = 0.452;
    Cat().Z_Stdev[2] = 0.041;
    Cat().Z_Mean[4][3] = 0.781;
    Cat().Z_Stdev[3] = 0.072;
    // The braces set all bases to 0; the slots used are those of the two ratio categories.
    Attempts_Bases attempts{};
    attempts[2] = 512;
    attempts[3] = 138;
    // A ratio's distance from the mean is weighted by attempts over the base, so 1100 attempts
    // against 512 make it count about 2.15 times.
    EXPECT_EQ(Initial_Z_Scores_Statement(0, 2021, attempts),
              QStringLiteral(
                  "UPDATE bstats2021 SET Value = (IFNULL(((PTS) - (1180.4000000000)) * (1) * (1) / "
                  "(398.7000000000), 0) + IFNULL((((FGM) * 1.0 / (FGA)) - (0.4520000000)) * (1) * ((FGA) * "
                  "1.0 / (512)) / (0.0410000000), 0) + IFNULL((((FTM) * 1.0 / (FTA)) - (0.7810000000)) * "
                  "(1) * ((FTA) * 1.0 / (138)) / (0.0720000000), 0) + 0)"));

    // Integer columns: the ratios and the volume weights still divide in real numbers.
    const int64_t p = Add({{QStringLiteral("PTS"), 1500},
                           {QStringLiteral("FGM"), 540},
                           {QStringLiteral("FGA"), 1100},
                           {QStringLiteral("FTM"), 300},
                           {QStringLiteral("FTA"), 380}});
    // FGM / FGA has no result without attempts, and IFNULL makes it 0. What remains is the points
    // term, about -2.96.
    const int64_t idle = Add({{QStringLiteral("PTS"), 0}});
    ASSERT_TRUE(Succeeded(Calculate_Initial_Z_Scores(0, 2021, attempts)));
    const double expected = (1500 - 1180.4) / 398.7 + (540.0 / 1100 - 0.452) * (1100.0 / 512) / 0.041 +
                            (300.0 / 380 - 0.781) * (380.0 / 138) / 0.072;
    EXPECT_NEAR(Column(p, QStringLiteral("Value")), expected, 1e-12);
    EXPECT_NEAR(Column(p, QStringLiteral("Value")), 3.1646, 0.00005);
    EXPECT_NEAR(Column(idle, QStringLiteral("Value")), -1180.4 / 398.7, 1e-12)
        << "no attempts: the ratios count 0";

    // A zero spread or attempts base makes its term 0, never an empty value.
    Cat().Z_Stdev[1] = 0;
    // With the spread of points and this base both 0, the field-goal term is the one left, about
    // 2.04.
    attempts[3] = 0;
    ASSERT_TRUE(Succeeded(Calculate_Initial_Z_Scores(0, 2021, attempts)));
    EXPECT_FALSE(Is_Null(p, QStringLiteral("Value")));
    EXPECT_NEAR(Column(p, QStringLiteral("Value")), (540.0 / 1100 - 0.452) * (1100.0 / 512) / 0.041, 1e-12);
}

TEST_F(ZScoreTest, PassMeasuresMeanAndSpreadAndLeavesRawAlone)
{
    // n = 4 (2 teams of 2 active players).
    const int made[] = {55, 52, 50, 48, 46, 45, 44};
    std::vector<int64_t> ids;
    // All seven have 100 attempts, so the volume weight is 1 and the ratios can be read straight
    // from `made`.
    for (int i = 0; i < 7; ++i)
        ids.push_back(Add({{QStringLiteral("PTS"), 900 - 100 * i},
                           {QStringLiteral("FGM"), made[i]},
                           {QStringLiteral("FGA"), 100}}));
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Category(3, 5, 1, QStringLiteral("REB")); // no such type: no term
    // A marker value: the z-score pass must leave RAW as it finds it, unlike the standings pass,
    // which sets it equal to Value.
    Set_Column(QStringLiteral("RAW"), 42);
    ASSERT_TRUE(Succeeded(Calc_Raw_Z_Score(2021)));
    EXPECT_TRUE(Texts().isEmpty());
    // The fourth best of 900, 800, 700, 600 and so on, for the four active places.
    EXPECT_EQ(Cat().Base[4][1], 600);
    EXPECT_EQ(Cat().Z_Mean[4][1], 800);
    // Measured about 800, the figures 900, 800 and 700 give 10000 + 0 + 10000, and that sum is
    // divided by 3.
    EXPECT_NEAR(Cat().Z_Stdev[1], std::sqrt(20000.0 / 3), 1e-9);
    EXPECT_DOUBLE_EQ(Cat().Z_Mean[4][2], 0.46);
    // The ratios 0.55, 0.52, 0.50 and 0.48 lie 0.09, 0.06, 0.04 and 0.02 from 0.46. Their squares
    // add up to 0.0137, and the root of a third of that is 0.0676.
    EXPECT_NEAR(Cat().Z_Stdev[2], 0.0676, 0.00005);
    // The statement writes its constants with ten decimals, so the expected values use spreads
    // rounded the same way.
    const double s1 = std::round(std::sqrt(20000.0 / 3) * 1e10) / 1e10;
    const double s2 = std::round(Cat().Z_Stdev[2] * 1e10) / 1e10;
    EXPECT_NEAR(Column(ids[0], QStringLiteral("Value")), (900 - 800) / s1 + (0.55 - 0.46) * 1.0 / s2, 1e-9);
    EXPECT_NEAR(Column(ids[4], QStringLiteral("Value")), (500 - 800) / s1 + 0.0, 1e-9)
        << "at the reference ratio the ratio term is 0";
    EXPECT_EQ(Column(ids[2], QStringLiteral("RAW")), 42);
}

TEST_F(ZScoreTest, LessIsBetterCategoriesAreMeasuredOverTheGatedPlayers)
{
    Category(1, 1, -1, QStringLiteral("TRN"));
    // Four players reach the threshold and the fifth, with 100 attempts, does not. His 5 turnovers
    // would pull the mean from 125 down to 101.
    const int fga[] = {1000, 900, 800, 700, 100};
    const int trn[] = {200, 150, 100, 50, 5};
    std::vector<int64_t> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(Add({{QStringLiteral("FGA"), fga[i]}, {QStringLiteral("TRN"), trn[i]}}));
    ASSERT_TRUE(Succeeded(Calc_Raw_Z_Score(2021)));
    EXPECT_EQ(Cat().Base[4][1], 200);
    EXPECT_EQ(Cat().Z_Mean[4][1], 125);
    // The squares add up to 12500; a third of that has the root 64.55, so 75 turnovers from the
    // mean are worth about 1.16.
    const double spread = std::sqrt((75.0 * 75 + 25 * 25 + 25 * 25 + 75 * 75) / 3);
    EXPECT_NEAR(Cat().Z_Stdev[1], spread, 1e-9);
    const double s = std::round(spread * 1e10) / 1e10;
    EXPECT_NEAR(Column(ids[3], QStringLiteral("Value")), 75 / s, 1e-9) << "fewer turnovers score above 0";
    EXPECT_NEAR(Column(ids[0], QStringLiteral("Value")), -75 / s, 1e-9);
    // Without the threshold his 5 turnovers would make him the best of all, at 120 / 64.55 or
    // about 1.86.
    EXPECT_EQ(Column(ids[4], QStringLiteral("Value")), 0) << "under the attempts threshold: not scored";
}
