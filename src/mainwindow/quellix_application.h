#pragma once

#include <QtWidgets/QApplication>

// The application object: reports any failure that escaped an event handler
// with the one "Unhandled Error" message and keeps running.
class QuellixApplication : public QApplication {
public:
    QuellixApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Reports a failure that escaped the handler of event. A paint that fails
    // fails again at every repaint, and a message box opened inside a paint
    // repaints its window again: a failed paint is reported once in the run,
    // after the paint has ended.
    static void Report_Unhandled(const QEvent *event);
};
