/*
 * Checks the money figures a league keeps for its teams, such as money spent, money left and
 * highest bid, against amounts worked out by hand. The tests build a League, add roster rows where
 * needed, run a Value_Module routine and read the results through Info(), so the League has to
 * exist first. The budget and needs routines fill many of the same arrays, which lets one table of
 * expected figures serve both.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "engine/budget.h"
#include "support/test_support.h"
#include "data/league_class.h"

#include <gtest/gtest.h>

namespace {

using Money_Fixture::League;

// Looks the league up afresh on every call, so League_Info must not be empty when this is used.
LeagueClass &Info()
{
    return *Global_Module::League_Info;
}

class BudgetTest : public ::testing::Test {
protected:
    // The message recorder outlives a single test; without this, a check for no messages could
    // fail on an earlier test's error.
    void SetUp() override { Test_Support::Messages().Clear(); }
};

TEST_F(BudgetTest, SpotsToFillFollowTheBudgetFlags)
{
    League league;
    // Flag 11 adds the two bench places and flag 12 the one reserve place to the ten active spots:
    // 10 + 2 + 1 = 13.
    struct Case {
        bool bench, reserve;
        int64_t needed;
    } cases[] = {{false, false, 10}, {true, false, 12}, {false, true, 11}, {true, true, 13}};
    for (const Case &c : cases) {
        Info().Roster_Position_Budget[11] = c.bench;
        Info().Roster_Position_Budget[12] = c.reserve;
        EXPECT_EQ(Value_Module::Number_Players_Needed(), c.needed);
    }
    // Without a league the routine reports an error and returns 0. This comes last because Info()
    // has nothing to return afterwards.
    Global_Module::League_Info.reset();
    EXPECT_EQ(Value_Module::Number_Players_Needed(), 0);
    EXPECT_TRUE(
        Test_Support::Messages().Contains(QStringLiteral("Error in Value_Module.Number_Players_Needed")));
}

// Ten active spots, a budget of 250 and a minimum bid of 1. Team 1 has no
// players, team 2 overspent on one player, team 3 has one open spot, team 4
// is full. Both the budget and the needs routines give these figures.
class TeamMoneyTest : public BudgetTest {
protected:
    void SetUp() override
    {
        BudgetTest::SetUp();
        league.Add_Player(1, 50);
        league.Roster(1, 2, 2, 300);
        // Nine players at 20 make 180 spent and 70 left; at 22 each they are worth 198, which the
        // ETV check relies on.
        for (int64_t p = 100; p < 109; ++p) {
            league.Add_Player(p, 22);
            league.Roster(p, 3, 2, 20);
        }
        league.Fill_Active(4, 20, 25);
        Info().Team_Avail[0] = 123.0f;
    }
    League league;
};

struct Expected {
    int64_t slots;
    float spent, avail, avg, max;
};
// Indexed by team number, hence the empty first entry. The average is the money left over the open
// spots, and the maximum keeps back 1 for each other open spot: team 1 has 250 / 10 = 25 and 250 -
// 9 = 241, team 2 has -50 / 9 and -50 - 8 = -58. A full team gets 0 for both, even with 50 left.
const Expected Team_Figures[] = {
    {}, {0, 0, 250, 25, 241}, {1, 300, -50, -50.0f / 9, -58}, {9, 180, 70, 70, 70}, {10, 200, 50, 0, 0},
};

void Expect_Team_Figures()
{
    for (size_t t = 1; t <= 4; ++t) {
        SCOPED_TRACE(testing::Message() << "team " << t);
        const Expected &e = Team_Figures[t];
        EXPECT_EQ(Info().Team_Slots[t], e.slots);
        EXPECT_FLOAT_EQ(Info().Team_Spent[t], e.spent);
        EXPECT_FLOAT_EQ(Info().Team_Avail[t], e.avail);
        EXPECT_FLOAT_EQ(Info().Team_AVG[t], e.avg);
        EXPECT_FLOAT_EQ(Info().Team_Max[t], e.max);
    }
    EXPECT_FLOAT_EQ(Info().Team_Avail[0], 123.0f) << "element 0 is no team";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(TeamMoneyTest, BudgetFigures)
{
    Info().Inflation_Total = 1.25f;
    Value_Module::Get_Budget_Info();
    Expect_Team_Figures();
    const LeagueClass &i = Info();
    EXPECT_EQ(i.Team_Active[4], 10);
    EXPECT_FLOAT_EQ(i.Team_Value[2], 50);
    EXPECT_FLOAT_EQ(i.Team_Profit[2], -250);
    EXPECT_FLOAT_EQ(i.Team_Profit[4], 50);
    EXPECT_FLOAT_EQ(i.Team_ETV[1], 200) << "250 at a factor of 1.25";
    // ETV is the value of the players held plus the money left divided by the factor: 198 + 56 =
    // 254.
    EXPECT_FLOAT_EQ(i.Team_ETV[3], 198 + 70 / 1.25f);

    // A factor of 0.8 or less, 0 included, is taken as 0.8.
    for (float factor : {0.8f, 0.5f, 0.0f}) {
        Info().Inflation_Total = factor;
        Value_Module::Get_Budget_Info();
        EXPECT_FLOAT_EQ(i.Team_ETV[1], 312.5f) << factor;
    }
}

TEST_F(TeamMoneyTest, DraftNeedsFigures)
{
    Info().Team_ETV[1] = 77.0f;
    Value_Module::Get_Draft_Needs_Info();
    Expect_Team_Figures();
    EXPECT_FLOAT_EQ(Info().Team_ETV[1], 77.0f) << "the needs leave value and ETV alone";
}

// Three counted bench places make 13 spots. Four players at 25 and one on the bench at 20 cost 120
// of 260; the 140 left over 8 open spots averages 17.5, and 140 - 7 = 133.
TEST_F(BudgetTest, WorkedExampleWithCountedBench)
{
    League league;
    Info().Team_Budget[1] = 260.0f;
    Info().Bench_Team = 3;
    Info().Roster_End[8] = 19;
    Info().Roster_Position_Budget[11] = true;
    for (int64_t p = 1; p <= 4; ++p) {
        league.Add_Player(p, 10);
        league.Roster(p, 1, 2, 25);
    }
    league.Add_Player(5, 10);
    league.Roster(5, 1, 5, 20, 17);
    // The second routine runs over the first one's results, so it must start its totals again
    // instead of adding to them.
    for (auto routine : {&Value_Module::Get_Budget_Info, &Value_Module::Get_Draft_Needs_Info}) {
        routine();
        EXPECT_EQ(Info().Team_Slots[1], 5);
        EXPECT_EQ(Info().Team_Bench[1], 1);
        EXPECT_FLOAT_EQ(Info().Team_Avail[1], 140);
        EXPECT_FLOAT_EQ(Info().Team_AVG[1], 17.5f);
        EXPECT_FLOAT_EQ(Info().Team_Max[1], 133);
    }
}

TEST_F(BudgetTest, WhatEachRoutineCounts)
{
    League league;
    // Bench salaries do not count: a bench-paid player costs money but fills
    // no counted spot; a no-cost player fills a spot for nothing; topper and
    // unfrozen players count nowhere; a player without statistics costs money
    // only in the needs figures.
    league.Add_Player(1, 10);
    league.Roster(1, 1, 6, 5, 17);
    league.Add_Player(2, 10);
    league.Roster(2, 1, 4, 9);
    league.Add_Player(3, 10);
    league.Roster(3, 1, 3, 40);
    league.Add_Player(4, 10);
    league.Roster(4, 1, 0, 40);
    league.Add_Player_Without_Stats(5);
    league.Roster(5, 1, 2, 11);

    Value_Module::Get_Budget_Info();
    EXPECT_EQ(Info().Team_Bench[1], 0);
    EXPECT_EQ(Info().Team_Active[1], 2)
        << "of four active rows only no cost and the player without statistics fill slots";
    EXPECT_EQ(Info().Team_Slots[1], 2);
    EXPECT_FLOAT_EQ(Info().Team_Spent[1], 5);
    EXPECT_FLOAT_EQ(Info().Team_AVG[1], 245.0f / 8);

    Value_Module::Get_Draft_Needs_Info();
    EXPECT_EQ(Info().Team_Slots[1], 2);
    // The salary of 11 now counts too: 5 + 11 = 16 leaves 234, less 7 for the other open spots.
    EXPECT_FLOAT_EQ(Info().Team_Spent[1], 16);
    EXPECT_FLOAT_EQ(Info().Team_Max[1], 234 - 7);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(BudgetTest, NoTeamsAndBadOwners)
{
    League league(0);
    Info().Team_Avail[1] = 9.0f;
    Value_Module::Get_Budget_Info();
    Value_Module::Get_Draft_Needs_Info();
    EXPECT_FLOAT_EQ(Info().Team_Avail[1], 9.0f) << "no team, nothing computed";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // A roster row of a team past the per-team arrays is refused, not written
    // beyond them.
    Info().Number_Teams = 2;
    league.Add_Player(1, 10);
    league.Roster(1, 31, 2, 5);
    Value_Module::Get_Budget_Info();
    Value_Module::Get_Draft_Needs_Info();
    // One message per routine, in call order; the error is reported and does not reach the caller.
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList({QStringLiteral("Error in Value_Module.Get_Budget_Info"),
                           QStringLiteral("Error in Value_Module.Get_Draft_Needs_Info")}));
}

} // namespace
