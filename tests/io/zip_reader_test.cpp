// The shared zip reader on archives of the zip64 form, which some writers use
// for every archive whatever its size: the restore and the workbook reader
// take them by their real sizes, and still refuse one whose declared size is
// beyond the limits. An encrypted entry is told apart from a damaged one.
#include "io_fixtures.h"
#include "support/test_support.h"

#include "io/backup_archives.h"
#include "io/workbook.h"
#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

constexpr long long Five_GB = 5LL << 30;

class ZipReaderTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Start_Application(); }

    QString Home(const QString &path) const { return QDir(data_.Home()).filePath(path); }
    QString Scratch(const char *name) const { return scratch_.filePath(QLatin1String(name)); }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A backup of the Sample league and an 86 KB notes file, in the zip64
    // form; `declared` as Write_Zip64 takes it, for the notes.
    QString Zip64_Backup(const QByteArray &notes, long long declared = -1)
    {
        const QString plain = Scratch("plain.zip");
        Zip_Writer writer(plain);
        EXPECT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), Bytes(Home("Leagues/Sample.rsd"))));
        EXPECT_TRUE(writer.Add(QStringLiteral("Leagues/Notes/draft.txt"), notes));
        EXPECT_TRUE(writer.Close());
        const QString path = Home("Backup/2021__12-05-21__09.07.03__U.zip");
        const QString error =
            Io_Fixtures::Write_Zip64(plain, path, QStringLiteral("Leagues/Notes/draft.txt"), declared);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    static QByteArray Notes()
    {
        QByteArray notes;
        for (int i = 0; notes.size() < 86 * 1024; ++i)
            notes += "pick " + QByteArray::number(i) + ": " + QByteArray::number(i * 7919 % 10007) + '\n';
        return notes;
    }

    static std::string Shown() { return Test_Support::Messages().Texts.join(u'|').toStdString(); }

    Test_Support::TempDataDir data_;
    QTemporaryDir scratch_;
};

TEST_F(ZipReaderTest, RestoreTakesAZip64BackupByItsRealSizes)
{
    const QByteArray notes = Notes();
    const QString path = Zip64_Backup(notes);
    ASSERT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Done) << Shown();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Bytes(Home("Leagues/Notes/draft.txt")) == notes);

    Zip_Reader reader(path);
    ASSERT_TRUE(reader.Is_Open());
    ASSERT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.Entries()[1].Size, notes.size());
}

// The limits hold the declared figures of the zip64 fields as they hold the
// plain ones: a size beyond them is refused before anything is unpacked.
TEST_F(ZipReaderTest, ADeclaredSizeBeyondTheLimitIsStillRefused)
{
    const QString path = Zip64_Backup(Notes(), Five_GB);
    const QByteArray before = Bytes(Home("Leagues/Sample.rsd"));
    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Shown(), "This backup cannot be restored: the entry \"Leagues/Notes/draft.txt\" unpacks to "
                       "more than 64 MB.\n\nNothing was changed.");
    EXPECT_FALSE(QFileInfo::exists(Home("Leagues/Notes/draft.txt")));
    EXPECT_TRUE(Bytes(Home("Leagues/Sample.rsd")) == before);

    // A size within the limits that the data does not match is damage.
    Zip_Reader reader(Zip64_Backup(Notes(), 1000));
    QByteArray data;
    EXPECT_EQ(reader.Read(reader.Find(QStringLiteral("Leagues/Notes/draft.txt")), data),
              Zip_Reader::Status::Damaged);
    EXPECT_TRUE(data.isEmpty());
}

TEST_F(ZipReaderTest, AZip64WorkbookIsReadAndAnOversizedPartRefused)
{
    const QString plain = Scratch("plain.xlsx");
    ASSERT_TRUE(Io_Fixtures::Write_Xlsx(plain, {QStringLiteral("Offense")},
                                        [](lxw_workbook *, lxw_worksheet *sheet, int) {
                                            worksheet_write_string(sheet, 0, 0, "Player", nullptr);
                                            worksheet_write_string(sheet, 1, 0, "Ayla Brennt", nullptr);
                                            worksheet_write_number(sheet, 1, 1, 27.5, nullptr);
                                        }));
    const QString path = Scratch("zip64.xlsx");
    ASSERT_EQ(Io_Fixtures::Write_Zip64(plain, path), QString());
    Workbook book;
    ASSERT_TRUE(book.Load(path)) << book.Error_Message().toStdString();
    ASSERT_EQ(book.Sheets().size(), 1u);
    EXPECT_EQ(book.Sheets()[0].Text(1, 0), QStringLiteral("Ayla Brennt"));
    EXPECT_EQ(book.Sheets()[0].Text(1, 1), QStringLiteral("27.5"));

    const QString oversized = Scratch("oversized.xlsx");
    ASSERT_EQ(Io_Fixtures::Write_Zip64(plain, oversized, QStringLiteral("xl/worksheets/sheet1.xml"), Five_GB),
              QString());
    EXPECT_FALSE(book.Load(oversized));
    EXPECT_EQ(book.Error_Message(),
              QStringLiteral("The workbook \"oversized.xlsx\" was refused: its part "
                             "\"xl/worksheets/sheet1.xml\" unpacks to more than 64 MB."));
}

// The forms the reader finds its directory in: at the very end, before a
// comment, after a stub that stands before the archive, and through the zip64
// end records.
TEST_F(ZipReaderTest, EveryFormOfTheDirectoryIsFound)
{
    const QByteArray notes = Notes(), small = "a short entry";
    const QString plain = Scratch("plain.zip");
    {
        Zip_Writer writer(plain);
        ASSERT_TRUE(writer.Add(QStringLiteral("notes.txt"), notes));
        ASSERT_TRUE(writer.Add(QStringLiteral("Ordner/klein.txt"), small));
        ASSERT_TRUE(writer.Close());
    }
    const QByteArray archive = Bytes(plain);
    QByteArray commented = archive;
    const QByteArray comment = "written by a test";
    commented[commented.size() - 2] = char(comment.size());
    commented += comment;
    // A comment may hold the bytes of an end record; one whose own comment
    // does not reach the end of the file is only part of the comment.
    QByteArray recordInComment = archive;
    const QByteArray lookalike = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') + "and more text";
    recordInComment[recordInComment.size() - 2] = char(lookalike.size());
    recordInComment += lookalike;
    ASSERT_EQ(Io_Fixtures::Write_Zip64(plain, Scratch("zip64.zip")), QString());
    const struct {
        const char *Form;
        QByteArray Bytes;
    } cases[] = {
        {"plain", archive},
        {"comment", commented},
        {"record-like comment", recordInComment},
        {"stub", QByteArray(3000, '#') + archive},
        {"zip64", Bytes(Scratch("zip64.zip"))},
    };
    for (const auto &c : cases) {
        const QString path = Scratch("form.zip");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        Zip_Reader reader(path);
        ASSERT_TRUE(reader.Is_Open()) << c.Form;
        ASSERT_EQ(reader.Entries().size(), 2u) << c.Form;
        EXPECT_EQ(reader.Entries()[1].Name, QStringLiteral("Ordner/klein.txt")) << c.Form;
        QByteArray data;
        EXPECT_EQ(reader.Read(0, data), Zip_Reader::Status::Ok) << c.Form;
        EXPECT_TRUE(data == notes) << c.Form;
        EXPECT_EQ(reader.Read(1, data), Zip_Reader::Status::Ok) << c.Form;
        EXPECT_EQ(data, small) << c.Form;
    }
}

// A little-endian figure written over `width` bytes at `at`.
void Put_Number(QByteArray &bytes, qsizetype at, int width, uint64_t value)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// An archive whose end record and directory disagree is not read by either:
// neither the count nor a directory found elsewhere lets a part of it through,
// and an archive without entries restores nothing. Each is refused whole.
TEST_F(ZipReaderTest, AnEndRecordThatDisagreesWithTheDirectoryIsRefused)
{
    const QString plain = Scratch("plain.zip");
    {
        Zip_Writer writer(plain);
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Sample.rsd"), Bytes(Home("Leagues/Sample.rsd"))));
        ASSERT_TRUE(writer.Add(QStringLiteral("Leagues/Notes/draft.txt"), Notes()));
        ASSERT_TRUE(writer.Close());
    }
    ASSERT_EQ(Io_Fixtures::Write_Zip64(plain, Scratch("zip64.zip")), QString());
    const QByteArray archive = Bytes(plain), wide = Bytes(Scratch("zip64.zip"));
    // The end record closes each; the zip64 end record stands before its locator.
    const qsizetype end = archive.size() - 22, end64 = wide.size() - 22 - 20 - 56;
    const auto number = [](const QByteArray &bytes, qsizetype at, int width) {
        uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | uint8_t(bytes[at + i]);
        return value;
    };
    const uint64_t directorySize = number(archive, end + 12, 4), wideSize = number(wide, end64 + 40, 8);

    const auto counted = [](QByteArray bytes, qsizetype at, int width, uint64_t count) {
        Put_Number(bytes, at, width, count);         // on this volume
        Put_Number(bytes, at + width, width, count); // in all
        return bytes;
    };
    const auto changed = [](QByteArray bytes, qsizetype at, int width, uint64_t value) {
        Put_Number(bytes, at, width, value);
        return bytes;
    };
    QByteArray fakeInComment = archive;
    QByteArray fake = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'); // no entries, no comment
    Put_Number(fakeInComment, end + 20, 2, uint64_t(fake.size()));
    fakeInComment += fake;

    const char *unreadable = "This backup cannot be restored: the file is not a readable zip archive.\n\n"
                             "Nothing was changed.";
    const struct {
        const char *Form;
        QByteArray Bytes;
        const char *Shown;
    } cases[] = {
        {"count of one for two entries", counted(archive, end + 8, 2, 1), unreadable},
        {"count of none for two entries", counted(archive, end + 8, 2, 0), unreadable},
        {"count of three for two entries", counted(archive, end + 8, 2, 3), unreadable},
        {"an empty end record in the comment", fakeInComment, unreadable},
        {"directory size too long", changed(archive, end + 12, 4, directorySize + 1), unreadable},
        {"directory size too short", changed(archive, end + 12, 4, directorySize - 1), unreadable},
        {"zip64 count of one for two entries", counted(wide, end64 + 24, 8, 1), unreadable},
        {"zip64 and plain counts differ", counted(wide, wide.size() - 22 + 8, 2, 1), unreadable},
        {"zip64 directory size too short", changed(wide, end64 + 40, 8, wideSize - 1), unreadable},
        {"empty archive", fake,
         "This backup cannot be restored: the archive holds nothing to restore.\n\nNothing was changed."},
    };
    const auto before = Test_Support::Folder_Digests(data_.Home());
    for (const auto &c : cases) {
        Test_Support::Messages().Clear();
        const QString path = Scratch("disagreeing.zip");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        EXPECT_FALSE(Backup_Module::Restore_Can_Start(path, data_.Home())) << c.Form;
        EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed) << c.Form;
        EXPECT_EQ(Test_Support::Messages().Texts,
                  QStringList({QLatin1String(c.Shown), QLatin1String(c.Shown)}))
            << c.Form;
        EXPECT_TRUE(Test_Support::Folder_Digests(data_.Home()) == before) << c.Form;
    }
    // The archive as written restores.
    Test_Support::Messages().Clear();
    EXPECT_EQ(Backup_Module::Restore_User_Data(plain, data_.Home()), Outcome::Done) << Shown();
    EXPECT_TRUE(QFileInfo::exists(Home("Leagues/Notes/draft.txt")));
}

// The restore reads without a password: a protected entry is named as such,
// not as damaged. With a password the reader still opens it.
TEST_F(ZipReaderTest, AnEncryptedEntryIsReportedAsEncrypted)
{
    const QString path = Home("Backup/2021__12-05-21__09.07.03__U.zip");
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(
            writer.Add(QStringLiteral("Leagues/Secret.rsd"), Bytes(Home("Leagues/Sample.rsd")), "pw"));
        ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_EQ(Shown(), "This backup cannot be restored: the entry \"Leagues/Secret.rsd\" is encrypted."
                       "\n\nNothing was changed.");
    EXPECT_FALSE(QFileInfo::exists(Home("Leagues/Secret.rsd")));

    Zip_Reader reader(path);
    QByteArray data;
    const struct {
        const char *Password;
        Zip_Reader::Status Status;
    } cases[] = {{"", Zip_Reader::Status::Encrypted},
                 {"wrong", Zip_Reader::Status::Bad_Password},
                 {"pw", Zip_Reader::Status::Ok}};
    for (const auto &c : cases)
        EXPECT_EQ(reader.Read(0, data, c.Password), c.Status) << c.Password;
    EXPECT_TRUE(data == Bytes(Home("Leagues/Sample.rsd")));
}

// A name as long as a zip archive allows is kept no longer than one byte past
// the longest path, so the directory of such names costs no more than a
// path's worth each; the entry is still read, a folder stays a folder, and the
// restore refuses it for its length.
TEST_F(ZipReaderTest, ANameLongerThanAnyPathIsKeptCutAndStillRefused)
{
    const QString path = Home("Backup/2021__12-05-21__09.07.03__U.zip");
    const QString stem = QStringLiteral("Leagues/") + QString(65535 - 8 - 1, QLatin1Char('n'));
    {
        Zip_Writer writer(path);
        ASSERT_TRUE(writer.Add(stem + QLatin1Char('f'), "long"));
        ASSERT_TRUE(writer.Add(stem + QLatin1Char('/'), QByteArray()));
        ASSERT_TRUE(writer.Close());
    }
    Zip_Reader reader(path);
    ASSERT_EQ(reader.Entries().size(), 2u);
    for (const auto &entry : reader.Entries()) {
        EXPECT_EQ(entry.Name.toUtf8().size(), 4097);
        EXPECT_TRUE(stem.startsWith(entry.Name));
    }
    EXPECT_FALSE(reader.Entries()[0].Folder);
    EXPECT_TRUE(reader.Entries()[1].Folder);
    QByteArray data;
    EXPECT_EQ(reader.Read(0, data), Zip_Reader::Status::Ok);
    EXPECT_EQ(data, QByteArray("long"));

    EXPECT_EQ(Backup_Module::Restore_User_Data(path, data_.Home()), Outcome::Failed);
    EXPECT_NE(Shown().find("names a path deeper than 64 parts or longer than 4096 bytes."), std::string::npos)
        << Shown();
}
} // namespace
