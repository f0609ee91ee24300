// The automatic backup that every start makes: the factory player database and
// ten leagues packed into one archive of the "Backup" folder; the restore of
// such an archive; and the start's look for an interrupted restore, which
// every start pays for.
#include "bench_main.h"
#include "counting_messages.h"

#include "app/app.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/restore_journal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A data folder after the first start, with ten leagues made from the sample.
struct Ten_Leagues {
    Ten_Leagues()
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        App::Run_Opening_Sequence(App::Startup_Steps());
        const QDir leagues(Setup_Module::Leagues_Folder());
        const QString sample = leagues.filePath(Setup_Module::Sample_League_Name);
        for (int i = 1; i < 10; ++i)
            QFile::copy(sample, leagues.filePath(QStringLiteral("League %1.rsd").arg(i)));
    }
    ~Ten_Leagues()
    {
        Variables_Module::BasketballDB.reset();
        Global_Module::SettingsDB.reset();
    }
    Bench::Plain_Display display;
    Ports::Registration<System_Sources::Screens> displayInstalled{display};
    QTemporaryDir dir;
};

} // namespace

static void BM_BackupFactoryDataAndTenLeagues(benchmark::State &state)
{
    Ten_Leagues data;
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    qint64 size = 0;
    for (auto _ : state) {
        const QString archive = Backup_Module::Backup_User_Data(0);
        if (archive.isEmpty()) {
            state.SkipWithError("no archive was made");
            break;
        }
        size = QFileInfo(archive).size();
    }
    if (messages.Count != 0)
        state.SkipWithError("the backup showed a message");
    state.counters["kb"] = double(size / 1024);
}
BENCHMARK(BM_BackupFactoryDataAndTenLeagues)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(5)));

// Unpacks, checks, flushes and puts in place the player database and ten
// leagues under the restore's journal.
static void BM_RestoreFactoryDataAndTenLeagues(benchmark::State &state)
{
    Ten_Leagues data;
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    const QString archive = Backup_Module::Backup_User_Data(1);
    if (archive.isEmpty()) {
        state.SkipWithError("no archive was made");
        return;
    }
    for (auto _ : state) {
        if (!Succeeded(Backup_Module::Restore_User_Data(archive, Global_Module::Norvesk_Home_Folder))) {
            state.SkipWithError("the restore failed");
            break;
        }
    }
    if (messages.Count != 0)
        state.SkipWithError("the restore showed a message");
}
BENCHMARK(BM_RestoreFactoryDataAndTenLeagues)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(5)));

// The start's look for an interrupted restore when there is none.
static void BM_NoInterruptedRestore(benchmark::State &state)
{
    Ten_Leagues data;
    for (auto _ : state) {
        if (Restore_Journal::Recover(Global_Module::Norvesk_Home_Folder).Result !=
            Restore_Journal::Recovery::None) {
            state.SkipWithError("a restore was found");
            break;
        }
    }
}
BENCHMARK(BM_NoInterruptedRestore)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}

// A backup of a "Leagues" folder of 3,000 files, and the check of its
// archive that a restore makes before anything is unpacked: every league's
// name is checked against the folder, which is listed once for all of them.
static void BM_BackupAndRestoreCheckOfThreeThousandLeagues(benchmark::State &state)
{
    Ten_Leagues data;
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    const QDir leagues(Setup_Module::Leagues_Folder());
    for (int i = 1; i <= 3000; ++i) {
        QFile file(leagues.filePath(QStringLiteral("Small %1.rsd").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1) {
            state.SkipWithError("the leagues could not be written");
            return;
        }
    }
    for (auto _ : state) {
        const QString archive = Backup_Module::Backup_User_Data(1);
        if (archive.isEmpty() ||
            !Backup_Module::Restore_Can_Start(archive, Global_Module::Norvesk_Home_Folder)) {
            state.SkipWithError("the backup or its check failed");
            break;
        }
    }
    if (messages.Count != 0)
        state.SkipWithError("the backup or its check showed a message");
}
BENCHMARK(BM_BackupAndRestoreCheckOfThreeThousandLeagues)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(int(Bench::Iterations(3)));
