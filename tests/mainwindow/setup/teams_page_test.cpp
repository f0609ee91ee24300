/*
 * Tests the teams page through its grid and buttons, with a league of four teams loaded anew for
 * each test. Edits and clicks go in as user input, and the outcome is compared in the grid, the
 * loaded league and the file. Grid rows count from 0 while the league's arrays and MyIndex count
 * teams from 1, so row 2 is team 3. Forced write failures and scripted message answers cover
 * changes that are refused or called off.
 */
#include "setup_fixture.h"

#include "app/program_settings_class.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "dialogs/draft_order_window.h"
#include "layout/layout_controls.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

class Teams_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        // Load_Into_Screens calls only the set-up of this grid, not its fill.
        screens.Fill_League_Team_Grid();
        // The grid belongs to the form, so the pointer holds only until TearDown destroys that.
        grid = &Get<ListBoxPlus>("League_Team_Grid");
    }
    QString Budget_Shown() { return Get<Layout::TextField>("txtLeagueBudget").text(); }

    ListBoxPlus *grid = nullptr;
};

TEST_F(Teams_Page, FillShowsEveryTeamTheMarkAndTheLeagueBudget)
{
    ASSERT_EQ(grid->ListCount(), 4);
    EXPECT_EQ(grid->Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grid->Cell(2, 1), QStringLiteral("Team 3"));
    EXPECT_EQ(grid->Cell(2, 2), QStringLiteral("Owner 3"));
    EXPECT_EQ(grid->Cell(2, 3), QStringLiteral("Short 3"));
    EXPECT_EQ(grid->Cell(2, 4), QStringLiteral("260"));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(grid->CellCheck(r, 5), r + 1 == League().Target_Team) << r;
    // Four budgets of 260 make 1040.
    EXPECT_EQ(Budget_Shown(), QStringLiteral("1040"));
}

// What a typed name or budget becomes: the value stored in Rotis_Teams and
// the value the cell shows.
TEST_F(Teams_Page, EditedNamesAndBudgetsAreStoredAsShown)
{
    struct Case {
        int Column;
        QString Typed;
        const char *Field;
        QString Stored;
    };
    // All cases edit team 2 in turn. A blank name falls back to "Team 2", not to the "Hawks"
    // stored just before, and a blank owner becomes "Team 2" as well. Quotes and semicolons must
    // reach the file unchanged.
    const Case cases[] = {
        {1, QStringLiteral("O'Neil's; Drop"), "NickName", QStringLiteral("O'Neil's; Drop")},
        {1, QStringLiteral("  Hawks  "), "NickName", QStringLiteral("Hawks")},
        {1, QStringLiteral("   "), "NickName", QStringLiteral("Team 2")},
        {2, QStringLiteral("Ann (#1) & Co!"), "OwnerName", QStringLiteral("Ann (#1) & Co!")},
        {2, QString(), "OwnerName", QStringLiteral("Team 2")},
        {3, QStringLiteral("B'kln;"), "ShortName", QStringLiteral("B'kln;")},
        {4, QStringLiteral("300"), "Budget", QStringLiteral("300")},
        {4, QString(), "Budget", QStringLiteral("0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Type_Into_Cell(*grid, 1, c.Column, c.Typed);
        EXPECT_EQ(grid->Cell(1, c.Column), c.Stored);
        EXPECT_EQ(
            Stored(QStringLiteral("SELECT %1 FROM Rotis_Teams WHERE MyIndex = 2").arg(c.Field)).toString(),
            c.Stored);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(Teams_Page, TypingKeepsToTheColumnsCharactersAndLimits)
{
    Type_Into_Cell(*grid, 0, 1, QStringLiteral("A%b/c"));
    EXPECT_EQ(grid->Cell(0, 1), QStringLiteral("Abc"));
    // Twelve letters are typed and the first ten kept.
    Type_Into_Cell(*grid, 0, 3, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(grid->Cell(0, 3), QStringLiteral("ABCDEFGHIJ"));
    // Without the letter the figure lies between 123.5 and 124, so it rounds to 124; cutting off
    // the decimals would give 123.
    Type_Into_Cell(*grid, 0, 4, QStringLiteral("12a3.5678"));
    // The league's money format has no decimals: the budget shown is the one stored.
    EXPECT_EQ(grid->Cell(0, 4), QStringLiteral("124"));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Budget FROM Rotis_Teams WHERE MyIndex = 1")).toDouble(), 124.0);
}

TEST_F(Teams_Page, ShortNameFollowsToTheLeagueAndABudgetToTheLeagueTotal)
{
    Type_Into_Cell(*grid, 2, 3, QStringLiteral("NYK"));
    EXPECT_EQ(League().Team_Short[3], QStringLiteral("NYK"));
    Type_Into_Cell(*grid, 2, 4, QStringLiteral("100"));
    EXPECT_FLOAT_EQ(League().Team_Budget[3], 100.0f);
    // Three teams at 260 and one at 100 give 880.
    EXPECT_FLOAT_EQ(League().Budget, 880.0f);
    EXPECT_EQ(Budget_Shown(), QStringLiteral("880"));
}

// A write the file refuses: "DB Error in", and the cell, League_Info and the
// league budget as they were.
TEST_F(Teams_Page, RefusedWritesPutTheCellAndTheLeagueBack)
{
    // The triggers come after the league is loaded, so they meet the two edits below; each edit
    // adds one message, hence the count of 2.
    Refuse_Updates(QStringLiteral("Rotis_Teams"));
    Type_Into_Cell(*grid, 2, 3, QStringLiteral("NYK"));
    Type_Into_Cell(*grid, 2, 4, QStringLiteral("100"));
    EXPECT_EQ(grid->Cell(2, 3), QStringLiteral("Short 3"));
    EXPECT_EQ(League().Team_Short[3], QStringLiteral("Short 3"));
    EXPECT_EQ(grid->Cell(2, 4), QStringLiteral("260"));
    EXPECT_FLOAT_EQ(League().Team_Budget[3], 260.0f);
    EXPECT_EQ(Budget_Shown(), QStringLiteral("1040"));
    EXPECT_EQ(Messages().count(QStringLiteral("DB Error in Main_Form.League_Team_Grid.CellAction")), 2);
}

TEST_F(Teams_Page, TheMeMarkMovesByClickOrReturnAndNeverLeavesTheOwnTeam)
{
    const int64_t own = League().Target_Team;
    Click_Check(*grid, int(own - 1), 5);
    EXPECT_TRUE(grid->CellCheck(int(own - 1), 5)) << "the own team's box cannot be cleared";

    // Picks a row that is not the own team's: row 2 is team 3, so row 1 is used when team 3 is the
    // own team.
    const int other = own == 3 ? 1 : 2;
    Click_Check(*grid, other, 5);
    EXPECT_EQ(League().Target_Team, other + 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Target_Team FROM Settings")).toLongLong(), other + 1);
    EXPECT_FALSE(grid->CellCheck(int(own - 1), 5));

    // The mark now sits on row 1 or 2, so moving it to row 3 is a real change even if team 4 was
    // the own team at the start.
    grid->SetListIndex(3);
    grid->xColumn = 5;
    Grid_Test::Key(grid, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Target_Team, 4);
    EXPECT_TRUE(grid->CellCheck(3, 5));
    EXPECT_FALSE(grid->CellCheck(other, 5));

    // With the write refused, row 0 must not take the mark, and the league and the file must both
    // still name team 4.
    Refuse_Updates(QStringLiteral("Settings"));
    Click_Check(*grid, 0, 5);
    EXPECT_EQ(League().Target_Team, 4);
    EXPECT_TRUE(grid->CellCheck(3, 5));
    EXPECT_FALSE(grid->CellCheck(0, 5));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Target_Team FROM Settings")).toLongLong(), 4);
}

TEST_F(Teams_Page, ClickingTheNumberColumnSelectsNothing)
{
    grid->SetListIndex(1);
    // Row 1 is selected, so an index of 3 afterwards would show that the click got through.
    Click_Cell(*grid, 3, 0);
    EXPECT_EQ(grid->ListIndex(), 1);
}

// Add Team and Delete Team with a draft in progress: the drafted player keeps
// his pick, the grid shows the new list with its first row selected.
TEST_F(Teams_Page, TeamsAreAddedAndDeletedWithTheDraftInProgress)
{
    // Puts player 5 on team 2's first-round pick, so that his owner number can be followed through
    // both changes.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 5, Slot = 7 WHERE Owner = 2 AND Round = 1")));
    // The answer has to be waiting before the click, because click() returns only after the
    // button's handler has run.
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("btnTeamCount", 0).click();
    EXPECT_EQ(grid->ListCount(), 5);
    EXPECT_EQ(grid->Cell(4, 1), QStringLiteral("Team 5"));
    EXPECT_EQ(grid->ListIndex(), 0);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 5")).toLongLong(), 2);

    // Deletes team 1. The others move up a place, so "Short 2" lands in row 0 and the player's
    // owner number goes from 2 to 1, though his team is the same.
    grid->SetListIndex(0);
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("btnTeamCount", 1).click();
    EXPECT_EQ(grid->ListCount(), 4);
    EXPECT_EQ(grid->Cell(0, 3), QStringLiteral("Short 2"));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 5")).toLongLong(), 1);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Number_Teams FROM Settings")).toLongLong(), 4);
}

// A team holding a pick received from another team is not deleted, as one
// whose picks were traded away is not; a refused or cancelled change leaves
// the page as it was.
TEST_F(Teams_Page, RefusedDeletionsChangeNothing)
{
    // Team 2 now holds team 1's third-round pick, which blocks its deletion.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Rosters SET Owner = 2 WHERE Original = 1 AND Round = 3")));
    grid->SetListIndex(1);
    Get<QPushButton>("btnTeamCount", 1).click();
    EXPECT_EQ(grid->ListCount(), 4);
    EXPECT_EQ(League().Number_Teams, 4);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().at(0).startsWith(QStringLiteral("The Team to be deleted holds at least 1 pick")));

    Test_Support::Messages().Clear();
    Test_Support::Messages().Answers = {Messages::AnswerCancel};
    // Team 4 has no part in the traded pick, so here it is the Cancel answer that stops the
    // deletion.
    grid->SetListIndex(3);
    Get<QPushButton>("btnTeamCount", 1).click();
    EXPECT_EQ(League().Number_Teams, 4);
}

// The draft order editor: each entry swaps two teams' new numbers; Save hands
// the order over and the grid shows the teams in their new places.
TEST_F(Teams_Page, TheDraftOrderEditorSwapsAndSaves)
{
    Draft_Order_Window window;
    ListBoxPlus &order = window.Reorder_Grid();
    ASSERT_EQ(order.ListCount(), 4);
    struct Case {
        int Row;
        QString Typed;
        QStringList New; // the "New" column afterwards
    };
    // The column starts as 1 2 3 4. Typing 2 for the fourth team hands its 4 to the second team.
    // An entry of 0 or nothing changes nothing. 99 ends as 4, the highest number, so the third
    // team takes 4 and the second gets 3.
    const Case cases[] = {
        {3, QStringLiteral("2"), {"1", "4", "3", "2"}},
        {0, QStringLiteral("0"), {"1", "4", "3", "2"}},
        {2, QStringLiteral("99"), {"1", "3", "4", "2"}},
        {0, QString(), {"1", "3", "4", "2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Type_Into_Cell(order, c.Row, 3, c.Typed);
        QStringList shown;
        for (int r = 0; r < 4; ++r)
            shown << order.Cell(r, 3);
        EXPECT_EQ(shown, c.New);
    }
    window.btnSave_Action();
    // The final order 1 3 4 2 sends team 2 to place 3, team 3 to place 4 and team 4 to place 2.
    // The test does not refill the grid, so saving must have done it.
    EXPECT_EQ(League().Team_Short[3], QStringLiteral("Short 2"));
    EXPECT_EQ(grid->Cell(1, 3), QStringLiteral("Short 4"));
    EXPECT_EQ(Stored(QStringLiteral("SELECT ShortName FROM Rotis_Teams WHERE MyIndex = 4")).toString(),
              QStringLiteral("Short 3"));
}

TEST_F(Teams_Page, TheDraftOrderEditorClosedWithoutChangesWritesNothing)
{
    Draft_Order_Window window;
    Click_Cell(window.Reorder_Grid(), 2, 1);
    EXPECT_EQ(window.Reorder_Grid().ListIndex(), 0) << "the team columns take no click";
    // Swaps teams 1 and 2 in the editor only; had Cancel stored this, "Short 2" would stand first.
    Type_Into_Cell(window.Reorder_Grid(), 0, 3, QStringLiteral("2"));
    window.btnCancel_Action();
    EXPECT_EQ(Stored(QStringLiteral("SELECT ShortName FROM Rotis_Teams WHERE MyIndex = 1")).toString(),
              QStringLiteral("Short 1"));

    Draft_Order_Window unchanged;
    unchanged.btnSave_Action();
    EXPECT_EQ(Stored(QStringLiteral("SELECT ShortName FROM Rotis_Teams WHERE MyIndex = 1")).toString(),
              QStringLiteral("Short 1"));
}

// The button opens the editor modally and rebuilds the owner filter afterwards.
TEST_F(Teams_Page, DraftOrderOpensTheEditor)
{
    QString title;
    // click() does not return while the modal editor is open, so this is queued beforehand and
    // runs from the editor's own event loop. Cancelling there lets click() return. If no modal
    // window is up, the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            static_cast<Draft_Order_Window *>(modal)->btnCancel_Action();
        }
    });
    Get<QPushButton>("btnReorderTeams").click();
    EXPECT_EQ(title, QStringLiteral(" Set Draft Order  (type order # to swap)"));
}

} // namespace
