// Toolbar clicks and the command keys they send, item and overflow menus, Push,
// hover and help tags, keys.
#include "toolbar_probe.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One item to create, with defaults so that a test states only what matters to it. The caption "-"
// makes a separator.
struct ButtonItem {
    const char *Caption;
    const char *Name;
    int Width = 60;
    bool Enabled = true;
    bool Visible = true;
    const char *HelpTag = "";
    QMenu *Menu = nullptr;
};

// A toolbar of the given width and items (60 wide, 53 high unless said), laid
// out, recording the keys of its Action events.
struct Fixture {
    std::unique_ptr<TBCanvasProbe> bar = std::make_unique<TBCanvasProbe>();
    QStringList actions;

    Fixture(int width, std::initializer_list<ButtonItem> items)
    {
        bar->resize(width, 60);
        for (const ButtonItem &s : items) {
            bar->CreateButton(QString::fromLatin1(s.Caption), QString::fromLatin1(s.Name),
                              QString::fromLatin1(s.HelpTag), QImage(), QImage(), s.Enabled, s.Visible,
                              s.Menu, 0);
            // A separator keeps the width it was created with, which is 3 columns in Plain.
            if (!bar->Button.back()->IsSeparator())
                bar->Button.back()->Width = s.Width;
        }
        bar->Event_Open(); // ButtonType 1
        // The layout has to follow the widths, because it places the items and finds Limit from
        // them. Before any layout Limit is -1.
        bar->Simulate();
        // The handler keeps the address of this fixture, so a Fixture must not be moved once
        // built. Plain can return one because the returned temporary is built directly in the
        // caller's variable, as C++17 guarantees.
        bar->Action = [this](const QString &key) { actions << key; };
    }
};

// Press at one point and release at another, as the framework delivers them:
// the release only follows a press the toolbar took. Answers whether it took it.
bool Click(QWidget *w, QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent down(QEvent::MouseButtonPress, press, w->mapToGlobal(press), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    if (!down.isAccepted())
        return false;
    QMouseEvent up(QEvent::MouseButtonRelease, release, w->mapToGlobal(release), button, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    return true;
}

bool Click(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    return Click(w, at, at, button);
}

void Move(QWidget *w, QPoint at)
{
    // Qt delivers a move without a held button only to a widget that has mouse tracking on, so the
    // hover tests rely on that as well.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Home, a separator, a disabled Edit, an item without caption or name, and an
// item named by its caption: x 1-60, 61-63, 64-123, 124-183, 184-243; empty to 299.
Fixture Plain()
{
    return Fixture(
        300, {{"Home", "ToolHome"}, {"-", ""}, {"Edit", "ToolEdit", 60, false}, {"", ""}, {"Draft", ""}});
}

TEST(ToolbarClick, TheKeyAClickSendsAndTheSelectionItLeaves)
{
    struct Case {
        const char *what;
        int x;
        QStringList actions;
        int selected;
    };
    // The key is the name, or the caption when the name is empty: Draft has no name and sends
    // "Draft", and the separator sends its caption "-". Separators take an index too, so x 62
    // selects 1, and x 90, within 64 to 123, selects the disabled Edit at 2.
    const Case cases[] = {
        {"a button sends its name", 30, {QStringLiteral("ToolHome")}, 0},
        {"a separator sends \"-\"", 62, {QStringLiteral("-")}, 1},
        {"a disabled button sends nothing but is selected", 90, {}, 2},
        {"an item without name or caption sends the empty key", 150, {QString()}, 3},
        {"a button without a name sends its caption", 200, {QStringLiteral("Draft")}, 4},
        {"empty space with nothing selected sends nothing", 280, {}, -1},
    };
    for (const Case &c : cases) {
        // Each case needs a fresh toolbar. With Draft still selected from the case before, the
        // click on empty space would send its key again.
        Fixture f = Plain();
        EXPECT_TRUE(Click(f.bar.get(), QPoint(c.x, 20))) << c.what;
        EXPECT_EQ(f.actions, c.actions) << c.what;
        EXPECT_EQ(f.bar->isSelected, c.selected) << c.what;
    }
}

TEST(ToolbarClick, TheReleaseActsOnThePressedItemWherever)
{
    Fixture f = Plain();
    // The press selects item 0 and the release acts on that selection, not on its own position.
    // Letting go at 200, over Draft, still sends ToolHome.
    Click(f.bar.get(), QPoint(30, 20), QPoint(200, 20));
    EXPECT_EQ(f.actions, QStringList({QStringLiteral("ToolHome")}));

    // A press on empty space is taken; its release repeats the selected item.
    Click(f.bar.get(), QPoint(280, 20));
    EXPECT_EQ(f.actions, QStringList({QStringLiteral("ToolHome"), QStringLiteral("ToolHome")}));
    EXPECT_EQ(f.bar->isSelected, 0);
}

TEST(ToolbarClick, AMomentaryToolbarDropsTheSelectionAfterTheAction)
{
    Fixture f = Plain();
    // The fixture leaves the toolbar at type 1, so type 0 is set afterwards. With it the selection
    // lasts until Action has returned, and the handler can still read item 4.
    f.bar->SetButtonType(0);
    // No selection in this test has the value -9, so a handler that never ran would fail the
    // check.
    int selectedDuringAction = -9;
    f.bar->Action = [&](const QString &) { selectedDuringAction = f.bar->isSelected; };
    Click(f.bar.get(), QPoint(200, 20));
    EXPECT_EQ(selectedDuringAction, 4);
    EXPECT_EQ(f.bar->isSelected, -1);
}

TEST(ToolbarClick, ContextualClicksOwnerPressesAndDisabledToolbars)
{
    Fixture f = Plain();
    EXPECT_FALSE(Click(f.bar.get(), QPoint(30, 20), Qt::RightButton)) << "passed on to the contextual menu";
    EXPECT_EQ(f.bar->isSelected, -1);
    EXPECT_TRUE(Click(f.bar.get(), QPoint(280, 20), Qt::RightButton)) << "empty space is taken";

    // A MouseDown handler that returns true keeps the press from selecting anything, yet the event
    // counts as taken. The release is therefore still sent and finds no selection.
    f.bar->MouseDown = [](int, int) { return true; };
    EXPECT_TRUE(Click(f.bar.get(), QPoint(30, 20)));
    EXPECT_EQ(f.bar->isSelected, -1) << "the owner took the press";
    f.bar->MouseDown = nullptr;

    f.bar->enableDrag = true;
    Click(f.bar.get(), QPoint(200, 20));
    // The drag fields hold the left and top edge of the pressed item, not the point of the press:
    // Draft starts at column 184 and row 1.
    EXPECT_EQ(f.bar->leftDrag, 184);
    EXPECT_EQ(f.bar->topDrag, 1);

    f.bar->setEnabled(false);
    f.actions.clear();
    // Read after setEnabled, so that a repaint caused by the disabling itself is not counted.
    const int repaints = f.bar->Repaints;
    // Qt does not hand mouse events to a disabled widget, so the handlers are called directly.
    // Item 4 is still selected from the click before; a press at 30 that took effect would change
    // that to 0.
    EXPECT_TRUE(f.bar->Handle_MouseDown(30, 20, false));
    EXPECT_EQ(f.bar->isSelected, 4) << "a press on a disabled toolbar selects nothing";
    f.bar->Handle_MouseUp(30, 20);
    EXPECT_TRUE(f.actions.isEmpty());
    EXPECT_EQ(f.bar->Repaints, repaints + 1) << "only the press asked for a repaint";
}

TEST(ToolbarClick, AButtonWithAMenuSendsItsKeyAndTheChosenItem)
{
    // Declared before the fixture, and so destroyed after the toolbar that points to it.
    QMenu menu;
    // The key sent is the button's name, a dot, and the data of the chosen action, or its text
    // when it has no data. Recent files carries data and gives ToolFile.Recent; Open has none and
    // gives ToolFile.Open.
    menu.addAction(QStringLiteral("Recent files"))->setData(QStringLiteral("Recent"));
    menu.addAction(QStringLiteral("Open"));
    Fixture f(300, {{"Home", "ToolHome"}, {"File", "ToolFile", 60, true, true, "", &menu}});
    struct Case {
        int choice;
        QStringList actions;
    };
    for (const Case &c : {Case{0, {QStringLiteral("ToolFile.Recent")}},
                          Case{1, {QStringLiteral("ToolFile.Open")}}, Case{-1, {}}}) {
        f.actions.clear();
        f.bar->Menus.clear();
        // Choose plays the user: it answers with the index of the entry to pick, or -1 to dismiss
        // the menu.
        f.bar->Choose = [&](const TBCanvasProbe::Shown_Menu &) { return c.choice; };
        const int repaints = f.bar->Repaints;
        Click(f.bar.get(), QPoint(90, 20));
        EXPECT_EQ(f.actions, c.actions) << c.choice;
        ASSERT_EQ(f.bar->Menus.size(), 1u);
        EXPECT_EQ(f.bar->Menus[0].Menu, &menu);
        // File starts at column 61, right after Home at 1 to 60. Its top row 1 plus the height of
        // 53 puts the menu at row 54.
        EXPECT_EQ(f.bar->Menus[0].At, f.bar->mapToGlobal(QPoint(61, 1 + 53))) << "under the button";
        EXPECT_EQ(f.bar->Repaints, repaints + 2) << "press and release repaint, a dismissal too";
    }
}

// Eight items 60 wide on 320: items 5 to 7 do not fit; 6 has a menu, 7 is hidden.
struct Overflow : Fixture {
    QMenu menu6;
    Overflow()
        : Fixture(320, {{"Zero", "B0"},
                        {"One", "B1"},
                        {"Two", "B2"},
                        {"Three", "B3"},
                        {"Four", "B4"},
                        {"Five", "B5"},
                        {"Six", "B6"},
                        {"Seven", "B7", 60, true, false}})
    {
        // The base class creates the items before menu6 is constructed, so the menu can be filled
        // and attached only here.
        menu6.addAction(QStringLiteral("Sub"))->setData(QStringLiteral("S"));
        bar->Button[6]->Menu = &menu6;
    }
};

TEST(ToolbarOverflow, TheMarkListsTheItemsThatDoNotFit)
{
    Overflow f;
    // Item 4 ends at column 300, and item 5 would run from 301 to 360, beyond the width of 320. So
    // Limit is 5, and the click at 310 meets the mark.
    ASSERT_EQ(f.bar->Limit, 5);
    Click(f.bar.get(), QPoint(310, 20));
    ASSERT_EQ(f.bar->Menus.size(), 1u);
    EXPECT_EQ(f.bar->Menus[0].Texts,
              QStringList({QStringLiteral("Five"), QStringLiteral("Six"), QStringLiteral("Seven")}))
        << "hidden items are listed too";
    // An item with its own menu is tagged with %Menu and its index instead of its name, so
    // choosing it opens that menu rather than sending B6.
    EXPECT_EQ(f.bar->Menus[0].Tags,
              QStringList({QStringLiteral("B5"), QStringLiteral("%Menu6"), QStringLiteral("B7")}));
    EXPECT_TRUE(f.actions.isEmpty()) << "dismissed";
    EXPECT_EQ(f.bar->isSelected, -2);
}

TEST(ToolbarOverflow, ChoosingFromTheOverflowMenu)
{
    Overflow plain;
    plain.bar->Choose = [](const TBCanvasProbe::Shown_Menu &) { return 0; };
    Click(plain.bar.get(), QPoint(310, 20));
    EXPECT_EQ(plain.actions, QStringList({QStringLiteral("B5")}));
    // After a plain choice the mark stays selected, whereas choosing an item with a menu, as
    // below, moves the selection to that item.
    EXPECT_EQ(plain.bar->isSelected, -2);

    // An item with a menu of its own opens that menu at the item's place.
    Overflow nested;
    // The first menu shown has three entries, and 1 picks Six. That opens menu6, whose single
    // entry is picked with 0, and its data S completes the key B6.S.
    nested.bar->Choose = [](const TBCanvasProbe::Shown_Menu &shown) {
        return shown.Texts.size() == 3 ? 1 : 0;
    };
    Click(nested.bar.get(), QPoint(310, 20));
    ASSERT_EQ(nested.bar->Menus.size(), 2u);
    EXPECT_EQ(nested.bar->Menus[1].Menu, &nested.menu6);
    EXPECT_EQ(nested.actions, QStringList({QStringLiteral("B6.S")}));
    EXPECT_EQ(nested.bar->isSelected, 6);
}

TEST(ToolbarOverflow, BeforeAnyLayoutTheMenuStillListsWhatDoesNotFit)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(320, 60);
    for (int i = 0; i < 8; ++i) {
        bar->CreateButton(QStringLiteral("I%1").arg(i), QString(), QString(), QImage(), QImage(), true, true,
                          nullptr, 0);
        bar->Button.back()->Width = 60;
    }
    // The probe is used without Fixture, which would lay it out. Push has to work out from the
    // widths alone that items 5 to 7 do not fit in 320, hence the three entries.
    ASSERT_EQ(bar->Limit, -1);
    bar->Push(-2, false);
    ASSERT_EQ(bar->Menus.size(), 1u);
    EXPECT_EQ(bar->Menus[0].Texts.size(), 3);
}

TEST(ToolbarPush, ClicksFromCode)
{
    struct Case {
        int start, index;
        bool relative;
        QStringList actions;
        int selected;
    };
    // A relative index is added to the selection. 0 plus 1 pushes B, while 2 plus 1 is 3, past the
    // last item, and 0 minus 1 falls before the first. A target out of range sends nothing and
    // leaves the selection as it was, and so does an absolute 3 or -1.
    const Case cases[] = {
        {-1, 3, false, {}, -1},
        {-1, -1, false, {}, -1},
        {-1, 2, false, {QStringLiteral("C")}, 2},
        {0, 1, true, {QStringLiteral("B")}, 1},
        {2, 1, true, {}, 2},
        {0, -1, true, {}, 0},
    };
    for (const Case &c : cases) {
        Fixture f(300, {{"A", ""}, {"B", ""}, {"C", ""}});
        f.bar->SetInitialValue(c.start);
        f.bar->Push(c.index, c.relative);
        EXPECT_EQ(f.actions, c.actions) << c.start << " " << c.index << " " << c.relative;
        EXPECT_EQ(f.bar->isSelected, c.selected) << c.start << " " << c.index << " " << c.relative;
    }

    Fixture overflowMark(300, {{"A", ""}});
    overflowMark.bar->Push(-2, false);
    EXPECT_EQ(overflowMark.bar->Menus.size(), 1u) << "the overflow menu, empty when all fit";

    Fixture disabled(300, {{"A", ""}, {"B", "", 60, false}});
    disabled.bar->Push(1, false);
    // Pushing a disabled item has the same result as clicking it: it becomes selected but sends no
    // key.
    EXPECT_TRUE(disabled.actions.isEmpty());
    EXPECT_EQ(disabled.bar->isSelected, 1);
}

TEST(ToolbarPush, WaitsForTheMouseButtonAndMayBeCalledFromAnAction)
{
    Fixture f(300, {{"A", ""}, {"B", ""}});
    // The probe reports the mouse button as held for this many polls. Push acts only once it is
    // up, so the count read inside the handler shows how long it waited.
    f.bar->Held_Polls = 3;
    int pollsAtAction = -1;
    f.bar->Action = [&](const QString &) { pollsAtAction = f.bar->Polls; };
    f.bar->Push(0, false);
    EXPECT_EQ(pollsAtAction, 4) << "three polls found the button down, the fourth up";

    Fixture nested(300, {{"A", ""}, {"B", ""}});
    // The handler runs within the first Push and starts a second one. The outer call must not put
    // its own index back when it resumes, so the selection ends at 1. B's action pushes nothing,
    // which ends the nesting.
    nested.bar->Action = [&](const QString &key) {
        nested.actions << key;
        if (key == QLatin1String("A"))
            nested.bar->Push(1, false);
    };
    nested.bar->Push(0, false);
    EXPECT_EQ(nested.actions, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(nested.bar->isSelected, 1);
}

TEST(ToolbarPush, StaleSelectionsActOnNothing)
{
    Fixture f(300, {{"A", ""}, {"B", ""}});
    // Only items 0 and 1 exist, so a selection of 99 must give the release nothing to act on.
    f.bar->SetInitialValue(99);
    f.bar->Handle_MouseUp(0, 0);
    // B is selected and then removed, which leaves index 1 past the end of the one remaining item.
    // Neither a release nor a key may fall back to A.
    f.bar->SetInitialValue(1);
    f.bar->Remove(1);
    f.bar->Handle_MouseUp(0, 0);
    f.bar->KeyDown(QStringLiteral("\r"));
    EXPECT_TRUE(f.actions.isEmpty());
    f.bar->Remove(0);
    // With no items left, even the overflow mark as selection must send no key on release.
    f.bar->SetInitialValue(-2);
    f.bar->Handle_MouseUp(0, 0);
    EXPECT_TRUE(f.actions.isEmpty());
}

TEST(ToolbarHover, HelpTagsOnEveryMoveRepaintsOnlyOnAChange)
{
    Fixture f(320, {{"Zero", "B0", 60, true, true, "zero"},
                    {"One", "B1", 60, true, true, "one"},
                    {"Two", "B2"},
                    {"Three", "B3"},
                    {"Four", "B4"},
                    {"Five", "B5"},
                    {"Six", "B6"}});
    QStringList tags;
    f.bar->HelpTagText = [&](const QString &text) { tags << text; };
    int repaints = f.bar->Repaints;
    // Both points lie on Zero, so its tag is reported twice, but only the first move changes
    // isMouseOver and asks for a repaint.
    Move(f.bar.get(), QPoint(10, 20));
    Move(f.bar.get(), QPoint(20, 20));
    EXPECT_EQ(tags, QStringList({QStringLiteral("zero"), QStringLiteral("zero")}));
    EXPECT_EQ(f.bar->Repaints, repaints + 1);
    EXPECT_EQ(f.bar->isMouseOver, 0);

    tags.clear();
    repaints = f.bar->Repaints;
    Move(f.bar.get(), QPoint(310, 20));
    // Over the mark an empty text is reported, not the tag of the item the mouse was on before.
    EXPECT_EQ(tags, QStringList({QString()}));
    EXPECT_EQ(f.bar->isMouseOver, -2);
    EXPECT_EQ(f.bar->Repaints, repaints + 1);

    // Leaving over the mark keeps it lit until the next move.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.bar.get(), &leave);
    EXPECT_EQ(f.bar->isMouseOver, -2);
    EXPECT_EQ(f.bar->Repaints, repaints + 1);

    Move(f.bar.get(), QPoint(70, 20));
    EXPECT_EQ(tags.last(), QStringLiteral("one"));
    // The count is taken again here because the move to One may repaint by itself; the one added
    // below then belongs to the leave event alone.
    repaints = f.bar->Repaints;
    QApplication::sendEvent(f.bar.get(), &leave);
    EXPECT_EQ(f.bar->isMouseOver, -1);
    EXPECT_EQ(f.bar->Repaints, repaints + 1);

    f.bar->setEnabled(false);
    tags.clear();
    // Called directly, as Qt would not pass a move on to the disabled widget.
    f.bar->Handle_MouseMove(10, 20);
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_EQ(f.bar->isMouseOver, -1);
}

TEST(ToolbarKeys, ArrowsStepTheSelectionAndEveryKeyActivatesIt)
{
    // KeyDown takes the arrows as the control characters 28 to 31, in the order left, right, up,
    // down.
    const QString down(QChar(31)), up(QChar(30)), left(QChar(28)), right(QChar(29));
    struct Case {
        int start, buttonType;
        QString key;
        int selected;
        QStringList actions;
        size_t menus;
    };
    // An arrow first moves the selection by one, then whatever is selected is activated. Down from
    // -1 gives 0 and sends A; down from 2 has nowhere to go, stays at 2 and sends C again. From
    // the mark at -2, down gives -1, which is no selection and sends nothing, while up stays there
    // and opens the overflow menu, hence one menu. With button type 0 the selection drops back to
    // -1 after A is sent.
    const Case cases[] = {
        {-1, 1, down, 0, {QStringLiteral("A")}, 0},
        {-1, 1, right, 0, {QStringLiteral("A")}, 0},
        {-1, 1, up, -1, {}, 0},
        {-1, 1, left, -1, {}, 0},
        {-2, 1, down, -1, {}, 0},
        {-2, 1, up, -2, {}, 1},
        {-2, 1, QStringLiteral("x"), -2, {}, 1},
        {1, 1, QStringLiteral("\r"), 1, {QStringLiteral("B")}, 0},
        {2, 1, down, 2, {QStringLiteral("C")}, 0},
        {0, 1, up, 0, {QStringLiteral("A")}, 0},
        {-1, 0, down, -1, {QStringLiteral("A")}, 0},
        {0, 1, QString(QChar(9)), 0, {QStringLiteral("A")}, 0},
    };
    for (const Case &c : cases) {
        Fixture f(300, {{"A", ""}, {"B", ""}, {"C", ""}});
        f.bar->SetButtonType(c.buttonType);
        f.bar->SetInitialValue(c.start);
        EXPECT_TRUE(f.bar->KeyDown(c.key));
        EXPECT_EQ(f.bar->isSelected, c.selected) << c.start << " key " << int(c.key.at(0).unicode());
        EXPECT_EQ(f.actions, c.actions) << c.start << " key " << int(c.key.at(0).unicode());
        EXPECT_EQ(f.bar->Menus.size(), c.menus) << c.start << " key " << int(c.key.at(0).unicode());
    }
}

TEST(ToolbarKeys, KeyEventsAndTabs)
{
    Fixture f(300, {{"A", ""}, {"B", ""}});
    // The Qt key has to reach the toolbar as the character 31 used above, so with nothing selected
    // it gives A.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f.bar.get(), &arrow);
    EXPECT_TRUE(arrow.isAccepted());
    EXPECT_EQ(f.actions, QStringList({QStringLiteral("A")}));

    // In the table above the character 9 leaves the selection at 0 and sends A. With AcceptTabs
    // on, a Tab moves from 0 to 1 and sends B.
    f.bar->AcceptTabs = true;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(f.bar.get(), &tab);
    EXPECT_EQ(f.bar->isSelected, 1) << "an accepted Tab steps on";
    EXPECT_EQ(f.actions.last(), QStringLiteral("B"));

    // Without items there is nothing to step to, and an empty key has no first character to look
    // at. Both calls must still answer true and send nothing.
    Fixture empty(300, {});
    EXPECT_TRUE(empty.bar->KeyDown(QString(QChar(31))));
    EXPECT_TRUE(empty.bar->KeyDown(QString()));
    EXPECT_TRUE(empty.actions.isEmpty());
}

} // namespace
