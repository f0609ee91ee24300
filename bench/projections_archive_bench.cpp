// The shipped projections archive: extracting its workbook as the statistics
// import asks for it, reading that workbook's rows, and the whole statistics
// step (extraction, clear, import) into the copy of the factory player
// database that the first start makes.
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "io/kvz_import_stats.h"
#include "io/kvz_import_archives.h"
#include "io/workbook.h"
#include "io/workbook_rows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A data folder after the first start: the archive sits in its Projections folder.
struct First_Start {
    First_Start()
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        Global_Module::Current_Year = 2021;
        Setup_Module::Check_Folder_Structure();
        Setup_Module::Initialize_Application();
        Setup_Module::Initialize_Settings();
    }
    QTemporaryDir dir;
};

QString Extract()
{
    return KVZ_Import::Get_XLS_FolderItem(Setup_Module::Projections_Archive_Name, QStringLiteral("Offense"));
}

} // namespace

static void BM_ExtractShippedArchive(benchmark::State &state)
{
    First_Start start;
    for (auto _ : state) {
        const QString workbook = Extract();
        if (workbook.isEmpty()) {
            state.SkipWithError("the shipped archive did not extract");
            break;
        }
        benchmark::DoNotOptimize(workbook);
    }
}
BENCHMARK(BM_ExtractShippedArchive)->Unit(benchmark::kMillisecond);

static void BM_ReadShippedWorkbook(benchmark::State &state)
{
    First_Start start;
    const QString path = Extract();
    std::vector<Workbook_Rows::Row> rows;
    QString error;
    for (auto _ : state) {
        Workbook book;
        if (!book.Load(path) || !Workbook_Rows::Read(book, Workbook_Rows::Statistics_Layout, rows, error)) {
            state.SkipWithError("the shipped workbook did not read");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_ReadShippedWorkbook)->Unit(benchmark::kMillisecond);

static void BM_ImportShippedArchive(benchmark::State &state)
{
    First_Start start;
    // The shared connection as the league load leaves it.
    auto &db = Variables_Module::BasketballDB;
    db = std::make_unique<Db::Database>();
    if (!db->Open(Setup_Module::Player_Database_Path()) ||
        !db->Execute(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !db->Execute(QStringLiteral("PRAGMA synchronous = FULL"))) {
        state.SkipWithError("the factory player database did not open");
        return;
    }
    size_t unmatched = 0;
    for (auto _ : state) {
        const auto result = KVZ_Import::Import_Stats(Setup_Module::Projections_Archive_Name);
        if (result.Result != Outcome::Done) {
            state.SkipWithError("the shipped archive did not import");
            break;
        }
        unmatched = result.Unmatched.size();
    }
    state.counters["unmatched"] = double(unmatched);
    db.reset();
}
BENCHMARK(BM_ImportShippedArchive)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QUELLIX_NO_KEYRING", "1");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
