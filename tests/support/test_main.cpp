// Test program entry: a Qt application on the offscreen platform, a private
// data folder, no keyring, the recording message service and the scripted
// pickers, and the shared state put back after every test. Started with
// "--child <name>" it runs that routine of a test instead (child_process.h).
#include "app/design_fonts.h"
#include "support/child_process.h"
#include "support/test_support.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#ifdef QUELLIX_TEST_WIDGETS
#include "controls/picture_drawing.h"

#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#else
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// Whatever a test left in the shared objects is gone before the next one.
class Reset_After_Each_Test final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { Test_Support::Reset_Shared_State(); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUELLIX_NO_KEYRING", "1");
    QTemporaryDir dataDir;
    qputenv("QUELLIX_DATA_DIR", dataDir.path().toUtf8());
    TestApplication app(argc, argv);
    Design_Fonts::Install();
    Ports::Registration<Messages::Service> messages(Test_Support::Messages());
    Ports::Registration<Dialogs::Pickers> pickers(Test_Support::Pickers());
#ifdef QUELLIX_TEST_WIDGETS
    // The widget tests draw the pictures as the program does; the core's tests
    // have no painter, and their pictures come from the files alone.
    Picture_Drawing::Drawn_Pictures pictures;
    Ports::Registration<Reference_Pictures::Painter> painter(pictures);
#endif
    if (const std::optional<int> result = Test_Support::Run_Child(argc, argv))
        return *result;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reset_After_Each_Test);
    return RUN_ALL_TESTS();
}
