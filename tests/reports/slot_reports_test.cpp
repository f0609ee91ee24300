/*
 * Builds the roster and trade reports of a small league and reads the finished pages back: cell
 * texts, captions, thick rules and column widths. The fixture makes and loads the league; a test
 * then places players or changes rows by SQL, and only after that asks for the pages it examines.
 * Slots are numbered from 7, so slot s stands on row s - 6, which is index s - 7 in the list of
 * rows.
 */
#include "report_fixture.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "reports/report_format.h"
#include "reports/rpt_rosters.h"
#include "reports/rpt_trade.h"

using namespace Page_Probe;

namespace {

// Four teams of ten slots: PG 7, SG 8, SF 9, F 10, PF 11, CT 12, UT 13,
// bench 14 and 15, reserve 16; no G, G/F or F/C slots.
constexpr Test_Support::Layout Gapped = {0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2, 1};

class Slot_Reports : public Report_Test {
protected:
    void SetUp() override
    {
        Report_Test::SetUp();
        Load(Make_League(Test_Support::Answers(4, Gapped, draft_type(), QStringLiteral("Gapped"))));
    }
    // SetUp calls this when the object is fully built, so an override in a derived fixture decides
    // the league's draft type; a call from the base constructor would not reach it.
    virtual int64_t draft_type() const { return 1; }
    Reports::Pages Rosters() { return rptRosters().CreateItemReport(Shared(), true); }
    Reports::Pages Trade() { return rptTrade().CreateItemReport(Shared(), true); }
    // The report rows whose top carries a thick rule.
    static std::vector<int> Thick_Rows(const BKS_Shorts::Page &page)
    {
        // Matches rules to rows by exact position, so a thick rule that falls on no row's top is
        // left out. The page must have at least one row, as the first row's top is passed to
        // Row_Rules.
        const auto rows = Rows(page);
        std::vector<int> thick;
        for (const Line &l : Row_Rules(page, rows.front()->Top))
            if (l.Width == 1)
                for (size_t r = 0; r < rows.size(); ++r)
                    if (rows[r]->Top == l.Y1)
                        thick.push_back(int(r) + 1);
        return thick;
    }
};

class Auction_Reports : public Slot_Reports {
protected:
    int64_t draft_type() const override { return 0; }
};

TEST_F(Slot_Reports, RostersOfAnEmptyLeagueShowEverySlotWithItsLabel)
{
    const Reports::Pages pages = Rosters();
    ASSERT_EQ(pages.size(), 1u);
    const auto rows = Rows(*pages[0]);
    ASSERT_EQ(rows.size(), 10u);
    QStringList labels;
    for (const auto *row : rows) {
        const QStringList cells = Cells(*row);
        // One label and, for each of the four teams, a number and a player: 1 + 4 x 2.
        ASSERT_EQ(cells.size(), 9);
        labels << cells[0];
        EXPECT_EQ(cells.mid(1).join(QString()), QString());
    }
    EXPECT_EQ(labels, (QStringList{"PG", "SG", "SF", "F", "PF", "CT", "UT", "BN", "BN", "RES"}));
    const QStringList captions = Captions(*pages[0]);
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"#", "", League().Team_Short[1]}));
}

// The thick rules open groups 2, 4, 6, 7, 9, 11 and 12; a group without
// slots starts where the next one does. The starts are counted from the
// league's roster positions, whatever the stored start slots say.
TEST_F(Slot_Reports, ThickRulesFallAtTheStartsOfThePositionGroups)
{
    // A group starts at 1 plus the slots of the groups before it. Group 4 has PG and SG before it
    // and starts at row 3; group 9 follows six slots and starts at 7; group 12 follows nine and
    // starts at 10. Row 4 opens group 5, which has no thick rule.
    const std::vector<int> expected = {2, 3, 5, 6, 7, 8, 10};
    EXPECT_EQ(Thick_Rows(*Rosters().at(0)), expected);
    EXPECT_EQ(Thick_Rows(*Trade().at(0)), expected);
    League().Roster_Start.fill(0);
    EXPECT_EQ(Thick_Rows(*Rosters().at(0)), expected);
    EXPECT_EQ(Thick_Rows(*Trade().at(0)), expected);
}

TEST_F(Slot_Reports, RostersShowTheRoundInAPickDraft)
{
    Place(5, 2, 9);
    Sql("UPDATE Rosters SET Round = 3 WHERE Player_Index = 5");
    Sql("UPDATE Players SET PlayerName = 'Ann Lee-Smith' WHERE PlayerIndex = 5");
    const QStringList row = Cells(*Rows(*Rosters().at(0)).at(2));
    // Team 2's pair of cells starts at 1 + 2 = 3. The space and the hyphen of the name are both
    // printed as underscores.
    EXPECT_EQ(row.mid(3, 2), (QStringList{"3", "Ann_Lee_Smith"}));
}

TEST_F(Auction_Reports, RostersShowTheSalaryInAnAuction)
{
    Place(5, 1, 7, 2, 12);
    const QStringList row = Cells(*Rows(*Rosters().at(0)).at(0));
    EXPECT_EQ(row.at(1), Reports::Pattern(12, League().Bid_Format_Short));
    EXPECT_EQ(row.at(2), "Player_5");
}

TEST_F(Slot_Reports, RecordsOutsideTheGridAreSkipped)
{
    Place(1, 1, 7);
    Place(2, 1, 8);
    Place(3, 2, 7);
    Place(4, 2, 8);
    // Four teams and slots 7 to 16 make the grid: owner 45 and slot 250 lie beyond it, slots 3 and
    // 0 before its first row.
    Sql("UPDATE Rosters SET Owner = 45 WHERE Player_Index = 1");
    Sql("UPDATE Rosters SET Slot = 250 WHERE Player_Index = 2");
    Sql("UPDATE Rosters SET Slot = 3 WHERE Player_Index = 3");
    Sql("UPDATE Rosters SET Slot = 0 WHERE Player_Index = 4");
    for (const Reports::Pages &pages : {Rosters(), Trade()}) {
        ASSERT_EQ(pages.size(), 1u);
        QStringList all;
        for (const auto *row : Rows(*pages[0]))
            all << Cells(*row);
        // The names are written as the reports print them; with a space instead of the underscore
        // the check could never fail.
        for (const char *name : {"Player_1", "Player_2", "Player_3", "Player_4"})
            EXPECT_FALSE(all.contains(QLatin1String(name))) << name;
    }
}

TEST_F(Slot_Reports, NoSlotsOrAPageSizeOfZeroGiveNoPages)
{
    Print(3, 0, 2);
    EXPECT_TRUE(Rosters().empty());
    EXPECT_TRUE(Trade().empty());
    Print(0, 0, 2);
    League().Roster_Size_Team = 0;
    EXPECT_TRUE(Rosters().empty());
    EXPECT_TRUE(Trade().empty());
}

TEST_F(Slot_Reports, RosterColumnsFillTheUsableWidth)
{
    Print(0, 1, 2);
    const Reports::Pages pages = Rosters();
    const auto rows = Rows(*pages.at(0));
    const auto &cells = rows.front()->Children();
    ASSERT_EQ(cells.size(), 9u);
    // "AAAA" is 24 points wide at 9 points: the label column is 28.
    EXPECT_EQ(cells.front()->Bounds().Width, 28 - 4);
    // A cell keeps 2 points free on each side of its column. With those and the left margin of 18
    // added, the last column must end at 774; the tolerance allows for rounding in fractional
    // widths.
    const BKS_Shorts::Rect last = cells.back()->Bounds();
    EXPECT_NEAR(18 + last.Left + last.Width + 2, 792 - 18, 1e-9);
}

TEST_F(Slot_Reports, TradeShowsTeamsOneAndTwoWithSixStatistics)
{
    Place(1, 1, 9);
    Place(2, 2, 9);
    Place(3, 3, 7);
    const int64_t y = Global_Module::Current_Year;
    Sql(QStringLiteral(
            "UPDATE bstats%1 SET PTS = 1500, REB = 400, AST = 300, STL = 80, BLK = 40, FGP = 0.4567 "
            "WHERE StatIndex = 2")
            .arg(y));
    const Reports::Pages pages = Trade();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList captions = Captions(*pages[0]);
    EXPECT_EQ(captions.mid(0, 11), (QStringList{"#", League().Team_Short[1], "PTS", "REB", "AST", "STL",
                                                "BLK", "FG%", "Val$", "Inf$", "CNT"}));
    EXPECT_EQ(captions.at(12), League().Team_Short[2]);
    const auto rows = Rows(*pages[0]);
    const QStringList third = Cells(*rows.at(2));
    // Each team has 11 cells, as in the captions, so team 2 starts at index 11 and its Val$ cell
    // is 11 + 8 = 19.
    ASSERT_EQ(third.size(), 22);
    EXPECT_EQ(third.at(1), "Player_1");
    EXPECT_EQ(third.at(11), "SF");
    EXPECT_EQ(third.mid(12, 7), (QStringList{"Player_2", "1500", "400", "300", "80", "40", ".457"}));
    EXPECT_EQ(third.at(19), Reports::Pattern(998, League().Bid_Format));
    // Team 3's player stands nowhere, not even in team 1's empty first slot.
    const QStringList first = Cells(*rows.at(0));
    EXPECT_EQ(first.at(1), "");
    // The player column: (612 - 36 - 2 x 28 - 18 x 22) / 2 = 62 points at 9 points.
    EXPECT_EQ(rows.front()->Children().at(1)->Bounds().Width, 62 - 4);
}

} // namespace
