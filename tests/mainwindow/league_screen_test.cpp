/*
 * Runs the league screen inside an open main window and checks its page toolbar, its list, the
 * loading of a league and the file commands. A test usually prepares files on disk, opens the
 * window, selects a row by name and then calls League_Functions or Load_Selected_League, which act
 * on that row. Calls to other screens are recorded in the fixture, messages and dialogs are
 * answered from queues, and the results are read from controls, program-wide state and the files
 * themselves. A load brings the player editor to the front, so tests go Home before using the list
 * again. Recorded calls and messages pile up until they are taken or cleared.
 */
#include "main_form_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/statusbar/status_bar.h"
#include "controls/list_box_editor.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "layout/layout_controls.h"
#include "mainwindow/league/league_screen.h"
#include "support/loaded_league.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Helpers that find the window's controls by name and the league rows by their text. Positions in
// the list change whenever it is filled again, so tests select by name and look the row up each
// time.
class LeagueScreenTest : public MainFormFixture {
protected:
    // The window with the league screen's own handlers and the other screens recording.
    Main_Form &Opened()
    {
        // Handlers are entered before the window opens, so calls to the league screen run its real
        // code from the start, while methods without an entry are only recorded.
        for (auto &[method, handler] : League_Screen::Handlers())
            screens.Handlers[method] = handler;
        Main_Form &form = Open();
        screens.Take();
        Test_Support::Messages().Clear();
        return form;
    }
    // A player database of a few players, so that a load takes no time.
    static void Use_Small_Player_Database()
    {
        // Replaces the database file on disk, so the tests call it before Opened.
        Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(),
                                            Test_Support::Numbered_Players(8));
    }
    static QString In_Leagues(const QString &file)
    {
        return QDir(Setup_Module::Leagues_Folder()).filePath(file);
    }
    // The default content does not begin like an SQLite database, so a file written with it
    // appears in the list but is refused when loaded.
    static void Write_File(const QString &path, const QByteArray &bytes = "not a database")
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    ListBox &List(Main_Form &form) { return form.Need<ListBox>(QStringLiteral("League_List")); }
    // Reads the names from the grid at every call. A result kept from before a file command would
    // be out of date.
    QStringList Rows(Main_Form &form)
    {
        QStringList rows;
        for (int r = 0; r < List(form).ListCount(); ++r)
            rows << List(form).Cell(r, 0);
        return rows;
    }
    void Select(Main_Form &form, const QString &name)
    {
        // The match is exact, and indexOf gives -1 for a missing name. The assertion then leaves
        // only this helper: the test is marked failed but runs on with the old selection.
        const int row = int(Rows(form).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        List(form).SetListIndex(row);
    }
    void Home(Main_Form &form) { form.mainToolBar_Action(QStringLiteral("ToolHome")); }
    // One button of the main toolbar, number 2, speaks for those that open the other screens. They
    // are enabled only while a league is loaded.
    bool Screen_Buttons_Enabled(Main_Form &form) { return form.mainToolBar()->Button.at(2)->Enabled; }
    bool Enabled(Main_Form &form, const char *name)
    {
        return form.Need<QWidget>(QString::fromLatin1(name)).isEnabled();
    }
    // Returns a copy of the list, so a result that was kept does not grow with later messages.
    static QStringList Texts() { return Test_Support::Messages().Texts; }
};

// ------------------------------------------------------------------- frame

TEST_F(LeagueScreenTest, ThePageToolbarShowsEachPageOnce)
{
    Main_Form &form = Opened();
    const TBCanvas &toolbar = form.Need<TBCanvas>(QStringLiteral("League_Toolbar"));
    QStringList buttons;
    // Joins caption and name, so that one comparison covers the labels, the keys and the order of
    // the buttons.
    for (const auto &b : toolbar.Button)
        buttons << b->Caption + QLatin1Char('=') + b->Name();
    EXPECT_EQ(buttons,
              QStringList({"Leagues=ToolLeagues", "Backup=ToolBackup", "Service=ToolService",
                           "Archive=ToolArchive", "Convert=ToolConvert", "Passwords=ToolPasswords"}));
    for (const auto &b : toolbar.Button)
        EXPECT_FALSE(b->Icon.isNull() || b->SmallIcon().isNull()) << b->Name().toStdString();

    auto &pages = form.Need<Layout::PagePanel>(QStringLiteral("LeaguePagePanel"));
    // The keys are matched without regard to case, and the order of the rows matters: ToolNothing
    // follows TOOLBACKUP and must leave page 1 showing. The last row goes back to page 0, so that
    // the convert page opened later is a real change of page.
    const struct {
        const char *Key;
        int Page;
    } cases[] = {{"ToolPasswords", 3}, {"toolarchive", 4}, {"ToolService", 2}, {"TOOLBACKUP", 1},
                 {"ToolNothing", 1},   {"ToolConvert", 5}, {"ToolLeagues", 0}};
    for (const auto &c : cases) {
        League_Screen::League_Toolbar_Action(QString::fromLatin1(c.Key));
        EXPECT_EQ(pages.Value(), c.Page) << c.Key;
    }
    EXPECT_TRUE(Texts().isEmpty());

    // The convert page fills its list afresh and selects the first row, unless already shown.
    const QString last = QDir(Global_Module::Norvesk_Home_Folder).filePath(QStringLiteral("../2020/Leagues"));
    // The files go into the folder of the season before, beside the current one. The loop above
    // has already shown the convert page without them, so finding two rows now proves a fresh
    // fill.
    ASSERT_TRUE(QDir().mkpath(last));
    Write_File(QDir(last).filePath(QStringLiteral("Old One.rsd")));
    Write_File(QDir(last).filePath(QStringLiteral("Old Two.rsd")));
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    auto &convert = form.Need<ListBox>(QStringLiteral("Convert_List"));
    EXPECT_EQ(convert.ListCount(), 2);
    // Row 1 serves as a mark: a new fill would move the selection back to row 0.
    convert.SetListIndex(1);
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    EXPECT_EQ(convert.ListIndex(), 1) << "the page already shown is left alone";
    // Leaving for another page and returning does fill the list again, and the mark is gone.
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolService"));
    League_Screen::League_Toolbar_Action(QStringLiteral("ToolConvert"));
    EXPECT_EQ(convert.ListIndex(), 0);
}

TEST_F(LeagueScreenTest, TheListTakesTheFocusFromTheVersionField)
{
    Main_Form &form = Opened();
    // A widget has the focus only inside the active window, so without this the last check could
    // not succeed.
    QApplication::setActiveWindow(&form);
    auto &version = form.Need<Layout::TextField>(QStringLiteral("txtVersion"));
    EXPECT_EQ(version.text(), QStringLiteral("21.01"));
    version.setFocus();
    // Handles waiting events, so that a focus change put off to the event loop is done before the
    // check.
    QApplication::processEvents();
    EXPECT_TRUE(List(form).hasFocus());
}

// -------------------------------------------------------------------- load

TEST_F(LeagueScreenTest, LoadingTheSampleLeagueValuesFiveSeasonsAndPreparesEveryScreenInOrder)
{
    // Every season's values and ranks cleared first, so that the load is seen to set them.
    {
        Db::Database players;
        ASSERT_TRUE(players.Open(Setup_Module::Player_Database_Path()));
        // One table for each season from 2017 to 2021. A rank or value found above zero afterwards
        // can only come from the load.
        for (int year = 2017; year <= 2021; ++year)
            ASSERT_TRUE(players.Execute(QStringLiteral("UPDATE bstats%1 SET Value = 0, RANK = 0").arg(year)));
    }
    Main_Form &form = Opened();
    // The editor screen's fill comes later; a row of its grid stands for it.
    auto &players = form.Need<ListBoxEditor>(QStringLiteral("Player_Grid"));
    players.AddRow(QStringLiteral("Player"));
    // The tag 7 is followed through the load: it must come back as MasterPlayerIndex and as the
    // argument of Show_Editor_Detail(7).
    players.SetRowTag(0, 7);
    // Any value other than 8 would do here; the load has to set it to 8.
    Global_Module::Position_Flag = 3;
    Select(form, QStringLiteral("Sample"));
    // Return in the list loads the selected league, so this test also covers the key and not just
    // the function behind it.
    QTest::keyClick(&List(form), Qt::Key_Return);

    // The whole list is compared, so a call that is missing, repeated, out of order or made with
    // other arguments fails. A new step in the load has to be entered here at its place.
    EXPECT_EQ(screens.Take(), QStringList({"Setup_Draft_Needs_Grid",  "Setup_Draft_Log_Grid",
                                           "Setup_Draft_Budget_Grid", "Setup_Target_Grid",
                                           "Setup_Roster_Grid",       "Setup_Picks_Grid",
                                           "Setup_League_Team_Grid",  "Setup_Totals_Screen",
                                           "Setup_League_Stats_Grid", "Setup_League_Standings_Grid",
                                           "Setup_League_Money_Grid", "Fill_Contract_Grid",
                                           "Fill_Flags_Grid",         "Fill_Roster_Flags_Grid",
                                           "Fill_NBA_Pool_Grid",      "Fill_Category_Grid(0)",
                                           "Fill_Positions_Grid",     "Fill_Defaults_Grid",
                                           "Fill_Color_Grid",         "Load_EditorScopeBar_Owners",
                                           "Calc_Draft_Salary_Width", "Calc_Roster_Salary_Width",
                                           "Run_Stats_SQL(1,2021)",   "Show_Editor_Detail(7)",
                                           "Draw_Editor_Chart"}));
    {
        Db::Database check;
        // A second, read-only connection looks at the file, so the values must have been written
        // there and not only be held by the program.
        ASSERT_TRUE(check.Open(Setup_Module::Player_Database_Path(), Db::Database::Mode::ReadOnly));
        for (int year = 2017; year <= 2021; ++year) {
            // No player may be left at the rank 0 set above.
            EXPECT_EQ(check.Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats%1 WHERE RANK = 0").arg(year))
                          .toInt(),
                      0)
                << year;
            // Some players can be worth nothing, so only one positive value in each season is
            // asked for.
            EXPECT_GT(check.Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats%1 WHERE Value > 0").arg(year))
                          .toInt(),
                      0)
                << year;
            // Exactly one player holds the first rank: ties must be broken, and ranks must not
            // start over for a group of players.
            EXPECT_EQ(check.Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats%1 WHERE RANK = 1").arg(year))
                          .toInt(),
                      1)
                << year;
        }
    }
    // The factory player database still holds last season's statistics: the load says so, once.
    ASSERT_EQ(Texts().size(), 1);
    // Only the start of the message is compared, so the rest of its wording can change.
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("Only the 2020 statistics")))
        << Texts()[0].toStdString();
    const LeagueClass &league = *Global_Module::League_Info;
    EXPECT_TRUE(Setup_Module::League_Loaded());
    EXPECT_EQ(league.League_Name, QStringLiteral("Sample"));
    EXPECT_FALSE(league.Initializing);
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Quellix 2021 - Sample Loaded"));
    auto &bar = form.Need<Layout::ProgressBar>(QStringLiteral("LoadProgress"));
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(form.Program_Panel()->Value(), 0) << "the player editor in front";
    EXPECT_TRUE(Screen_Buttons_Enabled(form));
    // The reset buttons are disabled while a league is loaded and the check buttons below enabled;
    // the two groups switch in opposite directions.
    for (const char *reset : {"btnResetPlayer", "btnResetSettings", "btnResetSample"})
        EXPECT_FALSE(Enabled(form, reset)) << reset;
    for (const char *check : {"btnCorrectNames", "btnFixDuplication", "btnCheckStacked"})
        EXPECT_TRUE(Enabled(form, check)) << check;
    EXPECT_EQ(Global_Module::Position_Flag, 8);
    EXPECT_EQ(Global_Module::MasterPlayerIndex, 7);
    EXPECT_EQ(players.xColumn, 12);
    EXPECT_EQ(league.Selected_Team, -1) << "no draft selection left";

    // Home marks the loaded league's row with its check mark.
    Home(form);
    const int row = int(Rows(form).indexOf(QStringLiteral("Sample")));
    // Tag 1 on a row means that its league is the loaded one. The test of failed loads uses the
    // same tag to show that no row is marked.
    EXPECT_EQ(List(form).RowTag(row).toLongLong(), 1);
    EXPECT_TRUE(List(form).CellBold(row, 0));
    const QImage shot = List(form).viewport()->grab().toImage();
    const QRect cell = List(form).CellRect(row, 0);
    // The point lies 8 pixels inside the mark in both directions. For a cell whose right edge is
    // 200 and whose top is 40 it is (187, 49). Moving the mark in its cell means changing this
    // line too.
    const QColor mark = shot.pixelColor(cell.right() - 21 + 8, cell.top() + 1 + 8);
    // White and grey have equal red and green and would fail, so the margin of 40 shows that the
    // mark is really painted in green.
    EXPECT_GT(mark.green(), mark.red() + 40) << "a green check mark";

    // The league already loaded, named in another case: only the focus goes back to the list.
    screens.Take();
    // Changes only the text in the grid; the file keeps its name. The load command must still know
    // the league as the one already loaded.
    List(form).SetCell(row, 0, QStringLiteral("SAMPLE"));
    List(form).SetListIndex(row);
    Test_Support::Messages().Clear();
    League_Screen::League_Functions(0);
    EXPECT_TRUE(screens.Take().isEmpty());
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(LeagueScreenTest, AFailedLoadLeavesNoLeagueAndNothingThatLooksLoaded)
{
    Use_Small_Player_Database();
    // Written before the window opens, so that the first fill of the list includes it.
    Write_File(In_Leagues(QStringLiteral("Broken.rsd")));
    Main_Form &form = Opened();
    Select(form, QStringLiteral("Sample"));
    // A good league is loaded first. Otherwise the checks below would pass merely because there
    // was nothing to clear.
    League_Screen::Load_Selected_League();
    ASSERT_TRUE(Setup_Module::League_Loaded());
    ASSERT_FALSE(form.Status_Bar()->PartsText().value(1).isEmpty()) << "the league's inflation";
    Home(form);
    screens.Take();
    Test_Support::Messages().Clear();

    // Looks at every place where a loaded league leaves a trace. It uses EXPECT throughout, so one
    // run reports all traces left, each with the step named in the argument.
    const auto expect_no_league = [&](const char *what) {
        EXPECT_EQ(form.Status_Bar()->PartsText().value(1), QString()) << what << ": no inflation shown";
        EXPECT_FALSE(Setup_Module::League_Loaded()) << what;
        // League_Info still points to an object when no league is loaded; its empty name is what
        // tells.
        EXPECT_TRUE(Global_Module::League_Info->League_Name.isEmpty()) << what;
        EXPECT_EQ(form.windowTitle(), QStringLiteral(" Quellix 2021 - No League Loaded")) << what;
        EXPECT_FALSE(Screen_Buttons_Enabled(form)) << what;
        for (const char *check : {"btnCorrectNames", "btnFixDuplication", "btnCheckStacked"})
            EXPECT_FALSE(Enabled(form, check)) << what << " " << check;
        // Page 2 holds the league list; a successful load would have brought the player editor,
        // page 0, to the front.
        EXPECT_EQ(form.Program_Panel()->Value(), 2) << what;
        for (int r = 0; r < List(form).ListCount(); ++r)
            EXPECT_NE(List(form).RowTag(r).toLongLong(), 1) << what << ": no row marked";
        EXPECT_EQ(form.Need<Layout::ProgressBar>(QStringLiteral("LoadProgress")).value(), 0) << what;
    };

    // A file that is no league: refused with its message.
    Select(form, QStringLiteral("Broken"));
    League_Screen::League_Functions(0);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].contains(QStringLiteral("not a league database"))) << Texts()[0].toStdString();
    EXPECT_TRUE(screens.Take().isEmpty()) << "no screen is set up for a league that did not load";
    expect_no_league("refused file");
    // The progress bar and the marks are reset, but the user's choice is kept, so the refused
    // league is still the selected row.
    EXPECT_EQ(List(form).Cell(List(form).ListIndex(), 0), QStringLiteral("Broken")) << "the selection stays";

    // A failure in the sequence itself ends it with its message, and no league stays.
    Test_Support::Messages().Clear();
    // Makes the recording fail at this method, the fifth of the load order. Four screens are set
    // up by then, so the load has to be undone from halfway.
    screens.Fail_On = QStringLiteral("Setup_Roster_Grid");
    Select(form, QStringLiteral("Sample"));
    League_Screen::Load_Selected_League();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Main_Form.Load_Selected_League")});
    expect_no_league("failure while setting up the screens");
    // The league's tables must be out of reach on the shared connection as well, or later queries
    // would still read the league that failed.
    EXPECT_FALSE(
        Variables_Module::BasketballDB->TableExists(QStringLiteral("Settings"), QStringLiteral("LeagueDB")));
    // The setting stays until it is cleared, and would make a later load fail too.
    screens.Fail_On.clear();

    // A file removed after the list was filled: nothing happens, nothing is said.
    Test_Support::Messages().Clear();
    screens.Take();
    // The list is not filled again, so the row outlives its file and can still be selected.
    QFile::remove(In_Leagues(QStringLiteral("Broken.rsd")));
    Select(form, QStringLiteral("Broken"));
    League_Screen::League_Functions(0);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(screens.Take().isEmpty());
}

// A category league has no fantasy points: a file that holds their view opens
// on the value view, and the file is left as it was. A points league keeps it,
// and any other view stays.
TEST_F(LeagueScreenTest, ACategoryLeagueWhoseFileHoldsThePointsViewOpensOnTheValueView)
{
    Use_Small_Player_Database();
    Main_Form &form = Opened();
    const QString file = In_Leagues(QStringLiteral("Sample.rsd"));
    // Returns an empty array when the file cannot be read. The assertion on the first reading
    // keeps two failed readings from passing as equal.
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Opened once, the file takes the journal the program keeps its leagues in.
    Select(form, QStringLiteral("Sample"));
    League_Screen::Load_Selected_League();
    // Unloading lets go of the file, so that the loop can change it through a connection of its
    // own.
    League_Screen::Unload_League(form);
    Home(form);
    struct Case {
        int64_t Valuation, Stored, Shown;
    };
    // View 5 is the points view and 1 the value view. Valuations 0 and 1 turn a stored 5 into 1,
    // while 5 and 7 keep it. The last case stores 3 under valuation 0, which has to stay 3.
    for (const Case c : {Case{0, 5, 1}, Case{1, 5, 1}, Case{5, 5, 5}, Case{7, 5, 5}, Case{0, 3, 3}}) {
        {
            // This connection ends with the block, before the bytes are read, so the first reading
            // already contains the change made here.
            Db::Database league;
            ASSERT_TRUE(league.Open(file));
            ASSERT_TRUE(league.Execute(
                QStringLiteral(
                    "UPDATE Settings SET Draft_Type = 1, Valuation_Method = ?, Draft_Display_Flag = ?"),
                {qint64(c.Valuation), qint64(c.Stored)}));
        }
        const QByteArray before = bytes();
        ASSERT_FALSE(before.isEmpty());
        Select(form, QStringLiteral("Sample"));
        League_Screen::Load_Selected_League();
        ASSERT_TRUE(Setup_Module::League_Loaded()) << Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Global_Module::League_Info->Draft_Display_Flag, c.Shown)
            << "valuation " << c.Valuation << ", stored view " << c.Stored;
        // The league is unloaded before the second reading, so that anything the load had written
        // would have reached the file by then.
        League_Screen::Unload_League(form);
        EXPECT_TRUE(bytes() == before) << "valuation " << c.Valuation << ": the file changed";
        Home(form);
    }
}

// ------------------------------------------------------------ file commands

TEST_F(LeagueScreenTest, CreateRenameCopyAndDeleteALeagueWhoseNameHoldsAnApostrophe)
{
    Use_Small_Player_Database();
    Main_Form &form = Opened();
    auto &pickers = Test_Support::Pickers();
    auto &messages = Test_Support::Messages();

    // Queued for the New League dialog: the function fills in the answers as a user would, and
    // Save_League marks them as accepted. The six teams are checked again further down.
    pickers.New_Leagues.push_back([](NewLeagueClass &a) {
        a = Test_Support::Answers(6);
        a.League_Name = QStringLiteral("O'Neal's League");
        a.Save_League = true;
    });
    League_Screen::League_Functions(1);
    EXPECT_TRUE(Rows(form).contains(QStringLiteral("O'Neal's League")));
    // The focus can be checked only while the window is active, which not every test display
    // allows.
    EXPECT_TRUE(List(form).hasFocus() || !form.isActiveWindow());

    // Rename: the dialog offers the name; a name of two letters changes nothing.
    Select(form, QStringLiteral("O'Neal's League"));
    // One name for each of the two dialogs opened below. The apostrophe in the second must survive
    // both the file name and any query that uses it.
    pickers.Renames = {QStringLiteral("ab"), QStringLiteral("Shaq's Team")};
    League_Screen::League_Functions(3);
    EXPECT_TRUE(Rows(form).contains(QStringLiteral("O'Neal's League")));
    League_Screen::League_Functions(3);
    // Skips the first entry, left by the New League dialog. Both dialogs offer the old name,
    // because the first answer changed nothing.
    EXPECT_EQ(pickers.Asked.mid(1),
              QStringList({"Rename_League O'Neal's League", "Rename_League O'Neal's League"}));
    EXPECT_FALSE(Rows(form).contains(QStringLiteral("O'Neal's League")));
    EXPECT_TRUE(Rows(form).contains(QStringLiteral("Shaq's Team")));

    // Copy: asked first; cancelled, the list is still filled again.
    Select(form, QStringLiteral("Shaq's Team"));
    // No answer is queued here, so the question counts as cancelled.
    League_Screen::League_Functions(4);
    EXPECT_EQ(messages.Texts.last(), QStringLiteral("Make a copy of  'Shaq's Team' ?"));
    EXPECT_EQ(messages.Titles.last(), QStringLiteral(" Copy League"));
    EXPECT_EQ(List(form).ListIndex(), 0);
    EXPECT_FALSE(Rows(form).contains(QStringLiteral("Shaq's Team - Copy")));
    // Filling the list again moved the selection to row 0, so the league has to be selected once
    // more.
    Select(form, QStringLiteral("Shaq's Team"));
    messages.Answers = {Messages::AnswerAction};
    League_Screen::League_Functions(4);
    EXPECT_TRUE(Rows(form).contains(QStringLiteral("Shaq's Team - Copy")));

    // The copy loads, and then can be neither renamed nor deleted.
    Select(form, QStringLiteral("Shaq's Team - Copy"));
    League_Screen::Load_Selected_League();
    ASSERT_TRUE(Setup_Module::League_Loaded());
    // The team count given at creation has come through the rename and the copy, so the copied
    // file is a whole league.
    EXPECT_EQ(Global_Module::League_Info->Number_Teams, 6);
    Home(form);
    messages.Clear();
    Select(form, QStringLiteral("Shaq's Team - Copy"));
    League_Screen::League_Functions(3);
    League_Screen::League_Functions(2);
    // Rename is called first and delete second, and the messages must come in that order. Nothing
    // is asked, since a loaded league is refused before the question.
    EXPECT_EQ(messages.Texts,
              QStringList({"League is loaded, cannot rename now.", "League is loaded, cannot delete now."}));
    // The three are one New League dialog and the two renames from before.
    EXPECT_EQ(pickers.Asked.size(), 3) << "no rename dialog for the loaded league";

    // Delete: cancelled leaves list and selection; held by another program, refused; then gone.
    messages.Clear();
    Select(form, QStringLiteral("Shaq's Team"));
    // Kept for comparison: a cancelled delete must not fill the list again, as a cancelled copy
    // does.
    const int row = List(form).ListIndex();
    League_Screen::League_Functions(2);
    EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("Delete League:  'Shaq's Team' ?")});
    EXPECT_EQ(messages.Titles, QStringList{QStringLiteral(" Delete League")});
    EXPECT_EQ(List(form).ListIndex(), row);
    {
        Db::Database holder;
        ASSERT_TRUE(holder.Open(In_Leagues(QStringLiteral("Shaq's Team.rsd"))));
        // An open transaction on a second connection plays the other program. The delete is agreed
        // to, so only the held file can stop it.
        ASSERT_TRUE(holder.Begin(true));
        messages.Answers = {Messages::AnswerAction};
        League_Screen::League_Functions(2);
        EXPECT_EQ(messages.Texts.last(), QStringLiteral("The league \"Shaq's Team\" is in use by another "
                                                        "program and cannot be deleted. Close that "
                                                        "program, then try again."));
        // Ends the transaction, so that the same command can succeed next.
        holder.Rollback();
    }
    messages.Answers = {Messages::AnswerAction};
    League_Screen::League_Functions(2);
    EXPECT_FALSE(Rows(form).contains(QStringLiteral("Shaq's Team")));
    // The row could vanish through the list alone, so the file is looked for as well.
    EXPECT_FALSE(QFileInfo::exists(In_Leagues(QStringLiteral("Shaq's Team.rsd"))));
}

TEST_F(LeagueScreenTest, WithNoLeagueListedOnlyCreateRuns)
{
    Main_Form &form = Opened();
    for (const QString &file : QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files))
        QFile::remove(In_Leagues(file));
    // The files were removed past the program, so the list has to be filled by hand. Empty, it has
    // the selection -1.
    Setup_Module::Fill_League_List_Grid();
    ASSERT_EQ(List(form).ListIndex(), -1);
    // Two yes answers wait in the queue, so a command that wrongly asked would also go ahead and
    // not stop as if cancelled.
    Test_Support::Messages().Answers = {Messages::AnswerAction, Messages::AnswerAction};
    // Load, delete, rename and copy each need a selected row. Create, command 1, needs none and is
    // left for the end.
    for (int command : {0, 2, 3, 4})
        League_Screen::League_Functions(command);
    QTest::keyClick(&List(form), Qt::Key_Return);
    EXPECT_TRUE(Test_Support::Pickers().Asked.isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Questions.empty());
    // Only the opening of the dialog is checked: no answers are queued for it.
    League_Screen::League_Functions(1);
    EXPECT_EQ(Test_Support::Pickers().Asked, QStringList{QStringLiteral("New_League")});
}

} // namespace
