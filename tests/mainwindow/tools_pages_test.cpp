// The tools screen's clear and reverse commands as the buttons run them, the
// NBA Totals grid, and the player-maintenance page's loads, edits, keys and
// pick lists.
#include "setup/setup_fixture.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box_trans_editor.h"
#include "controls/tb_canvas.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/tools/tools_maintenance_page.h"
#include "mainwindow/tools/tools_misc_page.h"
#include "mainwindow/tools/tools_screen.h"
#include "mainwindow/tools/tools_team_totals_page.h"
#include "support/home_folder.h"

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using Test_Support::Answers;

// Drives the tools pages through their real buttons and grid, with the answers to questions set
// beforehand, then reads back the messages and the shared database. Each test starts with a league
// open and no messages recorded.
class ToolsPagesTest : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        // QLocale() is a copy of the present default, which holds for the whole process, so
        // TearDown has to put it back for the tests that follow.
        previous_ = QLocale();
        // Fixes the form of dates whatever the machine's settings: the birth date test types month
        // first, and expects a two-digit year back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Open_League(Answers(4));
        // Opening the league may leave messages and questions behind; the tests compare whole
        // lists and count from here.
        Test_Support::Messages().Clear();
    }
    void TearDown() override
    {
        QLocale::setDefault(previous_);
        Setup_Screen_Test::TearDown();
    }

    void Sql(const QString &statement)
    {
        // A statement that fails stops the helper and shows the database's own error text.
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    // Whatever the column's type, the result comes back as text, which is why counts are compared
    // with "0" and not with a number.
    QString Value(const QString &sql) { return Shared().Scalar(sql).toString(); }
    // The messages shown, without the questions asked.
    static QStringList Texts()
    {
        // The recorder keeps a question's wording among the messages as well. One copy is removed
        // for each question asked, so a message that merely has the same wording stays.
        QStringList shown = Test_Support::Messages().Texts;
        for (const Messages::Question &q : Test_Support::Messages().Questions)
            shown.removeOne(q.Message);
        return shown;
    }

    // Presses a button, answering its question.
    void Press(const char *button, int64_t answer = Messages::AnswerAction)
    {
        // Set before the click, because the click runs the whole command, question included,
        // before it returns. Assigning the list also drops any answer left unused by an earlier
        // press.
        Test_Support::Messages().Answers = {answer};
        Get<QPushButton>(button).click();
    }
    QString Round_Order(int64_t round)
    {
        // The inner query sorts by the picks' Original number and the outer one joins their
        // Overall numbers, so a change of order within the round shows in the string: "5,6,7,8"
        // against "8,7,6,5".
        return Value(
            QStringLiteral("SELECT group_concat(Overall, ',') FROM (SELECT Overall FROM Rosters WHERE "
                           "Round = %1 ORDER BY Original)")
                .arg(round));
    }

    ListBoxTransEditor &Grid() { return Get<ListBoxTransEditor>("Trans_Edit_Grid"); }
    QStringList Column(int column)
    {
        // The cells from top to bottom, so one comparison checks both the number of rows and their
        // order.
        QStringList cells;
        for (int r = 0; r < Grid().ListCount(); ++r)
            cells << Grid().Cell(r, column);
        return cells;
    }
    int Row_Of(int64_t player)
    {
        for (int r = 0; r < Grid().ListCount(); ++r)
            if (Grid().RowTag(r).toLongLong() == player)
                return r;
        return -1;
    }

private:
    QLocale previous_;
};

// Goes from refusal to success: rounds of 0, a last round too high, a valid range that the user
// cancels, and the same range confirmed. The order of the picks may change at the last step alone.
TEST_F(ToolsPagesTest, ReversePicksChecksTheRoundsAndAsksFirst)
{
    // Kept from before the first press, to show after the cancel that nothing was written.
    const QString round2 = Round_Order(2);
    // The question is answered with yes, so it is the round check, not the user, that stops this
    // run.
    Press("btnReverseRounds");
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("Check your Rounds to make sure they are valid for this league.")})
        << "both fields at 0";
    ASSERT_EQ(Test_Support::Messages().Questions.size(), 1u);
    EXPECT_EQ(Test_Support::Messages().Questions[0].DefaultButton, 1)
        << "a caution box answers No by default";

    Get<QLineEdit>("txtMinRound").setText(QStringLiteral("2"));
    // One past the last round there is. The first round is a valid 2 here, so the upper limit
    // alone must cause the refusal.
    Get<QLineEdit>("txtMaxRound").setText(QString::number(Global_Module::League_Info->Roster_Size_Team + 1));
    Test_Support::Messages().Clear();
    Press("btnReverseRounds");
    EXPECT_EQ(Texts().size(), 1) << "a last round past the roster size";

    Get<QLineEdit>("txtMaxRound").setText(QStringLiteral("3"));
    Test_Support::Messages().Clear();
    // The range 2 to 3 is valid now, so no complaint is expected, and the cancel must leave round
    // 2 as it was read at the start.
    Press("btnReverseRounds", Messages::AnswerCancel);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(Round_Order(2), round2);

    Press("btnReverseRounds");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral(
                           "Rounds reversed.  Go to the Picks screen and check the Overall Order")});
    // Each round has four picks and keeps its own numbers, 5 to 8 in round 2 and 9 to 12 in round
    // 3. The order inside the round is what counts: by Original, round 2 now runs upward and round
    // 3 downward.
    EXPECT_EQ(Round_Order(2), QStringLiteral("5,6,7,8"));
    EXPECT_EQ(Round_Order(3), QStringLiteral("12,11,10,9"));
}

// Seeds notes and flags, cancels both commands, confirms both, and ends with a write that fails.
TEST_F(ToolsPagesTest, ClearButtonsAskAndClear)
{
    Sql(QStringLiteral("UPDATE Players SET Notes = 'n', System_Flags = 'F'"));
    // Flags live in two places, a column of Players and a table of their own, and one button has
    // to empty both.
    Sql(QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (1, 'L')"));
    Press("btnClearNotes", Messages::AnswerCancel);
    Press("btnClearFlags", Messages::AnswerCancel);
    // DISTINCT folds equal rows into one, so a plain "nF" means that the players still hold the
    // same two values and none was cleared.
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(DISTINCT Notes || System_Flags) FROM Players")),
              "nF");

    Press("btnClearNotes");
    Press("btnClearFlags");
    // The dash tells empty from NULL. Two empty strings give "-", while NULL makes the whole
    // expression NULL, which group_concat leaves out, so a table full of NULLs would give no text
    // at all.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT group_concat(DISTINCT Notes || System_Flags || '-') FROM Players")),
        "-");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM League_Flags")), "0");

    // From here writes to Players fail, and the command must report it. The test has not cleared
    // the messages since it began, so the single entry also shows that the four presses before
    // were silent.
    Refuse_Updates(QStringLiteral("Players"));
    Press("btnClearNotes");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Main_Form.btnClearNotes.Action")});
}

// The export's folder chooser and the ADP import's file chooser start in
// the documents folder the system names when there is one, else at home; a
// chooser opened on a missing folder cannot choose, and neither makes one.
TEST_F(ToolsPagesTest, ChoosersStartInTheDocumentsFolderOrElseAtHome)
{
    // The folders are named relative to a home made for each case; an empty Start stands for the
    // home itself. The third case has a Documents folder, yet the system names another that is
    // missing, so the choosers must fall back to home and not to Documents.
    const struct {
        const char *Name;
        const char *User_Dirs; // the system's names of the user's folders
        const char *Made;      // a folder made in the home before the choosers open
        const char *Start;     // where they start, inside the home
    } cases[] = {
        {"no documents folder", "", "", ""},
        {"a documents folder", "", "Documents", "Documents"},
        {"one named elsewhere, missing", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Documents", ""},
        {"one named elsewhere", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente", "Dokumente"},
    };
    // The choosers are replaceable hooks shared by the whole program. The originals are kept here,
    // to be put back at the end.
    const Tools_Screen::Folder_Chooser folderDialog = Tools_Screen::Choose_Folder();
    const Tools_Misc_Page::File_Chooser fileDialog = Tools_Misc_Page::Choose_ADP_File();
    QStringList asked;
    // Notes the folder it was asked to open and returns an empty path, as a cancelled chooser
    // does, so no export or import follows.
    Tools_Screen::Choose_Folder() = [&](const QString &, const QString &folder) {
        asked << folder;
        return QString();
    };
    Tools_Misc_Page::Choose_ADP_File() = [&](const QString &, const QString &folder) {
        asked << folder;
        return QString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A new home for each case, gone at the end of the pass, so no folder carries over into
        // the next.
        Test_Support::Home_Folder home{QByteArray(c.User_Dirs)};
        const QDir dir(home.dir.path());
        if (*c.Made) {
            ASSERT_TRUE(dir.mkdir(QString::fromLatin1(c.Made)));
        }
        // Listed after the case's own folder is made and before the clicks, so that any difference
        // later comes from the commands.
        const QStringList before = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        asked.clear();
        Get<QPushButton>("btnExportTrans").click();
        Get<QPushButton>("btnImportADP").click();
        // Both sides of the comparison go through cleanPath, so a trailing slash or a doubled one
        // does not count as a different folder.
        const QString start = QDir::cleanPath(dir.filePath(QString::fromLatin1(c.Start)));
        // Both buttons must have opened their chooser once; without this a command that opens none
        // would leave nothing to compare and pass.
        ASSERT_EQ(asked.size(), 2);
        for (const QString &folder : asked)
            EXPECT_EQ(QDir::cleanPath(folder).toStdString(), start.toStdString());
        EXPECT_EQ(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before) << "no folder made";
    }
    Tools_Screen::Choose_Folder() = folderDialog;
    Tools_Misc_Page::Choose_ADP_File() = fileDialog;
    // Cancelling is no error: across all the cases neither command may show a message.
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
}

// The roster report's save dialog starts on the desktop folder the system
// names when it exists, else at home. Opening it makes no folder: the user
// may cancel, and a desktop made then is left behind for nothing.
TEST_F(ToolsPagesTest, RosterReportDialogStartsOnTheDesktopOrElseAtHomeAndMakesNoFolder)
{
    // As with the documents folder, the third case separates the folder the system names from the
    // usual one: Desktop exists, but the named folder does not, so the dialog has to start at
    // home.
    const struct {
        const char *Name;
        const char *User_Dirs;
        const char *Made;
        const char *Start;
    } cases[] = {
        {"no desktop folder", "", "", ""},
        {"a desktop folder", "", "Desktop", "Desktop"},
        {"one named elsewhere, missing", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Desktop", ""},
        {"one named elsewhere", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Schreibtisch", "Schreibtisch"},
    };
    const Tools_Screen::Save_Chooser saveDialog = Tools_Screen::Choose_Save_File();
    QStringList asked;
    // The empty result stands for a cancelled dialog, so no report is written and a folder found
    // afterwards could come from opening it alone.
    Tools_Screen::Choose_Save_File() = [&](const QString &, const QString &folder, const QString &) {
        asked << folder;
        return QString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Test_Support::Home_Folder home{QByteArray(c.User_Dirs)};
        const QDir dir(home.dir.path());
        if (*c.Made) {
            ASSERT_TRUE(dir.mkdir(QString::fromLatin1(c.Made)));
        }
        const QStringList before = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        asked.clear();
        Get<QPushButton>("btnTextRptRosters").click();
        // Checked before the first entry is read, which would not exist if the button opened no
        // dialog.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(QDir::cleanPath(asked[0]).toStdString(),
                  QDir::cleanPath(dir.filePath(QString::fromLatin1(c.Start))).toStdString());
        EXPECT_EQ(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before) << "no folder made";
    }
    // Put back because the replacement refers to a list that ends with this test.
    Tools_Screen::Choose_Save_File() = saveDialog;
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
}

// On the Clear page the button stands inside its group frame, where it is
// seen, and a click where it is drawn reaches it and clears the flags.
TEST_F(ToolsPagesTest, ClearFlagsStandsInsideItsFrameAndAClickThereClears)
{
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'F'"));
    Sql(QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (1, 'L')"));
    // The tools screen must be showing before its own toolbar turns to the Clear page; the events
    // then lay the page out, so the positions below are the real ones.
    form->mainToolBar_Action(QStringLiteral("ToolTools"));
    Get<TBCanvas>("Tools_Toolbar").Action(QStringLiteral("ToolClear"));
    QApplication::processEvents();

    auto &button = Get<QPushButton>("btnClearFlags");
    auto &frame = Get<QWidget>("grpRectClearFunctions");
    ASSERT_TRUE(frame.isVisible());
    EXPECT_TRUE(button.isVisible());
    // The button's rectangle in the frame's coordinates, found by mapping rather than from its own
    // position, which counts from its parent, whatever that is.
    const QRect inFrame(button.mapTo(&frame, QPoint(0, 0)), button.size());
    EXPECT_TRUE(frame.rect().contains(inFrame))
        << inFrame.x() << "," << inFrame.y() << " " << inFrame.width() << "x" << inFrame.height();

    const QPoint middle = button.mapTo(form, button.rect().center());
    // childAt gives the topmost visible widget at that point, or null. If anything covered the
    // button, that widget would be found instead, which a call to click() would never notice.
    QWidget *hit = form->childAt(middle);
    ASSERT_EQ(hit, &button) << "a click there reaches "
                            << (hit ? hit->objectName().toStdString() : "nothing");
    // The answer has to be ready before the mouse event, since the question comes up while the
    // click is being handled.
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->rect().center());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM Players WHERE System_Flags <> ''")), "0");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM League_Flags")), "0");
}

TEST_F(ToolsPagesTest, TeamTotalsGridHasThirtyBandedRowsEveryFill)
{
    auto &grid = Get<ListBox>("NBA_Totals_Grid");
    // The toolbar command both turns to the page and fills the grid. The direct call further down
    // is the second fill, which must not add thirty more rows.
    Tools_Screen::Tools_Toolbar_Action(QStringLiteral("toolNBATotals"));
    EXPECT_EQ(Get<Layout::PagePanel>("ToolsPagePanel").Value(), 5);
    ASSERT_EQ(grid.ListCount(), 30);
    Tools_Team_Totals_Page::Fill_NBA_Totals_Grid();
    ASSERT_EQ(grid.ListCount(), 30) << "a second fill rebuilds the same rows";
    EXPECT_EQ(grid.Heading(0), QStringLiteral("NBA Team"));
    EXPECT_EQ(grid.Heading(19), QStringLiteral("PF"));
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Atlanta Hawks"));
    // Rules and alignment are read after the second fill, so they must survive a rebuild as well.
    // Row 29 is the last of the thirty, and row 14 the last of the first half.
    EXPECT_EQ(grid.CellBorderRight(29, 16), ListBox::LineThickSolid);
    EXPECT_EQ(grid.CellBorderBottom(14, 3), ListBox::LineThickSolid);
    EXPECT_EQ(grid.ColumnAlignment(5), ListBox::AlignRight);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ToolsPagesTest, MaintenanceLoadsEditsAndPickLists)
{
    // The team column of Players carries the year in its name, so the statements below put it
    // together from the current year.
    const QString y = QString::number(Global_Module::Current_Year);
    // A birth date that cannot be read, to show that one bad value leaves an empty cell and does
    // not stop the rows after it.
    Sql(QStringLiteral("UPDATE Players SET NBA%1 = 40, Status = 6, DOB = 'junk' WHERE PlayerIndex = 2")
            .arg(y));
    // Covers all the players: each gets team 31, which the grid shows as FA, and an identifier of
    // 100 plus its index. Player 3 alone has news; the others hold two blanks, which must count as
    // none.
    Sql(QStringLiteral("UPDATE Players SET NBA%1 = 31, NBA_ID = 100 + PlayerIndex, News = CASE PlayerIndex "
                       "WHEN 3 THEN 'Hurt' ELSE '  ' END")
            .arg(y));
    // A widget counts as visible only while its parents are shown, so the page is set before the
    // pick lists are opened and checked.
    Get<Layout::PagePanel>("Program_Panel").SetValue(10);
    Player_Maintenance_Page::Read_News(1);
    EXPECT_EQ(Column(0), QStringList{QStringLiteral("Player 3")});
    Player_Maintenance_Page::Read_News(2);
    ASSERT_EQ(Grid().ListCount(), 6) << "a second load replaces the first";
    EXPECT_EQ(Grid().Cell(1, 1), QStringLiteral("FA"));
    EXPECT_EQ(Grid().Cell(1, 2), QStringLiteral("OUT"));
    EXPECT_EQ(Grid().Cell(1, 5), QString()) << "no date: an empty cell, and the load goes on";
    EXPECT_TRUE(Texts().isEmpty());

    // A birth date typed in the locale's form is stored and shown in its short form.
    Grid().SetCell(0, 5, QStringLiteral(" 12/31/1999 "));
    // SetCell only puts the text into the grid; Cell_Action is what takes it up, as after typing.
    // The blanks around the date are accepted.
    Player_Maintenance_Page::Cell_Action(Grid(), 0, 5);
    EXPECT_EQ(Grid().Cell(0, 5), QStringLiteral("12/31/99"));
    // The stored value may carry a time after the date, so the first ten characters are compared.
    EXPECT_EQ(Value(QStringLiteral("SELECT DOB FROM Players WHERE PlayerIndex = 1")).left(10), "1999-12-31");
    // The typed text is not a plain number: what is kept is 77, the digits before the slash.
    Grid().SetCell(0, 3, QStringLiteral("77/8"));
    Player_Maintenance_Page::Cell_Action(Grid(), 0, 3);
    EXPECT_EQ(Value(QStringLiteral("SELECT NBA_ID FROM Players WHERE PlayerIndex = 1")), "77");

    // The status list: OUT preselects entry 6; Return on the first entry stores 0.
    Grid().SetListIndex(1);
    // Row 1 is player 2, whose status is 6, and column 2 is the status column. The list's index
    // equals the stored code, so entry 0 stores 0 and leaves the cell empty.
    Grid().ShowMenu(1, 2);
    auto &statuses = Get<ListBox>("StatusListTrans");
    ASSERT_TRUE(statuses.isVisible());
    EXPECT_EQ(statuses.ListIndex(), 6);
    statuses.SetListIndex(0);
    QTest::keyClick(&statuses, Qt::Key_Return);
    EXPECT_FALSE(statuses.isVisible());
    EXPECT_EQ(Grid().Cell(1, 2), QString());
    EXPECT_EQ(Value(QStringLiteral("SELECT Status FROM Players WHERE PlayerIndex = 2")), "0");

    // A refused write says so and shows what is stored.
    Refuse_Updates(QStringLiteral("Players"));
    Grid().SetCell(0, 4, QStringLiteral("999"));
    Player_Maintenance_Page::Cell_Action(Grid(), 0, 4);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error")});
    // The typed 999 must not stay on view when the database did not take it.
    EXPECT_EQ(Grid().Cell(0, 4), QStringLiteral("77"));
    Test_Support::Messages().Clear();
    Grid().SetListIndex(2);
    Grid().ShowMenu(2, 1);
    auto &teams = Get<ListBox>("NBATeamListTrans");
    ASSERT_TRUE(teams.isVisible());
    // Teams count from 1, unlike the statuses: code 31 stands at index 30.
    EXPECT_EQ(teams.ListIndex(), 30) << "a free agent preselects the last entry";
    teams.SetListIndex(0);
    // Updates to Players are still refused, so choosing another team must end in the message, with
    // the old team back in the cell.
    QTest::keyClick(&teams, Qt::Key_Return);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error")});
    EXPECT_EQ(Grid().Cell(2, 1), QStringLiteral("FA"));
}

TEST_F(ToolsPagesTest, MaintenanceTypeAheadAndCursorKeys)
{
    // Chosen so that case matters. With case ignored, "aBba" sorts before "Abel" because b comes
    // before e; compared by character code, the capital A would put "Abel" first and the search
    // for "ab" would land on player 4.
    Sql(QStringLiteral(
        "UPDATE Players SET PlayerName = CASE PlayerIndex WHEN 4 THEN 'Abel' WHEN 5 THEN 'aBba' "
        "ELSE 'Zed ' || PlayerIndex END"));
    Player_Maintenance_Page::Read_News(2);
    ListBoxTransEditor &grid = Grid();
    using Player_Maintenance_Page::Key_Down;
    // Key_Down returns true when it has dealt with the key and false when the grid should go on
    // with it.
    EXPECT_TRUE(Key_Down(grid, QStringLiteral("7"))) << "a digit in the player column is swallowed";
    EXPECT_TRUE(grid.SearchName.isEmpty());
    EXPECT_TRUE(Key_Down(grid, QStringLiteral("a")));
    EXPECT_TRUE(Key_Down(grid, QStringLiteral("b")));
    EXPECT_EQ(grid.Heading(0), QStringLiteral("[ab]"));
    EXPECT_EQ(grid.RowTag(grid.ListIndex()).toLongLong(), 5) << "names sorted, case ignored";
    // Backspace shortens the search by one letter, and the heading shows what is left.
    EXPECT_TRUE(Key_Down(grid, QString(QChar(ListBox::KeyBackspace))));
    EXPECT_EQ(grid.Heading(0), QStringLiteral("[a]"));
    // An arrow down ends the search, so the heading returns to its caption, and the key is passed
    // on for the grid to move the row.
    EXPECT_FALSE(Key_Down(grid, QString(QChar(ListBox::KeyDownArrow))));
    EXPECT_EQ(grid.Heading(0), QStringLiteral("player"));

    // Already in the first column, so the key is taken but the column stays at 0 rather than going
    // below it.
    EXPECT_TRUE(Key_Down(grid, QString(QChar(ListBox::KeyLeft))));
    EXPECT_EQ(grid.xColumn, 0);
    // Three steps from column 0 reach column 3, the identifier, where digits are no longer
    // swallowed.
    for (int i = 0; i < 3; ++i)
        Key_Down(grid, QString(QChar(ListBox::KeyRight)));
    EXPECT_EQ(grid.xColumn, 3);
    EXPECT_FALSE(Key_Down(grid, QStringLiteral("4"))) << "a digit opens the identifier's editor";
    ASSERT_NE(grid.ActiveTextControl(), nullptr);
    // The digit that opened the editor is already in it, so the user's first keystroke is not
    // lost.
    EXPECT_EQ(grid.ActiveTextControl()->Text(), QStringLiteral("4"));
    grid.ActiveTextControl()->SetText(QString());
    QTest::keyClick(grid.ActiveTextControl(), Qt::Key_Escape);
    // The letter moves the cursor back to the player column and starts a new search: the heading
    // shows z alone, with nothing left of the earlier one.
    EXPECT_TRUE(Key_Down(grid, QStringLiteral("z"))) << "a letter in NBA_ID searches by name";
    EXPECT_EQ(grid.xColumn, 0);
    EXPECT_EQ(grid.Heading(0), QStringLiteral("[z]"));
}

} // namespace
