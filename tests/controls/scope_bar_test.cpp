// The scope bar: its model, management, selection from code and by the user,
// measuring, fitting, hit testing, painting and pop-up menus.
#include "controls/scopebar/scope_bar_metrics.h"
#include "controls/scopebar/scope_bar_skins.h"
#include "controls/scopebar/zn_scope_bar.h"

#include "app/utility_functions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <gtest/gtest.h>
#include <deque>
#include <map>

namespace Skins = ScopeBar_Skins;
namespace Metrics = ScopeBar_Metrics;

namespace {

// The title is what the bar looks items up by, in any letter case. A default tag is a null
// QVariant, which no tag search finds.
ZnScopeBarItemRef item(const QString &title, const QVariant &tag = QVariant(), const QImage &icon = QImage())
{
    return std::make_shared<ZnScopeBarItem>(title, tag, icon);
}

QImage flat(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Skin colours the painting tests look for.
constexpr QRgb BackgroundColour = 0xFF102030;
constexpr QRgb PressedColour = 0xFF800000;
constexpr QRgb HoverColour = 0xFF008000;
constexpr QRgb PopupColour = 0xFF000080;

// Counts the bar's repaint requests, scripts its pop-up menus and records its events.
class TestBar : public ZnScopeBar {
public:
    TestBar()
    {
        connect(this, &ZnScopeBar::SelectedItem, this,
                [this](const ZnScopeBarItemRef &i, const QString &g, bool was) {
                    Events.push_back({true, i, g, was});
                });
        connect(this, &ZnScopeBar::DeselectedItem, this,
                [this](const ZnScopeBarItemRef &i, const QString &g, bool was) {
                    Events.push_back({false, i, g, was});
                });
    }

    // One raised signal. Selected tells the two signals apart, and WasSelected is the item's state
    // before the user acted.
    struct Event {
        bool Selected;
        ZnScopeBarItemRef Item;
        QString Group;
        bool WasSelected;
    };
    std::vector<Event> Events;
    // Refresh and Invalidate are counted apart because selecting from code uses one or the other
    // depending on the group kind; a Refresh does not add to Invalidations.
    int Refreshes = 0;
    int Invalidations = 0;
    std::deque<int64_t> MenuAnswers; // empty: the menu is dismissed
    std::vector<std::vector<PopupRow>> Menus;
    QPoint MenuAt;

    // Leaves Menus and MenuAnswers alone, so a scripted answer survives a call made between
    // queueing it and the click.
    void ClearCounts()
    {
        Refreshes = 0;
        Invalidations = 0;
        Events.clear();
    }

protected:
    void Refresh() override
    {
        ++Refreshes;
        ZnScopeBar::Refresh();
    }
    void Invalidate() override
    {
        ++Invalidations;
        ZnScopeBar::Invalidate();
    }
    // Answers from the queue, so no menu has to be shown and no user has to choose. The rows are
    // kept for inspection. An answer is a row index starting at 0, and -1 means dismissed.
    int64_t ExecPopupMenu(const std::vector<PopupRow> &rows, const QPoint &globalPos) override
    {
        Menus.push_back(rows);
        MenuAt = globalPos;
        if (MenuAnswers.empty())
            return -1;
        const int64_t answer = MenuAnswers.front();
        MenuAnswers.pop_front();
        return answer;
    }
};

// Exact text widths and skins of known widths, so that every position can be
// worked out by hand: an item button is its text + 8 wide, an item pop-up its
// text + 10, a group pop-up its caption + 10.
class ScopeBarTest : public ::testing::Test {
protected:
    // Looks a text up in the fixture's table, where the first number is the bold width and the
    // second the regular one. The lookup minds letter case, so "a" and "A" need an entry each.
    struct Table_Measure final : Metrics::Text_Measure {
        explicit Table_Measure(ScopeBarTest &test) : test_(test) {}
        double Width(const QString &text, bool bold) override
        {
            const auto found = test_.widths.find(text);
            if (found != test_.widths.end())
                return bold ? found->second.first : found->second.second;
            // A text without an entry counts 10 per character: "Abc" is 30, "(None)" 60 and
            // "(Multiple)" 100.
            return 10.0 * double(text.size());
        }
        ScopeBarTest &test_;
    };
    // Just the reference to the fixture is stored here, which matters because widths is declared
    // further down and does not exist yet. The registration follows the measure, so it is
    // destroyed first and does not outlive it.
    Table_Measure measure{*this};
    Ports::Registration<Metrics::Text_Measure> measureInstalled{measure};

    void SetUp() override
    {
        Skins::Reload();
        // The loop gives every listed name a filler 1 wide, and the installs after it replace
        // those whose width or colour a test relies on. In the reverse order the filler would
        // overwrite them.
        for (const QString &name : Skins::Names())
            Skins::Install(name, flat(1, 20, 0xFFAAAAAA));
        Skins::Install(Skins::Background, flat(4, 26, BackgroundColour));
        // Edges of 4 and 4 make an item button its text + 8; edges of 4 and 6 make a pop-up its
        // text + 10.
        Skins::Install(Skins::LeftEdgePressed, flat(4, 20, PressedColour));
        Skins::Install(Skins::BackgroundPressed, flat(2, 20, PressedColour));
        Skins::Install(Skins::RightEdgePressed, flat(4, 20, PressedColour));
        Skins::Install(Skins::LeftEdgeHover, flat(4, 20, HoverColour));
        Skins::Install(Skins::BackgroundHover, flat(2, 20, HoverColour));
        Skins::Install(Skins::RightEdgeHover, flat(4, 20, HoverColour));
        Skins::Install(Skins::PopupLeftEdge, flat(4, 20, PopupColour));
        Skins::Install(Skins::PopupBackground, flat(2, 20, PopupColour));
        Skins::Install(Skins::PopupRight, flat(6, 20, PopupColour));
        Skins::Install(Skins::PopupRightPressed, flat(6, 20, PressedColour));
        Skins::Install(Skins::MeasurePopupRight, flat(6, 20, PopupColour));
    }
    // Installed skins outlive a test, so the flat ones are dropped for the tests that follow.
    void TearDown() override { Skins::Reload(); }
    void width(const QString &text, double bold, double regular) { widths[text] = {bold, regular}; }
    void width(const QString &text, double both) { widths[text] = {both, both}; }

    // The three groups of the fitting example: widths in States 2, 1 and 0 of
    // 200/120/60, 150/100/50 and 180/110/55.
    void ExampleGroups(ZnScopeBar &bar)
    {
        // Group 0 in full is 5 + 55 + 5 + 53 + 5 + 77 = 200: a lead of 5, the title, then each
        // button (text + 8) behind a gap of 5. In State 1 one pop-up replaces the buttons, 5 + 55
        // + 5 + 55 = 120. In State 0 the title goes too, 5 + 55 = 60.
        width("T0", 55);
        width("a0", 45);
        width("b0", 69);
        width("T1", 45);
        width("a1", 35);
        width("b1", 39);
        width("T2", 50);
        width("a2", 40);
        width("b2", 59);
        for (int g = 0; g < 3; ++g) {
            const QString n = QString::number(g);
            // Mode 0 selects the first item appended, so the pop-up captions are a0, a1 and a2 and
            // not "(None)". The collapsed widths depend on that.
            bar.AppendGroup("G" + n, 0, "T" + n);
            bar.AppendItem("G" + n, item("a" + n));
            bar.AppendItem("G" + n, item("b" + n));
        }
    }

    std::map<QString, std::pair<double, double>> widths;
};

bool same(const ZnScopeBarItemRef &a, const ZnScopeBarItemRef &b)
{
    // Compares identity and not titles: the tests need to know that the bar hands back the very
    // item that was added.
    return a.get() == b.get();
}

// ---- items and groups ----

TEST_F(ScopeBarTest, ItemIsAlwaysOffSelectedOrIntermediate)
{
    struct Case {
        const char *name;
        bool startSelected, startIntermediate;
        bool writeSelected; // which flag is written
        bool value;
        bool selected, intermediate;
    };
    // Writing either flag clears the other, also when the value written is false: Intermediate set
    // to false on a selected item leaves it off, not selected. In no row do both flags end up
    // true.
    const Case cases[] = {
        {"Selected false on intermediate", false, true, true, false, false, false},
        {"Selected true on intermediate", false, true, true, true, true, false},
        {"Intermediate true on selected", true, false, false, true, false, true},
        {"Intermediate false on selected", true, false, false, false, false, false},
        {"Selected true on off", false, false, true, true, true, false},
    };
    for (const Case &c : cases) {
        ZnScopeBarItem i("x");
        if (c.startSelected)
            i.SetSelected(true);
        if (c.startIntermediate)
            i.SetIntermediateState(true);
        if (c.writeSelected)
            i.SetSelected(c.value);
        else
            i.SetIntermediateState(c.value);
        EXPECT_EQ(i.Selected(), c.selected) << c.name;
        EXPECT_EQ(i.IntermediateState(), c.intermediate) << c.name;
    }
}

TEST_F(ScopeBarTest, NewBarAndGroupDefaults)
{
    ZnScopeBar bar;
    EXPECT_TRUE(bar.Groups.empty());
    EXPECT_FALSE(bar.SmartResize());
    EXPECT_EQ(bar.Hover().MouseOverGroup, nullptr);
    EXPECT_EQ(bar.Hover().MouseOverGroupIndex, -1);
    EXPECT_EQ(bar.Hover().MouseOverItemIndex, -1);
    EXPECT_EQ(bar.Hover().MouseOverPopupX, -1);
    EXPECT_EQ(bar.GroupTitleColor, Colour(0x7A7A7Au));

    // A group given a list keeps that very list.
    auto list = std::make_shared<ZnScopeBarItemList>();
    // The list is taken by shared pointer, so an item pushed through the group shows up in the
    // caller's list. A null list gives the group an empty one of its own, and Items can be used
    // without a check.
    ZnScopeBarGroup shared("g", 1, list, "title");
    shared.Items->push_back(item("later"));
    EXPECT_EQ(list->size(), 1u);
    ZnScopeBarGroup plain("g", 1, nullptr, "title");
    EXPECT_TRUE(plain.Items->empty());
    EXPECT_EQ(plain.State, 2);
    EXPECT_FALSE(plain.TitleBold);
}

// ---- group and item management ----

TEST_F(ScopeBarTest, GroupsAreAddedOnlyUnderNewNonEmptyNames)
{
    TestBar bar;
    bar.InsertGroup(0, "first", 0, ""); // no group yet: AppendGroup must start the bar
    EXPECT_TRUE(bar.Groups.empty());
    bar.AppendGroup("", 0, "t");
    EXPECT_TRUE(bar.Groups.empty());
    EXPECT_EQ(bar.Refreshes, 0);

    bar.AppendGroup("one", 0, "One");
    bar.AppendGroup("two", 0, "Two");
    bar.AppendGroup("three", 0, "Three");
    bar.ClearCounts();
    // Four refusals without a repaint: a taken name in other letter case, an index equal to the
    // count of 3, a negative index, and a taken name at a valid index. InsertItem differs here, as
    // it accepts an index equal to the count.
    bar.AppendGroup("TWO", 1, "again");
    bar.InsertGroup(3, "four", 0, "");
    bar.InsertGroup(-1, "four", 0, "");
    bar.InsertGroup(1, "One", 0, "");
    EXPECT_EQ(bar.Groups.size(), 3u);
    EXPECT_EQ(bar.Refreshes, 0);

    bar.InsertGroup(2, "between", 1, "Between");
    ASSERT_EQ(bar.Groups.size(), 4u);
    EXPECT_EQ(bar.Groups[2]->Name, "between");
    EXPECT_EQ(bar.Groups[3]->Name, "three");
    EXPECT_EQ(bar.Refreshes, 1);

    // AppendGroup gives the bar's GroupTitleBold, InsertGroup never does; a
    // later change of GroupTitleBold leaves existing groups alone.
    EXPECT_TRUE(bar.Groups[0]->TitleBold);
    EXPECT_FALSE(bar.Groups[2]->TitleBold);
    bar.GroupTitleBold = false;
    bar.AppendGroup("five", 0, "");
    EXPECT_TRUE(bar.Groups[0]->TitleBold);
    EXPECT_FALSE(bar.Groups.back()->TitleBold);
}

TEST_F(ScopeBarTest, RenameRemoveAndReAppendGroups)
{
    TestBar bar;
    bar.AppendGroup("owner", 0, "Owners");
    bar.AppendGroup("status", 0, "Status");
    // The lookup ignores letter case, and what changes is the title; the name stays the key for
    // later calls.
    bar.RenameGroup("OWNER", "Teams");
    EXPECT_EQ(bar.Groups[0]->Title, "Teams");
    EXPECT_EQ(bar.Groups[0]->Name, "owner");

    bar.ClearCounts();
    bar.RemoveGroup("Teams"); // the title is not the key
    EXPECT_EQ(bar.Groups.size(), 2u);
    EXPECT_EQ(bar.Refreshes, 0);
    bar.RemoveGroup("owner");
    ASSERT_EQ(bar.Groups.size(), 1u);
    bar.AppendGroup("owner", 0, "Owners");
    EXPECT_EQ(bar.Groups.back()->Name, "owner"); // a rebuilt group stands last

    // Two groups of one name arise only by writing Groups; operations take the first.
    bar.Groups.push_back(std::make_shared<ZnScopeBarGroup>("status", 0, "copy"));
    bar.RenameGroup("status", "Renamed");
    EXPECT_EQ(bar.Groups[0]->Title, "Renamed");
    EXPECT_EQ(bar.Groups[2]->Title, "copy");
}

TEST_F(ScopeBarTest, AppendingItemsSelectsTheFirstOfAOneChoiceGroup)
{
    TestBar bar;
    bar.AppendGroup("one", 0, "");
    bar.AppendGroup("many", 1, "");
    const auto a = item("A");
    const auto b = item("B");
    // A mode 0 group selects its first item as it is appended, so it starts with a choice; a mode
    // 1 group starts with none. No event is raised for it, since events report what the user does.
    bar.AppendItem("one", a);
    bar.AppendItem("one", b);
    EXPECT_TRUE(a->Selected());
    EXPECT_FALSE(b->Selected());

    const auto m = item("M");
    bar.AppendItem("many", m);
    EXPECT_FALSE(m->Selected());

    // An item selected before it is appended stays so, even as a second item.
    const auto pre = item("C");
    pre->SetSelected(true);
    // Appending does not enforce the single choice, so A and C stay selected together.
    bar.AppendItem("one", pre);
    EXPECT_TRUE(a->Selected());
    EXPECT_TRUE(pre->Selected());
    EXPECT_TRUE(bar.Events.empty());
}

TEST_F(ScopeBarTest, RefusedItemsChangeNothing)
{
    TestBar bar;
    bar.AppendItem("none", item("A")); // no groups at all: not even a repaint
    EXPECT_EQ(bar.Refreshes, 0);
    bar.AppendGroup("g", 0, "");
    bar.AppendItem("g", item("All"));
    bar.ClearCounts();

    // A title already present in other letter case, a null item and a negative index are turned
    // down without a repaint.
    bar.AppendItem("g", item("ALL"));
    bar.InsertItem("g", item("all"), 0);
    bar.AppendItem("g", nullptr);
    bar.InsertItem("g", item("X"), -1);
    EXPECT_EQ(bar.Groups[0]->Items->size(), 1u);
    EXPECT_EQ(bar.Refreshes, 0);

    // An unknown group adds nothing but the bar is repainted.
    bar.AppendItem("other", item("Y"));
    EXPECT_EQ(bar.Groups[0]->Items->size(), 1u);
    EXPECT_EQ(bar.Refreshes, 1);
}

TEST_F(ScopeBarTest, InsertItemPlacesOrAppends)
{
    TestBar bar;
    bar.AppendGroup("g", 0, "");
    const auto first = item("First");
    bar.InsertItem("g", first, 5); // past the end of an empty group: appended and selected
    ASSERT_EQ(bar.Groups[0]->Items->size(), 1u);
    EXPECT_TRUE(first->Selected());

    const auto front = item("Front");
    // The group is no longer empty, so Front does not take the selection although it becomes the
    // first item.
    bar.InsertItem("g", front, 0);
    EXPECT_TRUE(same((*bar.Groups[0]->Items)[0], front));
    EXPECT_FALSE(front->Selected());

    const auto end = item("End");
    bar.InsertItem("g", end, 2); // index equal to the count appends
    EXPECT_TRUE(same(bar.Groups[0]->Items->back(), end));
}

TEST_F(ScopeBarTest, RemoveItemLeavesTheGroupWithoutAChoice)
{
    TestBar bar;
    bar.AppendGroup("g", 0, "");
    const auto a = item("A");
    bar.AppendItem("g", a);
    bar.AppendItem("g", item("B"));
    bar.ClearCounts();
    // Title and group must both match, and each of these two calls misses one of them.
    bar.RemoveItem("zzz", "g");
    bar.RemoveItem("a", "other");
    EXPECT_EQ(bar.Refreshes, 0);
    // Removing the chosen item does not promote B, so SelectedItems() comes back empty. An owner
    // that needs a choice has to make one.
    bar.RemoveItem("a", "G");
    EXPECT_EQ(bar.Groups[0]->Items->size(), 1u);
    EXPECT_TRUE(a->Selected()); // the removed item keeps its state
    EXPECT_TRUE(bar.SelectedItems().empty());
    EXPECT_TRUE(bar.Events.empty());
}

// ---- selection from code ----

class SelectionTest : public ScopeBarTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first to put the skins in place. Afterwards O0 is selected, as the
        // first item of a mode 0 group, nothing is marked in "many", and the tags are the integers
        // 0 to 2 in both groups.
        ScopeBarTest::SetUp();
        bar.AppendGroup("one", 0, "");
        bar.AppendGroup("many", 1, "");
        for (int i = 0; i < 3; ++i) {
            one[i] = item(QString("O%1").arg(i), i);
            many[i] = item(QString("M%1").arg(i), i);
            bar.AppendItem("one", one[i]);
            bar.AppendItem("many", many[i]);
        }
        bar.ClearCounts();
    }
    TestBar bar;
    ZnScopeBarItemRef one[3];
    ZnScopeBarItemRef many[3];
};

TEST_F(SelectionTest, OneChoiceGroupSelectsByTitleAndInvalidates)
{
    one[2]->SetIntermediateState(true);
    // Selecting O1 turns off the selected O0 and the intermediate O2. In a one-choice group this
    // ends in an Invalidate, in a toggles group in a Refresh.
    bar.SetItemSelected("o1", "ONE", true);
    EXPECT_FALSE(one[0]->Selected());
    EXPECT_TRUE(one[1]->Selected());
    EXPECT_FALSE(one[2]->IntermediateState());
    EXPECT_EQ(bar.Invalidations, 1);
    EXPECT_EQ(bar.Refreshes, 0);

    // Deselecting does not fall back to another item, so a one-choice group may stand without a
    // choice.
    bar.SetItemSelected("O1", "one", false);
    EXPECT_FALSE(one[1]->Selected());
    EXPECT_EQ(bar.Invalidations + bar.Refreshes, 1); // shows at the next repaint
    EXPECT_TRUE(bar.Events.empty());
}

TEST_F(SelectionTest, TogglesGroupSelectsByTitleAndRefreshes)
{
    many[0]->SetSelected(true);
    many[1]->SetIntermediateState(true);
    // A toggles group touches the named item alone: M0 stays selected, and M1 goes from
    // intermediate to selected.
    bar.SetItemSelected("M1", "many", true);
    EXPECT_TRUE(many[0]->Selected());
    EXPECT_TRUE(many[1]->Selected());
    EXPECT_EQ(bar.Refreshes, 1);
    EXPECT_EQ(bar.Invalidations, 0);
}

TEST_F(SelectionTest, UnknownNamesChangeNothing)
{
    // A miss must not clear the other items on the way: O0 is still selected after an unknown
    // group, an unknown title and an unknown tag.
    bar.SetItemSelected("O1", "nobody", true);
    bar.SetItemSelected("nothing", "one", true);
    bar.SetTaggedItemSelected(7, "one", true);
    bar.SetTaggedItemIntermediate(7, "many", true);
    EXPECT_TRUE(one[0]->Selected());
    EXPECT_EQ(bar.Refreshes + bar.Invalidations, 0);
    EXPECT_TRUE(bar.Events.empty());
}

TEST_F(SelectionTest, TagsFindTheFirstItemThatCarriesOne)
{
    bar.SetTaggedItemSelected(0, "one", true); // an integer 0 is a tag like any other
    EXPECT_TRUE(one[0]->Selected());
    // Tags are read at the time of the call, so one changed after appending is found under its new
    // value, here a string among integers.
    one[1]->Tag = QString("pg");
    bar.SetTaggedItemSelected(QString("pg"), "one", true);
    EXPECT_TRUE(one[1]->Selected());
    EXPECT_FALSE(one[0]->Selected());

    bar.AppendGroup("bare", 1, "");
    const auto untagged = item("U");
    bar.AppendItem("bare", untagged);
    // Neither a null QVariant nor a null string matches an untagged item, so an item without a tag
    // cannot be reached this way.
    bar.SetTaggedItemSelected(QVariant(), "bare", true);
    bar.SetTaggedItemSelected(QString(), "bare", true);
    EXPECT_FALSE(untagged->Selected());

    many[2]->Tag = 1; // two items tagged 1: only the first is acted on
    bar.SetTaggedItemSelected(1, "many", true);
    EXPECT_TRUE(many[1]->Selected());
    EXPECT_FALSE(many[2]->Selected());
}

TEST_F(SelectionTest, IntermediateByTagLeavesNoChoice)
{
    bar.SetTaggedItemIntermediate(0, "one", true);
    EXPECT_TRUE(one[0]->IntermediateState());
    EXPECT_TRUE(bar.SelectedItems().empty());
    EXPECT_EQ(bar.Refreshes, 1);

    many[1]->SetSelected(true);
    // False clears the selection as well, in line with the flag rule of the item itself.
    bar.SetTaggedItemIntermediate(1, "many", false);
    EXPECT_FALSE(many[1]->Selected());
    EXPECT_FALSE(many[1]->IntermediateState());
}

TEST_F(SelectionTest, SelectedItemsListsEveryGroupInOrder)
{
    // Selected in reverse to show that the result follows group and item order, not the order of
    // selection. The intermediate M1 is left out, and collapsing the group to State 0 hides
    // nothing from the list.
    many[2]->SetSelected(true);
    many[0]->SetSelected(true);
    many[1]->SetIntermediateState(true);
    bar.CollapseGroup(1);
    bar.CollapseGroup(1);
    const ZnScopeBarItemList selected = bar.SelectedItems();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_TRUE(same(selected[0], one[0]));
    EXPECT_TRUE(same(selected[1], many[0]));
    EXPECT_TRUE(same(selected[2], many[2]));
}

// ---- measuring ----

TEST_F(ScopeBarTest, MeasuringTable)
{
    width("Bold?", 33, 30);
    width("frac7", 53.7);
    width("frac2", 53.2);
    QImage icon = flat(16, 16, 0xFFFF0000);

    struct Case {
        const char *name;
        std::function<ZnScopeBarGroup()> make;
        int64_t full, withTitle, popupOnly, popup;
    };
    // Items go straight into the list, past AppendItem, so nothing is selected on adding and the
    // marks are exactly those a row sets.
    const auto group = [](const QString &title, std::initializer_list<ZnScopeBarItemRef> items,
                          bool bold = true) {
        ZnScopeBarGroup g("g", 1, title);
        g.TitleBold = bold;
        for (const auto &i : items)
            g.Items->push_back(i);
        return g;
    };
    const auto selected = [](ZnScopeBarItemRef i) {
        i->SetSelected(true);
        return i;
    };
    const auto intermediate = [](ZnScopeBarItemRef i) {
        i->SetIntermediateState(true);
        return i;
    };
    // Full width is 5, the title, then 5 and the button for each item; a missing title takes its
    // gap with it. State 1 is 5, title, 5, pop-up, and State 0 is 5 and the pop-up. The pop-up
    // caption is the title of a single marked item, "(None)" without a mark and "(Multiple)" with
    // two, where 100 + 10 = 110.
    const std::vector<Case> cases = {
        // "(None)" is 60 wide: its pop-up is 70.
        {"no items", [&] { return group("Title", {}); }, 0, 0, 0, 0},
        {"one plain item", [&] { return group("Abc", {item("Xy")}); }, 5 + 30 + 5 + 28, 5 + 30 + 5 + 70,
         5 + 70, 70},
        {"untitled", [&] { return group("", {item("Xy")}); }, 5 + 28, 5 + 70, 5 + 70, 70},
        {"one selected: its title",
         [&] {
             return group("", {selected(item("Xy")), item("Q")});
         },
         5 + 28 + 5 + 18, 5 + 30, 5 + 30, 30},
        {"one intermediate: its title", [&] { return group("", {intermediate(item("Xyz"))}); }, 5 + 38,
         5 + 40, 5 + 40, 40},
        {"selected and intermediate: (Multiple)",
         [&] {
             return group("", {selected(item("Xy")), intermediate(item("Q"))});
         },
         5 + 28 + 5 + 18, 5 + 110, 5 + 110, 110},
        {"item with icon", [&] { return group("", {item("Xy", {}, icon)}); }, 5 + 20 + 40, 5 + 70, 5 + 70,
         70},
        {"caption with icon", [&] { return group("", {selected(item("Xy", {}, icon))}); }, 5 + 60, 5 + 51,
         5 + 51, 20 + 10 + 21},
        {"(Multiple) never counts an icon",
         [&] {
             // An icon adds 32 to an item button, 10 + 8 + 32 = 50, but nothing to the
             // "(Multiple)" pop-up. A single marked item brings its icon into the caption, which
             // grows by 21: 20 + 10 + 21 = 51.
             return group("", {selected(item("A", {}, icon)), selected(item("B", {}, icon))});
         },
         5 + 50 + 5 + 50, 5 + 110, 5 + 110, 110},
        {"empty item title adds its gap",
         [&] {
             // The empty title gives a button of width 0, yet the gap of 5 in front of it still
             // counts: 5 + 0 + 5 + 28 = 38.
             return group("", {item(""), item("Xy")});
         },
         5 + 0 + 5 + 28, 5 + 70, 5 + 70, 70},
        {"regular title", [&] { return group("Bold?", {item("Xy")}, false); }, 5 + 30 + 5 + 28,
         5 + 30 + 5 + 70, 5 + 70, 70},
        {"bold title", [&] { return group("Bold?", {item("Xy")}, true); }, 5 + 33 + 5 + 28, 5 + 33 + 5 + 70,
         5 + 70, 70},
        {"fractions are dropped",
         [&] {
             // Each text loses its fraction before it is added: 53 + 61 + 61 and three gaps of 5
             // make 190. Dropping the fraction from the finished sum of 191.6 would give 191.
             return group("frac7", {item("frac7"), item("frac2")});
         },
         5 + 53 + 5 + 61 + 5 + 61, 5 + 53 + 5 + 70, 5 + 70, 70},
    };
    for (const Case &c : cases) {
        const ZnScopeBarGroup g = c.make();
        EXPECT_EQ(g.Width(2), c.full) << c.name;
        EXPECT_EQ(g.Width(1), c.withTitle) << c.name;
        EXPECT_EQ(g.Width(0), c.popupOnly) << c.name;
        EXPECT_EQ(g.PopupWidth(), c.popup) << c.name;
        // States outside 0 to 2 measure 0 instead of falling back to one of the known widths.
        EXPECT_EQ(g.Width(3), 0) << c.name;
        EXPECT_EQ(g.Width(-1), 0) << c.name;
    }
}

TEST_F(ScopeBarTest, ItemWidthsWithAndWithoutIcon)
{
    width("frac7", 53.7);
    const QImage icon = flat(16, 16, 0xFFFF0000);
    struct Case {
        const char *name;
        ZnScopeBarItem item;
        int64_t width, popup;
    };
    // An icon adds 32 to the button, 61 to 93, and 18 to the item's own pop-up width, 63 to 81.
    // With an empty title both widths are 0, icon or not.
    const Case cases[] = {
        {"plain", ZnScopeBarItem("frac7"), 61, 63},
        {"icon", ZnScopeBarItem("frac7", {}, icon), 93, 81},
        {"empty title", ZnScopeBarItem(""), 0, 0},
        {"empty title with icon", ZnScopeBarItem("", {}, icon), 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.item.Width(), c.width) << c.name;
        EXPECT_EQ(c.item.PopupWidth(), c.popup) << c.name;
    }
}

// ---- fitting ----

TEST_F(ScopeBarTest, SmartResizeCollapsesRightToLeftUntilTheGroupsFit)
{
    struct Case {
        int width;
        int64_t states[3];
        int64_t required;
    };
    // The right-most group gives way first, and the groups pass through State 1 before any goes to
    // State 0. At 500, G2 in State 1 brings 560 down to 490. At 400, G1 brings 440 and then G0
    // 360. At 300, G2 in State 0 gives 305, still too wide, and G1 then 255. At 150 nothing is
    // left to collapse and 195 stands.
    const Case cases[] = {
        {560, {2, 2, 2}, 560}, {500, {2, 2, 1}, 490}, {400, {1, 1, 1}, 360},
        {300, {1, 0, 0}, 255}, {150, {0, 0, 0}, 195}, {560, {2, 2, 2}, 560}, // wide again: all back in full
    };
    ZnScopeBar bar;
    ExampleGroups(bar);
    bar.resize(560, 26);
    // 200 + 150 + 180 and two separator slots of 15 make 560.
    EXPECT_EQ(bar.RequiredWidthForCurrentGroupConfiguration(), 560);
    bar.SetSmartResize(true);
    for (const Case &c : cases) {
        bar.resize(c.width, 26);
        // grab() paints without a visible window, so the states read next are those of a bar
        // painted at this width.
        bar.grab();
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(bar.Groups[g]->State, c.states[g]) << "width " << c.width << " group " << g;
        EXPECT_EQ(bar.RequiredWidthForCurrentGroupConfiguration(), c.required) << "width " << c.width;
    }
}

TEST_F(ScopeBarTest, StatesStayWhileSmartResizeIsOff)
{
    ZnScopeBar bar;
    ExampleGroups(bar);
    bar.resize(300, 26);
    bar.SetSmartResize(true);
    bar.grab();
    EXPECT_EQ(bar.Groups[1]->State, 0);
    bar.SetSmartResize(false);
    bar.resize(900, 26);
    bar.grab();
    EXPECT_EQ(bar.Groups[1]->State, 0); // no fitting: the collapse stands

    // G0 is in State 1 after the fitting at 300, so the first call brings it to 0 and the other
    // two find nothing to lower. G1 and G2 are at 0 already, hence all count as fully collapsed.
    bar.CollapseGroup(0);
    bar.CollapseGroup(0);
    bar.CollapseGroup(0);
    EXPECT_EQ(bar.Groups[0]->State, 0);
    EXPECT_TRUE(bar.AllGroupsFullyCollapsed());
    bar.CollapseGroup(7); // beyond the last group: nothing
    bar.CollapseGroup(-1);

    bar.SetSmartResize(true); // the owner's collapse is undone where there is room
    bar.grab();
    EXPECT_EQ(bar.Groups[0]->State, 2);
    EXPECT_EQ(bar.Groups[1]->State, 2);

    // Without groups there is no width to fit, and the paint must come to an end instead of
    // looking for a group to collapse.
    ZnScopeBar empty;
    EXPECT_EQ(empty.RequiredWidthForCurrentGroupConfiguration(), 0);
    empty.SetSmartResize(true);
    empty.grab();
}

// ---- hit testing ----

TEST_F(ScopeBarTest, HitTestTable)
{
    TestBar bar;
    ExampleGroups(bar);
    bar.resize(560, 26);
    // G0 spans 0-200 (title to 60, a0 60-118, b0 118-200); G1 starts at 215.
    // Then G1 in State 1 (215-315, pop-up area from 265) and G2 in State 0 (330-385).
    struct Case {
        const char *name;
        bool collapsed;
        int x, y;
        int64_t group, itemIndex;
        bool popup;
        int64_t popupX;
        bool repaints;
    };
    // Edges count as inside: x 560 still hits in a bar of 560, and so does a group's right edge at
    // 200. An item owns the gap in front of it, so a0 answers from 60 to 118 and b0 from 119.
    // Buttons answer in rows 3 to 23; above and below them the group is hit, but no item or
    // pop-up. Positions outside the bar ask for no repaint.
    const Case cases[] = {
        {"left of the bar", false, -1, 10, -1, -1, false, -1, false},
        {"right of the bar", false, 561, 10, -1, -1, false, -1, false},
        {"below the bar", false, 10, 27, -1, -1, false, -1, false},
        {"on the bar's right edge", false, 560, 10, 2, 1, false, -1, true},
        {"over a title", false, 30, 10, 0, -1, false, -1, true},
        {"gap in front of an item", false, 60, 10, 0, 0, false, -1, true},
        {"where two items meet", false, 118, 10, 0, 0, false, -1, true},
        {"next pixel", false, 119, 10, 0, 1, false, -1, true},
        {"group's right edge", false, 200, 10, 0, 1, false, -1, true},
        {"separator slot", false, 201, 10, -1, -1, false, -1, true},
        {"end of the slot", false, 214, 10, -1, -1, false, -1, true},
        {"next group's left edge", false, 215, 10, 1, -1, false, -1, true},
        {"above the buttons", false, 100, 2, 0, -1, false, -1, true},
        {"top button row", false, 100, 3, 0, 0, false, -1, true},
        {"bottom button row", false, 100, 23, 0, 0, false, -1, true},
        {"below the buttons", false, 100, 24, 0, -1, false, -1, true},
        {"title of a State 1 group", true, 240, 10, 1, -1, false, -1, true},
        {"pop-up area start", true, 265, 10, 1, -1, true, 265, true},
        {"State 1 right edge", true, 315, 10, 1, -1, true, 265, true},
        {"State 0 group", true, 330, 10, 2, -1, true, 330, true},
        {"State 0 right edge", true, 385, 10, 2, -1, true, 330, true},
        {"after the last group", true, 386, 10, -1, -1, false, -1, true},
        {"pop-up outside the button band", true, 350, 24, 2, -1, false, -1, true},
    };
    for (const Case &c : cases) {
        // CollapseGroup lowers the State and does not raise it, so the full state is written
        // directly before each row.
        for (auto &g : bar.Groups)
            g->State = 2;
        if (c.collapsed) {
            bar.CollapseGroup(1);
            bar.CollapseGroup(2);
            bar.CollapseGroup(2);
        }
        bar.ClearCounts();
        bar.MouseMove(c.x, c.y);
        const ZnScopeBar::HoverState &h = bar.Hover();
        EXPECT_EQ(h.MouseOverGroupIndex, c.group) << c.name;
        EXPECT_EQ(h.MouseOverGroup != nullptr, c.group >= 0) << c.name;
        EXPECT_EQ(h.MouseOverItemIndex, c.itemIndex) << c.name;
        EXPECT_EQ(h.MouseOverItem != nullptr, c.itemIndex >= 0) << c.name;
        EXPECT_EQ(h.MouseOverPopup, c.popup) << c.name;
        // This x is where the menu opens later. In State 1 it lies behind the title, 215 + 5 + 45
        // = 265; in State 0 it is the group's own left edge, 330.
        EXPECT_EQ(h.MouseOverPopupX, c.popupX) << c.name;
        EXPECT_EQ(bar.Refreshes, c.repaints ? 1 : 0) << c.name;
    }
}

// ---- selection by the user ----

// Clicks on item buttons and choices in pop-up menus, for both kinds of group.
TEST_F(ScopeBarTest, UserSelectionEventsPerGroupKind)
{
    enum Start { Off, Sel, Mid };
    struct Case {
        const char *name;
        bool menu;
        int64_t mode;
        Start a, b, c; // before; the user acts on B
        int event;     // 1 SelectedItem, -1 DeselectedItem, 0 none
        bool wasSelected;
        Start afterA, afterB, afterC;
    };
    // In a one-choice group a new choice turns the other two off, intermediate ones included.
    // Clicking the item already selected raises SelectedItem again with WasSelected true and
    // leaves C intermediate, whereas choosing it in the menu raises nothing. A toggles group
    // changes B alone, and a click turns an intermediate B into a selected one.
    const Case cases[] = {
        {"click, one choice, off item", false, 0, Sel, Off, Mid, 1, false, Off, Sel, Off},
        {"click, one choice, selected item", false, 0, Off, Sel, Mid, 1, true, Off, Sel, Mid},
        {"click, one choice, intermediate item", false, 0, Sel, Mid, Off, 1, false, Off, Sel, Off},
        {"click, toggles, off item", false, 1, Sel, Off, Mid, 1, false, Sel, Sel, Mid},
        {"click, toggles, selected item", false, 1, Sel, Sel, Off, -1, true, Sel, Off, Off},
        {"click, toggles, intermediate item", false, 1, Off, Mid, Off, 1, false, Off, Sel, Off},
        {"menu, one choice, off item", true, 0, Sel, Off, Mid, 1, false, Off, Sel, Off},
        {"menu, one choice, checked item", true, 0, Off, Sel, Mid, 0, false, Off, Sel, Mid},
        {"menu, one choice, intermediate item", true, 0, Sel, Mid, Off, 1, false, Off, Sel, Off},
        {"menu, toggles, off item", true, 1, Sel, Off, Off, 1, false, Sel, Sel, Off},
        {"menu, toggles, checked item", true, 1, Off, Sel, Sel, -1, true, Off, Off, Sel},
    };
    const auto apply = [](const ZnScopeBarItemRef &i, Start s) {
        // The selection is written first because it clears the intermediate flag; the other way
        // round Mid would be lost. It also undoes the automatic selection of A on appending.
        i->SetSelected(s == Sel);
        if (s == Mid)
            i->SetIntermediateState(true);
    };
    const auto state = [](const ZnScopeBarItemRef &i) {
        return i->Selected() ? Sel : i->IntermediateState() ? Mid : Off;
    };
    width("A", 40);
    width("B", 40);
    width("C", 40);
    for (const Case &c : cases) {
        TestBar bar;
        bar.resize(400, 26);
        bar.AppendGroup("grp", c.mode, "");
        ZnScopeBarItemRef items[3] = {item("A"), item("B"), item("C")};
        for (auto &i : items)
            bar.AppendItem("grp", i);
        apply(items[0], c.a);
        apply(items[1], c.b);
        apply(items[2], c.c);
        if (c.menu) {
            // Two steps lead to State 0, where the whole group is a pop-up. Answer 1 is the second
            // row, B.
            bar.CollapseGroup(0);
            bar.CollapseGroup(0);
            bar.MenuAnswers.push_back(1);
        }
        bar.ClearCounts();
        // B's button spans 53-106 (three 48-wide buttons with their gaps); the pop-up starts at 0.
        bar.MouseDown(c.menu ? 20 : 80, 10);
        // Released in the corner, far from B, since the release acts on what was pressed.
        bar.MouseUp(0, 0);
        if (c.event == 0) {
            EXPECT_TRUE(bar.Events.empty()) << c.name;
            EXPECT_EQ(bar.Refreshes, 1) << c.name; // the press only
        } else {
            ASSERT_EQ(bar.Events.size(), 1u) << c.name;
            EXPECT_EQ(bar.Events[0].Selected, c.event == 1) << c.name;
            EXPECT_TRUE(same(bar.Events[0].Item, items[1])) << c.name;
            EXPECT_EQ(bar.Events[0].Group, "grp") << c.name;
            EXPECT_EQ(bar.Events[0].WasSelected, c.wasSelected) << c.name;
            // One repaint for the press and one for the change made by the release.
            EXPECT_EQ(bar.Refreshes, 2) << c.name;
        }
        EXPECT_EQ(state(items[0]), c.afterA) << c.name;
        EXPECT_EQ(state(items[1]), c.afterB) << c.name;
        EXPECT_EQ(state(items[2]), c.afterC) << c.name;
    }
}

TEST_F(ScopeBarTest, ThePressDecidesTheTarget)
{
    TestBar bar;
    bar.resize(300, 26);
    width("A", 40);
    width("B", 40);
    bar.AppendGroup("g", 1, "");
    const auto a = item("A");
    const auto b = item("B");
    bar.AppendItem("g", a);
    bar.AppendItem("g", b);

    // Dragged onto another button: the pressed one is acted on.
    bar.MouseDown(20, 10);
    bar.MouseDrag(80, 10);
    bar.MouseDrag(300, 26); // the bar's own width and height are still inside
    bar.MouseUp(80, 10);
    EXPECT_TRUE(a->Selected());
    EXPECT_FALSE(b->Selected());

    // Dragged out and back: the press is cancelled.
    bar.ClearCounts();
    // y 40 lies below the 26 high bar, which drops the target at once. Coming back does not
    // restore it, so A stays selected; a completed click would have turned it off.
    bar.MouseDown(20, 10);
    bar.MouseDrag(20, 40);
    EXPECT_EQ(bar.Hover().MouseOverGroup, nullptr);
    bar.MouseDrag(20, 10);
    bar.MouseUp(20, 10);
    EXPECT_TRUE(a->Selected());
    EXPECT_TRUE(bar.Events.empty());

    // Leaving the bar clears the target and the pop-up flag, not the indexes.
    bar.MouseMove(20, 10);
    bar.MouseExit();
    // An index still at 0 after the exit says nothing about a hit; the null pointer does.
    EXPECT_EQ(bar.Hover().MouseOverItem, nullptr);
    EXPECT_EQ(bar.Hover().MouseOverItemIndex, 0);
}

TEST_F(ScopeBarTest, TitlesAndGapsDoNothingOnRelease)
{
    TestBar bar;
    bar.resize(400, 26);
    // The title covers 5 to 55, so x 20 is on it and x 70 falls behind it.
    width("Title", 50);
    bar.AppendGroup("g", 1, "Title");
    bar.AppendItem("g", item("A"));
    bar.ClearCounts();
    bar.MouseDown(20, 10);
    EXPECT_EQ(bar.Refreshes, 1);
    bar.MouseUp(20, 10);
    EXPECT_EQ(bar.Refreshes, 1);
    EXPECT_TRUE(bar.Events.empty());

    // A group in State 1: the title does nothing, the pop-up opens at the release.
    bar.CollapseGroup(0);
    bar.MouseDown(20, 10);
    bar.MouseUp(20, 10);
    EXPECT_TRUE(bar.Menus.empty());
    // The pop-up area starts at 5 + 50 = 55, which is also the x the menu gets, at the bar's top
    // edge. With no scripted answer the menu counts as dismissed.
    bar.MouseDown(70, 10);
    EXPECT_TRUE(bar.Menus.empty());
    bar.MouseUp(70, 10);
    ASSERT_EQ(bar.Menus.size(), 1u);
    EXPECT_EQ(bar.MenuAt, bar.mapToGlobal(QPoint(55, 0)));
    EXPECT_TRUE(bar.Events.empty()); // dismissed
}

TEST_F(ScopeBarTest, PushButtonOwnerDeselectsInItsHandler)
{
    TestBar bar;
    bar.resize(300, 26);
    width("Next", 40);
    bar.AppendGroup("Paging", 0, "");
    bar.AppendItem("Paging", item("Next"));
    // The handler calls back into the bar while SelectedItem is still being raised. The item
    // therefore has to be selected before the signal; selected afterwards, it would end up on.
    QObject::connect(
        &bar, &ZnScopeBar::SelectedItem, &bar,
        [&](const ZnScopeBarItemRef &i, const QString &g, bool) { bar.SetItemSelected(i->Title, g, false); });
    bar.ClearCounts();
    for (int click = 0; click < 2; ++click) {
        bar.MouseDown(20, 10);
        bar.MouseUp(20, 10);
    }
    ASSERT_EQ(bar.Events.size(), 2u);
    EXPECT_TRUE(bar.Events[0].WasSelected);  // the first item was selected on adding
    EXPECT_FALSE(bar.Events[1].WasSelected); // the handler had deselected it again
    EXPECT_FALSE(bar.Groups[0]->Items->front()->Selected());
}

TEST_F(ScopeBarTest, TwinTitlesAreOneChoice)
{
    width("a", 40);
    width("A", 40);
    for (bool menu : {false, true}) {
        TestBar bar;
        bar.resize(300, 26);
        bar.AppendGroup("g", 0, "");
        const auto lower = item("a");
        const auto upper = item("A");
        const auto other = item("x");
        bar.Groups[0]->Items->assign({other, lower, upper}); // only direct writing makes twins
        // Direct writing selects nothing, so the starting marks are set by hand: x selected and A
        // intermediate.
        other->SetSelected(true);
        upper->SetIntermediateState(true);
        if (menu) {
            bar.CollapseGroup(0);
            bar.CollapseGroup(0);
            bar.MenuAnswers.push_back(2); // the "A" row acts on the first twin
            bar.MouseDown(5, 10);
        } else {
            // x takes 5-23, so a covers 28-76 and 60 is on it.
            bar.MouseDown(60, 10); // lower's button
        }
        bar.MouseUp(0, 0);
        EXPECT_TRUE(lower->Selected()) << menu;
        EXPECT_FALSE(other->Selected()) << menu;
        // A click spares the twin; the menu turns every other item off.
        EXPECT_EQ(upper->IntermediateState(), !menu) << menu;
    }
}

TEST_F(ScopeBarTest, MenuRowsAndIcons)
{
    TestBar bar;
    bar.resize(300, 26);
    bar.AppendGroup("g", 1, "");
    bar.AppendItem("g", item("plain"));
    bar.AppendItem("g", item("square", {}, flat(32, 32, 0xFFFF0000)));
    bar.AppendItem("g", item("tall", {}, flat(16, 24, 0xFFFF0000)));
    bar.AppendItem("g", item("wide", {}, flat(40, 20, 0xFFFF0000)));
    bar.AppendItem("g", item("small", {}, flat(30, 12, 0xFFFF0000)));
    bar.Groups[0]->Items->at(0)->SetSelected(true);
    bar.Groups[0]->Items->at(1)->SetIntermediateState(true);
    // The group has no title, so in State 1 its pop-up area lies at the left end and the press at
    // 5 opens the menu.
    bar.CollapseGroup(0);
    bar.MouseDown(5, 10);
    bar.MouseUp(5, 10);
    ASSERT_EQ(bar.Menus.size(), 1u);
    const auto &rows = bar.Menus[0];
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Text, "plain");
    EXPECT_TRUE(rows[0].Checked);
    EXPECT_TRUE(rows[0].Icon.isNull());
    EXPECT_FALSE(rows[1].Checked); // intermediate shows no mark

    struct Case {
        size_t row;
        QSize size;
        int opaqueColumns; // how far from the left the scaled icon reaches
    };
    // The icons higher than 16 end up on a 16 x 16 picture with their proportions kept: 16 x 24
    // shrinks to 10 columns, since 16 x 16 / 24 is 10.7, and the columns beyond stay transparent.
    // The 30 x 12 icon keeps its size although it is wider than 16.
    const Case cases[] = {{1, {16, 16}, 16}, {2, {16, 16}, 10}, {3, {16, 16}, 16}, {4, {30, 12}, 30}};
    for (const Case &c : cases) {
        const QImage &icon = rows[c.row].Icon;
        EXPECT_EQ(icon.size(), c.size) << c.row;
        EXPECT_EQ(qAlpha(icon.pixel(c.opaqueColumns - 1, 8 % icon.height())), 255) << c.row;
        if (c.opaqueColumns < icon.width()) {
            EXPECT_EQ(qAlpha(icon.pixel(c.opaqueColumns, 8)), 0) << c.row;
        }
    }
}

TEST_F(ScopeBarTest, UnhandledEventsAreNotRaised)
{
    ZnScopeBar bar; // nobody listens
    bar.resize(300, 26);
    bar.AppendGroup("g", 1, "");
    const auto a = item("Aa");
    bar.AppendItem("g", a);
    bar.MouseDown(10, 10);
    bar.MouseUp(10, 10);
    // The state changes although no listener is connected; TestBar would not show this, as it
    // connects to both signals.
    EXPECT_TRUE(a->Selected());
}

TEST_F(ScopeBarTest, OwnerChangingGroupsBetweenPressAndReleaseIsSafe)
{
    TestBar bar;
    bar.resize(300, 26);
    bar.AppendGroup("g", 1, "");
    const auto a = item("Aa");
    bar.AppendItem("g", a);
    bar.MouseDown(10, 10);
    // The group goes away while the button is down. The bar has to keep the item and the group's
    // name from the press, because the release still reports both.
    bar.RemoveGroup("g");
    bar.MouseUp(10, 10);
    ASSERT_EQ(bar.Events.size(), 1u);
    EXPECT_TRUE(same(bar.Events[0].Item, a));
    EXPECT_EQ(bar.Events[0].Group, "g");
}

// ---- toolkit events ----

TEST_F(ScopeBarTest, OpensUnbufferedAndKeepsKeysWheelAndMenusFromItsOwner)
{
    ZnScopeBar bar;
    // Switched on beforehand to show that opening turns it off, and does so before the Open
    // handlers run.
    bar.SetDoubleBuffer(true);
    int opened = 0;
    bool bufferedInOpen = true;
    QObject::connect(&bar, &ZnScopeBar::Open, &bar, [&] {
        ++opened;
        bufferedInOpen = bar.DoubleBuffer();
    });
    bar.resize(200, 26);
    bar.show();
    bar.hide();
    bar.show();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(bufferedInOpen);

    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Qt creates events as accepted, so the flag is cleared first. Found set afterwards, it shows
    // that the bar took the event.
    wheel.ignore();
    QCoreApplication::sendEvent(&bar, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    menu.ignore();
    QCoreApplication::sendEvent(&bar, &menu);
    EXPECT_TRUE(menu.isAccepted());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    key.ignore();
    QCoreApplication::sendEvent(&bar, &key);
    EXPECT_TRUE(key.isAccepted());
}

// ---- painting ----

QRgb at(const QImage &image, int x, int y)
{
    // The alpha is forced to full, so comparisons are about the colour and match constants written
    // with 0xFF on top.
    return image.pixel(x, y) | 0xFF000000;
}

TEST_F(ScopeBarTest, PaintsBackgroundBordersButtonsAndSeparators)
{
    width("A", 40);
    width("B", 40);
    TestBar bar;
    bar.resize(300, 26);
    bar.HasTopBorder = true;
    int paints = 0;
    QObject::connect(&bar, &ZnScopeBar::Paint, &bar, [&](QPainter *g) {
        ++paints;
        g->fillRect(299, 12, 1, 1, QColor(0x123456)); // the owner draws over the bar
    });
    bar.AppendGroup("one", 0, "");
    bar.AppendItem("one", item("A"));
    bar.AppendItem("one", item("B"));
    bar.AppendGroup("empty", 0, "");
    bar.AppendGroup("many", 1, "");
    const auto mid = item("A");
    mid->SetIntermediateState(true);
    bar.AppendItem("many", mid);
    bar.AppendItem("many", item("B"));
    // one: A selected at 5-53, B at 58-106; separator at 116; "empty" takes
    // no room but is followed by its own separator at 131; many: A at 141-188
    // (intermediate: hover look), B at 194-241 in the normal look.
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(at(image, 299, 12), 0xFF123456u);
    EXPECT_EQ(at(image, 150, 0), 0xFF515151u);  // top border
    EXPECT_EQ(at(image, 150, 25), 0xFFBFBFBFu); // bottom border
    EXPECT_EQ(at(image, 2, 10), BackgroundColour);
    // A skin 20 high centred in 26 covers rows 3 to 22, as (26 - 20) / 2 = 3.
    EXPECT_EQ(at(image, 5, 3), PressedColour);
    EXPECT_EQ(at(image, 52, 22), PressedColour);
    EXPECT_EQ(at(image, 5, 2), BackgroundColour);
    // The separator stands 10 behind the last button, 106 + 10, in rows 5 to 20. The next group
    // begins 15 behind that button, at 121; being empty it adds no width, so its separator follows
    // at 121 + 10 = 131.
    EXPECT_EQ(at(image, 116, 5), 0xFF929292u);
    EXPECT_EQ(at(image, 116, 20), 0xFF929292u);
    EXPECT_NE(at(image, 116, 21), 0xFF929292u);
    EXPECT_EQ(at(image, 131, 12), 0xFF929292u);
    EXPECT_EQ(at(image, 147, 4), HoverColour);
    EXPECT_EQ(at(image, 200, 4), BackgroundColour);

    // The pointer over B gives it the hover look.
    bar.MouseMove(210, 10);
    EXPECT_EQ(at(bar.grab().toImage(), 200, 4), HoverColour);

    // Pop-up buttons: normal look with nothing marked, pressed look otherwise.
    bar.CollapseGroup(2);
    bar.CollapseGroup(2);
    bar.CollapseGroup(0);
    bar.CollapseGroup(0);
    const QImage collapsed = bar.grab().toImage();
    EXPECT_EQ(at(collapsed, 6, 10), PressedColour); // "A" selected
    // Written on the item itself, which asks the bar for nothing; the next grab paints anew and
    // picks it up. With no mark left the pop-up takes its normal look.
    bar.Groups[0]->Items->front()->SetSelected(false);
    EXPECT_EQ(at(bar.grab().toImage(), 6, 10), PopupColour);
}

TEST_F(ScopeBarTest, FlatBackgroundOnlyWhenBuffered)
{
    ZnScopeBar bar;
    bar.resize(100, 26);
    bar.DrawGradientBackground = false;
    bar.HasBottomBorder = false;
    bar.SetDoubleBuffer(true);
    int paints = 0;
    QObject::connect(&bar, &ZnScopeBar::Paint, &bar, [&](QPainter *) { ++paints; });
    // The flat colour needs two things, the gradient switched off and buffering on. Unbuffered,
    // the same bar shows another colour at the same pixel.
    EXPECT_EQ(at(bar.grab().toImage(), 50, 10), 0xFFE8E8E8u);
    bar.SetDoubleBuffer(false);
    EXPECT_NE(at(bar.grab().toImage(), 50, 10), 0xFFE8E8E8u);
    EXPECT_EQ(paints, 2); // a bar without groups still lets its owner draw
}

TEST_F(ScopeBarTest, OverrideHeightMovesOnlyTheSeparators)
{
    width("A", 40);
    ZnScopeBar bar;
    bar.resize(300, 40);
    // The bar is 40 high, but its separators are placed as in one of 26.
    bar.OverrideHeight = 26;
    bar.AppendGroup("g1", 0, "");
    bar.AppendItem("g1", item("A"));
    bar.AppendGroup("g2", 0, "");
    bar.AppendItem("g2", item("A"));
    const QImage image = bar.grab().toImage();
    // g1's button ends at 53: the separator stands at 63, from y 5 to 20.
    EXPECT_EQ(at(image, 63, 5), 0xFF929292u);
    EXPECT_EQ(at(image, 63, 20), 0xFF929292u);
    EXPECT_NE(at(image, 63, 21), 0xFF929292u);
    EXPECT_EQ(at(image, 150, 39), 0xFFBFBFBFu); // the border follows the bar's height
}

// ---- skins ----

struct WarningCounter {
    // Static, because qInstallMessageHandler takes a plain function pointer that cannot carry an
    // object. The list therefore outlives a test, and both users clear it first. Messages of other
    // kinds are swallowed while the handler is installed.
    static inline QStringList Messages;
    static void Handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            Messages << message;
    }
};

TEST(ScopeBarSkins, MissingSkinsDrawAPlainBarAndAreReportedOnce)
{
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("QUELLIX_RESOURCES_DIR");
    // The folder is changed before the Reload, so that skins loaded earlier are forgotten and
    // looked for again in the empty one.
    qputenv("QUELLIX_RESOURCES_DIR", empty.path().toUtf8());
    Skins::Reload();
    WarningCounter::Messages.clear();
    const QtMessageHandler old = qInstallMessageHandler(WarningCounter::Handler);

    ZnScopeBar bar;
    bar.resize(300, 26);
    // The selected item brings in the pressed button skins, and the collapsed second group the
    // pop-up skins.
    bar.AppendGroup("g", 0, "Group");
    bar.AppendItem("g", item("All"));
    bar.AppendItem("g", item("Some"));
    bar.AppendGroup("h", 0, "");
    bar.AppendItem("h", item("x"));
    bar.CollapseGroup(1);
    QImage image;
    // Several paints, because a missing skin reported on each of them would give up to five
    // warnings.
    for (int i = 0; i < 5; ++i)
        image = bar.grab().toImage();
    qInstallMessageHandler(old);

    EXPECT_EQ(at(image, 1, 12), 0xFFE8E8E8u); // a plain background
    for (const QString &name : {Skins::Background, Skins::LeftEdgePressed, Skins::PopupRight}) {
        // The slash and the ending pin down the whole file name, so a skin whose name merely ends
        // alike is not counted.
        EXPECT_EQ(WarningCounter::Messages.filter("/" + name + ".png").size(), 1) << name.toStdString();
    }
    EXPECT_LE(WarningCounter::Messages.size(), Skins::Names().size());

    // Environment and skins are both shared by the whole process, so the folder is put back first
    // and the skins are reloaded after it.
    qputenv("QUELLIX_RESOURCES_DIR", previous);
    Skins::Reload();
}

TEST(ScopeBarSkins, TheBuildShipsOurArtwork)
{
    Skins::Reload();
    WarningCounter::Messages.clear();
    const QtMessageHandler old = qInstallMessageHandler(WarningCounter::Handler);
    for (const QString &name : Skins::Names()) {
        const QImage &image = Skins::Image(name);
        EXPECT_EQ(image.size(), Skins::Artwork(name).size()) << name.toStdString();
        // Comparing with Plain() catches a skin that fell back to the plain look, and the size
        // check one that does not match its artwork.
        EXPECT_NE(image, Skins::Plain(name)) << name.toStdString();
    }
    qInstallMessageHandler(old);
    EXPECT_TRUE(WarningCounter::Messages.isEmpty()) << WarningCounter::Messages.join('\n').toStdString();
    Skins::Reload();
}

TEST(ScopeBarTheme, UnknownBrushGivesRed)
{
    // The index is a palette role. One outside the palette gives red on either side of the range,
    // and a known role gives the application palette's colour.
    EXPECT_EQ(ZnScopeBar::ThemeColor(-1), Colour(0xFF0000u));
    EXPECT_EQ(ZnScopeBar::ThemeColor(100000), Colour(0xFF0000u));
    EXPECT_EQ(ZnScopeBar::ThemeColor(int64_t(QPalette::Window)),
              Colour::FromQColor(QGuiApplication::palette().color(QPalette::Window)));
}

} // namespace
