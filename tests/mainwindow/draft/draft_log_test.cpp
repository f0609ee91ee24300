// The draft log in its two layouts, and the undraft, price change and skip
// that start from it.
#include "draft_panels_fixture.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_header.h"
#include "controls/list_box_log.h"
#include "controls/list_box_test_support.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_panels.h"

#include <QtWidgets/QApplication>

namespace Draft_Panels_Test {
namespace {

using Test_Support::Messages;
using Test_Support::Pickers;

// Columns keep their numbers in both layouts and a layout hides what it does not use by a width of
// 0. Column 1 holds the player index at width 0 throughout, which lets the tests identify a row
// without its displayed name.
class Draft_Log : public Panels_Fixture {
protected:
    static ListBoxLog &Grid() { return Draft_Panels::Log_Grid(); }
    static QStringList Captions()
    {
        QStringList captions;
        for (const QString &caption : Draft_Panels::Log_Header().xHeader)
            captions << caption;
        return captions;
    }
    // The current pick is marked by a true tag on its column 4 cell, so this gathers the rows from
    // the tags and not from any text. An empty result means no pick is marked.
    static std::vector<int> Marked_Rows()
    {
        std::vector<int> rows;
        for (int r = 0; r < Grid().ListCount(); ++r)
            if (Grid().CellTag(r, 4).toBool())
                rows.push_back(r);
        return rows;
    }
    // The cell's rectangle is read at the time of the press, so the row and column refer to the
    // grid as last filled. Pending events are then run, so that work queued by the press is done
    // before the test looks at the result.
    void Right_Click(int row, int column)
    {
        const QRect r = Grid().CellRect(row, column);
        Grid_Test::Click(Grid(), r.center().x(), r.center().y(), Qt::RightButton);
        QApplication::processEvents();
    }
    // A column name cannot be a bound parameter, so it is put into the statement's text; the
    // overall number is bound.
    QVariant Stored(const QString &column, int64_t overall)
    {
        return Shared().Scalar(QStringLiteral("SELECT %1 FROM Rosters WHERE Overall = ?").arg(column),
                               {qint64(overall)});
    }
};

TEST_F(Draft_Log, AuctionListsThePurchasesInTheirOrderWithPriceAndInflation)
{
    Open(0);
    // Placed out of order on purpose: player 7 is purchase 2 and player 3 purchase 1. The expected
    // rows 3, 7 therefore come from the purchase number and not from the order of these calls.
    Place(7, 2, 7, 2, 12.5, 2);
    Place(3, 1, 7, 2, 30, 1);
    Place(9, 3, 7, 1, 5, 0); // a keeper, not bought in the draft
    Sql(QStringLiteral("UPDATE Rosters SET Inflation = 12.34 WHERE Player_Index = 3"));
    Draft_Panels::Fill_Draft_Log_Grid(-1);

    EXPECT_EQ(Captions(), (QStringList{"#", "", "Draft Log", "Team", "", "Sal$", "Inf%", ""}));
    EXPECT_EQ(Grid().ColumnWidths(), QStringLiteral("7*,0,28*,16*,0,10*,9*,0"));
    EXPECT_EQ(Column(Grid(), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"3", "7"}));
    EXPECT_EQ(Column(Grid(), 2), (QStringList{"Player 3  P3", "Player 7  P7"}));
    const LeagueClass &league = League();
    EXPECT_EQ(Column(Grid(), 3), (QStringList{league.Team_Short[1], league.Team_Short[2]}));
    // The stored 12.34 is shown with one decimal.
    EXPECT_EQ(Grid().Cell(0, 6), QStringLiteral("12.3"));
    EXPECT_FALSE(Grid().Cell(1, 5).isEmpty());
    // An auction has no current pick, so even a fill with -1 marks no row.
    EXPECT_TRUE(Marked_Rows().empty());
    EXPECT_EQ(Grid().ScrollPosition(), 0);
}

TEST_F(Draft_Log, PickLayoutListsEveryPickAndMarksTheLowestOpenUnskippedPick)
{
    Open(1);
    Place(5, 1, 7); // overall 1
    Sql(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 2"));
    Draft_Panels::Fill_Draft_Log_Grid(-1);

    EXPECT_EQ(Captions(), (QStringList{"#", "", "Draft Log", "Team", "Pick", "", "", "Skip"}));
    EXPECT_EQ(Grid().ColumnWidths(), QStringLiteral("7*,0,28*,16*,10*,0,0,32"));
    const int picks = Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt();
    // Open picks are listed too, so the log has as many rows as Rosters, and row r shows overall r
    // + 1.
    ASSERT_EQ(Grid().ListCount(), picks);
    // Four teams: overall 4 closes round 1, overall 6 is the second pick of round 2.
    EXPECT_EQ(Grid().Cell(3, 4), QStringLiteral("1.04"));
    EXPECT_EQ(Grid().Cell(5, 4), QStringLiteral("2.02"));
    // An open pick: no player, a name of two spaces, an unticked box.
    EXPECT_EQ(Grid().Cell(2, 1), QStringLiteral("0"));
    EXPECT_EQ(Grid().Cell(2, 2), QStringLiteral("  "));
    EXPECT_FALSE(Grid().CellCheck(2, 7));
    EXPECT_TRUE(Grid().CellCheck(1, 7));
    // Row 0 is filled and row 1 skipped, which leaves row 2, overall 3, as the lowest pick still
    // to be made.
    EXPECT_EQ(Marked_Rows(), std::vector<int>{2});

    // A kept scroll position marks nothing.
    Draft_Panels::Fill_Draft_Log_Grid(0);
    EXPECT_TRUE(Marked_Rows().empty());

    // Every pick filled or skipped: no current pick.
    Sql(QStringLiteral("UPDATE Rosters SET Skip = 1"));
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    EXPECT_TRUE(Marked_Rows().empty());
    EXPECT_EQ(Draft_Panels::Get_Current_Draft_Pick(), 0);
}

TEST_F(Draft_Log, ChangingTheDraftTypeRebuildsEightCaptions)
{
    Open(1);
    League().Draft_Type = 0;
    Draft_Panels::Setup_Draft_Log_Grid();
    // Open has already built the captions once. A setup that appended to them would leave sixteen
    // here.
    EXPECT_EQ(Captions().size(), 8);
    EXPECT_EQ(Captions().at(5), QStringLiteral("Sal$"));
    // Column 7 stays a check box column although the auction layout gives it no width.
    EXPECT_EQ(Grid().ColumnType(7), int(ListBox::TypeCheckBox));
}

TEST_F(Draft_Log, ASkipBoxMovesTheCurrentPickAndOneThatCannotBeStoredIsUnticked)
{
    Open(1);
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    // Nothing is placed yet, so the first pick is the current one.
    ASSERT_EQ(Marked_Rows(), std::vector<int>{0});

    // The action handler is called directly, without a press, so the test must first put the box
    // in the state a press would have left.
    Grid().SetCellCheck(0, 7, true);
    Draft_Panels::Draft_Log_Grid_CellAction(Grid(), 0, 7);
    EXPECT_EQ(Stored(QStringLiteral("Skip"), 1).toInt(), 1);
    EXPECT_EQ(Marked_Rows(), std::vector<int>{1});

    // From here each update of a Rosters row fails. The box is ticked before the handler runs, so
    // the handler has to take the tick back to keep the grid equal to the table.
    Refuse_Writes(QStringLiteral("Rosters"));
    Grid().SetCellCheck(1, 7, true);
    Draft_Panels::Draft_Log_Grid_CellAction(Grid(), 1, 7);
    EXPECT_TRUE(Messages().Contains(QStringLiteral("DB Error in Main_Form.Draft_Log_Grid.CellAction")));
    EXPECT_FALSE(Grid().CellCheck(1, 7));
    EXPECT_EQ(Stored(QStringLiteral("Skip"), 2).toInt(), 0);
    // The skip was not stored, so the mark stays on overall 2.
    EXPECT_EQ(Marked_Rows(), std::vector<int>{1});
}

TEST_F(Draft_Log, AFailedQueryIsReportedAndLeavesTheLogEmpty)
{
    Open(0);
    Place(3, 1, 7);
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    // One row must be listed first, or the empty log below would prove nothing.
    ASSERT_EQ(Grid().ListCount(), 1);
    Hide_Table(QStringLiteral("Rosters"));
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    // The table is brought back before the checks, so that a failed check cannot leave it hidden.
    Show_Table(QStringLiteral("Rosters"));
    EXPECT_EQ(Grid().ListCount(), 0);
    EXPECT_EQ(Messages().Texts, QStringList{"DB Error in Main_Form.Fill_Draft_Log_Grid"});
}

TEST_F(Draft_Log, AnOwnerOutsideTheLeagueIsAnError)
{
    Open(0);
    Place(3, 1, 7, 2, 1, 1);
    Place(5, 2, 7, 2, 1, 2);
    Place(8, 1, 8, 2, 1, 3);
    // The league has four teams, so 99 names none of them. The bad row is purchase 2 of 3, which
    // shows both what is kept before it and what is left out after it.
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 99 WHERE Player_Index = 5"));
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    EXPECT_EQ(Messages().Texts, QStringList{"Error in Main_Form.Fill_Draft_Log_Grid"});
    // The purchases up to the one in error are listed, none after it.
    EXPECT_EQ(Column(Grid(), 1), (QStringList{"3", "5"}));
}

TEST_F(Draft_Log, AContextualClickOnANameUndraftsAndTheLogCloses)
{
    Open(0);
    Place(3, 1, 7, 2, 10, 1);
    Place(8, 2, 7, 2, 10, 2);
    Draft_Panels::Fill_Draft_Log_Grid(-1);

    // No answer is queued in Undrafts, and the picker then counts as cancelled. It is still
    // recorded in Asked.
    Right_Click(0, 2); // cancelled: nothing changes
    EXPECT_EQ(Pickers().Asked, QStringList{"Undraft Player 3"});
    EXPECT_EQ(Grid().ListCount(), 2);

    // One queued answer serves one picker, so the next press confirms the undraft.
    Pickers().Undrafts.push_back(true);
    Right_Click(0, 2);
    EXPECT_EQ(Variables_Module::Program_Settings->TitleDialogBox, QStringLiteral("Player 3"));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 3")).toInt(),
              0);
    // Player 8 was purchase 2. With player 3 gone its row is numbered 1, so the log has no gap.
    EXPECT_EQ(Column(Grid(), 0), QStringList{"1"});
    EXPECT_EQ(Column(Grid(), 1), QStringList{"8"});
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(Draft_Log, AContextualClickOnAPriceStoresTheChosenSalary)
{
    Open(0);
    Place(3, 1, 7, 2, 10, 1);
    Draft_Panels::Fill_Draft_Log_Grid(-1);
    // Zero is a price like any other: it must replace the stored 10 and not be taken for a
    // cancelled picker.
    Pickers().Salaries.push_back(0.0f);
    Right_Click(0, 5);
    EXPECT_DOUBLE_EQ(
        Shared().Scalar(QStringLiteral("SELECT Salary FROM Rosters WHERE Player_Index = 3")).toDouble(), 0.0);
    EXPECT_EQ(Grid().ListCount(), 1);
}

TEST_F(Draft_Log, APressOnAnOpenPickNameOpensNothing)
{
    Open(1);
    // The fill with 0 leaves the picks open, so the name pressed in row 0 belongs to no player and
    // there is nothing to undraft.
    Draft_Panels::Fill_Draft_Log_Grid(0);
    Right_Click(0, 2);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
}

} // namespace
} // namespace Draft_Panels_Test
