// A restore stopped at any moment, as a kill or a power cut stops it: the next
// start completes or undoes it whole. Also the restore's refusals that need the
// data folder's own state (a database in use, a failed undo) and the backup
// writer's own limits.
#include "support/test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/db/database.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/restore_journal.h"
#include "io/zip_writer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Text_Of(const QStringList &texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

const QString Undone_Text =
    QStringLiteral("A restore was interrupted; your data was put back as it was before it.");
const QString Completed_Text = QStringLiteral("A restore was interrupted; it was completed.");
const QString Failed_Undo_Ending =
    QStringLiteral("\"; the program tries again at its next start and copies nothing over them. Until it is "
                   "started again, the program does not open or change the leagues or the player database.");
const QString Held_Text =
    QStringLiteral("A restore could not put back all of your earlier files. Until the program is started "
                   "again it does not open or change the leagues or the player database: close it and "
                   "start it again.");

QString Kept_Text(const QString &scratch, const QString &reason = QString())
{
    return QStringLiteral("A restore was interrupted and could neither be completed nor undone. Your "
                          "earlier files are kept in the folder \"") +
           QDir::toNativeSeparators(scratch) + QStringLiteral("\"; nothing was copied over them.") +
           (reason.isEmpty() ? QString() : QStringLiteral(" Nothing in it was touched: ") + reason + '.');
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write_Bytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QStringList Scratch_Folders(const QString &home)
{
    return QDir(home).entryList({Restore_Journal::Scratch_Prefix + QLatin1Char('*')},
                                QDir::Dirs | QDir::Hidden);
}

// The marker each database of the test carries: the first player's notes, or
// the player drafted with a league's first pick.
const char *const Player_Marker =
    "SELECT NOTES FROM Players WHERE PlayerIndex = (SELECT MIN(PlayerIndex) FROM Players)";
const char *const League_Marker = "SELECT Player_Index FROM Rosters WHERE Overall = 1";

QString Marker(const QString &path, const char *query)
{
    Db::Database db;
    if (!QFileInfo(path).isFile() || !db.Open(path, Db::Database::Mode::ReadWrite))
        return QStringLiteral("(no database)");
    if (db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
        return QStringLiteral("(damaged)");
    return db.Scalar(QString::fromLatin1(query)).toString();
}

// Sets a database's marker so that the change still sits in its -wal file, as
// the newest picks of a league in use do: the change is made and the pair
// copied aside while the connection is open (its close would fold the log
// into the file), then put back in place.
void Change_In_Wal(const QString &path, const QString &statement)
{
    QTemporaryDir aside;
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadWrite));
        ASSERT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(), QStringLiteral("wal"));
        ASSERT_TRUE(db.Execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        ASSERT_TRUE(db.Execute(statement)) << statement.toStdString();
        ASSERT_TRUE(QFile::copy(path, aside.filePath(QStringLiteral("db"))));
        ASSERT_TRUE(QFile::copy(path + QStringLiteral("-wal"), aside.filePath(QStringLiteral("db-wal"))));
    }
    for (const char *ending : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(ending));
    ASSERT_TRUE(QFile::copy(aside.filePath(QStringLiteral("db")), path));
    ASSERT_TRUE(QFile::copy(aside.filePath(QStringLiteral("db-wal")), path + QStringLiteral("-wal")));
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
}

// The bytes of a copy of a database with a statement run on it.
QByteArray Changed_Copy(const QString &from, const QString &statement)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("copy.rsd"));
    EXPECT_TRUE(QFile::copy(from, path));
    {
        Db::Database db;
        EXPECT_TRUE(db.Open(path, Db::Database::Mode::ReadWrite));
        EXPECT_TRUE(db.Execute(statement));
    }
    return Bytes(path);
}

class RestoreJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        // The archive: every file with the "new" markers.
        new_players_ = Changed_Copy(Players(), Set_Notes(QStringLiteral("restored")));
        new_league_ = Changed_Copy(League(QStringLiteral("Sample.rsd")), Set_Pick(77777));
        archive_ = QDir(Folder("Backup")).filePath(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        Zip_Writer writer(archive_);
        ASSERT_TRUE(
            writer.Add(QStringLiteral("Database/") + Setup_Module::Player_Database_Name, new_players_));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), new_league_));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Second.rsd"), new_league_));
        ASSERT_TRUE(writer.Close());
        // The data folder: the player database and two leagues whose newest
        // changes ("old" markers) still sit in their -wal files.
        ASSERT_TRUE(QFile::copy(League(QStringLiteral("Sample.rsd")), League(QStringLiteral("Second.rsd"))));
        Change_In_Wal(Players(), Set_Notes(QStringLiteral("kept")));
        Change_In_Wal(League(QStringLiteral("Sample.rsd")), Set_Pick(11111));
        Change_In_Wal(League(QStringLiteral("Second.rsd")), Set_Pick(11111));
        pristine_ = Files_Of_Data();
        // Reading the markers folds the -wal files into the files: put them back as they were.
        ASSERT_TRUE(Side_Is(Old_Side()));
        Put_Back(pristine_);
    }

    static QString Set_Notes(const QString &notes)
    {
        return QStringLiteral("UPDATE Players SET NOTES = '") + notes +
               QStringLiteral("' WHERE PlayerIndex = (SELECT MIN(PlayerIndex) FROM Players)");
    }
    static QString Set_Pick(int player)
    {
        return QStringLiteral("UPDATE Rosters SET Player_Index = ") + QString::number(player) +
               QStringLiteral(" WHERE Overall = 1");
    }

    QString Folder(const char *name) const { return QDir(data_.Home()).filePath(QLatin1String(name)); }
    QString League(const QString &name) const { return QDir(Folder("Leagues")).filePath(name); }
    QString Players() const { return QDir(Folder("Database")).filePath(Setup_Module::Player_Database_Name); }

    using Side = std::array<QString, 3>;
    static Side Old_Side()
    {
        return {QStringLiteral("kept"), QStringLiteral("11111"), QStringLiteral("11111")};
    }
    static Side New_Side()
    {
        return {QStringLiteral("restored"), QStringLiteral("77777"), QStringLiteral("77777")};
    }
    Side Current_Side() const
    {
        return {Marker(Players(), Player_Marker), Marker(League(QStringLiteral("Sample.rsd")), League_Marker),
                Marker(League(QStringLiteral("Second.rsd")), League_Marker)};
    }
    bool Side_Is(const Side &side) const { return Current_Side() == side; }

    // The player database's and the leagues' files, journal files included.
    QMap<QString, QByteArray> Files_Of_Data() const
    {
        QMap<QString, QByteArray> files;
        for (const char *folder : {"Database", "Leagues"}) {
            QDirIterator it(Folder(folder), QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.contains(QLatin1String("Settings.rsd")))
                    files.insert(QDir(data_.Home()).relativeFilePath(path), Bytes(path));
            }
        }
        return files;
    }
    void Put_Back(const QMap<QString, QByteArray> &files) const
    {
        for (const QString &scratch : Scratch_Folders(data_.Home()))
            QDir(QDir(data_.Home()).filePath(scratch)).removeRecursively();
        for (const QString &path : Files_Of_Data().keys())
            QFile::remove(QDir(data_.Home()).filePath(path));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            ASSERT_TRUE(Write_Bytes(QDir(data_.Home()).filePath(it.key()), it.value()));
    }

    // Runs the restore in a child process that stops dead right after its
    // file step `step`, as a kill would: no destructor, no clean-up. True
    // when the restore reached that step.
    bool Restore_Stopped_At(int step) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            Restore_Journal::After_Step = [step](int taken) {
                if (taken == step)
                    ::_exit(42);
            };
            Backup_Module::Restore_User_Data(archive_, data_.Home());
            ::_exit(0);
        }
        int status = 0;
        for (int waited = 0; ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
            if (waited > 600) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                ADD_FAILURE() << "the restore did not stop";
                return false;
            }
            ::usleep(100000);
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 42;
    }

    // The start as the program makes it, up to the data folder's check.
    QStringList Start() const
    {
        Test_Support::Messages().Clear();
        Setup_Module::Check_Folder_Structure();
        return Test_Support::Messages().Texts;
    }

    Test_Support::TempDataDir data_;
    QString archive_;
    QByteArray new_players_, new_league_;
    QMap<QString, QByteArray> pristine_;
};

// Stopped after each of its file steps in turn, the restore is completed or
// undone at the next start as one set: never a mixture, never a factory copy
// where a user's file was moved aside, never a -wal file read into another
// database, and no scratch folder left.
TEST_F(RestoreJournalTest, AStopAfterAnyStepIsCompletedOrUndoneWholeAtTheNextStart)
{
    int step = 1;
    bool saw_old = false, saw_new = false;
    for (; Restore_Stopped_At(step); ++step) {
        const QStringList said = Start();
        const Side side = Current_Side();
        if (side == Old_Side()) {
            saw_old = true;
            // Stopped after its journal and before its first move, the
            // restore had changed nothing: nothing to say.
            EXPECT_EQ(Text_Of(said), Text_Of(step == 1 ? QStringList() : QStringList{Undone_Text}))
                << "stopped after step " << step;
        } else if (side == New_Side()) {
            saw_new = true;
            // Stopped once its clean-up began the restore had finished: nothing to say.
            if (!said.isEmpty()) {
                EXPECT_EQ(Text_Of(said), Text_Of(QStringList{Completed_Text}))
                    << "stopped after step " << step;
            }
        } else {
            ADD_FAILURE() << "stopped after step " << step << ": " << side[0].toStdString() << ", "
                          << side[1].toStdString() << ", " << side[2].toStdString();
        }
        EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty()) << "stopped after step " << step;
        Put_Back(pristine_);
    }
    // The journal, three files each moved aside with its -wal and replaced,
    // the end mark and the clean-up.
    EXPECT_GE(step, 12);
    EXPECT_TRUE(saw_old);
    EXPECT_TRUE(saw_new);

    // Not stopped, the restore ends restored with nothing left over.
    Test_Support::Messages().Clear();
    ASSERT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Done);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
    EXPECT_TRUE(Side_Is(New_Side()));
    EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("Sample.rsd-wal"))));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
    EXPECT_TRUE(Start().isEmpty());
}

// A start without an interrupted restore says nothing and changes nothing.
TEST_F(RestoreJournalTest, AStartWithoutAnInterruptedRestoreChangesNothing)
{
    const auto before = Test_Support::Folder_Digests(data_.Home());
    EXPECT_TRUE(Start().isEmpty());
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
}

// A step that fails part way (a file appeared where the restore must make a
// folder) puts back every file moved before it, and leaves the stranger's file.
TEST_F(RestoreJournalTest, AFailedStepPutsEveryFileBack)
{
    const QString path = QDir(Folder("Backup")).filePath(QStringLiteral("2021__12-05-21__09.07.05__U.zip"));
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(
            writer.Add(QStringLiteral("Database/") + Setup_Module::Player_Database_Name, new_players_));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), new_league_));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sub/notes.txt"), "notes"));
        ASSERT_TRUE(writer.Close());
    }
    const auto before = Test_Support::Folder_Digests(data_.Home());
    // Steps: the journal, then three for each database (it and its -wal
    // aside, the new one in); the folder "Sub" comes next.
    Restore_Journal::After_Step = [&](int taken) {
        if (taken == 7)
            Write_Bytes(League(QStringLiteral("Sub")), "someone else's");
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    Restore_Journal::After_Step = nullptr;
    EXPECT_EQ(
        Text_Of(Test_Support::Messages().Texts),
        Text_Of(QStringList{QStringLiteral("This backup cannot be restored: the folder \"Leagues/Sub\" could "
                                           "not be made: another file stands in its place.\n\nNothing was "
                                           "changed.")}));
    QFile::remove(League(QStringLiteral("Sub")));
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
    EXPECT_TRUE(Side_Is(Old_Side()));
}

// A failure whose undo cannot put a file back names the folder that holds
// the user's files and keeps its journal; the next start tries again, copies
// no factory file into the gap while it cannot, and puts everything back
// once it can.
TEST_F(RestoreJournalTest, AFailedUndoNamesTheFolderAndTheNextStartFinishesIt)
{
    QString scratch;
    const QString sample_aside = QStringLiteral("/old/Leagues/Sample.rsd");
    // Steps: the journal; the player database and its -wal aside and the new
    // one in; then Sample.rsd aside (5) and its -wal aside (6).
    Restore_Journal::After_Step = [&](int taken) {
        if (taken != 5)
            return;
        scratch = QDir(data_.Home()).filePath(Scratch_Folders(data_.Home()).value(0));
        // Sample.rsd's original is lost from the scratch folder, and a file
        // blocks the next move, so the undo cannot bring Sample.rsd back.
        QFile::remove(scratch + sample_aside);
        Write_Bytes(scratch + sample_aside + QStringLiteral("-wal"), "in the way");
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    Restore_Journal::After_Step = nullptr;
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
    EXPECT_EQ(Test_Support::Messages().Texts[0],
              QStringLiteral("The restore failed: the file \"Leagues/Sample.rsd-wal\" could not be replaced: "
                             "another file stands in its place.\n\nYour earlier files could not all be put "
                             "back. They are kept in the folder \"") +
                  QDir::toNativeSeparators(scratch) + Failed_Undo_Ending);

    // The next start still cannot: it says so, and no factory league fills the gap.
    EXPECT_EQ(Text_Of(Start()),
              Text_Of(QStringList{QStringLiteral("A restore was interrupted and could neither be completed "
                                                 "nor undone. Your earlier files are kept in the folder \"") +
                                  QDir::toNativeSeparators(scratch) +
                                  QStringLiteral("\"; nothing was copied over them.")}));
    EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("Sample.rsd"))));
    EXPECT_TRUE(QFileInfo(scratch).isDir());

    // Once the original is found again, the start puts everything back.
    ASSERT_TRUE(Write_Bytes(scratch + sample_aside, pristine_.value(QStringLiteral("Leagues/Sample.rsd"))));
    QFile::remove(scratch + sample_aside + QStringLiteral("-wal"));
    EXPECT_EQ(Text_Of(Start()), Text_Of(QStringList{Undone_Text}));
    EXPECT_TRUE(Side_Is(Old_Side()));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

// A scratch folder whose journal has no end mark is never emptied: its "old/"
// may hold the only copy of a user's file.
TEST_F(RestoreJournalTest, AJournalWithoutItsEndMarkKeepsItsFolder)
{
    const QString scratch = QDir(data_.Home()).filePath(QStringLiteral(".restore-Kept01"));
    ASSERT_TRUE(Write_Bytes(scratch + QStringLiteral("/journal"), "quellix restore journal 1\nend\n"));
    ASSERT_TRUE(Write_Bytes(scratch + QStringLiteral("/old/Leagues/Mine.rsd"), "the user's league"));
    EXPECT_FALSE(Restore_Journal::Remove_Scratch(scratch));
    EXPECT_EQ(Bytes(scratch + QStringLiteral("/old/Leagues/Mine.rsd")), QByteArray("the user's league"));
}

// A league another program holds open (its write lock taken) is not
// replaced: its later commits would go into a file the restore took away.
TEST_F(RestoreJournalTest, ADatabaseInUseIsRefusedByName)
{
    Db::Database other;
    ASSERT_TRUE(other.Open(League(QStringLiteral("Second.rsd")), Db::Database::Mode::ReadWrite));
    ASSERT_TRUE(other.Begin(true));
    const auto before = Test_Support::Folder_Digests(data_.Home());
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Text_Of(Test_Support::Messages().Texts),
              Text_Of(QStringList{
                  QStringLiteral("This backup cannot be restored: the file \"Leagues/Second.rsd\" is in "
                                 "use by another program. Close that program, then restore "
                                 "again.\n\nNothing was changed.")}));
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
    other.Rollback();
}

// An older version of the program left the originals in "old/" without a
// journal: each whose place is empty goes back with its -wal, instead of a
// factory copy taking its place or the league vanishing from the list.
TEST_F(RestoreJournalTest, AScratchFolderWithoutAJournalGivesItsOriginalsBack)
{
    const QString old = QDir(data_.Home()).filePath(QStringLiteral(".restore-AbC123/old/"));
    const QString players = QStringLiteral("Database/") + Setup_Module::Player_Database_Name;
    for (const QString &file :
         QStringList{QStringLiteral("Leagues/Second.rsd"), QStringLiteral("Leagues/Second.rsd-wal"), players,
                     players + QStringLiteral("-wal")}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(old + file).absolutePath()));
        ASSERT_TRUE(QFile::rename(QDir(data_.Home()).filePath(file), old + file));
    }
    EXPECT_EQ(Text_Of(Start()), Text_Of(QStringList{Undone_Text}));
    EXPECT_TRUE(Side_Is(Old_Side()));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

// The archive's directory alone refuses it before the league in use is closed.
TEST_F(RestoreJournalTest, ARestoreThatCannotStartIsRefusedFromItsDirectory)
{
    EXPECT_TRUE(Backup_Module::Restore_Can_Start(archive_, data_.Home()));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
    EXPECT_FALSE(Backup_Module::Restore_Can_Start(archive_ + QStringLiteral(".gone"), data_.Home()));
    EXPECT_FALSE(Backup_Module::Restore_Can_Start(Players(), data_.Home()));
    EXPECT_EQ(Text_Of(Test_Support::Messages().Texts),
              Text_Of(QStringList(
                  {QStringLiteral("This backup cannot be restored: the file "
                                  "\"2021__12-05-21__09.07.03__U.zip.gone\" is no longer in the backup "
                                  "folder.\n\nNothing was changed."),
                   QStringLiteral("This backup cannot be restored: the file is not a readable zip "
                                  "archive.\n\nNothing was changed.")})));
    EXPECT_TRUE(Side_Is(Old_Side()));
}

// An entry packed with a password is not damaged: the message says what it is.
TEST_F(RestoreJournalTest, AnEncryptedEntryIsCalledEncrypted)
{
    const QString path = QDir(Folder("Backup")).filePath(QStringLiteral("2021__12-05-21__09.07.04__U.zip"));
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), new_league_, "secret"));
        ASSERT_TRUE(writer.Close());
    }
    const auto before = Test_Support::Folder_Digests(data_.Home());
    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Text_Of(Test_Support::Messages().Texts),
              Text_Of(QStringList{
                  QStringLiteral("This backup cannot be restored: the entry \"Leagues/Sample.rsd\" is "
                                 "encrypted.\n\nNothing was changed.")}));
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
}

// The backup writer refuses, before it writes anything, an archive that its
// own restore would refuse.
TEST_F(RestoreJournalTest, TheBackupWriterRefusesWhatItsRestoreWould)
{
    struct Case {
        const char *What;
        std::function<void()> Prepare;
        QString Says;
    };
    const QString big = League(QStringLiteral("Films/big.mp4"));
    const std::vector<Case> cases{
        {"one file over the limit of one entry",
         [&] {
             QDir().mkpath(QFileInfo(big).absolutePath());
             QFile file(big);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(int64_t(65) << 20)); // sparse: nothing is written
         },
         QStringLiteral("the file \"Leagues/Films/big.mp4\" is larger than 64 MB, which a restore does not "
                        "take.")},
        {"files over the total",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 QFile file(League(QStringLiteral("Films/part%1.mp4").arg(i)));
                 QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 ASSERT_TRUE(file.resize(int64_t(60) << 20));
             }
         },
         QStringLiteral("its files together are larger than 256 MB, which a restore does not take.")},
        {"more files than entries",
         [&] {
             for (int i = 0; i < 5000; ++i)
                 ASSERT_TRUE(Write_Bytes(League(QStringLiteral("Notes/%1.txt").arg(i)), "n"));
         },
         QStringLiteral("the data folder holds 5003 files, and a restore takes at most 5000.")},
    };
    for (const Case &c : cases) {
        QDir(League(QStringLiteral("Films"))).removeRecursively();
        QDir(League(QStringLiteral("Notes"))).removeRecursively();
        c.Prepare();
        const QStringList archives = QDir(Folder("Backup")).entryList(QDir::Files);
        Test_Support::Messages().Clear();
        EXPECT_TRUE(Backup_Module::Backup_User_Data(1).isEmpty()) << c.What;
        EXPECT_EQ(Text_Of(Test_Support::Messages().Texts),
                  Text_Of(QStringList{QStringLiteral("This backup cannot be made: ") + c.Says +
                                      QStringLiteral("\n\nNothing was written.")}))
            << c.What;
        EXPECT_EQ(QDir(Folder("Backup")).entryList(QDir::Files), archives) << c.What;
    }
}

// What a folder holds, links and special files told as such, never followed.
std::map<QString, QByteArray> Tree_Of(const QString &folder)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        QByteArray &what = tree[QDir(folder).relativeFilePath(path)];
        if (S_ISLNK(info.st_mode))
            what = "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        else if (S_ISREG(info.st_mode) && info.st_size > (1 << 20))
            what = "size " + QByteArray::number(qint64(info.st_size)) + " time " +
                   QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
                   QByteArray::number(qint64(info.st_mtim.tv_nsec));
        else if (S_ISREG(info.st_mode))
            what = QCryptographicHash::hash(Bytes(path), QCryptographicHash::Sha256).toHex();
        else
            what = S_ISDIR(info.st_mode) ? "folder" : "special";
    }
    return tree;
}

// The start run in a child process, which is killed when it has not ended
// within ten seconds (nothing then); otherwise the messages it showed.
std::optional<QStringList> Start_In_Child(const QString &home)
{
    const QString said = QDir(home).filePath(QStringLiteral("../said.txt"));
    QFile::remove(said);
    const pid_t child = ::fork();
    if (child == 0) {
        Test_Support::Messages().Clear();
        Setup_Module::Check_Folder_Structure();
        Write_Bytes(said, Test_Support::Messages().Texts.join(QLatin1Char('\x1e')).toUtf8());
        ::_exit(0);
    }
    int status = 0;
    for (int waited = 0; ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited > 100) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        ::usleep(100000);
    }
    const QString text = QString::fromUtf8(Bytes(said));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\x1e'));
}

// A start while a restore runs, here paused after its last move and before
// its end mark, leaves the restore's folder alone: the restore then ends
// with every file restored and nothing lost.
TEST_F(RestoreJournalTest, AStartDuringALiveRestoreLeavesItAlone)
{
    int paused[2], resume[2];
    ASSERT_EQ(::pipe(paused), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const QString home = data_.Home();
    const pid_t child = ::fork();
    if (child == 0) {
        bool waited = false;
        Restore_Journal::After_Step = [&](int) {
            const QString scratch = QDir(home).filePath(Scratch_Folders(home).value(0));
            QDirIterator left(scratch + QStringLiteral("/new"), QDir::Files, QDirIterator::Subdirectories);
            if (waited || left.hasNext() || QFileInfo::exists(scratch + QStringLiteral("/done")))
                return;
            waited = true;
            char byte = 0;
            if (::write(paused[1], "p", 1) != 1 || ::read(resume[0], &byte, 1) != 1)
                ::_exit(3);
        };
        const Outcome done = Backup_Module::Restore_User_Data(archive_, home);
        ::_exit(waited && done == Outcome::Done ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(paused[0], &byte, 1), 1);
    const QStringList scratch = Scratch_Folders(home);
    ASSERT_EQ(scratch.size(), 1);
    const auto before = Tree_Of(home);
    EXPECT_EQ(Text_Of(Start()),
              Text_Of(QStringList{QStringLiteral("A restore is under way in another copy of the program; its "
                                                 "folder \"") +
                                  QDir::toNativeSeparators(QDir(home).filePath(scratch[0])) +
                                  QStringLiteral("\" was left alone.")}));
    EXPECT_EQ(Tree_Of(home), before);
    ASSERT_EQ(::write(resume[1], "r", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {paused[0], paused[1], resume[0], resume[1]})
        ::close(fd);
    EXPECT_TRUE(Side_Is(New_Side()));
    EXPECT_TRUE(Scratch_Folders(home).isEmpty());
    EXPECT_TRUE(Start().isEmpty());
}

// After an undo that failed the data folder is held: no league is opened and
// no restore starts. Work that went into a restored file all the same (here
// the player database, which the failed undo left in place) is kept by the
// next start, and the file it had replaced goes beside it; both are named.
TEST_F(RestoreJournalTest, WorkAfterAFailedUndoIsKeptByTheNextStart)
{
    const QString players = Players();
    QString scratch;
    bool undoing = false;
    Restore_Journal::Inject_Failure = [&](const char *operation, const QString &path) {
        if (scratch.isEmpty() && !Scratch_Folders(data_.Home()).isEmpty())
            scratch = QDir(data_.Home()).filePath(Scratch_Folders(data_.Home()).value(0));
        if (QLatin1String(operation) != QLatin1String("rename"))
            return 0;
        // Sample.rsd's -wal cannot be moved aside, and then the restored
        // player database cannot be moved back out of its place.
        if (path == League(QStringLiteral("Sample.rsd-wal")) && !undoing) {
            undoing = true;
            return EIO;
        }
        return undoing && path == players ? EIO : 0;
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    Restore_Journal::Inject_Failure = nullptr;
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
    EXPECT_EQ(
        Test_Support::Messages().Texts[0],
        QStringLiteral("The restore failed: the file \"Leagues/Sample.rsd-wal\" could not be replaced: ") +
            Restore_Journal::Reason_Of(EIO) +
            QStringLiteral(".\n\nYour earlier files could not all be put back. They are kept in the "
                           "folder \"") +
            QDir::toNativeSeparators(scratch) + Failed_Undo_Ending);

    // Held: nothing opens the databases, no second restore starts.
    Test_Support::Messages().Clear();
    EXPECT_EQ(Setup_Module::Setup_Databases(QStringLiteral("Sample")), Outcome::Failed);
    EXPECT_FALSE(Variables_Module::BasketballDB && Variables_Module::BasketballDB->IsOpen());
    EXPECT_FALSE(Backup_Module::Restore_Can_Start(archive_, data_.Home()));
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Text_Of(Test_Support::Messages().Texts), Text_Of({Held_Text, Held_Text, Held_Text}));

    // Work written into the restored player database all the same, then a
    // new start (the hold belongs to the program that failed).
    EXPECT_EQ(Marker(players, Player_Marker), QStringLiteral("restored"));
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(players, Db::Database::Mode::ReadWrite));
        ASSERT_TRUE(db.Execute(Set_Notes(QStringLiteral("work"))));
    }
    Restore_Journal::Hold_Data(false);
    const QString earlier =
        QStringLiteral("Database/") + QFileInfo(Setup_Module::Player_Database_Name).completeBaseName() +
        QStringLiteral(" (before restore ") +
        QFileInfo(scratch).fileName().mid(Restore_Journal::Scratch_Prefix.size()) + QStringLiteral(").rsd");
    EXPECT_EQ(Text_Of(Start()),
              Text_Of(QStringList{
                  QStringLiteral("A restore was interrupted; your data was put back as it was before it, "
                                 "except for the files changed since the restore put them in place, which "
                                 "were left as they are: \"Database/") +
                  Setup_Module::Player_Database_Name +
                  QStringLiteral("\" (the file it had replaced is kept as \"") + earlier +
                  QStringLiteral("\").")}));
    EXPECT_EQ(Marker(players, Player_Marker), QStringLiteral("work"));
    EXPECT_EQ(Marker(QDir(data_.Home()).filePath(earlier), Player_Marker), QStringLiteral("kept"));
    EXPECT_EQ(Marker(League(QStringLiteral("Sample.rsd")), League_Marker), QStringLiteral("11111"));
    EXPECT_EQ(Marker(League(QStringLiteral("Second.rsd")), League_Marker), QStringLiteral("11111"));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

// The end mark is renamed in but its folder cannot be flushed, and the undo
// then cannot move Sample.rsd back: no end mark is left to make the next
// start delete the originals, and the folder the message names holds them.
TEST_F(RestoreJournalTest, AFailedCommitLeavesNoEndMarkAndKeepsTheOriginals)
{
    QString scratch;
    Restore_Journal::Inject_Failure = [&](const char *operation, const QString &path) {
        const QString name = QFileInfo(path).fileName();
        if (QLatin1String(operation) == QLatin1String("sync") &&
            name.startsWith(Restore_Journal::Scratch_Prefix) &&
            QFileInfo::exists(path + QStringLiteral("/done"))) {
            scratch = path;
            return EIO;
        }
        if (QLatin1String(operation) == QLatin1String("rename") && !scratch.isEmpty() &&
            path == scratch + QStringLiteral("/old/Leagues/Sample.rsd"))
            return EIO;
        return 0;
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    Restore_Journal::Inject_Failure = nullptr;
    ASSERT_FALSE(scratch.isEmpty());
    EXPECT_EQ(
        Text_Of(Test_Support::Messages().Texts),
        Text_Of(QStringList{QStringLiteral("The restore failed: the restored files could not be written "
                                           "to the disk: ") +
                            Restore_Journal::Reason_Of(EIO) +
                            QStringLiteral(".\n\nYour earlier files could not all be put back. They are "
                                           "kept in the folder \"") +
                            QDir::toNativeSeparators(scratch) + Failed_Undo_Ending}));
    EXPECT_FALSE(QFileInfo::exists(scratch + QStringLiteral("/done")));
    EXPECT_EQ(Bytes(scratch + QStringLiteral("/old/Leagues/Sample.rsd")),
              pristine_.value(QStringLiteral("Leagues/Sample.rsd")));

    Restore_Journal::Hold_Data(false);
    EXPECT_EQ(Text_Of(Start()), Text_Of(QStringList{Undone_Text}));
    EXPECT_TRUE(Side_Is(Old_Side()));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

// A scratch folder that someone else made or changed is trusted with
// nothing: refused whole and named, nothing moved inside or outside the data
// folder, no factory copy, and the start ends at once.
TEST_F(RestoreJournalTest, AHostileScratchFolderIsRefusedWhole)
{
    QTemporaryDir outside;
    const QString sentinel = outside.filePath(QStringLiteral("sentinel"));
    ASSERT_TRUE(Write_Bytes(sentinel + QStringLiteral("/Leagues/Stranger.rsd"),
                            pristine_.value(QStringLiteral("Leagues/Sample.rsd"))));
    ASSERT_TRUE(Write_Bytes(sentinel + QStringLiteral("/f.txt"), "outside"));
    ASSERT_TRUE(QDir().mkpath(sentinel + QStringLiteral("/Sub")));
    const QString home = data_.Home();
    const QString s1 = QStringLiteral(".restore-Host01"), s2 = QStringLiteral(".restore-Host02");
    const auto journal = [&](const QString &scratch, const QByteArray &lines) {
        ASSERT_TRUE(Write_Bytes(QDir(home).filePath(scratch + QStringLiteral("/journal")),
                                "quellix restore journal 2\n" + lines + "end\n"));
    };
    const auto link = [&](const QString &target, const QString &at) {
        QDir().mkpath(QFileInfo(QDir(home).filePath(at)).absolutePath());
        ASSERT_TRUE(QFile::link(target, QDir(home).filePath(at)));
    };
    const QString through_link = QStringLiteral("a path it names runs through a link");
    const QString not_file = QStringLiteral("its journal is not a regular file");
    struct Case {
        const char *What;
        std::function<void()> Prepare;
        std::vector<std::pair<QString, QString>> Kept; // folder, reason
    };
    const std::vector<Case> cases{
        {"\"old\" a link outside",
         [&] {
             link(sentinel, s1 + QStringLiteral("/old"));
             journal(s1, "M\tLeagues/Stranger.rsd\t.restore-Host01/old/Leagues/Stranger.rsd\n");
         },
         {{s1, through_link}}},
        {"\"old\" a link outside, no journal",
         [&] { link(sentinel, s1 + QStringLiteral("/old")); },
         {{s1, through_link}}},
        {"\"new\" a link outside",
         [&] {
             link(sentinel, s1 + QStringLiteral("/new"));
             journal(s1, "M\t.restore-Host01/new/Leagues/Sample.rsd\tLeagues/Sample.rsd\n");
         },
         {{s1, through_link}}},
        {"steps through Leagues/lnk",
         [&] {
             link(sentinel, QStringLiteral("Leagues/lnk"));
             ASSERT_TRUE(
                 Write_Bytes(QDir(home).filePath(s1 + QStringLiteral("/old/Leagues/lnk/g.txt")), "g"));
             journal(s1, "D\tLeagues/lnk/Sub\nM\tLeagues/lnk/g.txt\t.restore-Host01/old/Leagues/lnk/g.txt\n"
                         "M\tLeagues/lnk/f.txt\t.restore-Host01/old/Leagues/lnk/f.txt\n");
         },
         {{s1, through_link}}},
        {"two journals naming one file",
         [&] {
             journal(s1, "M\tLeagues/Sample.rsd\t.restore-Host01/old/Leagues/Sample.rsd\n");
             journal(s2, "M\t.restore-Host02/new/Leagues/Sample.rsd\tLeagues/Sample.rsd\n");
         },
         {{s1, QStringLiteral("the journal of another restore names the same files")},
          {s2, QStringLiteral("the journal of another restore names the same files")}}},
        {"a move outside its own folder",
         [&] { journal(s1, "M\tLeagues/Sample.rsd\t.restore-Host02/old/Leagues/Sample.rsd\n"); },
         {{s1, QStringLiteral("its journal is not one this program wrote")}}},
        {"a named pipe journal",
         [&] {
             QDir().mkpath(QDir(home).filePath(s1));
             ASSERT_EQ(
                 ::mkfifo(QFile::encodeName(QDir(home).filePath(s1 + QStringLiteral("/journal"))), 0600), 0);
         },
         {{s1, not_file}}},
        {"a journal linked to /dev/zero",
         [&] { link(QStringLiteral("/dev/zero"), s1 + QStringLiteral("/journal")); },
         {{s1, not_file}}},
        {"a huge journal",
         [&] {
             journal(s1, "M\tLeagues/Sample.rsd\t.restore-Host01/old/Leagues/Sample.rsd\n");
             QFile file(QDir(home).filePath(s1 + QStringLiteral("/journal")));
             ASSERT_TRUE(file.resize(int64_t(1) << 30)); // sparse: nothing is written
         },
         {{s1, QStringLiteral("its journal is larger than any restore writes")}}},
    };
    const auto outside_before = Tree_Of(sentinel);
    for (const Case &c : cases) {
        Put_Back(pristine_);
        QFile::remove(League(QStringLiteral("lnk")));
        c.Prepare();
        const auto before = Tree_Of(home);
        const std::optional<QStringList> said = Start_In_Child(home);
        ASSERT_TRUE(said.has_value()) << c.What << ": the start did not end";
        QStringList expected;
        for (const auto &[folder, reason] : c.Kept)
            expected << Kept_Text(QDir(home).filePath(folder), reason);
        EXPECT_EQ(Text_Of(*said), Text_Of({expected.join(QStringLiteral("\n\n"))})) << c.What;
        EXPECT_EQ(Tree_Of(home), before) << c.What;
        EXPECT_EQ(Tree_Of(sentinel), outside_before) << c.What;
    }
    QFile::remove(League(QStringLiteral("lnk")));
}

// A journal that names a path deeper or longer than a restore's, and one
// whose moved file is itself a link, are refused whole and named: nothing is
// walked, nothing moved. A deep journal is refused as fast as a small one.
TEST_F(RestoreJournalTest, DeepJournalsAndLinkedFilesAreRefusedWhole)
{
    QTemporaryDir outside;
    const QString sentinel = outside.filePath(QStringLiteral("sentinel.rsd"));
    ASSERT_TRUE(Write_Bytes(sentinel, pristine_.value(QStringLiteral("Leagues/Sample.rsd"))));
    const QString home = data_.Home();
    const QString s1 = QStringLiteral(".restore-Deep01");
    const auto journal = [&](const QByteArray &lines) {
        ASSERT_TRUE(Write_Bytes(QDir(home).filePath(s1 + QStringLiteral("/journal")),
                                "quellix restore journal 2\n" + lines + "end\n"));
    };
    const auto deep = [](int parts) -> QByteArray {
        return QByteArray("Leagues/") + QByteArray("d/").repeated(parts - 2) + "x.rsd";
    };
    const auto linked = [&] {
        const QString at = QDir(home).filePath(s1 + QStringLiteral("/old/Leagues/Evil.rsd"));
        QDir().mkpath(QFileInfo(at).absolutePath());
        ASSERT_TRUE(QFile::link(sentinel, at));
    };
    const QString too_deep = QStringLiteral("a path it names is deeper or longer than any restore writes");
    const QString through_link = QStringLiteral("a path it names runs through a link");
    struct Case {
        const char *What;
        std::function<void()> Prepare;
        QString Reason;
    };
    const std::vector<Case> cases{
        {"one step of 20,000 parts",
         [&] { journal("M\t" + deep(20000) + "\t.restore-Deep01/old/" + deep(20000) + '\n'); }, too_deep},
        {"200 steps of 2,000 parts",
         [&] {
             QByteArray lines;
             for (int i = 0; i < 200; ++i)
                 lines += "D\t" + deep(2000) + QByteArray::number(i) + '\n';
             journal(lines);
         },
         too_deep},
        {"one part beyond the deepest entry below its scratch folder",
         [&] { journal("M\t" + deep(65) + "\t.restore-Deep01/old/" + deep(65) + '\n'); }, too_deep},
        {"a path of 4,097 bytes", [&] { journal("D\tLeagues/" + QByteArray(4089, 'n') + '\n'); }, too_deep},
        {"a moved file that is itself a link",
         [&] {
             linked();
             journal("M\tLeagues/Evil.rsd\t.restore-Deep01/old/Leagues/Evil.rsd\n");
         },
         through_link},
        {"a moved file that is itself a link, no journal", linked, through_link},
    };
    for (const Case &c : cases) {
        Put_Back(pristine_);
        c.Prepare();
        const auto before = Tree_Of(home);
        const std::optional<QStringList> said = Start_In_Child(home);
        ASSERT_TRUE(said.has_value()) << c.What << ": the start did not end";
        EXPECT_EQ(Text_Of(*said), Text_Of({Kept_Text(QDir(home).filePath(s1), c.Reason)})) << c.What;
        EXPECT_EQ(Tree_Of(home), before) << c.What;
        EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("Evil.rsd")))) << c.What;
    }
}

// A restore of an entry at the deepest a restore takes, stopped after its
// moves, is undone by the next start: its own journal is within the limits.
TEST_F(RestoreJournalTest, ARestoreAtTheDeepestPathIsStillUndone)
{
    // 64 parts: "Leagues", 62 folders, the file.
    const QString deepest =
        QStringLiteral("Leagues/") + QString(QStringLiteral("d/")).repeated(62) + QStringLiteral("notes.txt");
    {
        QFile::remove(archive_);
        Zip_Writer writer(archive_);
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), new_league_));
        ASSERT_TRUE(writer.Add(deepest, "deep notes"));
        ASSERT_TRUE(writer.Close());
    }
    ASSERT_TRUE(Backup_Module::Restore_Can_Start(archive_, data_.Home()));
    // The journal, Sample.rsd and its -wal aside and the new one in, the 62
    // folders made, the notes moved in: stopped before the end mark.
    ASSERT_TRUE(Restore_Stopped_At(1 + 3 + 62 + 1));
    ASSERT_EQ(Bytes(QDir(data_.Home()).filePath(deepest)), QByteArray("deep notes"));
    EXPECT_EQ(Text_Of(Start()), Text_Of({Undone_Text}));
    EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("d"))));
    EXPECT_TRUE(Side_Is(Old_Side()));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

// A flush that fails is told as what the next start finds: a restore refused
// because its journal could not be flushed leaves nothing for the next start
// to undo or tell of; one that said it was done, and whose clean-up then
// failed, is not told as interrupted.
TEST_F(RestoreJournalTest, AFailedFlushIsToldAsWhatTheNextStartFinds)
{
    const auto scratch_sync = [](const char *operation, const QString &path) {
        return QLatin1String(operation) == QLatin1String("sync") &&
               QFileInfo(path).fileName().startsWith(Restore_Journal::Scratch_Prefix);
    };
    // The journal is renamed in, then its folder cannot be flushed.
    Restore_Journal::Inject_Failure = [&](const char *operation, const QString &path) {
        return scratch_sync(operation, path) && QFileInfo::exists(path + QStringLiteral("/journal")) ? EIO
                                                                                                     : 0;
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Failed);
    Restore_Journal::Inject_Failure = nullptr;
    EXPECT_EQ(
        Text_Of(Test_Support::Messages().Texts),
        Text_Of({QStringLiteral("This backup cannot be restored: its journal could not be written in the "
                                "data folder: ") +
                 Restore_Journal::Reason_Of(EIO) + QStringLiteral(".\n\nNothing was changed.")}));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
    EXPECT_TRUE(Start().isEmpty());
    EXPECT_TRUE(Side_Is(Old_Side()));

    // Done, then the clean-up's flush fails once the end mark is all that
    // counts: the folder stays, and the next start removes it silently.
    Put_Back(pristine_);
    Test_Support::Messages().Clear();
    Restore_Journal::Inject_Failure = [&](const char *operation, const QString &path) {
        return scratch_sync(operation, path) && QFileInfo::exists(path + QStringLiteral("/done")) &&
                       !QFileInfo::exists(path + QStringLiteral("/journal"))
                   ? EIO
                   : 0;
    };
    EXPECT_EQ(Backup_Module::Restore_User_Data(archive_, data_.Home()), Outcome::Done);
    Restore_Journal::Inject_Failure = nullptr;
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty()) << Text_Of(Test_Support::Messages().Texts);
    ASSERT_EQ(Scratch_Folders(data_.Home()).size(), 1);
    EXPECT_TRUE(Start().isEmpty());
    EXPECT_TRUE(Side_Is(New_Side()));
    EXPECT_TRUE(Scratch_Folders(data_.Home()).isEmpty());
}

} // namespace
