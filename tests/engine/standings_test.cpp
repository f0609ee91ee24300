/*
 * Checks how teams are ranked in each category and how those ranks add up to league standings. A
 * League fixture prepares the shared globals: team totals in Team_Stats, results in Points and the
 * team order in e, which these tests index from 1. A test fills Team_Stats, by hand or through
 * Get_League_Totals, then runs Calc_Roto_Standings and reads the category columns, the sum in
 * column 33 and the order in e. The index sort is also exercised by itself, as are the messages
 * that failing calls leave behind.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/value_module.h"
#include "support/test_support.h"
#include "data/league_class.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace {

using Money_Fixture::League;
using Value_Module::Points;
using Value_Module::Team_Stats;
using Variables_Module::e;

// One category in use; the table gives each team's total (team 1 first) and
// the points each team should get.
TEST(Standings, PlacePointsWithTiesDirectionAndWeight)
{
    Test_Support::Messages().Clear();
    // The smallest float above 1. It would count as a tie under any tolerance, so the case that
    // uses it pins ties to exact equality.
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    struct Case {
        const char *what;
        int64_t direction;
        double weight;
        std::vector<float> totals, points;
    } cases[] = {
        {"all different",
         1,
         1,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"two tied for the best",
         1,
         1,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 200},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.5, 11.5}},
        {"three tied in the middle", 1, 1, {1, 2, 3, 3, 3, 4}, {1, 2, 4, 4, 4, 6}},
        {"all equal", 1, 1, std::vector<float>(12, 7.0f), std::vector<float>(12, 6.5f)},
        {"inverse: the lowest is best", 2, 1, {5, 1, 3, 2}, {1, 4, 2, 3}},
        {"weight 0.5", 1, 0.5, {3, 1, 2}, {1.5, 0.5, 1}},
        {"differing in the last bit is no tie", 1, 1, {1.0f, justAboveOne}, {1, 2}},
        {"one team", 1, 2.5, {4}, {2.5}},
        {"two equal teams", 1, 1, {8, 8}, {1.5, 1.5}},
    };
    // Tied teams share the mean of the places they cover, times the weight: two at places 11 and
    // 12 get 11.5 each, three at places 3, 4 and 5 get 4 each, and twelve equal teams get 78 / 12
    // = 6.5.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t teams = int64_t(c.totals.size());
        League league(teams);
        // With a single category in use, the sum in column 33 must equal that category's own
        // points, so one expected list serves both checks.
        Global_Module::League_Info->Number_Active_Stat_Categories = 1;
        Value_Module::BCAT->Direction[1] = c.direction;
        Value_Module::BCAT->Scoring[1] = c.weight;
        for (int64_t t = 1; t <= teams; ++t)
            Team_Stats.At(t, 1) = c.totals[size_t(t - 1)];
        // Wipes the order left by the previous case. A slot that the call fails to write then
        // holds 0, which is no team number.
        e.fill(0);
        Value_Module::Calc_Roto_Standings();
        std::vector<int64_t> order;
        for (int64_t t = 1; t <= teams; ++t) {
            EXPECT_FLOAT_EQ(Points.At(t, 1), c.points[size_t(t - 1)]) << "team " << t;
            EXPECT_FLOAT_EQ(Points.At(t, 33), c.points[size_t(t - 1)]);
            EXPECT_FLOAT_EQ(Points.At(t, 35), Points.At(t, 33));
            order.push_back(e[size_t(t)]);
        }
        // Neighbours may be equal, because the order among tied teams is not fixed.
        for (size_t k = 1; k < order.size(); ++k)
            EXPECT_GE(Points.At(order[k - 1], 35), Points.At(order[k], 35))
                << "e lists the highest total first";
        // Sorting the order and comparing it with 1..teams shows that it is a permutation. The
        // check above would also pass if one team were listed twice and another left out.
        std::sort(order.begin(), order.end());
        std::vector<int64_t> all(static_cast<size_t>(teams));
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(order, all) << "every team appears once";
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// The limit itself is excluded: a weight of exactly 0.02 earns points in its own column but adds
// nothing to the sum.
TEST(Standings, TotalAddsOnlyCategoriesWeightedAboveTwoHundredths)
{
    League league(3);
    Value_Module::BCAT->Scoring[2] = 0.02;
    Value_Module::BCAT->Scoring[3] = 0.5;
    // Category 3 (turnovers) is inverse.
    const float totals[4][4] = {{}, {0, 30, 0.40f, 12}, {0, 20, 0.50f, 10}, {0, 10, 0.45f, 11}};
    // Row 0 and column 0 of the table are padding, so that t and c can be used as they are.
    for (int64_t t = 1; t <= 3; ++t)
        for (int64_t c = 1; c <= 3; ++c)
            Team_Stats.At(t, c) = totals[t][c];
    Value_Module::Calc_Roto_Standings();
    // Team 2 has the best ratio, place 3 of 3, so its column holds 3 * 0.02 = 0.06.
    EXPECT_FLOAT_EQ(Points.At(2, 2), 0.06f) << "a light category keeps its column";
    EXPECT_FLOAT_EQ(Points.At(1, 33), 3 + 0.5f);
    // Team 2 takes place 2 in category 1 and, with the fewest turnovers, 3 * 0.5 in category 3.
    // That makes 3.5, level with team 1. Had the 0.06 been added, the two would not tie.
    EXPECT_FLOAT_EQ(Points.At(2, 33), 2 + 1.5f);
    EXPECT_FLOAT_EQ(Points.At(3, 33), 1 + 1.0f);
    EXPECT_EQ(e[3], 3);
    EXPECT_TRUE((e[1] == 1 && e[2] == 2) || (e[1] == 2 && e[2] == 1)) << "equal totals, either order";
}

TEST(Standings, SortReordersOnlyTheIndex)
{
    League league(30);
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, 9); // many ties
    for (int round = 0; round < 20; ++round) {
        // Runs lengths 1 to 20, so a single element is covered too. With ten possible values, ties
        // are certain from length 11 on.
        const int64_t n = 1 + round % 30;
        for (int64_t t = 1; t <= n; ++t)
            Team_Stats.At(t, 4) = float(value(random));
        const SingleMatrix before = Team_Stats;
        for (bool descending : {true, false}) {
            Value_Module::Reset_E(n);
            // Shuffling makes the sort start from a scrambled index instead of one that may
            // already be in order. Slot 0 is left out because teams start at 1.
            std::shuffle(e.begin() + 1, e.begin() + 1 + n, random);
            EXPECT_EQ(Value_Module::Quick_Sort_Single(1, n, 4, descending, Team_Stats), 0.0f);
            for (int64_t k = 2; k <= n; ++k) {
                const float a = Team_Stats.At(e[size_t(k - 1)], 4);
                const float b = Team_Stats.At(e[size_t(k)], 4);
                EXPECT_TRUE(descending ? a >= b : a <= b) << "n " << n << " k " << k;
            }
            // The indices must still be 1..n after sorting; an exchange that lost or doubled one
            // could still look ordered above.
            std::vector<int64_t> seen(e.begin() + 1, e.begin() + 1 + n);
            std::sort(seen.begin(), seen.end());
            for (int64_t k = 1; k <= n; ++k)
                EXPECT_EQ(seen[size_t(k - 1)], k);
        }
        for (int64_t t = 1; t <= n; ++t)
            EXPECT_EQ(Team_Stats.At(t, 4), before.At(t, 4));
    }
}

TEST(Standings, FailuresAreReported)
{
    Test_Support::Messages().Clear();
    {
        // Comparing the whole list, not just looking for the text, also shows that the failure is
        // reported exactly once.
        League league(2);
        Points.Resize(1, 35); // too small for two teams
        Value_Module::Calc_Roto_Standings();
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList(QStringLiteral("Error in Value_Module.Calc_Roto_Standings")));
    }
    Test_Support::Messages().Clear();
    {
        League league(2);
        Global_Module::League_Info->Number_Teams = 41; // more than the team index holds
        Value_Module::Calc_Roto_Standings();
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList(QStringLiteral("Error in Value_Module.Calc_Roto_Standings")));
        Test_Support::Messages().Clear();
        // Asks for rows up to 5 and column 40 in a league built with two teams. The sort reports
        // under its own name here, while a failure during the standings carries the name of
        // Calc_Roto_Standings.
        Value_Module::Quick_Sort_Single(1, 5, 40, true, Team_Stats);
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList(QStringLiteral("Error in Value_Module.Quick_Sort_Single")));
    }
    Test_Support::Messages().Clear();
    {
        League league(0);
        Value_Module::Calc_Roto_Standings();
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << "a league without teams has no standings";
    }
}

// League totals and standings together, as the totals screen runs them.
TEST(Standings, FromRosters)
{
    Test_Support::Messages().Clear();
    League league(3);
    using Money_Fixture::Stats;
    league.Add_Player(1, Stats{10, 0, 300, 60, 100, 30});
    league.Roster(1, 1, 2, 10);
    league.Add_Player(2, Stats{10, 0, 200, 50, 100, 20});
    league.Roster(2, 2, 2, 10);
    // Team 3 has no counted players: zeros everywhere, so the fewest turnovers.
    Team_Stats.Resize(3, 17);
    Points.Resize(3, 35);
    // The totals must come first, since the standings rank what this call leaves in Team_Stats.
    Value_Module::Get_League_Totals();
    Value_Module::Calc_Roto_Standings();
    // Team 1 leads in points (300) and in ratio (60 / 100) but has the most turnovers (30), so it
    // gets 3 + 3 + 1 = 7. Teams 2 and 3 follow with 6 and 5, which fixes the order in e.
    EXPECT_FLOAT_EQ(Points.At(1, 33), 3 + 3 + 1);
    EXPECT_FLOAT_EQ(Points.At(2, 33), 2 + 2 + 2);
    EXPECT_FLOAT_EQ(Points.At(3, 33), 1 + 1 + 3);
    EXPECT_EQ(e[1], 1);
    EXPECT_EQ(e[2], 2);
    EXPECT_EQ(e[3], 3);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

} // namespace
