/*
 * Drives the main window from opening to closing: its menus, where it is placed on the screens,
 * what it writes to the settings database, and how dialogs find it. Most tests run on a fixture
 * whose Open() yields the window, whose `screens` records the calls to the other screens by name
 * and can make a named one fail, while Test_Support::Messages() gathers the messages shown. Values
 * that the opening reads have to be set before Open(), and a test that opens a second window calls
 * Main_Form::Destroy() first. Saved settings are checked in the database itself through Stored().
 * The tests of Version_Text and Fit_Frame_Into need no window.
 */
#include "main_form_fixture.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "app/program_settings_class.h"
#include "controls/list_box.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "dialogs/dialog_host.h"
#include "layout/layout_controls.h"
#include "mainwindow/display_screens.h"

#include <QtCore/QDir>
#include <QtGui/QCursor>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using MainFormTest = MainFormFixture;

// Reads one saved setting through a connection of its own, because closing the window also closes
// the shared SettingsDB. If the file can't be opened the result is an invalid QVariant, which
// toInt() turns into 0 and toString() into an empty text, so the callers compare with values that
// differ from both.
QVariant Stored(const char *key)
{
    Db::Database db;
    if (!db.Open(Setup_Module::Settings_Database_Path()))
        return {};
    return db.Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"),
                     {QString::fromLatin1(key)});
}

// Separators are written as "-" so that one comparison of lists covers the texts, their order and
// the place of the dividing line.
TEST_F(MainFormTest, MenusHoldTheirItemsInOrder)
{
    Main_Form &form = Open();
    EXPECT_EQ(Main_Form::Instance(), &form) << "one instance";
    QStringList file;
    for (QAction *a : form.File_Menu()->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, QStringList({QStringLiteral("Leagues"), QStringLiteral("Move to Screen 1"),
                                 QStringLiteral("-"), QStringLiteral("Quit")}));
    ASSERT_EQ(form.Help_Menu()->actions().size(), 1);
    QAction *help = form.Help_Menu()->actions().first();
    EXPECT_EQ(help->text(), QStringLiteral("Quellix Help"));
    // The opening has already put its own calls on record. Taking them here empties the record, so
    // the next Take() holds just what the Help item sets off.
    screens.Take();
    help->trigger();
    EXPECT_EQ(screens.Take(), QStringList{QStringLiteral("Show_Help_Window")});
    EXPECT_TRUE(form.Zoom_Action()->isEnabled());
    EXPECT_TRUE(form.FileLeagues());
}

// The dialogs find the window, and its controls by their records' names, only
// while it stands: once it is gone they open without a parent.
TEST_F(MainFormTest, DialogsReachTheWindowOnlyWhileItStands)
{
    Main_Form &form = Open();
    Dialogs::Host &host = Dialogs::Main_Window();
    EXPECT_EQ(host.Window(), &form);
    EXPECT_EQ(host.Content(), form.Content());
    // Both sides have to be the same object, not merely an equal one: the host hands out the
    // window's own control. Controls that share a name are told apart by the index in the second
    // argument.
    EXPECT_EQ(host.Pane(QStringLiteral("Stat_Category_Grid")),
              form.Control(QStringLiteral("Stat_Category_Grid")));
    EXPECT_EQ(host.Pane(QStringLiteral("btnLoadLeague"), 0),
              form.Control(QStringLiteral("btnLoadLeague"), 0));
    // An unknown name gives a null pointer and no failure, so a caller has to test the result
    // before using it.
    EXPECT_EQ(host.Pane(QStringLiteral("No_Such_Control")), nullptr);
    // From here on `form` refers to a destroyed window and must not be touched. The host can still
    // be asked: it answers null for the window and its panes, and 0 for the left edge.
    Main_Form::Destroy();
    EXPECT_EQ(Dialogs::Main_Window().Window(), nullptr);
    EXPECT_EQ(Dialogs::Main_Window().Pane(QStringLiteral("Stat_Category_Grid")), nullptr);
    EXPECT_EQ(Dialogs::Main_Window_Left(), 0);
}

// The control that holds the focus when the window goes loses it while the
// window still stands: its handler, which reaches the window through
// Instance(), finds that window and does not make another one.
TEST_F(MainFormTest, TheFocusedControlIsLetGoWhileTheWindowStands)
{
    // The handler below holds a reference to this list, so the window has to be destroyed while
    // the list is still in scope, as the test does further down.
    QStringList seen;
    screens.Handlers[QStringLiteral("txtEmail_LostFocus")] = [&seen](Layout::Event &) {
        seen << (Main_Form::Exists() ? QStringLiteral("window") : QStringLiteral("none"));
        return false;
    };
    Main_Form &form = Open();
    // Qt gives the focus to a widget only when it is in view, so the page is turned before the
    // editor is asked to take it.
    form.Need<Layout::PagePanel>(QStringLiteral("LeaguePagePanel")).SetValue(3);
    // QApplication::focusWidget() answers for the active window. The window is therefore activated
    // first, and the events are processed before the ASSERT that checks the starting condition;
    // without the focus on this editor the rest would prove nothing.
    form.activateWindow();
    QWidget *email = form.Need<Layout::TextArea>(QStringLiteral("txtEmail")).Editor();
    ASSERT_NE(email, nullptr);
    email->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), email);
    Main_Form::Destroy();
    // Exactly one entry is expected. "none" would mean the handler ran after the window was gone,
    // and a second entry that the focus was lost twice.
    EXPECT_EQ(seen, QStringList{QStringLiteral("window")});
    EXPECT_FALSE(Main_Form::Exists());
}

// The opening leaves the league screen on view with its list filled and its
// first row chosen, the title naming no league, the version, the set-ups run
// once in their order and the layout locked.
TEST_F(MainFormTest, OpeningShowsTheLeagueScreenAndSetsEveryScreenUpOnce)
{
    // Set before Open(), since the opening copies both values into the text fields that are read
    // back below.
    Variables_Module::Program_Settings->Email = QStringLiteral("owner@example.org");
    Variables_Module::Program_Settings->Pin = QStringLiteral("ab12");
    Main_Form &form = Open();
    EXPECT_EQ(form.Program_Panel()->Value(), 2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Quellix 2021 - No League Loaded"));
    EXPECT_EQ(form.Get<Layout::TextField>(QStringLiteral("txtVersion"))->text(), QStringLiteral("21.01"));
    auto *list = form.Get<ListBox>(QStringLiteral("League_List"));
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 0), QStringLiteral("Sample"));
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(form.Get<Layout::TextArea>(QStringLiteral("txtEmail"))->Text(),
              QStringLiteral("owner@example.org"));
    EXPECT_EQ(form.Get<Layout::TextArea>(QStringLiteral("txtPin"))->Text(), QStringLiteral("ab12"));
    for (const char *name : {"btnConvertLeague"})
        EXPECT_TRUE(form.Control(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(form.Control(QStringLiteral("btnLoadLeague"), 1)->isEnabled());
    // Being enabled and being in view are separate states: both buttons are ready for use while
    // they stay hidden.
    for (int i : {0, 1}) {
        EXPECT_TRUE(form.Control(QStringLiteral("btnConvertClassic"), i)->isEnabled());
        EXPECT_TRUE(form.Control(QStringLiteral("btnConvertClassic"), i)->isHidden()) << "still out of sight";
    }
    EXPECT_TRUE(form.Control(QStringLiteral("btnTester"))->isHidden());
    // The order counts as well as the names, because the whole list is compared at once. A set-up
    // that is added, moved or run twice in the opening has to be reflected here.
    const QStringList setups = {
        QStringLiteral("Setup_Editor_Screen"),     QStringLiteral("Setup_Roster_Screen"),
        QStringLiteral("Setup_Picks_Screen"),      QStringLiteral("Setup_Trade_Screen"),
        QStringLiteral("Setup_NBA_Pool_Grid"),     QStringLiteral("Setup_Positions_Grid"),
        QStringLiteral("Setup_Fudge_Grid"),        QStringLiteral("Setup_Settings_Screen"),
        QStringLiteral("Setup_Contract_Grid"),     QStringLiteral("Setup_Defaults_Grid"),
        QStringLiteral("Setup_LRG_Options"),       QStringLiteral("Setup_Trade_Options"),
        QStringLiteral("Setup_Picks_Options"),     QStringLiteral("Setup_Draft_Screen"),
        QStringLiteral("Setup_Import_Screen"),     QStringLiteral("Setup_Draft_Filter_Grid"),
        QStringLiteral("Setup_Draft_Detail_Grid"), QStringLiteral("Setup_Category_Grid(0)")};
    // filter() keeps the entries that contain "Setup_", which drops the fills and refreshes the
    // opening also causes.
    QStringList ran = screens.Calls.filter(QStringLiteral("Setup_"));
    ran.removeAll(QStringLiteral("Setup_Totals_Screen")); // the first showing's resize
    EXPECT_EQ(ran, setups);
    // The two flags end up opposite: the splitters are locked, and the window no longer counts as
    // initialising.
    EXPECT_TRUE(Variables_Module::Program_Settings->DisplayLock);
    EXPECT_FALSE(Variables_Module::Program_Settings->Initializing);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(form.Control(QStringLiteral("User_Flag"), i)->height(), 14) << i;
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
}

// A file that is no league in the Leagues folder counts as an entry but gives
// no row: the opening selects nothing and goes on.
TEST_F(MainFormTest, AFolderWithoutLeagueFilesOpensWithAnEmptyList)
{
    // The folder itself stays. Its league files go and one foreign file takes their place, so the
    // folder is not empty although it has nothing to list.
    QDir leagues(Setup_Module::Leagues_Folder());
    for (const QString &f : leagues.entryList(QDir::Files))
        leagues.remove(f);
    // Opening for writing creates the file, so an empty notes.txt is left behind once it is
    // closed.
    QFile stray(leagues.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    Main_Form &form = Open();
    EXPECT_EQ(form.Get<ListBox>(QStringLiteral("League_List"))->ListCount(), 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
    EXPECT_FALSE(Variables_Module::Program_Settings->Initializing);
}

// Here the folder itself is missing, unlike in the test above, where it exists without a league.
// The list has no row in either case, and in this one the focus must not go to it.
TEST_F(MainFormTest, WithoutALeaguesFolderTheListStaysEmptyAndTakesNoFocus)
{
    QDir(Setup_Module::Leagues_Folder()).removeRecursively();
    Main_Form &form = Open();
    auto *list = form.Get<ListBox>(QStringLiteral("League_List"));
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_NE(QApplication::focusWidget(), list);
}

// A set-up that fails is reported and ends the opening there, but the window
// is no longer initialising: resizing and the splitters work on.
TEST_F(MainFormTest, AFailedSetUpIsReportedAndDoesNotLeaveTheWindowInitialising)
{
    // Set before Open(), so the failure strikes in the middle of the opening. Setup_NBA_Pool_Grid
    // comes straight after Setup_Trade_Screen in the order of set-ups, so its absence from the
    // record shows that the opening stopped at the failure.
    screens.Fail_On = QStringLiteral("Setup_Trade_Screen");
    Open();
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("Error in Main_Form.Open")});
    EXPECT_FALSE(screens.Calls.contains(QStringLiteral("Setup_NBA_Pool_Grid"))) << "later steps do not run";
    EXPECT_FALSE(Variables_Module::Program_Settings->Initializing);
    // The lock has to be on even though the steps after the failed one were skipped.
    EXPECT_TRUE(Variables_Module::Program_Settings->DisplayLock);
}

// The second number is padded to two digits and the third becomes a letter, with 0 adding nothing:
// 21, 1, 0 gives "21.01", 21, 1, 3 gives "21.01.C", and 9, 12, 1 gives "9.12.A", where the first
// number gets no padding.
TEST(MainFormText, VersionAndTitle)
{
    EXPECT_EQ(Main_Form::Version_Text(21, 1, 0), QStringLiteral("21.01"));
    EXPECT_EQ(Main_Form::Version_Text(21, 1, 3), QStringLiteral("21.01.C"));
    EXPECT_EQ(Main_Form::Version_Text(9, 12, 1), QStringLiteral("9.12.A"));
}

// The ampersand has to come through single and unchanged. Qt reads "&" as a shortcut mark in menu
// and button texts, but a window title is plain text, so it needs no doubling.
TEST_F(MainFormTest, TitleNamesTheLoadedLeagueAsItIsWritten)
{
    Main_Form &form = Open();
    Global_Module::League_Info->League_Name = QStringLiteral("Alpha & Co. League");
    EXPECT_EQ(form.Get_Program_Title(), QStringLiteral(" Quellix 2021 - Alpha & Co. League Loaded"));
    // League_Info is global and not part of the window, so the name is taken out again before the
    // test ends.
    Global_Module::League_Info->League_Name.clear();
}

// One saved place and what the opening should make of it. Left to Max go into the settings as they
// are; Expected is the bounded place before the frame is allowed for, and Screen is the index of
// the screen chosen, counted from 0.
struct Placement_Case {
    const char *What;
    int64_t Left, Top, Width, Height;
    bool Max;
    QRect Expected;
    int64_t Screen;
};

// Reopens the window once per case on a made-up pair of screens. The opening writes the bounded
// place back into the settings, which is why they are both the input and part of the result.
TEST_F(MainFormTest, SavedPlaceIsBoundedByTheChosenScreen)
{
    // Sizes are raised to at least 600 x 480 and cut to the usable width of 1440. Then the place
    // is pushed inside: a window 800 wide at 5000 moves to 1540 - 800 = 740, and one 600 high at
    // 2000 moves to 900 - 600 = 300. A left edge of 1440 still counts for screen 0 and ends at 740
    // too, while 1441 goes to screen 1, whose left edge then lifts it to 1540.
    const Placement_Case cases[] = {
        {"below the smallest size", 100, 50, 500, 400, false, QRect(100, 50, 600, 480), 0},
        {"above the usable area", 100, 10, 800, 600, false, QRect(100, 25, 800, 600), 0},
        {"wider than the screen", 100, 50, 3000, 600, false, QRect(100, 50, 1440, 600), 0},
        {"right of every screen", 5000, 50, 800, 600, false, QRect(740, 50, 800, 600), 0},
        {"below the screen", 100, 2000, 800, 600, false, QRect(100, 300, 800, 600), 0},
        {"edges belong to the first screen", 1440, 50, 800, 600, false, QRect(740, 50, 800, 600), 0},
        {"the second screen", 1441, 50, 800, 600, false, QRect(1540, 50, 800, 600), 1},
        {"left of the main screen", -300, 50, 800, 600, false, QRect(100, 50, 800, 600), 0},
        {"filling the screen", 300, 50, 800, 600, true, QRect(100, 25, 1440, 875), 0},
    };
    // Screens 0 (x 100 to 1540) and 1 (1540 to 2980) side by side, the usable
    // areas starting 25 below the top.
    const QVector<QRect> available{QRect(100, 25, 1440, 875), QRect(1540, 25, 1440, 875)};
    // The full screens come first and their usable areas second, in the same order, because
    // c.Screen is used as an index into the areas below.
    Use_Screens({QRect(100, 0, 1440, 900), QRect(1540, 0, 1440, 900)}, available);
    for (const Placement_Case &c : cases) {
        SCOPED_TRACE(c.What);
        // This is a reference, so after Open() it shows the values the opening wrote back and not
        // the ones assigned here.
        ProgramSettingsClass &s = *Variables_Module::Program_Settings;
        s.AppLeft = c.Left;
        s.AppTop = c.Top;
        s.AppWidth = c.Width;
        s.AppHeight = c.Height;
        s.AppMax = c.Max;
        Main_Form &form = Open();
        // The frame is measured on the open window as the distance between outer and inner edges,
        // since its thickness depends on the platform. Without a frame all four margins are 0 and
        // the fit has just the place itself to bound.
        const QRect inner = form.geometry(), outer = form.frameGeometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        // The bounded place, and the window there with its frame kept on the screen.
        if (c.Max)
            EXPECT_EQ(form.frameGeometry(), c.Expected);
        else
            EXPECT_EQ(QRect(int(s.AppLeft), int(s.AppTop), int(s.AppWidth), int(s.AppHeight)), c.Expected);
        EXPECT_EQ(form.geometry(),
                  Display_Screens::Fit_Frame_Into(available[int(c.Screen)], frame, c.Expected));
        EXPECT_EQ(s.AppMainScreen, c.Screen);
        // Without this the next case would meet a window that is already open, and its saved place
        // would not be read by a fresh opening.
        Main_Form::Destroy();
    }
}

// Inner places that put the window, frame included, inside an area of
// 1440 x 900 whose top 25 pixels a panel takes, with a frame of 1, 20, 1, 5.
TEST(WindowFrameFit, TheFrameStaysInsideTheAvailableArea)
{
    struct Case {
        const char *What;
        QRect Wanted;
        QRect Expected;
    };
    const QRect available(0, 25, 1440, 875);
    const QMargins frame(1, 20, 1, 5);
    // The frame leaves an inner area that starts at 1, 45 and measures 1438 x 850, from 25 + 20,
    // 1440 - 2 and 875 - 25. The size is cut to that first and the place moved after: 1400 x 900
    // at 40, 40 becomes 1400 x 850, and its left edge goes to 1439 - 1400 = 39. For 800 x 600 at
    // 1300, 800 the result is 1439 - 800 = 639 and 895 - 600 = 295.
    const Case cases[] = {
        {"already fitting", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"the default size, too big", QRect(40, 40, 1400, 900), QRect(39, 45, 1400, 850)},
        {"the whole area", available, QRect(1, 45, 1438, 850)},
        {"the frame's title bar above the area", QRect(100, 30, 800, 600), QRect(100, 45, 800, 600)},
        {"off-screen to the right and below", QRect(1300, 800, 800, 600), QRect(639, 295, 800, 600)},
        {"on a screen no longer there, left", QRect(-1800, 40, 800, 600), QRect(1, 45, 800, 600)},
        {"on a screen no longer there, above", QRect(200, -1000, 800, 600), QRect(200, 45, 800, 600)},
        {"on a screen no longer there, far right", QRect(3000, 40, 1920, 1080), QRect(1, 45, 1438, 850)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        const QRect fitted = Display_Screens::Fit_Frame_Into(available, frame, c.Wanted);
        EXPECT_EQ(fitted, c.Expected);
        // Checks the rule itself besides the numbers: the result with its frame added again lies
        // wholly inside the area.
        EXPECT_TRUE(available.contains(fitted.marginsAdded(frame)));
    }
    // A frame taller than the area: the window keeps its title bar on it.
    EXPECT_EQ(Display_Screens::Fit_Frame_Into(QRect(0, 0, 100, 10), frame, QRect(50, 50, 80, 80)),
              QRect(19, 20, 80, 0));
}

// A new user's first start on a screen of 1440 x 900: the factory's 1400 x
// 900 window would put its title bar above the screen.
TEST_F(MainFormTest, TheFirstStartPutsTheWholeWindowOnTheScreen)
{
    Use_Screens({QRect(0, 0, 1440, 900)}, {QRect(0, 0, 1440, 900)});
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    // Guards the premise of the test. With other factory settings the window might fit anyway, and
    // the checks below would pass without showing anything.
    ASSERT_EQ(QRect(int(s.AppLeft), int(s.AppTop), int(s.AppWidth), int(s.AppHeight)),
              QRect(40, 40, 1400, 900))
        << "the factory settings";
    Main_Form &form = Open();
    // With equal rectangles there is no title bar that could leave the screen, so the case can't
    // be shown on such a platform.
    if (form.frameGeometry() == form.geometry())
        GTEST_SKIP() << "the platform puts no frame around a window";
    EXPECT_TRUE(QRect(0, 0, 1440, 900).contains(form.frameGeometry())) << form.frameGeometry().top();
    // The frame takes its share of the 900, so the inner height has to be less than the 900 that
    // was saved.
    EXPECT_EQ(form.frameGeometry().height(), 900) << "as tall as the screen allows";
}

// What closing writes, and that the next opening puts the window back.
TEST_F(MainFormTest, ClosingSavesThePlaceAndTheNextOpeningRestoresIt)
{
    Main_Form &form = Open();
    form.setGeometry(50, 60, 1000, 720);
    Global_Module::League_Info->Draft_Grid_Type = 6;
    // Deliberately not the value expected in the database: closing writes 500 there, so a plain
    // copy of this old number would be noticed.
    Variables_Module::Program_Settings->RosterSplitter = 450;
    // Closing saves and hides but leaves the window object in existence; it goes with Destroy()
    // further down.
    form.close();
    EXPECT_FALSE(Global_Module::SettingsDB->IsOpen()) << "closing closes the settings database";
    EXPECT_EQ(Stored("AppLeft").toInt(), 50);
    EXPECT_EQ(Stored("AppTop").toInt(), 60);
    EXPECT_EQ(Stored("AppWidth").toInt(), 1000);
    EXPECT_EQ(Stored("AppHeight").toInt(), 720);
    // The flag is stored as the text "0" or "1", hence the comparison as a string.
    EXPECT_EQ(Stored("AppMax").toString(), QStringLiteral("0"));
    EXPECT_EQ(Stored("DraftView").toInt(), 1) << "a view other than 1 or 9 is saved as 1";
    EXPECT_EQ(Stored("RosterSplitter").toInt(), 500) << "the splitter positions are saved too";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // Plays a second start of the program. The window goes first, then the shared state is reset
    // and set up again, so the place found by the next Open() must have come from the database and
    // not from memory.
    Main_Form::Destroy();
    Test_Support::Reset_Shared_State();
    Test_Support::Start_Application();
    EXPECT_EQ(Open().geometry(), QRect(50, 60, 1000, 720));
}

// Edges below zero are not written, so the values saved earlier stay. Width and height are saved
// regardless, which is why they are checked exactly while the edges are merely checked for not
// being the negative ones.
TEST_F(MainFormTest, ClosingOffTheTopOrLeftKeepsTheEdgesSavedBefore)
{
    Main_Form &form = Open();
    form.setGeometry(-10, -1, 700, 500);
    form.close();
    EXPECT_NE(Stored("AppLeft").toInt(), -10);
    EXPECT_NE(Stored("AppTop").toInt(), -1);
    EXPECT_EQ(Stored("AppWidth").toInt(), 700);
    EXPECT_EQ(Stored("AppHeight").toInt(), 500);
}

// The width alone says whether the window filled its screen: the screen under the pointer.
TEST_F(MainFormTest, ClosingAtTheFullWidthOfTheScreenUnderThePointerSavesItAsFilling)
{
    Main_Form &form = Open();
    // Some platforms ignore a request to move the pointer. The position is read back, and the test
    // is skipped if the pointer did not arrive, as the screen under it decides the outcome.
    QCursor::setPos(100, 100);
    if (QCursor::pos() != QPoint(100, 100))
        GTEST_SKIP() << "the platform does not move the pointer";
    // The width fills the screen and the height of 700 does not, so a true flag must have come
    // from the width.
    form.setGeometry(0, 0, 1600, 700);
    form.close();
    EXPECT_EQ(Stored("AppMax").toString(), QStringLiteral("1"));
}

TEST_F(MainFormTest, ClosingWithoutASettingsConnectionWritesNothingAndSaysNothing)
{
    // The settings file could not be opened at start-up: the user has been told once.
    Global_Module::SettingsDB->Close();
    // Cleared after the connection is closed and before the window opens, so that any message
    // found at the end belongs to the opening or the closing.
    Test_Support::Messages().Clear();
    Main_Form &form = Open();
    form.setGeometry(50, 60, 1000, 720);
    form.close();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
    EXPECT_EQ(Variables_Module::Program_Settings->AppWidth, 1000) << "the window's place is still taken";
}

// The record of calls is not emptied between the halves. That works because the first half has
// shown the call to be absent, so its presence at the end must come from the second window, opened
// with the flag set.
TEST_F(MainFormTest, ClosingClosesAnOpenCommissionerBoardOnly)
{
    Main_Form &form = Open();
    Variables_Module::Program_Settings->Commish_Open = false;
    form.close();
    EXPECT_FALSE(screens.Calls.contains(QStringLiteral("Close_Commish_Window")));
    Main_Form::Destroy();
    Variables_Module::Program_Settings->Commish_Open = true;
    Open().close();
    EXPECT_TRUE(screens.Calls.contains(QStringLiteral("Close_Commish_Window")));
}

// The outer width must match the usable width exactly, whereas top and bottom just have to stay
// inside the area.
TEST_F(MainFormTest, MoveToScreenOneFitsTheUsableArea)
{
    Main_Form &form = Open();
    Variables_Module::Program_Settings->ScalingFactor = 1.0;
    form.FileZoom();
    const QRect available = Utility_Functions::Available_Rect_Of_Main_Screen();
    // The window, frame included, spans the usable width and stays inside it.
    const QMargins frame = form.windowHandle()->frameMargins();
    const QRect outer = form.geometry().marginsAdded(frame);
    EXPECT_EQ(outer.left(), available.left());
    EXPECT_EQ(outer.width(), available.width());
    EXPECT_TRUE(available.contains(outer)) << outer.top() << " " << outer.bottom();
}

// The flag is put to false first so that a true value can have come from nothing but the
// maximising. The events are processed because the change of state may reach the window later than
// the call.
TEST_F(MainFormTest, MaximisingMarksTheWindowAsFilling)
{
    Main_Form &form = Open();
    Variables_Module::Program_Settings->AppMax = false;
    form.showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(Variables_Module::Program_Settings->AppMax);
}

// The account's PIN is a secret: masked, at most five letters or digits.
TEST_F(MainFormTest, PinFieldIsMaskedAndTakesFiveLettersOrDigits)
{
    Main_Form &form = Open();
    // The echo mode belongs to QLineEdit, so the editor has to be of that class. The cast gives
    // null for any other, and the ASSERT stops the test before the pointer is used.
    auto *pin = qobject_cast<QLineEdit *>(form.Get<Layout::TextArea>(QStringLiteral("txtPin"))->Editor());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
    pin->clear();
    // The keys are sent singly, as in typing, so the field can refuse one and accept the next. Of
    // the six here the last one, "3", no longer fits; in "1-2" below the hyphen is dropped and the
    // "2" after it still goes in.
    QTest::keyClicks(pin, QStringLiteral("a1b2c3"));
    EXPECT_EQ(pin->text(), QStringLiteral("a1b2c"));
    pin->clear();
    QTest::keyClicks(pin, QStringLiteral("1-2"));
    EXPECT_EQ(pin->text(), QStringLiteral("12")) << "punctuation is refused";
}

} // namespace
