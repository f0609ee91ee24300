#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>

// The statements behind the player editor's grids, its isolate view and its
// detail panel. Only whole numbers (seasons, codes, a player's key), the bid
// increment, fixed texts and the league's pool list of team numbers enter a
// statement's text; nothing typed by the user does.
namespace Editor_Queries {

// What the statistics view lists: one season's statistics of the players
// that pass the scope bar's filters, ordered by a grid column.
struct Stats_Filters {
    int64_t Season = 0;      // the season shown: its statistics table and team column
    int64_t Team_Season = 0; // the season whose team column the NBA filter tests
    int64_t Position = 8;    // Position_Flag: 1 PG ... 7 CT, 8 all
    int64_t Owner = 0;       // Owner_Flag: 0 all, 1 owned, 2 available, t + 2 team t
    int64_t Status = 0;      // Status_Flag: 0 all, 2 inactive, 3 development, 4 out
    int64_t NBA = 39;        // NBA_Flag: 39 pool, 55 NBA, 33 East, 34 West, 1..31 a team
    int64_t Sort_Column = 12;
    int64_t Direction = 1; // -1 ascending, anything else descending
    bool Round = false;    // values rounded to the bid increment
    double Increment = 1.0;
    // Above 0: that player's row of the season alone, whatever the filters
    // (a row shown again after an edit, a season of the isolate view).
    int64_t Player = 0;
};

// The statistics query. Its columns are read by name: PlayerIndex,
// PlayerName, NBA<season>, Age, Position, LeadPos, status, the season's
// statistics, ADP, MyValue and MyInflated.
QString Stats_SQL(const Stats_Filters &filters);

// What the player view lists: every player of the NBA filter's teams in a
// season, ordered by a grid column.
struct Player_Filters {
    int64_t Season = 0;      // the season whose team column is shown
    int64_t Team_Season = 0; // the season whose team column the NBA filter tests
    int64_t NBA = 39;
    int64_t Sort_Column = 1;
    int64_t Direction = -1;
    int64_t Player = 0; // above 0: that player's row alone
};

// The player query: PlayerIndex, LeadPos, PlayerName, NBA<season>, Position,
// Age, Status, MPOS, IPOS, XPOS1..4, R12 and LP.
QString Player_SQL(const Player_Filters &filters);

// The value (or inflated value) of a player as the editor shows it: the
// column itself, or rounded to the nearest multiple of the bid increment.
QString Value_Expression(const QString &column, bool round, double increment);

// The ORDER BY term of a statistics-view column, with its direction. The
// team column orders by the current season's team; the draft-position and
// rank columns list their lowest figures first when the rest list their
// highest, as the grid sorts them.
QString Stats_Order(int64_t column, int64_t direction);
QString Player_Order(int64_t column, int64_t direction);

// The player detail panel's row: the player with his owner, salary and
// contract in the loaded league and his system and league flags.
struct Detail {
    QString Name;
    QString Age;
    int64_t NBA = 0; // team index of the current season
    QString Position;
    int64_t Status = 0;
    QString Expert;
    QString News;
    QString Notes;
    bool R12 = false;
    bool NoImport = false;
    QString Flags;                // system flags followed by league flags
    std::optional<int64_t> Owner; // none for a player on no roster
    double Salary = 0;
    int64_t Contract = 0;
};
// Not_Found when no player has that key; Failed when the database refused
// the read. Shows nothing.
Outcome Read_Detail(int64_t player, Detail &detail);

} // namespace Editor_Queries
