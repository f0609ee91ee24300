// The conversion of last season's league with its rosters ("Import"), when
// the league file holds as many roster rows as a league can (30 teams of 93
// slots), each rostered. Last season's player database is the factory's,
// every row names one of its players and each owner's rows have slots of
// their own, so that every row is looked up, counted and offered an open
// pick. The carry-over reads each table once: its time grows with the rows,
// not with their square.
// Counter: how many rostered players stayed behind.
//
// The same with 2,000,000 roster rows (a file of about 60 MB: a long history
// of rosters, or a careless hand): the conversion counts no further than one
// row past what a league holds, refuses, and reads none of them.
//
// The league at the ceiling beside a last-season player database grown by
// many players nobody rosters (2,000,000 make a file of about 160 MB), one
// rostered row in ten naming one of them: the carry-over holds only the
// rostered players and their matches, never last season's whole table. Run
// as a test, the database grows by 20,000 players only.
//
// Counter of each: how much the process's memory grew while the conversions
// ran, its peak over what it held before, in MB; growth above 200 MB fails
// the run. Under the address sanitizer, whose quarantine keeps freed memory
// for a while, the growth is shown but not held to that bound.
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
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const QString League = QStringLiteral("History");

// The most a conversion may add to what the process holds, whatever last
// season's files hold.
constexpr double Memory_Budget_MB = 200.0;

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in MB; 0 when unknown.
double Status_MB(const char *field)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0.0;
    const std::string wanted = std::string(field) + ":";
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, wanted.c_str(), wanted.size()) == 0) {
            kb = std::strtod(line + wanted.size(), nullptr);
            break;
        }
    }
    std::fclose(status);
    return kb / 1024.0;
}

// How much the process's memory grows from its making: the peak is lowered
// to what the process holds now, so that neither making the files nor what
// the process held before counts, nor what a sanitizer holds for itself.
class Memory_Growth {
public:
    Memory_Growth()
    {
        Bench::Restart_Peak_Memory();
        before_ = Status_MB("VmRSS");
    }
    double MB() const { return std::max(0.0, Status_MB("VmHWM") - before_); }
    // Notes the growth in the run's counters; a growth beyond the budget fails it.
    void Check(benchmark::State &state) const
    {
        const double grown = MB();
        state.counters["grown_MB"] = grown;
        if (grown > Memory_Budget_MB && !Bench::Sanitized)
            state.SkipWithError("the conversion held more than 200 MB");
    }

private:
    double before_ = 0.0;
};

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

// Converts the league again at each iteration, the former conversion removed
// untimed; with `refused`, each conversion is to be refused for its rosters.
void Convert_Each_Iteration(benchmark::State &state, Utility_Functions::Conversion_Report &report,
                            bool refused = false)
{
    for (auto _ : state) {
        state.PauseTiming();
        Setup_Module::Remove_League_File(Setup_Module::League_File_Path(League));
        state.ResumeTiming();
        if (Succeeded(Utility_Functions::Convert_League(League, true, &report)) == refused) {
            state.SkipWithError(refused ? "the league was converted" : "the league was not converted");
            break;
        }
    }
}

// Each run: the league at the ceiling converts; one of 2,000,000 rows is
// refused, saying why.
void BM_ConvertRosteredRows(benchmark::State &state)
{
    Last_Season data(state.range(0));
    Bench::Counting_Messages messages;
    const bool refused = state.range(0) > Utility_Functions::Max_Roster_Rows;
    if (refused)
        messages.Expected_Prefix = QStringLiteral("The league \"") + League +
                                   QStringLiteral("\" cannot be converted: its rosters hold more than ");
    const Ports::Registration<Messages::Service> installed(messages);
    if (!data.Failure.empty()) {
        state.SkipWithError(data.Failure.c_str());
        return;
    }
    Utility_Functions::Conversion_Report report;
    const Memory_Growth memory;
    Convert_Each_Iteration(state, report, refused);
    if (messages.Count != 0)
        state.SkipWithError("the conversion showed a message");
    else if (refused && messages.Expected != int(state.iterations()))
        state.SkipWithError("the refusal was not said");
    state.counters["left_behind"] = double(report.Left_Behind);
    memory.Check(state);
}
BENCHMARK(BM_ConvertRosteredRows)
    ->ArgName("roster_rows")
    ->Arg(Utility_Functions::Max_Roster_Rows)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(5));

void BM_ConvertBesideManyPlayers(benchmark::State &state)
{
    Last_Season data(Utility_Functions::Max_Roster_Rows, state.range(0));
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    if (!data.Failure.empty()) {
        state.SkipWithError(data.Failure.c_str());
        return;
    }
    Utility_Functions::Conversion_Report report;
    const Memory_Growth memory;
    Convert_Each_Iteration(state, report);
    if (messages.Count != 0)
        state.SkipWithError("the conversion showed a message");
    state.counters["left_behind"] = double(report.Left_Behind);
    memory.Check(state);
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
