/*
 * Works out how wide one group of the bar is in each state and draws its title and its pop-up
 * button. The marked items choose the caption, the caption sets the button's width, and title,
 * items and button add up to the group's width. Nothing is cached: measuring and drawing each walk
 * the shared item list again, so a selection changed between the two changes the width.
 */
#include "controls/scopebar/zn_scope_bar_group.h"

#include "controls/scopebar/scope_bar_metrics.h"
#include "controls/scopebar/scope_bar_skins.h"

#include <QtGui/QPainter>

namespace Metrics = ScopeBar_Metrics;
namespace Skins = ScopeBar_Skins;

ZnScopeBarGroup::ZnScopeBarGroup(const QString &name, int64_t mode, std::shared_ptr<ZnScopeBarItemList> items,
                                 const QString &title)
    : Mode(mode), Name(name), Title(title)
{
    // A null list leaves the member's own empty list in place, so the other methods can
    // dereference Items without a check.
    if (items)
        Items = std::move(items);
}

ZnScopeBarGroup::ZnScopeBarGroup(const QString &name, int64_t mode, const QString &title)
    : Mode(mode), Name(name), Title(title)
{
}

ZnScopeBarGroup::Caption ZnScopeBarGroup::PopupCaption() const
{
    Caption caption;
    ZnScopeBarItemRef last;
    for (const ZnScopeBarItemRef &item : *Items) {
        if (item->Selected() || item->IntermediateState()) {
            ++caption.Marked;
            // Each marked item overwrites the one before, so this is the sole marked item only
            // when the count ends at 1, the one case that reads it.
            last = item;
        }
    }
    if (caption.Marked == 0) {
        caption.Text = QStringLiteral("(None)");
    } else if (caption.Marked > 1) {
        caption.Text = QStringLiteral("(Multiple)");
    } else {
        caption.Text = last->Title;
        caption.Only = last;
    }
    return caption;
}

int64_t ZnScopeBarGroup::TitleWidth() const
{
    // A group without items takes no room, even when it has a title.
    if (Items->empty() || Title.isEmpty())
        return 0;
    return int64_t(Metrics::TextWidth(Title, TitleBold));
}

int64_t ZnScopeBarGroup::PopupWidth() const
{
    if (Items->empty())
        return 0;
    const Caption caption = PopupCaption();
    // Measured in bold and with the unpressed edges, whatever look the button will have.
    double width = Metrics::TextWidth(caption.Text, true) + double(Skins::Width(Skins::PopupLeftEdge)) +
                   double(Skins::Width(Skins::PopupRight));
    if (caption.Only && !caption.Only->Icon.isNull())
        width += double(Metrics::CaptionIconAllowance);
    return int64_t(width);
}

int64_t ZnScopeBarGroup::FullWidth() const
{
    if (Items->empty())
        return 0;
    int64_t width = 0;
    if (!Title.isEmpty())
        width += Metrics::ElementGap + TitleWidth();
    // Every element brings its own gap in front: a title of 50 and items of 40 and 60 give 150
    // plus three gaps.
    for (const ZnScopeBarItemRef &item : *Items)
        width += Metrics::ElementGap + item->Width();
    return width;
}

int64_t ZnScopeBarGroup::CollapsedWidth(bool withTitle) const
{
    if (Items->empty())
        return 0;
    int64_t width = 0;
    if (withTitle && !Title.isEmpty())
        width += Metrics::ElementGap + TitleWidth();
    return width + Metrics::ElementGap + PopupWidth();
}

int64_t ZnScopeBarGroup::Width(int64_t state) const
{
    switch (state) {
    case 2:
        return FullWidth();
    case 1:
        return CollapsedWidth(true);
    case 0:
        return CollapsedWidth(false);
    default:
        return 0;
    }
}

int64_t ZnScopeBarGroup::DrawTitleImage(QPainter *g, int64_t x, const Colour &colour) const
{
    // Without a painter nothing is drawn, yet the width still comes back.
    if (g) {
        g->setFont(Metrics::Font(TitleBold));
        g->setPen(colour.ToQColor());
        g->drawText(QPointF(double(x), 17.0), Title);
    }
    return TitleWidth();
}

void ZnScopeBarGroup::DrawPopupImage(QPainter *g, int64_t x, int64_t y) const
{
    if (!g)
        return;
    const Caption caption = PopupCaption();
    // An intermediate item gives the pressed look just as a selected one does.
    const bool pressed = caption.Marked > 0;
    const int64_t w = CollapsedWidth(false);
    const int64_t m = Skins::Width(Skins::PopupLeftEdge);
    const int64_t n = Skins::Width(Skins::PopupRight);
    const int64_t h = Metrics::ButtonHeight;
    const int64_t middle = w - m - n;

    const QString &left = pressed ? Skins::LeftEdgePressed : Skins::PopupLeftEdge;
    const QString &background = pressed ? Skins::BackgroundPressed : Skins::PopupBackground;
    const QString &right = pressed ? Skins::PopupRightPressed : Skins::PopupRight;
    g->drawImage(QPoint(int(x), int(y)), Skins::Image(left));
    if (middle > 0)
        g->drawImage(QRect(int(x + m), int(y), int(middle), int(h)), Skins::Image(background));
    // Placed by its own width so that it ends exactly at x + w.
    const QImage &rightImage = Skins::Image(right);
    g->drawImage(QPoint(int(x + w - rightImage.width()), int(y)), rightImage);

    g->setFont(Metrics::Font(true));
    g->setPen(pressed ? QColor(0xFDFDFD) : QColor(0x333333));
    double textX;
    if (caption.Only && !caption.Only->Icon.isNull()) {
        const int64_t edge = Skins::Width(Skins::LeftEdgePressed);
        g->drawImage(QRect(int(x + edge), int(y + 2), 16, 16), caption.Only->Icon);
        textX = double(x + 26);
    } else {
        // Centred over the whole button: with w 100 and a text width of 40.6, cut to 40, the text
        // starts at x + 30.
        textX = double(x) + double(w) / 2.0 - double(int64_t(Metrics::TextWidth(caption.Text, true))) / 2.0;
    }
    g->drawText(QPointF(textX, double(y + 14)), caption.Text);
}
