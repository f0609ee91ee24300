// The season's backup archives on the local side: names, entries, the trim of
// the automatic ones, restore (also of hostile archives), the support bundle
// and the archive folder.
#include "support/test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/db/database.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/restore_journal.h"
#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QStorageInfo>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Replaces what `path` held and makes the folders above it, so a test can name a file in a
// sub-folder that does not exist yet. The ASSERT returns from this helper alone: the test is
// marked as failed, but the caller runs on.
void Write_File(const QString &path, const QByteArray &data)
{
    // Opening a QFile for writing makes the file but not its folder, so the folder has to come
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// Keeps the order in which the reader lists the entries; the tests that look at `first()` rely on
// it, so the names must not be sorted here.
QStringList Entry_Names(const QString &archive)
{
    Zip_Reader reader(archive);
    QStringList names;
    for (const auto &entry : reader.Entries())
        names << entry.Name;
    return names;
}

// A local time in whole seconds. Archive names carry no finer time, so a value made here survives
// the way into a name and back unchanged.
QDateTime At(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// The names a user backup packs, after one is written now; none when it was
// refused, with the messages that said why as a failure of the test.
QStringList Backed_Up_Names()
{
    // The moment is fixed, so each call aims at the same archive name; a test that needs two
    // archives side by side has to pass times of its own.
    const QString path = Backup_Module::Backup_User_Data_At(1, At(2022, 2, 3, 9, 5, 7));
    if (path.isEmpty()) {
        ADD_FAILURE() << "no backup: " << Test_Support::Messages().Texts.join('|').toStdString();
        return {};
    }
    return Entry_Names(path);
}

// Fails the test for each packed name that holds one of `kept_out`.
void Expect_None_Of(const QStringList &names, const QStringList &kept_out)
{
    // Matches any part of the name, so "Out" also hits a folder "Outside". An empty list of names
    // passes, which is why Backed_Up_Names reports a refused backup as a failure by itself.
    for (const QString &name : names)
        for (const QString &part : kept_out)
            EXPECT_FALSE(name.contains(part)) << name.toStdString();
}

// Each test runs on a data folder of its own, since googletest builds a new fixture object, and
// with it a new `data_`, for every test. The path helpers give absolute paths under that folder's
// home; the names inside an archive are relative to the same home, such as "Leagues/Sample.rsd".
class BackupArchiveTest : public ::testing::Test {
protected:
    // `data_` is a member, so it is constructed before this runs and the data folder is there when
    // the application starts.
    void SetUp() override { Test_Support::Start_Application(); }

    QString Folder(const char *name) const { return QDir(data_.Home()).filePath(QLatin1String(name)); }
    QString Backup(const QString &name) const { return QDir(Folder("Backup")).filePath(name); }
    QString League(const QString &name) const { return QDir(Folder("Leagues")).filePath(name); }
    // Takes the file name from the program's own constant, while several expectations spell out
    // "Database/Dazuzaderi21.rsd": a change of the constant shows up there.
    QString Player_Database() const
    {
        return QDir(Folder("Database")).filePath(Setup_Module::Player_Database_Name);
    }
    // Sorted, so that it can be compared with a sorted list of expected names. A missing Backup
    // folder gives an empty list, the same as an empty one, and hidden files are not listed.
    QStringList Backup_Names() const
    {
        QStringList names = QDir(Folder("Backup")).entryList(QDir::Files);
        names.sort();
        return names;
    }

    Test_Support::TempDataDir data_;
};

// Uses no fixture: these functions work on names and times alone and touch no data folder.
TEST(BackupNameTest, NamesCarryDateTimeAndKindAtFixedPlaces)
{
    // Archive_Name is handed the year, but Archive_Name_Of_Row takes none and is expected to
    // return names that start with "2021", so the global has to be set first.
    Global_Module::Current_Year = 2021;
    struct Case {
        QDateTime At;
        int Kind;
        const char *Name;
    };
    // The leading year is the season's and stays 2021 for archives made in January and February
    // 2022. The date is month, day and two-digit year, so sorted as text "01-05-22" comes before
    // "12-05-21" although it is the later day; whoever orders archives has to go through
    // Archive_Time. The kinds 0, 1 and 2 give the letters A, U and C.
    const Case cases[] = {
        {At(2021, 12, 5, 9, 7, 3), 0, "2021__12-05-21__09.07.03__A.zip"},
        {At(2022, 1, 5, 14, 30, 0), 1, "2021__01-05-22__14.30.00__U.zip"},
        {At(2022, 2, 3, 23, 59, 58), 2, "2021__02-03-22__23.59.58__C.zip"},
    };
    for (const Case &c : cases) {
        const QString name = Backup_Module::Archive_Name(2021, c.At, c.Kind);
        EXPECT_EQ(name, QLatin1String(c.Name));
        // Four digits of the year, eight characters each for date and time, one for the kind, four
        // for ".zip" and three separators of two: 4 + 2 + 8 + 2 + 8 + 2 + 1 + 4 = 31.
        EXPECT_EQ(name.size(), 31);
        // The way back from the name has to give the same moment, with "22" read as 2022.
        EXPECT_EQ(Backup_Module::Archive_Time(name), c.At) << c.Name;
    }
    // One fault per name: a month 13, a kind letter that does not exist, something after ".zip", a
    // name with no date at all, and day and hour without their leading zero. An invalid time is
    // how Archive_Time says that a file is not one of the archives.
    for (const char *bad :
         {"2021__13-05-21__09.07.03__A.zip", "2021__12-05-21__09.07.03__X.zip",
          "2021__12-05-21__09.07.03__A.zip.part", "notes A.zip", "2021__12-5-21__9.07.03__A.zip"})
        EXPECT_FALSE(Backup_Module::Archive_Time(QLatin1String(bad)).isValid()) << bad;

    // The row's cells hold the date and time in the name's own form and the kind as a word; "User"
    // becomes the letter U.
    EXPECT_EQ(Backup_Module::Archive_Name_Of_Row(QStringLiteral("02-03-22"), QStringLiteral("09.05.07"),
                                                 QStringLiteral("User")),
              QStringLiteral("2021__02-03-22__09.05.07__U.zip"));
    // Without a kind there is no letter to put in, and the answer is an empty name instead of a
    // guess at one.
    EXPECT_EQ(
        Backup_Module::Archive_Name_Of_Row(QStringLiteral("02-03-22"), QStringLiteral("09.05.07"), QString()),
        QString());
    // A row's cells never lead a name out of the folder.
    EXPECT_EQ(Backup_Module::Archive_Name_Of_Row(QStringLiteral("../../x"), QStringLiteral("09.05.07"),
                                                 QStringLiteral("Auto")),
              QString());
}

// Each case fills the Backup folder, trims it to six automatic archives and compares what is left
// with `Present` less `Gone`, so a file removed by mistake fails the test as much as one kept by
// mistake.
TEST_F(BackupArchiveTest, TrimKeepsTheNewestAutomaticArchivesByTheirDates)
{
    struct Case {
        const char *What;
        QStringList Present;
        QStringList Gone;
    };
    // Exactly as many as the trim below keeps, so each further automatic archive added to them
    // must push out one of the oldest.
    const QStringList december = {"2021__12-01-21__10.00.00__A.zip", "2021__12-02-21__10.00.00__A.zip",
                                  "2021__12-03-21__10.00.00__A.zip", "2021__12-04-21__10.00.00__A.zip",
                                  "2021__12-05-21__10.00.00__A.zip", "2021__12-06-21__10.00.00__A.zip"};
    // In the January case an order by text would put "01-05-22" first and drop the newest archive;
    // by date "12-01-21" goes. In the case of nine, two archives share a day and differ by the
    // hour, and the last is written "a.ZIP": were it not counted, eight would remain and two
    // instead of three would go. "Old A.zip" ends like an automatic archive but holds no date, and
    // the U and C files stay although they are older than all the others.
    const Case cases[] = {
        {"six stay", december, {}},
        {"a January archive is the newest",
         december + QStringList{"2021__01-05-22__08.00.00__A.zip"},
         {"2021__12-01-21__10.00.00__A.zip"}},
        {"nine lose the three oldest",
         december + QStringList{"2021__12-07-21__10.00.00__A.zip", "2021__12-07-21__11.00.00__A.zip",
                                "2021__12-08-21__10.00.00__a.ZIP"},
         {"2021__12-01-21__10.00.00__A.zip", "2021__12-02-21__10.00.00__A.zip",
          "2021__12-03-21__10.00.00__A.zip"}},
        {"user, remote and foreign files are never counted",
         december +
             QStringList{"2021__11-01-21__10.00.00__U.zip", "2021__11-01-21__10.00.00__C.zip", "Old A.zip"},
         {}},
    };
    for (const Case &c : cases) {
        // Files left by the case before would count towards the six, so each case starts with an
        // empty folder.
        QDir(Folder("Backup")).removeRecursively();
        QDir().mkpath(Folder("Backup"));
        for (const QString &name : c.Present)
            Write_File(Backup(name), "zip");
        // The files hold nothing but the text "zip", so the trim has to decide by their names; it
        // cannot open them as archives.
        Backup_Module::Trim_Backup_Folder(6);
        QStringList expected = c.Present;
        for (const QString &gone : c.Gone)
            expected.removeAll(gone);
        // Backup_Names returns a sorted list, while the cases list their files by what they show.
        expected.sort();
        EXPECT_EQ(Backup_Names(), expected) << c.What;
    }
}

// Covers what goes into an archive and what stays out: the player database comes first, files in
// sub-folders and hidden files are packed, and a journal file beside a league and a folder without
// files get no entry.
TEST_F(BackupArchiveTest, ArchiveHoldsTheDatabaseFirstThenTheLeagueTree)
{
    // A file with a league's ending that is no database is packed all the same, and without a
    // message, as the check for an empty message list further down shows.
    Write_File(League(QStringLiteral("Old/Kept.rsd")), "not a database");
    QDir().mkpath(League(QStringLiteral("Empty")));
    Write_File(League(QStringLiteral(".hidden")), "h");
    Write_File(League(QStringLiteral("Sample.rsd-wal")), "stale journal");
    // Entry times come from the files, to two seconds.
    QFile kept(League(QStringLiteral("Old/Kept.rsd")));
    // QFile sets a file's time through an open file. ReadWrite is used because WriteOnly would
    // empty the file.
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    ASSERT_TRUE(kept.setFileTime(At(2021, 10, 1, 10, 15, 37), QFileDevice::FileModificationTime));
    kept.close();

    const QString path = Backup_Module::Backup_User_Data_At(1, At(2022, 2, 3, 9, 5, 7));
    EXPECT_EQ(path, Backup(QStringLiteral("2021__02-03-22__09.05.07__U.zip")))
        << Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString();
    const QStringList names = Entry_Names(path);
    ASSERT_FALSE(names.isEmpty());
    // The order matters here, not just the presence: the player database leads the archive.
    EXPECT_EQ(names.first(), QStringLiteral("Database/Dazuzaderi21.rsd"));
    EXPECT_TRUE(names.contains(QStringLiteral("Leagues/Sample.rsd")));
    EXPECT_TRUE(names.contains(QStringLiteral("Leagues/Old/Kept.rsd")));
    EXPECT_TRUE(names.contains(QStringLiteral("Leagues/.hidden")));
    // The log is left out although it lies in the Leagues folder. A league goes in as a snapshot
    // that already holds its committed rows, and a log restored beside it would not belong to it.
    EXPECT_FALSE(names.contains(QStringLiteral("Leagues/Sample.rsd-wal")));
    EXPECT_FALSE(names.contains(QStringLiteral("Leagues/Empty/")));
    Zip_Reader reader(path);
    // Find gives the entry's place in Entries(), which is why its result serves as an index.
    const auto &entry = reader.Entries()[size_t(reader.Find(QStringLiteral("Leagues/Old/Kept.rsd")))];
    // A zip entry stores its seconds in steps of two, so the 37 set above comes back as 36.
    EXPECT_EQ(entry.Modified, At(2021, 10, 1, 10, 15, 36));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // A second backup within the same second replaces the first.
    EXPECT_EQ(Backup_Module::Backup_User_Data_At(1, At(2022, 2, 3, 9, 5, 7)), path);
    // The moment is the same, so the name is too, and one file remains instead of a second one
    // under another name.
    EXPECT_EQ(Backup_Names(), QStringList{QFileInfo(path).fileName()});
}

// A link to a folder, whether it loops back into the tree or leads outside
// the data folder, is passed over: the backup ends, with the folder's own files.
TEST_F(BackupArchiveTest, ALinkedFolderIsPassedOver)
{
    Write_File(League(QStringLiteral("Old/Kept.rsd")), "kept");
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    Write_File(QDir(outside.path()).filePath(QStringLiteral("Far.rsd")), "far");
    // The link inside "Old" points to "Old" itself; a walk that followed it would find
    // Old/Loop/Loop/... without end.
    ASSERT_TRUE(QFile::link(League(QStringLiteral("Old")), League(QStringLiteral("Old/Loop"))));
    ASSERT_TRUE(QFile::link(outside.path(), League(QStringLiteral("Outside"))));

    const QStringList names = Backed_Up_Names();
    EXPECT_TRUE(names.contains(QStringLiteral("Leagues/Old/Kept.rsd")));
    // Neither the links themselves nor anything reached through them may appear, so "Far.rsd"
    // would show up here as "Leagues/Outside/Far.rsd".
    Expect_None_Of(names, {QStringLiteral("Loop"), QStringLiteral("Outside")});
}

// A link to a file outside the data folder is never packed, so never sent:
// the backup is refused and names it.
TEST_F(BackupArchiveTest, ALinkToAFileOutsideTheDataFolderIsNotPacked)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString far = QDir(outside.path()).filePath(QStringLiteral("Far.rsd"));
    Write_File(far, "not the program's");
    // The second target does not exist, so a link that leads nowhere must be refused too. The
    // target of the third is spelled as a path inside the Leagues folder, yet "Out" is itself a
    // link that leads outside: what counts is where the whole chain ends, not how the target is
    // written.
    const struct {
        const char *Link;
        QString Target;
    } cases[] = {
        {"Far.rsd", far},
        {"Gone.rsd", QDir(outside.path()).filePath(QStringLiteral("Gone.rsd"))},
        // A link to a folder outside, then on to a file in it.
        {"Deep.rsd", QDir(Folder("Leagues")).filePath(QStringLiteral("Out/Far.rsd"))},
    };
    // Made before the loop because "Deep.rsd" goes through it. A linked folder alone does not stop
    // a backup, as the last check of this test shows with "Out" still in place.
    ASSERT_TRUE(QFile::link(outside.path(), League(QStringLiteral("Out"))));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Link);
        const QString link = League(QLatin1String(c.Link));
        ASSERT_TRUE(QFile::link(c.Target, link));
        Test_Support::Messages().Clear();
        // An empty path is how a refused backup reports itself; the reason goes to the messages.
        EXPECT_EQ(Backup_Module::Backup_User_Data_At(1, At(2022, 2, 3, 9, 5, 7)), QString());
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList{QStringLiteral("This backup cannot be made: the file \"Leagues/") +
                              QLatin1String(c.Link) +
                              QStringLiteral("\" is a link that leads out of the data folder, which a backup "
                                             "does not follow.\n\nNothing was written.")});
        EXPECT_EQ(Backup_Names(), QStringList());
        // Each case must be refused for its own link, so the link goes before the next one is
        // made.
        ASSERT_TRUE(QFile::remove(link));
    }

    // One that stays inside would be a backup its restore over this folder
    // refuses: a restore does not replace a link.
    ASSERT_TRUE(QFile::link(League(QStringLiteral("Sample.rsd")), League(QStringLiteral("Alias.rsd"))));
    Test_Support::Messages().Clear();
    EXPECT_EQ(Backup_Module::Backup_User_Data_At(1, At(2022, 2, 3, 9, 5, 7)), QString());
    EXPECT_EQ(
        Test_Support::Messages().Texts,
        QStringList{QStringLiteral("This backup cannot be made: the file \"Leagues/Alias.rsd\" is a link, "
                                   "which a restore does not replace.\n\nNothing was written.")});
    ASSERT_TRUE(QFile::remove(League(QStringLiteral("Alias.rsd"))));
    Test_Support::Messages().Clear();
    // With the file links gone the backup succeeds. "Out" is still a linked folder and is passed
    // over, so neither it nor the file behind it is packed.
    Expect_None_Of(Backed_Up_Names(), {QStringLiteral("Far"), QStringLiteral("Out")});
}

// While a failed restore holds the data folder, no backup of any kind (the
// automatic one, the user's, the copy Send uploads) is written from the
// folder it left half put back: each says why.
TEST_F(BackupArchiveTest, NoBackupIsWrittenWhileTheDataFolderIsHeld)
{
    // The hold is not part of the fixture's data folder: it lasts until it is lifted below, before
    // the test ends.
    Restore_Journal::Hold_Data();
    const QString held = Restore_Journal::Held_Text();
    // If the text were empty, the comparison in the loop would show nothing about a reason being
    // given.
    ASSERT_FALSE(held.isEmpty());
    // The three kinds that Archive_Name knows, written as A, U and C.
    for (int64_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Backup_Module::Backup_User_Data_At(kind, At(2022, 2, 3, 9, 5, 7)), QString());
        EXPECT_EQ(Test_Support::Messages().Texts, QStringList{held});
        EXPECT_EQ(Backup_Names(), QStringList());
    }
    // Nothing but the hold changes between the refusals and this backup, so its success shows that
    // they came from the hold.
    Restore_Journal::Hold_Data(false);
    EXPECT_FALSE(Backup_Module::Backup_User_Data(1).isEmpty());
}

// Two kinds of missing piece with different outcomes: without the player database the backup
// reports an error and still packs the leagues, and without the Backup folder nothing is written
// at all.
TEST_F(BackupArchiveTest, MissingPiecesAreReportedAndLeaveWhatCanBeKept)
{
    QFile::remove(Player_Database());
    const QString path = Backup_Module::Backup_User_Data_At(0, At(2021, 12, 5, 9, 7, 3));
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("Error in Backup_Module.ZipFile")});
    // The archive exists in spite of the message and holds the league as its one entry.
    EXPECT_EQ(Entry_Names(path), QStringList{QStringLiteral("Leagues/Sample.rsd")});

    Test_Support::Messages().Clear();
    QDir(Folder("Backup")).removeRecursively();
    EXPECT_TRUE(Backup_Module::Backup_User_Data(1).isEmpty());
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("Backup Folder does not exist.")});
    // The missing folder is reported and not made anew, so a refusal leaves the data folder
    // without it.
    EXPECT_FALSE(QFileInfo::exists(Folder("Backup")));
}

// A second connection holds a committed row that is still in the write-ahead log and another row
// in an open transaction. The backup, taken at that moment, has to contain the first and not the
// second, which a plain copy of the league's file could not give.
TEST_F(BackupArchiveTest, OpenLeagueWithAWriteInProgressBacksUpAsCommittedAndReopens)
{
    Db::Database writer;
    ASSERT_TRUE(writer.Open(League(QStringLiteral("Sample.rsd"))));
    ASSERT_TRUE(writer.Execute(QStringLiteral("PRAGMA journal_mode=WAL")));
    // Without automatic checkpoints the committed row stays in the "-wal" file and is not written
    // to the main file. The size check below makes sure that the test really starts from that
    // state.
    ASSERT_TRUE(writer.Execute(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
    ASSERT_TRUE(writer.Execute(QStringLiteral("CREATE TABLE Marks (Note TEXT)")));
    ASSERT_TRUE(writer.Execute(QStringLiteral("INSERT INTO Marks VALUES ('committed')")));
    ASSERT_TRUE(QFileInfo(League(QStringLiteral("Sample.rsd-wal"))).size() > 0);
    // This transaction stays open across the backup, which therefore has to read the league while
    // another connection is writing to it.
    ASSERT_TRUE(writer.Begin(true));
    ASSERT_TRUE(writer.Execute(QStringLiteral("INSERT INTO Marks VALUES ('in progress')")));

    const QString path = Backup_Module::Backup_User_Data_At(1, At(2021, 12, 5, 9, 7, 3));
    ASSERT_FALSE(path.isEmpty());
    // Rolled back after the archive was made, so the uncommitted row could be in the archive if
    // the backup had picked it up.
    writer.Rollback();
    writer.Close();

    // The restore goes to an empty folder, so what is read afterwards can come from the archive
    // alone and not from the league the writer had open.
    QTemporaryDir other;
    const QString target = other.path();
    ASSERT_TRUE(Succeeded(Backup_Module::Restore_User_Data(path, target)));
    Db::Database restored;
    ASSERT_TRUE(restored.Open(QDir(target).filePath(QStringLiteral("Leagues/Sample.rsd"))));
    // SQLite's own check of the file's structure: a copy taken in the middle of a write could open
    // and still be damaged.
    EXPECT_EQ(restored.Scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    // Exactly one note: "committed,in progress" would mean that the open transaction leaked in,
    // and an empty result that the log was ignored.
    EXPECT_EQ(restored.Scalar(QStringLiteral("SELECT group_concat(Note) FROM Marks")).toString(),
              QStringLiteral("committed"));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
}

// The data folder is changed in five ways after the backup: a league edited, a journal file left
// beside it, a league added, and the player database overwritten with text. The restore has to
// undo what concerns the archived files and leave the added league alone.
TEST_F(BackupArchiveTest, RestoreReplacesArchivedFilesAndKeepsTheRest)
{
    const QString path = Backup_Module::Backup_User_Data_At(1, At(2021, 12, 5, 9, 7, 3));
    const QString pick = QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1");
    int64_t drafted = 0;
    {
        // The block ends this connection before the journal file is put beside the league and
        // before the restore replaces it.
        Db::Database league;
        ASSERT_TRUE(league.Open(League(QStringLiteral("Sample.rsd"))));
        drafted = league.Scalar(pick).toLongLong();
        ASSERT_TRUE(
            league.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 77777 WHERE Overall = 1")));
    }
    // A log belongs to the database file it was written for. Left beside the restored league it
    // would be a leftover of the replaced one, so the restore has to take it away.
    Write_File(League(QStringLiteral("Sample.rsd-wal")), "stale");
    Write_File(League(QStringLiteral("Later.rsd")), "made after the backup");
    Write_File(Player_Database(), "changed");

    ASSERT_TRUE(Succeeded(Backup_Module::Restore_User_Data(path, data_.Home())));
    // Taken before the league is opened again: SQLite may make or remove files beside a database,
    // and the check for the "-wal" file should see what the restore left.
    const auto after = Test_Support::Folder_Digests(data_.Home());
    {
        Db::Database league;
        ASSERT_TRUE(league.Open(League(QStringLiteral("Sample.rsd"))));
        EXPECT_EQ(league.Scalar(pick).toLongLong(), drafted);
    }
    // The file held the text "changed" a moment ago, so being an SQLite file again shows that it
    // was replaced.
    EXPECT_TRUE(Backup_Module::Is_Sqlite_File(Player_Database()));
    EXPECT_TRUE(after.contains("Leagues/Later.rsd"));
    EXPECT_FALSE(after.contains("Leagues/Sample.rsd-wal"));
    // No temporary folder stays behind.
    EXPECT_TRUE(
        QDir(data_.Home()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// Each archive pairs an entry at an ordinary name with one that must be refused. The data folder
// is compared before and after, so a restore that replaced files while still checking later
// entries would fail here.
TEST_F(BackupArchiveTest, HostileArchivesAreRefusedAndChangeNothing)
{
    const QByteArray database = [this] {
        QFile file(League(QStringLiteral("Sample.rsd")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The bytes from 4096 up to 12287 are overwritten. The SQLite header at the start stays whole,
    // so a look at the header alone would accept the file.
    QByteArray broken = database;
    broken.replace(4096, 8192, QByteArray(8192, '\x5a'));
    struct Case {
        const char *What;
        QString Name;
        QByteArray Data;
    };
    // The first four names try to lead out of the data folder in different spellings: by "..", as
    // an absolute path, with backslashes and with a drive letter. The last has a proper name and
    // fails by its content.
    const Case cases[] = {
        {"parent part", QStringLiteral("Leagues/../../escape.rsd"), "x"},
        {"absolute", QStringLiteral("/tmp/escape.rsd"), "x"},
        {"backslash", QStringLiteral("Leagues\\..\\escape.rsd"), "x"},
        {"drive", QStringLiteral("C:/escape.rsd"), "x"},
        {"damaged database", QStringLiteral("Leagues/Broken.rsd"), broken},
    };
    for (const Case &c : cases) {
        const QString path = Backup(QStringLiteral("hostile.zip"));
        {
            Zip_Writer writer(path);
            // This entry comes first and names an existing league. A restore that wrote entries as
            // it met them would have overwritten Sample.rsd before it reached the bad one.
            ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), "replaced first"));
            ASSERT_TRUE(writer.Add(c.Name, c.Data));
            ASSERT_TRUE(writer.Close());
        }
        // The archive lies in the Backup folder and so inside the data folder; the digests have to
        // be taken after it is written, or it would count as a change.
        const auto before = Test_Support::Folder_Digests(data_.Home());
        Test_Support::Messages().Clear();
        // The target is the data folder spelled by way of "Leagues/..", so the restore is also
        // tried with a target path that is not in its shortest form.
        EXPECT_FALSE(
            Succeeded(Backup_Module::Restore_User_Data(path, Folder("Leagues") + QStringLiteral("/.."))))
            << c.What;
        EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before) << c.What;
        // An ASSERT, since the next line reads the first message.
        ASSERT_EQ(Test_Support::Messages().Texts.size(), 1) << c.What;
        EXPECT_TRUE(Test_Support::Messages().Texts[0].endsWith(QStringLiteral("Nothing was changed.")));
        EXPECT_FALSE(QFileInfo::exists(QDir(data_.Path()).filePath(QStringLiteral("escape.rsd"))));
    }

    // Data that fails its checksum.
    const QString path = Backup(QStringLiteral("damaged.zip"));
    QByteArray noise(60000, '\0');
    // Gives varied bytes, so the entry stays large beside its headers: for i = 1, 7919 >> 3 is
    // 989, whose low byte is 221; for i = 2, 1979 gives 187. The product reaches about 475 million
    // at the last index, which fits in an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) >> 3);
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Noise.rsd"), noise));
        ASSERT_TRUE(writer.Close());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The archive holds a single large entry, so its middle lies in that entry's packed data. The
    // name and the directory at the end remain readable, and the damage can come to light only
    // when the data is unpacked.
    file.seek(file.size() / 2);
    file.write("\xff\x00\xff\x00", 4);
    file.close();
    const auto before = Test_Support::Folder_Digests(data_.Home());
    EXPECT_FALSE(Succeeded(Backup_Module::Restore_User_Data(path, data_.Home())));
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
}

// The bytes of a database made from a copy of `from` (or from nothing) with
// the statements run on it.
QByteArray Database_Bytes(const QString &from, const QStringList &statements)
{
    // The folder goes away when the function returns; the bytes are what the caller keeps. They
    // can be put in an archive or compared with a restored file without a second database lying
    // about.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("made.rsd"));
    if (!from.isEmpty()) {
        EXPECT_TRUE(QFile::copy(from, path));
    }
    {
        // The block ends the connection before the file is read, so the bytes are those of a
        // finished database. The statements run one by one, each outside a transaction of the
        // caller.
        Db::Database db;
        // Create mode is needed when `from` is empty, as no file exists then. SQLite writes
        // nothing to a new database until a statement changes it, so such a caller has to pass at
        // least one that does.
        EXPECT_TRUE(db.Open(path, Db::Database::Mode::ReadWriteCreate));
        for (const QString &statement : statements)
            EXPECT_TRUE(db.Execute(statement)) << statement.toStdString();
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The folders below a folder, as paths relative to it.
QStringList Folders_Below(const QString &folder)
{
    QStringList folders;
    // Hidden folders are included, so a ".restore-*" folder left behind would show. Links to
    // folders are not entered, since the iterator is not told to follow them.
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << QDir(folder).relativeFilePath(it.next());
    folders.sort();
    return folders;
}

using Entries = std::vector<std::pair<QString, QByteArray>>;

// Adds archives made by hand, entry by entry, so that a test can hold contents and names a backup
// would not write. `players_` and `league_` are sound databases that differ from those of the data
// folder, so after a restore equal bytes mean that the file was replaced, and after a refusal any
// replacement would show in the digests.
class RestoreTest : public BackupArchiveTest {
protected:
    void SetUp() override
    {
        // The override hides the base's version, so it has to be called here.
        BackupArchiveTest::SetUp();
        players_ = Database_Bytes(Player_Database(),
                                  {QStringLiteral("UPDATE Players SET NOTES = 'from the backup' WHERE "
                                                  "PlayerIndex = (SELECT MIN(PlayerIndex) FROM Players)")});
        // No real roster is expected to hold this pick; what matters to the tests is that the
        // bytes differ from the data folder's league.
        league_ =
            Database_Bytes(League(QStringLiteral("Sample.rsd")),
                           {QStringLiteral("UPDATE Rosters SET Player_Index = 77777 WHERE Overall = 1")});
    }

    // Every call writes to the same path, so a new archive takes the place of the one before.
    // Entries go in as given, in order and without a check of their names, which lets a case hold
    // the same name twice. A name that ends in a slash, with no data, makes a folder entry.
    QString Make_Archive(const Entries &entries) const
    {
        const QString path = Backup(QStringLiteral("2021__12-05-21__09.07.03__U.zip"));
        Zip_Writer writer(path);
        for (const auto &[name, data] : entries)
            EXPECT_TRUE(writer.Add(name, data));
        EXPECT_TRUE(writer.Close());
        return path;
    }

    // Gives an empty array for a file that cannot be opened, so a comparison with known content
    // that is not empty also shows that the file exists.
    QByteArray Bytes(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Restores `archive`, which must be refused with `says` alone and leave
    // every file and folder of the data folder as it was.
    void Expect_Refused_Unchanged(const QString &archive, const QString &says, const char *what,
                                  const Unpack_Limits &limits = {}) const
    {
        // The archive was made while the arguments were evaluated, so it is already part of this
        // picture of the data folder.
        const auto before = Test_Support::Folder_Digests(data_.Home());
        // Digests speak of files; the list of folders shows an empty folder that a refused restore
        // made and left.
        const QStringList folders = Folders_Below(data_.Home());
        Test_Support::Messages().Clear();
        EXPECT_EQ(Backup_Module::Restore_User_Data(archive, data_.Home(), limits), Outcome::Failed) << what;
        // The messages are joined, so a second one makes the texts differ just as a wrong one
        // does. Standard strings are compared so that a failure prints readable text.
        EXPECT_EQ(Test_Support::Messages().Texts.join(QLatin1Char('|')).toStdString(),
                  QString(QStringLiteral("This backup cannot be restored: ") + says +
                          QStringLiteral("\n\nNothing was changed."))
                      .toStdString())
            << what;
        EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before) << what;
        EXPECT_EQ(Folders_Below(data_.Home()), folders) << what;
    }

    // The name of the entry inside an archive, relative to the data folder; Player_Database()
    // gives the path of the same file on disk.
    const QString players_name_ = QStringLiteral("Database/") + Setup_Module::Player_Database_Name;
    QByteArray players_; // a player database that differs from the data folder's
    QByteArray league_;  // the Sample league with its first pick changed
};

// Each case holds at most one thing that is wrong and names the full reason expected, so a case
// refused for another reason than the one it stands for fails as well.
TEST_F(RestoreTest, HostileArchivesAreRefusedBeforeAnythingIsReplaced)
{
    const QByteArray text = "These are my draft notes, not a database at all.";
    // The first 100 bytes of an SQLite file are its header. With them blanked the rest of the
    // league is intact, but nothing marks the file as a database.
    QByteArray zeroed = league_;
    zeroed.replace(0, 100, QByteArray(100, '\0'));
    // Setting user_version makes SQLite write the header page, so the file is a real database
    // without a single table; with no statement at all it would be an empty file.
    const QByteArray empty = Database_Bytes(QString(), {QStringLiteral("PRAGMA user_version = 7")});
    const QByteArray not_league =
        Database_Bytes(QString(), {QStringLiteral("CREATE TABLE Notes (Note TEXT)")});
    // A complete league but for one formula that calls SQL functions. The category with the lowest
    // index among those in use is changed, so the formula belongs to one that is in use. The
    // expected text shows that it is refused for the name "length", before anything of the kind is
    // computed.
    const QByteArray formula = Database_Bytes(
        League(QStringLiteral("Sample.rsd")),
        {QStringLiteral(
            "UPDATE Stat_Categories SET Name = 'Hostile', Numer = 'length(randomblob(300000000))' WHERE "
            "CatIndex = (SELECT MIN(CatIndex) FROM Stat_Categories WHERE Use = 1)")});
    // The loop includes 5000 and so makes 5001 entries, one more than a restore takes.
    Entries crowd;
    for (int i = 0; i <= 5000; ++i)
        crowd.push_back({QStringLiteral("Leagues/Crowd/") + QString::number(i), "x"});
    // Limits of 64 KB for an entry and 256 KB in total, so that the cases for them need small
    // archives. Entries of 60 KB each pass the first limit, and five of them make 300 KB, beyond
    // the second.
    Unpack_Limits small;
    small.Entry_Bytes = 64 << 10;
    small.Total_Bytes = 256 << 10;

    // `Prepare` and `Limits` come last with defaults, so a case that needs neither can leave them
    // out; one that sets the limits has to write an empty `Prepare` before them.
    struct Case {
        const char *What;
        Entries In_Archive;
        QString Says; // the reason, between "...cannot be restored: " and "Nothing was changed."
        std::function<void()> Prepare = [] {};
        Unpack_Limits Limits = {};
    };
    // File systems commonly take names of 255 bytes. 252 letters and ".rsd" make 256, one too
    // many; 246 and ".rsd" make 250, which fits until "-journal" is added and gives 258. The long
    // path has 8 + 998 * 5 + 5 = 5003 characters in 1000 parts. Long names are quoted by their
    // first 59 characters and an ellipsis: "Leagues/" has 8, so 51 letters follow, or ten times
    // "deep/" and a "d".
    const std::vector<Case> cases{
        {"a link's text at the player database's name",
         {{players_name_, "../Database/Dazuzaderi21.rsd"}, {QStringLiteral("Leagues/Sample.rsd"), league_}},
         QStringLiteral("the entry \"Database/Dazuzaderi21.rsd\" cannot be the player database: it is not an "
                        "SQLite database.")},
        {"plain text at a league's name",
         {{players_name_, players_}, {QStringLiteral("Leagues/Sample.rsd"), text}},
         QStringLiteral("the entry \"Leagues/Sample.rsd\" cannot be a league: its file is "
                        "not a league database.")},
        {"a zeroed header",
         {{players_name_, players_}, {QStringLiteral("Leagues/Sample.rsd"), zeroed}},
         QStringLiteral("the entry \"Leagues/Sample.rsd\" cannot be a league: its file is "
                        "not a league database.")},
        {"an empty but valid SQLite file at the player database's name",
         {{players_name_, empty}, {QStringLiteral("Leagues/Sample.rsd"), league_}},
         QStringLiteral("the entry \"Database/Dazuzaderi21.rsd\" cannot be the player database: it is not a "
                        "player database (it has no table Players).")},
        {"a league file without the league tables",
         {{players_name_, players_}, {QStringLiteral("Leagues/Sample.rsd"), not_league}},
         QStringLiteral("the entry \"Leagues/Sample.rsd\" cannot be a league: its file is "
                        "not a league database (it has no table Settings).")},
        {"a league whose formula the league load refuses",
         {{players_name_, players_}, {QStringLiteral("Leagues/Sample.rsd"), formula}},
         QStringLiteral("the entry \"Leagues/Sample.rsd\" cannot be a league: The statistical category "
                        "\"Hostile\" has a formula that cannot be used: \"length(randomblob(300000000))\" "
                        "(\"length\" is not a statistics column), so the league cannot be used.")},
        {"the same league twice",
         {{players_name_, players_},
          {QStringLiteral("Leagues/Sample.rsd"), league_},
          {QStringLiteral("Leagues/Sample.rsd"), league_}},
         QStringLiteral("the entry \"Leagues/Sample.rsd\" appears twice in it.")},
        {"a league landing on a folder",
         {{players_name_, players_},
          {QStringLiteral("Leagues/Sample.rsd"), league_},
          {QStringLiteral("Leagues/Folder.rsd"), league_}},
         QStringLiteral(
             "the entry \"Leagues/Folder.rsd\" lands on a folder of that name in the data folder."),
         [this] { Write_File(League(QStringLiteral("Folder.rsd/inside.txt")), "kept"); }},
        {"a file where the data folder needs a folder",
         {{QStringLiteral("Leagues/Sample.rsd"), league_}, {QStringLiteral("Leagues/Old/x.txt"), "x"}},
         QStringLiteral("the entry \"Leagues/Old/x.txt\" needs the folder \"Leagues/Old\", but the data "
                        "folder holds a file of that name."),
         [this] { Write_File(League(QStringLiteral("Old")), "a file"); }},
        {"a file where the archive needs a folder",
         {{QStringLiteral("Leagues/Sample.rsd"), league_},
          {QStringLiteral("Leagues/Notes"), "n"},
          {QStringLiteral("Leagues/Notes/a.txt"), "a"}},
         QStringLiteral("the entry \"Leagues/Notes/a.txt\" needs the folder \"Leagues/Notes\", but the "
                        "archive holds a file of that name.")},
        {"a league name ending in a blank",
         {{QStringLiteral("Leagues/Sample.rsd"), league_}, {QStringLiteral("Leagues/Sample.rsd "), league_}},
         QStringLiteral("the entry \"Leagues/Sample.rsd \" names a league whose name starts or ends with a "
                        "blank.")},
        {"a blank before the ending",
         {{QStringLiteral("Leagues/Sample .rsd"), league_}},
         QStringLiteral("the entry \"Leagues/Sample .rsd\" names a league whose name starts or ends with a "
                        "blank.")},
        {"two leagues that only the letter case tells apart",
         {{QStringLiteral("Leagues/Sample.rsd"), league_}, {QStringLiteral("Leagues/SAMPLE.rsd"), league_}},
         QStringLiteral("the entries \"Leagues/Sample.rsd\" and \"Leagues/SAMPLE.rsd\" name the same league "
                        "in different letter case.")},
        // The data folder's league would stay beside the restored one.
        {"a league that only the letter case tells from one of the data folder",
         {{players_name_, players_}, {QStringLiteral("Leagues/SAMPLE.rsd"), league_}},
         QStringLiteral("the entry \"Leagues/SAMPLE.rsd\" names a league whose name differs only in letter "
                        "case from the league file \"Sample.rsd\" in the Leagues folder.")},
        {"a control character",
         {{QStringLiteral("Leagues/Sample.rsd"), league_}, {QStringLiteral("Leagues/bell\a.txt"), "x"}},
         QStringLiteral(
             "the entry \"Leagues/bell\a.txt\" has a backslash or a control character in its name.")},
        {"a name of 256 bytes",
         {{QStringLiteral("Leagues/") + QString(252, QLatin1Char('n')) + QStringLiteral(".rsd"), league_}},
         QStringLiteral("the entry \"Leagues/") + QString(51, QLatin1Char('n')) +
             QStringLiteral("\u2026\" has a name too long for the file system.")},
        {"a league name that leaves no room for its journal's name",
         {{QStringLiteral("Leagues/") + QString(246, QLatin1Char('j')) + QStringLiteral(".rsd"), league_}},
         QStringLiteral("the entry \"Leagues/") + QString(51, QLatin1Char('j')) +
             QStringLiteral("\u2026\" has a name too long for the file system.")},
        {"a path of 5,000 characters",
         {{QStringLiteral("Leagues/") + QString(QStringLiteral("deep/")).repeated(998) +
               QStringLiteral("x.txt"),
           "x"}},
         QStringLiteral("the entry \"Leagues/") + QString(QStringLiteral("deep/")).repeated(10) +
             QStringLiteral("d\u2026\" names a path deeper than 64 parts or longer than 4096 bytes.")},
        {"too many entries", crowd, QStringLiteral("it holds more than 5000 entries.")},
        {"beyond the total limit",
         {{QStringLiteral("Leagues/a.txt"), QByteArray(60 << 10, 'a')},
          {QStringLiteral("Leagues/b.txt"), QByteArray(60 << 10, 'b')},
          {QStringLiteral("Leagues/c.txt"), QByteArray(60 << 10, 'c')},
          {QStringLiteral("Leagues/d.txt"), QByteArray(60 << 10, 'd')},
          {QStringLiteral("Leagues/e.txt"), QByteArray(60 << 10, 'e')}},
         QStringLiteral("its entries together unpack to more than 256 KB."),
         [] {},
         small},
        {"beyond the limit of one entry",
         {{QStringLiteral("Leagues/a.txt"), QByteArray(60 << 10, 'a')},
          {QStringLiteral("Leagues/big.txt"), QByteArray(70 << 10, 'b')}},
         QStringLiteral("the entry \"Leagues/big.txt\" unpacks to more than 64 KB."),
         [] {},
         small},
    };
    // Kept from before the first case, so that the loop can put both files back.
    const QByteArray players = Bytes(Player_Database()), league = Bytes(League(QStringLiteral("Sample.rsd")));
    // What `Prepare` makes is not taken away again: the folder "Folder.rsd" and the file "Old"
    // stay in the Leagues folder for the cases that follow. A new case must not count on those
    // names being free.
    for (const Case &c : cases) {
        // Each case starts from the same files, stale journal files beside the
        // databases included.
        Write_File(Player_Database(), players);
        // A refused restore must not clear away journal files either, and the digests would show
        // it if it did.
        Write_File(Player_Database() + QStringLiteral("-wal"), "stale");
        Write_File(League(QStringLiteral("Sample.rsd")), league);
        Write_File(League(QStringLiteral("Sample.rsd-shm")), "stale");
        c.Prepare();
        Expect_Refused_Unchanged(Make_Archive(c.In_Archive), c.Says, c.What, c.Limits);
    }
}

// An archive whose paths are deeper or longer than a restore takes, or
// whose plan would make a journal the next start does not read, is refused
// from its directory with the reason, at once and whatever its size; an
// entry at the deepest a restore takes still restores.
TEST_F(RestoreTest, PathsBeyondARestoresDepthAreRefusedAndTheDeepestRestores)
{
    // Builds a path of `parts` parts: "Leagues", then `parts` - 2 folders named "d", then `file`.
    // So deep(64, "notes.txt") has 62 such folders between the first part and the file.
    const auto deep = [](int parts, const QString &file) -> QString {
        return QStringLiteral("Leagues/") + QString(QStringLiteral("d/")).repeated(parts - 2) + file;
    };
    // The two archives go wrong in different ways: the first by the depth of its paths, the second
    // by the number of folders it needs in all, though each of its paths is short enough.
    Entries deep_archive, many_folders;
    for (int i = 0; i < 200; ++i)
        deep_archive.push_back({deep(1992, QStringLiteral("f%1.txt").arg(i)), "x"});
    // Each file in its own chain of 28 new folders: more steps than 5,000 entries take.
    for (int i = 0; i < 1100; ++i)
        many_folders.push_back({QStringLiteral("Leagues/a%1/").arg(i) +
                                    QString(QStringLiteral("b/")).repeated(27) + QStringLiteral("x.txt"),
                                "x"});
    // Quoted like the other long names, by 59 characters and an ellipsis: 8 for "Leagues/", 50 for
    // 25 times "d/" and one more "d".
    const QString too_deep =
        QStringLiteral("the entry \"Leagues/") + QString(QStringLiteral("d/")).repeated(25) +
        QStringLiteral("d\u2026\" names a path deeper than 64 parts or longer than 4096 bytes.");
    struct Case {
        const char *What;
        Entries In_Archive;
        QString Says;
    };
    // 65 parts is the first depth to be refused, for a file and for a folder entry alike; the
    // slash at the end of "e/" does not make a further part.
    const std::vector<Case> cases{
        {"200 entries 1,990 folders deep", deep_archive, too_deep},
        {"one part beyond the deepest", {{deep(65, QStringLiteral("x.txt")), "x"}}, too_deep},
        {"a folder entry one part beyond the deepest",
         {{deep(65, QStringLiteral("e/")), QByteArray()}},
         too_deep},
        {"more folders than a journal holds", many_folders,
         QStringLiteral("it needs more steps than a restore takes.")},
    };
    for (const Case &c : cases) {
        const QString path = Make_Archive(c.In_Archive);
        Expect_Refused_Unchanged(path, c.Says, c.What);
        QFile::remove(path);
    }

    // 64 parts is the other side of the same boundary and still restores, so a change of the limit
    // by one in either direction fails this test.
    const QString deepest = deep(64, QStringLiteral("notes.txt"));
    const QString path = Make_Archive({{deepest, "deep notes"}});
    Test_Support::Messages().Clear();
    ASSERT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Done);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
    EXPECT_EQ(Bytes(QDir(data_.Home()).filePath(deepest)), QByteArray("deep notes"));
}

// A league of the data folder that is a link is not moved aside: the start
// would refuse to move a link back should the restore be stopped.
TEST_F(RestoreTest, ALeagueThatIsALinkIsNotReplaced)
{
    // The link's target is a sound league outside the data folder and the archive's entry is a
    // sound league too, so the link is the one reason left for a refusal.
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("Linked.rsd"));
    ASSERT_TRUE(QFile::copy(League(QStringLiteral("Sample.rsd")), target));
    ASSERT_TRUE(QFile::link(target, League(QStringLiteral("Linked.rsd"))));
    const QString path = Make_Archive({{QStringLiteral("Leagues/Linked.rsd"), league_}});
    const auto before = Test_Support::Folder_Digests(data_.Home());
    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_EQ(
        Test_Support::Messages().Texts,
        QStringList{QStringLiteral("This backup cannot be restored: the entry \"Leagues/Linked.rsd\" lands "
                                   "on a link of that name in the data folder, which a restore does not "
                                   "replace.\n\nNothing was changed.")});
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
    // Checked apart from the digests, as a copy of the target put in the link's place would hold
    // the same content.
    EXPECT_TRUE(QFileInfo(League(QStringLiteral("Linked.rsd"))).isSymLink());
}

// The control case: an archive that passes every check replaces the files it
// holds, leaves the others, and takes the stale journal files away.
TEST_F(RestoreTest, AGoodArchiveStillRestores)
{
    // Holds a file to replace, a file that is new, a folder entry and a file inside that folder,
    // which does not exist in advance.
    const QString path = Make_Archive({{players_name_, players_},
                                       {QStringLiteral("Leagues/Sample.rsd"), league_},
                                       {QStringLiteral("Leagues/New.rsd"), league_},
                                       {QStringLiteral("Leagues/Old/"), QByteArray()},
                                       {QStringLiteral("Leagues/Old/notes.txt"), "notes"}});
    Write_File(League(QStringLiteral("Sample.rsd-wal")), "stale");
    Write_File(League(QStringLiteral("Sample.rsd-shm")), "stale");
    Write_File(League(QStringLiteral("Later.rsd")), "made after the backup");

    ASSERT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Done);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
    // The bytes equal those that went into the archive: the checks a restore makes on a database
    // must leave the unpacked file as it was.
    EXPECT_EQ(Bytes(Player_Database()), players_);
    EXPECT_EQ(Bytes(League(QStringLiteral("Sample.rsd"))), league_);
    EXPECT_EQ(Bytes(League(QStringLiteral("New.rsd"))), league_);
    EXPECT_EQ(Bytes(League(QStringLiteral("Old/notes.txt"))), QByteArray("notes"));
    EXPECT_EQ(Bytes(League(QStringLiteral("Later.rsd"))), QByteArray("made after the backup"));
    // A restored file carries its entry's date.
    Zip_Reader reader(path);
    // Compared with the time the reader gives for the entry and not with the clock, since the
    // entry's time is kept in steps of two seconds.
    EXPECT_EQ(QFileInfo(League(QStringLiteral("New.rsd"))).lastModified(),
              reader.Entries()[size_t(reader.Find(QStringLiteral("Leagues/New.rsd")))].Modified);
    EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("Sample.rsd-wal"))));
    EXPECT_FALSE(QFileInfo::exists(League(QStringLiteral("Sample.rsd-shm"))));
    EXPECT_TRUE(
        QDir(data_.Home()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// A file is put in place by a rename, which cannot cross file systems: a
// restore onto a "Leagues" folder that lies on another one is refused by the
// file's name and that reason before anything is unpacked.
TEST_F(RestoreTest, AFolderOnAnotherFileSystemIsRefusedByName)
{
    // On Linux /dev/shm is a file system in memory, usually apart from the one that holds
    // temporary folders. Where it is missing or is the same one, no move would cross a border and
    // the test is skipped.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/restore-test-XXXXXX"));
    if (!elsewhere.isValid() ||
        QStorageInfo(elsewhere.path()).rootPath() == QStorageInfo(data_.Home()).rootPath())
        QUELLIX_SKIP_FOR_LACK_OF("a second file system at /dev/shm");
    const QString leagues = QDir(elsewhere.path()).filePath(QStringLiteral("Leagues"));
    ASSERT_TRUE(QDir().mkpath(leagues));
    // QFile::copy does not copy folders, so the test stops if the Leagues folder ever holds one,
    // instead of going on with a part of it.
    for (const QFileInfo &item :
         QDir(Folder("Leagues")).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        ASSERT_TRUE(item.isFile()) << item.filePath().toStdString();
        ASSERT_TRUE(QFile::copy(item.filePath(), QDir(leagues).filePath(item.fileName())));
    }
    // The real folder has to go before a link can take its name. From here on "Leagues" in the
    // data folder leads to the copy on the other file system.
    ASSERT_TRUE(QDir(Folder("Leagues")).removeRecursively());
    ASSERT_TRUE(QFile::link(leagues, Folder("Leagues")));
    Write_File(Player_Database() + QStringLiteral("-wal"), "stale");
    Write_File(Player_Database() + QStringLiteral("-shm"), "stale");
    // The player database comes first and lies on the data folder's own file system, so it could
    // be moved. It must stay as it is all the same, because the league after it cannot be.
    const QString path =
        Make_Archive({{players_name_, players_}, {QStringLiteral("Leagues/Sample.rsd"), league_}});
    const auto before = Test_Support::Folder_Digests(data_.Home());
    // The folder behind the link gets digests of its own, so a change made there shows whether or
    // not the digests of the data folder follow links.
    const auto leagues_before = Test_Support::Folder_Digests(leagues);

    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("This backup cannot be restored: the file \"Leagues/Sample.rsd\" "
                                         "cannot be moved across file systems: its folder lies on another "
                                         "file system than the data folder.\n\nNothing was changed.")});
    EXPECT_EQ(Test_Support::Folder_Digests(data_.Home()), before);
    EXPECT_EQ(Test_Support::Folder_Digests(leagues), leagues_before);
    EXPECT_TRUE(
        QDir(data_.Home()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// Every file of the data folder that a backup carries, as the program and its
// user leave them: the player database, leagues (one with odd but legal
// characters, one in a sub-folder, one open with its write-ahead log), notes
// and hidden files, a name with a colon. The restore of the backup into an
// empty folder takes it, and gives back the same files.
TEST_F(RestoreTest, ABackupOfEveryKindOfFileRestoresToTheSameFiles)
{
    // Read before any league is opened, and written under the three other names so that each is a
    // sound league.
    const QByteArray league = Bytes(League(QStringLiteral("Sample.rsd")));
    for (const char *name : {"O'Neal's \"Best\" Liga; d'été - Copy.rsd", "Ünïcode ± 2.rsd", "Old/Kept.rsd"})
        Write_File(League(QString::fromUtf8(name)), league);
    Write_File(League(QStringLiteral("draft: day 1.txt")), "pick the centres first");
    Write_File(League(QStringLiteral(".hidden")), "h");
    Write_File(League(QStringLiteral("Old/notes.txt")), "last season");
    // Ends in ".part" and not in ".rsd", so it is an ordinary file to the backup and is packed
    // unchanged.
    Write_File(League(QStringLiteral("Sample.rsd.part")), "left by a copy that was stopped");
    // The connection stays open during the backup. The update is committed, but without
    // checkpoints it lies in the log, so the pick 4242 reaches the archive only if the log is
    // taken into account.
    Db::Database open;
    ASSERT_TRUE(open.Open(League(QStringLiteral("Ünïcode ± 2.rsd"))));
    ASSERT_TRUE(open.Execute(QStringLiteral("PRAGMA journal_mode=WAL")));
    ASSERT_TRUE(open.Execute(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
    ASSERT_TRUE(open.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 4242 WHERE Overall = 1")));

    const QString path = Backup_Module::Backup_User_Data_At(1, At(2021, 12, 5, 9, 7, 3));
    ASSERT_FALSE(path.isEmpty()) << Test_Support::Messages().Texts.join('|').toStdString();
    open.Close(); // folds the log into the file, which the snapshot already held
    QTemporaryDir empty;
    ASSERT_EQ(Backup_Module::Restore_User_Data(path, empty.path()), Outcome::Done)
        << Test_Support::Messages().Texts.join('|').toStdString();
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();

    // Both maps start with every file of their Leagues folder. The loop below takes the databases
    // out of both, and what remains has to agree byte for byte.
    auto expected = Test_Support::Folder_Digests(Folder("Leagues"));
    auto restored = Test_Support::Folder_Digests(QDir(empty.path()).filePath(QStringLiteral("Leagues")));
    // Opened read-only, so that comparing the rows does not alter the files compared.
    const auto query = [](const QString &file) {
        Db::Database db;
        EXPECT_TRUE(db.Open(file, Db::Database::Mode::ReadOnly));
        return db.Scalar(QStringLiteral("SELECT group_concat(Player_Index) FROM Rosters")).toString();
    };
    // A database goes in as a snapshot, its header written anew: its rows count.
    for (const auto &[file, digest] : Test_Support::Folder_Digests(Folder("Leagues"))) {
        const QString name = QString::fromStdString(file);
        if (!Backup_Module::Is_Sqlite_File(League(name)))
            continue;
        EXPECT_EQ(query(QDir(empty.path()).filePath(QStringLiteral("Leagues/") + name)), query(League(name)))
            << file;
        // Erased from both sides: a database missing from the restored folder has failed to open
        // in the query before.
        expected.erase(file);
        restored.erase(file);
    }
    // The count keeps the comparison that follows from passing on two maps that are both empty or
    // both short of a file.
    EXPECT_EQ(restored.size(), 4u); // the notes, the hidden file, the part file
    EXPECT_EQ(restored, expected);
    EXPECT_TRUE(Backup_Module::Is_Sqlite_File(
        QDir(empty.path()).filePath(QStringLiteral("Database/") + Setup_Module::Player_Database_Name)));
}

// A data folder whose backup its restore would refuse is not backed up: the
// file and the reason are named, and no archive is written.
TEST_F(BackupArchiveTest, ADataFolderItsRestoreWouldRefuseIsNotBackedUp)
{
    // The contents of a sound league, so that each file below is refused for its name and not for
    // what it holds.
    const QByteArray league = [this] {
        QFile file(League(QStringLiteral("Sample.rsd")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const QString tail = QStringLiteral(", which a restore does not take.\n\nNothing was written.");
    // Each name is one the file system accepts but a restore does not. The long one has 250 bytes
    // with its ending and can be written; the "-journal" beside it would need 258, more than the
    // usual 255. Its quoted form is cut after 51 of the letters.
    const struct {
        QString File;
        QString Says;
    } cases[] = {
        {QStringLiteral("Trail .rsd"), QStringLiteral("the file \"Leagues/Trail .rsd\" names a league whose "
                                                      "name starts or ends with a blank")},
        {QStringLiteral(" Lead.rsd"),
         QStringLiteral("the file \"Leagues/ Lead.rsd\" names a league whose name "
                        "starts or ends with a blank")},
        {QString(246, QLatin1Char('n')) + QStringLiteral(".rsd"),
         QStringLiteral("the file \"Leagues/") + QString(51, QLatin1Char('n')) +
             QStringLiteral("\u2026\" has a name too long for the file system")},
        {QStringLiteral("back\\slash.txt"), QStringLiteral("the file \"Leagues/back\\slash.txt\" has a "
                                                           "backslash or a control character in its name")},
        {QStringLiteral("tab\there.txt"), QStringLiteral("the file \"Leagues/tab\there.txt\" has a backslash "
                                                         "or a control character in its name")},
    };
    for (const auto &c : cases) {
        // The long name is cut so that the trace of a failure stays readable.
        SCOPED_TRACE(c.File.left(20).toStdString());
        Write_File(League(c.File), league);
        Test_Support::Messages().Clear();
        EXPECT_EQ(Backup_Module::Backup_User_Data_At(1, At(2021, 12, 5, 9, 7, 3)), QString());
        ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
        // Start and end are compared apart: the start names the file and the reason, and `tail` is
        // the same for all the cases.
        const QString said = Test_Support::Messages().Texts[0];
        EXPECT_TRUE(said.startsWith(QStringLiteral("This backup cannot be made: ") + c.Says))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(tail)) << said.toStdString();
        EXPECT_EQ(Backup_Names(), QStringList());
        // The next case must meet its own file alone, as the first refusal ends the backup.
        ASSERT_TRUE(QFile::remove(League(c.File)));
    }
    // The two files that only the letter case tells apart are both named.
    Write_File(League(QStringLiteral("SAMPLE.rsd")), league);
    Test_Support::Messages().Clear();
    EXPECT_EQ(Backup_Module::Backup_User_Data_At(1, At(2021, 12, 5, 9, 7, 3)), QString());
    const QString said = Test_Support::Messages().Texts.join('|');
    // The order in which the two files are named is left open, so the text is searched for each
    // instead of being compared whole.
    EXPECT_TRUE(said.contains(QStringLiteral("SAMPLE.rsd\"")) &&
                said.contains(QStringLiteral("Sample.rsd\"")) &&
                said.contains(QStringLiteral("differs only in letter case")))
        << said.toStdString();
}

// The archive also carries a file beside the player database and one in another folder. Both are
// passed over without failing the restore, and an archive without a player database is accepted.
TEST_F(BackupArchiveTest, RestoreTakesOnlyThePlayerDatabaseAndTheLeagues)
{
    const QString path = Backup(QStringLiteral("mixed.zip"));
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(writer.Add(QStringLiteral("Database/Settings.rsd"), "settings"));
        ASSERT_TRUE(writer.Add(QStringLiteral("Reports/r.txt"), "report"));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Old/"), QByteArray()));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Old/x.txt"), "x"));
        ASSERT_TRUE(writer.Close());
    }
    const auto settings = Test_Support::Folder_Digests(Folder("Database"));
    // The restore has to make the Leagues folder itself, as well as the sub-folder in it.
    QDir(Folder("Leagues")).removeRecursively();
    ASSERT_TRUE(Succeeded(Backup_Module::Restore_User_Data(path, data_.Home())));
    // "Database/Settings.rsd" shares the folder with the player database but not its name, so
    // nothing in that folder may change.
    EXPECT_EQ(Test_Support::Folder_Digests(Folder("Database")), settings);
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder("Reports")).filePath(QStringLiteral("r.txt"))));
    EXPECT_TRUE(QFileInfo::exists(League(QStringLiteral("Old/x.txt"))));
}

TEST_F(BackupArchiveTest, SupportBundleAndArchiveFolder)
{
    // The number passed in becomes part of the file name, and the bundle goes to the Scratch
    // folder and not among the backups, where it would be listed with them.
    const QString bundle = Backup_Module::Backup_Support_Data(1234);
    EXPECT_EQ(bundle, QDir(Folder("Scratch")).filePath(QStringLiteral("Support_1234.zip")));
    EXPECT_EQ(Entry_Names(bundle).first(), QStringLiteral("Database/Dazuzaderi21.rsd"));

    // Files of an earlier archive, one of them in a sub-folder that the new archive needs as well:
    // a copy laid over the old folder would leave both behind.
    Write_File(QDir(Folder("Archive")).filePath(QStringLiteral("Gone.rsd")), "old");
    Write_File(QDir(Folder("Archive")).filePath(QStringLiteral("Sub/Gone.txt")), "old");
    Write_File(League(QStringLiteral("Sub/In.txt")), "in");
    ASSERT_TRUE(Succeeded(Backup_Module::Archive_Draft()));
    std::vector<std::string> archived;
    for (const auto &[name, digest] : Test_Support::Folder_Digests(Folder("Archive")))
        archived.push_back(name);
    // The player database lies at the top beside the leagues, without the "Database" and "Leagues"
    // folders, while sub-folders of the leagues are kept. Neither of the old files is left.
    EXPECT_EQ(archived, (std::vector<std::string>{"Dazuzaderi21.rsd", "Sample.rsd", "Sub/In.txt"}));
    // No folder "Archive.old" may remain beside the new one once the call has succeeded.
    EXPECT_FALSE(QFileInfo::exists(Folder("Archive") + QStringLiteral(".old")));

    // As with the Backup folder, a missing Archive folder is reported and not made anew.
    QDir(Folder("Archive")).removeRecursively();
    EXPECT_FALSE(Succeeded(Backup_Module::Archive_Draft()));
    EXPECT_TRUE(Test_Support::Messages().Contains(QStringLiteral("Archive Folder does not exist.")));
    EXPECT_FALSE(QFileInfo::exists(Folder("Archive")));
}

} // namespace
