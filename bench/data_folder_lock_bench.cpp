// The lock on the data folder that every start takes before it touches the
// folder: a start must not feel it (well under 1 ms). Each iteration takes
// the lock and lets it go, as one start and its end do.
#include "bench_main.h"
#include "counting_messages.h"

#include "app/data_folder_lock.h"
#include "app/port.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Take_And_Let_Go(benchmark::State &state, bool firstStart)
{
    QTemporaryDir folder;
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    const QString lockFile = QDir(folder.path()).filePath(Data_Folder_Lock::Lock_File_Name);
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            QFile::remove(lockFile);
            state.ResumeTiming();
        }
        if (!Succeeded(Data_Folder_Lock::Take(folder.path()))) {
            state.SkipWithError("the lock was not taken");
            break;
        }
        Data_Folder_Lock::Release();
    }
    if (messages.Count != 0)
        state.SkipWithError("taking the lock showed a message");
}

} // namespace

// A start on a folder used before: the lock file is there.
static void BM_TakeDataFolderLock(benchmark::State &state)
{
    Take_And_Let_Go(state, false);
}
BENCHMARK(BM_TakeDataFolderLock)->Unit(benchmark::kMicrosecond);

// The first start: the lock file is made too.
static void BM_TakeDataFolderLock_FirstStart(benchmark::State &state)
{
    Take_And_Let_Go(state, true);
}
BENCHMARK(BM_TakeDataFolderLock_FirstStart)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
