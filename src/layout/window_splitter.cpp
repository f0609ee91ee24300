#include "layout/window_splitter.h"

#include "layout/anchors.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>

namespace Layout {

namespace {
const char *const ContentMark = "layoutContent";
// The extent a control squeezed to nothing by a bar would have, its far edge
// passed: kept so that its edges meet the bars again once they part.
const char *const SqueezedMark = "layoutSqueezedExtent";

QRect Shown(const QRect &extent)
{
    return QRect(extent.x(), extent.y(), std::max(0, extent.width()), std::max(0, extent.height()));
}

// The control's extent as the bars left it: the squeezed one while the
// control still stands where that left it, else its own geometry.
QRect Extent_Of(const QWidget &control)
{
    const QVariant kept = control.property(SqueezedMark);
    if (kept.isValid() && Shown(kept.toRect()) == control.geometry())
        return kept.toRect();
    return control.geometry();
}
} // namespace

void Mark_Content(QWidget *content)
{
    content->setProperty(ContentMark, true);
}

QWidget *Content_Of(const QWidget *control)
{
    for (QWidget *w = const_cast<QWidget *>(control); w; w = w->parentWidget())
        if (w->property(ContentMark).toBool())
            return w;
    return control ? control->window() : nullptr;
}

QPoint Window_Position(const QWidget *control)
{
    QWidget *content = Content_Of(control);
    return content == control ? QPoint(0, 0) : control->mapTo(content, QPoint(0, 0));
}

WindowSplitter::WindowSplitter(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void WindowSplitter::SetMacStyle(int64_t style)
{
    macStyle_ = style;
    Update_Cursor();
    update();
}

void WindowSplitter::Update_Cursor()
{
    if (macStyle_ == 0)
        setCursor(Divides_Left_Right() ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        unsetCursor();
}

int64_t WindowSplitter::Thickness() const
{
    return Divides_Left_Right() ? width() : height();
}

int64_t WindowSplitter::Position() const
{
    const QPoint p = Window_Position(this);
    return Divides_Left_Right() ? p.x() : p.y();
}

int64_t WindowSplitter::Parent_Near() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return 0;
    const QPoint p = Window_Position(parent);
    return Divides_Left_Right() ? p.x() : p.y();
}

int64_t WindowSplitter::Parent_Far() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return Position() + Thickness();
    return Parent_Near() + (Divides_Left_Right() ? parent->width() : parent->height());
}

int64_t WindowSplitter::Clamp_To_Parent(int64_t position) const
{
    const int64_t low = Parent_Near();
    const int64_t high = std::max(low, Parent_Far() - Thickness());
    return std::clamp(position, low, high);
}

int64_t WindowSplitter::Window_Coordinate(const QPoint &local) const
{
    const QPoint p = Window_Position(this) + local;
    return Divides_Left_Right() ? p.x() : p.y();
}

void WindowSplitter::SetPosition(int64_t position)
{
    const int64_t delta = Clamp_To_Parent(position) - Position();
    if (delta == 0)
        return;
    Move_Bar(delta);
    Move_Attached(delta);
    if (Events.SplitterMoved)
        Events.SplitterMoved(x(), y());
}

void WindowSplitter::Move_Bar(int64_t delta)
{
    if (Divides_Left_Right())
        move(x() + int(delta), y());
    else
        move(x(), y() + int(delta));
}

void WindowSplitter::Move_Attached(int64_t delta)
{
    const int d = int(delta);
    for (const Attached &a : attached_) {
        QWidget *c = a.Control;
        if (!c)
            continue;
        if (!a.Resize) {
            const QPoint from = c->pos();
            c->move(Divides_Left_Right() ? from + QPoint(d, 0) : from + QPoint(0, d));
            continue;
        }
        QRect r = Extent_Of(*c);
        if (Divides_Left_Right()) {
            if (a.Before)
                r.setWidth(r.width() + d);
            else
                r = QRect(r.x() + d, r.y(), r.width() - d, r.height());
        } else {
            if (a.Before)
                r.setHeight(r.height() + d);
            else
                r = QRect(r.x(), r.y() + d, r.width(), r.height() - d);
        }
        const QRect shown = Shown(r);
        c->setProperty(SqueezedMark, shown == r ? QVariant() : QVariant(r));
        c->setGeometry(shown);
        Anchors::Settle(c);
    }
}

void WindowSplitter::AddControl(QWidget *control, bool before)
{
    Attach(control, before, true);
}

void WindowSplitter::AddControlNoResize(QWidget *control, bool before)
{
    Attach(control, before, false);
}

void WindowSplitter::Attach(QWidget *control, bool before, bool resize)
{
    if (!control)
        return;
    RemoveControl(control);
    attached_.push_back({control, before, resize});
}

void WindowSplitter::RemoveControl(QWidget *control)
{
    attached_.erase(
        std::remove_if(attached_.begin(), attached_.end(),
                       [control](const Attached &a) { return !a.Control || a.Control == control; }),
        attached_.end());
}

std::vector<QWidget *> WindowSplitter::Controls(bool before) const
{
    std::vector<QWidget *> controls;
    for (const Attached &a : attached_)
        if (a.Control && a.Before == before)
            controls.push_back(a.Control);
    return controls;
}

void WindowSplitter::Raise_Open()
{
    if (opened_)
        return;
    opened_ = true;
    Update_Cursor();
    if (Events.Open)
        Events.Open();
}

void WindowSplitter::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (macStyle_ == 0) {
        // The unlocked bar: a raised strip with a grip in its middle.
        g.fillRect(rect(), QColor(0xB4, 0xB4, 0xB4));
        g.setPen(QColor(0x78, 0x78, 0x78));
        const QPoint c = rect().center();
        for (int i = -2; i <= 2; ++i) {
            if (Divides_Left_Right())
                g.drawPoint(c.x(), c.y() + i * 4);
            else
                g.drawPoint(c.x() + i * 4, c.y());
        }
    }
    if (Events.Paint)
        Events.Paint(g, false);
}

void WindowSplitter::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !Events.HitTest || !Events.HitTest(p.x(), p.y(), false)) {
        event->ignore();
        return;
    }
    dragging_ = true;
    dragStart_ = Position();
    grabOffset_ = Divides_Left_Right() ? p.x() : p.y();
    event->accept();
}

void WindowSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    const int64_t wanted = Window_Coordinate(event->position().toPoint()) - grabOffset_;
    const int64_t low = Parent_Near() + MinBeforeArea;
    const int64_t high = Parent_Far() - Thickness() - MinAfterArea;
    const int64_t target = Clamp_To_Parent(std::max(low, std::min(high, wanted)));
    if (WinLiveMove) {
        SetPosition(target);
        dragStart_ = Position();
    } else {
        Move_Bar(target - Position());
    }
}

void WindowSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging_) {
        event->ignore();
        return;
    }
    dragging_ = false;
    const int64_t delta = Position() - dragStart_;
    if (delta != 0) {
        Move_Attached(delta);
        if (Events.SplitterMoved)
            Events.SplitterMoved(x(), y());
    }
    const QPoint p = event->position().toPoint();
    if (Events.MouseUp)
        Events.MouseUp(p.x(), p.y());
}

} // namespace Layout
