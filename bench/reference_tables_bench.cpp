// Start-up cost of the reference tables: the dictionaries (logos included, read
// from their files once) and the 256 flag pictures at both display scales.
#include "bench_main.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/setup_tables.h"
#include "app/program_settings_class.h"
#include "controls/picture_drawing.h"

#include <QtGui/QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void Prepare()
{
    Setup_Module::Initialize_Application();
    Setup_Module::Setup_NBA_Teams();
    Setup_Module::Setup_Arrays();
}

void BM_Setup_Dictionaries(benchmark::State &state)
{
    Prepare();
    for (auto _ : state)
        Setup_Module::Setup_Dictionaries();
}
BENCHMARK(BM_Setup_Dictionaries)->Unit(benchmark::kMillisecond);

void BM_Setup_Flags(benchmark::State &state)
{
    Prepare();
    Variables_Module::Program_Settings->ScalingFactorInt = state.range(0);
    for (auto _ : state)
        Setup_Module::Setup_Flags();
}
BENCHMARK(BM_Setup_Flags)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_All_Table_Builders(benchmark::State &state)
{
    Prepare();
    for (auto _ : state) {
        Setup_Module::Setup_NBA_Teams();
        Setup_Module::Setup_Arrays();
        Setup_Module::Setup_Dictionaries();
        Setup_Module::Setup_Flags();
        Setup_Module::Setup_Player_Grid_Columns();
        Setup_Module::Setup_Categories();
    }
}
BENCHMARK(BM_All_Table_Builders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The flag pictures are drawn as the program draws them.
    Picture_Drawing::Drawn_Pictures pictures;
    Ports::Registration<Reference_Pictures::Painter> painter(pictures);
    return Bench::Run_Benchmarks<QGuiApplication>(argc, argv);
}
