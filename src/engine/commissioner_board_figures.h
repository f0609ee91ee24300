#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <vector>

class LeagueClass;
namespace Db {
class Database;
}

// What the commissioner board shows of the open league, read without any
// widget: its two views' entries, the teams' money figures and the labels and
// group ends of the rosters view's slot rows. Rows are the board's: row 0 the
// teams' names, rows 1 to 6 the summary block, rows 7 to Roster_Size_Team + 6
// the body (a slot in the rosters view, round r at row r + 6 in the picks view).
namespace Commissioner_Board_Figures {

// The first body row and the number of summary rows above it.
inline constexpr int64_t First_Body_Row = 7;

// One entry of a view's body, bound for the cell of team Team in row Row.
struct Entry {
    int64_t Row = 0;
    int64_t Team = 0;
    int64_t Player = 0; // PlayerIndex; 0 for a pick without a player
    QString Text;       // the player's name, or the label of a pick without one
    int64_t Keeper = 0; // roster status code
    int64_t Flag = 0;
    double Figure = 0; // rosters view: the salary (money drafts) or the round
};

// The picks view: every pick in pick order, in the column of its original
// team, with each team's value-position counts (1 PG .. 5 CT) and its need.
struct Picks_View {
    std::vector<Entry> Entries;
    // Counts[t][p] for the players on the picks team t holds now, p 0..7 (0 no player).
    std::vector<std::array<int64_t, 8>> Counts;
    std::vector<int64_t> Need; // by team; element 0 unused
};

// The rosters view: every rostered player with a statistics row of the
// current season, at his slot row in his owner's column.
struct Rosters_View {
    std::vector<Entry> Entries;
};

// A record whose round, slot or team lies outside the board's grid (a player
// not placed yet, one waiting to be re-slotted, a team number past the
// league's) has no cell there and is left out; a failed query gives no
// entries. Neither shows a message.
Picks_View Read_Picks(const LeagueClass &league, Db::Database &db);
Rosters_View Read_Rosters(const LeagueClass &league, Db::Database &db, int64_t season);

// True for the drafts that pay salaries (auction, fixed salary game): their
// board shows money figures.
bool Pays_Salaries(int64_t draftType);

// One team's money figures, from the league's budget arrays as
// Value_Module::Get_Budget_Info left them.
struct Budget_Row {
    int64_t Need = 0; // open active places; negative when the team holds more
    float Budget = 0;
    float Spent = 0;
    float Left = 0;
    float Max = 0;
};
// By team, element 0 unused.
std::vector<Budget_Row> Budget_Rows(const LeagueClass &league);

// The rosters view's slot rows: each row's label (the roster position's short
// name) and the last rows of the position groups that end in a thick line.
struct Slot_Layout {
    std::vector<QString> Labels;     // the labels of rows 7, 8, ... in order
    std::vector<int64_t> Group_Ends; // row 6 and the last row of each filled group but the reserves
};
Slot_Layout Roster_Slot_Layout(const LeagueClass &league);

// The column widths of a board of `teams` teams whose caption column is
// `captionWidth` wide: that width, then a hidden and a shared column per team.
QString Column_Widths(int64_t captionWidth, int64_t teams);

} // namespace Commissioner_Board_Figures
