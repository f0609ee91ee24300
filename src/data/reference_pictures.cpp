#include "data/reference_pictures.h"

#include "app/utility_functions.h"
#include "data/setup_tables.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <array>

namespace Reference_Pictures {

namespace {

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

QColor Text_Colour_On(QRgb fill)
{
    // Dark text on light badges, white on dark ones.
    return qGray(fill) > 150 ? QColor(Qt::black) : QColor(Qt::white);
}

QImage Blank(int side, int scale)
{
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
    for (qreal size = startSize; size > 6; size -= 1) {
        font.setPixelSize(int(size));
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

QHash<QString, QImage> &Cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

// Each file is read once per run and its picture kept; a file that cannot be
// read is replaced by the drawing, which is kept in its place.
template <typename Draw> QImage Picture_Once(const QString &fileName, Draw draw)
{
    const QString path = QDir(Utility_Functions::Resources_Path()).filePath(fileName);
    const auto it = Cache().constFind(path);
    if (it != Cache().cend())
        return *it;
    QImage image(path);
    if (image.isNull())
        image = draw();
    Cache().insert(path, image);
    return image;
}

int Clamp_Scale(int scale)
{
    return scale >= 2 ? 2 : 1;
}

} // namespace

QString Logo_Name(int64_t teamIndex)
{
    if (teamIndex == 0)
        return QStringLiteral("NBA");
    if (teamIndex < 0 || teamIndex > 31)
        return QString();
    return QString::fromLatin1(Setup_Module::NBA_Team_Rows()[size_t(teamIndex)].City_Short);
}

QStringList Icon_Names()
{
    return {QStringLiteral("medicalSet"), QStringLiteral("suspendedSet"), QStringLiteral("farmSet")};
}

QString File_Name(const QString &name, int scale)
{
    return scale >= 2 ? name + QStringLiteral("@2x.png") : name + QStringLiteral(".png");
}

QImage Draw_Team_Logo(int64_t teamIndex, int scale)
{
    const QString code = Logo_Name(teamIndex);
    if (code.isEmpty() || scale < 1)
        return QImage();
    const Badge_Colours colours = Badges[size_t(teamIndex)];
    QImage image = Blank(Logo_Side, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    const qreal ring = 4;
    p.setPen(QPen(QColor(colours.Ring), ring));
    p.setBrush(QColor(colours.Fill));
    p.drawEllipse(QRectF(ring / 2, ring / 2, Logo_Side - ring, Logo_Side - ring));
    p.setPen(Text_Colour_On(colours.Fill));
    p.setFont(Fitted_Font(code, Logo_Side * 0.70, 24));
    p.drawText(QRectF(0, 0, Logo_Side, Logo_Side), Qt::AlignCenter, code);
    p.end();
    image.setDevicePixelRatio(scale);
    return image;
}

QImage Draw_Status_Icon(const QString &name, int scale)
{
    const int which = int(Icon_Names().indexOf(name));
    if (which < 0 || scale < 1)
        return QImage();
    QImage image = Blank(Icon_Side, scale);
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

QImage Team_Logo(int64_t teamIndex, int scale)
{
    const QString name = Logo_Name(teamIndex);
    if (name.isEmpty())
        return QImage();
    scale = Clamp_Scale(scale);
    return Picture_Once(File_Name(name, scale), [&] { return Draw_Team_Logo(teamIndex, scale); });
}

QImage Status_Icon(const QString &name, int scale)
{
    if (!Icon_Names().contains(name))
        return QImage();
    scale = Clamp_Scale(scale);
    return Picture_Once(File_Name(name, scale), [&] { return Draw_Status_Icon(name, scale); });
}

QString Tick_Name(int side)
{
    return side == 16 || side == 32 ? QStringLiteral("ok%1.png").arg(side) : QString();
}

QImage Draw_Tick(int side)
{
    if (Tick_Name(side).isEmpty())
        return QImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 16.0, side / 16.0);
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x2A), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    p.end();
    return image;
}

QImage Tick(int side)
{
    const QString name = Tick_Name(side);
    if (name.isEmpty())
        return QImage();
    return Picture_Once(name, [side] { return Draw_Tick(side); });
}

} // namespace Reference_Pictures
