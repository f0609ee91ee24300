// The needs grid: counts per team and position in its two views, the money
// columns of auction drafts, the sort by caption, and its failures.
#include "draft_panels_fixture.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "data/league_class.h"
#include "mainwindow/draft/draft_panels.h"
#include "layout/layout_properties.h"

namespace Draft_Panels_Test {
namespace {

using Test_Support::Messages;

// Slots (four teams): PG 7, SG 8-9, SF 10, CT 11, bench 12-13.
const Test_Support::Layout Small_Layout = {0, 1, 0, 2, 1, 0, 0, 1, 0, 0, 0, 2, 0};
// Grid columns, each three past the position's index in Small_Layout, because column 0 holds the
// team name and columns 1 to 3 the money. PG has index 1 and column 4, BN index 11 and column 14.
constexpr int PG = 4, SG = 6, SF = 7, CT = 10, BN = 14;

class Draft_Needs : public Panels_Fixture {
protected:
    static ListBox &Grid() { return Draft_Panels::Needs_Grid(); }
    static ProgramSettingsClass &Settings() { return *Variables_Module::Program_Settings; }
    // A row's tag is its team number, or 99 for the League row. Sorting moves the rows, so the
    // tests read their order from the tags.
    static std::vector<int64_t> Row_Tags()
    {
        std::vector<int64_t> tags;
        for (int r = 0; r < Grid().ListCount(); ++r)
            tags.push_back(Grid().RowTag(r).toLongLong());
        return tags;
    }
    // Covers the ways a roster row can count or not. Statuses 4, 5 and 8 count like a plain
    // drafted player, 0 and 3 do not, and the slots 0 and 150 belong to no position. The slot
    // numbers fit Small_Layout only, so the league must be opened with it.
    void Place_Team_Players()
    {
        Place(1, 1, 7);     // team 1: PG
        Place(2, 1, 8);     // team 1: SG
        Place(3, 1, 9, 4);  // team 1: SG, no cost
        Place(4, 2, 11, 8); // team 2: CT, arbitration
        Place(5, 2, 12, 5); // team 2: bench
        Place(6, 3, 10, 0); // unfrozen: never counted
        Place(7, 3, 10, 3); // topper: never counted
        Place(8, 4, 0);     // no slot: no position
        Place(9, 4, 150);   // waiting: no position
    }
};

TEST_F(Draft_Needs, DraftedAndNeedsViewsCountEachTeamsPositions)
{
    Open(0, Small_Layout);
    Place_Team_Players();
    Draft_Panels::Fill_Draft_Needs_Grid();

    ASSERT_EQ(Grid().ListCount(), 5);
    EXPECT_EQ(Column(Grid(), 0).first(), QStringLiteral("League"));
    EXPECT_EQ(Row_Tags(), (std::vector<int64_t>{99, 1, 2, 3, 4}));
    // A team's zero is left blank, while the League row writes it out, as the "0" of SF shows.
    EXPECT_EQ(Column(Grid(), PG), (QStringList{"1", "1", "", "", ""}));
    EXPECT_EQ(Column(Grid(), SG), (QStringList{"2", "2", "", "", ""}));
    EXPECT_EQ(Column(Grid(), SF), (QStringList{"0", "", "", "", ""}));
    EXPECT_EQ(Column(Grid(), CT), (QStringList{"1", "", "1", "", ""}));
    EXPECT_EQ(Column(Grid(), BN), (QStringList{"1", "", "1", "", ""}));
    EXPECT_TRUE(Grid().Cell(1, 5).isEmpty()) << "a position the league does not use is not written";

    League().Draft_Needs_Total = true;
    Draft_Panels::Fill_Draft_Needs_Grid();
    // Needs are the slots less the players counted. Four teams with one PG slot need 4, less the
    // one held by team 1, which gives 3 for the League and a blank for team 1.
    EXPECT_EQ(Column(Grid(), PG), (QStringList{"3", "", "1", "1", "1"}));
    EXPECT_EQ(Column(Grid(), SG), (QStringList{"6", "", "2", "2", "2"}));
    // Two bench slots in each of four teams make 8, less the one player of team 2: 7 in the League
    // row and 1 for team 2.
    EXPECT_EQ(Column(Grid(), BN), (QStringList{"7", "2", "1", "2", "2"}));
    EXPECT_TRUE(Messages().Texts.isEmpty());
}

TEST_F(Draft_Needs, ARosterRowOfAnOwnerOutsideTheLeagueIsPassedOver)
{
    Open(0, Small_Layout);
    Place(1, 1, 7);
    Place(40, 2, 7);
    Place(41, 2, 7);
    Place(42, 2, 7);
    // Owner 12 lies above the four teams and -1 below them; player 42 gets owner 0. All three
    // stand in PG slot 7, so a wrongly counted one would show in the PG column.
    Sql(QStringLiteral(
        "UPDATE Rosters SET Owner = CASE Player_Index WHEN 40 THEN 12 WHEN 41 THEN -1 ELSE 0 END "
        "WHERE Player_Index IN (40, 41, 42)"));
    Draft_Panels::Fill_Draft_Needs_Grid();
    EXPECT_FALSE(Messages().Contains(QStringLiteral("Error in Main_Form.Fill_Draft_Needs_Grid")));
    // Owner 0 counts in the League total only.
    EXPECT_EQ(Column(Grid(), PG), (QStringList{"2", "1", "", "", ""}));
    // Nobody was placed at CT, so a count here would mean that a stray owner had reached another
    // position's cell.
    EXPECT_EQ(Column(Grid(), CT), (QStringList{"0", "", "", "", ""}));
}

TEST_F(Draft_Needs, MoneyColumnsShowOnlyInAuctionDrafts)
{
    Open(1, Small_Layout);
    // Zero widths hide the three money columns and each position without slots; the positions in
    // use share the space equally.
    EXPECT_TRUE(
        Grid().ColumnWidths().startsWith(QStringLiteral("76,0,0,0,17*,0,17*,17*,0,0,17*,0,0,0,17*,0")))
        << Grid().ColumnWidths().toStdString();
    EXPECT_TRUE(Draft_Panels::Needs_Header().Header(1).isEmpty());
    EXPECT_EQ(Draft_Panels::Needs_Header().Header(PG), QStringLiteral("PG"));
    EXPECT_TRUE(Draft_Panels::Needs_Header().Header(5).isEmpty());

    League().Draft_Type = 0;
    Draft_Panels::Setup_Draft_Needs_Grid();
    // Run twice on purpose: the caption count below must not grow with a repeated setup.
    Draft_Panels::Setup_Draft_Needs_Grid();
    EXPECT_EQ(Draft_Panels::Needs_Header().Header_Count(), 15);
    EXPECT_EQ(Draft_Panels::Needs_Header().Header(2), QStringLiteral("Max"));
    EXPECT_FALSE(Grid().ColumnWidths().startsWith(QStringLiteral("76,0")));
    Draft_Panels::Fill_Draft_Needs_Grid();
    // Nothing spent: every team has its whole budget left.
    EXPECT_EQ(Grid().Cell(2, 1).toDouble(), 260.0);
    // The League row shows 260 as well, not the 1040 that the four budgets add up to.
    EXPECT_EQ(Grid().Cell(0, 1).toDouble(), 260.0);
}

TEST_F(Draft_Needs, CaptionsSortByNumberWithTheLeagueRowFirstAndColumnZeroRestoresTeamOrder)
{
    // Twelve guard slots let one team hold ten players. The counts 10, 9 and 1 tell a sort by
    // number from a sort by text, which would put "9" ahead of "10" when descending.
    Open(0, {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Team 3 holds ten guards, team 2 nine, team 4 one.
    for (int i = 0; i < 10; ++i)
        Place(1 + i, 3, 7 + i);
    for (int i = 0; i < 9; ++i)
        Place(11 + i, 2, 7 + i);
    Place(30, 4, 7);
    Draft_Panels::Fill_Draft_Needs_Grid();

    ListBoxHeader &header = Draft_Panels::Needs_Header();
    const QRect pg = Grid().CellRect(0, PG);
    // The header takes only an x position. The centre of a PG cell serves, since header and grid
    // share their column positions.
    Draft_Panels::Draft_Needs_Header_MouseDown(header, pg.center().x());
    // The first press on a caption sorts downwards, -1: ten, nine, one, none.
    EXPECT_EQ(Settings().DraftNeedsSortDirection, -1);
    EXPECT_EQ(Row_Tags(), (std::vector<int64_t>{99, 3, 2, 4, 1}));

    // A refill sorts again by the stored column.
    Draft_Panels::Fill_Draft_Needs_Grid();
    EXPECT_EQ(Row_Tags(), (std::vector<int64_t>{99, 3, 2, 4, 1}));

    // Turned by hand to ascending. The League row holds the largest count, 20, and still stays
    // first, so it takes no part in the sort.
    Settings().DraftNeedsSortDirection = 1;
    Draft_Panels::Sort_Draft_Needs_Grid(true);
    EXPECT_EQ(Row_Tags(), (std::vector<int64_t>{99, 1, 4, 2, 3}));

    // This press goes to a team name in the grid itself, not to a caption. It sets the sort column
    // to -1, which stands for team order.
    const QRect name = Grid().CellRect(2, 0);
    EXPECT_TRUE(Draft_Panels::Draft_Needs_Grid_MouseDown(Grid(), name.center().x(), name.center().y()));
    EXPECT_EQ(Settings().DraftNeedsSortColumn, -1);
    EXPECT_EQ(Row_Tags(), (std::vector<int64_t>{99, 1, 2, 3, 4}));
}

TEST_F(Draft_Needs, TheFirstCaptionSwitchesBetweenDraftedAndNeeds)
{
    Open(0, Small_Layout);
    Place(1, 1, 7);
    Draft_Panels::Fill_Draft_Needs_Grid();
    ListBoxHeader &header = Draft_Panels::Needs_Header();
    EXPECT_EQ(header.Header(0), QStringLiteral("Drafted"));
    Draft_Panels::Draft_Needs_Header_MouseDown(header, Grid().CellRect(0, 0).center().x());
    EXPECT_EQ(header.Header(0), QStringLiteral("Needs"));
    // Team 1 has filled its only PG slot, so its need is blank, while team 2 still needs one.
    EXPECT_EQ(Grid().Cell(1, PG), QString());
    EXPECT_EQ(Grid().Cell(2, PG), QStringLiteral("1"));
    // A new setup must take the caption from the view in use and not fall back to "Drafted".
    Draft_Panels::Setup_Draft_Needs_Grid();
    EXPECT_EQ(header.Header(0), QStringLiteral("Needs"));
}

TEST_F(Draft_Needs, AFailedQueryIsReportedAndTheGridKeepsWhatItShowed)
{
    Open(0, Small_Layout);
    Place(1, 1, 7);
    Draft_Panels::Fill_Draft_Needs_Grid();
    Hide_Table(QStringLiteral("Rosters"));
    // Unlike the draft log, which is emptied when its query fails, this grid must keep its earlier
    // counts.
    Draft_Panels::Fill_Draft_Needs_Grid();
    Show_Table(QStringLiteral("Rosters"));
    EXPECT_EQ(Messages().Texts, QStringList{"DB Error in Main_Form.Fill_Draft_Needs_Grid"});
    EXPECT_EQ(Grid().Cell(1, PG), QStringLiteral("1"));
}

TEST_F(Draft_Needs, TheFontSizeSettingSizesTheGrid)
{
    Open(0, Small_Layout);
    EXPECT_EQ(Grid().TextFont(), QStringLiteral("System"));
    // The setting is in the design's points, which are pixels.
    EXPECT_EQ(Grid().TextSize(), Layout::Font_Points(double(Settings().DraftGridFontSize + 7)));
    // The row adds 11 where the text adds 7, so it stays four pixels taller than the text: a
    // setting of 5 gives 12 and 16.
    EXPECT_EQ(Grid().DefaultRowHeight(), int(Settings().DraftGridFontSize + 11));
}

} // namespace
} // namespace Draft_Panels_Test
