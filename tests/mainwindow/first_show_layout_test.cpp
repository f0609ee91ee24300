// The window's first layout is the one a resize to the same size gives: the
// controls of pages not yet shown follow the window before the splitters are
// placed, so no screen keeps its designed width until the user drags the edge.
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screens/quellix_screens.h"
#include "support/fixed_sources.h"
#include "support/test_support.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <map>

namespace {

using Places = std::map<QString, QRect>;

// Every named control's rectangle in window coordinates, shown or not.
Places Places_Of(Main_Form &form)
{
    Places places;
    QWidget *content = form.centralWidget();
    for (QWidget *w : content->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A caption strip tied to a list takes the list's place whenever it is drawn.
        if (const auto *strip = qobject_cast<ListBoxHeader *>(w); strip && strip->xParent)
            continue;
        QString name = w->objectName();
        const QVariant index = w->property("Index");
        if (index.isValid() && index.toInt() >= 0)
            name += QStringLiteral("[%1]").arg(index.toInt());
        places[name] = QRect(w->mapTo(content, QPoint(0, 0)), w->size());
    }
    return places;
}

class FirstShowLayoutTest : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        registration.reset();
    }

    Test_Support::TempDataDir data;
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 2200, 1200)}};
    Quellix_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

TEST_P(FirstShowLayoutTest, TheFirstLayoutIsTheLayoutAfterAResizeToTheSameSize)
{
    const QSize size = GetParam();
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    s.AppLeft = 0;
    s.AppTop = 0;
    s.AppWidth = size.width();
    s.AppHeight = size.height();
    s.AppMax = false;
    Main_Form &form = *Main_Form::Instance();
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(form.size(), size);
    const Places first = Places_Of(form);

    form.resize(size + QSize(40, 20));
    QApplication::processEvents();
    form.resize(size);
    QApplication::processEvents();
    const Places again = Places_Of(form);

    ASSERT_EQ(first.size(), again.size());
    int differing = 0;
    for (const auto &[name, place] : first) {
        const auto other = again.find(name);
        ASSERT_NE(other, again.end()) << name.toStdString();
        if (place != other->second && ++differing <= 20)
            ADD_FAILURE() << name.toStdString() << " first at " << place.x() << "," << place.y() << " "
                          << place.width() << "x" << place.height() << ", after a resize at "
                          << other->second.x() << "," << other->second.y() << " " << other->second.width()
                          << "x" << other->second.height();
    }
    EXPECT_EQ(differing, 0);

    // The screens without a capped pane reach the window's right side at once.
    const int limit = std::max(size.width(), 500) - 12;
    for (const char *bar : {"RosterSplitter", "PicksSplitter"})
        EXPECT_EQ(form.Need<Layout::WindowSplitter>(QString::fromLatin1(bar)).Position(), limit) << bar;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FirstShowLayoutTest,
                         ::testing::Values(QSize(1024, 740), QSize(1400, 868), QSize(1920, 1050)),
                         [](const auto &sized) {
                             return QStringLiteral("W%1").arg(sized.param.width()).toStdString();
                         });

} // namespace
