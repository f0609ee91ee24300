/*
 * Draws the program's small pictures with QPainter instead of loading image files: team badges,
 * status icons, ticks and the strip of flag blocks. The free functions do the drawing, and the
 * Drawn_Pictures methods only forward to them. Badges and icons are laid out in unscaled units on
 * an enlarged image that is then tagged with its pixel ratio, so they keep their size and gain
 * sharpness. Unknown names or sizes give a null image, which callers have to check for.
 */
#include "controls/picture_drawing.h"

#include "app/message_service.h"
#include "data/setup_tables.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <stdexcept>

namespace Picture_Drawing {

namespace {

// Fill colours the disc and decides the text colour; Ring colours the outline.
struct Badge_Colours {
    QRgb Fill;
    QRgb Ring;
};

// Badge colours by NBA team index: a plain two-colour scheme per team, no artwork.
constexpr std::array<Badge_Colours, 32> Badges = {{
    {0x1D428A, 0xC8102E}, // 0 league
    {0xC8102E, 0xFDB927}, {0x007A33, 0xFFFFFF}, {0x1D1160, 0x00788C}, {0xCE1141, 0x000000},
    {0x860038, 0xFDBB30}, {0xC8102E, 0x1D42BA}, {0x002D62, 0xFDBB30}, {0x98002E, 0xF9A01B},
    {0x00471B, 0xEEE1C6}, {0x000000, 0xFFFFFF}, {0x006BB6, 0xF58426}, {0x0077C0, 0xC4CED4},
    {0x006BB6, 0xED174C}, {0xCE1141, 0x000000}, {0x002B5C, 0xE31837}, // 1-15 East
    {0x00538C, 0xB8C4CA}, {0x0E2240, 0xFEC524}, {0x1D428A, 0xFFC72C}, {0xCE1141, 0xC4CED4},
    {0xC8102E, 0x1D428A}, {0x552583, 0xFDB927}, {0x5D76A9, 0x12173F}, {0x0C2340, 0x78BE20},
    {0x0C2340, 0xC8102E}, {0x007AC1, 0xEF3B24}, {0x1D1160, 0xE56020}, {0xE03A3E, 0x000000},
    {0x5A2D81, 0x63727A}, {0x000000, 0xC4CED4}, {0x002B5C, 0xF9A01B}, // 16-30 West
    {0x707070, 0xD0D0D0},                                             // 31 free agents
}};

// qGray weighs the channels by perceived brightness. The grey 0x707070 gives 112 and so white
// text; a white fill gives 255 and black text.
QColor Text_Colour_On(QRgb fill)
{
    // Dark text on light badges, white on dark ones.
    return qGray(fill) > 150 ? QColor(Qt::black) : QColor(Qt::white);
}

QImage Blank(int side, int scale)
{
    // A fresh QImage holds undefined pixels, so it is cleared before anything is painted on it.
    QImage image(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Largest bold font (in points of the picture) whose text fits the width.
QFont Fitted_Font(const QString &text, qreal width, qreal startSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Tries whole sizes downwards and stops at the first that fits. From 24 the last one tried is
    // 7; a text too wide even then keeps 7 and may overrun the width.
    for (qreal size = startSize; size > 6; size -= 1) {
        font.setPixelSize(int(size));
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// Block colours of the letters A to F (index 1 to 6).
constexpr QRgb Letter_Colours[7] = {0, 0xC00000, 0x3E7A34, 0x003CD0, 0xFF7800, 0x9B4EE2, 0x5E9DE4};

} // namespace

QImage Draw_Team_Logo(int64_t teamIndex, int scale)
{
    const QString code = Reference_Pictures::Logo_Name(teamIndex);
    // Tested before Badges is indexed, as operator[] checks no bounds. A scale below 1 would give
    // an empty image to paint on.
    if (code.isEmpty() || scale < 1)
        return QImage();
    const Badge_Colours colours = Badges[size_t(teamIndex)];
    QImage image = Blank(Reference_Pictures::Logo_Side, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on coordinates are unscaled units; the painter enlarges them to the image's real
    // pixels.
    p.scale(scale, scale);
    const qreal ring = 4;
    p.setPen(QPen(QColor(colours.Ring), ring));
    p.setBrush(QColor(colours.Fill));
    // The pen is centred on the ellipse's edge, so the ellipse is inset by half the ring. With a
    // ring of 4 it starts at 2 and its stroke reaches exactly to the border.
    p.drawEllipse(QRectF(ring / 2, ring / 2, Reference_Pictures::Logo_Side - ring,
                         Reference_Pictures::Logo_Side - ring));
    p.setPen(Text_Colour_On(colours.Fill));
    p.setFont(Fitted_Font(code, Reference_Pictures::Logo_Side * 0.70, 24));
    p.drawText(QRectF(0, 0, Reference_Pictures::Logo_Side, Reference_Pictures::Logo_Side), Qt::AlignCenter,
               code);
    p.end();
    // Set only after painting: a painter opened on an image that already has a pixel ratio applies
    // that ratio itself, and the drawing would be scaled twice.
    image.setDevicePixelRatio(scale);
    return image;
}

QImage Draw_Status_Icon(const QString &name, int scale)
{
    // The position in Icon_Names selects the drawing below, so reordering that list changes which
    // picture a name gets. A name not in it gives -1 and a null image.
    const int which = int(Reference_Pictures::Icon_Names().indexOf(name));
    if (which < 0 || scale < 1)
        return QImage();
    QImage image = Blank(Reference_Pictures::Icon_Side, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    switch (which) {
    case 0: // medical: a red cross
        p.setBrush(QColor(0xD0, 0x10, 0x10));
        p.drawRect(QRectF(3.5, 0.5, 3, 9));
        p.drawRect(QRectF(0.5, 3.5, 9, 3));
        break;
    case 1: { // suspension: an orange disc with a bar cut out of it
        QPainterPath disc;
        disc.addEllipse(QRectF(0.5, 0.5, 9, 9));
        QPainterPath bar;
        bar.addRect(QRectF(2, 4, 6, 2));
        p.setBrush(QColor(0xE0, 0x70, 0x00));
        p.drawPath(disc.subtracted(bar));
        break;
    }
    default: { // development: a green rising arrow
        p.setBrush(QColor(0x2E, 0x8B, 0x30));
        const QPolygonF arrow({QPointF(5, 0.5), QPointF(9.5, 5.5), QPointF(6.5, 5.5), QPointF(6.5, 9.5),
                               QPointF(3.5, 9.5), QPointF(3.5, 5.5), QPointF(0.5, 5.5)});
        p.drawPolygon(arrow);
        break;
    }
    }
    p.end();
    image.setDevicePixelRatio(scale);
    return image;
}

QImage Draw_Tick(int side)
{
    if (Reference_Pictures::Tick_Name(side).isEmpty())
        return QImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The tick is designed on a 16 x 16 grid and stretched to the side asked for; a side of 24
    // scales it by 1.5.
    p.scale(side / 16.0, side / 16.0);
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x2A), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    p.end();
    return image;
}

// Fills the strip from right to left: the status icon first, if there is one, then a coloured
// block for each flag that is set. Index 0 of flags is not read. On any failure the error is
// reported and a null image returned.
QImage Build_Flag_Pic(const std::array<bool, 7> &flags, int64_t status)
{
    try {
        if (status < 0 || status > 3)
            throw std::out_of_range("flag status");
        const int s = Setup_Module::Flag_Scale();
        QImage picture(70 * s, 11 * s, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // x is the left edge of the next item. At scale 1 an icon takes 60 to 69 and the first
        // block starts at 50; without an icon it starts at 61. Six blocks beside an icon end at x
        // = 0, so the width of 70 just suffices.
        int x = status > 0 ? picture.width() - 10 * s : picture.width() - 9 * s;
        if (status > 0) {
            // Status 0 means no icon, so statuses 1 to 3 map to list positions 0 to 2.
            const QImage icon =
                Reference_Pictures::Status_Icon(Reference_Pictures::Icon_Names()[status - 1], s);
            if (icon.isNull())
                throw std::runtime_error("status icon");
            // The icon's top-left 10 x 10 points, whatever its pixel density.
            const qreal side = Reference_Pictures::Icon_Side * icon.devicePixelRatio();
            // The source rectangle is in the icon's real pixels, which may be denser than the
            // target, so smoothing covers the case where it has to be resampled.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(x, s, 10 * s, 10 * s), icon, QRectF(0, 0, side, side));
            x -= 10 * s;
        }
        // Going from F down to A makes the finished strip read alphabetically from the left. Unset
        // flags take no room: with A and C set and no icon at scale 1, C lands at 61 and A at 51.
        for (int k = 6; k >= 1; --k) {
            if (!flags[size_t(k)])
                continue;
            // Each block is 9 wide in steps of 10, leaving a gap of one unit; starting at y = s
            // keeps the top row transparent.
            painter.fillRect(QRect(x, s, 9 * s, 10 * s), QColor(Letter_Colours[k]));
            x -= 10 * s;
        }
        return picture;
    } catch (...) {
        Messages::Error(QStringLiteral("Setup_Module.Build_Flag_Pic"));
        return QImage();
    }
}

QImage Drawn_Pictures::Team_Logo(int64_t teamIndex, int scale)
{
    return Draw_Team_Logo(teamIndex, scale);
}

QImage Drawn_Pictures::Status_Icon(const QString &name, int scale)
{
    return Draw_Status_Icon(name, scale);
}

QImage Drawn_Pictures::Tick(int side)
{
    return Draw_Tick(side);
}

QImage Drawn_Pictures::Flag_Pic(const std::array<bool, 7> &flags, int64_t status)
{
    return Build_Flag_Pic(flags, status);
}

} // namespace Picture_Drawing
