/*
 * Lets tests drive the real main window while its screens are replaced by a recorder. The fixture
 * registers the recorder for the screens interface, so what the window asks for ends up as text in
 * a list that the test reads and empties. Tests set answers, handlers and failures on the
 * recorder, and display sizes on the fixture, and then open the window. A small probe reads
 * toolbar state that is otherwise out of reach.
 */
#pragma once

#include "app/port.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "support/fixed_sources.h"
#include "support/test_support.h"
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <map>
#include <memory>
#include <optional>

// The screens as a test sees them: every call the window makes is written to
// Calls (with its arguments), a call named in Fail_On throws, and a control's
// handler comes from Handlers.
class Recording_Screens : public Main_Form_Screens {
public:
    // In the order the calls came, with repeats kept. Asking for a handler is not written here.
    QStringList Calls;
    // Holds one full call text, such as "Roster_Clear_Grid(0,5)"; the same method with other
    // arguments does not throw.
    QString Fail_On;
    // Keyed by the handler's name, for example "RosterSplitter_HitTest". It is read at each
    // request, so a later change affects later requests only.
    std::map<QString, Layout::Handler> Handlers;

    // Names missing from Handlers are answered with an empty handler and leave no trace in Calls,
    // so a test that relies on a handler must spell its key exactly.
    Layout::Handler Handler(const QString &method) override;

// Defines a whole override for a method without arguments or result; the text recorded is the bare
// method name, without parentheses. Because of the override keyword, a name that the interface
// lacks or declares differently stops the build.
#define QUELLIX_RECORD(name)                                                                                 \
    void name() override                                                                                     \
    {                                                                                                        \
        Call(QStringLiteral(#name));                                                                         \
    }
    // Each entry expands to a method with its body, so no semicolon follows. Methods that take
    // arguments or return a value need their own override below, since the macro can express
    // neither.
    QUELLIX_RECORD(Setup_Editor_Screen)
    QUELLIX_RECORD(Setup_Roster_Screen)
    QUELLIX_RECORD(Setup_Picks_Screen)
    QUELLIX_RECORD(Setup_Trade_Screen)
    QUELLIX_RECORD(Setup_NBA_Pool_Grid)
    QUELLIX_RECORD(Setup_Positions_Grid)
    QUELLIX_RECORD(Setup_Fudge_Grid)
    QUELLIX_RECORD(Setup_Settings_Screen)
    QUELLIX_RECORD(Setup_Contract_Grid)
    QUELLIX_RECORD(Setup_Defaults_Grid)
    QUELLIX_RECORD(Setup_LRG_Options)
    QUELLIX_RECORD(Setup_Trade_Options)
    QUELLIX_RECORD(Setup_Picks_Options)
    QUELLIX_RECORD(Setup_Draft_Screen)
    QUELLIX_RECORD(Setup_Import_Screen)
    QUELLIX_RECORD(Setup_Draft_Filter_Grid)
    QUELLIX_RECORD(Setup_Draft_Detail_Grid)
    QUELLIX_RECORD(Display_Editor_Recalc_Mins)
    QUELLIX_RECORD(Display_Draft_Recalc_Mins)
    QUELLIX_RECORD(Setup_Totals_Screen)
    QUELLIX_RECORD(Fill_Roster_Grid)
    QUELLIX_RECORD(Roster_Show_Eligible_Pos)
    QUELLIX_RECORD(Fill_Draft_Needs_Grid)
    QUELLIX_RECORD(Fill_Draft_Budget_Grid)
    QUELLIX_RECORD(Fill_Draft_Cheat_Grid)
    QUELLIX_RECORD(Fill_Draft_Gridded_View)
    QUELLIX_RECORD(Fill_Draft_Target_Grid)
    QUELLIX_RECORD(Fill_Picks_Grid)
    QUELLIX_RECORD(Update_Picks_Option)
    QUELLIX_RECORD(Update_Trade_Grids)
    QUELLIX_RECORD(Fill_Trade_Standings_Grid)
    QUELLIX_RECORD(Fill_League_Team_Grid)
    QUELLIX_RECORD(Draw_Value_Chart)
    QUELLIX_RECORD(Budget_Allocation_Checker)
    QUELLIX_RECORD(Fill_Category_Value_Grid)
    QUELLIX_RECORD(Fill_Fudge_Grid)
    QUELLIX_RECORD(Fill_Projections_List)
    QUELLIX_RECORD(Fill_NoImport_Grid)
    QUELLIX_RECORD(Update_PrintOptions_Bar)
    QUELLIX_RECORD(Show_Options_Editor)
    QUELLIX_RECORD(Show_Options_Roster)
    QUELLIX_RECORD(Show_Options_Draft)
    QUELLIX_RECORD(Show_Options_Totals)
    QUELLIX_RECORD(Show_Options_Picks)
    QUELLIX_RECORD(Show_Options_Trade)
    QUELLIX_RECORD(Show_Help_Window)
    QUELLIX_RECORD(Close_Commish_Window)
    QUELLIX_RECORD(Fill_Commish_Grid)
    QUELLIX_RECORD(Update_Money_Grid)
    QUELLIX_RECORD(Setup_Draft_Needs_Grid)
    QUELLIX_RECORD(Setup_Draft_Log_Grid)
    QUELLIX_RECORD(Setup_Draft_Budget_Grid)
    QUELLIX_RECORD(Setup_Target_Grid)
    QUELLIX_RECORD(Setup_Roster_Grid)
    QUELLIX_RECORD(Setup_Picks_Grid)
    QUELLIX_RECORD(Setup_League_Team_Grid)
    QUELLIX_RECORD(Setup_League_Stats_Grid)
    QUELLIX_RECORD(Setup_League_Standings_Grid)
    QUELLIX_RECORD(Setup_League_Money_Grid)
    QUELLIX_RECORD(Fill_Contract_Grid)
    QUELLIX_RECORD(Fill_Flags_Grid)
    QUELLIX_RECORD(Fill_Roster_Flags_Grid)
    QUELLIX_RECORD(Fill_NBA_Pool_Grid)
    QUELLIX_RECORD(Fill_Positions_Grid)
    QUELLIX_RECORD(Fill_Defaults_Grid)
    QUELLIX_RECORD(Fill_Color_Grid)
    QUELLIX_RECORD(Load_EditorScopeBar_Owners)
    QUELLIX_RECORD(Draw_Editor_Chart)
#undef QUELLIX_RECORD

    void Setup_Category_Grid(int64_t which) override;
    // Booleans are recorded as words, so this gives "Fill_Totals_Grids(true)" rather than a 1.
    void Fill_Totals_Grids(bool flag) override;
    void Roster_Clear_Grid(int64_t first, int64_t last) override;
    void Fill_Draft_Log_Grid(int64_t row) override;
    // This fill and the next two share one text format, name(sort,keep), through Call_Fill.
    void Fill_Draft_Value_Grid(int64_t sort, bool keep) override;
    void Fill_Draft_Stat_Grid(int64_t sort, bool keep) override;
    void Fill_Draft_All_Grid(int64_t sort, bool keep) override;
    void Show_Draft_Detail(int64_t player) override;
    void Search_Draft_Grid(int64_t player, int64_t firstColumn, int64_t lastColumn) override;
    void Create_Print_Report(int64_t kind) override;
    void Fill_Category_Grid(int64_t row) override;
    // Both width methods record only their name and return Salary_Width, so a test cannot tell
    // from Calls which grid was passed.
    int64_t Calc_Draft_Salary_Width(ListBoxDraftCheat &grid) override;
    int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid) override;
    void Run_Stats_SQL(int64_t direction, int64_t year) override;
    void Show_Editor_Detail(int64_t player) override;
    // What the two salary widths answer.
    int64_t Salary_Width = 0;

    // The calls made since the last Take, and forgets them.
    QStringList Take();

private:
    // The single way into Calls for all overrides, which is why Fail_On works for each of them.
    void Call(const QString &name);
    void Call_Fill(const QString &name, int64_t sort, bool keep);
};

// The window opened with the recording screens on one 1600 by 1000 display
// screen (unless a test sets others before Open), with the data folder and
// settings of a fresh installation.
class MainFormFixture : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and runs this before the test body, so
    // recorded calls and handlers do not carry over from one test to the next.
    void SetUp() override;
    void TearDown() override;

    // Opens the window (Main_Form::Instance) and shows it.
    Main_Form &Open();
    // Replaces both lists at once. SetUp has already stored its default by the time a test body
    // runs, so the test's own values win.
    void Use_Screens(const QVector<QRect> &bounds, const QVector<QRect> &available);

    // Declared first, so it is built before the other members and destroyed after them.
    Test_Support::TempDataDir data;
    Recording_Screens screens;
    // Declared after screens, so that it is destroyed before the object it was made from, even if
    // TearDown has not reset it.
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
    // The display screens the window sees (Use_Screens).
    Test_Support::Fixed_Screens displays;
};

class TBCanvas;
// The toolbar's selection, through the friend the toolbar grants its tests.
class TBCanvasProbe {
public:
    static int Selected(const TBCanvas &toolbar);
};
