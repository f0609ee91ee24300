#include "layout/anchors.h"

#include "layout/layout_settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <vector>

namespace Layout {

unsigned Anchors_From_Text(const QString &letters)
{
    unsigned locks = 0;
    for (const QChar c : letters) {
        switch (c.unicode()) {
        case 'L':
            locks |= Lock_Left;
            break;
        case 'T':
            locks |= Lock_Top;
            break;
        case 'R':
            locks |= Lock_Right;
            break;
        case 'B':
            locks |= Lock_Bottom;
            break;
        default:
            throw Failure(QStringLiteral("anchors \"%1\": only the letters L, T, R and B").arg(letters));
        }
    }
    return locks;
}

QString Anchors_Text(unsigned locks)
{
    QString text;
    if (locks & Lock_Left)
        text += QLatin1Char('L');
    if (locks & Lock_Top)
        text += QLatin1Char('T');
    if (locks & Lock_Right)
        text += QLatin1Char('R');
    if (locks & Lock_Bottom)
        text += QLatin1Char('B');
    return text;
}

namespace {

// One span along an axis: position and length, from the reference span and the
// parent's growth since the reference.
void Follow_Span(bool nearLock, bool farLock, int grow, int &pos, int &length)
{
    if (nearLock && farLock)
        length = std::max(0, length + grow);
    else if (farLock)
        pos += grow;
}

// Lives on a parent and places the parent's anchored children at each of its
// size changes. The reference of a child is its rectangle at a known parent
// size; the child's new rectangle is worked out from the reference alone, so a
// parent shrunk below a child's size and grown again gives the child back.
class Follower : public QObject {
public:
    explicit Follower(QWidget *parent) : QObject(parent), parent_(parent), size_(parent->size())
    {
        setObjectName(QStringLiteral("Layout.Anchors"));
        parent->installEventFilter(this);
    }

    struct Child {
        QPointer<QWidget> Control;
        unsigned Locks = 0;
        QRect Reference;
        QSize Reference_Parent;
        QRect Last_Set;
    };

    void Add(QWidget *control, unsigned locks, const QRect &rect, const QSize &parentSize)
    {
        Child c{control, locks, rect, parentSize, rect};
        for (Child &existing : children_)
            if (existing.Control == control) {
                existing = c;
                Place(existing);
                return;
            }
        children_.push_back(c);
        Place(children_.back());
    }

    const Child *Find(const QWidget *control) const
    {
        for (const Child &c : children_)
            if (c.Control == control)
                return &c;
        return nullptr;
    }

    void Follow()
    {
        const QSize now = parent_->size();
        for (Child &c : children_) {
            if (!c.Control)
                continue;
            // Moved by someone else since we placed it: that is its place now.
            if (c.Control->geometry() != c.Last_Set) {
                c.Reference = c.Control->geometry();
                c.Reference_Parent = size_;
            }
            Place(c);
        }
        size_ = now;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent_ && event->type() == QEvent::Resize)
            Follow();
        return false;
    }

private:
    void Place(Child &c)
    {
        const QSize now = parent_->size();
        int x = c.Reference.x();
        int w = c.Reference.width();
        int y = c.Reference.y();
        int h = c.Reference.height();
        Follow_Span(c.Locks & Lock_Left, c.Locks & Lock_Right, now.width() - c.Reference_Parent.width(), x,
                    w);
        Follow_Span(c.Locks & Lock_Top, c.Locks & Lock_Bottom, now.height() - c.Reference_Parent.height(), y,
                    h);
        c.Control->setGeometry(x, y, w, h);
        c.Last_Set = c.Control->geometry();
        Anchors::Settle(c.Control);
    }

    QWidget *parent_;
    QSize size_;
    std::vector<Child> children_;
};

Follower *Follower_Of(const QWidget *parent, bool create)
{
    if (!parent)
        return nullptr;
    for (QObject *o : parent->children())
        if (auto *f = dynamic_cast<Follower *>(o))
            return f;
    return create ? new Follower(const_cast<QWidget *>(parent)) : nullptr;
}

} // namespace

void Anchors::Attach(QWidget *control, unsigned locks, const QRect &rectInParent, const QSize &parentSize)
{
    Follower_Of(control->parentWidget(), true)->Add(control, locks, rectInParent, parentSize);
}

unsigned Anchors::Locks(const QWidget *control)
{
    const Follower *f = Follower_Of(control->parentWidget(), false);
    const auto *c = f ? f->Find(control) : nullptr;
    return c ? c->Locks : 0;
}

void Anchors::Follow(QWidget *parent)
{
    if (Follower *f = Follower_Of(parent, false))
        f->Follow();
}

void Anchors::Settle(QWidget *control)
{
    // What the toolkit does when the control is shown, done now: its own
    // handlers and filters (this follower, a page panel's pages) hear of the
    // size, and each control they place settles in turn.
    if (!control || !control->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    control->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(control->size(), QSize());
    QCoreApplication::sendEvent(control, &event);
}

void Anchors::Settle_All(QWidget *root)
{
    if (!root)
        return;
    Settle(root);
    for (QObject *child : root->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            Settle_All(w);
}

} // namespace Layout
