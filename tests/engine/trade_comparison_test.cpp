// The comparison of a proposed trade and the owners after it, on a small
// league: who gives up whom, the amounts by valuation method, the gains per
// category (counted, ratio, less-is-better), and the writes of Owner_Trade.
#include "money_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "engine/trade_comparison.h"
#include "engine/value_module.h"
#include "support/formula.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using Money_Fixture::Stats;
using Trade_Module::Trade_Comparison;

LeagueClass &Info()
{
    return *Global_Module::League_Info;
}

// Team 1: players 1 and 2. Team 2: player 3, player 4 without projections (no
// attempts, 3 turnovers), player 5 without a statistics row. Team 3: player 6.
// Categories: pts (more is better), fg% (FGM / FGA), to (less is better).
class TradeComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Messages().Clear();
        Sql(QStringLiteral("ALTER TABLE Players ADD COLUMN ShortPOS TEXT DEFAULT ''"));
        Sql(QStringLiteral(
            "CREATE TABLE LeagueDB.Trade_Eval (MyRowID INTEGER PRIMARY KEY, PlayerIndex INTEGER "
            "DEFAULT 0, Position INTEGER DEFAULT 0, Team INTEGER DEFAULT 0, DestTeam INTEGER DEFAULT 0)"));
        league.Add_Player(1, Stats{30, 200, 100, 40, 80, 10});
        league.Roster(1, 1, 2, 10);
        league.Add_Player(2, Stats{12.5, 90, 50, 10, 40, 5});
        league.Roster(2, 1, 2, 10);
        league.Add_Player(3, Stats{25, 210, 120, 50, 90, 20});
        league.Roster(3, 2, 2, 10);
        league.Add_Player(4, Stats{1, 0, 0, 0, 0, 3});
        league.Roster(4, 2, 2, 1);
        league.Add_Player_Without_Stats(5);
        league.Roster(5, 2, 2, 1);
        league.Add_Player(6, Stats{9, 9, 70, 30, 60, 1});
        league.Roster(6, 3, 2, 1);
        Sql(QStringLiteral("UPDATE Players SET ShortPOS = 'P' || PlayerIndex"));
        Value_Module::BCAT->Direction[3] = -1;
        Value_Module::BCAT->Format[1] = QStringLiteral("0");
    }
    void Sql(const QString &sql)
    {
        ASSERT_TRUE(league.Db().Execute(sql)) << league.Db().ErrorMessage().toStdString();
    }
    void Trade(int64_t player, int64_t team, int64_t position = 0)
    {
        Sql(QStringLiteral("INSERT INTO Trade_Eval (PlayerIndex, Position, Team) VALUES (%1, %2, %3)")
                .arg(player)
                .arg(position)
                .arg(team));
    }
    static QStringList Names(const Trade_Module::Trade_Side &side)
    {
        QStringList names;
        for (const auto &p : side.Players)
            names << p.Name;
        return names;
    }
    // "row:amount" of each category gain, then of the net attempts.
    static QStringList Gains(const Trade_Comparison &c)
    {
        QStringList gains;
        for (const auto &g : c.Gains)
            gains << QStringLiteral("%1 %2:%3").arg(g.Name).arg(g.Row).arg(g.Amount, 0, 'f', 3);
        gains << QStringLiteral("fga %1:%2").arg(c.FGA.Row).arg(c.FGA.Amount, 0, 'f', 0);
        return gains;
    }
    Money_Fixture::League league;
};

TEST_F(TradeComparisonTest, SidesAndGainsOfATrade)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int64_t, int64_t>> trade; // player, team he leaves
        QStringList side1, side2;
        QStringList gains;
    } cases[] = {
        // Only team 1 gives: every category with an amount stands in row 2 (team 2
        // receives), the turnovers too, since a side without attempts reverses them.
        {"one-sided",
         {{1, 1}},
         {"Player 1"},
         {},
         {"pts 2:100.000", "fg% 2:0.500", "to 2:10.000", "fga 2:80"}},
        {"two-sided",
         {{1, 1}, {2, 1}, {3, 2}},
         {"Player 1", "Player 2"},
         {"Player 3"},
         {"pts 2:30.000", "fg% 1:0.139", "to 2:5.000", "fga 2:30"}},
        // No attempts on either side: the ratio is 0 on both sides, and the
        // turnovers are reversed twice, so they stay as computed.
        {"no attempts", {{4, 2}}, {}, {"Player 4"}, {"pts 0:0.000", "fg% 0:0.000", "to 2:3.000", "fga 0:0"}},
        // A player without statistics is left out; team 3's row is not counted.
        {"missing player and other team",
         {{5, 2}, {3, 2}, {6, 3}},
         {},
         {"Player 3"},
         {"pts 1:120.000", "fg% 1:0.556", "to 1:20.000", "fga 1:90"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sql(QStringLiteral("DELETE FROM Trade_Eval"));
        for (const auto &[player, team] : c.trade)
            Trade(player, team);
        Trade_Comparison comparison;
        ASSERT_EQ(Trade_Module::Compare_Trade(1, 2, comparison), Outcome::Done);
        EXPECT_EQ(Names(comparison.Sides[0]), c.side1);
        EXPECT_EQ(Names(comparison.Sides[1]), c.side2);
        EXPECT_EQ(Gains(comparison), c.gains);
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(TradeComparisonTest, AmountsAreFantasyPointsInBothFantasyMethods)
{
    Trade(1, 1);
    Trade(2, 1);
    Trade(3, 2);
    struct Case {
        int64_t method;
        double player1;
        float total1, total2;
    } cases[] = {{5, 200, 290, 210}, {7, 200, 290, 210}, {1, 30, 42.5f, 25}, {8, 30, 42.5f, 25}};
    for (const Case &c : cases) {
        Info().Valuation_Method = c.method;
        Trade_Comparison comparison;
        ASSERT_EQ(Trade_Module::Compare_Trade(1, 2, comparison), Outcome::Done);
        EXPECT_DOUBLE_EQ(comparison.Sides[0].Players.at(0).Amount, c.player1) << c.method;
        EXPECT_FLOAT_EQ(comparison.Sides[0].Amount_Total, c.total1) << c.method;
        EXPECT_FLOAT_EQ(comparison.Sides[1].Amount_Total, c.total2) << c.method;
    }
}

TEST_F(TradeComparisonTest, PlayersFollowTheirPositionAndAFieldGoalAttemptsCategoryHasNoGain)
{
    Trade(2, 1, 0);
    Trade(1, 1, 1);
    Info().Number_Active_Stat_Categories = 4;
    ValueParamClass &bcat = *Value_Module::BCAT;
    bcat.Name[4] = QStringLiteral("FGA");
    bcat.Numer[4] = Test_Support::Formula(QStringLiteral("FGA"));
    bcat.Type[4] = 1;
    bcat.Direction[4] = 1;
    Trade_Comparison comparison;
    ASSERT_EQ(Trade_Module::Compare_Trade(1, 2, comparison), Outcome::Done);
    EXPECT_EQ(Names(comparison.Sides[0]), (QStringList{"Player 2", "Player 1"}));
    EXPECT_EQ(comparison.Sides[0].Players.at(0).Short_Pos, QStringLiteral("P2"));
    ASSERT_EQ(comparison.Gains.size(), 3u) << "the attempts are the net column already";
    EXPECT_EQ(comparison.Gains.back().Name, QStringLiteral("to"));
}

TEST_F(TradeComparisonTest, EmptyTradeAndUnreadableFigures)
{
    Trade(6, 3);
    Trade_Comparison comparison;
    EXPECT_EQ(Trade_Module::Compare_Trade(1, 2, comparison), Outcome::Not_Found)
        << "only another team's rows";
    EXPECT_TRUE(comparison.Sides[0].Players.empty());

    Trade(1, 1);
    // A checked formula naming a season column this statistics table lacks.
    Value_Module::BCAT->Numer[1] = Test_Support::Formula(QStringLiteral("REB"));
    EXPECT_EQ(Trade_Module::Compare_Trade(1, 2, comparison), Outcome::Failed);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << "the caller reports it";
}

class TradeOwnersTest : public TradeComparisonTest {
protected:
    // Owner_Trade of players 1 to 6.
    std::vector<int64_t> Owners()
    {
        std::vector<int64_t> owners;
        Db::RecordSet rs = league.Db().Query(
            QStringLiteral("SELECT Owner_Trade FROM Rosters WHERE Player_Index > 0 ORDER BY Player_Index"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            owners.push_back(rs.Int(0));
        return owners;
    }
};

TEST_F(TradeOwnersTest, TradedPlayersGoToTheOtherTradeTeam)
{
    Trade(1, 1);
    Trade(3, 2);
    Trade(6, 3); // a team that is not a trade team now
    Sql(QStringLiteral("UPDATE Rosters SET Owner_Trade = 4 WHERE Player_Index = 2")); // left from before
    ASSERT_EQ(Trade_Module::Apply_Trade_Owners(1, 2), Outcome::Done);
    EXPECT_EQ(Owners(), (std::vector<int64_t>{2, 1, 1, 2, 2, 3}));

    // The pair is taken as it stands, whatever team numbers the league holds.
    Sql(QStringLiteral("UPDATE Trade_Eval SET Team = 45 WHERE PlayerIndex = 3"));
    ASSERT_EQ(Trade_Module::Apply_Trade_Owners(1, 45), Outcome::Done);
    EXPECT_EQ(Owners(), (std::vector<int64_t>{45, 1, 1, 2, 2, 3}));

    ASSERT_EQ(Trade_Module::Clear_Trade(), Outcome::Done);
    EXPECT_EQ(Owners(), (std::vector<int64_t>{1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(league.Db().Scalar(QStringLiteral("SELECT Count(*) FROM Trade_Eval")).toLongLong(), 0);
}

TEST_F(TradeOwnersTest, RefusedWritesChangeNothing)
{
    Trade(1, 1);
    Sql(QStringLiteral("CREATE TRIGGER LeagueDB.No_Owner BEFORE UPDATE OF Owner_Trade ON Rosters "
                       "WHEN NEW.Player_Index = 1 BEGIN SELECT RAISE(ABORT, 'no'); END"));
    Sql(QStringLiteral("UPDATE Rosters SET Owner_Trade = 4 WHERE Player_Index = 3"));
    EXPECT_EQ(Trade_Module::Apply_Trade_Owners(1, 2), Outcome::Failed);
    EXPECT_EQ(Owners(), (std::vector<int64_t>{1, 1, 4, 2, 2, 3})) << "player 3's reset is not kept either";

    // Clear deletes the trade, then resets the owners; the refused reset
    // takes the deletion back with it.
    Sql(QStringLiteral("DROP TRIGGER LeagueDB.No_Owner"));
    Sql(QStringLiteral("CREATE TRIGGER LeagueDB.No_Reset BEFORE UPDATE OF Owner_Trade ON Rosters "
                       "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_EQ(Trade_Module::Clear_Trade(), Outcome::Failed);
    EXPECT_EQ(league.Db().Scalar(QStringLiteral("SELECT Count(*) FROM Trade_Eval")).toLongLong(), 1);
    EXPECT_EQ(Owners(), (std::vector<int64_t>{1, 1, 4, 2, 2, 3}));
}

} // namespace
