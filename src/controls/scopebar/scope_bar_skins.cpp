/*
 * Supplies the pictures the scope bar is painted with, from one table of names, sizes, shapes and
 * looks. Artwork draws a skin from its table row, while Image reads the skin's file, falls back to
 * Plain when that fails, and keeps the result in the shared cache. Width goes through Image, so
 * measuring loads a picture just as painting does. Install and Reload change the same cache, which
 * has no lock, so these calls belong on one thread.
 */
#include "controls/scopebar/scope_bar_skins.h"

#include "app/utility_functions.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace ScopeBar_Skins {

namespace {

Q_LOGGING_CATEGORY(skinLog, "quellix.scopebar.skins")

// What a skin looks like: its size and the two colours of its vertical shading.
// Edges are drawn at their own size and middles stretched to the button height,
// so every button piece is 20 pixels high.
enum class Piece { Background, LeftCap, Middle, RightCap, Arrow };
enum class Look { Bar, Pressed, Hover, PopupNormal, PopupPressed };

struct Skin {
    QString Name;
    int Width;
    int Height;
    Piece Shape;
    Look Colours;
};

const std::vector<Skin> &skins()
{
    static const std::vector<Skin> table = {
        {Background, 8, 26, Piece::Background, Look::Bar},
        {LeftEdgePressed, 7, 20, Piece::LeftCap, Look::Pressed},
        {BackgroundPressed, 2, 20, Piece::Middle, Look::Pressed},
        {RightEdgePressed, 7, 20, Piece::RightCap, Look::Pressed},
        {LeftEdgeHover, 7, 20, Piece::LeftCap, Look::Hover},
        {BackgroundHover, 2, 20, Piece::Middle, Look::Hover},
        {RightEdgeHover, 7, 20, Piece::RightCap, Look::Hover},
        {PopupLeftEdge, 7, 20, Piece::LeftCap, Look::PopupNormal},
        {PopupBackground, 2, 20, Piece::Middle, Look::PopupNormal},
        {PopupRight, 17, 20, Piece::Arrow, Look::PopupNormal},
        {PopupRightPressed, 17, 20, Piece::Arrow, Look::PopupPressed},
        {MeasurePopupRight, 17, 20, Piece::Arrow, Look::PopupNormal},
    };
    return table;
}

const Skin *find(const QString &name)
{
    for (const Skin &skin : skins())
        if (skin.Name == name)
            return &skin;
    return nullptr;
}

struct Shading {
    QColor Top;
    QColor Bottom;
    // Pill tests this with isValid, so a look without an outline leaves it default-constructed, as
    // Look::Bar does.
    QColor Border; // invalid: no outline
    QColor Arrow;
};

Shading shading(Look look)
{
    switch (look) {
    case Look::Bar:
        return {QColor(0xF7F7F7), QColor(0xDCDCDC), QColor(), QColor()};
    case Look::Pressed:
        return {QColor(0x8A8A8A), QColor(0x5C5C5C), QColor(0x4A4A4A), QColor()};
    case Look::Hover:
        return {QColor(0xB4B4B4), QColor(0x8E8E8E), QColor(0x7C7C7C), QColor()};
    case Look::PopupNormal:
        return {QColor(0xFFFFFF), QColor(0xE9E9E9), QColor(0xA6A6A6), QColor(0x4C4C4C)};
    case Look::PopupPressed:
        return {QColor(0x8A8A8A), QColor(0x5C5C5C), QColor(0x4A4A4A), QColor(0xFDFDFD)};
    }
    // Reached only by a value outside the enum; each named look returns above.
    return {};
}

// A rounded button wide enough to cut a left cap, a middle and a right cap from.
QImage pill(const Shading &colours, int height)
{
    // The outline starts at 0.5 and has a radius of 6.5, so the left curve ends at x = 7 and the
    // right one begins at 41 of 48. That is exactly the 7 pixel cap width; a wider radius would
    // leave part of the curve out of the caps.
    QImage image(48, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, colours.Top);
    fill.setColorAt(1, colours.Bottom);
    p.setBrush(fill);
    if (colours.Border.isValid())
        p.setPen(QPen(colours.Border, 1));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, height - 1), 6.5, 6.5);
    return image;
}

void drawArrow(QImage &image, const QColor &colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A thin divider, then a small up-and-down chevron pair as on a pop-up button.
    QColor divider = colour;
    divider.setAlpha(90);
    p.setPen(QPen(divider, 1));
    p.drawLine(QPointF(1.5, 4), QPointF(1.5, image.height() - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // For the 17 by 20 arrow piece the centre is (8.5, 10): both triangles span x 5 to 12, the
    // upper from y 8.5 up to 4.5, the lower from 11.5 down to 15.5.
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    QPainterPath up;
    up.moveTo(cx - 3.5, cy - 1.5);
    up.lineTo(cx + 3.5, cy - 1.5);
    up.lineTo(cx, cy - 5.5);
    up.closeSubpath();
    QPainterPath down;
    down.moveTo(cx - 3.5, cy + 1.5);
    down.lineTo(cx + 3.5, cy + 1.5);
    down.lineTo(cx, cy + 5.5);
    down.closeSubpath();
    p.drawPath(up);
    p.drawPath(down);
}

struct Loaded {
    QHash<QString, QImage> Images;
    QSet<QString> Reported;
};

Loaded &cache()
{
    static Loaded loaded;
    return loaded;
}

} // namespace

const QStringList &Names()
{
    // Built once from the table, so a new table row appears here without a second list to keep up.
    static const QStringList names = [] {
        QStringList list;
        for (const Skin &skin : skins())
            list << skin.Name;
        return list;
    }();
    return names;
}

QImage Artwork(const QString &name)
{
    const Skin *skin = find(name);
    if (!skin)
        return QImage();
    const Shading colours = shading(skin->Colours);
    QImage result;
    switch (skin->Shape) {
    // The braces end the painter before the picture is converted below.
    case Piece::Background: {
        result = QImage(skin->Width, skin->Height, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&result);
        QLinearGradient fill(0, 0, 0, skin->Height);
        fill.setColorAt(0, colours.Top);
        fill.setColorAt(1, colours.Bottom);
        p.fillRect(result.rect(), fill);
        break;
    }
    case Piece::LeftCap:
        result = pill(colours, skin->Height).copy(0, 0, skin->Width, skin->Height);
        break;
    case Piece::Middle:
        // Column 20 lies in the straight part of the pill, between 7 and 41, so the two columns
        // hold shading and edge lines but no curve and can be stretched sideways.
        result = pill(colours, skin->Height).copy(20, 0, skin->Width, skin->Height);
        break;
    case Piece::RightCap: {
        const QImage whole = pill(colours, skin->Height);
        result = whole.copy(whole.width() - skin->Width, 0, skin->Width, skin->Height);
        break;
    }
    case Piece::Arrow: {
        const QImage whole = pill(colours, skin->Height);
        // The last 17 of 48 columns, from x = 31, hold 10 straight columns and the 7 of the right
        // curve; the arrow is then drawn over them.
        result = whole.copy(whole.width() - skin->Width, 0, skin->Width, skin->Height);
        drawArrow(result, colours.Arrow);
        break;
    }
    }
    // Drawing uses premultiplied pixels; the result is handed out in the same plain ARGB32 format
    // that Image gives to loaded files.
    return result.convertToFormat(QImage::Format_ARGB32);
}

QImage Plain(const QString &name)
{
    const Skin *skin = find(name);
    const int width = skin ? skin->Width : 1;
    const int height = skin ? skin->Height : 20;
    QImage image(width, height, QImage::Format_ARGB32);
    // An unknown name gets a 1 by 20 picture in the bar's flat grey. A known button piece takes
    // the lower colour of its shading: popup_right becomes 17 by 20 pixels of 0xE9E9E9.
    if (!skin || skin->Colours == Look::Bar) {
        image.fill(QColor(0xE8E8E8));
        return image;
    }
    image.fill(shading(skin->Colours).Bottom);
    return image;
}

// The reference points into the cache's hash. Loading another skin, Install or Reload can move or
// drop the entry, so use it before the next such call or copy the QImage, which shares its pixels.
const QImage &Image(const QString &name)
{
    Loaded &loaded = cache();
    auto found = loaded.Images.constFind(name);
    if (found != loaded.Images.constEnd())
        return *found;
    const QString path = QDir(Utility_Functions::Resources_Path()).filePath(name + QStringLiteral(".png"));
    QImage image(path);
    if (image.isNull()) {
        if (!loaded.Reported.contains(name)) {
            loaded.Reported.insert(name);
            qCWarning(skinLog).noquote() << "Scope bar skin image missing or unreadable:" << path;
        }
        image = Plain(name);
    } else if (image.format() != QImage::Format_ARGB32) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    return *loaded.Images.insert(name, image);
}

int64_t Width(const QString &name)
{
    // Takes the width of the picture in use, so a file or installed picture of another size
    // changes the layout, whatever the table says.
    return Image(name).width();
}

void Reload()
{
    cache().Images.clear();
    cache().Reported.clear();
}

void Install(const QString &name, const QImage &image)
{
    // Replaces an entry already loaded under that name; the picture is stored in the format it
    // comes in, without the ARGB32 conversion that Image applies to files.
    cache().Images.insert(name, image);
}

} // namespace ScopeBar_Skins
