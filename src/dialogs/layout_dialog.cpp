/*
 * Carries a dialog from construction to closing around one Control_Set. The constructor hands the
 * set callbacks that lead to the subclass's Handler_For and Make_Own. Build therefore belongs in
 * the subclass's constructor or later: while this base is being constructed, Handler_For has no
 * body to reach.
 */
#include "dialogs/layout_dialog.h"

#include "layout/layout_controls.h"

#include <QtGui/QKeyEvent>

Layout_Dialog::Layout_Dialog(const QString &title, QSize size, QWidget *parent)
    : QDialog(parent), controls_(this, size, [this](const QString &method) { return Handler_For(method); })
{
    setWindowTitle(title);
    setModal(true);
    setFixedSize(size);
    controls_.Set_Maker(
        [this](const Layout::Record &record, QWidget *owner) { return Make_Own(record, owner); });
}

void Layout_Dialog::Let_Resize(QSize minimum)
{
    setMinimumSize(minimum);
    // setFixedSize pinned both limits in the constructor, so the maximum is lifted too, or the
    // window could not grow.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QWidget *Layout_Dialog::Control(const QString &name, int index) const
{
    return controls_.Find(name, index);
}

void Layout_Dialog::Build(std::span<const Layout::Record> records)
{
    controls_.Create(records);
    Take_Handles();
    // Only a button its record names the default one answers Return.
    for (const auto &entry : controls_.Entries())
        if (auto *button = qobject_cast<QPushButton *>(entry.Control); button && !button->isDefault())
            button->setAutoDefault(false);
    controls_.Open_All();
    Event_Open();
}

void Layout_Dialog::done(int result)
{
    // The flag is set before the call, so that a done reached from Event_Close does not run it
    // twice. Nothing resets it: a dialog object shown again would close without Event_Close.
    if (!closed_) {
        closed_ = true;
        Event_Close();
    }
    QDialog::done(result);
}

// After the dialog's own showing, which hands its focus widget the focus.
void Layout_Dialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible)
        Event_Shown();
}

bool Layout_Dialog::Has_Default_Button() const
{
    for (const auto &entry : controls_.Entries())
        if (auto *button = qobject_cast<QPushButton *>(entry.Control); button && button->isDefault())
            return true;
    return false;
}

void Layout_Dialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A cancel button that is disabled leaves Escape without effect.
        for (const auto &entry : controls_.Entries())
            if (auto *button = qobject_cast<Layout::PushButton *>(entry.Control);
                button && button->Cancel && button->isEnabled())
                button->click();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Has_Default_Button()) {
        // Nothing else answers Return: it stays in the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
