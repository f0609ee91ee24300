/*
 * Tests the two setup pages that shape a league's rules: which NBA teams form the player pool, and
 * how many slots each roster position has. Clicks on boxes and buttons are followed into the
 * league database, into League() and into the pool list in Global_Module::g_League_String. Where a
 * test changes a table directly, it refills the grid or sets the League() copy as needed, since
 * neither follows by itself. Several tests block an update or withhold consent and expect the
 * earlier state to remain.
 */
#include "setup_fixture.h"

#include "app/global_module.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"

#include <gtest/gtest.h>

namespace {

// The grid puts two conferences side by side. The box in column 0 of row r is team r + 1 and the
// one in column 2 is team r + 16, so (1, 0) is team 2 and (14, 2) is team 30.
class Pool_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolNBAPool");
        grid = &Get<ListBox>("NBA_Pool_Grid");
    }
    int64_t Use_Of(int team) const
    {
        return Stored(QStringLiteral("SELECT NBA_Use FROM NBA_Teams WHERE NBA_Index = %1").arg(team))
            .toLongLong();
    }

    ListBox *grid = nullptr;
};

TEST_F(Pool_Page, ShowsTheConferencesSideBySide)
{
    // Fifteen teams on each side fill rows 0 to 14; the sixteenth row has no team and so no check
    // box.
    ASSERT_EQ(grid->ListCount(), 16);
    EXPECT_EQ(grid->Cell(0, 1), QStringLiteral("Atlanta Hawks"));
    EXPECT_TRUE(grid->CellCheck(0, 0));
    EXPECT_TRUE(grid->CellCheck(14, 2));
    EXPECT_EQ(grid->CellType(15, 0), ListBox::TypeDefault) << "row 15 holds no team";
}

TEST_F(Pool_Page, ATeamsBoxStoresThatTeamAndRebuildsThePoolList)
{
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = 0")));
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = 1 WHERE NBA_Index IN (1, 3)")));
    // The boxes still show the old pool after the direct updates, and a click toggles what is
    // shown, so the grid is filled again first.
    screens.Fill_NBA_Pool_Grid();
    Click_Check(*grid, 1, 0);
    EXPECT_EQ(Use_Of(2), 1);
    // The list is in order of team number and not of clicking: team 2 was added last but stands
    // between 1 and 3.
    EXPECT_EQ(Global_Module::g_League_String, QStringLiteral("1, 2, 3"));
    Click_Check(*grid, 0, 2);
    EXPECT_EQ(Use_Of(16), 1);
    // Teams 1 and 3 from the start plus 2 and 16 from the clicks make 4.
    EXPECT_EQ(League().NBA_Pool_Size, 4);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Pool_Page, UncheckingTheLastTeamLeavesAnEmptyPool)
{
    // The comparison yields 1 for team 7 and 0 for the others, so a single statement leaves one
    // team in the pool.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = (NBA_Index = 7)")));
    screens.Fill_NBA_Pool_Grid();
    Click_Check(*grid, 6, 0);
    EXPECT_EQ(Use_Of(7), 0);
    // An empty pool is written as 99, which is outside the team numbers 1 to 30, while the pool
    // size is still 0.
    EXPECT_EQ(Global_Module::g_League_String, QStringLiteral("99"));
    EXPECT_EQ(League().NBA_Pool_Size, 0);
    EXPECT_TRUE(Messages().contains(QStringLiteral("No NBA Teams Selected for League Pool!!")));
}

TEST_F(Pool_Page, ARefusedStorePutsTheBoxBack)
{
    const QString before = Global_Module::g_League_String;
    Refuse_Updates(QStringLiteral("NBA_Teams"));
    // Team 5 is in the pool at the start, so this click tries to take it out; after the refusal
    // the box must be checked again.
    Click_Check(*grid, 4, 0);
    EXPECT_TRUE(grid->CellCheck(4, 0));
    EXPECT_EQ(Use_Of(5), 1);
    EXPECT_EQ(Global_Module::g_League_String, before);
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.NBA_Pool_Grid.CellAction")));
}

// The conference buttons, confirmed or not, and a store refused halfway.
TEST_F(Pool_Page, ConferenceButtonsSetTheWholePoolAtOnce)
{
    struct Case {
        int Button;
        int64_t Answer;
        bool East;
        bool West;
    };
    // The cases build on each other: button 0 leaves only the East, the cancelled button 1 must
    // keep that state, and the same button confirmed then turns it round.
    const Case cases[] = {
        {0, Messages::AnswerAction, true, false},
        {1, Messages::AnswerCancel, true, false},
        {1, Messages::AnswerAction, false, true},
        {2, Messages::AnswerAction, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Button);
        Test_Support::Messages().Answers = {c.Answer};
        Get<QPushButton>("Select_Pool_Btn", c.Button).click();
        // Teams 1 and 15 are the ends of the first conference, 16 and 30 those of the second, so a
        // range that is off by one at either border is noticed.
        for (int team : {1, 15})
            EXPECT_EQ(Use_Of(team), c.East ? 1 : 0) << team;
        for (int team : {16, 30})
            EXPECT_EQ(Use_Of(team), c.West ? 1 : 0) << team;
        EXPECT_EQ(grid->CellCheck(0, 0), c.East);
        EXPECT_EQ(grid->CellCheck(14, 2), c.West);
    }
    // The last case selected both conferences, so the list must name 30 teams.
    EXPECT_EQ(Global_Module::g_League_String.split(QStringLiteral(", ")).size(), 30);

    // Only team 20 refuses its update. Choosing the East has to clear teams 16 to 30, so the
    // failure comes in the middle of the change, and team 16 stays at 1 only if the whole change
    // is undone.
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse_20 BEFORE UPDATE ON NBA_Teams WHEN "
                                        "OLD.NBA_Index = 20 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    Test_Support::Messages().Answers = {Messages::AnswerAction};
    Get<QPushButton>("Select_Pool_Btn", 0).click();
    EXPECT_EQ(Use_Of(16), 1) << "the teams before the refused one are not kept either";
    EXPECT_TRUE(grid->CellCheck(0, 2));
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.Select_Pool_Btn.Action")));
}

class Positions_Page : public Setup_Screen_Test {
protected:
    void SetUp() override
    {
        Setup_Screen_Test::SetUp();
        Open_League(Test_Support::Answers(4));
        Show_Page("ToolPositions");
        grid = &Get<ListBoxPlus>("Positions_Grid");
    }
    QVariant Position(int index, const char *column) const
    {
        return Stored(QStringLiteral("SELECT %1 FROM Positions WHERE MyIndex = %2").arg(column).arg(index));
    }
    // The highest round in the table serves as the roster size, as each slot of a team has its own
    // round.
    int64_t Rounds() const { return Stored(QStringLiteral("SELECT MAX(Round) FROM Rosters")).toLongLong(); }
    // The buttons act on the selected row, so it is set first. The answer replaces any left from
    // an earlier press, and it may stay unused when the action is turned down before a question is
    // asked.
    void Press(const char *button, int row, int64_t answer)
    {
        grid->SetListIndex(row);
        Test_Support::Messages().Answers = {answer};
        Get<QPushButton>(button).click();
    }

    ListBoxPlus *grid = nullptr;
};

TEST_F(Positions_Page, ATagIsStoredInCapitalsAndTypedWithinItsRules)
{
    struct Case {
        QString Typed;
        QString Stored;
    };
    // Lower case is stored as capitals, the slash is dropped, and a fourth letter is cut off: abcd
    // becomes ABC.
    const Case cases[] = {
        {QStringLiteral("flx"), QStringLiteral("FLX")},
        {QStringLiteral("u/t"), QStringLiteral("UT")},
        {QStringLiteral("abcd"), QStringLiteral("ABC")},
    };
    for (const Case &c : cases) {
        Type_Into_Cell(*grid, 9, 2, c.Typed);
        EXPECT_EQ(Position(10, "POS").toString(), c.Stored) << c.Typed.toStdString();
    }
    Refuse_Updates(QStringLiteral("Positions"));
    Type_Into_Cell(*grid, 9, 2, QStringLiteral("Z"));
    // The cell keeps the letters as they were typed and only the table has capitals. After the
    // refusal the cell goes back to its former text, abc, and not to the stored ABC.
    EXPECT_EQ(grid->Cell(9, 2), QStringLiteral("abc"));
    EXPECT_EQ(Position(10, "POS").toString(), QStringLiteral("ABC"));
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.Positions_Grid.CellAction")));
}

// Add and Remove with a draft in progress: one round more or less for every
// team, the drafted player keeps his pick.
TEST_F(Positions_Page, SlotsAreAddedAndRemovedWithTheDraftInProgress)
{
    // Puts a player into slot 7 of team 1 in the first round, so that the add and the remove have
    // a drafted pick to preserve.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 3, Slot = 7 WHERE Owner = 1 AND Round = 1")));
    const int64_t rounds = Rounds();
    Press("btnPositionAdd", 9, Messages::AnswerAction);
    EXPECT_EQ(Position(10, "Count").toLongLong(), 2);
    EXPECT_EQ(grid->Cell(9, 3), QStringLiteral("2"));
    EXPECT_EQ(Rounds(), rounds + 1);
    // Memory has to follow the table: one more slot is one more round and a roster larger by one.
    EXPECT_EQ(League().Roster_Size_Team, rounds + 1);
    EXPECT_EQ(Test_Support::Messages().Questions.back().Message,
              QStringLiteral("Are you sure, Add 1 UT slot?"));

    Press("btnPositionRemove", 9, Messages::AnswerAction);
    EXPECT_EQ(Position(10, "Count").toLongLong(), 1);
    EXPECT_EQ(Rounds(), rounds);
    EXPECT_EQ(Stored(QStringLiteral("SELECT Slot FROM Rosters WHERE Player_Index = 3")).toLongLong(), 7);

    // Without consent no round may be added, so the count stays where the removal left it.
    Press("btnPositionAdd", 9, Messages::AnswerCancel);
    EXPECT_EQ(Rounds(), rounds);
}

TEST_F(Positions_Page, RemovalsThatCannotBeDoneChangeNothing)
{
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Positions SET Count = 0 WHERE MyIndex = 12")));
    // The count is kept in the table and in League(), so both are set to zero to agree. Row 11 of
    // the grid is position 12.
    League().Roster_Positions[12] = 0;
    const int64_t rounds = Rounds();
    Press("btnPositionRemove", 11, Messages::AnswerAction);
    EXPECT_TRUE(Messages().contains(QStringLiteral("Position is already at zero slots")));

    // One player of one team in the last round is enough to stop the removal, because that round
    // would be taken from every team. The confirming answer is queued, so it is not a missing
    // consent that stops it.
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Rosters SET Player_Index = 4, Slot = 8 WHERE Round = %1 AND Owner = 2")
            .arg(rounds)));
    Press("btnPositionRemove", 0, Messages::AnswerAction);
    EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("A player occupies a pick in the last round.")));
    EXPECT_EQ(Rounds(), rounds);
    EXPECT_EQ(Position(1, "Count").toLongLong(), 1);
}

// No slot is added when the real slots would pass 99: slot 100 and above
// hold the waiting players.
TEST_F(Positions_Page, NoSlotIsAddedPastTheLastRealSlot)
{
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Positions SET Count = 81 WHERE MyIndex = 11")));
    // No rounds are built for the 81 slots; the table and the two League() values are set by hand
    // to describe a roster close to the limit.
    League().Roster_Positions[11] = 81;
    League().Roster_Size_Team = 93;
    Press("btnPositionAdd", 10, Messages::AnswerAction);
    EXPECT_EQ(Position(11, "Count").toLongLong(), 81);
    EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("No room for another roster slot")));
}

// Each bench and reserve box stores its own row and column, and a fill that
// agrees with the file stores nothing.
TEST_F(Positions_Page, BenchAndReserveRulesAreStoredOnTheirOwnRow)
{
    struct Case {
        const char *Box;
        int Row;
        const char *Column;
    };
    // Bench rules belong to row 11 and reserve rules to row 12, each with a Budget and a Totals
    // column, so a store in the wrong row or column shows up.
    const Case cases[] = {{"chkBudgetBench", 11, "Budget"},
                          {"chkBudgetReserves", 12, "Budget"},
                          {"chkTotalsBench", 11, "Totals"},
                          {"chkTotalsReserves", 12, "Totals"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Box);
        auto &box = Get<Layout::CheckBox>(c.Box);
        // The state is read first because the test does not depend on the default. The first click
        // reverses it and the second restores it, leaving the row as it was for the next case.
        const bool before = box.isChecked();
        box.click();
        EXPECT_EQ(Position(c.Row, c.Column).toLongLong(), before ? 0 : 1);
        // A reference to the live League() flags, so the check after the click sees the new value.
        const auto &flags = std::string(c.Column) == "Budget" ? League().Roster_Position_Budget
                                                              : League().Roster_Position_Totals;
        EXPECT_EQ(flags[size_t(c.Row)], !before);
        box.click();
        EXPECT_EQ(Position(c.Row, c.Column).toLongLong(), before ? 1 : 0);
    }
    // Updates are blocked before the refill, so any store the fill attempted would leave a
    // message; the empty list proves that it made none.
    Refuse_Updates(QStringLiteral("Positions"));
    screens.Fill_Positions_Grid();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    auto &bench = Get<Layout::CheckBox>("chkBudgetBench");
    const bool was = bench.isChecked();
    bench.click();
    EXPECT_EQ(bench.isChecked(), was);
    EXPECT_TRUE(Messages().contains(QStringLiteral("DB Error in Main_Form.chkBudgetBench.Action")));
}

TEST_F(Positions_Page, EligibilityOptionsAreStoredOnlyOnceTheLoadIsOver)
{
    auto &xpos3 = Get<Layout::CheckBox>("chkPositionOptions", 3);
    League().Initializing = true;
    xpos3.click();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Use_XPOS3 FROM Settings")).toLongLong(),
              League().Use_XPOS3 ? 1 : 0);
    League().Initializing = false;
    // Read after the click that was ignored during the load, so the expectations start from what
    // the box shows now and not from the stored value.
    const bool on = xpos3.isChecked();
    xpos3.click();
    EXPECT_EQ(Stored(QStringLiteral("SELECT Use_XPOS3 FROM Settings")).toLongLong(), on ? 0 : 1);
    EXPECT_EQ(League().Use_XPOS3, !on);

    Refuse_Updates(QStringLiteral("Settings"));
    xpos3.click();
    // The refused click has to be taken back in the box, and memory must still hold the value of
    // the last successful store.
    EXPECT_EQ(xpos3.isChecked(), !on);
    EXPECT_EQ(League().Use_XPOS3, !on);
}

TEST_F(Positions_Page, TheIndicatorShowsThePressedRowsTag)
{
    auto &indicator = Get<Layout::TextField>("txtPosition");
    Click_Cell(*grid, 3, 1);
    EXPECT_EQ(indicator.text(), grid->Cell(3, 2));
    // A key sent to the field must change nothing: it displays the tag of the pressed row and
    // takes no typing.
    Grid_Test::Key(&indicator, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(indicator.text(), grid->Cell(3, 2));
}

} // namespace
