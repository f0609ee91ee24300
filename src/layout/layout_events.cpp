/*
 * Binds window methods to the events of controls by event name. Bind_Event first looks in
 * Own_Events for a binder, which stores the handler in the control's own callback or connects it
 * to a Qt signal. If there is none, the handler goes to a Widget_Events, an event filter owned by
 * the control that turns Qt's mouse, wheel, key and focus events into named ones. Either way a
 * handler receives a fresh Event built from the Context captured at binding. Open_Control and
 * Close_Control raise the opening and closing, so handlers for those have to be bound before they
 * are called.
 */
#include "layout/layout_events.h"

#include "app/handler_guard.h"
#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "controls/list_box_player_editing.h"
#include "controls/list_box_plus.h"
#include "controls/notespanel/cc_notes.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/layout_controls.h"
#include "layout/layout_settings.h"
#include "layout/window_splitter.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <map>

namespace Layout {

namespace {

// The framework's events that every control has: mouse, keys and focus, and
// the Open of the kinds that have no opening of their own.
class Widget_Events : public QObject {
public:
    // Becomes a child of the control, so Qt deletes it together with the control and Of can find
    // it among the children. A text area needs a second watch, because its mouse and key events
    // arrive at the inner editor widget and not at the area itself.
    explicit Widget_Events(QWidget *control) : QObject(control)
    {
        setObjectName(QStringLiteral("Layout.Events"));
        Watch(control);
        if (auto *area = qobject_cast<TextArea *>(control)) {
            Watch(area->Editor());
            // The text area can replace its editor. Without this the filter would stay on the old
            // widget and the new one would raise nothing.
            connect(area, &TextArea::Editor_Changed, this, [this](QWidget *editor) { Watch(editor); });
        }
    }

    // Returns the control's one filter, creating it on first use. Creating a second one would
    // split the handlers and the open and closed flags between two objects.
    static Widget_Events *Of(QWidget *control)
    {
        // The class has no Q_OBJECT macro, so qobject_cast cannot pick it out and dynamic_cast is
        // needed.
        for (QObject *o : control->children())
            if (auto *w = dynamic_cast<Widget_Events *>(o))
                return w;
        return new Widget_Events(control);
    }

    // One handler for each event name; binding the same name again replaces the earlier handler.
    std::map<QString, std::function<bool(Event &)>> Handlers;
    // Builds the Event with the control and index filled in. Bind_Event sets it before it adds a
    // handler, so it is not empty once Handlers has an entry.
    std::function<Event()> Make;

    bool Has(const QString &name) const { return Handlers.count(name) != 0; }

    // Calls the handler bound to the name and passes on its answer. With no handler it answers
    // false, which eventFilter treats as "not dealt with", so the control behaves as if nothing
    // were bound. The fill callback adds the event's own arguments and runs only when there is a
    // handler to receive them.
    bool Raise(const QString &name, const std::function<void(Event &)> &fill = {})
    {
        const auto it = Handlers.find(name);
        if (it == Handlers.end())
            return false;
        Event e = Make();
        // Make is shared by all handlers of this control and carries the name of the event bound
        // last. With MouseDown bound first and KeyDown after it, a press would otherwise reach its
        // handler named KeyDown.
        e.Name = name;
        if (fill)
            fill(e);
        return it->second(e);
    }

    // The flag is set before the handler runs, so a handler that leads back here does not raise
    // Open again. It is set even when no Open handler is bound, so one bound afterwards is not
    // called.
    void Raise_Open()
    {
        if (opened_)
            return;
        opened_ = true;
        Raise(QStringLiteral("Open"));
    }

    // Works like Raise_Open, with its own flag: a second closing, or one caused by the Close
    // handler itself, raises nothing.
    void Raise_Close()
    {
        if (closed_)
            return;
        closed_ = true;
        Raise(QStringLiteral("Close"));
    }

    // Runs before the watched widget sees the event. Returning true stops the event there;
    // returning false lets the widget handle it as usual. The watched object is not looked at, so
    // a text area and its editor raise the same events.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        // The answer to MouseDown decides the rest of the gesture. If it is true, the press is
        // kept from the control and the moves and release that follow become MouseDrag and
        // MouseUp. If it is false, or nothing is bound, the control gets the press and neither of
        // those is raised.
        case QEvent::MouseButtonPress: {
            const QPoint p = Local(static_cast<QMouseEvent *>(event));
            pressed_ = Raise(QStringLiteral("MouseDown"), [p](Event &e) { e.X = p.x(), e.Y = p.y(); });
            return pressed_;
        }
        case QEvent::MouseMove: {
            const QPoint p = Local(static_cast<QMouseEvent *>(event));
            auto at = [p](Event &e) { e.X = p.x(), e.Y = p.y(); };
            // The control did not see the press, so it must not see the moves that belong to it
            // either, whether or not MouseDrag has a handler.
            if (pressed_) {
                Raise(QStringLiteral("MouseDrag"), at);
                return true;
            }
            Raise(QStringLiteral("MouseMove"), at);
            return false;
        }
        case QEvent::MouseButtonRelease: {
            // The release of a press that was left to the control belongs to the control too.
            if (!pressed_)
                return false;
            // Cleared before the handler runs, so moves that arrive while MouseUp is being handled
            // count as MouseMove and not as a drag.
            pressed_ = false;
            const QPoint p = Local(static_cast<QMouseEvent *>(event));
            Raise(QStringLiteral("MouseUp"), [p](Event &e) { e.X = p.x(), e.Y = p.y(); });
            return true;
        }
        // Qt sends this in place of the second press, so a double click gives press, release,
        // double click, release. The flag is already false by then, so the last release raises no
        // MouseUp. The answer is ignored and the control gets the double click as well.
        case QEvent::MouseButtonDblClick: {
            const QPoint p = Local(static_cast<QMouseEvent *>(event));
            Raise(QStringLiteral("DoubleClick"), [p](Event &e) { e.X = p.x(), e.Y = p.y(); });
            return false;
        }
        case QEvent::Wheel: {
            auto *w = static_cast<QWheelEvent *>(event);
            const QPoint p = w->position().toPoint();
            // Qt counts 120 units to a wheel notch, and dividing a QPoint rounds to the nearest
            // whole number. The signs are turned round below: an angle of -240 gives -2 notches
            // and so a DeltaY of 2, and +120 gives -1. An angle of 30 rounds to 0, and the event
            // is still raised with a delta of 0.
            const QPoint notches = w->angleDelta() / 120;
            return Raise(QStringLiteral("MouseWheel"), [&](Event &e) {
                e.X = p.x(), e.Y = p.y(), e.DeltaX = -notches.x(), e.DeltaY = -notches.y();
            });
        }
        case QEvent::Enter:
            Raise(QStringLiteral("MouseEnter"));
            return false;
        case QEvent::Leave:
            Raise(QStringLiteral("MouseExit"));
            return false;
        case QEvent::FocusIn:
            Raise(QStringLiteral("GotFocus"));
            return false;
        case QEvent::FocusOut:
            Raise(QStringLiteral("LostFocus"));
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *k = static_cast<QKeyEvent *>(event);
            // The same conversion as the list box uses, so window methods can compare key texts
            // alike for both. An empty text means a key that is not reported, and it goes on to
            // the control.
            const QString key = ListBox::Key_String(k->key(), k->modifiers(), k->text());
            if (key.isEmpty())
                return false;
            // A release goes on to the control whatever the handler answers; only KeyDown can hold
            // a key back.
            if (event->type() == QEvent::KeyRelease) {
                Raise(QStringLiteral("KeyUp"), [&](Event &e) { e.Text = key; });
                return false;
            }
            return Raise(QStringLiteral("KeyDown"), [&](Event &e) { e.Text = key; });
        }
        default:
            return false;
        }
    }

private:
    // Skips a null widget. Qt keeps a given filter only once on an object, so watching the same
    // widget again does not double its events.
    void Watch(QWidget *w)
    {
        if (w)
            w->installEventFilter(this);
    }
    // The event may have been sent to a text area's inner editor, whose origin differs from the
    // control's. Going through global coordinates gives a position relative to the control in both
    // cases. The cast holds because the constructor takes a QWidget as its parent.
    QPoint Local(QMouseEvent *m) const
    {
        auto *control = static_cast<QWidget *>(parent());
        const QPoint global = m->globalPosition().toPoint();
        return control->mapFromGlobal(global);
    }

    // True from a MouseDown answered with true until the next release.
    bool pressed_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

// The events that Bind_Event accepts for a control of any kind. Open is left out because it
// depends on the kind. Close is here although no Qt event raises it: Close_Control does.
const QStringList &Widget_Event_Names()
{
    static const QStringList names = {
        QStringLiteral("MouseDown"),  QStringLiteral("MouseUp"),     QStringLiteral("MouseDrag"),
        QStringLiteral("MouseMove"),  QStringLiteral("MouseEnter"),  QStringLiteral("MouseExit"),
        QStringLiteral("MouseWheel"), QStringLiteral("DoubleClick"), QStringLiteral("GotFocus"),
        QStringLiteral("LostFocus"),  QStringLiteral("KeyDown"),     QStringLiteral("KeyUp"),
        QStringLiteral("Close")};
    return names;
}

// One event of a kind: binds a handler when there is one.
using Binder = std::function<void(const Handler &)>;

// What is known about an event when it is bound. Handlers keep a copy of it, since they are called
// long after Bind_Event has returned, and build a new Event from it for each call, so nothing one
// call writes into its Event carries over to the next.
struct Context {
    QWidget *Control;
    QString Name;
    int Index;
    Event Make() const
    {
        Event e;
        e.Control = Control;
        e.Name = Name;
        e.Index = Index;
        return e;
    }
};

// Binders of the events that the kinds raise themselves.
std::map<QString, Binder> Own_Events(QWidget *control, Kind kind, const Context &c)
{
    // Filling the map binds nothing. Each entry is a function that does the binding when
    // Bind_Event calls it, and the names in the map tell Bind_Event which events the control has.
    // The binders refer to the control's callbacks directly, so the map must not outlive the
    // control; the handlers they install hold copies.
    std::map<QString, Binder> b;
    auto plain = [c](const Handler &h) {
        return [c, h] {
            Event e = c.Make();
            h(e);
        };
    };
    auto at = [c](const Handler &h) {
        return [c, h](int x, int y) {
            Event e = c.Make();
            e.X = x, e.Y = y;
            h(e);
        };
    };
    // Differs from the one above in returning the handler's answer, for callbacks that need to
    // know whether the press was dealt with.
    auto at_answer = [c](const Handler &h) {
        return [c, h](int x, int y) {
            Event e = c.Make();
            e.X = x, e.Y = y;
            return h(e);
        };
    };
    // The class of the control selects the branch, and the first cast that succeeds wins. In the
    // branches that assign a callback, binding an event again replaces the earlier handler; in
    // those that connect a signal, it adds another one and both run.
    if (auto *lb = qobject_cast<ListBox *>(control)) {
        ListBox::Handlers &ev = lb->Events;
        b[QStringLiteral("Open")] = [&ev, plain](const Handler &h) { ev.Open = plain(h); };
        // The two cell paints return the handler's answer to the list box. The graphics object is
        // passed by address and belongs to the paint under way, so a handler must not keep the
        // pointer.
        b[QStringLiteral("CellBackgroundPaint")] = [&ev, c](const Handler &h) {
            ev.CellBackgroundPaint = [c, h](ListBoxGraphics &g, int row, int column) {
                Event e = c.Make();
                e.Cell_Graphics = &g, e.Row = row, e.Column = column;
                return h(e);
            };
        };
        b[QStringLiteral("CellTextPaint")] = [&ev, c](const Handler &h) {
            ev.CellTextPaint = [c, h](ListBoxGraphics &g, int row, int column, int x, int y) {
                Event e = c.Make();
                e.Cell_Graphics = &g, e.Row = row, e.Column = column, e.X = x, e.Y = y;
                return h(e);
            };
        };
        b[QStringLiteral("CellClick")] = [&ev, c](const Handler &h) {
            ev.CellClick = [c, h](int row, int column, int x, int y) {
                Event e = c.Make();
                e.Row = row, e.Column = column, e.X = x, e.Y = y;
                return h(e);
            };
        };
        auto cell = [c](const Handler &h) {
            return [c, h](int row, int column) {
                Event e = c.Make();
                e.Row = row, e.Column = column;
                h(e);
            };
        };
        b[QStringLiteral("CellAction")] = [&ev, cell](const Handler &h) { ev.CellAction = cell(h); };
        b[QStringLiteral("CellGotFocus")] = [&ev, cell](const Handler &h) { ev.CellGotFocus = cell(h); };
        b[QStringLiteral("CellLostFocus")] = [&ev, cell](const Handler &h) { ev.CellLostFocus = cell(h); };
        b[QStringLiteral("CellKeyDown")] = [&ev, c](const Handler &h) {
            ev.CellKeyDown = [c, h](int row, int column, const QString &key) {
                Event e = c.Make();
                e.Row = row, e.Column = column, e.Text = key;
                return h(e);
            };
        };
        // These names also occur among the general widget events. Because Bind_Event looks here
        // first, a list box raises them from its own callbacks and the event filter is not
        // involved.
        b[QStringLiteral("KeyDown")] = [&ev, c](const Handler &h) {
            ev.KeyDown = [c, h](const QString &key) {
                Event e = c.Make();
                e.Text = key;
                return h(e);
            };
        };
        b[QStringLiteral("KeyUp")] = [&ev, c](const Handler &h) {
            ev.KeyUp = [c, h](const QString &key) {
                Event e = c.Make();
                e.Text = key;
                h(e);
            };
        };
        b[QStringLiteral("MouseDown")] = [&ev, at_answer](const Handler &h) { ev.MouseDown = at_answer(h); };
        b[QStringLiteral("MouseUp")] = [&ev, at](const Handler &h) { ev.MouseUp = at(h); };
        b[QStringLiteral("MouseDrag")] = [&ev, at](const Handler &h) { ev.MouseDrag = at(h); };
        b[QStringLiteral("MouseMove")] = [&ev, at](const Handler &h) { ev.MouseMove = at(h); };
        b[QStringLiteral("DoubleClick")] = [&ev, at](const Handler &h) { ev.DoubleClick = at(h); };
        b[QStringLiteral("MouseEnter")] = [&ev, plain](const Handler &h) { ev.MouseEnter = plain(h); };
        b[QStringLiteral("MouseExit")] = [&ev, plain](const Handler &h) { ev.MouseExit = plain(h); };
        b[QStringLiteral("Change")] = [&ev, plain](const Handler &h) { ev.Change = plain(h); };
        b[QStringLiteral("GotFocus")] = [&ev, plain](const Handler &h) { ev.GotFocus = plain(h); };
        b[QStringLiteral("LostFocus")] = [&ev, plain](const Handler &h) { ev.LostFocus = plain(h); };
        b[QStringLiteral("MouseWheel")] = [&ev, c](const Handler &h) {
            ev.MouseWheel = [c, h](int x, int y, int dx, int dy) {
                Event e = c.Make();
                e.X = x, e.Y = y, e.DeltaX = dx, e.DeltaY = dy;
                return h(e);
            };
        };
        // Shared by the two header events, which carry just a column; Row stays at -1.
        auto column = [c](const Handler &h) {
            return [c, h](int col) {
                Event e = c.Make();
                e.Column = col;
                return h(e);
            };
        };
        b[QStringLiteral("HeaderPressed")] = [&ev, column](const Handler &h) {
            ev.HeaderPressed = column(h);
        };
        b[QStringLiteral("SortColumn")] = [&ev, column](const Handler &h) { ev.SortColumn = column(h); };
        // The answer and the order travel separately: the handler writes the order of the two rows
        // through Result, which points to the list box's own variable, and its return value goes
        // back to the list box. Result is valid only during the call.
        b[QStringLiteral("CompareRows")] = [&ev, c](const Handler &h) {
            ev.CompareRows = [c, h](int row1, int row2, int col, int &result) {
                Event e = c.Make();
                e.Row = row1, e.Row2 = row2, e.Column = col, e.Result = &result;
                return h(e);
            };
        };
        auto menu = [c](const Handler &h) {
            return [c, h](int row, int col, int x, int y) {
                Event e = c.Make();
                e.Row = row, e.Column = col, e.X = x, e.Y = y;
                h(e);
            };
        };
        // The events of derived list boxes are added to the common ones above. The two checks are
        // independent, so a control gets the extra events of each class it belongs to.
        if (auto *editing = qobject_cast<ListBoxPlayerEditing *>(control)) {
            auto &m = editing->Menu_Events;
            b[QStringLiteral("NBAMenuAction")] = [&m, menu](const Handler &h) { m.NBAMenuAction = menu(h); };
            b[QStringLiteral("PositionMenuAction")] = [&m, menu](const Handler &h) {
                m.PositionMenuAction = menu(h);
            };
            b[QStringLiteral("StatusMenuAction")] = [&m, menu](const Handler &h) {
                m.StatusMenuAction = menu(h);
            };
        }
        if (auto *plus = qobject_cast<ListBoxPlus *>(control)) {
            auto &p = plus->Plus_Events;
            // Unlike CellBackgroundPaint and CellTextPaint, these two paint callbacks return
            // nothing, so the handler's answer is dropped.
            auto paint = [c](const Handler &h) {
                return [c, h](ListBoxGraphics &g, int row, int col) {
                    Event e = c.Make();
                    e.Cell_Graphics = &g, e.Row = row, e.Column = col;
                    h(e);
                };
            };
            b[QStringLiteral("CellBGPaint")] = [&p, paint](const Handler &h) { p.CellBGPaint = paint(h); };
            b[QStringLiteral("CellTXPaint")] = [&p, paint](const Handler &h) { p.CellTXPaint = paint(h); };
            b[QStringLiteral("KeyEnterCheckBox")] = [&p, c](const Handler &h) {
                p.KeyEnterCheckBox = [c, h](int row, int col) {
                    Event e = c.Make();
                    e.Row = row, e.Column = col;
                    return h(e);
                };
            };
            b[QStringLiteral("MenuAction")] = [&p, menu](const Handler &h) { p.MenuAction = menu(h); };
        }
        // Returning here keeps a list box away from the later casts. An event not in the map, such
        // as Close, is left to Bind_Event's general part.
        return b;
    }
    if (auto *header = qobject_cast<ListBoxHeader *>(control)) {
        auto &ev = header->Events;
        b[QStringLiteral("Open")] = [&ev, plain](const Handler &h) { ev.Open = plain(h); };
        b[QStringLiteral("Activate")] = [&ev, plain](const Handler &h) { ev.Activate = plain(h); };
        b[QStringLiteral("MouseEnter")] = [&ev, plain](const Handler &h) { ev.MouseEnter = plain(h); };
        b[QStringLiteral("MouseExit")] = [&ev, plain](const Handler &h) { ev.MouseExit = plain(h); };
        b[QStringLiteral("MouseDown")] = [&ev, c](const Handler &h) {
            ev.MouseDown = [c, h](int64_t x) {
                Event e = c.Make();
                // The header reports a 64-bit position, which is narrowed to the Event's int.
                // There is no vertical position, so Y stays 0.
                e.X = int(x);
                h(e);
            };
        };
        return b;
    }
    if (auto *tb = qobject_cast<TBCanvas *>(control)) {
        b[QStringLiteral("Open")] = [tb, plain](const Handler &h) { tb->Open = plain(h); };
        auto text = [c](const Handler &h) {
            return [c, h](const QString &t) {
                Event e = c.Make();
                e.Text = t;
                h(e);
            };
        };
        b[QStringLiteral("Action")] = [tb, text](const Handler &h) { tb->Action = text(h); };
        b[QStringLiteral("HelpTagText")] = [tb, text](const Handler &h) { tb->HelpTagText = text(h); };
        // The new height travels in Number, which is the field for single numeric arguments.
        b[QStringLiteral("DisplayChanged")] = [tb, c](const Handler &h) {
            tb->DisplayChanged = [c, h](int height) {
                Event e = c.Make();
                e.Number = height;
                h(e);
            };
        };
        b[QStringLiteral("MouseDown")] = [tb, at_answer](const Handler &h) { tb->MouseDown = at_answer(h); };
        return b;
    }
    if (auto *splitter = qobject_cast<WindowSplitter *>(control)) {
        auto &ev = splitter->Events;
        b[QStringLiteral("Open")] = [&ev, plain](const Handler &h) { ev.Open = plain(h); };
        // The splitter uses the answer to its hit test, while the answer to Paint below is
        // dropped.
        b[QStringLiteral("HitTest")] = [&ev, c](const Handler &h) {
            ev.HitTest = [c, h](int x, int y, bool flag) {
                Event e = c.Make();
                e.X = x, e.Y = y, e.Flag = flag;
                return h(e);
            };
        };
        b[QStringLiteral("Paint")] = [&ev, c](const Handler &h) {
            ev.Paint = [c, h](QPainter &g, bool flag) {
                Event e = c.Make();
                e.Graphics = &g, e.Flag = flag;
                h(e);
            };
        };
        b[QStringLiteral("MouseUp")] = [&ev, at](const Handler &h) { ev.MouseUp = at(h); };
        b[QStringLiteral("SplitterMoved")] = [&ev, at](const Handler &h) { ev.SplitterMoved = at(h); };
        return b;
    }
    // Kinds whose own events are signals.
    auto signal_plain = [c](const Handler &h) {
        return [c, h] {
            Event e = c.Make();
            h(e);
        };
    };
    if (auto *bar = qobject_cast<StatusBar *>(control)) {
        b[QStringLiteral("Open")] = [bar, signal_plain](const Handler &h) {
            // The control is both sender and context object, so Qt drops the connection when the
            // control is destroyed.
            QObject::connect(bar, &StatusBar::Open, bar, signal_plain(h));
        };
        b[QStringLiteral("ClickedPart")] = [bar, c](const Handler &h) {
            QObject::connect(bar, &StatusBar::ClickedPart, bar, [c, h](int64_t part) {
                Event e = c.Make();
                e.Number = part;
                h(e);
            });
        };
    } else if (auto *scope = qobject_cast<ZnScopeBar *>(control)) {
        b[QStringLiteral("Open")] = [scope, signal_plain](const Handler &h) {
            QObject::connect(scope, &ZnScopeBar::Open, scope, signal_plain(h));
        };
        // Selecting and deselecting carry the same arguments: the item, its group in Text and the
        // earlier selection state in Flag.
        auto item = [c](const Handler &h) {
            return [c, h](const ZnScopeBarItemRef &it, const QString &group, bool wasSelected) {
                Event e = c.Make();
                e.Item = it, e.Text = group, e.Flag = wasSelected;
                h(e);
            };
        };
        b[QStringLiteral("SelectedItem")] = [scope, item](const Handler &h) {
            QObject::connect(scope, &ZnScopeBar::SelectedItem, scope, item(h));
        };
        b[QStringLiteral("DeselectedItem")] = [scope, item](const Handler &h) {
            QObject::connect(scope, &ZnScopeBar::DeselectedItem, scope, item(h));
        };
        b[QStringLiteral("Paint")] = [scope, c](const Handler &h) {
            QObject::connect(scope, &ZnScopeBar::Paint, scope, [c, h](QPainter *g) {
                Event e = c.Make();
                e.Graphics = g;
                h(e);
            });
        };
    } else if (auto *notes = qobject_cast<ccNotes *>(control)) {
        b[QStringLiteral("Open")] = [notes, signal_plain](const Handler &h) {
            QObject::connect(notes, &ccNotes::Open, notes, signal_plain(h));
        };
    } else if (auto *wheel = qobject_cast<ColorWheel *>(control)) {
        b[QStringLiteral("Open")] = [wheel, signal_plain](const Handler &h) {
            QObject::connect(wheel, &ColorWheel::Open, wheel, signal_plain(h));
        };
        b[QStringLiteral("ColorSelected")] = [wheel, c](const Handler &h) {
            QObject::connect(wheel, &ColorWheel::ColorSelected, wheel, [c, h](const Colour &k) {
                Event e = c.Make();
                // The colour is handed over as its packed rgb number, not as a Colour.
                e.Number = k.rgb;
                h(e);
            });
        };
    } else if (auto *canvas = qobject_cast<Canvas *>(control)) {
        b[QStringLiteral("Paint")] = [canvas, c](const Handler &h) {
            canvas->Paint = [c, h](QPainter &g) {
                Event e = c.Make();
                e.Graphics = &g;
                h(e);
            };
        };
    } else if (auto *button = qobject_cast<PushButton *>(control)) {
        b[QStringLiteral("Action")] = [button, signal_plain](const Handler &h) {
            // Qt lets a slot take fewer arguments than the signal sends, so the checked state is
            // dropped here. The same goes for the check box's state and the field's text below; a
            // handler reads the current value from the control.
            QObject::connect(button, &QPushButton::clicked, button, signal_plain(h));
        };
    } else if (auto *check = qobject_cast<CheckBox *>(control)) {
        b[QStringLiteral("Action")] = [check, signal_plain](const Handler &h) {
            // Unlike clicked, stateChanged also fires when code changes the box, so a handler that
            // sets the same box is called again.
            QObject::connect(check, &QCheckBox::stateChanged, check, signal_plain(h));
        };
    } else if (auto *radio = qobject_cast<RadioButton *>(control)) {
        // A radio button reports becoming the one selected of its group.
        b[QStringLiteral("Action")] = [radio, c](const Handler &h) {
            QObject::connect(radio, &QRadioButton::toggled, radio, [c, h](bool on) {
                // Moving the selection from one button to another makes both emit toggled, with
                // false for the one and true for the other; only the second reaches its handler.
                if (!on)
                    return;
                Event e = c.Make();
                h(e);
            });
        };
    } else if (auto *field = qobject_cast<TextField *>(control)) {
        b[QStringLiteral("TextChange")] = [field, signal_plain](const Handler &h) {
            QObject::connect(field, &QLineEdit::textChanged, field, signal_plain(h));
        };
    } else if (auto *panel = qobject_cast<PagePanel *>(control)) {
        b[QStringLiteral("Change")] = [panel, plain](const Handler &h) { panel->Change = plain(h); };
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        b[QStringLiteral("ValueChanged")] = [slider, c](const Handler &h) {
            QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [c, h](int value) {
                Event e = c.Make();
                e.Number = value;
                h(e);
            });
        };
    }
    Q_UNUSED(kind);
    return b;
}

// Kinds whose class raises Open itself. It has to agree with the Open entries in Own_Events and
// with the branches of Open_Control: a new kind with its own opening needs a place in all three.
bool Opens_Itself(Kind kind)
{
    switch (kind) {
    case Kind::TBCanvas:
    case Kind::ListBoxHeader:
    case Kind::WindowSplitter:
    case Kind::StatusBar:
    case Kind::ZnScopeBar:
    case Kind::ccNotes:
    case Kind::ColorWheel:
        return true;
    default:
        return false;
    }
}

} // namespace

// The handler owns copies of the name and the method, so it can outlive the caller's objects. The
// guard surrounds each call, not the binding.
Handler Method(const QString &where, std::function<void(Event &)> method)
{
    return [where, method = std::move(method)](Event &e) {
        Handler_Guard::Run(where, [&] { method(e); });
        return false;
    };
}

Handler Answer(const QString &where, std::function<bool(Event &)> answer)
{
    return [where, answer = std::move(answer)](Event &e) {
        return Handler_Guard::Run(
            where, [&] { return answer(e); }, false);
    };
}

// The name is checked before the handler, so an unknown event fails even when the handler is
// empty. As an example, MouseDown on a push button is not among its own events, which hold just
// Action, so it goes to the control's Widget_Events.
void Bind_Event(QWidget *control, Kind kind, const QString &event, int index, const Handler &handler)
{
    const Context context{control, event, index};
    std::map<QString, Binder> own = Own_Events(control, kind, context);
    const auto it = own.find(event);
    // The kind's own event takes precedence over a general one of the same name. Binding both
    // would report a single click twice.
    if (it != own.end()) {
        if (handler)
            it->second(handler);
        return;
    }
    // List boxes are recognised by class, so a new kind derived from ListBox needs no entry in
    // Opens_Itself.
    const bool opensItself = Opens_Itself(kind) || qobject_cast<ListBox *>(control);
    const bool generic =
        Widget_Event_Names().contains(event) || (event == QLatin1String("Open") && !opensItself);
    // For Kind::Label and the event Action the message reads "Label has no event Action".
    if (!generic)
        throw Failure(QStringLiteral("%1 has no event %2").arg(Kind_Name(kind), event));
    if (!handler)
        return;
    Widget_Events *events = Widget_Events::Of(control);
    // Set before the handler is stored, because Raise calls Make as soon as it finds a handler.
    // Each binding replaces it, so the bindings of one control should give the same index.
    events->Make = [context] { return context.Make(); };
    events->Handlers[event] = handler;
}

// Follows the classes that Own_Events gives an Open of their own; other controls are opened
// through their Widget_Events. That object exists only once a general event has been bound, so
// without one nothing is raised and no opening is recorded.
void Open_Control(QWidget *control, Kind kind)
{
    Q_UNUSED(kind);
    if (auto *tb = qobject_cast<TBCanvas *>(control))
        tb->Event_Open();
    else if (auto *lb = qobject_cast<ListBox *>(control))
        lb->Raise_Open();
    else if (auto *header = qobject_cast<ListBoxHeader *>(control))
        header->Raise_Open();
    else if (auto *splitter = qobject_cast<WindowSplitter *>(control))
        splitter->Raise_Open();
    else if (auto *bar = qobject_cast<StatusBar *>(control))
        bar->Raise_Open();
    else if (auto *scope = qobject_cast<ZnScopeBar *>(control))
        scope->Raise_Open();
    else if (auto *notes = qobject_cast<ccNotes *>(control))
        notes->Raise_Open();
    else if (auto *wheel = qobject_cast<ColorWheel *>(control))
        wheel->Raise_Open();
    else
        for (QObject *o : control->children())
            if (auto *w = dynamic_cast<Widget_Events *>(o))
                w->Raise_Open();
}

// Needs no branches by class, because Own_Events has no Close of its own: a Close handler is kept
// in the Widget_Events for list boxes and toolbars as well. A control without that object is
// passed over.
void Close_Control(QWidget *control)
{
    for (QObject *o : control->children())
        if (auto *w = dynamic_cast<Widget_Events *>(o))
            w->Raise_Close();
}

} // namespace Layout
