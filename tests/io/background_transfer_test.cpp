// The older projections account: its listing, and the one background transfer
// (a worker watched by a timer) against a python3-pyftpdlib server on 127.0.0.1.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/backup_module.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_old_server.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <gtest/gtest.h>

namespace {

// Every listing and download in these tests that talks to a server runs with these same limits.
const KVZ_Import::Old_Server_Limits Quick{5, 20, 3};

TEST(ListingNamesTest, SplitsAnyLineEndAndLeavesOutOnlyTheFourNames)
{
    // The sample mixes CRLF, LF and a lone CR as line ends. The dot entries and .HTACCESS are
    // dropped, the latter although it is in capitals, while .profile stays. The blank line at the
    // end gives no name, and b.zip stays ahead of a.zip because nothing is sorted.
    const QByteArray listing = "b.zip\r\n.\r\n..\n.HTACCESS\r.profile\r\na.zip\n\n";
    EXPECT_EQ(KVZ_Import::Listing_Names(listing),
              QStringList({QStringLiteral("b.zip"), QStringLiteral(".profile"), QStringLiteral("a.zip")}));
    EXPECT_TRUE(KVZ_Import::Listing_Names(QByteArray()).isEmpty());
}

TEST(FtpErrorTextTest, NamesTheTwoKnownCodes)
{
    EXPECT_EQ(KVZ_Import::FTP_Error_Text(67), QStringLiteral("FTP Error:  Login Denied"));
    EXPECT_EQ(KVZ_Import::FTP_Error_Text(78), QStringLiteral("FTP Error:  Remote File Not Found"));
    // A code without a text of its own is shown as its number, with one space after the colon
    // where the two known texts have two.
    EXPECT_EQ(KVZ_Import::FTP_Error_Text(7), QStringLiteral("FTP Error: 7"));
}

// SetUp starts no server: each test puts its files in remote_ and then calls Serve with the
// behaviour it needs. Members are destroyed in reverse order, so server_ goes before the folder it
// serves.
class BackgroundTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        KVZ_Import::Delete_Projections_All_Files();
    }

    // Fills in the account settings that the listing and the download read, so it must come before
    // either. The password goes only into those settings, not to the server, which is how a test
    // gets a refused login. A failed ASSERT leaves only this helper, hence the
    // ASSERT_NO_FATAL_FAILURE around the calls.
    void Serve(Io_Fixtures::Ftp_Server::Mode mode = Io_Fixtures::Ftp_Server::Mode::Serve,
               const QString &password = Io_Fixtures::Ftp_Server::Password)
    {
        server_ = std::make_unique<Io_Fixtures::Ftp_Server>(remote_.path(), mode);
        ASSERT_NE(server_->Port(), 0) << server_->Error().toStdString();
        auto &settings = *Variables_Module::Program_Settings;
        settings.Old_Projections_Server = QStringLiteral("ftp://127.0.0.1:%1").arg(server_->Port());
        settings.Old_Projections_User = Io_Fixtures::Ftp_Server::User;
        settings.Old_Projections_Password = password;
    }

    // Writes straight into the served folder, without going through the server.
    void Put(const QString &name, const QByteArray &data)
    {
        QFile file(QDir(remote_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Byte i is the seed plus i * 13 % 241, so with 'a' (97) the values run 97, 110, 123 and reach
    // 103 at i = 19, where 247 has wrapped to 6. The pattern repeats every 241 bytes, which no
    // power-of-two block size divides by, so a lost or doubled block changes the content.
    static QByteArray Bytes(int size, char seed)
    {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char(seed + i * 13 % 241);
        return data;
    }

    QString Target(const QString &name) const
    {
        return QDir(KVZ_Import::Projections_Folder()).filePath(name);
    }
    // Hidden files are included, so a partial file under a dot name would be noticed.
    QStringList Local_Files() const
    {
        return QDir(KVZ_Import::Projections_Folder()).entryList(QDir::Files | QDir::Hidden);
    }

    // Heard tells a transfer that never reported from one that reported a failure. Code starts at
    // -1 because 0 is the code of a complete transfer.
    struct Ending {
        bool Heard = false;
        bool Complete = false;
        int Code = -1;
    };
    // Starts the download and runs the event loop, as the interface thread
    // does, until the transfer has told how it ended.
    Ending Download(const QString &name)
    {
        Ending ending;
        const bool started = Succeeded(KVZ_Import::Old_Projections_Download(
            Target(name), name,
            [&ending](bool complete, int code) {
                ending = {true, complete, code};
            },
            Quick));
        EXPECT_TRUE(started);
        // Holds straight after the start even for a tiny file, since the end is only noticed by
        // the timer, and that needs the event loop below.
        EXPECT_TRUE(Backup_Module::Background_Transfer_Running());
        // A transfer that never reports fails the test after 30 seconds instead of blocking it.
        const QDeadlineTimer deadline(30000);
        while (started && !ending.Heard && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // By the time the callback has been heard, the transfer must already be cleared away and
        // its timer gone.
        EXPECT_FALSE(Backup_Module::Background_Transfer_Running());
        EXPECT_FALSE(Global_Module::FTP_Timer);
        return ending;
    }

    Test_Support::TempDataDir data_;
    QTemporaryDir remote_;
    std::unique_ptr<Io_Fixtures::Ftp_Server> server_;
};

TEST_F(BackgroundTransferTest, ListingKeepsTheServersOrderAndDotNamesButTheFour)
{
    Put(QStringLiteral("2021-05-16 Projections.zip"), "a");
    Put(QStringLiteral(".htaccess"), "b");
    Put(QStringLiteral(".notes"), "c");
    ASSERT_NO_FATAL_FAILURE(Serve());
    const auto names = KVZ_Import::Old_Projections_Dir(Quick);
    ASSERT_TRUE(names);
    QStringList sorted = *names;
    // Sorted before comparing, so this test settles which names come back; that their order is
    // kept is checked on the fixed text in ListingNamesTest.
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({QStringLiteral(".notes"), QStringLiteral("2021-05-16 Projections.zip")}));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(BackgroundTransferTest, RefusedLoginOrNoServerShowsTheFtpError)
{
    ASSERT_NO_FATAL_FAILURE(Serve(Io_Fixtures::Ftp_Server::Mode::Serve, QStringLiteral("wrong")));
    EXPECT_FALSE(KVZ_Import::Old_Projections_Dir(Quick));
    // The user and the wrong password stay set, but nothing is expected to answer on port 1, so
    // the connection fails before any login. The two messages must appear in the order of the
    // calls.
    Variables_Module::Program_Settings->Old_Projections_Server = QStringLiteral("ftp://127.0.0.1:1");
    EXPECT_FALSE(KVZ_Import::Old_Projections_Dir(Quick));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList({QStringLiteral("FTP Error:  Login Denied"), QStringLiteral("FTP Error: 7")}));
}

TEST_F(BackgroundTransferTest, AWholeFileIsPutInPlaceWhenTheWorkerEnds)
{
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    const QByteArray data = Bytes(300 * 1024, 'a');
    Put(name, data);
    ASSERT_NO_FATAL_FAILURE(Serve());
    const Ending ending = Download(name);
    EXPECT_TRUE(ending.Complete);
    EXPECT_EQ(ending.Code, 0);
    QFile file(Target(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == data);
    EXPECT_EQ(Local_Files(), QStringList{name});
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// A server that sends half the file and says it is complete, and a file the
// server does not have: the transfer fails, no partial file is left, and an
// earlier file of the name stays as it was.
TEST_F(BackgroundTransferTest, ACutTransferOrAMissingFileLeavesTheEarlierFile)
{
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    Put(name, Bytes(400 * 1024, 'n'));
    // Differs from the remote file in length and in seed, so neither a cut nor a whole download
    // could be mistaken for it.
    const QByteArray earlier = Bytes(1000, 'e');
    {
        QFile file(Target(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    ASSERT_NO_FATAL_FAILURE(Serve(Io_Fixtures::Ftp_Server::Mode::Cut));
    // Both cases aim at the same local file, which therefore has to survive two failures in a row.
    const struct {
        QString Remote;
        int Code;
    } cases[] = {{name, 18}, {QStringLiteral("2031-01-01 Projections.zip"), 78}};
    for (const auto &c : cases) {
        Ending ending;
        // Not done through Download, which uses one name for both sides: the second case asks for
        // a remote name that differs from the local target.
        const bool started = Succeeded(KVZ_Import::Old_Projections_Download(
            Target(name), c.Remote,
            [&ending](bool complete, int code) {
                ending = {true, complete, code};
            },
            Quick));
        ASSERT_TRUE(started);
        const QDeadlineTimer deadline(30000);
        while (!ending.Heard && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(ending.Heard);
        EXPECT_FALSE(ending.Complete) << c.Remote.toStdString();
        EXPECT_EQ(ending.Code, c.Code) << c.Remote.toStdString();
        QFile file(Target(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == earlier);
        EXPECT_EQ(Local_Files(), QStringList{name});
    }
}

TEST_F(BackgroundTransferTest, ATargetThatCannotBeWrittenStartsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QString missingFolder = QDir(data_.Path()).filePath(QStringLiteral("no/such/folder/x.zip"));
    // The first target lies in a folder that does not exist. The second could be written, but its
    // remote name climbs out of the folder, and that is refused with the same message.
    const struct {
        QString Target;
        QString Name;
    } cases[] = {{missingFolder, QStringLiteral("x.zip")},
                 {Target(QStringLiteral("y.zip")), QStringLiteral("../y.zip")}};
    for (const auto &c : cases) {
        bool heard = false;
        EXPECT_FALSE(Succeeded(KVZ_Import::Old_Projections_Download(
            c.Target, c.Name, [&heard](bool, int) { heard = true; }, Quick)));
        EXPECT_FALSE(Backup_Module::Background_Transfer_Running());
        EXPECT_FALSE(Global_Module::FTP_Timer);
        // Gives a callback that was queued by mistake the chance to arrive before heard is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(heard);
    }
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(2, QStringLiteral("Failed to create Local File, contact Tech Support")));
    EXPECT_TRUE(Local_Files().isEmpty());
}

// One transfer at a time: a second is refused while the first runs; stopping
// the first (the program closes) aborts it, tells nobody and leaves no file.
TEST_F(BackgroundTransferTest, OneTransferAtATimeAndStoppingLeavesNoFile)
{
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    Put(name, Bytes(400 * 1024, 's'));
    // In this mode the first transfer is still under way when the second is asked for and when it
    // is stopped.
    ASSERT_NO_FATAL_FAILURE(Serve(Io_Fixtures::Ftp_Server::Mode::Stall));
    bool heard = false;
    ASSERT_TRUE(Succeeded(KVZ_Import::Old_Projections_Download(
        Target(name), name, [&heard](bool, int) { heard = true; }, Quick)));
    EXPECT_FALSE(Succeeded(KVZ_Import::Old_Projections_Download(Target(QStringLiteral("b.zip")),
                                                                QStringLiteral("b.zip"), {}, Quick)));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Another transfer is still running.")});
    // Lets the timer and the worker run for a while, so that the stop meets a transfer in progress
    // and not one just started.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    Backup_Module::Stop_Background_Transfer();
    EXPECT_FALSE(Backup_Module::Background_Transfer_Running());
    EXPECT_FALSE(Global_Module::FTP_Timer);
    // Runs the loop once more after the stop, so that a late report to the callback would be
    // caught.
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(Local_Files().isEmpty());
}

} // namespace
