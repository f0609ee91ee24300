#pragma once

#include <QtWidgets/QApplication>

// The application object: reports any failure that escaped an event handler
// with the one "Unhandled Error" message and keeps running.
class QuellixApplication : public QApplication {
public:
    QuellixApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
