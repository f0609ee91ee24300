// The totals screen: its three grids per valuation method, the sorting on a
// caption press, the toolbar's pages, the splitter's place, and the totals
// counted by present owners whatever the trade screen left behind.
#include "trade_totals_fixture.h"

#include "controls/list_box_header.h"
#include "controls/list_box_test_support.h"
#include "controls/tb_canvas.h"
#include "engine/budget.h"
#include "layout/window_splitter.h"

namespace {

using namespace Trade_Totals_Test;
using Test_Support::Messages;
using Test_Support::Pickers;

// Fills the three totals grids from players placed on teams and reads them back as columns of
// text. Open_With_Players places the players, has the budget figures worked out and passes on to
// Refill, which sets the valuation method before it sets up and fills the grids. The static
// helpers find a column by its caption, read it from top to bottom or press its heading. The
// sorting tests compare column 0, because the order of the team names shows the order of the rows.
class Totals_Screen_Test : public Trade_Totals_Fixture {
protected:
    // Players 1 to 4 on teams 1 to 4, 5 on team 1 as well.
    void Open_With_Players(int64_t method)
    {
        // Player p scores 10 * p points, so the teams differ in every sum. T1 also holds player 5
        // and comes to 10 + 50 = 60, against 20, 30 and 40 for the others.
        Open();
        for (int64_t t = 1; t <= 4; ++t)
            Place(t, t, 7);
        Place(5, 1, 8);
        Value_Module::Get_Budget_Info();
        Refill(method);
    }
    // The grids set up again for the method, and filled.
    void Refill(int64_t method)
    {
        // The method has to be set before the grids are set up, since it decides the columns: fpts
        // is there under 5 and missing under 7.
        League().Valuation_Method = method;
        // Team 2 becomes the own team, the one whose figures are painted in dark red.
        League().Target_Team = 2;
        Totals_Screen::Setup_League_Stats_Grid();
        Totals_Screen::Setup_League_Standings_Grid();
        Totals_Screen::Setup_League_Money_Grid();
        Settings().Trade_Screen = false;
        Totals_Screen::Fill_Totals_Grids(true);
    }
    static QStringList Captions(Totals_Screen::Grid which)
    {
        const ListBoxHeader &strip = Totals_Screen::Header_Of(which);
        return QStringList(strip.xHeader.begin(), strip.xHeader.end());
    }
    static QStringList Column(Totals_Screen::Grid which, int column)
    {
        ListBox &grid = Totals_Screen::Grid_Of(which);
        QStringList cells;
        for (int r = 0; r < grid.ListCount(); ++r)
            cells << grid.Cell(r, column);
        return cells;
    }
    // Gives -1 when no column has the caption, so a caller that can't be sure of the column must
    // check before using the result.
    static int Column_Of(Totals_Screen::Grid which, const QString &caption)
    {
        return int(Captions(which).indexOf(caption));
    }
    // A press in the middle of the column's caption.
    static void Press(Totals_Screen::Grid which, int column, bool contextual = false)
    {
        // A column that starts at 100 and is 40 wide is pressed at 120. The contextual flag stands
        // for the other kind of press, which sorts the opposite way.
        ListBox &grid = Totals_Screen::Grid_Of(which);
        Totals_Screen::Header_MouseDown(which, grid.ColumnLeft(column) + grid.WidthActual(column) / 2,
                                        contextual);
    }
};

TEST_F(Totals_Screen_Test, GridsPerValuationMethod)
{
    using Totals_Screen::Grid;
    Open_With_Players(5);
    // Method 5 is filled a second time here, on top of the fill by Open_With_Players. Four team
    // names and not eight show that a new fill replaces the old rows.
    for (int64_t method : {5, 7}) {
        SCOPED_TRACE(method);
        Refill(method);
        const QStringList stats = Captions(Grid::Stats);
        EXPECT_EQ(stats.first(), QStringLiteral("Team"));
        EXPECT_EQ(stats.contains(QStringLiteral("fpts")), method == 5);
        EXPECT_EQ(Totals_Screen::Grid_Of(Grid::Stats).ColumnCount(), stats.size());
        EXPECT_EQ(Column(Grid::Stats, 0), (QStringList{"T1", "T2", "T3", "T4"}));
        EXPECT_EQ(Column(Grid::Stats, Column_Of(Grid::Stats, QStringLiteral("pts"))),
                  (QStringList{"60", "20", "30", "40"}));
        // Under method 5 the last column holds the fantasy points, ten times the points in these
        // data: 60 points give 600.0 for T1.
        if (method == 5) {
            EXPECT_EQ(Column(Grid::Stats, int(stats.size()) - 1),
                      (QStringList{"600.0", "200.0", "300.0", "400.0"}));
        }

        const QStringList standings = Captions(Grid::Standings);
        // Counted from the end, Total is the last column, Hide the one before and All the third.
        // With Hide at 0.0 for each team, Total has to equal All.
        EXPECT_EQ(standings.mid(standings.size() - 3), (QStringList{"All", "Hide", "Total"}));
        EXPECT_EQ(Column(Grid::Standings, standings.size() - 1),
                  Column(Grid::Standings, standings.size() - 3));
        EXPECT_EQ(Column(Grid::Standings, standings.size() - 2), (QStringList{"0.0", "0.0", "0.0", "0.0"}));
        EXPECT_EQ(Column(Grid::Standings, 0).first(), QStringLiteral("T1")) << "two players: first place";

        EXPECT_EQ(Captions(Grid::Money), (QStringList{"Team", "Budget", "Spent", "Avail", "Avg", "Max",
                                                      "Value", "Profit", "ETV", "FPTS"}));
        ListBox &money = Totals_Screen::Grid_Of(Grid::Money);
        ASSERT_EQ(money.ListCount(), 4);
        // The row tag carries the team's number, one more than the row index while the rows are
        // still in team order.
        EXPECT_EQ(money.RowTag(3).toLongLong(), 4);
        EXPECT_EQ(money.Cell(0, 1), QStringLiteral("260"));
        EXPECT_TRUE(money.Cell(0, 4).contains(QLatin1Char('.'))) << "Avg keeps two places";
        // Column 8 is ETV and column 9 FPTS, so the thin line parts the fantasy points from the
        // rest.
        EXPECT_EQ(money.CellBorderRight(0, 8), ListBox::LineThinSolid);
        EXPECT_EQ(money.CellBorderRight(0, 9), ListBox::LineDefault);
    }
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Totals_Screen_Test, TotalsCountPresentOwnersWhateverTheTradeLeftBehind)
{
    Open();
    Place(1, 1, 7);
    // Player 1 belongs to T1 now and would belong to T2 after the trade. Counting by Owner_Trade
    // would put his 10 points in the second row instead of the first.
    Sql(QStringLiteral("UPDATE Rosters SET Owner_Trade = 2 WHERE Player_Index = 1"));
    Settings().Trade_Standings = true;
    Settings().Trade_Screen = false; // the totals command clears it
    Totals_Screen::Fill_Totals_Grids(true);
    const int pts = Column_Of(Totals_Screen::Grid::Stats, QStringLiteral("pts"));
    EXPECT_EQ(Column(Totals_Screen::Grid::Stats, pts), (QStringList{"10", "0", "0", "0"}));
}

TEST_F(Totals_Screen_Test, PressesOnCaptionsSort)
{
    using Totals_Screen::Grid;
    Open_With_Players(1);
    const int pts = Column_Of(Grid::Stats, QStringLiteral("pts"));
    // This is -1 if the grid has no trn column, and the turnover check below is then left out.
    const int trn = Column_Of(Grid::Stats, QStringLiteral("trn"));
    ListBox &stats = Totals_Screen::Grid_Of(Grid::Stats);
    // The cases share the grids, so each press starts from the order the last one left. Points of
    // 60, 20, 30 and 40 give T1, T4, T3, T2 on a plain press, largest first, while team names go
    // from T1 upwards. A contextual press reverses either order.
    struct Case {
        Grid grid;
        int column;
        bool contextual;
        QStringList teams;
    } cases[] = {
        {Grid::Stats, pts, false, {"T1", "T4", "T3", "T2"}},
        {Grid::Stats, pts, false, {"T1", "T4", "T3", "T2"}}, // again: the same way, no toggling
        {Grid::Stats, pts, true, {"T2", "T3", "T4", "T1"}},
        {Grid::Stats, 0, false, {"T1", "T2", "T3", "T4"}},
        {Grid::Stats, 0, true, {"T4", "T3", "T2", "T1"}},
        {Grid::Money, 6, false, {"T1", "T4", "T3", "T2"}}, // value: largest first
        {Grid::Standings, Column_Of(Grid::Standings, QStringLiteral("pts")), false, {"T1", "T4", "T3", "T2"}},
    };
    for (const Case &c : cases) {
        Press(c.grid, c.column, c.contextual);
        EXPECT_EQ(Column(c.grid, 0), c.teams) << int(c.grid) << " column " << c.column;
    }
    // Less is better: the fewest turnovers first on a plain press.
    if (trn > 0) {
        // The rows get 4, 3, 2 and 1 from the top, the exact reverse of the wanted order, so the
        // press has to move every row to bring 1 to the top.
        for (int r = 0; r < stats.ListCount(); ++r)
            stats.SetCell(r, trn, QString::number(4 - r));
        Press(Grid::Stats, trn);
        EXPECT_EQ(stats.Cell(0, trn), QStringLiteral("1"));
    }
    // The team's row tag moves with it; the own team's figures stay dark red.
    for (int r = 0; r < stats.ListCount(); ++r)
        EXPECT_EQ(stats.RowTag(r).toLongLong(), stats.Cell(r, 0).mid(1).toLongLong());

    // A press right of the last column leaves the rows as they are.
    const QStringList before = Column(Grid::Stats, 0);
    // Five pixels past the summed widths lies outside the last column, so there is no column to
    // sort by.
    Totals_Screen::Header_MouseDown(Grid::Stats, stats.TotalColumnWidth() + 5, false);
    EXPECT_EQ(Column(Grid::Stats, 0), before);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Totals_Screen_Test, OwnTeamInDarkRedAndBandsFromTheTop)
{
    using Totals_Screen::Grid;
    Open_With_Players(1);
    Main_Form::Instance()->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(6);
    ListBox &money = Totals_Screen::Grid_Of(Grid::Money);
    // Sorting by value first puts the own team in the last row, where the search for red pixels
    // below expects it.
    Press(Grid::Money, 6); // T1, T4, T3, T2
    const QImage image = Grid_Test::Grab(money);
    // Rows 0 to 2 show the alternating bands and column 0 the strip with the team names. Row 4
    // does not exist in a grid of four teams and stands for the ground below the rows.
    struct Case {
        int row, column;
        uint32_t colour;
    } cases[] = {{0, 1, 0xFFFFFFu}, {1, 1, 0xDEDEDEu}, {2, 1, 0xFFFFFFu},
                 {0, 0, 0x8C8878u}, {4, 1, 0x747474u}, {4, 0, 0x747474u}};
    for (const Case &c : cases) {
        // A row past the end has no cell of its own, so the rectangle of row 3 is moved down by
        // two row heights. That is one whole row clear of the last one.
        const QRect r = c.row < money.ListCount()
                            ? money.CellRect(c.row, c.column)
                            : money.CellRect(3, c.column).translated(0, 2 * money.RowHeight());
        // The corner of the cell is sampled, because a pixel in the middle could fall on the text.
        EXPECT_EQ(Grid_Test::Rgb(image, r.right() - 2, r.top() + 2), c.colour) << c.row << "," << c.column;
    }
    // The own team (T2, now last) shows its figures in dark red.
    bool red = false;
    const QRect figures = money.CellRect(3, 1);
    for (int x = figures.left(); x < figures.right(); ++x)
        for (int y = figures.top(); y < figures.bottom(); ++y)
            // Text is smoothed: a stroke's pixels lie between the ink and the ground.
            red = red || [](uint32_t rgb) {
                // The colour is packed as 0xRRGGBB: 0x8C8878 splits into 0x8C, 0x88 and 0x78.
                const uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
                // Black ink fails on the red part and the grey or white ground on green and blue,
                // so only a clearly red pixel passes.
                return r >= 0x90 && g <= 0x50 && b <= 0x50;
            }(Grid_Test::Rgb(image, x, y));
    EXPECT_TRUE(red);
    EXPECT_EQ(money.Cell(3, 0), QStringLiteral("T2"));
}

TEST_F(Totals_Screen_Test, FiguresOrderByTheNumberTheyBeginWith)
{
    // Reading stops at the first character that can't belong to a number: "47.1%" gives 47.1, and
    // "1e3x" still takes the exponent and gives 1000. Text without a leading number counts as 0,
    // so such cells sort among the zeros.
    struct Case {
        const char *text;
        double number;
    } cases[] = {{"12.50", 12.5}, {"-0.3", -0.3},  {"-", 0},  {"", 0},
                 {"1e3x", 1000},  {"47.1%", 47.1}, {"abc", 0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Totals_Screen::Leading_Number(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST_F(Totals_Screen_Test, ToolbarPagesAndSplitter)
{
    displays.Available = {QRect(0, 0, 1280, 1000)};
    Open();
    // 1400 is wider than the display of 1280 allows; the setup lowers it to 1280 - 12 = 1268.
    Settings().TotalSplitter = 1400;
    Totals_Screen::Setup_Totals_Screen();
    EXPECT_EQ(Settings().TotalSplitter, 1268) << "lowered to the display";
    Main_Form &form = *Main_Form::Instance();
    auto &pages = form.Need<Layout::PagePanel>(QStringLiteral("TotalsPagePanel"));
    // The keys run in order on one panel. ToolQuit has no page here, so it must leave page 1 from
    // the key before, and toolstandings in small letters must work like any other spelling.
    struct Case {
        const char *key;
        int page;
    } cases[] = {{"ToolMoney", 2}, {"toolstandings", 1}, {"ToolQuit", 1}, {"ToolStats", 0}};
    for (const Case &c : cases) {
        Totals_Screen::Totals_Toolbar_Action(QString::fromLatin1(c.key));
        EXPECT_EQ(pages.Value(), c.page) << c.key;
    }
    TBCanvas &toolbar = form.Need<TBCanvas>(QStringLiteral("Totals_Toolbar"));
    // Counted before the second call, so that the comparison shows the call with 4 adds no button
    // to a filled toolbar.
    const auto buttons = toolbar.Count();
    Totals_Screen::Create_Toolbar_Totals(toolbar, 4);
    EXPECT_EQ(toolbar.Count(), buttons);
    EXPECT_EQ(buttons, 3);
}

} // namespace
