// The conversion of last season's league with its rosters ("Import"), when
// the league file holds many rostered rows (100,000 make a file of about
// 3 MB: a long history of rosters, or a careless hand). Last season's player
// database is the factory's, every row names one of its players and each
// owner's rows have slots of their own, so that every row is looked up,
// counted and offered an open pick. The carry-over reads each table once:
// its time grows with the rows, not with their square.
// Counter: how many rostered players stayed behind.
//
// The same league beside a last-season player database grown by many
// players nobody rosters (2,000,000 make a file of about 160 MB), one
// rostered row in ten naming one of them: the carry-over holds only the
// rostered players and their matches, never last season's whole table.
// Counter: the process's peak memory while the conversions ran, in MB; a
// peak above 200 MB fails the run. Run as a test, the database grows by
// 20,000 players only.
#include "bench_main.h"
#include "counting_messages.h"
#include "peak_memory.h"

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
#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace {

const QString League = QStringLiteral("History");

// The most a conversion may hold, whatever last season's player database holds.
constexpr double Memory_Budget_MB = 200.0;

using Bench::Peak_Memory_MB;
using Bench::Restart_Peak_Memory;

// A data folder after the first start, beside last season's folder with the
// factory player database and the sample league holding `rows` rostered rows.
// With `extra` players, last season's player database holds that many more,
// each with a name and an identifier of his own, and every tenth rostered
// row names one of them, spread over the whole table.
struct Last_Season {
    explicit Last_Season(int64_t rows, int64_t extra = 0)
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
        if (extra > 0) {
            Db::Database grown;
            const bool added =
                grown.Open(players) && Db::In_Transaction(grown, [&] {
                    return grown.Execute(
                        QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                            "INSERT INTO Players (PlayerIndex, PlayerName, NBA_ID) "
                            "SELECT ?1 + i, 'Extra, Player ' || i, 90000000 + i FROM n"),
                        {count, qint64(extra)});
                });
            if (!added) {
                Failure = "the extra players could not be written: " + grown.ErrorMessage().toStdString();
                return;
            }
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
                               "Round, Owner, Pick, Salary) SELECT CASE WHEN ?3 > 0 AND i % 10 = 9 "
                               "THEN ?2 + 1 + (i * 7919) % ?3 ELSE 1 + i % ?2 END, 7 + i / 12, 1, 1, "
                               "i + 1, 1 + i % 12, 1 + i / 12, 1 + i % 12, i + 1, 1.0 FROM n"),
                           {qint64(rows), count, qint64(extra)});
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

// Converts the league again at each iteration, the former conversion removed untimed.
void Convert_Each_Iteration(benchmark::State &state, Utility_Functions::Conversion_Report &report)
{
    for (auto _ : state) {
        state.PauseTiming();
        Setup_Module::Remove_League_File(Setup_Module::League_File_Path(League));
        state.ResumeTiming();
        if (!Succeeded(Utility_Functions::Convert_League(League, true, &report))) {
            state.SkipWithError("the league was not converted");
            break;
        }
    }
}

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
    Convert_Each_Iteration(state, report);
    if (messages.Count != 0)
        state.SkipWithError("the conversion showed a message");
    state.counters["left_behind"] = double(report.Left_Behind);
}
BENCHMARK(BM_ConvertRosteredRows)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(5));

void BM_ConvertBesideManyPlayers(benchmark::State &state)
{
    Last_Season data(100000, state.range(0));
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    if (!data.Failure.empty()) {
        state.SkipWithError(data.Failure.c_str());
        return;
    }
    Utility_Functions::Conversion_Report report;
    Restart_Peak_Memory();
    Convert_Each_Iteration(state, report);
    const double peak = Peak_Memory_MB();
    if (messages.Count != 0)
        state.SkipWithError("the conversion showed a message");
    else if (peak > Memory_Budget_MB)
        state.SkipWithError("the conversion held more than 200 MB");
    state.counters["left_behind"] = double(report.Left_Behind);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ConvertBesideManyPlayers)
    ->ArgName("last_season_players")
    ->Arg(20000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(5));

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
