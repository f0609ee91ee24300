#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace Bench {

// Whether the program runs as a test case (QUELLIX_BENCH_ONCE set), beside
// the rest of the suite on a machine as loaded as the suite makes it.
inline bool Run_Once()
{
    return qEnvironmentVariableIsSet("QUELLIX_BENCH_ONCE");
}

// A benchmark's iteration or repetition count: 1 when the program runs as a
// test case, so that every benchmark is tried once.
inline int64_t Iterations(int64_t count)
{
    return Run_Once() ? 1 : count;
}

// The console report, remembering whether any run ended in an error, so that
// a benchmark that stops with SkipWithError fails the program.
class Error_Noting_Reporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            Failed = Failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool Failed = false;
};

// Runs the benchmarks the command line names; 1 when none ran or any ended in
// an error.
inline int Run_Specified(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Error_Noting_Reporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return ran == 0 || reporter.Failed ? 1 : 0;
}

// Every benchmark program starts alike: no desktop keyring, an offscreen
// display unless one was chosen, and the application object its code needs.
template <class Application> int Run_Benchmarks(int argc, char **argv)
{
    qputenv("QUELLIX_NO_KEYRING", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    return Run_Specified(argc, argv);
}

} // namespace Bench
