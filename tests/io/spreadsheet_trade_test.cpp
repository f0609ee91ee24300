// The trade spreadsheet: the trade screen's comparison written side by side,
// opened once saved, and nothing saved or opened when the comparison fails.
#include "export_fixture.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "io/spreadsheet_exports.h"

#include <gtest/gtest.h>

namespace {

using namespace Utility_Functions;

// Swaps the function that opens a saved trade for one that records the path, so nothing is
// launched and the tests can see what would have been opened.
class Trade_Export : public Export_Test, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The base comes first, since it loads the league whose two trade teams are set below.
        Export_Test::SetUp();
        saved_ = Open_Saved_Trade();
        Open_Saved_Trade() = [this](const QString &path) { opened << path; };
        League().Trade1 = 1;
        League().Trade2 = 2;
    }
    void TearDown() override
    {
        // The replacement holds this fixture's address, so it must be gone before the fixture is
        // destroyed.
        Open_Saved_Trade() = saved_;
        Export_Test::TearDown();
    }
    // Puts a player into the comparison on the side of `team`.
    void Mark(int player, int team, int position = 0)
    {
        Run(QStringLiteral(
                "INSERT INTO Trade_Eval (PlayerIndex, Position, Team, DestTeam) VALUES (?, ?, ?, 0)"),
            {player, position, team});
    }
    QString Path() const { return Out(QStringLiteral("My League Trade") + (GetParam() ? ".xlsx" : ".xls")); }
    QStringList opened;

private:
    Trade_Opener saved_;
};

TEST_P(Trade_Export, TheComparisonStandsSideBySideAndTheFileOpens)
{
    Mark(1, 1);
    Mark(2, 1, 1);
    Mark(4, 2);
    Mark(6, 3); // a team outside the trade
    ASSERT_TRUE(Succeeded(Export_Excel_Trade(1999, GetParam(), out.path())));
    EXPECT_EQ(Texts(), QStringList{Written(Path())});
    EXPECT_EQ(opened, QStringList{Path()});
    const Workbook::Sheet s = Read(Path());
    EXPECT_EQ(s.Text(0, 0), QStringLiteral("Alpha"));
    EXPECT_EQ(s.Text(0, 3), QStringLiteral("B"));
    EXPECT_EQ(s.Text(1, 0), QStringLiteral("Player 1"));
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("30"));
    EXPECT_EQ(s.Text(2, 0), QStringLiteral("Player 2"));
    EXPECT_EQ(s.Text(1, 3), QStringLiteral("A Very Long Player Name"));
    // The figure is the player's value, not his salary: B's roster has him at 5.
    EXPECT_EQ(s.Text(1, 4), QStringLiteral("1234"));
    EXPECT_EQ(s.Text(2, 3), QString());
    // Totals under the rule below the longer list.
    EXPECT_EQ(s.Text(4, 0), QStringLiteral("Total"));
    // Rows 1 and 2 hold the longer list and row 3 the rule, so totals are in row 4. The 50 covers
    // both of Alpha's players.
    EXPECT_EQ(s.Text(4, 1), QStringLiteral("50"));
    EXPECT_EQ(s.Text(4, 4), QStringLiteral("1234"));
    // The net attempts go to the team that receives more of them: the second
    // team receives 100 + 90, the first 70.
    EXPECT_EQ(s.Text(6, 0), QStringLiteral("Gains"));
    EXPECT_EQ(s.Text(7, 0), QStringLiteral("fga"));
    EXPECT_EQ(s.Text(7, 1), QString());
    // 190 - 70 = 120, in the second team's column; the first team's stays empty.
    EXPECT_EQ(s.Text(7, 2), QStringLiteral("120"));
    EXPECT_GE(s.Last_Row(), 8);
}

TEST_P(Trade_Export, ATradeWithoutPlayersIsSavedEmptyAndOpened)
{
    ASSERT_TRUE(Succeeded(Export_Excel_Trade(Global_Module::Current_Year, GetParam(), out.path())));
    EXPECT_EQ(Texts(), QStringList{Written(Path())});
    EXPECT_EQ(opened, QStringList{Path()});
    // Not even the team names are written when there is nobody to compare.
    EXPECT_TRUE(Read(Path()).Is_Empty());
}

TEST_P(Trade_Export, AFailedComparisonSavesAndOpensNothing)
{
    Mark(1, 1);
    // Without the statistics table the comparison itself fails, before there is anything to save.
    Run(QStringLiteral("ALTER TABLE bstats") + QString::number(Global_Module::Current_Year) +
        QStringLiteral(" RENAME TO Gone"));
    EXPECT_FALSE(Succeeded(Export_Excel_Trade(Global_Module::Current_Year, GetParam(), out.path())));
    // One message, from the comparison; no notice of a written file follows it.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Utility_Functions.Export_Trade_Total")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Trade_Export, ::testing::Values(false, true),
                         [](const auto &p) { return p.param ? "Xlsx" : "Xls"; });

} // namespace
