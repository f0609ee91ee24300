// The toolbar's painting and the washing-out of disabled icons.
#include "controls/tb_canvas.h"

#include "controls/tb_canvas_walk.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Background_Colour(0xF2, 0xF2, 0xF2);
const QColor Label_Colour(0x20, 0x20, 0x20);

// Where an item's icon and label go, from its corner, by display type; w and h
// are the item's size and cw its label's width.
struct Placement {
    bool Icon;  // an icon is drawn
    bool Small; // from SmallIcon rather than Icon
    int Size;   // the icon's square, in points
    int Ix, Iy;
    bool Label;
    int Lx, Ly; // Ly is the baseline
};

Placement Placement_Of(int displayType, int w, int h, int cw)
{
    switch (displayType) {
    case 0:
        return {true, false, 32, (w - 32) / 2, 3, true, (w - cw) / 2, 47};
    case 1:
        return {true, false, 24, (w - 24) / 2, 2, true, (w - cw) / 2, 39};
    case 2:
        return {true, false, 32, 8, 2, true, 47, 24};
    case 3:
        return {true, false, 32, (w - 32) / 2, (h - 32) / 2, false, 0, 0};
    case 4:
        return {true, false, 24, (w - 24) / 2, (h - 24) / 2, false, 0, 0};
    case 5:
        return {true, true, 16, 8, 3, false, 0, 0};
    default:
        return {false, false, 0, 0, 0, true, 8, 17};
    }
}

int Channel(int value)
{
    return std::clamp(value, 0, 255);
}

} // namespace

void TBCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Redraw_NEW(g);
}

void TBCanvas::Redraw_NEW(QPainter &g)
{
    // The layout runs again only when the area changed; a paint after a hover or
    // a click uses the layout as it stands.
    if (width() * height() != lastSize) {
        Simulate();
        lastSize = width() * height();
    }
    const int W = width();
    const int H = height();
    if (!(DrawBackground && DrawBackground(g)))
        g.fillRect(0, 0, W, H, Background_Colour);
    g.setFont(Label_Font(Bold));

    const bool vertical = IsVertical();
    const bool overflow = !(Count() - 1 < Limit);
    const QColor darkBevel = palette().color(QPalette::Dark);
    const QColor lightBevel = palette().color(QPalette::Light);
    const TBCanvas_Walk::Rules rules{Limit, Scroll, offset, PosCenter, PosRight, vertical};
    TBCanvas_Walk::Walk(Button, rules, [&](int j, int x, int y, const TBButton &b) {
        int w = b.Width;
        int h = b.Height;
        // The mark takes the place of the first item that does not fit (or of the
        // first visible one after it, when that item has since been hidden), so that
        // the painting ends where the hit test ends.
        const bool mark = overflow && j >= Limit;
        if (b.IsSeparator() && !mark) {
            if (!vertical)
                g.fillRect(x + 1, y + 2, 1, h - 5, darkBevel);
            return true;
        }
        if (mark) {
            if (vertical) {
                y = H - 13;
                h = 12;
            } else {
                x = W - 13;
                w = 12;
            }
        }
        if (b.Enabled) {
            if (j == isSelected || (mark && isSelected == -2)) {
                g.fillRect(x, y, w, h - 3, SelectedColor.ToQColor());
            } else if (j == isMouseOver || (mark && isMouseOver == -2)) {
                g.setPen(lightBevel);
                g.drawLine(x, y - 1, x + w - 2, y - 1);
                g.drawLine(x, y, x, y + h - 2);
                g.setPen(darkBevel);
                g.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
                g.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
            }
        }
        if (!mark) {
            Draw_Content(g, b, j, x, y, w, h);
            return true;
        }
        Draw_Overflow_Mark(g, x, y);
        return false;
    });

    if (DrawFrame()) {
        g.setPen(MyFrameColor.ToQColor());
        g.setBrush(Qt::NoBrush);
        g.drawRect(0, 0, W - 1, H - 1);
    }
}

void TBCanvas::Draw_Content(QPainter &g, const TBButton &b, int j, int x, int y, int w, int h)
{
    const bool disabled = !b.Enabled || !isEnabled();
    // The selected label is bold and centred by its bold width.
    const QFont font = Label_Font(j == isSelected ? true : Bold);
    g.setFont(font);
    const int cw = int(std::trunc(QFontMetricsF(font, this).horizontalAdvance(b.Caption)));

    const Placement place = Placement_Of(mDisplaytype, w, h, cw);

    // A button without Icon shows an empty icon square in every type, type 5 included.
    if (place.Icon && !b.Icon.isNull()) {
        const QImage picture = MaskIcon(place.Small ? b.SmallIcon() : b.Icon, disabled ? 1 : 0);
        if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
            g.save();
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(QRect(x + place.Ix, y + place.Iy, place.Size, place.Size), picture, picture.rect());
            g.restore();
        }
    }

    if (!place.Label)
        return;
    QColor colour = Label_Colour;
    if (j == isSelected && b.Enabled)
        colour = palette().color(QPalette::Active, QPalette::WindowText);
    else if (disabled)
        colour = palette().color(QPalette::Disabled, QPalette::WindowText);
    g.setPen(colour);
    g.drawText(x + place.Lx, y + place.Ly, b.Caption);
}

void TBCanvas::Draw_Overflow_Mark(QPainter &g, int x, int y)
{
    g.setPen(isEnabled() ? QColor(0, 0, 0) : palette().color(QPalette::Disabled, QPalette::WindowText));
    if (!IsVertical()) {
        const int X = x + 3;
        const int Y = y + ((mDisplaytype == 0 || mDisplaytype == 3) ? 17 : 7);
        for (int k = 0; k <= 1; ++k) {
            g.drawLine(X + k, Y, X + 2 + k, Y + 2);
            g.drawLine(X + 4 + k, Y, X + 6 + k, Y + 2);
            g.drawLine(X + k, Y + 4, X + 2 + k, Y + 2);
            g.drawLine(X + 4 + k, Y + 4, X + 6 + k, Y + 2);
        }
        return;
    }
    const int w = (Limit >= 0 && Limit < Count()) ? Button[size_t(Limit)]->Width : width() - 2;
    const int X = x + (w - 4) / 2;
    const int Y = y + 3;
    for (int i = 0; i <= 1; ++i) {
        g.drawLine(X, Y + i, X + 2, Y + 2 + i);
        g.drawLine(X + 4, Y + i, X + 2, Y + 2 + i);
        g.drawLine(X, Y + 4 + i, X + 2, Y + 6 + i);
        g.drawLine(X + 4, Y + 4 + i, X + 2, Y + 6 + i);
    }
}

// ================================================================ icon masking

QImage TBCanvas::MaskIcon(const QImage &icon, int mode) const
{
    if (mode == 0 || icon.isNull())
        return icon;
    // Each visible pixel moves toward the wash by 127/255, its transparency kept.
    const int wash = mode >= 1 ? 0xE8 : 0x00;
    QImage result = icon.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < result.height(); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(row));
        for (int col = 0; col < result.width(); ++col) {
            const QRgb p = line[col];
            const auto towards = [wash](int c) { return c + int(std::lround((wash - c) * 127.0 / 255.0)); };
            line[col] = qRgba(towards(qRed(p)), towards(qGreen(p)), towards(qBlue(p)), qAlpha(p));
        }
    }
    return result;
}

Colour TBCanvas::DarkerColor(Colour c, int amount)
{
    return Colour(Channel(c.Red() - amount), Channel(c.Green() - amount), Channel(c.Blue() - amount));
}

Colour TBCanvas::LighterColor(Colour c, int amount)
{
    return Colour(Channel(c.Red() + amount), Channel(c.Green() + amount), Channel(c.Blue() + amount));
}

Colour TBCanvas::InvertColor(Colour c)
{
    return Colour(255 - c.Red(), 255 - c.Green(), 255 - c.Blue());
}
