/*
 * Draws pages of positioned items through QPainter and measures text for their layout.
 * Page::Render sets the transform and starts a style chain with the page's style; each item puts
 * its own style in front, and a group hands the longer chain on to its children. The chain holds
 * plain pointers, so the page and its items must keep their styles alive until drawing ends.
 * Drawing and measuring both get their font from Report_Font, which keeps the face the same for
 * the two.
 */
#include "reports/bks_shorts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace BKS_Shorts {

StyleRef New_Style()
{
    return std::make_shared<StyleSet>();
}

// ------------------------------------------------------------------ styles

Style_Chain Style_Chain::With(const StyleSet *inner) const
{
    // Builds a new chain and leaves this one untouched, so one item's style cannot leak into the
    // siblings drawn after it.
    Style_Chain chain;
    chain.styles_.reserve(styles_.size() + 1);
    // An item without a style adds nothing and draws entirely with its containers' values.
    if (inner)
        chain.styles_.push_back(inner);
    chain.styles_.insert(chain.styles_.end(), styles_.begin(), styles_.end());
    return chain;
}

// The first style that has the property set wins, even when the value is false or zero. With a row
// at size 9 on a page at size 12, a cell that sets no size gets 9.
template <class T> std::optional<T> Style_Chain::Find(std::optional<T> StyleSet::*field) const
{
    for (const StyleSet *s : styles_)
        if ((s->*field).has_value())
            return s->*field;
    return std::nullopt;
}

QString Style_Chain::TextFont() const
{
    return Find(&StyleSet::TextFont).value_or(QStringLiteral("System"));
}
double Style_Chain::TextSize() const
{
    return Find(&StyleSet::TextSize).value_or(12.0);
}
bool Style_Chain::TextBold() const
{
    return Find(&StyleSet::TextBold).value_or(false);
}
TextAlignment Style_Chain::TextAlign() const
{
    return Find(&StyleSet::TextAlign).value_or(TextAlignment::Default);
}
double Style_Chain::LineWidth() const
{
    return Find(&StyleSet::LineWidth).value_or(1.0);
}
QColor Style_Chain::LineColor() const
{
    return Find(&StyleSet::LineColor).value_or(QColor(Qt::black));
}
// There is no fallback here: an empty result means no fill, and RectItem then draws only the
// outline.
std::optional<QColor> Style_Chain::FillColor() const
{
    return Find(&StyleSet::FillColor);
}

namespace {

// The flat cap ends a line exactly at its end points; Qt's default square cap would run half the
// pen width past them.
QPen Pen_Of(const Style_Chain &styles)
{
    QPen pen(styles.LineColor());
    pen.setWidthF(styles.LineWidth());
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

// ------------------------------------------------------------------ items

void TextItem::Draw(QPainter &g, const Style_Chain &chain) const
{
    if (Text.isEmpty())
        return;
    const Style_Chain styles = chain.With(Style.get());
    g.setFont(Report_Font(styles.TextFont(), styles.TextSize(), styles.TextBold()));
    // Text is always black. LineColor affects only lines and rectangle outlines.
    g.setPen(QColor(Qt::black));
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    switch (styles.TextAlign()) {
    case TextAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    // Text wider than its box is cut at the box's edges.
    g.drawText(QRectF(Left, Top, std::max(0.0, Width), std::max(0.0, Height)), flags, Text);
}

LineItem::LineItem(double x1, double y1, double x2, double y2, StyleRef style)
    : Item(std::move(style)), X1(x1), Y1(y1), X2(x2), Y2(y2)
{
}

Rect LineItem::Bounds() const
{
    // Normalised so that a line running leftwards or upwards still has positive sizes: (10, 5) to
    // (4, 9) gives left 4, top 5, width 6, height 4.
    return {std::min(X1, X2), std::min(Y1, Y2), std::abs(X2 - X1), std::abs(Y2 - Y1)};
}

void LineItem::Draw(QPainter &g, const Style_Chain &chain) const
{
    g.setPen(Pen_Of(chain.With(Style.get())));
    g.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
}

// Starts with a style of its own, so a caller can set a fill colour on it at once without touching
// another item.
RectItem::RectItem(double left, double top, double width, double height)
    : Item(New_Style()), Left(left), Top(top), Width(width), Height(height)
{
}

void RectItem::Draw(QPainter &g, const Style_Chain &chain) const
{
    const Style_Chain styles = chain.With(Style.get());
    const QRectF box(Left, Top, Width, Height);
    // The fill goes first so that the outline stays visible on top of it. The brush is then
    // cleared, or drawRect would fill the box again with whatever brush the painter holds.
    if (const auto fill = styles.FillColor())
        g.fillRect(box, *fill);
    g.setPen(Pen_Of(styles));
    g.setBrush(Qt::NoBrush);
    g.drawRect(box);
}

// The union of the children's boxes, moved by the group's own position. Children at top 2 with
// height 10 and at top 4 with height 12 span 2 to 16, so the height is 14; with the group's Top at
// 100 the result's Top is 102.
Rect GroupItem::Bounds() const
{
    if (children_.empty())
        return {Left, Top, 0, 0};
    double left = 0, top = 0, right = 0, bottom = 0;
    // The first child seeds the extremes. Starting from zero would pull the group's origin into
    // the box.
    bool first = true;
    for (const ItemRef &child : children_) {
        const Rect b = child->Bounds();
        if (first) {
            left = b.Left;
            top = b.Top;
            right = b.Left + b.Width;
            bottom = b.Top + b.Height;
            first = false;
            continue;
        }
        left = std::min(left, b.Left);
        top = std::min(top, b.Top);
        right = std::max(right, b.Left + b.Width);
        bottom = std::max(bottom, b.Top + b.Height);
    }
    return {Left + left, Top + top, right - left, bottom - top};
}

void GroupItem::Draw(QPainter &g, const Style_Chain &chain) const
{
    const Style_Chain styles = chain.With(Style.get());
    // The shift is undone after the children, so later items are not moved; shifts of nested
    // groups add up.
    g.save();
    g.translate(Left, Top);
    for (const ItemRef &child : children_)
        child->Draw(g, styles);
    g.restore();
}

// ------------------------------------------------------------------ pages

Page::Page(double width, double height, StyleRef style)
    : width_(width), height_(height), style_(std::move(style))
{
}

// A null item is refused here because Render calls Draw on each entry unchecked. Later items are
// drawn over earlier ones.
void Page::Append(ItemRef item)
{
    if (!item)
        throw std::invalid_argument("missing report item");
    items_.push_back(std::move(item));
}

void Page::Render(GraphicsRenderer &renderer, const View &view) const
{
    QPainter &g = renderer.Graphics();
    g.save();
    // Translating before scaling keeps the offset in device units. With ViewLeft 10 and Scale 2, x
    // = 100 lands at 210; the other order would give 220.
    g.translate(view.ViewLeft, view.ViewTop);
    g.scale(view.Scale, view.Scale);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    const Style_Chain styles = Style_Chain().With(style_.get());
    for (const ItemRef &item : items_)
        item->Draw(g, styles);
    g.restore();
}

void Document::AppendPage(PageRef page)
{
    if (!page)
        throw std::invalid_argument("missing report page");
    pages_.push_back(std::move(page));
}

// Letter portrait is 612 points wide and landscape 792; on the longer paper landscape is 1008.
// GetPageHeightPts makes the same check with the sides swapped, so a bad value gives zero for
// both.
double GetPageWidthPts(int64_t paper, int64_t orientation)
{
    if ((paper != 0 && paper != 1) || (orientation != 0 && orientation != 1))
        return 0;
    const double shortSide = 8.5 * 72;
    const double longSide = (paper == 0 ? 11 : 14) * 72;
    return orientation == 0 ? shortSide : longSide;
}

double GetPageHeightPts(int64_t paper, int64_t orientation)
{
    if ((paper != 0 && paper != 1) || (orientation != 0 && orientation != 1))
        return 0;
    const double shortSide = 8.5 * 72;
    const double longSide = (paper == 0 ? 11 : 14) * 72;
    return orientation == 0 ? longSide : shortSide;
}

// ------------------------------------------------------------------ type

namespace {

// Widths are measured at a large size so that no hinting of a small size
// creeps into them.
constexpr int Measure_Factor = 64;

// The empty name matters because Text_Width passes it, and "System" because it is the style
// chain's default; both must reach the same face.
QString Family_Of(const QString &name)
{
    if (name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

} // namespace

// Sizes are rounded to whole units and kept at 1 or more, since Qt rejects a pixel size of zero or
// less. Hinting and kerning are off so that advances grow evenly with size.
QFont Report_Font(const QString &name, double size, bool bold)
{
    QFont font(Family_Of(name));
    // Report coordinates are points, so the size in points is the size in
    // the painter's units.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Measures at 64 times the size and divides back. At size 10 the font is 640 units high; an
// advance of 3000 gives 46.875, returned as 46, so the result can be up to a point short of the
// real width.
int64_t Text_Width(const QString &text, double size, bool bold)
{
    QFont font = Report_Font(QString(), size, bold);
    font.setPixelSize(std::max(1, int(std::lround(size * Measure_Factor))));
    const QFontMetricsF metrics(font);
    return int64_t(std::trunc(metrics.horizontalAdvance(text) / Measure_Factor));
}

} // namespace BKS_Shorts
