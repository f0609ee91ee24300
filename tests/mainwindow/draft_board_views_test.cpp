// The player board's three views (row model, filters, orders, formats), the
// order of its rows when sorted by a column, and its painting.
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_test_support.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_screen.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace Draft_Board_Test {
namespace {

using Grid_Test::Grab;
using Grid_Test::Rgb;

// The readers here skip column 0, which the value view makes one pixel wide. Item i of a returned
// list therefore belongs to column i + 1, which matters wherever a test slices the list with
// mid().
class Board_Views : public Board_Fixture {
protected:
    QStringList Headings()
    {
        QStringList headings;
        for (int c = 1; c < Board().ColumnCount(); ++c)
            headings << Board().Heading(c);
        return headings;
    }
    std::vector<int> Column_Tags()
    {
        std::vector<int> tags;
        for (int c = 1; c < Board().ColumnCount(); ++c)
            tags.push_back(Board().ColumnTag(c).toInt());
        return tags;
    }
    // The last column is included, so Row_Texts(0, 8) gives eight texts, for columns 1 to 8.
    QStringList Row_Texts(int row, int last)
    {
        QStringList texts;
        for (int c = 1; c <= last; ++c)
            texts << Board().Cell(row, c);
        return texts;
    }
};

TEST_F(Board_Views, ValueViewListsThePoolByValueWithItsRowModel)
{
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    // Teams cycle 1 to 31 over 45 players, so only player 31 gets team 31, which leaves 44 rows.
    ASSERT_EQ(board.ListCount(), 44) << "player 31 is a free agent, outside the pool of NBA teams";
    EXPECT_EQ(board.ColumnCount(), 13);
    EXPECT_EQ(Headings(), QStringList({"Player", "NBA", "Pos", "Age", "Status", "ADP", "Val$", "Inf$", "3p%",
                                       "pts", "ppg", "reb"}));
    // The tags agree with the orders checked in SortKeysOrderTheValueView: 1 on name and ADP,
    // which run lowest first, and -1 on status and money, which run highest first.
    EXPECT_EQ(Column_Tags(), std::vector<int>({1, 1, 1, 1, -1, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(board.SortedColumn(), 8);
    EXPECT_EQ(board.LeftVisibleColumn, 1);
    EXPECT_EQ(board.RightVisibleColumn, 12);
    EXPECT_EQ(board.ListIndex(), 0);
    EXPECT_EQ(board.WidthActual(0), 1);
    EXPECT_EQ(board.WidthActual(1), 140);
    EXPECT_EQ(board.WidthActual(12), 60);

    // Highest value first: player 1 (98.00).
    EXPECT_EQ(board.RowTag(0).toLongLong(), 1);
    // From the fixture's formulas: age 20 + 1 = 21, value 100 - 2 = 98, inflated 1.1 * 98 =
    // 107.80.
    EXPECT_EQ(Row_Texts(0, 8), QStringList({"Player 1", "ATL", "PG", "21", "", "1.0", "98.00", "107.80"}));
    // Cell tags carry the data behind the text: roster status in column 1, team index in column 2,
    // player status in column 5 and flag letters in column 6.
    EXPECT_EQ(board.CellTag(0, 1).toLongLong(), 99) << "on no roster";
    EXPECT_EQ(board.CellTag(0, 2).toLongLong(), 1);
    EXPECT_EQ(board.CellTag(0, 5).toLongLong(), 0);
    EXPECT_EQ(board.CellTag(0, 6).toString(), QString());
    // Thick lines close the column groups after Pos... the team, the status and the money columns;
    // column 7 lies inside a group and has none.
    EXPECT_EQ(board.CellBorderRight(0, 2), ListBox::LineThickSolid);
    EXPECT_EQ(board.CellBorderRight(0, 5), ListBox::LineThickSolid);
    EXPECT_EQ(board.CellBorderRight(0, 8), ListBox::LineThickSolid);
    EXPECT_NE(board.CellBorderRight(0, 7), ListBox::LineThickSolid);
    // Without a draft position a player shows 999.0.
    EXPECT_EQ(board.Cell(Row_Of(10), 6), QStringLiteral("999.0"));
}

TEST_F(Board_Views, DraftedPlayersAreListedOnlyWhenTheLeagueShowsThem)
{
    // Roster statuses 0 to 8 on players 2 to 10; player 11 is on no roster.
    for (int64_t keeper = 0; keeper <= 8; ++keeper)
        Place(2 + keeper, 1 + keeper % 4, keeper, 7 + keeper / 4);
    // Team and slot vary together so that no team fills a slot twice: statuses 0, 4 and 8 all go
    // to team 1, in slots 7, 8 and 9.
    Fill_Value_View();
    for (int64_t keeper = 0; keeper <= 8; ++keeper) {
        // Players with these three statuses sit on a roster yet still count as open to the draft,
        // so they stay listed while drafted players are hidden.
        const bool draftable = keeper == 0 || keeper == 3 || keeper == 8;
        EXPECT_EQ(Row_Of(2 + keeper) >= 0, draftable) << "status " << keeper;
    }
    EXPECT_GE(Row_Of(11), 0);

    League().Draft_Show_Drafted = true;
    Fill_Value_View();
    for (int64_t keeper = 0; keeper <= 8; ++keeper) {
        const int row = Row_Of(2 + keeper);
        ASSERT_GE(row, 0) << "status " << keeper;
        // The tag now gives the stored roster status, where a player on no roster has 99.
        EXPECT_EQ(Board().CellTag(row, 1).toLongLong(), keeper);
    }
}

TEST_F(Board_Views, WithEveryStatusSwitchedOffTheBoardIsEmptyButHeaded)
{
    // Filling once with rows first shows that the later empty fill also clears the old rows and
    // the selection.
    Fill_Value_View();
    LeagueClass &league = League();
    league.Draft_Show_Regular = league.Draft_Show_DL = league.Draft_Show_AAA = league.Draft_Show_Out_NBA =
        false;
    Fill_Value_View();
    EXPECT_EQ(Board().ListCount(), 0);
    EXPECT_EQ(Board().ColumnCount(), 13);
    EXPECT_EQ(Board().Heading(8), QStringLiteral("Inf$"));
    EXPECT_EQ(Board().ListIndex(), -1);
}

TEST_F(Board_Views, SortKeysOrderTheValueView)
{
    Sql(QStringLiteral("UPDATE Players SET Status = 3 WHERE PlayerIndex = 4"));
    // Resizing pads a list that is too short with zeros, so missing rows show up as a failed
    // comparison.
    auto first = [&](int64_t key, int count) {
        Draft_Screen::Fill_Draft_Value_Grid(key, false);
        std::vector<int64_t> players = Players_Listed();
        players.resize(size_t(count));
        return players;
    };
    // Names compare as text, which puts "Player 10" and "Player 11" ahead of "Player 2".
    EXPECT_EQ(first(1, 3), std::vector<int64_t>({1, 10, 11})) << "by name";
    EXPECT_EQ(first(5, 1), std::vector<int64_t>({4})) << "status, highest first";
    // Keys 7 and 8 agree because the inflated value is a fixed multiple of the value; 0, 13 and -1
    // name no column of this view and fall back to the same order.
    for (int64_t key : {0, 7, 8, 13, -1})
        EXPECT_EQ(first(key, 3), std::vector<int64_t>({1, 2, 3})) << "by value, key " << key;
    // By draft position; the players without one (999) come last.
    const std::vector<int64_t> byAdp = first(6, 44);
    EXPECT_EQ(std::vector<int64_t>(byAdp.begin(), byAdp.begin() + 2), std::vector<int64_t>({1, 2}));
    // These four tie at 999, so they are sorted here and their order among themselves is left
    // unchecked.
    std::vector<int64_t> last(byAdp.end() - 4, byAdp.end());
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, std::vector<int64_t>({10, 20, 30, 40}));
}

TEST_F(Board_Views, MoneyIsShownAtTheBidIncrementWhenAsked)
{
    // With a step of 0.5, 12.3 is 24.6 steps and rounds to 25, or 12.50, while 12.2 is 24.4 steps
    // and rounds to 24, or 12.00. The two amounts cover rounding up and rounding down.
    Sql(QStringLiteral("UPDATE bstats2021 SET Value = 12.3, Inflated = 12.2 WHERE StatIndex = 44"));
    League().Bid_Increment_Round = true;
    League().Bid_Increment = 0.5f;
    Fill_Value_View();
    const int row = Row_Of(44);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Board().Cell(row, 7), QStringLiteral("12.50"));
    EXPECT_EQ(Board().Cell(row, 8), QStringLiteral("12.00"));
}

TEST_F(Board_Views, KeepingTheSelectionKeepsItsRowNumberWithinTheRows)
{
    Fill_Value_View();
    Board().SetListIndex(40);
    // Hiding status 5 removes the players above 25, so 25 rows remain and the selected row 40 no
    // longer exists.
    Sql(QStringLiteral("UPDATE Players SET Status = 5 WHERE PlayerIndex > 25"));
    League().Draft_Show_Out_NBA = false;
    // Called directly because Fill_Value_View passes false for keep. The kept row 40 is cut back
    // to the last row, 24.
    Draft_Screen::Fill_Draft_Value_Grid(8, true);
    ASSERT_EQ(Board().ListCount(), 25);
    EXPECT_EQ(Board().ListIndex(), 24);
    Board().SetListIndex(3);
    // Without keep the selection returns to the top row, even though row 3 still exists.
    Draft_Screen::Fill_Draft_Value_Grid(8, false);
    EXPECT_EQ(Board().ListIndex(), 0);
}

TEST_F(Board_Views, DisplayFlagsFollowTheFlagButtonsAndTheStatusLetters)
{
    // The flags are stored as 'CA' on purpose: the board is expected to show them in mask order,
    // as "AC", followed by K for status 2.
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'CA', Status = 2 WHERE PlayerIndex = 1"));
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'G', Status = 1 WHERE PlayerIndex = 2"));
    Sql(QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (2, 'J')"));
    Main_Form::Instance()->FlagsMaskAF = QStringLiteral("ABCDEF");
    Main_Form::Instance()->FlagsMaskGJ = QStringLiteral("GHIJ");
    League().Draft_Show_DL_Flags = true;
    Fill_Value_View();
    // Column 6 holds the A to F flags plus the status letter, column 7 the G to J flags. Player
    // 2's "GJ" joins his own G with the league's J.
    EXPECT_EQ(Board().CellTag(Row_Of(1), 6).toString(), QStringLiteral("ACK"));
    EXPECT_EQ(Board().CellTag(Row_Of(1), 7).toString(), QString());
    EXPECT_EQ(Board().CellTag(Row_Of(2), 6).toString(), QStringLiteral("L"));
    EXPECT_EQ(Board().CellTag(Row_Of(2), 7).toString(), QStringLiteral("GJ"));

    // Two changes at once: the status letters K and L go with the switch, and C goes because the
    // mask no longer contains it.
    League().Draft_Show_DL_Flags = false;
    Main_Form::Instance()->FlagsMaskAF = QStringLiteral("ABDEF");
    Fill_Value_View();
    EXPECT_EQ(Board().CellTag(Row_Of(1), 6).toString(), QStringLiteral("A")) << "C is switched off";
    EXPECT_EQ(Board().CellTag(Row_Of(2), 6).toString(), QString());

    // The top-500 view always shows a player's own status letter.
    Draft_Screen::Fill_Draft_All_Grid(8, false);
    // The flag mask still applies in this view, so C stays hidden although K is back.
    EXPECT_EQ(Board().CellTag(Row_Of(1), 6).toString(), QStringLiteral("AK"));
    EXPECT_EQ(Board().CellTag(Row_Of(2), 6).toString(), QStringLiteral("L"));
}

TEST_F(Board_Views, TopViewListsEveryNbaPlayerWhateverThePoolAndStatusSwitches)
{
    LeagueClass &league = League();
    // Both the small pool and the cleared switches must have no effect on this view; only the
    // missing team of player 45 takes a row away.
    league.Selected_Pool = 5;
    league.Draft_Show_Regular = league.Draft_Show_DL = false;
    Sql(QStringLiteral("UPDATE Players SET NBA2021 = 0 WHERE PlayerIndex = 45"));
    Draft_Screen::Fill_Draft_All_Grid(8, false);
    ListBoxDraftValue &board = Board();
    EXPECT_EQ(board.ListCount(), 44) << "everyone but the player of no NBA team";
    EXPECT_EQ(board.ColumnCount(), 9);
    EXPECT_EQ(Headings(), QStringList({"Player", "NBA", "Pos", "Age", "Status", "ADP", "Val$", "Inf$"}));
    EXPECT_EQ(Column_Tags(), std::vector<int>({1, 1, 1, 1, -1, 1, -1, -1}));
    EXPECT_EQ(board.SortedColumn(), 8);
    EXPECT_EQ(board.RightVisibleColumn, 8);
    // Player 31 is listed here, unlike in the value view: his team index 31 is shown as "FA",
    // whereas index 0 means no row.
    EXPECT_EQ(board.Cell(Row_Of(31), 2), QStringLiteral("FA"));
    EXPECT_EQ(board.CellTag(Row_Of(31), 2).toLongLong(), 31);
    EXPECT_EQ(board.CellBorderRight(0, 5), ListBox::LineThickSolid);
    // Column 8 is the last one in this view, so no group follows that would need a thick line.
    EXPECT_NE(board.CellBorderRight(0, 8), ListBox::LineThickSolid);
}

TEST_F(Board_Views, StatisticsViewShowsThePositionGroupWithMoneyOrPointsColumnsByLeague)
{
    // The figures have more decimals than the columns show, so the texts below also check
    // rounding: 31.26 becomes 31.3, 1234.4 becomes 1234, -12.6 becomes -13 and 3.456 becomes 3.46.
    Sql(QStringLiteral(
        "UPDATE bstats2021 SET GP = 70, MPG = 31.26, POINTS = 1234.4, VBD = -12.6, RAW = 3.456, "
        "RANK = StatIndex, FGP = 47.25"));
    Global_Module::Position_Draft_Flag = 2; // PG or SG
    Draft_Screen::Fill_Draft_Stat_Grid(13, false);
    ListBoxDraftValue &board = Board();
    EXPECT_EQ(board.ColumnCount(), 26);
    // Sort key 13 marks column 12, fg%. All players share one FGP here, so that column cannot
    // order them.
    EXPECT_EQ(board.SortedColumn(), 12);
    EXPECT_EQ(board.RightVisibleColumn, 25);
    // mid(5, 7) covers columns 6 to 12, and mid(18) below covers columns 19 to 25.
    EXPECT_EQ(Headings().mid(5, 7), QStringList({"gp", "mpg", "val$", "inf$", "rank", "fga", "fg%"}));
    EXPECT_EQ(Headings().mid(18), QStringList({"reb", "rpg", "apg", "spg", "bpg", "tpg", "fpg"}));
    for (int64_t player : Players_Listed()) {
        const int row = Row_Of(player);
        const QString position = Board().Cell(row, 3);
        // A player with the double position "PG SG" belongs to the group too, hence the search
        // within the text.
        EXPECT_TRUE(position.contains(QLatin1String("PG")) || position.contains(QLatin1String("SG")))
            << position.toStdString();
    }
    EXPECT_EQ(Players_Listed().front(), 1) << "by value, though fg% is the sorted column";
    EXPECT_EQ(Row_Texts(0, 10).mid(5), QStringList({"70", "31.3", "98.00", "107.80", "1"}));
    EXPECT_EQ(board.CellBorderRight(0, 7), ListBox::LineThickSolid);
    EXPECT_EQ(board.CellBorderRight(0, 10), ListBox::LineThickSolid);

    LeagueClass &league = League();
    // In this kind of league columns 8 and 9 change from money to points; the valuation method
    // decides between fpts with vbd and raw in both.
    league.Draft_Type = 1;
    league.Valuation_Method = 5;
    league.Draft_Alpha_Sort = true;
    Draft_Screen::Fill_Draft_Stat_Grid(13, false);
    EXPECT_EQ(Headings().mid(7, 2), QStringList({"fpts", "vbd"}));
    EXPECT_EQ(Row_Texts(0, 9).mid(7), QStringList({"1234", "-13"}));
    EXPECT_EQ(Players_Listed().front(), 1);
    // Positions repeat every six players, so 10 is a PF and 11 a CT. Both are filtered out, and
    // 12, a "PG SG", is next by name.
    EXPECT_EQ(Players_Listed().at(1), 12) << "by name: Player 1, Player 12";

    league.Valuation_Method = 0;
    Draft_Screen::Fill_Draft_Stat_Grid(13, false);
    EXPECT_EQ(Headings().mid(7, 2), QStringList({"raw", "raw"}));
    EXPECT_EQ(Row_Texts(0, 9).mid(7), QStringList({"3.46", "3.46"}));
}

TEST_F(Board_Views, RowsSortByTheNumbersTheirColumnsHold)
{
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    // The direction is set before sorting. Each sort moves the rows, so row numbers have to be
    // looked up again afterwards with Row_Of.
    auto sorted = [&](int column, int direction) {
        board.SetColumnSortDirection(column, direction);
        board.SetSortedColumn(column);
        board.Sort();
        return Players_Listed();
    };
    // Money as numbers: 9.50 before 9.75 before 10.00 (player 45), an empty cell before all.
    board.SetCell(Row_Of(1), 7, QStringLiteral("9.75"));
    // Written to the board alone, not to the database. As text "10.00" would come before "9.50",
    // so the expected order holds only if the cells compare as numbers.
    board.SetCell(Row_Of(2), 7, QStringLiteral("9.50"));
    board.SetCell(Row_Of(3), 7, QString());
    std::vector<int64_t> order = sorted(7, ListBox::SortAscending);
    EXPECT_EQ(std::vector<int64_t>(order.begin(), order.begin() + 3), std::vector<int64_t>({3, 2, 1}));
    order = sorted(7, ListBox::SortDescending);
    EXPECT_EQ(std::vector<int64_t>(order.end() - 3, order.end()), std::vector<int64_t>({1, 2, 3}));

    // Teams by index, not by the code shown: Boston (2) before Dallas (16).
    order = sorted(2, ListBox::SortAscending);
    // Reads the order list by reference, so it judges the latest sort. Players 1 to 31 have the
    // team index equal to their own number, which lets player numbers stand for teams here.
    auto before = [&](int64_t a, int64_t b) {
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    };
    EXPECT_TRUE(before(2, 16)) << "BOS before DAL";
    EXPECT_TRUE(before(15, 16)) << "WAS (15) before DAL (16)";
    EXPECT_EQ(board.Cell(0, 2), QStringLiteral("ATL"));

    // Starts at 7 so that the 0 expected below can only have been written by the comparison.
    int result = 7;
    EXPECT_TRUE(Draft_Screen::Draft_Value_Grid_CompareRows(board, Row_Of(2), Row_Of(12), 4, result));
    EXPECT_EQ(result, 0) << "players 2 and 12 are both 22";
    // A false return means the routine made no decision and the order of the texts applies.
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_CompareRows(board, 0, 1, 1, result))
        << "names: the text order";
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_CompareRows(board, 0, 1, 5, result))
        << "status: the text order";
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_CompareRows(board, 0, 1, 27, result));
}

TEST_F(Board_Views, PaintsStripesTheSelectedRowItsFocusedCellAndTheEmptyArea)
{
    // Leaves players 1 to 3, few enough for the empty area below the last row to be visible.
    Sql(QStringLiteral("UPDATE Players SET Status = 5 WHERE PlayerIndex > 3"));
    League().Draft_Show_Out_NBA = false;
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    ASSERT_EQ(board.ListCount(), 3);
    board.SetListIndex(1);
    board.xColumn = 3;
    const QImage image = Grab(board);
    // Samples near the cell's lower left corner, to meet background and not text.
    auto at = [&](int row, int column) {
        const QRect r = board.CellRect(row, column);
        return Rgb(image, r.left() + 2, r.bottom() - 1);
    };
    EXPECT_EQ(at(0, 4), 0xFFFFFFu);
    EXPECT_EQ(at(2, 4), 0xFFFFFFu);
    EXPECT_EQ(at(1, 4), 0xCDCFF3u) << "the selected row";
    EXPECT_EQ(at(1, 3), 0x1B84E5u) << "its focused cell";
    // Below the last row, and right of the last column.
    const QRect last = board.CellRect(2, 4);
    EXPECT_EQ(Rgb(image, last.left() + 2, last.bottom() + 10), 0x747474u);
    // A column index equal to the column count lies past the last column, so the background
    // routine is called directly on a small image of its own.
    QImage beyond(20, 20, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&beyond);
        ListBoxGraphics g(painter, 20, 20, board.CellFont());
        EXPECT_TRUE(Draft_Screen::Draft_Value_Grid_CellBackgroundPaint(board, g, 0, board.ColumnCount()));
    }
    EXPECT_EQ(Rgb(beyond, 10, 10), 0x747474u);
    // The cell line at the right edge of a column, none in column 0.
    const QRect age = board.CellRect(0, 4);
    EXPECT_EQ(Rgb(image, age.right(), age.top() + 5), 0xAAAAAAu);

    // A fourth row is striped.
    League().Draft_Show_Out_NBA = true;
    // The refill puts the selection back on row 0, so row 3 shows its plain stripe.
    Fill_Value_View();
    EXPECT_EQ(Rgb(Grab(board), board.CellRect(3, 4).left() + 2, board.CellRect(3, 4).top() + 2), 0xE0E0E0u);
}

TEST_F(Board_Views, DraftedPlayersAreBoxedWhenListed)
{
    Place(2, 1, 2);
    Place(3, 2, 3);
    League().Draft_Show_Drafted = true;
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    // Selects player 1, keeping the selection colour off the two rows under test.
    board.SetListIndex(0);
    const QImage image = Grab(board);
    // Samples just inside the name cell's left edge, where the box line is drawn.
    auto corner = [&](int64_t player) {
        const QRect r = board.CellRect(Row_Of(player), 1);
        return Rgb(image, r.left() + 1, r.top() + 2);
    };
    EXPECT_EQ(corner(2), 0x909090u) << "drafted";
    EXPECT_NE(corner(3), 0x909090u) << "a topper is still to be drafted";
}

} // namespace
} // namespace Draft_Board_Test
