// Start-up cost of the settings store: reading, checking and completing the
// program settings from the factory settings file.
#include "bench_main.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/db/database.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

// The library may call this several times while it settles the iteration count; each call sets up
// its own folder, outside the timed loop.
static void BM_ReadSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
    Global_Module::Current_Year = 2021;
    Setup_Module::Check_Folder_Structure();
    Setup_Module::Initialize_Application();
    for (auto _ : state) {
        Setup_Module::Read_Settings_File();
        Setup_Module::Check_Settings_Range();
        Setup_Module::Initialize_Settings();
    }
    // The global store outlives this function, so it is released here, before dir goes out of
    // scope and deletes the folder.
    Global_Module::SettingsDB.reset();
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

static void BM_SqlNumber(benchmark::State &state)
{
    double v = -1234.5678;
    for (auto _ : state) {
        // DoNotOptimize keeps the unused result from being optimised away.
        benchmark::DoNotOptimize(Sql_Text::Number(v));
        // Moves the input each pass, -1234.5678 then about -1234.5668, so the conversion isn't
        // timed on one constant.
        v += 0.001;
    }
}
BENCHMARK(BM_SqlNumber);

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
