/*
 * Accepts Escape, Return and Enter without acting, so that QDialog's own handling never sees them.
 */
#include "dialogs/modal_dialog.h"

#include <QtGui/QKeyEvent>

void Modal_Dialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
