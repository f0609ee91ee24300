/*
 * Checks how a table of records becomes a tree of widgets in a window, and how those widgets
 * behave afterwards. Most tests share a fixture that holds a hidden window and a control set bound
 * to logging handlers; a test passes its records to Create, looks controls up by name and index,
 * then compares geometry, state or the log. Create must come before any lookup, and Open_All is a
 * separate step after it. Window resizes take effect on the controls through an explicit
 * Anchors::Follow. The last test needs no window and parses a settings string directly.
 */
#include "controls/list_box.h"
#include "controls/tb_canvas.h"
#include "layout/anchors.h"
#include "layout/control_set.h"
#include "layout/layout_controls.h"
#include "layout/layout_settings.h"
#include "layout/window_splitter.h"
#include "support/test_support.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using Layout::Kind;
using Layout::No_Index;
using Layout::Record;

namespace {

// A window of 400 by 300 laid out from test records, with every bound handler
// writing "method" to a log.
class Machinery : public ::testing::Test {
protected:
    // Also called by hand from the failure test, which needs a new window and set for each case.
    // Log is not cleared here.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        controls =
            std::make_unique<Layout::Control_Set>(window.get(), QSize(400, 300), [this](const QString &m) {
                // The method name is captured by value because the handler outlives the call that
                // binds it.
                return Layout::Handler([this, m](Layout::Event &e) {
                    // An event of an array member carries its index, so index 0 of Choice would
                    // log "Choice_Action(0)", while a control outside an array logs the bare
                    // "Box_Action".
                    Log << (e.Index == No_Index ? m : m + QStringLiteral("(%1)").arg(e.Index));
                    return false;
                });
            });
    }
    // The set was built on a raw pointer to the window, so it is released first. Resetting
    // pointers that are already null does nothing, which lets a test call this before the
    // framework does.
    void TearDown() override
    {
        controls.reset();
        window.reset();
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<Layout::Control_Set> controls;
    QStringList Log;
};

// Fills the window from 20 down and is locked on all four sides. PanelCount=3 gives records the
// pages 1 to 3 to name, while the panel's own Value counts from 0.
const Record Panel = {0,   Kind::PagePanel, "Panel", No_Index,       "", 0, 0, 20, 400,
                      260, "LTRB",          "",      "PanelCount=3", ""};

// Frame 1 is listed before frame 0 so that a child resolved by creation order instead of by the
// index after the "$" would land in the wrong frame.
TEST_F(Machinery, ChildrenGoIntoTheArrayMemberTheirRecordNamesWhateverTheOrderOfCreation)
{
    const Record records[] = {
        Panel,
        {0, Kind::Rectangle, "Frame", 1, "Panel", 2, 10, 30, 200, 100, "LT", "", "", "Open"},
        {0, Kind::Rectangle, "Frame", 0, "Panel", 1, 10, 30, 200, 100, "LT", "", "", "Open"},
        {0, Kind::Label, "Caption", No_Index, "Frame$1", 2, 20, 40, 80, 15, "LT", "one", "", ""},
        {0, Kind::Label, "Other", No_Index, "Frame$0", 1, 20, 40, 80, 15, "LT", "zero", "", ""},
        {0, Kind::CheckBox, "Flag", 12, "Frame$0", 1, 30, 60, 80, 15, "LT", "", "", ""},
        {0, Kind::CheckBox, "Flag", 3, "Frame$0", 1, 30, 80, 80, 15, "LT", "", "", ""},
    };
    controls->Create(records);
    EXPECT_EQ(controls->Find(QStringLiteral("Caption"))->parentWidget(),
              controls->Find(QStringLiteral("Frame"), 1));
    EXPECT_EQ(controls->Find(QStringLiteral("Other"))->parentWidget(),
              controls->Find(QStringLiteral("Frame"), 0));
    // Window coordinates whatever the parent: the label lies 10, 10 inside its frame.
    EXPECT_EQ(controls->Find(QStringLiteral("Caption"))->geometry(), QRect(10, 10, 80, 15));
    // Mapping back adds up the offsets of the parents: 10 in the frame, 10 in the panel and 0
    // across for the panel give 20; 10, 10 and 20 down give 40.
    EXPECT_EQ(controls->Find(QStringLiteral("Caption"))->mapTo(window.get(), QPoint()), QPoint(20, 40));
    // Arrays with gaps: present members are found, absent ones and the bare name are not.
    EXPECT_NE(controls->Find(QStringLiteral("Flag"), 12), nullptr);
    EXPECT_EQ(controls->Find(QStringLiteral("Flag"), 0), nullptr);
    EXPECT_EQ(controls->Find(QStringLiteral("Flag")), nullptr);
    EXPECT_EQ(controls->Find(QStringLiteral("Frame"), 7), nullptr);
    EXPECT_EQ(controls->Find(QStringLiteral("Nothing")), nullptr);
    // The indexes come back in ascending order, although 12 was created before 3.
    EXPECT_EQ(controls->Indexes(QStringLiteral("Flag")), (std::vector<int>{3, 12}));
    // A page panel shows one page: the frame of page 1 and its children are out of view.
    auto *panel = controls->Find_As<Layout::PagePanel>(QStringLiteral("Panel"));
    EXPECT_EQ(panel->Value(), 0);
    // The window is not shown, so isVisible would be false for all of its children. isVisibleTo
    // asks whether a control would be seen if the window were.
    EXPECT_FALSE(controls->Find(QStringLiteral("Caption"))->isVisibleTo(window.get()));
    EXPECT_TRUE(controls->Find(QStringLiteral("Other"))->isVisibleTo(window.get()));
    // Value 1 is the page that records call 2, the one holding frame 1 and its caption.
    panel->SetValue(1);
    EXPECT_TRUE(controls->Find(QStringLiteral("Caption"))->isVisibleTo(window.get()));
}

// The box's state goes 1, 0, 1 while its record is applied, so a handler that was already
// listening would have logged those changes.
TEST_F(Machinery, TheLastValueOfAPropertyHoldsAndNothingTheRecordSetsReachesAHandler)
{
    const Record records[] = {
        {0, Kind::CheckBox, "Box", No_Index, "", 0, 10, 10, 80, 15, "LT", "Show",
         "VisualState=1; VisualState=0; VisualState=1", "Action, Open"},
        {0, Kind::RadioButton, "Choice", 0, "", 0, 10, 30, 80, 15, "LT", "A", "Value=true", "Action"},
        {0, Kind::TBCanvas, "Bar", No_Index, "", 0, 0, 0, 400, 20, "LTR", "", "Border=false; DrawFrame=true",
         "Open"},
        {0, Kind::Canvas, "Back", No_Index, "", 0, 0, 0, 400, 300, "LTRB", "",
         "Transparent=true; Transparent=false", ""},
    };
    controls->Create(records);
    EXPECT_EQ(controls->Find_As<Layout::CheckBox>(QStringLiteral("Box"))->VisualState(), 1);
    // Border=false stands before DrawFrame=true in the record and must not win over it.
    EXPECT_TRUE(controls->Find_As<TBCanvas>(QStringLiteral("Bar"))->DrawFrame());
    EXPECT_FALSE(controls->Find_As<Layout::Canvas>(QStringLiteral("Back"))->Transparent());
    // Also shows that Create leaves Open alone, since both Box and Bar list that event.
    EXPECT_TRUE(Log.isEmpty()) << Log.join(' ').toStdString();
    // Once bound, a change reaches its handler.
    controls->Find_As<Layout::CheckBox>(QStringLiteral("Box"))->SetVisualState(0);
    // The whole log is compared, so one change must give exactly one call and nothing from the
    // earlier setup may turn up late.
    EXPECT_EQ(Log, QStringList{QStringLiteral("Box_Action")});
}

// The control looked for is the last record of the second batch, so an Open that ran during
// Create, or between the batches, would leave a "-" in the list.
TEST_F(Machinery, OpenEventsRunInCreationOrderOnlyOnceEveryControlExists)
{
    QStringList seen;
    // Replaces the fixture's set, which has created nothing yet, because this test needs handlers
    // that look into the set while they run.
    controls = std::make_unique<Layout::Control_Set>(window.get(), QSize(400, 300), [&](const QString &m) {
        return Layout::Handler([&, m](Layout::Event &) {
            // Each Open finds the control made last.
            seen << m + (controls->Find(QStringLiteral("Last")) ? QStringLiteral("+") : QStringLiteral("-"));
            return false;
        });
    });
    const Record records[] = {
        {0, Kind::WindowSplitter, "Bar", 1, "", 0, 100, 0, 8, 300, "TB", "", "", "Open"},
        {0, Kind::Listbox, "List", No_Index, "", 0, 0, 0, 100, 300, "LTB", "", "", "Open"},
        {1, Kind::TBCanvas, "Tools", No_Index, "", 0, 0, 0, 100, 20, "LT", "", "", "Open"},
        {1, Kind::Label, "Last", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", "Open, Close"},
    };
    controls->Create(records);
    EXPECT_TRUE(seen.isEmpty());
    controls->Open_All();
    // The order is that of the records, across both batches. Bar has index 1, yet its method name
    // is plain "Bar_Open", as the index travels in the event.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Bar_Open+"), QStringLiteral("List_Open+"),
                                 QStringLiteral("Tools_Open+"), QStringLiteral("Last_Open+")}));
    controls->Open_All();
    EXPECT_EQ(seen.size(), 4) << "a control opens once";
    controls->Close_All();
    // Of the four records only Last names Close, so its entry is the one added.
    EXPECT_EQ(seen.last(), QStringLiteral("Last_Close+"));
}

// A failure stops creation at the control it names: the controls before it
// stay, no later control or batch is made, and the failure reaches the caller.
TEST_F(Machinery, AFailureStopsCreationAtItsControl)
{
    // One record that must be refused, with the reason used as the trace text when a check fails.
    struct Case {
        const char *What;
        Record Bad;
    };
    // Each record breaks a single rule and is otherwise acceptable, so the failure can only come
    // from that rule. Page 4 fails because Panel has three pages, and the Own record fails because
    // the fixture sets no maker.
    const Case cases[] = {
        {"unknown property",
         {1, Kind::Label, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "Colour=&c000000", ""}},
        {"value of the wrong form",
         {1, Kind::Label, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "Multiline=yes", ""}},
        {"missing parent", {1, Kind::Label, "Bad", No_Index, "Nowhere", 0, 0, 0, 10, 10, "LT", "", "", ""}},
        {"page the panel lacks",
         {1, Kind::Label, "Bad", No_Index, "Panel", 4, 0, 0, 10, 10, "LT", "", "", ""}},
        {"event the kind lacks",
         {1, Kind::Label, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", "Action"}},
        {"bad anchors", {1, Kind::Label, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LX", "", "", ""}},
        {"name taken", {1, Kind::Label, "First", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", ""}},
        {"malformed settings",
         {1, Kind::Label, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "Text=\"open", ""}},
        {"own control and no maker", {1, Kind::Own, "Bad", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh set is needed for each case: the names Panel and First would already be taken in
        // the one before.
        SetUp();
        // The bad record sits between two good ones of its own batch and ahead of a third batch,
        // which shows both that creation stops within a batch and that it does not go on to the
        // next. Panel is there so that the page case finds its parent and fails on the page.
        const Record records[] = {
            Panel,
            {1, Kind::Label, "First", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", ""},
            c.Bad,
            {1, Kind::Label, "After", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", ""},
            {2, Kind::Label, "Later", No_Index, "", 0, 0, 0, 10, 10, "LT", "", "", ""},
        };
        EXPECT_THROW(controls->Create(records), Layout::Failure);
        // Holds in the "name taken" case too: the refused duplicate does not remove the control
        // that had the name first.
        EXPECT_NE(controls->Find(QStringLiteral("First")), nullptr);
        EXPECT_EQ(controls->Find(QStringLiteral("After")), nullptr);
        EXPECT_EQ(controls->Find(QStringLiteral("Later")), nullptr);
        TearDown();
    }
}

// A window's own control classes stand in its records: placed, anchored and
// set like the kinds' controls, keeping the text their maker gave them unless
// the record names one.
TEST_F(Machinery, AWindowsOwnControlsArePlacedAndSetByTheirRecords)
{
    // The maker is asked about standard kinds as well as Own. A null result for a standard kind
    // means that the set builds its usual control, as happens for Standard; Swapped gets the
    // maker's widget although its kind is Label.
    controls->Set_Maker([](const Record &record, QWidget *parent) -> QWidget * {
        if (record.Type != Kind::Own && QLatin1String(record.Name) != QLatin1String("Swapped"))
            return nullptr;
        return new QLabel(QStringLiteral("made"), parent);
    });
    const Record records[] = {
        {0, Kind::Own, "Plain", No_Index, "", 0, 10, 20, 100, 30, "LR", "", "Bold=true", ""},
        {0, Kind::Own, "Captioned", No_Index, "", 0, 10, 60, 100, 30, "LT", "named", "", ""},
        {0, Kind::Label, "Swapped", No_Index, "", 0, 10, 100, 100, 30, "LT", "kind's", "", ""},
        {0, Kind::Label, "Standard", No_Index, "", 0, 10, 140, 100, 30, "LT", "", "", ""},
    };
    controls->Create(records);
    auto *plain = controls->Find_As<QLabel>(QStringLiteral("Plain"));
    ASSERT_TRUE(plain);
    // The record's text is empty, and an empty text leaves the maker's own in place.
    EXPECT_EQ(plain->text(), QStringLiteral("made"));
    EXPECT_TRUE(plain->font().bold());
    EXPECT_EQ(plain->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(controls->Find_As<QLabel>(QStringLiteral("Captioned"))->text(), QStringLiteral("named"));
    EXPECT_EQ(controls->Find_As<QLabel>(QStringLiteral("Swapped"))->text(), QStringLiteral("kind's"));
    // The maker returned a plain QLabel, so the cast to the layout's label class gives null. This
    // proves that the replacement was used and not the kind's control.
    EXPECT_FALSE(qobject_cast<Layout::Label *>(controls->Find(QStringLiteral("Swapped"))));
    EXPECT_TRUE(qobject_cast<Layout::Label *>(controls->Find(QStringLiteral("Standard"))));
    window->resize(500, 300);
    // Qt holds back the resize event of a hidden window until it is shown, so the test asks for
    // the new layout itself.
    Layout::Anchors::Follow(window.get());
    // Locked left and right, the control takes up the 100 points the window gained: 100 + 100 =
    // 200. Its top stays at 20 although the record locks neither top nor bottom.
    EXPECT_EQ(plain->geometry(), QRect(10, 20, 200, 30));
}

// The window grows by 100 across and 50 down, and each control uses a different set of locked
// sides, so each expected rectangle shows which edges moved.
TEST_F(Machinery, AnchorsKeepTheDistancesOfTheLockedSides)
{
    const Record records[] = {
        {0, Kind::Canvas, "Left", No_Index, "", 0, 10, 10, 50, 50, "LT", "", "", ""},
        {0, Kind::Canvas, "Stretch", No_Index, "", 0, 10, 70, 380, 20, "LTR", "", "", ""},
        {0, Kind::Canvas, "Corner", No_Index, "", 0, 340, 250, 50, 40, "RB", "", "", ""},
        {0, Kind::Canvas, "Tall", No_Index, "", 0, 100, 100, 50, 150, "LTB", "", "", ""},
    };
    controls->Create(records);
    window->resize(500, 350);
    Layout::Anchors::Follow(window.get());
    EXPECT_EQ(controls->Find(QStringLiteral("Left"))->geometry(), QRect(10, 10, 50, 50));
    EXPECT_EQ(controls->Find(QStringLiteral("Stretch"))->geometry(), QRect(10, 70, 480, 20));
    // Locked only to the right and bottom, it keeps its size and moves by the full growth: 340 +
    // 100 and 250 + 50.
    EXPECT_EQ(controls->Find(QStringLiteral("Corner"))->geometry(), QRect(440, 300, 50, 40));
    EXPECT_EQ(controls->Find(QStringLiteral("Tall"))->geometry(), QRect(100, 100, 50, 200));
    // Shrunk below a control's size and grown back, the control comes back whole.
    window->resize(20, 100);
    Layout::Anchors::Follow(window.get());
    // With 10 points kept on each side, a window 20 wide leaves 20 - 10 - 10 = 0.
    EXPECT_EQ(controls->Find(QStringLiteral("Stretch"))->width(), 0);
    window->resize(400, 300);
    Layout::Anchors::Follow(window.get());
    // The width returns because it is worked out from the reference distances and not from the
    // squeezed size of 0.
    EXPECT_EQ(controls->Find(QStringLiteral("Stretch"))->geometry(), QRect(10, 70, 380, 20));
    // A control moved by anything else keeps its new place as the reference.
    controls->Find(QStringLiteral("Stretch"))->setGeometry(10, 70, 300, 20);
    window->resize(450, 300);
    Layout::Anchors::Follow(window.get());
    // At a width of 300 in a window of 400 the distance on the right became 90, so a window of 450
    // gives 450 - 10 - 90 = 350. The old distance of 10 would have given 430.
    EXPECT_EQ(controls->Find(QStringLiteral("Stretch"))->geometry(), QRect(10, 70, 350, 20));
}

// The splitter moves the controls attached before and after it, stays in its
// parent, and keeps the minimum areas while it is dragged.
TEST_F(Machinery, SplitterMovesItsControlsAndStaysInItsParent)
{
    const Record records[] = {
        {0, Kind::Canvas, "Back", No_Index, "", 0, 0, 20, 400, 280, "LTRB", "", "", ""},
        {0, Kind::Listbox, "Grid", No_Index, "Back", 0, 10, 30, 180, 200, "LTB", "", "", ""},
        {0, Kind::Listbox, "Side", No_Index, "Back", 0, 208, 30, 180, 200, "LTB", "", "", ""},
        {0, Kind::WindowSplitter, "Bar", No_Index, "Back", 0, 195, 20, 8, 280, "LTB", "",
         "MinBeforeArea=100; MinAfterArea=50", "SplitterMoved"},
    };
    controls->Create(records);
    auto *bar = controls->Find_As<Layout::WindowSplitter>(QStringLiteral("Bar"));
    // The flag tells the side: true for a control before the bar, whose right edge follows it,
    // false for one after it, whose left edge follows.
    bar->AddControl(controls->Find(QStringLiteral("Grid")), true);
    bar->AddControl(controls->Find(QStringLiteral("Side")), false);
    EXPECT_EQ(bar->Position(), 195);
    bar->SetPosition(245);
    EXPECT_EQ(bar->Position(), 245);
    // The bar moved by 50, so Grid grows from 180 to 230. Side starts 50 later, at 258, and
    // shrinks to 130, which keeps its right edge at 388.
    EXPECT_EQ(controls->Find(QStringLiteral("Grid"))->width(), 230);
    EXPECT_EQ(controls->Find(QStringLiteral("Side"))->geometry().left(), 258);
    EXPECT_EQ(controls->Find(QStringLiteral("Side"))->width(), 130);
    // Exactly one entry: attaching the controls raised no event, and the move raised one.
    EXPECT_EQ(Log, QStringList{QStringLiteral("Bar_SplitterMoved")});
    // Never outside its parent, whatever the position asked for.
    bar->SetPosition(5000);
    // The parent is 400 wide and the bar 8, so 392 is the furthest place at which the whole bar
    // still fits.
    EXPECT_EQ(bar->Position(), 392);
    bar->SetPosition(-40);
    // MinBeforeArea=100 does not hold here: a position set from code is limited by the parent
    // alone.
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(bar->MacStyle(), 2) << "created in the locked style";
}

// A pane between two bars that one bar passes shows nothing, yet its edges
// meet both bars again once they part, whichever of them moves first.
TEST_F(Machinery, APanePassedByABarMeetsBothBarsAgainOnceTheyPart)
{
    const Record records[] = {
        {0, Kind::Canvas, "Back", No_Index, "", 0, 0, 20, 400, 280, "LTRB", "", "", ""},
        {0, Kind::Canvas, "Middle", No_Index, "Back", 0, 111, 30, 186, 200, "LT", "", "", ""},
        {0, Kind::WindowSplitter, "Left", No_Index, "Back", 0, 100, 20, 8, 280, "LTB", "", "", ""},
        {0, Kind::WindowSplitter, "Right", No_Index, "Back", 0, 300, 20, 8, 280, "LTB", "", "", ""},
    };
    controls->Create(records);
    auto *left = controls->Find_As<Layout::WindowSplitter>(QStringLiteral("Left"));
    auto *right = controls->Find_As<Layout::WindowSplitter>(QStringLiteral("Right"));
    QWidget *middle = controls->Find(QStringLiteral("Middle"));
    // The pane hangs on both bars, after the left and before the right, so each bar moves one of
    // its edges and neither may lose track of the other's.
    left->AddControl(middle, false);
    right->AddControl(middle, true);
    // Gives the far edge as x plus width, since QRect::right() would be one less. At the start the
    // span is 111 to 297, three points from the left bar's end at 108 and from the right bar at
    // 300.
    const auto span = [middle] { return std::pair{middle->x(), middle->x() + middle->width()}; };

    right->SetPosition(50);
    // The far edge moved by -250 to 47, which lies before the near edge at 111, so there is
    // nothing to show.
    EXPECT_EQ(middle->width(), 0) << "passed by the right bar";
    left->SetPosition(20);
    // The left bar moved by -80, which takes the near edge from 111 to 31. The far edge must still
    // be remembered as 47, though the width was 0 in between.
    EXPECT_EQ(span(), (std::pair{31, 47})) << "three points inside each bar, as it began";
    right->SetPosition(300);
    EXPECT_EQ(span(), (std::pair{31, 297}));

    // The left bar passing the pane's far edge, then the right bar going first.
    left->SetPosition(350);
    // The near edge is now at 361, beyond the far edge at 297.
    EXPECT_EQ(middle->width(), 0);
    right->SetPosition(380);
    left->SetPosition(100);
    // The right bar's 80 points carry the far edge from 297 to 377 before the left bar returns the
    // near edge to 111.
    EXPECT_EQ(span(), (std::pair{111, 377}));

    // Moved by anything else, the pane's own place is what the bars move.
    right->SetPosition(60);
    // Replaces edges that had crossed, 111 and 57, by a span of 30 to 50. The bars must drop what
    // they remembered.
    middle->setGeometry(30, 30, 20, 200);
    left->SetPosition(10);
    // The left bar moves by -90, so the near edge goes from 30 to -60 while the far edge stays at
    // 50. Working from the remembered 111 would have given 21.
    EXPECT_EQ(span(), (std::pair{-60, 50}));
}

TEST(LayoutSettings, ValuesAreReadInTheirForm)
{
    // Covers a separator and an escaped quote inside quotes, a name with no value, and a bare
    // word, so splitting at each semicolon would give the wrong count.
    const auto s = Layout::Parse_Settings(QStringLiteral(
        R"(FontName="Arial; Bold"; FontSize=12; Bold; Fill=&c1E4C76; Scale=0.5; Word=System; Q="a\"b")"));
    // Stops the test on a wrong count, because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].Text(), QStringLiteral("Arial; Bold"));
    EXPECT_EQ(s[1].Integer(), 12);
    // A name standing alone counts as a flag that is set.
    EXPECT_TRUE(s[2].Flag());
    EXPECT_EQ(s[3].Color().rgb, 0x1E4C76u);
    EXPECT_DOUBLE_EQ(s[4].Real(), 0.5);
    EXPECT_EQ(s[5].Text(), QStringLiteral("System"));
    EXPECT_EQ(s[6].Text(), QStringLiteral("a\"b"));
    // The form is checked when a value is read, not while parsing: the same entry gave its text
    // above and refuses only to be a number.
    EXPECT_THROW(s[0].Integer(), Layout::Failure) << "a quoted text is no number";
    EXPECT_THROW(s[1].Color(), Layout::Failure);
    EXPECT_THROW(s[5].Flag(), Layout::Failure);
}

} // namespace
