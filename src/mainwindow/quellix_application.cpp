#include "mainwindow/quellix_application.h"

#include "app/app.h"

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
        App::UnhandledException();
        return false;
    }
}
