/*
 * Runs the league totals routines against a small database league and compares the results with
 * sums worked out by hand. The routines take their input from shared objects (league info,
 * category formulas, program settings, the database) and write to the shared Team_Stats table and
 * Team_FPTS array. A test therefore changes one of those objects, calls Get_League_Totals again
 * and reads the tables. The last test queries the target team's and the pool's totals directly, on
 * its own set of players.
 */
#include "support/formula.h"
#include "money_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/league_totals.h"
#include "engine/value_module.h"
#include "support/test_support.h"
#include "data/league_class.h"
#include "app/program_settings_class.h"

#include <gtest/gtest.h>

namespace {

using Money_Fixture::League;
using Money_Fixture::Stats;
using Value_Module::Team_Stats;

LeagueClass &Info()
{
    // Dereferenced on each call rather than cached, because every new League installs a new
    // object. A League must be alive when this is called.
    return *Global_Module::League_Info;
}

// Categories: 1 points, 2 field-goal share, 3 turnovers.
// Team 1: two drafted players, an unfrozen one, a bench one and one without
// statistics. Team 2: an unfrozen player only. Team 3: one player whose value
// is far below replacement. Team 4: nobody.
class LeagueTotalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The message list outlives a single test, so it is emptied here for the checks that
        // expect no messages or an exact list.
        Test_Support::Messages().Clear();
        league.Add_Player(1, Stats{20, 50, 100, 40, 80, 10});
        league.Roster(1, 1, 2, 10);
        league.Add_Player(2, Stats{10, 30, 50, 20, 50, 5});
        league.Roster(2, 1, 1, 10);
        league.Add_Player(3, Stats{5, 20, 1000, 100, 100, 100});
        league.Roster(3, 1, 0, 0);
        league.Add_Player(4, Stats{5, 20, 1000, 100, 100, 100});
        // Slot 17 is the first bench slot, so this player's large numbers show up in a total only
        // when the bench counts.
        league.Roster(4, 1, 5, 1, 17);
        league.Add_Player_Without_Stats(5);
        league.Roster(5, 1, 2, 1);
        league.Add_Player(6, Stats{30, 10, 500, 1, 2, 3});
        league.Roster(6, 2, 0, 0);
        league.Add_Player(7, Stats{-8500, -40, 7, 0, 0, 2});
        league.Roster(7, 3, 2, 1);
        Team_Stats.Resize(4, 17);
    }
    void Expect_Row(int64_t team, float pts, float fg, float to)
    {
        SCOPED_TRACE(testing::Message() << "team " << team);
        EXPECT_FLOAT_EQ(Team_Stats.At(team, 0), 0);
        EXPECT_FLOAT_EQ(Team_Stats.At(team, 1), pts);
        EXPECT_FLOAT_EQ(Team_Stats.At(team, 2), fg);
        EXPECT_FLOAT_EQ(Team_Stats.At(team, 3), to);
    }
    // Constructed before SetUp runs and destroyed after each test, so changes a test makes to the
    // league info, formulas or settings end with it.
    League league;
};

TEST_F(LeagueTotalsTest, TotalsOfCountedPlayers)
{
    Team_Stats.At(1, 5) = 9.0f;
    Value_Module::Get_League_Totals();
    // Players 1 and 2 count: 100 + 50 points, 10 + 5 turnovers. The share is the ratio of the
    // sums, (40 + 20) / (80 + 50) = 60 / 130, not the mean of 0.5 and 0.4.
    Expect_Row(1, 150, 60.0f / 130, 15);
    Expect_Row(2, 0, 0, 0);
    // Far below replacement is still a team with players: its totals load.
    Expect_Row(3, 7, 0, 2);
    Expect_Row(4, 0, 0, 0);
    EXPECT_FLOAT_EQ(Team_Stats.At(1, 5), 9.0f) << "columns past the categories are not written";
    for (size_t t = 1; t <= 4; ++t)
        EXPECT_FLOAT_EQ(Info().Team_FPTS[t], 0) << "not a fantasy-points league";

    // Setting this flag brings in bench player 4: 150 + 1000 points, (60 + 100) / (130 + 100) for
    // the share, 15 + 100 turnovers. Unfrozen player 3 has the same numbers and still stays out.
    Info().Roster_Position_Totals[11] = true;
    Value_Module::Get_League_Totals();
    Expect_Row(1, 1150, 160.0f / 230, 115);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(LeagueTotalsTest, PresenceOfPlayersNotTheSizeOfTheValueDecides)
{
    // Team 3 has one counted player worth -8500. The total must come back as that number, so that
    // a very low sum is not mistaken for a team without players, which gives an empty optional.
    const std::optional<Db::RecordSet> rs = Value_Module::Query_Stat_Value_Recordset(3);
    ASSERT_TRUE(rs);
    const std::optional<double> value =
        Value_Module::Query_Recordset_Total(rs, QStringLiteral("Value_Total"));
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(*value, -8500);
    EXPECT_FALSE(Value_Module::Query_Recordset_Total(Value_Module::Query_Stat_Value_Recordset(2),
                                                     QStringLiteral("Value_Total")))
        << "a team of unfrozen players only has no counted players";
    EXPECT_FALSE(Value_Module::Query_Recordset_Total(std::nullopt, QStringLiteral("Value_Total")));
}

TEST_F(LeagueTotalsTest, FantasyPointsOnlyInAFantasyPointsLeague)
{
    // Under method 5, team 1 gets 50 + 30 = 80 from the Points of players 1 and 2. Team 3's sum is
    // -40 and is stored as 0. The other two methods give 0 for both teams.
    struct Case {
        int64_t method;
        float team1, team3;
    } cases[] = {{5, 80, 0}, {7, 0, 0}, {1, 0, 0}};
    for (const Case &c : cases) {
        Info().Valuation_Method = c.method;
        // A value the routine would not produce is put in first, so the zeros checked below prove
        // that the call wrote them.
        Info().Team_FPTS.fill(-1.0f);
        Value_Module::Get_League_Totals();
        EXPECT_FLOAT_EQ(Info().Team_FPTS[1], c.team1) << c.method;
        EXPECT_FLOAT_EQ(Info().Team_FPTS[3], c.team3) << "a negative sum leaves 0";
        EXPECT_FLOAT_EQ(Info().Team_FPTS[4], 0);
    }
}

TEST_F(LeagueTotalsTest, TradeScreenCountsPlayersForTheReceivingTeam)
{
    // Only Owner_Trade changes and Owner stays 1, so player 2's 50 points go to team 4 or remain
    // with team 1 depending on which column is used.
    ASSERT_TRUE(
        league.Db().Execute(QStringLiteral("UPDATE Rosters SET Owner_Trade = 4 WHERE Player_Index = 2")));
    ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
    struct Case {
        bool screen, standings;
        float team1, team4;
    } cases[] = {{true, true, 100, 50}, {true, false, 150, 0}, {false, true, 150, 0}};
    // Both settings must be on for the trade to count: team 1 then keeps 100 and team 4 gets 50.
    // With either one off, team 1 has its full 150.
    for (const Case &c : cases) {
        settings.Trade_Screen = c.screen;
        settings.Trade_Standings = c.standings;
        Value_Module::Get_League_Totals();
        EXPECT_FLOAT_EQ(Team_Stats.At(1, 1), c.team1);
        EXPECT_FLOAT_EQ(Team_Stats.At(4, 1), c.team4);
    }
}

TEST_F(LeagueTotalsTest, RatioWithNegligibleDenominatorIsZero)
{
    Value_Module::BCAT->Denom[2] =
        Test_Support::Formula(QStringLiteral("(FGA * 0.0000001)")); // 130 attempts weigh 0.000013
    Value_Module::Get_League_Totals();
    EXPECT_FLOAT_EQ(Team_Stats.At(1, 2), 60 / 0.000013f);
    // Now 130 attempts weigh 0.0000013, a tenth of the previous denominator, and the ratio becomes
    // 0 instead of a huge number. The cutoff lies somewhere between the two.
    Value_Module::BCAT->Denom[2] = Test_Support::Formula(QStringLiteral("(FGA * 0.00000001)"));
    Value_Module::Get_League_Totals();
    EXPECT_FLOAT_EQ(Team_Stats.At(1, 2), 0);
}

TEST_F(LeagueTotalsTest, FailuresLeaveZerosOrReportTheRoutine)
{
    // A category naming a column this season's table lacks: every statement is rejected, silently.
    Value_Module::BCAT->Numer[1] = Test_Support::Formula(QStringLiteral("AST"));
    // Under this method team 1 would have 80 fantasy points, so the 0 below comes from the
    // rejected statement and not from the kind of league.
    Info().Valuation_Method = 5;
    Value_Module::Get_League_Totals();
    Expect_Row(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(Info().Team_FPTS[1], 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // A table not sized for the league: each team past it is reported.
    Value_Module::BCAT->Numer[1] = Test_Support::Formula(QStringLiteral("PTS"));
    // The league still has four teams but the table has one row. Team 1 loads as usual, and teams
    // 2, 3 and 4 each add one message.
    Team_Stats.Resize(1, 17);
    Value_Module::Get_League_Totals();
    EXPECT_FLOAT_EQ(Team_Stats.At(1, 1), 150);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(3, QStringLiteral("Error in Value_Module.Load_Team_Stats")));
}

// Each player scores a distinct power of two in points, so a set's points sum
// names exactly who is in it. The league's pool is NBA teams 1 to 3.
TEST(TargetTotals, PlayerSets)
{
    Test_Support::Messages().Clear();
    League league;
    struct Row {
        int64_t pts;
        double value;
        int64_t owner, keeper, slot, status, nba, lp;
    } rows[] = {
        {1, 0.3, 1, 2, 0, 0, 1, 0},  // own team, below the threshold
        {2, 10, 1, 5, 17, 0, 1, 0},  // own bench player
        {4, 0.5, 2, 2, 0, 0, 1, 0},  // exactly the threshold
        {8, 0.49, 0, 0, 0, 0, 1, 0}, // just below it, undrafted
        {16, 5, 0, 0, 0, 0, 9, 0},   // outside the pool
        {32, 5, 0, 0, 0, 0, 9, 1},   // outside the pool but always kept in it
        {64, 5, 2, 2, 0, 4, 1, 0},   // "DEV", owned
        {128, 5, 2, 2, 0, 0, 9, 0},  // owned, outside the pool
        {256, 5, 1, 2, 0, 0, 9, 0},  // own team, outside the pool
        {512, 5, 2, 3, 0, 0, 1, 0},  // topper
        {1024, 5, 1, 0, 0, 0, 1, 0}, // own unfrozen player
    };
    int64_t index = 1;
    for (const Row &r : rows) {
        Stats s;
        s.Value = r.value;
        s.PTS = r.pts;
        s.FGM = 1;
        s.FGA = 2;
        s.Status = r.status;
        s.NBA = r.nba;
        s.LP = r.lp;
        league.Add_Player(index, s);
        // Owner 0 stands for an undrafted player, who gets no roster row at all.
        if (r.owner > 0)
            league.Roster(index, r.owner, r.keeper, 1, r.slot);
        ++index;
    }
    auto pointsOf = [](int64_t set) {
        const std::optional<Db::RecordSet> rs = Value_Module::Query_Stat_Totals_Recordset(set);
        EXPECT_TRUE(rs);
        if (!rs)
            return -1.0;
        EXPECT_EQ(rs->RowCount(), 1);
        EXPECT_EQ(rs->Columns(),
                  QStringList({QStringLiteral("BCAT_Numer_1"), QStringLiteral("BCAT_Numer_2"),
                               QStringLiteral("BCAT_Denom_2"), QStringLiteral("BCAT_Numer_3")}));
        return rs->Double(QStringLiteral("BCAT_Numer_1"));
    };
    // Set 0 is the target team's frozen, active players. Neither the threshold nor the pool
    // matters: 1 is worth only 0.3 and 256 is outside the pool, yet both count.
    EXPECT_EQ(pointsOf(0), 1 + 256);
    // Set 1 takes players of either team with keeper 2 or 5, in the pool and worth at least 0.5.
    // The topper (512) and the unfrozen player (1024) drop out.
    EXPECT_EQ(pointsOf(1), 2 + 4 + 64);
    // Set 2 ignores rosters: it takes players worth at least 0.5 who are in the pool or always
    // kept in it. Status 4 removes 64, which set 1 accepts.
    EXPECT_EQ(pointsOf(2), 2 + 4 + 32 + 512 + 1024);
    Info().Roster_Position_Totals[11] = true;
    EXPECT_EQ(pointsOf(0), 1 + 2 + 256) << "the own bench counts with the bench totals";

    // Team 3 has no roster rows here, so the query sums over nothing and must still return one
    // row.
    Info().Target_Team = 3;
    const std::optional<Db::RecordSet> empty = Value_Module::Query_Stat_Totals_Recordset(0);
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->RowCount(), 1);
    for (int c = 0; c < 4; ++c) {
        EXPECT_FALSE(empty->Value(c).isNull()) << "a sum over no players is 0, never null";
        EXPECT_EQ(empty->Double(c), 0);
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    Info().Number_Active_Stat_Categories = 0;
    EXPECT_FALSE(Value_Module::Query_Stat_Totals_Recordset(1)) << "no category: the statement is rejected";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    // Unlike the rejected statement above, a missing league object is reported. This has to come
    // last, since Info() dereferences the same pointer.
    Global_Module::League_Info.reset();
    EXPECT_FALSE(Value_Module::Query_Stat_Totals_Recordset(1));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(QStringLiteral("Error in Value_Module.Query_Stat_Totals_Recordset")));
}

} // namespace
