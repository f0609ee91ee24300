// The pick-entry pop-ups: what each leaves in the shared objects for each way
// out of it (a choice, its button, Escape, a release outside its cells), its
// size and its place beside the pointer.
#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "dialogs/contract_window.h"
#include "dialogs/draft_player_keyboard.h"
#include "dialogs/select_flag_window.h"
#include "dialogs/select_owner_window.h"
#include "dialogs/select_pool_window.h"
#include "dialogs/select_salary_contract.h"
#include "dialogs/select_salary_window.h"
#include "dialogs/select_status_window.h"
#include "dialogs/undraft_player.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtCore/QDir>
#include <functional>
#include <memory>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using Test_Support::Messages;

// A league of twelve teams on a database of a dozen players, on one screen
// of 1600 by 1000.
class Pickers : public Test_Support::Loaded_League {
protected:
    int players() const override { return 12; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(12, {0, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 2, 1}, 1)));
        LeagueClass &league = League();
        // Named up to 30 although the league has twelve teams, because the layout tests raise
        // Number_Teams as far as that.
        for (int t = 1; t <= 30; ++t)
            league.Team_Short[size_t(t)] = QStringLiteral("T%1").arg(t);
        // Two names with the same first letter, so that a search typed at the keyboard needs its
        // second letter to tell them apart.
        league.Team_Short[2] = QStringLiteral("BOS");
        league.Team_Short[3] = QStringLiteral("BKN");
        league.Bid_Format = QStringLiteral("-#0");
        league.Bid_Increment = 1.0f;
        // Drops whatever the loading recorded, so that tests can compare the complete list of
        // messages.
        Messages().Clear();
    }

    // A release over the middle of a cell, after a press there (or elsewhere).
    static void Release_On(ListBox &grid, int row, int column)
    {
        // The press goes to the same cell as the release, but it is the release that picks.
        const QRect r = grid.CellRect(row, column);
        Grid_Test::Press(grid, r.center().x(), r.center().y());
        Grid_Test::Release(grid, r.center().x(), r.center().y());
    }
    // A press on a cell released far outside the grid.
    static void Release_Outside(ListBox &grid)
    {
        const QRect r = grid.CellRect(0, 0);
        Grid_Test::Press(grid, r.center().x(), r.center().y());
        // Fifty pixels beyond both the right and the bottom edge, so the point belongs to no cell.
        Grid_Test::Release(grid, grid.width() + 50, grid.height() + 50);
    }
    static void Escape(QWidget &window) { Grid_Test::Key(&window, Qt::Key_Escape); }
    // Carries the text a real Return key has, for handlers that look at the character and not at
    // the key.
    static void Return(QWidget &window) { Grid_Test::Key(&window, Qt::Key_Return, QStringLiteral("\r")); }

    // Stands in for the real screens, so that the exact positions expected here hold on any
    // machine. Tests change Rects and Available before they open a window.
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
};

// ------------------------------------------------------------------- owner

TEST_F(Pickers, OwnerListIsLaidOutByTheNumberOfTeams)
{
    // Teams are spread over one, two or three pairs of columns, with at least four rows. 17 teams
    // in three pairs need 6 rows, and 2 teams still get 4.
    struct Case {
        int64_t Teams;
        int Columns;
        int Rows;
        int Width;
    };
    for (const Case &c : {Case{2, 2, 4, 140}, Case{4, 2, 4, 140}, Case{5, 2, 5, 140}, Case{7, 4, 4, 188},
                          Case{12, 4, 6, 188}, Case{17, 6, 6, 278}, Case{30, 6, 10, 278}}) {
        // Must be set before the window is built, since the grid is laid out during construction.
        League().Number_Teams = c.Teams;
        Select_Owner_Window window(QPoint(100, 100));
        EXPECT_EQ(window.Owner_Grid().ColumnCount(), c.Columns) << c.Teams;
        EXPECT_EQ(window.Owner_Grid().ListCount(), c.Rows) << c.Teams;
        EXPECT_EQ(window.width(), c.Width) << c.Teams;
        EXPECT_EQ(window.Owner_Grid().height(), 20 * c.Rows + 2) << c.Teams;
        // Twelve teams give 20 * 6 + 2 = 122 for the grid and 210 for the window, the height that
        // the placement tests rely on.
        EXPECT_EQ(window.height(), 20 * c.Rows + 2 + 88) << "a snake draft shows the next pick: " << c.Teams;
    }
    // One more than the largest layout holds. The failure is reported as a message and does not
    // escape from the constructor.
    League().Number_Teams = 31;
    Select_Owner_Window tooMany(QPoint(100, 100));
    EXPECT_EQ(Messages().Texts, QStringList{QStringLiteral("Error in Select_Owner_Window.Open")});
}

// Three players of the pool share a last name: the title must name the whole
// player, the widest name of the factory player database included.
TEST_F(Pickers, OwnerTitleShowsTheWholeOfTheWidestFactoryName)
{
    Db::Database factory;
    ASSERT_TRUE(
        factory.Open(QDir(Utility_Functions::Resources_Path()).filePath(QStringLiteral("Dazuzaderi21.rsd")),
                     Db::Database::Mode::ReadOnly));
    // The font comes from a real title label, so the names are measured as they will be drawn.
    const QFont font = Select_Owner_Window(QPoint(100, 100)).Title_Label()->font();
    QString widest;
    Db::Statement names = factory.Prepare(QStringLiteral("SELECT PlayerName FROM Players"));
    while (names.Step()) {
        const QString name = names.Text(0);
        // Compares pixels and not characters: with a proportional font the longest name need not
        // be the widest.
        if (QFontMetrics(font).horizontalAdvance(name) > QFontMetrics(font).horizontalAdvance(widest))
            widest = name;
    }
    // Without this an empty table would let the checks below pass on an empty title.
    ASSERT_FALSE(widest.isEmpty());
    // One team count for each layout of one, two and three column pairs.
    for (const int64_t teams : {4, 12, 30}) {
        SCOPED_TRACE(teams);
        League().Number_Teams = teams;
        League().Selected_Player = widest;
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        QLabel &title = *window.Title_Label();
        EXPECT_EQ(title.text(), widest);
        EXPECT_LE(QFontMetrics(title.font()).horizontalAdvance(widest), title.contentsRect().width())
            << widest.toStdString();
        EXPECT_EQ(title.width(), window.Title_Strip()->width());
        EXPECT_LE(window.Title_Strip()->geometry().right(), window.width() - 4);
        // The teams share the widened window, each name as wide as before at least.
        EXPECT_EQ(window.Owner_Grid().width(), window.width() - 8);
        // The smallest widths follow from the plain windows less their 8 pixels of border: 140 - 8
        // = 132 for one pair, and (188 - 8) / 2 or (278 - 8) / 3 = 90 for two or three.
        EXPECT_GE(window.Owner_Grid().WidthActual(1), teams <= 6 ? 132 : 90);
    }
}

// Twelve teams stand in two pairs of six rows and are numbered down each pair. The cell in row 3
// of the second pair is therefore team 6 + 3 + 1 = 10.
TEST_F(Pickers, OwnerIsTheTeamReleasedOn)
{
    League().Selected_Player = QStringLiteral("James,");
    Select_Owner_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.size(), QSize(188, 210));
    // There is room to the right, so the window stands 22 pixels from the pointer and level with
    // it.
    EXPECT_EQ(window.pos(), QPoint(122, 100));
    EXPECT_EQ(window.Title_Label()->text(), QStringLiteral("James,"));
    EXPECT_EQ(window.Owner_Grid().Cell(3, 3), QStringLiteral("T10"));
    EXPECT_EQ(window.Next_Pick_Grid().Cell(0, 0), QStringLiteral("T1")) << "team 1 is on the clock";
    // Return presses nothing.
    Return(window);
    EXPECT_TRUE(window.isVisible());
    Release_On(window.Owner_Grid(), 3, 3);
    EXPECT_EQ(League().Selected_Team, 10);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // On closing, the window leaves its left edge and its width in the shared Erase variables.
    EXPECT_EQ(Variables_Module::EraseX, 122);
    EXPECT_EQ(Variables_Module::EraseW, 188);
}

TEST_F(Pickers, OwnerWaysOutWithoutATeam)
{
    // Seven teams fill four rows of the first pair and three of the second, so row 3 of the second
    // pair would be team 8.
    League().Number_Teams = 7; // the right pair ends with an empty place
    {
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        Release_On(window.Owner_Grid(), 3, 3);
        // An empty place answers 0, which differs from the -1 of a cancelled pick.
        EXPECT_EQ(League().Selected_Team, 0);
    }
    {
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        Release_Outside(window.Owner_Grid());
        // A release outside closes this window as Cancel does; the status and pool pop-ups stay
        // open after one.
        EXPECT_EQ(League().Selected_Team, -1);
        EXPECT_FALSE(window.isVisible());
    }
    {
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        // Set after the opening, so that the -1 has to come from the Cancel button.
        League().Selected_Team = 4;
        window.Cancel_Button().click();
        EXPECT_EQ(League().Selected_Team, -1);
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    {
        // The strip gives the team on the clock; with every pick made, 0.
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 1, Slot = 7")));
        // Opened after the update, because the strip shows the first pick that is still open and
        // there is none left.
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        EXPECT_EQ(window.Next_Pick_Grid().Cell(0, 0), QString());
        Release_On(window.Next_Pick_Grid(), 0, 0);
        EXPECT_EQ(League().Selected_Team, 0);
    }
}

// With four picks made the fifth is due. Its owner is read from Rosters, so the test does not
// depend on how the draft order was drawn up.
TEST_F(Pickers, OwnerStripGivesTheTeamOnTheClockAndAnAuctionHasNone)
{
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 1, Slot = 7 WHERE Overall <= 4")));
    {
        Select_Owner_Window window(QPoint(100, 100));
        window.show();
        const int64_t onTheClock =
            Shared().Scalar(QStringLiteral("SELECT Owner FROM Rosters WHERE Overall = 5")).toLongLong();
        Release_On(window.Next_Pick_Grid(), 0, 0);
        EXPECT_EQ(League().Selected_Team, onTheClock);
    }
    // Draft type 0 is an auction, where no team is on the clock and so no strip is needed.
    League().Draft_Type = 0;
    Select_Owner_Window auction(QPoint(100, 100));
    EXPECT_FALSE(auction.Next_Pick_Grid().isVisibleTo(&auction));
    EXPECT_EQ(auction.Owner_Grid().y(), 27);
    // The same grid height as with twelve teams in a snake draft, but 60 for the rest of the
    // window in place of 88.
    EXPECT_EQ(auction.height(), 122 + 60);
}

TEST_F(Pickers, PopUpsOpenBesideThePointerOnItsScreen)
{
    struct Case {
        QPoint Pointer;
        QPoint Place;
    };
    // 188 x 210: to the left when it would pass the right edge (at equality it
    // stays right), lifted 10 above the bottom when it would pass it.
    for (const Case &c :
         {Case{{100, 100}, {122, 100}}, Case{{1500, 100}, {1302, 100}}, Case{{1412, 100}, {1434, 100}},
          Case{{1413, 100}, {1215, 100}}, Case{{100, 900}, {122, 780}}}) {
        // The right edge is tested with pointer plus width: 1412 + 188 = 1600 still opens to the
        // right, while 1413 + 188 = 1601 turns left to 1413 - 188 - 10 = 1215. At the bottom, 900
        // + 210 passes 1000, so the top becomes 1000 - 210 - 10 = 780.
        Select_Owner_Window window(c.Pointer);
        EXPECT_EQ(window.pos(), c.Place) << c.Pointer.x() << "," << c.Pointer.y();
    }
    // A second screen to the right: tested against its own edges.
    displays.Rects = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1000, 800)};
    // Here 2500 + 188 passes 2600 and 700 + 210 passes 800, so the window is both turned to the
    // left and lifted.
    Select_Owner_Window second(QPoint(2500, 700));
    EXPECT_EQ(second.pos(), QPoint(2500 - 188 - 10, 800 - 210 - 10));
}

// ------------------------------------------------------------------ salary

TEST_F(Pickers, SalaryIsTheAmountReleasedOn)
{
    LeagueClass &league = League();
    // The number of rows. Each holds ten amounts, so a cell stands for (row * 10 + column) times
    // the bid increment: row 4, column 9 is 49 and row 1, column 5 is 15.
    league.Salary_Window = 5;
    league.Salary_Bid_Width = 15;
    league.Selected_Team = 3;
    Select_Salary_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.Salary_Grid().ListCount(), 5);
    EXPECT_EQ(window.size(), QSize(278, 164));
    EXPECT_EQ(window.Salary_Grid().Cell(4, 9), QStringLiteral("49"));
    Return(window);
    // Below the last row lies no amount.
    const QRect last = window.Salary_Grid().CellRect(4, 2);
    // Pressed inside the last row but released two pixels below it, which picks nothing and leaves
    // the window open.
    Grid_Test::Press(window.Salary_Grid(), last.center().x(), last.center().y());
    Grid_Test::Release(window.Salary_Grid(), last.center().x(), last.bottom() + 2);
    EXPECT_TRUE(window.isVisible());
    Release_On(window.Salary_Grid(), 1, 5);
    EXPECT_EQ(league.Selected_Salary, 15.0f);
    EXPECT_EQ(league.Selected_Team, 3);
    EXPECT_FALSE(window.isVisible());

    // Zero must come through as a price of its own; the value for no salary is -1.
    Select_Salary_Window zero(QPoint(100, 100));
    zero.show();
    Release_On(zero.Salary_Grid(), 0, 0);
    EXPECT_EQ(league.Selected_Salary, 0.0f) << "0 is a price";
}

// With an increment of 0.5 the cell in row 2, column 3 is 23 * 0.5 = 11.5, shown with one decimal
// by the bid format. The window grows by 20 pixels a row: 36 * 20 + 64 = 784.
TEST_F(Pickers, SalaryAmountsFollowTheIncrementAndCancelClearsThePick)
{
    LeagueClass &league = League();
    league.Salary_Window = 36;
    league.Salary_Bid_Width = 40;
    league.Bid_Increment = 0.5f;
    league.Bid_Format = QStringLiteral("-#0.0");
    league.Selected_Team = 3;
    Select_Salary_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.Salary_Grid().Cell(2, 3), QStringLiteral("11.5"));
    EXPECT_EQ(window.size(), QSize(528, 784));
    window.Cancel_Button().click();
    EXPECT_EQ(league.Selected_Salary, -1.0f);
    // Cancel here also takes back the team chosen in the step before, so that the opener does not
    // see half a pick.
    EXPECT_EQ(league.Selected_Team, -1);
    EXPECT_EQ(window.result(), QDialog::Rejected);

    league.Salary_Window = 0;
    Select_Salary_Window none(QPoint(100, 100));
    EXPECT_EQ(none.Salary_Grid().ListCount(), 0);
    // Without any rows, the 64 pixels around the grid are what remains.
    EXPECT_EQ(none.height(), 64);
}

// ----------------------------------------------------------------- undraft

TEST_F(Pickers, UndraftAnswersByItsButtonsAndEscapeCancels)
{
    ProgramSettingsClass &settings = *Variables_Module::Program_Settings;
    // The title comes from this shared setting, so it must be filled before the window is built.
    settings.TitleDialogBox = QStringLiteral("Smith, Al");
    settings.Cancel_Flag = false;
    {
        Undraft_Player window(QPoint(100, 100));
        window.show();
        EXPECT_EQ(window.Title_Label()->text(), QStringLiteral("Smith, Al"));
        EXPECT_EQ(window.pos(), QPoint(110, 100));
        Return(window);
        EXPECT_TRUE(window.isVisible());
        window.Undraft_Button().click();
        // Cancel_Flag reads the other way round from its name: true means that the player is to be
        // undrafted, false that the user backed out.
        EXPECT_TRUE(settings.Cancel_Flag);
    }
    {
        Undraft_Player window(QPoint(100, 100));
        window.show();
        // The flag is still true from the block before, so Cancel really has to clear it.
        window.Cancel_Button().click();
        EXPECT_FALSE(settings.Cancel_Flag);
    }
    {
        // Set again, so that Escape cannot pass merely because the flag was already false.
        settings.Cancel_Flag = true;
        Undraft_Player window(QPoint(100, 100));
        window.show();
        Escape(window);
        EXPECT_FALSE(settings.Cancel_Flag);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Variables_Module::EraseW, 160);
    }
}

// This pop-up is pushed back inside the available area and not turned to the other side of the
// pointer. At the corner it ends flush with that area, at 1440 and 872; where there is room it
// stands 10 pixels right of the pointer.
TEST_F(Pickers, UndraftStaysOnTheScreen)
{
    // The available area is 40 pixels shorter than the screen itself, and it is the shorter one
    // that limits the window.
    displays.Available = {QRect(0, 0, 1600, 960)};
    Undraft_Player corner(QPoint(1595, 990));
    EXPECT_EQ(corner.pos(), QPoint(1600 - 160, 960 - 88));
    Undraft_Player inside(QPoint(500, 300));
    EXPECT_EQ(inside.pos(), QPoint(510, 300));
}

// ------------------------------------------------------------------ status

TEST_F(Pickers, StatusIsTheCodeOfTheCellReleasedOn)
{
    struct Case {
        int Row;
        int Column;
        int64_t Code;
        const char *Name;
    };
    // The codes do not follow the grid's reading order: the first two rows are numbered down the
    // columns, the next two across, and the last row holds 0 and -1. Since -1 already means
    // undraft, a cancelled pick needs another value.
    const Case cases[] = {{0, 0, 1, "Keeper"},  {0, 1, 3, "Topper"},      {1, 0, 2, "Drafted"},
                          {1, 1, 4, "No Cost"}, {2, 0, 5, "Bench"},       {2, 1, 6, "Bench Paid"},
                          {3, 0, 7, "Reserve"}, {3, 1, 8, "Arbitration"}, {4, 0, 0, "Unfreeze"},
                          {4, 1, -1, "Undraft"}};
    for (const Case &c : cases) {
        // A new window for each cell, as a release on a cell closes it.
        Select_Status_Window window(QPoint(100, 100));
        window.show();
        EXPECT_EQ(window.Status_Grid().Cell(c.Row, c.Column), QLatin1String(c.Name));
        Release_On(window.Status_Grid(), c.Row, c.Column);
        EXPECT_EQ(League().Selected_Status, c.Code) << c.Name;
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(Pickers, StatusCancelWrites99AndAReleaseOutsideStaysOpen)
{
    Select_Status_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.size(), QSize(260, 167));
    EXPECT_EQ(window.pos(), QPoint(135, 100));
    // A known code, so that the checks can tell an untouched status from the 99 that Cancel
    // writes.
    League().Selected_Status = 4;
    Release_Outside(window.Status_Grid());
    Return(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(League().Selected_Status, 4);
    window.Cancel_Button().click();
    EXPECT_EQ(League().Selected_Status, 99);
    // Placed by its designed size of 250 x 206.
    Select_Status_Window edge(QPoint(1400, 850));
    // Both edges are passed: 1400 + 250 is beyond 1600 and 850 + 206 is beyond 1000. The window
    // then stands 250 + 25 left of the pointer and 206 + 10 above the bottom.
    EXPECT_EQ(edge.pos(), QPoint(1400 - 275, 1000 - 216));
}

// ------------------------------------------------------- salary and contract

class Salary_Contract_Picker : public Pickers {
protected:
    // Builds on the plain league and gives the player terms that the window has to find and mark:
    // a salary of 12 and contract 2.
    void SetUp() override
    {
        Pickers::SetUp();
        LeagueClass &league = League();
        // Entry 0 stays empty; the contracts with a text begin at 1.
        for (int i = 0; i <= 12; ++i)
            league.Contracts[size_t(i)] = i == 0 ? QString() : QStringLiteral("C%1").arg(i);
        league.Selected_Player = QStringLiteral("Smith, Al");
        league.Selected_Salary = 12.0f;
        league.Selected_Contract = 2;
        league.Bid_Mask = QStringLiteral("99");
    }
};

// A click writes its value to the league at once and leaves the window open; Save then confirms
// what already stands there.
TEST_F(Salary_Contract_Picker, MarksThePlayersTermsAndTakesClicksAtOnce)
{
    LeagueClass &league = League();
    Select_Salary_Contract window(QPoint(100, 100));
    window.show();
    // Name, salary and the contract's text are joined: 12 and C2 become 12C2.
    EXPECT_EQ(window.Title_Label()->text(), QStringLiteral("Smith, Al   12C2"));
    // A salary of 12 stands in row 12 / 10 = 1 and column 12 % 10 = 2. Contract 2 is in row 1,
    // since contract rows count from 0 and contracts from 1.
    EXPECT_EQ(window.SalaryRow, 1);
    EXPECT_EQ(window.SalaryCol, 2);
    EXPECT_EQ(window.ContractRow, 1);
    Release_On(window.Salary_Grid(), 3, 4);
    EXPECT_EQ(league.Selected_Salary, 34.0f);
    // The marked cell on its colour; every other cell white inside its outline.
    const QImage grid = Grid_Test::Grab(window.Salary_Grid());
    EXPECT_EQ(Grid_Test::Cell_Colour(window.Salary_Grid(), grid, 3, 4), 0x7C7CAEu);
    // One neighbour and one cell further down show that the mark covers no cell but its own.
    EXPECT_EQ(Grid_Test::Cell_Colour(window.Salary_Grid(), grid, 3, 5), 0xFFFFFFu);
    EXPECT_EQ(Grid_Test::Cell_Colour(window.Salary_Grid(), grid, 6, 5), 0xFFFFFFu);
    Release_On(window.Contract_Select_Grid(), 2, 0);
    EXPECT_EQ(league.Selected_Contract, 3);
    EXPECT_TRUE(window.isVisible()) << "a click never closes it";
    // A release outside takes the marked row again.
    league.Selected_Contract = 0;
    // The contract was set to 0 by hand just before, so the 3 found afterwards has been written
    // again from the marked row.
    Release_Outside(window.Contract_Select_Grid());
    EXPECT_EQ(league.Selected_Contract, 3);
    EXPECT_TRUE(window.isVisible());
    window.Save_Button().click();
    EXPECT_EQ(league.Selected_Salary, 34.0f);
    EXPECT_FALSE(window.isVisible());
}

// Escape reaches the window wherever its focus stands: where the opening put
// it, in a grid after a click there, in the typed-salary field.
TEST_F(Salary_Contract_Picker, EscapeFromTheFocusCancelsFromTheMomentItOpens)
{
    LeagueClass &league = League();
    // Focus brings the window into one situation and returns the widget that will receive the key.
    const struct {
        const char *Where;
        std::function<QWidget *(Select_Salary_Contract &)> Focus;
    } cases[] = {
        {"as opened", [](Select_Salary_Contract &w) { return w.focusWidget(); }},
        {"after a click on an amount",
         [](Select_Salary_Contract &w) {
             Release_On(w.Salary_Grid(), 3, 4);
             w.Salary_Grid().setFocus();
             return static_cast<QWidget *>(&w.Salary_Grid());
         }},
        {"after a click on a contract",
         [](Select_Salary_Contract &w) {
             Release_On(w.Contract_Select_Grid(), 2, 0);
             w.Contract_Select_Grid().setFocus();
             return static_cast<QWidget *>(&w.Contract_Select_Grid());
         }},
        {"in the typed salary",
         [](Select_Salary_Contract &w) {
             w.txtSalary().setFocus();
             return static_cast<QWidget *>(&w.txtSalary());
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Where);
        // Restored for each case, because the Escape of the case before has left both values at
        // -1.
        league.Selected_Salary = 12.0f;
        league.Selected_Contract = 2;
        Select_Salary_Contract window(QPoint(100, 100));
        window.show();
        QWidget *focus = c.Focus(window);
        ASSERT_NE(focus, nullptr) << "the focus stands in the window when it opens";
        // Sent to the focused widget and not to the window, because that is where a real key press
        // arrives first.
        Grid_Test::Key(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(league.Selected_Salary, -1.0f);
        EXPECT_EQ(league.Selected_Contract, -1);
    }
}

TEST_F(Salary_Contract_Picker, ATypedSalaryWinsAndCancelClearsBoth)
{
    LeagueClass &league = League();
    {
        Select_Salary_Contract window(QPoint(100, 100));
        window.show();
        Release_On(window.Salary_Grid(), 3, 4);
        // An amount was clicked before this: Save must prefer the typed 45 to the 34 already
        // written by the click.
        window.txtSalary().setText(QStringLiteral("45"));
        window.Save_Button().click();
        EXPECT_EQ(league.Selected_Salary, 45.0f);
        EXPECT_EQ(league.Selected_Contract, 2) << "the preset contract stands";
    }
    {
        league.Selected_Salary = 150.0f; // above the grid's amounts
        Select_Salary_Contract window(QPoint(100, 100));
        window.show();
        // No cell holds 150, so no row is marked, and Save must keep the player's salary as it
        // was.
        EXPECT_EQ(window.SalaryRow, -1);
        window.Save_Button().click();
        EXPECT_EQ(league.Selected_Salary, 150.0f);
    }
    {
        Select_Salary_Contract window(QPoint(100, 100));
        window.show();
        // The click has already put 5 into the league, so Cancel must overwrite a value and not
        // just refrain from writing one.
        Release_On(window.Salary_Grid(), 0, 5);
        window.Cancel_Button().click();
        EXPECT_EQ(league.Selected_Salary, -1.0f);
        EXPECT_EQ(league.Selected_Contract, -1);
    }
}

// ---------------------------------------------------------------- contract

TEST_F(Pickers, ContractIsTheNumberOfTheCellClicked)
{
    LeagueClass &league = League();
    for (int i = 1; i <= 12; ++i)
        league.Contracts[size_t(i)] = QStringLiteral("C%1").arg(i);
    struct Case {
        int Row;
        int Column;
        int64_t Number;
    };
    // Five contracts to a column, numbered downwards: row 4 of the second column is 5 + 4 + 1 =
    // 10.
    for (const Case &c : {Case{0, 0, 1}, Case{4, 0, 5}, Case{0, 1, 6}, Case{4, 1, 10}}) {
        Contract_Window window(QPoint(100, 100));
        window.show();
        EXPECT_EQ(window.size(), QSize(160, 161));
        Grid_Test::Click_Cell(window.Contract_Select_Grid(), c.Row, c.Column);
        // Written to Contract and not to Selected_Contract, the field of the salary and contract
        // window.
        EXPECT_EQ(league.Contract, c.Number);
        EXPECT_FALSE(window.isVisible());
    }
    Contract_Window window(QPoint(100, 100));
    window.show();
    Return(window);
    EXPECT_TRUE(window.isVisible());
    window.Cancel_Button().click();
    EXPECT_EQ(league.Contract, -1);
}

// -------------------------------------------------------------------- pool

TEST_F(Pickers, PoolIsTheCodeOfTheCellReleasedOn)
{
    struct Case {
        int Row;
        int Column;
        int64_t Code;
        const char *Text;
    };
    // The first row holds the groups, and the teams run down the columns below it. The second
    // column starts at 9 and the third at 16, so the second has seven teams and its last place is
    // empty. Empty places give 37, the code of the Pool cell.
    const Case cases[] = {{0, 0, 37, "Pool"}, {0, 1, 51, "NBA"}, {0, 2, 33, "East"}, {0, 3, 34, "West"},
                          {1, 0, 1, "ATL"},   {1, 1, 9, "MLW"},  {1, 2, 16, "DAL"},  {7, 3, 30, "UTH"},
                          {8, 1, 37, ""},     {8, 3, 37, ""}};
    for (const Case &c : cases) {
        // None of the listed codes is 0, so a click that writes nothing cannot pass.
        League().Selected_Pool = 0;
        Select_Pool_Window window(QPoint(100, 100));
        window.show();
        EXPECT_EQ(window.Pool_Grid().Cell(c.Row, c.Column), QLatin1String(c.Text));
        Release_On(window.Pool_Grid(), c.Row, c.Column);
        EXPECT_EQ(League().Selected_Pool, c.Code) << c.Row << "," << c.Column;
    }
}

// Cancel writes nothing here, unlike in the pop-ups that mark a cancelled pick with a special
// value: the filter in force simply stays.
TEST_F(Pickers, PoolCancelAndReleasesOutsideLeaveTheFilter)
{
    League().Selected_Pool = 5;
    Select_Pool_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.size(), QSize(252, 241));
    Release_Outside(window.Pool_Grid());
    Return(window);
    EXPECT_TRUE(window.isVisible());
    window.Cancel_Button().click();
    EXPECT_EQ(League().Selected_Pool, 5);
    EXPECT_FALSE(window.isVisible());
}

// ------------------------------------------------------------------- flags

class Flag_Picker : public Pickers {
protected:
    // Gives the player's flag letters as stored, the player table's first and the league's behind
    // them. The outer join and IFNULL keep the result for a player without a row in League_Flags;
    // joined to a NULL, the whole text would be NULL.
    QString Stored(int64_t player)
    {
        return Shared()
            .Scalar(QStringLiteral(
                        "SELECT System_Flags||IFNULL(League_Flags,'') FROM Players LEFT JOIN League_Flags "
                        "ON PlayerIndex = League_Flags.Player_Index WHERE PlayerIndex = ") +
                    QString::number(player))
            .toString();
    }
    // Collects the ten ticks by row, so that they can be compared in one step.
    std::vector<bool> Ticks(const Select_Flag_Window &window)
    {
        std::vector<bool> ticks;
        for (int r = 0; r < 10; ++r)
            ticks.push_back(window.Ticked(r));
        return ticks;
    }
};

TEST_F(Flag_Picker, EachClickSwitchesAndStoresOneFlag)
{
    // The window finds its player through this index, so it is set before the window is built.
    Variables_Module::Program_Settings->MasterIndex = 4;
    Select_Flag_Window window(QPoint(100, 100));
    window.show();
    EXPECT_EQ(window.Title_Label()->text(), QStringLiteral("Player 4"));
    EXPECT_EQ(window.Flag_Grid().Cell(0, 1), QStringLiteral("Flag 1"));
    EXPECT_EQ(window.size(), QSize(150, 262));
    EXPECT_EQ(Ticks(window), std::vector<bool>(10, false));

    // Rows stand for letters in order, row 0 for A, so row 2 stores C.
    Grid_Test::Click_Cell(window.Flag_Grid(), 2, 1);
    EXPECT_EQ(Stored(4), QStringLiteral("C"));
    EXPECT_TRUE(window.Ticked(2));
    // G and H exclude each other; the tick column acts as the name does.
    Grid_Test::Click_Cell(window.Flag_Grid(), 6, 0);
    Grid_Test::Click_Cell(window.Flag_Grid(), 7, 1);
    // G was stored by the click before and has been taken out again by H, while C is not affected.
    EXPECT_EQ(Stored(4), QStringLiteral("CH"));
    EXPECT_FALSE(window.Ticked(6));
    EXPECT_TRUE(window.Ticked(7));
    // I is kept in the league; a second click takes a flag off again.
    Grid_Test::Click_Cell(window.Flag_Grid(), 8, 1);
    Grid_Test::Click_Cell(window.Flag_Grid(), 2, 1);
    // The order shows where each letter is kept: H comes from Players and I, behind it, from
    // League_Flags.
    EXPECT_EQ(Stored(4), QStringLiteral("HI"));
    EXPECT_FALSE(window.Ticked(2));
    EXPECT_TRUE(window.Ticked(8));

    Return(window);
    // Neither Return nor an arrow key may close the window; that is left to Close and Escape.
    Grid_Test::Key(&window.Flag_Grid(), Qt::Key_Down);
    EXPECT_TRUE(window.isVisible());
    window.Close_Button().click();
    EXPECT_FALSE(window.isVisible());
}

// Lets the database refuse the change, to show that the ticks are read from what is stored. A tick
// switched by the click alone would show B as set and A as cleared.
TEST_F(Flag_Picker, ATickShowsWhatWasStoredNotWhatWasClicked)
{
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Players SET System_Flags = 'A' WHERE PlayerIndex = 4")));
    Variables_Module::Program_Settings->MasterIndex = 4;
    Select_Flag_Window window(QPoint(100, 100));
    window.show();
    EXPECT_TRUE(window.Ticked(0));
    // Makes each update of Players fail. A temporary trigger exists for the connection that
    // created it alone, so the test relies on the window writing through Shared().
    ASSERT_TRUE(Shared().Execute(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON Players BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    Grid_Test::Click_Cell(window.Flag_Grid(), 1, 1);
    Grid_Test::Click_Cell(window.Flag_Grid(), 0, 1);
    EXPECT_EQ(Stored(4), QStringLiteral("A"));
    EXPECT_TRUE(window.Ticked(0));
    EXPECT_FALSE(window.Ticked(1));
}

// The database has twelve players, so 999 matches none. The window still opens, with a bare title
// and no error message.
TEST_F(Flag_Picker, APlayerWhoCannotBeFoundShowsNoTicks)
{
    Variables_Module::Program_Settings->MasterIndex = 999;
    Select_Flag_Window window(QPoint(100, 100));
    EXPECT_EQ(window.Title_Label()->text(), QStringLiteral("Player"));
    EXPECT_FALSE(window.Ticked(0));
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

// ------------------------------------------------------------------ Escape

// Escape closes every pop-up as its Cancel (or the flags' Close) does, as the
// undraft pop-up and the keyboard entry close on it: the pick the opener
// reads is the one Cancel writes, never a team, amount or code of the grid.
TEST_F(Pickers, EscapeClosesEachPopUpWithoutAPick)
{
    LeagueClass &league = League();
    for (int i = 0; i <= 12; ++i)
        league.Contracts[size_t(i)] = i == 0 ? QString() : QStringLiteral("C%1").arg(i);
    league.Bid_Mask = QStringLiteral("99");
    Variables_Module::Program_Settings->MasterIndex = 4;
    // Puts the six picks into one line, so that a pop-up writing to a field that is not its own is
    // noticed as well.
    const auto picks = [&] {
        return QStringLiteral("team %1, salary %2, contract %3, status %4, default contract %5, pool %6")
            .arg(league.Selected_Team)
            .arg(double(league.Selected_Salary))
            .arg(league.Selected_Contract)
            .arg(league.Selected_Status)
            .arg(league.Contract)
            .arg(league.Selected_Pool);
    };
    // Open builds one pop-up through the common base class. The flags window alone ends as
    // Accepted, because its Close does not cancel anything: each click has already been stored.
    const struct {
        const char *Name;
        std::function<std::unique_ptr<Popup_Picker>()> Open;
        QDialog::DialogCode Result;
        const char *Picks;
    } cases[] = {
        {"owner", [] { return std::make_unique<Select_Owner_Window>(QPoint(100, 100)); }, QDialog::Rejected,
         "team -1, salary 12, contract 2, status 4, default contract 3, pool 5"},
        {"salary", [] { return std::make_unique<Select_Salary_Window>(QPoint(100, 100)); }, QDialog::Rejected,
         "team -1, salary -1, contract 2, status 4, default contract 3, pool 5"},
        {"salary and contract", [] { return std::make_unique<Select_Salary_Contract>(QPoint(100, 100)); },
         QDialog::Rejected, "team 7, salary -1, contract -1, status 4, default contract 3, pool 5"},
        {"status", [] { return std::make_unique<Select_Status_Window>(QPoint(100, 100)); }, QDialog::Rejected,
         "team 7, salary 12, contract 2, status 99, default contract 3, pool 5"},
        {"default contract", [] { return std::make_unique<Contract_Window>(QPoint(100, 100)); },
         QDialog::Rejected, "team 7, salary 12, contract 2, status 4, default contract -1, pool 5"},
        {"pool", [] { return std::make_unique<Select_Pool_Window>(QPoint(100, 100)); }, QDialog::Rejected,
         "team 7, salary 12, contract 2, status 4, default contract 3, pool 5"},
        {"flags", [] { return std::make_unique<Select_Flag_Window>(QPoint(100, 100)); }, QDialog::Accepted,
         "team 7, salary 12, contract 2, status 4, default contract 3, pool 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before each opening to values that differ from the cancel values -1 and 99, so each
        // change in the line comes from this pop-up.
        league.Selected_Team = 7;
        league.Selected_Salary = 12.0f;
        league.Selected_Contract = 2;
        league.Selected_Status = 4;
        league.Contract = 3;
        league.Selected_Pool = 5;
        const std::unique_ptr<Popup_Picker> window = c.Open();
        window->show();
        Escape(*window);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), c.Result);
        EXPECT_EQ(picks().toStdString(), c.Picks);
    }
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join('|').toStdString();
}

// -------------------------------------------------------- keyboard entry

class Keyboard_Entry : public Pickers {
protected:
    // Turns the league into an auction, where the second list offers amounts. The tests for pick
    // formats set the type back to 1.
    void SetUp() override
    {
        Pickers::SetUp();
        League().Draft_Type = 0;
        League().Salary_Window = 5;
    }
    // Describes a main window at 100, 50 with a height of 800; the tests vary nothing but the cell
    // the entry opens beside.
    static Draft_Player_Keyboard::Placement At(int cellX, int cellY)
    {
        Draft_Player_Keyboard::Placement place;
        place.Main_Left = 100;
        place.Main_Top = 50;
        place.Main_Height = 800;
        place.Cell_X = cellX;
        place.Player_Column_Width = 120;
        place.Cell_Y = cellY;
        return place;
    }
    static void Key(ListBox &grid, int qtKey, const QString &text = QString())
    {
        Grid_Test::Key(&grid, qtKey, text);
    }
};

TEST_F(Keyboard_Entry, TeamThenSalaryTypedAtTheKeyboard)
{
    Draft_Player_Keyboard window(At(200, 300));
    window.show();
    // Right of the player column: 100 + 200 + 120 = 420, and 50 + 300 = 350 down.
    EXPECT_EQ(window.pos(), QPoint(100 + 200 + 120, 50 + 300));
    EXPECT_EQ(Variables_Module::EraseX, 420) << "recorded as it opens";
    ListBox &owner = window.Select_Owner_Grid();
    ListBox &salary = window.Select_Salary_Grid();
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[  ]"));
    // Five rows of ten amounts in the salary window become 50 lines in this list, the first of
    // them empty.
    EXPECT_EQ(salary.ListCount(), 50);
    EXPECT_EQ(window.Label_Salary().text(), QStringLiteral("Salary"));

    // B alone would fit BOS and BKN; the o settles it for team 2, in row 1. The heading shows the
    // search in the list's own spelling and not as typed.
    Grid_Test::Type(&owner, QStringLiteral("bo"));
    EXPECT_EQ(owner.ListIndex(), 1);
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Bo ]"));
    Grid_Test::Type(&owner, QStringLiteral("7.x"));
    EXPECT_EQ(owner.ListIndex(), 1) << "no team matches: the selection stays";
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Bo7x ]")) << "the point is no part of a name";
    // Two steps back remove x and 7, the characters that were kept although no team matched them.
    Key(owner, Qt::Key_Backspace);
    Key(owner, Qt::Key_Backspace);
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Bo ]"));
    Key(owner, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Selected_Team, 2);
    // Once confirmed, the heading shows the team's whole name in place of the typed part.
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Bos ]"));

    Grid_Test::Type(&salary, QStringLiteral("1"));
    EXPECT_EQ(salary.Cell(salary.ListIndex(), 0), QStringLiteral("1"));
    Grid_Test::Type(&salary, QStringLiteral("5"));
    EXPECT_EQ(salary.Cell(salary.ListIndex(), 0), QStringLiteral("15"));
    Key(salary, Qt::Key_Backspace);
    EXPECT_EQ(salary.Cell(salary.ListIndex(), 0), QStringLiteral("1"));
    Key(salary, Qt::Key_Backspace);
    EXPECT_EQ(salary.ListIndex(), 0) << "an emptied search selects the empty row";
    Key(salary, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Selected_Salary, -1.0f) << "and Return on it takes no salary";
    EXPECT_TRUE(window.isVisible());
    // The second point and the letter are refused, and the "12." that is left still finds 12.
    Grid_Test::Type(&salary, QStringLiteral("12..x"));
    EXPECT_EQ(window.strSalarySearch, QStringLiteral("12."));
    Key(salary, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Selected_Salary, 12.0f);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

// Escape works in steps: from the salary it returns to the team, and there it cancels the whole
// pick.
TEST_F(Keyboard_Entry, EscapeStepsBackThenCancelsThePick)
{
    Draft_Player_Keyboard window(At(200, 300));
    window.show();
    ListBox &owner = window.Select_Owner_Grid();
    ListBox &salary = window.Select_Salary_Grid();
    // Before any key has been released in the team list, Escape does nothing.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&owner, &escape);
    EXPECT_TRUE(window.isVisible());

    // Nothing was typed, so Return takes the row selected at the opening, the first team.
    Key(owner, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Selected_Team, 1);
    // The empty amount takes no salary and stays.
    Key(salary, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(League().Selected_Salary, -1.0f);
    EXPECT_TRUE(window.isVisible());
    Key(salary, Qt::Key_Escape);
    // The flag falls when Escape leaves the salary list, so that the same key press cannot also
    // close the window. A key released in the team list raises it again, which is why the next
    // Escape there does nothing yet and the one after it closes.
    EXPECT_FALSE(window.boolKeyUp);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(League().Selected_Team, 1) << "the team stays confirmed";
    Key(owner, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "only a second, separate Escape closes it";
    Key(owner, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(League().Selected_Team, -1);
    // A cancelled pick leaves -99 here, distinct from the -1 of an empty amount, after which the
    // window stays open.
    EXPECT_EQ(League().Selected_Salary, -99.0f);
}

// In a pick format no price is typed; the second list merely confirms. The price is the money
// shared over the active spots: 2400 / (12 * 13) = 15.3846, rounded to 15.38.
TEST_F(Keyboard_Entry, PickFormatsConfirmTheAveragePrice)
{
    LeagueClass &league = League();
    league.Draft_Type = 1;
    league.Budget = 2400.0f;
    league.Number_Teams = 12;
    league.Active_Team = 13;
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 1, Slot = 7 WHERE Overall <= 2")));
    // Two picks are made, so the owner of the third is the team that must be selected at the
    // opening.
    const int64_t onTheClock =
        Shared().Scalar(QStringLiteral("SELECT Owner FROM Rosters WHERE Overall = 3")).toLongLong();
    {
        Draft_Player_Keyboard window(At(200, 300));
        window.show();
        EXPECT_EQ(window.Select_Owner_Grid().ListIndex(), onTheClock - 1) << "the team on the clock";
        EXPECT_EQ(window.Label_Salary().text(), QStringLiteral("Confirm"));
        Key(window.Select_Owner_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        Key(window.Select_Salary_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        // Compared with a tolerance, because the salary is a float and 15.38 has no exact value in
        // it.
        EXPECT_NEAR(double(league.Selected_Salary), 15.38, 1e-5);
        EXPECT_EQ(league.Selected_Team, onTheClock);
    }
    {
        // The divisor would be 0, so the price must come out as a plain 0.
        league.Active_Team = 0; // no active spot to share the money over
        Draft_Player_Keyboard window(At(200, 300));
        window.show();
        Key(window.Select_Owner_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        Key(window.Select_Salary_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(league.Selected_Salary, 0.0f);
    }
    {
        Draft_Player_Keyboard window(At(200, 300));
        window.show();
        Key(window.Select_Owner_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        // Moves from the confirming line to the Cancel line below it.
        Key(window.Select_Salary_Grid(), Qt::Key_Down);
        Key(window.Select_Salary_Grid(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(window.isVisible()) << "Cancel goes back to the team";
        EXPECT_EQ(window.Select_Salary_Grid().ListIndex(), 0);
    }
}

// A league as the new-league wizard makes it: twelve teams "Short 1" to
// "Short 12", drafting snake.
class Wizard_Keyboard_Entry : public Test_Support::Loaded_League {
protected:
    // Keeps the team names the league was made with, where the Pickers fixture puts its own short
    // names in their place.
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(12)));
        Messages().Clear();
    }
    // The same place as At(200, 300) in Keyboard_Entry, well inside the screen, so that position
    // plays no part in these tests.
    static Draft_Player_Keyboard::Placement Place()
    {
        Draft_Player_Keyboard::Placement place;
        place.Main_Left = 100;
        place.Main_Top = 50;
        place.Main_Height = 800;
        place.Cell_X = 200;
        place.Player_Column_Width = 120;
        place.Cell_Y = 300;
        return place;
    }
    static void Return(QWidget &grid) { Grid_Test::Key(&grid, Qt::Key_Return, QStringLiteral("\r")); }

    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
};

// A team's whole short name, digits and blank and all, selects that team and
// Return drafts to it; "Short 1" is not "Short 10", "Short 11" or "Short 12".
TEST_F(Wizard_Keyboard_Entry, AWholeShortNameSelectsItsTeam)
{
    // The test types names of this form, so it stops here if the league was made with others.
    ASSERT_EQ(League().Team_Short[12], QStringLiteral("Short 12"));
    for (int team = 1; team <= 12; ++team) {
        // Typed once as written and once with its letters in the opposite case; both must select
        // the same row and show the same heading.
        for (const QString &typed : {QStringLiteral("Short %1"), QStringLiteral("sHORT %1")}) {
            const QString name = typed.arg(team);
            SCOPED_TRACE(name.toStdString());
            // Cleared for each name, so that the team found afterwards cannot be the one from the
            // round before.
            League().Selected_Team = -1;
            Draft_Player_Keyboard window(Place());
            window.show();
            ListBox &owner = window.Select_Owner_Grid();
            Grid_Test::Type(&owner, name);
            // Rows count from 0 and teams from 1. "Short 1" is also the beginning of three later
            // names, yet it must stay on row 0.
            EXPECT_EQ(owner.ListIndex(), team - 1);
            EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Short %1 ]").arg(team));
            Return(owner);
            EXPECT_EQ(League().Selected_Team, team);
            Return(window.Select_Salary_Grid());
            EXPECT_FALSE(window.isVisible()) << "OK drafts the player";
            EXPECT_EQ(League().Selected_Team, team);
        }
    }
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join('|').toStdString();
}

// Typed characters that match nothing stay in the heading, but they do not move the selection, and
// Return takes the selected row whatever the heading says.
TEST_F(Wizard_Keyboard_Entry, ATextThatNamesNoTeamKeepsTheSelection)
{
    // Two picks made: the third team is on the clock.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 1, Slot = 7 WHERE Overall <= 2")));
    const int onTheClock =
        int(Shared().Scalar(QStringLiteral("SELECT Owner FROM Rosters WHERE Overall = 3")).toLongLong()) - 1;
    // The team on the clock must not be in the first row, or a selection that fell back to the top
    // would look like one that was kept.
    ASSERT_GT(onTheClock, 0);
    Draft_Player_Keyboard window(Place());
    window.show();
    ListBox &owner = window.Select_Owner_Grid();
    ASSERT_EQ(owner.ListIndex(), onTheClock);
    Grid_Test::Type(&owner, QStringLiteral("3"));
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ 3 ]"));
    EXPECT_EQ(owner.ListIndex(), onTheClock) << "no team's name begins with 3";
    // Empties the search, so that the name typed next does not begin with the 3.
    Grid_Test::Key(&owner, Qt::Key_Backspace);

    Grid_Test::Type(&owner, QStringLiteral("Short 5"));
    EXPECT_EQ(owner.ListIndex(), 4);
    Grid_Test::Type(&owner, QStringLiteral("0"));
    EXPECT_EQ(owner.ListIndex(), 4) << "no \"Short 50\": the selection stays";
    EXPECT_EQ(owner.Heading(0), QStringLiteral("[ Short 50 ]"));
    Grid_Test::Type(&owner, QStringLiteral(" "));
    EXPECT_EQ(owner.ListIndex(), 4);
    // The heading still names no team, so team 5 comes from the selection in row 4.
    Return(owner);
    EXPECT_EQ(League().Selected_Team, 5);

    // Where one team's name begins another's placed before it, the whole name
    // still takes its own team.
    League().Team_Short[1] = QStringLiteral("Bulls 10");
    League().Team_Short[2] = QStringLiteral("Bulls 1");
    Draft_Player_Keyboard renamed(Place());
    renamed.show();
    ListBox &teams = renamed.Select_Owner_Grid();
    // This is the whole name of row 1 and also the beginning of "Bulls 10" in row 0. A search that
    // took the first name beginning with it would stop at row 0.
    Grid_Test::Type(&teams, QStringLiteral("bulls 1"));
    EXPECT_EQ(teams.ListIndex(), 1);
    // With the 0 added the text is no longer the name of row 1, so the selection has to move back
    // up to "Bulls 10".
    Grid_Test::Type(&teams, QStringLiteral("0"));
    EXPECT_EQ(teams.ListIndex(), 0);
}

// Both corrections are measured here without showing the window, as its place is settled when it
// is built.
TEST_F(Keyboard_Entry, OpensBesideTheCellWithinTheWindow)
{
    // Past the screen's right edge it opens left of the column.
    Draft_Player_Keyboard right(At(1400, 300));
    // To the right it would start at 100 + 1400 + 120 = 1620, beyond the screen's 1600. It goes
    // 264 + 10 to the left of the cell instead, to 1236.
    EXPECT_EQ(right.x(), 100 + 1400 - 264 - 10);
    // Too close to the window's bottom it is lifted.
    Draft_Player_Keyboard low(At(200, 700));
    // Level with the cell its top would be at 750, too low for the 302 pixels it needs above the
    // main window's bottom at 850, so it moves up to 548.
    EXPECT_EQ(low.y(), 50 + 800 - 302);
}

} // namespace
