// The rosters palette's four display switches over a loaded league.
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "dialogs/option_palettes.h"
#include "mainwindow/main_form_screens.h"
#include "support/loaded_league.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The three grid routines a switch may run, written down in order; the one
// named in Fail_On throws.
class Grid_Routines final : public Main_Form_Screens {
public:
    QStringList Calls;
    QString Fail_On;
    void Setup_Roster_Grid() override { Call(QStringLiteral("Setup_Roster_Grid")); }
    void Fill_Roster_Grid() override { Call(QStringLiteral("Fill_Roster_Grid")); }
    void Setup_Picks_Grid() override { Call(QStringLiteral("Setup_Picks_Grid")); }

private:
    void Call(const QString &name)
    {
        Calls << name;
        if (name == Fail_On)
            throw std::runtime_error("refused");
    }
};

struct Switch_Case {
    const char *Box;
    const char *Caption;
    bool LeagueClass::*Field;
    const char *Column;
    QStringList Rebuilds; // what turning it on or off runs at once
};

const QStringList Rebuild = {QStringLiteral("Setup_Roster_Grid"), QStringLiteral("Fill_Roster_Grid"),
                             QStringLiteral("Setup_Picks_Grid")};

const Switch_Case Switches[] = {
    {"chkRosterSpacing", "All Teams on 1 Screen", &LeagueClass::Roster_Grid_Spacing, "Roster_Grid_Spacing",
     Rebuild},
    {"chkRosterShowPositions",
     "Show Multi-Positions",
     &LeagueClass::Roster_Show_Positions,
     "Roster_Show_Positions",
     {}},
    {"chkRosterShowDL",
     "Show IA and SUS Flags",
     &LeagueClass::Roster_Show_DL_Flags,
     "Roster_Show_DL_Flags",
     {}},
    {"chkRosterShowAAA",
     "Show Demoted Flags",
     &LeagueClass::Roster_Show_AAA_Flags,
     "Roster_Show_AAA_Flags",
     {}},
};

class Roster_Palette : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
    }
    // Every switch on or off, in the league file and in League_Info.
    void Set_All(bool on)
    {
        for (const Switch_Case &s : Switches) {
            ASSERT_TRUE(Shared().Execute(
                QStringLiteral("UPDATE LeagueDB.Settings SET %1 = ?").arg(QLatin1String(s.Column)),
                {int(on)}));
            League().*s.Field = on;
        }
    }
    static QString Stored(const Switch_Case &s)
    {
        return Shared()
            .Scalar(QStringLiteral("SELECT %1 FROM LeagueDB.Settings").arg(QLatin1String(s.Column)))
            .toString();
    }
    // The palette as the toolbar opens it: the guard set until it is shown.
    std::unique_ptr<Options_Roster> Open()
    {
        Variables_Module::Program_Settings->isInitializing = true;
        auto palette = std::make_unique<Options_Roster>();
        palette->show();
        QApplication::processEvents();
        return palette;
    }

    Grid_Routines screens;
    Ports::Registration<Main_Form_Screens> installed{screens};
};

// Each switch stores its own column and field, leaves the other three alone,
// and only "All Teams on 1 Screen" rebuilds the grids at once.
TEST_F(Roster_Palette, EachSwitchSavesItsOwnSettingAtOnce)
{
    for (const Switch_Case &s : Switches) {
        Set_All(false);
        std::unique_ptr<Options_Roster> palette = Open();
        QCheckBox &box = palette->Switch(QLatin1String(s.Box));
        EXPECT_EQ(box.text(), QLatin1String(s.Caption));
        EXPECT_FALSE(box.isChecked()) << s.Box;
        for (bool on : {true, false}) {
            screens.Calls.clear();
            box.click();
            EXPECT_EQ(box.isChecked(), on) << s.Box;
            EXPECT_EQ(League().*s.Field, on) << s.Box;
            EXPECT_EQ(Stored(s), on ? QStringLiteral("1") : QStringLiteral("0")) << s.Box;
            for (const Switch_Case &other : Switches) {
                if (&other == &s)
                    continue;
                EXPECT_FALSE(League().*other.Field) << s.Box << " changed " << other.Box;
                EXPECT_EQ(Stored(other), QStringLiteral("0")) << s.Box << " changed " << other.Column;
            }
            EXPECT_EQ(screens.Calls, s.Rebuilds) << s.Box;
        }
        palette->Close_Button().click();
    }
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'|').toStdString();
}

// Opening shows what is stored and changes nothing; a change that arrives
// while the guard is still set changes nothing either.
TEST_F(Roster_Palette, OpeningShowsTheStoredSwitchesAndSavesNothing)
{
    Set_All(true);
    std::unique_ptr<Options_Roster> palette = Open();
    for (const Switch_Case &s : Switches) {
        EXPECT_TRUE(palette->Switch(QLatin1String(s.Box)).isChecked()) << s.Box;
        EXPECT_EQ(Stored(s), QStringLiteral("1")) << s.Box;
    }
    EXPECT_TRUE(screens.Calls.isEmpty()) << screens.Calls.join(u'|').toStdString();

    Variables_Module::Program_Settings->isInitializing = true;
    for (const Switch_Case &s : Switches) {
        palette->Switch(QLatin1String(s.Box)).click();
        EXPECT_TRUE(League().*s.Field) << s.Box;
        EXPECT_EQ(Stored(s), QStringLiteral("1")) << s.Box;
    }
    EXPECT_TRUE(screens.Calls.isEmpty()) << screens.Calls.join(u'|').toStdString();
    Variables_Module::Program_Settings->isInitializing = false;
}

// A refused write puts the box back and rebuilds nothing.
TEST_F(Roster_Palette, ARefusedSaveKeepsTheSwitchAsStored)
{
    Set_All(false);
    ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TRIGGER LeagueDB.Refuse BEFORE UPDATE ON Settings "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    std::unique_ptr<Options_Roster> palette = Open();
    for (const Switch_Case &s : Switches) {
        Test_Support::Messages().Clear();
        QCheckBox &box = palette->Switch(QLatin1String(s.Box));
        box.click();
        EXPECT_FALSE(box.isChecked()) << s.Box;
        EXPECT_FALSE(League().*s.Field) << s.Box;
        EXPECT_EQ(Stored(s), QStringLiteral("0")) << s.Box;
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in Global_Module.Save_League_Setting")})
            << s.Box;
    }
    EXPECT_TRUE(screens.Calls.isEmpty()) << screens.Calls.join(u'|').toStdString();
}

// A failing step of "All Teams on 1 Screen" is reported under the switch's
// name; the steps after it are skipped, what was done before it stays.
TEST_F(Roster_Palette, AFailedRebuildIsReportedAndSkipsTheStepsAfterIt)
{
    const Switch_Case &spacing = Switches[0];
    for (qsizetype failing = 0; failing < Rebuild.size(); ++failing) {
        Set_All(false);
        std::unique_ptr<Options_Roster> palette = Open();
        Test_Support::Messages().Clear();
        screens.Calls.clear();
        screens.Fail_On = Rebuild[failing];
        palette->Switch(QLatin1String(spacing.Box)).click();
        EXPECT_EQ(screens.Calls, Rebuild.mid(0, failing + 1)) << screens.Fail_On.toStdString();
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Options_Roster.chkRosterSpacing.Action")})
            << screens.Fail_On.toStdString();
        EXPECT_TRUE(League().*spacing.Field) << screens.Fail_On.toStdString();
        EXPECT_EQ(Stored(spacing), QStringLiteral("1")) << screens.Fail_On.toStdString();
        EXPECT_TRUE(palette->isVisible()) << screens.Fail_On.toStdString();
        palette->Close_Button().click();
    }
    screens.Fail_On.clear();
}

} // namespace
