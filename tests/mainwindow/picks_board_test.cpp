// The picks screen worked as the user works it: the board's layout and fill
// for each draft order, its summary rows, drops in each mode, drafting into
// and undrafting from a pick, the strip's commands, and the screen's frame.
#include "main_form_fixture.h"
#include "support/loaded_league.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_test_support.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/player_transfer_class.h"
#include "engine/trade_eval.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/picks/picks_screen.h"

#include <QtWidgets/QApplication>

namespace {

using Test_Support::Messages;

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// The screens as the picks board sees them: its own handlers and routines
// are the real ones (and written down), every other screen's only written down.
class Picks_Screens final : public Recording_Screens {
public:
    // Looks the name up in the picks screen's own table first and falls back to the recorder for
    // the rest. The table is static, so it is built once and the handlers copied out of it come
    // from one place.
    Layout::Handler Handler(const QString &method) override
    {
        static const Screen_Handlers table = Picks_Screen::Handlers();
        for (const auto &[name, handler] : table)
            if (name == method)
                return handler;
        return Recording_Screens::Handler(method);
    }
    // Each override here writes the call down before running the real routine, so any call the
    // routine makes back through this object is listed after its own.
    void Setup_Picks_Screen() override
    {
        Recording_Screens::Setup_Picks_Screen();
        Picks_Screen::Setup_Picks_Screen();
    }
    void Setup_Picks_Options() override
    {
        Recording_Screens::Setup_Picks_Options();
        Picks_Screen::Setup_Picks_Options();
    }
    void Setup_Picks_Grid() override
    {
        Recording_Screens::Setup_Picks_Grid();
        Picks_Screen::Setup_Picks_Grid();
    }
    void Fill_Picks_Grid() override
    {
        Recording_Screens::Fill_Picks_Grid();
        Picks_Screen::Fill_Picks_Grid();
    }
    void Update_Picks_Option() override
    {
        Recording_Screens::Update_Picks_Option();
        Picks_Screen::Update_Picks_Option();
    }
};

// A loaded league of four teams T1 to T4 (slots: one PG, G, SG, SF, F, PF, two
// CT, one UT, two bench, one reserve: twelve rounds) on a player database of
// 45 players "Player i" whose lead and value position cycle PG, SG, SF, PF,
// CT; the main window open on the picks screen with the board laid out.
class Picks_Board : public Test_Support::Loaded_League {
protected:
    // With positions cycling through five values, 45 players give nine of each.
    int players() const override { return 45; }

    void SetUp() override
    {
        Loaded_League::SetUp();
        // Registered before Open() asks for the main window, so the window finds these screens in
        // place from the start.
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
        // The three choices the tests change go back to their start values: labels by position,
        // highlight All, and draft mode. A test that needs another value sets it after this and
        // fills the board again.
        Settings().Picks_Option_Select = 0;
        Settings().Picks_Pos_Highlight = 0;
        Settings().Picks_Mode_Select = 0;
    }
    void TearDown() override
    {
        // The window goes first, while the screens are still registered, so it never outlives the
        // object its handlers were taken from.
        Main_Form::Destroy();
        registration.reset();
    }

    // Loads the league of that draft type and shows the picks screen.
    void Open(int64_t draftType = 1)
    {
        // The entries add up to 12 (six ones, then 2, 1, 2 and 1), which makes the twelve rounds;
        // with four teams the picks are numbered 1 to 48.
        const Test_Support::Layout layout = {0, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 2, 1};
        Load(Make_League(Test_Support::Answers(4, layout, draftType), [](Db::Database &league) {
            ASSERT_TRUE(league.Execute(QStringLiteral("UPDATE Rotis_Teams SET ShortName = 'T' || MyIndex")));
        }));
        // Player 1 gets position 1 (PG), player 5 gets 5 (CT) and player 6 starts again at 1. The
        // tests rely on this when they place players 1, 2, 3 and 6 and expect a PG, an SG, an SF
        // and a PG.
        Sql(QStringLiteral(
            "UPDATE Players SET LeadPos = (PlayerIndex - 1) % 5 + 1, ValuePos = (PlayerIndex - 1) % 5 + 1"));
        League().Roster_Grid_Spacing = true;
        Main_Form *form = Main_Form::Instance();
        form->resize(1400, 900);
        form->show();
        // Page 7 is the picks screen. It has to be showing and the pending events handled before a
        // test asks for cell rectangles, since those depend on the laid-out size.
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(7);
        Picks_Screen::Setup_Picks_Grid();
        QApplication::processEvents();
        // Opening the window makes calls of its own. They are dropped last, together with any
        // messages, so that a test sees only what it caused itself.
        screens.Take();
        Messages().Clear();
    }

    ListBoxPicks &Board() { return Picks_Screen::Board(); }
    ListBox &Strip() { return Picks_Screen::Options(); }
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    int64_t Int(const QString &sql) { return Shared().Scalar(sql).toLongLong(); }
    // Puts the player into the pick directly, in the slot.
    void Place(int64_t player, int64_t overall, int64_t slot)
    {
        // Only the table changes: the board shows the player after the next Fill_Picks_Grid. The
        // pick's owner is left alone, so a test that wants a traded pick sets Owner separately. A
        // Player_Index of 0 means an open pick.
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = 2 WHERE Overall = %3")
                .arg(player)
                .arg(slot)
                .arg(overall));
    }
    // The name column of team j and the row of round r.
    static int Column(int team) { return 2 * team; }
    // Rows 0 to 6 are headings, so round 1 stands in row 7 and round 12 in row 18. Column 0 holds
    // the round numbers; team j has its label in column 2j - 1 and its name in 2j, so T4 uses
    // columns 7 and 8.
    static int Row(int round) { return round + 6; }
    QString Label(int round, int team) { return Board().Cell(Row(round), Column(team) - 1); }
    QString Name(int round, int team) { return Board().Cell(Row(round), Column(team)); }
    // The label cell carries three numbers: the overall pick, the player on it (0 when open) and
    // the owning team. The name cell beside it carries the player's index alone.
    ListBoxIntegerArray Pick_Tag(int round, int team)
    {
        return Board().CellTag(Row(round), Column(team) - 1).value<ListBoxIntegerArray>();
    }
    // Rows 1 to 6 of the team's name column.
    QStringList Summary(int team)
    {
        // The first five texts count the team's drafted players as PG, SG, SF, PF and CT; the
        // sixth is Need, the roster size less the players drafted. With three of twelve drafted it
        // reads 9.
        QStringList cells;
        for (int row = 1; row <= 6; ++row)
            cells << Board().Cell(row, Column(team));
        return cells;
    }
    // A drag from one pick's name cell released over another's, in the mode.
    void Drag(int fromRound, int fromTeam, int toRound, int toTeam)
    {
        ListBoxPicks &board = Board();
        // No mouse press is sent. The start cell and drag index are set by hand and the release
        // handler is then called directly; isDragging is not touched, so a test that cares about
        // it sets it itself.
        board.MyRow = Row(fromRound);
        board.MyCol = Column(fromTeam);
        // The name cell's tag is the player's index, so a drag that starts on an open pick begins
        // with 0.
        board.DragIndexStart = board.CellTag(board.MyRow, board.MyCol).toLongLong();
        // Scrolled to the top before the rectangle is read, so that the target's position is
        // measured from the same scroll state the handler sees.
        board.SetScrollPosition(0);
        const QRect target = board.CellRect(Row(toRound), Column(toTeam));
        Picks_Screen::Picks_Grid_MouseUp(board, target.center().x(), target.center().y());
    }
    int64_t Owner_Of(int64_t overall)
    {
        // Reads the table and not the board, so a test can tell a stored change from one that is
        // only shown.
        return Int(QStringLiteral("SELECT Owner FROM Rosters WHERE Overall = %1").arg(overall));
    }
    // Sorted by player index, so the expected lists do not depend on the order in which players
    // were added.
    QStringList In_Trade()
    {
        QStringList players;
        Db::RecordSet rs =
            Shared().Query(QStringLiteral("SELECT PlayerIndex FROM Trade_Eval ORDER BY PlayerIndex"));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            players << rs.Text(0);
        return players;
    }

    // One screen, 1600 wide, at scale 1. The splitter test takes its limit from this width.
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    // Time stands still unless a test moves Now, which makes the difference between two clicks and
    // a double-click a matter of the test's choice.
    Test_Support::Fixed_Clock clock;
    // Declared before the registration that refers to it, so it is also destroyed after it.
    Picks_Screens screens;
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

// ------------------------------------------------------------- layout, fill

struct Order_Case {
    // Also used as the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char *Name;
    int64_t Draft_Type;
    std::array<int64_t, 4> Team1_Overall; // team 1's picks in rounds 1 to 4
};

class Fill_By_Order : public Picks_Board, public ::testing::WithParamInterface<Order_Case> {};

TEST_P(Fill_By_Order, EveryPickStandsInItsTeamsColumnsWithItsOverallNumber)
{
    Open(GetParam().Draft_Type);
    // Option 1 labels each pick with its overall number. Open() has already filled the board with
    // position labels, so the board must be filled again for the choice to show.
    Settings().Picks_Option_Select = 1;
    Picks_Screen::Fill_Picks_Grid();
    ListBoxPicks &board = Board();
    EXPECT_EQ(board.ListCount(), 12 + 7) << "seven heading rows, twelve rounds";
    // One column of round numbers plus two for each of the four teams.
    EXPECT_EQ(board.ColumnCount(), 9);
    EXPECT_EQ(board.Cell(0, 2), QStringLiteral("T1"));
    EXPECT_EQ(board.Cell(0, 8), QStringLiteral("T4"));
    EXPECT_EQ(board.Cell(6, 0), QStringLiteral("Need"));
    EXPECT_EQ(board.Cell(Row(12), 0), QStringLiteral("12"));
    for (int round = 1; round <= 4; ++round) {
        EXPECT_EQ(Label(round, 1), QString::number(GetParam().Team1_Overall[size_t(round - 1)]))
            << "round " << round;
        // An open pick shows its owner after four spaces, the place where a skipped pick has its
        // (S) mark.
        EXPECT_EQ(Name(round, 1), QStringLiteral("    T1"));
    }
    EXPECT_EQ(Summary(1), (QStringList{"0", "0", "0", "0", "0", "12"}));
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

// With four teams, a snake turns round 2 around (5 to 8, T1 last at 8), goes forward in round 3
// (9) and back in round 4 (16). A straight order adds 4 each round. Third-round reversal runs
// round 3 backwards as well, so T1 is last at 12 and then first in round 4 at 13. The auction
// board is numbered like the snake.
INSTANTIATE_TEST_SUITE_P(Orders, Fill_By_Order,
                         ::testing::Values(Order_Case{"Auction", 0, {1, 8, 9, 16}},
                                           Order_Case{"Snake", 1, {1, 8, 9, 16}},
                                           Order_Case{"Straight", 2, {1, 5, 9, 13}},
                                           Order_Case{"ThirdRoundReversal", 3, {1, 8, 12, 13}}),
                         [](const ::testing::TestParamInfo<Order_Case> &named) { return named.param.Name; });

// Sets up one pick of each kind in the table and fills the board once. A pick's place on the board
// follows the team it first belonged to, while the counts follow its present owner.
TEST_F(Picks_Board, FillShowsDraftedTradedAndSkippedPicksAndCountsThemForTheirOwners)
{
    Open();
    Place(1, 1, 7);                                                        // T1's first pick: a PG
    Place(2, 8, 9);                                                        // T1's second pick: an SG
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 1 WHERE Overall = 2")); // T2's first pick, traded to T1...
    Place(3, 2, 10);                                                       // ... and used on an SF
    Sql(QStringLiteral(
        "UPDATE Rosters SET Owner = 4 WHERE Overall = 3")); // T3's first pick traded to T4, open
    Sql(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 4")); // T4's first pick skipped
    Sql(QStringLiteral("UPDATE Rosters SET Skip = 1 WHERE Overall = 8")); // a drafted pick's skip is ignored
    Picks_Screen::Fill_Picks_Grid();

    EXPECT_EQ(Name(1, 1), QStringLiteral("Player 1"));
    EXPECT_EQ(Label(1, 1), QStringLiteral("PG"));
    EXPECT_EQ(Name(2, 1), QStringLiteral("Player 2"));
    EXPECT_EQ(Name(1, 2), QStringLiteral("Player 3")) << "a pick stays in its original team's columns";
    // Overall pick 2, player 3, owner T1: the tag names the new owner although the cell is in T2's
    // columns.
    EXPECT_EQ(Pick_Tag(1, 2), (ListBoxIntegerArray{2, 3, 1}));
    EXPECT_EQ(Board().CellTag(Row(1), Column(2)).toLongLong(), 3);
    EXPECT_EQ(Name(1, 3), QStringLiteral("    T4")) << "an open pick shows its owner";
    EXPECT_EQ(Board().CellTag(Row(1), Column(3)).toLongLong(), 0);
    EXPECT_EQ(Name(1, 4), QStringLiteral("(S)  T4"));
    EXPECT_EQ(Label(1, 4), QString()) << "an open pick has no position";

    // Picks 1, 8 and 2 bring T1 a PG, an SG and an SF, so its need falls from 12 to 9. T2 lost the
    // third of these and still needs 12.
    EXPECT_EQ(Summary(1), (QStringList{"1", "1", "1", "0", "0", "9"})) << "the traded pick counts for T1";
    EXPECT_EQ(Summary(2), (QStringList{"0", "0", "0", "0", "0", "12"}));
    EXPECT_EQ(Summary(4), (QStringList{"0", "0", "0", "0", "0", "12"})) << "open picks change no count";

    // Thin lines under the heading rows, thick ones under Need and every fourth round.
    EXPECT_EQ(Board().CellBorderBottom(3, 1), ListBox::LineThinSolid);
    // Row 6 is Need; rows 10, 14 and 18 are rounds 4, 8 and 12. Row 9, round 3, is checked below
    // as a row without the thick line.
    for (int row : {6, 10, 14, 18})
        EXPECT_EQ(Board().CellBorderBottom(row, 4), ListBox::LineThickSolid) << row;
    EXPECT_NE(Board().CellBorderBottom(9, 4), ListBox::LineThickSolid);
    EXPECT_EQ(Board().CellBorderRight(Row(5), 0), ListBox::LineThinSolid);

    // Labels by round and place.
    Settings().Picks_Option_Select = 2;
    Picks_Screen::Fill_Picks_Grid();
    EXPECT_EQ(Label(1, 1), QStringLiteral("1.01"));
    EXPECT_EQ(Label(3, 2), QStringLiteral("3.02"));
    // A choice the strip does not offer keeps the texts but rewrites the tags.
    Settings().Picks_Option_Select = 7;
    // Round 3 of the snake runs forward from 9, so T2's pick in it is 10. The new owner gives the
    // tag something to change, which shows that it was rewritten while the label stayed at 3.02.
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 3 WHERE Overall = 10"));
    Picks_Screen::Fill_Picks_Grid();
    EXPECT_EQ(Label(3, 2), QStringLiteral("3.02"));
    EXPECT_EQ(Pick_Tag(3, 2), (ListBoxIntegerArray{10, 0, 3}));
}

// Need is not held at zero. Picks 20 to 32 are thirteen, one more than the twelve roster spots,
// and setting Player_Index to Overall gives each a different player.
TEST_F(Picks_Board, ATeamOverItsRosterSizeShowsANegativeNeed)
{
    Open();
    // Thirteen drafted picks owned by T4.
    Sql(QStringLiteral(
        "UPDATE Rosters SET Owner = 4, Player_Index = Overall, Slot = 7 WHERE Overall BETWEEN 20 AND 32"));
    Picks_Screen::Fill_Picks_Grid();
    EXPECT_EQ(Board().Cell(6, Column(4)), QStringLiteral("-1"));
}

TEST_F(Picks_Board, FixedColumnsAreAtLeast140WideWithAScrollBar)
{
    Open();
    League().Roster_Grid_Spacing = false;
    // Four name columns of at least 140 need 560, more than the 500 of the window, so they cannot
    // all be in view. The column widths are set by Setup_Picks_Grid, hence the second call after
    // the resize.
    Main_Form::Instance()->resize(500, 700);
    Picks_Screen::Setup_Picks_Grid();
    for (int team = 1; team <= 4; ++team) {
        EXPECT_EQ(Board().ColumnMinWidth(Column(team)), 140);
        EXPECT_EQ(Board().ColumnWidth(Column(team) - 1), QStringLiteral("0"));
    }
    // Column 2 is T1's name column; the stored player width has to agree with the width really
    // shown.
    EXPECT_EQ(Board().intPlayerColWidth, Board().WidthActual(2));
}

// ------------------------------------------------------------------ drops

TEST_F(Picks_Board, DraftModeMovesAPlayerToAnotherTeamsOpenPick)
{
    Open();
    Place(1, 1, 7);
    Picks_Screen::Fill_Picks_Grid();
    // Puts the player into the trade beforehand, so that his removal after the move can be seen.
    Global_Module::Trade_Add_Player(1, 1, 1);
    Drag(1, 1, 1, 2);
    EXPECT_EQ(Name(1, 2), QStringLiteral("Player 1"));
    EXPECT_EQ(Name(1, 1), QStringLiteral("    T1"));
    EXPECT_EQ(Board().MyRow, Row(1));
    EXPECT_EQ(Board().MyCol, Column(2)) << "the selection follows the drop";
    EXPECT_EQ(Summary(1), (QStringList{"0", "0", "0", "0", "0", "12"}));
    // The one PG and the one filled spot move from T1 to T2 together: T1 is back at 12 and T2
    // falls to 11.
    EXPECT_EQ(Summary(2), (QStringList{"1", "0", "0", "0", "0", "11"}));
    EXPECT_TRUE(In_Trade().isEmpty()) << "he changed teams";
    EXPECT_EQ(Strip().Cell(0, 0), QStringLiteral("T1")) << "T1's first pick is open again";
    EXPECT_FALSE(Board().isDragging);
    EXPECT_EQ(Board().DragIndexStart, 0);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Picks_Board, OrderModeExchangesPlacesAndKeepsPlayersInTheTrade)
{
    Open();
    Settings().Picks_Mode_Select = 2;
    // Labels by overall number, because the exchange shows in the numbers and not in the names.
    Settings().Picks_Option_Select = 1;
    Place(1, 1, 7);
    Place(2, 2, 9);
    Picks_Screen::Fill_Picks_Grid();
    Global_Module::Trade_Add_Player(1, 1, 1);
    Global_Module::Trade_Add_Player(2, 2, 2);
    Drag(1, 1, 1, 2);
    EXPECT_EQ(Label(1, 1), QStringLiteral("2"));
    EXPECT_EQ(Label(1, 2), QStringLiteral("1"));
    EXPECT_EQ(Name(1, 1), QStringLiteral("Player 1")) << "the picks keep their cells";
    // The picks change numbers but not owners, so the trade is left as it was, unlike in draft
    // mode where the player goes to another team.
    EXPECT_EQ(In_Trade(), (QStringList{"1", "2"})) << "nobody changed teams";

    // Picks of different rounds keep their numbers; the drop still selects the target.
    Drag(1, 1, 2, 1);
    EXPECT_EQ(Label(1, 1), QStringLiteral("2"));
    EXPECT_EQ(Board().MyRow, Row(2));
}

TEST_F(Picks_Board, TradeModeTradesTwoOpenPicksOfDifferentTeams)
{
    Open();
    Settings().Picks_Mode_Select = 1;
    Picks_Screen::Fill_Picks_Grid();
    // Fills the strip before the trade, so the check for T3 further down proves a change and not a
    // first fill.
    Picks_Screen::Update_Picks_Option();
    EXPECT_EQ(Strip().Cell(0, 0), QStringLiteral("T1"));
    Drag(1, 1, 2, 3);
    EXPECT_EQ(Owner_Of(1), 3);
    // Round 2 of the snake runs T4, T3, T2, T1 over picks 5 to 8, so T3 has 6.
    EXPECT_EQ(Owner_Of(6), 1) << "T3's round-2 pick";
    EXPECT_EQ(Name(1, 1), QStringLiteral("    T3"));
    EXPECT_EQ(Name(2, 3), QStringLiteral("    T1"));
    // Pick 1 is still the first open one, so the place stays 1.01 and only the team on the clock
    // changes with the owner.
    EXPECT_EQ(Strip().Cell(0, 0), QStringLiteral("T3")) << "T3 is on the clock";
    EXPECT_EQ(Strip().Cell(0, 1), QStringLiteral("1.01"));

    // Two open picks of one team: nothing changes.
    Drag(1, 2, 2, 2);
    // Picks 2 and 7 are T2's first two, so a trade between them has no other side.
    EXPECT_EQ(Owner_Of(2), 2);
    EXPECT_EQ(Owner_Of(7), 2);
}

TEST_F(Picks_Board, AFailedPickReadAbortsTheDrop)
{
    Open();
    Place(1, 1, 7);
    Picks_Screen::Fill_Picks_Grid();
    Global_Module::Trade_Add_Player(1, 1, 1);
    // The target's pick tag names a pick the table does not hold.
    Board().SetCellTag(Row(1), Column(2) - 1, QVariant::fromValue(ListBoxIntegerArray{999, 0, 2}));
    // Pick 999 lies beyond the 48 in the table, so reading the target fails. The drop must stop
    // there, before the swap, the trade clean-up and the move of the selection, each of which is
    // checked below.
    Drag(1, 1, 1, 2);
    EXPECT_EQ(Messages().Texts, QStringList{QStringLiteral("Error in Main_Form.Get_Player_Info_Overall")});
    EXPECT_EQ(Int(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1")), 1) << "no swap";
    EXPECT_EQ(In_Trade(), QStringList{QStringLiteral("1")}) << "no trade clean-up";
    EXPECT_EQ(Board().MyRow, Row(1));
    EXPECT_EQ(Board().MyCol, Column(1)) << "the selection stays";
    EXPECT_EQ(Global_Module::Player_Info[1]->Index, 0) << "the records are emptied";
}

TEST_F(Picks_Board, ReleasesThatAreNoDropChangeNothing)
{
    Open();
    Place(1, 1, 7);
    Picks_Screen::Fill_Picks_Grid();
    const QString before = Name(1, 1);
    // The start and target cells are the same pick, so there is nothing to move.
    Drag(1, 1, 1, 1); // onto itself
    ListBoxPicks &board = Board();
    const QRect heading = board.CellRect(3, Column(2));
    // Set by hand because this release does not go through Drag. Row 3 is a summary row, so no
    // pick is hit, but the drag must still be ended or the board would go on showing a drop
    // target.
    board.isDragging = true;
    Picks_Screen::Picks_Grid_MouseUp(board, heading.center().x(), heading.center().y());
    EXPECT_FALSE(board.isDragging);
    EXPECT_EQ(Name(1, 1), before);
    EXPECT_EQ(Int(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1")), 1);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

// ------------------------------------------------------- draft and undraft

TEST_F(Picks_Board, DraftingIntoAnOpenPickRefillsTheBoard)
{
    Open();
    // With this setting on, a draft also refills the commissioner's grid. That belongs to another
    // screen, so the call is only written down and is looked for in the list below.
    Settings().Commish_Open = true;
    LeagueClass &league = League();
    // The team, position and salary are handed over through the league object, not as arguments;
    // all three must be set before the call. Pick 11 is the third of round 3, which starts at 9.
    league.Selected_Team = 3; // the pick's owner
    league.Selected_Position = QStringLiteral("SF");
    league.Selected_Salary = 0.0f;
    Picks_Screen::Draft_Selected_Player_Picks(3, 11); // T3's round-3 pick
    EXPECT_EQ(Int(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 11")), 3);
    EXPECT_EQ(Name(3, 3), QStringLiteral("Player 3"));
    // Index 2 is the SF row, player 3's position.
    EXPECT_EQ(Summary(3)[2], QStringLiteral("1"));
    // Pick 1 was never filled, so T1 is still on the clock although a later pick was used.
    EXPECT_EQ(Strip().Cell(0, 0), QStringLiteral("T1"));
    const QStringList calls = screens.Take();
    EXPECT_TRUE(calls.contains(QStringLiteral("Fill_Commish_Grid")));
    EXPECT_TRUE(Messages().Texts.isEmpty()) << Messages().Texts.join(';').toStdString();
}

TEST_F(Picks_Board, DraftingIsRefusedForAFullTeamOrACancelledPrice)
{
    Open();
    LeagueClass &league = League();
    // Every slot of T2 taken, with one more pick it received still open.
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 2 WHERE Overall = 3"));
    int64_t player = 20;
    // Slots 7 to 18 are the twelve roster slots. Each pass fills T2's lowest open pick with the
    // next player, 20 to 31, which leaves only its last pick, 47, open.
    for (int64_t slot = 7; slot <= 18; ++slot)
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2 WHERE Overall = "
                           "(SELECT MIN(Overall) FROM Rosters WHERE Owner = 2 AND Player_Index = 0)")
                .arg(player++)
                .arg(slot));
    // A picture of every pick's player, taken once and compared after both refusals, so it covers
    // the full team and the cancelled price together.
    const QString before =
        Shared().Scalar(QStringLiteral("SELECT group_concat(Player_Index) FROM Rosters")).toString();
    league.Selected_Team = 2;
    league.Selected_Position = QStringLiteral("PG");
    league.Selected_Salary = 0.0f;
    const int64_t open =
        Int(QStringLiteral("SELECT MIN(Overall) FROM Rosters WHERE Owner = 2 AND Player_Index = 0"));
    Picks_Screen::Draft_Selected_Player_Picks(1, open);
    EXPECT_EQ(Messages().Texts, QStringList{QStringLiteral("Team is full, no open roster spot")});
    EXPECT_EQ(league.Selected_Team, -1) << "the selection is cleared";

    // Cleared so that the second refusal can be checked for making no message at all.
    Messages().Clear();
    league.Selected_Team = 1;
    league.Selected_Position = QStringLiteral("PG");
    // A salary of -1 marks a price the user cancelled, while 0 above is an ordinary price.
    league.Selected_Salary = -1.0f;
    Picks_Screen::Draft_Selected_Player_Picks(1, 1);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT group_concat(Player_Index) FROM Rosters")).toString(),
              before);
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Picks_Board, ContextualClickUndraftsAfterConfirmationAndRecountsTheTeam)
{
    Open();
    Place(1, 1, 7);
    Place(2, 8, 9);
    Picks_Screen::Fill_Picks_Grid();
    ListBoxPicks &board = Board();
    const QRect cell = board.CellRect(Row(1), Column(1));

    // No answer has been queued for the undraft question, so it counts as cancelled and the player
    // stays.
    Grid_Test::Click(board, cell.center().x(), cell.center().y(), Qt::RightButton); // cancelled
    EXPECT_EQ(Int(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1")), 1);

    // The clock does not move by itself, so without this the second click on the same cell would
    // fall at the same moment as the first.
    clock.Now += 100; // no double-click
    // Queues one yes for the undraft question, which the next click uses.
    Test_Support::Pickers().Undrafts.push_back(true);
    Grid_Test::Click(board, cell.center().x(), cell.center().y(), Qt::RightButton);
    EXPECT_EQ(Int(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1")), 0);
    EXPECT_EQ(Name(1, 1), QStringLiteral("    T1"));
    EXPECT_EQ(board.CellTag(Row(1), Column(1)).toLongLong(), 0);
    // Player 2, an SG on pick 8, is still T1's, so one count of 1 remains and the need is 11.
    EXPECT_EQ(Summary(1), (QStringList{"0", "1", "0", "0", "0", "11"})) << "recounted after the undraft";
    EXPECT_EQ(Strip().Cell(0, 1), QStringLiteral("1.01"));
}

// --------------------------------------------------------- strip and keys

TEST_F(Picks_Board, ChangingModeSwitchesTheLabelsToRoundAndPlaceOnce)
{
    Open();
    Picks_Screen::Fill_Picks_Grid();
    ListBox &strip = Strip();
    // Calls the strip's handler at the centre of the numbered cell and passes on its result, which
    // is true when the strip took the click.
    auto click = [&](int cell) {
        const QRect r = strip.CellRect(0, cell);
        return Picks_Screen::Picks_Grid_Options_MouseDown(strip, r.center().x(), r.center().y());
    };
    screens.Take();
    EXPECT_TRUE(click(23)); // Trade
    EXPECT_EQ(Settings().Picks_Mode_Select, 1);
    // Leaving draft mode turns position labels into round and place, and the board is filled again
    // with them.
    EXPECT_EQ(Settings().Picks_Option_Select, 2);
    EXPECT_EQ(Label(1, 1), QStringLiteral("1.01"));
    EXPECT_TRUE(click(24)); // Order: the labels stay and the board is not refilled
    EXPECT_EQ(Settings().Picks_Mode_Select, 2);
    EXPECT_TRUE(click(24)); // the same mode again: nothing
    EXPECT_TRUE(click(13)); // highlight SG
    EXPECT_EQ(Settings().Picks_Pos_Highlight, 2);
    EXPECT_TRUE(click(10));
    EXPECT_EQ(Settings().Picks_Pos_Highlight, -1);

    // Skip >> on the selected open pick, then again to clear it.
    Board().MyRow = Row(1);
    Board().MyCol = Column(1);
    EXPECT_TRUE(click(19));
    EXPECT_EQ(Name(1, 1), QStringLiteral("(S)  T1"));
    // A skipped pick is passed over when the next open one is looked for, so the clock moves from
    // T1 to T2. The second click takes the mark off again.
    EXPECT_EQ(Strip().Cell(0, 0), QStringLiteral("T2"));
    EXPECT_TRUE(click(19));
    EXPECT_EQ(Name(1, 1), QStringLiteral("    T1"));
}

TEST_F(Picks_Board, KeysKeepTheSelectionOnThePickRowsAndNameColumns)
{
    Open();
    Picks_Screen::Fill_Picks_Grid();
    ListBoxPicks &board = Board();
    struct Step {
        int Key;
        int64_t Row, Col;
    };
    // The steps are one walk, each starting where the last ended, so their order matters. The
    // selection stays within rows 7 to 18 and the even columns 2 to 8: Right moves two columns,
    // and a key that would leave the range changes nothing.
    const Step steps[] = {
        {ListBox::KeyUpArrow, 7, 2},   {ListBox::KeyLeft, 7, 2},   {ListBox::KeyRight, 7, 4},
        {ListBox::KeyDownArrow, 8, 4}, {ListBox::KeyEnd, 18, 4},   {ListBox::KeyDownArrow, 18, 4},
        {ListBox::KeyRight, 18, 6},    {ListBox::KeyRight, 18, 8}, {ListBox::KeyRight, 18, 8},
        {ListBox::KeyHome, 7, 8},      {ListBox::KeyPageUp, 7, 8},
    };
    board.MyRow = 7;
    board.MyCol = 2;
    for (const Step &s : steps) {
        EXPECT_TRUE(Picks_Screen::Picks_Grid_KeyDown(board, QString(QChar(s.Key)))) << s.Key;
        EXPECT_EQ(board.MyRow, s.Row) << "after key " << s.Key;
        EXPECT_EQ(board.MyCol, s.Col) << "after key " << s.Key;
    }
    // False hands the key on to the grid. Other keys, even an unused one such as x, are reported
    // as handled.
    EXPECT_FALSE(Picks_Screen::Picks_Grid_KeyDown(board, QStringLiteral("S"))) << "S goes to the grid";
    EXPECT_TRUE(Picks_Screen::Picks_Grid_KeyDown(board, QStringLiteral("x")));
}

TEST_F(Picks_Board, SearchSelectsThePickOfAPlayer)
{
    Open();
    Place(9, 10, 7); // T2's round-3 pick (snake: round 3 runs T1 to T4 from 9)
    Picks_Screen::Fill_Picks_Grid();
    Picks_Screen::Search_Picks_Grid(9);
    EXPECT_EQ(Board().MyRow, Row(3));
    EXPECT_EQ(Board().MyCol, Column(2));
    // Player 44 was never placed, so the selection must stay where the first search put it.
    Picks_Screen::Search_Picks_Grid(44);
    EXPECT_EQ(Board().MyRow, Row(3)) << "a player on no pick changes nothing";
}

// ---------------------------------------------------------------- painting

TEST_F(Picks_Board, PaintingShowsTheSelectionTheDropTargetAndTheHighlight)
{
    Open();
    Place(1, 1, 7);  // a PG
    Place(2, 2, 9);  // an SG
    Place(6, 8, 16); // T1's round-2 pick, a PG
    Picks_Screen::Fill_Picks_Grid();
    ListBoxPicks &board = Board();
    board.MyRow = Row(1);
    board.MyCol = Column(1);
    // Paints the board anew on each call, so a changed setting, selection or drag shows without
    // filling the board again.
    auto colour = [&](int row, int column) {
        return Grid_Test::Cell_Colour(board, Grid_Test::Grab(board), row, column);
    };
    EXPECT_EQ(colour(0, Column(1)), 0x1E4C76u);
    EXPECT_EQ(colour(3, Column(1)), 0xE0E0E0u);
    EXPECT_EQ(colour(Row(1), 0), 0x8C8878u);
    EXPECT_EQ(colour(Row(1), Column(1)), 0x1B84E5u) << "the selection hides the highlight";
    EXPECT_EQ(colour(Row(1), Column(2)), 0xCCCCF0u) << "highlight All: an SG";
    // Rows are striped: row 7 is grey and row 8 white, and an open pick has no position that could
    // colour it.
    EXPECT_EQ(colour(Row(1), Column(3)), 0xECECECu) << "an open pick keeps its stripe";
    EXPECT_EQ(colour(Row(2), Column(3)), 0xFFFFFFu);

    Settings().Picks_Pos_Highlight = 1;
    // Player 6 is a PG by the five-step cycle of positions (5 % 5 + 1 = 1), so he is coloured
    // while the SG falls back to the stripe.
    EXPECT_EQ(colour(Row(2), Column(1)), 0xFCFCCCu) << "highlight PG: a PG";
    EXPECT_EQ(colour(Row(1), Column(2)), 0xECECECu) << "highlight PG: the SG keeps its stripe";

    // The drop target is painted from the drag flag and the mouse cell together; no mouse event is
    // needed.
    board.isDragging = true;
    board.MyMouseRow = Row(3);
    board.MyMouseCol = Column(4);
    EXPECT_EQ(colour(Row(3), Column(4)), 0xD00000u);
    board.MyMouseRow = 3;
    EXPECT_EQ(colour(3, Column(4)), 0xE0E0E0u) << "a summary row is never a drop target";
}

// ------------------------------------------------------------------ frame

TEST_F(Picks_Board, SetupLimitsTheSplitterToTheScreenAndMeasuresTheHeadingRows)
{
    Open();
    // Wider than the 1600 of the screen, so setup has to bring it down, leaving 12 at the edge.
    // The second value, 900, fits and must pass unchanged to the splitter.
    Settings().PicksSplitter = 2000;
    Picks_Screen::Setup_Picks_Screen();
    EXPECT_EQ(Settings().PicksSplitter, 1600 - 12);
    Settings().PicksSplitter = 900;
    Picks_Screen::Setup_Picks_Screen();
    EXPECT_EQ(Settings().PicksSplitter, 900);
    EXPECT_EQ(Main_Form::Instance()->Need<Layout::WindowSplitter>(QStringLiteral("PicksSplitter")).Position(),
              900);
    // Seven heading rows, 0 to 6, so the line falls just above round 1.
    EXPECT_EQ(Board().BudgetLine, 7 * Board().RowHeight());
}

} // namespace
