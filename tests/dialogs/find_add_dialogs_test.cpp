/*
 * Drives the find-player and add-to-roster dialogs with key presses and clicks, then checks what
 * each leaves for its opener in the shared league object and the program settings. Open_League
 * must run before a window is built, because it prepares the players and rosters that the lists
 * are expected to show. The find tests cover narrowing by typed text, the two stages of Escape and
 * each way of closing. The add tests follow the path from player to team to salary, including
 * stepping back, cancelling and modal use. Known values are put into the league beforehand, so a
 * field left alone can be told from one that was written.
 */
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "dialogs/add_roster_window.h"
#include "dialogs/find_player_window.h"
#include "engine/player_search.h"
#include "support/loaded_league.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using Kind = Find_Player_Window::Kind;

// Players 1..6: 1 and 2 begin "Smi", 3 is rostered by team 2, 4 is drafted
// (status 2) by team 1.
class Find_Add_Dialogs : public Test_Support::Loaded_League {
protected:
    // Builds a four-team league of the given draft type and loads it after editing its rosters
    // through the callback. The player names are changed afterwards on the shared connection, so a
    // window must be created after this returns to show them.
    void Open_League(int64_t draftType)
    {
        // The draft type is part of the name, so a test that opens several leagues gives each its
        // own.
        const QString name = QStringLiteral("League %1").arg(draftType);
        Load(Make_League(
            Test_Support::Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, draftType, name),
            [](Db::Database &db) {
                // Each update takes over the owner's roster row with the lowest Overall. Keeper 0
                // leaves player 3 unfrozen, so he can still be found and added, while Keeper 2
                // makes player 4 count as drafted.
                db.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 3, Slot = 7, Keeper = 0 "
                                          "WHERE Overall = (SELECT MIN(Overall) FROM Rosters "
                                          "WHERE Owner = 2)"));
                db.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 4, Slot = 7, Keeper = 2 "
                                          "WHERE Overall = (SELECT MIN(Overall) FROM Rosters "
                                          "WHERE Owner = 1)"));
            }));
        // The two names share their first four letters, so "smi" and "smit" keep both players, and
        // the fifth letter of "smith" or "smits" singles one out. The other players keep names
        // such as "Player 3".
        Shared().Execute(QStringLiteral("UPDATE Players SET PlayerName = 'Smith,John', Position = 'SF' "
                                        "WHERE PlayerIndex = 1"));
        Shared().Execute(QStringLiteral("UPDATE Players SET PlayerName = 'Smits,Rik', Position = 'CT' "
                                        "WHERE PlayerIndex = 2"));
    }
    static void Type(QWidget &w, const QString &text) { QTest::keyClicks(&w, text); }
    static void Key(QWidget &w, Qt::Key key) { QTest::keyClick(&w, key); }
    // Reads column 1, the one whose heading is "Player" or the typed text.
    static QStringList Names(const ListBox &list)
    {
        QStringList names;
        for (int r = 0; r < list.ListCount(); ++r)
            names << list.Cell(r, 1);
        return names;
    }
};

// ----------------------------------------------------------------- find dialogs

TEST_F(Find_Add_Dialogs, FindListsNarrowAsTheUserTypes)
{
    Open_League(1);
    League().Draft_Show_Regular = true;
    Find_Player_Window draft(Kind::Draft);
    draft.show();
    ListBox &list = draft.List();
    EXPECT_EQ(list.Heading(1), QStringLiteral("Player"));
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_FALSE(Names(list).contains(QStringLiteral("Player 4")))
        << "a drafted player cannot be found on the board";
    EXPECT_TRUE(Names(list).contains(QStringLiteral("Player 3"))) << "an unfrozen one can";
    // The heading echoes the search with a capital first letter and in brackets, while Search
    // keeps it in lower case.
    Type(list, QStringLiteral("smi"));
    EXPECT_EQ(list.Heading(1), QStringLiteral("[ Smi ]"));
    EXPECT_EQ(Names(list), (QStringList{QStringLiteral("Smith,John"), QStringLiteral("Smits,Rik")}));
    // Only the letter t is taken, which makes the search "smit" and leaves both rows in the list.
    Type(list, QStringLiteral("t1'9"));
    EXPECT_EQ(draft.Search(), QStringLiteral("smit")) << "digits and the apostrophe change nothing";
    // Down moves from row 0 to row 1, the key under test must leave it there, and Up restores row
    // 0 for the next round. The two matching rows still listed are what give Down somewhere to go.
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown}) {
        Key(list, Qt::Key_Down);
        Key(list, k);
        EXPECT_EQ(list.ListIndex(), 1) << "only the arrows move the selection";
        Key(list, Qt::Key_Up);
    }

    // The picks list holds just the two rostered players, including the drafted one that the draft
    // list leaves out.
    Find_Player_Window picks(Kind::Picks);
    EXPECT_EQ(Names(picks.List()), (QStringList{QStringLiteral("Player 3"), QStringLiteral("Player 4")}));
    EXPECT_EQ(picks.Find_Button().text(), QStringLiteral("Find"));
    EXPECT_EQ(picks.List().height(), 210);
    EXPECT_EQ(draft.Find_Button().text(), QStringLiteral("Go To"));
}

// Every way out of the find dialogs, and what each leaves in League_Info.
TEST_F(Find_Add_Dialogs, FindDialogWaysOut)
{
    Open_League(1);
    League().Draft_Show_Regular = true;
    struct Case {
        const char *Name;
        Kind Which;
        std::function<void(Find_Player_Window &)> Act;
        int64_t Index;      // Selected_Index afterwards (77: untouched)
        int64_t Pos_Column; // Selected_Pos_Column afterwards (33: untouched)
    };
    const auto Return = [](Find_Player_Window &w) { Key(w.List(), Qt::Key_Return); };
    // The column expected after a find on the draft board depends on the player's position: 15 for
    // the SF and 25 for the CT, five times their places in the order PG, SG, SF, PF, CT. Draft
    // exits without a player leave 0, while the roster and picks kinds never touch the column and
    // keep 33.
    const std::vector<Case> cases = {
        {"Return on a player", Kind::Draft,
         [&](Find_Player_Window &w) {
             Type(w.List(), QStringLiteral("smith"));
             Return(w);
         },
         1, 15},
        {"Go To", Kind::Draft,
         [](Find_Player_Window &w) {
             Type(w.List(), QStringLiteral("smits"));
             w.Find_Button().click();
         },
         2, 25},
        {"Return on an empty list", Kind::Draft,
         [&](Find_Player_Window &w) {
             // No name matches "zz", so Return closes the dialog with nothing selected. Unlike
             // Escape or Close, which write -1, this leaves Selected_Index as it was.
             Type(w.List(), QStringLiteral("zz"));
             Return(w);
         },
         77, 0},
        {"Escape twice", Kind::Draft,
         [](Find_Player_Window &w) {
             // The first Escape only empties the search and brings the plain heading back; the
             // second closes the window.
             Type(w.List(), QStringLiteral("zz"));
             Key(w.List(), Qt::Key_Escape);
             EXPECT_TRUE(w.isVisible());
             EXPECT_EQ(w.List().Heading(1), QStringLiteral("Player"));
             Key(w.List(), Qt::Key_Escape);
         },
         -1, 0},
        {"Close", Kind::Draft, [](Find_Player_Window &w) { w.Cancel_Button().click(); }, -1, 0},
        {"Find on the rosters screen", Kind::Roster,
         [&](Find_Player_Window &w) {
             // Players 1 and 2 were renamed, so the first match is Player 3 and one Down reaches
             // Player 4.
             Type(w.List(), QStringLiteral("player"));
             Key(w.List(), Qt::Key_Down);
             w.Find_Button().click();
         },
         4, 33},
        {"Return with no rostered player found", Kind::Picks,
         [&](Find_Player_Window &w) {
             // Neither matching player is on a roster, so the picks list becomes empty and Return
             // finds nobody.
             Type(w.List(), QStringLiteral("smi"));
             Return(w);
         },
         77, 33},
        {"Cancel on the picks screen", Kind::Picks, [](Find_Player_Window &w) { w.Cancel_Button().click(); },
         -1, 33},
    };
    for (const Case &c : cases) {
        // Both fields are set again for each case, before the window is built, so that one case's
        // result cannot pass for the next one's.
        League().Selected_Index = 77;
        League().Selected_Pos_Column = 33;
        Find_Player_Window window(c.Which);
        window.show();
        c.Act(window);
        EXPECT_FALSE(window.isVisible()) << c.Name;
        EXPECT_EQ(League().Selected_Index, c.Index) << c.Name;
        EXPECT_EQ(League().Selected_Pos_Column, c.Pos_Column) << c.Name;
        // The erase size is expected after every exit, cancelled or not.
        EXPECT_EQ(Variables_Module::EraseW, 288) << c.Name;
        EXPECT_EQ(Variables_Module::EraseH, 282) << c.Name;
    }
}

// Escape empties a typed text and lists every player again, and with nothing
// typed closes without a player, whether the list holds the focus or not.
TEST_F(Find_Add_Dialogs, EscapeClearsThenClosesWhereverTheFocusStands)
{
    Open_League(1);
    League().Draft_Show_Regular = true;
    const auto inList = [](Find_Player_Window &w) { Key(w.List(), Qt::Key_Escape); };
    // Nothing in the window takes Escape before the window itself.
    const auto elsewhere = [](Find_Player_Window &w) {
        // With the focus taken off the list, the key is sent to the window itself, which must
        // handle it in the same way.
        w.List().clearFocus();
        Key(w, Qt::Key_Escape);
    };
    const struct {
        const char *Name;
        std::function<void(Find_Player_Window &)> Escape;
    } focus[] = {{"focus in the list", inList}, {"focus away from the list", elsewhere}};
    for (const auto &f : focus) {
        SCOPED_TRACE(f.Name);
        League().Selected_Index = 77;
        Find_Player_Window window(Kind::Draft);
        window.show();
        // The full count is taken before anything is typed, to compare with the list after Escape
        // has emptied the search.
        const int everyone = window.List().ListCount();
        Type(window.List(), QStringLiteral("smi"));
        // Two rows must be left for the next line to select the second one. Moving off row 0 gives
        // the later check for row 0 something to prove.
        ASSERT_EQ(window.List().ListCount(), 2);
        window.List().SetListIndex(1);

        f.Escape(window);
        EXPECT_TRUE(window.isVisible()) << "a typed text is emptied first";
        EXPECT_EQ(window.Search(), QString());
        EXPECT_EQ(window.List().Heading(1), QStringLiteral("Player"));
        EXPECT_EQ(window.List().ListCount(), everyone);
        EXPECT_EQ(window.List().ListIndex(), 0);
        // Emptying the search must not report anything to the opener yet; only the second Escape
        // writes -1.
        EXPECT_EQ(League().Selected_Index, 77);

        f.Escape(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(League().Selected_Index, -1);
        EXPECT_EQ(Variables_Module::EraseW, 288);
    }
}

// ----------------------------------------------------------------- add dialog

TEST_F(Find_Add_Dialogs, AddDialogOpensByDraftTypeAndLayout)
{
    struct Case {
        int64_t Draft_Type;
        int64_t Layout;
        const char *Salary;
        int Width;
        const char *Title;
        int Columns;
    };
    // The three rows pair draft types 0, 1 and 4 with layouts 0, 1 and 2. The salary field opens
    // empty except for draft type 1, where it reads "OK", and the widest window goes with the
    // twelve-column list.
    const Case cases[] = {
        {0, 0, "", 567, "Add Player   (Type Last Name)", 4},
        {1, 1, "OK", 810, "Add Player   (Type Last Name)", 12},
        {4, 2, "", 580, " Add Player", 4},
    };
    for (const Case &c : cases) {
        Open_League(c.Draft_Type);
        // Set after the league is opened and before the window is built, because the layout is
        // expected to be in force from the start.
        Variables_Module::Program_Settings->Roster_Selection_Type = c.Layout;
        Roster_Add_Window window;
        EXPECT_EQ(window.Salary_Field().text(), QString::fromLatin1(c.Salary));
        EXPECT_EQ(window.width(), c.Width);
        // Laid out for 580 pixels: the player list takes the difference, the
        // controls right of it keep their distance from the right edge.
        const int dx = c.Width - 580;
        // At 567 pixels dx is -13, so the player list is 279 wide and the team list starts at 305.
        // At 810 dx is 230, which gives 522 and 548.
        EXPECT_EQ(window.Player_List().geometry(), QRect(14, 14, 292 + dx, 303));
        EXPECT_EQ(window.Team_List().geometry(), QRect(318 + dx, 14, 118, 303));
        EXPECT_EQ(window.Salary_Field().geometry(), QRect(447 + dx, 32, 90, 22));
        EXPECT_EQ(window.Cancel_Button().geometry(), QRect(467 + dx, 296, 80, 24));
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(c.Title));
        EXPECT_EQ(window.Player_List().ColumnCount(), c.Columns);
        EXPECT_EQ(window.Team_List().ListCount(), 4);
        EXPECT_EQ(window.Team_List().ListIndex(), -1);
        // Layout 2 opens with no players listed, so the checks on names and selection below do not
        // apply to it.
        if (c.Layout == 2) {
            EXPECT_EQ(window.Player_List().ListCount(), 0);
            continue;
        }
        // Player 4 is drafted: he cannot be added; player 3 (unfrozen) can.
        QStringList names;
        for (int r = 0; r < window.Player_List().ListCount(); ++r)
            names << window.Player_List().Cell(r, 1);
        EXPECT_FALSE(names.contains(QStringLiteral("Player 4")));
        EXPECT_TRUE(names.contains(QStringLiteral("Player 3")));
        EXPECT_EQ(window.Player_List().ListIndex(), 0);
        // The other layout that gets this far has four columns, so column 10 exists only here.
        if (c.Layout == 1) {
            EXPECT_EQ(window.Player_List().Heading(10), QStringLiteral("val$"));
        }
    }
}

// Every way out of the add dialog: only an accepted salary leaves a player
// and a team for the opener; the close box counts as Cancel.
TEST_F(Find_Add_Dialogs, AddDialogWaysOut)
{
    Open_League(0);
    struct Case {
        const char *Name;
        std::function<void(Roster_Add_Window &)> Act;
        bool Closed;
        int64_t Index;
        int64_t Team;
        float Salary;
    };
    // Each case lists what the opener finds afterwards. A cancelled dialog leaves -1, -1 and -99,
    // whatever had been chosen before, while one still open without a choice leaves the starting
    // values -1, 2 and 0.
    const std::vector<Case> cases = {
        {"player, team and salary",
         [](Roster_Add_Window &w) {
             // "smits" leaves player 2 alone in the list. Return then moves on to the teams with
             // row 1 selected, because the opener's team is 2, and Down goes to row 2, which is
             // team 3.
             Type(w.Player_List(), QStringLiteral("smits"));
             Key(w.Player_List(), Qt::Key_Return);
             EXPECT_EQ(w.Team_List().ListIndex(), 1) << "the opener's team is selected";
             Key(w.Team_List(), Qt::Key_Down);
             Key(w.Team_List(), Qt::Key_Return);
             Key(w.Salary_Field(), Qt::Key_Return);
             EXPECT_TRUE(w.isVisible()) << "an auction takes no empty salary";
             // The bid mask is three places wide.
             Type(w.Salary_Field(), QStringLiteral("7.x.55"));
             EXPECT_EQ(w.Salary_Field().text(), QStringLiteral("7.5"));
             Key(w.Salary_Field(), Qt::Key_Return);
         },
         true, 2, 3, 7.5f},
        {"Return on an empty list",
         [](Roster_Add_Window &w) {
             // Return has no player to take, so the dialog stays open and the league keeps its
             // starting values.
             Type(w.Player_List(), QStringLiteral("zz"));
             Key(w.Player_List(), Qt::Key_Return);
         },
         false, -1, 2, 0.0f},
        {"Escape twice",
         [](Roster_Add_Window &w) {
             Type(w.Player_List(), QStringLiteral("zz"));
             Key(w.Player_List(), Qt::Key_Escape);
             EXPECT_EQ(w.Player_List().Heading(1), QStringLiteral("Player"));
             EXPECT_TRUE(w.isVisible());
             Key(w.Player_List(), Qt::Key_Escape);
         },
         true, -1, -1, -99.0f},
        {"Cancel after a player and a team",
         [](Roster_Add_Window &w) {
             // A player and a team have been taken by now, so this shows that cancelling withdraws
             // choices already made.
             Key(w.Player_List(), Qt::Key_Return);
             Key(w.Team_List(), Qt::Key_Return);
             w.Cancel_Button().click();
         },
         true, -1, -1, -99.0f},
        {"close box after a player and a team",
         [](Roster_Add_Window &w) {
             Key(w.Player_List(), Qt::Key_Return);
             Key(w.Team_List(), Qt::Key_Return);
             w.close();
         },
         true, -1, -1, -99.0f},
    };
    // Set once after the league is opened and before the windows are built; it limits the bids
    // typed in the first case.
    League().Bid_Mask = QStringLiteral("999");
    for (const Case &c : cases) {
        LeagueClass &league = League();
        // The starting team 2 and salary 0 differ from the cancelled values -1 and -99, so a
        // cancel that failed to write them would show.
        league.Selected_Index = -1;
        league.Selected_Team = 2;
        league.Selected_Salary = 0.0f;
        Roster_Add_Window window;
        window.show();
        c.Act(window);
        EXPECT_EQ(window.isVisible(), !c.Closed) << c.Name;
        EXPECT_EQ(league.Selected_Index, c.Index) << c.Name;
        EXPECT_EQ(league.Selected_Team, c.Team) << c.Name;
        EXPECT_FLOAT_EQ(league.Selected_Salary, c.Salary) << c.Name;
        // Closing stores the window's left edge in the settings and its width for erasing, on
        // accepted and cancelled exits alike. The case that stays open has nothing to store yet.
        if (c.Closed) {
            EXPECT_EQ(Variables_Module::Program_Settings->RosterAddLeft, window.x()) << c.Name;
            EXPECT_EQ(Variables_Module::EraseW, window.width()) << c.Name;
        }
    }
}

TEST_F(Find_Add_Dialogs, SnakeSalaryIsTheBudgetShareAndEscapeStepsBack)
{
    Open_League(1);
    LeagueClass &league = League();
    league.Selected_Team = 1;
    Roster_Add_Window window;
    window.show();
    // Goes forward to the salary and then back one step at a time. Escape in the salary field
    // empties it but keeps team row 0 selected; Escape in the team list drops the team from both
    // the list and the league.
    Key(window.Player_List(), Qt::Key_Return);
    Key(window.Team_List(), Qt::Key_Return);
    Key(window.Salary_Field(), Qt::Key_Escape);
    EXPECT_TRUE(window.Salary_Field().text().isEmpty());
    EXPECT_EQ(window.Team_List().ListIndex(), 0);
    Key(window.Team_List(), Qt::Key_Escape);
    EXPECT_EQ(league.Selected_Team, -1);
    EXPECT_EQ(window.Team_List().ListIndex(), -1);
    // The team was given up, so nothing is selected and Down lands on row 0, which is team 1.
    // Return in the salary field is then accepted without an amount being typed, which an auction
    // refuses.
    Key(window.Player_List(), Qt::Key_Return);
    Key(window.Team_List(), Qt::Key_Down);
    Key(window.Team_List(), Qt::Key_Return);
    Key(window.Salary_Field(), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    // Adding 0.5 before the floor rounds the share to two decimals. For example, a budget of 100
    // with 4 teams and an Active_Team of 13 gives 1.923, hence 1.92.
    const double share =
        std::floor(double(league.Budget) / double(league.Number_Teams) / double(league.Active_Team) * 100.0 +
                   0.5) /
        100.0;
    // The stored salary is single precision, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(league.Selected_Salary, share, 1e-4);
    EXPECT_EQ(league.Selected_Team, 1);
}

TEST_F(Find_Add_Dialogs, PoolBoxesWidenTheListAndAreRemembered)
{
    Open_League(0);
    // Gives player 5 a status that keeps him out of the list until the AAA box is ticked, which
    // accounts for the one extra row below.
    Shared().Execute(QStringLiteral("UPDATE Players SET Status = 4 WHERE PlayerIndex = 5"));
    {
        // The block ends the first window's life before the second is built, so the ticked box can
        // only come back through the settings.
        Roster_Add_Window window;
        window.show();
        Type(window.Player_List(), QStringLiteral("player"));
        const int before = window.Player_List().ListCount();
        // Ticking the box rebuilds the list under the text already typed: the bracketed heading
        // stays and the selection returns to the first row.
        window.Pool_AAA().click();
        EXPECT_EQ(window.Player_List().ListCount(), before + 1);
        EXPECT_EQ(window.Player_List().Heading(1), QStringLiteral("[ Player ]"));
        EXPECT_EQ(window.Player_List().ListIndex(), 0);
        // The dialog is left by Cancel on purpose, since the pool boxes are remembered even when
        // no player is added.
        window.Cancel_Button().click();
    }
    EXPECT_EQ(Variables_Module::Program_Settings->Roster_Add_AAA, 1);
    Roster_Add_Window again;
    EXPECT_TRUE(again.Pool_AAA().isChecked());
    EXPECT_FALSE(again.Pool_DB().isChecked());
}

// Shown modally as the openers show it: after the close box the opener finds
// no player and no team, so it drafts nothing; after an accepted salary it
// finds both.
TEST_F(Find_Add_Dialogs, ModalShowingLeavesNothingToDraftAfterTheCloseBox)
{
    Open_League(0);
    // Show_Modal does not return until the dialog closes, so the actions are queued beforehand and
    // run once its event loop starts. The function is captured by value because act has returned
    // by the time the timer fires.
    const auto act = [](std::function<void(Roster_Add_Window &)> what) {
        QTimer::singleShot(0, [what] {
            if (auto *w = qobject_cast<Roster_Add_Window *>(QApplication::activeModalWidget()))
                what(*w);
        });
    };
    LeagueClass &league = League();
    league.Selected_Team = 3;
    act([](Roster_Add_Window &w) {
        Key(w.Player_List(), Qt::Key_Return);
        Key(w.Team_List(), Qt::Key_Return);
        w.close();
    });
    Roster_Add_Window::Show_Modal();
    // Add_Accepted is the opener's test for going on, and it must be false although both a player
    // and a team had been picked.
    EXPECT_FALSE(Player_Search::Add_Accepted(league));
    EXPECT_EQ(league.Selected_Index, -1);
    EXPECT_EQ(league.Selected_Team, -1);

    // The cancelled run left the team at -1, so the opener's team has to be set again before the
    // second showing.
    league.Selected_Team = 3;
    act([](Roster_Add_Window &w) {
        // "smith" leaves player 1 alone in the list, and Return in the team list takes the
        // preselected team 3, so only the salary has to be typed.
        Type(w.Player_List(), QStringLiteral("smith"));
        Key(w.Player_List(), Qt::Key_Return);
        Key(w.Team_List(), Qt::Key_Return);
        Type(w.Salary_Field(), QStringLiteral("5"));
        Key(w.Salary_Field(), Qt::Key_Return);
    });
    Roster_Add_Window::Show_Modal();
    EXPECT_TRUE(Player_Search::Add_Accepted(league));
    EXPECT_EQ(league.Selected_Index, 1);
    EXPECT_EQ(league.Selected_Team, 3);
    EXPECT_FLOAT_EQ(league.Selected_Salary, 5.0f);
}

} // namespace
