// Projection archives on the local side: the list, the deletes, entry paths,
// the extraction with its refusals, and the archive the build ships.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "io/kvz_import_archives.h"
#include "io/workbook.h"
#include "io/workbook_rows.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One file or folder to pack. Make_Archive hands Name to the writer unchanged, so a test can pack
// names such as "../Offense.xls", or "OFFENSE/" for a bare folder. The tests that leave Password
// empty also extract with an empty password.
struct Entry {
    QString Name;
    QByteArray Data;
    QByteArray Password;
};

// Replaces whatever the file held before, but does not create missing folders, so a nested path
// needs mkpath first. The ASSERT leaves only this helper: after a failed open the calling test is
// marked as failed and runs on.
void Write_File(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// Gives an empty array both for a file that cannot be opened and for one that is empty. The tests
// therefore compare the result with non-empty data, where a missing file shows up as a difference.
QByteArray Read_File(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder, as paths relative to it.
QStringList Files_Below(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too, so a temporary file left behind under a dot name would show up
    // in the comparisons. Folders are walked but not listed themselves.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order. Callers compare the result with a whole list, so that list
    // has to be in sorted order as well.
    files.sort();
    return files;
}

// Gives each test a data folder of its own with an emptied Projections folder. The data_ member is
// built before SetUp runs, so the folder is in place when the application starts. Archives are
// made in the same folder they are extracted to, which is why the archive itself turns up in the
// expected file lists.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Start_Application();
        folder_ = KVZ_Import::Projections_Folder();
        KVZ_Import::Delete_Projections_All_Files(); // the factory archive of the first start
        // Get_XLS_FolderItem has no password argument, so the workbook test depends on this
        // setting. Unzip_Projections is given its password by the caller instead.
        Variables_Module::Program_Settings->Archive_Password = QStringLiteral("archive-test-key");
    }

    // Packs the entries in the order given and returns the full path of the archive. The checks
    // are EXPECTs because a gtest ASSERT cannot be used in a function that returns a value; after
    // a failure the path is still returned.
    QString Make_Archive(const QString &name, const std::vector<Entry> &entries)
    {
        const QString path = QDir(folder_).filePath(name);
        Zip_Writer zip(path);
        for (const Entry &e : entries)
            EXPECT_TRUE(zip.Add(e.Name, e.Data, e.Password)) << e.Name.toStdString();
        // The archive has to be closed before a test reads it: a zip file ends with its directory
        // of entries, which readers need in order to find them.
        EXPECT_TRUE(zip.Close());
        return path;
    }

    Test_Support::TempDataDir data_;
    QString folder_;
};

TEST(ArchiveNamesTest, ArchiveNamesAndLabels)
{
    // Ten characters and a space must stand before "Projections.zip", the length of a date such as
    // 2021-05-16. Nine characters or none are refused, letter case does not matter, and an ending
    // after .zip, as in .zip.bak, is accepted.
    const struct {
        const char *Name;
        bool Archive;
    } names[] = {
        {"ABCDEFGHIJ Projections.zip", true},     {"ABCDEFGHIJ PROJECTIONS.ZIP", true},
        {"ABCDEFGHIJ Projections.zip.bak", true}, {"Projections.zip", false},
        {"ABCDEFGHI Projections.zip", false},     {"ABCDEFGH Offense.xls", false},
    };
    for (const auto &n : names)
        EXPECT_EQ(KVZ_Import::Is_Projection_Archive(QString::fromLatin1(n.Name)), n.Archive) << n.Name;

    // The label drops .zip and rounds the size to the nearest 1024 bytes. 511 bytes are just under
    // half and give 0, 512 are exactly half and give 1, 52000 / 1024 = 50.8 gives 51, and 1234567
    // / 1024 = 1205.6 gives 1206.
    const struct {
        qint64 Bytes;
        const char *Label;
    } sizes[] = {{511, "2021-05-16 Projections 0 kb"},
                 {512, "2021-05-16 Projections 1 kb"},
                 {52000, "2021-05-16 Projections 51 kb"},
                 {1234567, "2021-05-16 Projections 1206 kb"}};
    for (const auto &s : sizes)
        EXPECT_EQ(KVZ_Import::Archive_Label(QStringLiteral("2021-05-16 Projections.zip"), s.Bytes),
                  QString::fromLatin1(s.Label));
}

TEST_F(ArchiveTest, ListShowsArchivesOnlyNewestFirst)
{
    // The older archive is written first, so neither the order of writing nor the alphabet gives
    // the expected list. Its 600 bytes are 0.59 of 1024 and round up to the "1 kb" in the label.
    Write_File(QDir(folder_).filePath(QStringLiteral("2021-05-09 Projections.zip")), QByteArray(600, 'x'));
    Write_File(QDir(folder_).filePath(QStringLiteral("2021-05-16 Projections.zip")), "x");
    // This file and the next must stay out of the list: the first is a workbook, the second lacks
    // the ten characters before its name.
    Write_File(QDir(folder_).filePath(QStringLiteral("2021-05- Offense.xls")), "x");
    Write_File(QDir(folder_).filePath(QStringLiteral("Projections.zip")), "x");
    const auto items = KVZ_Import::Projection_Archives();
    // An ASSERT, because the next lines index into the list and must not run on a shorter one.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].File_Name, QStringLiteral("2021-05-16 Projections.zip"));
    EXPECT_EQ(items[1].Label, QStringLiteral("2021-05-09 Projections 1 kb"));

    // With the folder itself gone, the list has to come back empty and the delete has to report
    // success.
    QDir(folder_).removeRecursively();
    EXPECT_TRUE(KVZ_Import::Projection_Archives().empty());
    EXPECT_EQ(KVZ_Import::Delete_Projections_All_Files(), Outcome::Done) << "a missing folder is no failure";
}

// The delete takes the file named in the row's tag: rebuilding the name from the
// label would delete "X Projections.zip" for the row of "X Projections.zip.bak".
TEST_F(ArchiveTest, DeleteOneTakesTheTaggedFileAndNothingElse)
{
    const QString main = QDir(folder_).filePath(QStringLiteral("2021-05-16 Projections.zip"));
    const QString backup = main + QStringLiteral(".bak");
    Write_File(main, "main");
    Write_File(backup, "backup");
    // The argument is the complete file name with its .bak ending. The main archive differs from
    // it only by that ending, so the two checks below tell an exact match from a shortened one.
    EXPECT_TRUE(
        Succeeded(KVZ_Import::Delete_Projections_One_File(QStringLiteral("2021-05-16 Projections.zip.bak"))));
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_TRUE(QFileInfo::exists(main));

    // A tag that is no plain file name deletes nothing, inside or outside.
    const QString outside = Setup_Module::Settings_Database_Path();
    // The settings database must exist before the refused deletes, otherwise finding it afterwards
    // would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(outside));
    // The tags cover a climb out of the folder, an absolute path to a real file, an empty name,
    // the parent folder and a name with a backslash. Each must be reported as not done, and both
    // existing files must survive all five.
    for (const QString &tag : {QStringLiteral("../Database/Settings.rsd"), outside, QString(),
                               QStringLiteral(".."), QStringLiteral("a\\b")})
        EXPECT_FALSE(Succeeded(KVZ_Import::Delete_Projections_One_File(tag))) << tag.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(main));
}

TEST_F(ArchiveTest, DeleteAllEmptiesTheFolder)
{
    Write_File(QDir(folder_).filePath(QStringLiteral("2021-05-16 Projections.zip")), "a");
    Write_File(QDir(folder_).filePath(QStringLiteral("2021-05- Offense.xls")), "b");
    // Write_File does not create folders, so the nested one is made here. It checks that the
    // delete goes below the top level and removes folders as well as files.
    QDir(folder_).mkpath(QStringLiteral("Offense/inner"));
    Write_File(QDir(folder_).filePath(QStringLiteral("Offense/inner/x.xls")), "c");
    EXPECT_EQ(KVZ_Import::Delete_Projections_All_Files(), Outcome::Done);
    // Hidden entries count as leftovers. Without NoDotAndDotDot the "." and ".." entries would be
    // counted, and the folder would never pass as empty.
    EXPECT_TRUE(QDir(folder_).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(folder_));
}

TEST_F(ArchiveTest, EntryPathsStayInsideTheirFolder)
{
    QTemporaryDir outside;
    const QString base = QDir(folder_).filePath(QStringLiteral("F"));
    // The link lies inside the Projections folder but leads to a folder outside it. A check of the
    // path text alone would accept "link/x.xls"; it can only be refused by looking at what is on
    // the disk.
    ASSERT_TRUE(QFile::link(outside.path(), QDir(folder_).filePath(QStringLiteral("link"))));
    // Some of these start out inside the folder and leave it later. In "a/../b/../../x" the steps
    // go into a, back, into b, back, and then one above the base, so x would land beside F.
    // Backslashes and drive letters are refused even where the system would treat them as ordinary
    // characters.
    const char *refused[] = {"../evil.xls", "a/../../evil.xls", "/etc/passwd", "\\evil.xls",    "a\\b.xls",
                             "C:/evil.xls", "c:evil.xls",       "..",          "a/../b/../../x"};
    for (const char *path : refused)
        EXPECT_TRUE(KVZ_Import::Get_File_Path(base, QString::fromLatin1(path)).isEmpty()) << path;
    EXPECT_TRUE(KVZ_Import::Get_File_Path(folder_, QStringLiteral("link/x.xls")).isEmpty());
    // The link is refused as the last item too, not just as a folder on the way.
    EXPECT_TRUE(KVZ_Import::Get_File_Path(folder_, QStringLiteral("link")).isEmpty());

    // Doubled and trailing separators change nothing; the last item is not made.
    EXPECT_EQ(KVZ_Import::Get_File_Path(base, QStringLiteral("a//b/")), base + QStringLiteral("/a/b"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/a")).isDir());
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/a/b")));
    EXPECT_EQ(KVZ_Import::Get_File_Path(base, QStringLiteral("./plain.xls")),
              base + QStringLiteral("/plain.xls"));
    // An empty entry path names the base folder itself, whereas an empty result means a refusal.
    // Callers must not confuse the two.
    EXPECT_EQ(KVZ_Import::Get_File_Path(base, QString()), base);
    // Neither of the requests through the link may have created anything on its far side.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(ArchiveTest, ExtractionTakesTheKindAndReplacesEarlierFiles)
{
    const QByteArray key = "archive-test-key";
    // The kind is matched without regard to case, either in the file name or in the name of the
    // folder around it. So "Offense" selects the workbook, OFFENSE/one.xls and offense/two.xls,
    // and passes over the transactions.
    const QString archive =
        Make_Archive(QStringLiteral("ABCDEFGHIJ Projections.zip"),
                     {{QStringLiteral("ABCDEFGH Offense.xls"), QByteArray(250000, 'o'), key},
                      {QStringLiteral("OFFENSE/"), QByteArray(), QByteArray()},
                      {QStringLiteral("OFFENSE/one.xls"), "one", key},
                      {QStringLiteral("offense/two.xls"), "two", key},
                      {QStringLiteral("ABCDEFGH Transactions.xls"), "t", key}});
    Write_File(QDir(folder_).filePath(QStringLiteral("ABCDEFGH Offense.xls")), "older");
    // The first run replaces the "older" file, the second the files the first one left. Both must
    // give the same result.
    for (int run = 0; run < 2; ++run) {
        const auto result =
            KVZ_Import::Unzip_Projections(archive, QString::fromUtf8(key), QStringLiteral("Offense"));
        EXPECT_EQ(result.Result, Outcome::Done) << result.Reasons.join(QLatin1Char('\n')).toStdString();
        // Three, although four entries match: the bare folder entry "OFFENSE/" is not counted as
        // an extracted file.
        EXPECT_EQ(result.Extracted.size(), 3);
    }
    EXPECT_EQ(Read_File(QDir(folder_).filePath(QStringLiteral("ABCDEFGH Offense.xls"))),
              QByteArray(250000, 'o'));
    EXPECT_EQ(Read_File(QDir(folder_).filePath(QStringLiteral("OFFENSE/one.xls"))), QByteArray("one"));
    EXPECT_EQ(Read_File(QDir(folder_).filePath(QStringLiteral("offense/two.xls"))), QByteArray("two"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder_).filePath(QStringLiteral("ABCDEFGH Transactions.xls"))));
    // No temporary file stays behind.
    EXPECT_EQ(
        Files_Below(folder_),
        QStringList({QStringLiteral("ABCDEFGH Offense.xls"), QStringLiteral("ABCDEFGHIJ Projections.zip"),
                     QStringLiteral("OFFENSE/one.xls"), QStringLiteral("offense/two.xls")}));

    // A kind the archive does not hold is no failure. The result is Done with an empty list, so a
    // caller has to look at Extracted to learn that nothing was found.
    const auto none =
        KVZ_Import::Unzip_Projections(archive, QString::fromUtf8(key), QStringLiteral("Defense"));
    EXPECT_EQ(none.Result, Outcome::Done);
    EXPECT_TRUE(none.Extracted.isEmpty());
}

// An entry the password does not open leaves no file (an earlier file of the
// name stays as it was) and is reported, without the password.
TEST_F(ArchiveTest, WrongPasswordLeavesNoFileAndIsReported)
{
    // Both entries match the kind and both are locked with the other key, so two reasons are
    // expected: the extraction goes on after the first entry fails.
    const QString archive =
        Make_Archive(QStringLiteral("ABCDEFGHIJ Projections.zip"),
                     {{QStringLiteral("ABCDEFGH Offense.xls"), QByteArray(5000, 'p'), "right-key"},
                      {QStringLiteral("ABCDEFGH Offense notes.txt"), "n", "right-key"}});
    const QString target = QDir(folder_).filePath(QStringLiteral("ABCDEFGH Offense.xls"));
    Write_File(target, "older");
    const auto result =
        KVZ_Import::Unzip_Projections(archive, QStringLiteral("wrong-key"), QStringLiteral("Offense"));
    EXPECT_EQ(result.Result, Outcome::Failed);
    EXPECT_TRUE(result.Extracted.isEmpty());
    ASSERT_EQ(result.Reasons.size(), 2);
    EXPECT_TRUE(result.Reasons[0].contains(QStringLiteral("could not be opened with the archive password")));
    EXPECT_FALSE(result.Reasons.join(QString()).contains(QStringLiteral("wrong-key")));
    EXPECT_EQ(Read_File(target), QByteArray("older"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder_).filePath(QStringLiteral("ABCDEFGH Offense notes.txt"))));
    // The two files are the archive and the earlier workbook; a partly written or temporary file
    // would make it three.
    EXPECT_EQ(Files_Below(folder_).size(), 2);

    // The same archive opens with its own key. This shows that the failures above came from the
    // password and not from the archive, and that the earlier file is replaced once the entry can
    // be read.
    const auto right =
        KVZ_Import::Unzip_Projections(archive, QStringLiteral("right-key"), QStringLiteral("Offense"));
    EXPECT_EQ(right.Result, Outcome::Done);
    EXPECT_EQ(Read_File(target), QByteArray(5000, 'p'));
}

// Entry names that would write outside the Projections folder are refused one
// by one; the good entry beside them is still extracted.
TEST_F(ArchiveTest, HostileEntryNamesAreRefused)
{
    // Each name contains "Offense" in its file name or folder, so the kind filter lets it through
    // to the path check. An entry of another kind would be passed over in silence and give no
    // reason to count.
    const char *hostile[] = {"../Offense.xls",     "../../Database/Offense.xls",
                             "/tmp/Offense.xls",   "sub\\..\\..\\Offense.xls",
                             "C:/Offense.xls",     "c:Offense.xls",
                             "Offense/../../x.xls"};
    std::vector<Entry> entries;
    for (const char *name : hostile)
        entries.push_back({QString::fromLatin1(name), "evil", QByteArray()});
    entries.push_back({QStringLiteral("ABCDEFGH Offense.xls"), "good", QByteArray()});
    const QString archive = Make_Archive(QStringLiteral("ABCDEFGHIJ Projections.zip"), entries);
    // Taken after the archive is made and before the extraction, over the whole home folder and
    // not just Projections. Any file written beside the Projections folder would then appear as a
    // difference.
    const QStringList home = Files_Below(data_.Home());

    const auto result = KVZ_Import::Unzip_Projections(archive, QString(), QStringLiteral("Offense"));
    EXPECT_EQ(result.Result, Outcome::Failed);
    ASSERT_EQ(result.Reasons.size(), int(std::size(hostile)));
    // The reasons come in the order of the entries, so each is compared with the hostile name at
    // the same index.
    for (size_t i = 0; i < std::size(hostile); ++i)
        EXPECT_TRUE(result.Reasons[int(i)].contains(QString::fromLatin1(hostile[i]) +
                                                    QStringLiteral("\" was refused")))
            << result.Reasons[int(i)].toStdString();
    EXPECT_EQ(result.Extracted, QStringList{QDir(folder_).filePath(QStringLiteral("ABCDEFGH Offense.xls"))});
    QStringList after = home;
    after << QStringLiteral("Projections/ABCDEFGH Offense.xls");
    after.sort();
    EXPECT_EQ(Files_Below(data_.Home()), after);
    // This path lies outside the home folder that the listing covers, so it needs a check of its
    // own.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/Offense.xls")));
}

// Each refusal names the limit it hit: one entry's size, the archive's total,
// the number of entries (told before anything is extracted).
TEST_F(ArchiveTest, OversizedAndBrokenArchivesAreReported)
{
    Unpack_Limits small;
    // One entry may unpack to 204800 bytes and the archive to 262144 in all. An entry of 300 KB
    // breaks the first limit. Two of 150 KB each keep it, but together reach 300 KB and break the
    // second, so the first is extracted and the second refused.
    small.Entry_Bytes = 200 * 1024;
    small.Total_Bytes = 256 * 1024;
    std::vector<Entry> crowd;
    // The loop includes 5000 and so makes 5001 entries, one more than the default limits allow.
    // All lie in the Offense folder and would be extracted if the count were not checked first.
    for (int i = 0; i <= 5000; ++i)
        crowd.push_back({QStringLiteral("Offense/") + QString::number(i), "x", {}});
    // Extracted names the files that must be present besides the archive when the case ends.
    // Reason is the only message expected, compared in full.
    struct Case {
        const char *What;
        std::vector<Entry> Entries;
        Unpack_Limits Limits;
        QStringList Extracted;
        QString Reason;
    };
    const std::vector<Case> cases{
        {"one entry too large",
         {{QStringLiteral("ABCDEFGH Offense.xls"), QByteArray(300 * 1024, 'z'), {}}},
         small,
         {},
         QStringLiteral(
             "The archive entry \"ABCDEFGH Offense.xls\" was refused: it unpacks to more than 200 KB.")},
        {"the entries together too large",
         {{QStringLiteral("ABCDEFGH Offense.xls"), QByteArray(150 * 1024, 'a'), {}},
          {QStringLiteral("ABCDEFGH Offense.xlsx"), QByteArray(150 * 1024, 'b'), {}}},
         small,
         {QStringLiteral("ABCDEFGH Offense.xls")},
         QStringLiteral(
             "The archive entry \"ABCDEFGH Offense.xlsx\" was refused: with it the archive unpacks to "
             "more than 256 KB in all.")},
        {"too many entries",
         crowd,
         Unpack_Limits{},
         {},
         QStringLiteral(
             "The archive \"ABCDEFGHIJ Projections.zip\" was refused: it holds more than 5000 entries.")},
    };
    for (const Case &c : cases) {
        // Each case uses the same archive name and the same folder, so files from the case before
        // have to go or they would count as extracted here.
        KVZ_Import::Delete_Projections_All_Files();
        const QString archive = Make_Archive(QStringLiteral("ABCDEFGHIJ Projections.zip"), c.Entries);
        const auto result =
            KVZ_Import::Unzip_Projections(archive, QString(), QStringLiteral("Offense"), c.Limits);
        EXPECT_EQ(result.Result, Outcome::Failed) << c.What;
        EXPECT_EQ(result.Reasons, QStringList{c.Reason}) << c.What;
        QStringList files = c.Extracted;
        files << QStringLiteral("ABCDEFGHIJ Projections.zip");
        files.sort();
        EXPECT_EQ(Files_Below(folder_), files) << c.What;
    }

    // The name passes as that of an archive, with ten characters in front; only the content is
    // wrong. The failure must be reported as a reason in the result.
    const QString broken = QDir(folder_).filePath(QStringLiteral("BROKENXXXX Projections.zip"));
    Write_File(broken, "not a zip archive");
    const auto damaged = KVZ_Import::Unzip_Projections(broken, QString(), QStringLiteral("Offense"));
    EXPECT_EQ(damaged.Result, Outcome::Failed);
    EXPECT_TRUE(damaged.Reasons.join(QString()).contains(QStringLiteral("could not be read")));
}

TEST_F(ArchiveTest, WorkbookHandedOverIsTheOneTheArchiveHolds)
{
    // Has to equal the Archive_Password set in SetUp, because Get_XLS_FolderItem opens the
    // archives with that setting.
    const QByteArray key = "archive-test-key";
    Make_Archive(QStringLiteral("AAAAAAAAAA Projections.zip"),
                 {{QStringLiteral("AAAAAAAA Offense.xls"), "binary", key}});
    Make_Archive(QStringLiteral("BBBBBBBBBB Projections.zip"),
                 {{QStringLiteral("BBBBBBBB Offense.xlsx"), "xml", key},
                  {QStringLiteral("BBBBBBBB Transactions.xlsx"), "t", key}});
    auto &messages = Test_Support::Messages();
    EXPECT_EQ(KVZ_Import::Get_XLS_FolderItem(QStringLiteral("AAAAAAAAAA Projections.zip"),
                                             QStringLiteral("Offense")),
              QDir(folder_).filePath(QStringLiteral("AAAAAAAA Offense.xls")));
    // The workbook of the first archive is still in the folder at this point. The path returned
    // must be the one from the archive asked for, and its ending follows that archive: .xls
    // before, .xlsx here.
    EXPECT_EQ(KVZ_Import::Get_XLS_FolderItem(QStringLiteral("BBBBBBBBBB Projections.zip"),
                                             QStringLiteral("Offense")),
              QDir(folder_).filePath(QStringLiteral("BBBBBBBB Offense.xlsx")));
    // No transactions sheet in the archive: nothing handed over, and the caller speaks.
    EXPECT_TRUE(KVZ_Import::Get_XLS_FolderItem(QStringLiteral("AAAAAAAAAA Projections.zip"),
                                               QStringLiteral("Transactions"))
                    .isEmpty());
    EXPECT_TRUE(messages.Texts.isEmpty());

    EXPECT_TRUE(KVZ_Import::Get_XLS_FolderItem(QStringLiteral("CCCCCCCCCC Projections.zip"),
                                               QStringLiteral("Offense"))
                    .isEmpty());
    EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("File does not exist")});

    // The texts pile up from call to call. Without this the message about the missing file would
    // still be counted below.
    messages.Clear();
    // The earlier call left BBBBBBBB Offense.xlsx in the folder. With a wrong password the result
    // must still be empty: a workbook from a former extraction is not handed over in place of one
    // that could not be opened.
    Variables_Module::Program_Settings->Archive_Password = QStringLiteral("not-the-key");
    EXPECT_TRUE(KVZ_Import::Get_XLS_FolderItem(QStringLiteral("BBBBBBBBBB Projections.zip"),
                                               QStringLiteral("Offense"))
                    .isEmpty());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].startsWith(QStringLiteral("There was a problem unzipping the file\n")));
    EXPECT_FALSE(messages.Texts[0].contains(QStringLiteral("not-the-key")));
}

// The build packs the factory workbook as the server packs its archives; the
// first start puts it in the Projections folder and never replaces one there.
TEST(FactoryArchiveTest, ShippedArchiveIsCopiedOnceAndHoldsTheWholeWorkbook)
{
    // Declared before the start, so that the first start fills a new folder. This test does not
    // use the ArchiveTest fixture, whose SetUp deletes the very archive examined here.
    Test_Support::TempDataDir data;
    Test_Support::Start_Application();
    const QString copy =
        QDir(KVZ_Import::Projections_Folder()).filePath(Setup_Module::Projections_Archive_Name);
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(KVZ_Import::Is_Projection_Archive(Setup_Module::Projections_Archive_Name));

    // No password is set here, so the shipped archive must open with the one the settings hold
    // after a first start.
    const QString workbook =
        KVZ_Import::Get_XLS_FolderItem(Setup_Module::Projections_Archive_Name, QStringLiteral("Offense"));
    ASSERT_FALSE(workbook.isEmpty()) << Test_Support::Messages().Texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(workbook.endsWith(QStringLiteral(".xlsx")));
    Workbook book;
    ASSERT_TRUE(book.Load(workbook)) << book.Error_Message().toStdString();
    std::vector<Workbook_Rows::Row> rows;
    QString error;
    ASSERT_TRUE(Workbook_Rows::Read(book, Workbook_Rows::Statistics_Layout, rows, error));
    EXPECT_EQ(rows.size(), 540u);
    EXPECT_EQ(rows.back().Index, book.Sheets()[0].Last_Row() - 1); // the last row is read

    // The replacement is not even a valid archive, and the folder check must leave it alone all
    // the same: what counts is that a file of the name exists.
    Write_File(copy, "the user's own");
    Setup_Module::Check_Folder_Structure();
    EXPECT_EQ(Read_File(copy), QByteArray("the user's own"));
}

} // namespace

namespace {

// The archives we write follow the zip standard: another implementation (the
// python3 standard library) opens them with the password.
TEST(ZipWriterTest, EncryptedEntriesOpenInOtherZipReaders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("standard.zip"));
    // The numbers run 0, 7919, 5831, 3743 and so on: for i = 2, 15838 less 10007 is 5831. The data
    // is the same on every run, yet varied enough that lost or swapped parts would show.
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data += QByteArray::number(i * 7919 % 10007) + ',';
    Zip_Writer zip(path);
    ASSERT_TRUE(zip.Add(QStringLiteral("ABCDEFGH Offense.xls"), data, "s3cret"));
    ASSERT_TRUE(zip.Close());
    QProcess python;
    // With -c the path arrives as sys.argv[1]. The read raises an error on a wrong password or a
    // wrong checksum, which gives a nonzero exit code. The bytes go to stdout.buffer because the
    // text stream would try to encode them.
    python.start(Io_Fixtures::Python(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "sys.stdout.buffer.write(z.read('ABCDEFGH Offense.xls', pwd=b's3cret'))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole data twice.
    EXPECT_TRUE(python.readAllStandardOutput() == data);
}

} // namespace
