#include "data/durability.h"

#include "app/variables_module.h"
#include "data/db/database.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <sqlite3.h>

namespace Durability {

namespace {

// Straight to SQLite, so that the connection's error flag keeps telling the
// caller about its own last statement.
bool Run(Db::Database &db, const char *sql)
{
    return db.Handle() && sqlite3_exec(db.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Restart_Log(sqlite3 *handle, const QByteArray &schema)
{
    sqlite3_stmt *read = nullptr;
    const QByteArray pragma = "PRAGMA \"" + schema + "\".user_version";
    if (sqlite3_prepare_v2(handle, pragma.constData(), -1, &read, nullptr) != SQLITE_OK)
        return;
    const bool known = sqlite3_step(read) == SQLITE_ROW;
    const QByteArray version = known ? QByteArray::number(sqlite3_column_int64(read, 0)) : QByteArray();
    sqlite3_finalize(read);
    if (known)
        sqlite3_exec(handle, QByteArray(pragma + " = " + version).constData(), nullptr, nullptr, nullptr);
}

} // namespace

Derived_Writes::Derived_Writes(Db::Database &db) : db_(db)
{
    if (db_.IsOpen() && !db_.InTransaction())
        relaxed_ = Run(db_, "PRAGMA main.synchronous = NORMAL");
}

Derived_Writes::~Derived_Writes()
{
    if (!relaxed_)
        return;
    // Whatever comes next on this file may be typed by the user.
    Run(db_, "PRAGMA main.synchronous = FULL");
    Checkpoint_When_Idle();
}

bool Take_Over_Checkpoints(Db::Database &db)
{
    return Run(db, "PRAGMA wal_autocheckpoint = 0");
}

bool Checkpoint(Db::Database &db)
{
    if (!db.IsOpen() || db.InTransaction())
        return false;
    sqlite3 *handle = db.Handle();
    QList<QByteArray> schemas;
    {
        sqlite3_stmt *list = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA database_list", -1, &list, nullptr) != SQLITE_OK)
            return false;
        while (sqlite3_step(list) == SQLITE_ROW) {
            const QByteArray name(reinterpret_cast<const char *>(sqlite3_column_text(list, 1)));
            if (name != "temp")
                schemas << name;
        }
        sqlite3_finalize(list);
    }
    bool done = true;
    for (const QByteArray &schema : schemas) {
        int logged = 0;
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(handle, schema.constData(), SQLITE_CHECKPOINT_PASSIVE, &logged,
                                      &copied) != SQLITE_OK) {
            done = false;
            continue;
        }
        // Everything copied: the next commit starts the WAL file afresh and
        // flushes its new header first. That flush is taken now, by a write
        // of the file's own version number as it stands, and not by the next
        // pick, which then costs its single flush.
        if (logged > 0 && copied == logged)
            Restart_Log(handle, schema);
    }
    return done;
}

void Checkpoint_When_Idle()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(Idle_Wait_Ms);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (Variables_Module::BasketballDB)
                Checkpoint(*Variables_Module::BasketballDB);
        });
    }
    timer->start();
}

} // namespace Durability
