#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <cstdint>

// A small open league for the money, totals and standings routines: a player
// database with Players and bstats2021, a league file attached as "LeagueDB"
// holding Rosters, and the shared objects as a league load leaves them.
//
// Roster shape: active slots 7 to 16 (groups 0 to 7), bench 17 and 18 (group
// 8), reserve 19 (group 9); bench and reserve salaries and totals do not count
// unless a test sets the flags. Every team's budget is 250.
// Categories: 1 points (counted), 2 field-goal share (ratio FGM / FGA),
// 3 turnovers (counted, lower is better); weight 1 each.
namespace Money_Fixture {

constexpr int64_t Active_First = 7;
constexpr int64_t Active_Last = 16;
constexpr int64_t Bench_First = 17;
constexpr int64_t Bench_Last = 18;
constexpr int64_t Reserve_Slot = 19;

struct Stats {
    double Value = 0.0;
    double Points = 0.0;
    int64_t PTS = 0;
    int64_t FGM = 0;
    int64_t FGA = 0;
    int64_t TRN = 0;
    int64_t Status = 0; // NBA status of the player
    int64_t NBA = 1;    // NBA team of the season
    int64_t LP = 0;     // on the list of players always kept in the pool
};

class League {
public:
    explicit League(int64_t teams = 4);
    ~League();
    League(const League &) = delete;
    League &operator=(const League &) = delete;

    // A player with a row in bstats2021.
    void Add_Player(int64_t index, const Stats &stats);
    void Add_Player(int64_t index, double value) { Add_Player(index, Stats{value}); }
    // A player without statistics for the season.
    void Add_Player_Without_Stats(int64_t index);
    // One roster row; slot 0 picks the next free active slot of the owner.
    void Roster(int64_t player, int64_t owner, int64_t keeper, double salary, int64_t slot = 0);
    // Fills an owner's active slots with fresh players of the given value.
    void Fill_Active(int64_t owner, double salaryEach, double valueEach = 1.0);

    double Inflated(int64_t player);
    Db::Database &Db();

private:
    QTemporaryDir dir_;
    int64_t nextPlayer_ = 9000;
};

} // namespace Money_Fixture
