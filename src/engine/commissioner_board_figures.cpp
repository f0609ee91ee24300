/*
 * Gathers the contents of a draft board, a roster board and a budget table from the league object
 * and the Rosters table. Read_Picks places entries by round and original team, Read_Rosters by
 * slot and owner, and both give rows in the same grid numbering that begins at First_Body_Row.
 * Teams_Of and Is_Team keep team numbers within the league's arrays, so rows that name another
 * team are passed over. Roster_Slot_Layout and Column_Widths describe the grid around those
 * entries.
 */
#include "engine/commissioner_board_figures.h"

#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"

#include <algorithm>

namespace Commissioner_Board_Figures {

namespace {

int64_t Teams_Of(const LeagueClass &league)
{
    // Team_Short has an unused element 0, hence the size less one; a larger Number_Teams is cut to
    // what the array holds.
    return std::clamp<int64_t>(league.Number_Teams, 0, int64_t(league.Team_Short.size()) - 1);
}

bool Is_Team(int64_t team, int64_t teams)
{
    return team >= 1 && team <= teams;
}

} // namespace

// Decides whether Read_Rosters shows a player's salary or his round.
bool Pays_Salaries(int64_t draftType)
{
    return draftType == 0 || draftType == 4;
}

Picks_View Read_Picks(const LeagueClass &league, Db::Database &db)
{
    const int64_t teams = Teams_Of(league);
    const int64_t rounds = league.Roster_Size_Team;
    Picks_View view;
    // One element more than there are teams lets a team number serve as the index; element 0
    // belongs to no team.
    view.Counts.assign(size_t(teams + 1), {});
    view.Need.assign(size_t(teams + 1), rounds);

    // The LEFT JOIN keeps picks that have no player yet; their PlayerIndex is NULL, which is how
    // they are told apart below.
    Db::RecordSet rs = db.Query(QStringLiteral(
        "SELECT PlayerIndex, PlayerName, ValuePos, Owner, Original, Round, Keeper, Skip, Flag "
        "FROM (Rosters LEFT JOIN Players ON PlayerIndex = Rosters.Player_Index) ORDER BY Pick ASC"));
    for (; !rs.AtEnd(); rs.MoveNext()) {
        const int64_t round = rs.Int(QStringLiteral("Round"));
        const int64_t original = rs.Int(QStringLiteral("Original"));
        const int64_t owner = rs.Int(QStringLiteral("Owner"));
        // Skipped before anything is counted, so Counts and Need cover just the picks that appear
        // on the board. The test also guards the indexing by owner.
        if (round < 1 || round > rounds || !Is_Team(original, teams) || !Is_Team(owner, teams))
            continue;

        const bool drafted = !rs.IsNull(QStringLiteral("PlayerIndex"));
        const int64_t position = rs.Int(QStringLiteral("ValuePos"));
        if (position >= 0 && position <= 7) {
            ++view.Counts[size_t(owner)][size_t(position)];
            // Position 0 is counted but fills no need: a team in a 15-round league with four picks
            // at positions 1 to 7 needs 11 more.
            if (position >= 1)
                --view.Need[size_t(owner)];
        }

        Entry entry;
        // Round 1 falls on First_Body_Row, round 3 two rows below it.
        entry.Row = round + First_Body_Row - 1;
        // The entry stays in the column of the team the pick first belonged to, whereas the counts
        // above go to the present owner. For a traded pick the two differ.
        entry.Team = original;
        entry.Keeper = rs.Int(QStringLiteral("Keeper"));
        entry.Flag = rs.Int(QStringLiteral("Flag"));
        if (drafted) {
            entry.Player = rs.Int(QStringLiteral("PlayerIndex"));
            entry.Text = rs.Text(QStringLiteral("PlayerName"));
        } else {
            // An open pick shows the short name of its present owner, marked with "(S)" when it is
            // to be skipped.
            entry.Text = (rs.Int(QStringLiteral("Skip")) == 1 ? QStringLiteral("(S)  ") : QString()) +
                         league.Team_Short.at(size_t(owner));
        }
        view.Entries.push_back(std::move(entry));
    }
    return view;
}

Rosters_View Read_Rosters(const LeagueClass &league, Db::Database &db, int64_t season)
{
    const int64_t teams = Teams_Of(league);
    // The last row that still belongs to the grid: a roster size of 15 covers First_Body_Row and
    // the 14 rows after it.
    const int64_t lastRow = league.Roster_Size_Team + First_Body_Row - 1;
    const bool money = Pays_Salaries(league.Draft_Type);
    const QString table = Sql_Text::Season_Table(season);

    Rosters_View view;
    // Both joins are inner, so a rostered player without a row in the season's table does not
    // appear.
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT PlayerIndex, PlayerName, Owner, Salary, Round, Slot, "
                                               "Keeper, Flag FROM ") +
                                table +
                                QStringLiteral(" INNER JOIN (Players INNER JOIN Rosters ON PlayerIndex = "
                                               "Rosters.Player_Index) ON PlayerIndex = ") +
                                table + QStringLiteral(".StatIndex"));
    for (; !rs.AtEnd(); rs.MoveNext()) {
        const int64_t slot = rs.Int(QStringLiteral("Slot"));
        const int64_t owner = rs.Int(QStringLiteral("Owner"));
        if (slot < First_Body_Row || slot > lastRow || !Is_Team(owner, teams))
            continue;
        Entry entry;
        // Slot is already a grid row, so unlike a round it needs no shift.
        entry.Row = slot;
        entry.Team = owner;
        entry.Player = rs.Int(QStringLiteral("PlayerIndex"));
        entry.Text = rs.Text(QStringLiteral("PlayerName"));
        entry.Keeper = rs.Int(QStringLiteral("Keeper"));
        entry.Flag = rs.Int(QStringLiteral("Flag"));
        entry.Figure = money ? rs.Double(QStringLiteral("Salary")) : double(rs.Int(QStringLiteral("Round")));
        view.Entries.push_back(std::move(entry));
    }
    return view;
}

std::vector<Budget_Row> Budget_Rows(const LeagueClass &league)
{
    const int64_t teams = Teams_Of(league);
    // Row 0 stays at its defaults so that rows are indexed by team number.
    std::vector<Budget_Row> rows(size_t(teams + 1));
    for (int64_t t = 1; t <= teams; ++t) {
        const size_t i = size_t(t);
        Budget_Row &row = rows[i];
        row.Need = league.Active_Team - league.Team_Active.at(i);
        row.Budget = league.Team_Budget.at(i);
        // Derived from the money left, so Spent and Left add up to Budget. The team arrays are
        // taken as they stand; whoever needs current figures has to refresh them first.
        row.Spent = league.Team_Budget.at(i) - league.Team_Avail.at(i);
        row.Left = league.Team_Avail.at(i);
        row.Max = league.Team_Max.at(i);
    }
    return rows;
}

Slot_Layout Roster_Slot_Layout(const LeagueClass &league)
{
    // The positions of each group whose last row ends in a thick line:
    // guards, forwards, centres, the combined slots, utility, bench. The
    // reserves close the grid and need none.
    static constexpr std::array<std::array<int, 3>, 6> Groups{{
        {1, 2, 3},
        {4, 5, 6},
        {7, 0, 0},
        {8, 9, 0},
        {10, 0, 0},
        {11, 0, 0},
    }};
    Slot_Layout layout;
    // Each position's name is repeated once per roster spot, in position order; a count of zero or
    // less adds no label.
    for (size_t p = 1; p <= 12; ++p)
        for (int64_t n = 0; n < league.Roster_Positions.at(p); ++n)
            layout.Labels.push_back(league.Roster_Position_Names.at(p));

    // Starts on the row above the body, so the first line closes the caption. With 3 guards, 2
    // forwards and 2 centres the next ends lie 2, 4 and 6 rows below First_Body_Row.
    int64_t last = First_Body_Row - 1;
    layout.Group_Ends.push_back(last);
    for (const auto &group : Groups) {
        int64_t count = 0;
        for (int p : group)
            if (p > 0)
                count += std::max<int64_t>(0, league.Roster_Positions.at(size_t(p)));
        // A group without spots would otherwise repeat the previous group's end row.
        if (count == 0)
            continue;
        last += count;
        layout.Group_Ends.push_back(last);
    }
    return layout;
}

QString Column_Widths(int64_t captionWidth, int64_t teams)
{
    // A caption width of 120 and two teams give "120,0,*,0,*,", with the closing comma left in
    // place.
    QString widths = QString::number(captionWidth) + QLatin1Char(',');
    for (int64_t t = 0; t < teams; ++t)
        widths += QStringLiteral("0,*,");
    return widths;
}

} // namespace Commissioner_Board_Figures
