// Toolbar items, the item list, properties, opening and item sizes.
#include "toolbar_probe.h"

#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "support/fixed_sources.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>

namespace {

using Toolbar_Test::Solid;

// Exercises toolbar items and the list that holds them without looking at any pixels. Items are
// built either directly through Item or by CreateButton, and they get their sizes when they join a
// toolbar, from its shape, display type and font at that moment. The tests therefore set the size
// of the widget before adding items, and plant false widths to see which operations measure again.
// The opening tests follow the one-time start, in which the Open handler fills the toolbar.
std::shared_ptr<TBButton> Item(const QString &caption, const QString &name = QString(), int align = 0)
{
    return std::make_shared<TBButton>(caption, name, QString(), QImage(), QImage(), true, true, nullptr,
                                      align);
}

QStringList Names(const TBCanvas &bar)
{
    // List order is kept, so comparing the result checks positions as well as names.
    QStringList names;
    for (const auto &b : bar.Button)
        names << b->Name();
    return names;
}

// The width that sizing measures for a caption in the toolbar's default font.
int Label_Width(const QWidget &on, const QString &caption, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    // Passing the widget makes the metrics use its resolution. The fraction is cut off, not
    // rounded: an advance of 101.9 counts as 101.
    return int(std::trunc(QFontMetricsF(font, &on).horizontalAdvance(caption)));
}

// ---------------------------------------------------------------- TBButton

TEST(ToolbarButton, NameFallsBackToCaptionAndAlignmentIsKeptInRange)
{
    struct Case {
        const char *caption, *name, *expectedName;
        int align, expectedAlign;
    };
    // An alignment outside 0 to 2 becomes 0 and is not moved to the nearest valid value: 3 gives
    // 0, not 2.
    const Case cases[] = {
        {"Home", "ToolHome", "ToolHome", 0, 0},
        {"Home", "", "Home", 1, 1},
        {"", "", "", 2, 2},
        {"Quit", "ToolQuit", "ToolQuit", -1, 0},
        {"Quit", "ToolQuit", "ToolQuit", 3, 0},
    };
    for (const Case &c : cases) {
        const TBButton b(QString::fromLatin1(c.caption), QString::fromLatin1(c.name), QString(), QImage(),
                         QImage(), true, true, nullptr, c.align);
        EXPECT_EQ(b.Name(), QString::fromLatin1(c.expectedName)) << c.caption << "/" << c.name;
        EXPECT_EQ(b.Align, c.expectedAlign) << c.align;
        // A button on its own has no size; a toolbar measures it when it is added.
        EXPECT_EQ(b.Width, 0);
        EXPECT_EQ(b.Height, 0);
    }
}

TEST(ToolbarButton, SmallIconIsTheStoredOneOrHalvesTheIconsTopLeftSquare)
{
    // Copies of a QImage share their data and cache key, so equal keys below prove that the
    // picture was passed through without scaling or conversion.
    const QImage small = Solid(16, Qt::green);
    const TBButton stored(QStringLiteral("A"), QString(), QString(), Solid(32, Qt::red), small, true, true,
                          nullptr, 0);
    EXPECT_EQ(stored.SmallIcon().cacheKey(), small.cacheKey()) << "the small icon given is returned as it is";

    // A 32-pixel icon: left half opaque blue, right half transparent.
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A QImage of a given size starts with undefined pixels, so the right half has to be cleared
    // explicitly.
    icon.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            icon.setPixelColor(x, y, Qt::blue);
    TBButton derived(QStringLiteral("B"), QString(), QString(), icon, QImage(), true, true, nullptr, 0);
    const QImage first = derived.SmallIcon();
    const QImage second = derived.SmallIcon();
    // Halving maps column 3 to source columns 6 and 7, which are blue, and column 12 to 24 and 25,
    // which are transparent.
    ASSERT_EQ(first.size(), QSize(16, 16));
    EXPECT_EQ(first.pixelColor(3, 8), QColor(Qt::blue));
    EXPECT_EQ(first.pixelColor(12, 8).alpha(), 0) << "transparency comes along";
    EXPECT_NE(first.cacheKey(), second.cacheKey()) << "every read makes a new picture";
    EXPECT_EQ(first, second);

    // A 64-pixel icon gives only its top-left quarter.
    QImage big(64, 64, QImage::Format_ARGB32);
    // Yellow outside the top-left 32 by 32 pixels exposes a wrong source area: scaling the whole
    // 64-pixel icon to 16 would make pixel (15, 15) yellow.
    big.fill(Qt::yellow);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            big.setPixelColor(x, y, Qt::red);
    // The small picture is derived on reading, so replacing Icon takes effect at once.
    derived.Icon = big;
    EXPECT_EQ(derived.SmallIcon().pixelColor(15, 15), QColor(Qt::red));

    derived.SetSmallIcon(small);
    EXPECT_EQ(derived.SmallIcon().cacheKey(), small.cacheKey());
    derived.SetSmallIcon(QImage());
    EXPECT_EQ(derived.SmallIcon().size(), QSize(16, 16)) << "setting none derives from the icon again";

    // With neither picture there is nothing to derive from, and the result is a null image, not a
    // blank one of 16 by 16.
    const TBButton bare(QStringLiteral("C"), QString(), QString(), QImage(), QImage(), true, true, nullptr,
                        0);
    EXPECT_TRUE(bare.SmallIcon().isNull());
}

// ---------------------------------------------------------------- the list

TEST(ToolbarList, FindsItemsByNameRegardlessOfCaseAndCountsHiddenOnes)
{
    TBCanvasProbe bar;
    bar.resize(940, 52);
    EXPECT_EQ(bar.Count(), 0);
    EXPECT_EQ(bar.CountVisible(), 0);
    EXPECT_EQ(bar.GetButton(QStringLiteral("anything")), nullptr);

    bar.CreateButton(QStringLiteral("Home"), QStringLiteral("ToolHome"), QString(), QImage(), QImage(), true,
                     true, nullptr, 0);
    ASSERT_EQ(bar.Count(), 1);
    // The returned pointer may be null when nothing matches, hence the assertion before it is
    // used.
    const auto home = bar.GetButton(QStringLiteral("toolhome"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Caption, QStringLiteral("Home"));
    EXPECT_EQ(home->Height, 53) << "sized as it is added";

    bar.CreateTextSeparator();
    bar.CreateTextSeparator();
    EXPECT_EQ(bar.Count(), 3);
    // Both separators carry the name "-", so the lookup yields the first of them, at index 1.
    EXPECT_EQ(bar.GetButton(QStringLiteral("-")), bar.Button[1]);
    EXPECT_EQ(bar.Button[1]->Caption, QStringLiteral("-"));

    // Count includes the hidden item and CountVisible does not, which is why the two differ by one
    // below.
    bar.CreateButton(QStringLiteral("Hidden"), QString(), QString(), QImage(), QImage(), true, false, nullptr,
                     0);
    EXPECT_EQ(bar.Count(), 4);
    EXPECT_EQ(bar.CountVisible(), 3);
}

TEST(ToolbarList, NamesAlikeResolveToTheLowerIndexAndRemoveTakesOnlyThatOne)
{
    TBCanvasProbe bar;
    bar.Append(Item(QStringLiteral("Tools"), QStringLiteral("ToolTools")));
    bar.Append(Item(QStringLiteral("Other")));
    bar.Append(Item(QStringLiteral("Tools 2"), QStringLiteral("TOOLTOOLS")));
    EXPECT_EQ(bar.GetButton(QStringLiteral("tooltools")), bar.Button[0]);
    // Matching ignores case, so indexes 0 and 2 both qualify; the lower one goes and TOOLTOOLS
    // remains.
    bar.Remove(QStringLiteral("ToolTools"));
    EXPECT_EQ(Names(bar), QStringList({QStringLiteral("Other"), QStringLiteral("TOOLTOOLS")}));
    // An unknown name is passed over silently, whereas an index out of range throws.
    bar.Remove(QStringLiteral("nothing of that name"));
    EXPECT_EQ(bar.Count(), 2);
}

TEST(ToolbarList, RemoveAndInsertLeaveTheSelectionIndexWhereItWas)
{
    TBCanvasProbe bar;
    for (const char *c : {"A", "B", "C", "D"})
        bar.Append(Item(QString::fromLatin1(c)));
    bar.SetInitialValue(2);
    // The selection is a plain index and is not shifted with the items. It meant C before the
    // removal and means D after it, so a caller that wants to keep C selected must set the index
    // again.
    bar.Remove(0);
    EXPECT_EQ(bar.isSelected, 2);
    EXPECT_EQ(bar.Button[size_t(bar.isSelected)]->Name(), QStringLiteral("D"));
}

TEST(ToolbarList, OutOfRangeIndexesThrowAndLeaveTheListAsItWas)
{
    TBCanvasProbe bar;
    bar.Append(Item(QStringLiteral("A")));
    // With one item, Insert takes 0 and 1 while Remove takes just 0. The check comes before any
    // change, as the unchanged names show.
    EXPECT_THROW(bar.Insert(-1, Item(QStringLiteral("X"))), std::out_of_range);
    EXPECT_THROW(bar.Insert(2, Item(QStringLiteral("X"))), std::out_of_range);
    EXPECT_THROW(bar.Remove(1), std::out_of_range);
    EXPECT_THROW(bar.Remove(-1), std::out_of_range);
    EXPECT_EQ(Names(bar), QStringList({QStringLiteral("A")}));
    bar.Insert(1, Item(QStringLiteral("B"))); // the end is a valid place
    // A null item is ignored, so code that walks the list need not expect one from here.
    bar.Append(nullptr);
    EXPECT_EQ(Names(bar), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(ToolbarList, InsertSizesFromItsIndexAppendOnlyTheNewItemRemoveNothing)
{
    TBCanvasProbe bar;
    bar.resize(940, 52);
    for (const char *c : {"A", "B"})
        bar.Append(Item(QString::fromLatin1(c)));
    // Stale sizes show which items a later operation measured again.
    for (const auto &b : bar.Button)
        b->Width = b->Height = 1;
    bar.Append(Item(QStringLiteral("C")));
    EXPECT_EQ(bar.Button[0]->Width, 1);
    EXPECT_EQ(bar.Button[2]->Width, 56);
    // The list becomes A, X, B, C. A lies before the insertion and keeps its false width, while B
    // was at 1 and is measured again to 56, the minimum width for a short caption.
    bar.Insert(1, Item(QStringLiteral("X")));
    EXPECT_EQ(bar.Button[0]->Width, 1);
    EXPECT_EQ(bar.Button[1]->Width, 56);
    EXPECT_EQ(bar.Button[2]->Width, 56) << "the entries behind the insertion are sized again";
    // C sits at index 3 here and at index 2 once A is gone; its width of 1 survives because
    // removal measures nothing.
    bar.Button[3]->Width = 1;
    bar.Remove(0);
    EXPECT_EQ(bar.Button[2]->Width, 1);
}

// ---------------------------------------------------------------- properties

TEST(ToolbarProperties, DisplayTypeRaisesOnlyOnAChangeAndCorrectsOutOfRangeValues)
{
    TBCanvasProbe bar;
    bar.resize(940, 52);
    bar.Append(Item(QStringLiteral("A")));
    std::vector<int> raised;
    bar.DisplayChanged = [&](int height) { raised.push_back(height); };

    bar.SetDisplayType(3);
    bar.SetDisplayType(3);
    ASSERT_EQ(raised.size(), 1u);
    // The handler gets the height of an item in the new display type, 45 for type 3, plus 2.
    EXPECT_EQ(raised[0], 2 + 45);

    // Returning to type 0 is itself a change and raises the event, so the record is emptied
    // afterwards.
    bar.SetDisplayType(0);
    raised.clear();
    // Scroll and the width get values that a layout would not leave, to show that the change
    // resets both.
    bar.Scroll = 9;
    bar.Button[0]->Width = 1;
    bar.SetDisplayType(7); // compared before the correction, so it counts as a change
    EXPECT_EQ(bar.DisplayType(), 0);
    EXPECT_EQ(bar.Button[0]->Width, 56) << "re-sized";
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(bar.Scroll, 1);

    bar.SetDisplayType(-1);
    EXPECT_EQ(bar.DisplayType(), 0);
}

TEST(ToolbarProperties, ButtonTypeFrameAndInitialValue)
{
    // Values other than 1 are stored as 0, so an unknown button type is neither kept nor refused.
    TBCanvasProbe bar;
    for (const auto &[value, stored] :
         {std::pair{1, 1}, std::pair{0, 0}, std::pair{5, 0}, std::pair{-1, 0}}) {
        bar.SetButtonType(value);
        EXPECT_EQ(bar.ButtonType(), stored) << value;
    }
    // DrawFrame and Border are two views of one setting; starting from true makes the write
    // visible.
    bar.Border = true;
    bar.SetDrawFrame(false);
    EXPECT_FALSE(bar.Border);
    EXPECT_FALSE(bar.DrawFrame());

    int actions = 0;
    bar.Action = [&](const QString &) { ++actions; };
    bar.Append(Item(QStringLiteral("A")));
    bar.SetInitialValue(0);
    EXPECT_EQ(bar.isSelected, 0);
    // -1 stands for no selection and is accepted without a range error.
    bar.SetInitialValue(-1);
    EXPECT_EQ(bar.isSelected, -1);
    EXPECT_EQ(actions, 0) << "InitialValue never raises Action";
    EXPECT_EQ(TBCanvas::CustomizeOwner(), nullptr);
}

TEST(ToolbarProperties, OrientationFollowsTheShapeUnlessForced)
{
    struct Case {
        int w, h;
        bool force, vertical;
    };
    // A toolbar is vertical when it is higher than wide. A square one counts as horizontal, unless
    // ForceVertical decides.
    for (const Case &c :
         {Case{940, 52, false, false}, Case{130, 357, false, true}, Case{100, 100, false, false},
          Case{940, 52, true, true}, Case{100, 100, true, true}}) {
        TBCanvasProbe bar;
        bar.resize(c.w, c.h);
        bar.ForceVertical = c.force;
        EXPECT_EQ(bar.IsVertical(), c.vertical) << c.w << "x" << c.h << " forced " << c.force;
    }
}

TEST(ToolbarOpening, ReadsTheScalingFactorsRaisesOpenOnceAndKeepsTheSelection)
{
    // The settings are global, so they are moved aside for a fresh object and put back at the end;
    // later tests would otherwise see the factors read here.
    auto saved = std::move(Variables_Module::Program_Settings);
    Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
    Test_Support::Fixed_Screens screens(2.0);

    TBCanvasProbe bar;
    bar.resize(940, 52);
    int opened = 0;
    bar.Open = [&] {
        ++opened;
        EXPECT_EQ(Variables_Module::Program_Settings->ScalingFactorInt, 2) << "the scaling step runs first";
        // The handler's value does not last: ButtonType is 1 after opening, so the opening step
        // writes it after the handler has run. The selection set below is kept.
        bar.SetButtonType(0); // the layout of the import toolbar gives 0
        bar.CreateButton(QStringLiteral("Home"), QStringLiteral("ToolHome"), QString(), QImage(), QImage(),
                         true, true, nullptr, 0);
        bar.SetInitialValue(0);
    };
    bar.Event_Open();
    bar.Event_Open();
    bar.show(); // the first showing does not open it again
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(bar.Is_Open());
    EXPECT_EQ(bar.ButtonType(), 1);
    EXPECT_EQ(bar.isSelected, 0);
    // Opening and showing do not lay the toolbar out; that waits for the first paint.
    EXPECT_EQ(bar.Limit, -1);
    EXPECT_TRUE(Variables_Module::Program_Settings->isHiDPI);

    Variables_Module::Program_Settings = std::move(saved);
}

TEST(ToolbarOpening, ShowingAToolbarThatWasNeverOpenedOpensIt)
{
    TBCanvasProbe bar;
    int opened = 0;
    // Event_Open is not called in this test, so the single count comes from the showing.
    bar.Open = [&] { ++opened; };
    bar.show();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bar.ButtonType(), 1);
}

// ---------------------------------------------------------------- sizes

TEST(ToolbarSizes, EachDisplayTypeGivesItsSizeInAHorizontalToolbar)
{
    TBCanvasProbe bar;
    bar.resize(940, 60);
    const QString caption = QStringLiteral("A rather long caption");
    bar.Append(Item(QString()));
    bar.Append(Item(caption));
    const int L = Label_Width(bar, caption);
    // Types 0, 1 and 6 use the larger of a minimum and the caption plus padding. A caption of 20
    // would give 34 in type 0 and be raised to 56, which would hide the measured part.
    ASSERT_GT(L, 60) << "the caption must outgrow the minimum widths";
    struct Case {
        int type;
        int emptyWidth, captionWidth, height;
    };
    // Types 3, 4 and 5 give both items the same width, because their captions are not measured.
    const Case cases[] = {
        {0, 56, L + 14, 53}, {1, 42, L + 16, 58}, {2, 45, L + 45, 39}, {3, 48, 48, 45},
        {4, 42, 42, 39},     {5, 32, 32, 23},     {6, 32, L + 16, 23},
    };
    for (const Case &c : cases) {
        // Writing the current type again does nothing and would leave old sizes in place, so
        // another type goes first: 6 before 0, and 0 before the rest.
        bar.SetDisplayType(c.type == 0 ? 6 : 0); // make the next write a change
        bar.SetDisplayType(c.type);
        EXPECT_EQ(bar.Button[0]->Width, c.emptyWidth) << "type " << c.type;
        EXPECT_EQ(bar.Button[1]->Width, c.captionWidth) << "type " << c.type;
        EXPECT_EQ(bar.Button[1]->Height, c.height) << "type " << c.type;
    }
}

TEST(ToolbarSizes, SeparatorsAreThreePointsThickAlongTheAxis)
{
    TBCanvasProbe across;
    across.resize(940, 52);
    across.CreateTextSeparator();
    // A caption of "-" makes a separator, icon or not.
    across.CreateButton(QStringLiteral("-"), QStringLiteral("NotASeparatorName"), QString(),
                        Solid(32, Qt::red), QImage(), true, true, nullptr, 0);
    for (const auto &b : across.Button) {
        EXPECT_EQ(b->Width, 3);
        EXPECT_EQ(b->Height, 53);
    }

    // In a column the thickness of 3 moves to the height, and the width of an item is that of the
    // control less 2, 130 - 2 = 128, however long its caption.
    TBCanvasProbe down;
    down.resize(130, 357);
    down.CreateTextSeparator();
    down.Append(Item(QStringLiteral("A caption of any length at all")));
    for (int type = 0; type <= 6; ++type) {
        down.SetDisplayType(type);
        EXPECT_EQ(down.Button[0]->Width, 128) << "type " << type;
        EXPECT_EQ(down.Button[0]->Height, 3) << "type " << type;
        EXPECT_EQ(down.Button[1]->Width, 128) << "type " << type;
    }
    down.SetDisplayType(2);
    EXPECT_EQ(down.Button[1]->Height, 39);
}

TEST(ToolbarSizes, MinimumExtentsAddTheVisibleItems)
{
    TBCanvasProbe bar;
    bar.resize(940, 52);
    for (int w : {56, 3, 70}) {
        bar.Append(Item(QStringLiteral("x")));
        // Overwritten after Append, which measures the item; the next round leaves it alone.
        bar.Button.back()->Width = w;
        bar.Button.back()->Height = 53;
    }
    // Along the axis the visible widths add up, 56 + 3 + 70 = 129, plus 2. Hiding the 70 leaves
    // 61.
    EXPECT_EQ(bar.minWidth(), 131);
    EXPECT_EQ(bar.minHeight(), 55);
    bar.Button[2]->Visible = false;
    EXPECT_EQ(bar.minWidth(), 61);
    bar.Button[0]->Visible = false;
    // Item 0, still 53 high, is hidden by now, so the height comes from item 1: 20 + 2 = 22.
    bar.Button[1]->Height = 20;
    EXPECT_EQ(bar.minHeight(), 22) << "across the axis the first visible item counts";
    bar.Button[1]->Visible = false;
    // With nothing visible just the 2 extra points remain in both directions.
    EXPECT_EQ(bar.minWidth(), 2);
    EXPECT_EQ(bar.minHeight(), 2);

    TBCanvasProbe column;
    column.resize(130, 357);
    column.SetDisplayType(2);
    for (int i = 0; i < 3; ++i)
        column.Append(Item(QStringLiteral("Page")));
    column.CreateTextSeparator();
    // A column swaps the roles: heights add up to 2 + 117 + 3 = 122, and the width is 128 + 2.
    EXPECT_EQ(column.minHeight(), 2 + 3 * 39 + 3);
    EXPECT_EQ(column.minWidth(), 130);
}

TEST(ToolbarSizes, MediumIconsWithLabelsTakeTheControlsHeight)
{
    TBCanvasProbe bar;
    bar.resize(600, 60);
    bar.Append(Item(QStringLiteral("A")));
    bar.Append(Item(QStringLiteral("B")));
    int raised = 0;
    bar.DisplayChanged = [&](int height) { raised = height; };
    bar.SetDisplayType(1);
    // The control is 60 high and an item gets 60 - 2 = 58; the event adds the 2 again and reports
    // 60.
    EXPECT_EQ(bar.Button[0]->Height, 58);
    EXPECT_EQ(bar.Button[1]->Height, 58);
    EXPECT_EQ(raised, 60);
}

TEST(ToolbarSizes, AFontChangeMeasuresOnlyItemsAddedAfterIt)
{
    TBCanvasProbe bar;
    bar.resize(940, 52);
    const QString caption = QStringLiteral("Wide enough to measure");
    bar.Append(Item(caption));
    const int before = bar.Button[0]->Width;
    EXPECT_EQ(before, Label_Width(bar, caption) + 14);
    // Writing these fields measures nothing, so old and new items can have widths from different
    // fonts until the display type changes.
    bar.Bold = true;
    bar.TextSize = 20;
    bar.Append(Item(caption));
    EXPECT_EQ(bar.Button[0]->Width, before) << "sizes stay until the display type changes";
    EXPECT_GT(bar.Button[1]->Width, before);
}

} // namespace
