#pragma once

#include "controls/scopebar/zn_scope_bar_item.h"
#include "layout/layout_record.h"

#include <QtCore/QString>
#include <cstdint>
#include <functional>

class ListBoxGraphics;
class QPainter;
class QWidget;

namespace Layout {

// What an event of a control carries to the window method that handles it.
// Control is the control that raised it (for an array, the member, whose
// Index is set); the other fields hold the event's own arguments, each event
// using those it has: Graphics for a canvas or splitter paint, Cell_Graphics,
// Row and Column for a cell paint, X and Y for the mouse, Text for a key, a
// toolbar command, a help text or a scope-bar group, Number for a height, a
// status-bar part or a slider value, Flag for the splitter's hit test and
// paint and the scope bar's "was selected", Result for CompareRows.
struct Event {
    QWidget *Control = nullptr;
    QString Name; // the event, as "Action"
    int Index = No_Index;
    QPainter *Graphics = nullptr;
    ListBoxGraphics *Cell_Graphics = nullptr;
    int X = 0;
    int Y = 0;
    int Row = -1;
    int Column = -1;
    int Row2 = -1;
    int DeltaX = 0;
    int DeltaY = 0;
    QString Text;
    int64_t Number = 0;
    bool Flag = false;
    int *Result = nullptr;
    ZnScopeBarItemRef Item;

    template <class T> T *As() const;
};

// A window method bound to a control's event. It answers the event's result
// (whether it has dealt with a press, a key or a paint); events without a
// result ignore the answer.
using Handler = std::function<bool(Event &)>;

// A window's method as a handler. A failure that escapes it is reported once
// (Handler_Guard): as "Error in <where>" when where names the routine, else as
// the unhandled-error message. A Method lets the event go on (the handler
// answers false); an Answer says whether it dealt with the event.
Handler Method(const QString &where, std::function<void(Event &)> method);
Handler Answer(const QString &where, std::function<bool(Event &)> answer);

// Binds handler to the named event of a control of that kind. An event the kind
// does not have fails (Layout::Failure); an empty handler binds nothing.
void Bind_Event(QWidget *control, Kind kind, const QString &event, int index, const Handler &handler);

// The control's opening: raises its Open event, once.
void Open_Control(QWidget *control, Kind kind);
// The control's closing, as its window closes: raises its Close event, once.
void Close_Control(QWidget *control);

} // namespace Layout

#include <QtWidgets/QWidget>

template <class T> T *Layout::Event::As() const
{
    return qobject_cast<T *>(Control);
}
