/*
 * Keeps the state of one button, measures it and draws it. The caption and either the edge images
 * or an icon allowance make up the width, and DrawImage fits its pieces into that same width. The
 * two flags it reads exclude each other because each setter clears the other one.
 */
#include "controls/scopebar/zn_scope_bar_item.h"

#include "controls/scopebar/scope_bar_metrics.h"
#include "controls/scopebar/scope_bar_skins.h"

#include <QtGui/QPainter>

namespace Metrics = ScopeBar_Metrics;
namespace Skins = ScopeBar_Skins;

ZnScopeBarItem::ZnScopeBarItem(const QString &title, const QVariant &tag, const QImage &icon)
    : Icon(icon), Tag(tag), Title(title)
{
}

void ZnScopeBarItem::SetSelected(bool value)
{
    mSelected = value;
    mIntermediateState = false;
}

void ZnScopeBarItem::SetIntermediateState(bool value)
{
    mIntermediateState = value;
    mSelected = false;
}

int64_t ZnScopeBarItem::Width() const
{
    if (Title.isEmpty())
        return 0;
    // An icon's fixed allowance replaces both edge widths; it is not added to them.
    const double sides =
        Icon.isNull() ? double(Skins::Width(Skins::LeftEdgePressed) + Skins::Width(Skins::RightEdgePressed))
                      : double(Metrics::ItemIconAllowance);
    return int64_t(Metrics::TextWidth(Title, true) + sides);
}

int64_t ZnScopeBarItem::PopupWidth() const
{
    if (Title.isEmpty())
        return 0;
    // Differs from Width() in its right-hand piece and in its icon allowance, so the two results
    // are not interchangeable.
    const double sides =
        Icon.isNull() ? double(Skins::Width(Skins::LeftEdgePressed) + Skins::Width(Skins::MeasurePopupRight))
                      : double(Metrics::PopupIconAllowance);
    return int64_t(Metrics::TextWidth(Title, true) + sides);
}

void ZnScopeBarItem::DrawImage(QPainter *g, int64_t x, int64_t y, bool hover, bool imageBackground) const
{
    if (!g)
        return;
    const int64_t w = Width();
    const int64_t edge = Skins::Width(Skins::LeftEdgePressed);
    const int64_t h = Metrics::ButtonHeight;
    QColor caption(0x333333);

    // Also turns the caption light, so the text colour follows the pieces and the selected and
    // hover looks share it. The left edge's width is taken off twice: w 80 and an edge of 6 leave
    // a middle of 68.
    const auto drawPieces = [&](const QString &left, const QString &middle, const QString &right) {
        g->drawImage(QPoint(int(x), int(y)), Skins::Image(left));
        const int64_t middleWidth = w - 2 * edge;
        if (middleWidth > 0)
            g->drawImage(QRect(int(x + edge), int(y), int(middleWidth), int(h)), Skins::Image(middle));
        const QImage &rightImage = Skins::Image(right);
        g->drawImage(QPoint(int(x + w - rightImage.width()), int(y)), rightImage);
        caption = QColor(0xFDFDFD);
    };

    // An item without a title is 0 wide: it has no button to draw.
    if (w > 0) {
        // The order matters: a selected item keeps its pressed look under the pointer, and an
        // intermediate one looks hovered without it.
        if (mSelected)
            drawPieces(Skins::LeftEdgePressed, Skins::BackgroundPressed, Skins::RightEdgePressed);
        else if (hover || mIntermediateState)
            drawPieces(Skins::LeftEdgeHover, Skins::BackgroundHover, Skins::RightEdgeHover);
        else if (imageBackground)
            g->drawImage(QRect(int(x), int(y), int(w), int(h)), Skins::Image(Skins::Background));
    }

    if (!Icon.isNull())
        g->drawImage(QRect(int(x + edge), int(y + 2), 16, 16), Icon);

    g->setFont(Metrics::Font(true));
    g->setPen(caption);
    double textX;
    // Beside an icon the text starts at a fixed offset; otherwise it is centred, so w 80 and a
    // text of 50 start at x + 15.
    if (!Icon.isNull())
        textX = double(x + 28);
    else
        textX = double(x) + double(w) / 2.0 - double(int64_t(Metrics::TextWidth(Title, true))) / 2.0;
    g->drawText(QPointF(textX, double(y + 14)), Title);
}
