// How commits of the shared connection reach the disk: derived figures skip
// the flush only outside an open transaction, and the program's own
// checkpoints copy both files' WAL back and restart the WAL files.
#include "data/db/database.h"
#include "data/durability.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DurabilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(db.Open(Path("players.db"), Db::Database::Mode::ReadWriteCreate));
        ASSERT_TRUE(db.Attach(Path("league.db"), QStringLiteral("LeagueDB")));
        for (const char *schema : {"main", "LeagueDB"}) {
            const QString s = QString::fromLatin1(schema);
            ASSERT_EQ(
                db.Scalar(QStringLiteral("PRAGMA ") + s + QStringLiteral(".journal_mode = WAL")).toString(),
                QStringLiteral("wal"));
            ASSERT_TRUE(db.Execute(QStringLiteral("PRAGMA ") + s + QStringLiteral(".synchronous = FULL")));
            ASSERT_TRUE(
                db.Execute(QStringLiteral("CREATE TABLE ") + s + QStringLiteral(".Rows (Figure REAL)")));
        }
    }
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    int64_t Synchronous(const char *schema)
    {
        return db
            .Scalar(QStringLiteral("PRAGMA ") + QString::fromLatin1(schema) + QStringLiteral(".synchronous"))
            .toLongLong();
    }
    // Rows of the file as it stands without its WAL file (a copy of it alone).
    int64_t Rows_In_File(const char *name)
    {
        const QString copy = Path("copy.db");
        QFile::remove(copy);
        if (!QFile::copy(Path(name), copy))
            return -1;
        Db::Database alone;
        if (!alone.Open(copy))
            return -1;
        return alone.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rows")).toLongLong();
    }

    QTemporaryDir dir;
    Db::Database db;
};

constexpr int64_t Normal = 1;
constexpr int64_t Full = 2;

TEST_F(DurabilityTest, DerivedWritesRelaxThePlayerDatabaseAloneAndOnlyOutsideATransaction)
{
    {
        const Durability::Derived_Writes derived(db);
        EXPECT_TRUE(derived.Relaxed());
        EXPECT_EQ(Synchronous("main"), Normal);
        EXPECT_EQ(Synchronous("LeagueDB"), Full) << "a pick in the league file stays durable";
    }
    EXPECT_EQ(Synchronous("main"), Full) << "what the user types next is flushed again";

    // An open transaction may hold the user's own input: left at FULL.
    ASSERT_TRUE(db.Begin());
    {
        const Durability::Derived_Writes derived(db);
        EXPECT_FALSE(derived.Relaxed());
        EXPECT_EQ(Synchronous("main"), Full);
    }
    ASSERT_TRUE(db.Rollback());

    // The caller's error flag still tells about the caller's statement.
    EXPECT_FALSE(db.Execute(QStringLiteral("UPDATE Missing SET Figure = 1")));
    {
        const Durability::Derived_Writes derived(db);
    }
    EXPECT_TRUE(db.Error());
}

TEST_F(DurabilityTest, CheckpointsAreTheProgramsAndRestartBothFiles)
{
    ASSERT_TRUE(Durability::Take_Over_Checkpoints(db));
    // Many more pages than SQLite's own limit (1000): none checkpointed by a commit.
    for (const char *schema : {"main", "LeagueDB"})
        ASSERT_TRUE(db.Execute(QStringLiteral("PRAGMA ") + QString::fromLatin1(schema) +
                               QStringLiteral(".synchronous = OFF")));
    Db::Statement insert = db.Prepare(QStringLiteral("INSERT INTO main.Rows VALUES (zeroblob(4000))"));
    for (int k = 0; k < 1200; ++k) {
        insert.Reset();
        ASSERT_TRUE(insert.Execute());
    }
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO LeagueDB.Rows VALUES (1), (2)")));
    EXPECT_EQ(Rows_In_File("players.db"), 0) << "every commit still in the WAL file";
    EXPECT_GT(QFile(Path("players.db-wal")).size(), 1000 * 4096);

    ASSERT_TRUE(db.Begin());
    EXPECT_FALSE(Durability::Checkpoint(db)) << "never inside a transaction";
    ASSERT_TRUE(db.Rollback());

    ASSERT_TRUE(Durability::Checkpoint(db));
    EXPECT_EQ(Rows_In_File("players.db"), 1200);
    EXPECT_EQ(Rows_In_File("league.db"), 2);
    // Each WAL file starts afresh: it holds the one page of the restart, so
    // the next commit writes from its start without a header of its own.
    for (const char *schema : {"main", "LeagueDB"}) {
        const Db::RecordSet log = db.Query(QStringLiteral("PRAGMA ") + QString::fromLatin1(schema) +
                                           QStringLiteral(".wal_checkpoint"));
        ASSERT_FALSE(log.IsEmpty());
        EXPECT_EQ(log.Int(1), 1) << schema;
    }
    EXPECT_TRUE(db.Execute(QStringLiteral("INSERT INTO main.Rows VALUES (1)")));
}

} // namespace
