// What a benchmark of the draft measures its figures against, and the larger
// leagues it measures them on:
// - Flush_Counter counts the flushes SQLite asks of the disk (a pass-through
//   file layer installed as the default one, before any connection opens);
// - Bare_Commit_Ms times the floor: one durable commit of one small row on
//   the same disk (WAL, synchronous FULL), nothing else in the transaction;
// - Add_Teams and Repeat_Players turn the opened sample league into a larger
//   one: more teams (the program's own team adding, answered yes), and the
//   factory players repeated under new numbers in every season table.
#pragma once

#include "app/message_service.h"
#include "app/global_module.h"
#include "app/port.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "data/league_teams.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <sqlite3.h>
#include <vector>

namespace Bench {

class Flush_Counter {
public:
    // Installs the counting layer as SQLite's default; once per program.
    static void Install()
    {
        static const bool installed = [] {
            real_ = sqlite3_vfs_find(nullptr);
            vfs_ = *real_;
            vfs_.zName = "quellix_flush_counter";
            vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
            vfs_.xOpen = &Open;
            return sqlite3_vfs_register(&vfs_, 1) == SQLITE_OK;
        }();
        (void)installed;
    }
    // Flushes since the program started.
    static int64_t Count() { return count_.load(); }
    // Milliseconds spent waiting for those flushes.
    static double Waited_Ms() { return double(waited_.load()) / 1.0e6; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file *real;
    };
    static sqlite3_file *Real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }

    static int Open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        File *f = reinterpret_cast<File *>(file);
        f->real = reinterpret_cast<sqlite3_file *>(f + 1);
        const int rc = real_->xOpen(real_, name, f->real, flags, outFlags);
        file->pMethods = f->real->pMethods ? &methods_ : nullptr;
        return rc;
    }

    static int Close(sqlite3_file *f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file *f, void *b, int n, sqlite3_int64 o)
    {
        return Real(f)->pMethods->xRead(Real(f), b, n, o);
    }
    static int Write(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
    {
        return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    }
    static int Truncate(sqlite3_file *f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); }
    static int Sync(sqlite3_file *f, int flags)
    {
        ++count_;
        const auto start = std::chrono::steady_clock::now();
        const int rc = Real(f)->pMethods->xSync(Real(f), flags);
        waited_ +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                .count();
        return rc;
    }
    static int FileSize(sqlite3_file *f, sqlite3_int64 *s)
    {
        return Real(f)->pMethods->xFileSize(Real(f), s);
    }
    static int Lock(sqlite3_file *f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
    static int Unlock(sqlite3_file *f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int CheckReservedLock(sqlite3_file *f, int *r)
    {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    }
    static int FileControl(sqlite3_file *f, int op, void *a)
    {
        return Real(f)->pMethods->xFileControl(Real(f), op, a);
    }
    static int SectorSize(sqlite3_file *f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file *f)
    {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file *f, int i, int s, int e, void volatile **p)
    {
        return Real(f)->pMethods->xShmMap(Real(f), i, s, e, p);
    }
    static int ShmLock(sqlite3_file *f, int o, int n, int fl)
    {
        return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
    }
    static void ShmBarrier(sqlite3_file *f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file *f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
    static int Fetch(sqlite3_file *f, sqlite3_int64 o, int n, void **p)
    {
        return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    }
    static int Unfetch(sqlite3_file *f, sqlite3_int64 o, void *p)
    {
        return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    }

    static inline sqlite3_vfs *real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::atomic<int64_t> count_{0};
    static inline std::atomic<int64_t> waited_{0};
    static inline const sqlite3_io_methods methods_{3,
                                                    &Close,
                                                    &Read,
                                                    &Write,
                                                    &Truncate,
                                                    &Sync,
                                                    &FileSize,
                                                    &Lock,
                                                    &Unlock,
                                                    &CheckReservedLock,
                                                    &FileControl,
                                                    &SectorSize,
                                                    &DeviceCharacteristics,
                                                    &ShmMap,
                                                    &ShmLock,
                                                    &ShmBarrier,
                                                    &ShmUnmap,
                                                    &Fetch,
                                                    &Unfetch};
};

inline double Median(std::vector<double> times)
{
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of `commits` durable commits of one row each, in a file of
// its own in `folder`; -1 when SQLite refused.
inline double Bare_Commit_Ms(const QString &folder, int commits = 40)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("floor.db")).toUtf8();
    double result = -1.0;
    if (sqlite3_open(path.constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                     "CREATE TABLE IF NOT EXISTS Floor (Id INTEGER PRIMARY KEY, Figure REAL)",
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::vector<double> times;
        sqlite3_stmt *insert = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT INTO Floor (Figure) VALUES (?)", -1, &insert, nullptr) ==
            SQLITE_OK) {
            for (int k = 0; k < commits; ++k) {
                const auto start = std::chrono::steady_clock::now();
                sqlite3_bind_double(insert, 1, double(k));
                const int rc = sqlite3_step(insert);
                sqlite3_reset(insert);
                if (rc != SQLITE_DONE)
                    break;
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            if (int(times.size()) == commits)
                result = Median(times);
        }
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    return result;
}

// Answers every question with its first button (the "Yes" of a confirmation).
class Yes_Messages final : public Messages::Service {
public:
    void Show(const QString &, const QString &, Messages::Icon) override { ++Shown; }
    int64_t Ask(const Messages::Question &) override { return Messages::AnswerAction; }
    int Shown = 0;
};

// Teams added to the open league until it has `teams`, then the league
// loaded again as the program loads it. False when a step failed.
inline bool Add_Teams(int64_t teams)
{
    LeagueClass &league = *Global_Module::League_Info;
    const QString name = league.League_Name;
    {
        Yes_Messages yes;
        Ports::Registration<Messages::Service> answering(yes);
        while (league.Number_Teams < teams)
            if (!Succeeded(Setup_Module::Add_Team_To_League()) || yes.Shown > 0)
                return false;
    }
    return Succeeded(Setup_Module::Open_League(name)) && Global_Module::League_Info->Number_Teams == teams;
}

// The players of the player database and their rows of every season table
// repeated until there are `copies` of each, the copies numbered past the
// largest number in use. False on a database error.
inline bool Repeat_Players(int copies)
{
    Db::Database &db = *Variables_Module::BasketballDB;
    const int64_t step = db.Scalar(QStringLiteral("SELECT MAX(PlayerIndex) FROM main.Players")).toLongLong();
    QVector<std::pair<QString, QString>> tables{{QStringLiteral("Players"), QStringLiteral("PlayerIndex")}};
    Db::RecordSet seasons = db.Query(QStringLiteral(
        "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name LIKE 'bstats____' ORDER BY name"));
    for (seasons.MoveFirst(); !seasons.AtEnd(); seasons.MoveNext())
        tables.push_back({seasons.Text(0), QStringLiteral("StatIndex")});
    return Db::In_Transaction(db, [&] {
        for (const auto &[table, key] : tables) {
            if (!db.Execute(QStringLiteral("CREATE TEMP TABLE Copies AS SELECT * FROM main.") + table))
                return false;
            for (int k = 1; k < copies; ++k) {
                if (!db.Execute(QStringLiteral("UPDATE temp.Copies SET ") + key + QStringLiteral(" = ") +
                                key + QStringLiteral(" + ") + QString::number(step)) ||
                    !db.Execute(QStringLiteral("INSERT INTO main.") + table +
                                QStringLiteral(" SELECT * FROM temp.Copies")))
                    return false;
            }
            if (!db.Execute(QStringLiteral("DROP TABLE temp.Copies")))
                return false;
        }
        return true;
    });
}

} // namespace Bench
