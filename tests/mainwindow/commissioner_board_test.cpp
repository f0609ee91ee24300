/*
 * Drives the commissioner board and the roster information window through the main window's
 * screens, then reads back cell texts, tags, alignments and painted pixels. The fixture opens a
 * league, changes its tables with SQL and opens the board with its button, so data written
 * directly must be in place before the board is filled. The board is reached through static calls,
 * and its chosen view and text size live in the program settings, which outlast the window. Later
 * tests load another league or change the current one and check that the open board follows.
 */
#include "setup/setup_fixture.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "controls/notespanel/cc_notes.h"
#include "data/league_class.h"
#include "app/setup_module.h"
#include "data/league_list.h"
#include "dialogs/commissioner_board.h"
#include "dialogs/draft_order_window.h"
#include "dialogs/roster_info_window.h"
#include "mainwindow/league/league_screen.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using Test_Support::Answers;

// The main window with the program's screens on a league of four teams (one
// place in each of the first ten positions, three bench and two reserve
// places: 15 rounds, so the board has 22 rows and 9 columns).
class Board_Test : public Setup_Screen_Test {
protected:
    int players() const override { return 12; }
    // The board does not belong to the fixture, so one left open by a test is closed here, and its
    // pending events run, before the base class takes down what it shows.
    void TearDown() override
    {
        Commish_Window::Close_Board();
        QApplication::processEvents();
        Setup_Screen_Test::TearDown();
    }

    // Entry 0 of the places list is unused; 1 to 10 are the positions, 11 the bench and 12 the
    // reserve. Together they make 10 + 3 + 2 = 15 rounds. Draft type 0 is an auction with money,
    // type 1 has none.
    void Open_Draft(int64_t draftType, int64_t teams = 4, const QString &name = QStringLiteral("My League"))
    {
        Open_League(Answers(teams, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, draftType, name));
    }
    // The assertion needs a void function and leaves only this helper: after a failed statement
    // the test is marked as failed but runs on.
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    // The player goes to the pick of that round first given to that team.
    void Draft(int64_t player, int64_t round, int64_t original, int64_t slot, double salary, int64_t keeper)
    {
        // Only the table changes, so the tests call this before opening the board. Each arg fills
        // the lowest marker left, so the values must stay in the order %1 to %6.
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Salary = %3, Keeper = %4 "
                           "WHERE Round = %5 AND Original = %6")
                .arg(player)
                .arg(slot)
                .arg(salary)
                .arg(keeper)
                .arg(round)
                .arg(original));
    }
    // The tools screen's "Commissioner" button.
    Commish_Window &Press_Commissioner()
    {
        // Goes through the real button, so that the command's own path is tested, both for opening
        // the board and for bringing an open one forward.
        Get<QPushButton>("btnCommish").click();
        QApplication::processEvents();
        return Commish_Window::Instance();
    }
    // Asks for the current board at each call. A reference kept from an earlier call must not be
    // used once that board is closed.
    ListBoxRoster &Grid() { return Commish_Window::Instance().Commish_Grid(); }
    // May be called with no board open, as the first pass of the draft type loop does.
    void Close_Board()
    {
        Commish_Window::Close_Board();
        QApplication::processEvents();
    }
    void Select_League(const QString &name)
    {
        // Matches the name in the first column. A name that is not listed leaves the selection as
        // it was.
        auto &list = Get<ListBox>("League_List");
        for (int r = 0; r < list.ListCount(); ++r)
            if (list.Cell(r, 0) == name)
                list.SetListIndex(r);
    }
    // Uses the league's own bid format, so the expected text follows the league's settings instead
    // of being fixed here.
    QString Money(double value) { return List_Box_Common::Format_Number(value, League().Bid_Format); }
    // The colour of a cell near its right edge (its left edge for right-aligned
    // figures), where no text is drawn.
    QString Pixel(int row, int column, bool left = false)
    {
        ListBoxRoster &grid = Grid();
        // Lets pending layout and painting finish first, so that the picture and the cell's
        // rectangle belong to the same state.
        QApplication::processEvents();
        const QImage shot = grid.viewport()->grab().toImage();
        const QRect cell = grid.CellRect(row, column);
        return shot.pixelColor(left ? cell.left() + 2 : cell.right() - 3, cell.center().y()).name();
    }
};

// Refreshes are tried before the first opening and again after closing, as a refresh must not
// bring the board into being in either state.
TEST_F(Board_Test, OpensOnlyByItsCommandAndRefreshesOnlyWhileOpen)
{
    Open_Draft(1);
    // A refresh while the board is closed opens nothing.
    screens.Setup_Commish_Grid();
    screens.Fill_Commish_Grid();
    QApplication::processEvents();
    EXPECT_FALSE(Commish_Window::Exists());
    EXPECT_FALSE(Program_Settings().Commish_Open);

    Commish_Window &board = Press_Commissioner();
    EXPECT_TRUE(Program_Settings().Commish_Open);
    EXPECT_TRUE(board.isVisible());
    EXPECT_FALSE(board.isModal());
    EXPECT_EQ(board.windowTitle(), QStringLiteral(" Commissioner Window"));
    ListBoxRoster &grid = Grid();
    EXPECT_EQ(grid.ListCount(), 22);
    EXPECT_EQ(grid.ColumnCount(), 9);
    // After the label column each team has two columns, salary and then name, so team t has its
    // short name in column 2t: 2 for the first and 8 for the fourth.
    EXPECT_EQ(grid.Cell(0, 2), League().Team_Short[1]);
    EXPECT_EQ(grid.Cell(0, 8), League().Team_Short[4]);
    EXPECT_EQ(grid.Cell(3, 0), QStringLiteral("Budget"));
    // Seven heading rows, 0 to 6, come before the places, so the first place is in row 7 and the
    // fifteenth in row 21.
    EXPECT_EQ(grid.Cell(7, 0), League().Roster_Position_Names[1]);
    EXPECT_EQ(grid.Cell(21, 0), League().Roster_Position_Names[12]);

    // Pressed again, the open board comes to the front as it is; a refresh refills it.
    grid.SetCell(7, 2, QStringLiteral("marker"));
    // The marker is text that no refill would write, so its survival shows that the second press
    // neither rebuilt nor refilled the grid.
    Press_Commissioner();
    EXPECT_EQ(&Commish_Window::Instance(), &board);
    EXPECT_EQ(grid.Cell(7, 2), QStringLiteral("marker"));
    screens.Fill_Commish_Grid();
    EXPECT_TRUE(grid.Cell(7, 2).isEmpty());

    Close_Board();
    EXPECT_FALSE(Program_Settings().Commish_Open);
    EXPECT_FALSE(Commish_Window::Exists());
    screens.Fill_Commish_Grid();
    EXPECT_FALSE(Commish_Window::Exists());
}

// Columns 0 to 8 of the strip set the text size, 9 picks the rosters view and 10 the picks view.
TEST_F(Board_Test, TheStripSetsTextSizeAndViewForTheRun)
{
    Open_Draft(1);
    Commish_Window &board = Press_Commissioner();
    EXPECT_EQ(Grid().DefaultRowHeight(), 16);
    EXPECT_GT(Grid().intValueColWidth, 0) << "the salary box of the rosters view";
    // Columns 0 and 8 both end up as size 1. Column 5 comes last on purpose, since its row height
    // of 18 is expected again after the board is reopened.
    struct Case {
        int column;
        int rowHeight;
        int64_t chosen;
    } cases[] = {{6, 20, 6}, {1, 13, 1}, {0, 13, 1}, {8, 13, 1}, {7, 22, 7}, {4, 16, 4}, {5, 18, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        Grid().SetCell(7, 2, QStringLiteral("marker"));
        board.Commish_Options_Grid_CellClick(c.column);
        EXPECT_EQ(Grid().DefaultRowHeight(), c.rowHeight);
        EXPECT_EQ(Program_Settings().Commish_Font, c.chosen);
        EXPECT_TRUE(Grid().Cell(7, 2).isEmpty()) << "every click rebuilds and refills";
    }

    board.Commish_Options_Grid_CellClick(10);
    // The same rows now carry other labels: positions from row 1, the need in row 6, and rounds 1
    // to 15 in rows 7 to 21.
    EXPECT_TRUE(Program_Settings().Commish_Picks);
    EXPECT_EQ(Grid().Cell(1, 0), QStringLiteral("PG"));
    EXPECT_EQ(Grid().Cell(6, 0), QStringLiteral("Need"));
    EXPECT_EQ(Grid().Cell(7, 0), QStringLiteral("1"));
    EXPECT_EQ(Grid().Cell(21, 0), QStringLiteral("15"));
    // This view shows no salaries, so no width is kept for their box.
    EXPECT_EQ(Grid().intValueColWidth, 0);

    // Reopened, the board shows the view and the size chosen last.
    Close_Board();
    Press_Commissioner();
    EXPECT_EQ(Grid().Cell(1, 0), QStringLiteral("PG"));
    // The size comes from the program settings, as the window that was clicked is gone.
    EXPECT_EQ(Grid().DefaultRowHeight(), 18);
    Commish_Window::Instance().Commish_Options_Grid_CellClick(9);
    EXPECT_FALSE(Program_Settings().Commish_Picks);
    EXPECT_EQ(Grid().Cell(3, 0), QStringLiteral("Budget"));
}

TEST_F(Board_Test, RostersViewShowsSalariesOrRoundsAndMoneyOnlyForMoneyDrafts)
{
    for (int64_t draftType : {0, 1}) {
        SCOPED_TRACE(draftType);
        Close_Board();
        // Each pass creates its own league, so the draft type goes into the name to keep the two
        // apart.
        Open_Draft(draftType, 4, QStringLiteral("Draft %1").arg(draftType));
        Draft(5, 3, 2, 9, 37.5, 1);
        Press_Commissioner();
        ListBoxRoster &grid = Grid();
        // The player drafted for team 2 shows in row 9, with the figure in column 3 and the name
        // in column 4. An auction shows the salary of 37.5, the other draft the round, 3.
        EXPECT_EQ(grid.Cell(9, 3), Money(draftType == 0 ? 37.5 : 3));
        // The leading 1 is the keeper value given to Draft.
        EXPECT_EQ(grid.CellTag(9, 3).value<ListBoxIntegerArray>(), (ListBoxIntegerArray{1, 0}));
        EXPECT_EQ(grid.Cell(9, 4), QStringLiteral("Player 5"));
        EXPECT_EQ(grid.CellTag(9, 4).toLongLong(), 5);
        EXPECT_FALSE(grid.CellTag(10, 3).isValid()) << "an empty slot has no status";
        EXPECT_TRUE(grid.Cell(2, 4).isEmpty());
        if (draftType == 0) {
            // Rows 3 to 5 hold the budget, the amount spent and what is left, so the third must be
            // the first less 37.5.
            EXPECT_EQ(grid.Cell(3, 4), Money(League().Team_Budget[2]));
            EXPECT_EQ(grid.Cell(4, 4), Money(37.5));
            EXPECT_EQ(grid.Cell(5, 4), Money(League().Team_Budget[2] - 37.5));
            EXPECT_EQ(grid.CellAlignment(6, 4), ListBox::AlignRight);
        } else {
            for (int row = 1; row <= 6; ++row)
                EXPECT_TRUE(grid.Cell(row, 4).isEmpty()) << row;
        }
    }
}

// Round 2 of team 1 now belongs to team 3. The pick stays in row 8 under team 1 and shows the new
// owner's short name in place of a player.
TEST_F(Board_Test, PicksViewKeepsATradedPickInItsOriginalColumn)
{
    Open_Draft(0);
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 3 WHERE Round = 2 AND Original = 1"));
    Draft(4, 1, 2, 7, 10, 2);
    // Set before the board opens, so it comes up in the picks view without a click on the strip.
    Program_Settings().Commish_Picks = true;
    Press_Commissioner();
    ListBoxRoster &grid = Grid();
    EXPECT_EQ(grid.Cell(8, 2), League().Team_Short[3]);
    // Tag 0 marks a pick with no player yet; the centred text also sets an owner's name apart from
    // a player's, which stands at the left.
    EXPECT_EQ(grid.CellTag(8, 2).toLongLong(), 0);
    EXPECT_EQ(grid.CellAlignment(8, 2), ListBox::AlignCenter);
    EXPECT_EQ(grid.Cell(7, 4), QStringLiteral("Player 4"));
    EXPECT_EQ(grid.CellAlignment(7, 4), ListBox::AlignLeft);
    // An auction's picks view shows the need, not money.
    EXPECT_EQ(grid.Cell(6, 4), QStringLiteral("14"));
    // Team 2 has one player of 15, so it needs 14. Team 1 still needs 15: trading a pick away does
    // not lower its need.
    EXPECT_EQ(grid.Cell(6, 2), QStringLiteral("15"));
}

TEST_F(Board_Test, CellsArePaintedByPlaceStatusAndView)
{
    Open_Draft(0);
    Draft(5, 3, 2, 9, 37.5, 1);
    Press_Commissioner();
    EXPECT_EQ(Pixel(0, 2), QStringLiteral("#1e4c76"));
    // Sampled at the left edge because the figures in this row are right-aligned and would cover
    // the other side.
    EXPECT_EQ(Pixel(3, 2, true), QStringLiteral("#e0e0e0"));
    EXPECT_EQ(Pixel(9, 0), QStringLiteral("#8c8878"));
    // Player 5 was drafted with keeper value 1, which picks entry 1 of the status colours.
    EXPECT_EQ(Pixel(9, 4), Program_Settings().Roster_Status[1].ToQColor().name()) << "the keeper colour";
    EXPECT_EQ(Pixel(10, 4), QStringLiteral("#ffffff")) << "an empty slot";

    Commish_Window::Instance().Commish_Options_Grid_CellClick(10);
    // Rows 7 and 8 are rounds 1 and 2, both still without a player in this column, so only the row
    // shading tells them apart.
    EXPECT_EQ(Pixel(7, 2), QStringLiteral("#ffffff"));
    EXPECT_EQ(Pixel(8, 2), QStringLiteral("#eaeaea"));
}

TEST_F(Board_Test, ALeagueLoadRebuildsTheOpenBoardForItsTeams)
{
    Open_Draft(1);
    // Makes the second league while the first stays loaded, which the nine columns checked below
    // confirm.
    const QString six =
        Make_League(Answers(6, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 0, QStringLiteral("Six Teams")));
    Press_Commissioner();
    ASSERT_EQ(Grid().ColumnCount(), 9);

    // The list is refilled first so that the new league is there to be selected.
    Setup_Module::Fill_League_List_Grid();
    Select_League(six);
    League_Screen::Load_Selected_League();
    ASSERT_EQ(League().Number_Teams, 6);
    // One label column and two for each of six teams make 13. Budget rows appear as well, because
    // this league is an auction and the first was not.
    EXPECT_EQ(Grid().ColumnCount(), 13);
    EXPECT_EQ(Grid().Cell(0, 12), League().Team_Short[6]);
    EXPECT_FALSE(Grid().Cell(3, 12).isEmpty()) << "the auction's budget rows";

    // A load that fails leaves no league, and no board showing the one that is gone.
    {
        // The inner block ends the file's life before the load, so the bytes are written out and
        // the file is closed by then.
        QFile broken(QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Broken.rsd")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a database");
    }
    Setup_Module::Fill_League_List_Grid();
    Select_League(QStringLiteral("Broken"));
    League_Screen::Load_Selected_League();
    QApplication::processEvents();
    EXPECT_FALSE(Commish_Window::Exists());
    EXPECT_FALSE(Program_Settings().Commish_Open);
}

// Each change is made through the program's own screens with the board left open, and the grid is
// read straight afterwards without a refresh by the test.
TEST_F(Board_Test, ChangesOfTheLeaguesShapeRebuildTheOpenBoard)
{
    Open_Draft(1);
    Press_Commissioner();

    // One utility place more.
    Show_Page("ToolPositions");
    Get<ListBoxPlus>("Positions_Grid").SetListIndex(9);
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("btnPositionAdd").click();
    EXPECT_EQ(Grid().ListCount(), 23);

    // A team more.
    Show_Page("ToolTeams");
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("btnTeamCount", 0).click();
    // A team brings two columns, so 9 becomes 11.
    EXPECT_EQ(Grid().ColumnCount(), 11);

    // Another team order.
    const QString second = Grid().Cell(0, 4);
    Draft_Order_Window window;
    Type_Into_Cell(window.Reorder_Grid(), 3, 3, QStringLiteral("2"));
    window.btnSave_Action();
    // Makes sure the order really changed; otherwise a board that had not been rebuilt would pass
    // the next check.
    EXPECT_NE(League().Team_Short[2], second);
    EXPECT_EQ(Grid().Cell(0, 4), League().Team_Short[2]);
}

// ------------------------------------------------------- roster information window

TEST_F(Board_Test, TheRosterInformationWindowShowsOnePlayer)
{
    Open_Draft(0);
    // The status of 2 and the team value of 31 are read back below as "INACT" and "FA" in the
    // strip.
    Sql(QStringLiteral("UPDATE Players SET NBA2021 = 31, Status = 2, Position = 'SF', Notes = 'mine', "
                       "Expert = 'good', Age = 25 WHERE PlayerIndex = 3"));
    // Works whether or not player 3 already has a row for that season. The table dropped next
    // stands for a season that cannot be read.
    Sql(QStringLiteral("INSERT OR IGNORE INTO bstats2018 (StatIndex) VALUES (3)"));
    Sql(QStringLiteral("DROP TABLE bstats2019"));
    // Index 0 opens nothing (a modal window would hold the test here).
    Program_Settings().MasterIndex = 0;
    screens.Show_Roster_Info_Window();

    Program_Settings().MasterIndex = 3;
    // Made and shown directly, so the test keeps control while the window is open. The QPointer
    // turns null if closing deletes the window.
    QPointer<Roster_Info_Window> window = Roster_Info_Window::Make();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Player Info"));
    EXPECT_EQ(window->width(), int(60 * League().Number_Active_Stat_Categories + 80));
    ListBox &strip = window->Player_Info_Grid();
    EXPECT_EQ(strip.Cell(0, 0), QStringLiteral("Player 3   FA   SF"));
    EXPECT_EQ(strip.Cell(0, 2), QStringLiteral("INACT"));
    EXPECT_EQ(window->Notes().NoteUser, QStringLiteral("mine"));
    EXPECT_EQ(window->Notes().NoteExpert, QStringLiteral("good"));
    EXPECT_TRUE(window->Notes().NoteNews.isEmpty());

    ListBox &values = window->Roster_Info_Grid();
    const int columns = int(League().Number_Active_Stat_Categories + 3);
    // Stops here on a wrong count, as the checks below address columns by this number.
    ASSERT_EQ(values.ColumnCount(), columns);
    EXPECT_EQ(values.Cell(0, 0), QStringLiteral("age"));
    EXPECT_EQ(values.Cell(0, columns - 2), QStringLiteral("val$"));
    EXPECT_EQ(values.Cell(4, 0), QStringLiteral("25"));
    // The ages are worked back from the current one: row 4 is 2021 with 25, so row 1, for 2018,
    // shows 25 - 3 = 22. Row 2 is 2019, the dropped table, and stays blank without stopping the
    // rows after it.
    EXPECT_EQ(values.Cell(1, 0), QStringLiteral("22"));
    for (int c = 0; c < columns; ++c)
        EXPECT_TRUE(values.Cell(2, c).isEmpty()) << "the season that could not be read, column " << c;

    // Esc closes it and leaves its frame to be repainted.
    const QRect frame = window->geometry();
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QApplication::processEvents();
    // Accepts either outcome of closing, a deleted window or a hidden one.
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_EQ(Variables_Module::EraseW, frame.width());
    EXPECT_EQ(Variables_Module::EraseH, frame.height());
}

} // namespace
