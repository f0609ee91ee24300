#pragma once

#include "layout/control_set.h"

#include <QtWidgets/QDialog>
#include <span>
#include <stdexcept>

// A modal dialog laid out from layout records, as the main window is: one
// Control_Set makes its controls and binds their events to the handlers the
// subclass names. A subclass makes its window with Build: the controls are
// created (a record of kind Own by the subclass's Make_Own), the subclass takes
// its typed handles to them (Take_Handles), each control's Open runs, then the
// window's own Event_Open. Event_Close runs whichever way the window closes.
//
// No button is pressed by Escape or Return unless its record makes it the
// cancel (Cancel=true) or the default (Default=true) button; without one the
// key ends in the window.
class Layout_Dialog : public QDialog {
    Q_OBJECT

public:
    QWidget *Control(const QString &name, int index = Layout::No_Index) const;
    template <class T> T *Get(const QString &name, int index = Layout::No_Index) const
    {
        return qobject_cast<T *>(Control(name, index));
    }
    // As Get, for a routine that cannot go on without the control.
    template <class T> T &Need(const QString &name, int index = Layout::No_Index) const
    {
        if (T *control = Get<T>(name, index))
            return *control;
        throw std::runtime_error("the dialog has no control " + name.toStdString());
    }
    Layout::Control_Set &Controls() { return controls_; }

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    Layout_Dialog(const QString &title, QSize size, QWidget *parent = nullptr);

    // The window can be resized down to minimum; its controls follow their anchors.
    void Let_Resize(QSize minimum);
    void Build(std::span<const Layout::Record> records);
    // The subclass's own control for a record; nullptr for the kind's control.
    virtual QWidget *Make_Own(const Layout::Record & /*record*/, QWidget * /*parent*/) { return nullptr; }
    // Every control exists: the subclass keeps its typed handles to them.
    virtual void Take_Handles() {}
    // The window method of a control's event ("btnSave_Action"); empty for none.
    virtual Layout::Handler Handler_For(const QString &method) = 0;
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // The window is on screen and has given its focus widget the focus.
    virtual void Event_Shown() {}

    void keyPressEvent(QKeyEvent *event) override;

private:
    bool Has_Default_Button() const;

    Layout::Control_Set controls_;
    bool closed_ = false;
};
