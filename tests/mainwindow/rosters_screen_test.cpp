#include "main_form_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "controls/list_box_roster.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/draft_module.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/rosters/rosters_screen.h"
#include "support/loaded_league.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <optional>

namespace {

// The rosters screen's handlers and routines are the real ones; the other
// screens are only written down. The find and add dialogs answer as told.
class Rosters_Screens final : public Recording_Screens {
public:
    // Looks the method up in the page's own table first, and a name that is not there falls
    // through to the recorder, so controls of other pages still get a handler.
    Layout::Handler Handler(const QString &method) override
    {
        // Built on the first call and kept for the rest of the run, so every fixture object shares
        // one table.
        static const Screen_Handlers table = Rosters_Screen::Handlers();
        for (const auto &[name, handler] : table)
            if (name == method)
                return handler;
        return Recording_Screens::Handler(method);
    }
    void Setup_Roster_Screen() override { Rosters_Screen::Setup_Roster_Screen(); }
    void Setup_LRG_Options() override { Rosters_Screen::Setup_LRG_Options(); }
    void Setup_Roster_Grid() override { Rosters_Screen::Setup_Roster_Grid(); }
    void Fill_Roster_Grid() override { Rosters_Screen::Fill_Roster_Grid(); }
    void Roster_Show_Eligible_Pos() override { Rosters_Screen::Roster_Show_Eligible_Pos(); }
    void Roster_Clear_Grid(int64_t first, int64_t last) override
    {
        Rosters_Screen::Roster_Clear_Grid(first, last);
    }
    int64_t Calc_Roster_Salary_Width(ListBoxRoster &grid) override
    {
        return Rosters_Screen::Calc_Roster_Salary_Width(grid);
    }
    // Plays the user's choice by setting Selected_Index before returning. With Found empty the
    // index stays as the caller left it.
    void Show_Roster_Find_Dialog() override
    {
        Calls << QStringLiteral("Find");
        if (Found)
            Global_Module::League_Info->Selected_Index = *Found;
    }
    void Show_Add_Roster_Dialog() override
    {
        // The team is written into the text at the moment of the call, so a test also sees that
        // Selected_Team was set before the dialog was asked for.
        Calls << QStringLiteral("Add(%1)").arg(Global_Module::League_Info->Selected_Team);
    }
    void Show_Roster_Info_Window() override
    {
        Calls << QStringLiteral("Info(%1)").arg(Variables_Module::Program_Settings->MasterIndex);
    }
    void Draft_Selected_Player_Roster(int64_t player) override
    {
        Calls << QStringLiteral("Draft(%1)").arg(player);
    }
    // The player the find dialog will pick; empty means that nobody is picked.
    std::optional<int64_t> Found;
};

// Four teams; slots PG 7, G 8, SG 9, SF 10, F 11, PF 12, CT 13, UT 14, bench
// 15 and 16, reserve 17 (no G/F or F/C): grid rows 0 to 17, eleven rounds.
constexpr Test_Support::Layout Roster_Layout = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 2, 1};

// Ties the recorder, a single display and the league together. Open must run in each test before
// the grid is used, since SetUp neither loads a league nor creates the window.
class Rosters_Test : public Test_Support::Loaded_League {
protected:
    // Players are numbered 1 to 20. The drag test uses number 20 and the search test needs 19 to
    // be on no roster, so a smaller count would break them.
    int players() const override { return 20; }
    void SetUp() override
    {
        Loaded_League::SetUp();
        // The whole display counts as available. The splitter test relies on this when it expects
        // a limit reckoned from the full 1600 pixels.
        displays.Available = displays.Rects;
        registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    }
    void TearDown() override
    {
        // The window goes first, while the screens are still registered, so that whatever it calls
        // on its way out finds them.
        Main_Form::Destroy();
        registration.reset();
        Test_Support::Messages().Clear();
    }

    // Loads a league of that draft type and opens the window on the rosters page.
    void Open(int64_t draftType, const QString &name = QStringLiteral("Rosters League"))
    {
        Load(Make_League(Test_Support::Answers(4, Roster_Layout, draftType, name)));
        // Makes figures that can be worked out from the player's number: player 3 is worth 3 and
        // has played 60 + 3 = 63 games.
        Sql(QStringLiteral("UPDATE bstats2021 SET Value = StatIndex, GP = 60 + StatIndex, PPG = 10.25"));
        LeagueClass &l = League();
        // One decimal place, which is why a salary of 20 is expected as "20.0" in the value
        // columns.
        l.Bid_Format = QStringLiteral("-0.0");
        // Gives contract 3 a recognisable name, which the salary and contract option appends:
        // "20.0" becomes "20.0X3".
        l.Contracts[3] = QStringLiteral("X3");
        Main_Form *form = Main_Form::Instance();
        form->resize(900, 700);
        form->show();
        form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(1);
        // Rows and columns must exist before Refill, which measures the salary width and clears up
        // to the grid's last row.
        Rosters_Screen::Setup_Roster_Grid();
        Refill();
        // Lets pending layout and paint events run before the record is emptied, so that calls and
        // messages from opening the window are not counted against the test.
        QApplication::processEvents();
        screens.Take();
        Test_Support::Messages().Clear();
    }
    ListBoxRoster &Grid() { return Rosters_Screen::Grid(); }
    // Brings the grid in line with the table after SQL changes. Clearing starts at row 7, the
    // first slot row, so the team names in row 0 and the money in rows 1 to 6 are left alone,
    // while cells of players who have moved away do not linger.
    void Refill()
    {
        Grid().intValueColWidth = Rosters_Screen::Calc_Roster_Salary_Width(Grid());
        Rosters_Screen::Roster_Clear_Grid(7, Grid().ListCount() - 1);
        Rosters_Screen::Fill_Roster_Grid();
    }
    void Sql(const QString &statement)
    {
        // A fatal assertion in a helper only leaves the helper. The test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    int64_t Int(const QString &sql) { return Shared().Scalar(sql).toLongLong(); }
    // The team's first open pick gets the player.
    void Place(int64_t player, int64_t team, int64_t slot, int64_t keeper, double salary,
               int64_t contract = 1)
    {
        // An open pick is a row with Player_Index 0, and the lowest Overall is taken. When the
        // team has none left, MIN gives NULL, no row matches and the statement still succeeds, so
        // a player placed on a full team silently stays off every roster.
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = %3, Salary = %4, "
                           "Contract = %5 WHERE Overall = (SELECT MIN(Overall) FROM Rosters WHERE "
                           "Player_Index = 0 AND Owner = %6)")
                .arg(player)
                .arg(slot)
                .arg(keeper)
                .arg(salary)
                .arg(contract)
                .arg(team));
    }
    // Owner, slot, status and flag of the player's pick; empty on no roster.
    QString Pick_Of(int64_t player)
    {
        // A drafted player with no flag in slot 7 of team 1 reads "1/7/2/0".
        const Db::RecordSet rs = Shared().Query(
            QStringLiteral("SELECT Owner, Slot, Keeper, Flag FROM Rosters WHERE Player_Index = %1")
                .arg(player));
        if (rs.IsEmpty())
            return QString();
        return QStringLiteral("%1/%2/%3/%4")
            .arg(rs.Int(QStringLiteral("Owner")))
            .arg(rs.Int(QStringLiteral("Slot")))
            .arg(rs.Int(QStringLiteral("Keeper")))
            .arg(rs.Int(QStringLiteral("Flag")));
    }
    // Reads the three numbers kept on a value cell: the status, the flag and a third that stays 0
    // in these tests. A cell without a tag gives "none", which keeps an emptied slot apart from a
    // player whose numbers are all zero, "0,0,0".
    QString Tag_Of(int row, int column)
    {
        const QVariant tag = Grid().CellTag(row, column);
        if (!tag.isValid())
            return QStringLiteral("none");
        QStringList parts;
        for (qint64 v : tag.value<ListBoxIntegerArray>())
            parts << QString::number(v);
        return parts.join(QLatin1Char(','));
    }
    // Sets the selection directly, without a click, so no mouse handler runs and nothing else
    // changes.
    void Select(int row, int column)
    {
        Grid().MyRow = row;
        Grid().MyCol = column;
    }
    bool Key(const QString &key) { return Rosters_Screen::League_Roster_Grid_KeyDown(Grid(), key); }
    QPoint Centre(int row, int column) { return Grid().CellRect(row, column).center(); }

    // Declared before the registration that is built from it. Members are destroyed in reverse
    // order, so the registration can never outlast the screens.
    Rosters_Screens screens;
    Test_Support::Fixed_Screens displays{1.0, {QRect(0, 0, 1600, 1000)}};
    std::unique_ptr<Ports::Registration<Main_Form_Screens>> registration;
};

TEST_F(Rosters_Test, GridLayoutFollowsTheLeaguesSlots)
{
    Open(0);
    ListBoxRoster &grid = Grid();
    // Seven rows of names and money plus eleven slots make 18, and one label column plus two for
    // each of four teams make 9.
    ASSERT_EQ(grid.ListCount(), 18);
    ASSERT_EQ(grid.ColumnCount(), 9);
    EXPECT_EQ(grid.Cell(0, 2), League().Team_Short[1]);
    EXPECT_EQ(grid.Cell(0, 8), League().Team_Short[4]);
    QStringList labels;
    for (int r = 1; r < grid.ListCount(); ++r)
        labels << grid.Cell(r, 0);
    // Names 8 and 9 are left out because this league has no swing slots, and name 11 comes twice
    // for the two bench slots.
    const auto &n = League().Roster_Position_Names;
    EXPECT_EQ(labels, (QStringList{"ETV", "Profit", "Need", "AVG", "Left", "Max", n[1], n[2], n[3], n[4],
                                   n[5], n[6], n[7], n[10], n[11], n[11], n[12]}));
    // Thick lines end the money rows and each band that has rows; the swing
    // positions have none and the reserve ends the grid.
    QList<int> thick;
    for (int r = 0; r < grid.ListCount(); ++r)
        if (grid.CellBorderBottom(r, 3) == ListBox::LineThickSolid)
            thick << r;
    // Row 6 ends the money, 9 the guards, 12 the forwards, 13 the centre, 14 the utility slot and
    // 16 the bench. Row 17 is the last, so no line is expected under it.
    EXPECT_EQ(thick, (QList<int>{6, 9, 12, 13, 14, 16}));
    EXPECT_EQ(grid.CellBorderBottom(0, 0), ListBox::LineThinSolid);
    // The selection starts on the first slot of the first team, not on a name or money row.
    EXPECT_EQ(grid.MyRow, 7);
    EXPECT_EQ(grid.MyCol, 2);
    EXPECT_EQ(grid.WidthActual(1), 0);
    EXPECT_GE(grid.WidthActual(2), 140);
    EXPECT_EQ(grid.intPlayerColWidth, grid.WidthActual(2));

    League().Roster_Grid_Spacing = true;
    // The changed setting reaches the column widths through a new setup of the grid.
    Rosters_Screen::Setup_Roster_Grid();
    EXPECT_EQ(grid.WidthActual(3), 0);
    // One pixel of slack, since whole pixels cannot always be divided evenly among four teams.
    EXPECT_NEAR(grid.WidthActual(2), grid.WidthActual(8), 1) << "the teams share the width";
    EXPECT_LE(grid.TotalColumnWidth(), grid.viewport()->width()) << "no sideways scrolling";
}

TEST_F(Rosters_Test, FillShowsEachDisplayOption)
{
    // One display option under one draft type, with the text expected for a paid player and for
    // one who came at no cost.
    struct Option_Case {
        int64_t Draft_Type;
        int64_t Option;
        QString Player_1; // value 1, salary 20, drafted, round 1, contract 3
        QString Player_5; // value 5, salary 2, no cost
    };
    // Auction with inflation 1.25: gain = value - salary / 1.25, full value for no cost.
    const std::vector<Option_Case> cases = {
        {0, 0, "20.0", "2.0"},     {0, 1, "1.0", "5.0"}, {0, 2, "-19.0", "3.0"}, {0, 3, "-15.0", "5.0"},
        {0, 4, "20.0X3", "2.0X3"}, {1, 0, "1.0", "1.0"}, {1, 3, "-19.0", "5.0"},
    };
    // Numbers the leagues, so that each case opens one under its own name and nothing placed in an
    // earlier case is still there.
    int league = 0;
    for (const Option_Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("draft type %1, option %2").arg(c.Draft_Type).arg(c.Option).toStdString());
        Main_Form::Destroy();
        Open(c.Draft_Type, QStringLiteral("Options %1").arg(++league));
        // Player 1 costs 20 against a value of 1. Option 2 shows 1 - 20 = -19.0, and option 3
        // shows 1 - 20 / 1.25 = -15.0. Under draft type 1, option 3 gives -19.0, with no division
        // by the inflation.
        Place(1, 1, 7, 2, 20.0, 3);
        // Status 4 is the no-cost one. Option 2 still subtracts the salary, 5 - 2 = 3.0, but
        // option 3 shows the full value of 5.0.
        Place(5, 2, 9, 4, 2.0, 3);
        League().Inflation_Total = 1.25f;
        League().Roster_Salary_Option = c.Option;
        Refill();
        EXPECT_EQ(Grid().Cell(7, 1), c.Player_1);
        EXPECT_EQ(Grid().Cell(9, 3), c.Player_5);
        EXPECT_EQ(Grid().Cell(7, 2), QStringLiteral("Player 1"));
        // The name cell carries the player's number, while the value cell to its left carries the
        // status and flag.
        EXPECT_EQ(Grid().CellTag(7, 2).toLongLong(), 1);
        EXPECT_EQ(Tag_Of(9, 3), QStringLiteral("4,0,0"));
        // Team 2 has nobody in slot 7, so its value cell there must have no tag at all.
        EXPECT_EQ(Tag_Of(7, 3), QStringLiteral("none"));
        EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
            << Test_Support::Messages().Texts.join('|').toStdString();
    }
}

TEST_F(Rosters_Test, FillSkipsRowsOutsideTheSlotRows)
{
    Open(0);
    Sql(QStringLiteral("UPDATE Players SET ShortPos = 'PG', LeadPOS = 1 WHERE PlayerIndex = 2"));
    // Slot 0 would land on the row of team names and slot 100 lies far below the last row, 17.
    // Both picks exist in the table, so the fill itself has to leave them out.
    Place(1, 1, 0, 2, 1.0);
    Place(2, 1, 100, 2, 1.0);
    Place(3, 2, 8, 2, 1.0);
    Sql(QStringLiteral("UPDATE Players SET ShortPos = 'SF', LeadPOS = 3 WHERE PlayerIndex = 3"));
    // With positions shown, the short position follows the name in parentheses, as in "Player 3
    // (SF)".
    League().Roster_Show_Positions = true;
    Refill();
    EXPECT_EQ(Grid().Cell(0, 2), League().Team_Short[1]) << "slot 0 never overwrites the team's name";
    EXPECT_EQ(Grid().Cell(8, 4), QStringLiteral("Player 3 (SF)"));
    // Picks without a row are passed over quietly, with no error message.
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(Rosters_Test, MoneyRowsShowTheBudgets)
{
    Open(0);
    LeagueClass &l = League();
    // Which parts of the roster the budget covers, and the Need text that follows. Need is slots
    // less players: 8 - 9 = -1 when a team is over-full, 8 - 6 = 2 active and 2 - 1 = 1 on the
    // bench for "2 / 1", and a third part of 1 - 0 when the reserve counts too.
    struct Money_Case {
        bool Bench;
        bool Reserve;
        int64_t Active_Players;
        QString Need;
    };
    // Active slots 8, bench 2, reserve 1; each team holds one bench and no reserve player.
    const std::vector<Money_Case> cases = {
        {false, false, 9, "-1"},
        {true, false, 6, "2 / 1"},
        {true, true, 8, "0 / 1 / 1"},
    };
    for (const Money_Case &c : cases) {
        // Entries 11 and 12 are the bench and the reserve, numbered as in Roster_Position_Names.
        l.Roster_Position_Budget[11] = c.Bench;
        l.Roster_Position_Budget[12] = c.Reserve;
        l.Team_Active[1] = c.Active_Players;
        l.Team_Bench[1] = 1;
        l.Team_Reserve[1] = 0;
        l.Team_AVG[1] = 3.5f;
        l.Team_ETV[1] = 12.0f;
        l.Team_Max[1] = -2.0f;
        // Posts from the totals just written into the league, without a refill, so only the
        // formatting and the Need sums are under test.
        Rosters_Screen::Roster_Post_Budget_Info();
        EXPECT_EQ(Grid().Cell(3, 2), c.Need);
        EXPECT_EQ(Grid().Cell(4, 2), QStringLiteral("$3.50")) << "AVG has two decimals whatever the format";
        EXPECT_EQ(Grid().Cell(1, 2), QStringLiteral("12.0"));
        // A negative maximum bid is shown as it is, not raised to zero.
        EXPECT_EQ(Grid().Cell(6, 2), QStringLiteral("-2.0"));
        EXPECT_EQ(Grid().CellAlignment(1, 2), ListBox::AlignRight);
        EXPECT_EQ(Grid().Cell(3, 1), QString()) << "the value columns stay empty";
    }
    // The loop has left "12.0" in this cell, so finding it empty shows that draft type 7 clears
    // the money rows and does not merely skip them.
    l.Draft_Type = 7;
    Rosters_Screen::Roster_Post_Budget_Info();
    EXPECT_EQ(Grid().Cell(1, 2), QString());
}

TEST_F(Rosters_Test, KeysSetStatusesFlagsAndUndraft)
{
    Open(0);
    Place(1, 1, 7, 2, 5.0);
    Refill();
    // The cases run in order on the same player, and each starts from what the one before left.
    // Moving or removing one changes what the later ones must expect.
    struct Key_Case {
        QString Key;
        int Row; // the selected slot: 7 holds player 1, 8 is empty
        QString Pick;
        QString Tag;
    };
    // k, D and u set status 1, 2 and 0, and B leaves a player in slot 7 unchanged. Pressing 2
    // twice sets flag 2 and takes it off again, 3 sets flag 3 and c clears it. On the empty row 8
    // no key may touch player 1.
    const std::vector<Key_Case> cases = {
        {"k", 7, "1/7/1/0", "1,0,0"}, {"D", 7, "1/7/2/0", "2,0,0"},    {"u", 7, "1/7/0/0", "0,0,0"},
        {"B", 7, "1/7/0/0", "0,0,0"}, {"2", 7, "1/7/0/2", "0,2,0"},    {"2", 7, "1/7/0/0", "0,0,0"},
        {"3", 7, "1/7/0/3", "0,3,0"}, {"c", 7, "1/7/0/0", "0,0,0"},    {"k", 8, "1/7/0/0", "0,0,0"},
        {"1", 8, "1/7/0/0", "0,0,0"}, {"\x7f", 8, "1/7/0/0", "0,0,0"},
    };
    for (const Key_Case &c : cases) {
        SCOPED_TRACE(
            QString(QStringLiteral("key ") + c.Key + QStringLiteral(" on row ") + QString::number(c.Row))
                .toStdString());
        Select(c.Row, 2);
        EXPECT_TRUE(Key(c.Key)) << "every key is consumed";
        EXPECT_EQ(Pick_Of(1), c.Pick);
        EXPECT_EQ(Tag_Of(7, 1), c.Tag);
    }
    EXPECT_TRUE(Test_Support::Messages().Questions.empty()) << "no undraft question for an empty slot";

    // Undraft: No, Escape and the close box all answer cancel; Yes takes him off.
    Select(7, 2);
    // No answer is waiting here, so the question comes back as cancelled and the player must stay.
    EXPECT_TRUE(Key(QStringLiteral("\x7f")));
    ASSERT_EQ(Test_Support::Messages().Questions.size(), 1u);
    EXPECT_EQ(Test_Support::Messages().Questions[0].Message,
              QStringLiteral("Put  Player 1  back in Free Agent Pool?"));
    EXPECT_EQ(Test_Support::Messages().Questions[0].DefaultButton, 1) << "No is the default";
    EXPECT_EQ(Pick_Of(1), QStringLiteral("1/7/0/0"));
    // Queued before the key is sent, because the question is asked and answered inside the
    // handler.
    Test_Support::Messages().Answers.push_back(Messages::AnswerAction);
    EXPECT_TRUE(Key(QStringLiteral("\b")));
    // An empty text means that no pick holds the player any more.
    EXPECT_EQ(Pick_Of(1), QString());
    EXPECT_EQ(Grid().Cell(7, 2), QString());
    EXPECT_EQ(Tag_Of(7, 1), QStringLiteral("none"));
}

TEST_F(Rosters_Test, KeysMoveTheSelectionAndOpenTheWindows)
{
    Open(0);
    Place(3, 2, 9, 2, 5.0);
    Refill();
    ListBoxRoster &grid = Grid();
    // A key, the cell it is pressed in and the cell that must be selected afterwards.
    struct Move_Case {
        int Key;
        int From_Row;
        int From_Column;
        int Row;
        int Column;
    };
    // Left and right go two columns at a time, from 4 to 2 or from 2 to 4, to pass over the value
    // columns. Up stops at row 7 and down at row 17, so the names and money are never selected.
    // Home and End jump to those same rows within the column.
    const std::vector<Move_Case> moves = {
        {ListBox::KeyUpArrow, 7, 2, 7, 2},     {ListBox::KeyUpArrow, 9, 2, 8, 2},
        {ListBox::KeyDownArrow, 17, 2, 17, 2}, {ListBox::KeyDownArrow, 9, 4, 10, 4},
        {ListBox::KeyLeft, 9, 2, 9, 2},        {ListBox::KeyLeft, 9, 4, 9, 2},
        {ListBox::KeyRight, 9, 8, 9, 8},       {ListBox::KeyRight, 9, 2, 9, 4},
        {ListBox::KeyHome, 12, 6, 7, 6},       {ListBox::KeyEnd, 8, 6, 17, 6},
    };
    for (const Move_Case &m : moves) {
        SCOPED_TRACE(
            QStringLiteral("key %1 from %2,%3").arg(m.Key).arg(m.From_Row).arg(m.From_Column).toStdString());
        Select(m.From_Row, m.From_Column);
        // The handler takes text, so a movement key is sent as the single character with that
        // code.
        EXPECT_TRUE(Key(QString(QChar(m.Key))));
        EXPECT_EQ(grid.MyRow, m.Row);
        EXPECT_EQ(grid.MyCol, m.Column);
    }

    // The same key does two things: on player 3's cell it opens his information, and on the empty
    // slot of team 1 it asks for a player to add.
    Select(9, 4);
    Key(QStringLiteral("i"));
    Select(9, 2);
    Key(QStringLiteral("I"));
    Key(QStringLiteral("h"));
    EXPECT_EQ(Variables_Module::Program_Settings->Roster_Selection_Type, 1);
    screens.Found = 3;
    // Starts far from player 3, so that the jump to row 9, column 4 can only come from the search.
    Select(7, 8);
    Key(QStringLiteral("f"));
    EXPECT_EQ(screens.Take(), (QStringList{"Info(3)", "Add(1)", "Find"}));
    EXPECT_EQ(grid.MyRow, 9);
    EXPECT_EQ(grid.MyCol, 4) << "the found player's cell is the selection";
    // The dialog's answer is used up: the index is back at 0 once the cell has been selected.
    EXPECT_EQ(League().Selected_Index, 0);
    EXPECT_EQ(Rosters_Screen::Options().Cell(0, 27), QStringLiteral("63")) << "his games played";
    EXPECT_EQ(Rosters_Screen::Options().CellTag(0, 29).toString(), QStringLiteral("pts"));
}

TEST_F(Rosters_Test, StripClicksChooseTheOptionAndSetStatusesAndFlags)
{
    Open(0);
    Place(1, 1, 7, 2, 5.0);
    Refill();
    // The strip is a grid of one row, and its cells are the buttons.
    ListBox &strip = Rosters_Screen::Options();
    // Every cell in view.
    strip.resize(1250, strip.height());
    ASSERT_EQ(strip.ListCount(), 1);
    ASSERT_EQ(strip.ColumnCount(), 35);
    EXPECT_EQ(strip.WidthActual(34), 46);
    EXPECT_EQ(strip.WidthActual(20), 0);
    // Clicks the middle of a cell as currently laid out. The cell numbers include hidden cells
    // without width, such as 20.
    auto click = [&strip](int cell) {
        const QRect r = strip.CellRect(0, cell);
        return Rosters_Screen::LRG_Options_MouseDown(strip, r.center().x(), r.center().y());
    };
    struct Click_Case {
        int Cell;
        int Row; // the grid's selected slot
        QString Pick;
        QString Tag;
    };
    // Again a running sequence: cell 9 sets status 4, 14 sets 0 and 13 sets 8. Cell 24 puts flag 2
    // on and off without touching the status, and 25 sets flag 3. Cells 6 and 23 do nothing on the
    // empty row 8, and cell 5 leaves the player as he is.
    const std::vector<Click_Case> cases = {
        {9, 7, "1/7/4/0", "4,0,0"},  {14, 7, "1/7/0/0", "0,0,0"}, {13, 7, "1/7/8/0", "8,0,0"},
        {24, 7, "1/7/8/2", "8,2,0"}, {24, 7, "1/7/8/0", "8,0,0"}, {25, 7, "1/7/8/3", "8,3,0"},
        {6, 8, "1/7/8/3", "8,3,0"},  {23, 8, "1/7/8/3", "8,3,0"}, {5, 7, "1/7/8/3", "8,3,0"},
    };
    for (const Click_Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("cell %1 on row %2").arg(c.Cell).arg(c.Row).toStdString());
        Select(c.Row, 2);
        EXPECT_TRUE(click(c.Cell));
        EXPECT_EQ(Pick_Of(1), c.Pick);
        EXPECT_EQ(Tag_Of(7, 1), c.Tag);
    }

    // The display option is the league's own: it is kept in its file.
    EXPECT_TRUE(click(2));
    EXPECT_EQ(League().Roster_Salary_Option, 2);
    // The grid is refilled by the click itself: value 1 less salary 5 gives -4.0.
    EXPECT_EQ(Grid().Cell(7, 1), QStringLiteral("-4.0"));
    // Nothing is saved by hand before loading again, so the option can only come from what the
    // click stored.
    Load(QStringLiteral("Rosters League"));
    EXPECT_EQ(League().Roster_Salary_Option, 2);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
}

TEST_F(Rosters_Test, DraggingMovesPlayersBetweenSlotsAndTeams)
{
    Open(0);
    Place(1, 1, 7, 2, 5.0);
    Place(2, 2, 8, 2, 6.0);
    // Team 4 has no open pick, though slot 17 shows empty: its last player waits for a slot.
    for (int64_t i = 0; i < 10; ++i)
        Place(10 + i, 4, 7 + i, 2, 1.0);
    // The eleventh player of eleven rounds. Slot 100 has no row, so the team is full although its
    // last row looks open.
    Place(20, 4, 100, 2, 1.0);
    // Every team in view.
    League().Roster_Grid_Spacing = true;
    // Needed after the spacing change, so that cells of all four teams can be reached by the mouse
    // positions used below.
    Rosters_Screen::Setup_Roster_Grid();
    Refill();
    ListBoxRoster &grid = Grid();
    // Puts the last click far in the past, so the first release is not taken for the second half
    // of a double-click.
    grid.mLastClickTicks = -1000;
    // Sends press, move and release in that order. The dragging mark must be on after the move and
    // off after the release, even when the drop is refused.
    auto drag = [&](int fromRow, int fromColumn, int toRow, int toColumn) {
        const QPoint from = Centre(fromRow, fromColumn);
        const QPoint to = Centre(toRow, toColumn);
        // Makes sure the point really hits the intended row; otherwise the drop would be tested
        // somewhere else.
        ASSERT_EQ(grid.RowFromXY(to.x(), to.y()), toRow);
        Rosters_Screen::League_Roster_Grid_MouseDown(grid, from.x(), from.y());
        Rosters_Screen::League_Roster_Grid_MouseDrag(grid, to.x(), to.y());
        EXPECT_TRUE(grid.isDragging);
        Rosters_Screen::League_Roster_Grid_MouseUp(grid, to.x(), to.y());
        EXPECT_FALSE(grid.isDragging);
        // The next release is no double-click.
        grid.mLastClickTicks = -1000;
    };
    // To another team's open slot: the slot and the team change, the status fits the bench.
    drag(7, 2, 15, 6);
    // Column 6 is the name column of team 3. Slot 15 is a bench slot, so status 2 becomes 5 along
    // with the move.
    EXPECT_EQ(Pick_Of(1), QStringLiteral("3/15/5/0"));
    EXPECT_EQ(grid.Cell(15, 6), QStringLiteral("Player 1"));
    EXPECT_EQ(Tag_Of(15, 5), QStringLiteral("5,0,0"));
    EXPECT_EQ(grid.Cell(7, 2), QString());
    EXPECT_EQ(Tag_Of(7, 1), QStringLiteral("none"));
    // An exchange across teams.
    drag(15, 6, 8, 4);
    // Each player takes the other's team and slot and gets the status that fits it: player 1
    // leaves the bench and goes from 5 back to 2, while player 2 goes from 2 to 5.
    EXPECT_EQ(Pick_Of(1), QStringLiteral("2/8/2/0"));
    EXPECT_EQ(Pick_Of(2), QStringLiteral("3/15/5/0"));
    EXPECT_EQ(grid.Cell(8, 4), QStringLiteral("Player 1"));
    EXPECT_EQ(grid.Cell(15, 6), QStringLiteral("Player 2"));
    // A full team takes nobody: the file and the grid stay as they were.
    Test_Support::Messages().Clear();
    drag(8, 4, 17, 8);
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{Draft_Module::Team_Full_Text});
    EXPECT_EQ(Pick_Of(1), QStringLiteral("2/8/2/0"));
    EXPECT_EQ(grid.Cell(8, 4), QStringLiteral("Player 1"));
    EXPECT_EQ(grid.Cell(17, 8), QString());
    // A release on the money rows moves nothing.
    drag(8, 4, 3, 4);
    EXPECT_EQ(Pick_Of(1), QStringLiteral("2/8/2/0"));
}

TEST_F(Rosters_Test, EligibleSlotsAndSearch)
{
    Open(0);
    Place(6, 1, 7, 2, 1.0);  // "PG SG"
    Place(5, 2, 13, 2, 1.0); // "CT"
    Refill();
    // Collects the rows marked as open to the selected player, one mark to a grid row.
    auto highlighted = [this] {
        QList<int> rows;
        for (int r = 0; r < Grid().ListCount(); ++r)
            if (Grid().PosHighlight[size_t(r)])
                rows << r;
        return rows;
    };
    Select(7, 2);
    Rosters_Screen::Roster_Show_Eligible_Pos();
    // PG and SG bring in their own rows 7 and 9 and the shared G row 8. The utility and bench rows
    // are not marked.
    EXPECT_EQ(highlighted(), (QList<int>{7, 8, 9}));
    Select(13, 4);
    Rosters_Screen::Roster_Show_Eligible_Pos();
    EXPECT_EQ(highlighted(), (QList<int>{13}));
    Select(3, 4);
    Rosters_Screen::Roster_Show_Eligible_Pos();
    // Selecting a money row must also remove the marks left by the player before, and his games
    // played go back to 0.
    EXPECT_EQ(highlighted(), QList<int>());
    EXPECT_EQ(Rosters_Screen::Options().Cell(0, 27), QStringLiteral("0"));

    Rosters_Screen::Roster_Search_Grid(6);
    EXPECT_EQ(Grid().MyRow, 7);
    EXPECT_EQ(Grid().MyCol, 2);
    // Player 19 was never placed, so there is no cell to jump to.
    Rosters_Screen::Roster_Search_Grid(19);
    EXPECT_EQ(Grid().MyRow, 7) << "a player on no roster leaves the selection";
}

TEST_F(Rosters_Test, SplitterKeepsItsMinimumAndLocks)
{
    // Set before the window is created, so that the oversized value is what the window starts
    // from.
    Variables_Module::Program_Settings->RosterSplitter = 5000;
    Open(0);
    ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    EXPECT_EQ(s.RosterSplitter, 1600 - 12) << "pulled back inside the display";
    Layout::WindowSplitter &bar =
        Main_Form::Instance()->Need<Layout::WindowSplitter>(QStringLiteral("RosterSplitter"));
    EXPECT_EQ(bar.MinBeforeArea, 500);
    const auto before = bar.Controls(true);
    EXPECT_EQ(before.size(), 2u);
    // The lock is looked at on each hit test, so the same bar can be grabbed again as soon as the
    // setting is off.
    s.DisplayLock = true;
    EXPECT_FALSE(bar.Events.HitTest(10, 10, false)) << "locked: the bar cannot be grabbed";
    s.DisplayLock = false;
    EXPECT_TRUE(bar.Events.HitTest(10, 10, false));
}

// The shipped player database in place of the numbered players: it holds
// players who did not play the last season shipped.
class Shipped_Players_Rosters_Test : public Rosters_Test {
protected:
    void SetUp() override
    {
        // The base must run first, because it creates the numbered database that is replaced here.
        Rosters_Test::SetUp();
        const QString path = Setup_Module::Player_Database_Path();
        // The assertion also proves that there was a database at this path, so the replacement
        // really takes its place.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(Succeeded(Setup_Module::Copy_Factory_File(Setup_Module::Player_Database_Name,
                                                              QFileInfo(path).absolutePath())));
    }
};

TEST_F(Shipped_Players_Rosters_Test, PlayerAddedWithoutLastSeasonShowsAndCountsInLeft)
{
    Open(0);
    // When no player matches, MIN gives NULL, which reads as 0 and is caught by the next check.
    const int64_t player = Int(QStringLiteral("SELECT MIN(PlayerIndex) FROM Players WHERE NBA2020 = 31"));
    ASSERT_GT(player, 0) << "the shipped players include one who missed the last season";
    // Taken before the draft, since the test is about the change and not about the league's
    // starting budget.
    const double leftBefore = Sql_Text::Leading_Number(Grid().Cell(5, 2));
    ASSERT_GT(leftBefore, 0.0);

    // Uses the real draft routine instead of Place, so the pick, the slot and the money are worked
    // out as they are for a user.
    ASSERT_TRUE(Succeeded(Draft_Module::Draft_Selected_Player(player, 1, QStringLiteral("SG"), 5.0f, 0)));
    ASSERT_EQ(Int(QStringLiteral("SELECT Salary FROM Rosters WHERE Player_Index = %1").arg(player)), 5);
    Refill();

    // Counts over all slot rows of team 1, because the draft chooses the slot and the test should
    // not depend on which one.
    int shown = 0;
    for (int row = 7; row < Grid().ListCount(); ++row)
        shown += Grid().CellTag(row, 2).toLongLong() == player ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the rosters grid shows him once";
    EXPECT_DOUBLE_EQ(Sql_Text::Leading_Number(Grid().Cell(5, 2)), leftBefore - 5.0);
}

} // namespace
