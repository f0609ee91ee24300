#pragma once

#include "app/port.h"
#include "layout/layout_record.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace Dialogs {

// The main window as the dialogs reach it, as a port (Ports::Registration<
// Dialogs::Host>): the window installs itself while it stands. With none
// installed there is no window: dialogs open without a parent and at their
// own places, and the window's refreshes do nothing.
class Host {
public:
    virtual ~Host() = default;

    // The window dialogs are opened over and placed against; nullptr for none.
    virtual QWidget *Window() { return nullptr; }
    // The area the window's control places are measured from (below its menu bar).
    virtual QWidget *Content() { return nullptr; }
    // A control of the window by its layout record's name (and index for an
    // array member); nullptr when the window holds none.
    virtual QWidget *Pane(const QString & /*name*/, int /*index*/ = Layout::No_Index) { return nullptr; }
    template <class T> T *Pane_As(const QString &name, int index = Layout::No_Index)
    {
        return qobject_cast<T *>(Pane(name, index));
    }

    // The window's status bar shows the league's present figures.
    virtual void Update_Status_Bar() {}
    // The rosters screen's budget line shows the present figures.
    virtual void Roster_Post_Budget_Info() {}
    // The draft needs grid takes the draft grids' text size.
    virtual void Init_Draft_Needs_Grid() {}
};

// The installed window (or the do-nothing default).
inline Host &Main_Window()
{
    return Ports::Get<Host>();
}

// The window's left edge on the screen; 0 without a window.
int Main_Window_Left();

} // namespace Dialogs
