// Test program entry: a Qt application on the offscreen platform, a private
// data folder, no keyring, and the recording message service.
#include "support/test_support.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#ifdef QUELLIX_TEST_WIDGETS
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#else
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUELLIX_NO_KEYRING", "1");
    QTemporaryDir dataDir;
    qputenv("QUELLIX_DATA_DIR", dataDir.path().toUtf8());
    TestApplication app(argc, argv);
    Messages::Install(&Test_Support::Messages());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Messages::Install(nullptr);
    return result;
}
