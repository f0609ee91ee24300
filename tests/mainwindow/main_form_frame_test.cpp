/*
 * Checks the frame of the main window: where its toolbar, panel and status bar stand, what the
 * status bar says, and how the splitters move, lock and drag. Each test opens the window through
 * the fixture, changes its size, a global setting or the league's inflation, and then triggers the
 * matching update. Results are read from the controls themselves or from the calls the recording
 * screens collected. Settings and league data are reached through globals, so the order of change,
 * update and check matters within a test.
 */
#include "main_form_fixture.h"
#include "app/program_settings_class.h"
#include "data/league_class.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"

#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Adds geometry helpers that work in the coordinates of the window's content, so the expected
// numbers do not depend on the height of the menu bar.
class MainFrameTest : public MainFormFixture {
protected:
    QRect In_Window(Main_Form &form, const char *name)
    {
        // Mapping the control's own origin to the content gives the same kind of rectangle however
        // deeply the control is nested. The name must exist, because the result is used without a
        // check.
        QWidget *w = form.Control(QString::fromLatin1(name));
        return QRect(w->mapTo(form.Content(), QPoint()), w->size());
    }
    // Sizes the window so that its content, below the menu bar, is width by height.
    void Content_Size(Main_Form &form, int width, int height)
    {
        // The difference between form and content height is what the menu bar takes. If that were
        // 24, asking for 590 would resize the form to 614.
        form.resize(width, height + form.height() - form.Content()->height());
        QApplication::processEvents();
    }
};

TEST_F(MainFrameTest, FrameStandsAtItsDesignedSizeAndFollowsTheWindow)
{
    Main_Form &form = Open();
    // At this size the parts stack up exactly: the panel ends at 54 + 513 = 567, and the status
    // bar at 568 + 22 = 590.
    Content_Size(form, 940, 590);
    EXPECT_EQ(In_Window(form, "mainToolBar"), QRect(0, 0, 940, 52));
    EXPECT_EQ(In_Window(form, "Program_Panel"), QRect(0, 54, 940, 513));
    EXPECT_EQ(In_Window(form, "Status_Bar"), QRect(0, 568, 940, 22));
    Content_Size(form, 1040, 690);
    EXPECT_EQ(In_Window(form, "mainToolBar"), QRect(0, 0, 1040, 52));
    // The extra 100 in height goes to the panel alone, 513 to 613. The toolbar stays 52 high and
    // the status bar moves down to 668, again ending at the bottom edge, 690.
    EXPECT_EQ(In_Window(form, "Program_Panel"), QRect(0, 54, 1040, 613));
    EXPECT_EQ(In_Window(form, "Status_Bar"), QRect(0, 668, 1040, 22));
    // A control anchored to the top left keeps its place; the league's background grows.
    EXPECT_EQ(In_Window(form, "LeaguePagePanel"), QRect(168, 88, 430, 357));
    EXPECT_EQ(In_Window(form, "BackCanvasLeague"), QRect(0, 54, 1040, 613));
}

TEST_F(MainFrameTest, StatusBarShowsTheInflation)
{
    Main_Form &form = Open();
    StatusBar &bar = *form.Status_Bar();
    ASSERT_EQ(bar.partCount(), 9);
    EXPECT_EQ(bar.PartsWidth(), (std::vector<int64_t>{110, 50, 80, 50, 80, 50, 110, 160, 0}));
    EXPECT_EQ(bar.PartsText().at(0), QStringLiteral("Inflation: "));
    EXPECT_EQ(bar.PartsText().at(1), QStringLiteral("0.0%"));
    EXPECT_EQ(bar.PartsAlign().at(0), 2);
    EXPECT_EQ(bar.Style, 4);
    EXPECT_FALSE(bar.ShowSeparators);
    // The figure is (factor - 1) * 100 with one decimal: 1.125 gives 12.5% and 0.97 gives -3.0%.
    // With 0.99999 the result is about -0.001, which must round to "0.0%" without a minus sign.
    struct Case {
        float Factor;
        const char *Text;
    } const cases[] = {
        {1.125f, "12.5%"}, {0.97f, "-3.0%"}, {1.0f, "0.0%"}, {0.99999f, "0.0%"}, {2.5f, "150.0%"}};
    for (const Case &c : cases) {
        Global_Module::League_Info->Inflation_Total = c.Factor;
        form.Update_Status_Bar();
        EXPECT_EQ(bar.PartsText().at(1), QString::fromLatin1(c.Text));
    }
    // The factor lives in global league data, so it is put back before the rest of the test.
    Global_Module::League_Info->Inflation_Total = 1;
    // A click on the bar changes nothing.
    const QStringList before = bar.PartsText();
    bar.MouseDown(30, 5);
    EXPECT_EQ(bar.PartsText(), before);
    // Widening the window widens only the last part.
    form.resize(form.width() + 200, form.height());
    QApplication::processEvents();
    // Index 7 is the part just before the last one, so its width shows whether the extra 200
    // leaked into a fixed part.
    EXPECT_EQ(bar.PartsWidth().at(7), 160);
}

// Every part shows its whole text at the screen widths the program is used
// at, the inflation figure included however long it is: the longest is that
// of a factor at the far end of what the figure can hold.
TEST_F(MainFrameTest, StatusBarPartsShowTheirWholeText)
{
    Main_Form &form = Open();
    StatusBar &bar = *form.Status_Bar();
    QFont font = bar.font();
    // Measures at the size the bar uses for its text, and against the bar itself, so the widths
    // match its screen resolution.
    font.setPointSizeF(bar.TextSize);
    const QFontMetricsF metrics(font, &bar);
    // The two extremes have the same digits, so the minus sign makes the negative one the longer
    // text.
    struct Case {
        float Factor;
        const char *What;
    } const cases[] = {
        {1.0f, "no inflation"},
        {2.5f, "150.0%"},
        {0.8333f, "-16.7%: the improved method deflates"},
        {0.0f, "-100.0%: every team full"},
        {31.253f, "3025.3%"},
        {-std::numeric_limits<float>::max(), "the longest figure"},
        {std::numeric_limits<float>::max(), "the largest figure"},
    };
    for (const QSize screen : {QSize(1440, 900), QSize(1920, 1080)}) {
        Content_Size(form, screen.width(), screen.height() - 80);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << screen.width() << " wide, " << c.What);
            Global_Module::League_Info->Inflation_Total = c.Factor;
            form.Update_Status_Bar();
            QApplication::processEvents();
            const std::vector<int64_t> &widths = bar.PartsWidth();
            int64_t left = 0;
            // Stops one short of the end: with nine parts it checks 0 to 7 and leaves out the
            // last, which has no fixed width.
            for (int64_t part = 0; part + 1 < bar.partCount(); ++part) {
                const QString &text = bar.PartsText().at(part);
                // Four points of each part are not available to the text, so a part 50 wide must
                // hold its text in 46.
                EXPECT_GE(double(widths[size_t(part)] - 4), metrics.horizontalAdvance(text))
                    << "part " << part << " \"" << text.toStdString() << "\"";
                left += widths[size_t(part)];
            }
            // The fixed parts end before the resize corner of the bar.
            EXPECT_LE(left, bar.width() - 16);
        }
    }
    Global_Module::League_Info->Inflation_Total = 1;
    form.Update_Status_Bar();
    // The loop ended on a very long figure, so this shows that a widened part shrinks again and
    // does not just grow.
    EXPECT_EQ(bar.PartsWidth().at(1), 50) << "back to its designed width";
    form.Clear_Status_Bar();
    EXPECT_EQ(bar.PartsWidth().at(1), 50);
}

TEST_F(MainFrameTest, GroupCaptionsHaveNoMissingMembersAndTakeTheInterfaceFont)
{
    Main_Form &form = Open();
    // An assertion that ends the test, because label 9 is used through its pointer below.
    for (int index : {5, 6, 9, 22})
        ASSERT_NE(form.grpRectLabel(index), nullptr) << index;
    // These indexes are gaps in the numbering and must answer null, so code that walks the
    // captions has to check each one.
    for (int index : {10, 12, 15, 19})
        EXPECT_EQ(form.grpRectLabel(index), nullptr) << index;
    EXPECT_EQ(form.grpRectLabel(9)->text(), QStringLiteral("Reset to Factory"));
    EXPECT_EQ(form.grpRectLabel(9)->font().family(), QApplication::font().family());
    EXPECT_TRUE(form.grpRectLabel(9)->font().bold());
}

// The right-edge rule, with the window's content 900 wide: the limit is 888.
TEST_F(MainFrameTest, ResizingKeepsTheRightHandSplittersInsideTheWindow)
{
    Main_Form &form = Open();
    auto &bar = *form.Get<Layout::WindowSplitter>(QStringLiteral("RosterSplitter"));
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    // A splitter beyond the limit is set to the limit whatever was saved, so 907 with 300 saved
    // gives 888. Otherwise the saved position is used, capped at the limit: 600 goes to 300, and
    // 700 with 5000 saved goes to 888.
    struct Case {
        int64_t Current, Saved, Expected;
    } const cases[] = {{907, 300, 888}, {600, 300, 300}, {888, 950, 888}, {700, 5000, 888}};
    form.resize(900, form.height());
    QApplication::processEvents();
    for (const Case &c : cases) {
        bar.SetPosition(c.Current);
        s.RosterSplitter = c.Saved;
        form.Event_Resized();
        EXPECT_EQ(bar.Position(), c.Expected) << c.Current << " saved " << c.Saved;
    }
    // While the window opens nothing moves, but both minimum-size passes run.
    bar.SetPosition(600);
    s.Initializing = true;
    // Drops the calls left by opening the window and by the cases above, so the next Take holds
    // only those of the following resize.
    screens.Take();
    form.Event_Resized();
    // Cleared right after the event, so that the second resize below takes the normal path, which
    // also sets up the totals screen.
    s.Initializing = false;
    EXPECT_EQ(bar.Position(), 600);
    EXPECT_EQ(screens.Take(), (QStringList{"Display_Editor_Recalc_Mins", "Display_Draft_Recalc_Mins"}));
    form.Event_Resized();
    EXPECT_EQ(screens.Take(), (QStringList{"Display_Editor_Recalc_Mins", "Display_Draft_Recalc_Mins",
                                           "Setup_Totals_Screen"}));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// The lock hides the editor, draft and totals splitters and leaves the three
// others in view; locking or unlocking twice is the same as once.
TEST_F(MainFrameTest, LockingAndUnlockingStyleAndShowTheSplitters)
{
    Main_Form &form = Open();
    // Writes each splitter as name, index, style and h or v for hidden or in view, such as
    // "DraftSplitter3:2h". A negative index stands for a splitter without one and selects the
    // other form of Get. Joining all thirteen into one string lets a single comparison cover every
    // splitter.
    auto style = [&form] {
        QStringList seen;
        auto one = [&](const QString &name, int index) {
            auto *s = index < 0 ? form.Get<Layout::WindowSplitter>(name)
                                : form.Get<Layout::WindowSplitter>(name, index);
            seen << QStringLiteral("%1%2:%3%4")
                        .arg(name)
                        .arg(index < 0 ? QString() : QString::number(index))
                        .arg(s->MacStyle())
                        .arg(s->isHidden() ? QStringLiteral("h") : QStringLiteral("v"));
        };
        for (int i = 0; i <= 3; ++i)
            one(QStringLiteral("EditorSplitter"), i);
        for (int i = 0; i <= 4; ++i)
            one(QStringLiteral("DraftSplitter"), i);
        for (const char *n : {"RosterSplitter", "PicksSplitter", "TradeSplitter", "TotalSplitter"})
            one(QString::fromLatin1(n), -1);
        return seen.join(' ');
    };
    const QString atCreation = style();
    EXPECT_FALSE(atCreation.contains(QStringLiteral(":0"))) << "every splitter starts in the locked style";
    // Searching for a bare h works because none of the splitter names contains that letter in
    // lower case.
    EXPECT_FALSE(atCreation.contains(QStringLiteral("h"))) << "and in view";
    form.UnLock_Display_Splitters();
    form.UnLock_Display_Splitters();
    EXPECT_EQ(style(),
              QStringLiteral("EditorSplitter0:0v EditorSplitter1:0v EditorSplitter2:0v EditorSplitter3:0v "
                             "DraftSplitter0:0v DraftSplitter1:0v DraftSplitter2:0v DraftSplitter3:0v "
                             "DraftSplitter4:0v RosterSplitter:0v PicksSplitter:0v TradeSplitter:0v "
                             "TotalSplitter:0v"));
    form.Lock_Display_Splitters();
    form.Lock_Display_Splitters();
    EXPECT_EQ(style(),
              QStringLiteral("EditorSplitter0:2h EditorSplitter1:2h EditorSplitter2:2h EditorSplitter3:2h "
                             "DraftSplitter0:2h DraftSplitter1:2h DraftSplitter2:2h DraftSplitter3:2h "
                             "DraftSplitter4:2h RosterSplitter:2v PicksSplitter:2v TradeSplitter:2v "
                             "TotalSplitter:2h"));
}

// A drag starts only when the splitter's hit test says so, stops at the minimum
// area before it, and the splitter tells its screen where it was let go.
TEST_F(MainFrameTest, DraggingTheRostersSplitterStopsAtItsMinimumArea)
{
    // The handlers are entered before the window is opened, so they are in place from its creation
    // on.
    QStringList seen;
    screens.Handlers[QStringLiteral("RosterSplitter_HitTest")] = [](Layout::Event &) {
        // Reads the setting at each press, so clearing the lock later in the test takes effect
        // without reopening the window.
        return !Variables_Module::Program_Settings->DisplayLock;
    };
    screens.Handlers[QStringLiteral("RosterSplitter_Open")] = [](Layout::Event &e) {
        auto *bar = e.As<Layout::WindowSplitter>();
        // Sets the smallest area before the bar and ties the grid to it, so the drags below can
        // check both the stop and the grid's width.
        bar->MinBeforeArea = 500;
        bar->AddControl(Main_Form::Instance()->Control(QStringLiteral("League_Roster_Grid")), true);
        return false;
    };
    screens.Handlers[QStringLiteral("RosterSplitter_MouseUp")] = [&seen](Layout::Event &e) {
        seen << QString::number(e.As<Layout::WindowSplitter>()->Position());
        return false;
    };
    Main_Form &form = Open();
    form.Program_Panel()->SetValue(1);
    auto &bar = *form.Get<Layout::WindowSplitter>(QStringLiteral("RosterSplitter"));
    QWidget &grid = *form.Control(QStringLiteral("League_Roster_Grid"));
    bar.SetPosition(807);
    // Taken after the bar is placed, since moving the bar may already have changed the grid.
    const int gridWidth = grid.width();
    // Points are in the bar's own coordinates. Move and release use the same offset, and the bar
    // must shift by it once only: -100 from 807 ends at 707.
    auto drag = [&bar](int dx) {
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(4, 100));
        QTest::mouseMove(&bar, QPoint(4 + dx, 100));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(4 + dx, 100));
    };
    drag(-100);
    EXPECT_EQ(bar.Position(), 807) << "locked: the press starts no drag";
    Variables_Module::Program_Settings->DisplayLock = false;
    drag(-100);
    EXPECT_EQ(bar.Position(), 707);
    EXPECT_EQ(grid.width(), gridWidth - 100) << "the grid before it follows";
    // Without the minimum this would end at 707 - 400 = 307.
    drag(-400);
    EXPECT_EQ(bar.Position(), 500) << "the area before it keeps 500 points";
    // Three drags give two entries, because the press refused under the lock reports no release.
    EXPECT_EQ(seen, (QStringList{"707", "500"}));
}

} // namespace
