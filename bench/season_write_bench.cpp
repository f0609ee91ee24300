// A season written after a change that moves every value (the stars-and-scrubs
// factor flipped each run, as on the value screen), and the five seasons of a
// league load, on the sample league (864 rows a season) and on the factory
// players repeated six and ten times (5,184 and 8,640 rows). The current
// season carries the indexes a draft's first pick makes on it, so their upkeep
// is part of the write. Each figure is reported beside the same run's floor:
// one bare durable commit on the same disk. The five seasons are also timed
// as a load finds them when their stored values are current. Counters: the median time, the
// floor and the flushes per run.
#include "bench_main.h"
#include "durable_disk.h"
#include "sample_league.h"

#include "data/durability.h"
#include "data/league_class.h"
#include "engine/inflation.h"
#include "engine/value_module.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int64_t Season = 2021;

// The sample league opened with its players repeated `copies` times; empty
// error text when it is ready.
struct Opened_League {
    Bench::Counting_Messages messages{Season};
    Ports::Registration<Messages::Service> installed{messages};
    Bench::Sample_League files;
    std::string error;
    explicit Opened_League(int copies)
    {
        const QString failure = files.Open();
        if (!failure.isEmpty())
            error = failure.toStdString();
        else if (copies > 1 && !Bench::Repeat_Players(copies))
            error = "the players could not be repeated";
        else if (messages.Count > 0)
            error = "opening the sample league showed: " + messages.Last.toStdString();
        messages.Count = 0;
    }
};

// Times `work` once an iteration; the median, the floor and the flushes go
// to the counters.
template <typename Work> void Measure(benchmark::State &state, Opened_League &league, Work work)
{
    const double floor = Bench::Bare_Commit_Ms(Setup_Module::Leagues_Folder());
    std::vector<double> times;
    int64_t flushes = 0;
    for (auto _ : state) {
        const int64_t flushed = Bench::Flush_Counter::Count();
        const auto start = std::chrono::steady_clock::now();
        work();
        const double spent =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        flushes += Bench::Flush_Counter::Count() - flushed;
        // The idle checkpoint, between the changes.
        Durability::Checkpoint(*Variables_Module::BasketballDB);
        times.push_back(spent);
        state.SetIterationTime(spent / 1000.0);
    }
    if (league.messages.Count > 0) {
        state.SkipWithError("the valuation showed a message");
        return;
    }
    state.counters["median_ms"] = Bench::Median(times);
    state.counters["floor_ms"] = floor;
    state.counters["flushes"] = times.empty() ? 0.0 : double(flushes) / double(times.size());
}

// The newest `seasons` valued again, after each change of the factor when
// `change` (every value moves), else as they stand (a league load whose stored
// values are current: nothing needs writing). Arguments: valuation method,
// copies of the players.
void Value_Changed(benchmark::State &state, int64_t seasons, bool change = true)
{
    Opened_League league(int(state.range(1)));
    if (!league.error.empty()) {
        state.SkipWithError(league.error.c_str());
        return;
    }
    LeagueClass &info = *Global_Module::League_Info;
    info.Valuation_Method = state.range(0);
    Value_Module::Calculate_Player_Values(Season);
    // As after a draft's first pick.
    Value_Module::Calculate_Inflated_Values(Global_Module::Current_Year);
    const QString indexes = QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE type = 'index' AND "
                                           "name IN ('bstats%1_Inflating', 'bstats%1_Inflated_Stale')")
                                .arg(Global_Module::Current_Year);
    if (Variables_Module::BasketballDB->Scalar(indexes).toInt() != 2) {
        state.SkipWithError("the draft's indexes on the season were not made");
        return;
    }
    const int64_t kept = info.SAS_Factor;
    Measure(state, league, [&] {
        if (change)
            info.SAS_Factor = info.SAS_Factor == kept ? (kept < 40 ? kept + 1 : kept - 1) : kept;
        for (int64_t year = Season; year > Season - seasons; --year)
            Value_Module::Calculate_Player_Values(year);
    });
}

void Cases(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"method", "copies"})
        ->Args({0, 1})
        ->Args({8, 1})
        ->Args({0, 6})
        ->Args({8, 6})
        ->Args({0, 10})
        ->Args({8, 10});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// One season, as after a change on the value screen.
void BM_Season_Changed(benchmark::State &state)
{
    Value_Changed(state, 1);
}
BENCHMARK(BM_Season_Changed)->Apply(Cases)->Iterations(20);

// The five seasons of a league load.
void BM_Five_Seasons(benchmark::State &state)
{
    Value_Changed(state, 5);
}
BENCHMARK(BM_Five_Seasons)->Apply(Cases)->Iterations(10);

// The five seasons of a league load whose stored values are already current.
void BM_Five_Seasons_Current(benchmark::State &state)
{
    Value_Changed(state, 5, false);
}
BENCHMARK(BM_Five_Seasons_Current)->Apply(Cases)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    Bench::Flush_Counter::Install();
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
