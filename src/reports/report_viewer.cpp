/*
 * Shows one page of a document and lets the user scroll it. Whatever changes the document, page,
 * scale or widget size ends in Update_Scrollbars, which recomputes both bars from the page's
 * scaled size. The bars' values are the only record of the scroll position: wheel events change
 * them, their valueChanged signal asks for a repaint, and paintEvent reads them to place the page.
 */
#include "reports/report_viewer.h"

#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

namespace BKS_Shorts {

Viewer::Viewer(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Viewer::SetDocument(std::shared_ptr<const Document> document)
{
    if (document == document_)
        return;
    document_ = std::move(document);
    // Set directly, because GoTo returns early when the page number stays the same, as it would
    // between the first pages of two documents.
    CurrentPage = 0;
    if (vBar_)
        vBar_->setValue(0);
    if (hBar_)
        hBar_->setValue(0);
    Update_Scrollbars();
    update();
}

void Viewer::SetScale(double scale)
{
    if (scale == Scale)
        return;
    Scale = scale;
    Update_Scrollbars();
    update();
}

void Viewer::GoTo(int64_t page)
{
    if (!document_ || document_->PageCount() == 0)
        return;
    // Clamping lets the page buttons ask for one page too far: PreviousPage on page 0 asks for -1,
    // gets 0 and changes nothing.
    page = std::clamp<int64_t>(page, 0, document_->PageCount() - 1);
    if (page == CurrentPage)
        return;
    CurrentPage = page;
    // A new page starts at its top but keeps the horizontal position.
    if (vBar_)
        vBar_->setValue(0);
    Update_Scrollbars();
    update();
}

void Viewer::FirstPage()
{
    GoTo(0);
}
void Viewer::PreviousPage()
{
    GoTo(CurrentPage - 1);
}
void Viewer::NextPage()
{
    GoTo(CurrentPage + 1);
}
void Viewer::LastPage()
{
    if (document_)
        GoTo(document_->PageCount() - 1);
}

void Viewer::SetVerticalScrollbar(QScrollBar *bar)
{
    vBar_ = bar;
    if (bar) {
        bar->setOrientation(Qt::Vertical);
        // The preview becomes the bar's parent and so its owner. Changing the parent also hides
        // the bar; Update_Scrollbars below shows it again if it is needed.
        bar->setParent(this);
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    Update_Scrollbars();
}

void Viewer::SetHorizontalScrollbar(QScrollBar *bar)
{
    hBar_ = bar;
    if (bar) {
        bar->setOrientation(Qt::Horizontal);
        bar->setParent(this);
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    Update_Scrollbars();
}

void Viewer::Update_Scrollbars()
{
    int contentW = 0, contentH = 0;
    if (document_ && CurrentPage < document_->PageCount() && Scale > 0) {
        const Page &page = document_->GetPage(CurrentPage);
        // The margin counts on both sides, so the page can be scrolled until its far margin is in
        // view.
        contentW = int(std::lround(page.Width() * Scale)) + 2 * Inset;
        contentH = int(std::lround(page.Height() * Scale)) + 2 * Inset;
    }
    const int vThick = vBar_ ? vBar_->sizeHint().width() : 0;
    const int hThick = hBar_ ? hBar_->sizeHint().height() : 0;
    // A bar takes room from the other direction, so decide both together.
    bool needV = contentH > height();
    bool needH = contentW > width();
    // With bars 16 thick, a 590 x 810 content in a 600 x 800 preview needs the vertical bar; that
    // leaves 584 across, so the horizontal bar is needed too. No third pass is required, as the
    // horizontal bar can only be added here when the vertical one already shows.
    needV = contentH > height() - (needH ? hThick : 0);
    needH = contentW > width() - (needV ? vThick : 0);
    const int visibleW = width() - (needV ? vThick : 0);
    const int visibleH = height() - (needH ? hThick : 0);
    if (vBar_) {
        vBar_->setVisible(needV);
        // The range is what doesn't fit, 810 - 784 = 26 in that example; Qt pulls a value beyond
        // the new range back into it.
        vBar_->setRange(0, std::max(0, contentH - visibleH));
        vBar_->setPageStep(std::max(1, visibleH));
        vBar_->setSingleStep(20);
        vBar_->setGeometry(width() - vThick, 0, vThick, visibleH);
    }
    if (hBar_) {
        hBar_->setVisible(needH);
        hBar_->setRange(0, std::max(0, contentW - visibleW));
        hBar_->setPageStep(std::max(1, visibleW));
        hBar_->setSingleStep(20);
        hBar_->setGeometry(0, height() - hThick, visibleW, hThick);
    }
}

void Viewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Update_Scrollbars();
}

void Viewer::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = (event->modifiers() & Qt::ShiftModifier) ? hBar_ : vBar_;
    if (bar && bar->isVisible()) {
        // A usual wheel notch reports 120, which moves the page 60 pixels.
        bar->setValue(bar->value() - event->angleDelta().y() / 2);
        event->accept();
        return;
    }
    // Without a visible bar the event goes to the base class, which leaves it for the parent
    // widget.
    QWidget::wheelEvent(event);
}

void Viewer::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!document_ || CurrentPage >= document_->PageCount() || Scale <= 0)
        return;
    const Page &page = document_->GetPage(CurrentPage);
    // A hidden bar counts as 0, so the page then sits at the plain margin.
    const int left = Inset - (hBar_ && hBar_->isVisible() ? hBar_->value() : 0);
    const int top = Inset - (vBar_ && vBar_->isVisible() ? vBar_->value() : 0);
    const QRectF sheet(left, top, page.Width() * Scale, page.Height() * Scale);
    // The shadow goes first, so that the white sheet covers all but its right and bottom edges.
    g.fillRect(sheet.translated(3, 3), QColor(0x50, 0x50, 0x50));
    g.fillRect(sheet, Qt::white);
    // Keeps items that reach past the page's edge off the backdrop.
    g.setClipRect(sheet);
    GraphicsRenderer renderer(g);
    View view;
    view.Scale = Scale;
    view.ViewLeft = left;
    view.ViewTop = top;
    view.ViewWidth = int(sheet.width());
    view.ViewHeight = int(sheet.height());
    page.Render(renderer, view);
}

} // namespace BKS_Shorts
