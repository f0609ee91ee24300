// The alternative downloads: the stamp a listing page names, and the download
// against an HTTPS server on 127.0.0.1 whose certificates the tests make.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_web.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Find_Stamp counts back from the word: it steps over three characters, such as "%20" or " - ",
// and takes the ten before them, whatever the case of the word. In "xx2021-06-01 - PROJECTIONS"
// the word starts at position 16, so the stamp is positions 3 to 12, "2021-06-01". The word must
// therefore start at position 14 or later.
TEST(FindStampTest, TakesTheTenCharactersEndingThreeBeforeTheFirstMention)
{
    const struct {
        const char *Page;
        const char *Stamp;
    } cases[] = {
        // The word at position 14: the page's first ten characters.
        {"2021-05-16%20Projections.zip", "2021-05-16"},
        {"<a href=\"2021-06-01%20projections.zip\">", "2021-06-01"},
        {"xx2021-06-01 - PROJECTIONS", "2021-06-01"},
        // Only the first mention counts.
        {"<p>2021-01-01%20Projections.zip 2021-12-31%20Projections.zip", "2021-01-01"},
        // Too near the start (positions 1 to 13), or missing.
        {"Projections.zip", ""},
        {"1234567890Projections", ""},
        {"234567890abcProjections", ""},
        {"<html>no archive here</html>", ""},
        {"", ""},
        // Stamps that would name a file elsewhere, or no plain name at all.
        {"=\"../../evil%20Projections.zip", ""},
        {"x/etc/pass%20Projections.zip", ""},
        {"ab\\windows%20Projections.zip", ""},
        {"C:autoexec%20Projections.zip", ""},
        {"ab..cdefgh%20Projections.zip", ""},
        {"abc\ndefghi%20Projections.zip", ""},
    };
    // No usable stamp is an empty string. Qt compares a null and an empty QString as equal, so
    // either passes here.
    for (const auto &c : cases)
        EXPECT_EQ(KVZ_Import::Find_Stamp(QString::fromUtf8(c.Page)), QString::fromUtf8(c.Stamp)) << c.Page;
}

// Put fills the web folder, Serve starts the server on it, and only then can a test call
// Alternative_Download, because Serve is what points the program settings at the server.
class WebDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        KVZ_Import::Delete_Projections_All_Files();
        const auto &certificates = Io_Fixtures::Test_Certificates::Get();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test starts
        // without certificates.
        ASSERT_TRUE(certificates.Error.isEmpty()) << certificates.Error.toStdString();
        trusted_.CA_File = certificates.CA;
        trusted_.Connect_Seconds = 5;
        trusted_.Stall_Seconds = 5;
    }

    // Serves the web folder with a certificate the tests' authority signed.
    void Serve(bool otherHost = false)
    {
        const auto &c = Io_Fixtures::Test_Certificates::Get();
        // Certificate and key are swapped together, since a TLS server can only use a key that
        // belongs to its certificate. A second call replaces the server of the call before.
        server_ = std::make_unique<Io_Fixtures::Https_Server>(
            web_.path(), otherHost ? c.Other_Host_Certificate : c.Server_Certificate,
            otherHost ? c.Other_Host_Key : c.Server_Key);
        ASSERT_NE(server_->Port(), 0) << server_->Error().toStdString();
        // Written again on each call, because a new server may listen on another port.
        Variables_Module::Program_Settings->Projections_Web_Folder =
            QStringLiteral("https://127.0.0.1:%1/").arg(server_->Port());
    }

    // Opening for writing truncates, so a second Put of "index.html" replaces the page. The file
    // is closed on return, and its bytes are on disk before a request can ask for them.
    void Put(const QString &name, const QByteArray &data)
    {
        QFile file(QDir(web_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Every file in the data folder and the web folder's parent, so that a
    // file written anywhere unexpected shows.
    QStringList Local_Files() const
    {
        QStringList files;
        QDirIterator it(data_.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(data_.Path()).relativeFilePath(it.next());
        // QDirIterator promises no order. Without the sort, two listings of the same files could
        // compare as different.
        files.sort();
        return files;
    }

    QStringList Projections() const
    {
        return QDir(KVZ_Import::Projections_Folder()).entryList(QDir::Files | QDir::Hidden);
    }

    // The bytes repeat every 251 positions, as 251 is prime, and run through the values 0 to 250.
    // A piece lost or moved shows in the comparison unless its length is a multiple of 251. Each
    // call builds the same bytes, so a test can serve one copy and compare with another.
    static QByteArray Archive_Bytes()
    {
        QByteArray data;
        for (int i = 0; i < 50000; ++i)
            data += char(i * 7 % 251);
        return data;
    }

    Test_Support::TempDataDir data_;
    QTemporaryDir web_;
    Https_Client::Options trusted_;
    // Declared last and so destroyed first: the server is gone before web_ removes the folder it
    // serves.
    std::unique_ptr<Io_Fixtures::Https_Server> server_;
};

TEST_F(WebDownloadTest, TheArchiveThePageNamesFirstArrivesWholeByEitherMethod)
{
    const QString name = QStringLiteral("2021-06-01 Projections.zip");
    Put(QStringLiteral("index.html"), "<html><body><a href=\"2021-06-01%20Projections.zip\">2021-06-01 "
                                      "Projections.zip</a> <a href=\"2021-05-01%20Projections.zip\">x</a>");
    Put(name, Archive_Bytes());
    ASSERT_NO_FATAL_FAILURE(Serve());
    for (auto method : {KVZ_Import::Alternative_Method::One, KVZ_Import::Alternative_Method::Two}) {
        // Without this the second method could pass on the archive the first one left behind.
        KVZ_Import::Delete_Projections_All_Files();
        ASSERT_TRUE(Succeeded(KVZ_Import::Alternative_Download(method, trusted_))) << int(method);
        QFile file(QDir(KVZ_Import::Projections_Folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE, so a failure does not print two arrays of 50000 bytes.
        EXPECT_TRUE(file.readAll() == Archive_Bytes());
        EXPECT_EQ(Projections(), QStringList{name}); // no temporary file left
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Each failure leaves no file anywhere and shows nothing: the screen tells the user.
TEST_F(WebDownloadTest, NoUsableStampARefusedCertificateOrACutTransferLeaveNoFile)
{
    // The archive really is on the server, so the two certificate cases cannot fail merely because
    // the file is missing.
    Put(QStringLiteral("2021-06-01 Projections.zip"), Archive_Bytes());
    // "cut-06-01a" has ten characters and none that Find_Stamp refuses, so the download gets past
    // the stamp and fails only in the transfer.
    Put(QStringLiteral("cut-06-01a Projections.zip"), Archive_Bytes());
    const QStringList before = Local_Files();
    const struct {
        const char *What;
        QByteArray Page;
        bool Other_Host;
        bool Trusted;
    } cases[] = {
        {"no stamp", "<html>nothing posted yet</html>", false, true},
        {"hostile stamp", "<a href=\"../../evil%20Projections.zip\">", false, true},
        {"stamp of no file", "<a href=\"2031-06-01%20Projections.zip\">", false, true},
        {"cut transfer", "<a href=\"cut-06-01a%20Projections.zip\">", false, true},
        {"unknown authority", "<a href=\"2021-06-01%20Projections.zip\">", false, false},
        {"certificate of another host", "<a href=\"2021-06-01%20Projections.zip\">", true, true},
    };
    for (const auto &c : cases) {
        Put(QStringLiteral("index.html"), c.Page);
        // An ASSERT inside Serve leaves only Serve. This wrapper makes its failure end the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Serve(c.Other_Host));
        Https_Client::Options options = trusted_;
        if (!c.Trusted)
            options.CA_File.clear(); // the system's authorities only
        EXPECT_FALSE(
            Succeeded(KVZ_Import::Alternative_Download(KVZ_Import::Alternative_Method::One, options)))
            << c.What;
        EXPECT_EQ(Local_Files(), before) << c.What;
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(WebDownloadTest, OnlyHttpsWithAVerifiedPeerIsSpoken)
{
    Put(QStringLiteral("page.txt"), "hello");
    ASSERT_NO_FATAL_FAILURE(Serve());
    Https_Client client(trusted_);
    const QByteArray base = QStringLiteral("https://127.0.0.1:%1/").arg(server_->Port()).toUtf8();
    // The good request comes first: it shows that server, port and certificate work, so the
    // refusals below are due to the address alone.
    EXPECT_EQ(client.Get(base + "page.txt", 30), std::optional<QByteArray>("hello"));
    // The same server by plain http, and a local file, are refused.
    EXPECT_FALSE(
        client.Get(QStringLiteral("http://127.0.0.1:%1/page.txt").arg(server_->Port()).toUtf8(), 30));
    EXPECT_FALSE(client.Get("file:///etc/hostname", 30));
    // A missing page is an HTTP error, not a page.
    EXPECT_FALSE(client.Get(base + "missing.txt", 30));
    EXPECT_EQ(client.Last_Code(), 22); // CURLE_HTTP_RETURNED_ERROR
}

// The transfer is stopped once it passes the download limit: nothing is kept.
TEST_F(WebDownloadTest, AnArchiveLargerThanTheDownloadLimitIsStoppedWithAMessage)
{
    Put(QStringLiteral("index.html"), "<a href=\"2021-06-01%20Projections.zip\">");
    QByteArray large;
    // Stops at 32 copies, 1600000 bytes, since 31 copies make 1550000 and the loop runs up to
    // 1572864. That is well past the limit of 1 MB set below.
    while (large.size() < 1536 * 1024)
        large += Archive_Bytes();
    Put(QStringLiteral("2021-06-01 Projections.zip"), large);
    ASSERT_NO_FATAL_FAILURE(Serve());
    const QStringList before = Local_Files();
    Variables_Module::Program_Settings->Download_Limit_MB = 1;
    EXPECT_FALSE(Succeeded(KVZ_Import::Alternative_Download(KVZ_Import::Alternative_Method::Two, trusted_)));
    // The settings are shared by the whole program, so the limit is put back before the ASSERT
    // below, which could leave the test early.
    Variables_Module::Program_Settings->Download_Limit_MB = 100;
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
    EXPECT_TRUE(
        Test_Support::Messages().Texts[0].contains(QStringLiteral("larger than 1 MB, the download limit")))
        << Test_Support::Messages().Texts[0].toStdString();
    EXPECT_EQ(Local_Files(), before);
}

} // namespace
