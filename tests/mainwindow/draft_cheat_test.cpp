// The draft screen's cheat sheet and gridded view on a fixture league: the
// layout of the cells, the tier bands, the painting, drafting from the grid
// on the screen's one pick road, and the keys.
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_test_support.h"
#include "data/bid_formats.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "mainwindow/draft/draft_cheat.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"

#include <QtWidgets/QApplication>

namespace Draft_Board_Test {
namespace {

using Test_Support::Pickers;

ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// The fixture's players: "Player i" worth 100 - 2i, positions cycling PG, SG,
// SF, PF, CT, "PG SG"; so the point guards are 1, 6, 7, 12, ... and the
// shooting guards 2, 6, 8, 12, ...
class Cheat_Sheet : public Board_Fixture {
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        League().Draft_Grid_Type = 1;
        League().Draft_Display_Flag = 1;
        League().Draft_Increment_Line = 5;
        Main_Form::Instance()->Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel")).SetValue(0);
        Setup_Module::Set_Draft_Col_Widths();
        QApplication::processEvents();
    }

    ListBoxDraftCheat &Grid() { return Draft_Screen::Sheet(); }

    void Fill()
    {
        Draft_Screen::Fill_Draft_Cheat_View();
        QApplication::processEvents();
        screens.Take();
    }

    // The player column and row of a player's first cell; (-1, -1) when he is not on the grid.
    std::pair<int, int> Cell_Of(int64_t player)
    {
        for (int c = 5; c <= 25; c += 5)
            for (int r = 0; r < Grid().ListCount(); ++r)
                if (Grid().CellTag(r, c).toLongLong() == player)
                    return {r, c};
        return {-1, -1};
    }

    std::vector<int64_t> Column_Players(int column)
    {
        std::vector<int64_t> players;
        for (int r = 0; r < Grid().ListCount(); ++r)
            players.push_back(Grid().CellTag(r, column).toLongLong());
        return players;
    }

    QPoint Centre(int row, int column) { return Grid().CellRect(row, column).center(); }

    void Double_Click(int row, int column)
    {
        const QPoint p = Centre(row, column);
        Draft_Screen::Draft_Cheat_Grid_DoubleClick(Grid(), p.x(), p.y());
    }

    void Select(int64_t player)
    {
        const auto [row, column] = Cell_Of(player);
        ASSERT_GE(row, 0);
        Grid().MyRow = row;
        Grid().MyCol = column;
        Draft_Screen::Show_Draft_Detail(player);
        screens.Take();
    }

    void Key(int qtKey, const QString &text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Grid_Test::Key(&Grid(), qtKey, text, modifiers);
    }
};

// ------------------------------------------------------------------ the sheet

TEST_F(Cheat_Sheet, FiveGroupsOfHiddenDataColumnsAndOnePlayerColumn)
{
    Fill();
    ListBoxDraftCheat &grid = Grid();
    ASSERT_EQ(grid.ColumnCount(), 26);
    for (int c = 1; c <= 25; ++c)
        EXPECT_EQ(grid.WidthActual(c) > 0, c % 5 == 0) << "column " << c;
    EXPECT_EQ(grid.Heading(0), QStringLiteral("#"));
    EXPECT_EQ(grid.Heading(10), QStringLiteral("       Shooting Guard"));
    EXPECT_EQ(grid.HeaderType(25), ListBox::HeaderNotSortable);

    // The longest groups, the guards, have 15 players; "PG SG" players stand in both.
    ASSERT_EQ(grid.ListCount(), 15);
    EXPECT_EQ(grid.Cell(14, 0), QStringLiteral("15"));
    EXPECT_EQ(Column_Players(5)[1], 6);
    EXPECT_EQ(Column_Players(10)[1], 6);
    EXPECT_EQ(Column_Players(15)[1], 9);

    // Player 1 in row 0 of the point guards: status, value, flags, name, index.
    EXPECT_EQ(grid.CellTag(0, 1).toLongLong(), 99);
    EXPECT_EQ(grid.Cell(0, 2), QStringLiteral("98.00"));
    EXPECT_DOUBLE_EQ(grid.CellTag(0, 2).toDouble(), 98.0);
    EXPECT_EQ(grid.Cell(0, 3), QString());
    EXPECT_EQ(grid.CellTag(0, 3).toString(), QString());
    EXPECT_EQ(grid.Cell(0, 4), QStringLiteral("Player 1"));
    EXPECT_DOUBLE_EQ(grid.CellTag(0, 4).toDouble(), 98.0);
    EXPECT_EQ(grid.CellTag(0, 5).toLongLong(), 1);

    // The small forwards end at row 7: nothing below, not even a tag.
    EXPECT_EQ(Column_Players(15)[7], 45);
    EXPECT_FALSE(grid.CellTag(8, 13).isValid());
    EXPECT_EQ(grid.Cell(8, 14), QString());

    // Group lines under every fifth row; thick lines before the forwards and the centers.
    EXPECT_EQ(grid.CellBorderBottom(4, 5), ListBox::LineThinSolid);
    EXPECT_EQ(grid.CellBorderBottom(4, 0), ListBox::LineThinSolid);
    EXPECT_NE(grid.CellBorderBottom(3, 5), ListBox::LineThinSolid);
    EXPECT_EQ(grid.CellBorderLeft(0, 15), ListBox::LineThickSolid);
    EXPECT_EQ(grid.CellBorderLeft(0, 10), ListBox::LineThinSolid);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Cheat_Sheet, OwnedPlayersCarryTheirOwnerAndLeaveUnlessShown)
{
    Place(1, League().Target_Team, 2);
    Place(2, League().Target_Team + 1, 1);
    Place(7, League().Target_Team + 1, 3); // a topper can still be drafted
    Fill();
    EXPECT_EQ(Cell_Of(1).first, -1);
    EXPECT_EQ(Cell_Of(2).first, -1);
    EXPECT_EQ(Grid().CellTag(Cell_Of(7).first, 1).toLongLong(), 3);

    League().Draft_Show_Drafted = true;
    Fill();
    EXPECT_EQ(Grid().CellTag(0, 1).toLongLong(), 999);
    EXPECT_EQ(Grid().CellTag(0, 6).toLongLong(), -999);

    // Flagging mode keeps them too.
    League().Draft_Show_Drafted = false;
    Settings().Draft_Screen_Mode = 2;
    Fill();
    EXPECT_EQ(Cell_Of(2), std::make_pair(0, 10));
}

TEST_F(Cheat_Sheet, NameLinesAndFlagLettersOfTheShownFlags)
{
    League().Draft_Show_NBA = true;
    League().Draft_Show_Mult_Pos = true;
    League().Draft_Show_DL_Flags = true;
    Sql(QStringLiteral("UPDATE Players SET ShortPOS = 'PG,SG'"));
    // Stored flag text is only searched: characters that mean something in a
    // pattern do nothing, and letters not shown stay hidden.
    Sql(QStringLiteral("UPDATE Players SET System_Flags = ']^A\\C', Status = 1 WHERE PlayerIndex = 6"));
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'GJ' WHERE PlayerIndex = 7"));
    Main_Form::Instance()->FlagsMaskAF = QStringLiteral("AB");
    Main_Form::Instance()->FlagsMaskGJ = QStringLiteral("GHIJ");
    Fill();

    const QString team6 = Global_Module::NBA_Teams[6]->City_Lower;
    for (int column : {5, 10}) {
        EXPECT_EQ(Grid().Cell(1, column - 1),
                  QStringLiteral("Player 6  ") + team6 + QStringLiteral(" (PG,SG)"));
        EXPECT_EQ(Grid().CellTag(1, column - 2).toString(), QStringLiteral("AL"));
        EXPECT_EQ(Grid().Cell(1, column - 2), QString());
    }
    EXPECT_EQ(Grid().Cell(0, 4), QStringLiteral("Player 1  ") + Global_Module::NBA_Teams[1]->City_Lower)
        << "one position: no positions after the name";
    EXPECT_EQ(Grid().Cell(Cell_Of(7).first, 3), QStringLiteral("GJ"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Cheat_Sheet, DisplayModesWriteTheirValueTexts)
{
    Sql(QStringLiteral(
        "UPDATE bstats2021 SET RANK = StatIndex, VBD = 10 - StatIndex, RAW = 150.0 / StatIndex"));
    League().Number_Teams = 12;
    League().Bid_Increment_Round = true;
    League().Bid_Increment = 5.0f;
    struct Case {
        int64_t Flag;
        const char *Player1;  // the value text of player 1
        const char *Player13; // and of player 13
    };
    const Case cases[] = {
        {1, "100.00", "75.00"}, // rounded to the bid increment of 5
        {3, "1.0", "13.0"},     // ADP, in dollar-value order
        {4, "1.01", "2.01"},    // ADP as round and pick
        {6, "9", "-3"},         // VBD with its sign
        {7, "1", "13"},         // rank, ascending
        {9, "150", "12"},       // RAW in the pattern of the largest
    };
    for (const Case &c : cases) {
        League().Draft_Display_Flag = c.Flag;
        Fill();
        EXPECT_EQ(Grid().Cell(Cell_Of(1).first, 2), QLatin1String(c.Player1)) << c.Flag;
        EXPECT_EQ(Grid().Cell(Cell_Of(13).first, 2), QLatin1String(c.Player13)) << c.Flag;
        EXPECT_GT(Grid().intValueColWidth, 0);
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// ------------------------------------------------------------ the gridded view

class Gridded_View : public Cheat_Sheet {
protected:
    void SetUp() override
    {
        Cheat_Sheet::SetUp();
        LeagueClass &league = League();
        league.Draft_Grid_Type = 9;
        const float thresholds[] = {40, 30, 20, 15, 10, 5, 1, 0};
        for (size_t k = 1; k <= 8; ++k)
            league.Tiers_Gridded[k] = thresholds[k - 1];
        league.Bid_Display_Cents = 0;
        Setup_Module::Copy_Tiers(9);
        // A point guard 45, a shooting guard 42, a point guard 38, a small
        // forward 33, a center 12 and a point guard 11.
        Sql(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex NOT IN (1, 2, 3, 5, 7, 13)"));
        Sql(QStringLiteral(
            "UPDATE bstats2021 SET Value = CASE StatIndex WHEN 1 THEN 45 WHEN 2 THEN 42 WHEN 7 "
            "THEN 38 WHEN 3 THEN 33 WHEN 5 THEN 12 ELSE 11 END"));
    }
};

TEST_F(Gridded_View, BandsOfTheLeaguesThresholdsWithTheirLabels)
{
    Fill();
    ListBoxDraftCheat &grid = Grid();
    EXPECT_EQ(grid.Heading(0), QStringLiteral(" "));
    ASSERT_EQ(grid.ListCount(), 5);
    EXPECT_EQ(Column_Players(5), (std::vector<int64_t>{1, 7, 0, 0, 13}));
    EXPECT_EQ(Column_Players(10), (std::vector<int64_t>{2, 0, 0, 0, 0}));
    EXPECT_EQ(Column_Players(15), (std::vector<int64_t>{0, 3, 0, 0, 0}));
    EXPECT_EQ(Column_Players(25), (std::vector<int64_t>{0, 0, 0, 0, 5}));

    const QStringList labels{"$", "40.00", "30.00", "20.00", "15.00"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(grid.Cell(r, 0), labels[r]) << r;
        EXPECT_EQ(grid.CellTag(r, 0).toLongLong(), r < 4 ? -999 : 0) << r;
        EXPECT_EQ(grid.CellBorderBottom(r, 15) == ListBox::LineThinSolid, r < 4) << r;
    }
    EXPECT_EQ(grid.Cell(2, 9), QString()) << "an empty band keeps an empty row";
}

TEST_F(Gridded_View, AStartBelowTheTopAndTheLowestBand)
{
    Sql(QStringLiteral("UPDATE bstats2021 SET Value = Value - 20"));
    Fill();
    // 25 starts in band 2 (30 > 25 >= 20): no labels above it; -9 stands in band 8.
    EXPECT_EQ(Grid().Cell(0, 0), QStringLiteral("$"));
    EXPECT_EQ(Column_Players(5).front(), 1);
    const int last = Grid().ListCount() - 1;
    EXPECT_EQ(Grid().Cell(last, 0), QStringLiteral("0.00"));
    EXPECT_EQ(Grid().CellTag(last, 5).toLongLong(), 13);

    // A refused or empty result leaves the headings alone, with no message.
    Sql(QStringLiteral("DELETE FROM bstats2021"));
    Fill();
    EXPECT_EQ(Grid().ListCount(), 0);
    EXPECT_EQ(Grid().Heading(5), QStringLiteral("       Point Guard"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Gridded_View, PaintsTiersSelectionAndMarkers)
{
    Settings().Tier_Colors[1] = Colour(0x112233);
    Settings().Tier_Colors[2] = Colour(0x445566);
    Settings().Tier_Colors[5] = Colour(0x778899);
    League().Draft_Show_Tiers = true;
    Place(7, League().Target_Team, 3);
    Settings().Draft_Screen_Mode = 1;
    Fill();
    Grid().MyRow = 0;
    Grid().MyCol = 10;
    const QImage image = Grid_Test::Grab(Grid());
    EXPECT_EQ(Grid_Test::Cell_Colour(Grid(), image, 0, 5), 0x112233u) << "45: tier 1";
    EXPECT_EQ(Grid_Test::Cell_Colour(Grid(), image, 0, 10), 0x1B84E5u) << "the selected cell";
    EXPECT_EQ(Grid_Test::Cell_Colour(Grid(), image, 4, 25), 0x778899u) << "12: tier 5";
    EXPECT_EQ(Grid_Test::Cell_Colour(Grid(), image, 2, 5), 0xFFFFFFu) << "no player";
    const QRect topper = Grid().CellRect(1, 5);
    EXPECT_EQ(Grid_Test::Rgb(image, topper.left() + 5, topper.top() + 1), 0xFEC800u) << "a topper's marker";

    League().Draft_Show_Tiers = false;
    Grid().InvalidateCell(-1, -1);
    const QImage plain = Grid_Test::Grab(Grid());
    EXPECT_EQ(Grid_Test::Cell_Colour(Grid(), plain, 0, 5), 0xFFFFFFu);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// ----------------------------------------------------------------- drafting

TEST_F(Cheat_Sheet, ADoubleClickDraftsOnTheScreensPickRoad)
{
    Fill();
    Pickers().Owners = {2};
    Pickers().Salaries = {15.0f};
    Grid().MyRow = 0;
    Grid().MyCol = 5;
    Draft_Screen::Show_Draft_Detail(1);
    Double_Click(0, 10);
    EXPECT_EQ(Pickers().Asked, QStringList({"Owner Player", "Salary 2"}));
    const QStringList pick = Pick_Of(2);
    ASSERT_EQ(pick.size(), 4);
    EXPECT_EQ(pick[0], QStringLiteral("2"));
    EXPECT_EQ(pick[3], QStringLiteral("15"));
    // The same refresh as the board's, the sheet refilled in the board's place.
    const QStringList calls = screens.Take();
    EXPECT_EQ(calls.mid(0, 5),
              QStringList({"Fill_Draft_Needs_Grid", "Fill_Draft_Log_Grid(-1)", "Fill_Draft_Target_Grid",
                           "Fill_Draft_Cheat_Grid", "Update_Money_Grid"}));
    EXPECT_EQ(Column_Players(10).front(), 6) << "the next shooting guard moves up";
    EXPECT_EQ(Settings().MasterIndex, 6) << "the cell's new player is shown";
    EXPECT_EQ(League().Selected_Team, -1);
    EXPECT_EQ(League().Selected_Salary, -99.0f);
    EXPECT_FALSE(Grid().isDrafting);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Cheat_Sheet, NothingIsDraftedWhereNoPickCanBeMade)
{
    League().Draft_Show_Drafted = true;
    Place(1, 3, 2);
    Fill();
    // An owned player, the number column, an empty cell, below the rows, a cancelled owner.
    Double_Click(0, 5);
    Double_Click(3, 0);
    Double_Click(10, 15);
    Draft_Screen::Draft_Cheat_Grid_DoubleClick(Grid(), Centre(0, 10).x(), Grid().height() - 2);
    EXPECT_TRUE(Pickers().Asked.isEmpty());
    Double_Click(0, 10);
    EXPECT_EQ(Pickers().Asked, QStringList{"Owner Player"});
    EXPECT_TRUE(Pick_Of(2).isEmpty());
    EXPECT_FALSE(screens.Take().contains(QStringLiteral("Fill_Draft_Needs_Grid")));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Cheat_Sheet, AFullTeamSaysWhatTheBoardSays)
{
    for (int64_t slot = 7; slot <= 18; ++slot)
        Place(20 + slot, 2, 2, slot);
    Fill();
    Pickers().Owners = {2};
    Select(2);
    Double_Click(Cell_Of(2).first, 10);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Team is full, no open roster spot")});
    EXPECT_TRUE(Pick_Of(2).isEmpty());
}

TEST_F(Cheat_Sheet, ReturnDraftsWhatTheKeyboardEntryTyped)
{
    League().Draft_Allow_Keyboard = true;
    Fill();
    Select(8);
    Pickers().Keyboard_Picks = {Dialogs::Team_Salary{3, 7.0f}};
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Pickers().Asked, QStringList{"Keyboard_Pick"}) << "no owner or salary picker";
    const QStringList pick = Pick_Of(8);
    ASSERT_EQ(pick.size(), 4);
    EXPECT_EQ(pick[0], QStringLiteral("3"));
    EXPECT_EQ(pick[3], QStringLiteral("7"));

    // Off, or in flagging mode, Return does nothing.
    Pickers().Clear();
    Select(12);
    Settings().Draft_Screen_Mode = 2;
    Key(Qt::Key_Return, QStringLiteral("\r"));
    League().Draft_Allow_Keyboard = false;
    Settings().Draft_Screen_Mode = 1;
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Pickers().Asked.isEmpty());
}

TEST_F(Cheat_Sheet, AContextualClickDraftsOrFlagsByTheScreensMode)
{
    Fill();
    const QRect r = Grid().CellRect(1, 5);
    Pickers().Owners = {std::nullopt};
    Grid_Test::Click(Grid(), r.center().x(), r.center().y(), Qt::RightButton);
    EXPECT_EQ(Pickers().Asked, QStringList{"Owner Player"});
    EXPECT_EQ(Grid().MyRow, 1);

    Pickers().Clear();
    Settings().Draft_Screen_Mode = 2;
    Pickers().While_Flags_Open = [](int64_t) {};
    Grid_Test::Click(Grid(), r.center().x(), r.center().y(), Qt::RightButton);
    EXPECT_EQ(Pickers().Asked, QStringList{"Player_Flags 6"});

    // A press below the last row selects no row and empties the detail pane.
    Grid_Test::Click(Grid(), r.center().x(), Grid().height() - 4);
    EXPECT_EQ(Grid().MyRow, -1);
    EXPECT_EQ(Grid().MyCol, 5);
    EXPECT_EQ(Settings().MasterIndex, 0);
}

// --------------------------------------------------------------------- keys

TEST_F(Cheat_Sheet, FlagKeysReachOnlyThePlayerShownWhenTheKeyWentDown)
{
    Fill();
    Select(7);
    Key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(Stored_Flags(7), QStringLiteral("C"));
    EXPECT_TRUE(Global_Module::Flags_Selected[3]);
    EXPECT_EQ(screens.Take(), QStringList{"Fill_Draft_Cheat_Grid"}) << "a flag newly shown refills";
    EXPECT_EQ(Grid().CellTag(Cell_Of(7).first, 3).toString(), QStringLiteral("C"));

    // The detail pane moves to another player while the key is down.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QApplication::sendEvent(&Grid(), &press);
    Draft_Screen::Show_Draft_Detail(12);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QApplication::sendEvent(&Grid(), &release);
    EXPECT_EQ(Stored_Flags(7), QStringLiteral("C"));
    EXPECT_EQ(Stored_Flags(12), QString());

    // A shown flag toggles off and only the player's cells change; Delete clears all.
    Select(7);
    Key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(Stored_Flags(7), QString());
    EXPECT_EQ(screens.Take(), QStringList()) << "no refill";
    Sql(QStringLiteral("UPDATE Players SET System_Flags = 'AB' WHERE PlayerIndex = 7"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Stored_Flags(7), QString());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Cheat_Sheet, KeysMoveTheSelectedCellAndTheDetailFollows)
{
    Fill();
    ListBoxDraftCheat &grid = Grid();
    grid.MyRow = 0;
    grid.MyCol = 5;
    struct Step {
        int Key;
        int Row, Column;
    };
    const Step steps[] = {
        {Qt::Key_Left, 0, 5},   {Qt::Key_Up, 0, 5},     {Qt::Key_Right, 0, 10}, {Qt::Key_Down, 1, 10},
        {Qt::Key_End, 14, 10},  {Qt::Key_Down, 14, 10}, {Qt::Key_Home, 0, 10},  {Qt::Key_Right, 0, 15},
        {Qt::Key_Right, 0, 20}, {Qt::Key_Right, 0, 25}, {Qt::Key_Right, 0, 25}, {Qt::Key_Escape, 0, 25},
    };
    for (const Step &s : steps) {
        Key(s.Key);
        EXPECT_EQ(std::make_pair(int(grid.MyRow), int(grid.MyCol)), std::make_pair(s.Row, s.Column)) << s.Key;
    }
    EXPECT_EQ(Settings().MasterIndex, 5) << "the first center, shown on key-up";
}

TEST_F(Cheat_Sheet, FindSelectsThePlayerInHisGroup)
{
    Fill();
    Pickers().Found_Players = {Dialogs::Found_Player{12, 10}, std::nullopt};
    Key(Qt::Key_F, QStringLiteral("f"));
    EXPECT_EQ(std::make_pair(int(Grid().MyRow), int(Grid().MyCol)), std::make_pair(3, 10));
    EXPECT_EQ(Settings().MasterIndex, 12);
    Key(Qt::Key_F, QStringLiteral("f"));
    EXPECT_EQ(Grid().MyCol, 10) << "a cancelled search changes nothing";
    EXPECT_EQ(League().Selected_Index, 0);

    // In every group, the lower column wins; a player not on the grid is no failure.
    Draft_Screen::Search_Draft_Grid(6, 0, 0);
    EXPECT_EQ(std::make_pair(int(Grid().MyRow), int(Grid().MyCol)), std::make_pair(1, 5));
    Draft_Screen::Search_Draft_Grid(999, 0, 0);
    EXPECT_EQ(Grid().MyCol, 5);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Ctrl+Q closes the window on the key's press; its release, and any other key
// that reaches the sheet before it goes, finds the databases shut and must
// leave nothing on the screen.
TEST_F(Cheat_Sheet, KeysReachingTheSheetAfterTheWindowClosedDoNothing)
{
    Fill();
    Select(7);
    Main_Form::Instance()->close();
    const int64_t shown = Settings().MasterIndex;
    Key(Qt::Key_Q, QStringLiteral("\x11"), Qt::ControlModifier);
    Key(Qt::Key_Down);
    Key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
    EXPECT_EQ(Settings().MasterIndex, shown) << "no detail is shown";
}

} // namespace
} // namespace Draft_Board_Test
