// The shipped projections archive: extracting its workbook as the statistics
// import asks for it, reading that workbook's rows, and the whole statistics
// step (extraction, clear, import) into the copy of the factory player
// database that the first start makes.
#include "bench_main.h"
#include "counting_messages.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/system_sources.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_load.h"
#include "data/shipped_statistics.h"
#include "io/kvz_import_stats.h"
#include "io/kvz_import_archives.h"
#include "io/workbook.h"
#include "io/workbook_rows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A data folder after the first start: the archive sits in its Projections folder.
struct First_Start {
    First_Start()
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        App::Run_Opening_Sequence(App::Startup_Steps());
    }
    ~First_Start()
    {
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
    }
    Bench::Plain_Display display;
    Ports::Registration<System_Sources::Screens> displayInstalled{display};
    QTemporaryDir dir;
};

// The league load tells that the factory season awaits its import: expected
// here, since the benchmark is that import. Anything else is said.
class Load_Notice_Ignored final : public Messages::Service {
public:
    void Show(const QString &text, const QString &title, Messages::Icon icon) override
    {
        if (text != Setup_Module::Imported_Status_Notice(2021))
            Messages::Service::Show(text, title, icon);
    }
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
    Load_Notice_Ignored messages;
    const Ports::Registration<Messages::Service> installed(messages);
    // The shared connection as the league load leaves it, on the factory copies.
    if (!Succeeded(
            Setup_Module::Open_League(QFileInfo(Setup_Module::Sample_League_Name).completeBaseName()))) {
        state.SkipWithError("the sample league did not open");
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
}
BENCHMARK(BM_ImportShippedArchive)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
