#include "mainwindow/quellix_application.h"

#include "app/app.h"

#include <QtCore/QTimer>

namespace {

bool paintFailureReported = false;

} // namespace

QuellixApplication::QuellixApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quellix"));
    setApplicationDisplayName(QStringLiteral("Quellix"));
    setApplicationVersion(App::Version);
    setQuitOnLastWindowClosed(true);
}

bool QuellixApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Report_Unhandled(event);
        return false;
    }
}

void QuellixApplication::Report_Unhandled(const QEvent *event)
{
    if (!event || event->type() != QEvent::Paint) {
        App::UnhandledException();
        return;
    }
    if (paintFailureReported)
        return;
    paintFailureReported = true;
    QTimer::singleShot(0, qApp, [] { App::UnhandledException(); });
}
