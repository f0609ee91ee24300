/*
 * Checks the players report: how many rows fit on a page, where thick rules fall, which players
 * the options let in, and what text each kind of cell prints. The tests change the database, the
 * print settings or the shared options and then build the report afresh, because a finished page
 * does not follow later changes. Listed reduces a build to the names in order, for the tests on
 * filters; the layout tests look at row tops and line positions instead. The last tests cover the
 * cases that end with no pages at all.
 */
#include "report_fixture.h"

#include "app/global_module.h"
#include "reports/report_format.h"
#include "reports/rpt_players.h"
#include "support/test_support.h"

using namespace Page_Probe;

namespace {

class Players_Report : public Report_Test {
protected:
    Reports::Pages Build(bool grid = true) { return rptPlayers().CreateItemReport(Shared(), grid); }
    // Player indexes listed by the report, in order.
    QStringList Listed()
    {
        QStringList names;
        // The loop keeps the pages returned by Build alive, and the names are copied out of them
        // before they go.
        for (const auto &page : Build())
            for (const auto *row : Rows(*page))
                names << Cells(*row).at(1);
        return names;
    }
};

// 120 players, 116 of them in the pool (team 31 is a free agent): pages of
// the whole number of rows that fit under the band.
TEST_F(Players_Report, RowsPerPageFollowPaperOrientationAndFontSize)
{
    struct Case {
        int64_t paper, orientation, font;
        double width, height;
        int first_page_rows;
        int pages;
    };
    // A row is font + 11 points high, the band takes one more such height and the margins 18 at
    // top and bottom. Letter portrait at font 2 leaves 792 - 36 - 13 = 743 points, and 743 / 13
    // gives 57 whole rows, so 117 rows need three pages (57, 57, 3). Legal landscape at font 5 is
    // an exact fit: 560 / 16 = 35.
    const Case cases[] = {
        {0, 0, 2, 612, 792, 57, 3},  {0, 0, 0, 612, 792, 67, 2},  {0, 0, 5, 612, 792, 46, 3},
        {1, 0, 2, 612, 1008, 73, 2}, {1, 0, 0, 612, 1008, 87, 2}, {0, 1, 2, 792, 612, 43, 3},
        {1, 1, 5, 1008, 612, 35, 4}, {0, 1, 3, 792, 612, 40, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paper << "/" << c.orientation << "/" << c.font);
        Print(c.paper, c.orientation, c.font);
        const Reports::Pages pages = Build();
        ASSERT_EQ(int(pages.size()), c.pages);
        EXPECT_EQ(pages[0]->Width(), c.width);
        EXPECT_EQ(pages[0]->Height(), c.height);
        const auto rows = Rows(*pages[0]);
        ASSERT_EQ(int(rows.size()), c.first_page_rows);
        const double f = double(c.font + 11);
        EXPECT_EQ(rows.front()->Top, 18 + f);
        // The bottom of the last row may touch the margin: in the exact fit it lies at 18 + 16 +
        // 35 * 16 = 594, which is 612 - 18.
        EXPECT_LE(rows.back()->Top + f, c.height - 18);
        int total = 0;
        for (const auto &p : pages)
            total += int(Rows(*p).size());
        // The sum over the pages would show a row lost or printed twice at a page break.
        EXPECT_EQ(total, 117);
    }
}

TEST_F(Players_Report, RowsAreNumberedOnAcrossPagesAndThickRulesCountOverTheReport)
{
    const Reports::Pages pages = Build();
    ASSERT_EQ(pages.size(), 3u);
    const auto second = Rows(*pages[1]);
    // With 57 rows to a page, page 2 opens at 58 and page 3 holds 115 to 117.
    EXPECT_EQ(Cells(*second.front()).at(0), "58");
    EXPECT_EQ(Cells(*Rows(*pages[2]).back()).at(0), "117");

    // Thick rules above rows 11, 21, ...: 51 on page 1, 61 to 111 on page 2, none on page 3.
    const std::vector<std::vector<int>> thick = {{11, 21, 31, 41, 51}, {61, 71, 81, 91, 101, 111}, {}};
    // The report-wide number of the page's first row: 1, then 58, then 115. Thick rules go by this
    // count and not by the place on the page, so the first one on page 2 lies above its fourth
    // row, 61.
    int first = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto rows = Rows(*pages[p]);
        std::vector<int> found;
        // 31 is the band's bottom at font 2, 18 + 13. The thinner grid lines share these
        // positions, so the width tells the thick rules apart.
        for (const Line &l : Row_Rules(*pages[p], 31))
            if (l.Width == 1) {
                for (size_t r = 0; r < rows.size(); ++r)
                    if (rows[r]->Top == l.Y1)
                        found.push_back(first + int(r));
                // A thick rule stops one point short of the right margin.
                EXPECT_EQ(l.X2, 612 - 18 - 1);
            }
        EXPECT_EQ(found, thick[p]) << "page " << p + 1;
        first += int(rows.size());
    }
}

TEST_F(Players_Report, GridFlagOffLeavesOnlyTheBandsLines)
{
    const Reports::Pages pages = Build(false);
    ASSERT_FALSE(pages.empty());
    // The band's seventeen separators, each from the band's top to its bottom.
    const auto lines = Lines(*pages[0]);
    ASSERT_EQ(lines.size(), 17u);
    for (const Line &l : lines) {
        EXPECT_EQ(l.Y1, 18);
        EXPECT_EQ(l.Y2, 31);
    }
    // The separators come in column order, so the last one stands on the right margin at 594.
    EXPECT_EQ(lines.back().X1, 612 - 18);
}

TEST_F(Players_Report, ColumnWidthsOnLetterPortrait)
{
    // 576 is the letter width less the two margins of 18. Columns take fixed shares of it: 5
    // percent gives 28.8, the name's 15 percent gives 86.4, and the seventeen shares add up to 100
    // percent.
    const Reports::Width_List widths = rptPlayers::Widths(576);
    const std::vector<double> expected = {28.8, 86.4, 34.56, 46.08, 23.04, 34.56, 23.04, 28.8, 28.8,
                                          28.8, 28.8, 28.8,  28.8,  28.8,  28.8,  34.56, 34.56};
    ASSERT_EQ(widths.size(), expected.size());
    for (size_t i = 0; i < widths.size(); ++i)
        EXPECT_NEAR(widths[i], expected[i], 1e-9) << i;
    const QStringList captions = Captions(*Build().front());
    EXPECT_EQ(captions.first(), "#");
    EXPECT_EQ(captions.last(), "Inf$");
}

TEST_F(Players_Report, FiltersFollowTheOptions)
{
    // Player 1 kept, 2 drafted, 3 topper; 4 suspended, 5 on the development
    // league; 6 retired; 7 a free agent on the league's own list; 31 a free agent.
    Place(1, 1, 7, 1);
    Place(2, 1, 8, 2);
    Place(3, 1, 9, 3);
    Sql("UPDATE Players SET Status = 1 WHERE PlayerIndex = 4");
    Sql("UPDATE Players SET Status = 4 WHERE PlayerIndex = 5");
    Sql("UPDATE Players SET Status = 7 WHERE PlayerIndex = 6");
    Sql(QStringLiteral("UPDATE Players SET NBA%1 = 31, LP = 1 WHERE PlayerIndex = 7")
            .arg(Global_Module::Current_Year));
    // Builds the whole report again for each name, so it sees the options as they stand at the
    // call. The list compares whole texts, so "Player_1" is not found by way of "Player_12".
    const auto listed = [this](const QString &name) { return Listed().contains(name); };

    struct Case {
        const char *what;
        bool keepers;
        std::array<bool, 5> status;
        std::vector<std::pair<const char *, bool>> expect;
    };
    // Without keepers the players with Keeper 1 and 2 go, while the one with 3 stays. Ticking all
    // five boxes brings in the player with status 4 and the free agent 31, but status 7 stays out.
    // Player 7 is on team 31 as well and is listed in the design state because of LP = 1.
    const Case cases[] = {
        {"design state",
         true,
         {true, true, true, false, false},
         {{"Player_1", true},
          {"Player_2", true},
          {"Player_4", true},
          {"Player_5", false},
          {"Player_6", false},
          {"Player_7", true},
          {"Player_31", false}}},
        {"no keepers",
         false,
         {true, true, true, false, false},
         {{"Player_1", false}, {"Player_2", false}, {"Player_3", true}, {"Player_8", true}}},
        {"no status boxes",
         true,
         {false, false, false, false, false},
         {{"Player_4", false}, {"Player_5", false}, {"Player_8", true}}},
        {"all boxes",
         true,
         {true, true, true, true, true},
         {{"Player_4", true}, {"Player_5", true}, {"Player_6", false}, {"Player_31", true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets both options, so nothing carries over from the case before.
        options.Include_Keepers = c.keepers;
        options.Status = c.status;
        for (const auto &[name, shown] : c.expect)
            EXPECT_EQ(listed(QLatin1String(name)), shown) << name;
    }
}

TEST_F(Players_Report, AnEmptyPoolListsOnlyThePlayersOnTheLeaguesOwnList)
{
    // No player's team is 99, so the pool matches nobody and LP = 1 alone puts players 9 and 10 on
    // the list.
    Global_Module::g_League_String = QStringLiteral("99");
    Sql("UPDATE Players SET LP = 1 WHERE PlayerIndex IN (9, 10)");
    EXPECT_EQ(Listed(), (QStringList{"Player_9", "Player_10"}));
}

TEST_F(Players_Report, CellTexts)
{
    Sql("UPDATE Players SET PlayerName = 'Jean Paul-Marie', Age = '27', Status = 2 WHERE PlayerIndex = 1");
    Sql(QStringLiteral("UPDATE bstats%1 SET Value = 4.5, Inflated = -1.25, PPG = 12.345, GP = '70' "
                       "WHERE StatIndex = 1")
            .arg(Global_Module::Current_Year));
    Sql(QStringLiteral("UPDATE Players SET NBA%1 = 2 WHERE PlayerIndex = 1")
            .arg(Global_Module::Current_Year));
    // The string holds the pool's team numbers separated by commas. Adding 2 makes sure that
    // player 1, just moved to that team, belongs to the pool.
    Global_Module::g_League_String += QStringLiteral(", 2");
    const Reports::Pages pages = Build();
    QStringList row;
    // Spaces and hyphens in a name print as underscores, so the row is looked up by the changed
    // text.
    for (const auto &page : pages)
        for (const auto *r : Rows(*page))
            if (Cells(*r).at(1) == "Jean_Paul_Marie")
                row = Cells(*r);
    // Without a match the list is empty and the at() calls below would be out of range, so the
    // test has to stop here.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.at(2), Reports::NBA_Team_Text(2));
    EXPECT_FALSE(row.at(2).isEmpty());
    EXPECT_EQ(row.at(4), "27");
    EXPECT_EQ(row.at(5), "INACT");
    EXPECT_EQ(row.at(6), "70");
    EXPECT_EQ(row.at(7), "0.0"); // a missing statistic
    EXPECT_EQ(row.at(8), "12.3");
    // Value prints in cell 15 and Inflated in cell 16. A negative amount has its minus before the
    // dollar sign.
    EXPECT_EQ(row.at(15), "$4.50");
    EXPECT_EQ(row.at(16), "-$1.25");
    // Player 8 is active: an empty status cell.
    EXPECT_EQ(Cells(*Rows(*pages[0]).at(7)).at(5), "");
}

TEST_F(Players_Report, TeamOrStatusOutsideTheTablesPrintsAnEmptyCell)
{
    Sql("UPDATE Players SET Status = 0 WHERE PlayerIndex = 1");
    // LP = 1 lists player 2 whatever the team number, so that the empty team cell can be seen.
    Sql(QStringLiteral("UPDATE Players SET NBA%1 = 45, LP = 1, Status = 0 WHERE PlayerIndex = 2")
            .arg(Global_Module::Current_Year));
    Sql("UPDATE Players SET Status = 99 WHERE PlayerIndex = 3");
    const Reports::Pages pages = Build();
    ASSERT_FALSE(pages.empty());
    const auto rows = Rows(*pages[0]);
    EXPECT_EQ(Cells(*rows[1]).at(1), "Player_2");
    EXPECT_EQ(Cells(*rows[1]).at(2), "");
    EXPECT_EQ(Cells(*rows[2]).at(1), "Player_3");
    EXPECT_EQ(Cells(*rows[2]).at(5), "");
}

TEST_F(Players_Report, FormatsOfFigures)
{
    // 7.25 rounds up to 7.3, and -0.04 rounds to zero without keeping a minus sign. Dollars below
    // treats -0.001 the same way.
    const std::pair<double, const char *> decimals[] = {
        {12.345, "12.3"}, {0, "0.0"}, {-0.04, "0.0"}, {7.25, "7.3"}};
    for (const auto &[v, text] : decimals)
        EXPECT_EQ(Reports::One_Decimal(v), text) << v;
    const std::pair<double, const char *> dollars[] = {
        {23.456, "$23.46"}, {-2, "-$2.00"}, {0, "$0.00"}, {4.5, "$4.50"}, {-0.001, "$0.00"}};
    for (const auto &[v, text] : dollars)
        EXPECT_EQ(Reports::Dollars(v), text) << v;
}

TEST_F(Players_Report, NoRowsFailedQueryOrMissingOptionsGiveNoPages)
{
    Sql("UPDATE Players SET Status = 7");
    EXPECT_TRUE(Build().empty());
    // Status 7 is taken off again, so that the next empty result comes from the missing options
    // and not from the filter.
    Sql("UPDATE Players SET Status = 0");

    // With no source to ask, the build reports an error under this method's name and returns no
    // pages.
    Reports::Options_Source = nullptr;
    EXPECT_TRUE(Build().empty());
    EXPECT_TRUE(Texts().contains(Messages::ErrorText("rptPlayers.Get_Status_Flags")));
}

TEST_F(Players_Report, APageSizeOfZeroEndsTheBuild)
{
    // An unknown paper, an unknown orientation or both give a page of 0 by 0 points, on which no
    // row can fit.
    for (const auto &[paper, orientation] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, -1}}) {
        Print(paper, orientation, 2);
        EXPECT_TRUE(Build().empty());
    }
}

} // namespace
