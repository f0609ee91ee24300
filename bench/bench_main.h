#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <benchmark/benchmark.h>

namespace Bench {

// Every benchmark program starts alike: no desktop keyring, an offscreen
// display unless one was chosen, and the application object its code needs.
template <class Application> int Run_Benchmarks(int argc, char **argv)
{
    qputenv("QUELLIX_NO_KEYRING", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench
