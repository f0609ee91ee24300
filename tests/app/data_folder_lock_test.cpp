#include "app/app.h"
#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "support/child_process.h"
#include "support/test_support.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The child: starts as the program does in the data folder it is given and
// says "held" once the folder is its own, then stays until it is killed; a
// start that was refused says "refused <messages>" and ends.
int Start_And_Stay(const QStringList &arguments)
{
    qputenv("QUELLIX_DATA_DIR", arguments.value(0).toUtf8());
    App::Run_Opening_Sequence(App::Startup_Steps());
    if (Data_Folder_Lock::Held_Folder().isEmpty()) {
        Test_Support::Tell_Parent(QStringLiteral("refused ") + Test_Support::Messages().Texts.join('|'));
        return 3;
    }
    Test_Support::Tell_Parent(QStringLiteral("held"));
    for (;;)
        QThread::sleep(1);
}

const Test_Support::Child_Registration starter("start-and-stay", Start_And_Stay);

// The child: takes the lock of the folder it is given as a user other than
// root, whom no permission of a file keeps out, and says "held" or "refused
// <messages>".
int Take_As_A_User(const QStringList &arguments)
{
    constexpr uid_t Nobody = 65534;
    if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
        Test_Support::Tell_Parent(QStringLiteral("still root"));
        return 3;
    }
    const bool held = Data_Folder_Lock::Take(arguments.value(0)) == Outcome::Done;
    Test_Support::Tell_Parent(held ? QStringLiteral("held")
                                   : QStringLiteral("refused ") + Test_Support::Messages().Texts.join('|'));
    return 0;
}

const Test_Support::Child_Registration user("take-as-a-user", Take_As_A_User);

// A copy of the program started in a data folder, killed when it goes.
class Other_Copy {
public:
    explicit Other_Copy(const QString &dataFolder)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Test_Support::Test_Program(),
                       Test_Support::Child_Arguments(QStringLiteral("start-and-stay"), {dataFolder}));
        process_.waitForStarted();
        QByteArray said;
        while (!said.contains('\n') && process_.state() == QProcess::Running &&
               process_.waitForReadyRead(30000))
            said += process_.readAllStandardOutput();
        said += process_.readAllStandardOutput();
        Said = QString::fromUtf8(said).trimmed();
    }
    ~Other_Copy() { Kill(); }
    Other_Copy(const Other_Copy &) = delete;
    Other_Copy &operator=(const Other_Copy &) = delete;

    void Kill()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill(); // SIGKILL: it lets nothing go itself
            process_.waitForFinished(30000);
        }
    }

    QString Said; // its first line
private:
    QProcess process_;
};

QString In_Use(const QString &home)
{
    return QStringLiteral("Quellix is already running with the data folder \"") + home +
           QStringLiteral("\". Close it first, or use another data folder.");
}

QStringList Folders_Below(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Messages().Clear(); }
    Test_Support::TempDataDir data;
};

// While another copy runs with the data folder, a start says so and ends
// before it reads or writes anything there: no restore is finished, no
// factory file fills a gap, no settings are read and no backup is made.
TEST_F(DataFolderLockTest, ASecondStartSaysSoAndLeavesEveryFileAsItWas)
{
    Other_Copy first(data.Path());
    ASSERT_EQ(first.Said, QStringLiteral("held"));
    // Gaps that a start would fill, and a restore stopped part way that it would undo.
    const QDir home(data.Home());
    for (const char *file : {"Database/Settings.rsd", "Leagues/Sample.rsd"})
        ASSERT_TRUE(QFile::remove(home.filePath(QString::fromLatin1(file))));
    ASSERT_TRUE(QDir(home.filePath(QStringLiteral("Backup"))).removeRecursively());
    const QString aside = home.filePath(QStringLiteral(".restore-AbC123/old/Leagues/Mine.rsd"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(aside).absolutePath()));
    {
        QFile file(aside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's league");
    }
    const auto files = Test_Support::Folder_Digests(data.Path());
    const QStringList folders = Folders_Below(data.Path());

    EXPECT_FALSE(App::Open());
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{In_Use(data.Home())});
    EXPECT_EQ(Test_Support::Folder_Digests(data.Path()), files);
    EXPECT_EQ(Folders_Below(data.Path()), folders);
    EXPECT_TRUE(Global_Module::Norvesk_Home_Folder.isEmpty());
    EXPECT_TRUE(Data_Folder_Lock::Held_Folder().isEmpty());
}

// The lock goes with the process: a copy that was killed leaves nothing a
// start has to clear, and the folder is then this process's own.
TEST_F(DataFolderLockTest, ALockLeftByAKilledCopyIsTakenOver)
{
    {
        Other_Copy killed(data.Path());
        ASSERT_EQ(killed.Said, QStringLiteral("held"));
        killed.Kill();
    }
    App::Run_Opening_Sequence(App::Startup_Steps());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty())
        << Test_Support::Messages().Texts.join('|').toStdString();
    EXPECT_EQ(Data_Folder_Lock::Held_Folder(), data.Home());
    EXPECT_EQ(Global_Module::Norvesk_Home_Folder, data.Home());

    Other_Copy second(data.Path());
    EXPECT_EQ(second.Said, QStringLiteral("refused ") + In_Use(data.Home()));
}

// The lock stays through a close of another descriptor of its file (which
// would drop a process's plain POSIX lock), and a program this process
// starts does not inherit it: once let go, it is free.
TEST_F(DataFolderLockTest, TheLockOutlivesACloseOfItsFileAndIsNotInherited)
{
    Test_Support::Start_Application();
    ASSERT_EQ(Data_Folder_Lock::Held_Folder(), data.Home());
    {
        QFile file(QDir(data.Home()).filePath(Data_Folder_Lock::Lock_File_Name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.readAll();
    }
    {
        Other_Copy second(data.Path());
        EXPECT_EQ(second.Said, QStringLiteral("refused ") + In_Use(data.Home()));
    }

    // A program started while the lock is held keeps running after it is let go.
    QTemporaryDir elsewhere;
    Other_Copy started(elsewhere.path());
    ASSERT_EQ(started.Said, QStringLiteral("held"));
    Data_Folder_Lock::Release();
    Other_Copy next(data.Path());
    EXPECT_EQ(next.Said, QStringLiteral("held"));
    EXPECT_EQ(Data_Folder_Lock::Take(data.Home()), Outcome::Declined);
}

// The lock holds the folder, not a file in it: with the lock file removed
// under the copy that runs, as a clean-up of hidden files or a sync tool
// does, a second start is still refused.
TEST_F(DataFolderLockTest, ASecondStartIsRefusedWhenTheLockFileWasRemoved)
{
    Test_Support::Start_Application();
    ASSERT_EQ(Data_Folder_Lock::Held_Folder(), data.Home());
    ASSERT_TRUE(QFile::remove(QDir(data.Home()).filePath(Data_Folder_Lock::Lock_File_Name)));

    Other_Copy second(data.Path());
    EXPECT_EQ(second.Said, QStringLiteral("refused ") + In_Use(data.Home()));
    EXPECT_EQ(Data_Folder_Lock::Take(data.Home()), Outcome::Done) << "still this process's own";
}

// A folder the user cannot lock is refused for the cause that keeps it,
// told with what to do; nothing is made in it.
TEST_F(DataFolderLockTest, AFolderThatCannotBeLockedIsRefusedForItsCause)
{
    struct Case {
        const char *What;
        bool Lock_File; // a lock file of mode 0444 is there
        bool Writable_Folder;
        QString Reason;
        bool Readable_Folder = true;
    };
    const Case cases[] = {
        {"a read-only lock file in a writable folder", true, true,
         QStringLiteral(
             "its lock file \".quellix-lock\" is read-only for this user. Remove that file or make "
             "it writable, then start Quellix again.")},
        {"a read-only folder without a lock file", false, false,
         QStringLiteral(
             "the folder is read-only for this user. Make the folder writable, or use another data "
             "folder.")},
        {"a folder this user cannot read", false, true,
         QStringLiteral(
             "the folder cannot be read by this user. Make the folder readable, or use another data "
             "folder."),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir folder;
        const QString lockFile = QDir(folder.path()).filePath(Data_Folder_Lock::Lock_File_Name);
        if (c.Lock_File) {
            QFile file(lockFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther));
        }
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFileDevice::Permissions mode = c.Readable_Folder ? everyone : everyone & ~readable;
        if (c.Writable_Folder)
            mode |= writable;
        ASSERT_TRUE(QFile::setPermissions(folder.path(), mode));
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(Test_Support::Test_Program(),
                    Test_Support::Child_Arguments(QStringLiteral("take-as-a-user"), {folder.path()}));
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                  QStringLiteral("refused Quellix cannot lock its data folder \"") + folder.path() +
                      QStringLiteral("\": ") + c.Reason);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  before);
        QFile::setPermissions(folder.path(), everyone | writable);
    }
}

} // namespace
