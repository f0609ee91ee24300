#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "mainwindow/display_screens.h"
#include "mainwindow/main_form.h"
#include "support/test_support.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <gtest/gtest.h>

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        const QVector<QRect> screens{QRect(0, 0, 1600, 1000)};
        Utility_Functions::Set_Screen_Source([screens] { return screens; });
        Display_Screens::Set_Available_Source([screens] { return screens; });
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        Utility_Functions::Set_Screen_Source({});
        Display_Screens::Set_Available_Source({});
    }

    QVariant Stored(const QString &key)
    {
        return Global_Module::SettingsDB->Scalar(
            QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {key});
    }

    Test_Support::TempDataDir data;
};

TEST_F(MainFormTest, MenusHoldTheirItemsInOrder)
{
    Main_Form *form = Main_Form::Instance();
    EXPECT_EQ(Main_Form::Instance(), form) << "one instance";
    QStringList file;
    for (QAction *a : form->File_Menu()->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, QStringList({QStringLiteral("Leagues"), QStringLiteral("Move to Screen 1"),
                                 QStringLiteral("-"), QStringLiteral("Quit")}));
    EXPECT_TRUE(form->Help_Menu()->actions().isEmpty());
    EXPECT_TRUE(form->Zoom_Action()->isEnabled());
    EXPECT_TRUE(form->FileLeagues());
}

TEST_F(MainFormTest, OpensAtTheSavedGeometryAndSavesItOnClosing)
{
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    s.AppLeft = 30;
    s.AppTop = 40;
    s.AppWidth = 900;
    s.AppHeight = 700;
    Main_Form *form = Main_Form::Instance();
    EXPECT_EQ(form->geometry(), QRect(30, 40, 900, 700));
    form->setGeometry(50, 60, 1000, 720);
    Global_Module::League_Info->Draft_Grid_Type = 6;
    s.RosterSplitter = 450;
    form->close();
    EXPECT_FALSE(Global_Module::SettingsDB->IsOpen()) << "closing closes the settings database";
    Db::Database db;
    ASSERT_TRUE(db.Open(Setup_Module::Settings_Database_Path()));
    auto stored = [&db](const char *key) {
        return db.Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"),
                         {QString::fromLatin1(key)});
    };
    EXPECT_EQ(stored("AppLeft").toInt(), 50);
    EXPECT_EQ(stored("AppTop").toInt(), 60);
    EXPECT_EQ(stored("AppWidth").toInt(), 1000);
    EXPECT_EQ(stored("AppHeight").toInt(), 720);
    EXPECT_EQ(stored("AppMax").toString(), QStringLiteral("0"));
    EXPECT_EQ(stored("DraftView").toInt(), 1) << "a view other than 1 or 9 is saved as 1";
    EXPECT_EQ(stored("RosterSplitter").toInt(), 500);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(MainFormTest, ClosingWithoutASettingsConnectionWritesNothingAndSaysNothing)
{
    // The settings file could not be opened at start-up: the user has been told once.
    Global_Module::SettingsDB->Close();
    Test_Support::Messages().Clear();
    Main_Form *form = Main_Form::Instance();
    form->setGeometry(50, 60, 1000, 720);
    form->close();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
    EXPECT_EQ(Variables_Module::Program_Settings->AppWidth, 1000) << "the window's place is still taken";
}

TEST_F(MainFormTest, MoveToScreenOneFitsTheUsableArea)
{
    Main_Form *form = Main_Form::Instance();
    Variables_Module::Program_Settings->ScalingFactor = 1.0;
    form->FileZoom();
    const QRect available = Utility_Functions::Available_Rect_Of_Main_Screen();
    EXPECT_EQ(form->geometry().left(), available.left());
    EXPECT_EQ(form->geometry().width(), available.width());
}

} // namespace
