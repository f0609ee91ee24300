/*
 * Checks the inflation factor, the money still to be spent over the player value still to be
 * bought, and the inflated values derived from it. Each case builds a small league, adds players
 * and roster entries, runs a Value_Module calculation and reads the totals left in League_Info.
 * The classic method rounds to three decimals and never goes below 1; the improved one keeps four
 * and leaves out teams that cannot buy any more. Calculate_Inflation picks the method stored in
 * the league, and Calculate_Inflated_Values then writes value times factor into a season's table.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "engine/inflation.h"
#include "support/test_support.h"
#include "data/league_class.h"

#include <gtest/gtest.h>

namespace {

using Money_Fixture::League;

// The tests construct their League before they set or read anything through this.
LeagueClass &Info()
{
    return *Global_Module::League_Info;
}

// Each test must end without messages. One that provokes an error therefore checks its text and
// clears the list before it returns, or TearDown fails it.
class InflationTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Messages().Clear(); }
    void TearDown() override
    {
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
            << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString();
    }
};

// Four teams of 250: a budget of 1000. Team 1 (the user's team) buys one
// player for `salary` who is worth `value`.
TEST_F(InflationTest, ClassicFactorIsRoundedHalfUpAndNeverBelowOne)
{
    // The ratio is (1000 - salary) / (1000 - value): 382.75 and 500 give 617.25 / 500 = 1.2345,
    // which must become 1.235 and not the even 1.234. With 999.995 owned just 0.005 of value is
    // left, and the factor is 1 instead of a huge quotient.
    struct Case {
        const char *what;
        double salary, value;
        int64_t teams;
        float factor;
    } cases[] = {
        {"nothing drafted", 0, 0, 4, 1.0f},
        {"ratio 1.2344 rounds down", 382.8, 500, 4, 1.234f},
        {"ratio 1.2346 rounds up", 382.7, 500, 4, 1.235f},
        {"ratio 1.2345 rounds half up", 382.75, 500, 4, 1.235f},
        {"overpaid: ratio 0.8 is raised to 1", 600, 500, 4, 1.0f},
        {"all money spent: ratio 0", 1000, 500, 4, 1.0f},
        {"owned value within a cent of the budget", 100, 999.995, 4, 1.0f},
        {"owned value above the budget", 100, 1200, 4, 1.0f},
        {"no teams: no budget", 10, 5, 0, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        League league(c.teams);
        // A salary of 0 marks the cases without a pick, so the rosters stay empty.
        if (c.salary > 0) {
            league.Add_Player(1, c.value);
            league.Roster(1, 1, 2, c.salary);
        }
        // No case expects 7, so a result of 1 must have been written by the calculation and cannot
        // be left over.
        Info().Inflation_Total = 7.0f;
        Value_Module::Calculate_Inflation_Old(2021);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, c.factor);
    }
}

TEST_F(InflationTest, ClassicFiguresCountPositiveValuesAndTheTargetTeam)
{
    League league;
    league.Add_Player(1, 40);
    league.Roster(1, 1, 2, 30);
    league.Add_Player(2, -6); // below replacement: never owned value, never scaled
    league.Roster(2, 1, 1, 2);
    league.Add_Player(3, 25);
    league.Roster(3, 2, 2, 20);
    league.Add_Player(4, 9);
    league.Roster(4, 2, 4, 5); // no cost: value counts, salary never
    league.Add_Player(5, 50);  // undrafted

    Value_Module::Calculate_Inflation_Old(2021);
    const LeagueClass &i = Info();
    // Salaries are 30 + 2 + 20 = 52; the 5 paid for player 4 does not count because of his status.
    // Values are 40 + 25 + 9 = 74, without the negative one. Out of 1000 that leaves 948 and 926.
    EXPECT_FLOAT_EQ(i.Salary_Total, 52);
    EXPECT_FLOAT_EQ(i.Salary_Owned, 52);
    EXPECT_FLOAT_EQ(i.Salary_Avail, 948);
    EXPECT_FLOAT_EQ(i.Value_Owned, 74);
    EXPECT_FLOAT_EQ(i.Value_Avail, 926);
    // The user's team shows the same split: its value leaves out the -6 of player 2, but its
    // salary includes the 2 paid for him, 30 + 2 = 32.
    EXPECT_FLOAT_EQ(i.MyValue, 40);
    EXPECT_FLOAT_EQ(i.MySalary, 32);
    EXPECT_FLOAT_EQ(i.Inflation_Total, 1.024f); // 948 / 926 = 1.02376 rounds to 1.024

    Value_Module::Calculate_Inflated_Values(2021);
    // The factor is a float, and 1.024f widened to double is about 1.02400005. This comparison is
    // tight enough to fail on that, so the product has to use the decimal figure 1.024.
    EXPECT_DOUBLE_EQ(league.Inflated(1), 40 * 1.024);
    EXPECT_DOUBLE_EQ(league.Inflated(2), -6) << "negative values stay as they are";
    EXPECT_DOUBLE_EQ(league.Inflated(5), 50 * 1.024) << "every row of the season, drafted or not";
}

TEST_F(InflationTest, RejectedClassicStatementKeepsTheFactor)
{
    League league;
    // A starting factor other than 1 shows that the failed run neither computes nor resets it.
    Info().Inflation_Total = 1.25f;
    Value_Module::Calculate_Inflation_Old(2019); // no such season table
    EXPECT_FLOAT_EQ(Info().Inflation_Total, 1.25f);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Value_Module.Calculate_Inflation_Old")));
    Test_Support::Messages().Clear();
}

// Two teams of 250: a budget of 500. Active slots 7 to 16, bench 17 and 18,
// reserve 19; players of the full rosters are worth 1 each.
TEST_F(InflationTest, ImprovedFactorCountsOnlyTeamsThatCanStillBuy)
{
    // The factor is available / (500 - owned). With team 1 full, its money drops out and team 2's
    // 250 remain: 250 / (500 - 10) = 0.5102. The players it owns still reduce the value side.
    struct Case {
        const char *what;
        bool benchBudget, reserveBudget;
        std::function<void(League &)> rosters;
        float factor, available, owned;
    } cases[] = {
        {"nothing drafted", false, false, [](League &) {}, 1.0f, 500, 0},
        {"a full team's leftover money leaves the pool: the factor falls below 1", false, false,
         [](League &l) { l.Fill_Active(1, 10); }, 0.5102f, 250, 10},
        {"every team full, no bench or reserve money: factor 0", false, false,
         [](League &l) {
             l.Fill_Active(1, 10);
             l.Fill_Active(2, 20);
         },
         0.0f, 0, 20},
        {"full actives, bench money counts and a bench slot is open", true, false,
         [](League &l) {
             // Fill_Active puts ten players at 10 each on the active slots, so team 1 has 250 -
             // 100 - 5 = 145 left and slot 18 open.
             l.Fill_Active(1, 10);
             l.Add_Player(1, 1);
             l.Roster(1, 1, 5, 5, 17);
             l.Fill_Active(2, 10);
             // Players 2 and 3 land on slots 17 and 18. That fills team 2's bench and takes its
             // money out of the pool: 145 / (500 - 23) = 0.3040.
             for (int64_t p : {2, 3}) {
                 l.Add_Player(p, 1);
                 l.Roster(p, 2, 5, 5, 15 + p);
             }
         },
         0.3040f, 145, 23},
        {"the same with bench money not counting", false, false,
         [](League &l) {
             l.Fill_Active(1, 10);
             l.Add_Player(1, 1);
             l.Roster(1, 1, 5, 5, 17);
             l.Fill_Active(2, 10);
         },
         0.0f, 0, 21},
        {"an open reserve slot counts when reserve money does", false, true,
         [](League &l) {
             // The one reserve slot is 19. Team 2 fills it and is out, while team 1 keeps it open
             // with 250 - 100 = 150: 150 / (500 - 21) = 0.3132.
             l.Fill_Active(1, 10);
             l.Fill_Active(2, 10);
             l.Add_Player(1, 1);
             l.Roster(1, 2, 7, 30, 19);
         },
         0.3132f, 150, 21},
        {"overspent teams with open slots: a negative factor", false, false,
         [](League &l) {
             // The teams stand at 250 - 300 = -50 and 250 - 260 = -10. Unlike the classic method
             // this one has no lower limit: -60 / (500 - 140) = -0.1667.
             l.Add_Player(1, 100);
             l.Roster(1, 1, 2, 300);
             l.Add_Player(2, 40);
             l.Roster(2, 2, 2, 260);
         },
         -0.1667f, -60, 140},
        {"owned value within a cent of the budget", false, false,
         [](League &l) {
             l.Add_Player(1, 499.995);
             l.Roster(1, 1, 2, 10);
         },
         1.0f, 490, 499.995f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        League league(2);
        // Budget flags use the position numbers of the layout, 11 for the bench and 12 for the
        // reserves.
        Info().Roster_Position_Budget[11] = c.benchBudget;
        Info().Roster_Position_Budget[12] = c.reserveBudget;
        c.rosters(league);
        Value_Module::Calculate_Inflation_Improved(2021);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, c.factor);
        EXPECT_FLOAT_EQ(Info().Salary_Avail, c.available);
        EXPECT_FLOAT_EQ(Info().Value_Owned, c.owned);
        // Team_Avail covers full teams too, so the teams' money and the salaries spent always add
        // up to the budget, even where Salary_Avail leaves a team out.
        EXPECT_FLOAT_EQ(Info().Team_Avail[1] + Info().Team_Avail[2] + Info().Salary_Total, 500);
    }
}

TEST_F(InflationTest, ImprovedThresholdAndTeamFigures)
{
    League league(2);
    // With a minimum bid and increment of 1 the threshold is 0.5: a player
    // worth exactly 0.5 is no owned value, one worth 0.51 is.
    league.Add_Player(1, 0.5);
    league.Roster(1, 1, 2, 4);
    league.Add_Player(2, 0.51);
    league.Roster(2, 1, 2, 6);
    league.Add_Player(3, 30);
    league.Roster(3, 2, 2, 12);
    league.Add_Player(4, 20);
    league.Roster(4, 2, 3, 99); // topper: counts nowhere
    Value_Module::Calculate_Inflation_Improved(2021);
    const LeagueClass &i = Info();
    // Owned value is 0.51 + 30 = 30.51; player 1 at exactly 0.5 misses the threshold. The user's
    // team adds up both of its players, 0.5 + 0.51 = 1.01.
    EXPECT_FLOAT_EQ(i.Value_Owned, 30.51f);
    EXPECT_FLOAT_EQ(i.MyValue, 1.01f) << "the target team's value has no threshold";
    EXPECT_FLOAT_EQ(i.MySalary, 10);
    EXPECT_FLOAT_EQ(i.Team_Salary_Active[1], 10);
    EXPECT_FLOAT_EQ(i.Team_Salary_Active[2], 12);
    EXPECT_FLOAT_EQ(i.Team_Avail[2], 238);
    EXPECT_FLOAT_EQ(i.Salary_Total, 22);
    EXPECT_FLOAT_EQ(i.Inflation_Total, 1.0181f); // 478 / 469.49
}

TEST_F(InflationTest, ImprovedEdgeCases)
{
    {
        SCOPED_TRACE("no teams: factor 1");
        League league(0);
        Info().Inflation_Total = 3.0f;
        Value_Module::Calculate_Inflation_Improved(2021);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, 1.0f);
    }
    {
        SCOPED_TRACE("a bench group of no slots leaves no bench open");
        League league(2);
        Info().Roster_Position_Budget[11] = true;
        // An end one below the start is an empty range. Bench money counts here, yet with no bench
        // slot to fill both teams are done and the factor is 0.
        Info().Roster_End[8] = Info().Roster_Start[8] - 1;
        league.Fill_Active(1, 10);
        league.Fill_Active(2, 10);
        Value_Module::Calculate_Inflation_Improved(2021);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, 0.0f);
    }
    {
        SCOPED_TRACE("rejected value statements: the money over the whole budget");
        League league(2);
        league.Add_Player(1, 100);
        league.Roster(1, 1, 2, 50);
        // The salaries are still summed, since just the value statements need the season's table.
        // With value 0 the divisor is the full budget, and no message appears, as TearDown
        // confirms.
        Value_Module::Calculate_Inflation_Improved(2020); // the value statements name bstats2020
        EXPECT_FLOAT_EQ(Info().Value_Owned, 0);
        EXPECT_FLOAT_EQ(Info().MyValue, 0);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, 0.9f); // 450 / 500
    }
    {
        SCOPED_TRACE("more teams than the flag arrays hold");
        League league(2);
        // The calculation must stop before it indexes the arrays with team 31, report the error
        // and leave the factor as it was.
        Info().Number_Teams = 31;
        Info().Inflation_Total = 1.5f;
        Value_Module::Calculate_Inflation_Improved(2021);
        EXPECT_FLOAT_EQ(Info().Inflation_Total, 1.5f);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList(QStringLiteral("Error in Value_Module.Calculate_Inflation_Improved")));
        Test_Support::Messages().Clear();
    }
}

// The factor weighs money against dollar values, whatever the draft type. A
// league valued by fantasy points that drafts by pick order keeps points as
// its values: one star's points come close to the whole budget and, weighed
// against it, made the factor thirty after a single pick. Such a league has no
// inflation. Four teams; team 1 takes one player, and an undrafted player
// worth 800 shows the inflated value a draft board would show.
TEST_F(InflationTest, FactorWeighsMoneyOnlyAgainstDollarValues)
{
    // Points count as dollars in an auction or a fixed salary game. In the pick drafts, types 1 to
    // 3, valuations 5 and 7 force the factor to 1: 950 points weighed as dollars would give 975 /
    // 50 = 19.5.
    struct Case {
        const char *what;
        int64_t draftType, valuation;
        float teamBudget;
        double value, salary; // of the one pick; no pick when the salary is below 0
        float classic, improved;
    } cases[] = {
        {"auction, before the first pick", 0, 0, 250, 0, -1, 1.0f, 1.0f},
        {"auction, after the first pick", 0, 0, 250, 60, 40, 1.021f, 1.0213f}, // 960 / 940
        {"auction valued by fantasy points: values are dollars", 0, 5, 250, 60, 40, 1.021f, 1.0213f},
        {"fixed salary game valued by fantasy points", 4, 7, 250, 60, 40, 1.021f, 1.0213f},
        {"snake draft by categories: values are dollars", 1, 0, 250, 60, 25, 1.037f, 1.0372f}, // 975 / 940
        {"snake draft by fantasy points, before the first pick", 1, 5, 250, 0, -1, 1.0f, 1.0f},
        {"snake draft by fantasy points, after the first pick", 1, 5, 250, 950, 25, 1.0f, 1.0f},
        {"straight draft by head-to-head fantasy points", 2, 7, 250, 900, 25, 1.0f, 1.0f},
        {"third round reversal by fantasy points", 3, 5, 250, 600, 25, 1.0f, 1.0f},
        {"pick draft whose budgets are 0", 1, 0, 0, 60, 0, 1.0f, 1.0f},
        {"auction whose budgets are 0", 0, 0, 0, 60, 5, 1.0f, 1.0f},
    };
    for (const Case &c : cases) {
        // Both methods run on each league, because the rule has to hold for either; they differ
        // just in the number of decimals.
        for (const int64_t method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << (method == 0 ? ", classic" : ", improved"));
            League league;
            LeagueClass &i = Info();
            i.Draft_Type = c.draftType;
            i.Valuation_Method = c.valuation;
            i.Inflation_Method = method;
            for (int64_t t = 1; t <= i.Number_Teams; ++t)
                i.Team_Budget[size_t(t)] = c.teamBudget;
            // The league budget is derived from the team budgets, so it has to be worked out again
            // after they change.
            i.Calc_League_Budget();
            // A salary of 0 is still a pick, as in the draft without budgets; -1 means that no one
            // was taken.
            if (c.salary >= 0) {
                league.Add_Player(1, c.value);
                league.Roster(1, 1, 2, c.salary);
            }
            // Added after the pick and owned by no team, so he changes no total and shows the
            // factor alone: 800 * 1.021 = 816.8.
            league.Add_Player(2, 800);
            i.Inflation_Total = 7.0f;
            Value_Module::Calculate_Inflation(2021);
            const float factor = method == 0 ? c.classic : c.improved;
            EXPECT_FLOAT_EQ(i.Inflation_Total, factor);
            Value_Module::Calculate_Inflated_Values(2021);
            EXPECT_NEAR(league.Inflated(2), 800 * double(factor), 1e-3);
        }
    }
}

TEST_F(InflationTest, DispatcherRunsTheStoredMethodAndLockedRateIsAPercentage)
{
    League league;
    league.Add_Player(1, 100);
    league.Roster(1, 1, 2, 50); // classic: 950 / 900 = 1.056
    // Method 0 is the classic and 1 the improved calculation. Method 3 takes the locked rate as a
    // percentage, 1 + 10 / 100 = 1.1, and 2 and 7 compute nothing.
    struct Case {
        int64_t method, lockRate;
        float factor;
    } cases[] = {
        {0, 0, 1.056f}, {1, 0, 1.0556f}, {3, 0, 1.0f},
        {3, 10, 1.1f},  {3, 99, 1.99f},  {2, 10, 1.0f}, // no computation: the factor stays at its starting 1
        {7, 10, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " rate " << c.lockRate);
        // Set again for each case, as methods 2 and 7 would otherwise show the factor of the case
        // before.
        Info().Inflation_Total = 1.0f;
        // No calculation here yields -1, so finding it afterwards proves that the totals were not
        // touched.
        Info().Salary_Avail = -1.0f;
        Info().Inflation_Method = c.method;
        Info().Inflation_Lock_Rate = c.lockRate;
        Value_Module::Calculate_Inflation(1999); // the season argument is not used
        EXPECT_FLOAT_EQ(Info().Inflation_Total, c.factor);
        if (c.method >= 2) {
            EXPECT_FLOAT_EQ(Info().Salary_Avail, -1.0f) << "only the factor changes";
        }
        Value_Module::Calculate_Inflated_Values(2021);
        EXPECT_NEAR(league.Inflated(1), 100 * double(c.factor), 1e-4);
    }
}

// Inflated values are written after every pick: only the rows whose figure
// changes are, and none when the factor stayed as it was.
TEST_F(InflationTest, InflatedValuesWriteOnlyWhatChanges)
{
    League league;
    ASSERT_TRUE(
        league.Db().Execute(QStringLiteral("CREATE TABLE bstats2020 (StatIndex INTEGER PRIMARY KEY, Value "
                                           "REAL, Inflated REAL)")));
    // At 1.5 row 1 becomes 30, row 2 loses a stale 5 and row 3 a stale 7. Row 4 already holds its
    // own negative value, so three rows change.
    ASSERT_TRUE(league.Db().Execute(
        QStringLiteral("INSERT INTO bstats2020 VALUES (1, 20, 0), (2, 0, 5), (3, NULL, 7), (4, -3, -3)")));
    // Returns the raw variant, so that NULL can be told from 0.
    auto inflated = [&](int row) {
        return league.Db().Scalar(QStringLiteral("SELECT Inflated FROM bstats2020 WHERE StatIndex = ?"),
                                  {row});
    };
    Info().Inflation_Total = 1.5f;
    Value_Module::Calculate_Inflated_Values(2020);
    EXPECT_EQ(league.Db().Changes(), 3) << "the row already holding its value is left alone";
    EXPECT_DOUBLE_EQ(inflated(1).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(inflated(2).toDouble(), 0.0);
    EXPECT_TRUE(inflated(3).isNull()) << "no value, no inflated value";
    EXPECT_DOUBLE_EQ(inflated(4).toDouble(), -3.0);

    // With the factor unchanged nothing may be written. That includes row 3, where NULL has to
    // compare equal to NULL.
    Value_Module::Calculate_Inflated_Values(2020);
    EXPECT_EQ(league.Db().Changes(), 0);
    // Of the four rows just the first has a positive value, so a new factor changes that one: 20 *
    // 1.25 = 25.
    Info().Inflation_Total = 1.25f;
    Value_Module::Calculate_Inflated_Values(2020);
    EXPECT_EQ(league.Db().Changes(), 1);
    EXPECT_DOUBLE_EQ(inflated(1).toDouble(), 25.0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(InflationTest, NewLeagueObjectStartsWithoutInflation)
{
    // Factor 1 leaves values as they are, so a league that has not been calculated yet shows
    // uninflated figures.
    EXPECT_FLOAT_EQ(LeagueClass().Inflation_Total, 1.0f);
}

TEST_F(InflationTest, InflatedValuesOfAPastSeasonUseTheCurrentFactor)
{
    League league;
    ASSERT_TRUE(
        league.Db().Execute(QStringLiteral("CREATE TABLE bstats2020 (StatIndex INTEGER PRIMARY KEY, Value "
                                           "REAL, Inflated REAL)")));
    ASSERT_TRUE(league.Db().Execute(QStringLiteral("INSERT INTO bstats2020 VALUES (1, 20, 0), (2, 0, 5)")));
    // There is no factor per season: the one of the loaded league applies to whichever table is
    // named. The result must be 22 to double precision, which 1.1f widened to double would miss.
    Info().Inflation_Total = 1.1f;
    // Player 2's old 5 must become 0, so rows without a positive value are written too and do not
    // keep a former figure.
    Value_Module::Calculate_Inflated_Values(2020);
    EXPECT_DOUBLE_EQ(
        league.Db().Scalar(QStringLiteral("SELECT Inflated FROM bstats2020 WHERE StatIndex = 1")).toDouble(),
        22.0);
    EXPECT_DOUBLE_EQ(
        league.Db().Scalar(QStringLiteral("SELECT Inflated FROM bstats2020 WHERE StatIndex = 2")).toDouble(),
        0.0);
}

TEST_F(InflationTest, FailedInflatedValuesAreReportedAndRolledBack)
{
    League league;
    league.Add_Player(1, 90);
    league.Add_Player(2, 10);
    // A starting 7 that neither player's value equals makes any partial write visible.
    ASSERT_TRUE(league.Db().Execute(QStringLiteral("UPDATE bstats2021 SET Inflated = 7")));
    // The second update fails for player 1; the first must not stay behind.
    ASSERT_TRUE(league.Db().Execute(QStringLiteral(
        "CREATE TRIGGER Refuse BEFORE UPDATE OF Inflated ON bstats2021 WHEN NEW.Inflated > 100 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Player 1 would get 90 * 1.5 = 135 and trips the trigger's limit of 100; player 2 would get
    // 15 and pass. Both must still show 7 afterwards.
    Info().Inflation_Total = 1.5f;
    Value_Module::Calculate_Inflated_Values(2021);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Value_Module.Calculate_Inflated_Values")));
    EXPECT_DOUBLE_EQ(league.Inflated(1), 7);
    EXPECT_DOUBLE_EQ(league.Inflated(2), 7);
    // A transaction left open would keep later writes from being committed on their own.
    EXPECT_FALSE(league.Db().InTransaction());

    Test_Support::Messages().Clear();
    Value_Module::Calculate_Inflated_Values(2018); // no such table
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("DB Error in Value_Module.Calculate_Inflated_Values")));
    Test_Support::Messages().Clear();
}

} // namespace
