/*
 * Runs the valuation of a season through Calculate_Player_Values and checks the rows, league
 * figures and category work figures it leaves. The fixture class builds a small season and four
 * categories, a test sets the method and league shape, and columns are read back as vectors in
 * StatIndex order. A run goes from a raw pass, through a conversion to dollars where the method
 * and draft call for one, to a tail of inflation factor, inflated values and ranks, with later
 * steps reading what earlier ones stored. A refused pass must leave rows and work figures as they
 * were.
 */
#include "value_fixture.h"

#include "engine/inflation.h"
#include "support/formula.h"

#include <cmath>

using namespace Value_Module;

namespace {

class DriverTest : public ValueFixture {
protected:
    // Eight pool players with rising statistics, one outside the pool.
    void Season(int64_t year = 2021)
    {
        Create_Season(year);
        // PTS, FGA and TRN rise with i while REB falls from 400 to 50, so the categories disagree
        // about who is best. The i % 3 term varies the ratio FGM / FGA: 43 / 90 = 0.478 for i = 1,
        // but 120 / 270 = 0.444 for i = 3. Lead and Position use the same remainder and so agree:
        // i = 5 gives 1 and PG.
        for (int i = 1; i <= 8; ++i) {
            Player p;
            p.Lead = 1 + i % 5;
            p.Position = QStringList{QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("SF"),
                                     QStringLiteral("PF"), QStringLiteral("CT")}[i % 5];
            p.Stats = {{QStringLiteral("PTS"), 100.0 * i + year % 10},
                       {QStringLiteral("FGM"), 40.0 * i + 3 * (i % 3)},
                       {QStringLiteral("FGA"), 90.0 * i},
                       {QStringLiteral("TRN"), 10.0 * i + 7 * (i % 2)},
                       {QStringLiteral("REB"), 50.0 * (9 - i)}};
            ids.push_back(Add(p, year));
        }
        // The 5000 PTS beat the pool's best of 801, so a ranking that ignored the pool would put
        // this player in it. Added after the pool players, because tests match row i of a column
        // to ids[i] and need this row to come behind them.
        Player out;
        out.Team = 12;
        out.Stats = {
            {QStringLiteral("PTS"), 5000}, {QStringLiteral("FGA"), 900}, {QStringLiteral("FGM"), 500}};
        outsider = Add(out, year);
    }
    void Categories()
    {
        Category(1, 1, 1, QStringLiteral("PTS"));
        Category(2, 2, 1, QStringLiteral("FGM"), QStringLiteral("FGA"));
        Category(3, 1, -1, QStringLiteral("TRN"));
        Category(4, 1, 1, QStringLiteral("REB"));
        // The loop gives all four categories 10 first; the ratio category needs its own 0.01
        // afterwards, since its ratios differ by hundredths and not by tens.
        for (int k = 1; k <= 4; ++k)
            Cat().SGP_Denom[k] = 10;
        Cat().SGP_Denom[2] = 0.01;
        Cat().SGP_Total[2] = 1000;
        Cat().SGP_Mean[2] = 0.45;
    }
    // The fixed row order lets vectors of two columns be compared index by index. The outsider's
    // row is included, so the result is one longer than the eight pool players of a season.
    std::vector<double> Values(const QString &column = QStringLiteral("Value"), int64_t year = 2021)
    {
        std::vector<double> v;
        Db::RecordSet rs = Db().Query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM bstats") +
                                      QString::number(year) + QStringLiteral(" ORDER BY StatIndex"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            v.push_back(rs.Double(0));
        return v;
    }
    // Counts a row once however many of its columns fail. The 1e300 bound is there for an infinity
    // in Value or RAW, which is not NULL and would slip past the other conditions.
    int Nulls(int64_t year = 2021)
    {
        return Db()
            .Scalar(
                QStringLiteral("SELECT COUNT(*) FROM bstats") + QString::number(year) +
                QStringLiteral(" WHERE Value IS NULL OR RAW IS NULL OR Inflated IS NULL OR RANK IS NULL "
                               "OR Points IS NULL OR VBD IS NULL OR ABS(Value) > 1e300 OR ABS(RAW) > 1e300"))
            .toInt();
    }

    // Season appends here, so after two calls the list holds 16 players, the first season's eight
    // in front, while outsider names only the latest one.
    std::vector<int64_t> ids;
    int64_t outsider = 0;
};

} // namespace

TEST_F(DriverTest, RosteredPlayersCountThePaidPlaces)
{
    struct Case {
        int64_t teams, active, bench, reserves;
        bool bench_paid, reserves_paid;
        int64_t n;
    };
    // n is the teams times their paid places: 12 x (10 + 3) = 156 with the bench paid, 12 x 10 =
    // 120 with neither, 12 x (10 + 3 + 2) = 180 with both. Flags without places add nothing: 10 x
    // 13 = 130.
    const Case cases[] = {
        {12, 10, 3, 2, true, false, 156},
        {12, 10, 3, 2, false, false, 120},
        {12, 10, 3, 2, true, true, 180},
        {10, 13, 0, 0, true, true, 130},
    };
    for (const Case &c : cases) {
        League().Number_Teams = c.teams;
        League().Active_Team = c.active;
        League().Bench_Team = c.bench;
        League().Reserves_Team = c.reserves;
        League().Roster_Position_Budget[11] = c.bench_paid;
        League().Roster_Position_Budget[12] = c.reserves_paid;
        EXPECT_EQ(Get_Number_Players(), c.n);
    }
}

TEST_F(DriverTest, RanksFollowValueOverThePoolOnly)
{
    using Stats = std::map<QString, double>;
    const int64_t a = Add(Stats{}, 1), b = Add(Stats{}, 2), c = Add(Stats{}, 1, 6), out = Add(Stats{}, 20);
    Player listed;
    listed.Team = 20;
    listed.LP = 1;
    const int64_t lp = Add(listed);
    // The highest value, 50, belongs to a player of team 20 and must not be ranked. The lowest, 1,
    // belongs to a player of the same team who gets in through LP alone.
    const double values[] = {10, 10, 5, 50, 1};
    const int64_t who[] = {a, b, c, out, lp};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Db().Execute(QStringLiteral("UPDATE bstats2021 SET Value = ? WHERE StatIndex = ?"),
                                 {values[i], qint64(who[i])}));
    ASSERT_TRUE(Succeeded(Update_Rankings(2021)));
    EXPECT_EQ(Column(a, QStringLiteral("RANK")), 1);
    EXPECT_EQ(Column(b, QStringLiteral("RANK")), 2) << "equal values in a fixed order";
    EXPECT_EQ(Column(c, QStringLiteral("RANK")), 3) << "every status is ranked";
    EXPECT_EQ(Column(lp, QStringLiteral("RANK")), 4) << "the LP list is in the pool";
    EXPECT_EQ(Column(out, QStringLiteral("RANK")), 999);

    // No player here has team 99. The run must also take back the ranks given before, and the 999
    // it leaves is what the rollback further down has to restore.
    Global_Module::g_League_String = QStringLiteral("99");
    ASSERT_TRUE(Succeeded(Update_Rankings(2021)));
    EXPECT_EQ(Column(lp, QStringLiteral("RANK")), 1) << "a pool without teams ranks the LP list only";
    EXPECT_EQ(Column(a, QStringLiteral("RANK")), 999);

    // Inside a transaction of its caller the ranking is a part of it: kept or
    // undone with the caller's work, never refused for the open transaction.
    Global_Module::g_League_String = QStringLiteral("1, 2");
    ASSERT_TRUE(Db().Begin());
    EXPECT_TRUE(Succeeded(Update_Rankings(2021)));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Column(a, QStringLiteral("RANK")), 1);
    ASSERT_TRUE(Db().Rollback());
    EXPECT_EQ(Column(a, QStringLiteral("RANK")), 999) << "the caller's rollback undid it";
}

TEST_F(DriverTest, EveryMethodLeavesFiniteValuesInflatedValuesAndRanks)
{
    Season();
    Categories();
    League().Roster_Positions = {0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0};
    League().Active_Team = 2;
    struct Case {
        int64_t method, draft;
        bool scarcity;
    };
    const Case cases[] = {{0, 0, false}, {6, 0, false}, {1, 0, false}, {8, 0, false},
                          {8, 0, true},  {5, 0, false}, {7, 1, false}};
    // The cases follow each other on the same rows without a reset, so a method must also cope
    // with the figures its predecessor left behind.
    for (const Case &c : cases) {
        League().Valuation_Method = c.method;
        League().Draft_Type = c.draft;
        League().Position_Scarcity_Flag = c.scarcity;
        Calculate_Player_Values(2021);
        EXPECT_TRUE(Texts().isEmpty()) << c.method << ": " << Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Nulls(), 0) << c.method;
        EXPECT_EQ(League().Inflation_Total, 1.0f);
        EXPECT_EQ(Values(QStringLiteral("Inflated")), Values()) << "a factor of 1 copies Value";
        EXPECT_EQ(Column(outsider, QStringLiteral("RANK")), 999);
        const std::vector<double> v = Values();
        const std::vector<double> r = Values(QStringLiteral("RANK"));
        // Every ordered pair is compared, and equal values assert nothing. The bound is
        // ids.size(), which leaves out the outsider's row: its rank is 999 whatever its value.
        for (size_t i = 0; i < ids.size(); ++i) {
            for (size_t j = 0; j < ids.size(); ++j) {
                if (v[i] > v[j]) {
                    EXPECT_LT(r[i], r[j]) << c.method;
                }
            }
        }
    }
}

TEST_F(DriverTest, SmallEmptyAndDegenerateLeaguesStayFinite)
{
    Season();
    Categories();
    Category(5, 2, 1, QStringLiteral("AST"), QStringLiteral("GP")); // nobody has games: zero denominators
    // Zero settings join the zero denominators, so the category is degenerate in its players and
    // in its SGP figures at once.
    Cat().SGP_Denom[5] = 0;
    Cat().SGP_Total[5] = 0;
    League().Roster_Positions = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Shape {
        const char *what;
        int64_t teams, active;
        const char *pool;
    };
    // The places run from 0 and 1 up to 12 x 13 = 156 active ones for eight pool players. Pool 99
    // keeps the places but matches nobody.
    const Shape shapes[] = {{"one rostered player", 1, 1, "1, 2"},
                            {"no rostered player", 0, 0, "1, 2"},
                            {"empty pool", 2, 2, "99"},
                            {"more places than players", 12, 13, "1, 2"}};
    for (const Shape &shape : shapes) {
        League().Number_Teams = shape.teams;
        League().Active_Team = shape.active;
        Global_Module::g_League_String = QString::fromLatin1(shape.pool);
        // Four methods and both scarcity settings make eight runs for each shape, 32 in all.
        for (const int64_t method : {0, 1, 8, 5}) {
            for (const bool scarcity : {false, true}) {
                League().Valuation_Method = method;
                League().Position_Scarcity_Flag = scarcity;
                Calculate_Player_Values(2021);
                EXPECT_TRUE(Texts().isEmpty()) << shape.what << " method " << method << ": "
                                               << Texts().join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(Nulls(), 0) << shape.what << " method " << method << " scarcity " << scarcity;
                // Cleared here so that a message from one run is not reported again by the runs
                // after it.
                Texts().clear();
            }
        }
    }
}

TEST_F(DriverTest, MethodsShareTheirPassesAsTheyShould)
{
    Season();
    Categories();
    League().Valuation_Method = 0;
    Calculate_Player_Values(2021);
    const auto value0 = Values(), raw0 = Values(QStringLiteral("RAW"));
    // Without this the figures of method 0 would still stand in Value, and the comparison would
    // hold even if method 6 wrote nothing.
    Set_Column(QStringLiteral("Value"), 0);
    League().Valuation_Method = 6;
    Calculate_Player_Values(2021);
    EXPECT_EQ(Values(), value0) << "head-to-head categories value as percent of statistic";
    EXPECT_EQ(Values(QStringLiteral("RAW")), raw0);

    League().Valuation_Method = 3; // no valuation of its own
    Calculate_Player_Values(2021);
    EXPECT_EQ(Values(), value0);

    // Fantasy points in a snake draft keep the points as the value.
    League().Valuation_Method = 5;
    League().Draft_Type = 1;
    // Only the fifth player has lead position 1. A factor of 150 would move his value away from
    // his points if the snake draft went through the dollar conversion after all.
    League().Fudge_Factor[1] = 150;
    Calculate_Player_Values(2021);
    EXPECT_EQ(Values(), Values(QStringLiteral("Points")));
    EXPECT_EQ(Values(QStringLiteral("RAW")), value0) << "RAW keeps the value before the points";
    League().Draft_Type = 0;
    Calculate_Player_Values(2021);
    EXPECT_NE(Values(), Values(QStringLiteral("Points"))) << "an auction converts points to dollars";

    // Z-scores: the scarcity option decides the conversion, seen in MyFlag.
    League().Valuation_Method = 8;
    // Has to be 100 again: with any factor away from 100 Fudge_Players writes MyFlag itself, and
    // the 9 would vanish for a reason other than the scarcity conversion.
    League().Fudge_Factor[1] = 100;
    League().Position_Scarcity_Flag = false;
    Set_Column(QStringLiteral("MyFlag"), 9);
    Calculate_Player_Values(2021);
    EXPECT_EQ(Column(ids[0], QStringLiteral("MyFlag")), 9);
    League().Position_Scarcity_Flag = true;
    Calculate_Player_Values(2021);
    EXPECT_NE(Column(ids[0], QStringLiteral("MyFlag")), 9);
}

TEST_F(DriverTest, AFailedRawPassLeavesTheSeasonAsItWas)
{
    Season();
    Categories();
    League().Valuation_Method = 0;
    Calculate_Player_Values(2021);
    // Value is both the input and the output of the dollar conversion. After a refused raw pass it
    // still holds these dollars, so the driver has to stop there, with one message and no
    // conversion.
    const auto before = Values();
    // A column of the season schema that this season's table lacks: every statement of the pass is refused.
    Cat().Numer[4] = Test_Support::Formula(QStringLiteral("DBL2"));
    Calculate_Player_Values(2021);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Values(), before) << "no conversion of last run's dollars";
}

// A measure whose query is refused ends its pass: one "DB Error" for the pass,
// and no figure of 0 taken for a measured one.
TEST_F(DriverTest, ARefusedMeasureEndsThePassWithItsOwnMessage)
{
    struct Case {
        int64_t Method;
        int Category;
        bool Denominator; // the formula refused is the category's Denom
        const char *Pass;
    };
    const Case cases[] = {
        {1, 3, false, "Calc_Raw_SGP"},     // the base of a category where less is better
        {8, 1, false, "Calc_Raw_Z_Score"}, // base, mean and spread of a counted category
        {8, 2, true, "Calc_Raw_Z_Score"},  // the attempts base of a ratio category
        {0, 2, true, "Calc_Raw_PVM"},      // the totals above the base of a ratio category
    };
    Season();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Pass);
        // Sets the formulas anew, which repairs the one the previous case replaced. The run that
        // follows then yields whole figures of the same method to compare with.
        Categories();
        League().Valuation_Method = c.Method;
        Calculate_Player_Values(2021);
        const auto before = Values();
        // A copy of the work figures, taken before the formula is replaced, so that a base
        // overwritten by the refused pass would show.
        const auto base = Cat().Base;
        // A column of the season schema that this season's table lacks.
        (c.Denominator ? Cat().Denom : Cat().Numer)[size_t(c.Category)] =
            Test_Support::Formula(QStringLiteral("DBL2"));
        Texts().clear();
        Calculate_Player_Values(2021);
        // value(0) yields an empty string if no message came, so the comparison fails instead of
        // reading past the end of the list.
        EXPECT_EQ(Texts().value(0),
                  QStringLiteral("DB Error in Value_Module.") + QString::fromLatin1(c.Pass));
        EXPECT_EQ(Values(), before);
        EXPECT_EQ(Cat().Base, base) << "the work figures stay as the last whole pass left them";
        EXPECT_FALSE(Db().InTransaction());
    }
}

TEST_F(DriverTest, ARefusedStatementRollsThePassBack)
{
    // A season table without RAW: the last statement of the pass fails.
    ASSERT_TRUE(
        Db().Execute(QStringLiteral("CREATE TABLE bstats2020 (StatIndex INTEGER PRIMARY KEY, PTS INTEGER, "
                                    "FGA INTEGER, Value REAL)")));
    ASSERT_TRUE(
        Db().Execute(QStringLiteral("INSERT INTO Players (PlayerIndex, Status, NBA2020) VALUES (50, 0, 1)")));
    ASSERT_TRUE(Db().Execute(QStringLiteral("INSERT INTO bstats2020 VALUES (50, 900, 100, 4.5)")));
    Category(1, 1, 1, QStringLiteral("PTS"));
    // Slot 3 belongs to 2020. The 33 is planted as a marker: finding it after the failure shows
    // that no base measured by the pass stayed behind.
    Cat().Base[3][1] = 33;
    EXPECT_FALSE(Succeeded(Calc_Raw_PVM(2020)));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Value_Module.Calc_Raw_PVM")});
    EXPECT_EQ(Column(50, QStringLiteral("Value"), 2020), 4.5);
    EXPECT_EQ(Cat().Base[3][1], 33) << "the work figures go back with the rows";
    EXPECT_FALSE(Db().InTransaction());
}

TEST_F(DriverTest, SeasonsKeepTheirOwnFiguresAndOutsideYearsAreRefused)
{
    // PTS is 100 x i + year % 10, so it runs from 101 to 801 in 2021 and from 100 to 800 in 2020.
    // A base taken at the same player is therefore exactly one lower in 2020.
    Season(2021);
    Season(2020);
    Categories();
    League().Valuation_Method = 0;
    Calculate_Player_Values(2021);
    // The first index of Base is the season: 4 for 2021, 3 for 2020. Kept before the second run,
    // which must not touch slot 4.
    const double base2021 = Cat().Base[4][1];
    Calculate_Player_Values(2020);
    EXPECT_EQ(Cat().Base[4][1], base2021);
    EXPECT_EQ(Cat().Base[3][1], base2021 - 1) << "the 2020 points are one lower";
    EXPECT_TRUE(Texts().isEmpty());

    for (const int64_t year : {2016, 2019}) { // outside the five seasons; a season without its table
        Texts().clear();
        Calculate_Player_Values(year);
        // The driver's own "Error" text, not the "DB Error" of a refused statement, and no second
        // message beside it.
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Value_Module.Calculate_Player_Values")})
            << year;
    }
}

TEST_F(DriverTest, TheTailInflatesByTheCurrentSeasonsFactor)
{
    Season(2020);
    Categories();
    League().Valuation_Method = 1;
    League().Inflation_Method = 3; // locked at 10 percent
    League().Inflation_Lock_Rate = 10;
    Calculate_Player_Values(2020);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(League().Inflation_Total, 1.1f);
    const auto value = Values(QStringLiteral("Value"), 2020);
    const auto inflated = Values(QStringLiteral("Inflated"), 2020);
    ASSERT_EQ(value.size(), inflated.size());
    // Only values above 0 are inflated: 20 becomes 22, -3 stays -3. The single 1.1f widens to
    // 1.1000000238, which would miss this near-exact comparison, so the factor has to be rounded
    // to the double 1.1 before it multiplies.
    for (size_t i = 0; i < value.size(); ++i)
        EXPECT_DOUBLE_EQ(inflated[i], value[i] > 0 ? 1.1 * value[i] : value[i]) << i;
}

// The classic factor reads the values of the rostered players: the driver
// must have stored their new values before measuring it, whatever it writes
// of the other rows later.
TEST_F(DriverTest, TheFactorIsMeasuredOnTheNewValuesOfTheRosteredPlayers)
{
    Season();
    Categories();
    ASSERT_TRUE(Db().Execute(QStringLiteral("CREATE TABLE Rosters (Player_Index INTEGER, Owner INTEGER, "
                                            "Keeper INTEGER, Salary REAL, Slot INTEGER)")));
    // The first row gives ids[1] to owner 1 and the second gives ids[0] to owner 2, both at a
    // salary of 1.
    ASSERT_TRUE(Db().Execute(QStringLiteral("INSERT INTO Rosters VALUES (?, 1, 2, 1, 1), (?, 2, 1, 1, 1)"),
                             {qint64(ids[1]), qint64(ids[0])}));
    League().Valuation_Method = 0;
    League().Inflation_Method = 0;
    League().Percent_Spend_Active = 1.0f;
    League().Target_Team = 1;
    // A stale value shared by all rows. A factor measured before the new values are stored would
    // rest on 7.25 and differ from the one measured again below.
    Set_Column(QStringLiteral("Value"), 7.25);
    Calculate_Player_Values(2021);
    ASSERT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
    const float used = League().Inflation_Total;
    EXPECT_GT(used, 1.0f) << "two players of worth bought cheap inflate the rest";
    // Measures again from the finished rows and overwrites Inflation_Total, which is why the
    // driver's factor was saved first.
    Value_Module::Calculate_Inflation(2021);
    EXPECT_EQ(League().Inflation_Total, used) << "the factor of the stored season";
    // A single near 1 can be off by some 1e-8, which times a value of several dollars exceeds the
    // 1e-9 allowed below. Rounding to seven decimals removes that error.
    const double factor = std::round(double(used) * 1.0e7) / 1.0e7;
    const auto value = Values(QStringLiteral("Value"));
    const auto inflated = Values(QStringLiteral("Inflated"));
    for (size_t i = 0; i < value.size(); ++i)
        EXPECT_NEAR(inflated[i], value[i] > 0 ? factor * value[i] : value[i], 1e-9) << i;
}

// The driver values a season in memory; the routines of each pass still run
// it statement by statement. Both ways must leave the same figures, for every
// method, conversion and category shape (counted, ratio, less is better).
TEST_F(DriverTest, TheDriverLeavesWhatThePassesStatementByStatementLeave)
{
    struct Case {
        int64_t Method, Draft;
        bool Scarcity;
        int64_t SAS, Fudge;
    };
    const Case cases[] = {{0, 0, false, 0, 100},   {0, 0, false, 12, 80}, {1, 0, false, 0, 100},
                          {1, 0, false, -15, 120}, {8, 0, false, 0, 100}, {8, 0, true, 5, 90},
                          {5, 0, false, 0, 100},   {5, 4, false, 0, 110}, {7, 1, false, 0, 100}};
    const QStringList columns{QStringLiteral("Value"), QStringLiteral("RAW"),      QStringLiteral("Points"),
                              QStringLiteral("VBD"),   QStringLiteral("Inflated"), QStringLiteral("MyFlag"),
                              QStringLiteral("RANK")};
    Season();
    Categories();
    Cat().Scoring = {0, 1.0, 2.5, -1.0, 1.2};
    // Both ways must start from identical columns. A column that only one of them writes then
    // shows up as a leftover 7.25, 0, 9 or 999 on the other side.
    auto start = [&] {
        Set_Column(QStringLiteral("Value"), 7.25);
        for (const char *c : {"RAW", "Points", "VBD", "Inflated"})
            Set_Column(QString::fromLatin1(c), 0);
        Set_Column(QStringLiteral("MyFlag"), 9);
        Set_Column(QStringLiteral("RANK"), 999);
    };
    auto figures = [&] {
        std::vector<std::vector<double>> all;
        for (const QString &c : columns)
            all.push_back(Values(c));
        return all;
    };
    // Fudge_Players must run first, because it scales the raw values that the conversion then
    // replaces by dollars. The outcomes are dropped here; a message from either is caught by the
    // check of Texts() below.
    auto convert = [](int64_t year, bool scarcity) {
        Fudge_Players(year);
        scarcity ? Calculate_Scarcity_Values(year) : Calculate_Regular_Values(year);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.Method << " draft " << c.Draft << " sas " << c.SAS
                                        << " fudge " << c.Fudge);
        League().Valuation_Method = c.Method;
        League().Draft_Type = c.Draft;
        League().Position_Scarcity_Flag = c.Scarcity;
        League().SAS_Factor = c.SAS;
        // Slots 1 to 5 are lead positions, so positions 1 and 3 are scaled while the others stay
        // at 100 for contrast.
        League().Fudge_Factor = {100, c.Fudge, 100, c.Fudge, 100, 100};
        start();
        Calculate_Player_Values(2021);
        const auto driver = figures();
        // Copied by value, because the passes below write their own work figures into Cat().
        const ValueParamClass driven = Cat();

        start();
        switch (c.Method) {
        case 0:
            ASSERT_TRUE(Succeeded(Calc_Raw_PVM(2021)));
            convert(2021, false);
            break;
        case 1:
            ASSERT_TRUE(Succeeded(Calc_Raw_SGP(2021)));
            convert(2021, false);
            break;
        case 8:
            ASSERT_TRUE(Succeeded(Calc_Raw_Z_Score(2021)));
            convert(2021, c.Scarcity);
            break;
        default:
            ASSERT_TRUE(Succeeded(Calc_Raw_FPTS(2021)));
            // Must come before the loop, which reads the depth of each position to find its base.
            Calculate_VBD_Depths(2021);
            for (int64_t p = 1; p <= 5; ++p) {
                // A position with a depth below 1 is measured at 999, far beyond the nine rows of
                // the season.
                const int64_t depth =
                    League().VBD_Depth[size_t(p)] >= 1 ? League().VBD_Depth[size_t(p)] : 999;
                Calc_Marginal_FPTS(p, float(Calculate_VBD_Base(2021, depth, p)), 2021);
            }
            Points_to_Value(2021);
            // Draft types 0 and 4 turn the points into dollars; for type 1 they stay as they are,
            // unscaled by the fudge factors.
            if (c.Draft == 0 || c.Draft == 4)
                convert(2021, false);
            break;
        }
        // The factor is measured on the final Value and then applied to it, so these two calls
        // cannot change places.
        Calculate_Inflation(2021);
        Calculate_Inflated_Values(2021);
        Update_Rankings(2021);
        const auto passes = figures();
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('\n')).toStdString();
        // Covers the outsider's row too. The columns may differ by 1e-9, whereas the work figures
        // after them must match exactly.
        for (qsizetype k = 0; k < columns.size(); ++k)
            for (size_t row = 0; row < driver[size_t(k)].size(); ++row)
                EXPECT_NEAR(driver[size_t(k)][row], passes[size_t(k)][row], 1e-9)
                    << columns[k].toStdString() << " of row " << row;
        EXPECT_EQ(driven.Base, Cat().Base);
        EXPECT_EQ(driven.Constant, Cat().Constant);
        EXPECT_EQ(driven.Z_Mean, Cat().Z_Mean);
        EXPECT_EQ(driven.Z_Stdev, Cat().Z_Stdev);
    }
}
