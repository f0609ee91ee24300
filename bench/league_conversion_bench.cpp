// The conversion of last season's league with its rosters ("Import"), when
// the league file holds many rostered rows (100,000 make a file of about
// 3 MB: a long history of rosters, or a careless hand). Last season's player
// database is the factory's, every row names one of its players and each
// owner's rows have slots of their own, so that every row is looked up,
// counted and offered an open pick. The carry-over reads each table once:
// its time grows with the rows, not with their square.
// Counter: how many rostered players stayed behind.
#include "bench_main.h"
#include "counting_messages.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "io/league_conversion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

const QString League = QStringLiteral("History");

// A data folder after the first start, beside last season's folder with the
// factory player database and the sample league holding `rows` rostered rows.
struct Last_Season {
    explicit Last_Season(int64_t rows)
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        App::Run_Opening_Sequence(App::Startup_Steps());
        const QDir resources(Utility_Functions::Resources_Path());
        const QString players = Utility_Functions::Last_Season_Player_Database_Path();
        const QString league = QDir(Utility_Functions::Last_Season_Folder())
                                   .filePath(QStringLiteral("Leagues/") + League + QStringLiteral(".rsd"));
        if (!QDir().mkpath(QFileInfo(players).path()) || !QDir().mkpath(QFileInfo(league).path()) ||
            !QFile::copy(resources.filePath(Setup_Module::Player_Database_Name), players) ||
            !QFile::copy(resources.filePath(Setup_Module::Sample_League_Name), league)) {
            Failure = "last season's files could not be made";
            return;
        }
        QFile::setPermissions(league, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qint64 count = 0;
        {
            Db::Database known;
            if (known.Open(players, Db::Database::Mode::ReadOnly))
                count = known.Scalar(QStringLiteral("SELECT MAX(PlayerIndex) FROM Players")).toLongLong();
        }
        Db::Database db;
        const bool made =
            count > 0 && db.Open(league) && Db::In_Transaction(db, [&] {
                return db.Execute(QStringLiteral("DELETE FROM Rosters")) &&
                       db.Execute(
                           QStringLiteral(
                               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < "
                               "?1) "
                               "INSERT INTO Rosters (Player_Index, Slot, Keeper, Contract, Overall, "
                               "Original, "
                               "Round, Owner, Pick, Salary) SELECT 1 + i % ?2, 7 + i / 12, 1, 1, i + 1, "
                               "1 + i % 12, 1 + i / 12, 1 + i % 12, i + 1, 1.0 FROM n"),
                           {qint64(rows), count});
            });
        if (!made)
            Failure = "the rostered rows could not be written: " + db.ErrorMessage().toStdString();
    }
    ~Last_Season()
    {
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
        Global_Module::Norvesk_Home_Folder.clear();
    }
    Bench::Plain_Display display;
    Ports::Registration<System_Sources::Screens> displayInstalled{display};
    QTemporaryDir dir;
    std::string Failure;
};

void BM_ConvertRosteredRows(benchmark::State &state)
{
    Last_Season data(state.range(0));
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    if (!data.Failure.empty()) {
        state.SkipWithError(data.Failure.c_str());
        return;
    }
    Utility_Functions::Conversion_Report report;
    for (auto _ : state) {
        state.PauseTiming();
        Setup_Module::Remove_League_File(Setup_Module::League_File_Path(League));
        state.ResumeTiming();
        if (!Succeeded(Utility_Functions::Convert_League(League, true, &report))) {
            state.SkipWithError("the league was not converted");
            break;
        }
    }
    if (messages.Count != 0)
        state.SkipWithError("the conversion showed a message");
    state.counters["left_behind"] = double(report.Left_Behind);
}
BENCHMARK(BM_ConvertRosteredRows)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(5));

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
