/*
 * Builds the cheat sheet and the team totals from a loaded test league and checks the cells, rules
 * and page counts that come back. A test first changes player rows, report options or print
 * settings, then calls Build, then reads the pages through the Page_Probe functions. Rows hands
 * out pointers into the pages, so the Pages value has to stay alive while they are read. The
 * totals tests also check the signed number pattern on its own, without a page.
 */
#include "report_fixture.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "engine/league_totals.h"
#include "engine/value_module.h"
#include "reports/report_format.h"
#include "reports/rpt_cheat_sheet.h"
#include "reports/rpt_totals.h"

using namespace Page_Probe;

namespace {

class Cheat_Sheet : public Report_Test {
protected:
    Reports::Pages Build() { return rptCheatSheet().CreateItemReport(Shared(), true); }
    // Column k's name at rank r (from 1), across pages.
    static QString Name_At(const Reports::Pages &pages, int rank, int k)
    {
        // A row holds the rank, then a figure and a name for each column, so column k's name is
        // cell 2 * k: cell 2 for the point guards, cell 4 for the shooting guards.
        for (const auto &page : pages)
            for (const auto *row : Rows(*page))
                if (Cells(*row).at(0) == QString::number(rank))
                    return Cells(*row).at(2 * k);
        // A rank that is not found yields a text no player bears, so the comparison fails with a
        // readable value.
        return QStringLiteral("<none>");
    }
};

// Positions cycle PG, SG, SF, PF, CT, "PG SG"; player i is worth 1000 - i.
TEST_F(Cheat_Sheet, PlayersStandInEachOfTheirColumnsByValue)
{
    Sql("UPDATE Players SET Position = 'XX' WHERE PlayerIndex = 3");
    const Reports::Pages pages = Build();
    EXPECT_EQ(Name_At(pages, 1, 1), "Player_1");
    EXPECT_EQ(Name_At(pages, 2, 1), "Player_6");
    EXPECT_EQ(Name_At(pages, 1, 2), "Player_2");
    EXPECT_EQ(Name_At(pages, 2, 2), "Player_6");
    // Player 3 plays no listed position: the small forwards start with player 9.
    EXPECT_EQ(Name_At(pages, 1, 3), "Player_9");
    // 117 players in the pool: PG and SG hold 39 each, the other columns fewer.
    const auto last = Rows(*pages.back());
    EXPECT_EQ(Cells(*last.back()).at(0), "39");
    // Cell 10 is the name in the fifth column, which has run out by rank 39 and is filled up with
    // an empty text.
    EXPECT_EQ(Cells(*last.back()).at(10), "");
    EXPECT_EQ(Captions(*pages[0]).mid(0, 3), (QStringList{"#", "", "Point Guard"}));
}

TEST_F(Cheat_Sheet, TheValueChoiceChangesTheFiguresNotTheOrder)
{
    Sql(QStringLiteral("UPDATE bstats%1 SET Inflated = 2000, Points = 7").arg(Global_Module::Current_Year));
    // 993.5 lies below player 6's 994 and above player 13's 987, so players 7 and 12 tie for ranks
    // 3 and 4 among the point guards.
    Sql(QStringLiteral("UPDATE bstats%1 SET Value = 993.5 WHERE StatIndex IN (7, 12)")
            .arg(Global_Module::Current_Year));
    // The higher index gets the earlier name: Abe (12) has to come before Zed (7), which an order
    // by index would reverse.
    Sql("UPDATE Players SET PlayerName = 'Zed' WHERE PlayerIndex = 7");
    Sql("UPDATE Players SET PlayerName = 'Abe' WHERE PlayerIndex = 12");
    const QString format = League().Bid_Display_Format;
    // Choice 0 prints Inflated, 1 prints Value and 2 prints Points. Player 1's Value is still 1000
    // - 1 = 999.
    const std::pair<int64_t, double> choices[] = {{0, 2000}, {1, 999}, {2, 7}};
    for (const auto &[choice, figure] : choices) {
        options.Value = choice;
        const Reports::Pages pages = Build();
        const QStringList first = Cells(*Rows(*pages[0]).front());
        EXPECT_EQ(first.at(1), Reports::Pattern(figure, format)) << choice;
        EXPECT_EQ(first.at(2), "Player_1");
        // Equal values stand in the order of their names.
        EXPECT_EQ(Name_At(pages, 2, 1), "Player_6");
        EXPECT_EQ(Name_At(pages, 3, 1), "Abe");
        EXPECT_EQ(Name_At(pages, 4, 1), "Zed");
    }
}

TEST_F(Cheat_Sheet, RanksPerPageAndRulesAboveEveryTenth)
{
    Sql("UPDATE Players SET Position = 'PG'");
    const Reports::Pages pages = Build();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Rows(*pages[0]).size(), 67u); // letter portrait at 9 points
    // The first page ends at rank 67, so the second opens at 68 and carries the remaining 50 of
    // the 117.
    EXPECT_EQ(Cells(*Rows(*pages[1]).front()).at(0), "68");
    const auto rows = Rows(*pages[1]);
    std::vector<QString> thick;
    // The first row's top serves as the band's bottom, so a rule directly above that row would
    // count too. Width 1 marks a thick rule, which is traced back to the row whose top it lies on.
    for (const Line &l : Row_Rules(*pages[1], rows.front()->Top))
        for (const auto *row : rows)
            if (row->Top == l.Y1 && l.Width == 1)
                thick.push_back(Cells(*row).at(0));
    EXPECT_EQ(thick, (std::vector<QString>{"71", "81", "91", "101", "111"}));
}

class Long_Cheat_Sheet : public Cheat_Sheet {
protected:
    // Indexes above 1000 get a worth below zero: player 1520 counts 1000 - 1520 = -520 and still
    // has to be ranked.
    int players() const override { return 1520; }
};

TEST_F(Long_Cheat_Sheet, RanksGrowBeyondFifteenHundred)
{
    // LP = 1 also lets in the players whose team would keep them out, so the last rank equals the
    // number of players.
    Sql("UPDATE Players SET Position = 'PG', LP = 1");
    const Reports::Pages pages = Build();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Cells(*Rows(*pages.back()).back()).at(0), "1520");
    EXPECT_EQ(Name_At(pages, 1520, 1), "Player_1520");
}

TEST_F(Cheat_Sheet, NoPlayersOrAPageSizeOfZeroGiveNoPages)
{
    Print(0, 7, 2);
    EXPECT_TRUE(Build().empty());
    // A valid page size comes back first, so the second empty result can only be due to the
    // players.
    Print(0, 0, 2);
    Sql("UPDATE Players SET Status = 6");
    EXPECT_TRUE(Build().empty());
}

class Totals_Report : public Report_Test {
protected:
    Reports::Pages Build(bool grid = true) { return rptTotals().CreateItemReport(Shared(), grid); }
};

TEST_F(Totals_Report, OneRowPerTeamAndAColumnPerCategory)
{
    const int64_t n = League().Number_Active_Stat_Categories;
    ASSERT_GT(n, 0);
    const Reports::Pages pages = Build();
    ASSERT_EQ(pages.size(), 1u);
    const auto rows = Rows(*pages[0]);
    ASSERT_EQ(rows.size(), 4u);
    for (int t = 1; t <= 4; ++t) {
        const QStringList cells = Cells(*rows[size_t(t - 1)]);
        // The cells are the team's short name, the "ab" figure and then the n categories.
        // Categories count from 1, so category i sits in cell i + 1.
        ASSERT_EQ(cells.size(), n + 2);
        EXPECT_EQ(cells.at(0), League().Team_Short[size_t(t)]);
        EXPECT_EQ(cells.at(1), "0");
        // No team has players: every category reads 0 in its pattern.
        for (int64_t i = 1; i <= n; ++i)
            EXPECT_EQ(cells.at(i + 1), Reports::Pattern(0, Value_Module::BCAT->Format[size_t(i)]));
    }
    EXPECT_EQ(rows.front()->Top, 29); // band 18 to 29 at 9 points
    const QStringList captions = Captions(*pages[0]);
    EXPECT_EQ(captions.mid(0, 2), (QStringList{"Team", "ab"}));
    EXPECT_EQ(captions.size(), n + 2);
    // The last column, one more than the captions, stays blank: (612 - 96) / (n + 2) wide.
    EXPECT_NEAR(rows.front()->Children().at(1)->Bounds().Width, (612.0 - 96) / double(n + 2) - 4, 1e-9);
}

TEST_F(Totals_Report, SignsOfCategoryFigures)
{
    // -0.001 rounds to zero at one decimal and loses its minus sign, while -3.5 and -7 keep
    // theirs.
    const std::tuple<double, const char *, const char *> cases[] = {{-3.5, "0.0", "-3.5"},
                                                                    {0, "0.0", "0.0"},
                                                                    {12.25, "0.00", "12.25"},
                                                                    {-0.001, "0.0", "0.0"},
                                                                    {-7, "0", "-7"}};
    for (const auto &[v, pattern, text] : cases)
        EXPECT_EQ(Reports::Signed_Pattern(v, QLatin1String(pattern)), text) << v;
}

TEST_F(Totals_Report, GridFlagOffLeavesTheBandsSeparatorsOnly)
{
    const int64_t n = League().Number_Active_Stat_Categories;
    // Lines returns copies, so the pages may be gone after this statement.
    const auto lines = Lines(*Build(false).at(0));
    EXPECT_EQ(int64_t(lines.size()), n + 2);
    for (const Line &l : lines)
        EXPECT_EQ(l.Width, 1);
}

} // namespace
