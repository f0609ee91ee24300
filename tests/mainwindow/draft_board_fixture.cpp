/*
 * Prepares the league, data and window the draft board's tests run on. SetUp loads a league, gives
 * its players values that follow from their index, opens the form on the draft page and then
 * empties the records, so a test starts with none of the setup's calls in them. Board_Screens
 * stands between form and draft screen, noting a call before passing it to the real routine. The
 * remaining methods read the board by player or read and write the shared database, and a changed
 * table shows on the board only after another fill.
 */
#include "draft_board_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_value.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_cheat.h"
#include "mainwindow/draft/draft_screen.h"
#include "layout/layout_controls.h"

#include <QtWidgets/QApplication>

namespace Draft_Board_Test {

// The first table holding the name wins, and a name found in none goes to the recorder. The tables
// are built once, but With_Frame is read on each call, so a test may switch it at any time.
Layout::Handler Board_Screens::Handler(const QString &method)
{
    static const Screen_Handlers table = Draft_Screen::Handlers();
    static const Screen_Handlers cheat = Draft_Screen::Cheat_Handlers();
    static const Screen_Handlers frame = Draft_Screen::Frame_Handlers();
    static const Screen_Handlers none;
    for (const Screen_Handlers *handlers : {&table, &cheat, With_Frame ? &frame : &none})
        for (const auto &[name, handler] : *handlers)
            if (name == method)
                return handler;
    return Recording_Screens::Handler(method);
}

// The recorder runs first, so this fill is noted ahead of whatever the real one sets off. The
// overrides below keep the same order.
void Board_Screens::Fill_Draft_Value_Grid(int64_t sort, bool keep)
{
    Recording_Screens::Fill_Draft_Value_Grid(sort, keep);
    Draft_Screen::Fill_Draft_Value_Grid(sort, keep);
}

void Board_Screens::Fill_Draft_Stat_Grid(int64_t sort, bool keep)
{
    Recording_Screens::Fill_Draft_Stat_Grid(sort, keep);
    Draft_Screen::Fill_Draft_Stat_Grid(sort, keep);
}

void Board_Screens::Fill_Draft_All_Grid(int64_t sort, bool keep)
{
    Recording_Screens::Fill_Draft_All_Grid(sort, keep);
    Draft_Screen::Fill_Draft_All_Grid(sort, keep);
}

void Board_Screens::Show_Draft_Detail(int64_t player)
{
    Recording_Screens::Show_Draft_Detail(player);
    Draft_Screen::Show_Draft_Detail(player);
}

void Board_Screens::Fill_Draft_Cheat_Grid()
{
    Recording_Screens::Fill_Draft_Cheat_Grid();
    Draft_Screen::Fill_Draft_Cheat_Grid();
}

void Board_Screens::Fill_Draft_Gridded_View()
{
    Recording_Screens::Fill_Draft_Gridded_View();
    Draft_Screen::Fill_Draft_Gridded_View();
}

void Board_Fixture::SetUp()
{
    Loaded_League::SetUp();
    // Registered ahead of the form's first use below, so the form finds these screens when it
    // opens.
    registration = std::make_unique<Ports::Registration<Main_Form_Screens>>(screens);
    const Test_Support::Layout layout = {0, 1, 1, 1, 1, 1, 1, 2, 0, 0, 1, 2, 1};
    Load(Make_League(Test_Support::Answers(4, layout, 0)));
    // Falling values make value order equal index order: player 1 gets 98 and 107.8, player 45
    // gets 10 and 11.
    Sql(QStringLiteral(
        "UPDATE bstats2021 SET Value = 100 - 2 * StatIndex, Inflated = 1.1 * (100 - 2 * StatIndex)"));
    Sql(QStringLiteral("UPDATE Players SET ADP = CASE WHEN PlayerIndex % 10 = 0 THEN 0 ELSE PlayerIndex END, "
                       "Age = 20 + PlayerIndex % 10"));
    LeagueClass &league = League();
    league.Draft_Show_Regular = true;
    league.Draft_Show_DL = true;
    league.Draft_Show_AAA = true;
    league.Draft_Show_Out_NBA = true;
    league.Draft_Show_Drafted = false;
    league.Draft_Show_FA = false;
    league.Selected_Pool = 51;
    league.Draft_Grid_Type = 2;
    league.Bid_Display_Format = QStringLiteral("-##0.00");
    league.Inflation_Method = 0;

    Main_Form *form = Main_Form::Instance();
    form->show();
    form->Need<Layout::PagePanel>(QStringLiteral("Program_Panel")).SetValue(3);
    form->Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel")).SetValue(1);
    // Pending events must run before the records are emptied, or calls caused by showing the form
    // would turn up in the test.
    QApplication::processEvents();
    screens.Take();
    Test_Support::Messages().Clear();
}

void Board_Fixture::TearDown()
{
    // The form goes first, while the screens it calls are still registered.
    Main_Form::Destroy();
    registration.reset();
}

ListBoxDraftValue &Board_Fixture::Board()
{
    return Draft_Screen::Board();
}

// Calls the draft screen directly, so the fill itself is not noted; Take() then drops what its
// events caused.
void Board_Fixture::Fill_Value_View()
{
    Draft_Screen::Fill_Draft_Value_Grid(8, false);
    QApplication::processEvents();
    screens.Take();
}

std::vector<int64_t> Board_Fixture::Players_Listed()
{
    std::vector<int64_t> players;
    for (int r = 0; r < Board().ListCount(); ++r)
        players.push_back(Board().RowTag(r).toLongLong());
    return players;
}

int Board_Fixture::Row_Of(int64_t player)
{
    for (int r = 0; r < Board().ListCount(); ++r)
        if (Board().RowTag(r).toLongLong() == player)
            return r;
    return -1;
}

// A failed assertion leaves only this helper; the calling test runs on.
void Board_Fixture::Sql(const QString &statement)
{
    ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
}

// With no open pick left the subquery yields NULL, so the update succeeds without changing a row.
void Board_Fixture::Place(int64_t player, int64_t team, int64_t keeper, int64_t slot)
{
    Sql(QStringLiteral(
            "UPDATE Rosters SET Player_Index = %1, Keeper = %2, Salary = 1, Slot = %3 WHERE Overall = "
            "(SELECT MIN(Overall) FROM Rosters WHERE Player_Index = 0 AND Owner = %4)")
            .arg(player)
            .arg(keeper)
            .arg(slot)
            .arg(team));
}

QStringList Board_Fixture::Pick_Of(int64_t player)
{
    const Db::RecordSet rs = Shared().Query(
        QStringLiteral("SELECT Owner, Slot, Keeper, Salary FROM Rosters WHERE Player_Index = %1")
            .arg(player));
    if (rs.IsEmpty())
        return {};
    return {rs.Text(QStringLiteral("Owner")), rs.Text(QStringLiteral("Slot")),
            rs.Text(QStringLiteral("Keeper")), QString::number(rs.Double(QStringLiteral("Salary")))};
}

// The left join keeps players without league flags, and IFNULL stops their NULL from wiping out
// the whole text.
QString Board_Fixture::Stored_Flags(int64_t player)
{
    return Shared()
        .Scalar(
            QStringLiteral("SELECT System_Flags||IFNULL(League_Flags,'') FROM Players LEFT JOIN "
                           "League_Flags ON PlayerIndex = League_Flags.Player_Index WHERE PlayerIndex = ") +
            QString::number(player))
        .toString();
}

} // namespace Draft_Board_Test
