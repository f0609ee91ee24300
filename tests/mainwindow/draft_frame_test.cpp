// The draft screen's frame on a loaded league: the splitter bars and their
// remembered places, the mode bar's looks and commands, the flag masks and
// the short name, and the player pane (detail strip, notes, projections).
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_test_support.h"
#include "controls/notespanel/cc_notes.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "mainwindow/draft/draft_cheat.h"
#include "mainwindow/draft/draft_panels.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form_ui.h"
#include "text_fit_probe.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <array>
#include <string>

namespace Draft_Board_Test {
namespace {

using Test_Support::Pickers;

// Hands back a reference to the settings object the screen code also uses, so a value written
// through it takes effect at once and stays until something overwrites it. The pointer is not
// tested for null, so the object must exist before the first call.
ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// Adds the frame round the board to the board fixture: a form of known size, the mode bar and the
// detail strip, plus helpers that reach the controls by name. Tests act through these controls and
// then read three places: the settings, the league, and the calls recorded in screens.
class Draft_Frame : public Board_Fixture {
protected:
    // Order matters here. With_Frame is set before the base set-up runs, and the form exists only
    // after it, so sizing and grid set-up come last.
    void SetUp() override
    {
        screens.With_Frame = true;
        Board_Fixture::SetUp();
        Main_Form &form = Form();
        form.resize(1400, 800);
        // While Initializing is on, bar moves are not written back to the settings, so building
        // the grids cannot disturb the remembered places.
        Settings().Initializing = true;
        Draft_Screen::Setup_Draft_Filter_Grid();
        Draft_Screen::Setup_Draft_Detail_Grid();
        Settings().Initializing = false;
        QApplication::processEvents();
        // Take returns the recorded calls and empties the record. Draining it here lets a test
        // compare its first Take with exactly the calls its own actions caused.
        screens.Take();
    }
    static Main_Form &Form() { return *Main_Form::Instance(); }
    // Index 0 is the bar under the top row, 1 to 3 are the inner bars between the panes, and 4 is
    // the right bar whose position the inner shares are measured against.
    static Layout::WindowSplitter &Bar(int index)
    {
        return Form().Need<Layout::WindowSplitter>(QStringLiteral("DraftSplitter"), index);
    }
    static ListBox &Mode_Bar() { return Form().Need<ListBox>(QStringLiteral("Draft_Filter_Grid")); }
    // Page 1 holds the board and page 0 the sheet, as the command table further down expects.
    static int Page() { return Form().Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel")).Value(); }
    // A left press on the middle of a mode bar cell.
    void Press(int row, int column) { Grid_Test::Click_Cell(Mode_Bar(), row, column); }
    // A bar let go where it stands.
    static void Release(int index) { Bar(index).Events.MouseUp(0, 0); }
    // Reads a switch back from the database instead of from the league in memory, so a test can
    // tell a saved change from one that lives only in this session. The column name is pasted into
    // the SQL text, so pass literals. A null reads as 0, the same as a switch that is off.
    int64_t Stored_Switch(const char *column)
    {
        return Shared()
            .Scalar(QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM Settings"))
            .toLongLong();
    }
};

// ------------------------------------------------------------ splitter bars

TEST(Draft_Splitter_Place, InnerBarsStandAtTheirSharesOfTheRightBar)
{
    struct Case {
        int64_t Reference, Percent, Place;
    };
    // Each expected place is the plain share plus 5, 6 or 7 pixels for 25, 50 or 75 percent. For
    // 1000 and 25 that is 250 + 5 = 255; for 500 and 75 it is 375 + 7 = 382.
    for (const Case c : {Case{1000, 25, 255}, Case{1000, 50, 506}, Case{1000, 75, 757}, Case{500, 25, 130},
                         Case{500, 50, 256}, Case{500, 75, 382}})
        EXPECT_EQ(Draft_Screen::Draft_Splitter_Place(c.Reference, c.Percent), c.Place)
            << c.Reference << " " << c.Percent;
}

// Follows one drag in two stages: moving bar 4 places the inner bars from the stored percentages,
// and letting it go turns the places they reached back into percentages.
TEST_F(Draft_Frame, DraggingTheRightBarKeepsTheInnerBarsInProportionAndReleasingCapturesThem)
{
    struct Case {
        int64_t Right;
        int64_t Places[3];
        int64_t Captured[3];
    };
    // The captured share is the place divided by bar 4's position, with the fraction cut off. At
    // 1000, 757 gives 75.7 and so 75. At 500 the few extra pixels weigh more: 130 gives 26, 256
    // gives 51.2 and so 51, 382 gives 76.4 and so 76.
    for (const Case &c :
         {Case{1000, {255, 506, 757}, {25, 50, 75}}, Case{500, {130, 256, 382}, {26, 51, 76}}}) {
        // The release of the previous case has overwritten these, so they are put back; otherwise
        // the second case would start from captured shares.
        Settings().DraftSplitter1 = 25;
        Settings().DraftSplitter2 = 50;
        Settings().DraftSplitter3 = 75;
        Bar(4).SetPosition(c.Right);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Bar(k).Position(), c.Places[k - 1]) << c.Right << " bar " << k;
        // The percentages change only at release.
        EXPECT_EQ(Settings().DraftSplitter1, 25);
        // Calls the bar's mouse-up handler directly, without a pointer. The bar was moved by
        // SetPosition, so this is the step that triggers the capture.
        Release(4);
        EXPECT_EQ(Settings().DraftSplitter4, c.Right);
        EXPECT_EQ(Settings().DraftSplitter1, c.Captured[0]);
        EXPECT_EQ(Settings().DraftSplitter2, c.Captured[1]);
        EXPECT_EQ(Settings().DraftSplitter3, c.Captured[2]);
    }
}

// The draft screen at the width the tables ask room of: the money pane's
// needs table and the player pane's projections, each with its columns'
// least widths, in a 1300-pixel window with the layout unlocked.
class Draft_Frame_Tables : public Draft_Frame {
protected:
    // The window gets its size before the tables are set up, and player 31 is shown so the
    // projections have contents to measure. The lock is lifted because a locked bar cannot be
    // grabbed, which would make the pointer drags below do nothing.
    void SetUp() override
    {
        Draft_Frame::SetUp();
        Form().resize(1300, 800);
        QApplication::processEvents();
        Draft_Panels::Setup_Draft_Needs_Grid();
        Draft_Panels::Setup_Target_Grid();
        Draft_Panels::Setup_Draft_Log_Grid();
        Draft_Screen::Show_Draft_Detail(31);
        Settings().DisplayLock = false;
        Form().UnLock_Display_Splitters();
        QApplication::processEvents();
        // Measured last, once the layout has settled, as the reference for every later check that
        // the log pane still follows bar 4.
        logGap = Bar(4).Position() - Right_Edge(*Pane(4));
    }
    // Panes run from left to right: 1 the goals, 2 the player, 3 the money, 4 the log. Pane k + 1
    // lies between bar k and bar k + 1.
    static QWidget *Pane(int k) { return &Form().Need<QWidget>(QStringLiteral("DraftCanvas%1").arg(k)); }
    // One past the last pixel, unlike QRect::right(), so a pane that exactly touches the next bar
    // has an edge equal to that bar's position.
    static int Right_Edge(const QWidget &w) { return w.x() + w.width(); }
    // Bar 4 dragged by the pointer to `place` and let go there.
    static void Drag_Right_Bar(int64_t place)
    {
        // The pointer moves by the distance still to go, so the bar's own left edge, not the
        // pointer, ends at the place. With the bar at 1000 and a place of 1190, the grab at x = 4
        // moves to x = 194.
        Layout::WindowSplitter &bar = Bar(4);
        const QPoint grab(4, 100);
        QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&bar, grab + QPoint(int(place - bar.Position()), 0));
        // The trip to global coordinates and back yields the grab point again, taken in the bar's
        // coordinates after it has moved with the pointer.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFromGlobal(bar.mapToGlobal(grab)));
    }
    // Inner bar k dragged by the pointer towards `place` and let go where it stops.
    static void Drag_Bar(int k, int64_t place)
    {
        // Works as the right bar's drag does, but the place is only a wish: tests pass 0 or 5000
        // to push a bar against whatever limit it has.
        Layout::WindowSplitter &bar = Bar(k);
        const QPoint grab(4, 40);
        QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&bar, grab + QPoint(int(place - bar.Position()), 0));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFromGlobal(bar.mapToGlobal(grab)));
    }
    // The remembered percentages, in contrast to Places below, which gives the pixels where the
    // bars stand now. The two can disagree, because tables that need room push bars off the places
    // their shares would give.
    static std::array<int64_t, 3> Shares()
    {
        return {Settings().DraftSplitter1, Settings().DraftSplitter2, Settings().DraftSplitter3};
    }
    static std::array<int64_t, 3> Places()
    {
        return {Bar(1).Position(), Bar(2).Position(), Bar(3).Position()};
    }
    // Faults of the pane row: a bar at or past its neighbour, a pane that is
    // not between its bars, a log pane that does not meet bar 4.
    std::string Row_Faults() const
    {
        // Faults are collected instead of stopping at the first, so a failure prints the state of
        // the whole row. An empty string means the row is in order.
        QStringList faults;
        for (int k = 1; k <= 3; ++k) {
            const int64_t next = Bar(k + 1).Position();
            // A bar whose right edge exactly meets the next bar passes; one pixel more is a fault.
            if (Bar(k).Position() + Bar(k).width() > next)
                faults << QStringLiteral("bar %1 at %2 runs into bar %3 at %4")
                              .arg(k)
                              .arg(Bar(k).Position())
                              .arg(k + 1)
                              .arg(next);
            const QWidget &pane = *Pane(k + 1);
            if (pane.x() < Bar(k).Position() + Bar(k).width() || Right_Edge(pane) > next)
                faults << QStringLiteral("pane %1 runs %2..%3 between bars at %4 and %5")
                              .arg(k + 1)
                              .arg(pane.x())
                              .arg(Right_Edge(pane))
                              .arg(Bar(k).Position())
                              .arg(next);
        }
        // Compared with the gap measured at set-up, not with zero, since the pane need not touch
        // the bar.
        if (Bar(4).Position() - Right_Edge(*Pane(4)) != logGap)
            faults << QStringLiteral("the log pane ends at %1, bar 4 stands at %2")
                          .arg(Right_Edge(*Pane(4)))
                          .arg(Bar(4).Position());
        return faults.join(QStringLiteral("; ")).toStdString();
    }
    // A table whose columns do not all show at their least widths.
    static bool Shows_Every_Column(const char *name)
    {
        // Returns true when the columns do show. Two things must hold: no column is narrower than
        // its least width, and all of them together fit the viewport, so none is pushed out of
        // sight. A table without columns passes too, so the grids must be set up first.
        const ListBox &table = Form().Need<ListBox>(QLatin1String(name));
        int width = 0;
        for (int c = 0; c < table.ColumnCount(); ++c) {
            if (table.WidthActual(c) < table.ColumnMinWidth(c))
                return false;
            width += table.WidthActual(c);
        }
        return width <= table.viewport()->width();
    }
    // Distance in pixels from the right edge of the log pane to bar 4, taken once in SetUp.
    int64_t logGap = 0;
};

// The tables borrow room of the outer panes, but the shares stored at release
// are those of the places the bars were given: 25, 50 and 75, as for any other
// drag. Wherever bar 4 can be dragged, both tables show.
TEST_F(Draft_Frame_Tables, DraggingTheRightBarKeepsTheBarsInOrderAndStoresTheSharesOfTheirPlaces)
{
    struct Case {
        int64_t Right;
        std::array<int64_t, 3> Captured;
    };
    // 1288 is the furthest right in this window, 1300 - 12. At these widths the 5 to 7 extra
    // pixels of a place stay below one percent, so cutting the fraction gives back 25, 50 and 75;
    // at 1190 the largest, 7 pixels, is about 0.6 percent.
    for (const Case &c : {Case{1190, {25, 50, 75}}, Case{1230, {25, 50, 75}}, Case{1288, {25, 50, 75}}}) {
        Settings().DraftSplitter1 = 25;
        Settings().DraftSplitter2 = 50;
        Settings().DraftSplitter3 = 75;
        Drag_Right_Bar(c.Right);
        // Stops the test if the bar was held short, because the checks below compute their
        // expected places from c.Right.
        ASSERT_EQ(Bar(4).Position(), c.Right);
        EXPECT_EQ(Settings().DraftSplitter4, c.Right);
        EXPECT_EQ(Row_Faults(), "") << c.Right;
        // The goals pane and the log pane lend, the inner panes borrow.
        EXPECT_LE(Bar(1).Position(), Draft_Screen::Draft_Splitter_Place(c.Right, 25)) << c.Right;
        EXPECT_GE(Bar(3).Position(), Draft_Screen::Draft_Splitter_Place(c.Right, 75)) << c.Right;
        EXPECT_TRUE(Shows_Every_Column("Draft_Target_Grid")) << c.Right;
        EXPECT_TRUE(Shows_Every_Column("Draft_Log_Grid")) << c.Right;
        EXPECT_TRUE(Shows_Every_Column("Projections_Grid")) << c.Right;
        EXPECT_TRUE(Shows_Every_Column("Draft_Needs_Grid")) << c.Right;
        // Row_Faults and the two place checks above allow the bars to stand off their shares; this
        // one makes sure that borrowed room does not leak into the stored percentages.
        EXPECT_EQ(Shares(), c.Captured) << c.Right;
    }
}

// Dragged far left, bar 4 stops where the panes reach the least widths the
// inner bars keep (each pane its table's columns, each column as wide as its
// caption or figures ask) and the mode bar the width its captions need,
// whatever shares the inner bars were left at.
TEST_F(Draft_Frame_Tables, TheRightBarDraggedFarLeftStopsWhereThePanesReachTheirLeastWidths)
{
    const ListBox &modeBar = Mode_Bar();
    // Measures with the font the mode bar draws its cells in, so the caption widths below are
    // comparable with the column widths.
    const QFontMetrics captions(modeBar.CellFont());
    // The second set is deliberately lopsided, with a narrow goals pane and hardly any log pane,
    // to show that the stop holds for uneven shares as well.
    for (const std::array<int64_t, 3> &shares :
         {std::array<int64_t, 3>{25, 50, 75}, std::array<int64_t, 3>{5, 40, 97}}) {
        SCOPED_TRACE(testing::Message() << "shares " << shares[0] << " " << shares[1] << " " << shares[2]);
        Settings().DraftSplitter1 = shares[0];
        Settings().DraftSplitter2 = shares[1];
        Settings().DraftSplitter3 = shares[2];
        // Starts both rounds from the far right, so the leftward drag covers the same ground
        // whatever the round before left behind.
        Drag_Right_Bar(1288);
        // 200 lies well beyond the stop, so the position read next is the limit itself and not the
        // place asked for.
        Drag_Right_Bar(200);
        const int64_t stop = Bar(4).Position();
        // Only a loose floor: the exact stop depends on font widths, so the checks that follow
        // test what it must guarantee and not a fixed number.
        EXPECT_GT(stop, 500);
        EXPECT_EQ(Row_Faults(), "");
        EXPECT_TRUE(Shows_Every_Column("Draft_Target_Grid"));
        EXPECT_TRUE(Shows_Every_Column("Projections_Grid"));
        EXPECT_TRUE(Shows_Every_Column("Draft_Needs_Grid"));
        EXPECT_TRUE(Shows_Every_Column("Draft_Log_Grid"));
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < modeBar.ColumnCount(); ++c)
                EXPECT_GE(modeBar.WidthActual(c), captions.horizontalAdvance(modeBar.Cell(row, c)))
                    << "mode bar caption " << modeBar.Cell(row, c).toStdString();
        // The stop is a place like any other: the bar goes on from it and comes back to it.
        Drag_Right_Bar(stop + 40);
        // Proves that the bar is not stuck at its limit. The next drag asks for 40 pixels less
        // than the stop and must end on the stop again.
        EXPECT_EQ(Bar(4).Position(), stop + 40);
        Drag_Right_Bar(stop - 40);
        EXPECT_EQ(Bar(4).Position(), stop);
    }
}

// Every bar as far as it goes: the right bar far left, bar 1 far left, bar 3
// far right. Each pane still shows its captions whole: "Progress" of the
// goals, the log's captions apart from one another, the tables' headings.
TEST_F(Draft_Frame_Tables, AtTheLeastWidthsTheBarsAllowEveryPaneShowsItsCaptionsWhole)
{
    // The panes need real contents before they are measured: an empty or hidden grid has no text
    // that could be cut and would pass for nothing.
    Draft_Panels::Fill_Draft_Target_Grid();
    Draft_Panels::Log_Grid().show();
    Draft_Panels::Log_Header().show();
    Draft_Screen::Display_Draft_Recalc_Mins();
    // Bar 4 goes first because moving it places the inner bars anew. Then bar 1 squeezes the
    // goals, bar 3 the log, and bar 2 the player pane; an earlier squeeze would be undone if bar 4
    // moved afterwards.
    Drag_Right_Bar(200);
    Drag_Bar(1, 0);
    Drag_Bar(3, 5000);
    Drag_Bar(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(Row_Faults(), "");
    const Draft_Ui &ui = Form().Ui().Draft;
    const std::pair<const char *, QWidget *> drawn[] = {{"goals", ui.Draft_Target_Grid->viewport()},
                                                        {"log captions", ui.Draft_Log_Header},
                                                        {"projections", ui.Projections_Grid->viewport()},
                                                        {"money captions", ui.Draft_Needs_Header}};
    // Each widget is probed for texts that do not fit where they are drawn. The failure message
    // names the pane and lists what was cut.
    for (const auto &[pane, widget] : drawn) {
        QStringList cut;
        for (const Text_Fit::Cut_Text &c : Text_Fit::Cut_Texts(widget))
            cut << c.Describe();
        EXPECT_TRUE(cut.isEmpty()) << pane << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
    // The captions of the log stand apart, each inside its own column.
    const ListBox &log = *ui.Draft_Log_Grid;
    for (int c = 0; c < log.ColumnCount(); ++c)
        EXPECT_GE(log.WidthActual(c), log.ColumnMinWidth(c)) << "log column " << c;
    // Least widths alone are not enough: columns that are wide enough could still run past the
    // right edge of the viewport.
    EXPECT_LE(log.TotalColumnWidth(), log.viewport()->width());
}

// A new user's draft screen fills the window, as the rosters and picks
// screens do: its right bar starts where theirs does, and each window brings
// it in to its own right edge, on a wide screen and a smaller one alike.
TEST_F(Draft_Frame_Tables, ANewUsersDraftPanesFillTheWindowAtEverySize)
{
    // Reads the factory value from the settings database, not from the live settings, which the
    // fixture may have changed. The key is bound as a parameter; a key without a row would read as
    // 0.
    const auto factory = [](const char *key) {
        return Global_Module::SettingsDB
            ->Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {QLatin1String(key)})
            .toLongLong();
    };
    // Both screens share one starting place. If only one of the two defaults were changed, this
    // line would fail before the layout checks.
    EXPECT_EQ(factory("DraftSplitter4"), factory("RosterSplitter"));
    // Describes a single 1920 by 1080 display, set before the screen is placed.
    displays.Rects = {QRect(0, 0, 1920, 1080)};
    Settings().DraftSplitter4 = factory("DraftSplitter4");
    Settings().Initializing = true;
    Draft_Screen::Setup_Draft_Screen();
    Settings().Initializing = false;
    // The return to 1920 matters: the bar brought in to 1428 for the 1440 window must go back out
    // to 1908, so the smaller window may not lower the remembered place for good.
    for (const int width : {1920, 1440, 1920}) {
        Form().resize(width, 1000);
        QApplication::processEvents();
        EXPECT_EQ(Bar(4).Position(), width - 12) << width;
        EXPECT_EQ(Right_Edge(*Pane(4)), width - 12 - logGap) << width;
        EXPECT_EQ(Row_Faults(), "") << width;
    }
}

// Each release turns places into percentages with the fraction cut off, so an error of one percent
// per drag would pile up. Forty releases, up to 1260, down to 1200 and back to 1230, would make
// such a drift plain.
TEST_F(Draft_Frame_Tables, DraggingTheRightBarInSmallStepsBackAndForthLeavesTheSharesAndPlaces)
{
    Settings().DraftSplitter1 = 25;
    Settings().DraftSplitter2 = 50;
    Settings().DraftSplitter3 = 75;
    Drag_Right_Bar(1230);
    // Taken after a first drag to 1230, so the final comparison is between two states reached in
    // the same way.
    const std::array<int64_t, 3> places = Places();
    std::vector<int64_t> steps;
    for (int64_t r = 1233; r <= 1260; r += 3)
        steps.push_back(r);
    for (int64_t r = 1257; r >= 1200; r -= 3)
        steps.push_back(r);
    for (int64_t r = 1203; r <= 1230; r += 3)
        steps.push_back(r);
    for (const int64_t r : steps) {
        Drag_Right_Bar(r);
        // A bar that did not arrive would make the later checks meaningless, so the test ends here
        // in that case.
        ASSERT_EQ(Bar(4).Position(), r);
        EXPECT_EQ(Shares(), (std::array<int64_t, 3>{25, 50, 75})) << "released at " << r;
        EXPECT_EQ(Row_Faults(), "") << r;
    }
    EXPECT_EQ(Places(), places) << "back at 1230, the bars stand where they stood";

    // A bar the user lets go keeps the place he gave it, room and all.
    const int64_t moneyBar = Bar(3).Position();
    Release(3);
    // Releasing an inner bar stores the place where it really stands, including borrowed room, as
    // a share of bar 4's 1230 with the fraction cut off. Bar 1 was not released, so its 25 stays.
    EXPECT_EQ(Settings().DraftSplitter3, int64_t(double(moneyBar) / 1230.0 * 100));
    EXPECT_EQ(Settings().DraftSplitter1, 25);
}

TEST_F(Draft_Frame, AReleaseWithTheRightBarAtOneHundredOrLessResetsThePercentages)
{
    // Values unlike the defaults, so that the reset to 25, 50 and 75 can be told from doing
    // nothing.
    Settings().DraftSplitter1 = 10;
    Settings().DraftSplitter2 = 20;
    Settings().DraftSplitter3 = 30;
    // 100 is the edge of the rule: the reset applies at exactly this position, and no share is
    // computed from it.
    Bar(4).SetPosition(100);
    Release(4);
    EXPECT_EQ(Settings().DraftSplitter1, 25);
    EXPECT_EQ(Settings().DraftSplitter2, 50);
    EXPECT_EQ(Settings().DraftSplitter3, 75);
}

TEST_F(Draft_Frame, StartUpPlacesTheBarsFromTheirRememberedPlacesAndLowersATooWideRightBar)
{
    Form().resize(1600, 900);
    ProgramSettingsClass &s = Settings();
    s.DraftSplitter0 = 260;
    s.DraftSplitter1 = 25;
    s.DraftSplitter2 = 50;
    s.DraftSplitter3 = 75;
    s.DraftSplitter4 = 3000; // wider than the 1600-pixel screen
    s.Initializing = true;
    Draft_Screen::Setup_Draft_Screen();
    s.Initializing = false;
    // The right bar is brought in to 12 pixels short of the form's width, 1600 - 12, and the
    // setting itself is lowered. The inner bars below are then placed from 1588 and not from the
    // stored 3000.
    EXPECT_EQ(s.DraftSplitter4, 1588);
    EXPECT_EQ(Bar(0).Position(), 260);
    EXPECT_EQ(Bar(1).Position(), Draft_Screen::Draft_Splitter_Place(1588, 25));
    EXPECT_EQ(Bar(3).Position(), Draft_Screen::Draft_Splitter_Place(1588, 75));
    // The least pane sizes follow the places: bar 2 at its left end leaves the
    // player pane 100 wide, bar 3 at its right end the log pane (no table set
    // up in either).
    const QWidget &row = *Bar(2).parentWidget();
    // The left end of the pane row in the form's coordinates; with the row's width added, far is
    // its right end. The limits below are measured from these two ends.
    const int64_t near = row.mapTo(&Form(), QPoint()).x();
    const int64_t far = near + row.width();
    const QWidget &player = Form().Need<QWidget>(QStringLiteral("DraftCanvas2"));
    const QWidget &log = Form().Need<QWidget>(QStringLiteral("DraftCanvas4"));
    // Both sides give how far bar 2 can still go left. If the player pane were 300 wide, the bar
    // would have 200 to go, leaving 100. The next line does the same at the right end, where the
    // bar's own width also takes room.
    EXPECT_EQ(Bar(2).Position() - (near + Bar(2).MinBeforeArea), player.width() - 100);
    EXPECT_EQ(far - Bar(3).width() - Bar(3).MinAfterArea - Bar(3).Position(), log.width() - 100);
    // Bar 4 keeps room for the panes and the mode bar's captions (see the drags below).
    EXPECT_GT(Bar(4).MinBeforeArea, 500);
}

// The same bar is moved twice. With Initializing on, nothing is stored and no grid is rebuilt;
// with it off, the move is stored at once, without waiting for a release.
TEST_F(Draft_Frame, MovesWhileTheWindowIsSetUpChangeNoSettingAndTheTopBarRebuildsTheTargets)
{
    ProgramSettingsClass &s = Settings();
    const int64_t before = s.DraftSplitter0;
    s.Initializing = true;
    Bar(0).SetPosition(Bar(0).Position() + 20);
    s.Initializing = false;
    EXPECT_EQ(s.DraftSplitter0, before);
    EXPECT_TRUE(screens.Take().isEmpty());

    // Heights before the move. The 30 pixels must all go to the goals pane, while the mode bar
    // keeps its height.
    const int pane = Form().Need<QWidget>(QStringLiteral("DraftCanvas1")).height();
    const int modeBar = Mode_Bar().height();
    Bar(0).SetPosition(Bar(0).Position() + 30);
    EXPECT_EQ(s.DraftSplitter0, Bar(0).Position());
    EXPECT_EQ(Form().Need<QWidget>(QStringLiteral("DraftCanvas1")).height(), pane + 30);
    EXPECT_EQ(Mode_Bar().height(), modeBar);
    // The order is part of the check: the grid is set up for its new height before it is filled.
    EXPECT_EQ(screens.Take(), QStringList({"Setup_Target_Grid", "Fill_Draft_Target_Grid"}));
}

TEST_F(Draft_Frame, ALockedLayoutCannotBeGrabbed)
{
    // Both states are tried on all five bars, so a hit test that gave the same answer whatever the
    // lock would fail in one of the rounds.
    for (const bool locked : {true, false}) {
        Settings().DisplayLock = locked;
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(Bar(i).Events.HitTest(1, 1, false), !locked) << i;
    }
}

// ------------------------------------------------------------------ mode bar

TEST_F(Draft_Frame, EveryCommandBringsItsViewForwardWithTheFillItCalls)
{
    // View is the Draft_Grid_Type the command leaves, Page the page in front, and Position the
    // position flag afterwards, which is 0 for commands that are not positions.
    struct Case {
        int Row, Column;
        const char *Caption;
        int64_t View;
        int Page;
        const char *Fill; // the grid's fill; nullptr when none
        int64_t Position;
    };
    // The order of the rows counts, since a view already in front is not filled again. Val$
    // follows Grid on purpose: it is no view of its own, so view 9 stays in front and the gridded
    // view is refilled.
    const Case cases[] = {
        {0, 21, "Top 500", 3, 1, "Fill_Draft_All_Grid(8,false)", 0},
        {0, 17, "PG", 6, 1, "Fill_Draft_Stat_Grid(13,false)", 1},
        {1, 20, "ALL", 6, 1, "Fill_Draft_Stat_Grid(13,false)", 8},
        {0, 15, "Cheat", 1, 0, "Fill_Draft_Cheat_Grid", 0},
        {1, 19, "PF", 6, 1, "Fill_Draft_Stat_Grid(13,false)", 6},
        {1, 13, "Grid", 9, 0, "Fill_Draft_Gridded_View", 0},
        {0, 30, "Val$", 9, 0, "Fill_Draft_Gridded_View", 0},
        {0, 20, "CT", 6, 1, "Fill_Draft_Stat_Grid(13,false)", 7},
    };
    for (const Case &c : cases) {
        // Checks the caption before pressing, so a cell that has moved to another column is
        // reported as such and not as a wrong command.
        ASSERT_EQ(Mode_Bar().Cell(c.Row, c.Column), QLatin1String(c.Caption));
        Press(c.Row, c.Column);
        const QStringList calls = screens.Take();
        EXPECT_EQ(League().Draft_Grid_Type, c.View) << c.Caption;
        EXPECT_EQ(Page(), c.Page) << c.Caption;
        EXPECT_EQ(Global_Module::Position_Draft_Flag, c.Position) << c.Caption;
        // Guards the indexed reads below and sets the expected order: the budget first, then the
        // view's own fill, and the selected player's detail last.
        ASSERT_GE(calls.size(), 3) << c.Caption;
        EXPECT_EQ(calls.at(0), QStringLiteral("Fill_Draft_Budget_Grid")) << c.Caption;
        EXPECT_EQ(calls.at(1), QLatin1String(c.Fill)) << c.Caption;
        // The player now selected on the board or the sheet is shown.
        const int64_t shown =
            c.Page == 1 ? Board().RowTag(Board().ListIndex()).toLongLong()
                        : Draft_Screen::Sheet()
                              .CellTag(int(Draft_Screen::Sheet().MyRow), int(Draft_Screen::Sheet().MyCol))
                              .toLongLong();
        // The fill decides which player is selected, so the expected index is read from the board
        // or the sheet after the press. The check that it is above 0 rules out an empty selection
        // that happens to match.
        EXPECT_EQ(calls.last(), QStringLiteral("Show_Draft_Detail(%1)").arg(shown)) << c.Caption;
        EXPECT_GT(shown, 0) << c.Caption;
    }
}

TEST_F(Draft_Frame, AViewAlreadyInFrontIsOnlyRepaintedAndAPositionIsRefilledEveryTime)
{
    // The first press brings the view forward and its calls are thrown away; only the second
    // press, on a view already in front, is judged.
    Press(0, 21);
    screens.Take();
    Press(0, 21);
    EXPECT_TRUE(screens.Take().isEmpty());

    Press(0, 17);
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Fill_Draft_Stat_Grid(13,false)")));
    Press(0, 17);
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Fill_Draft_Stat_Grid(13,false)")));

    Press(0, 15);
    screens.Take();
    // A leftover position flag must not survive a press on the sheet's button, even though that
    // press refills nothing.
    Global_Module::Position_Draft_Flag = 4;
    Press(1, 15); // "Sheet", the lower half of the same button
    EXPECT_TRUE(screens.Take().isEmpty());
    EXPECT_EQ(Global_Module::Position_Draft_Flag, 0);
}

// Each half of the four buttons has its own number in Draft_Display_Flag. The fill is expected to
// get the column the board holds after the press, which is why xColumn is read then and not
// beforehand.
TEST_F(Draft_Frame, ValueButtonsSetTheColumnShownAndRefillTheBoard)
{
    struct Case {
        int Row, Column;
        int64_t Shown;
    };
    for (const Case c : {Case{0, 27, 3}, Case{1, 27, 4}, Case{0, 28, 6}, Case{1, 28, 5}, Case{0, 29, 9},
                         Case{1, 29, 7}, Case{0, 30, 1}, Case{1, 30, 2}}) {
        Press(c.Row, c.Column);
        EXPECT_EQ(League().Draft_Display_Flag, c.Shown) << c.Row << "," << c.Column;
        EXPECT_TRUE(
            screens.Take().contains(QStringLiteral("Fill_Draft_Value_Grid(%1,false)").arg(Board().xColumn)));
    }
}

TEST_F(Draft_Frame, LogAndBudgetSwapTheSidePaneAndSaveTheChoiceWithoutRefillingTheBoards)
{
    // Uses isHidden, which reports the widget's own state; isVisible would also be false whenever
    // a parent is not on screen.
    auto visible = [](const char *name) { return !Form().Need<QWidget>(QLatin1String(name)).isHidden(); };
    Press(0, 34);
    // Compares the whole list, not just one entry, so an unwanted refill of the board would fail
    // here.
    EXPECT_EQ(screens.Take(), QStringList{QStringLiteral("Fill_Draft_Log_Grid(-1)")});
    EXPECT_TRUE(visible("Draft_Log_Grid") && visible("Draft_Log_Header"));
    EXPECT_FALSE(visible("Draft_Budget_Grid") || visible("Draft_Money_Grid"));
    EXPECT_TRUE(League().Draft_Log_Toggle);
    EXPECT_EQ(Stored_Switch("Draft_Log_Toggle"), 1);

    Press(1, 34);
    EXPECT_EQ(screens.Take(), QStringList{QStringLiteral("Fill_Draft_Budget_Grid")});
    EXPECT_FALSE(visible("Draft_Log_Grid") || visible("Draft_Log_Header"));
    EXPECT_TRUE(visible("Draft_Budget_Grid") && visible("Draft_Money_Grid"));
    EXPECT_FALSE(League().Draft_Log_Toggle);
    EXPECT_EQ(Stored_Switch("Draft_Log_Toggle"), 0);
    // The lit half follows the toggle: with the log off, the lower cell, Budget, is lit and the
    // upper one is not.
    EXPECT_TRUE(Draft_Screen::Draft_Filter_Look(1, 34).Lit);
    EXPECT_FALSE(Draft_Screen::Draft_Filter_Look(0, 34).Lit);
}

TEST_F(Draft_Frame, SpacersAndTheBlankCellOnlyRepaintTheBarAndFindDoesNothingOnTheBoard)
{
    for (const auto &[row, column] :
         {std::pair{0, 3}, std::pair{1, 21}, std::pair{0, 22}, std::pair{1, 33}}) {
        Press(row, column);
        EXPECT_TRUE(screens.Take().isEmpty()) << row << "," << column;
    }
    // The Find check below holds for the board page, so the test first makes sure that the board
    // is in front.
    ASSERT_EQ(Page(), 1);
    Press(0, 11);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
    // Tiers and Set change nothing off the cheat sheet, but still refill.
    const bool tiers = League().Draft_Show_Tiers;
    Press(0, 32);
    Press(1, 32);
    EXPECT_EQ(League().Draft_Show_Tiers, tiers);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
    // Two presses, two refills: one from Tiers and one from Set, although neither changed the
    // switch or opened a dialog.
    EXPECT_EQ(screens.Take().filter(QStringLiteral("Fill_Draft_Value_Grid")).size(), 2);
    // A press on the mode bar is a command, so neither of its rows may stay selected afterwards.
    EXPECT_TRUE(Mode_Bar().Selected(0) == false && Mode_Bar().Selected(1) == false);
}

TEST_F(Draft_Frame, FindOnTheCheatSheetSearchesTheChosenPlayerInHisColumn)
{
    Press(0, 15);
    screens.Take();
    // Prepares two answers, used in turn: the first Find returns a player, the second is
    // cancelled.
    Pickers().Found_Players = {Dialogs::Found_Player{12, 15}, std::nullopt};
    Press(0, 11);
    EXPECT_EQ(screens.Take(), QStringList{QStringLiteral("Search_Draft_Grid(12,15,15)")});
    EXPECT_EQ(League().Selected_Index, 0);
    // The lower half of the Find button takes the cancelled answer: no search is made and the
    // selected index stays as it was.
    Press(1, 11);
    EXPECT_TRUE(screens.Take().isEmpty());
    EXPECT_EQ(League().Selected_Index, 0);
    // On the sheet, Tiers switches the colouring and is saved; Set opens the editor of the view.
    const bool tiers = League().Draft_Show_Tiers;
    Press(0, 32);
    EXPECT_EQ(League().Draft_Show_Tiers, !tiers);
    // The expected value comes from the state before the press, so the check holds whichever way
    // the switch stood at the start.
    EXPECT_EQ(Stored_Switch("Draft_Show_Tiers"), tiers ? 0 : 1);
    // The cheat sheet is view 1, which is the number the editor is expected to be opened with.
    Press(1, 32);
    EXPECT_TRUE(Pickers().Asked.contains(QStringLiteral("Tiers 1")));
}

TEST_F(Draft_Frame, FifteenManRosterSwitchesThePoolAndStatusesAndSavesThem)
{
    // Every switch starts opposite to what the press should leave, so a switch that was not
    // touched shows up as a failure.
    LeagueClass &league = League();
    league.Draft_Show_FA = true;
    league.Draft_Show_AAA = true;
    league.Draft_Show_Regular = false;
    league.Draft_Show_DL = false;
    league.Selected_Pool = 5;
    // A made-up caption, so that finding "Pool" afterwards proves the press rewrote the cell.
    Mode_Bar().SetCell(0, 0, QStringLiteral("XYZ"));
    Press(0, 2);
    EXPECT_TRUE(league.Draft_Show_12_Man && league.Draft_Show_Regular && league.Draft_Show_DL);
    EXPECT_FALSE(league.Draft_Show_FA || league.Draft_Show_AAA);
    EXPECT_EQ(Mode_Bar().Cell(0, 0), QStringLiteral("Pool"));
    // 37 is the value that counts as the league's own pool, the one for which the pool cell reads
    // "Pool" and stays unlit.
    EXPECT_EQ(league.Selected_Pool, 37);
    EXPECT_EQ(Stored_Switch("Draft_Show_12_Man"), 1);
    EXPECT_EQ(Stored_Switch("Draft_Show_DL"), 1);
    EXPECT_EQ(Stored_Switch("Draft_Show_AAA"), 0);
    EXPECT_EQ(Stored_Switch("Draft_Show_FA"), 0);

    // Switching +FA on switches (15R) off; switching it off leaves (15R) alone.
    Press(0, 1);
    EXPECT_TRUE(league.Draft_Show_FA);
    EXPECT_FALSE(league.Draft_Show_12_Man);
    EXPECT_EQ(Stored_Switch("Draft_Show_12_Man"), 0);
    // Set by hand because the press before has just switched it off. FA is on at this point, so
    // the next press is the one that switches FA off.
    league.Draft_Show_12_Man = true;
    Press(0, 1);
    EXPECT_TRUE(league.Draft_Show_12_Man);
    // Active is switched but never saved.
    Press(1, 0);
    EXPECT_FALSE(league.Draft_Show_Regular);
}

// The press writes several columns. If each were saved on its own, those written before the
// refused one would stay behind; the zeros set first would then show a 1.
TEST_F(Draft_Frame, AClicksSwitchesAreSavedTogetherOrNotAtAll)
{
    Sql(QStringLiteral("UPDATE Settings SET Draft_Show_12_Man = 0, Draft_Show_DL = 0"));
    // The trigger makes SQLite refuse any update of this one column. RAISE(ABORT) undoes only the
    // failing statement, so the earlier writes are gone only if the save rolls back as a whole.
    Sql(QStringLiteral("CREATE TRIGGER LeagueDB.refuse_fa BEFORE UPDATE OF Draft_Show_FA ON Settings "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    League().Draft_Show_12_Man = false;
    Press(0, 2);
    EXPECT_TRUE(
        Test_Support::Messages().Contains(QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    EXPECT_EQ(Stored_Switch("Draft_Show_12_Man"), 0);
    EXPECT_EQ(Stored_Switch("Draft_Show_DL"), 0);
    // The click itself still took effect for this session.
    EXPECT_TRUE(League().Draft_Show_12_Man);
}

TEST_F(Draft_Frame, ThePoolCellShowsThePoolChosenAndAnyOtherThanTheLeaguesSwitchesFifteenManOff)
{
    // Chosen is the dialog's answer, empty when it is cancelled, and Before is the pool in force
    // until then.
    struct Case {
        std::optional<int64_t> Chosen;
        int64_t Before;
        const char *Caption;
        bool Twelve_Man_After;
    };
    // A null caption stands for a pool that is a single team: for 1, the expected text is taken
    // from that team's short city name.
    const Case cases[] = {
        {33, 37, "East", false},
        {37, 51, "Pool", true},
        {std::nullopt, 34, "West", false}, // cancelled: the caption follows the pool as it was
        {1, 37, nullptr, false},
    };
    for (const Case &c : cases) {
        // Set anew for each case: the press changes both, and the switch must be on beforehand for
        // its switching off to be seen.
        League().Selected_Pool = c.Before;
        League().Draft_Show_12_Man = true;
        Pickers().Pools = {c.Chosen};
        Press(0, 0);
        const QString expected =
            c.Caption ? QLatin1String(c.Caption) : Global_Module::NBA_Teams.at(1)->City_Short;
        EXPECT_EQ(Mode_Bar().Cell(0, 0), expected);
        EXPECT_EQ(League().Draft_Show_12_Man, c.Twelve_Man_After) << expected.toStdString();
        // The cell is lit for any pool other than 37, whether that pool was just chosen or kept
        // after a cancel.
        EXPECT_EQ(Draft_Screen::Draft_Filter_Look(0, 0).Lit, League().Selected_Pool != 37);
    }
}

TEST_F(Draft_Frame, FlagButtonsBuildTheMasksAndTheAllCellSwapsItsCaptionAndTag)
{
    // Columns 4 to 8 carry flags 1 to 5 in the upper row and 6 to 10 in the lower. Flags 1 to 6
    // give the letters A to F and 7 to 10 give G to J, so 1, 3, 6, 7 and 10 become "ACF" and "GJ".
    Press(0, 4); // flag 1
    Press(0, 6); // flag 3
    Press(1, 4); // flag 6
    Press(1, 5); // flag 7
    Press(1, 8); // flag 10
    EXPECT_EQ(Form().FlagsMaskAF, QStringLiteral("ACF"));
    EXPECT_EQ(Form().FlagsMaskGJ, QStringLiteral("GJ"));

    Press(0, 9);
    EXPECT_EQ(Mode_Bar().Cell(0, 9), QStringLiteral("All Flags"));
    EXPECT_EQ(Form().FlagsMaskAF + Form().FlagsMaskGJ, QStringLiteral("ABCDEFGHIJ"));
    // One flag switched off leaves the caption; the next click clears all ten.
    Press(0, 5);
    EXPECT_EQ(Mode_Bar().Cell(0, 9), QStringLiteral("All Flags"));
    // What the cell does next goes by its caption and not by the flags: with nine flags still on,
    // it clears instead of completing the set.
    Press(0, 9);
    EXPECT_EQ(Mode_Bar().Cell(0, 9), QStringLiteral("No Flags"));
    EXPECT_TRUE(Form().FlagsMaskAF.isEmpty() && Form().FlagsMaskGJ.isEmpty());

    Press(1, 9);
    EXPECT_TRUE(League().Draft_Filter_Flags);
}

// Draft_Filter_Look works out a cell's colours from the shared state each time it is asked, so the
// test sets that state directly and presses nothing.
TEST_F(Draft_Frame, CellsLightFromTheSharedState)
{
    using Draft_Screen::Draft_Filter_Look;
    const Colour blue = Settings().ColorBlueHighlight;
    auto lit = [](int row, int column) { return Draft_Filter_Look(row, column).Lit; };

    League().Selected_Pool = 37;
    EXPECT_FALSE(lit(0, 0));
    EXPECT_EQ(Draft_Filter_Look(0, 0).Caption, Colour(0x000000));
    League().Selected_Pool = 33;
    EXPECT_EQ(Draft_Filter_Look(0, 0).Fill, blue);
    EXPECT_EQ(Draft_Filter_Look(0, 0).Caption, Colour(0xFFFFFF));

    const std::pair<int, int> positions[] = {{0, 17}, {0, 18}, {0, 19}, {1, 17},
                                             {1, 18}, {1, 19}, {0, 20}, {1, 20}};
    // 0 means no position and lights none of the eight cells; 8 lights ALL, in the lower row of
    // column 20, and nothing else.
    for (int64_t flag : {0, 8}) {
        Global_Module::Position_Draft_Flag = flag;
        for (const auto &[row, column] : positions)
            EXPECT_EQ(lit(row, column), flag == 8 && row == 1 && column == 20) << flag << " " << column;
    }
    // 8 belongs to none of the eight value buttons, so none of them may light.
    League().Draft_Display_Flag = 8;
    for (int column = 27; column <= 30; ++column)
        EXPECT_FALSE(lit(0, column) || lit(1, column)) << column;
    // Neither view has a button of its own among these three columns, whose views are 9, 1 and 3.
    for (int64_t view : {2, 6}) {
        League().Draft_Grid_Type = view;
        for (int column : {13, 15, 21})
            EXPECT_FALSE(lit(0, column) || lit(1, column)) << view << " " << column;
    }
    // Grid takes both halves of its button, so the two cells light together.
    League().Draft_Grid_Type = 9;
    EXPECT_TRUE(lit(0, 13) && lit(1, 13));

    // Flag cells: a marker below the top line in row 0, white above the bottom line in row 1.
    Global_Module::Flags_Selected.fill(false);
    // Flag 3 sits in the upper row, 6 and 7 in the lower. Flag 2, at row 0 and column 5, stays off
    // and serves as the comparison.
    Global_Module::Flags_Selected[3] = true;
    Global_Module::Flags_Selected[6] = true;
    Global_Module::Flags_Selected[7] = true;
    EXPECT_EQ(Draft_Filter_Look(0, 6).Fill, Colour(0x3368B6));
    EXPECT_EQ(Draft_Filter_Look(0, 6).Caption, Colour(0xFFFFFF));
    EXPECT_EQ(Draft_Filter_Look(1, 4).Fill, Colour(0xA0C2F4));
    EXPECT_EQ(Draft_Filter_Look(1, 4).Caption, Colour(0x101010));
    EXPECT_EQ(Draft_Filter_Look(1, 5).Fill, Colour(0xFFFFFF));
    EXPECT_EQ(Draft_Filter_Look(1, 5).Caption, Colour(0x0000BB));
    EXPECT_EQ(Draft_Filter_Look(0, 5).Fill, Colour(0xE8E6E4));

    // Painted: flag 3's cell keeps its unlit top line above the marker.
    League().Draft_Show_Flag_Hotkeys = true;
    QApplication::processEvents();
    // Checks the painting and not only the computed look. The pixel at the cell's very top must be
    // the line, and the one five rows further down the fill.
    const QRect cell = Mode_Bar().CellRect(0, 6);
    const QImage image = Mode_Bar().viewport()->grab().toImage();
    EXPECT_EQ(Colour::FromQColor(image.pixelColor(cell.left() + 3, cell.top())), Colour(0x606060));
    EXPECT_EQ(Colour::FromQColor(image.pixelColor(cell.left() + 3, cell.top() + 5)), Colour(0x3368B6));
    const QRect off = Mode_Bar().CellRect(0, 5);
    EXPECT_EQ(Colour::FromQColor(image.pixelColor(off.left() + 3, off.top() + 5)), Colour(0xE8E6E4));
}

TEST_F(Draft_Frame, FlagNineCaptionFollowsItsFlagInCapitalsOrTitleCase)
{
    // The cell's text is changed while the bar is painted, so each check needs a grab first;
    // reading the cell straight after setting the flag would still give the old text.
    Mode_Bar().SetCell(1, 7, QStringLiteral("LONG SHOT"));
    Global_Module::Flags_Selected[9] = false;
    Mode_Bar().viewport()->grab();
    EXPECT_EQ(Mode_Bar().Cell(1, 7), QStringLiteral("Long Shot"));
    Global_Module::Flags_Selected[9] = true;
    Mode_Bar().viewport()->grab();
    EXPECT_EQ(Mode_Bar().Cell(1, 7), QStringLiteral("LONG SHOT"));
}

// ------------------------------------------------------- masks and the name

TEST(Draft_Flag_Masks, SelectedFlagsGiveTheirLettersInOrder)
{
    struct Case {
        std::vector<int> On;
        const char *AF;
        const char *GJ;
    };
    // The case with flag 6 alone tests the border between the two masks: it belongs to A to F and
    // must leave the second mask empty.
    const Case cases[] = {
        {{}, "", ""},
        {{1, 3, 6, 7, 10}, "ACF", "GJ"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "ABCDEF", "GHIJ"},
        {{6}, "F", ""},
    };
    for (const Case &c : cases) {
        Global_Module::Flags_Selected.fill(false);
        // Flags are numbered from 1, so the flag number is used directly as the index.
        for (int n : c.On)
            Global_Module::Flags_Selected.at(size_t(n)) = true;
        EXPECT_EQ(Draft_Screen::Get_Selected_AF_Flags(), QLatin1String(c.AF));
        EXPECT_EQ(Draft_Screen::Get_Selected_GJ_Flags(), QLatin1String(c.GJ));
    }
    // The flags are global, so they are cleared to keep the last case from reaching the tests that
    // run afterwards.
    Global_Module::Flags_Selected.fill(false);
}

TEST(Draft_Short_Name, TheNameIsCutAtTheFirstBlankFromTheComma)
{
    // The search for a blank starts at the comma, or at the beginning when there is none. "Harden,
    // James  HOU" has its blank right after the comma and gives "Harden,"; without that blank, the
    // cut comes after James. A text with no blank is kept whole.
    const std::pair<const char *, const char *> cases[] = {
        {"Harden, James  HOU", "Harden,"},     {"James Harden HOU", "James"}, {"Nene", "Nene"}, {"", ""},
        {"Harden,James  HOU", "Harden,James"},
    };
    for (const auto &[text, name] : cases)
        EXPECT_EQ(Draft_Screen::Get_Selected_PlayerName(QLatin1String(text)), QLatin1String(name)) << text;
}

// ------------------------------------------------------------- player pane

TEST_F(Draft_Frame, ThePlayerPaneShowsTheDetailNotesAndFourSeasonsOfAPlayer)
{
    // Status 2 is what the strip shows as INACT. The accented letter checks that notes come
    // through the database and the pane unchanged.
    Sql(QStringLiteral("UPDATE Players SET Age = 25, Status = 2, Notes = 'Gère bien', News = '', "
                       "Expert = 'Strong' WHERE PlayerIndex = 31"));
    // Adds the three past seasons to the current one, so that none of the four lines falls back to
    // a placeholder.
    for (int season = 2018; season <= 2020; ++season)
        Sql(QStringLiteral("INSERT INTO bstats%1 (StatIndex, GP, APG, SPG) VALUES (31, 70, 5.25, 1.5)")
                .arg(season));
    // The notes are scrolled down first, so the later check for 0 proves that showing a player
    // returns them to the top. The maximum is raised beforehand because a scroll bar holds its
    // value within its range.
    ccNotes &notes = Form().Need<ccNotes>(QStringLiteral("ccNotes3"));
    notes.NotesScrollBar()->setMaximum(100);
    notes.NotesScrollBar()->setValue(40);
    Draft_Screen::Show_Draft_Detail(31);

    ListBox &strip = Form().Need<ListBox>(QStringLiteral("Draft_Detail_Grid"));
    EXPECT_EQ(strip.Cell(0, 0), QStringLiteral("Player 31  FA"));
    EXPECT_EQ(strip.Cell(0, 3), QStringLiteral("INACT"));
    EXPECT_EQ(Settings().MasterIndex, 31);
    EXPECT_EQ(Settings().PositionStore, strip.Cell(0, 1));
    EXPECT_EQ(notes.NoteUser, QStringLiteral("Gère bien"));
    EXPECT_TRUE(notes.NoteNews.isEmpty());
    EXPECT_EQ(notes.NoteExpert, QStringLiteral("Strong"));
    EXPECT_EQ(notes.NotesScrollBar()->value(), 0);

    ListBox &table = Form().Need<ListBox>(QStringLiteral("Projections_Grid"));
    // A caption row and four seasons, oldest first. The ages count up to the current one: with age
    // 25, the lines read 22, 23, 24 and 25.
    ASSERT_EQ(table.ListCount(), 5);
    EXPECT_EQ(table.Cell(0, 9), QStringLiteral("val$"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(table.Cell(n, 0), QString::number(21 + n)) << n;
    // Assists before steals, as the captions read.
    EXPECT_EQ(table.Cell(3, 1), QStringLiteral("70"));
    // The stored 5.25 is shown with one decimal as 5.3, so a half is rounded up.
    EXPECT_EQ(table.Cell(3, 5), QStringLiteral("5.3"));
    EXPECT_EQ(table.Cell(3, 6), QStringLiteral("1.5"));
    // The current season's value of player 31 is 100 - 62.
    EXPECT_EQ(table.Cell(4, 9), QStringLiteral("38.00"));
    EXPECT_EQ(table.Cell(4, 10), QStringLiteral("41.80"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // The free agent's name is on green, the inactive status on red.
    QApplication::processEvents();
    const QImage image = strip.viewport()->grab().toImage();
    // Samples the bottom pixel row close to the cells' sides, where the ground colour shows and
    // not the lettering.
    const int bottom = strip.CellRect(0, 0).bottom();
    EXPECT_EQ(Colour::FromQColor(image.pixelColor(strip.CellRect(0, 0).left() + 1, bottom)),
              Colour(0x288E28));
    EXPECT_EQ(Colour::FromQColor(image.pixelColor(strip.CellRect(0, 3).right() - 1, bottom)),
              Colour(0xC00808));
}

TEST_F(Draft_Frame, NoPlayerEmptiesThePaneAndShowsThePlaceholderSeasons)
{
    // A player is shown first, so that the pane has something to lose when index 0 is passed.
    Draft_Screen::Show_Draft_Detail(31);
    Draft_Screen::Show_Draft_Detail(0);
    ListBox &strip = Form().Need<ListBox>(QStringLiteral("Draft_Detail_Grid"));
    for (int column = 0; column < 4; ++column)
        EXPECT_TRUE(strip.Cell(0, column).isEmpty());
    EXPECT_EQ(Settings().MasterIndex, 0);
    EXPECT_TRUE(Settings().PositionStore.isEmpty());
    const ccNotes &notes = Form().Need<ccNotes>(QStringLiteral("ccNotes3"));
    EXPECT_TRUE(notes.NoteUser.isEmpty() && notes.NoteExpert.isEmpty());
    ListBox &table = Form().Need<ListBox>(QStringLiteral("Projections_Grid"));
    for (int n = 1; n <= 4; ++n) {
        // Placeholder lines count 26 to 29 whoever was shown before, so nothing of player 31's
        // ages may be left over.
        EXPECT_EQ(table.Cell(n, 0), QString::number(25 + n));
        EXPECT_EQ(table.Cell(n, 1), QStringLiteral("0"));
        EXPECT_EQ(table.Cell(n, 5), QStringLiteral("0.0"));
        EXPECT_EQ(table.Cell(n, 10), QStringLiteral("0.00"));
    }
}

TEST_F(Draft_Frame, AMissingSeasonShowsItsPlaceholderAloneAndMoneyIsRoundedToTheBidStep)
{
    for (int season : {2018, 2020})
        Sql(QStringLiteral("INSERT INTO bstats%1 (StatIndex, GP) VALUES (4, 60)").arg(season));
    // Removes a whole season's table, not just the player's row. The failed lookup must stay
    // silent, which the last check on the messages confirms.
    Sql(QStringLiteral("DROP TABLE bstats2019"));
    Sql(QStringLiteral("UPDATE bstats2021 SET Value = 10.3, Inflated = 10.8 WHERE StatIndex = 4"));
    // Rounding applies with this switch on. With a step of 0.5, the value 10.3 becomes 10.50 and
    // the inflated 10.8 becomes 11.00.
    League().Bid_Increment_Round = true;
    League().Bid_Increment = 0.5f;
    Draft_Screen::Show_Draft_Detail(4);
    ListBox &table = Form().Need<ListBox>(QStringLiteral("Projections_Grid"));
    EXPECT_EQ(table.Cell(2, 0), QStringLiteral("27")); // 2019, the placeholder line
    EXPECT_EQ(table.Cell(1, 0), QString::number(20 + 4 - 3));
    EXPECT_EQ(table.Cell(4, 9), QStringLiteral("10.50"));
    EXPECT_EQ(table.Cell(4, 10), QStringLiteral("11.00"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Draft_Frame, AClickOnTheProjectionsGoesToTheRostersScreen)
{
    // Starts from another page than 1, so that the change to the rosters page can be seen.
    Form().Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(3);
    Form().Set_ToolBar_Buttons(true);
    ListBox &table = Form().Need<ListBox>(QStringLiteral("Projections_Grid"));
    Draft_Screen::Show_Draft_Detail(4);
    EXPECT_TRUE(table.Events.MouseDown(5, 2));
    EXPECT_EQ(Form().Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).Value(), 1);
    // The click is used up by the change of screen, so no row of the table may remain selected.
    EXPECT_EQ(table.SelCount(), 0);
}

} // namespace
} // namespace Draft_Board_Test
