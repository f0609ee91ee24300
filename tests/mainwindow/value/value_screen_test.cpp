// The value screen on the main window, with the program's screens installed
// and a league loaded by the league load: each page's controls, what they
// store and what the stored settings do to the values, the charts and the
// budget check.
#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "engine/value_module.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_fixture.h"
#include "mainwindow/screens/quellix_screens.h"
#include "mainwindow/value/value_screen.h"
#include "support/fixed_sources.h"
#include "support/loaded_league.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

using Test_Support::Messages;
using namespace Grid_Test;

// Going by the default layout described in the trade fixture, entries 1 to 10 count the active
// slots and the last two the bench and the reserve. This layout gives a team ten active places
// with no bench and no reserve. The worksheet test relies on that ten: its base takes one tenth
// off a team's total.
constexpr Test_Support::Layout Ten_Places = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

// Open builds, values and enters a league. A test then works the controls or calls
// Value_ToolBar_Action, and compares up to three places that must agree: the control, the League()
// object and the league's database. Settings are stored at once, while the players' values change
// only when a test sends ToolReValue.
class Value_Screen_Test : public Test_Support::Loaded_League {
protected:
    int players() const override { return 40; }

    void SetUp() override
    {
        Loaded_League::SetUp();
        // The screens are registered before the form is first asked for, and TearDown destroys the
        // form before it drops the registration. The form therefore has its screens installed for
        // as long as it lives.
        installed = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        form = Main_Form::Instance();
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Main_Form::Destroy();
        installed.reset();
    }

    // An auction league of two teams with statistics for every player, valued,
    // and the value screen entered from the main toolbar.
    void Open(const std::function<void(Db::Database &)> &change = {}, int64_t draftType = 0)
    {
        // The change runs on the league's database before Load reads it, so whatever it writes is
        // already in the loaded objects. A statement executed after Open reaches the database
        // alone.
        Load(Make_League(Test_Support::Answers(2, Ten_Places, draftType), change));
        // Each figure is derived from StatIndex, so the players differ and the results repeat from
        // run to run. Player 10 gets FGA 470, FGM 220, PTS 690, REB 470 and STL 20 + 70 % 60 = 30.
        // Made shots stay below attempts for every index: the gap is 150 + 10 * StatIndex from the
        // field and at least 20 from the line.
        ASSERT_TRUE(Shared().Execute(QStringLiteral(
            "UPDATE bstats2021 SET GP = 70, MINUTES = 2000, FGA = 300 + 17 * StatIndex, FGM = 150 + 7 * "
            "StatIndex, "
            "FTA = 100 + (StatIndex % 7) * 20, FTM = 80 + (StatIndex % 7) * 12, TPM = (StatIndex * 13) % 90, "
            "PTS = 400 + 29 * StatIndex, REB = 100 + ((StatIndex * 37) % 400), AST = 50 + ((StatIndex * 53) "
            "% 300), "
            "STL = 20 + (StatIndex * 7) % 60, BLK = 10 + (StatIndex * 11) % 50, TRN = 40 + (StatIndex * 5) % "
            "90")));
        // The valuation has to follow the statistics and come before the screen is entered,
        // because the charts and the budget check are first filled from these values.
        Revalue();
        // While Initializing is set the controls store nothing, so it must be cleared before a
        // test clicks one of them.
        League().Initializing = false;
        form->mainToolBar_Action(QStringLiteral("ToolValue"));
        QApplication::processEvents();
        // Anything reported during the load and the entry is dropped, so that tests can compare
        // Messages().Texts with an exact list.
        Messages().Clear();
    }
    static void Revalue() { Value_Module::Calculate_Player_Values(2021); }

    template <class T> T &Get(const char *name) { return form->Need<T>(QString::fromLatin1(name)); }
    // For controls that share one name and differ by index. For OptValueMethod and
    // optInflationMethod the index is also the code that gets stored.
    template <class T> T &Get(const char *name, int index)
    {
        return form->Need<T>(QString::fromLatin1(name), index);
    }
    Layout::PagePanel &Pages() { return Get<Layout::PagePanel>("ValuePagePanel"); }
    TBCanvas &Toolbar() { return Get<TBCanvas>("Value_ToolBar"); }

    // Reads the database and not League(), so a test can tell a stored setting from one changed in
    // memory only. The column name is pasted into the statement, so pass a literal.
    int64_t Setting(const char *column)
    {
        return Shared()
            .Scalar(QStringLiteral("SELECT %1 FROM Settings").arg(QString::fromLatin1(column)))
            .toLongLong();
    }
    double Value_Of(int64_t player, const char *column = "Value")
    {
        return Shared()
            .Scalar(QStringLiteral("SELECT %1 FROM bstats2021 WHERE StatIndex = %2")
                        .arg(QString::fromLatin1(column))
                        .arg(player))
            .toDouble();
    }
    // The order by StatIndex makes two lists comparable player by player. Tests compare them
    // exactly, without a tolerance, so an unchanged list means that no value was written
    // differently.
    QList<double> Values()
    {
        QList<double> values;
        Db::RecordSet rows =
            Shared().Query(QStringLiteral("SELECT Value FROM bstats2021 ORDER BY StatIndex"));
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
            values << rows.Double(0);
        return values;
    }
    // From here to the end of the test every update of a Settings row aborts, while reads still
    // work. Call it after the steps that are meant to store, and once per test: a second trigger
    // of the same name could not be created.
    void Refuse_Settings()
    {
        ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TRIGGER LeagueDB.Refuse BEFORE UPDATE ON "
                                                    "Settings BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    // Types into a cell of a grid (the first character opens it) and ends the
    // edit with Return; an empty text opens the cell with Return and erases it.
    static void Edit(ListBoxPlus &grid, int row, int column, const QString &text)
    {
        grid.SetListIndex(row);
        grid.xColumn = column;
        if (text.isEmpty()) {
            Key_On_Grid(grid, Qt::Key_Return, QStringLiteral("\r"));
            // Without an open editor the loop below would call through a null pointer. The
            // assertion leaves Edit at that point and marks the test as failed.
            ASSERT_NE(grid.ActiveTextControl(), nullptr);
            while (!grid.ActiveTextControl()->Text().isEmpty())
                Key_On_Grid(grid, Qt::Key_Backspace, QStringLiteral("\b"));
        }
        // With an empty text this types nothing, and the Return that follows commits the erased
        // cell.
        Type_On_Grid(grid, text);
        Key_On_Grid(grid, Qt::Key_Return, QStringLiteral("\r"));
    }
    // Presses the mouse in the middle of a cell; true when the grid moved its current cell there.
    static bool Click_Moves(ListBoxPlus &grid, int row, int column)
    {
        // The current cell is first put in row 0 of the leftmost visible column, so a refused
        // click leaves it there and the comparison fails. Do not ask about that very cell: the
        // answer would be true whether or not the click was taken.
        grid.SetListIndex(0);
        grid.xColumn = grid.LeftVisibleColumn;
        Click_Cell(grid, row, column);
        return grid.ListIndex() == row && grid.xColumn == column;
    }

    // One display of 1600 by 1000 at scale 1.0. The chart test counts on this scale when it
    // expects pictures of exactly the canvas size.
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    // Declared before the registration that is built on it: members are destroyed in reverse
    // order, so the registration would still go first if TearDown had not reset it.
    Quellix_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> installed;
    // Not owned here. Main_Form::Destroy in TearDown ends the form, and the pointer is set anew in
    // SetUp, as each test runs on a fixture object of its own.
    Main_Form *form = nullptr;
};

// ------------------------------------------------------------------- frame

TEST_F(Value_Screen_Test, PageToolbarShowsPagesAndRevaluesKeepingThePage)
{
    Open();
    TBCanvas &toolbar = Toolbar();
    ASSERT_EQ(toolbar.Count(), 10);
    QStringList keys;
    // A spacer has an empty name and is disabled, so it appears in the joined text as a bare
    // "(off)". Five pages, four spacers and ReValue make up the ten buttons.
    for (const auto &button : toolbar.Button)
        keys << button->Name() + (button->Enabled ? QString() : QStringLiteral("(off)"));
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("ToolModel ToolSettings ToolStats ToolInflation ToolSGP (off) (off) (off) (off) "
                             "ToolReValue"));

    struct Case {
        const char *Key;
        int Page;
        const char *Focus; // the grid given the focus, or none
    };
    // The order matters: starting from page 0, each key asks for a page other than the one shown,
    // so each step is a real change. The last one returns to page 0, which makes ToolModel the
    // page already shown in the check after the loop.
    for (const Case &c : {Case{"ToolSettings", 1, "Fudge_Grid"}, Case{"ToolStats", 2, "Stat_Param_Grid"},
                          Case{"ToolSGP", 4, "Regression_Grid"}, Case{"ToolInflation", 3, nullptr},
                          Case{"ToolModel", 0, nullptr}}) {
        // The focus is set and then read back, since a hidden widget does not take it at once.
        // Pages without a grid of their own must leave the focus on whatever widget held it.
        Get<QWidget>("Fudge_Grid").setFocus();
        QWidget *before = QApplication::focusWidget();
        Value_Screen::Value_ToolBar_Action(QString::fromLatin1(c.Key));
        EXPECT_EQ(Pages().Value(), c.Page) << c.Key;
        if (c.Focus)
            EXPECT_EQ(QApplication::focusWidget(), &Get<QWidget>(c.Focus)) << c.Key;
        else
            EXPECT_EQ(QApplication::focusWidget(), before) << c.Key;
    }
    // The page already shown, a spacer's empty key, an unknown key: nothing moves.
    Get<QWidget>("Stat_Param_Grid").setFocus();
    for (const char *key : {"ToolModel", "", "ToolNothing"})
        Value_Screen::Value_ToolBar_Action(QString::fromLatin1(key));
    EXPECT_EQ(Pages().Value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &Get<QWidget>("Stat_Param_Grid"));

    // ReValue on the inflation page: the five seasons, the charts, the check; the page and its button stay.
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolInflation"));
    // Three marks are planted: -1 as every value of the 2017 season, a null chart picture and an
    // empty budget cell. Each survives unless ReValue does that part of its work again.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE bstats2017 SET Value = -1")));
    Variables_Module::picValueChart = QImage();
    Get<ListBox>("Budget_Allocation_Grid").SetCell(1, 1, QString());
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
    EXPECT_EQ(Pages().Value(), 3);
    // Index 3 is ToolInflation in the key list above. ReValue, at index 9, acts without becoming
    // the selected button.
    EXPECT_EQ(TBCanvasProbe::Selected(toolbar), 3);
    EXPECT_NE(Value_Of(1, "Value"), -1.0);
    EXPECT_EQ(
        Shared().Scalar(QStringLiteral("SELECT Count(*) FROM bstats2017 WHERE Value = -1")).toLongLong(), 0)
        << "the oldest season is revalued too";
    EXPECT_FALSE(Variables_Module::picValueChart.isNull());
    EXPECT_FALSE(Get<ListBox>("Budget_Allocation_Grid").Cell(1, 1).isEmpty());
    // Handlers report a failure as a message and carry on, so an empty list is what shows that no
    // step failed quietly.
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Value_Screen_Test, ToolbarIconSets)
{
    Open();
    // The icon sets are 1 to 3. The values 0 and 4 lie just outside and must leave a new toolbar
    // without buttons.
    for (int set : {0, 1, 2, 3, 4}) {
        TBCanvas toolbar;
        Value_Screen::Create_Toolbar_Value(toolbar, set);
        if (set < 1 || set > 3) {
            EXPECT_EQ(toolbar.Count(), 0) << set;
            continue;
        }
        ASSERT_EQ(toolbar.Count(), 10) << set;
        // Button 0 opens a page and carries an icon, button 5 is the first spacer and has none,
        // and button 9 is ReValue.
        EXPECT_FALSE(toolbar.Button[0]->Icon.isNull()) << set;
        EXPECT_TRUE(toolbar.Button[5]->Icon.isNull()) << set;
        EXPECT_EQ(toolbar.Button[9]->Caption, QStringLiteral("ReValue"));
    }
}

TEST_F(Value_Screen_Test, EnteringTheScreenRefillsTheGridsAndFocusesTheFactors)
{
    Open();
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolSGP"));
    auto &categories = Get<ListBoxPlus>("Stat_Param_Grid");
    // The stale text sits only in the grid and the factor 130 is written only to the database.
    // Leaving and coming back must replace the first and pick up the second, both in Fudge_Grid
    // and in League().
    categories.SetCell(0, 2, QStringLiteral("stale"));
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Fudge_Factor SET Fudge = 130 WHERE MyIndex = 2")));
    form->mainToolBar_Action(QStringLiteral("ToolHome"));
    form->mainToolBar_Action(QStringLiteral("ToolValue"));
    EXPECT_EQ(Pages().Value(), 4) << "the screen keeps the page last shown";
    EXPECT_NE(categories.Cell(0, 2), QStringLiteral("stale"));
    auto &fudge = Get<ListBoxPlus>("Fudge_Grid");
    // Grid rows count from 0 while MyIndex and League().Fudge_Factor count from 1, so the factor
    // with MyIndex 2 is in row 1.
    EXPECT_EQ(fudge.Cell(1, 2), QStringLiteral("130"));
    EXPECT_EQ(League().Fudge_Factor[2], 130);
    // The focus goes to the factor column of Fudge_Grid even though the page shown is still 4.
    EXPECT_EQ(QApplication::focusWidget(), &fudge);
    EXPECT_EQ(fudge.xColumn, 2);
    EXPECT_EQ(fudge.ListIndex(), 0);
}

// ------------------------------------------------------------------- model page

TEST_F(Value_Screen_Test, EachMethodIsStoredAndValuesFollowOnlyAtTheRevaluation)
{
    Open();
    const QList<double> before = Values();
    // The league starts with method 0, so 0 comes last: clicking it first would change nothing and
    // prove nothing.
    for (int code : {1, 5, 6, 7, 0}) {
        Get<Layout::RadioButton>("OptValueMethod", code).click();
        EXPECT_EQ(Setting("Valuation_Method"), code);
        EXPECT_EQ(League().Valuation_Method, code);
    }
    EXPECT_EQ(Values(), before) << "a method changes no value by itself";
    // Code 8 has a button that cannot be pressed, yet the load accepts a league that stores it, as
    // a later test shows.
    EXPECT_FALSE(Get<Layout::RadioButton>("OptValueMethod", 8).isEnabled());

    // The loop above ended on method 0, so 5 has to be chosen again before the revaluation can
    // differ.
    Get<Layout::RadioButton>("OptValueMethod", 5).click();
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
    EXPECT_NE(Values(), before) << "fantasy points value the players otherwise";
    EXPECT_GT(Value_Of(1, "Points"), 0.0);
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Value_Screen_Test, ARefusedMethodPutsTheButtonAndTheLeagueBack)
{
    Open();
    Refuse_Settings();
    Get<Layout::RadioButton>("OptValueMethod", 1).click();
    // Exactly one message: putting the old button back must not start another attempt to store,
    // which the trigger would refuse and report as well.
    EXPECT_EQ(Messages().Texts, QStringList(QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    EXPECT_EQ(League().Valuation_Method, 0);
    EXPECT_TRUE(Get<Layout::RadioButton>("OptValueMethod", 0).isChecked());
    EXPECT_FALSE(Get<Layout::RadioButton>("OptValueMethod", 1).isChecked());

    // While a league is being filled into the controls nothing is stored.
    Messages().Clear();
    // The trigger is still in place, so any attempt to store would leave a message. An empty list
    // therefore means that no write was tried.
    League().Initializing = true;
    Get<Layout::RadioButton>("OptValueMethod", 6).click();
    EXPECT_TRUE(Messages().Texts.isEmpty());
    EXPECT_EQ(League().Valuation_Method, 0);
}

// Every method a button stores is one the load takes; a stored method without
// a button, which the valuation does not compute (every value would be 0),
// is refused by the load, as a restore and a conversion refuse it.
TEST_F(Value_Screen_Test, EveryMethodAButtonStoresLoadsAndOneWithoutIsRefused)
{
    // Each code gets a league with its own name, and the code is written to its database before it
    // is opened. Messages are cleared after the league is made, so what remains comes from opening
    // it. The outcome is returned because a refusal is one of the expected results.
    const auto method = [this](int64_t code) {
        const QString name = QStringLiteral("Method ") + QString::number(code);
        Make_League(Test_Support::Answers(2, Ten_Places, 0, name), [code](Db::Database &db) {
            db.Execute(QStringLiteral("UPDATE Settings SET Valuation_Method = ?"), {qint64(code)});
        });
        Messages().Clear();
        return Setup_Module::Open_League(name);
    };
    // The codes are taken from the form's own buttons, the disabled 8 included, so a new button is
    // tested here without a change to the list.
    for (int code : form->Controls().Indexes(QStringLiteral("OptValueMethod"))) {
        EXPECT_EQ(method(code), Outcome::Done) << code << Messages().Texts.join('|').toStdString();
        EXPECT_EQ(League().Valuation_Method, code);
    }
    EXPECT_EQ(method(3), Outcome::Failed);
    EXPECT_EQ(Messages().Texts,
              QStringList{QStringLiteral("League 'Method 3': its setting Valuation_Method is 3; "
                                         "it is one of 0, 1, 5, 6, 7 and 8. The file was left "
                                         "unchanged.")});
}

// ------------------------------------------------------------------- settings page

TEST_F(Value_Screen_Test, SpreadFactorIsStoredWithItsCaptionAndMovesMoneyToTheTop)
{
    Open();
    auto &slider = Get<QSlider>("sldStrSas", 0);
    auto &label = Get<QLabel>("lblStrSas11");
    struct Case {
        int Position;
        int64_t Factor;
        const char *Caption;
    };
    // The factor is the position less 40: 0 gives -40, 47 gives 7 and 80 gives 40. Position 40
    // stands for the neutral factor, whose caption has no number. It comes last so that moving
    // there is a change, as a slider signals only changed values.
    for (const Case &c : {Case{0, -40, "Factor:  - 40"}, Case{47, 7, "Factor:  + 7"},
                          Case{80, 40, "Factor:  + 40"}, Case{40, 0, "Factor:  "}}) {
        slider.setValue(c.Position);
        EXPECT_EQ(Setting("SAS_Factor"), c.Factor);
        EXPECT_EQ(League().SAS_Factor, c.Factor);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.Caption));
    }

    // The best player's value: even spread < neutral < stars and scrubs.
    auto best = [&](int position) {
        slider.setValue(position);
        Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
        return Shared().Scalar(QStringLiteral("SELECT Max(Value) FROM bstats2021")).toDouble();
    };
    // The slider is at 40 after the loop, so each of these three calls moves it and stores a new
    // factor. The last leaves it at 80, which is factor 40, the state the refused move below must
    // return to.
    const double even = best(0);
    const double neutral = best(40);
    const double stars = best(80);
    EXPECT_LT(even, neutral);
    EXPECT_LT(neutral, stars);

    Refuse_Settings();
    Messages().Clear();
    // Position 60 would be factor 20. The single message shows that moving the slider back does
    // not try to store again.
    slider.setValue(60);
    EXPECT_EQ(Messages().Texts, QStringList(QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
    EXPECT_EQ(slider.value(), 80) << "the slider goes back to the stored factor";
    EXPECT_EQ(League().SAS_Factor, 40);
}

TEST_F(Value_Screen_Test, ScarcityOptionIsStoredThoughNeverShown)
{
    Open();
    auto &box = Get<Layout::CheckBox>("chkScarcity", 0);
    EXPECT_FALSE(box.isVisibleTo(form));
    // The state is set directly because the box is hidden and cannot be clicked. The change still
    // has to reach the database and League() as a click would.
    box.SetVisualState(1);
    EXPECT_EQ(Setting("Position_Scarcity_Flag"), 1);
    EXPECT_TRUE(League().Position_Scarcity_Flag);
    Refuse_Settings();
    box.SetVisualState(0);
    EXPECT_EQ(box.VisualState(), 1);
    EXPECT_TRUE(League().Position_Scarcity_Flag);
}

TEST_F(Value_Screen_Test, FudgeFactorEditsAreBoundedStoredAndActAtTheRevaluation)
{
    Open();
    auto &grid = Get<ListBoxPlus>("Fudge_Grid");
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("Point Guard"));
    EXPECT_EQ(grid.Cell(4, 1), QStringLiteral("Center"));
    struct Case {
        int Row;
        const char *Typed;
        int64_t Stored; // and shown
    };
    // A factor is held between 1 and 500, so 0 becomes 1 and 9999 becomes 500, while 500 itself is
    // accepted. In the last case the letter, the point and the minus sign are not taken, which
    // leaves 15.
    for (const Case &c : {Case{1, "0", 1}, Case{2, "9999", 500}, Case{3, "500", 500}, Case{4, "37", 37},
                          Case{0, "1x.-5", 15}}) {
        Edit(grid, c.Row, 2, QString::fromLatin1(c.Typed));
        EXPECT_EQ(grid.Cell(c.Row, 2), QString::number(c.Stored)) << c.Typed;
        EXPECT_EQ(League().Fudge_Factor[size_t(c.Row + 1)], c.Stored) << c.Typed;
        EXPECT_EQ(
            Shared()
                .Scalar(QStringLiteral("SELECT Fudge FROM Fudge_Factor WHERE MyIndex = %1").arg(c.Row + 1))
                .toLongLong(),
            c.Stored);
    }
    EXPECT_FALSE(Click_Moves(grid, 2, 1)) << "a position title is not a cell to work in";
    EXPECT_TRUE(Click_Moves(grid, 2, 2));

    // Reset, cancelled and then confirmed.
    const QList<double> before = Values();
    Messages().Answers = {Messages::AnswerCancel};
    Get<QPushButton>("btnResetFudge").click();
    // Entry 1 belongs to row 0, the last one edited. It still holds 15, so the cancelled reset
    // touched nothing.
    EXPECT_EQ(League().Fudge_Factor[1], 15);
    ASSERT_EQ(Messages().Questions.size(), 1u);
    EXPECT_EQ(Messages().Questions[0].Title, QStringLiteral("Reset Fudge Factors"));
    EXPECT_EQ(Messages().Questions[0].ActionCaption, QStringLiteral("Reset"));
    EXPECT_EQ(Values(), before) << "factors act at the next valuation only";
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
    const QList<double> fudged = Values();
    EXPECT_NE(fudged, before);

    Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("btnResetFudge").click();
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(grid.Cell(row, 2), QStringLiteral("100"));
    // Ten rows are expected at 100 although the grid shows five, so the reset has to leave the
    // factors without a grid row at 100 as well.
    EXPECT_EQ(
        Shared().Scalar(QStringLiteral("SELECT Count(*) FROM Fudge_Factor WHERE Fudge = 100")).toLongLong(),
        10);
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
    // The list was read after the edits but before any revaluation, so it still holds what Open
    // computed with the factors at 100. The exact match also requires that valuing the same data
    // twice gives the same numbers.
    EXPECT_EQ(Values(), before) << "all factors at 100: the values without factors";
}

TEST_F(Value_Screen_Test, ARefusedFudgeFactorIsReportedAndTheOldOneShown)
{
    Open();
    ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TRIGGER LeagueDB.Refuse BEFORE UPDATE ON "
                                                "Fudge_Factor BEGIN SELECT RAISE(ABORT, 'no'); END")));
    auto &grid = Get<ListBoxPlus>("Fudge_Grid");
    // 250 is within the limits, so only the trigger can stop it. The grid, which already showed
    // the typed text, must go back to the value in League().
    Edit(grid, 2, 2, QStringLiteral("250"));
    EXPECT_EQ(Messages().Texts, QStringList(QStringLiteral("DB Error in Main_Form.Fudge_Grid.CellAction")));
    EXPECT_EQ(grid.Cell(2, 2), QStringLiteral("100"));
    EXPECT_EQ(League().Fudge_Factor[3], 100);
}

// ------------------------------------------------------------------- stats page

TEST_F(Value_Screen_Test, CategoryGridListsTheCategoriesInUse)
{
    Open();
    auto &grid = Get<ListBoxPlus>("Stat_Param_Grid");
    const int64_t inUse =
        Shared().Scalar(QStringLiteral("SELECT Count(*) FROM Stat_Categories WHERE Use = 1")).toLongLong();
    ASSERT_EQ(grid.ListCount(), inUse);
    QStringList headings;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        headings << grid.Heading(c);
    EXPECT_EQ(headings.join(QLatin1Char('|')), QStringLiteral("#|Stat|Scoring|SGP Denom|Base|Mean|PVM"));
    for (int row = 0; row < grid.ListCount(); ++row) {
        // The row tag is the category's CatIndex. The arrays in BCAT count from 1 in the same
        // order as the rows, so row 0 matches entry 1.
        EXPECT_EQ(grid.RowTag(row).toLongLong(), Value_Module::BCAT->Index[size_t(row + 1)])
            << "row r holds the category at position r + 1";
        EXPECT_EQ(grid.Cell(row, 0), QString::number(row + 1));
    }
    EXPECT_FALSE(Click_Moves(grid, 0, 1));
    EXPECT_TRUE(Click_Moves(grid, 1, 4));
}

TEST_F(Value_Screen_Test, CategoryEditsReachTheFileAndTheValuation)
{
    // fg% (CatIndex 10) in use, so that its mean is shown as a percentage.
    Open([](Db::Database &db) {
        // This runs before the load so that BCAT already includes the category. The mean is stored
        // as the fraction 0.455 and shown as 45.5.
        db.Execute(
            QStringLiteral("UPDATE Stat_Categories SET Use = 1, SGP_Mean = 0.455 WHERE CatIndex = 10"));
    });
    auto &grid = Get<ListBoxPlus>("Stat_Param_Grid");
    int fg = -1;
    for (int row = 0; row < grid.ListCount(); ++row)
        if (grid.RowTag(row).toLongLong() == 10)
            fg = row;
    // The row is found by its tag, since its place depends on which categories are in use. The
    // assertion keeps -1 from being used as a row below.
    ASSERT_GE(fg, 0);
    EXPECT_EQ(grid.Cell(fg, 5), QStringLiteral("45.5"));
    const int other = fg == 0 ? 1 : 0;
    auto stored = [&](int row, const char *column) {
        return Shared()
            .Scalar(QStringLiteral("SELECT %1 FROM Stat_Categories WHERE CatIndex = %2")
                        .arg(QString::fromLatin1(column))
                        .arg(grid.RowTag(row).toLongLong()))
            .toDouble();
    };
    struct Case {
        int Row;
        int Column;
        const char *Typed;
        const char *Table;
        double Stored; // in the file and in BCAT
        const char *Shown;
    };
    // Scoring and Weight stop at 0.01 when zero or nothing is entered, while SGP_Denom accepts 0.
    // Entries pass through single precision, so the expected numbers are widened floats:
    // double(0.01f) is not 0.01, and the comparison is exact. For fg% the typed 46.5 is multiplied
    // by 0.01 before it is stored. 1234.6 is kept in full and only shown as 1235. Weight comes
    // twice and must end at 2.5, which the refused edit below expects to find.
    const Case cases[] = {
        {other, 2, "0", "Scoring", double(0.01f), "0.01"},
        {other, 6, "", "Weight", double(0.01f), "0.01"},
        {other, 3, "0", "SGP_Denom", 0.0, "0.0"},
        {other, 4, "1234.6", "SGP_Total", double(1234.6f), "1235"},
        {other, 5, "4.2", "SGP_Mean", double(4.2f), "4.2"},
        {fg, 5, "46.5", "SGP_Mean", double(float(double(46.5f) * 0.01)), "46.5"},
        {other, 6, "2.5", "Weight", 2.5, "2.50"},
    };
    const QList<double> before = Values();
    for (const Case &c : cases) {
        Edit(grid, c.Row, c.Column, QString::fromLatin1(c.Typed));
        EXPECT_EQ(stored(c.Row, c.Table), c.Stored) << c.Table << " " << c.Typed;
        EXPECT_EQ(grid.Cell(c.Row, c.Column), QString::fromLatin1(c.Shown)) << c.Table << " " << c.Typed;
    }
    EXPECT_EQ(Value_Module::BCAT->SGP_Total[size_t(other + 1)], double(1234.6f));
    EXPECT_EQ(Value_Module::BCAT->SGP_Mean[size_t(fg + 1)], double(float(double(46.5f) * 0.01)));
    EXPECT_EQ(Values(), before) << "nothing is revalued by an edit";
    Value_Screen::Value_ToolBar_Action(QStringLiteral("ToolReValue"));
    EXPECT_NE(Values(), before) << "the new weight counts at the revaluation";

    // The next entry shows the stored values with the fill's formats.
    form->mainToolBar_Action(QStringLiteral("ToolHome"));
    form->mainToolBar_Action(QStringLiteral("ToolValue"));
    EXPECT_EQ(grid.Cell(other, 4), QStringLiteral("1235"));
    EXPECT_EQ(grid.Cell(fg, 5), QStringLiteral("46.5"));

    // A refused write: reported, and the cell shows what it held before.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TRIGGER LeagueDB.Refuse BEFORE UPDATE ON "
                                                "Stat_Categories BEGIN SELECT RAISE(ABORT, 'no'); END")));
    // The column would accept 7, so the refusal comes from the trigger alone. Neither the cell nor
    // BCAT may keep the new weight.
    Edit(grid, other, 6, QStringLiteral("7"));
    EXPECT_EQ(Messages().Texts,
              QStringList(QStringLiteral("DB Error in Main_Form.Stat_Param_Grid.CellAction")));
    EXPECT_EQ(grid.Cell(other, 6), QStringLiteral("2.50"));
    EXPECT_EQ(Value_Module::BCAT->Weight[size_t(other + 1)], 2.5);
}

// ------------------------------------------------------------------- inflation page

TEST_F(Value_Screen_Test, LockedRateIsNormalisedStoredAndApplied)
{
    Open();
    auto &field = Get<Layout::TextField>("txtInflationLock");
    // setText bypasses the key filter, so texts that cannot be typed can be tried too. The
    // focus-out event is sent straight to the field and handled before sendEvent returns, which is
    // why a local event will do.
    auto leave = [&](const char *text) {
        field.setText(QString::fromLatin1(text));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&field, &out);
    };
    struct Case {
        const char *Typed;
        int64_t Rate;
    };
    // The rate is a whole number from 0 to 99: 150 is cut to 99, 7.9 loses its fraction, -5 and an
    // empty field become 0, and 12abc keeps its leading digits. The case with 12 comes last
    // because the rest of the test works with that rate.
    for (const Case &c : {Case{"150", 99}, Case{"", 0}, Case{"7.9", 7}, Case{"-5", 0}, Case{"12abc", 12}}) {
        leave(c.Typed);
        EXPECT_EQ(field.text(), QString::number(c.Rate)) << c.Typed;
        EXPECT_EQ(Setting("Inflation_Lock_Rate"), c.Rate) << c.Typed;
        EXPECT_EQ(League().Inflation_Lock_Rate, c.Rate) << c.Typed;
    }
    EXPECT_EQ(League().Inflation_Method, 0) << "the rate is stored whatever the method";

    Get<Layout::RadioButton>("optInflationMethod", 3).click();
    EXPECT_EQ(Setting("Inflation_Method"), 3);
    // Method 3 applies the locked rate: 12 gives a factor of 1 + 12 / 100 = 1.12, shown as 12.0%
    // in the status bar, and a player worth 10 is inflated to 11.2.
    EXPECT_FLOAT_EQ(League().Inflation_Total, 1.12f);
    EXPECT_EQ(form->Status_Bar()->PartsText().value(1), QStringLiteral("12.0%"));
    Db::RecordSet rows =
        Shared().Query(QStringLiteral("SELECT Value, Inflated FROM bstats2021 WHERE Value > 0"));
    // Without this check the loop below could pass without having compared a single player.
    ASSERT_FALSE(rows.IsEmpty());
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        EXPECT_NEAR(rows.Double(1), 1.12 * rows.Double(0), 1e-4);

    Get<Layout::RadioButton>("optInflationMethod", 0).click();
    EXPECT_EQ(Setting("Inflation_Method"), 0);
    EXPECT_NE(form->Status_Bar()->PartsText().value(1), QStringLiteral("12.0%"))
        << "the classic factor again";

    Refuse_Settings();
    Messages().Clear();
    Get<Layout::RadioButton>("optInflationMethod", 3).click();
    EXPECT_EQ(League().Inflation_Method, 0);
    EXPECT_TRUE(Get<Layout::RadioButton>("optInflationMethod", 0).isChecked());
    leave("25");
    EXPECT_EQ(field.text(), QStringLiteral("12")) << "the stored rate is shown again";
    // One message for the method and one for the rate. Restoring the button and the text must not
    // add a third.
    EXPECT_EQ(Messages().Texts,
              QStringList(2, QStringLiteral("DB Error in Global_Module.Save_League_Setting")));
}

TEST_F(Value_Screen_Test, LockedRateFieldTakesDigitsAndBackspaceOnly)
{
    Open();
    auto &field = Get<Layout::TextField>("txtInflationLock");
    field.setText(QStringLiteral("1"));
    field.setCursorPosition(1);
    // Sent as key events, so each character passes the field's filter. With the cursor after the
    // 1, only 2 and 3 get through and the text becomes 123.
    Type(&field, QStringLiteral("2a -.3"));
    EXPECT_EQ(field.text(), QStringLiteral("123"));
    Key(&field, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(field.text(), QStringLiteral("12"));
}

// ------------------------------------------------------------------- SGP page

TEST_F(Value_Screen_Test, WorksheetShowsItsFiguresAfterEachEntryAndClears)
{
    Open();
    auto &grid = Get<ListBoxPlus>("Regression_Grid");
    ASSERT_EQ(grid.ListCount(), 30);
    EXPECT_EQ(grid.Cell(29, 0), QStringLiteral("30"));
    auto &denom = Get<Layout::TextField>("txtDenom");
    auto &base = Get<Layout::TextField>("txtBase");
    auto &mean = Get<Layout::TextField>("txtMean");
    Edit(grid, 0, 1, QStringLiteral("10"));
    EXPECT_TRUE(denom.text().isEmpty()) << "one row gives nothing";
    Edit(grid, 1, 1, QStringLiteral("12.5"));
    // With two rows the figure is the difference of their entries, 12.5 - 10 = 2.5. The base stays
    // empty because column 2 has no entries yet.
    EXPECT_EQ(denom.text(), QStringLiteral("2.5"));
    EXPECT_TRUE(base.text().isEmpty());
    Edit(grid, 0, 2, QStringLiteral("200"));
    Edit(grid, 1, 2, QStringLiteral("300"));
    // The average of column 2 is (200 + 300) / 2 = 250. Taking off a tenth of it, 25 for one of
    // the ten active places, leaves 225.
    EXPECT_EQ(base.text(), QStringLiteral("225")) << "250 a team, less one of ten active places";
    EXPECT_EQ(mean.text(), QStringLiteral("11.5"));
    Edit(grid, 1, 1, QStringLiteral("13-x"));
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("13"));
    // The minus sign and the letter are not taken, so the cell holds 13 and the figure becomes 13
    // - 10 = 3.
    EXPECT_EQ(denom.text(), QStringLiteral("3"));

    // Delete empties the cell; its release works the figures out again.
    grid.SetListIndex(1);
    grid.xColumn = 1;
    Key(&grid, Qt::Key_Delete, QString(QChar(127)));
    // Column 1 is down to a single entry, and the old figure must be cleared rather than left
    // standing.
    EXPECT_TRUE(denom.text().isEmpty());

    EXPECT_FALSE(Click_Moves(grid, 3, 0));
    Get<QPushButton>("bntClearWorksheet").click();
    EXPECT_EQ(grid.Cell(0, 2), QString());
    // Clearing empties the entries but keeps the row numbers in column 0.
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("1"));
    EXPECT_TRUE(base.text().isEmpty());
    EXPECT_TRUE(mean.text().isEmpty());
}

// ------------------------------------------------------------------- charts and check

TEST_F(Value_Screen_Test, ChartsArePicturesOfTheCanvasesAtTheDisplayScale)
{
    Open();
    auto &curve = Get<QWidget>("CanvasValue");
    auto &bars = Get<QWidget>("CanvasDistribution");
    EXPECT_EQ(curve.size(), QSize(380, 201));
    EXPECT_EQ(bars.size(), QSize(380, 174));
    EXPECT_EQ(Variables_Module::picValueChart.size(), QSize(380, 201));
    EXPECT_EQ(Variables_Module::picDistributionChart.size(), QSize(380, 174));
    // The highest bar is red somewhere along the middle of the plot.
    const QImage picture = Variables_Module::picDistributionChart;
    bool red = false;
    // The scan runs along one line of the picture, so the test does not depend on which bar is the
    // highest. The mask drops the alpha byte that pixel() returns with the colour.
    for (int x = 40; x < 360 && !red; ++x)
        red = (picture.pixel(x, 150) & 0xFFFFFF) == 0xD32F2F;
    EXPECT_TRUE(red);

    Variables_Module::Program_Settings->isHiDPI = true;
    Variables_Module::Program_Settings->ScalingFactor = 2.0;
    Value_Screen::Draw_Value_Chart();
    EXPECT_EQ(Variables_Module::picValueChart.size(), QSize(760, 402));
    // A single call draws both pictures: at scale 2.0 the canvas of 380 by 174 gives 760 by 348.
    EXPECT_EQ(Variables_Module::picDistributionChart.size(), QSize(760, 348));
    Variables_Module::Program_Settings->isHiDPI = false;

    // A player whose position is none of the five: the drawing fails and the pictures stay.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET ValuePOS = 7")));
    Value_Screen::Draw_Value_Chart();
    EXPECT_EQ(Messages().Texts, QStringList(QStringLiteral("Error in Main_Form.Draw_Value_Chart")));
    // The double size is still there although isHiDPI is off again, which shows that the failed
    // drawing did not replace the picture.
    EXPECT_EQ(Variables_Module::picValueChart.size(), QSize(760, 402));
}

TEST_F(Value_Screen_Test, BudgetCheckShowsItsFiguresInItsColours)
{
    Open();
    auto &grid = Get<ListBox>("Budget_Allocation_Grid");
    // The headings are an ordinary first row of cells, so row 0 holds the titles and row 1 the
    // totals.
    ASSERT_EQ(grid.ListCount(), 2);
    ASSERT_EQ(grid.ColumnCount(), 6);
    EXPECT_EQ(grid.Cell(0, 2), QStringLiteral("Value Avail"));
    EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("Total"));
    EXPECT_EQ(grid.Cell(1, 5), QStringLiteral("100.0"));
    // The expected text is built from League().Salary_Avail with two decimals, so the check
    // follows the loaded league and not a fixed amount.
    EXPECT_EQ(grid.Cell(1, 3), QString::number(double(League().Salary_Avail), 'f', 2));
    EXPECT_EQ(grid.geometry().size(), QSize(380, 40));
    const QImage image = Grab(grid);
    // The colours are read from a rendered image of the grid, so they cover what is painted: a
    // dark blue heading row above a white total row.
    EXPECT_EQ(Cell_Colour(grid, image, 0, 3), 0x1E4C76u);
    EXPECT_EQ(Cell_Colour(grid, image, 1, 3), 0xFFFFFFu);
}

} // namespace
