/*
 * Draws a colour picker and turns mouse positions into colours and back. It has two layouts: a
 * full wheel, optionally with a grey strip at the right, or a hue ring round a square of
 * saturation and value. Mouse events go through MouseDown or MouseDrag to Pick, which pulls the
 * point onto the active area, derives the colour and raises ColorSelected; SetColor goes from a
 * colour to pointer positions. paintEvent keeps the wheel picture in Buffer and rebuilds it only
 * on a size change or when FullRefresh_ is set. Raise_Open, run at the first show, sets PI and the
 * default sizes the geometry needs.
 */
#include "controls/colourwheel/color_wheel.h"

#include "controls/colour_blend.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace Colour_HSV {

// All three inputs are fractions from 0 to 1 and are clamped, so callers may pass positions
// slightly outside an area. Hue is a fraction of a full turn, not degrees. For example h = 0.25, s
// = 0.5, v = 0.8 falls in sector 1 with f = 0.5, so p = 0.4 and q = 0.6, giving red 153, green
// 204, blue 102.
Colour FromHSV(double h, double s, double v)
{
    h = std::clamp(h, 0.0, 1.0);
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    const auto channel = [](double x) { return int(std::lround(x * 255.0)); };
    if (s <= 0.0)
        return Colour(channel(v), channel(v), channel(v));
    double h6 = h * 6.0;
    // A hue of 1 is the same red as 0. Without the wrap it would be sector 6 and come out of the
    // default case as magenta.
    if (h6 >= 6.0)
        h6 = 0.0;
    const int sector = int(std::floor(h6));
    const double f = h6 - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    switch (sector) {
    case 0:
        return Colour(channel(v), channel(t), channel(p));
    case 1:
        return Colour(channel(q), channel(v), channel(p));
    case 2:
        return Colour(channel(p), channel(v), channel(t));
    case 3:
        return Colour(channel(p), channel(q), channel(v));
    case 4:
        return Colour(channel(t), channel(p), channel(v));
    default:
        return Colour(channel(v), channel(p), channel(q));
    }
}

// Hue as a fraction of a turn, from which channel is highest and how the other two differ. Greys
// have no hue and answer 0, which also avoids dividing by zero.
double Hue(const Colour &k)
{
    const int r = k.Red(), g = k.Green(), b = k.Blue();
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const double delta = high - low;
    if (delta == 0)
        return 0.0;
    double h;
    if (high == r)
        h = (g - b) / delta;
    else if (high == g)
        h = 2.0 + (b - r) / delta;
    else
        h = 4.0 + (r - g) / delta;
    h /= 6.0;
    // Reds that lean to blue come out negative and are moved up one turn: (255, 0, 128) gives
    // about -0.084, so 0.916.
    return h < 0 ? h + 1.0 : h;
}

double Saturation(const Colour &k)
{
    const int high = std::max({k.Red(), k.Green(), k.Blue()});
    const int low = std::min({k.Red(), k.Green(), k.Blue()});
    // Black would divide by zero, so its saturation is defined as 0.
    return high == 0 ? 0.0 : double(high - low) / double(high);
}

double Value(const Colour &k)
{
    return std::max({k.Red(), k.Green(), k.Blue()}) / 255.0;
}

} // namespace Colour_HSV

namespace HSV = Colour_HSV;

namespace {

constexpr double Pi = 3.141592653589793;

double distance(double x, double y, double cx, double cy)
{
    return std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
}

} // namespace

ColorWheel::ColorWheel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
}

// ---- properties ----

void ColorWheel::SetFullWheel(bool value)
{
    // The strip exists only beside a full wheel, so leaving that layout drops it, and coming back
    // does not restore it. SetColor then places the pointers for the new layout, which also raises
    // ColorSelected.
    mFullWheel = value;
    if (!value)
        mGreyStrip = false;
    FullRefresh_ = true;
    update();
    SetColor(theColor_);
}

void ColorWheel::SetGreyStrip(bool value)
{
    // Ignored while the ring layout is active, so SetFullWheel(true) has to come before this call.
    mGreyStrip = mFullWheel && value;
    FullRefresh_ = true;
    update();
}

void ColorWheel::SetGreyStripWidth(int64_t value)
{
    mGreyStripWidth = value;
    FullRefresh_ = true;
    update();
}

void ColorWheel::SetShowText(bool value)
{
    mShowText = value;
    FullRefresh_ = true;
    update();
}

QImage ColorWheel::Pointer()
{
    // Drawn once and then kept. A one-pixel pen reaches one pixel past the rectangle, so the 8 by
    // 8 ellipse fills the 9 by 9 picture and its middle is pixel 4, the offset paintEvent
    // subtracts.
    if (mPointer.isNull()) {
        // A black ring round a white one, transparent elsewhere, so that it
        // shows on any colour.
        QImage picture(9, 9, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(0xFFFFFF));
        p.drawEllipse(QRect(1, 1, 6, 6));
        p.setPen(QColor(Qt::black));
        p.drawEllipse(QRect(0, 0, 8, 8));
        p.end();
        mPointer = picture;
    }
    return mPointer;
}

// ---- geometry ----

int64_t ColorWheel::Size()
{
    // Diameter of the wheel or ring, which sits at the top left of the widget. The result is also
    // stored in mSize, which other methods read directly, so Size has to run before mSize is used
    // after a resize. A widget of 220 by 200 with a strip of 20 gives 200.
    const int64_t W = width();
    const int64_t H = height();
    mSize = mGreyStrip ? std::min(W - mGreyStripWidth, H) : std::min(W, H);
    return mSize;
}

int64_t ColorWheel::SquareShadeSize()
{
    // Side of the largest square inside the ring's hole, less a margin of 10. With Size 200 and
    // ToreSize 20 the hole is 160 across, the square in it is 113 after rounding down, and the
    // result is 103.
    const double R = double(Size()) / 2.0;
    const double side = (R - double(ToreSize)) * 2.0;
    return int64_t(std::floor(std::sqrt(side * side / 2.0)) - 10.0);
}

int64_t ColorWheel::SquareShadeX()
{
    // Left edge of the square, and its top edge too, since the ring's centre has equal
    // coordinates. It goes half a diagonal from the centre towards the upper left: for a side of
    // 103 and mSize 200 that is -51 + 100 = 49. The call to SquareShadeSize also refreshes mSize
    // for the second term.
    const double S = double(SquareShadeSize());
    return int64_t(std::ceil((std::sqrt(S * S * 2.0) / 2.0) * std::cos(PI * 3.0 / 4.0)) +
                   double(int64_t(double(mSize) / 2.0)));
}

int64_t ColorWheel::CursorMaxLimit()
{
    // Farthest distance of the pointer from the centre: the rim of a full wheel, or the middle of
    // the ring's band, 100 - 10 = 90 for Size 200 and ToreSize 20.
    const double R = double(Size()) / 2.0;
    return mFullWheel ? int64_t(R) : int64_t(R - double(ToreSize) / 2.0);
}

double ColorWheel::HueAt(int64_t x, int64_t y, double cx, double cy) const
{
    const double fx = double(x);
    const double fy = double(y);
    // The hue runs clockwise from the top: right is 0.25, bottom 0.5, left 0.75. Points on the
    // axes are answered first, which also covers the centre itself, where d would be 0.
    if (fx == cx)
        return fy <= cy ? 0.0 : 0.5;
    if (fy == cy)
        return fx < cx ? 0.75 : 0.25;
    // Each branch measures an angle from the nearest convenient axis. With the centre at (100,
    // 100), the point (130, 60) has d = 50 and acos(40 / 50) gives a hue of about 0.102. The last
    // branch serves both lower quadrants, since acos runs on past a quarter turn when fx is left
    // of cx.
    const double d = distance(fx, fy, cx, cy);
    if (fy < cy && fx > cx)
        return std::acos((cy - fy) / d) / (2.0 * PI);
    if (fy < cy)
        return 1.0 - std::acos((cy - fy) / d) / (2.0 * PI);
    return std::acos((fx - cx) / d) / (2.0 * PI) + 0.25;
}

// ---- picking ----

Colour ColorWheel::ColorFromXY(int64_t x, int64_t y)
{
    // Refreshes mSize, which the strip test and the wheel branch below read.
    Size();
    Colour colour;
    if (mGreyStrip && x > mSize) {
        // Beyond the strip's ends the level is held at white or black.
        const double level = height() > 0 ? (1.0 - double(y) / double(height())) * 255.0 : 0.0;
        const int g = int(std::clamp(level, 0.0, 255.0));
        colour = Colour(g, g, g);
    } else if (!mFullWheel && CenterCursor_) {
        // Across the square saturation grows from left to right and value from top to bottom. The
        // hue comes from SelectedA_ and not from theColor_, because a black or grey picked here
        // has no hue of its own and would turn the square red.
        const int64_t S = SquareShadeSize();
        const int64_t X0 = SquareShadeX();
        const double s = S > 0 ? double(x - X0) / double(S) : 0.0;
        const double v = S > 0 ? double(y - X0) / double(S) : 0.0;
        colour = HSV::FromHSV(SelectedA_, s, v);
    } else {
        const double c = double(mSize) / 2.0;
        const double d = distance(double(x), double(y), c, c);
        SelectedA_ = HueAt(x, y, c, c);
        if (!mFullWheel) {
            // Turning the ring changes the hue only; saturation and value stay those of the
            // current colour.
            colour = HSV::FromHSV(SelectedA_, HSV::Saturation(theColor_), HSV::Value(theColor_));
        } else {
            const double R = c;
            // The inner half of the radius raises saturation at full value, the outer half lowers
            // value at full saturation. For R = 100, d = 25 gives saturation 0.5 and d = 75 gives
            // value 0.5. SetColor uses the inverse of this, so the two have to change together.
            if (R > 0 && d < R / 2.0)
                colour = HSV::FromHSV(SelectedA_, d / (R / 2.0), 1.0);
            else if (R > 0 && d <= R)
                colour = HSV::FromHSV(SelectedA_, 1.0, (-2.0 * d) / R + 2.0);
            else
                colour = Colour(0u);
        }
    }
    theColor_ = colour;
    return colour;
}

void ColorWheel::CorrectCursorPos(int64_t &x, int64_t &y)
{
    // On the strip only the height matters, so x is moved to the strip's middle and y is left
    // alone.
    if (mGreyStrip && x > Size()) {
        x = int64_t(width()) - mGreyStripWidth / 2;
        return;
    }
    if (CenterCursor_) {
        const int64_t S = SquareShadeSize();
        const int64_t X0 = SquareShadeX();
        x = std::max(X0, std::min(x, X0 + S));
        y = std::max(X0, std::min(y, X0 + S));
        return;
    }
    // A point off the ring, or outside a full wheel, keeps its angle and is moved to the allowed
    // radius. Hue 0 is at the top while an angle of 0 points right, hence the quarter turn taken
    // off theta. Points inside a full wheel stay where they are.
    const double c = double(Size()) / 2.0;
    const double R = c;
    const double theta = HueAt(x, y, c, c) * 2.0 * PI - PI / 2.0;
    if (!mFullWheel) {
        const double onRing = R - double(ToreSize) / 2.0;
        x = int64_t(onRing * std::cos(theta) + c);
        y = int64_t(std::sin(theta) * onRing + c);
    } else if (distance(double(x), double(y), c, c) > R) {
        x = int64_t(R * std::cos(theta) + c);
        y = int64_t(std::sin(theta) * R + c);
    }
}

void ColorWheel::RaiseColorSelected(const Colour &k)
{
    // A listener may answer the signal by calling SetColor, which raises it again; the flag stops
    // that from recursing.
    if (raising_)
        return;
    raising_ = true;
    Q_EMIT ColorSelected(k);
    raising_ = false;
}

void ColorWheel::SetColor(const Colour &k)
{
    theColor_ = k;
    SelectedA_ = HSV::Hue(k);
    double X;
    double Y;
    const int red = k.Red();
    // Greys other than white have their place on the strip, dark ones further down: red 51 in a
    // height of 200 gives Y = 160. White goes to the centre of the wheel, where the saturation is
    // 0.
    if (mGreyStrip && red < 255 && red == k.Blue() && red == k.Green()) {
        X = double(width()) - double(mGreyStripWidth) / 2.0;
        Y = (1.0 - double(red) / 255.0) * double(height());
    } else {
        const double h = HSV::Hue(k);
        const double s = HSV::Saturation(k);
        const double v = HSV::Value(k);
        const double half = double(Size()) / 2.0;
        // Turns the clockwise hue from the top into the usual counter-clockwise angle from the
        // right; Y below subtracts the sine because widget coordinates grow downwards.
        const double a = -(h * PI * 2.0 - PI / 2.0);
        double r;
        if (!mFullWheel)
            r = double(mSize) / 2.0 - double(ToreSize) / 2.0;
        else if (s == 0.0 && v == 0.0)
            r = half;
        else if (s < 1.0)
            r = half / 2.0 * s; // placed by its saturation alone, as if its value were 1
        else
            r = half - (half / 2.0) * v;
        const double S = double(SquareShadeSize());
        const double X0 = double(SquareShadeX());
        // Place in the saturation and value square, drawn only in the ring layout.
        Cursor2_ = QPointF(X0 + s * S, X0 + v * S);
        X = r * std::cos(a) + double(mSize) / 2.0;
        Y = double(mSize / 2) - r * std::sin(a);
    }
    LastX_ = std::lround(X);
    LastY_ = std::lround(Y);
    update();
    RaiseColorSelected(k);
}

void ColorWheel::Pick(int64_t x, int64_t y)
{
    // The point is corrected before the colour is read, so a drag that leaves the active area
    // still gives the colour at its border. The pointer is stored after the signal, so this
    // position stands even if a listener calls SetColor.
    CorrectCursorPos(x, y);
    RaiseColorSelected(ColorFromXY(x, y));
    if (CenterCursor_) {
        Cursor2_ = QPointF(double(x), double(y));
    } else {
        LastX_ = std::max<int64_t>(0, std::min<int64_t>(x, width()));
        LastY_ = std::max<int64_t>(0, std::min<int64_t>(y, height()));
    }
    update();
}

bool ColorWheel::MouseDown(int64_t x, int64_t y)
{
    MouseX = x;
    MouseY = y;
    // Which area is being dragged is settled at the press and kept until the next one, so a drag
    // that starts in the square cannot jump to the ring. For mSize 200 and ToreSize 20 the square
    // is chosen within 78 of the centre.
    CenterCursor_ = false;
    if (!mFullWheel) {
        const double c = double(Size()) / 2.0;
        if (distance(double(x), double(y), c, c) < double(mSize / 2 - ToreSize - 2))
            CenterCursor_ = true;
    }
    Pick(x, y);
    return true;
}

void ColorWheel::MouseDrag(int64_t x, int64_t y)
{
    // A move that reports the same pixel again is dropped, so ColorSelected is not raised twice
    // for it.
    if (x == MouseX && y == MouseY)
        return;
    MouseX = x;
    MouseY = y;
    Pick(x, y);
}

// ---- drawing ----

void ColorWheel::FillCircleA(QPainter *g, int64_t x, int64_t y, double radius, double edge)
{
    if (!g)
        return;
    // Paints a disc in the colour of the painter's pen, opaque up to r and fading to nothing over
    // the width edge; an edge of -1 asks for the square root of r. With radius 10.5 and edge 4, r
    // is 10 and a pixel at distance 12 gets alpha 255 - 127 = 128.
    const double r = radius - 0.5;
    if (edge == -1)
        edge = std::sqrt(std::max(r, 0.0));
    const int side = int(std::ceil(2.0 * (r + edge))) + 1;
    if (side <= 0)
        return;
    const QColor colour = g->pen().color();
    QImage disc(side, side, QImage::Format_ARGB32);
    const double l = double(side) / 2.0 - 1.0;
    for (int i = 0; i < side; ++i) {
        QRgb *row = reinterpret_cast<QRgb *>(disc.scanLine(i));
        for (int j = 0; j < side; ++j) {
            const double d = distance(double(j), double(i), l, l);
            int alpha = 0;
            if (d <= r)
                alpha = 255;
            else if (edge > 0 && d <= r + edge)
                alpha = 255 - int((d - r) / edge * 255.0);
            row[j] = qRgba(colour.red(), colour.green(), colour.blue(), alpha);
        }
    }
    g->drawImage(QPointF(double(x) - l - 1.0, double(y) - l - 1.0), disc);
}

void ColorWheel::DrawFullWheel()
{
    const int64_t size = Size();
    const double R = double(size) / 2.0;
    // Limits the loops to the buffer, since the rows are written through raw pointers.
    const int64_t limit = std::min<int64_t>(size, std::min(Buffer.width(), Buffer.height()));
    for (int64_t y = 0; y < limit; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(Buffer.scanLine(int(y)));
        for (int64_t x = 0; x < limit; ++x) {
            // Pixels at or beyond the rim keep the black that paintEvent filled in. The colour
            // formula below is that of ColorFromXY, so a pick returns what is seen.
            const double d = distance(double(x), double(y), R, R);
            if (d >= R)
                continue;
            const double h = HueAt(x, y, R, R);
            const Colour k =
                d < R / 2.0 ? HSV::FromHSV(h, d / (R / 2.0), 1.0) : HSV::FromHSV(h, 1.0, 2.0 - 2.0 * d / R);
            row[x] = qRgb(k.Red(), k.Green(), k.Blue());
        }
    }
    if (mGreyStrip && mGreyStripWidth >= 1) {
        QImage strip(int(mGreyStripWidth), height(), QImage::Format_RGB32);
        QPainter s(&strip);
        // White at the top and black at the bottom, as ColorFromXY reads the strip. Steps of
        // height - 1 give exactly one row per pixel of height.
        Colour_Blend::Rows(&s, 0, height() - 1, 0xFFFFFF, 0x000000, strip.width());
        s.end();
        QPainter b(&Buffer);
        b.drawImage(QPoint(int(width() - mGreyStripWidth), 0), strip);
    }
}

void ColorWheel::DrawWheelShader(QImage &picture)
{
    const int64_t size = Size();
    const double c = double(size) / 2.0 - 0.5;
    const double T = double(ToreSize);
    picture.fill(Qt::black);
    const int64_t limit = std::min<int64_t>(size, std::min(picture.width(), picture.height()));
    for (int64_t y = 0; y < limit; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(int(y)));
        for (int64_t x = 0; x < limit; ++x) {
            const double d = distance(double(x), double(y), c, c);
            // The coloured band is 2 pixels wider than the ring on both sides, so that the soft
            // edges of the mask fade colour and not the black fill.
            if (d >= c - T - 2.0 && d <= c + 2.0) {
                const Colour k = HSV::FromHSV(HueAt(x, y, c, c), 1.0, 1.0);
                row[x] = qRgb(k.Red(), k.Green(), k.Blue());
            }
        }
    }
    // The mask: opaque between the two soft-edged discs, transparent elsewhere.
    QImage mask(picture.size(), QImage::Format_ARGB32);
    mask.fill(Qt::white);
    QPainter m(&mask);
    const int64_t centre = int64_t(double(size) / 2.0);
    // The order matters: the black disc marks the whole wheel, then the white one cuts the hole
    // out of it.
    m.setPen(Qt::black);
    FillCircleA(&m, centre, centre, double(size) / 2.0 - 0.5, 1.0);
    m.setPen(Qt::white);
    FillCircleA(&m, centre, centre, double(size) / 2.0 - T, 1.0);
    m.end();
    for (int y = 0; y < picture.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const QRgb *maskRow = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        // The mask's brightness becomes transparency: black gives alpha 255, white gives 0.
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255 - qRed(maskRow[x]));
    }
}

void ColorWheel::DrawSquareShade()
{
    const int64_t S = SquareShadeSize();
    const int64_t X = SquareShadeX();
    // A widget too small for the square gets none; this also keeps S from being a zero divisor
    // below.
    if (S <= 0)
        return;
    for (int64_t i = X; i <= X + S; ++i) {
        if (i < 0 || i >= Buffer.height())
            continue;
        QRgb *row = reinterpret_cast<QRgb *>(Buffer.scanLine(int(i)));
        for (int64_t j = X; j <= X + S; ++j) {
            if (j < 0 || j >= Buffer.width())
                continue;
            const Colour k = HSV::FromHSV(SelectedA_, double(j - X) / double(S), double(i - X) / double(S));
            row[j] = qRgb(k.Red(), k.Green(), k.Blue());
        }
    }
}

QString ColorWheel::FormatColor(const Colour &k)
{
    if (k.rgb == 0)
        return QStringLiteral("#000000");
    const auto hex = [](int channel) {
        // Padded to two digits, so red 10, green 0, blue 255 reads #0A00FF.
        return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QStringLiteral("#") + hex(k.Red()) + hex(k.Green()) + hex(k.Blue());
}

void ColorWheel::DrawReadout(QPainter *g)
{
    const double ascent = QFontMetricsF(g->font()).ascent();
    g->setPen(QColor(0xFFFFFF));
    g->setFont(QFont());
    const QFontMetricsF metrics(g->font());
    const int64_t size = Size();
    // Hue is shown as a percentage of the full turn too, so cyan reads 50 and not 180.
    const auto percent = [](double x) { return QString::number(std::lround(x * 100.0)); };

    const QString left[] = {FormatColor(theColor_),
                            QStringLiteral("Red: ") + QString::number(theColor_.Red()),
                            QStringLiteral("Green: ") + QString::number(theColor_.Green()),
                            QStringLiteral("Blue: ") + QString::number(theColor_.Blue())};
    const QString labels[] = {QStringLiteral("Hue:"), QStringLiteral("Saturation:"),
                              QStringLiteral("Value:")};
    const QString values[] = {percent(HSV::Hue(theColor_)), percent(HSV::Saturation(theColor_)),
                              percent(HSV::Value(theColor_))};

    int64_t y = int64_t(ascent);
    for (int line = 0; line < 4; ++line) {
        g->drawText(QPointF(1.0, double(y)), left[line]);
        if (line < 3) {
            // Labels are aligned at their right ends, 28 pixels inside the wheel's edge, and the
            // number follows in the space left.
            const double x = double(size - 28) - metrics.horizontalAdvance(labels[line]);
            g->drawText(QPointF(x, double(y)), labels[line] + QStringLiteral(" ") + values[line]);
        }
        y = int64_t(metrics.height() + double(y));
    }
}

void ColorWheel::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    // A resize is noticed by comparing sizes; the setters that change the layout ask for a rebuild
    // through FullRefresh_.
    if (Buffer.isNull() || Buffer.width() != W || Buffer.height() != H || FullRefresh_) {
        FullRefresh_ = false;
        Buffer = QImage(W, H, QImage::Format_RGB32);
        Buffer.fill(Qt::black);
        if (mFullWheel) {
            DrawFullWheel();
        } else {
            QImage ring(W, H, QImage::Format_ARGB32);
            DrawWheelShader(ring);
            QPainter b(&Buffer);
            b.drawImage(QPoint(0, 0), ring);
        }
    }
    // Painted at each repaint because its colours follow SelectedA_, while the ring does not
    // depend on the chosen colour and can stay in Buffer.
    if (!mFullWheel)
        DrawSquareShade();

    // The pointers and the text go on a separate frame, so Buffer stays free of them and a moved
    // pointer leaves no trace.
    QImage frame(W, H, QImage::Format_RGB32);
    QPainter f(&frame);
    f.drawImage(QPoint(0, 0), Buffer);
    const QImage pointer = Pointer();
    const int64_t halfW = pointer.width() / 2;
    const int64_t halfH = pointer.height() / 2;
    f.drawImage(QPoint(int(LastX_ - halfW), int(LastY_ - halfH)), pointer);
    if (!mFullWheel) {
        if (!Cursor2_)
            Cursor2_ = QPointF(0, 0);
        f.drawImage(QPoint(int(std::lround(Cursor2_->x()) - halfW), int(std::lround(Cursor2_->y()) - halfH)),
                    pointer);
    }
    if (mShowText)
        DrawReadout(&f);
    f.end();
    QPainter(this).drawImage(QPoint(0, 0), frame);
}

// ---- toolkit events ----

void ColorWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Raise_Open();
}

void ColorWheel::Raise_Open()
{
    // Runs once, so hiding and showing the widget again keeps the user's colour.
    if (opened_)
        return;
    opened_ = true;
    // Set before the calls below, because SetColor and the geometry methods compute with PI.
    PI = Pi;
    Cursor2_ = QPointF(double(mSize / 2), double(mSize / 2));
    SetGreyStripWidth(20);
    // A ring width chosen before the first show is kept, unlike the strip width, which is set to
    // 20 here regardless.
    if (ToreSize == 0)
        ToreSize = 20;
    SetGreyStrip(true);
    // paintEvent covers the whole widget with its frame, so Qt need not clear the background
    // first, which avoids flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Replaces a colour set before the first show, and raises ColorSelected ahead of Open. A
    // starting colour therefore belongs in a handler of Open or later.
    SetColor(mFullWheel ? Colour(0xFFFFFFu) : Colour(0xFF0000u));
    Q_EMIT Open();
}

void ColorWheel::mousePressEvent(QMouseEvent *event)
{
    // Presses of the other buttons are accepted as well, so they do not travel on to the parent
    // widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    MouseDown(at.x(), at.y());
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event)
{
    // Tests the buttons held during the move, since a move event has no single button that caused
    // it.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    MouseDrag(at.x(), at.y());
}
