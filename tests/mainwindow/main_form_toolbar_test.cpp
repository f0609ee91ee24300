/*
 * Checks the main toolbar: its items, which of them answer, and what a command does to the page on
 * view, the screens' contents, the flags, the splitter lock and the highlighted item. Most tests
 * pass a command's key straight to mainToolBar_Action and then compare the page number and the
 * calls recorded in `screens`. Global values such as Draft_Grid_Type choose between refresh steps,
 * so they are set before the command is sent. As no click takes place on that path, tests that
 * depend on the highlight set it first with SetInitialValue.
 */
#include "main_form_fixture.h"
#include "app/program_settings_class.h"
#include "data/db/database.h"
#include "data/league_class.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_plus.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Adds to the window fixture a starting point for commands and two short ways to the values that
// nearly all the tests look at.
class MainToolbarTest : public MainFormFixture {
protected:
    // Opens the window and switches the items on as if a league were loaded, though none is. The
    // calls and messages are emptied last, so a test sees nothing of the opening or of the
    // switching itself.
    Main_Form &Opened()
    {
        Main_Form &form = Open();
        form.Set_ToolBar_Buttons(true);
        screens.Take();
        Test_Support::Messages().Clear();
        return form;
    }
    // The toolbar belongs to the window, so the reference is good for as long as that window
    // exists.
    TBCanvas &Toolbar(Main_Form &form) { return *form.mainToolBar(); }
    // Number of the page on view in the main panel. The window opens on 2, the league screen,
    // which is also where ToolHome leads.
    int Page(Main_Form &form) { return form.Program_Panel()->Value(); }
};

// Uses Open() and not Opened(), because the state straight after the opening is what counts. Other
// tests here address items by these positions, among them 9 for trade, 16 for revalue, 17 for
// layout and 18 for options, so a moved item has to be followed there as well.
TEST_F(MainToolbarTest, HoldsItsItemsInTheirPositionsWithHomeSelected)
{
    Main_Form &form = Open();
    const TBCanvas &toolbar = Toolbar(form);
    ASSERT_EQ(toolbar.Count(), 21);
    QStringList names;
    for (const auto &b : toolbar.Button)
        names << b->Name();
    EXPECT_EQ(
        names,
        QStringList({"ToolHome",    "-",         "ToolEditor", "ToolTotals", "ToolRosters",     "ToolDraft",
                     "ToolPicks",   "-",         "ToolSetup",  "ToolTrade",  "ToolTovelImport", "ToolValue",
                     "ToolReports", "ToolTools", "ToolTools",  "-",          "ToolReValue",     "ToolLayout",
                     "ToolOptions", "ToolHelp",  "ToolQuit"}));
    EXPECT_EQ(toolbar.Button[10]->Caption, QStringLiteral("Import"));
    EXPECT_EQ(toolbar.Button[14]->Caption, QStringLiteral("Tools"));
    // Two items carry the name ToolTools, at 13 and 14, and just the first is in view. A search by
    // name alone would not tell them apart, so the positions are used.
    EXPECT_TRUE(toolbar.Button[13]->Visible);
    EXPECT_FALSE(toolbar.Button[14]->Visible);
    for (const auto &b : toolbar.Button)
        EXPECT_TRUE(b->HelpTag.isEmpty()) << b->Name().toStdString();
    EXPECT_FALSE(toolbar.Button[0]->Icon.isNull()) << "the pictures are found by name";
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 0);
    EXPECT_EQ(toolbar.SelectedColor, Colour(0xBFC8D1));
    EXPECT_EQ(toolbar.ButtonType(), 1);
}

// Without a league only Home, Help and Quit answer; with one every visible item.
TEST_F(MainToolbarTest, ButtonStatesFollowWhetherALeagueIsLoaded)
{
    Main_Form &form = Open();
    TBCanvas &toolbar = Toolbar(form);
    // Lists the positions of the enabled items, leaving out the separators. It holds the toolbar
    // by reference and looks afresh at every call, so the same lambda serves before and after each
    // switch.
    auto enabled = [&toolbar] {
        QList<int> on;
        for (int i = 0; i < toolbar.Count(); ++i)
            if (toolbar.Button[size_t(i)]->Enabled && !toolbar.Button[size_t(i)]->IsSeparator())
                on << i;
        return on;
    };
    EXPECT_EQ(enabled(), (QList<int>{0, 19, 20}));
    // Position 2 is the editor, whose page is 0. The page staying at 2 shows that the push had no
    // effect.
    toolbar.Push(2, false);
    EXPECT_EQ(Page(form), 2) << "a disabled item raises no command";
    // Switched on twice on purpose: the call sets a state and does not turn it over, so repeating
    // it must change nothing. The hidden item 14 is missing from the list below because it stays
    // disabled.
    form.Set_ToolBar_Buttons(true);
    form.Set_ToolBar_Buttons(true);
    EXPECT_EQ(enabled(), (QList<int>{0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20}));
    form.Set_ToolBar_Buttons(false);
    EXPECT_EQ(enabled(), (QList<int>{0, 19, 20}));
}

// One command, the page it should lead to and the calls it should cause, in order. An empty list
// means that the page changes and no screen call is recorded.
struct Command_Case {
    const char *Key;
    int Page;
    QStringList Calls;
};

// Each screen command shows its page and brings the screen up to date in its order.
TEST_F(MainToolbarTest, ScreenCommandsShowTheirPageAndRefreshTheScreen)
{
    Main_Form &form = Opened();
    // These two values show up in the results: view 2 makes the draft command fill the value grid,
    // and report 4 comes back as the argument of Create_Print_Report.
    Global_Module::League_Info->Draft_Grid_Type = 2;
    Variables_Module::Program_Settings->PrintReport = 4;
    // Neighbouring rows have different pages, so no command finds its screen already shown, which
    // could leave out the refresh. ToolHome stands last for that reason, as the window starts on
    // its page. The spelling "toolTOOLS" shows that upper and lower case make no difference to a
    // key.
    const Command_Case cases[] = {
        {"ToolEditor", 0, {}},
        {"ToolTotals", 6, {"Fill_Totals_Grids(true)"}},
        {"ToolRosters", 1, {"Roster_Clear_Grid(7,-1)", "Fill_Roster_Grid", "Roster_Show_Eligible_Pos"}},
        {"ToolDraft",
         3,
         {"Fill_Draft_Needs_Grid", "Fill_Draft_Log_Grid(-1)", "Fill_Draft_Value_Grid(1,false)",
          "Show_Draft_Detail(0)", "Fill_Draft_Target_Grid"}},
        {"ToolPicks", 7, {"Fill_Picks_Grid", "Update_Picks_Option"}},
        {"ToolTrade", 9, {"Update_Trade_Grids", "Fill_Trade_Standings_Grid"}},
        {"ToolSetup", 4, {"Fill_League_Team_Grid"}},
        {"ToolValue",
         11,
         {"Draw_Value_Chart", "Budget_Allocation_Checker", "Fill_Category_Value_Grid", "Fill_Fudge_Grid"}},
        {"ToolTovelImport", 5, {"Fill_Projections_List", "Fill_NoImport_Grid"}},
        {"ToolReports", 8, {"Create_Print_Report(4)", "Update_PrintOptions_Bar"}},
        {"toolTOOLS", 12, {}},
        {"ToolHome", 2, {}},
    };
    for (const Command_Case &c : cases) {
        SCOPED_TRACE(c.Key);
        form.mainToolBar_Action(QString::fromLatin1(c.Key));
        EXPECT_EQ(Page(form), c.Page);
        // Take() also empties the record, so the next case starts with none of these calls. The
        // comparison covers the order as well as the names.
        EXPECT_EQ(screens.Take(), c.Calls);
    }
    // Trade without a league: its table cleaner reports its own failure and the command goes on.
    Test_Support::Messages().Texts.removeAll(QStringLiteral("Error in Global_Module.Trade_Clean_Table"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join(" | ").toStdString();
    EXPECT_EQ(form.Get<ListBox>(QStringLiteral("League_List"))->ListCount(), 1) << "Home refilled the list";
}

// Sends a command twice and looks at the second time alone; the calls of the first are thrown away
// by the Take() in between.
TEST_F(MainToolbarTest, AScreenAlreadyShownIsLeftAsItIsButDraftAndPicks)
{
    Main_Form &form = Opened();
    Global_Module::League_Info->Draft_Grid_Type = 2;
    for (const char *key : {"ToolEditor", "ToolTotals", "ToolRosters", "ToolSetup", "ToolValue",
                            "ToolTovelImport", "ToolReports", "ToolTools", "ToolHome"}) {
        SCOPED_TRACE(key);
        form.mainToolBar_Action(QString::fromLatin1(key));
        screens.Take();
        form.mainToolBar_Action(QString::fromLatin1(key));
        EXPECT_TRUE(screens.Take().isEmpty());
    }
    form.mainToolBar_Action(QStringLiteral("ToolPicks"));
    screens.Take();
    // The second command for the picks refills nothing, but it does put the focus on the grid.
    form.mainToolBar_Action(QStringLiteral("ToolPicks"));
    EXPECT_TRUE(screens.Take().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form.Control(QStringLiteral("Picks_Grid")));
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    screens.Take();
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    EXPECT_EQ(screens.Take().size(), 5) << "the draft screen is always refreshed";
    form.mainToolBar_Action(QStringLiteral("ToolTrade"));
    screens.Take();
    form.mainToolBar_Action(QStringLiteral("ToolTrade"));
    EXPECT_TRUE(screens.Take().isEmpty());
    // Skipping the refresh must not skip the flag: the trade screen still counts as active after
    // the repeated command.
    EXPECT_TRUE(Variables_Module::Program_Settings->Trade_Screen);
}

// The draft refresh reads the player to show only from a cell or row that the refill left.
TEST_F(MainToolbarTest, DraftDetailComesOnlyFromACellThatStillExists)
{
    // Three rows get the tags 100 to 102 in column 6, and no other cell gets one. They stand in
    // for what a refill leaves, since the fills are merely recorded here and do not touch the
    // rows.
    Main_Form &form = Opened();
    auto &cheat = *form.Get<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    cheat.SetColumnCount(8);
    for (int r = 0; r < 3; ++r) {
        cheat.AddRow(QStringList{});
        cheat.SetCellTag(r, 6, qint64(100 + r));
    }
    // In views 1 and 9 the player comes from the current cell of the cheat grid: row 2, column 6
    // gives 102. The rest must give 0, each for its own reason: no row at -1, no tag in column 4,
    // row 3 after the last row 2, and column 9 after the last column 7.
    struct Case {
        int64_t View, Row, Col, Player;
    } const cases[] = {{1, 2, 6, 102}, {9, 0, 6, 100}, {1, -1, 6, 0},
                       {1, 1, 4, 0},   {1, 3, 6, 0},   {1, 1, 9, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.Row).arg(c.Col).toStdString());
        Global_Module::League_Info->Draft_Grid_Type = c.View;
        cheat.MyRow = c.Row;
        cheat.MyCol = c.Col;
        form.mainToolBar_Action(QStringLiteral("ToolDraft"));
        EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(%1)").arg(c.Player)));
    }
    // In view 6 the player comes from the value grid instead, and from the tag of the selected
    // row, not of a cell. Row 0 gives 77, and an index of -1 gives 0.
    auto &value = *form.Get<ListBoxDraftValue>(QStringLiteral("Draft_Value_Grid"));
    Global_Module::League_Info->Draft_Grid_Type = 6;
    value.AddRow(QStringLiteral("x"));
    value.SetRowTag(0, qint64(77));
    value.SetListIndex(0);
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(77)")));
    value.SetListIndex(-1);
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Show_Draft_Detail(0)")))
        << "no selected row, no read";
    // View 4 fills neither the cheat grid nor the value grid and has no player to show, which
    // leaves four calls in place of five.
    Global_Module::League_Info->Draft_Grid_Type = 4;
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    EXPECT_EQ(screens.Take(), (QStringList{"Fill_Draft_Needs_Grid", "Fill_Draft_Log_Grid(-1)",
                                           "Show_Draft_Detail(0)", "Fill_Draft_Target_Grid"}));
    // What is filled depends on which of the two grids is in view, so hiding the log is enough to
    // bring in the budget.
    form.Control(QStringLiteral("Draft_Log_Grid"))->setVisible(false);
    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    EXPECT_TRUE(screens.Take().contains(QStringLiteral("Fill_Draft_Budget_Grid")))
        << "the budget stands in its place";
}

TEST_F(MainToolbarTest, ScreenFlagsLastUntilTheNextCommand)
{
    Main_Form &form = Opened();
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    form.mainToolBar_Action(QStringLiteral("ToolTovelImport"));
    EXPECT_TRUE(s.Import_Screen);
    // Help changes no page and still ends the import flag, because the flags are cleared by the
    // command and not by the arrival of another screen. The options below are the exception.
    form.mainToolBar_Action(QStringLiteral("ToolHelp"));
    EXPECT_FALSE(s.Import_Screen);
    form.mainToolBar_Action(QStringLiteral("ToolTrade"));
    EXPECT_TRUE(s.Trade_Screen);
    form.mainToolBar_Action(QStringLiteral("ToolOptions"));
    EXPECT_TRUE(s.Trade_Screen) << "the options show no other screen: the trade screen stays active";
    form.mainToolBar_Action(QStringLiteral("ToolEditor"));
    EXPECT_FALSE(s.Trade_Screen);
    form.mainToolBar_Action(QStringLiteral("ToolTrade"));
    EXPECT_EQ(TBCanvasProbe::Selected(*form.mainToolBar()), 9) << "the trade item is highlighted again";
}

// The layout command turns the lock over on a screen with splitters; any other
// command relocks it first.
TEST_F(MainToolbarTest, LayoutCommandLocksAndUnlocksTheSplitters)
{
    Main_Form &form = Opened();
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    TBCanvas &toolbar = Toolbar(form);
    // Two splitters are watched because they behave differently when locked: this one is hidden,
    // while the one on the rosters screen stays in view with its style changed.
    auto *draftBar = form.Get<Layout::WindowSplitter>(QStringLiteral("DraftSplitter"), 4);
    auto *rosterBar = form.Get<Layout::WindowSplitter>(QStringLiteral("RosterSplitter"));
    // The item's picture shows the state of the lock, so both pictures are fetched here to compare
    // with the icon after each command.
    const QImage locked = Toolbar_Icons::Picture(QStringLiteral("resize_LG"));
    const QImage unlocked = Toolbar_Icons::Picture(QStringLiteral("resizeWarning_LG"));

    form.mainToolBar_Action(QStringLiteral("ToolDraft"));
    toolbar.SetInitialValue(17); // the click selects the item
    form.mainToolBar_Action(QStringLiteral("ToolLayout"));
    // The window starts locked, so the first layout command unlocks: the warning picture appears,
    // the splitter comes into view with style 0, and the highlight stays on the item.
    EXPECT_FALSE(s.DisplayLock);
    EXPECT_EQ(toolbar.Button[17]->Icon, unlocked);
    EXPECT_EQ(draftBar->MacStyle(), 0);
    EXPECT_FALSE(draftBar->isHidden());
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 17) << "the Layout item stays highlighted";

    // The second command is the way back: the plain picture, style 2, the splitter hidden, and the
    // highlight on 5, the item of the draft screen that is still shown.
    form.mainToolBar_Action(QStringLiteral("ToolLayout"));
    EXPECT_TRUE(s.DisplayLock);
    EXPECT_EQ(toolbar.Button[17]->Icon, locked);
    EXPECT_EQ(draftBar->MacStyle(), 2);
    EXPECT_TRUE(draftBar->isHidden());
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 5);

    // Unlocks once more and then leaves by another command, without locking by hand. The lock must
    // be on again when the rosters page appears.
    form.mainToolBar_Action(QStringLiteral("ToolLayout"));
    form.mainToolBar_Action(QStringLiteral("ToolRosters"));
    EXPECT_TRUE(s.DisplayLock) << "another command relocks first";
    EXPECT_EQ(toolbar.Button[17]->Icon, locked);
    EXPECT_EQ(rosterBar->MacStyle(), 2);
    EXPECT_FALSE(rosterBar->isHidden()) << "the rosters splitter stays in view";
    EXPECT_EQ(Page(form), 1);

    form.mainToolBar_Action(QStringLiteral("ToolHome"));
    // The highlight is moved to the layout item as a click would do, so that its return to 0 below
    // is a real change and not the state left by ToolHome.
    toolbar.SetInitialValue(17);
    form.mainToolBar_Action(QStringLiteral("ToolLayout"));
    EXPECT_TRUE(s.DisplayLock) << "the league screen has no splitters";
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// A screen, the position flag in force, the calls the options command should cause there, and the
// position of the item highlighted afterwards.
struct Options_Case {
    const char *Key;
    int64_t Position_Flag;
    QStringList Calls;
    int Highlight;
};

// The editor opens its options just when a position is set: flag 0 gives no call and flag 3 gives
// Show_Options_Editor. Rosters and draft refill their grid after the options window, and with view
// 1 the draft refills the cheat grid. Setup and home have no options, yet the highlight must still
// return to their own item.
TEST_F(MainToolbarTest, OptionsOpenTheWindowOfTheScreenAndHighlightItsItem)
{
    Main_Form &form = Opened();
    Global_Module::League_Info->Draft_Grid_Type = 1;
    const Options_Case cases[] = {
        {"ToolEditor", 0, {}, 2},
        {"ToolEditor", 3, {"Show_Options_Editor"}, 2},
        {"ToolRosters", 0, {"Show_Options_Roster", "Fill_Roster_Grid"}, 4},
        {"ToolDraft", 0, {"Show_Options_Draft", "Fill_Draft_Cheat_Grid"}, 5},
        {"ToolTotals", 0, {"Show_Options_Totals"}, 3},
        {"ToolPicks", 0, {"Show_Options_Picks"}, 6},
        {"ToolTrade", 0, {"Show_Options_Trade"}, 9},
        {"ToolSetup", 0, {}, 8},
        {"ToolHome", 0, {}, 0},
    };
    for (const Options_Case &c : cases) {
        SCOPED_TRACE(c.Key);
        form.mainToolBar_Action(QString::fromLatin1(c.Key));
        Global_Module::Position_Flag = c.Position_Flag;
        Variables_Module::Program_Settings->isInitializing = false;
        // Drops the calls made on the way to the screen, so that what is compared below belongs to
        // the options command.
        screens.Take();
        // Stands for the click on the options item. Without it the highlight would already be on
        // the screen's own item, and its return could not be seen.
        form.mainToolBar()->SetInitialValue(18);
        form.mainToolBar_Action(QStringLiteral("ToolOptions"));
        EXPECT_EQ(screens.Take(), c.Calls);
        EXPECT_EQ(TBCanvasProbe::Selected(*form.mainToolBar()), c.Highlight);
    }
    // The flag is global, so the last case's value is not left standing for the commands that
    // follow.
    Global_Module::Position_Flag = 0;
    // The maintenance page has no item of its own: the highlight goes to Editor.
    form.Program_Panel()->SetValue(10);
    form.mainToolBar_Action(QStringLiteral("ToolHelp"));
    EXPECT_EQ(screens.Take(), QStringList{QStringLiteral("Show_Help_Window")});
    EXPECT_EQ(TBCanvasProbe::Selected(*form.mainToolBar()), 2);
}

// The player values come first, season by season, and a season that fails does not stop the
// others. The page stays where it was, and the highlight goes from 16 back to the item of that
// page.
TEST_F(MainToolbarTest, RevalueValuesEverySeasonThenTheBudgetsAndTheStatusBar)
{
    Main_Form &form = Opened();
    // The status bar shows the part above 1 as a percentage: (1.125 - 1) x 100 = 12.5. A float
    // holds 1.125 exactly, so no rounding can blur the text.
    Global_Module::League_Info->Inflation_Total = 1.125f;
    form.mainToolBar()->SetInitialValue(16);
    form.mainToolBar_Action(QStringLiteral("ToolReValue"));
    // No league is attached here: each season reports its own failure and the next one still runs.
    EXPECT_EQ(
        Test_Support::Messages().Texts.count(QStringLiteral("Error in Value_Module.Calculate_Player_Values")),
        5);
    EXPECT_EQ(form.Status_Bar()->PartsText().at(1), QStringLiteral("12.5%"));
    EXPECT_EQ(TBCanvasProbe::Selected(*form.mainToolBar()), 0);
    EXPECT_EQ(Page(form), 2);
}

// The picks command fills the grid first and updates the option after it. A failure in the first
// step leaves out the second, and exactly one message names the handler.
TEST_F(MainToolbarTest, AFailedCommandIsReportedOnceAndTheWindowGoesOn)
{
    Main_Form &form = Opened();
    // Set after Opened(), so the failure is aimed at the command and not at the opening.
    screens.Fail_On = QStringLiteral("Fill_Picks_Grid");
    form.mainToolBar_Action(QStringLiteral("ToolPicks"));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Main_Form.mainToolBar.Action")});
    // The page is turned before the screen is refreshed, so a failed refresh leaves the new page
    // on view and does not go back to page 2.
    EXPECT_EQ(Page(form), 7) << "nothing is undone";
    EXPECT_FALSE(screens.Take().contains(QStringLiteral("Update_Picks_Option")));
}

// The toolbar passes on the text for the item under the pointer, which becomes its tooltip, and a
// new height, which it has to take over.
TEST_F(MainToolbarTest, HelpTextAndDisplayChange)
{
    Main_Form &form = Opened();
    form.mainToolBar_HelpTagText(QStringLiteral("Draft"));
    EXPECT_EQ(form.mainToolBar()->toolTip(), QStringLiteral("Draft"));
    form.mainToolBar_DisplayChanged(70);
    EXPECT_EQ(form.mainToolBar()->height(), 70);
}

// Quit has the same effect as closing the window directly: it is out of sight and the settings
// database is closed. The object itself still exists, so `form` may be asked afterwards.
TEST_F(MainToolbarTest, QuitClosesTheWindow)
{
    Main_Form &form = Opened();
    form.mainToolBar_Action(QStringLiteral("ToolQuit"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Global_Module::SettingsDB->IsOpen());
}

} // namespace
