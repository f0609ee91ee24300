// The colour wheel: geometry, placing the cursors for a colour, picking a
// colour at a point, the two directions against each other, its events and
// its drawing. All on a 200 x 200 control with a ring 20 wide.
#include "controls/colourwheel/color_wheel.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace HSV = Colour_HSV;

namespace {

// A wheel that can be watched from outside: it keeps the colours it raises, counts how often the
// wheel picture is built, and opens up protected methods for direct calls.
class TestWheel : public ColorWheel {
public:
    TestWheel()
    {
        resize(200, 200);
        // Connected in the constructor, before the control is shown, so the colour raised by
        // opening is recorded as well.
        connect(this, &ColorWheel::ColorSelected, this, [this](const Colour &k) { Selected.push_back(k); });
    }
    using ColorWheel::ColorFromXY;
    using ColorWheel::CorrectCursorPos;

    // Opens the control (as showing it does) and sets the layout.
    void OpenAs(bool fullWheel, bool greyStrip)
    {
        // The order matters: showing raises a colour of its own, and the strip is refused unless
        // the full wheel is already on. Clearing comes last, so a test counts only what it causes
        // itself.
        show();
        SetFullWheel(fullWheel);
        SetGreyStrip(greyStrip);
        Selected.clear();
    }
    QImage Render()
    {
        // No cursor pictures over the pixels under test.
        QImage none(1, 1, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it must be filled before it can serve as an
        // invisible cursor. The replacement stays in force for this wheel after Render returns.
        none.fill(Qt::transparent);
        SetPointer(none);
        return grab().toImage();
    }

    std::vector<Colour> Selected;
    // Both drawing overrides below add to this one counter, so a test need not know which of them
    // a layout uses.
    int WheelBuilds = 0;

protected:
    void DrawFullWheel() override
    {
        ++WheelBuilds;
        ColorWheel::DrawFullWheel();
    }
    void DrawWheelShader(QImage &picture) override
    {
        ++WheelBuilds;
        ColorWheel::DrawWheelShader(picture);
    }
};

// Full is the disc over the whole control; FullStrip gives part of the width to the grey strip.
// Failure texts print these as 0, 1 and 2.
enum Layout { Ring, Full, FullStrip };

void open(TestWheel &wheel, Layout layout)
{
    wheel.OpenAs(layout != Ring, layout == FullStrip);
}

// Hue is a circle from 0 to 1, so the shorter way round counts: 0.99 and 0.01 are 0.02 apart, not
// 0.98. Both arguments must lie within that range.
double hueGap(double a, double b)
{
    const double gap = std::fabs(a - b);
    return std::min(gap, 1.0 - gap);
}

TEST(ColorWheelGeometry, SizesByLayout)
{
    struct Case {
        Layout layout;
        int64_t size, square, squareX, cursorLimit;
    };
    // The strip takes 20 from the width, so its disc is 180 across with a cursor limit of 90. The
    // plain disc reaches its rim at 100. In the ring the cursor runs along the middle of the band,
    // 100 - 20 / 2 = 90.
    const Case cases[] = {
        {Ring, 200, 103, 49, 90},
        {FullStrip, 180, 88, 47, 90},
        {Full, 200, 103, 49, 100},
    };
    for (const Case &c : cases) {
        TestWheel wheel;
        open(wheel, c.layout);
        EXPECT_EQ(wheel.Size(), c.size) << c.layout;
        EXPECT_EQ(wheel.SquareShadeSize(), c.square) << c.layout;
        EXPECT_EQ(wheel.SquareShadeX(), c.squareX) << c.layout;
        EXPECT_EQ(wheel.CursorMaxLimit(), c.cursorLimit) << c.layout;
    }
}

// Checks where a given colour puts the cursors. Hue runs clockwise from the top as a fraction of a
// turn. SetColor must also raise the colour exactly once and keep it unchanged.
TEST(ColorWheelSelection, SetColorPlacesTheCursors)
{
    struct Case {
        const char *name;
        Layout layout;
        uint32_t colour;
        int64_t x, y;
        std::optional<QPointF> square; // none: left where it was
    };
    // Green is a third of a turn: x = 100 + 90 sin 120° = 178 and y = 100 - 90 cos 120° = 145. On
    // the disc, saturation fills the inner half of the radius and falling value the outer half, so
    // dark red with value 0.502 sits at radius 75, y = 25. Grey 0x80 lies about halfway down the
    // strip, while white goes to the disc's centre.
    const Case cases[] = {
        {"ring, red", Ring, 0xFF0000, 100, 10, QPointF(152, 152)},
        {"ring, green: a third of a turn", Ring, 0x00FF00, 178, 145, QPointF(152, 152)},
        {"full, white at the centre", Full, 0xFFFFFF, 100, 100, {}},
        {"full, black at the top of the rim", Full, 0x000000, 100, 0, {}},
        {"full, red at half the radius", Full, 0xFF0000, 100, 50, {}},
        {"full, dark red by its value", Full, 0x800000, 100, 25, {}},
        {"strip, grey on the strip", FullStrip, 0x808080, 190, 100, {}},
        {"strip, white on the disc", FullStrip, 0xFFFFFF, 90, 90, {}},
    };
    for (const Case &c : cases) {
        TestWheel wheel;
        open(wheel, c.layout);
        // Taken before the call, because a grey placed on the strip must leave the square's cursor
        // where it was.
        const std::optional<QPointF> before = wheel.Cursor2();
        wheel.SetColor(Colour(c.colour));
        EXPECT_EQ(wheel.LastX(), c.x) << c.name;
        EXPECT_EQ(wheel.LastY(), c.y) << c.name;
        if (c.square) {
            EXPECT_EQ(wheel.Cursor2(), c.square) << c.name;
        } else if (c.layout == FullStrip && c.colour == 0x808080) {
            EXPECT_EQ(wheel.Cursor2(), before) << c.name;
        }
        ASSERT_EQ(wheel.Selected.size(), 1u) << c.name;
        EXPECT_EQ(wheel.Selected[0], Colour(c.colour)) << c.name;
        EXPECT_EQ(wheel.theColor(), Colour(c.colour)) << c.name;
    }
}

// The reverse direction: a press picks a colour and moves one cursor. CenterCursor tells which
// one, the square's or the wheel's, and the expected position is read from that cursor.
TEST(ColorWheelSelection, PressesPickAndPlace)
{
    struct Case {
        const char *name;
        Layout layout;
        int x, y;
        Colour colour;
        bool square;    // the press works the shade square
        int64_t cx, cy; // where the cursor it moves ends
    };
    // Inside the square, x gives saturation and y gives value: (150, 100) is (150 - 49) / 103 and
    // (100 - 49) / 103, with the hue still red from opening. Presses off the shape are pulled onto
    // it, so (0, 0) lands on the ring at 100 - 90 × 0.707 = 36. On the strip, y = 50 gives 0.75 ×
    // 255, cut to 191 or 0xBF.
    const Case cases[] = {
        {"ring, 77 above the centre: the square's top edge", Ring, 100, 23, Colour(0u), true, 100, 49},
        {"ring, 78 above the centre: the ring", Ring, 100, 22, Colour(0xFF0000u), false, 100, 10},
        {"ring, top left corner", Ring, 0, 0, HSV::FromHSV(0.875, 1, 1), false, 36, 36},
        {"ring, inside the square", Ring, 150, 100, HSV::FromHSV(0, 101.0 / 103, 51.0 / 103), true, 150, 100},
        {"full, centre", Full, 100, 100, Colour(0xFFFFFFu), false, 100, 100},
        {"full, half the radius above", Full, 100, 50, Colour(0xFF0000u), false, 100, 50},
        {"full, three o'clock", Full, 150, 100, HSV::FromHSV(0.25, 1, 1), false, 150, 100},
        {"full, outside the disc: back to the rim", Full, 0, 0, Colour(0u), false, 29, 29},
        {"strip", FullStrip, 195, 50, Colour(0xBFBFBFu), false, 190, 50},
    };
    for (const Case &c : cases) {
        TestWheel wheel;
        open(wheel, c.layout);
        EXPECT_TRUE(wheel.MouseDown(c.x, c.y)) << c.name;
        EXPECT_EQ(wheel.CenterCursor(), c.square) << c.name;
        EXPECT_EQ(wheel.theColor(), c.colour) << c.name;
        ASSERT_EQ(wheel.Selected.size(), 1u) << c.name;
        EXPECT_EQ(wheel.Selected[0], c.colour) << c.name;
        if (c.square) {
            EXPECT_EQ(wheel.Cursor2(), QPointF(c.cx, c.cy)) << c.name;
        } else {
            EXPECT_EQ(wheel.LastX(), c.cx) << c.name;
            EXPECT_EQ(wheel.LastY(), c.cy) << c.name;
        }
    }
    TestWheel wheel;
    open(wheel, Ring);
    wheel.MouseDown(0, 0);
    // The top left corner is seven eighths of a turn. SelectedA keeps that fraction unrounded,
    // whereas the colour has been through 8-bit channels.
    EXPECT_DOUBLE_EQ(wheel.SelectedA(), 0.875);
}

// In the ring layout the press decides whether square or ring is worked, and the drag keeps to it
// wherever the pointer goes. On the full wheel a drag may cross from disc to strip.
TEST(ColorWheelSelection, DragsKeepThePressesChoice)
{
    TestWheel wheel;
    open(wheel, Ring);
    wheel.MouseDown(100, 100); // in the square
    wheel.MouseDrag(100, 100); // the same point: nothing at all
    EXPECT_EQ(wheel.Selected.size(), 1u);
    wheel.MouseDrag(0, 0); // far out: still the square, held at its corner
    EXPECT_TRUE(wheel.CenterCursor());
    EXPECT_EQ(wheel.Cursor2(), QPointF(49, 49));
    EXPECT_EQ(wheel.Selected.size(), 2u);

    TestWheel strip;
    open(strip, FullStrip);
    strip.MouseDown(100, 100); // on the disc ...
    strip.MouseDrag(195, 150); // ... and on to the strip
    EXPECT_EQ(strip.LastX(), 190);
    // At y = 150 the value is 1 - 150 / 200 = 0.25, and 0.25 × 255 = 63.75 is cut to 63.
    EXPECT_EQ(strip.theColor(), Colour(63, 63, 63));
    strip.MouseDrag(195, -40); // above the strip: held at white
    EXPECT_EQ(strip.theColor(), Colour(0xFFFFFFu));
}

// Angle and radius to colour and back: a colour placed by SetColor is picked
// again at its cursor, and a point picked gives a colour SetColor places there.
TEST(ColorWheelSelection, ColourAndPointAgree)
{
    for (Layout layout : {Ring, Full}) {
        TestWheel wheel;
        open(wheel, layout);
        for (int step = 0; step < 12; ++step) {
            const double h = step / 12.0;
            for (double s : {0.3, 0.6, 0.9}) {
                // A place on the ring holds nothing but a hue, so saturation is fixed at 1 there;
                // on the disc it varies through the inner half, where the value stays 1.
                const Colour k = HSV::FromHSV(h, layout == Ring ? 1.0 : s, 1.0);
                wheel.SetColor(k);
                const Colour back = wheel.ColorFromXY(wheel.LastX(), wheel.LastY());
                // The cursor sits on whole pixels, so the colour comes back slightly off. At
                // saturation 0.3 the radius is just 15, where half a pixel is already about 0.005
                // of a turn. The wrapped gap matters at hue 0, which may come back as nearly 1.
                EXPECT_LT(hueGap(HSV::Hue(back), HSV::Hue(k)), 0.01) << layout << " h " << h << " s " << s;
                EXPECT_NEAR(HSV::Saturation(back), HSV::Saturation(k), 0.03)
                    << layout << " h " << h << " s " << s;
                EXPECT_NEAR(HSV::Value(back), 1.0, 0.01) << layout << " h " << h << " s " << s;
            }
        }
    }

    TestWheel wheel;
    open(wheel, Full);
    const double pi = 3.141592653589793;
    for (int step = 0; step < 16; ++step) {
        // Two radii lie in the saturation half and two in the value half, so both branches of the
        // mapping are inverted.
        for (double r : {15.0, 35.0, 60.0, 85.0}) {
            const double angle = step * 2 * pi / 16;
            const int64_t x = std::lround(100 + r * std::cos(angle));
            // Subtracted because screen y grows downward while the angle is counted
            // counterclockwise.
            const int64_t y = std::lround(100 - r * std::sin(angle));
            const Colour k = wheel.ColorFromXY(x, y);
            wheel.SetColor(k);
            // Two pixels are allowed because channels have 8 bits. At radius 85 the value is 0.3,
            // so the largest channel is about 76 and one hue step is already more than a pixel
            // wide.
            EXPECT_LE(std::abs(wheel.LastX() - x), 2) << "angle " << angle << " radius " << r;
            EXPECT_LE(std::abs(wheel.LastY() - y), 2) << "angle " << angle << " radius " << r;
        }
    }
}

// A colour set inside the ColorSelected handler must take effect without raising the signal again,
// or an owner that echoes colours back would recurse without end.
TEST(ColorWheelSelection, SettingFromTheHandlerDoesNotReEnter)
{
    // Shows where a plain SetColor to blue puts the cursors, so the echoed colour can be compared
    // by position as well as by value.
    TestWheel reference;
    open(reference, Ring);
    reference.SetColor(Colour(0x0000FFu));

    TestWheel wheel;
    open(wheel, Ring);
    int calls = 0;
    // Connected after the wheel is opened, so the colours raised by opening are not in the count.
    QObject::connect(&wheel, &ColorWheel::ColorSelected, &wheel, [&](const Colour &) {
        ++calls;
        wheel.SetColor(Colour(0x0000FFu)); // an owner echoing through its own controls
    });
    wheel.SetColor(Colour(0x00FF00u));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wheel.theColor(), Colour(0x0000FFu));
    EXPECT_EQ(wheel.LastX(), reference.LastX());
    EXPECT_EQ(wheel.LastY(), reference.LastY());

    // A press raises the signal through the same guard: the handler runs once, and its echo stays
    // silent.
    wheel.MouseDown(100, 22);
    EXPECT_EQ(calls, 2);
    wheel.SetColor(Colour(0xFF0000u)); // outside the handler it raises again
    EXPECT_EQ(calls, 3);
}

TEST(ColorWheelProperties, WhichSettersPlaceAndRaise)
{
    TestWheel wheel;
    open(wheel, Ring);
    wheel.SetColor(Colour(0x00FF00u));
    wheel.Selected.clear();
    const int64_t x = wheel.LastX();
    const int64_t y = wheel.LastY();

    wheel.SetGreyStrip(true); // only a full wheel has a strip
    EXPECT_FALSE(wheel.GreyStrip());
    wheel.SetGreyStripWidth(30);
    wheel.SetShowText(true);
    // The width and text setters ask for a redraw but leave the colour and cursor alone and raise
    // nothing.
    EXPECT_TRUE(wheel.FullRefresh());
    EXPECT_TRUE(wheel.Selected.empty());
    EXPECT_EQ(wheel.LastX(), x);
    EXPECT_EQ(wheel.LastY(), y);

    // Changing the layout gives the colour a new place, so this setter places the cursor again and
    // raises the unchanged colour once.
    wheel.SetFullWheel(true);
    ASSERT_EQ(wheel.Selected.size(), 1u);
    EXPECT_EQ(wheel.Selected[0], Colour(0x00FF00u));
    wheel.SetGreyStrip(true);
    EXPECT_TRUE(wheel.GreyStrip());
    // Leaving the full wheel also switches the strip off, which keeps the rule that a strip exists
    // only beside a disc.
    wheel.SetFullWheel(false);
    EXPECT_FALSE(wheel.GreyStrip());
}

// Opening happens once, at the first show, and raises the starting colour before the Open signal.
// Hiding and showing again repeats neither.
TEST(ColorWheelProperties, Opening)
{
    TestWheel wheel;
    // A ring width of zero is replaced by 20 on opening. PI is also filled in then and reads 0
    // until the control has been shown.
    wheel.ToreSize = 0;
    EXPECT_EQ(wheel.PI, 0.0);
    std::vector<QString> order;
    QObject::connect(&wheel, &ColorWheel::ColorSelected, &wheel,
                     [&](const Colour &k) { order.push_back(ColorWheel::FormatColor(k)); });
    QObject::connect(&wheel, &ColorWheel::Open, &wheel, [&] { order.push_back("Open"); });
    wheel.show();
    wheel.hide();
    wheel.show();
    EXPECT_EQ(order, (std::vector<QString>{"#FF0000", "Open"}));
    EXPECT_DOUBLE_EQ(wheel.PI, 3.141592653589793);
    EXPECT_EQ(wheel.GreyStripWidth(), 20);
    EXPECT_EQ(wheel.ToreSize, 20);
    EXPECT_FALSE(wheel.GreyStrip());

    TestWheel full;
    // Set before the first show, the full wheel starts at white instead of red and has its strip
    // on without being asked.
    full.SetFullWheel(true);
    full.show();
    EXPECT_EQ(full.theColor(), Colour(0xFFFFFFu));
    EXPECT_TRUE(full.GreyStrip());
}

// There are no expectations here; the test passes if nothing crashes or throws. The sizes are at
// or below what the 20-wide ring needs: 45 leaves an inner radius of 2.5, and smaller ones leave
// less than nothing.
TEST(ColorWheelProperties, DegenerateSizesDoNotFail)
{
    for (QSize size : {QSize(1, 1), QSize(10, 10), QSize(30, 0), QSize(45, 45)}) {
        TestWheel wheel;
        wheel.resize(size);
        wheel.show();
        for (bool full : {false, true}) {
            wheel.SetFullWheel(full);
            wheel.SetGreyStrip(true);
            wheel.MouseDown(size.width() / 2, size.height() / 2);
            // Ends to the right of the control and above it, so the clamping also runs with hardly
            // any room to clamp into.
            wheel.MouseDrag(size.width() + 5, -3);
            wheel.SetColor(Colour(0x404040u));
            wheel.Render();
        }
    }
}

// ---- drawing ----

QRgb at(const QImage &image, int x, int y)
{
    // Drops the alpha byte so that pixels compare with plain RRGGBB numbers; black therefore
    // matches whatever its opacity.
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(ColorWheelDrawing, FullWheelAndStrip)
{
    TestWheel wheel;
    open(wheel, Full);
    const QImage image = wheel.Render();
    EXPECT_EQ(at(image, 100, 100), 0xFFFFFFu);
    EXPECT_EQ(at(image, 100, 50), 0xFF0000u);
    // One pixel inside the rim the radius is 99, so the value is 1 - 49 / 50 = 0.02, or about 5 of
    // 255.
    EXPECT_LT(qRed(image.pixel(100, 1)), 8); // the value falls to black at the rim
    EXPECT_EQ(at(image, 0, 0), 0u);
    EXPECT_EQ(at(image, 199, 199), 0u);

    wheel.SetGreyStrip(true);
    const QImage strip = wheel.Render();
    for (int x : {180, 190, 199}) {
        EXPECT_EQ(at(strip, x, 0), 0xFFFFFFu) << x;
        EXPECT_EQ(at(strip, x, 199), 0u) << x;
        EXPECT_EQ(qRed(strip.pixel(x, 100)), qGreen(strip.pixel(x, 100))) << x;
    }
    // Column 179 is the last one before the strip, so white there would mean the strip was drawn
    // one pixel too wide.
    EXPECT_NE(at(strip, 179, 0), 0xFFFFFFu);
}

TEST(ColorWheelDrawing, RingAndShadeSquare)
{
    TestWheel wheel;
    open(wheel, Ring);
    wheel.SetColor(Colour(0x00FF00u));
    const QImage image = wheel.Render();
    // The square covers both end columns, 49 and 49 + 103 = 152. Saturation grows to the right and
    // value downward, which puts the pure hue at the bottom right and white at the bottom left.
    for (int x = 49; x <= 152; ++x)
        EXPECT_EQ(at(image, x, 49), 0u) << x;  // the top row has no value
    EXPECT_EQ(at(image, 152, 152), 0x00FF00u); // the pure hue
    EXPECT_EQ(at(image, 49, 152), 0xFFFFFFu);
    EXPECT_EQ(qRed(image.pixel(100, 10)), 255); // the ring at the top is red
    EXPECT_LT(qGreen(image.pixel(100, 10)), 10);
    // This point is 60 from the centre, while the square's top lies at 51 and the ring's inner
    // edge at 80.
    EXPECT_EQ(at(image, 100, 40), 0u); // between ring and square
    EXPECT_EQ(at(image, 0, 0), 0u);
}

// The wheel picture is built on the first drawing and reused until the size changes or a full
// refresh is asked for. Render sets a new pointer every time, so the first two calls also show
// that this does not cost a rebuild.
TEST(ColorWheelDrawing, TheCacheIsRebuiltOnlyWhenNeeded)
{
    TestWheel wheel;
    open(wheel, Ring);
    wheel.Render();
    wheel.Render();
    EXPECT_EQ(wheel.WheelBuilds, 1);
    wheel.resize(210, 210);
    wheel.Render();
    EXPECT_EQ(wheel.WheelBuilds, 2);
    // Asks for a refresh even though no text was showing; the next drawing carries it out and
    // clears the flag.
    wheel.SetShowText(false);
    EXPECT_TRUE(wheel.FullRefresh());
    wheel.Render();
    EXPECT_EQ(wheel.WheelBuilds, 3);
    EXPECT_FALSE(wheel.FullRefresh());
}

TEST(ColorWheelDrawing, SquareCursorIsMadeWhenMissing)
{
    TestWheel wheel; // never opened: nothing has placed the square cursor
    EXPECT_FALSE(wheel.Cursor2().has_value());
    // Grabbing forces a paint, and painting needs a square cursor, so a missing one is created at
    // the origin.
    wheel.grab();
    EXPECT_EQ(wheel.Cursor2(), QPointF(0, 0));
}

TEST(ColorWheelDrawing, ReadoutAndPointer)
{
    TestWheel wheel;
    open(wheel, Ring);
    // Counts white pixels in the top left 40 by 12. That corner lies outside the ring, since even
    // (39, 11) is about 108 from the centre, so white there can come only from the text.
    const auto whiteIn = [](const QImage &image) {
        int white = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 40; ++x)
                white += at(image, x, y) == 0xFFFFFFu;
        return white;
    };
    EXPECT_EQ(whiteIn(wheel.Render()), 0);
    wheel.SetShowText(true);
    // A loose lower bound, because the exact number of pixels depends on the font.
    EXPECT_GT(whiteIn(wheel.Render()), 5);

    // The default pointer: a black ring round a white one, clear in the middle and corners.
    TestWheel plain;
    // Taken from a wheel that was never rendered, as Render replaces the pointer with an empty
    // picture.
    const QImage pointer = plain.Pointer();
    EXPECT_EQ(pointer.size(), QSize(9, 9));
    EXPECT_EQ(qAlpha(pointer.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(pointer.pixel(4, 4)), 0);
    EXPECT_EQ(pointer.pixel(4, 0), 0xFF000000u);
    EXPECT_EQ(pointer.pixel(4, 1), 0xFFFFFFFFu);
}

TEST(ColorWheelDrawing, SoftDisc)
{
    TestWheel wheel;
    QImage target(30, 30, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    p.setPen(Qt::red);
    // The disc takes its colour from the painter's pen. The pixels checked lie 0 and 6 from the
    // centre, inside radius 8, and 12 and 18 away, outside it; the blended edge around 8 is left
    // unchecked.
    wheel.FillCircleA(&p, 15, 15, 8.0, 1.0);
    p.end();
    EXPECT_EQ(at(target, 15, 15), 0xFF0000u);
    EXPECT_EQ(at(target, 9, 15), 0xFF0000u);
    EXPECT_EQ(at(target, 2, 2), 0xFFFFFFu);
    EXPECT_EQ(at(target, 27, 15), 0xFFFFFFu);
}

TEST(ColorWheelFormat, HexText)
{
    // Small channels need their leading zero, so 0x0A0B0C gives #0A0B0C and not #ABC; the digits
    // are upper case.
    const std::pair<uint32_t, const char *> cases[] = {
        {0x000000, "#000000"}, {0x0A0B0C, "#0A0B0C"}, {0xFF8000, "#FF8000"}, {0x0A80FF, "#0A80FF"}};
    for (const auto &[colour, text] : cases)
        EXPECT_EQ(ColorWheel::FormatColor(Colour(colour)), text);
}

TEST(ColorWheelFormat, HsvModel)
{
    struct Case {
        double h, s, v;
        uint32_t rgb;
    };
    // Hue 0.25 lies halfway from yellow to green, so red has dropped to half, 0x80. With all three
    // at 0.5 the largest channel is 0.5 and the smallest 0.25, giving 0x80 and 0x40. Hue 1.0 is a
    // full turn and gives red again.
    const Case cases[] = {{0, 1, 1, 0xFF0000},    {1.0 / 3, 1, 1, 0x00FF00}, {2.0 / 3, 1, 1, 0x0000FF},
                          {0.25, 1, 1, 0x80FF00}, {0, 0, 1, 0xFFFFFF},       {0.5, 0, 0, 0x000000},
                          {1.0, 1, 1, 0xFF0000},  {0.5, 0.5, 0.5, 0x408080}};
    for (const Case &c : cases) {
        const Colour k = HSV::FromHSV(c.h, c.s, c.v);
        EXPECT_EQ(k, Colour(c.rgb)) << c.h << " " << c.s << " " << c.v;
        // Greys have no hue to read back, and a hue of 1.0 returns as 0, so neither can be
        // compared with the input.
        if (c.s > 0 && c.h < 1.0) {
            EXPECT_NEAR(HSV::Hue(k), c.h, 0.003);
            EXPECT_NEAR(HSV::Saturation(k), c.s, 0.01);
        }
        EXPECT_NEAR(HSV::Value(k), c.v, 0.003);
    }
}

} // namespace
