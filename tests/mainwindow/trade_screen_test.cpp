// The trade screen worked as the user works it: the team grids' rows, labels
// and borders, the comparison grid, clicks into and out of the trade, the
// options bar (team choice, Clear, Standings), the standings after the trade
// read back from Rosters, failures of the writes, and the splitter's layout.
#include "trade_totals_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_trade.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/value_module.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/totals/totals_screen.h"
#include "mainwindow/trade/trade_screen.h"
#include "controls/list_box_test_support.h"
#include "support/formula.h"

#include <QtWidgets/QApplication>

namespace {

using namespace Trade_Totals_Test;
using Test_Support::Messages;
using Test_Support::Pickers;
using Trade_Screen_Test = Trade_Totals_Fixture;

// ------------------------------------------------------------- team grids

TEST_F(Trade_Screen_Test, TeamGridRowsLabelsAndBordersFollowThePositionCounts)
{
    // 2 PG, 1 G, 1 SG, 2 SF, 1 F, 1 PF, 2 CT, no G/F or F/C, 1 UT, 3 BN, 2 RES: 16 slots.
    Open({0, 2, 1, 1, 2, 1, 1, 2, 0, 0, 1, 3, 2});
    // The row in the grid is the slot less 6: slot 7 is row 1, slot 18 row 12 and slot 22 row 16.
    // Row 0 is the heading.
    Place(1, 1, 7);   // the first PG slot
    Place(2, 1, 18);  // the first bench slot
    Place(3, 1, 22);  // the second reserve slot
    Place(4, 1, 0);   // not placed in a slot
    // Slot 120 would come out as row 114, far past the 16 slots, so the fill has to leave him out
    // and not write to a row.
    Place(5, 1, 120); // waiting for a slot
    // Slot 8 is a proper one, row 2. He is missing from the grid only because his statistics are
    // deleted next, and row 2 must then stay empty.
    Place(6, 1, 8);
    Sql(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex = 6"));          // no statistics this season
    Sql(QStringLiteral("UPDATE bstats2021 SET Value = 2 WHERE StatIndex = 3")); // below his salary of 5
    // The tables were changed behind the screen's back, so the grids have to be read again before
    // anything is checked.
    Trade_Screen::Update_Trade_Grids();

    ListBoxTrade &grid = Trade_Screen::Team_Grid(0);
    // One heading row and the 16 slots.
    ASSERT_EQ(grid.ListCount(), 17);
    QStringList labels;
    for (int r = 1; r <= 16; ++r)
        labels << grid.Cell(r, 0);
    EXPECT_EQ(labels.join(QLatin1Char(' ')),
              QStringLiteral("PG PG G SG SF SF F PF CT CT UT BN BN BN RES RES"));
    EXPECT_EQ(grid.CellTag(0, 0).toInt(), Trade_Screen::Heading_Tag);
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("Player"));
    EXPECT_EQ(grid.Cell(0, 13), QStringLiteral("con"));
    for (int r = 0; r <= 16; ++r) {
        // Thick lines close the groups of positions, and their rows are running sums of the
        // counts: 2 + 1 + 1 = 4 for PG, G and SG, then 8 after SF, F and PF, 10 after CT, 11 after
        // UT and 14 after BN. The last row, 16, gets a thin line like the heading.
        const int expected = r == 4 || r == 8 || r == 10 || r == 11 || r == 14 ? ListBox::LineThickSolid
                             : r == 0 || r == 16                               ? ListBox::LineThinSolid
                                                                               : ListBox::LineDefault;
        EXPECT_EQ(grid.CellBorderBottom(r, 5), expected) << "row " << r;
        // The vertical lines after columns 3 and 9 run through all rows, heading and empty slots
        // included.
        EXPECT_EQ(grid.CellBorderRight(r, 3), ListBox::LineThickSolid);
        EXPECT_EQ(grid.CellBorderRight(r, 9), ListBox::LineThickSolid);
    }
    EXPECT_EQ(Row_Of(0, 1), 1);
    EXPECT_EQ(Row_Of(0, 2), 12);
    EXPECT_EQ(Row_Of(0, 3), 16);
    EXPECT_EQ(Row_Of(0, 4), -1) << "slot 0 has no row";
    EXPECT_EQ(Row_Of(0, 5), -1) << "slot 120 has no row, and writes over none";
    EXPECT_EQ(Row_Of(0, 6), -1) << "without statistics he is not listed";
    EXPECT_TRUE(grid.Cell(2, 1).isEmpty());
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("Player 1"));
    EXPECT_EQ(grid.Cell(1, 5), QStringLiteral("7.0"));
    EXPECT_EQ(grid.Cell(16, 12), QStringLiteral("-3")) << "value 2 less salary 5";
    EXPECT_EQ(grid.Cell(16, 11), QStringLiteral("5"));

    // Team 2 has nobody: heading, labels and borders only.
    ListBoxTrade &empty = Trade_Screen::Team_Grid(1);
    EXPECT_EQ(empty.ListCount(), 17);
    EXPECT_EQ(empty.Cell(16, 0), QStringLiteral("RES"));
    EXPECT_EQ(empty.CellBorderBottom(14, 1), ListBox::LineThickSolid);
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Trade_Screen_Test, ClicksPutPlayersIntoTheTradeAndTakeThemOut)
{
    Open();
    // Player p sits in slot 6 + p and so in row p, which gives T1 ten players, two more than it
    // may trade.
    for (int64_t p = 1; p <= 10; ++p)
        Place(p, 1, 6 + p);
    Place(20, 2, 7);
    Refresh();

    Click(0, 1);
    // In_Trade gives each row of Trade_Eval as player/team.
    EXPECT_EQ(In_Trade(), QStringList{"1/1"});
    EXPECT_EQ(Mark(0, Row_Of(0, 1)), 1);
    Click(1, 20);
    EXPECT_EQ(In_Trade(), (QStringList{"1/1", "20/2"}));
    // The same click that puts a player in takes him out when he is already in, and leaves the
    // other team's player alone.
    Click(0, 1);
    EXPECT_EQ(In_Trade(), QStringList{"20/2"});
    EXPECT_EQ(Mark(0, Row_Of(0, 1)), 0);

    // Heading and empty rows change nothing, but refresh the screen.
    Sql(QStringLiteral("INSERT INTO Trade_Eval (PlayerIndex, Team) VALUES (2, 1)")); // written elsewhere
    // The row was written straight into the table, so the grid does not know of it yet. A click on
    // the heading trades nobody but must still bring the mark up.
    Trade_Screen::Trade_Grid_CellClick(0, 0);
    EXPECT_EQ(Mark(0, Row_Of(0, 2)), 1) << "the refresh marks him";

    // Eight players a team at most; a marked player can still leave.
    for (int64_t p = 3; p <= 10; ++p)
        Click(0, p);
    // Player 2 came in through the insert above, and players 3 to 9 make it eight. Player 10 would
    // be the ninth.
    EXPECT_EQ(Int(QStringLiteral("SELECT Count(*) FROM Trade_Eval WHERE Team = 1")), 8);
    EXPECT_EQ(Mark(0, Row_Of(0, 10)), 0) << "the ninth is refused without a word";
    // The limit must stop only additions: at eight, a click on a traded player still removes him,
    // 8 - 1 = 7.
    Click(0, 3);
    EXPECT_EQ(Int(QStringLiteral("SELECT Count(*) FROM Trade_Eval WHERE Team = 1")), 7);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Trade_Screen_Test, PressesOnTheGridsReachTheirTeamsAndPaintTheTradedRows)
{
    Open();
    Place(1, 1, 7);
    Place(20, 2, 8);
    Refresh();
    // Pending layout and paint events have to run first, because the click below is aimed at a
    // place on the laid-out grid.
    QApplication::processEvents();
    ListBoxTrade &right = Trade_Screen::Team_Grid(1);
    // The press goes through the grid widget itself and not straight to the handler, so it also
    // tests that the right-hand grid is tied to team 2.
    Grid_Test::Click_Cell(right, Row_Of(1, 20), 1);
    EXPECT_EQ(In_Trade(), QStringList{"20/2"}) << "the right grid is the second trade team's";
    const QImage image = Grid_Test::Grab(right);
    const int row = Row_Of(1, 20);
    // Player 20 stands in row 2, so row 1 above him is an empty slot and must stay white. Column 0
    // keeps its own colour even on a traded row.
    struct Case {
        int row, column;
        uint32_t colour;
    } cases[] = {
        {row, 5, 0xABC8E5u},     // traded
        {row - 1, 5, 0xFFFFFFu}, // not
        {row, 0, 0x8C8878u},     // the position strip
        {0, 5, 0x1E5078u},       // the heading
    };
    for (const Case &c : cases)
        EXPECT_EQ(Grid_Test::Cell_Colour(right, image, c.row, c.column), c.colour)
            << c.row << "," << c.column;
    const QRect last = right.CellRect(right.ListCount() - 1, 5);
    EXPECT_EQ(Grid_Test::Rgb(image, last.center().x(), last.bottom() + 10), 0x747474u) << "below the rows";
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Trade_Screen_Test, AFailingPressIsReportedOnceByItsHandler)
{
    Open();
    Place(1, 1, 7);
    Refresh();
    QApplication::processEvents();
    // Set only after a good refresh, so that the failure comes up inside the press and not while
    // the test is being prepared.
    League().Trade2 = 99; // no such team: the refresh fails
    Grid_Test::Click_Cell(Trade_Screen::Team_Grid(0), Row_Of(0, 1), 1);
    // The whole list is compared, so a second report from a routine further down would fail the
    // test as well.
    EXPECT_EQ(Messages().Texts, QStringList{"Error in Main_Form.Trade_Grid.CellClick"});
    Messages().Clear();
    // The options bar has a handler of its own, which must give its own name when the same refresh
    // fails.
    Grid_Test::Click_Cell(Trade_Screen::Options_Bar(), 0, 5);
    EXPECT_EQ(Messages().Texts, QStringList{"Error in Main_Form.Trade_Options_Grid.MouseDown"});
}

// ------------------------------------------------------------- comparison

TEST_F(Trade_Screen_Test, ComparisonGridShowsBothSidesAndTheGainsInTheReceivingRow)
{
    Open();
    // In these data player p has the value p, scores 10 * p points and has 10 attempts, which
    // makes the sums below easy to follow.
    Place(1, 1, 7);
    Place(2, 1, 8);
    Place(30, 2, 7);
    Refresh();
    ListBox &grid = Trade_Screen::Total_Grid();
    // A heading and eight rows, the most players one team can have in the trade.
    EXPECT_EQ(grid.ListCount(), 9);
    EXPECT_EQ(grid.Cell(0, 7), QStringLiteral("Stat Gain"));
    EXPECT_TRUE(grid.Cell(0, 2).isEmpty()) << "no trade: no team names";
    EXPECT_TRUE(grid.Cell(0, 8).isEmpty());

    Click(0, 1);
    Click(0, 2);
    Click(1, 30);
    EXPECT_EQ(grid.Cell(0, 2), QStringLiteral("T1"));
    EXPECT_EQ(grid.Cell(0, 5), QStringLiteral("T2"));
    // In the gain columns row 1 stands for T1 and row 2 for T2. Each amount goes into the row of
    // the team that gains it, and the other row stays empty.
    EXPECT_EQ(grid.Cell(1, 7), QStringLiteral("T1"));
    EXPECT_EQ(grid.Cell(2, 7), QStringLiteral("T2"));
    EXPECT_EQ(QStringList({grid.Cell(1, 2), grid.Cell(2, 2), grid.Cell(1, 5)}),
              (QStringList{"Player 1", "Player 2", "Player 30"}));
    EXPECT_EQ(grid.Cell(0, 3), QStringLiteral("3")) << "values 1 and 2";
    EXPECT_EQ(grid.Cell(0, 6), QStringLiteral("30"));
    EXPECT_EQ(grid.Cell(0, 8), QStringLiteral("fga"));
    EXPECT_EQ(grid.Cell(2, 8), QStringLiteral("10")) << "T1 gives 20 attempts, T2 10: T2 gains 10";
    int pts = -1;
    // The column is looked up by its caption, starting after fga in column 8. The assertion after
    // the loop keeps -1 from being used as a column.
    for (int c = 9; c < grid.ColumnCount(); ++c)
        if (grid.Cell(0, c) == QLatin1String("pts"))
            pts = c;
    ASSERT_GT(pts, 0);
    EXPECT_EQ(grid.Cell(1, pts), QStringLiteral("270")) << "30 scores 300, 1 and 2 score 30: T1 gains";
    EXPECT_TRUE(grid.Cell(2, pts).isEmpty());

    // In a fantasy-points league the amounts are fantasy points.
    League().Valuation_Method = 7;
    Trade_Screen::Update_Trade_Grids();
    // Players 1 and 2 bring 100 and 200 fantasy points, so T1's side shows 300 where it showed the
    // value 3 before.
    EXPECT_EQ(grid.Cell(0, 3), QStringLiteral("300"));

    // Figures that cannot be read are reported once.
    Value_Module::BCAT->Numer[1] = Test_Support::Formula(QStringLiteral("FGP"));
    Sql(QStringLiteral("ALTER TABLE bstats2021 RENAME COLUMN FGP TO FGP_Gone"));
    Trade_Screen::Update_Trade_Grids();
    EXPECT_EQ(Messages().Texts, QStringList{"Error in Main_Form.Fill_Trade_Total_Grid"});
}

// ------------------------------------------------------------- options bar and standings

TEST_F(Trade_Screen_Test, TeamChoiceClearAndStandingsSwitch)
{
    Open();
    Place(1, 1, 7);
    Place(40, 2, 7);
    Place(39, 3, 7);
    Refresh();
    Click(0, 1);
    // The standings without the trade are taken first, with the switch off, as the measure for
    // both states of the switch later on.
    const QStringList present = [this] {
        Settings().Trade_Standings = false;
        Refresh();
        return Standings();
    }();
    Settings().Trade_Standings = true;
    Refresh();
    const QStringList after = Standings();
    EXPECT_NE(after, present) << "T1's 10 points go to T2";
    // The owners come in the order of the player numbers. Only player 1 is in the trade and moves
    // to team 2; 39 and 40 keep their teams.
    EXPECT_EQ(Owners_After(), (std::vector<int64_t>{2, 3, 2})) << "players 1, 39, 40";

    Press(7); // Standings off
    EXPECT_FALSE(Settings().Trade_Standings);
    EXPECT_EQ(Standings(), present);
    // The switch changes only what the standings show. The owners after the trade remain in
    // Rosters, so switching back on gives the same standings as before.
    EXPECT_EQ(Owners_After(), (std::vector<int64_t>{2, 3, 2})) << "the owners after the trade stay written";
    Press(7);
    EXPECT_EQ(Standings(), after);

    // The picker: cancelled, the other side's team, then a new team.
    Pickers().Owners = {std::nullopt, 2, 3};
    Press(1);
    Press(1);
    EXPECT_EQ(League().Trade1, 1);
    EXPECT_EQ(Pickers().Asked, (QStringList{"Owner Trade Team 1", "Owner Trade Team 1"}));
    Press(1);
    EXPECT_EQ(League().Trade1, 3);
    // The choice must reach the Settings table as well as the league object.
    EXPECT_EQ(Int(QStringLiteral("SELECT Trade1 FROM Settings")), 3);
    EXPECT_EQ(Trade_Screen::Options_Bar().Cell(0, 1), QStringLiteral("T3"));
    EXPECT_EQ(In_Trade(), QStringList{"1/1"}) << "the old team's rows stay";
    // Player 1 is still listed for team 1, but the trade is now between teams 3 and 2. His row no
    // longer counts, and his owner after the trade goes back to 1.
    EXPECT_EQ(Owners_After(), (std::vector<int64_t>{1, 3, 2})) << "only the two current teams count";

    Press(5); // Clear
    // Clear also removes the row of team 1, though that team is no longer one of the two chosen.
    EXPECT_TRUE(In_Trade().isEmpty());
    EXPECT_EQ(Owners_After(), (std::vector<int64_t>{1, 3, 2}));
    Press(4); // a gap
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Trade_Screen_Test, RefusedWritesAreReportedAndChangeNothing)
{
    Open();
    Place(1, 1, 7);
    Place(40, 2, 7);
    Refresh();
    Click(0, 1);
    // Taken while player 1 is in the trade and writes still work, so this is the state that must
    // survive the refused write.
    const QStringList standings = Standings();
    // From here on any update of Owner_Trade is aborted, while rows of Trade_Eval can still be
    // written and removed.
    Sql(QStringLiteral("CREATE TRIGGER LeagueDB.No_Owner BEFORE UPDATE OF Owner_Trade ON Rosters "
                       "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    Click(0, 1); // out of the trade: player 1 should go back to T1
    EXPECT_EQ(Messages().Texts, QStringList{"DB Error in Main_Form.Fill_Trade_Standings_Grid"});
    EXPECT_EQ(Standings(), standings) << "the standings stay as they were";
    // Players 1 and 40 both stay with team 2: the row left Trade_Eval, but the owner could not be
    // set back to 1.
    EXPECT_EQ(Owners_After(), (std::vector<int64_t>{2, 2}));

    Messages().Clear();
    // This click adds no message. Player 1 is to go to team 2, and 2 is still stored from the
    // first click, so no owner has to be written.
    Click(0, 1); // back in
    Press(5);
    EXPECT_EQ(Messages().Texts, (QStringList{"DB Error in Main_Form.Trade_Options_Grid.MouseDown"}));
    // Clear fails when it writes the owners, and the removal of the trade rows must be undone with
    // it. Otherwise the trade would be empty while Rosters still held its owners.
    EXPECT_EQ(In_Trade(), QStringList{"1/1"}) << "Clear is one unit";
}

TEST_F(Trade_Screen_Test, ButtonsAnswerTwoPixelsBeforeTheirEdge)
{
    Open();
    ListBox &bar = Trade_Screen::Options_Bar();
    // With the column starting at left, the button answers from left - 2 on; left - 3 still
    // belongs to column 4.
    const int left = bar.CellRect(0, 5).left();
    struct Case {
        int x;
        int column;
    } cases[] = {{left - 2, 5}, {left - 1, 5}, {left - 3, 4}, {left + 5, 5}};
    for (const Case &c : cases)
        EXPECT_EQ(Trade_Screen::Options_Column_At(bar, c.x, 5), c.column) << c.x - left;
}

// ------------------------------------------------------------- splitter

TEST_F(Trade_Screen_Test, SplitterPlacesTheFiveControls)
{
    // The display is set before the form opens, as the splitter is limited by its width: 812 - 12
    // = 800, so the 900 below is lowered.
    displays.Available = {QRect(0, 0, 812, 1000)};
    Settings().TradeSplitter = 900;
    Open();
    Trade_Screen::Setup_Trade_Screen();
    EXPECT_EQ(Settings().TradeSplitter, 800);
    // The team grids part at half the position, the lower controls at four fifths. For 800, the
    // left grid ends at 400 and the right one starts at 410, while the comparison ends at 640 and
    // the standings start at 650. The right-hand controls stop 5 short of the position, at 795.
    struct Case {
        int64_t position;
        QRect grid0, grid1, total, standings, bar; // left and width only
    } cases[] = {
        {800, {10, 0, 390, 0}, {410, 0, 385, 0}, {10, 0, 630, 0}, {650, 0, 145, 0}, {10, 0, 630, 0}},
        {1000, {10, 0, 490, 0}, {510, 0, 485, 0}, {10, 0, 790, 0}, {810, 0, 185, 0}, {10, 0, 790, 0}},
    };
    // Positions are taken relative to the window, because controls with different parents could
    // not be compared otherwise. Top and height are set to 0 to leave them out of the comparison.
    auto across = [](QWidget &w) {
        const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
        return QRect(at.x(), 0, w.width(), 0);
    };
    for (const Case &c : cases) {
        // A position of 1000 is laid out as given although this display allows only 800: the limit
        // belongs to Setup_Trade_Screen, not to the layout.
        Trade_Screen::Layout_Trade_Screen(c.position);
        EXPECT_EQ(across(Trade_Screen::Team_Grid(0)), c.grid0) << c.position;
        EXPECT_EQ(across(Trade_Screen::Team_Grid(1)), c.grid1) << c.position;
        EXPECT_EQ(across(Trade_Screen::Total_Grid()), c.total) << c.position;
        EXPECT_EQ(across(Trade_Screen::Standings_Grid()), c.standings) << c.position;
        EXPECT_EQ(across(Trade_Screen::Options_Bar()), c.bar) << c.position;
    }
}

// ------------------------------------------------------------- main toolbar

TEST_F(Trade_Screen_Test, OptionsHelpAndLayoutKeepTheTradeScreenActive)
{
    Open();
    Main_Form &form = *Main_Form::Instance();
    for (const char *key : {"ToolOptions", "ToolHelp", "ToolLayout"}) {
        // Set again for each key, so that one key clearing the flag does not make the next one
        // fail too.
        Settings().Trade_Screen = true;
        form.mainToolBar_Action(QString::fromLatin1(key));
        EXPECT_TRUE(Settings().Trade_Screen) << key;
    }
    // The editor takes the user away from the trade screen and clears the flag, which also gives
    // ToolTrade a false value to turn back to true.
    form.mainToolBar_Action(QStringLiteral("ToolEditor"));
    EXPECT_FALSE(Settings().Trade_Screen);
    form.mainToolBar_Action(QStringLiteral("ToolTrade"));
    EXPECT_TRUE(Settings().Trade_Screen);
}

} // namespace
