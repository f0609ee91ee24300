#include "mainwindow/quellix_application.h"

#include "app/app.h"
#include "app/design_fonts.h"
#include "app/handler_guard.h"

namespace {

// Paints the handlers did not guard themselves: one report in the run.
Handler_Guard::Paint_Failure unguardedPaint;

} // namespace

QuellixApplication::QuellixApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quellix"));
    // No display name: the platform would append it to every window's title.
    setApplicationVersion(App::Version);
    setQuitOnLastWindowClosed(true);
    Design_Fonts::Install();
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
    if (event && event->type() == QEvent::Paint)
        unguardedPaint.Report();
    else
        Handler_Guard::Report(QString());
}
