/*
 * Drives the new-league wizard and the rename dialog through their real widgets and checks what
 * they leave in the shared Variables_Module::New_League. The fixture's helpers look widgets up by
 * name and index and click them, so the answers reach that object through the dialogs' own
 * handlers. One test hands the answers on to Setup_Module::Create_League and reads the database it
 * makes. Messages are recorded by the test support and compared as lists of text. A closed dialog
 * is destroyed by a DeferredDelete event, which the tests send themselves because they run no
 * event loop.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "dialogs/add_league_form.h"
#include "dialogs/rename_league.h"
#include "layout/layout_controls.h"
#include "support/test_support.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <gtest/gtest.h>

namespace {

// The helpers are static and look their widget up again on each call, so a test keeps no pointer
// into a form that its next click may close.
class LeagueDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Start_Application(); }
    void TearDown() override
    {
        // Instance() builds a form when there is none, so Exists() is asked first. A form is still
        // open here when a test ends without closing it or stops at a failed ASSERT.
        if (Add_League_Form::Exists())
            Add_League_Form::Instance().reject();
        if (Rename_League::Exists())
            Rename_League::Instance(QString()).reject();
        // The null receiver means the pending deletions of every object, so no dialog of this test
        // lives on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the wizard, or returns the one already open with its fields as they stand. Events are
    // processed after show() so that whatever the opening has posted is done before a test touches
    // a widget.
    static Add_League_Form &Wizard()
    {
        Add_League_Form &form = Add_League_Form::Instance();
        form.show();
        QApplication::processEvents();
        return form;
    }
    // A reference to the shared object itself: assigning to it replaces the answers in place, and
    // a flag set through it is seen by the dialogs.
    static NewLeagueClass &Answers() { return *Variables_Module::New_League; }
    // Takes the base class because the wizard and the rename dialog both have a field called
    // txtLeagueName.
    static QLineEdit &Field(Layout_Dialog &d, const char *name = "txtLeagueName")
    {
        return d.Need<QLineEdit>(QString::fromLatin1(name));
    }
    // The wizard's buttons share one name and differ by index: 0 cancels, 1 is Next and 2 is
    // Create.
    static QPushButton &Button(Add_League_Form &f, int index)
    {
        return f.Need<QPushButton>(QStringLiteral("btnSave"), index);
    }
    // Clicks instead of setting the checked state, because click() also emits clicked(), as a
    // user's press would.
    static void Choose(Add_League_Form &f, const char *set, int index)
    {
        f.Need<QRadioButton>(QString::fromLatin1(set), index).click();
    }
    static ListBoxPlus &Positions(Add_League_Form &f)
    {
        return f.Need<ListBoxPlus>(QStringLiteral("lboxPositions"));
    }
    // Pages count from 0, where the name is asked, to 5, the positions page.
    static int Page(Add_League_Form &f)
    {
        return f.Need<Layout::TabPanel>(QStringLiteral("SetupTabPanel")).Value();
    }
    // Next until the positions page is shown, then Create.
    static void Next_To_Positions_And_Create(Add_League_Form &f)
    {
        // Walking is needed because Create is disabled until page 5 has been shown, and click() on
        // a disabled button does nothing. Next wraps from 5 to 0, so the loop ends from whatever
        // page it starts on.
        while (Page(f) != 5)
            Button(f, 1).click();
        Button(f, 2).click();
    }
    static QStringList Texts() { return Test_Support::Messages().Texts; }

    // Being a member, it is made before SetUp() starts the application and removed after
    // TearDown() has closed the dialogs.
    Test_Support::TempDataDir data;
};

// -------------------------------------------------------------- answers

TEST_F(LeagueDialogsTest, TheAnswersOfEveryPageReachNewLeague)
{
    // The first members are what the test enters, the rest what New_League must then hold.
    struct Case {
        const char *What;
        // Zero-based index into each radio group; -1 leaves the group at its preset choice.
        int Teams_Choice = -1, Pool = -1, Scoring = -1, Format = -1;
        // Null leaves the field untouched, while an empty string clears it; the two give 100 and
        // 0.
        const char *Budget = nullptr;
        // Grid row and the text put into its count column.
        std::vector<std::pair<int, const char *>> Counts;
        int64_t Teams, Pool_Answer, Method, Draft_Type;
        float Budget_Answer;
        // Counted from 0 here, whereas Number_Positions counts from 1: grid row 9 is element 9
        // here and Number_Positions[10] there.
        std::array<int64_t, 12> Positions;
        int64_t Active, Bench, Reserve;
    };
    // Choice i of the team group means i + 4 teams, so 0 gives 4, 5 gives 9 and 26 gives 30.
    // Active is the sum of the first ten positions, bench is the eleventh and reserve the twelfth:
    // in the second case 6 + 2 + 0 + 0 + 3 = 11, 0 and 2. A budget is read as far as it is a
    // number, so "12abc" is 12 and "abc" is 0.
    const Case cases[] = {
        {"untouched",
         -1,
         -1,
         -1,
         -1,
         nullptr,
         {},
         12,
         2,
         5,
         0,
         100.0f,
         {1, 1, 1, 1, 1, 1, 2, 0, 0, 2, 4, 0},
         10,
         4,
         0},
        {"largest, rotisserie, snake",
         26,
         0,
         0,
         1,
         "250.5",
         {{9, "3"}, {10, "0"}, {11, "2"}},
         30,
         0,
         0,
         1,
         250.5f,
         {1, 1, 1, 1, 1, 1, 2, 0, 0, 3, 0, 2},
         11,
         0,
         2},
        {"smallest, fixed salary, empty budget",
         0,
         3,
         1,
         4,
         "",
         {{7, "1"}},
         4,
         3,
         5,
         4,
         0.0f,
         {1, 1, 1, 1, 1, 1, 2, 1, 0, 2, 4, 0},
         11,
         4,
         0},
        {"budget with letters after",
         5,
         1,
         -1,
         2,
         "12abc",
         {},
         9,
         1,
         5,
         2,
         12.0f,
         {1, 1, 1, 1, 1, 1, 2, 0, 0, 2, 4, 0},
         10,
         4,
         0},
        {"budget beginning with a letter",
         -1,
         -1,
         -1,
         3,
         "abc",
         {},
         12,
         2,
         5,
         3,
         0.0f,
         {1, 1, 1, 1, 1, 1, 2, 0, 0, 2, 4, 0},
         10,
         4,
         0},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so that no value left by the previous one can satisfy the checks.
        Answers() = NewLeagueClass();
        Add_League_Form &f = Wizard();
        // The description doubles as the league name, cut to the 30 characters the field holds.
        // "smallest, fixed salary, empty budget" is cut just after the blank behind "empty", which
        // is why the expected name is trimmed too. Its commas survive because setText() does not
        // pass the filter for typed text.
        Field(f).setText(QString::fromUtf8(c.What).left(30));
        if (c.Teams_Choice >= 0)
            Choose(f, "optNumberTeams", c.Teams_Choice);
        if (c.Pool >= 0)
            Choose(f, "optNBAPool", c.Pool);
        if (c.Scoring >= 0)
            Choose(f, "optScoringSystem", c.Scoring);
        if (c.Format >= 0)
            Choose(f, "optDraftFormat", c.Format);
        if (c.Budget)
            Field(f, "txtBudget").setText(QString::fromUtf8(c.Budget));
        for (const auto &[row, count] : c.Counts)
            Positions(f).SetCell(row, 1, QString::fromUtf8(count));
        Next_To_Positions_And_Create(f);

        EXPECT_FALSE(Add_League_Form::Exists()) << c.What;
        const NewLeagueClass &a = Answers();
        EXPECT_TRUE(a.Save_League) << c.What;
        EXPECT_EQ(a.League_Name, QString::fromUtf8(c.What).left(30).trimmed()) << c.What;
        EXPECT_EQ(a.Number_Teams, c.Teams) << c.What;
        EXPECT_EQ(a.NBA_Pool, c.Pool_Answer) << c.What;
        EXPECT_EQ(a.Valuation_Method, c.Method) << c.What;
        EXPECT_EQ(a.Draft_Type, c.Draft_Type) << c.What;
        EXPECT_FLOAT_EQ(a.Team_Budget, c.Budget_Answer) << c.What;
        for (size_t m = 1; m <= 12; ++m)
            EXPECT_EQ(a.Number_Positions[m], c.Positions[m - 1]) << c.What << " position " << m;
        EXPECT_EQ(a.Number_Active, c.Active) << c.What;
        EXPECT_EQ(a.Number_Bench, c.Bench) << c.What;
        EXPECT_EQ(a.Number_Reserve, c.Reserve) << c.What;
        // Destroys the closed form before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(Texts().isEmpty());
}

// Follows the answers one step further, into the database file of the new league.
TEST_F(LeagueDialogsTest, TheWizardsAnswersMakeTheLeague)
{
    Add_League_Form &f = Wizard();
    // The apostrophe and the accents must survive both as part of the file name and on the way
    // through Create_League.
    Field(f).setText(QStringLiteral("Zone d'Été"));
    Choose(f, "optNumberTeams", 2); // 6 teams
    Choose(f, "optDraftFormat", 1);
    // Row 11 is the twelfth position, stored as RES; its one place adds a fifteenth round to the
    // draft.
    Positions(f).SetCell(11, 1, QStringLiteral("1"));
    Next_To_Positions_And_Create(f);
    // An ASSERT, since without a league file the queries below would have nothing to read.
    ASSERT_TRUE(Succeeded(Setup_Module::Create_League(Answers())));

    Db::Database league;
    ASSERT_TRUE(league.Open(QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Zone d'Été.rsd"))));
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT Number_Teams FROM Settings")).toInt(), 6);
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT Draft_Type FROM Settings")).toInt(), 1);
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT Count FROM Positions WHERE POS = 'RES'")).toInt(), 1);
    // One pick per team and round: 10 active, 4 bench and 1 reserve rounds.
    EXPECT_EQ(league.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt(), 6 * 15);
}

// ----------------------------------------------------------------- checks

TEST_F(LeagueDialogsTest, CreateRefusesATooShortOrTakenNameAndStaysOpen)
{
    // Differs from "My League" in case alone: a taken name must be found regardless of case, also
    // where the file system tells the two apart.
    QFile taken(QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("MY LEAGUE.rsd")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // Length is judged after trimming: " a " counts as one character and is refused, while " ab "
    // further down counts as two and is accepted.
    const struct {
        const char *Name;
        const char *Message;
    } refused[] = {
        {"", "League Name is too short, choose another."},
        {" a ", "League Name is too short, choose another."},
        {"My League", "League Name already in use, choose another."},
        // The field takes dots: a name that cannot name a file is told here, by the rule a new league has.
        {"..", "League Name cannot be used as a file name, choose another."},
    };
    for (const auto &c : refused) {
        Test_Support::Messages().Clear();
        // Set to true so that the false expected after the refusal has to be written by the
        // wizard.
        Answers().Save_League = true;
        // From the second name on this is the same form, still open after the refusal and back on
        // its first page.
        Add_League_Form &f = Wizard();
        Field(f).setText(QString::fromUtf8(c.Name));
        Next_To_Positions_And_Create(f);
        EXPECT_EQ(Texts(), QStringList{QString::fromUtf8(c.Message)}) << c.Name;
        EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Create League")});
        EXPECT_TRUE(Add_League_Form::Exists()) << c.Name;
        EXPECT_EQ(Page(f), 0) << c.Name;
        EXPECT_FALSE(Answers().Save_League) << c.Name;
    }
    Add_League_Form &f = Wizard();
    Field(f).setText(QStringLiteral(" ab "));
    // Needs no walk through the pages: Create has stayed enabled since the positions page was
    // shown during the refused attempts.
    Button(f, 2).click();
    EXPECT_FALSE(Add_League_Form::Exists());
    EXPECT_EQ(Answers().League_Name, QStringLiteral("ab"));
}

TEST_F(LeagueDialogsTest, AFailureWhileCollectingTheAnswersKeepsTheWizardOpenAndAsksForNoLeague)
{
    Add_League_Form &f = Wizard();
    // Takes away the last of the twelve rows, so that reading the counts fails. The failure must
    // end as a recorded message and not as a created league.
    Positions(f).RemoveRow(11);
    Next_To_Positions_And_Create(f);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Add_League_Form.Setup_New_League")});
    EXPECT_TRUE(Add_League_Form::Exists());
    EXPECT_FALSE(Answers().Save_League);
}

// ------------------------------------------------------------ navigation

TEST_F(LeagueDialogsTest, CreateWaitsForThePositionsPageAndNextGoesRound)
{
    Add_League_Form &f = Wizard();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("  Create New League"));
    EXPECT_EQ(Field(f).text(), QStringLiteral("My League"));
    EXPECT_EQ(Field(f).selectedText(), QStringLiteral("My League")) << "shown, the offered name is selected";
    for (int page = 1; page <= 4; ++page) {
        Button(f, 1).click();
        EXPECT_EQ(Page(f), page);
        EXPECT_FALSE(Button(f, 2).isEnabled()) << page;
    }
    Button(f, 1).click();
    EXPECT_EQ(Page(f), 5);
    EXPECT_TRUE(Button(f, 2).isEnabled());
    EXPECT_EQ(Positions(f).ListIndex(), 0);
    // Moves the selection off the first row, so that its return to row 0 can be seen when the page
    // is shown again.
    Positions(f).SetListIndex(7);
    Button(f, 1).click();
    EXPECT_EQ(Page(f), 0) << "Next on the last page goes to the first";
    EXPECT_TRUE(Button(f, 2).isEnabled()) << "Create stays enabled";
    f.Need<Layout::TabPanel>(QStringLiteral("SetupTabPanel")).SetValue(5);
    EXPECT_EQ(Positions(f).ListIndex(), 0) << "the first row is selected again";

    // Reached by its tab, the positions page enables Create as well.
    f.reject();
    // A new form, whose Create is disabled again although the one before had already enabled it.
    Add_League_Form &again = Wizard();
    EXPECT_FALSE(Button(again, 2).isEnabled());
    // Emits the tab bar's signal directly, which has the effect of a mouse click on the sixth tab.
    again.Need<Layout::TabPanel>(QStringLiteral("SetupTabPanel")).Tabs()->tabBarClicked(5);
    EXPECT_EQ(Page(again), 5);
    EXPECT_TRUE(Button(again, 2).isEnabled());
}

TEST_F(LeagueDialogsTest, OnlyCreateAsksForALeagueAndEveryOpeningStartsAfresh)
{
    // An earlier run created a league: its answer must not carry over.
    Answers().Save_League = true;
    Add_League_Form &f = Wizard();
    Field(f).setText(QStringLiteral("Changed"));
    Choose(f, "optNumberTeams", 0);
    Choose(f, "optDraftFormat", 1);
    EXPECT_FALSE(f.Need<QWidget>(QStringLiteral("txtBudget")).isEnabled()) << "no budget outside an auction";
    Choose(f, "optDraftFormat", 0);
    EXPECT_TRUE(f.Need<QWidget>(QStringLiteral("txtBudget")).isEnabled());
    // Escape and Return press no button.
    QTest::keyClick(&f, Qt::Key_Escape);
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_TRUE(Add_League_Form::Exists());
    // Closing the window counts as Cancel: the wizard goes away and Save_League ends up false.
    f.close(); // the close box
    EXPECT_FALSE(Add_League_Form::Exists());
    EXPECT_FALSE(Answers().Save_League);
    EXPECT_GT(Variables_Module::EraseW, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Add_League_Form &again = Wizard();
    EXPECT_EQ(Field(again).text(), QStringLiteral("My League"));
    // Choice 8 is the preset of 12 teams, back in place of the 4 teams chosen before.
    EXPECT_TRUE(again.Need<QRadioButton>(QStringLiteral("optNumberTeams"), 8).isChecked());
    EXPECT_TRUE(again.Need<QRadioButton>(QStringLiteral("optDraftFormat"), 0).isChecked());
    // Set after the opening this time, so it is the Cancel button itself that has to clear it.
    Answers().Save_League = true;
    Button(again, 0).click();
    EXPECT_FALSE(Add_League_Form::Exists());
    EXPECT_FALSE(Answers().Save_League);
}

TEST_F(LeagueDialogsTest, ACountIsAWholeNumberOfAtMostTwoDigits)
{
    Add_League_Form &f = Wizard();
    f.Need<Layout::TabPanel>(QStringLiteral("SetupTabPanel")).SetValue(5);
    ListBoxPlus &grid = Positions(f);
    EXPECT_EQ(grid.Heading(0), QStringLiteral("Position"));
    EXPECT_EQ(grid.Cell(9, 0), QStringLiteral("Utility"));

    // The row starts with the preset 2. Typing 3 replaces it, 5 is appended, x and the minus are
    // refused, and 7 would be a third digit, which leaves 35.
    grid.SetListIndex(9);
    QTest::keyClick(&grid, Qt::Key_3);
    ASSERT_NE(grid.ActiveTextControl(), nullptr) << "a digit starts the edit";
    QTest::keyClicks(grid.ActiveTextControl(), QStringLiteral("5x-7"));
    QTest::keyClick(grid.ActiveTextControl(), Qt::Key_Return);
    EXPECT_EQ(grid.Cell(9, 1), QStringLiteral("35"));

    grid.SetListIndex(10);
    // Return opens the edit on the present count. That is the single digit 4, so one Backspace
    // empties it.
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_NE(grid.ActiveTextControl(), nullptr);
    QTest::keyClick(grid.ActiveTextControl(), Qt::Key_Backspace);
    QTest::keyClick(grid.ActiveTextControl(), Qt::Key_Return);
    EXPECT_EQ(grid.Cell(10, 1), QStringLiteral("0")) << "an emptied count is 0";

    // A letter starts no edit, and a press on a title selects nothing.
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(grid.ActiveTextControl(), nullptr);
    const QRect title = grid.CellRect(2, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, title.center());
    EXPECT_EQ(grid.ListIndex(), 10);

    Button(f, 2).click();
    EXPECT_EQ(Answers().Number_Positions[10], 35);
    EXPECT_EQ(Answers().Number_Bench, 0);
    // Positions 1 to 9 keep their preset sum of 8, and 35 utility places bring it to 43.
    EXPECT_EQ(Answers().Number_Active, 43);
}

// ------------------------------------------------------------ name fields

TEST_F(LeagueDialogsTest, NameFieldsTakeOnlyNameCharactersTypedOrPasted)
{
    Add_League_Form &f = Wizard();
    QLineEdit &name = Field(f);
    name.clear();
    name.setFocus();
    QTest::keyClicks(&name, QStringLiteral("A/b:c?d,"));
    // Sent as an event that carries its own text. The accented letter is dropped like the other
    // refused characters, although setText() would take it.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(&name, &accented);
    QTest::keyClick(&name, Qt::Key_Tab);
    QTest::keyClick(&name, Qt::Key_Return);
    QTest::keyClicks(&name, QStringLiteral("-_'.! 9z"));
    EXPECT_EQ(name.text(), QStringLiteral("Abcd-_'.! 9z"));
    // Backspace removes the z, Left steps before the 9 and Delete removes it.
    QTest::keyClick(&name, Qt::Key_Backspace);
    QTest::keyClick(&name, Qt::Key_Left);
    QTest::keyClick(&name, Qt::Key_Delete);
    EXPECT_EQ(name.text(), QStringLiteral("Abcd-_'.! "));
    // The usual editing keys: Ctrl+A selects the name, and typing replaces it.
    QTest::keyClick(&name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&name, QStringLiteral("Snake Ten"));
    EXPECT_EQ(name.text(), QStringLiteral("Snake Ten"));

    // Pasted text passes the same filter; the field holds 30 characters at most.
    name.clear();
    QApplication::clipboard()->setText(QStringLiteral("../etc/pass:wd"));
    name.paste();
    EXPECT_EQ(name.text(), QStringLiteral("..etcpasswd"));
    // Fills the field to its limit, so the y typed at the end must find no room.
    name.setText(QString(30, QLatin1Char('x')));
    name.end(false);
    QTest::keyClicks(&name, QStringLiteral("y"));
    EXPECT_EQ(name.text().size(), 30);

    // The rename dialog's field filters alike.
    Rename_League &rename = Rename_League::Instance(QStringLiteral(" Old Name "));
    QLineEdit &renamed = Field(rename);
    EXPECT_EQ(renamed.text(), QStringLiteral("Old Name"));
    EXPECT_EQ(renamed.cursorPosition(), 8);
    QTest::keyClicks(&renamed, QStringLiteral("/x"));
    // Puts the cursor in front of the name. The pasted text loses its backslash and goes in there
    // as "ab", ahead of the x typed at the end.
    renamed.setSelection(0, 0);
    QApplication::clipboard()->setText(QStringLiteral("a\\b"));
    renamed.paste();
    EXPECT_EQ(renamed.text(), QStringLiteral("abOld Namex"));
}

TEST_F(LeagueDialogsTest, RenameGivesTheTypedNameTrimmedAndCancelGivesNone)
{
    Rename_League &first = Rename_League::Instance(QStringLiteral("Old"));
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Rename League"));
    Field(first).setText(QStringLiteral(" ab "));
    first.Need<QPushButton>(QStringLiteral("btnRename")).click();
    EXPECT_EQ(Variables_Module::New_League->League_Name, QStringLiteral("ab"));
    EXPECT_FALSE(Rename_League::Exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const bool escape : {false, true}) {
        // A leftover name, so that the empty name expected after cancelling has to be written. An
        // opener can thus tell a cancelled rename by the empty League_Name.
        Variables_Module::New_League->League_Name = QStringLiteral("earlier");
        Rename_League &d = Rename_League::Instance(QStringLiteral("Old"));
        d.show();
        Field(d).setText(QStringLiteral("Typed"));
        // Unlike the wizard, which ignores Escape, this dialog takes it as Cancel.
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.Need<QPushButton>(QStringLiteral("btnCancel")).click();
        EXPECT_TRUE(Variables_Module::New_League->League_Name.isEmpty()) << escape;
        EXPECT_FALSE(Rename_League::Exists()) << escape;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
