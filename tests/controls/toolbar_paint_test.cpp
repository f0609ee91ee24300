// A rendered toolbar, checked at a few pixels; icon masking and the colour helpers.
#include "toolbar_probe.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

namespace {

using Toolbar_Test::Solid;

// Renders toolbars into images and compares chosen pixels with colours known beforehand, then
// tests the icon masking and colour helpers directly. Row builds the common toolbar; grab paints
// it, and the first paint also runs the layout, so Limit is meaningful afterwards. Solid icons in
// pure colours let a single pixel tell icon, fill, background and frame apart. Selection and hover
// are set as plain indexes before the grab, with -2 for the overflow mark and -1 for none.
const QRgb Background = 0xF2F2F2;
const QRgb Selected = 0xBFC8D1;
const QRgb Frame = 0x505050;

QRgb At(const QImage &image, int x, int y)
{
    // QImage::pixel returns alpha in the top byte. It is masked off because the colour constants
    // have none, and an opaque pixel would otherwise never match.
    return image.pixel(x, y) & 0xFFFFFF;
}

bool Near(QRgb a, QRgb b, int tolerance = 2)
{
    // Compared channel by channel, since blending an icon may round a value up or down by one.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb Role(const QWidget &w, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return w.palette().color(group, role).rgb() & 0xFFFFFF;
}

// Counts the pixels of a rectangle that differ from a colour.
int Others(const QImage &image, const QRect &area, QRgb colour)
{
    // Both QRect edges are inclusive: QRect(2, 38, 68, 12) covers columns 2 to 69 and rows 38 to
    // 49.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += At(image, x, y) != colour ? 1 : 0;
    return n;
}

// 300 by 56, big icons with labels, framed: A (selected), a separator, B
// (disabled, red icon), C (under the mouse), D, then E, which does not fit.
// Every item is 70 wide; icons are solid blue unless said otherwise.
std::unique_ptr<TBCanvasProbe> Row(int displayType = 0)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(300, 56);
    bar->SelectedColor = Colour(Selected);
    bar->SetDrawFrame(true);
    // Set before the items exist, so that they are measured for this type as they are added.
    bar->SetDisplayType(displayType);
    const QImage blue = Solid(64, Qt::blue);
    for (const char *caption : {"A", "-", "B", "C", "D", "E"}) {
        const QString c = QString::fromLatin1(caption);
        if (c == QLatin1String("-"))
            bar->CreateTextSeparator();
        else
            bar->CreateButton(c, QString(), QString(), c == QLatin1String("B") ? Solid(64, Qt::red) : blue,
                              Solid(16, Qt::blue), c != QLatin1String("B"), true, nullptr, 0);
        // The separator keeps its width of 3. A therefore covers columns 1 to 70, the separator 71
        // to 73, B 74 to 143, C 144 to 213 and D 214 to 283; E would end at 353, beyond the 300
        // available.
        if (c != QLatin1String("-"))
            bar->Button.back()->Width = 70;
    }
    bar->SetInitialValue(0);
    // The separator counts as index 1, which makes C index 3.
    bar->isMouseOver = 3;
    return bar;
}

TEST(ToolbarPaint, ARowWithSelectionSeparatorDisabledHoverAndOverflowMark)
{
    auto bar = Row();
    const QImage image = bar->grab().toImage();
    ASSERT_EQ(bar->Limit, 5) << "the first paint lays the toolbar out";

    // D ends at column 283 and the mark begins at 300 - 13 = 287.
    EXPECT_EQ(At(image, 285, 30), Background) << "between the last item and the mark";
    EXPECT_EQ(At(image, 0, 0), Frame);
    EXPECT_EQ(At(image, 299, 55), Frame);
    EXPECT_EQ(At(image, 3, 40), Selected) << "the selected item's fill, to 3 points above its bottom";
    EXPECT_EQ(At(image, 3, 52), Background) << "the fill stops 3 points short";
    EXPECT_EQ(At(image, 36, 20), 0x0000FFu) << "A's icon, centred";
    EXPECT_EQ(At(image, 72, 20), Role(*bar, QPalette::Active, QPalette::Dark)) << "the separator line";
    // Washing halves a channel and adds about 116, so red 255 becomes about 244 and the empty
    // channels 116.
    EXPECT_TRUE(Near(At(image, 109, 20), qRgb(244, 116, 116)))
        << "B's icon washed out: " << std::hex << At(image, 109, 20);
    EXPECT_EQ(At(image, 179, 20), 0x0000FFu) << "C's icon";
    EXPECT_EQ(At(image, 144, 30), Role(*bar, QPalette::Active, QPalette::Light)) << "hover bevel, left";
    EXPECT_EQ(At(image, 213, 30), Role(*bar, QPalette::Active, QPalette::Dark)) << "hover bevel, right";
    // The chevrons of the mark at the right edge, 17 points down in this display type.
    for (const auto &[x, y] :
         {std::pair{290, 18}, std::pair{292, 20}, std::pair{290, 22}, std::pair{296, 20}})
        EXPECT_EQ(At(image, x, y), 0x000000u) << x << "," << y;
    EXPECT_EQ(At(image, 289, 18), Background);
    // Compared with the selection colour, because A's label lies on the fill and not on the
    // background.
    EXPECT_GT(Others(image, QRect(2, 38, 68, 12), Selected), 0) << "A's label";
}

TEST(ToolbarPaint, TheMarkTakesTheSelectionAndHoverOfTheOverflow)
{
    auto bar = Row();
    bar->SetInitialValue(-2);
    QImage image = bar->grab().toImage();
    EXPECT_EQ(At(image, 288, 40), Selected);
    EXPECT_EQ(At(image, 3, 40), Background);

    // The selection is cleared first, so that the bevel is tested without the fill.
    bar->SetInitialValue(-1);
    bar->isMouseOver = -2;
    image = bar->grab().toImage();
    EXPECT_EQ(At(image, 287, 30), Role(*bar, QPalette::Active, QPalette::Light));
    EXPECT_EQ(At(image, 298, 30), Role(*bar, QPalette::Active, QPalette::Dark));

    // No highlight on the mark when the item it stands for is disabled.
    bar->Button[5]->Enabled = false;
    bar->SetInitialValue(-2);
    image = bar->grab().toImage();
    EXPECT_EQ(At(image, 288, 40), Background);
}

TEST(ToolbarPaint, LabelsAndIconsByDisplayType)
{
    struct Case {
        int type;
        bool label, icon;
    };
    for (const Case &c : {Case{0, true, true}, Case{3, false, true}, Case{6, true, false}}) {
        auto bar = Row(c.type);
        // Without selection and hover, what differs from the background inside the item can just
        // be icon or label.
        bar->SetInitialValue(-1);
        bar->isMouseOver = -1;
        const QImage image = bar->grab().toImage();
        // Starts at 2 to stay clear of the frame and of the item's own first row and column.
        const QRect item(2, 2, 68, bar->Button[0]->Height - 2);
        int blue = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x)
                blue += At(image, x, y) == 0x0000FFu ? 1 : 0;
        EXPECT_EQ(blue > 0, c.icon) << "type " << c.type;
        // Pixels that are neither background nor pure blue are taken as label. This works because
        // the icon is one solid colour and contributes no mixed shades.
        const int ink = Others(image, item, Background) - blue;
        EXPECT_EQ(ink > 0, c.label) << "type " << c.type;
    }
}

TEST(ToolbarPaint, SmallIconsComeFromTheSmallPictureAndNeedTheIcon)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(300, 30);
    bar->SetDisplayType(5);
    bar->CreateButton(QStringLiteral("A"), QString(), QString(), Solid(64, Qt::blue), Solid(16, Qt::green),
                      true, true, nullptr, 0);
    bar->CreateButton(QStringLiteral("B"), QString(), QString(), QImage(), Solid(16, Qt::green), true, true,
                      nullptr, 0);
    const QImage image = bar->grab().toImage();
    // A 16-pixel icon is centred in an item 32 wide and 23 high, which leaves margins of 8 and 3;
    // another 8 leads to its middle. Green shows that the small picture was used and not the blue
    // one.
    EXPECT_EQ(At(image, 1 + 8 + 8, 1 + 3 + 8), 0x00FF00u);
    // The second item starts at 1 + 32 = 33. It has a small picture but no Icon, and draws
    // neither.
    EXPECT_EQ(At(image, 33 + 8 + 8, 1 + 3 + 8), Background) << "no Icon, no small icon either";
}

TEST(ToolbarPaint, NothingButBackgroundAndFrameWithoutVisibleItems)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(120, 40);
    bar->SetDrawFrame(true);
    QImage image = bar->grab().toImage();
    // Columns 1 to 118 and rows 1 to 38 are the inside of the one-pixel frame.
    EXPECT_EQ(Others(image, QRect(1, 1, 118, 38), Background), 0);
    EXPECT_EQ(At(image, 0, 20), Frame);

    bar->CreateButton(QStringLiteral("A"), QString(), QString(), Solid(64, Qt::blue), QImage(), true, false,
                      nullptr, 0);
    image = bar->grab().toImage();
    EXPECT_EQ(Others(image, QRect(1, 1, 118, 38), Background), 0) << "a hidden item draws nothing";

    // A blank item draws nothing, selected or under the mouse; appended after the
    // last layout, it is not mistaken for the first item that does not fit.
    bar->CreateButton(QString(), QString(), QString(), QImage(), QImage(), false, true, nullptr, 0);
    // Index 1 is the blank item, as the hidden one still occupies index 0.
    bar->SetInitialValue(1);
    bar->isMouseOver = 1;
    image = bar->grab().toImage();
    EXPECT_EQ(Others(image, QRect(1, 1, 118, 38), Background), 0);
}

TEST(ToolbarPaint, TheOwnerMayDrawTheBackground)
{
    auto bar = Row();
    bar->DrawBackground = [](QPainter &g) {
        g.fillRect(0, 0, 300, 56, QColor(0, 128, 0));
        // Returning true reports the background as drawn, and the owner's green stays in place
        // under the items and the frame.
        return true;
    };
    const QImage image = bar->grab().toImage();
    EXPECT_EQ(At(image, 285, 30), 0x008000u);
    EXPECT_EQ(At(image, 3, 40), Selected) << "the items are drawn as usual";
    EXPECT_EQ(At(image, 0, 0), Frame);
}

TEST(ToolbarPaint, ADisabledToolbarKeepsTheFillButWashesIconsAndChevrons)
{
    auto bar = Row();
    // The items keep their own enabled state, so A's washed icon below comes from the widget being
    // disabled.
    bar->setEnabled(false);
    const QImage image = bar->grab().toImage();
    EXPECT_EQ(At(image, 3, 40), Selected);
    // The same wash as for a disabled item: 255 / 2 + 116 is about 244 for blue, and 116 for the
    // rest.
    EXPECT_TRUE(Near(At(image, 36, 20), qRgb(116, 116, 244))) << std::hex << At(image, 36, 20);
    EXPECT_EQ(At(image, 290, 18), Role(*bar, QPalette::Disabled, QPalette::WindowText));
}

TEST(ToolbarPaint, AColumnDrawsNoSeparatorAndPointsItsMarkDown)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(60, 120);
    bar->SetDisplayType(2);
    bar->CreateButton(QStringLiteral("A"), QString(), QString(), Solid(64, Qt::blue), QImage(), true, true,
                      nullptr, 0);
    bar->CreateTextSeparator();
    for (const char *c : {"B", "C"})
        bar->CreateButton(QString::fromLatin1(c), QString(), QString(), QImage(), QImage(), true, true,
                          nullptr, 0);
    const QImage image = bar->grab().toImage();
    // A takes rows 1 to 39, the separator 40 to 42 and B 43 to 81. C would need rows up to 120,
    // one more than the control has.
    ASSERT_EQ(bar->Limit, 3);
    // The full width can be compared because no frame was switched on for this toolbar.
    EXPECT_EQ(Others(image, QRect(0, 40, 60, 3), Background), 0) << "the separator's rows stay plain";
    // Downward chevrons: X = (58 - 4) / 2 + 1 = 28, Y = 120 - 13 + 3 = 110.
    for (const auto &[x, y] :
         {std::pair{28, 110}, std::pair{30, 112}, std::pair{32, 110}, std::pair{30, 117}})
        EXPECT_EQ(At(image, x, y), 0x000000u) << x << "," << y;
}

TEST(ToolbarPaint, TheLayoutRunsAgainOnlyWhenTheAreaChanges)
{
    auto bar = std::make_unique<TBCanvasProbe>();
    bar->resize(100, 200);
    bar->CreateButton(QStringLiteral("A"), QString(), QString(), QImage(), QImage(), true, true, nullptr, 0);
    bar->grab();
    // The area, 100 * 200, is what the next paint compares.
    EXPECT_EQ(bar->lastSize, 20000);
    bar->Limit = 77; // a sentinel only a new layout replaces
    // 200 * 100 is the same area, so the paint keeps the old layout although the shape has
    // changed.
    bar->resize(200, 100);
    bar->grab();
    EXPECT_EQ(bar->Limit, 77);
    // One more column gives 101 * 200 = 20200, and the layout replaces the sentinel with 1.
    bar->resize(101, 200);
    bar->grab();
    EXPECT_EQ(bar->Limit, 1);
    EXPECT_EQ(bar->lastSize, 20200);
}

// ---------------------------------------------------------------- masking

TEST(ToolbarMask, WashesTowardGreyOrBlackAndKeepsTransparency)
{
    TBCanvasProbe bar;
    QImage icon(4, 2, QImage::Format_ARGB32);
    // The four pixels of the first row are the cases: opaque red, white, fully transparent and
    // half transparent. The second row just gives the remaining pixels defined values.
    icon.setPixel(0, 0, qRgba(255, 0, 0, 255));
    icon.setPixel(1, 0, qRgba(255, 255, 255, 255));
    icon.setPixel(2, 0, qRgba(0, 0, 255, 0));
    icon.setPixel(3, 0, qRgba(0, 200, 0, 128));
    icon.setPixel(0, 1, qRgba(10, 20, 30, 255));
    icon.setPixel(1, 1, qRgba(10, 20, 30, 255));
    icon.setPixel(2, 1, qRgba(10, 20, 30, 255));
    icon.setPixel(3, 1, qRgba(10, 20, 30, 255));
    // copy() detaches the data; a plain assignment would share it and be a weaker check at the
    // end.
    const QImage before = icon.copy();

    EXPECT_EQ(bar.MaskIcon(icon, 0).cacheKey(), icon.cacheKey()) << "mode 0 hands back the very picture";
    for (int mode : {-7, 0, 1, 5})
        EXPECT_TRUE(bar.MaskIcon(QImage(), mode).isNull());

    const QImage light = bar.MaskIcon(icon, 1);
    const QImage dark = bar.MaskIcon(icon, -1);
    ASSERT_EQ(light.size(), icon.size());
    // A light mask gives about half of a channel plus 116, so white ends at 243. The dark mask
    // halves without adding, so red ends at 128.
    EXPECT_TRUE(Near(light.pixel(0, 0), qRgb(243, 116, 116)));
    EXPECT_TRUE(Near(light.pixel(1, 0), qRgb(243, 243, 243)));
    EXPECT_TRUE(Near(dark.pixel(0, 0), qRgb(128, 0, 0)));
    EXPECT_EQ(qAlpha(light.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(dark.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(light.pixel(3, 0)), 128);
    EXPECT_NE(qGreen(light.pixel(3, 0)), 200) << "a half-transparent pixel is washed too";

    // Just the sign of the mode counts, not its size.
    EXPECT_EQ(bar.MaskIcon(icon, 5), light);
    EXPECT_EQ(bar.MaskIcon(icon, -7), dark);
    const QImage again = bar.MaskIcon(icon, 1);
    // A different key with equal pixels shows that masking makes a new picture on a repeated call.
    EXPECT_NE(again.cacheKey(), light.cacheKey());
    EXPECT_EQ(again, light);
    EXPECT_EQ(icon, before) << "the icon itself is untouched";
}

TEST(ToolbarMask, ColourHelpers)
{
    struct Case {
        const char *what;
        Colour result, expected;
    };
    // Channels are moved one by one and held within 0 to 255: 80 + 200 = 280 becomes 255, and 10 -
    // 50 = -40 becomes 0. Inverting takes 255 less the channel, so 122 gives 133, and doing it
    // twice restores the colour.
    const Case cases[] = {
        {"darker", TBCanvasProbe::Darker(Colour(204, 210, 216), 40), Colour(164, 170, 176)},
        {"darker than black", TBCanvasProbe::Darker(Colour(0, 0, 0), 30), Colour(0, 0, 0)},
        {"lighter held at 255", TBCanvasProbe::Lighter(Colour(80, 80, 80), 200), Colour(255, 255, 255)},
        {"lighter than white", TBCanvasProbe::Lighter(Colour(255, 255, 255), 1), Colour(255, 255, 255)},
        {"by nothing", TBCanvasProbe::Darker(Colour(1, 2, 3), 0), Colour(1, 2, 3)},
        {"a negative amount is held in range", TBCanvasProbe::Lighter(Colour(10, 10, 10), -50),
         Colour(0, 0, 0)},
        {"inverted", TBCanvasProbe::Invert(Colour(122, 155, 188)), Colour(133, 100, 67)},
        {"inverted twice", TBCanvasProbe::Invert(TBCanvasProbe::Invert(Colour(7, 8, 9))), Colour(7, 8, 9)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

} // namespace
