#include "app/message_service.h"
#include "mainwindow/quellix_application.h"
#include "support/test_support.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPaintEvent>
#include <gtest/gtest.h>

namespace {

// A paint that throws would throw again at every repaint, and a message box
// opened from inside it repaints the window under it: one message, after the paint.
TEST(QuellixApplicationTest, FailedPaintIsReportedOnceAfterThePaintOtherFailuresEachAtOnce)
{
    Test_Support::Messages().Clear();
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QuellixApplication::Report_Unhandled(&paint);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << "nothing is shown from inside the paint";
    QCoreApplication::processEvents();
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{Messages::UnhandledText});

    QuellixApplication::Report_Unhandled(&paint);
    QCoreApplication::processEvents();
    EXPECT_EQ(Test_Support::Messages().Texts.size(), 1) << "the next repaint fails without a new message";

    QEvent key(QEvent::KeyPress);
    QuellixApplication::Report_Unhandled(&key);
    QuellixApplication::Report_Unhandled(&key);
    EXPECT_EQ(Test_Support::Messages().Texts.size(), 3) << "other failures are each reported at once";
}

} // namespace
