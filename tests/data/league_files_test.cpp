/*
 * Checks renaming and copying of league files through Setup_Module, judged by three things at
 * once: the returned Outcome, the messages recorded, and what is left in the leagues folder. Tests
 * make leagues with the fixture, put them in an awkward state (a change only in the log, a lock, a
 * clashing name), run one operation and then read the files back by bytes or by SQL. Message lists
 * are compared whole, so a step that follows an expected message has to clear the recorder first.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_files.h"
#include "league_test_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;

// A file that cannot be opened gives an empty array, so a missing file and an empty one look the
// same here. Tests that compare bytes take the first reading while the file is known to exist.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT only leaves this helper: a failed open marks the test as failed, but the calling test
// runs on.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class LeagueFilesTest : public League_Fixture {
protected:
    static QString In_Leagues(const QString &file)
    {
        return QDir(Setup_Module::Leagues_Folder()).filePath(file);
    }
    static QStringList League_Files()
    {
        // Every plain file counts, not just those ending in .rsd, so a leftover journal makes a
        // whole-list comparison fail. Sorting by name gives the fixed order those comparisons
        // need.
        return QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files, QDir::Name);
    }
    static int64_t Teams_In(const QString &path)
    {
        // Reads the count from the file itself, not from League_Info. A value that is no number
        // converts to 0, which is why the expected counts should stay above zero.
        auto db = Look_At(path);
        return db->Scalar(QStringLiteral("SELECT Number_Teams FROM Settings")).toLongLong();
    }
};

TEST_F(LeagueFilesTest, RenameKeepsWhatOnlyTheJournalHeldEvenWithAnApostrophe)
{
    const QString name = QStringLiteral("O'Neal's League");
    const QString from = Make_League(name);
    // The files as a crash leaves them: a committed change still in the write-ahead log.
    {
        // The copies must be taken while this connection is open: when the last connection closes,
        // SQLite writes the log back into the main file and deletes it, and the crash state would
        // be gone.
        Db::Database writer;
        ASSERT_TRUE(writer.Open(from));
        ASSERT_EQ(writer.Scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString(),
                  QStringLiteral("wal"));
        // Without automatic checkpoints the 7 stays in the -wal file and does not reach the main
        // file.
        ASSERT_TRUE(writer.Execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        ASSERT_TRUE(writer.Execute(QStringLiteral("UPDATE Settings SET Number_Teams = 7")));
        for (const char *suffix : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(from + QString::fromLatin1(suffix),
                                    from + QString::fromLatin1(suffix) + ".crash"));
    }
    for (const char *suffix : {"", "-wal", "-shm"}) {
        // QFile::rename does not replace an existing file, so the target goes first. The result is
        // not checked because closing the writer may already have removed -wal and -shm.
        QFile::remove(from + QString::fromLatin1(suffix));
        ASSERT_TRUE(
            QFile::rename(from + QString::fromLatin1(suffix) + ".crash", from + QString::fromLatin1(suffix)));
    }
    // Left by a league deleted long ago: never to be replayed into the renamed file.
    Write(In_Leagues(QStringLiteral("Shaq's Team.rsd-wal")), "stale");

    // The spaces around the new name are dropped: "  Shaq's Team " becomes Shaq's Team.rsd.
    EXPECT_EQ(Setup_Module::Rename_League(name, QStringLiteral("  Shaq's Team ")), Outcome::Done);
    const QString to = In_Leagues(QStringLiteral("Shaq's Team.rsd"));
    for (const char *suffix : {"", "-wal", "-shm"})
        EXPECT_FALSE(QFileInfo::exists(from + QString::fromLatin1(suffix))) << suffix;
    // The 7 was committed to the log alone, so moving just the main file would lose it.
    EXPECT_EQ(Teams_In(to), 7);
    EXPECT_EQ(Look_At(to)->Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));

    // Only the letter case changes: the file takes the new case.
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("shaq's team"), QStringLiteral("SHAQ'S TEAM")),
              Outcome::Done);
    // Looks at the names the folder lists, because on a file system that ignores case an exists()
    // check would accept either spelling.
    EXPECT_TRUE(League_Files().contains(QStringLiteral("SHAQ'S TEAM.rsd")));
    EXPECT_FALSE(League_Files().contains(QStringLiteral("Shaq's Team.rsd")));
    // The name unchanged: nothing to do.
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("SHAQ'S TEAM"), QStringLiteral("SHAQ'S TEAM")),
              Outcome::Done);
    EXPECT_TRUE(Messages().isEmpty());
    // An unknown league is told by the outcome alone, without a message.
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("Nobody"), QStringLiteral("Somebody")),
              Outcome::Not_Found);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LeagueFilesTest, RenameRefusesAndLeavesBothFilesAsTheyWere)
{
    const QString mine = Make_League(QStringLiteral("Mine"));
    const QString other = Make_League(QStringLiteral("OTHER"));
    // Taken before the first refusal and compared after the last, so one pair of checks covers all
    // the attempts between.
    const QByteArray mineBytes = Bytes(mine);
    const QByteArray otherBytes = Bytes(other);
    struct Case {
        const char *From;
        const char *To;
        const char *Message;
    };
    // "other" clashes with OTHER.rsd although the case differs; "a/b" and ".." are refused as file
    // names before any file is touched.
    const Case cases[] = {
        {"Mine", "other", "League Name already in use, choose another."},
        {"Mine", "a/b", "League Name cannot be used as a file name, choose another."},
        {"Mine", "..", "League Name cannot be used as a file name, choose another."},
    };
    for (const Case &c : cases) {
        Test_Support::Messages().Clear();
        EXPECT_EQ(Setup_Module::Rename_League(QString::fromUtf8(c.From), QString::fromUtf8(c.To)),
                  Outcome::Failed)
            << c.To;
        EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.Message)}) << c.To;
    }
    // Held by another program.
    {
        Db::Database holder;
        ASSERT_TRUE(holder.Open(mine));
        // The open transaction is what makes the league count as in use. It writes nothing and is
        // rolled back, so the byte comparison at the end still holds.
        ASSERT_TRUE(holder.Begin(true));
        Test_Support::Messages().Clear();
        EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("Mine"), QStringLiteral("Yours")),
                  Outcome::Failed);
        EXPECT_EQ(Messages(),
                  QStringList{QStringLiteral("The league \"Mine\" is in use by another program and "
                                             "cannot be renamed. Close that program, then try "
                                             "again.")});
        holder.Rollback();
    }
    // The league in use, named in another letter case.
    Global_Module::League_Info->League_Name = QStringLiteral("MINE");
    Test_Support::Messages().Clear();
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("mine"), QStringLiteral("Yours")), Outcome::Failed);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("League is loaded, cannot rename now.")});

    EXPECT_EQ(Bytes(mine), mineBytes);
    EXPECT_EQ(Bytes(other), otherBytes);
    // Sample.rsd is there without this test making it. The full list also shows that no
    // "Yours.rsd" or journal was left behind.
    EXPECT_EQ(League_Files(), (QStringList{QStringLiteral("Mine.rsd"), QStringLiteral("OTHER.rsd"),
                                           QStringLiteral("Sample.rsd")}));
}

// Two leagues whose names differ only in letter case: each is its own file.
TEST_F(LeagueFilesTest, ALeagueNamedLikeTheOneInUseIsRenamedByItsOwnFile)
{
    const QString loaded = Make_League(QStringLiteral("Mine"));
    // Needs a file system that tells case apart; elsewhere the target already exists and the copy
    // fails.
    ASSERT_TRUE(QFile::copy(loaded, In_Leagues(QStringLiteral("MINE.rsd"))));
    const QByteArray loadedBytes = Bytes(loaded);
    Global_Module::League_Info->League_Name = QStringLiteral("Mine");
    Test_Support::Messages().Clear();
    // MINE.rsd exists under exactly that name, so the request means that file and not the loaded
    // Mine.rsd. With no exact match, as in the test above, a name in other letters does reach the
    // loaded league.
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("MINE"), QStringLiteral("Twin")), Outcome::Done);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(League_Files(), (QStringList{QStringLiteral("Mine.rsd"), QStringLiteral("Sample.rsd"),
                                           QStringLiteral("Twin.rsd")}));
    EXPECT_EQ(Bytes(loaded), loadedBytes);
    EXPECT_EQ(Setup_Module::Rename_League(QStringLiteral("Mine"), QStringLiteral("Other")), Outcome::Failed);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("League is loaded, cannot rename now.")});
}

TEST_F(LeagueFilesTest, CopyWritesACheckedCopyAndNeverReplacesOne)
{
    const QString name = QStringLiteral("O'Neal's League");
    // Six teams mark the source, so the copy can be recognised by its content.
    const QString from = Make_League(name, [](NewLeagueClass &a) { a.Number_Teams = 6; });
    EXPECT_EQ(Setup_Module::Copy_League(name), Outcome::Done);
    const QString copy = In_Leagues(QStringLiteral("O'Neal's League - Copy.rsd"));
    EXPECT_EQ(Teams_In(copy), 6);
    EXPECT_EQ(Look_At(copy)->Scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));

    // A copy of the copy gets " - Copy" once more.
    EXPECT_EQ(Setup_Module::Copy_League(QStringLiteral("O'Neal's League - Copy")), Outcome::Done);
    EXPECT_TRUE(QFileInfo::exists(In_Leagues(QStringLiteral("O'Neal's League - Copy - Copy.rsd"))));

    // A copy already there, in any letter case, stays as it is.
    QFile::rename(copy, In_Leagues(QStringLiteral("o'neal's league - COPY.rsd")));
    // Read after the file took its new case, so it is the state the refused copy must leave alone.
    const QByteArray before = Bytes(In_Leagues(QStringLiteral("o'neal's league - COPY.rsd")));
    EXPECT_EQ(Setup_Module::Copy_League(name), Outcome::Failed);
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("League 'O'Neal's League - Copy' already exists, it was not "
                                         "replaced.")});
    EXPECT_EQ(Bytes(In_Leagues(QStringLiteral("o'neal's league - COPY.rsd"))), before);

    Test_Support::Messages().Clear();
    EXPECT_EQ(Setup_Module::Copy_League(QStringLiteral("Vanished")), Outcome::Not_Found);
    EXPECT_TRUE(Messages().isEmpty());
    // Hidden files are included so that a temporary .part file cannot escape the check, whether
    // its copy succeeded or was refused.
    for (const QString &file : QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(file.endsWith(QStringLiteral(".part"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(from));
}

TEST_F(LeagueFilesTest, TheLeagueInUseIsCopiedAsCommitted)
{
    // Unlike renaming, copying is allowed for the loaded league.
    Open(QStringLiteral("Live"));
    // A change the shared connection has committed, still in the league's write-ahead log.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE LeagueDB.Settings SET Number_Teams = 9")));
    EXPECT_EQ(Setup_Module::Copy_League(QStringLiteral("Live")), Outcome::Done);
    // A copy of the main file's bytes alone could miss the 9.
    EXPECT_EQ(Teams_In(In_Leagues(QStringLiteral("Live - Copy.rsd"))), 9);
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
