// A database that another program has open, if only to read it, is never
// replaced or removed: its reader would go on reading the file moved away,
// and a writer beside it would write there, as a second copy of the program
// did, losing the picks it showed.
#include "app/port.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/league_database.h"
#include "data/league_files.h"
#include "data/league_list.h"
#include "io/backup_archives.h"
#include "io/zip_writer.h"
#include "league_test_support.h"
#include "support/child_process.h"
#include "support/idle_reader.h"
#include "support/test_support.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

using Test_Support::File_Bytes;

// The child: another program that writes a database in write-ahead log mode
// a connection at a time, as a tool run once per change does: each row is
// committed by a connection of its own, closed before the next opens. A lock
// refused is asked for again at once, so that a connection opens in any gap
// a check leaves. It says "writing" once its first row is in, stops when the
// file named second is there, and then says how many rows it committed.
int Commit_One_Connection_At_A_Time(const QStringList &arguments)
{
    int64_t committed = 0;
    while (!QFileInfo::exists(arguments.value(1))) {
        Db::Database writer;
        if (!writer.Open(arguments.value(0)))
            continue;
        sqlite3_busy_handler(
            writer.Handle(), [](void *, int tries) { return tries < 1000000 ? 1 : 0; }, nullptr);
        // Quick, to open and close as many connections as it can.
        if (writer.Execute(QStringLiteral("PRAGMA synchronous = OFF")) &&
            writer.Execute(QStringLiteral("INSERT INTO Marks DEFAULT VALUES")) && ++committed == 1)
            Test_Support::Tell_Parent(QStringLiteral("writing"));
    }
    Test_Support::Tell_Parent(QString::number(committed));
    return 0;
}

const Test_Support::Child_Registration oneAtATime("commit-one-connection-at-a-time",
                                                  Commit_One_Connection_At_A_Time);

// Reads one line the child says; empty when it ended, or kept silent for a
// minute, first.
QString Line_Of(QProcess &child)
{
    const QDeadlineTimer deadline(60000);
    while (!child.canReadLine() && child.state() != QProcess::NotRunning && !deadline.hasExpired())
        child.waitForReadyRead(int(deadline.remainingTime()));
    return QString::fromUtf8(child.readLine()).trimmed();
}

const QString Mine = QStringLiteral("Mine");

struct Case {
    const char *What;
    bool Players; // the reader holds the player database, else the league "Mine"
    std::function<Outcome()> Run;
    QString Refusal;
    std::function<void()> Put_Back; // after the work was done
};

QString Restore_Refusal(const QString &file)
{
    return QStringLiteral("This backup cannot be restored: the file \"") + file +
           QStringLiteral("\" is in use by another program. Close that program, then restore again."
                          "\n\nNothing was changed.");
}

class DatabaseInUseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        const QDir leagues(Setup_Module::Leagues_Folder());
        league_ = leagues.filePath(Mine + QStringLiteral(".rsd"));
        ASSERT_TRUE(QFile::copy(leagues.filePath(Setup_Module::Sample_League_Name), league_));
        ASSERT_TRUE(QFile::setPermissions(league_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // WAL, as the program leaves every file it has loaded a league from.
        for (const QString &file : {league_, Setup_Module::Player_Database_Path()}) {
            Db::Database db;
            ASSERT_TRUE(db.Open(file));
            ASSERT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(),
                      QStringLiteral("wal"));
        }
        archive_ = scratch_.filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        Zip_Writer writer(archive_);
        ASSERT_TRUE(writer.Add(QStringLiteral("Database/") + Setup_Module::Player_Database_Name,
                               File_Bytes(Setup_Module::Player_Database_Path())));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Mine.rsd"), File_Bytes(league_)));
        ASSERT_TRUE(writer.Close());
        // Nothing of this process holds a file open: what is refused below
        // is refused for the other program alone.
        ASSERT_TRUE(!Variables_Module::BasketballDB || !Variables_Module::BasketballDB->IsOpen());
        Test_Support::Messages().Clear();
    }

    Test_Support::TempDataDir data;
    League_Test::Fake_Controls controls;
    Ports::Registration<League_Controls> controlsInstalled{controls};
    QTemporaryDir scratch_;
    QString league_, archive_;
};

// An idle reader in another process: a restore, a rename and a delete each
// refuse, naming the file, and change nothing; with the reader gone, the
// same work is done.
TEST_F(DatabaseInUseTest, AnIdleReaderKeepsItsFileFromARestoreARenameAndADelete)
{
    const QString home = data.Home();
    const QString archive = archive_;
    const auto restore = [home, archive] { return Backup_Module::Restore_User_Data(archive, home); };
    const QString refused = QStringLiteral("The league \"Mine\" is in use by another program and cannot be ");
    const Case cases[] = {
        {"a restore over the league",
         false,
         restore,
         Restore_Refusal(QStringLiteral("Leagues/Mine.rsd")),
         {}},
        {"a restore over the player database",
         true,
         restore,
         Restore_Refusal(QStringLiteral("Database/") + Setup_Module::Player_Database_Name),
         {}},
        {"a rename", false, [] { return Setup_Module::Rename_League(Mine, QStringLiteral("Yours")); },
         refused + QStringLiteral("renamed. Close that program, then try again."),
         [] { ASSERT_EQ(Setup_Module::Rename_League(QStringLiteral("Yours"), Mine), Outcome::Done); }},
        {"a delete",
         false,
         [] { return Setup_Module::Delete_Selected_League(Mine); },
         refused + QStringLiteral("deleted. Close that program, then try again."),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Test_Support::Idle_Reader reader(c.Players ? Setup_Module::Player_Database_Path() : league_);
        ASSERT_TRUE(reader.Reading());

        const auto before = Test_Support::Folder_Digests(data.Home());
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Failed);
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{c.Refusal});
        EXPECT_EQ(Test_Support::Folder_Digests(data.Home()), before);

        reader.Kill();
        Test_Support::Messages().Clear();
        EXPECT_EQ(c.Run(), Outcome::Done) << Test_Support::Messages().Texts.join('|').toStdString();
        if (c.Put_Back)
            c.Put_Back();
    }
}

// Another program's database of marks, in write-ahead log mode, closed.
void Make_Marks(const QString &database)
{
    Db::Database db;
    ASSERT_TRUE(db.Open(database, Db::Database::Mode::ReadWriteCreate));
    ASSERT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
    ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE Marks (N INTEGER)")));
}

// A check beside another program's live writer takes none of its rows: it
// never removes a write-ahead log that the writer opened and wrote to after
// the check let the file go.
TEST(DatabaseInUseCheck, ACheckBesideALiveWriterCostsItNoCommittedRow)
{
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("Theirs.rsd"));
    const QString stop = QDir(folder.path()).filePath(QStringLiteral("stop"));
    ASSERT_NO_FATAL_FAILURE(Make_Marks(database));
    // Two of them: a connection closed while the other writer's is open
    // leaves its log for that one to fold in, and that log is lost once a
    // check has removed it.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int k = 0; k < 2; ++k) {
        writers.push_back(std::make_unique<QProcess>());
        QProcess &child = *writers.back();
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(Test_Support::Test_Program(),
                    Test_Support::Child_Arguments(QStringLiteral("commit-one-connection-at-a-time"),
                                                  {database, stop}));
        ASSERT_EQ(Line_Of(child), QStringLiteral("writing"));
    }

    QElapsedTimer checking;
    checking.start();
    while (checking.elapsed() < 1000)
        Setup_Module::League_File_In_Use(database);
    ASSERT_TRUE(QFile(stop).open(QIODevice::WriteOnly));
    int64_t committed = 0;
    for (const auto &child : writers) {
        committed += Line_Of(*child).toLongLong();
        child->waitForFinished(30000);
    }

    ASSERT_GT(committed, 1);
    Db::Database db;
    ASSERT_TRUE(db.Open(database, Db::Database::Mode::ReadOnly));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Marks")).toLongLong(), committed);
}

// The check reads no page of the file: SQLite makes no write-ahead log or
// index beside it, and the check has nothing of its own to clear away.
TEST(DatabaseInUseCheck, ACheckMakesNoFileBesideTheDatabase)
{
    QTemporaryDir folder;
    const QString database = QDir(folder.path()).filePath(QStringLiteral("Theirs.rsd"));
    ASSERT_NO_FATAL_FAILURE(Make_Marks(database));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_CREATE), 0);

    EXPECT_FALSE(Setup_Module::League_File_In_Use(database));
    char event[4096];
    EXPECT_LT(::read(watch, event, sizeof event), 0) << "a file was made in the folder";
    ::close(watch);
}

} // namespace
