/*
 * Draws and positions a strip of captions over a list box and passes the strip's own mouse and
 * window events to the owner's handlers. Once Attach_to_Listbox has tied the two together, an
 * event filter and the Columns_Changed signal drive the repainting, and paintEvent moves the strip
 * again before Paint draws it. Captions and alignments sit in two vectors that share an index, so
 * adding or removing has to change both. Header_Count() is the last index, -1 when empty, which is
 * why the bounds tests read index > Header_Count().
 */
#include "controls/list_box_header.h"

#include "app/handler_guard.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>

ListBoxHeader::ListBoxHeader(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(false);
    // Qt will not clear the background first, so each path through paintEvent has to fill the
    // whole strip.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

template <typename F> void ListBoxHeader::Guard(F &&f)
{
    Handler_Guard::Run(QString(), std::forward<F>(f));
}

void ListBoxHeader::Add_Header(const QString &caption)
{
    xHeader.push_back(caption);
    xAlignment.push_back(0);
    update();
}

void ListBoxHeader::Add_Header(const QString &caption, int64_t index)
{
    // The loop stops with exactly index entries: for index 3 on an empty strip it adds three
    // blanks and the caption lands at 3. An index already in use adds no blanks, and the caption
    // goes to the end.
    while (Header_Count() < index - 1) {
        xHeader.emplace_back();
        xAlignment.push_back(0);
    }
    Add_Header(caption);
}

void ListBoxHeader::Attach_to_Listbox(ListBox *list)
{
    // The old link is dropped even when the same list box comes back, otherwise Columns_Changed
    // would be connected twice. A null list just detaches.
    if (xParent) {
        xParent->removeEventFilter(this);
        disconnect(xParent, nullptr, this, nullptr);
    }
    xParent = list;
    watched_ = list;
    if (list) {
        list->installEventFilter(this);
        connect(list, &ListBox::Columns_Changed, this, [this] { update(); });
        Follow_List_Box();
    }
    update();
}

QString ListBoxHeader::Header(int64_t index) const
{
    if (index < 0)
        throw std::out_of_range("ListBoxHeader caption index out of range");
    if (index > Header_Count())
        return QString();
    return xHeader[size_t(index)];
}

void ListBoxHeader::Header(int64_t index, const QString &caption)
{
    if (index < 0)
        throw std::out_of_range("ListBoxHeader caption index out of range");
    if (index > Header_Count()) {
        Add_Header(caption, index);
        return;
    }
    xHeader[size_t(index)] = caption;
    update();
}

int64_t ListBoxHeader::Header_Clicked(int64_t x) const
{
    if (!xParent)
        return -1;
    int64_t sum = 0;
    // Adds up widths until the sum passes x. With widths 50, 0 and 80, x = 49 gives 0 and x = 50
    // gives 2, passing over the zero-width column.
    for (int c = 0; c < xParent->ColumnCount(); ++c) {
        sum += xParent->WidthActual(c);
        if (x < sum)
            return c;
    }
    return -1;
}

void ListBoxHeader::Remove_All_Headers()
{
    while (!xHeader.empty()) {
        xHeader.pop_back();
        if (!xAlignment.empty())
            xAlignment.pop_back();
    }
    xAlignment.clear();
    update();
}

void ListBoxHeader::Remove_Header(int64_t index)
{
    if (index < 0 || index > Header_Count())
        return;
    xHeader.erase(xHeader.begin() + index);
    // xAlignment is public and may be shorter than xHeader, so it gets its own bounds test.
    if (index < int64_t(xAlignment.size()))
        xAlignment.erase(xAlignment.begin() + index);
    update();
}

int ListBoxHeader::Strip_Height() const
{
    if (HeaderHeight != 0)
        return int(HeaderHeight);
    return xParent ? xParent->RowHeight() + 2 : 0;
}

void ListBoxHeader::Follow_List_Box()
{
    if (!xParent)
        return;
    const int height = Strip_Height();
    QPoint topLeft = xParent->pos();
    // pos() is relative to the list box's own parent; under a different parent the corner has to
    // go through global coordinates.
    if (parentWidget() != xParent->parentWidget()) {
        const QPoint global = xParent->mapToGlobal(QPoint(0, 0));
        topLeft = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    }
    const QRect wanted(topLeft.x(), topLeft.y() - height, xParent->width(), height);
    if (geometry() != wanted)
        setGeometry(wanted);
}

// For a column at x = 100, 80 wide, and a 30 pixel caption: alignment 0 gives 125, -5 gives 105
// and 5 gives 145.
int ListBoxHeader::Caption_Left(int64_t alignment, int x, int w, int textWidth)
{
    if (alignment == 0)
        return int((w - textWidth) * 0.5 + x);
    if (alignment < 0)
        return int(x - alignment);
    return int(x + w - textWidth - alignment);
}

void ListBoxHeader::Paint(ListBoxGraphics &g)
{
    ListBox *list = xParent;
    if (!list)
        return;
    g.TextFont = list->CellFont().family();
    g.TextSize = list->EffectiveTextSize();
    const int width = g.Width();
    const int height = g.Height();

    if (FancyFill) {
        // Grey rows from 255 at the top to 224 at the middle row and back.
        float shade = 255;
        const int half = height / 2;
        // At height 20 the step is 3.1: row 10 is drawn at about 224, then the sign flips and row
        // 20 is back near 255. Heights below 2 make half zero, which must not be divided by.
        float step = half > 0 ? float(255 - 224) / float(half) : 0.0f;
        for (int y = 0; y <= height; ++y) {
            // With an odd height the last row overshoots, about 258 at height 21, and the clamp
            // holds it at 255.
            const int grey = std::clamp(int(shade), 0, 255);
            g.ForeColor = Colour(grey, grey, grey);
            g.DrawLine(0, y, width, y);
            if (y == height / 2)
                step = -step;
            shade = shade - step;
        }
    } else {
        g.ForeColor = BackColor;
        g.FillRect(0, 0, width, height);
    }
    g.ForeColor = BorderColor;
    g.DrawRect(0, 0, width, height);

    g.Bold = TextBold;
    const int baseline = int(g.TextAscent() + (height - g.TextHeight()) * 0.5);
    const int columns = list->ColumnCount();
    int x = 0;
    // One pass more than there are columns: the last has no width or caption and only draws the
    // divider that closes the final column.
    for (int c = 0; c <= columns; ++c) {
        const int w = c < columns ? list->WidthActual(c) : 0;
        if (x > 0) {
            g.ForeColor = DividerColor;
            g.DrawLine(x - 1, 0, x - 1, height);
        }
        // A caption past the list box's last column has no column to stand over.
        if (c < columns && c <= Header_Count()) {
            const QString &caption = xHeader[size_t(c)];
            const int64_t a = c < int(xAlignment.size()) ? xAlignment[size_t(c)] : 0;
            g.ForeColor = TextColor;
            g.DrawString(caption, Caption_Left(a, x, w, g.StringWidth(caption)), baseline);
        }
        x += w;
    }
}

bool ListBoxHeader::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (Events.Activate)
            Guard([&] { Events.Activate(); });
        break;
    case QEvent::Enter:
        if (Events.MouseEnter)
            Guard([&] { Events.MouseEnter(); });
        break;
    case QEvent::Leave:
        if (Events.MouseExit)
            Guard([&] { Events.MouseExit(); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        event->ignore();
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ListBoxHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watched_ && !xParent.isNull()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
            Follow_List_Box();
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListBoxHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!xParent) {
        // The strip paints all of itself, so an empty one still fills its area:
        // otherwise whatever was drawn there before shows through.
        painter.fillRect(rect(), BackColor.ToQColor());
        return;
    }
    // Comes before the graphics object takes width() and height(), so that it gets the strip's
    // current size.
    Follow_List_Box();
    ListBoxGraphics g(painter, width(), height(), xParent->CellFont());
    try {
        Paint(g);
    } catch (...) {
        // An exception must not travel out into Qt's event loop, which does not support that.
        paintFailure_.Report();
    }
}

void ListBoxHeader::mousePressEvent(QMouseEvent *event)
{
    const int64_t x = int64_t(event->position().x());
    // Set only for the length of the handler, which can ask IsContextualClick() and turn x into a
    // column with Header_Clicked().
    contextualClick_ = event->button() == Qt::RightButton || event->modifiers().testFlag(Qt::ControlModifier);
    if (Events.MouseDown)
        Guard([&] { Events.MouseDown(x); });
    contextualClick_ = false;
    event->accept();
}

void ListBoxHeader::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void ListBoxHeader::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void ListBoxHeader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Raise_Open();
}

void ListBoxHeader::Raise_Open()
{
    if (opened_)
        return;
    // Set before the handler runs, so a handler that shows the strip again cannot raise Open
    // twice. It is also set when there is no handler, so one assigned later is not called.
    opened_ = true;
    if (Events.Open)
        Guard([&] { Events.Open(); });
}
