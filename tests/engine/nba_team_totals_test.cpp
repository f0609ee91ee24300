// Each NBA team's summed statistics: who counts, the ratios and their zero
// divisors, and teams without counted players.
#include "support/loaded_league.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/nba_team_totals.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a loaded league whose season figures are rewritten, so that six chosen
// players cover the cases: counted, counted with zeros, free agent, no team and no statistics row.
class NBATeamTotalsTest : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
        const QString y = QString::number(Global_Module::Current_Year);
        // Players 1 and 2 on team 2, 3 on team 1 without games or shots, 4 a
        // free agent and 5 without a team (both with figures), 6 on team 3 with
        // no statistics row.
        Run(QStringLiteral(
                "UPDATE Players SET NBA%1 = CASE PlayerIndex WHEN 1 THEN 2 WHEN 2 THEN 2 WHEN 3 THEN 1 "
                "WHEN 4 THEN 31 WHEN 5 THEN 0 ELSE 3 END")
                .arg(y));
        // The whole season is zeroed first, so only the rows filled below can add to a total.
        Run(QStringLiteral(
                "UPDATE bstats%1 SET GP = 0, MINUTES = 0, FGA = 0, FGM = 0, FTA = 0, FTM = 0, TPA = 0, "
                "TPM = 0, REB = 0, AST = 0, STL = 0, BLK = 0, TRN = 0, PF = 0, PTS = 0")
                .arg(y));
        // FGM, FTA, FTM and GP depend on StatIndex, so a sum cannot pass by doubling one row: FGM
        // is 8 for player 1 and 9 for player 2, together 17.
        Run(QStringLiteral(
                "UPDATE bstats%1 SET GP = 10 * StatIndex, MINUTES = 300, FGA = 20, FGM = 7 + StatIndex, "
                "FTA = 1 + StatIndex, FTM = StatIndex, TPA = 2, TPM = 1, REB = 40, AST = 11, STL = 3, "
                "BLK = 2, TRN = 5, PF = 9, PTS = 100 WHERE StatIndex IN (1, 2, 4, 5)")
                .arg(y));
        // Seven points in zero games: the points must show in team 1's line while its average,
        // having no divisor, reads 0.0.
        Run(QStringLiteral("UPDATE bstats%1 SET PTS = 7 WHERE StatIndex = 3").arg(y));
        Run(QStringLiteral("DELETE FROM bstats%1 WHERE StatIndex = 6").arg(y));
    }

    static void Run(const QString &sql)
    {
        ASSERT_TRUE(Shared().Execute(sql)) << Shared().ErrorMessage().toStdString();
    }
};

TEST_F(NBATeamTotalsTest, TeamsWithCountedPlayersInTeamOrder)
{
    const auto lines = NBA_Team_Totals::Team_Lines(Shared(), Global_Module::Current_Year);
    ASSERT_TRUE(lines.has_value());
    // Asserted, not expected, because the checks below index the first two lines.
    ASSERT_EQ(lines->size(), 2u)
        << "team 3's only player has no statistics; free agents and no team never count";
    EXPECT_EQ((*lines)[0].join(u'|'),
              QStringLiteral("Atlanta Hawks|0|0|0|0|0.0|0|0|0.0|0|0|0.0|7|0.0|0|0|0|0|0|0"));
    // GP 30, FGM 17 of 40, FTM 3 of 5, TPM 2 of 4, 200 points.
    EXPECT_EQ((*lines)[1].mid(1).join(u'|'),
              QStringLiteral("30|600|40|17|42.5|5|3|60.0|4|2|50.0|200|6.7|80|22|6|4|10|18"));
    EXPECT_EQ((*lines)[1][0].section(u' ', 0, 0), QStringLiteral("Boston"));
    EXPECT_EQ(NBA_Team_Totals::Headings().size(), NBA_Team_Totals::Columns);
}

TEST_F(NBATeamTotalsTest, NoCountedPlayerAndAFailedQuery)
{
    // With everybody on 31, the free agents' number, the result is a present but empty list; only
    // a query that fails gives no value.
    Run(QStringLiteral("UPDATE Players SET NBA%1 = 31").arg(Global_Module::Current_Year));
    const auto none = NBA_Team_Totals::Team_Lines(Shared(), Global_Module::Current_Year);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(NBA_Team_Totals::Team_Lines(Shared(), 1900).has_value()) << "no such season table";
}

TEST(NBATeamTotalsRatio, OneDecimalAndZeroForNoDivisor)
{
    struct Case {
        int64_t Numerator, Divisor;
        double Scale;
        const char *Text;
    };
    // A zero or negative divisor gives 0.0 instead of a division, and a percentage is not capped:
    // 3 of 2 gives 150.0.
    const Case cases[] = {{1, 3, 100, "33.3"}, {2, 3, 100, "66.7"}, {5, 0, 100, "0.0"},
                          {5, -2, 1, "0.0"},   {7, 2, 1, "3.5"},    {3, 2, 100, "150.0"}};
    for (const Case &c : cases)
        EXPECT_EQ(NBA_Team_Totals::Ratio_Text(c.Numerator, c.Divisor, c.Scale), QLatin1String(c.Text))
            << c.Numerator << "/" << c.Divisor;
}

} // namespace
