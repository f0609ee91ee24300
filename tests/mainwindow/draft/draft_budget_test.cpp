// The budget planner: its layout from the roster shape, the money of every
// slot and the summary, the targets of the selected slot, the writers of the
// Budget table and the presses that plan a bid.
#include "draft_panels_fixture.h"

#include "controls/list_box_budget.h"
#include "controls/list_box_test_support.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_panels.h"
#include "mainwindow/main_form.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

namespace Draft_Panels_Test {
namespace {

using Test_Support::Messages;
using Test_Support::Pickers;

// The default layout: one slot of each of positions 1 to 10, three bench and
// two reserve slots. Slots 7-12 stand in column 0, 13-16 in column 2, the
// bench 17-19 in column 4; the reserve slots 20-21 have no cells.
class Budget_Planner : public Panels_Fixture {
protected:
    void SetUp() override
    {
        Panels_Fixture::SetUp();
        Open(0);
        LeagueClass &league = League();
        league.Target_Team = 1;
        league.Bid_Format_Short = QStringLiteral("990");
        league.Roster_Position_Budget[11] = true;
        league.Roster_Position_Budget[12] = false;
        league.Draft_Display_Flag = 1;
        Messages().Clear();
    }
    static ListBoxBudget &Grid() { return Draft_Panels::Budget_Grid(); }
    static std::vector<int64_t> Tags(int column)
    {
        std::vector<int64_t> tags;
        for (int r = 0; r < Grid().ListCount(); ++r)
            tags.push_back(Grid().CellTag(r, column).toLongLong());
        return tags;
    }
    std::vector<int64_t> Stored_Targets(int64_t slot)
    {
        const Db::RecordSet rs = Shared().Query(
            QStringLiteral(
                "SELECT Buy1, Buy2, Buy3, Buy4, Buy5, Buy6, Buy7, Buy8, Buy9 FROM Budget WHERE Slot = ?"),
            {qint64(slot)});
        std::vector<int64_t> places;
        for (int c = 0; c < 9; ++c)
            places.push_back(rs.Int(c));
        return places;
    }
    void Select(int row, int column)
    {
        Grid().MyRow = row;
        Grid().MyCol = column;
        Draft_Panels::Fill_Draft_Budget_Grid();
    }
    void Right_Click(int row, int column)
    {
        const QRect r = Grid().CellRect(row, column);
        Grid_Test::Click(Grid(), r.center().x(), r.center().y(), Qt::RightButton);
        QApplication::processEvents();
    }
};

TEST_F(Budget_Planner, TheLayoutNumbersTheSlotsAcrossTheThreeColumnPairs)
{
    ASSERT_EQ(Grid().ListCount(), 9);
    EXPECT_EQ(Tags(0), (std::vector<int64_t>{0, 7, 8, 9, 10, 11, 12, 0, 0}));
    EXPECT_EQ(Tags(2), (std::vector<int64_t>{0, 13, 14, 15, 16, 0, 0, 0, 0}));
    EXPECT_EQ(Tags(4), (std::vector<int64_t>{0, 17, 18, 19, 0, 0, 0, 0, 99}));
    EXPECT_EQ(Column(Grid(), 4), (QStringList{"PS", "BN", "BN", "BN", "", "", "", "", "RS"}));
    EXPECT_EQ(Column(Grid(), 0).mid(0, 2), (QStringList{"PS", "PG"}));
    EXPECT_TRUE(Grid().ColumnWidths().startsWith(QStringLiteral("28,")));
    EXPECT_TRUE(Grid().ColumnWidths().endsWith(QStringLiteral(",*")));

    // A group of nine slots needs a tenth row.
    League().Roster_Positions[1] = 4;
    Draft_Panels::Setup_Draft_Budget_Grid();
    EXPECT_EQ(Grid().ListCount(), 10);
}

TEST_F(Budget_Planner, SalariesAndBidsFillTheSlotsAndTheSummaryCountsWhatTheBudgetCounts)
{
    Place(1, 1, 7, 2, 30);  // drafted: counts
    Place(2, 1, 13, 1, 20); // keeper: counts
    Place(3, 1, 8, 4, 5);   // no cost: shown, not counted
    Place(4, 1, 17, 2, 3);  // bench
    Place(5, 1, 20, 7, 2);  // reserve: no cell
    Place(6, 2, 9, 2, 40);  // another team
    ListBoxBudget &grid = Grid();
    grid.Change_Bid(9, 15); // an open slot: shown and counted
    grid.Change_Bid(7, 50); // a held slot: ignored
    grid.Change_Bid(18, 4); // a bench bid
    grid.Change_Bid(99, 6); // the reserve budget
    Draft_Panels::Fill_Draft_Budget_Grid();

    EXPECT_EQ(Column(grid, 1).mid(1, 6), (QStringList{"30", "5", "15", "", "", ""}));
    EXPECT_EQ(Tags(1).at(1), 1);
    EXPECT_EQ(Tags(1).at(3), 0);
    EXPECT_EQ(grid.Cell(1, 3), QStringLiteral("20"));
    EXPECT_EQ(Column(grid, 5).mid(1, 3), (QStringList{"3", "4", ""}));
    EXPECT_EQ(grid.Cell(8, 5), QStringLiteral("6"));
    // Main 30 + 20 + 15, bench 3 + 4, reserve 2; 260 less 65, 7 and the reserve budget 6.
    EXPECT_EQ(grid.Cell(0, 7), QStringLiteral("65 / 7 / 2  (+182)"));

    struct Case {
        bool Bench, Reserve;
        const char *Summary;
    };
    for (const Case &c :
         {Case{false, false, "65 / 7 / 2  (+189)"}, Case{false, true, "65 / 7 / 2  (+187)"}}) {
        League().Roster_Position_Budget[11] = c.Bench;
        League().Roster_Position_Budget[12] = c.Reserve;
        Draft_Panels::Fill_Draft_Budget_Grid();
        EXPECT_EQ(grid.Cell(0, 7), QLatin1String(c.Summary));
    }

    // Once the player leaves slot 7 its planned bid shows again.
    Sql(QStringLiteral("UPDATE Rosters SET Player_Index = 0, Keeper = 0, Slot = 0 WHERE Player_Index = 1"));
    Draft_Panels::Fill_Draft_Budget_Grid();
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("50"));
    EXPECT_EQ(Tags(1).at(1), 0);
}

TEST_F(Budget_Planner, AnEmptyTeamShowsItsWholeBudgetLessTheReserveBudget)
{
    Draft_Panels::Fill_Draft_Budget_Grid();
    EXPECT_EQ(Grid().Cell(0, 7), QStringLiteral("0 / 0 / 0  (+260)"));
    Grid().Change_Bid(99, 300);
    Draft_Panels::Fill_Draft_Budget_Grid();
    EXPECT_EQ(Grid().Cell(0, 7), QStringLiteral("0 / 0 / 0  (-40)"));
}

TEST_F(Budget_Planner, TargetsAreListedByInflatedValueInTheInflatedModeAndByValueOtherwise)
{
    for (int64_t player : {1, 2, 40})
        Grid().Add_Player(player, 7);
    Place(2, 3, 8, 2, 10);

    struct Case {
        int64_t Mode;
        QStringList Names;
    };
    for (const Case &c :
         {Case{2, {"Player 40", "Player 2", "Player 1"}}, Case{1, {"Player 1", "Player 2", "Player 40"}},
          Case{3, {"Player 1", "Player 2", "Player 40"}}}) {
        League().Draft_Display_Flag = c.Mode;
        Select(1, 0);
        EXPECT_EQ(Column(Grid(), 7).mid(1, 3), c.Names) << "mode " << c.Mode;
    }
    // Drafted by a team: its status; on no roster: 99.
    EXPECT_EQ(Grid().RowTag(1).toLongLong(), 99);
    EXPECT_EQ(Grid().RowTag(2).toLongLong(), 2);
    EXPECT_EQ(Grid().RowTag(4).toLongLong(), -1);
    EXPECT_EQ(Grid().Cell(1, 6), QStringLiteral("98"));
}

TEST_F(Budget_Planner, NineTargetsAllHaveRowsAndTheWritersKeepThePlaces)
{
    ListBoxBudget &grid = Grid();
    for (int64_t player = 1; player <= 9; ++player)
        grid.Add_Player(player, 99);
    grid.Add_Player(10, 99); // no tenth place
    grid.Add_Player(4, 99);  // never twice
    EXPECT_EQ(Stored_Targets(99), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    grid.Remove_Player(3, 99);
    grid.Add_Player(11, 99);
    EXPECT_EQ(Stored_Targets(99), (std::vector<int64_t>{1, 2, 11, 4, 5, 6, 7, 8, 9}));

    Select(8, 4); // the "RS" row
    ASSERT_EQ(grid.ListCount(), 10);
    EXPECT_EQ(Tags(7).at(9), 11); // the least valuable last
    int listed = 0;
    for (int64_t tag : Tags(7))
        listed += tag > 0 ? 1 : 0;
    EXPECT_EQ(listed, 9);

    // A selection the grid no longer holds goes back to the first slot.
    Select(30, 4);
    EXPECT_EQ(grid.MyRow, 1);
    EXPECT_EQ(grid.MyCol, 0);
    EXPECT_EQ(grid.ListCount(), 9);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Budget_Planner, DatabaseErrorsAreReported)
{
    Refuse_Writes(QStringLiteral("Budget"));
    Grid().Add_Player(5, 7);
    Grid().Change_Bid(7, 10);
    EXPECT_EQ(Messages().Texts,
              (QStringList{"DB Error in ListBoxBudget.Add_Player", "DB Error in ListBoxBudget.Change_Bid"}));
    Messages().Clear();
    Hide_Table(QStringLiteral("Rosters"));
    Draft_Panels::Fill_Draft_Budget_Grid();
    Show_Table(QStringLiteral("Rosters"));
    EXPECT_EQ(Messages().Texts, QStringList{"DB Error in Main_Form.Fill_Draft_Budget_Grid"});
}

TEST_F(Budget_Planner, AContextualClickOnAnOpenSlotsMoneyPlansABid)
{
    Place(1, 1, 7, 2, 30);
    Draft_Panels::Fill_Draft_Budget_Grid();
    Pickers().Salaries.push_back(12.0f);
    Right_Click(3, 1);
    EXPECT_EQ(Grid().MyRow, 3);
    EXPECT_EQ(Grid().MyCol, 0);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Bid FROM Budget WHERE Slot = 9")).toDouble(), 12.0);
    EXPECT_EQ(Grid().Cell(3, 1), QStringLiteral("12"));

    // A held slot opens no picker.
    Pickers().Asked.clear();
    Right_Click(1, 1);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
}

// Log, then Budget, after a log of more rows than the money bars' height
// covers: the budget view's controls paint every pixel of their own, so none
// of the log's rows can show through them. Drawn onto a colour no cell uses,
// with bars that leave part of each cell to the background.
TEST_F(Budget_Planner, TheBudgetViewPaintsEveryPixelOfItsOwnAfterAFullLog)
{
    for (int64_t player = 1; player <= 14; ++player)
        Place(player, 1 + player % 4, 1 + player % 10, 0, 1, player);
    ListBox &modeBar = Main_Form::Instance()->Need<ListBox>(QStringLiteral("Draft_Filter_Grid"));
    Grid_Test::Click_Cell(modeBar, 0, 34);
    QApplication::processEvents();
    ASSERT_GE(Draft_Panels::Log_Grid().ListCount(), 12);
    Grid_Test::Click_Cell(modeBar, 1, 34);
    QApplication::processEvents();
    LeagueClass &league = League();
    league.Budget = 100.0f;
    league.Team_Budget[1] = 25.0f;
    const QColor probe(0xFF, 0x00, 0xFF);
    for (ListBox *control : {static_cast<ListBox *>(&Grid()), &Draft_Panels::Money_Grid()}) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_TRUE(control->isVisible());
        for (const float share : {0.0f, 0.6f}) {
            league.Value_Owned = 100.0f * share;
            league.Salary_Total = 100.0f * share;
            league.MyValue = 25.0f * share / 2;
            league.MySalary = 25.0f * share / 2;
            QImage image(control->size(), QImage::Format_RGB32);
            image.fill(probe);
            control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            int unpainted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    unpainted += image.pixelColor(x, y) == probe;
            EXPECT_EQ(unpainted, 0) << "pixels left as they were, share " << share;
        }
    }
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join('|').toStdString();
}

} // namespace
} // namespace Draft_Panels_Test
