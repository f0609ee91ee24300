// The bounds of what a restore and the start's recovery read from outside.
//
// The start with a journal at the ceiling: as many steps as the next start
// reads, 60 folders deep each, up to the journal's most bytes, every file
// still in the scratch folder as a restore stopped before its first move
// leaves it. Every path is walked part by part, each part looked at once:
// the start's time and memory grow with the journal, not with its paths'
// depth times their number.
//
// The restore of an archive of 200 entries, each 1,990 folders deep (1.6 MB
// of names): refused from its directory at the first entry. The same for
// 1,000 entries of the longest names a zip archive holds, whose directory
// the reader keeps no more of than a path can be long.
//
// Counters: the process's peak memory while the start or the restore ran, in
// MB; a peak above 200 MB, or a start over 5 s or a restore over 2 s, fails
// the run (both are only reported under a sanitizer). Run once as a test
// case, beside the rest of the suite, the times are reported, not judged:
// the machine's load is not the program's.
#include "bench_main.h"
#include "counting_messages.h"
#include "peak_memory.h"

#include "app/global_module.h"
#include "data/db/database.h"
#include "app/setup_module.h"
#include "app/system_sources.h"
#include "io/backup_archives.h"
#include "io/restore_journal.h"
#include "io/zip_writer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double Memory_Budget_MB = 200.0;

// A data folder after the first start.
struct Data_Folder {
    Data_Folder()
    {
        qputenv("QUELLIX_DATA_DIR", dir.path().toUtf8());
        Global_Module::Current_Year = 2021;
        Setup_Module::Check_Folder_Structure();
    }
    ~Data_Folder() { Global_Module::SettingsDB.reset(); }
    QTemporaryDir dir;
};

// Leaves a scratch folder whose journal is at the ceiling, its steps moves
// from "new/" into a folder 60 deep of "Leagues", none taken. Empty when
// made; otherwise what failed.
std::string Stopped_Restore_At_The_Ceiling(const QString &home)
{
    const QString scratch = QStringLiteral(".restore-Bench1");
    QByteArray chain;
    for (int i = 1; i <= 60; ++i)
        chain +=
            (chain.isEmpty() ? "" : "/") + QByteArray("c") + QByteArray::number(i).rightJustified(7, '0');
    const QByteArray fresh = QFile::encodeName(QDir(home).filePath(scratch)) + "/new/Leagues/" + chain;
    if (!QDir().mkpath(QFile::decodeName(fresh)) ||
        !QDir().mkpath(QDir(home).filePath(QStringLiteral("Leagues/") + QString::fromLatin1(chain))))
        return "the folders could not be made";
    QByteArray text = "quellix restore journal 2\n";
    for (int64_t step = 0; step < Restore_Journal::Journal_Steps_Most(); ++step) {
        const QByteArray file = chain + "/f" + QByteArray::number(step) + ".rsd";
        const QByteArray line = "M\t" + QFile::encodeName(scratch) + "/new/Leagues/" + file + "\tLeagues/" +
                                file + "\t0\t1000000000000000000\t" + QByteArray::number(step) + '\n';
        if (text.size() + line.size() + 4 > Restore_Journal::Journal_Ceiling())
            break;
        text += line;
        const QByteArray made = fresh + "/f" + QByteArray::number(step) + ".rsd";
        const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return "the files could not be made";
        ::close(fd);
    }
    text += "end\n";
    QFile journal(QDir(home).filePath(scratch + QStringLiteral("/journal")));
    if (!journal.open(QIODevice::WriteOnly) || journal.write(text) != text.size())
        return "the journal could not be written";
    return {};
}

void BM_StartWithAJournalAtTheCeiling(benchmark::State &state)
{
    Data_Folder data;
    Bench::Counting_Messages messages;
    const Ports::Registration<Messages::Service> installed(messages);
    const QString home = Global_Module::Norvesk_Home_Folder;
    double peak = 0, longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (const std::string failed = Stopped_Restore_At_The_Ceiling(home); !failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        Bench::Restart_Peak_Memory();
        const auto from = std::chrono::steady_clock::now();
        state.ResumeTiming();
        const Outcome started = Setup_Module::Check_Folder_Structure();
        state.PauseTiming();
        longest =
            std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
        peak = std::max(peak, Bench::Peak_Memory_MB());
        if (started != Outcome::Done || !QDir(home)
                                             .entryList({Restore_Journal::Scratch_Prefix + QLatin1Char('*')},
                                                        QDir::AllEntries | QDir::Hidden)
                                             .isEmpty()) {
            state.SkipWithError("the start did not finish the stopped restore");
            return;
        }
        state.ResumeTiming();
    }
    if (messages.Count != 0)
        state.SkipWithError("the start showed a message");
    else if (!Bench::Sanitized && peak > Memory_Budget_MB)
        state.SkipWithError("the start held more than 200 MB");
    else if (!Bench::Sanitized && !Bench::Run_Once() && longest > 5.0)
        state.SkipWithError("the start took more than 5 s");
    state.counters["peak_MB"] = peak;
    state.counters["longest_s"] = longest;
}
BENCHMARK(BM_StartWithAJournalAtTheCeiling)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(3));

// What a benchmark of a refused restore holds its run to: the memory, as the
// process's peak or as its growth while the restore ran, and the time.
struct Refusal_Bounds {
    const char *What;    // ends "the restore was not refused for ..."
    double Most_MB;      // the peak, or the growth, that fails the run
    bool Growth;         // Most_MB counts the growth, not the peak
    double Most_Seconds; // 0: the time is reported only
};

// Writes an archive of `names` (each holding "x") and restores it as often as
// the run asks: each restore must be refused for its first entry, within the
// bounds.
void Refused_Restore(benchmark::State &state, const QStringList &names, const Refusal_Bounds &bounds)
{
    Data_Folder data;
    Bench::Counting_Messages messages;
    messages.Expected_Prefix =
        QStringLiteral("This backup cannot be restored: the entry \"") + names.first().left(12);
    const Ports::Registration<Messages::Service> installed(messages);
    const QString archive = QDir(Setup_Module::Folder_Of(QStringLiteral("Backup")))
                                .filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
    {
        Zip_Writer writer(archive);
        for (const QString &name : names)
            if (!writer.Add(name, "x")) {
                state.SkipWithError("the archive could not be written");
                return;
            }
        if (!writer.Close()) {
            state.SkipWithError("the archive could not be written");
            return;
        }
    }
    double longest = 0;
    Bench::Restart_Peak_Memory();
    const double before = bounds.Growth ? Bench::Peak_Memory_MB() : 0.0;
    for (auto _ : state) {
        const auto from = std::chrono::steady_clock::now();
        if (Backup_Module::Restore_User_Data(archive, Global_Module::Norvesk_Home_Folder) !=
            Outcome::Failed) {
            state.SkipWithError("the archive was restored");
            return;
        }
        longest =
            std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
    }
    const double memory = Bench::Peak_Memory_MB() - before;
    if (messages.Count != 0 || messages.Expected != int(state.iterations()))
        state.SkipWithError((std::string("the restore was not refused for ") + bounds.What).c_str());
    else if (!Bench::Sanitized && memory > bounds.Most_MB)
        state.SkipWithError("the restore held more memory than its bound");
    else if (!Bench::Sanitized && !Bench::Run_Once() && bounds.Most_Seconds > 0 &&
             longest > bounds.Most_Seconds)
        state.SkipWithError("the restore took longer than its bound to answer");
    state.counters[bounds.Growth ? "grown_MB" : "peak_MB"] = memory;
    state.counters["longest_s"] = longest;
}

void BM_RestoreOfADeepArchive(benchmark::State &state)
{
    const QString deep = QStringLiteral("Leagues/") + QString(QStringLiteral("dir/")).repeated(1990);
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << deep + QStringLiteral("f%1.txt").arg(i);
    Refused_Restore(state, names, {"its deep entry", Memory_Budget_MB, false, 2.0});
}
BENCHMARK(BM_RestoreOfADeepArchive)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(5));

// The restore of an archive of 1,000 entries whose names are as long as a
// zip archive allows (65,535 bytes; 65 MB of names in its directory):
// refused at the first entry, with no more memory than a short-named one.
void BM_RestoreOfLongNamedEntries(benchmark::State &state)
{
    const QString stem = QStringLiteral("Leagues/") + QString(65535 - 8 - 8, QLatin1Char('n'));
    QStringList names;
    for (int i = 0; i < 1000; ++i)
        names << stem + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
    Refused_Restore(state, names, {"its long entry", 50.0, true, 0.0});
}
BENCHMARK(BM_RestoreOfLongNamedEntries)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(3));

} // namespace

int main(int argc, char **argv)
{
    return Bench::Run_Benchmarks<QCoreApplication>(argc, argv);
}
