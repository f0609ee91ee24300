// The progress window of work on the interface's thread, and the message boxes
// shown while it runs.
#include "dialogs/progress_window.h"

#include "support/box_user.h"

#include <QtCore/QThread>
#include <QtGui/QCloseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// A step of work that has run past the wait.
void Work_A_Moment()
{
    QThread::msleep(Progress_Window::Show_After_Ms + 100);
}

// The window shows only after its wait, and stays through Escape and its close box.
TEST(ProgressWindowTest, ShowsAfterItsWaitAndStaysUntilTheWorkEnds)
{
    QWidget main;
    main.show();
    {
        Progress_Window progress(QStringLiteral("Work"), QStringLiteral("Working..."), &main);
        progress.Set_Value(10);
        EXPECT_FALSE(progress.isVisible()) << "a quick step shows nothing";
        Work_A_Moment();
        progress.Set_Value(20);
        ASSERT_TRUE(progress.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &progress);
        EXPECT_EQ(progress.Value(), 20);
        QTest::keyClick(&progress, Qt::Key_Escape);
        EXPECT_FALSE(progress.close());
        EXPECT_TRUE(progress.isVisible());
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A message of the work, a plain one or a question, is shown alone: the
// window goes aside while its box is up and its OK answers it; the work's
// next step brings the window back.
TEST(ProgressWindowTest, AMessageOfTheWorkShowsWithoutTheWindow)
{
    QWidget main;
    main.show();
    const std::function<void()> messages[] = {
        [] { MessageBoxService().Show(QStringLiteral("Told"), QString(), Messages::Icon::Note); },
        [] {
            Messages::Question question;
            question.Message = QStringLiteral("Go on?");
            question.ActionCaption = QStringLiteral("Yes");
            question.CancelCaption = QStringLiteral("No");
            EXPECT_EQ(MessageBoxService().Ask(question), Messages::AnswerAction);
        },
    };
    for (const auto &message : messages) {
        Progress_Window progress(QStringLiteral("Work"), QStringLiteral("Working..."), &main);
        Work_A_Moment();
        progress.Set_Value(30);
        ASSERT_TRUE(progress.isVisible());
        Test_Support::Box_User user;
        message();
        EXPECT_FALSE(user.Stuck);
        EXPECT_FALSE(user.Modal_Over_Box);
        EXPECT_FALSE(progress.isVisible());
        progress.Set_Value(40);
        EXPECT_TRUE(progress.isVisible()) << "back once the box is gone";
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
