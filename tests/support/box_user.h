#pragma once

// For widget tests only: messages shown as the program shows them, in a
// modal box (Boxed_Messages), and a user in front of the screen who answers
// them (Box_User).

#include "dialogs/message_box_service.h"
#include "support/test_support.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace Test_Support {

// Shows every message in the GUI's modal box and keeps its text; questions
// are answered from the recorder's queue (Messages()).
class Boxed_Messages final : public Messages::Service {
public:
    void Show(const QString &text, const QString &title, Messages::Icon icon) override
    {
        Shown << text;
        MessageBoxService().Show(text, title, icon);
    }
    int64_t Ask(const Messages::Question &question) override
    {
        return Test_Support::Messages().Ask(question);
    }
    QStringList Shown;
};

// Once a message box has been up for longer than a progress window waits
// before it shows, presses Return on whatever window is in front, as a user
// would. Notes any other modal window shown while a box is, and a box that
// Return did not close within seconds (then closed, for the test to go on).
// `While_Box` runs at each look while a box is up.
class Box_User {
public:
    Box_User()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(50);
    }
    bool Stuck = false;
    bool Modal_Over_Box = false;
    std::function<void()> While_Box;

private:
    void Look()
    {
        QMessageBox *box = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<QMessageBox *>(window); shown && shown->isVisible())
                box = shown;
        if (!box) {
            up_.invalidate();
            return;
        }
        if (While_Box)
            While_Box();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != box && window->isVisible() && window->isModal())
                Modal_Over_Box = true;
        if (!up_.isValid())
            up_.start();
        if (up_.elapsed() < 800)
            return;
        if (QWidget *front = QApplication::activeModalWidget())
            QTest::keyClick(front, Qt::Key_Return);
        if (box->isVisible() && up_.elapsed() > 4000) {
            Stuck = true;
            box->done(0);
        }
    }
    QTimer timer_;
    QElapsedTimer up_;
};

} // namespace Test_Support
