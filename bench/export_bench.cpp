// The players workbook of the factory player database and the sample league,
// exported in both formats as the Export page does it (the editor's filters at
// their start-up choices, keepers included). Goal: a median under 300 ms each.
#include "bench_main.h"
#include "sample_league.h"

#include "io/spreadsheet_exports.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int64_t Season = 2021;

Bench::Counting_Messages messages(Season);

struct Opened_League {
    Bench::Sample_League files;
    QTemporaryDir out;
    std::string error;
    Opened_League()
    {
        const QString failure = files.Open();
        if (!failure.isEmpty())
            error = failure.toStdString();
        else if (messages.Count > 0)
            error = "opening the sample league showed: " + messages.Last.toStdString();
        messages.Count = 0;
    }
};

std::unique_ptr<Opened_League> league;

// Argument: 1 for .xlsx, 0 for .xls.
void BM_Export_Players(benchmark::State &state)
{
    if (!league)
        league = std::make_unique<Opened_League>();
    if (!league->error.empty()) {
        state.SkipWithError(league->error.c_str());
        return;
    }
    const bool xlsx = state.range(0) != 0;
    // Each export ends with its notice naming the file, and shows nothing else.
    messages.Expected_Prefix = QStringLiteral("File written:");
    messages.Expected = 0;
    int64_t exports = 0;
    for (auto _ : state) {
        if (!Succeeded(Utility_Functions::Export_Excel_Players(Season, xlsx, true, league->out.path()))) {
            state.SkipWithError("the export failed");
            return;
        }
        ++exports;
    }
    if (messages.Count > 0)
        state.SkipWithError(("the export showed: " + messages.Last.toStdString()).c_str());
    else if (messages.Expected != exports)
        state.SkipWithError("an export did not say which file it wrote");
}
BENCHMARK(BM_Export_Players)
    ->ArgNames({"xlsx"})
    ->Arg(0)
    ->Arg(1)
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
