// Toolbar layout, overflow and hit testing.
#include "toolbar_probe.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks where a toolbar places its items and which item a point belongs to. Bar builds a probe
// toolbar from a list of shapes and overwrites the measured sizes, so the expected coordinates are
// plain sums. Simulate then runs the layout, which fills Limit, PosCenter and PosRight;
// FindXYforBtn and FindBtnAtXY are read against that state. The order matters: without Simulate,
// Limit is still -1 and alignment has no effect, which one test here pins down.
struct ButtonShape {
    int Width;
    int Align = 0;
    bool Visible = true;
    const char *Caption = "Item";
    int Height = 53;
};

// A toolbar of the given size whose items have the given sizes (set directly,
// so that no font metric enters the tables).
std::unique_ptr<TBCanvasProbe> Bar(int w, int h, std::initializer_list<ButtonShape> shapes)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(w, h);
    int n = 0;
    for (const ButtonShape &s : shapes) {
        bar->CreateButton(QString::fromLatin1(s.Caption), QStringLiteral("B%1").arg(n++), QString(), QImage(),
                          QImage(), true, s.Visible, nullptr, s.Align);
        // The override has to follow CreateButton, because adding an item measures it. Later
        // additions measure just the new item, so sizes written here survive the rest of the loop.
        bar->Button.back()->Width = s.Width;
        bar->Button.back()->Height = s.Height;
    }
    return bar;
}

std::vector<int> Lefts(const TBCanvasProbe &bar)
{
    std::vector<int> lefts;
    for (int i = 0; i < bar.Count(); ++i) {
        // FindXYforBtn leaves its arguments alone for a hidden item, so -99 in the result marks an
        // item without a position.
        int x = -99, y = -99;
        bar.FindXYforBtn(i, x, y);
        lefts.push_back(x);
    }
    return lefts;
}

TEST(ToolbarLayout, LimitAndGroupStartsForRowsThatFitOrOverflow)
{
    struct Case {
        const char *what;
        std::unique_ptr<TBCanvasProbe> bar;
        // Limit is the number of leading items that fit, hidden ones included, and so also the
        // index of the first one that does not.
        int limit, center, right;
        std::vector<int> lefts;
    };
    // With everything fitting, the centre starts after the left group plus half the free room: 60
    // + (500 - 190) / 2 = 215. The right group starts at the width less its own items, 500 - 50 =
    // 450. An item whose alignment is lower than that of an earlier one joins the earlier one's
    // group, so a centred 50 after a right-aligned 80 gives 500 - 130 = 370. On overflow both
    // starts are 0 and items follow one another from column 1.
    Case cases[] = {
        {"empty", Bar(100, 52, {}), 0, 50, 100, {}},
        {"three groups", Bar(500, 60, {{60, 0}, {80, 1}, {50, 2}}), 3, 215, 450, {1, 215, 450}},
        {"odd room truncates", Bar(501, 60, {{60, 0}, {80, 1}, {50, 2}}), 3, 215, 451, {1, 215, 451}},
        {"groups only move forward", Bar(500, 60, {{60, 0}, {80, 1}, {50, 0}}), 3, 215, 500, {1, 215, 295}},
        {"right then centre stays right",
         Bar(500, 60, {{60, 0}, {80, 2}, {50, 1}}),
         3,
         215,
         370,
         {1, 370, 450}},
        {"overflow", Bar(300, 60, {{70}, {70}, {70}, {70}, {70}}), 4, 0, 0, {1, 71, 141, 211, 281}},
        {"overflow by a wider fourth item",
         Bar(300, 60, {{70}, {70}, {70}, {76}, {70}}),
         4,
         0,
         0,
         {1, 71, 141, 211, 287}},
        {"overflow flows from the left whatever the alignment",
         Bar(300, 60, {{70}, {70, 1}, {70, 2}, {70}, {70}}),
         4,
         0,
         0,
         {1, 71, 141, 211, 281}},
        {"hidden items take no room", Bar(300, 60, {{70}, {70, 0, false}, {70}}), 3, 220, 300, {1, -99, 71}},
    };
    for (Case &c : cases) {
        c.bar->Simulate();
        EXPECT_EQ(c.bar->Limit, c.limit) << c.what;
        EXPECT_EQ(c.bar->PosCenter, c.center) << c.what;
        EXPECT_EQ(c.bar->PosRight, c.right) << c.what;
        EXPECT_EQ(Lefts(*c.bar), c.lefts) << c.what;
    }
}

TEST(ToolbarLayout, HitTestTable)
{
    struct Case {
        const char *what;
        // Borrowed from the unique_ptr locals below, which have to outlive the table; several rows
        // share one toolbar.
        TBCanvasProbe *bar;
        int x, y, expected;
    };
    auto overflow = Bar(300, 60, {{70}, {70}, {70}, {70}, {70}});
    auto wideFourth = Bar(300, 60, {{70}, {70}, {70}, {76}, {70}});
    auto groups = Bar(500, 60, {{60, 0}, {80, 1}, {50, 2}});
    auto hidden = Bar(300, 60, {{70}, {70, 0, false}, {70}});
    for (TBCanvasProbe *bar : {overflow.get(), wideFourth.get(), groups.get(), hidden.get()})
        bar->Simulate();
    // The mark takes the last 13 columns, 287 to 299, and rows down to 52. Four items of 70 end at
    // column 280, which leaves a dead strip before it; with a fourth item of 76 the item covers
    // 211 to 286 and touches the mark.
    const Case cases[] = {
        {"a drawn item", overflow.get(), 250, 10, 3},
        {"past the last drawn item, short of the mark", overflow.get(), 285, 10, -1},
        {"the overflow mark", overflow.get(), 290, 10, -2},
        {"the mark's last row", overflow.get(), 299, 52, -2},
        {"below the mark", overflow.get(), 290, 53, -1},
        {"row 0", overflow.get(), 10, 0, -1},
        {"column 0", overflow.get(), 0, 10, -1},
        {"the width", overflow.get(), 300, 10, -1},
        {"the height", overflow.get(), 10, 60, -1},
        {"the bottom row of an item is the item's", overflow.get(), 10, 53, 0},
        {"the column after an item is the next one's", overflow.get(), 71, 10, 1},
        // A drawn item is clickable, also when it reaches the mark's edge.
        {"a drawn item ending at the mark", wideFourth.get(), 250, 10, 3},
        {"its last column", wideFourth.get(), 286, 10, 3},
        {"the mark after it", wideFourth.get(), 287, 10, -2},
        {"the centred group", groups.get(), 215, 10, 1},
        {"the gap before it", groups.get(), 214, 10, -1},
        {"the right group", groups.get(), 499, 10, 2},
        {"found where the hidden one would be", hidden.get(), 80, 10, 2},
        {"past the visible items", hidden.get(), 200, 10, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.bar->FindBtnAtXY(c.x, c.y), c.expected) << c.what << " at " << c.x << "," << c.y;
}

TEST(ToolbarLayout, VerticalToolbarsStackItemsAndOverflowAtTheBottom)
{
    // Tops are 1, 40 and 79, and the last item ends near row 118, well within 200.
    auto column = Bar(130, 200, {{128, 0, true, "A", 39}, {128, 0, true, "B", 39}, {128, 0, true, "C", 39}});
    column->Simulate();
    EXPECT_EQ(column->Limit, 3);
    int x = 0, y = 0;
    column->FindXYforBtn(1, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(column->FindBtnAtXY(x, y), 0) << "the row where two items meet is the upper one's";
    EXPECT_EQ(column->FindBtnAtXY(x, y + 1), 1);

    auto tall = Bar(130, 100, {{128, 0, true, "A", 39}, {128, 0, true, "B", 39}, {128, 0, true, "C", 39}});
    // At 130 by 100 the toolbar is wider than high, so it would lay out as a row without this.
    tall->ForceVertical = true;
    tall->Simulate();
    // Three items need 117 rows of the 100. Two stay, ending near row 79, and the mark begins at
    // 100 - 13 = 87, so row 84 hits nothing.
    EXPECT_EQ(tall->Limit, 2);
    EXPECT_EQ(tall->FindBtnAtXY(64, 60), 1);
    for (int px : {1, 64, 129})
        EXPECT_EQ(tall->FindBtnAtXY(px, 95), -2) << "whatever x is";
    EXPECT_EQ(tall->FindBtnAtXY(64, 84), -1);

    // A vertical toolbar keeps the group starts of an earlier horizontal layout.
    auto turned = Bar(500, 60, {{60, 0}, {80, 1}});
    turned->Simulate();
    const int center = turned->PosCenter;
    turned->resize(130, 500);
    turned->Simulate();
    EXPECT_EQ(turned->PosCenter, center);
    turned->FindXYforBtn(1, x, y);
    EXPECT_EQ(x, center);
}

TEST(ToolbarLayout, BeforeTheFirstLayoutTheOverflowRulesApply)
{
    auto bar = Bar(500, 60, {{60, 0}, {80, 1}});
    ASSERT_EQ(bar->Limit, -1);
    int x = 0, y = 0;
    bar->FindXYforBtn(1, x, y);
    // Item 1 asks for the centre, yet it follows directly on the first: 1 + 60 = 61.
    EXPECT_EQ(x, 61) << "no alignment jump";
    EXPECT_EQ(bar->FindBtnAtXY(100, 10), 1);

    auto empty = Bar(100, 52, {});
    EXPECT_EQ(empty->FindBtnAtXY(50, 20), -1);
}

TEST(ToolbarLayout, CornerLookupLeavesItsArgumentsForHiddenOrMissingItems)
{
    auto bar = Bar(300, 60, {{70}, {70, 0, false}});
    bar->Simulate();
    // Covers the mark's own index -2, no item, the hidden item, one past the end and far beyond
    // it.
    for (int index : {-2, -1, 1, 2, 99}) {
        int x = -7, y = -8;
        bar->FindXYforBtn(index, x, y);
        EXPECT_EQ(x, -7) << index;
        EXPECT_EQ(y, -8) << index;
    }
}

TEST(ToolbarLayout, TheWheelIsNotHandled)
{
    auto bar = Bar(300, 60, {{70}});
    bar->Simulate();
    const int limit = bar->Limit;
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.get(), &wheel);
    // sendEvent delivers synchronously, so the flag already holds the outcome here. An event left
    // unaccepted can go on to a parent widget.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(bar->Limit, limit);
}

} // namespace
