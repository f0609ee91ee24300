/*
 * Checks the valuation that scores a player as a sum of category terms, each a distance from a
 * base times a constant. Some tests set bases and constants by hand and compare the generated
 * UPDATE text and the values it stores; others let the code derive the constants from pool totals.
 * The full pass chains these steps: it measures bases, derives constants, then writes Value and
 * RAW. In these tests index 4 of Base and Constant is the 2021 season.
 */
#include "value_fixture.h"

#include "engine/sql_filters.h"

#include <cmath>

using namespace Value_Module;

namespace {

class PercentTest : public ValueFixture {};

} // namespace

// Three players share one statement so that the attempts threshold can be tried above, below and
// exactly at its limit.
TEST_F(PercentTest, ValueStatementOfTheWorkedExample)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Cat().Base[4][1] = 1000;
    Cat().Constant[4][1] = 0.00002;
    Cat().Base[4][2] = 0.44;
    Cat().Constant[4][2] = 0.0002;
    // A counted term is the distance times the constant; a ratio term is also multiplied by its
    // denominator, so the same percentage counts for more with more attempts. The "* 1.0" forces
    // real division, and the closing "+ 0" lets each term end in a plus sign. Numbers carry ten
    // decimals, so a constant's smaller digits are lost.
    EXPECT_EQ(Initial_Percents_Statement(0.0f, 2021),
              QStringLiteral(
                  "UPDATE bstats2021 SET Value = ("
                  "IFNULL(((PTS) - (1000.0000000000)) * (1) * (1) * (0.0000200000), 0) + "
                  "IFNULL((((FGM) * 1.0 / (FGA)) - (0.4400000000)) * (1) * (FGA) * (0.0002000000), 0) + 0)"));

    const int64_t a = Add({{QStringLiteral("PTS"), 1500},
                           {QStringLiteral("FGM"), 500},
                           {QStringLiteral("FGA"), 1000},
                           {QStringLiteral("TRN"), 150}});
    const int64_t few = Add({{QStringLiteral("PTS"), 1500},
                             {QStringLiteral("FGM"), 100},
                             {QStringLiteral("FGA"), 200},
                             {QStringLiteral("TRN"), 150}});
    const int64_t at = Add({{QStringLiteral("PTS"), 1000},
                            {QStringLiteral("FGM"), 352},
                            {QStringLiteral("FGA"), 800},
                            {QStringLiteral("TRN"), 90}});
    ASSERT_TRUE(Succeeded(Calculate_Initial_Percents(0.0f, 2021)));
    // Points give (1500 - 1000) x 0.00002 = 0.01 and the ratio gives (0.5 - 0.44) x 1000 x 0.0002
    // = 0.012.
    EXPECT_NEAR(Column(a, QStringLiteral("Value")), 0.022, 1e-15);

    Category(3, 1, -1, QStringLiteral("TRN"));
    Cat().Base[4][3] = 100;
    Cat().Constant[4][3] = 0.0001;
    // A counted category with direction -1 has its own shape: base minus statistic, so fewer
    // turnovers score higher, and only from the given number of attempts on.
    EXPECT_TRUE(
        Initial_Percents_Statement(800.0f, 2021)
            .contains(QStringLiteral(" + IFNULL(CASE WHEN FGA >= (800) THEN ((100.0000000000) - (TRN)) * "
                                     "(0.0001000000) ELSE 0.0 END, 0) + 0)")));
    ASSERT_TRUE(Succeeded(Calculate_Initial_Percents(800.0f, 2021)));
    // The 150 turnovers cost (100 - 150) x 0.0001 = -0.005, taking 0.022 down to 0.017.
    EXPECT_NEAR(Column(a, QStringLiteral("Value")), 0.017, 1e-15);
    // Points (1500 - 1000) x 0.00002 and the ratio (0.5 - 0.44) x 200 x 0.0002.
    EXPECT_NEAR(Column(few, QStringLiteral("Value")), 0.0124, 1e-15)
        << "under the attempts threshold turnovers count 0";
    // Points and ratio both sit on their bases (352 / 800 = 0.44), so the 0.001 comes from
    // turnovers alone: (100 - 90) x 0.0001.
    EXPECT_NEAR(Column(at, QStringLiteral("Value")), 0.001, 1e-15) << "FGA equal to T is charged";
}

TEST_F(PercentTest, TermsWithoutAShapeAndNumbersThatCouldFormAComment)
{
    // With no categories the sum is just the closing 0, which keeps the statement valid.
    EXPECT_EQ(Initial_Percents_Statement(0.0f, 2021), QStringLiteral("UPDATE bstats2021 SET Value = (0)"));
    Category(1, 3, 1, QStringLiteral("PTS")); // no such type
    Category(2, 1, 0, QStringLiteral("REB")); // counted without a direction
    Category(3, 1, 1, QStringLiteral("AST"));
    // The parentheses in the expected text keep "- -5" from becoming "--", which would comment out
    // the rest of the statement.
    Cat().Base[4][3] = -5;
    Cat().Constant[4][3] = -0.5;
    EXPECT_EQ(Initial_Percents_Statement(0.0f, 2021),
              QStringLiteral("UPDATE bstats2021 SET Value = (IFNULL(((AST) - (-5.0000000000)) * (1) * (1) * "
                             "(-0.5000000000), 0) + 0)"));
    const int64_t p = Add({{QStringLiteral("AST"), 5}});
    ASSERT_TRUE(Succeeded(Calculate_Initial_Percents(0.0f, 2021)));
    // (5 - -5) x -0.5 = -5; the two categories without a usable shape add no term at all.
    EXPECT_DOUBLE_EQ(Column(p, QStringLiteral("Value")), -5.0);
}

// SQLite returns NULL for a division by zero, and one NULL operand makes a whole sum NULL. That is
// why each term has its own IFNULL: a missing ratio must not wipe out the points.
TEST_F(PercentTest, ZeroAndExpressionDenominatorsScoreZeroNeverNull)
{
    Category(1, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Category(2, 2, 1, QStringLiteral("FTM+FGM"), QStringLiteral("FTA+FGA"));
    Category(3, 1, 1, QStringLiteral("PTS"));
    Cat().Base[4][1] = 0.4;
    Cat().Constant[4][1] = 1;
    Cat().Base[4][2] = 0.4;
    Cat().Constant[4][2] = 1;
    Cat().Base[4][3] = 10;
    Cat().Constant[4][3] = 1;
    const int64_t idle = Add({{QStringLiteral("PTS"), 12}});
    // Add takes only numbers, so the NULL is inserted directly. This row has no entry in Players
    // and is still valued, because the UPDATE touches the season table without a join.
    ASSERT_TRUE(
        Db().Execute(QStringLiteral("INSERT INTO bstats2021 (StatIndex, PTS, FGA) VALUES (77, NULL, 0)")));
    ASSERT_TRUE(Succeeded(Calculate_Initial_Percents(0.0f, 2021)));
    EXPECT_FALSE(Is_Null(idle, QStringLiteral("Value")));
    EXPECT_DOUBLE_EQ(Column(idle, QStringLiteral("Value")), 2.0) << "both ratio terms 0, points 12 - 10";
    EXPECT_FALSE(Is_Null(77, QStringLiteral("Value")));
    EXPECT_DOUBLE_EQ(Column(77, QStringLiteral("Value")), 0.0) << "an empty statistic counts nothing";
}

TEST_F(PercentTest, PassMeasuresThePoolAndValuesEveryRow)
{
    League().Number_Teams = 1;
    League().Active_Team = 2; // n = 2
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Category(3, 1, -1, QStringLiteral("TRN"));
    struct Line {
        int pts, fgm, fga, trn, team;
    };
    // The last line plays for team 9, outside the pool. Its 2000 points must not move the bases,
    // yet the row still gets a value.
    const Line lines[] = {{1000, 400, 800, 100, 1}, {800, 300, 700, 80, 1}, {600, 250, 500, 60, 2},
                          {400, 150, 400, 50, 1},   {200, 50, 150, 20, 1},  {2000, 1000, 1500, 300, 9}};
    std::vector<int64_t> ids;
    for (const Line &l : lines)
        ids.push_back(Add({{QStringLiteral("PTS"), l.pts},
                           {QStringLiteral("FGM"), l.fgm},
                           {QStringLiteral("FGA"), l.fga},
                           {QStringLiteral("TRN"), l.trn}},
                          l.team));
    ASSERT_TRUE(Succeeded(Calc_Raw_PVM(2021)));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();

    // Bases: the 2nd best points, the 85 percent ratio (4th of 5), the 2nd fewest turnovers.
    EXPECT_EQ(Cat().Base[4][1], 800);
    EXPECT_EQ(Cat().Base[4][2], 0.375);
    EXPECT_EQ(Cat().Base[4][3], 50);
    // The totals cover pool players at or above the base ratio: 400 + 300 + 250 + 150 made of 800
    // + 700 + 500 + 400. The player with 50 of 150 is left out.
    EXPECT_EQ(Cat().Numer_Total[2], 1100);
    EXPECT_EQ(Cat().Denom_Total[2], 2400);
    // Constants: points 1 / (3000 - 2 x 800); the ratio 1 / ((1100 / 2400 - 0.375)
    // x 2400) = 1 / 200; turnovers 1 / (50 + 30 + 10 + 0 - 30) = 1 / 60.
    EXPECT_DOUBLE_EQ(Cat().Constant[4][1], 1.0 / 1400);
    EXPECT_DOUBLE_EQ(Cat().Constant[4][2], 0.005);
    EXPECT_DOUBLE_EQ(Cat().Constant[4][3], 1.0 / 60);

    // Each value with the constants as the statement carries them (0.0007142857,
    // 0.005, 0.0166666667); turnovers count from 700 attempts (the 2nd most) on.
    // The first: 200 x 0.0007142857 + 0.125 x 800 x 0.005 + (50 - 100) x 0.0166666667.
    const double values[] = {-0.190476195, -0.312500001, 0.16964286, -0.28571428, -0.45982142, -1.122023835};
    // The third player shows the threshold: with 500 attempts his turnovers are skipped, leaving
    // -200 x 0.0007142857 + 0.125 x 500 x 0.005 = 0.16964286. RAW holds the same figure times 100.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NEAR(Column(ids[i], QStringLiteral("Value")), values[i], 1e-12) << "player " << i;
        EXPECT_NEAR(Column(ids[i], QStringLiteral("RAW")), 100 * values[i], 1e-10) << "player " << i;
    }
}

TEST_F(PercentTest, ConstantsStatementAndItsGuards)
{
    Category(1, 1, 1, QStringLiteral("PTS"));
    Category(2, 1, -1, QStringLiteral("TRN"));
    Category(3, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
    Cat().Base[4][2] = -2.5;
    const QString pool = Global_Module::Filter_NBA_Team(37, 2021);
    // Each category type has its own total. The turnover sum skips players with 0 turnovers
    // through the (TRN) > 0 factor, and its -1 turns turnovers above the base into a positive
    // amount.
    EXPECT_EQ(PVM_Constants_Statement(pool, 2021, 3),
              QStringLiteral(
                  "SELECT SUM(ABS(PTS)) as CAT1_Total, SUM(((-2.5000000000) - (TRN)) * ((TRN) > 0) * (-1)) "
                  "as CAT2_Total, SUM(FGM) as CAT3_Total FROM Players INNER JOIN bstats2021 ON "
                  "Players.PlayerIndex = bstats2021.StatIndex WHERE ") +
                  pool);

    // A single player makes the totals plain: 100 points and 0 for both other categories.
    Add({{QStringLiteral("PTS"), 100}, {QStringLiteral("TRN"), 0}, {QStringLiteral("FGM"), 0}});
    Cat().Constant[3][1] = 7; // another season
    struct Case {
        const char *what;
        double base1, numer_total, denom_total;
        double c1, c2, c3;
    };
    // The first constant is 1 / (100 - base x 4): base 10 gives 1 / 60, while base 25 leaves a
    // divisor of 0 and the constant becomes 0 instead of infinite.
    const Case cases[] = {
        {"no turnovers and no field goals", 10, 1, 1, 1.0 / (100 - 10 * 4), 0, 0},
        {"total equal to the replacement level", 25, 1, 1, 0, 0, 0},
        {"denominator total of 0", 0, 5, 0, 1.0 / 100, 0, 0},
    };
    // The slots are reused from case to case, so the second one also checks that a guard
    // overwrites the 1 / 60 left by the first with 0.
    for (const Case &c : cases) {
        Cat().Base[4][1] = c.base1;
        Cat().Numer_Total[3] = c.numer_total;
        Cat().Denom_Total[3] = c.denom_total;
        ASSERT_TRUE(Calculate_PVM_Constants(pool, 4, 2021, 3)) << c.what;
        EXPECT_DOUBLE_EQ(Cat().Constant[4][1], c.c1) << c.what;
        EXPECT_EQ(Cat().Constant[4][2], c.c2) << c.what;
        EXPECT_EQ(Cat().Constant[4][3], c.c3) << c.what;
        EXPECT_TRUE(std::isfinite(Cat().Constant[4][1]));
    }
    EXPECT_EQ(Cat().Constant[3][1], 7) << "only the valued season's slot is written";
    Cat().Constant[4][1] = 3;
    // With a category count of 0 the call succeeds and leaves the existing constant untouched.
    EXPECT_TRUE(Calculate_PVM_Constants(pool, 4, 2021, 0));
    EXPECT_EQ(Cat().Constant[4][1], 3);
    EXPECT_TRUE(Texts().isEmpty());
}
