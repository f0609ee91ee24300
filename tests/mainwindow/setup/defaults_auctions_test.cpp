/*
 * Drives the defaults and auctions pages of the setup screen with widget clicks and checks the
 * outcome in the widget, in the database row and in the in-memory League() object. Both fixtures
 * open a league first and then show their page, so a test starts from filled controls. Answers for
 * pickers and message boxes are queued in Test_Support before the click that asks for them. The
 * refusal tests make the database reject an update and expect screen and memory to keep the old
 * value.
 */
#include "setup_fixture.h"

#include "app/program_settings_class.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

class Defaults_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolSettings");
        grid = &Get<ListBoxPlus>("Defaults_Grid");
    }
    // The column name is pasted into the SQL text, so pass a literal name. The phase counts from
    // one while grid rows count from zero: an edit in row 1 is read back as phase 2.
    QVariant Default(int phase, const char *column) const
    {
        return Stored(QStringLiteral("SELECT %1 FROM Defaults WHERE MyIndex = %2").arg(column).arg(phase));
    }
    void Double_Click(int row, int column)
    {
        // The cell's rectangle is taken only after a refresh and the pending events, so the centre
        // belongs to the layout that will receive the click.
        grid->Refresh();
        QApplication::processEvents();
        const QPointF at = grid->CellRect(row, column).center();
        // As a user's double-click arrives: a click, then the second press.
        Grid_Test::Click(*grid, int(at.x()), int(at.y()));
        QMouseEvent click(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &click);
        Grid_Test::Release(*grid, int(at.x()), int(at.y()));
    }
    // Tells the draft orders apart by one pick. With four teams, a second round that runs
    // backwards gives team 1 the last pick, 4 + 4 = 8; a round that repeats the first order gives
    // 4 + 1 = 5.
    int64_t Overall_Of_Round_2_Team_1() const
    {
        return Stored(QStringLiteral("SELECT Overall FROM Rosters WHERE Round = 2 AND Original = 1"))
            .toLongLong();
    }

    ListBoxPlus *grid = nullptr;
};

TEST_F(Defaults_Page, FillShowsEachPhasesDefaults)
{
    EXPECT_EQ(grid->Cell(0, 1), QStringLiteral("Active"));
    EXPECT_EQ(grid->Cell(1, 2), QStringLiteral("Prompt"));
    EXPECT_EQ(grid->Cell(1, 3), QStringLiteral("Bench"));
    EXPECT_EQ(grid->Cell(2, 3), QStringLiteral("Reserve"));
    EXPECT_EQ(grid->Cell(0, 4), League().Contracts[1]);
    // The type changes in memory only, with nothing written to Settings, so the refill has to take
    // it from League() to show the new text.
    League().Draft_Type = 4;
    screens.Fill_Defaults_Grid();
    EXPECT_EQ(grid->Cell(2, 2), QStringLiteral("Fixed"));
}

// Each picker's answer: what the cell shows, the Defaults column and League_Info.
TEST_F(Defaults_Page, EachPickersAnswerIsStoredAndShown)
{
    Test_Support::Scripted_Pickers &pick = Test_Support::Pickers();
    // One answer for each of the three double-clicks. 25 is stored as it is, 0 becomes -1 and is
    // shown as Prompt, and the empty optional is a picker left without an answer, which must not
    // disturb the Prompt.
    pick.Salaries = {25.0f, 0.0f, std::nullopt};
    Double_Click(1, 2);
    EXPECT_EQ(grid->Cell(1, 2), QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(Default(2, "Salary").toDouble(), 25.0);
    EXPECT_FLOAT_EQ(League().Default_Salary[2], 25.0f);
    Double_Click(1, 2);
    EXPECT_EQ(grid->Cell(1, 2), QStringLiteral("Prompt"));
    EXPECT_DOUBLE_EQ(Default(2, "Salary").toDouble(), -1.0);
    Double_Click(1, 2);
    EXPECT_EQ(grid->Cell(1, 2), QStringLiteral("Prompt"));

    // Only the 6 may stick. The answers 0, -1 and none follow it, and the checks come after the
    // fourth double-click, so a later answer that overwrote the status would show.
    pick.Statuses = {int64_t(6), int64_t(0), int64_t(-1), std::nullopt};
    for (int i = 0; i < 4; ++i)
        Double_Click(2, 3);
    EXPECT_EQ(grid->Cell(2, 3), QStringLiteral("Bench Paid"));
    EXPECT_EQ(Default(3, "Status").toLongLong(), 6);
    EXPECT_EQ(League().Default_Status[3], 6);

    pick.Contracts = {int64_t(3), std::nullopt};
    Double_Click(0, 4);
    Double_Click(0, 4);
    EXPECT_EQ(grid->Cell(0, 4), League().Contracts[3]);
    EXPECT_EQ(Default(1, "Contract").toLongLong(), 3);
    EXPECT_EQ(League().Default_Contract[1], 3);
    // Three salary, four status and two contract questions make 9. A double-click therefore opens
    // its picker once, although it also sends an ordinary click first, and an unanswered picker
    // counts too.
    EXPECT_EQ(pick.Asked.size(), 9);
}

TEST_F(Defaults_Page, APressOnThePhaseNameOpensNothingAndARightClickOpensThePicker)
{
    Double_Click(0, 1);
    Grid_Test::Press(*grid, grid->CellRect(0, 4).center().x(), grid->CellRect(0, 4).center().y(),
                     Qt::RightButton);
    // The whole list is compared, so a picker opened by the double-click on the phase name would
    // fail here, as would a second one from the single right press.
    EXPECT_EQ(Test_Support::Pickers().Asked, QStringList{QStringLiteral("Contract")});
}

TEST_F(Defaults_Page, ARefusedStoreLeavesTheDefault)
{
    // The picker does answer 4, so the failing update alone is what keeps status 2. The cell and
    // League() may change only once the database has taken the value.
    Refuse_Updates(QStringLiteral("Defaults"));
    Test_Support::Pickers().Statuses = {int64_t(4)};
    Double_Click(0, 3);
    EXPECT_EQ(grid->Cell(0, 3), QStringLiteral("Drafted"));
    EXPECT_EQ(League().Default_Status[1], 2);
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.Edit_Defaults_Grid")));
}

// A new draft type renumbers the picks; No, or a refused store, keeps the
// type and its button, with one question only.
TEST_F(Defaults_Page, TheDraftTypeChangesWithItsPickNumbersOrNotAtAll)
{
    auto &lrg = Get<ListBox>("LRG_Options");
    // The caption checks below read cell (0, 0) of this bar, so it needs its columns and a row
    // before the draft type changes.
    lrg.SetColumnCount(26);
    lrg.AddRow();
    ASSERT_EQ(League().Draft_Type, 1);
    EXPECT_EQ(Overall_Of_Round_2_Team_1(), 8);

    // The button's member number is the draft type itself: member 2 is stored as 2. The queued
    // answer confirms the question that the click raises.
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QRadioButton>("optDraftType", 2).click();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Draft_Type FROM Settings")).toLongLong(), 2);
    EXPECT_EQ(League().Draft_Type, 2);
    EXPECT_EQ(Overall_Of_Round_2_Team_1(), 5);
    EXPECT_EQ(lrg.Cell(0, 0), QStringLiteral("Round"));

    // Questions from the first change are cleared so that the count below covers this click alone.
    // Putting button 2 back after the refusal must not count as a new choice and ask again, hence
    // exactly one.
    Test_Support::Messages().Questions.clear();
    Test_Support::Messages().Answers = {Messages::AnswerCancel};
    Get<QRadioButton>("optDraftType", 0).click();
    EXPECT_TRUE(Get<QRadioButton>("optDraftType", 2).isChecked());
    EXPECT_EQ(Test_Support::Messages().Questions.size(), 1u);
    EXPECT_FALSE(Program_Settings().SetControl);

    // The trigger blocks the renumbering in Rosters but leaves Settings writable. Draft_Type can
    // then stay 2 only if the type is not kept without its picks, whichever of the two is written
    // first.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse_picks BEFORE UPDATE ON Rosters "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QRadioButton>("optDraftType", 4).click();
    EXPECT_TRUE(Get<QRadioButton>("optDraftType", 2).isChecked());
    EXPECT_EQ(League().Draft_Type, 2);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Draft_Type FROM Settings")).toLongLong(), 2)
        << "the type is kept only with its pick numbers";
    EXPECT_EQ(lrg.Cell(0, 0), QStringLiteral("Round"));

    // While a league is initializing, a button that changes must neither ask nor store, since
    // controls are also set from stored values during a load.
    League().Initializing = true;
    Test_Support::Messages().Questions.clear();
    Get<QRadioButton>("optDraftType", 0).click();
    EXPECT_TRUE(Test_Support::Messages().Questions.empty());
    EXPECT_EQ(Stored(QStringLiteral("SELECT Draft_Type FROM Settings")).toLongLong(), 2);
}

class Auctions_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolAuctions");
    }
    int64_t Setting(const char *column) const
    {
        // There is no WHERE clause: Settings is read as a table with a single row.
        return Stored(QStringLiteral("SELECT %1 FROM Settings").arg(column)).toLongLong();
    }
};

// Each option group: the index stored, and League_Info's amount or format.
TEST_F(Auctions_Page, EachChoiceIsStoredAndApplied)
{
    // Member is both the button clicked and the number expected in Column. Applied tests what that
    // number means in League(): member 5 of optSalaryMenu is stored as 5 but gives a Salary_Window
    // of 16.
    struct Case {
        const char *Group;
        int Member;
        const char *Column;
        std::function<bool(const LeagueClass &)> Applied;
    };
    // The cases run on one league and their order counts. The dollars case leaves the display
    // format at "-##0", and the cents case then expects the same format with ".00" added.
    const Case cases[] = {
        {"optBidMinimum", 3, "Bid_Minimum_Flag", [](const LeagueClass &l) { return l.Bid_Minimum == 0.1f; }},
        {"optSalaryMenu", 5, "Salary_Window", [](const LeagueClass &l) { return l.Salary_Window == 16; }},
        {"optBidIncrement", 5, "Bid_Increment_Flag",
         [](const LeagueClass &l) {
             return l.Bid_Increment == 0.25f && l.Bid_Format == QLatin1String("-90.00");
         }},
        {"optDisplayDollars", 2, "Bid_Display_Dollars_Flag",
         [](const LeagueClass &l) { return l.Bid_Display_Format == QLatin1String("-##0"); }},
        {"optDisplayCents", 2, "Bid_Display_Cents_Flag",
         [](const LeagueClass &l) {
             return l.Bid_Display_Format == QLatin1String("-##0.00") &&
                    l.Bid_Display_Format_Short == QLatin1String("##0.00");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Group);
        Get<QRadioButton>(c.Group, c.Member).click();
        EXPECT_EQ(Setting(c.Column), c.Member);
        EXPECT_TRUE(c.Applied(League()));
    }
    // The team grid follows the new bid increment's format.
    screens.Fill_League_Team_Grid();
    EXPECT_EQ(Get<ListBoxPlus>("League_Team_Grid").Cell(0, 4), QStringLiteral("260.00"));

    Get<QCheckBox>("chkBidRound").click();
    EXPECT_EQ(Setting("Bid_Increment_Round"), 1);
    EXPECT_TRUE(League().Bid_Increment_Round);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
}

TEST_F(Auctions_Page, NothingIsStoredWhileALeagueLoads)
{
    // The flag is set by hand to imitate a load in progress; the clicks still reach the controls,
    // but nothing may be written from them.
    League().Initializing = true;
    Get<QRadioButton>("optBidIncrement", 10).click();
    Get<QCheckBox>("chkBidRound").click();
    EXPECT_EQ(Setting("Bid_Increment_Flag"), League().Bid_Increment_Flag);
    EXPECT_EQ(Setting("Bid_Increment_Round"), 0);
    EXPECT_FALSE(League().Bid_Increment_Round);
}

// A refused store: the group shows the stored member again and League_Info
// keeps its value.
TEST_F(Auctions_Page, ARefusedStorePutsTheChoiceBack)
{
    const int64_t increment = League().Bid_Increment_Flag;
    const QString display = League().Bid_Display_Format;
    // League() holds the number of rows and Settings the option's index, for example 16 against 5.
    // The rows are needed to compare memory, the index to find the button that must be checked
    // again.
    const int64_t rows = League().Salary_Window;
    const int64_t menu = Setting("Salary_Window");
    Refuse_Updates(QStringLiteral("Settings"));
    Get<QRadioButton>("optBidIncrement", 11).click();
    Get<QRadioButton>("optDisplayCents", 3).click();
    Get<QRadioButton>("optSalaryMenu", 7).click();
    Get<QCheckBox>("chkBidRound").click();
    EXPECT_TRUE(Get<QRadioButton>("optBidIncrement", int(increment)).isChecked());
    EXPECT_EQ(League().Bid_Increment_Flag, increment);
    EXPECT_TRUE(Get<QRadioButton>("optDisplayCents", 0).isChecked());
    EXPECT_EQ(League().Bid_Display_Format, display);
    EXPECT_TRUE(Get<QRadioButton>("optSalaryMenu", int(menu)).isChecked());
    EXPECT_EQ(League().Salary_Window, rows);
    EXPECT_FALSE(Get<QCheckBox>("chkBidRound").isChecked());
    // Four clicks give four messages. Putting a button or the box back must not start another
    // store, which would be refused as well and raise the count.
    EXPECT_EQ(Messages().count(QStringLiteral("DB Error in Global_Module.Save_League_Setting")), 4);
}

} // namespace
