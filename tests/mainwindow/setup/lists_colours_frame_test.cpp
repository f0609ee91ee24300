/*
 * Exercises the lists page, the colours page and the toolbar frame that switches between setup
 * pages. Edits enter through cells, sliders and buttons, and are then looked for in the database
 * and in the other widgets that repeat the value. List names belong to the league's tables, while
 * colours go to a separate settings database reached through Global_Module::SettingsDB. The
 * fixtures open a league before a page is shown, and the frame tests switch pages themselves to
 * see what is prepared again and what is left alone.
 */
#include "setup_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "controls/tb_button.h"
#include "controls/tb_canvas.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class Lists_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolLists");
        // The mode bar and the rosters' option bar as their screens lay them out.
        auto &filter = Get<ListBox>("Draft_Filter_Grid");
        // Flag names are copied into rows 0 and 1 of this bar, as far as column 8, and a roster
        // flag into column 24 of the options bar. The cells must exist before a name is edited.
        filter.SetColumnCount(9);
        filter.AddRow();
        filter.AddRow();
        auto &options = Get<ListBox>("LRG_Options");
        options.SetColumnCount(26);
        options.AddRow();
    }
    QString Name(const char *table, int index) const
    {
        // The contracts table keeps its names in a column of its own, the flag tables in List. The
        // conversion to std::string makes this a comparison of text; two char pointers would be
        // compared by address.
        const char *column = std::string(table) == "Contracts" ? "Contract" : "List";
        return Stored(QStringLiteral("SELECT %1 FROM %2 WHERE MyIndex = %3").arg(column, table).arg(index))
            .toString();
    }
};

TEST_F(Lists_Page, FillShowsTheThreeLists)
{
    auto &flags = Get<ListBoxPlus>("Flags_Grid");
    EXPECT_EQ(flags.Cell(0, 2), QStringLiteral("Flag 1"));
    EXPECT_EQ(flags.Cell(8, 1), QStringLiteral("9"));
    // The tenth flag is numbered 0 and not 10, following 1 to 9 in the rows above.
    EXPECT_EQ(flags.Cell(9, 1), QStringLiteral("0"));
    EXPECT_EQ(Get<ListBoxPlus>("Contract_Grid").Cell(0, 1), League().Contracts[1]);
    EXPECT_EQ(Get<ListBoxPlus>("Roster_Flags_Grid").Cell(2, 1), QStringLiteral("3"));
}

TEST_F(Lists_Page, ContractsKeepToTheirCharactersAndLength)
{
    auto &contracts = Get<ListBoxPlus>("Contract_Grid");
    // The exclamation mark is dropped and does not use up any length: of A, B, 1 and 2 the first
    // three remain, giving AB1. Row 4 is stored under MyIndex 5.
    Type_Into_Cell(contracts, 4, 1, QStringLiteral("A!B12"));
    EXPECT_EQ(Name("Contracts", 5), QStringLiteral("AB1"));
    EXPECT_EQ(League().Contracts[5], QStringLiteral("AB1"));
    // Notes lose the blanks at both ends but keep the one between the words.
    Type_Into_Cell(contracts, 4, 2, QStringLiteral(" two years "));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Notes FROM Contracts WHERE MyIndex = 5")).toString(),
              QStringLiteral("two years"));
    EXPECT_EQ(contracts.Cell(4, 2), QStringLiteral("two years"));
}

// Flag names are stored as they stand, apostrophes and semicolons included,
// and copied into every caption that shows them.
TEST_F(Lists_Page, FlagNamesAreStoredIntactAndShownEverywhere)
{
    auto &flags = Get<ListBoxPlus>("Flags_Grid");
    auto &filter = Get<ListBox>("Draft_Filter_Grid");
    // Row + 1 is both the flag's MyIndex and the index of its User_Flag button. The filter
    // position shows how the bar wraps: flag 5 is at (0, 8), flag 6 starts again at (1, 4) and
    // flag 10 is at (1, 8).
    struct Case {
        int Row;
        QString Name;
        int Filter_Row;
        int Filter_Column;
    };
    const Case cases[] = {
        {4, QStringLiteral("O'Brien; x"), 0, 8},
        {5, QStringLiteral("Sleeper"), 1, 4},
        {9, QStringLiteral("Hurt'; --"), 1, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Row);
        Put_Into_Cell(flags, c.Row, 2, c.Name);
        EXPECT_EQ(Name("System_Flag_Names", c.Row + 1), c.Name);
        EXPECT_EQ(Get<QAbstractButton>("User_Flag", c.Row + 1).text(), c.Name);
        EXPECT_EQ(filter.Cell(c.Filter_Row, c.Filter_Column), c.Name);
    }
    // Quotes and semicolons in a name must stay data: after the three stores the table still has
    // its ten rows.
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM System_Flag_Names")).toLongLong(), 10);
    // Thirteen characters are typed and twelve kept, so the final 7 is lost. The exclamation mark,
    // dropped from a contract name, is allowed here.
    Type_Into_Cell(flags, 0, 2, QStringLiteral("!Star#1234567"));
    EXPECT_EQ(Name("System_Flag_Names", 1), QStringLiteral("!Star#123456"));

    auto &roster = Get<ListBoxPlus>("Roster_Flags_Grid");
    Put_Into_Cell(roster, 1, 2, QStringLiteral("Trade'able;"));
    EXPECT_EQ(Name("Roster_Flags", 2), QStringLiteral("Trade'able;"));
    EXPECT_EQ(Get<ListBox>("LRG_Options").Cell(0, 24), QStringLiteral("Trade'able;"));
}

TEST_F(Lists_Page, ARefusedNameShowsTheStoredOneAgain)
{
    auto &flags = Get<ListBoxPlus>("Flags_Grid");
    // The editor accepts the new name before the store fails, so the cell has to be set back to
    // the stored one, and the button must still agree with the database.
    Refuse_Updates(QStringLiteral("System_Flag_Names"));
    Type_Into_Cell(flags, 2, 2, QStringLiteral("Injured"));
    EXPECT_EQ(flags.Cell(2, 2), QStringLiteral("Flag 3"));
    EXPECT_EQ(Get<QAbstractButton>("User_Flag", 3).text(), Name("System_Flag_Names", 3));
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.Flags_Grid.CellAction")));

    Refuse_Updates(QStringLiteral("Contracts"));
    // Memory and table are both compared with the name held before the edit, so a change that
    // reached only one of them is caught.
    const QString before = League().Contracts[2];
    Type_Into_Cell(Get<ListBoxPlus>("Contract_Grid"), 1, 1, QStringLiteral("ZZ"));
    EXPECT_EQ(League().Contracts[2], before);
    EXPECT_EQ(Name("Contracts", 2), before);
}

TEST_F(Lists_Page, TheNumberColumnsTakeNoClick)
{
    auto &flags = Get<ListBoxPlus>("Flags_Grid");
    // Selecting row 0 first gives the ignored click something to leave unchanged: a click in
    // column 1 of row 4 keeps 0, one in column 2 moves the selection to 4.
    flags.SetListIndex(0);
    Click_Cell(flags, 4, 1);
    EXPECT_EQ(flags.ListIndex(), 0);
    Click_Cell(flags, 4, 2);
    EXPECT_EQ(flags.ListIndex(), 4);
}

class Colours_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolColors");
        grid = &Get<ListBox>("Color_Grid");
    }
    QString Stored_Setting(const char *key) const
    {
        // Reads through the settings connection, as AllSettings is not one of the league's tables.
        // The key is bound as a parameter and not pasted into the text.
        return Global_Module::SettingsDB
            ->Scalar(QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"),
                     {QString::fromLatin1(key)})
            .toString();
    }
    // The colour the form itself holds, which is what the sliders and the sample rectangle have to
    // agree with.
    Colour Held() const { return form->mColorSelection; }
    void Slide(const char *slider, int value) { Get<QSlider>(slider).setValue(value); }

    ListBox *grid = nullptr;
};

TEST_F(Colours_Page, AClickOnARowLoadsItsColourEverywhere)
{
    const Colour tier3 = Program_Settings().Tier_Colors[3];
    // Row 11 belongs to tier 3, and row 12 is used for tier 4 further down, so these tiers sit at
    // their number plus 8.
    Click_Cell(*grid, 11, 0);
    EXPECT_EQ(Get<QSlider>("sldRed").value(), tier3.Red());
    EXPECT_EQ(Get<QSlider>("sldGreen").value(), tier3.Green());
    EXPECT_EQ(Get<QSlider>("sldBlue").value(), tier3.Blue());
    EXPECT_EQ(Get<QLabel>("lblBlue").text(), QString::number(tier3.Blue()));
    EXPECT_EQ(Get<Layout::Rectangle>("rctSelectedColor").FillColor(), tier3);
    EXPECT_EQ(Held(), tier3);

    // Moving one slider replaces only its own part of the held colour: green becomes 17 while red
    // and blue remain those of tier 3.
    Slide("sldGreen", 17);
    EXPECT_EQ(Held(), Colour(tier3.Red(), 17, tier3.Blue()));
    EXPECT_EQ(Get<Layout::Rectangle>("rctSelectedColor").FillColor(), Held());
    EXPECT_EQ(Get<QLabel>("lblGreen").text(), QStringLiteral("17"));
}

// "Set" stores the held colour as "&c" and six hexadecimal digits and puts it
// in force; a store refused leaves everything as it was.
TEST_F(Colours_Page, SetStoresTheColourAndPutsItInForce)
{
    Click_Cell(*grid, 18, 3);
    Get<QPushButton>("btnSetColor").click();
    // Compared in capitals, so the letter case of the prefix and the digits is left open.
    EXPECT_EQ(Stored_Setting("FocusColor").toUpper(), QStringLiteral("&C1B84E5"));
    EXPECT_EQ(Get<ListBoxEditor>("Player_Grid").FocusColor, Colour(0x1B84E5));
    EXPECT_EQ(Program_Settings().FocusColor, Colour(0x1B84E5));

    Click_Cell(*grid, 0, 0);
    // Red 10, green 255 and blue 0 become 0A, FF and 00. The values cover both ends of the range
    // and the leading zero that keeps the text at six digits.
    Slide("sldRed", 10);
    Slide("sldGreen", 255);
    Slide("sldBlue", 0);
    Get<QPushButton>("btnSetColor").click();
    EXPECT_EQ(Stored_Setting("BackgroundColor").toUpper(), QStringLiteral("&C0AFF00"));
    EXPECT_EQ(Program_Settings().Background, Colour(0x0AFF00));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(10, 255, 0));

    // The trigger has to be created on the settings connection, where the colour is written; being
    // temporary, it disappears with that connection.
    ASSERT_TRUE(Global_Module::SettingsDB->Execute(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON AllSettings BEGIN SELECT RAISE(ABORT, 'no'); END")));
    Click_Cell(*grid, 12, 3);
    Get<QPushButton>("btnSetColor").click();
    EXPECT_NE(Program_Settings().Tier_Colors[4], Colour(0xD6DAFB));
    // The full list is compared, so the two successful stores before this one must not have left a
    // message.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("DB Error in Setup_Module.Save_Single_Setting_Value")});
}

TEST_F(Colours_Page, ReopeningThePageShowsTheBackground)
{
    // Moves the selection and the held colour away from the background, so that the return to row
    // 0 below is the work of reopening the page.
    Click_Cell(*grid, 13, 0);
    Show_Page("ToolTeams");
    Show_Page("ToolColors");
    EXPECT_EQ(grid->ListIndex(), 0);
    EXPECT_EQ(Held(), Program_Settings().Background);
    EXPECT_EQ(Get<Layout::Rectangle>("rctSelectedColor").FillColor(), Program_Settings().Background);
}

class Setup_Frame : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
    }
    int Page() { return Get<Layout::PagePanel>("SetupPagePanel").Value(); }
};

TEST_F(Setup_Frame, TheToolbarShowsEachPage)
{
    auto &toolbar = Get<TBCanvas>("Setup_Toolbar");
    QStringList keys;
    for (const auto &button : toolbar.Button)
        keys << button->Name();
    EXPECT_EQ(keys, (QStringList{"ToolTeams", "ToolNBAPool", "ToolPositions", "ToolStats", "ToolSettings",
                                 "ToolAuctions", "ToolLists", "ToolColors"}));
    // A null Focus means that the focus is not checked for that page.
    struct Case {
        const char *Key;
        int Page;
        const char *Focus;
    };
    // The lower-case key shows that case is ignored when a page is looked up. The unknown key
    // comes after ToolTeams, so page 0 is already showing when it is tried.
    const Case cases[] = {
        {"ToolNBAPool", 1, nullptr},
        {"toolpositions", 2, "Positions_Grid"},
        {"ToolStats", 3, "Stat_Category_Grid"},
        {"ToolSettings", 5, "Defaults_Grid"},
        {"ToolAuctions", 6, nullptr},
        {"ToolLists", 7, "Contract_Grid"},
        {"ToolColors", 8, "Color_Grid"},
        {"ToolTeams", 0, "League_Team_Grid"},
        {"ToolNothing", 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Key);
        Show_Page(c.Key);
        EXPECT_EQ(Page(), c.Page);
        if (c.Focus) {
            EXPECT_EQ(QApplication::focusWidget(), &Get<QWidget>(c.Focus));
        }
    }
    // This setting does not follow the visible page: it is still 3, the number of the ToolStats
    // page, although the run ended on page 0.
    EXPECT_EQ(Program_Settings().ActiveSetupPanel, 3) << "it stays once the categories were shown";
}

// The pool is filled again each time its page is chosen, not while it stays shown.
TEST_F(Setup_Frame, ThePageShownIsNotPreparedAgain)
{
    auto &pool = Get<ListBox>("NBA_Pool_Grid");
    Show_Page("ToolNBAPool");
    // Changes the table behind the screen's back. The box then tells whether the grid was filled
    // again: still checked after choosing the same page, unchecked after leaving and coming back.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = 0 WHERE NBA_Index = 1")));
    Show_Page("ToolNBAPool");
    EXPECT_TRUE(pool.CellCheck(0, 0));
    Show_Page("ToolTeams");
    Show_Page("ToolNBAPool");
    EXPECT_FALSE(pool.CellCheck(0, 0));
}

// The league screen's "Check Database" shows the integrity report of the loaded league.
TEST_F(Setup_Frame, CheckDatabaseShowsTheIntegrityReport)
{
    QString title;
    QString report;
    // Queued before the click because the click does not return while the modal dialog is open;
    // the dialog's own event loop runs this function. It must close the dialog, or the test would
    // hang. The captured strings outlive it, as the checks come after the click.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            report = modal->findChild<QPlainTextEdit *>(QStringLiteral("txtIntegrity"))->toPlainText();
            modal->close();
        }
    });
    auto &check = Get<QPushButton>("btnCorrectNames");
    // A disabled button ignores click(), so it is enabled by hand.
    check.setEnabled(true);
    check.click();
    EXPECT_EQ(title, QStringLiteral(" Check Database Integrity"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Players:  6\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Settings Table Check:  1")));
}

TEST_F(Setup_Frame, TheBackdropTakesTheBackgroundColour)
{
    form->Program_Panel()->SetValue(4);
    // Pending events are handled before the picture is taken, so that the panel switch has taken
    // effect.
    QApplication::processEvents();
    const QImage shot = Get<QWidget>("BackCanvasSetup").grab().toImage();
    // A pixel carries its opacity in the top byte. The mask removes it, so 0xFF1B84E5 would be
    // compared as 0x1B84E5.
    EXPECT_EQ(Colour(shot.pixel(5, 5) & 0xFFFFFFu), Program_Settings().Background);
    EXPECT_EQ(Get<Layout::Rectangle>("Setup_Rect", 3).FillColor(), Colour(0xD2D2D2));
}

} // namespace
