// The refresh that follows one pick in an auction: draft the player, then the
// inflation factor, the inflated values, every team's budget and needs
// figures, the league totals and the projected standings, over the whole
// auction of the sample league (12 teams of 13 spots: 156 picks), of the same
// league grown to 30 teams (390 picks), and of the sample league over the
// factory players repeated ten times (5,290 rows a season).
//
// Each run starts from a private data folder holding fresh copies of the
// factory player database and the sample league, opens the league the way the
// program does and values the current season once. Every pick then goes to the
// team whose turn it is (the lowest open pick), which buys the best player of
// the league's pool still free, paying his inflated value give or take, within
// its largest bid. Only the refresh itself is timed.
// Counters: the median, 90th and 99th percentile and largest time of one
// pick, the mean time of each step per pick, the flushes per pick, the floor
// (one bare durable commit on the same disk, measured in the same run) and
// the median pick beyond that floor, and the median and 99th percentile of a
// pick beyond the time it waited for its own flushes (beyond_flush_ms,
// beyond_flush_p99_ms: what the program spends, whatever the disk). The checkpoint the program runs when
// idle runs between the picks, untimed.
#include "bench_timing.h"
#include "bench_main.h"
#include "durable_disk.h"
#include "sample_league.h"

#include "data/db/database.h"
#include "data/durability.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/draft_module.h"
#include "engine/inflation.h"
#include "engine/league_totals.h"
#include "engine/sql_filters.h"
#include "engine/standings.h"
#include "engine/value_module.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;
constexpr int Spots = 13;
constexpr size_t Step_Count = 7;
const char *const Step_Names[Step_Count] = {"draft_ms", "inflation_ms", "inflated_ms", "budget_ms",
                                            "needs_ms", "totals_ms",    "standings_ms"};

struct Purchase {
    int64_t player = 0;
    QString position;
    int64_t team = 0;
    float salary = 0.0f;
};

// The sample league opened from fresh factory copies in a private data folder.
class SampleLeague {
public:
    // Empty when the league is open and valued, else what went wrong.
    QString Open(int64_t inflationMethod, int64_t teams, int copies)
    {
        const QString failure = files_.Open();
        if (!failure.isEmpty())
            return failure;
        if (teams != 12 && !Bench::Add_Teams(teams))
            return QStringLiteral("the sample league could not be grown to %1 teams").arg(teams);
        if (copies > 1 && !Bench::Repeat_Players(copies))
            return QStringLiteral("the players could not be repeated");
        picks_ = int(teams * Spots);
        LeagueClass &league = *Global_Module::League_Info;
        league.Inflation_Method = inflationMethod;
        Value_Module::Calculate_Player_Values(Season);
        league.Initializing = false;
        Durability::Checkpoint(Db());
        const QVariant open =
            Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"));
        if (open.toLongLong() != picks_)
            return QStringLiteral("the league has %1 open picks, not %2").arg(open.toLongLong()).arg(picks_);
        // The figures the first purchase is priced from.
        std::array<double, Step_Count> unused{};
        Refresh(unused);
        return QString();
    }

    // The team whose turn it is and the best player of the pool still free.
    // False when there is none.
    bool Next_Purchase(Purchase &next)
    {
        const Db::RecordSet turn = Db().Query(
            QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 0 ORDER BY Overall ASC LIMIT 1"));
        const QString table = QStringLiteral("bstats") + QString::number(Season);
        const Db::RecordSet best =
            Db().Query(QStringLiteral("SELECT PlayerIndex, Position, Inflated FROM Players INNER JOIN ") +
                       table + QStringLiteral(" ON Players.PlayerIndex = ") + table +
                       QStringLiteral(".StatIndex WHERE (") + Global_Module::Filter_NBA_Team(37, Season) +
                       QStringLiteral(") AND PlayerIndex NOT IN (SELECT Player_Index FROM Rosters) "
                                      "ORDER BY Value DESC, StatIndex LIMIT 1"));
        if (Db().Error() || turn.IsEmpty() || best.IsEmpty())
            return false;
        const LeagueClass &league = *Global_Module::League_Info;
        next.team = turn.Int(QStringLiteral("Owner"));
        next.player = best.Int(QStringLiteral("PlayerIndex"));
        next.position = best.Text(QStringLiteral("Position"));
        const double asked = std::round(best.Double(QStringLiteral("Inflated")) * markup_(random_));
        const double largest = double(league.Team_Max.at(size_t(next.team)));
        next.salary = float(std::max(double(league.Bid_Minimum), std::min(asked, largest)));
        return true;
    }

    // Everything the program does after one purchase. Adds each step's time
    // to `steps` (milliseconds); false when the player could not be drafted.
    bool Buy(const Purchase &p, std::array<double, Step_Count> &steps)
    {
        LeagueClass &league = *Global_Module::League_Info;
        const auto start = std::chrono::steady_clock::now();
        league.Selected_Team = p.team;
        league.Selected_Index = p.player;
        league.Selected_Position = p.position;
        league.Selected_Salary = p.salary;
        const int64_t slot = Draft_Module::Find_Roster_Slot(p.position, p.team, p.player);
        const bool drafted = Succeeded(Draft_Module::Draft_Player(
            {.Player = p.player, .Team = p.team, .Salary = p.salary, .Slot = slot, .Overall = 0}));
        steps[0] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!drafted)
            return false;
        Refresh(steps);
        return true;
    }

    int Picks() const { return picks_; }

    // Picks still without a player; -1 on a database error.
    static int64_t Open_Picks()
    {
        const QVariant open =
            Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index = 0"));
        return Db().Error() ? -1 : open.toLongLong();
    }

private:
    static Db::Database &Db() { return *Variables_Module::BasketballDB; }

    static void Refresh(std::array<double, Step_Count> &steps)
    {
        const LeagueClass &league = *Global_Module::League_Info;
        auto last = std::chrono::steady_clock::now();
        auto lap = [&](size_t step) {
            const auto now = std::chrono::steady_clock::now();
            steps[step] += std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
        };
        Value_Module::Calculate_Inflation(Season);
        lap(1);
        Value_Module::Calculate_Inflated_Values(Season);
        lap(2);
        Value_Module::Get_Budget_Info();
        lap(3);
        Value_Module::Get_Draft_Needs_Info();
        lap(4);
        Value_Module::Team_Stats.Resize(league.Number_Teams, 17);
        Value_Module::Get_League_Totals();
        lap(5);
        Value_Module::Points.Resize(league.Number_Teams, 35);
        Value_Module::Calc_Roto_Standings();
        lap(6);
    }

    Bench::Sample_League files_;
    int picks_ = 0;
    std::mt19937 random_{156};
    std::uniform_real_distribution<double> markup_{0.9, 1.1};
};

using Bench::Percentile;

// Arguments: the league's inflation method (0 classic, 1 improved classic),
// its number of teams and how many times the factory players are repeated.
void BM_PickRefresh(benchmark::State &state)
{
    Bench::Counting_Messages messages(Season);
    std::string error; // outlives the run: the library may keep the pointer
    Ports::Registration<Messages::Service> installed(messages);
    {
        SampleLeague league;
        const QString failure = league.Open(state.range(0), state.range(1), int(state.range(2)));
        if (!failure.isEmpty() || messages.Count > 0) {
            error = failure.isEmpty() ? "opening the sample league showed: " + messages.Last.toStdString()
                                      : failure.toStdString();
            state.SkipWithError(error.c_str());
            return;
        }
        const double floor = Bench::Bare_Commit_Ms(Setup_Module::Leagues_Folder());
        std::vector<double> times;
        std::vector<double> beyondFlush;
        std::array<double, Step_Count> steps{};
        int64_t flushes = 0;
        for (auto _ : state) {
            Purchase next;
            if (int(times.size()) == league.Picks() || !league.Next_Purchase(next)) {
                state.SkipWithError("no team or no player left for the next pick");
                break;
            }
            const double before = std::accumulate(steps.begin(), steps.end(), 0.0);
            const int64_t flushed = Bench::Flush_Counter::Count();
            const double waited = Bench::Flush_Counter::Waited_Ms();
            const bool bought = league.Buy(next, steps);
            flushes += Bench::Flush_Counter::Count() - flushed;
            const double waitedNow = Bench::Flush_Counter::Waited_Ms() - waited;
            // The bidding on the next player leaves the program idle: its
            // checkpoint runs then, between the picks.
            Durability::Checkpoint(*Variables_Module::BasketballDB);
            if (!bought) {
                error = "player " + std::to_string(next.player) + " could not be drafted by team " +
                        std::to_string(next.team);
                state.SkipWithError(error.c_str());
                break;
            }
            const double spent = std::accumulate(steps.begin(), steps.end(), 0.0) - before;
            times.push_back(spent);
            beyondFlush.push_back(spent - waitedNow);
            state.SetIterationTime(spent / 1000.0);
            if (messages.Count > 0) {
                error = "pick " + std::to_string(times.size()) +
                        " showed a message: " + messages.Last.toStdString();
                state.SkipWithError(error.c_str());
                break;
            }
        }
        if (!state.error_occurred() && league.Open_Picks() != 0)
            state.SkipWithError("the auction left picks open");
        if (!times.empty()) {
            for (size_t step = 0; step < Step_Count; ++step)
                state.counters[Step_Names[step]] = steps[step] / double(times.size());
            const double median = Percentile(times, 0.5);
            state.counters["median_ms"] = median;
            state.counters["p90_ms"] = Percentile(times, 0.9);
            state.counters["p99_ms"] = Percentile(times, 0.99);
            state.counters["max_ms"] = Percentile(times, 1.0);
            state.counters["floor_ms"] = floor;
            state.counters["beyond_floor_ms"] = median - floor;
            state.counters["beyond_flush_ms"] = Percentile(beyondFlush, 0.5);
            state.counters["beyond_flush_p99_ms"] = Percentile(beyondFlush, 0.99);
            state.counters["flushes"] = double(flushes) / double(times.size());
        }
    }
}
// One pick an iteration, every pick of the auction.
BENCHMARK(BM_PickRefresh)
    ->Name("BM_PickRefresh/12_teams")
    ->ArgNames({"inflation", "teams", "copies"})
    ->Args({0, 12, 1})
    ->Args({1, 12, 1})
    ->Args({0, 12, 10})
    ->Args({1, 12, 10})
    ->Iterations(12 * Spots)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickRefresh)
    ->Name("BM_PickRefresh/30_teams")
    ->ArgNames({"inflation", "teams", "copies"})
    ->Args({0, 30, 1})
    ->Args({1, 30, 1})
    ->Iterations(30 * Spots)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    Bench::Flush_Counter::Install();
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
