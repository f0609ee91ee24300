// Remote backup copies against a real FTP server (python3-pyftpdlib, writable)
// that each test starts on 127.0.0.1: folder creation, upload, trim, sync,
// support bundles, refused logins, failed listings, cut-off uploads, slow,
// silent and lying servers, and the bounds of one Receive.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/backup_archives.h"
#include "io/backup_module.h"
#include "io/backup_remote.h"
#include "io/restore_journal.h"
#include "io/generic_curl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// These tests drive the backup module's FTP side end to end: an archive packed in a temporary data
// folder goes to a real server process whose root is another temporary folder, so a result can be
// read from both disks. A test fills those folders, starts the server in a chosen mode, calls the
// module, then compares file names, message texts and outcomes. The module works on global state
// (program settings, limits, the percent callback), which the fixture sets before a test, and it
// resets the limits and callback afterwards. Files, settings and limits come first, then the call,
// because the module reads them while it runs.
const QString User_Folder = QStringLiteral("2021/fan@example.com_12ab5");

// Holds both ends of a transfer for one test: Local() paths lie in the Backup folder under the
// temporary data home, Remote() paths in the folder the server shows as its root. Setting up does
// not start the server, so a test can lay out remote files first and pick the mode itself.
class BackupRemoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Tech_Support folder, and with it 2021, exists from the start, while the user's own
        // folder does not: a Send has to create that one unless the test has put files there.
        // Email and PIN below together give the name in User_Folder.
        Test_Support::Start_Application();
        QDir(remote_.path()).mkpath(QStringLiteral("2021/Tech_Support"));
        auto &s = *Variables_Module::Program_Settings;
        s.Email = QStringLiteral("fan@example.com");
        s.Pin = QStringLiteral("12ab5");
        Backup_Module::Remote_Limits = {5, 5};
        // The callback captures this fixture, so it must be taken away in TearDown before the
        // object dies; a later report would otherwise write into a destroyed vector.
        Backup_Module::Percent_Display = [this](int p) { percents_.push_back(p); };
    }

    void TearDown() override
    {
        Backup_Module::Percent_Display = nullptr;
        // The limits are globals. A test that shortens them to seconds, or a Receive to a few
        // files, would otherwise pass its bounds on to the next test.
        Backup_Module::Remote_Limits = {};
        Backup_Module::Receive_Limits = {};
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    // Starts the server in a mode ("serve", "nolist", "cut") and points the
    // backup account at it.
    void Serve(const char *mode = "serve", const QString &password = Io_Fixtures::Ftp_Server::Password)
    {
        // The ASSERTs in here leave Serve() alone, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, without which a test would go on with no
        // server behind it.
        const QString script =
            QDir(QStringLiteral(QUELLIX_IO_TEST_DIR)).filePath(QStringLiteral("backup_ftp_server.py"));
        // The server is always given the right password; the password parameter goes into the
        // client's settings further down. Passing another one is how a test gets a refused login.
        server_.start(Io_Fixtures::Python(), {script, remote_.path(), Io_Fixtures::Ftp_Server::User,
                                              Io_Fixtures::Ftp_Server::Password, QLatin1String(mode)});
        ASSERT_TRUE(server_.waitForStarted(10000));
        // The script's first output line is the port it listens on. The wait ends when a whole
        // line is there, when the process has died or after ten seconds; in the last two cases
        // port stays 0, as it does for a line that is no number, and the assertion shows the
        // script's error output.
        const QDeadlineTimer deadline(10000);
        while (!server_.canReadLine() && server_.state() == QProcess::Running && !deadline.hasExpired())
            server_.waitForReadyRead(200);
        const int port = server_.canReadLine() ? server_.readLine().trimmed().toInt() : 0;
        ASSERT_NE(port, 0) << server_.readAllStandardError().toStdString();
        auto &s = *Variables_Module::Program_Settings;
        s.Backup_Server = QStringLiteral("127.0.0.1:") + QString::number(port);
        s.Backup_User = Io_Fixtures::Ftp_Server::User;
        s.Backup_Password = password;
    }

    QString Remote(const QString &path) const { return QDir(remote_.path()).filePath(path); }
    QString Local(const QString &name) const
    {
        return QDir(QDir(data_.Home()).filePath(QStringLiteral("Backup"))).filePath(name);
    }
    // Creates missing parent folders, so a Put below User_Folder also makes the user's folder on
    // the server. An ASSERT failing here ends this helper alone; the test itself continues and is
    // marked as failed.
    static void Put(const QString &path, const QByteArray &data = "zip")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QStringList Remote_Names() const
    {
        // Hidden files are listed too, since a plain entryList leaves them out and a test could
        // not tell whether a dot file survived. Sorting makes the result comparable with the lists
        // of November(), and a folder that does not exist gives an empty list.
        QStringList names = QDir(Remote(User_Folder)).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }
    QStringList Local_Names() const
    {
        QStringList names = QDir(Local(QString())).entryList(QDir::Files);
        names.sort();
        return names;
    }
    // This is the live list of recorded messages, not a copy. It grows until Messages().Clear(),
    // so a test that checks several cases clears it before each one.
    QStringList &Texts() { return Test_Support::Messages().Texts; }
    // The logins the server saw since the last call.
    int Logins()
    {
        // No event loop runs here, so the process output has to be waited for; with nothing to
        // read the wait ends after half a second. Reading takes the text out of the buffer, which
        // is why a second call counts from zero again.
        server_.waitForReadyRead(500);
        return int(server_.readAllStandardOutput().count("login\n"));
    }

    Test_Support::TempDataDir data_;
    QTemporaryDir remote_;
    QProcess server_;
    std::vector<int> percents_;
};

// Builds archive names that differ in day and kind: November({6}) gives
// 2021__11-06-21__10.00.00__C.zip. The day is padded to two digits so that sorting by name is also
// sorting by age. C marks a remote copy, U a user backup and A an automatic one.
QStringList November(std::initializer_list<int> days, char kind = 'C')
{
    QStringList names;
    for (int day : days)
        names << QStringLiteral("2021__11-%1-21__10.00.00__%2.zip")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(QLatin1Char(kind));
    return names;
}

TEST_F(BackupRemoteTest, SendCreatesTheUserFolderThenFindsIt)
{
    ASSERT_NO_FATAL_FAILURE(Serve());
    QStringList statuses;
    const auto status = [&statuses](const QString &text) { statuses << text; };
    // The user's folder is missing on the server at this point, so success also proves that the
    // Send made it before uploading.
    ASSERT_TRUE(Succeeded(Backup_Module::Send_Remote_Copy(status)));
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Connecting....")});
    ASSERT_EQ(Remote_Names().size(), 1);
    const QString name = Remote_Names().first();
    EXPECT_TRUE(name.endsWith(QStringLiteral("__C.zip")));
    // The same name and size on both sides show that the file arrived whole and that the local
    // archive stays after the Send.
    EXPECT_EQ(QFileInfo(Remote(User_Folder + QLatin1Char('/') + name)).size(), QFileInfo(Local(name)).size());
    ASSERT_FALSE(percents_.empty());
    EXPECT_EQ(percents_.back(), 100);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();

    const auto connection = Backup_Module::Get_FTP_Data_Connection();
    ASSERT_TRUE(connection);
    // The results tell three cases apart: 21 for a folder just made, 0 for the same folder asked
    // for again, and -1 when it cannot be made because its parent is missing. A caller must
    // therefore not take 0 for a failure.
    EXPECT_EQ(Backup_Module::Create_Cloud_Folder_Chilkat(*connection, QStringLiteral("/2021/new_1")), 21);
    EXPECT_EQ(Backup_Module::Create_Cloud_Folder_Chilkat(*connection, QStringLiteral("/2021/new_1")), 0);
    EXPECT_EQ(Backup_Module::Create_Cloud_Folder_Chilkat(*connection, QStringLiteral("/2020/none/deeper")),
              -1);
    // An upload does not create the folder it is aimed at; into a missing one it fails with -1.
    EXPECT_EQ(
        Backup_Module::Cloud_Upload_File_Chilkat(*connection, QStringLiteral("/2020/none"), Local(name)), -1);
}

TEST_F(BackupRemoteTest, ASendWhileTheDataFolderIsHeldPacksNothingAndLeavesTheServerAlone)
{
    // Twelve copies are one more than the eleven a trim keeps, so a trim that ran without any
    // upload would still show as a missing file.
    const QStringList kept = November({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (const QString &name : kept)
        Put(Remote(User_Folder + QLatin1Char('/') + name));
    ASSERT_NO_FATAL_FAILURE(Serve());
    Restore_Journal::Hold_Data();
    // The hold is global and outlives the test unless released. The guard does that on every way
    // out, including an assertion that returns early.
    const auto released = qScopeGuard([] { Restore_Journal::Hold_Data(false); });
    QStringList statuses;
    EXPECT_FALSE(
        Succeeded(Backup_Module::Send_Remote_Copy([&statuses](const QString &text) { statuses << text; })));
    EXPECT_EQ(Texts(), QStringList{Restore_Journal::Held_Text()});
    EXPECT_TRUE(statuses.isEmpty()) << "no \"Connecting....\" left on the status line";
    EXPECT_TRUE(Local_Names().isEmpty());
    EXPECT_EQ(Remote_Names(), kept) << "no trim of the server's copies";
}

TEST_F(BackupRemoteTest, TrimKeepsTheFiveOldestAndTheSixNewestArchives)
{
    for (const QString &name : November({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}))
        Put(Remote(User_Folder + QLatin1Char('/') + name));
    // Neither of these two is named like an archive, so the trim must not count or delete them.
    // They make up the final thirteen: twelve archives less one deleted, plus two.
    Put(Remote(User_Folder + QStringLiteral("/.hidden")));
    Put(Remote(User_Folder + QStringLiteral("/notes.txt")));
    // Local copies of the sixth and seventh day show that a deletion on the server is repeated
    // here for the same name, and that it stops at the right neighbour.
    Put(Local(November({6}).first()));
    Put(Local(November({7}).first()));
    ASSERT_NO_FATAL_FAILURE(Serve());
    ASSERT_TRUE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
    // Twelve archives: the sixth oldest goes, on the server and here.
    QStringList remote = Remote_Names();
    EXPECT_FALSE(remote.contains(November({6}).first()));
    EXPECT_TRUE(remote.contains(November({7}).first()));
    EXPECT_TRUE(remote.contains(QStringLiteral(".hidden")));
    EXPECT_TRUE(remote.contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(remote.size(), 13);
    EXPECT_FALSE(QFileInfo::exists(Local(November({6}).first())));
    EXPECT_TRUE(QFileInfo::exists(Local(November({7}).first())));
}

// A server whose listing names the local automatic and user backups among the
// remote copies: neither the trim nor the mirror may touch them.
TEST_F(BackupRemoteTest, TrimAndReceiveLeaveAutomaticAndUserArchivesAlone)
{
    const QStringList copies = November({1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16});
    // The days 6 to 9 lie between the five oldest copies and the rest, just where a trim deletes.
    // If these four counted, there would be seventeen archives and days 6 to 11 would go; as they
    // do not, 13 - 5 - 6 = 2 copies go, days 10 and 11.
    const QStringList others = November({6, 7}, 'A') + November({8, 9}, 'U');
    for (const QString &name : copies + others)
        Put(Remote(User_Folder + QLatin1Char('/') + name), "remote");
    // The two sides get different contents, so that a fetch overwriting a local backup can be seen
    // later, when the files are read back.
    for (const QString &name : others + November({10, 11, 12}))
        Put(Local(name), "local");
    ASSERT_NO_FATAL_FAILURE(Serve());
    ASSERT_TRUE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));

    // Thirteen remote copies with the one just sent: the sixth and seventh
    // oldest go, on the server and here; the other kinds neither count nor go.
    const QStringList gone = November({10, 11});
    const QStringList remote = Remote_Names();
    // Twelve copies and the one just sent, less two deleted, plus the four of other kinds make
    // fifteen.
    EXPECT_EQ(remote.size(), 15) << remote.join(u' ').toStdString();
    for (const QString &name : gone) {
        EXPECT_FALSE(remote.contains(name)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Local(name))) << name.toStdString();
    }
    for (const QString &name : others) {
        EXPECT_TRUE(remote.contains(name)) << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Local(name))) << name.toStdString();
    }
    EXPECT_TRUE(remote.contains(November({12}).first()));
    EXPECT_TRUE(QFileInfo::exists(Local(November({12}).first())));

    // The mirror fetches the remote copies and leaves the local backups of the
    // other kinds as they are, though the server lists their names.
    ASSERT_TRUE(Succeeded(Backup_Module::Sync_To_Cloud_Chilkat()));
    for (const QString &name : others) {
        QFile file(Local(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), QByteArray("local")) << name.toStdString();
    }
    // Days 10 and 11 are gone from the server, so the mirror has nothing to bring back for them;
    // the other ten copies must now be here, whether they were fetched or already present.
    for (const QString &name : copies)
        EXPECT_EQ(QFileInfo::exists(Local(name)), !gone.contains(name)) << name.toStdString();
    EXPECT_EQ(Remote_Names(), remote);
}

TEST_F(BackupRemoteTest, ReceiveMirrorsOnlyRemoteCopyArchives)
{
    // One name for each case of the mirror: on both sides it stays, on the server alone it is
    // fetched, and here alone it is deleted, since a remote copy the server no longer has is
    // dropped.
    const QStringList both = November({1}), remoteOnly = November({2}), localOnly = November({3});
    // Each remote file holds its own name as content, which lets the test check that the right
    // bytes were fetched. The names evil.zip and .x do not follow the archive pattern and must not
    // be written to this computer.
    for (const QString &name :
         both + remoteOnly + QStringList{QStringLiteral("evil.zip"), QStringLiteral(".x")})
        Put(Remote(User_Folder + QLatin1Char('/') + name), name.toUtf8());
    for (const QString &name : both + localOnly + November({4}, 'U') + November({5}, 'A'))
        Put(Local(name));
    ASSERT_NO_FATAL_FAILURE(Serve());
    ASSERT_TRUE(Succeeded(Backup_Module::Sync_To_Cloud_Chilkat()));
    QStringList expected = both + remoteOnly + November({4}, 'U') + November({5}, 'A');
    expected.sort();
    EXPECT_EQ(Local_Names(), expected);
    QFile fetched(Local(remoteOnly.first()));
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), remoteOnly.first().toUtf8());

    // A Receive under another account without a folder removes every remote copy here.
    Variables_Module::Program_Settings->Pin = QStringLiteral("99999");
    // No folder exists for the changed PIN. Being unable to enter it must not be treated like an
    // empty listing, which would make the mirror delete the local copies.
    EXPECT_FALSE(Succeeded(Backup_Module::Sync_To_Cloud_Chilkat()));
    EXPECT_EQ(Local_Names(), expected) << "a folder that cannot be entered changes nothing";
}

TEST_F(BackupRemoteTest, FailedListingDeletesNothing)
{
    // Twelve copies plus the one sent below would normally lose two to the trim. All thirteen
    // still there at the end means that a missing listing was not taken as a reason to delete.
    for (const QString &name : November({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
        Put(Remote(User_Folder + QLatin1Char('/') + name));
    Put(Local(November({20}).first()));
    ASSERT_NO_FATAL_FAILURE(Serve("nolist"));
    EXPECT_FALSE(Succeeded(Backup_Module::Sync_To_Cloud_Chilkat()));
    EXPECT_EQ(Local_Names(), November({20}));
    // The Send still counts as a success, because the upload itself does not depend on the
    // listing; only the trim after it is skipped.
    EXPECT_TRUE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
    EXPECT_EQ(Remote_Names().size(), 13) << "no trim without a listing";
}

TEST_F(BackupRemoteTest, RefusedLoginMissingAccountAndBadAddressesStopBeforeAnyArchive)
{
    ASSERT_NO_FATAL_FAILURE(Serve("serve", QStringLiteral("wrong")));
    EXPECT_FALSE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
    // 67 is curl's code for a login the server denied.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("FTP Login Error # 67")});
    // "0000" is the answer for a support upload that failed. Real codes start at 1000, so the two
    // cannot be confused.
    EXPECT_EQ(Backup_Module::Send_Support_Data(), QStringLiteral("0000"));
    // The login is tried before anything is packed: no bundle is left in Scratch and no archive in
    // Backup.
    EXPECT_TRUE(QDir(QDir(data_.Home()).filePath(QStringLiteral("Scratch"))).isEmpty());
    EXPECT_TRUE(Local_Names().isEmpty());

    auto &s = *Variables_Module::Program_Settings;
    struct Case {
        QString Email, Pin;
        const char *Shown;
    };
    // Email and PIN become part of a folder name on the server, so a value with path characters
    // such as "../" or "/" has to be turned down before a path is built from it. Each case expects
    // its message alone, which also shows that no login error followed.
    const Case cases[] = {
        {QString(), QStringLiteral("12ab5"),
         "Please enter email address and an easy to remember PIN under HOME / PASSWORDS for cloud backups."},
        {QStringLiteral("../../etc@x.com"), QStringLiteral("12ab5"),
         "The email address \"../../etc@x.com\" is not valid.  Please correct it under HOME / PASSWORDS."},
        {QStringLiteral("fan@example.com"), QStringLiteral("1/2"),
         "The PIN may hold up to five letters and digits only.  Please correct it under HOME / PASSWORDS."},
    };
    for (const Case &c : cases) {
        Test_Support::Messages().Clear();
        s.Email = c.Email;
        s.Pin = c.Pin;
        EXPECT_FALSE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
        EXPECT_EQ(Texts(), QStringList{QLatin1String(c.Shown)});
    }

    Test_Support::Messages().Clear();
    s.Email = QStringLiteral("fan@example.com");
    s.Pin = QStringLiteral("12ab5");
    s.Backup_Server.clear();
    EXPECT_FALSE(Succeeded(Backup_Module::Sync_To_Cloud_Chilkat()));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("The backup server's account is not set up")));
    EXPECT_FALSE(Texts()[0].contains(Io_Fixtures::Ftp_Server::Password));
}

TEST_F(BackupRemoteTest, CutOffUploadKeepsTheArchiveAsAUserBackup)
{
    ASSERT_NO_FATAL_FAILURE(Serve("cut"));
    // An archive named __C would be deleted by the next Receive, as the server does not have it.
    // After a failed upload it is therefore kept under a __U name, which the mirror leaves alone.
    EXPECT_FALSE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
    ASSERT_EQ(Local_Names().size(), 1);
    EXPECT_TRUE(Local_Names().first().endsWith(QStringLiteral("__U.zip")));
    // A part of the upload may remain on the server, but not under a name ending in .zip, where a
    // later listing could take it for a complete copy.
    for (const QString &name : Remote_Names())
        EXPECT_FALSE(name.endsWith(QStringLiteral(".zip"))) << name.toStdString();
    // The connection may be cut before any progress is reported, so an empty list is fine too; 100
    // would claim a complete upload.
    EXPECT_TRUE(percents_.empty() || percents_.back() < 100);
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("The backup could not be sent to the server.  It is kept on "
                                         "this computer as a user backup.")});
}

// A server that trickles a few bytes now and then never stalls, one that
// claims a huge size, one that never ends its greeting and one that refuses
// SIZE: each stops the operation well within its bounds, shortened here to
// seconds (a trickling server goes on at full speed after twelve seconds, so
// a client without the bounds would end long after them, and whole), and the
// message says what stopped it.
TEST_F(BackupRemoteTest, ASlowOrLyingServerIsStoppedWithinTheBoundsAndSaysWhy)
{
    const QStringList remote = November({1, 2});
    for (const QString &name : remote)
        Put(Remote(User_Folder + QLatin1Char('/') + name), QByteArray(4096, 'r'));
    // Two seconds to connect, two without an answer or below 1 MB a second,
    // four for a listing or a command: each bound a case tests stops it
    // seconds before the server would let go, with room for a loaded machine
    // to answer the requests before it. The whole operation's deadline, which
    // runs from the connection and so includes the making of a Send's
    // archive, stops none of them: ten seconds, still before the server lets
    // go, so that a bound that failed shows in the message.
    Backup_Module::Remote_Limits = {2, 2, 4, 1 << 20, 10};
    const QString slow = QStringLiteral("The backup server was too slow: ");
    const QString later = QStringLiteral("  Please try again later.");
    const QString kept = QStringLiteral("  It is kept on this computer as a user backup.");
    const QString unchecked =
        QStringLiteral("The backup server refused to tell the size of a file (SIZE), so ");
    // The newest copy is fetched first.
    const QString download = QStringLiteral("the download of \"") + remote[1] + QLatin1Char('"');
    struct Case {
        const char *Mode;
        bool Receive; // else Send
        QString Says;
    };
    const Case cases[] = {
        {"slowlist", true,
         slow + QStringLiteral("the listing of the backup folder did not end in time and was stopped.") +
             later},
        {"lyingfile", true,
         slow + download + QStringLiteral(" moved less than 1 MB a second and was stopped.") + later},
        {"slowfile", false,
         slow + QStringLiteral("the upload of the backup moved less than 1 MB a second and was stopped.") +
             later + kept},
        {"endless", true,
         QStringLiteral("The backup server did not answer in time: the connection was stopped.") + later},
        {"nosize", true, unchecked + download + QStringLiteral(" could not be checked and was given up.")},
        {"nosize", false,
         unchecked + QStringLiteral("the upload of the backup could not be checked and was given up.") +
             kept},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(Serve(c.Mode));
        Test_Support::Messages().Clear();
        // A Send case leaves its archive here, which would spoil the count of the case after it.
        for (const QString &name : Local_Names())
            QFile::remove(Local(name));
        const QDateTime started = QDateTime::currentDateTimeUtc();
        const Outcome outcome = c.Receive ? Backup_Module::Sync_To_Cloud_Chilkat()
                                          : Backup_Module::Send_Remote_Copy([](const QString &) {});
        const QDateTime ended = QDateTime::currentDateTimeUtc();
        EXPECT_EQ(outcome, Outcome::Failed) << c.Mode;
        EXPECT_EQ(Texts().join('|').toStdString(), c.Says.toStdString()) << c.Mode;
        // Nothing fetched, not even the second copy; a Send keeps its archive.
        const QStringList local = Local_Names();
        EXPECT_EQ(local.size(), c.Receive ? 0 : 1) << c.Mode;
        for (const QString &name : local)
            EXPECT_TRUE(name.endsWith(QStringLiteral("__U.zip"))) << name.toStdString();
        // Only the talk with the server is timed, and ends well before the
        // server would let go: a Send's starts when its archive is written
        // (the file kept keeps that time).
        QDateTime transfer = started;
        // Taking the later of the two times keeps a coarse file time that lies slightly before the
        // start from lengthening the measured span.
        if (!local.isEmpty())
            transfer = std::max(started, QFileInfo(Local(local.front())).lastModified().toUTC());
        // Nine seconds is below the ten of the whole operation's deadline, so passing also means
        // that one of the shorter bounds did the stopping.
        EXPECT_LT(transfer.msecsTo(ended), 9000) << c.Mode;
        QStringList archives = Remote_Names();
        // Parts of a stopped upload may lie there under other names. What matters is that the
        // archives are still the two put there: nothing was added as complete and nothing trimmed.
        archives.removeIf([](const QString &name) { return !name.endsWith(QStringLiteral(".zip")); });
        EXPECT_EQ(archives, remote) << c.Mode;
        // The next case starts the same QProcess again, and start() does nothing on a process that
        // is still running.
        server_.kill();
        server_.waitForFinished(5000);
    }
}

// Deletions the server answers after half a second each: the Send's trim
// stops at the operation's deadline, not after twenty of them, and says so.
// The copy sent stays sent.
TEST_F(BackupRemoteTest, ASendWithSlowDeletionsStopsAtItsDeadline)
{
    // With the one sent there are 31 copies, so 31 - 5 - 6 = 20 are due to go, which is also the
    // most one trim deletes. At half a second each that takes ten seconds, far beyond the
    // three-second deadline set below.
    const QStringList names = November({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
    for (const QString &name : names)
        Put(Remote(User_Folder + QLatin1Char('/') + name));
    Backup_Module::Remote_Limits = {5, 5, 5, 32 * 1024, 3};
    ASSERT_NO_FATAL_FAILURE(Serve("slowdele"));
    QElapsedTimer clock;
    clock.start();
    // The outcome is Done although a message is shown: the copy has reached the server, and old
    // copies left over do not undo that.
    EXPECT_EQ(Backup_Module::Send_Remote_Copy([](const QString &) {}), Outcome::Done);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("The backup server was too slow: the deletion of old backups did "
                                         "not end in time and was stopped.  Please try again later.")});
    const QStringList remote = Remote_Names();
    EXPECT_GT(remote.size(), 31 - 20) << "fewer deletions than a trim makes";
    EXPECT_LT(remote.size(), 31) << "the deletions began";
    // The archive stays here under the name the server knows. It is not turned into a user backup,
    // as it would be after a failed upload.
    ASSERT_EQ(Local_Names().size(), 1);
    EXPECT_TRUE(remote.contains(Local_Names().first()));
}

// One Receive fetches no more files and bytes than its bounds, the newest
// first, and says how many are left; the next fetches the rest.
TEST_F(BackupRemoteTest, OneReceiveFetchesNoMoreThanItsBounds)
{
    const QStringList copies = November({1, 2, 3, 4, 5});
    for (const QString &name : copies)
        Put(Remote(User_Folder + QLatin1Char('/') + name), QByteArray(4096, 'r'));
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QString again = QStringLiteral(" on the server.  Press Receive again to fetch them.");
    struct Case {
        Backup_Module::Receive_Bounds Bounds;
        QStringList Fetched;
        QString Says;
    };
    // The files are 4096 bytes long. In the second case two make 8192, and a third would make
    // 12288, above the bound of 10240, so the byte bound stops the Receive long before the eleven
    // files. The other cases stop at the file count, and the last one checks the singular "1 more
    // is".
    const Case cases[] = {
        {{3, 1 << 20},
         November({3, 4, 5}),
         QStringLiteral("One Receive fetches at most 3 backups: 3 were fetched, and 2 more are") + again},
        {{11, 10 << 10},
         November({4, 5}),
         QStringLiteral("One Receive fetches at most 10 KB of backups: 2 were fetched, and 3 more are") +
             again},
        {{4, 1 << 20},
         November({2, 3, 4, 5}),
         QStringLiteral("One Receive fetches at most 4 backups: 4 were fetched, and 1 more is") + again},
    };
    for (const Case &c : cases) {
        for (const QString &name : Local_Names())
            QFile::remove(Local(name));
        Test_Support::Messages().Clear();
        Backup_Module::Receive_Limits = c.Bounds;
        // A Receive that leaves copies on the server reports Failed even though the files it
        // fetched are complete and stay.
        EXPECT_EQ(Backup_Module::Sync_To_Cloud_Chilkat(), Outcome::Failed);
        EXPECT_EQ(Local_Names().join(' ').toStdString(), c.Fetched.join(' ').toStdString());
        EXPECT_EQ(Texts().join('|').toStdString(), c.Says.toStdString());
    }
    Test_Support::Messages().Clear();
    // The last case left days 2 to 5 here and its bound of four files is still set. Day 1 is the
    // one missing, so this call ends Done: copies already present do not use up the bound.
    EXPECT_EQ(Backup_Module::Sync_To_Cloud_Chilkat(), Outcome::Done);
    EXPECT_EQ(Local_Names(), copies);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
}

// Thousands of remote copies: one login serves the listing and every
// deletion, and one Send deletes no more than twenty, the oldest after the five.
TEST_F(BackupRemoteTest, TrimOfAThousandsLongListingLogsInOnceAndDeletesTwentyAtMost)
{
    QStringList names;
    const QDateTime first(QDate(2021, 1, 1), QTime(0, 0));
    // One name every seven minutes from January 1 gives 3000 different times up to January 15,
    // 13:53, so the order of the list is the order of age.
    for (int i = 0; i < 3000; ++i)
        names << QStringLiteral("2021__") +
                     first.addSecs(i * 420).toString(QStringLiteral("MM-dd-yy__hh.mm.ss")) +
                     QStringLiteral("__C.zip");
    for (const QString &name : names)
        Put(Remote(User_Folder + QLatin1Char('/') + name));
    // Index 5 is the first copy the trim takes and index 25 the first it leaves because of the
    // limit of twenty, so these two local files mark both edges of the deleted range.
    Put(Local(names[5]));
    Put(Local(names[25]));
    ASSERT_NO_FATAL_FAILURE(Serve());
    ASSERT_TRUE(Succeeded(Backup_Module::Send_Remote_Copy([](const QString &) {})));
    // The server prints one line per login. A count of one means that the upload, the listing and
    // the twenty deletions shared a connection.
    EXPECT_EQ(Logins(), 1);
    const QStringList remote = Remote_Names();
    EXPECT_EQ(remote.size(), 3001 - 20);
    // 2990 copies are beyond the eleven to keep, but one Send takes just the twenty oldest of
    // them, indexes 5 to 24. The five oldest stay, and so does everything from 25 on.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(remote.contains(names[i]), i < 5 || i >= 25) << i;
    EXPECT_FALSE(QFileInfo::exists(Local(names[5])));
    EXPECT_TRUE(QFileInfo::exists(Local(names[25])));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
}

TEST_F(BackupRemoteTest, SupportBundleGoesUpAndComesBackByItsCode)
{
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QString code = Backup_Module::Send_Support_Data();
    ASSERT_EQ(code.size(), 4);
    EXPECT_GE(code.toInt(), 1000);
    EXPECT_EQ(Variables_Module::Program_Settings->TechSupportUpload, code.toInt());
    const QString sent = Remote(QStringLiteral("2021/Tech_Support/Support_") + code + QStringLiteral(".zip"));
    ASSERT_TRUE(QFileInfo::exists(sent));

    // The code is accepted with blanks around it, as a user may paste it that way.
    ASSERT_TRUE(Succeeded(Backup_Module::Get_Support_Data(QLatin1Char(' ') + code + QLatin1Char(' '))));
    // The fetched bundle is stored under a user backup's name made from the code: 4821 becomes the
    // time 00.48.21. Ending in __U, it is not removed by a later Receive.
    const QString fetched = Local(Backup_Module::Support_Backup_Name(code));
    EXPECT_EQ(QFileInfo(fetched).size(), QFileInfo(sent).size());
    EXPECT_EQ(Backup_Module::Support_Backup_Name(QStringLiteral("4821")),
              QStringLiteral("2021__01-01-21__00.48.21__U.zip"));

    // Too short, with a letter, empty, and four or more characters with a path in them: all are
    // refused by the same rule before a file name is built from the code.
    for (const QString &bad :
         {QStringLiteral("987"), QStringLiteral("12a4"), QString(), QStringLiteral("../12")}) {
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Backup_Module::Get_Support_Data(bad)));
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("The support code is four digits.")});
    }
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Succeeded(Backup_Module::Get_Support_Data(QStringLiteral("1111"))));
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("The support data of code 1111 could not be fetched.")});
    // A failed fetch must leave no empty or partial file under the name, which would look like a
    // usable backup.
    EXPECT_FALSE(QFileInfo::exists(Local(Backup_Module::Support_Backup_Name(QStringLiteral("1111")))));

    Put(Remote(User_Folder + QStringLiteral("/x.zip")));
    EXPECT_EQ(
        Backup_Module::Delete_Cloud_File_Chilkat(QLatin1Char('/') + User_Folder, QStringLiteral("x.zip")),
        Outcome::Done);
    EXPECT_FALSE(QFileInfo::exists(Remote(User_Folder + QStringLiteral("/x.zip"))));
    // Deleting the same file again fails: a file that is not there is reported, not passed over.
    EXPECT_EQ(
        Backup_Module::Delete_Cloud_File_Chilkat(QLatin1Char('/') + User_Folder, QStringLiteral("x.zip")),
        Outcome::Failed);
}

} // namespace

namespace {

// A download total above zero decides for the download text, whatever the upload figures are.
// Totals of zero show 0% instead of dividing by zero, and the percentage is rounded, not cut: 2 of
// 3 bytes show 67%.
TEST(UploadProgressTextTest, TheDownloadTextWinsWhenBothRun)
{
    struct Case {
        int64_t DownloadTotal, Downloaded, UploadTotal, Uploaded;
        const char *Text;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "Uploading  0%"},    {0, 0, 1024, 512, "Uploading  50%"},
        {4, 3, 0, 0, "Downloading  75%"}, {4, 3, 1024, 512, "Downloading  75%"},
        {0, 0, 3, 2, "Uploading  67%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GenericCURL::Progress_Text(c.DownloadTotal, c.Downloaded, c.UploadTotal, c.Uploaded),
                  QLatin1String(c.Text));
}

// The background upload: a worker sends the file while the 3 ms timer shows
// its progress, and the server must hold it whole for it to count.
TEST_F(BackupRemoteTest, BackgroundUploadArrivesWholeOrCountsAsFailed)
{
    for (const char *mode : {"serve", "cut"}) {
        ASSERT_NO_FATAL_FAILURE(Serve(mode));
        const QString file = Backup_Module::Backup_User_Data(2);
        ASSERT_FALSE(file.isEmpty());
        const QString name = QFileInfo(file).fileName();
        auto transfer = std::make_shared<GenericCURL>();
        transfer->OptionURL = QStringLiteral("ftp://") + Variables_Module::Program_Settings->Backup_Server +
                              QStringLiteral("/2021/Tech_Support/") + name;
        transfer->OptionUsername = Io_Fixtures::Ftp_Server::User;
        transfer->OptionPassword = Io_Fixtures::Ftp_Server::Password;
        transfer->Stall_Seconds = 5;
        ASSERT_TRUE(transfer->AttachMTInputFile(file));
        QStringList shown;
        // Empty until the end callback has run, so the loop can tell "not finished yet" from
        // "finished without success".
        std::optional<bool> ended;
        ASSERT_TRUE(Backup_Module::Start_Background_Upload(
            transfer, [&shown](const QString &text) { shown << text; },
            [&ended](bool complete, int) { ended = complete; }));
        // No events have been processed since the first start, so that transfer still counts as
        // running and the second start must be refused.
        EXPECT_FALSE(Backup_Module::Start_Background_Upload(transfer, {}, {})) << "one transfer at a time";
        const QDeadlineTimer deadline(30000);
        // The progress timer and the end callback need this thread's event loop. Without
        // processing events the upload's end would never be noticed here; the deadline keeps a
        // hanging transfer from blocking the test run.
        while (!ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(ended.has_value()) << mode;
        EXPECT_FALSE(Backup_Module::Background_Transfer_Running());
        const QString stored = Remote(QStringLiteral("2021/Tech_Support/") + name);
        if (QLatin1String(mode) == QLatin1String("serve")) {
            EXPECT_TRUE(*ended);
            EXPECT_EQ(QFileInfo(stored).size(), QFileInfo(file).size());
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.last().startsWith(QStringLiteral("Uploading  "))) << shown.last().toStdString();
        } else {
            EXPECT_FALSE(*ended) << "a cut-off upload is no success";
            EXPECT_FALSE(QFileInfo::exists(stored)) << "no part stays under the archive's name";
        }
        EXPECT_TRUE(QFileInfo::exists(file)) << "the local file stays";
        // Clears the server's folder for the next pass, so that a file left by "serve" cannot be
        // mistaken for one that "cut" stored. In the "cut" pass there is nothing to remove and the
        // call has no effect.
        QFile::remove(stored);
        server_.kill();
        server_.waitForFinished(5000);
    }
}

} // namespace
