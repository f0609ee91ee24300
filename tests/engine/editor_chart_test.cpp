/*
 * Checks the five-season chart of one player statistic, from the season figures to the finished
 * labels, ages, team names and value axis. Most tests hand ready-made seasons, oldest first and
 * the current one last, to Editor_Chart::Build and look at the Model it returns. They need the
 * application tables but no league. The axis step is tested by itself through
 * Get_Axis_Min_Increment, and the last test lets Editor_Chart::Read collect the seasons from the
 * database.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/nba_team_class.h"
#include "data/setup_tables.h"
#include "engine/editor_chart.h"
#include "support/test_support.h"

namespace Engine_Test {
namespace {

using Editor_Chart::Axis;
using Editor_Chart::Model;
using Editor_Chart::Season_Row;
using Seasons_Of = std::array<Season_Row, Editor_Chart::Seasons>;

// Sets up the application's global tables without loading a league. They are shared by the whole
// test program, so TearDown resets them for the tests that follow.
class Editor_Chart_Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        Global_Module::Current_Year = 2021;
        Setup_Module::Initialize_Application();
        Setup_Module::Setup_NBA_Teams();
        Setup_Module::Setup_Player_Grid_Columns();
    }
    void TearDown() override { Test_Support::Reset_Shared_State(); }

    // Every season played (one attempt) at the values given, on the free agents.
    static Model Chart(const QString &statistic, std::array<double, 5> values,
                       const QString &format = QString())
    {
        Seasons_Of seasons;
        // One attempt is enough for a season to count as played; with 0 its label would be " DNP"
        // whatever its value.
        for (size_t i = 0; i < 5; ++i)
            seasons[i] = {true, values[i], 1};
        return Editor_Chart::Build(statistic, statistic, seasons, 30, {31, 31, 31, 31, 31}, format);
    }
};

// A failure is reported at the lines in here and not at the caller, so the text passed in is what
// tells the scales apart.
void Expect_Axis(const Axis &axis, double lower, double upper, double step, const char *what)
{
    EXPECT_DOUBLE_EQ(axis.Lower, lower) << what;
    EXPECT_DOUBLE_EQ(axis.Upper, upper) << what;
    EXPECT_DOUBLE_EQ(axis.Step, step) << what;
}

TEST_F(Editor_Chart_Model, NoPlayerDrawsFiveEmptySeasons)
{
    const Model m = Editor_Chart::Empty_Model();
    EXPECT_TRUE(m.Title.isEmpty());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m.Values[i], 0);
        EXPECT_EQ(m.Labels[i], QStringLiteral(" DNP"));
        // Without a player the ages run from 24 to 28, as for somebody aged 28 in the current
        // season.
        EXPECT_EQ(m.Ages[i], QString::number(24 + int(i)));
        EXPECT_EQ(m.Teams[i], QStringLiteral("FA"));
    }
    EXPECT_FALSE(m.Has_Average());
    EXPECT_FALSE(m.Zero_Line);
    Expect_Axis(m.Value_Axis, 0, 5, 1, "empty");
}

TEST_F(Editor_Chart_Model, AverageLeavesOutTheCurrentSeasonAndSeasonsWithoutAttempts)
{
    Seasons_Of seasons{Season_Row{true, 10, 50}, Season_Row{true, 20, 40}, Season_Row{true, 0, 0},
                       Season_Row{true, 30, 60}, Season_Row{true, 50, 80}};
    const Model m = Editor_Chart::Build(QStringLiteral("PTS"), QStringLiteral("Points"), seasons, 28,
                                        {1, 2, 3, 4, 31}, QString());
    // The average is (10 + 20 + 30) / 3 = 20. The third season has no attempts and the 50 belongs
    // to the current season. Seasons are not weighted by attempts, which would give 3100 / 150,
    // about 20.67.
    EXPECT_DOUBLE_EQ(m.Average, 20);
    EXPECT_EQ(m.Labels,
              (std::array<QString, 5>{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral(" DNP"),
                                      QStringLiteral("30"), QStringLiteral("50")}));
    // Ages count back from the age given, 28, which belongs to the last season.
    EXPECT_EQ(m.Ages,
              (std::array<QString, 5>{QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
                                      QStringLiteral("27"), QStringLiteral("28")}));
    EXPECT_EQ(m.Teams[4], QStringLiteral("FA"));
    EXPECT_NE(m.Colours[4], m.Colours[0]) << "the current season stands apart";
    // The range is 1.15 * 50 - 0 = 57.5, for which the smallest step is 20. The axis is then
    // checked against limits and not exact figures: it must start at 0, reach the highest bar and
    // use at least that step.
    EXPECT_DOUBLE_EQ(Editor_Chart::Get_Axis_Min_Increment(0, 50), 20);
    EXPECT_EQ(m.Value_Axis.Lower, 0);
    EXPECT_GE(m.Value_Axis.Upper, 50);
    EXPECT_GE(m.Value_Axis.Step, 20);
}

// A season without a row counts as one without attempts; only the current
// season played leaves no average.
TEST_F(Editor_Chart_Model, MissingSeasonsAreNotPlayed)
{
    // Four entries stay as constructed, which is how a season without a database row reaches
    // Build.
    Seasons_Of seasons;
    seasons[4] = {true, 12.5, 3};
    const Model m = Editor_Chart::Build(QStringLiteral("PPG"), QStringLiteral("PPG"), seasons, 22,
                                        {0, 0, 31, 31, 7}, QString());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m.Labels[i], QStringLiteral(" DNP")) << i;
    EXPECT_EQ(m.Labels[4], QStringLiteral("12.5"));
    EXPECT_FALSE(m.Has_Average());
    EXPECT_EQ(m.Teams[0], QString()) << "no team in a season before his first";
    // Id 31 is the free agents' entry and 0 gives an empty name; 32 lies beyond the teams and must
    // throw, not draw a wrong name.
    EXPECT_THROW(
        Editor_Chart::Build(QStringLiteral("PPG"), QString(), seasons, 22, {0, 0, 32, 31, 7}, QString()),
        std::out_of_range);
}

TEST_F(Editor_Chart_Model, LabelDecimals)
{
    // The format decides the decimals for Value and Inflated, in any letter case, and its currency
    // sign is not taken over. The other statistics ignore it: PTS with "0.00" still shows 1234.
    // RPG at 7.25, an exact half in binary, must round up to 7.3.
    struct Case {
        const char *Statistic, *Format;
        double Value;
        const char *Label;
    };
    const Case cases[] = {
        {"FGP", "", 47.36, "47.4"},      {"Value", "$#,##0.00", 12.345, "12.35"},
        {"VALUE", "$#,##0", 12.6, "13"}, {"Inflated", "0.0", 3.14, "3.1"},
        {"PTS", "0.00", 1234.4, "1234"}, {"RPG", "", 7.25, "7.3"},
    };
    for (const Case &c : cases) {
        const Model m = Chart(QString::fromLatin1(c.Statistic), {c.Value, c.Value, c.Value, c.Value, c.Value},
                              QString::fromLatin1(c.Format));
        EXPECT_EQ(m.Labels[2], QString::fromLatin1(c.Label)) << c.Statistic << " " << c.Format;
    }
    Seasons_Of seasons;
    // The value is there but the attempts are 0, and the attempts decide.
    seasons[1] = {true, 47.36, 0};
    EXPECT_EQ(Editor_Chart::Build(QStringLiteral("FGP"), QString(), seasons, 25, {}, QString()).Labels[1],
              QStringLiteral(" DNP"));
}

TEST_F(Editor_Chart_Model, ValueAxisScales)
{
    // With no season above 0 the axis still reaches well into the positive side, and its size
    // follows the lowest value: -3 gives -8 to 20, -21 gives -50 to 100.
    Model m = Chart(QStringLiteral("Value"), {0, -3, 0, -1, 0});
    Expect_Axis(m.Value_Axis, -8, 20, 4, "-3 at least");
    EXPECT_TRUE(m.Zero_Line);
    m = Chart(QStringLiteral("Value"), {0, -21, -2, 0, 0});
    Expect_Axis(m.Value_Axis, -50, 100, 25, "-21");
    m = Chart(QStringLiteral("Value"), {-4, 12, 3, 0, 5});
    EXPECT_TRUE(m.Zero_Line);
    // The range is 1.15 * 12 + 4 = 17.8, which asks for a step of at least 5.
    EXPECT_DOUBLE_EQ(Editor_Chart::Get_Axis_Min_Increment(-4, 12), 5);
    EXPECT_LE(m.Value_Axis.Lower, -4);
    EXPECT_GE(m.Value_Axis.Upper, 12);
    EXPECT_GE(m.Value_Axis.Step, 5);
    m = Chart(QStringLiteral("Value"), {7, 7, 7, 7, 7});
    EXPECT_EQ(m.Value_Axis.Lower, 0) << "the bars stand on 0";
    EXPECT_GE(m.Value_Axis.Upper, 7);
}

TEST(Editor_Chart_Axis, SmallestStepAtTheBounds)
{
    // Dividing by 1.15 cancels the headroom the function adds, so the number written is the range
    // itself: 0.2601 / 1.15 gives a range of 0.2601. The row with minimum -0.2601 and maximum 0
    // reaches the same range from below.
    const std::array<double, 3> cases[] = {
        // minimum, maximum, step; the range is 1.15 * maximum - minimum
        {0, 0.2601 / 1.15, 0.05},
        {0, 3.0001 / 1.15, 0.5},
        {0, 5000 / 1.15, 1000},
        {0, 7000 / 1.15, 10},
        {-0.2601, 0, 0.05},
        {-4, 12, 5},
        {0, 0, 0.05},
    };
    for (const auto &[minimum, maximum, step] : cases)
        EXPECT_DOUBLE_EQ(Editor_Chart::Get_Axis_Min_Increment(minimum, maximum), step)
            << minimum << " " << maximum;
}

// Reading seasons needs real database rows, so this group runs on a loaded league.
class Editor_Chart_Read : public League_Fixture {};

TEST_F(Editor_Chart_Read, PlayerWithOneSeasonOfRows)
{
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE bstats2021 SET FGA = 40, PTS = 88 WHERE StatIndex = 5")));
    // With an age of 31 in the current season the first of the five bars must say 27.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET Age = 31 WHERE PlayerIndex = 5")));
    // Sorting the statistics by the "Points" column charts points.
    int64_t column = -1;
    // Grid column c belongs to field c + 1, hence the shifted index; the bound is written as c + 1
    // < size so that it also holds for an empty list.
    for (size_t c = 0; c + 1 < Global_Module::StatChartFields.size(); ++c)
        if (Global_Module::StatChartFields[c + 1].compare(QLatin1String("PTS"), Qt::CaseInsensitive) == 0)
            column = int64_t(c);
    ASSERT_GE(column, 0);
    const Model m = Editor_Chart::Read(5, 8, column, QString());
    EXPECT_EQ(m.Labels[4], QStringLiteral("88"));
    EXPECT_EQ(m.Labels[0], QStringLiteral(" DNP"));
    EXPECT_EQ(m.Ages[0], QStringLiteral("27"));
    EXPECT_EQ(m.Teams[4], Global_Module::NBA_Teams.at(5)->City_Short);

    // With 0 as the second argument column 3 resolves to FGA, whose value 40 was written above.
    const Model players = Editor_Chart::Read(5, 0, 3, QString());
    EXPECT_EQ(players.Title, QStringLiteral("FGA"));
    EXPECT_EQ(players.Labels[4], QStringLiteral("40"));
    // The database holds sixty players, so 999 finds no one and must throw, not return an empty
    // chart.
    EXPECT_THROW(Editor_Chart::Read(999, 8, column, QString()), std::runtime_error);
}

} // namespace
} // namespace Engine_Test
