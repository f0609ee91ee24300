// The projections server against a real FTP server (python3-pyftpdlib) that
// each test starts on 127.0.0.1, with short timeouts so that failures are quick.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/kvz_import_archives.h"
#include "io/curl_support.h"
#include "io/kvz_import_server.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The stalled-transfer test uses its own pair, with the second limit cut to 1, so that it gives up
// sooner.
const MyFtp2::Timeouts Quick{5, 5};

// Joins a remote folder, served over FTP, with the local projections folder that downloads go to.
// A test fills the remote side with Put, calls Serve to start the server and point the settings at
// it, then calls the client functions and compares Local_Files and the recorded messages.
class FtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        target_ = KVZ_Import::Projections_Folder();
        // Starts from an empty folder, because tests compare its whole listing with the files they
        // expect.
        KVZ_Import::Delete_Projections_All_Files();
    }

    // Starts the server on the folder and points the projections account at it.
    void Serve(bool stall = false, const QString &password = Io_Fixtures::Ftp_Server::Password)
    {
        server_ = std::make_unique<Io_Fixtures::Ftp_Server>(remote_.path(), stall);
        // A port of 0 means the server did not start. A fatal assertion leaves only this helper,
        // so callers wrap Serve in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(server_->Port(), 0) << server_->Error().toStdString();
        auto &settings = *Variables_Module::Program_Settings;
        settings.Projections_Server = QStringLiteral("127.0.0.1:") + QString::number(server_->Port());
        settings.Projections_User = Io_Fixtures::Ftp_Server::User;
        // Only the client's settings take this password; the server is not told of it. Passing a
        // different one therefore produces a refused login.
        settings.Projections_Password = password;
    }

    void Put(const QString &name, const QByteArray &data)
    {
        QFile file(QDir(remote_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope, so its data is complete before the client
        // asks for it.
        file.write(data);
    }

    static QByteArray Random_Bytes(int size)
    {
        QByteArray data(size, '\0');
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator generator(24);
        for (char &c : data)
            c = char(generator.bounded(256));
        return data;
    }

    QStringList Local_Files() const { return QDir(target_).entryList(QDir::Files | QDir::Hidden); }

    // Members are destroyed in reverse order: the server goes first, then the folder it serves.
    Test_Support::TempDataDir data_;
    QTemporaryDir remote_;
    QString target_;
    std::unique_ptr<Io_Fixtures::Ftp_Server> server_;
};

TEST_F(FtpTest, ListingAppendsPlainNamesAndLeavesDotNamesOut)
{
    Put(QStringLiteral("2021-05-16 Projections.zip"), "a");
    Put(QStringLiteral("2021-05-23 Projections.zip"), "b");
    Put(QStringLiteral("notes.v2.txt"), "c");
    Put(QStringLiteral(".hidden"), "d");
    ASSERT_NO_FATAL_FAILURE(Serve());
    // The entry put in beforehand must survive, which shows that the listing adds to the list and
    // does not replace it.
    QStringList names{QStringLiteral("already listed")};
    ASSERT_TRUE(KVZ_Import::Projections_Get_Dir_Chilkat(names, Quick));
    // Sorting keeps the comparison free of the order in which the server lists its files.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("2021-05-16 Projections.zip"),
                                  QStringLiteral("2021-05-23 Projections.zip"),
                                  QStringLiteral("already listed"), QStringLiteral("notes.v2.txt")}));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    // The folder is emptied and made again at the same path while the server runs. A listing
    // without entries must count as success, not as an error.
    QDir(remote_.path()).removeRecursively();
    QDir().mkpath(remote_.path());
    names.clear();
    EXPECT_TRUE(KVZ_Import::Projections_Get_Dir_Chilkat(names, Quick));
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(FtpTest, DownloadArrivesWholeWithRisingProgress)
{
    const QByteArray data = Random_Bytes(700 * 1024);
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    Put(name, data);
    ASSERT_NO_FATAL_FAILURE(Serve());
    std::vector<int> percents;
    const QString target = QDir(target_).filePath(name);
    ASSERT_TRUE(Succeeded(KVZ_Import::Projections_Download_File_Chilkat(
        target, name, [&percents](int p) { percents.push_back(p); }, Quick)));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a mismatch does not print 700 KB of binary data.
    EXPECT_TRUE(file.readAll() == data);
    // Fatal, because front() and back() on an empty vector are undefined. The sorted check after
    // it allows a percentage to repeat but not to fall.
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(Local_Files(), QStringList{name}); // no temporary file left
}

TEST_F(FtpTest, MissingFileAndNamesThatAreNoPlainFileNamesFailWithoutAFile)
{
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QString target = QDir(target_).filePath(QStringLiteral("missing.zip"));
    EXPECT_FALSE(Succeeded(
        KVZ_Import::Projections_Download_File_Chilkat(target, QStringLiteral("missing.zip"), {}, Quick)));
    // Names with a folder part, a parent step or no text must be refused. The target path stays
    // valid throughout, so a wrongly accepted name could leave a file there for Local_Files to
    // show.
    for (const QString &name : {QStringLiteral("../Database/Settings.rsd"), QStringLiteral("a/b.zip"),
                                QStringLiteral(".."), QString()})
        EXPECT_FALSE(Succeeded(KVZ_Import::Projections_Download_File_Chilkat(target, name, {}, Quick)))
            << name.toStdString();
    EXPECT_TRUE(Local_Files().isEmpty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(FtpTest, RefusedLoginIsReportedWithoutThePassword)
{
    ASSERT_NO_FATAL_FAILURE(Serve(false, QStringLiteral("a-wrong-password")));
    QStringList names;
    EXPECT_FALSE(KVZ_Import::Projections_Get_Dir_Chilkat(names, Quick));
    EXPECT_TRUE(names.isEmpty());
    const QStringList &texts = Test_Support::Messages().Texts;
    // Fatal, since the next line indexes the list. The 67 in the text is libcurl's
    // CURLE_LOGIN_DENIED.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], QStringLiteral("FTP Login Error # 67"));
}

TEST_F(FtpTest, UnreachableServerIsAConnectionError)
{
    // Nobody listens on port 1 of the loopback address.
    Variables_Module::Program_Settings->Projections_Server = QStringLiteral("127.0.0.1:1");
    // The 7 in the expected message is libcurl's CURLE_COULDNT_CONNECT, so this failure is told
    // apart from a refused login.
    EXPECT_FALSE(Succeeded(KVZ_Import::Projections_Download_File_Chilkat(
        QDir(target_).filePath(QStringLiteral("x.zip")), QStringLiteral("x.zip"), {}, Quick)));
    EXPECT_EQ(Test_Support::Messages().Texts, QStringList{QStringLiteral("FTP Connection Error # 7")});
}

// A server that stops sending part way: the stall timeout ends the transfer,
// which fails, and the file already there is kept as it was.
TEST_F(FtpTest, StalledTransferFailsAndKeepsTheEarlierFile)
{
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    Put(name, Random_Bytes(200 * 1024));
    ASSERT_NO_FATAL_FAILURE(Serve(true));
    const QString target = QDir(target_).filePath(name);
    {
        // The block closes the earlier file before the download starts, so its content is on disk
        // and no open handle is in the way.
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier download");
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(
        Succeeded(KVZ_Import::Projections_Download_File_Chilkat(target, name, {}, MyFtp2::Timeouts{5, 1})));
    // The bound of 15 seconds leaves ample room above the limits of 5 and 1 while still catching a
    // transfer that hangs on much longer.
    EXPECT_LT(clock.elapsed(), 15000);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier download"));
    // A single name in the listing shows that the broken transfer left no partial file beside the
    // old one.
    EXPECT_EQ(Local_Files(), QStringList{name});
}

// A file larger than the download limit is not begun; the earlier copy stays.
TEST_F(FtpTest, AFileLargerThanTheDownloadLimitIsRefusedWithAMessage)
{
    const QString name = QStringLiteral("2021-05-16 Projections.zip");
    // 1536 KB is 1.5 MB: above the limit of 1 set below, and well under the 100 put back
    // afterwards.
    Put(name, Random_Bytes(1536 * 1024));
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QString target = QDir(target_).filePath(name);
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier download");
    }
    Variables_Module::Program_Settings->Download_Limit_MB = 1;
    EXPECT_FALSE(Succeeded(KVZ_Import::Projections_Download_File_Chilkat(target, name, {}, Quick)));
    // The setting is shared by the whole process. It is put back straight after the call, before
    // any fatal assertion could leave the test, and the last download here needs it.
    Variables_Module::Program_Settings->Download_Limit_MB = 100;
    EXPECT_EQ(
        Test_Support::Messages().Texts,
        QStringList(QStringLiteral("The download of \"2021-05-16 Projections.zip\" was stopped: the file is "
                                   "larger than 1 MB, the download limit. Nothing was kept.")));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier download"));
    EXPECT_EQ(Local_Files(), QStringList{name});
    // The same file and target now succeed, so the refusal above came from the limit alone.
    EXPECT_TRUE(Succeeded(KVZ_Import::Projections_Download_File_Chilkat(target, name, {}, Quick)))
        << "within the limit";
}

// A server's file name that looks like a placeholder is quoted as it is.
TEST_F(FtpTest, TheLimitMessageQuotesANameHoldingAPlaceholderAsItIs)
{
    Variables_Module::Program_Settings->Download_Limit_MB = 7;
    // Chained QString::arg calls would go wrong here: once "Stats %2.zip" is inserted, a later arg
    // for the limit could replace its %2 and give "Stats 7.zip".
    for (const char *name : {"Stats %1.zip", "Stats %2.zip", "100%% Stats.zip"}) {
        EXPECT_EQ(Curl_Support::Over_Limit_Text(QString::fromLatin1(name)),
                  QStringLiteral("The download of \"") + QString::fromLatin1(name) +
                      QStringLiteral(
                          "\" was stopped: the file is larger than 7 MB, the download limit. Nothing was "
                          "kept."));
    }
    Variables_Module::Program_Settings->Download_Limit_MB = 100;
}

} // namespace
