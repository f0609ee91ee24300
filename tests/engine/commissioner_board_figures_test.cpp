#include "data/league_class.h"
#include "engine/commissioner_board_figures.h"
#include "support/loaded_league.h"

#include <gtest/gtest.h>

namespace {

namespace Figures = Commissioner_Board_Figures;
using Test_Support::Answers;

// Four teams, one place in each of the first ten positions, three bench and
// two reserve places: 15 rounds, body rows 7 to 21.
class Board_Figures : public Test_Support::Loaded_League {
protected:
    int players() const override { return 12; }

    void Load_Draft(int64_t draftType)
    {
        Load(Make_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, draftType,
                                 QStringLiteral("League %1").arg(draftType))));
        Sql(QStringLiteral("UPDATE Players SET ValuePos = 1 + (PlayerIndex - 1) % 5"));
    }
    void Sql(const QString &statement)
    {
        ASSERT_TRUE(Shared().Execute(statement)) << Shared().ErrorMessage().toStdString();
    }
    // The player goes to the pick of that round first given to that team.
    void Draft(int64_t player, int64_t round, int64_t original, int64_t slot, double salary = 1)
    {
        Sql(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Salary = %3, Keeper = 2 "
                           "WHERE Round = %4 AND Original = %5")
                .arg(player)
                .arg(slot)
                .arg(salary)
                .arg(round)
                .arg(original));
    }
    const Figures::Entry *Entry_At(const std::vector<Figures::Entry> &entries, int64_t row, int64_t team)
    {
        const Figures::Entry *found = nullptr;
        for (const Figures::Entry &e : entries)
            if (e.Row == row && e.Team == team)
                found = &e;
        return found;
    }
};

TEST_F(Board_Figures, PicksWithoutPlayersShowTheirHoldersAndEveryTeamNeedsItsRounds)
{
    Load_Draft(1);
    const Figures::Picks_View view = Figures::Read_Picks(League(), Shared());
    EXPECT_EQ(view.Entries.size(), 4u * 15u);
    for (const Figures::Entry &e : view.Entries) {
        EXPECT_EQ(e.Player, 0);
        EXPECT_EQ(e.Text, League().Team_Short.at(size_t(e.Team)));
    }
    for (int64_t t = 1; t <= 4; ++t) {
        EXPECT_EQ(view.Need.at(size_t(t)), 15);
        for (int64_t p = 1; p <= 5; ++p)
            EXPECT_EQ(view.Counts.at(size_t(t)).at(size_t(p)), 0);
    }
}

TEST_F(Board_Figures, ATradedPickStaysWithItsOriginalTeamAndCountsForItsHolder)
{
    for (int64_t draftType : {0, 1}) {
        SCOPED_TRACE(draftType);
        Load_Draft(draftType);
        // Team 1's round-2 pick now belongs to team 3, and is marked skipped;
        // team 1's round-3 pick went to team 3 too and drafted player 2 (a SG).
        Sql(QStringLiteral("UPDATE Rosters SET Owner = 3, Skip = 1 WHERE Round = 2 AND Original = 1"));
        Sql(QStringLiteral("UPDATE Rosters SET Owner = 3 WHERE Round = 3 AND Original = 1"));
        Draft(2, 3, 1, 8);
        Draft(1, 1, 3, 7);

        const Figures::Picks_View view = Figures::Read_Picks(League(), Shared());
        const Figures::Entry *skipped = Entry_At(view.Entries, 8, 1);
        ASSERT_TRUE(skipped);
        EXPECT_EQ(skipped->Text, QStringLiteral("(S)  ") + League().Team_Short[3]);
        EXPECT_EQ(skipped->Player, 0);
        const Figures::Entry *traded = Entry_At(view.Entries, 9, 1);
        ASSERT_TRUE(traded);
        EXPECT_EQ(traded->Text, QStringLiteral("Player 2"));
        EXPECT_EQ(traded->Player, 2);
        EXPECT_EQ(traded->Keeper, 2);

        EXPECT_EQ(view.Counts[3][1], 1); // player 1, a PG, on team 3's own pick
        EXPECT_EQ(view.Counts[3][2], 1); // player 2 on the pick traded from team 1
        EXPECT_EQ(view.Counts[1][2], 0);
        EXPECT_EQ(view.Need[3], 13);
        EXPECT_EQ(view.Need[1], 15);
    }
}

TEST_F(Board_Figures, RecordsOutsideTheGridAreLeftOut)
{
    Load_Draft(1);
    // A round past the last, an original team past the league's, a holder of none.
    Sql(QStringLiteral("UPDATE Rosters SET Round = 16 WHERE Round = 1 AND Original = 1"));
    Sql(QStringLiteral("UPDATE Rosters SET Original = 9 WHERE Round = 1 AND Original = 2"));
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 0 WHERE Round = 1 AND Original = 3"));
    const Figures::Picks_View picks = Figures::Read_Picks(League(), Shared());
    EXPECT_EQ(picks.Entries.size(), 4u * 15u - 3u);
    EXPECT_FALSE(Entry_At(picks.Entries, 7, 1));
    EXPECT_TRUE(Entry_At(picks.Entries, 7, 4));

    // Players not placed yet (slot 0), waiting to be re-slotted (105) or on a
    // team the league does not have stay off the rosters view.
    Draft(1, 2, 1, 0);
    Draft(2, 2, 2, 105);
    Draft(3, 2, 4, 9);
    Sql(QStringLiteral("UPDATE Rosters SET Owner = 7 WHERE Player_Index = 3"));
    Draft(4, 3, 4, 10);
    const Figures::Rosters_View rosters = Figures::Read_Rosters(League(), Shared(), 2021);
    ASSERT_EQ(rosters.Entries.size(), 1u);
    EXPECT_EQ(rosters.Entries[0].Player, 4);
    EXPECT_EQ(rosters.Entries[0].Row, 10);
}

TEST_F(Board_Figures, TheRostersViewShowsSalariesInMoneyDraftsAndRoundsInPickDrafts)
{
    struct Case {
        int64_t draftType;
        double figure;
    } cases[] = {{0, 37.5}, {4, 37.5}, {1, 5}, {2, 5}, {3, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.draftType);
        Load_Draft(c.draftType);
        Draft(6, 5, 2, 12, 37.5);
        // Player 7 has no row in the current season's table: he is not shown.
        Draft(7, 6, 2, 13, 2);
        Sql(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex = 7"));
        const Figures::Rosters_View view = Figures::Read_Rosters(League(), Shared(), 2021);
        ASSERT_EQ(view.Entries.size(), 1u);
        const Figures::Entry &e = view.Entries[0];
        EXPECT_EQ(e.Row, 12);
        EXPECT_EQ(e.Team, 2);
        EXPECT_EQ(e.Text, QStringLiteral("Player 6"));
        EXPECT_DOUBLE_EQ(e.Figure, c.figure);
    }
}

TEST(Board_Budget_Rows, FiguresComeFromTheBudgetArrays)
{
    LeagueClass league;
    league.Number_Teams = 2;
    league.Active_Team = 10;
    league.Team_Active[1] = 11; // one more than the places: a need of -1
    league.Team_Active[2] = 4;
    league.Team_Budget[1] = 260.0f;
    league.Team_Budget[2] = 200.0f;
    league.Team_Avail[1] = 12.5f;
    league.Team_Avail[2] = 200.0f;
    league.Team_Max[1] = 0.0f;
    league.Team_Max[2] = 191.0f;
    const std::vector<Figures::Budget_Row> rows = Figures::Budget_Rows(league);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Need, -1);
    EXPECT_FLOAT_EQ(rows[1].Spent, 247.5f);
    EXPECT_FLOAT_EQ(rows[1].Max, 0.0f);
    EXPECT_EQ(rows[2].Need, 6);
    EXPECT_FLOAT_EQ(rows[2].Spent, 0.0f);
    EXPECT_FLOAT_EQ(rows[2].Left, 200.0f);
}

TEST(Board_Slot_Layout, EmptyGroupsGetNoLineAndTheReservesNone)
{
    struct Case {
        const char *name;
        std::array<int64_t, 13> positions;
        std::vector<int64_t> ends;
    } cases[] = {
        // 3 guards, 3 forwards, 1 centre, 2 combined, 1 utility, 3 bench, 2 reserves.
        {"every position", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, {6, 9, 12, 13, 15, 16, 19}},
        // No forwards at all: the centre's line follows the guards'.
        {"no forwards", {0, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0}, {6, 9, 11}},
        // Bench places but no reserves: the bench still ends in a line.
        {"bench only", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, {6, 7, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LeagueClass league;
        for (size_t p = 1; p <= 12; ++p) {
            league.Roster_Positions[p] = c.positions[p];
            league.Roster_Position_Names[p] = QStringLiteral("P%1").arg(p);
        }
        const Figures::Slot_Layout layout = Figures::Roster_Slot_Layout(league);
        EXPECT_EQ(layout.Group_Ends, c.ends);
        int64_t total = 0;
        for (size_t p = 1; p <= 12; ++p)
            total += c.positions[p];
        ASSERT_EQ(int64_t(layout.Labels.size()), total);
    }
    LeagueClass league;
    league.Roster_Positions = {0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    league.Roster_Position_Names[1] = QStringLiteral("PG");
    league.Roster_Position_Names[3] = QStringLiteral("SG");
    EXPECT_EQ(Figures::Roster_Slot_Layout(league).Labels,
              (std::vector<QString>{QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("SG")}));
}

TEST(Board_Column_Widths, OneHiddenAndOneSharedColumnPerTeam)
{
    EXPECT_EQ(Figures::Column_Widths(57, 4), QStringLiteral("57,0,*,0,*,0,*,0,*,"));
    EXPECT_EQ(Figures::Column_Widths(50, 30), QStringLiteral("50,") + QStringLiteral("0,*,").repeated(30));
}

} // namespace
