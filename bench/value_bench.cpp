// Valuation speed on the factory player database and the sample league, both
// opened the way the program opens them (WAL, synchronous FULL): one season
// valued by each method, and the five seasons of a league load (current season
// first). Goals: under 15 ms a season by every method, under 75 ms for the five.
#include "bench_main.h"
#include "sample_league.h"

#include "engine/value_module.h"
#include "data/league_class.h"

#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int64_t Season = 2021;

Bench::Counting_Messages messages(Season);

// Opened once for the whole run; empty error text when it is ready.
struct Opened_League {
    Bench::Sample_League files;
    std::string error;
    Opened_League()
    {
        const QString failure = files.Open();
        if (!failure.isEmpty())
            error = failure.toStdString();
        else if (messages.Count > 0)
            error = "opening the sample league showed: " + messages.Last.toStdString();
        else if (Global_Module::Current_Year != Season)
            error = "the sample league's season is not " + std::to_string(Season);
        messages.Count = 0;
    }
};

std::unique_ptr<Opened_League> league;

// False (and the benchmark skipped) when the league is not there.
bool Use(benchmark::State &state, int64_t method, int64_t draft, bool scarcity)
{
    if (!league)
        league = std::make_unique<Opened_League>();
    if (!league->error.empty()) {
        state.SkipWithError(league->error.c_str());
        return false;
    }
    LeagueClass &info = *Global_Module::League_Info;
    info.Valuation_Method = method;
    info.Draft_Type = draft;
    info.Position_Scarcity_Flag = scarcity;
    messages.Count = 0;
    return true;
}

void Check_Messages(benchmark::State &state)
{
    if (messages.Count > 0)
        state.SkipWithError("the valuation showed a message");
}

// Arguments: valuation method, draft type, scarcity option.
void BM_Value_Season(benchmark::State &state)
{
    if (!Use(state, state.range(0), state.range(1), state.range(2) != 0))
        return;
    for (auto _ : state)
        Value_Module::Calculate_Player_Values(Season);
    Check_Messages(state);
}
BENCHMARK(BM_Value_Season)
    ->ArgNames({"method", "draft", "scarcity"})
    ->Args({0, 0, 0}) // percent of statistic
    ->Args({1, 0, 0}) // standings gain points
    ->Args({8, 0, 0}) // z-score
    ->Args({8, 0, 1}) // z-score with position scarcity
    ->Args({5, 0, 0}) // fantasy points, auction
    ->Args({7, 1, 0}) // head-to-head fantasy points, snake
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(5)))
    ->ReportAggregatesOnly(true);

// The same with a setting that changes every value on each run (the
// stars-and-scrubs factor, 0 and 1 in turn): every row is written and
// committed, as after a change on the value screen.
void BM_Value_Season_Changed(benchmark::State &state)
{
    if (!Use(state, state.range(0), 0, false))
        return;
    LeagueClass &info = *Global_Module::League_Info;
    const int64_t kept = info.SAS_Factor;
    for (auto _ : state) {
        info.SAS_Factor = info.SAS_Factor == kept ? (kept < 40 ? kept + 1 : kept - 1) : kept;
        Value_Module::Calculate_Player_Values(Season);
    }
    info.SAS_Factor = kept;
    Check_Messages(state);
}
BENCHMARK(BM_Value_Season_Changed)
    ->ArgNames({"method"})
    ->Arg(0)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(5)))
    ->ReportAggregatesOnly(true);

// A league load values the current season, then the four before it.
void BM_League_Load(benchmark::State &state)
{
    if (!Use(state, state.range(0), 0, true))
        return;
    for (auto _ : state) {
        for (int64_t year = Season; year >= Season - 4; --year)
            Value_Module::Calculate_Player_Values(year);
    }
    Check_Messages(state);
}
BENCHMARK(BM_League_Load)
    ->ArgNames({"method"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(8)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(5)))
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QUELLIX_NO_KEYRING", "1");
    QCoreApplication app(argc, argv);
    Ports::Registration<Messages::Service> installed(messages);
    const int result = Bench::Run_Specified(argc, argv);
    league.reset();
    return result;
}
