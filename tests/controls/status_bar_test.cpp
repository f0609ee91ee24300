// The status bar: parts and their widths, finding the part under the
// pointer, help tags, index failures, and the drawing checked at the parts'
// boundaries.
#include "controls/statusbar/status_bar.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks a StatusBar subclass with a known palette and size, so that hit tests, part widths and
// painted pixels can be compared with exact numbers. Parts are appended from left to right, and
// the tests then drive the bar by direct calls or by sent events and read back its public state.
// Painting tests grab the bar into an image and probe single pixels at computed columns and rows.
// Painting also changes state: percentage widths are worked out again at a paint, so a test that
// resizes must render before it expects new widths.
constexpr QRgb Window = 0xFFD0D0D0;
constexpr QRgb Shadow = 0xFF303030;
constexpr QRgb Frame = 0xFF707070;
constexpr QRgb DarkBevel = 0xFF404040;
constexpr QRgb LightBevel = 0xFFF0F0F0;
// Shadow and Window mixed half and half give the separator colour, so this must change together
// with either of them.
constexpr QRgb Grey = 0xFF808080; // (0x30 + 0xD0) / 2
constexpr QRgb Red = 0xFFFF0000;

// A bar with fixed platform colours, so that every drawn line can be told apart.
class TestStatusBar : public StatusBar {
public:
    // The default 400 x 22 is built into the expected coordinates: 399 is the last column and 21
    // the last row. The size is set explicitly because the bars here are mostly never shown, so no
    // layout or window gives them one.
    explicit TestStatusBar(int width = 400, int height = 22)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromRgb(Window));
        p.setColor(QPalette::Shadow, QColor::fromRgb(Shadow));
        p.setColor(QPalette::Mid, QColor::fromRgb(Frame));
        p.setColor(QPalette::Dark, QColor::fromRgb(DarkBevel));
        p.setColor(QPalette::Light, QColor::fromRgb(LightBevel));
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        resize(width, height);
    }
    // grab() paints the widget even when it was never shown, and it delivers pending resize events
    // first.
    QImage Render() { return grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // Read through WindowResizable() when the bar paints, so a test can flip it between two
    // renders of the same bar.
    bool Resizable = true;

protected:
    bool WindowResizable() const override { return Resizable; }
};

// A new QImage holds uninitialised pixels, so the fill is needed to make the whole icon opaque
// red.
QImage redIcon(int w, int h)
{
    QImage icon(w, h, QImage::Format_ARGB32);
    icon.fill(Red);
    return icon;
}

// A width of 0 marks a filling part. With {100, 50, 80} the parts start at 0, 100 and 150, and the
// last one runs on to 399 although its own width would end it at 230. With {100, 0, 50} the
// filling part in the middle has no pixels, so x = 100 already belongs to part 2.
TEST(StatusBarParts, PartUnderThePointer)
{
    struct Case {
        const char *name;
        std::vector<int64_t> widths;
        int x;
        int64_t part;
    };
    const std::vector<Case> cases = {
        {"first pixel", {100, 50, 80}, 0, 0},
        {"last pixel of part 0", {100, 50, 80}, 99, 0},
        {"a boundary belongs to the right", {100, 50, 80}, 100, 1},
        {"last pixel of part 1", {100, 50, 80}, 149, 1},
        {"the last part reaches the edge", {100, 50, 80}, 399, 2},
        {"past the edge", {100, 50, 80}, 400, -1},
        {"left of the bar", {100, 50, 80}, -1, -1},
        {"a filling part in the middle holds nothing", {100, 0, 50}, 100, 2},
        {"the part after it reaches the edge", {100, 0, 50}, 399, 2},
        {"no parts", {}, 10, -1},
    };
    for (const Case &c : cases) {
        TestStatusBar bar;
        for (int64_t w : c.widths)
            bar.AppendPart(w, false);
        EXPECT_EQ(bar.PartAt(c.x), c.part) << c.name;
        // A list instead of a single value, so that a signal sent twice for one press fails as
        // well as a missing one.
        std::vector<int64_t> clicked;
        QObject::connect(&bar, &StatusBar::ClickedPart, &bar, [&](int64_t part) { clicked.push_back(part); });
        EXPECT_EQ(bar.MouseDown(c.x, 5), c.part >= 0) << c.name;
        EXPECT_EQ(clicked, c.part >= 0 ? std::vector<int64_t>{c.part} : std::vector<int64_t>{}) << c.name;
    }
}

TEST(StatusBarParts, PressEventsReachTheOwnerOnlyOverAPart)
{
    TestStatusBar bar;
    int64_t clicked = -1;
    QObject::connect(&bar, &StatusBar::ClickedPart, &bar, [&](int64_t part) { clicked = part; });
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(50, 5), QPointF(50, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &outside);
    // A QEvent starts out accepted, so false here means the press was actively ignored while the
    // bar had no parts.
    EXPECT_FALSE(outside.isAccepted());
    bar.AppendPart(100, false);
    // Fills from 100 to the right edge, so the press at x = 150 lands in part 1.
    bar.AppendPart(0, false);
    QMouseEvent inside(QEvent::MouseButtonPress, QPointF(150, 5), QPointF(150, 5), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &inside);
    EXPECT_TRUE(inside.isAccepted());
    EXPECT_EQ(clicked, 1);
}

TEST(StatusBarParts, PercentagePartsFollowTheWidthAtTheNextPaint)
{
    struct Case {
        int64_t percent;
        int width;
        int64_t pixels;
    };
    // Fractions are dropped: 33% of 301 is 99.33 and gives 99, and 50% of 7 is 3.5 and gives 3.
    const Case cases[] = {{33, 301, 99}, {33, 500, 165}, {50, 7, 3}, {100, 400, 400}};
    for (const Case &c : cases) {
        TestStatusBar bar(c.width);
        bar.AppendPart(c.percent, true);
        EXPECT_EQ(bar.PartsWidth()[0], c.pixels) << c.percent << "% of " << c.width;
    }

    TestStatusBar bar(301);
    bar.AppendPart(100, false);
    bar.AppendPart(33, true);
    bar.resize(500, 22);
    EXPECT_EQ(bar.PartsWidth()[1], 99); // the mouse sees the old width until the bar paints
    // The paint compares nothing visible here; it is run for its effect of working out 33% of 500
    // and recording the new width in LastWidth.
    bar.Render();
    EXPECT_EQ(bar.PartsWidth()[1], 165);
    EXPECT_EQ(bar.LastWidth, 500);
    EXPECT_EQ(bar.PartsWidth()[0], 100);

    bar.AppendPart(0, true); // no percentage: a filling part
    EXPECT_EQ(bar.PartsWidth()[2], 0);
    EXPECT_EQ(bar.PartsPercent()[2], 0);
}

TEST(StatusBarParts, BadIndexesFailBeforeChangingAnything)
{
    TestStatusBar bar;
    bar.SetHelpTag("nothing to tag", -1); // no parts: nothing happens
    bar.AppendPart(100, false);
    bar.AppendPart(0, false);
    // Known text and alignment for part 0, against which the checks after the failing calls show
    // that nothing was overwritten.
    bar.SetText("kept", 0, 2);
    // With two parts, partCount() is 2, the first index past the end.
    EXPECT_THROW(bar.SetText("lost", bar.partCount(), 0), std::out_of_range);
    EXPECT_THROW(bar.SetText("lost", -1, 0), std::out_of_range);
    EXPECT_THROW(bar.SetIcon(redIcon(4, 4), 2), std::out_of_range);
    EXPECT_THROW(bar.SetHelpTag("lost", 2), std::out_of_range);
    // For help tags -1 addresses all the parts, but other negative indexes are still errors.
    EXPECT_THROW(bar.SetHelpTag("lost", -2), std::out_of_range);
    EXPECT_THROW(bar.Set3D(5, true), std::out_of_range);
    EXPECT_THROW(bar.Is3D(-1), std::out_of_range);
    EXPECT_EQ(bar.PartsText(), (QStringList{"kept", ""}));
    EXPECT_EQ(bar.PartsAlign()[0], 2);
    EXPECT_EQ(bar.PartsHelptag(), (QStringList{"", ""}));
    EXPECT_FALSE(bar.Is3D(1));
}

TEST(StatusBarParts, HelpTagsFollowThePointer)
{
    TestStatusBar bar;
    bar.AppendPart(100, false);
    bar.AppendPart(100, false);
    bar.AppendPart(0, false);
    bar.SetHelpTag("all", -1);
    EXPECT_EQ(bar.PartsHelptag(), (QStringList{"all", "all", "all"}));
    // Parts 0 and 1 get tags that differ in case alone, so moving from one to the other shows how
    // the tooltip is compared.
    bar.SetHelpTag("Budget", 0);
    bar.SetHelpTag("BUDGET", 1);
    bar.SetHelpTag("Other", 2);
    bar.MouseMove(50, 5);
    EXPECT_EQ(bar.toolTip(), "Budget");
    bar.MouseMove(150, 5); // differs only in letter case: kept
    EXPECT_EQ(bar.toolTip(), "Budget");
    bar.MouseMove(250, 5);
    EXPECT_EQ(bar.toolTip(), "Other");
    bar.MouseMove(500, 5); // outside every part: unchanged
    EXPECT_EQ(bar.toolTip(), "Other");

    bar.RemoveAllParts();
    EXPECT_EQ(bar.partCount(), 0);
    bar.AppendPart(100, false);
    // The new part starts with an empty tag; a tag left over from the removed parts would show up
    // here.
    EXPECT_EQ(bar.PartsHelptag(), QStringList{""});
}

// ---- painting ----

QRgb at(const QImage &image, int x, int y)
{
    // Coordinates are image pixels. They equal widget coordinates at a device pixel ratio of 1,
    // which the expected positions rely on.
    return image.pixel(x, y);
}

TEST(StatusBarPainting, BackgroundRowsByStyle)
{
    struct Case {
        const char *name;
        int64_t style;
        bool inactive;
        // Pairs of a row and its colour, probed at the ends of the bar and where a gradient or
        // band changes.
        std::vector<std::pair<int, QRgb>> rows;
    };
    const std::vector<Case> cases = {
        {"style 0", 0, false, {{0, Frame}, {1, Window}, {21, Window}}},
        {"style 1", 1, false, {{0, 0xFFD7D7D7}, {3, 0xFFE6E6E6}, {4, 0xFFECECEC}, {21, 0xFFECECEC}}},
        {"style 2", 2, false, {{0, 0xFFFFFFFF}, {11, 0xFFE1E1E1}}},
        {"style 3",
         3,
         false,
         {{0, 0xFFA0A0A0},
          {1, 0xFFFFFFFF},
          {2, 0xFFF0F1F3},
          {9, 0xFFEEEFF0},
          {10, 0xFFE8EAEB},
          {11, 0xFFE3E5E6},
          {19, 0xFFE2E4E6},
          {20, 0xFFFFFFFF},
          {21, 0xFFA0A0A0}}},
        {"style 4 active", 4, false, {{0, 0xFF515151}, {1, 0xFFCBCBCB}, {21, 0xFFA7A7A7}}},
        {"style 4 inactive", 4, true, {{0, 0xFF999999}, {1, 0xFFEAEAEA}, {21, 0xFFD8D8D8}}},
    };
    for (const Case &c : cases) {
        // No parts are added, so column 200 shows the bare background without text, bevels or
        // separators.
        TestStatusBar bar;
        bar.Style = c.style;
        bar.Deactivate = c.inactive;
        const QImage image = bar.Render();
        for (const auto &[row, colour] : c.rows)
            EXPECT_EQ(at(image, 200, row), colour) << c.name << " row " << row;
    }

    // An unknown style draws no background: the parent shows through.
    QWidget parent;
    QPalette blue = parent.palette();
    blue.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(blue);
    parent.setAutoFillBackground(true);
    parent.resize(400, 22);
    auto *unknown = new TestStatusBar;
    unknown->setParent(&parent);
    // With automatic filling on, Qt would paint the bar's own Window colour over the parent and
    // hide what is being checked.
    unknown->setAutoFillBackground(false);
    unknown->Style = 9;
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(at(image, 200, 0), 0xFF0000FF);
    EXPECT_EQ(at(image, 200, 10), 0xFF0000FF);
}

TEST(StatusBarPainting, SeparatorsAndSunkenFramesAtPartBoundaries)
{
    TestStatusBar bar;
    bar.AppendPart(100, false);
    bar.AppendPart(50, false);
    bar.AppendPart(0, false);
    bar.Set3D(0, true);
    bar.Set3D(2, true);
    const QImage image = bar.Render();
    // The first part (0 to 99): dark bevel left and top, light bevel right and bottom, then its separator.
    EXPECT_EQ(at(image, 1, 10), DarkBevel);
    EXPECT_EQ(at(image, 50, 2), DarkBevel);
    EXPECT_EQ(at(image, 98, 10), LightBevel);
    EXPECT_EQ(at(image, 50, 21), LightBevel);
    EXPECT_EQ(at(image, 0, 10), Window);
    // Starts at row 1 because style 0 keeps row 0 for its frame line.
    for (int y = 1; y <= 21; ++y)
        EXPECT_EQ(at(image, 99, y), Grey) << y;
    // The second part (100 to 149): flat, its separator in its last column.
    EXPECT_EQ(at(image, 100, 10), Window);
    EXPECT_EQ(at(image, 148, 10), Window);
    EXPECT_EQ(at(image, 149, 10), Grey);
    // The filling part (150 to the end): a frame, no separator.
    EXPECT_EQ(at(image, 151, 10), DarkBevel);
    EXPECT_EQ(at(image, 398, 10), LightBevel);
    EXPECT_EQ(at(image, 399, 10), Window);

    // Column 149 held the separator in the render above, so it must now show plain background.
    bar.ShowSeparators = false;
    EXPECT_EQ(at(bar.Render(), 149, 10), Window);

    TestStatusBar ridged;
    ridged.Style = 2;
    ridged.AppendPart(100, false);
    ridged.AppendPart(0, false);
    const QImage lines = ridged.Render();
    // In style 2 the separator is three columns wide and straddles the boundary at 100: one column
    // in the left part and two in the right. It spans the full height, top row included.
    for (int y : {0, 10, 21}) {
        EXPECT_EQ(at(lines, 99, y), 0xFFCCCCCC) << y;
        EXPECT_EQ(at(lines, 100, y), 0xFF808080) << y;
        EXPECT_EQ(at(lines, 101, y), 0xFFCCCCCC) << y;
    }
    ridged.Style = 4; // style 4 draws no separators
    EXPECT_NE(at(ridged.Render(), 100, 10), 0xFF808080);
}

TEST(StatusBarPainting, IconsByAlignment)
{
    TestStatusBar bar;
    bar.AppendPart(100, false);
    bar.AppendPart(100, false);
    bar.AppendPart(0, false);
    // SetText also carries the alignment, which is why even the empty texts below are set.
    bar.SetIcon(redIcon(16, 16), 0);
    bar.SetText("", 0, 2); // right-aligned: a half-size icon ending 10 px before the text
    bar.SetIcon(redIcon(16, 16), 1);
    bar.SetText("", 1, 0);
    bar.SetIcon(redIcon(16, 16), 2);
    bar.SetText("", 2, 2);
    const QImage image = bar.Render();
    // First part: its text would start at 98, so the 8 x 8 icon stands at (80, 7).
    EXPECT_EQ(at(image, 80, 7), Red);
    // The far corner of the 8 x 8 icon: 98 - 10 - 8 = 80 is its left edge and (22 - 8) / 2 = 7 its
    // top, so it covers 80 to 87 and 7 to 14.
    EXPECT_EQ(at(image, 87, 14), Red);
    EXPECT_NE(at(image, 79, 7), Red);
    EXPECT_NE(at(image, 88, 7), Red);
    EXPECT_NE(at(image, 80, 15), Red);
    // Second part, left-aligned: full size at (102, 3).
    EXPECT_EQ(at(image, 102, 3), Red);
    EXPECT_EQ(at(image, 117, 18), Red);
    EXPECT_NE(at(image, 118, 10), Red);
    // The filling part keeps out of a resizable window's corner: icon at W - 36.
    EXPECT_EQ(at(image, 364, 3), Red);
    // The icon covers 364 to 379, so 380 is the first column beyond it. In the fixed window below,
    // that same column is where the icon begins.
    EXPECT_NE(at(image, 380, 3), Red);

    bar.Resizable = false; // a fixed window: up to the edge, icon at W - 20
    const QImage fixed = bar.Render();
    EXPECT_EQ(at(fixed, 380, 3), Red);
    EXPECT_NE(at(fixed, 364, 3), Red);
}

// Tells black text from its surroundings by brightness. Window (208), the grey separator (128) and
// Frame (112) lie above the limit of 96 and do not count. DarkBevel (64) and pure red (87) do
// count, so the scanned columns must be free of sunken frames and icons.
bool inked(QRgb pixel)
{
    return qGray(pixel) < 0x60;
}

TEST(StatusBarPainting, ShortenedTextStaysInItsPart)
{
    TestStatusBar bar;
    bar.AppendPart(100, false);
    bar.AppendPart(50, false);
    bar.AppendPart(0, false);
    bar.SetText("A text much too long for its part", 1, 2);
    // Centring a text wider than its part would put its start left of 150; ink on the separator
    // column 149 would reveal that.
    bar.SetText("Same here, centred and far too long", 2, 1);
    const QImage image = bar.Render();
    bool any = false;
    for (int x = 100; x < 150; ++x) {
        for (int y = 0; y < 22; ++y) {
            if (!inked(at(image, x, y)))
                continue;
            any = true;
            EXPECT_GE(x, 102) << "text left of the part's text start";
            EXPECT_LE(x, 148) << "text over the separator";
        }
    }
    // Without this the loop would also pass if no text had been drawn at all.
    EXPECT_TRUE(any);
}

// A fixed part given room for its text draws the text whole, not shortened.
TEST(StatusBarPainting, PartFittedToItsTextShowsItWhole)
{
    struct Case {
        const char *name;
        QString text;
        bool icon;
        // Whether the fitted width must exceed the designed 50 pixels.
        bool widened;
    };
    const std::vector<Case> cases = {
        {"a text that fits keeps the designed width", "0.0%", false, false},
        {"a longer text widens the part", "-3402823466385288.0%", false, true},
        {"an icon takes its room before the text", "3025.3%", true, true},
        {"no text: the designed width", "", false, false},
    };
    for (const Case &c : cases) {
        TestStatusBar bar(600);
        bar.AppendPart(100, false);
        bar.AppendPart(50, false);
        bar.AppendPart(80, false);
        bar.AppendPart(0, false);
        if (c.icon)
            bar.SetIcon(redIcon(16, 16), 1);
        bar.SetText(c.text, 1, 0);
        // Icon and text are set beforehand because the fit has to make room for both. The second
        // argument is the designed width, which the part keeps when its content needs less.
        bar.FitPartToText(1, 50);
        const int64_t width = bar.PartsWidth()[1];
        // The text has 2 pixels free on either side, and a 16 pixel icon takes 18 with the gap
        // after it.
        const int64_t room = width - 4 - (c.icon ? 18 : 0);
        QFont font = bar.font();
        // Measured with the bar's own text size and with the bar as paint device, so that the
        // advance matches the resolution it draws at.
        font.setPointSizeF(bar.TextSize);
        const double advance = QFontMetricsF(font, &bar).horizontalAdvance(c.text);
        EXPECT_GE(double(room), advance) << c.name;
        EXPECT_EQ(width > 50, c.widened) << c.name;
        if (c.widened) {
            // Widths are whole pixels while the advance may be a fraction, so rounding up may add
            // less than one pixel: an advance of 60.3 allows a room of 61.
            EXPECT_LE(double(room), advance + 1.0) << c.name << ": no wider than the text needs";
        }
        EXPECT_EQ(bar.PartAt(100 + width), 2) << c.name << ": the next part follows";
        if (c.text.isEmpty())
            continue;
        // The last glyph stands where the whole text ends; a shortened text
        // would end in an ellipsis well short of it.
        const QImage image = bar.Render();
        const int end = 100 + 2 + (c.icon ? 18 : 0) + int(advance);
        bool last = false;
        // The non-empty texts all end in a percent sign, so ink in the last six columns means that
        // sign was drawn.
        for (int x = end - 6; x < end; ++x)
            for (int y = 0; y < 22; ++y)
                last = last || inked(at(image, x, y));
        EXPECT_TRUE(last) << c.name;
    }

    TestStatusBar bar;
    bar.AppendPart(0, false);
    bar.AppendPart(25, true);
    bar.SetText("A text much too long for any part of this bar", 0, 0);
    bar.SetText("A text much too long for any part of this bar", 1, 0);
    bar.FitPartToText(0, 50);
    bar.FitPartToText(1, 50);
    // The bar is 400 wide, so 25% is 100, and the filling part keeps its 0. Neither takes the 50
    // passed in.
    EXPECT_EQ(bar.PartsWidth(), (std::vector<int64_t>{0, 100})) << "filling and percentage parts stay";
    EXPECT_THROW(bar.FitPartToText(2, 50), std::out_of_range);
}

TEST(StatusBarPainting, AHiddenBarDrawsNothingAndKeepsItsWidths)
{
    TestStatusBar bar(301);
    bar.AppendPart(33, true);
    // Hiding must be explicit: a bar that was merely never shown still paints when grabbed, as the
    // other tests rely on.
    bar.setVisible(false);
    bar.resize(500, 22);
    bar.Render();
    EXPECT_EQ(bar.LastWidth, 0);
    // Still 33% of 301; a paint at the new width would have made it 165.
    EXPECT_EQ(bar.PartsWidth()[0], 99);
}

TEST(StatusBarEvents, OpensOnceAndFollowsItsWindow)
{
    TestStatusBar bar;
    int opened = 0;
    QObject::connect(&bar, &StatusBar::Open, &bar, [&] { ++opened; });
    bar.show();
    bar.hide();
    bar.show();
    // Two shows with a hide between them count as one opening.
    EXPECT_EQ(opened, 1);

    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&bar, &change);
    // Compared with the window's real state, so the check holds whether or not the platform gives
    // the test window focus.
    EXPECT_EQ(bar.Deactivate, !bar.isActiveWindow());
}

} // namespace

namespace {

TEST(StatusBarPainting, EmbeddedControlsAreDrawnAfterTheParts)
{
    QWidget window;
    window.resize(400, 60);
    auto *bar = new TestStatusBar;
    bar->setParent(&window);
    bar->move(0, 30);
    // A sibling of the bar and not its child, so grabbing the bar would not include it unless the
    // bar draws it itself.
    auto *badge = new QWidget(&window);
    badge->setGeometry(50, 33, 10, 10);
    QPalette red = badge->palette();
    red.setColor(QPalette::Window, Qt::red);
    badge->setPalette(red);
    badge->setAutoFillBackground(true);
    bar->AppendPart(100, false);
    bar->EmbeddedControls << badge;
    const QImage image = bar->Render();
    // The badge at (50, 33) in the window is at (50, 3) in the bar, which stands at y = 30. Its 10
    // x 10 pixels cover columns 50 to 59 and rows 3 to 12.
    EXPECT_EQ(at(image, 50, 3), Red);
    EXPECT_EQ(at(image, 59, 12), Red);
    EXPECT_NE(at(image, 60, 3), Red);
}

TEST(StatusBarPictures, MaskedPictureFromItsRightHalf)
{
    EXPECT_TRUE(StatusBar::loadMaskedPicture(QImage()).isNull());
    QImage picture(4, 2, QImage::Format_ARGB32);
    // The left two columns stay red as the picture; the right two are overwritten below as its
    // mask, where column 2 masks column 0 and column 3 masks column 1.
    picture.fill(Qt::red);
    picture.setPixel(2, 0, 0xFF000000); // black: opaque
    picture.setPixel(3, 0, 0xFFFFFFFF); // white: transparent
    picture.setPixel(2, 1, 0xFF808080); // grey: partly
    picture.setPixel(3, 1, 0xFF000000);
    const QImage masked = StatusBar::loadMaskedPicture(picture);
    // Stops the test on a wrong size, since the pixel reads below need a 2 x 2 image.
    ASSERT_EQ(masked.size(), QSize(2, 2));
    EXPECT_EQ(masked.pixel(0, 0), Red);
    EXPECT_EQ(qAlpha(masked.pixel(1, 0)), 0);
    // Alpha is the inverse of the mask's brightness: 255 - 128 = 127 for the grey pixel.
    EXPECT_EQ(qAlpha(masked.pixel(0, 1)), 255 - 0x80);
    EXPECT_EQ(qAlpha(masked.pixel(1, 1)), 255);
}

} // namespace
