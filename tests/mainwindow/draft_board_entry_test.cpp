// The player board worked by hand: the keys, the clicks, and the pick entry
// with the refresh that follows it.
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_test_support.h"
#include "controls/statusbar/status_bar.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <cmath>

namespace Draft_Board_Test {
namespace {

using Test_Support::Pickers;

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// Drives the player board through key and click helpers, or by calling its event routines directly
// where a return value or an exact position matters. Pickers() holds the queued answers for owner
// and salary and lists in Asked which pickers opened; an empty queue acts as a cancel. The screens
// object records the refresh calls, and Take() hands them over and starts a new list. Queue the
// answers before the click, and look a player's row up afresh with Row_Of, since sorting and
// drafting move the rows.
class Board_Entry : public Board_Fixture {
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        Fill_Value_View();
    }
    void Key(int qtKey, const QString &text = QString()) { Grid_Test::Key(&Board(), qtKey, text); }
    void Type(const QString &text) { Grid_Test::Type(&Board(), text); }
    // A press with the right button on the middle of the player's name.
    void Right_Click(int64_t player)
    {
        // The player must be listed: Row_Of gives -1 for one who is not on the board.
        const QRect r = Board().CellRect(Row_Of(player), 1);
        Grid_Test::Click(Board(), r.center().x(), r.center().y(), Qt::RightButton);
    }
    void Left_Click(int row, int column)
    {
        const QRect r = Board().CellRect(row, column);
        Grid_Test::Click(Board(), r.center().x(), r.center().y());
    }
    // The second part of the status bar; value(1) gives an empty text when there is no such part,
    // instead of failing.
    QString Inflation_Shown() { return Main_Form::Instance()->Status_Bar()->PartsText().value(1); }
};

// ----------------------------------------------------------------- keyboard

TEST_F(Board_Entry, TypeAheadSortsByNameAndSelectsTheFirstMatch)
{
    // By name player 7 comes before 9, as a comma sorts before a hyphen, and 5 comes last. So sm
    // finds 7 and smart- finds 9.
    Sql(QStringLiteral("UPDATE Players SET PlayerName = 'Smith, Al' WHERE PlayerIndex = 5"));
    Sql(QStringLiteral("UPDATE Players SET PlayerName = 'Smart, Bo' WHERE PlayerIndex = 7"));
    Sql(QStringLiteral("UPDATE Players SET PlayerName = 'Smart-Jones, Cy' WHERE PlayerIndex = 9"));
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    Type(QStringLiteral("sm"));
    EXPECT_EQ(board.Heading(1), QStringLiteral("[sm]"));
    EXPECT_EQ(board.SortedColumn(), 1);
    EXPECT_EQ(board.xColumn, 1);
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 7);
    EXPECT_EQ(board.RowTag(0).toLongLong(), 1) << "Player 1 first by name";

    Type(QStringLiteral("art-"));
    EXPECT_EQ(board.Heading(1), QStringLiteral("[smart-]"));
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 9);
    Type(QStringLiteral("x"));
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 9) << "no match: the selection stays";

    // The x that matched nothing is still part of the search text, so smart-x has 7 characters and
    // five backspaces leave sm.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Backspace);
    EXPECT_EQ(board.Heading(1), QStringLiteral("[sm]"));
    // Removing the last two characters empties the search, which restores the heading and moves
    // the selection to the first row.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(board.ListIndex(), 0);
    EXPECT_TRUE(Settings().SearchName.isEmpty());

    // Escape ends a search; without one it goes back to the first row.
    Type(QStringLiteral("smi"));
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 5);
    Key(Qt::Key_Escape);
    EXPECT_EQ(board.ListIndex(), 0);
}

// A search sorts by name but keeps the direction the column already has. Descending puts player 5
// before 7, so the letters that find 7 in ascending order find 5 here.
TEST_F(Board_Entry, TypeAheadKeepsADescendingNameOrder)
{
    Sql(QStringLiteral("UPDATE Players SET PlayerName = 'Smith, Al' WHERE PlayerIndex = 5"));
    Sql(QStringLiteral("UPDATE Players SET PlayerName = 'Smart, Bo' WHERE PlayerIndex = 7"));
    Fill_Value_View();
    ListBoxDraftValue &board = Board();
    board.SetColumnSortDirection(1, ListBox::SortDescending);
    board.SetSortedColumn(1);
    board.Sort();
    Type(QStringLiteral("sm"));
    EXPECT_EQ(board.RowTag(0).toLongLong(), 5) << "Smith first, descending";
    EXPECT_EQ(board.RowTag(board.ListIndex()).toLongLong(), 5) << "the first match from the top";
}

// The current column moves between 1 and 12 and steps over columns of width 0: from 7, with 6 and
// 5 hidden, Left lands on 4.
TEST_F(Board_Entry, ArrowsWalkTheColumnsOverHiddenOnes)
{
    ListBoxDraftValue &board = Board();
    EXPECT_EQ(board.xColumn, 8);
    Key(Qt::Key_Left);
    EXPECT_EQ(board.xColumn, 7);
    board.SetColumnWidth(6, QStringLiteral("0"));
    board.SetColumnWidth(5, QStringLiteral("0"));
    Key(Qt::Key_Left);
    EXPECT_EQ(board.xColumn, 4);
    board.xColumn = 12;
    Key(Qt::Key_Right);
    EXPECT_EQ(board.xColumn, 12);
    board.xColumn = 1;
    Key(Qt::Key_Left);
    EXPECT_EQ(board.xColumn, 1);

    // Return is the board's only in the name column.
    board.xColumn = 8;
    // True means the board has taken the key itself. In the name column space is taken as well;
    // the up arrow is left to the list even there.
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_KeyDown(board, QStringLiteral("\r")));
    board.xColumn = 1;
    EXPECT_TRUE(Draft_Screen::Draft_Value_Grid_KeyDown(board, QStringLiteral("\r")));
    EXPECT_TRUE(Draft_Screen::Draft_Value_Grid_KeyDown(board, QStringLiteral(" ")));
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_KeyDown(board, QString(QChar(ListBox::KeyUpArrow))));
}

TEST_F(Board_Entry, PageKeysMoveByAScreenfulAndStopAtTheEnds)
{
    ListBoxDraftValue &board = Board();
    board.resize(board.width(), board.HeaderHeight() + 10 * board.RowHeight() + 4);
    QApplication::processEvents();
    const int n = int(board.GetNumberVisibleRows());
    ASSERT_GT(n, 2);
    // More than two pages of rows, so that one Page Down cannot already be stopped by the end of
    // the list.
    ASSERT_GT(board.ListCount(), 2 * n);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(board.ListIndex(), n);
    EXPECT_EQ(board.ScrollPosition(), n);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(board.ListIndex(), 0);
    EXPECT_EQ(board.ScrollPosition(), 0);
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_PageDown);
    EXPECT_EQ(board.ListIndex(), board.ListCount() - 1);
    // From row n - 1 a full page up would be row -1; the move has to stop at 0.
    board.SetListIndex(n - 1);
    board.SetScrollPosition(0);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(board.ListIndex(), 0);
}

// F4 sorts the current column in its own first direction and F5 in the opposite one, so Val$ puts
// player 1 first with F4 and player 45 with F5. A sort also returns the selection to the first
// row, which is why it starts on row 5.
TEST_F(Board_Entry, SortKeysSortTheCurrentColumnBothWays)
{
    ListBoxDraftValue &board = Board();
    board.xColumn = 4; // Age, ascending first
    board.SetListIndex(5);
    Key(Qt::Key_F4);
    EXPECT_EQ(board.Cell(0, 4), QStringLiteral("20"));
    EXPECT_EQ(board.ListIndex(), 0);
    board.xColumn = 7; // Val$, descending first
    Key(Qt::Key_F5);
    EXPECT_EQ(board.RowTag(0).toLongLong(), 45) << "lowest value first";
    Key(Qt::Key_F4);
    EXPECT_EQ(board.RowTag(0).toLongLong(), 1);
}

// The digit gives the flag letter by its place in the alphabet, with 0 as the tenth. C shows in
// the tag of column 6 and J in that of column 7. Setting C while that letter is hidden also
// switches it on for display.
TEST_F(Board_Entry, DigitsSwitchFlagsOfTheSelectedPlayerAndShowWhatIsStored)
{
    ListBoxDraftValue &board = Board();
    board.SetListIndex(Row_Of(3));
    Key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(Stored_Flags(3), QStringLiteral("C"));
    EXPECT_TRUE(Global_Module::Flags_Selected[3]) << "the flag is switched on for display";
    EXPECT_EQ(Main_Form::Instance()->FlagsMaskAF, QStringLiteral("C"));
    EXPECT_EQ(board.CellTag(Row_Of(3), 6).toString(), QStringLiteral("C"));
    // Now that C is shown, the key takes it off again.
    Key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(Stored_Flags(3), QString());
    EXPECT_EQ(board.CellTag(Row_Of(3), 6).toString(), QString());

    // "0" is flag J, kept in the league.
    Key(Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(Stored_Flags(3), QStringLiteral("J"));
    EXPECT_EQ(board.CellTag(Row_Of(3), 7).toString(), QStringLiteral("J"));
    EXPECT_EQ(Main_Form::Instance()->FlagsMaskGJ, QStringLiteral("J"));

    // Delete clears them all; a status letter stays shown.
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'AB' WHERE PlayerIndex = 3"));
    // Status 1 in the tag of column 5 is what yields the letter L, which is no stored flag and so
    // survives Delete.
    board.SetCellTag(Row_Of(3), 5, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Stored_Flags(3), QString());
    EXPECT_EQ(board.CellTag(Row_Of(3), 6).toString(), QStringLiteral("L"));
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(3)")));
}

// Every player carries AB beforehand, so the count covers the selected player and the others
// alike. The third Backspace empties the search and still leaves the flags alone.
TEST_F(Board_Entry, BackspaceEditsTheSearchAndNeverClearsFlags)
{
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'AB'"));
    ListBoxDraftValue &board = Board();
    board.SetListIndex(Row_Of(4));
    Type(QStringLiteral("pla"));
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(board.Heading(1), QStringLiteral("[p]"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(
        Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Players WHERE System_Flags <> 'AB'")).toInt(),
        0);
}

TEST_F(Board_Entry, KeysOnAnEmptyBoardDoNothing)
{
    League().Draft_Show_Regular = false;
    Fill_Value_View();
    ASSERT_EQ(Board().ListCount(), 0);
    Key(Qt::Key_3, QStringLiteral("3"));
    Key(Qt::Key_Delete);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    EXPECT_FALSE(Global_Module::Flags_Selected[3]);
}

TEST_F(Board_Entry, TabOpensTheNotesOfThePlayerShown)
{
    // MasterIndex is the player shown in the detail; 0 means none, and Tab then opens nothing.
    // After the notes the detail is shown again.
    Settings().MasterIndex = 0;
    Key(Qt::Key_Tab);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
    Settings().MasterIndex = 6;
    Key(Qt::Key_Tab);
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Player_Notes 6")});
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(6)")));
}

// ------------------------------------------------------------------- pointer

TEST_F(Board_Entry, ALeftClickSelectsAndShowsThePlayerOnly)
{
    Left_Click(Row_Of(4), 3);
    EXPECT_EQ(Board().RowTag(Board().ListIndex()).toLongLong(), 4);
    EXPECT_EQ(Board().xColumn, 3);
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(4)")));
    EXPECT_EQ(Settings().PositionStore, QStringLiteral("PF"));
    EXPECT_TRUE(Pickers().Asked.isEmpty());
    Key(Qt::Key_Left);
    EXPECT_EQ(Board().xColumn, 2);
}

TEST_F(Board_Entry, OnlyPlayersStillToBeDraftedOpenThePickEntry)
{
    // Players 2 to 10 get the status values 0 to 8 in turn, spread over the four teams and slots 7
    // to 9: player 5 has status 3, team 4, slot 7; player 10 has status 8, team 1, slot 9. Player
    // 11 has no pick. The entry opens for statuses 0, 3 and 8 and for player 11.
    for (int64_t keeper = 0; keeper <= 8; ++keeper)
        Place(2 + keeper, 1 + keeper % 4, keeper, 7 + keeper / 4);
    // Without this the drafted players have no row to click.
    League().Draft_Show_Drafted = true;
    Fill_Value_View();
    for (int64_t player : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        Pickers().Clear();
        Right_Click(player);
        const bool draftable = player == 2 || player == 5 || player == 10 || player == 11;
        // No owner is queued, so the entry stops at the first picker: one question, not two.
        EXPECT_EQ(Pickers().Asked.size(), draftable ? 1 : 0) << "player " << player;
        Pickers().Clear();
        const QRect r = Board().CellRect(Row_Of(player), 1);
        Draft_Screen::Draft_Value_Grid_DoubleClick(Board(), r.center().x(), r.center().y());
        EXPECT_EQ(Pickers().Asked.size(), draftable ? 1 : 0) << "player " << player;
    }
}

// A left click in the heading sorts in the column's first direction, a right click in the reverse.
// The youngest player is 20 and the oldest 29, so the first cell tells the two orders apart.
TEST_F(Board_Entry, HeaderClicksSortByTheColumnsDirection)
{
    ListBoxDraftValue &board = Board();
    const int y = board.HeaderHeight() / 2;
    const int x = board.CellRect(0, 4).center().x();
    board.SetListIndex(10);
    Grid_Test::Click(board, x, y);
    EXPECT_EQ(board.xColumn, 4);
    EXPECT_EQ(board.Cell(0, 4), QStringLiteral("20")) << "age, youngest first";
    EXPECT_EQ(board.ListIndex(), 0);
    EXPECT_TRUE(
        screens.Take().contains(QStringLiteral("Show_Draft_Detail(%1)").arg(board.RowTag(0).toLongLong())));
    Grid_Test::Click(board, x, y, Qt::RightButton);
    EXPECT_EQ(board.Cell(0, 4), QStringLiteral("29")) << "a contextual click sorts the other way";

    // Beyond the last column: handled in the heading, not below it.
    const int beyond = board.TotalColumnWidth() + 5;
    EXPECT_TRUE(Draft_Screen::Draft_Value_Grid_MouseDown(board, beyond, y));
    EXPECT_FALSE(Draft_Screen::Draft_Value_Grid_MouseDown(board, beyond, board.HeaderHeight() + 30));
    EXPECT_EQ(board.Cell(0, 4), QStringLiteral("29"));
}

// Both endings clear the search text and restore the heading, so later typing starts a new search.
TEST_F(Board_Entry, AClickOrTheFocusEndsASearch)
{
    ListBoxDraftValue &board = Board();
    Type(QStringLiteral("pl"));
    Left_Click(3, 2);
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(board.xColumn, 2);
    Type(QStringLiteral("pl"));
    Draft_Screen::Draft_Value_Grid_GotFocus(board);
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_TRUE(Settings().SearchName.isEmpty());

    // The heading takes up pixels 0 to HeaderHeight() - 1; the next pixel already belongs to the
    // rows.
    Draft_Screen::Draft_Value_Grid_MouseMove(board, 10, board.HeaderHeight() - 1);
    EXPECT_EQ(board.viewport()->cursor().shape(), Qt::PointingHandCursor);
    Draft_Screen::Draft_Value_Grid_MouseMove(board, 10, board.HeaderHeight());
    EXPECT_EQ(board.viewport()->cursor().shape(), Qt::ArrowCursor);
}

// ---------------------------------------------------------------- pick entry

TEST_F(Board_Entry, APurchaseIsDraftedAndTheDraftScreenRefreshedInOrder)
{
    // Follows one purchase from click to refresh. The click shows player 5, the pickers supply
    // team 2 and salary 15, and the pick is written. Then needs, log and targets are refilled, the
    // detail moves to player 6, who is now selected, and the money bars come last.
    const QString before = Inflation_Shown();
    Pickers().Owners = {2};
    Pickers().Salaries = {15.0f};
    Right_Click(5);
    EXPECT_EQ(Pickers().Asked, QStringList({"Owner Player", "Salary 5"}));
    const QStringList pick = Pick_Of(5);
    ASSERT_EQ(pick.size(), 4);
    EXPECT_EQ(pick[0], QStringLiteral("2"));
    EXPECT_EQ(pick[3], QStringLiteral("15"));
    EXPECT_EQ(Row_Of(5), -1) << "removed from the board";
    EXPECT_EQ(Board().RowTag(Board().ListIndex()).toLongLong(), 6) << "the next row is selected";
    EXPECT_EQ(screens.Take(),
              QStringList({"Show_Draft_Detail(5)", "Fill_Draft_Needs_Grid", "Fill_Draft_Log_Grid(-1)",
                           "Fill_Draft_Target_Grid", "Show_Draft_Detail(6)", "Update_Money_Grid"}));
    EXPECT_NE(Inflation_Shown(), before) << "the status bar shows the new inflation";
    EXPECT_EQ(League().Selected_Team, -1) << "the engine resets the selection";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    // The inflated values in the table have been rewritten with the new rate: their ratio to the
    // plain value equals Inflation_Total.
    EXPECT_NEAR(Shared()
                    .Scalar(QStringLiteral("SELECT Inflated / Value FROM bstats2021 WHERE StatIndex = 1"))
                    .toDouble(),
                double(League().Inflation_Total), 1e-5);
}

TEST_F(Board_Entry, ACancelledOwnerOrSalaryDraftsNobody)
{
    // nullopt is a cancel in the owner picker. In the second round the salary queue is empty,
    // which cancels there.
    Pickers().Owners = {std::nullopt};
    Right_Click(5);
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Owner Player")});
    EXPECT_EQ(League().Selected_Team, -1);

    Pickers().Clear();
    Pickers().Owners = {3};
    Right_Click(5);
    EXPECT_EQ(Pickers().Asked, QStringList({"Owner Player", "Salary 5"}));
    EXPECT_EQ(League().Selected_Team, -1);
    // -1 in both fields means no selection, so the team picked before the cancel cannot carry over
    // to the next pick.
    EXPECT_EQ(League().Selected_Salary, -1.0f);

    EXPECT_TRUE(Pick_Of(5).isEmpty());
    EXPECT_GE(Row_Of(5), 0);
    EXPECT_FALSE(screens.Take().contains(QStringLiteral("Fill_Draft_Needs_Grid")));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Board_Entry, AFullTeamSaysSoAndWritesNothing)
{
    // Slots 7 to 18 of team 1 go to players 27 to 38, which leaves the team no open spot.
    for (int64_t slot = 7; slot <= 18; ++slot)
        Place(20 + slot, 1, 2, slot);
    Fill_Value_View();
    Pickers().Owners = {1};
    Right_Click(5);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Team is full, no open roster spot")});
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Owner Player")});
    EXPECT_TRUE(Pick_Of(5).isEmpty());
    EXPECT_EQ(League().Selected_Team, -1);
}

TEST_F(Board_Entry, DefaultPricesNeedNoSalaryPicker)
{
    LeagueClass &league = League();
    // 0 counts as a set default price and is used without asking, unlike a negative value.
    league.Default_Salary[1] = 0.0f;
    Pickers().Owners = {2};
    Right_Click(5);
    EXPECT_EQ(Pick_Of(5).value(3), QStringLiteral("0")) << "0 is a price";
    EXPECT_EQ(Pickers().Asked, QStringList{QStringLiteral("Owner Player")});

    // A negative default that does not ask: nothing at all.
    Pickers().Clear();
    league.Default_Salary[1] = -2.0f;
    Pickers().Owners = {2};
    Right_Click(6);
    EXPECT_TRUE(Pick_Of(6).isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Board_Entry, AFailedDefaultPriceAbortsThePick)
{
    League().Draft_Type = 4;
    // Renaming the column makes the price query fail.
    Sql(QStringLiteral("ALTER TABLE Players RENAME COLUMN U4 TO U4_Gone"));
    Pickers().Owners = {2};
    Right_Click(5);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("DB Error in Main_Form.Get_Default_Salary")});
    EXPECT_TRUE(Pick_Of(5).isEmpty()) << "never drafted at a price an error chose";
    EXPECT_GE(Row_Of(5), 0);
}

// With drafted players shown the row keeps its place, so the selection and the detail stay on
// player 5 instead of moving on to the next row.
TEST_F(Board_Entry, ADraftedRowStaysMarkedWhenDraftedPlayersAreShown)
{
    League().Draft_Show_Drafted = true;
    Fill_Value_View();
    const int row = Row_Of(5);
    Pickers().Owners = {2};
    Pickers().Salaries = {3.0f};
    Right_Click(5);
    EXPECT_EQ(Row_Of(5), row);
    EXPECT_EQ(Board().CellTag(row, 1).toLongLong(), 2);
    EXPECT_EQ(Board().ListIndex(), row);
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(5)")));
}

TEST_F(Board_Entry, DraftingTheLastRowsSelectsTheRowBeforeOrKeepsTheDetail)
{
    // Leaves players 1 to 3 on the board. Player 3 in the last row has no row after him, so the
    // selection goes back to row 1, player 2.
    Sql(QStringLiteral("UPDATE Players SET Status = 5 WHERE PlayerIndex > 3"));
    League().Draft_Show_Out_NBA = false;
    Fill_Value_View();
    ASSERT_EQ(Players_Listed(), std::vector<int64_t>({1, 2, 3}));
    Pickers().Owners = {1, 2};
    Pickers().Salaries = {4.0f, 5.0f};
    Right_Click(3);
    EXPECT_EQ(Players_Listed(), std::vector<int64_t>({1, 2}));
    EXPECT_EQ(Board().ListIndex(), 1);
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(2)")));

    Right_Click(1);
    EXPECT_EQ(Players_Listed(), std::vector<int64_t>({2}));
    const QStringList calls = screens.Take();
    // The detail of player 1 comes from the click itself; none follows for player 2.
    EXPECT_EQ(calls.filter(QStringLiteral("Show_Draft_Detail")),
              QStringList{QStringLiteral("Show_Draft_Detail(1)")})
        << "one row left: the detail stays";
}

// The commissioner grid is refilled only while its window is open, and then as the last step.
TEST_F(Board_Entry, TheOpenCommissionerBoardFollowsThePicks)
{
    Pickers().Owners = {1, 1};
    Pickers().Salaries = {4.0f, 5.0f};
    Right_Click(1);
    EXPECT_FALSE(screens.Take().contains(QStringLiteral("Fill_Commish_Grid")));
    Settings().Commish_Open = true;
    Right_Click(2);
    EXPECT_EQ(screens.Take().last(), QStringLiteral("Fill_Commish_Grid"));
}

TEST_F(Board_Entry, ADoubleClickEntersAPickToo)
{
    Pickers().Owners = {4};
    Pickers().Salaries = {9.0f};
    const QRect r = Board().CellRect(Row_Of(8), 3);
    Draft_Screen::Draft_Value_Grid_DoubleClick(Board(), r.center().x(), r.center().y());
    EXPECT_EQ(Pick_Of(8).value(0), QStringLiteral("4"));
    EXPECT_EQ(Row_Of(8), -1);
    Draft_Screen::Draft_Value_Grid_DoubleClick(Board(), 5, Board().HeaderHeight() + 2000);
    EXPECT_EQ(Pickers().Asked.size(), 2) << "below the rows nothing happens";
}

// Whatever step of the refresh fails, the others still run and the failure is
// reported once, under the name of the routine that failed.
TEST_F(Board_Entry, EveryRefreshStepRunsWhenAnotherFails)
{
    // The commissioner step runs only when its window is open; without this the fifth case could
    // not fail.
    Settings().Commish_Open = true;
    const QStringList steps = {"Fill_Draft_Needs_Grid", "Fill_Draft_Log_Grid(-1)", "Fill_Draft_Target_Grid",
                               "Update_Money_Grid", "Fill_Commish_Grid"};
    // Parallel to steps: entry i is the routine name the message must give when step i fails.
    const QStringList names = {"Main_Form.Fill_Draft_Needs_Grid", "Main_Form.Fill_Draft_Log_Grid",
                               "Main_Form.Fill_Draft_Target_Grid", "Main_Form.Update_Money_Grid",
                               "Commish_Window.Fill_Commish_Grid"};
    int64_t player = 1;
    // Each round drafts a fresh player, 1 to 5, because the one before has left the board; the
    // owners are then teams 2, 3, 4, 1 and 2.
    for (qsizetype i = 0; i < steps.size(); ++i, ++player) {
        screens.Fail_On = steps[i];
        Test_Support::Messages().Clear();
        Pickers().Owners = {1 + player % 4};
        Pickers().Salaries = {2.0f};
        const QString before = Inflation_Shown();
        Right_Click(player);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("Error in ") + names[i]});
        const QStringList calls = screens.Take();
        for (const QString &step : steps)
            EXPECT_TRUE(calls.contains(step)) << step.toStdString() << " after " << steps[i].toStdString();
        EXPECT_EQ(Row_Of(player), -1);
        EXPECT_NE(Inflation_Shown(), before);
    }
}

TEST_F(Board_Entry, DraftingFromTheRostersScreenRefreshesThatScreen)
{
    LeagueClass &league = League();
    league.Selected_Team = 0;
    Draft_Screen::Draft_Selected_Player_Roster(5);
    EXPECT_TRUE(Pick_Of(5).isEmpty());
    EXPECT_TRUE(screens.Take().isEmpty());

    league.Selected_Team = 3;
    league.Selected_Position = QStringLiteral("CT");
    league.Selected_Salary = 0.0f;
    Settings().Commish_Open = true;
    // Value 1 brings the rosters screen up; the refresh depends on which screen is shown.
    Main_Form::Instance()->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(1);
    Draft_Screen::Draft_Selected_Player_Roster(5);
    EXPECT_EQ(Pick_Of(5).value(0), QStringLiteral("3"));
    EXPECT_EQ(Pick_Of(5).value(3), QStringLiteral("0"));
    // The rosters are refilled after the inflation they show; the hidden draft screen is left alone.
    const int rosterRows =
        Main_Form::Instance()->Need<ListBox>(QStringLiteral("League_Roster_Grid")).ListCount();
    EXPECT_EQ(screens.Take(),
              QStringList({QStringLiteral("Roster_Clear_Grid(7,%1)").arg(rosterRows - 1), "Fill_Roster_Grid",
                           "Roster_Show_Eligible_Pos", "Fill_Commish_Grid"}));

    // Already on that team: his status and salary change in his slot.
    league.Selected_Team = 3;
    // A draft resets the selection, so team and salary are set again. The player keeps his single
    // row in Rosters and its salary goes from 0 to 7.
    league.Selected_Salary = 7.0f;
    Draft_Screen::Draft_Selected_Player_Roster(5);
    EXPECT_EQ(Pick_Of(5).value(3), QStringLiteral("7"));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 5")).toInt(),
              1);

    for (int64_t slot = 7; slot <= 18; ++slot)
        Place(20 + slot, 1, 2, slot);
    league.Selected_Team = 1;
    league.Selected_Salary = 1.0f;
    Draft_Screen::Draft_Selected_Player_Roster(6);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Team is full, no open roster spot")});
    EXPECT_EQ(league.Selected_Team, -1);
}

// ------------------------------------------------------------ shared parts

TEST_F(Board_Entry, TheOwnerPickerShowsTheShortName)
{
    // The short name ends before the first space, and a comma stays with the text it follows.
    // Without a space the whole name is used, and an empty name stays empty.
    struct Case {
        const char *Name;
        const char *Short;
    };
    for (const Case &c : {Case{"James, LeBron  LAL", "James,"}, Case{"LeBron James", "LeBron"},
                          Case{"Nene", "Nene"}, Case{"", ""}, Case{"James,LeBron Raymone", "James,LeBron"}})
        EXPECT_EQ(Draft_Screen::Get_Selected_PlayerName(QLatin1String(c.Name)), QLatin1String(c.Short))
            << c.Name;
}

// Flags_Selected is indexed from 1, so 1 is A and 10 is J: 1, 3 and 6 give ACF in the first mask,
// 7 and 10 give GJ in the second.
TEST_F(Board_Entry, FlagMasksFollowTheFlagSelection)
{
    EXPECT_EQ(Draft_Screen::Get_Selected_AF_Flags(), QString());
    for (int n : {1, 3, 6, 7, 10})
        Global_Module::Flags_Selected[size_t(n)] = true;
    EXPECT_EQ(Draft_Screen::Get_Selected_AF_Flags(), QStringLiteral("ACF"));
    EXPECT_EQ(Draft_Screen::Get_Selected_GJ_Flags(), QStringLiteral("GJ"));
}

// A player's tag sits two columns to the right of his flags cell: tag column 5 goes with cell 3,
// 10 with 8, 15 with 13. Shown letters from G to J become the cell's text; those from A to F go
// into its tag with the status letter.
TEST_F(Board_Entry, TheCheatGridsFlagsCellsShowThePlayersStoredFlags)
{
    auto &sheet = Main_Form::Instance()->Need<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    sheet.SetColumnCount(26);
    for (int r = 0; r < 4; ++r)
        sheet.AddRow(QStringList());
    sheet.SetCellTag(1, 5, 7);
    sheet.SetCellTag(3, 15, 7);
    sheet.SetCellTag(2, 15, 7); // a later row of the same column is not looked at
    sheet.SetCellTag(0, 10, 8);
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'BG', Status = 1 WHERE PlayerIndex = 7"));
    // BG passes through both masks: B is in AB and G is in GHIJ. Status 1 adds L, giving the tag
    // BL and the text G.
    Main_Form::Instance()->FlagsMaskAF = QStringLiteral("AB");
    Main_Form::Instance()->FlagsMaskGJ = QStringLiteral("GHIJ");
    Draft_Screen::Draft_Update_Player_Flags(7);
    EXPECT_EQ(sheet.Cell(1, 3), QStringLiteral("G"));
    EXPECT_EQ(sheet.CellTag(1, 3).toString(), QStringLiteral("BL")) << "his own status letter always shows";
    EXPECT_EQ(sheet.Cell(2, 13), QStringLiteral("G"));
    EXPECT_EQ(sheet.Cell(3, 13), QString());
    EXPECT_EQ(sheet.Cell(0, 8), QString());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Board_Entry, TheSalaryWidthMeasuresTheWidestSalary)
{
    ListBoxDraftValue &board = Board();
    const QFont font = ListBoxGraphics::Make_Font(board.TextFont(), board.TextSize(), false);
    struct Case {
        const char *Format;
        const char *Measured;
    };
    // The expected texts are the formats with their placeholders turned into zeros: # becomes 0,
    // the escaping backslash goes, and the minus goes except in -0, where no # follows it. The
    // width is cut to whole pixels.
    for (const Case &c :
         {Case{"-##0.00", "000.00"}, Case{"-#0", "00"}, Case{"-0", "-0"}, Case{"\\$-###0", "$0000"}}) {
        League().Bid_Display_Format = QLatin1String(c.Format);
        EXPECT_EQ(Draft_Screen::Calc_Draft_Salary_Width(board),
                  int64_t(std::trunc(QFontMetricsF(font).horizontalAdvance(QLatin1String(c.Measured)))))
            << c.Format;
    }
}

} // namespace
} // namespace Draft_Board_Test
