// The spreadsheet book and its two writers, read back through the import's
// workbook readers (freexl for .xls, the zip and XML reader for .xlsx).
#include "io/spreadsheet_book.h"
#include "io/workbook.h"
#include "spreadsheet_readback.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = Spreadsheet_Book::Kind;
using Type = Workbook::Cell_Type;

struct Case_Cell {
    int Row, Col;
    bool Text;
    QString Value; // the text, or the number in decimal
};

// Cell kinds, the edges of text (empty, long, beyond Latin-1, line breaks,
// quotes) and of numbers (negative, fractions, large).
const std::vector<Case_Cell> &Cases()
{
    // The outermost entries fix the sheet's extent that the test expects: row 4 and column 32 are
    // the largest indexes, which gives 5 and 33 there. A cell added further out means changing
    // those two numbers as well. The gaps, such as columns 1 to 4 of row 2, make the cells sparse.
    static const std::vector<Case_Cell> cases = {
        {0, 0, true, QStringLiteral("Player")},
        {0, 1, false, QStringLiteral("31")},
        {1, 0, true, QStringLiteral("Jokić, Nikola")},
        {1, 1, false, QStringLiteral("-99")},
        {1, 2, false, QStringLiteral("0.375")},
        {1, 3, false, QStringLiteral("123456789.25")},
        {2, 0, true, QStringLiteral("O'Neal \"Shaq\"\nline two")},
        {2, 5, true, QStringLiteral("日本語 ✓")},
        {2, 6, true, QString()},
        {3, 0, true, QString(300, QLatin1Char('A'))},
        {3, 1, true, QString(5000, QChar(0x0107))}, // longer than one record
        {4, 32, false, QStringLiteral("33.7")},
    };
    return cases;
}

class Spreadsheet_Book_Test : public ::testing::TestWithParam<Kind> {
protected:
    // The extension follows the kind under test, so "cells" becomes cells.xls or cells.xlsx inside
    // the temporary folder.
    QString Path(const QString &name) const
    {
        return QDir(dir.path())
            .filePath(name + (GetParam() == Kind::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls")));
    }
    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder,
    // which is deleted with the fixture. The count of remaining entries after a failed save relies
    // on that.
    QTemporaryDir dir;
};

TEST_P(Spreadsheet_Book_Test, CellsOfEveryKindReadBackAsWritten)
{
    Spreadsheet_Book book(GetParam());
    const int sheet = book.Add_Sheet(QStringLiteral("Cells"));
    const int bold = book.Add_Font({true, 12, QStringLiteral("Arial")});
    // A format names its font by the index that Add_Font returned, so the font has to be added
    // first.
    const int format = book.Add_Format({bold, Spreadsheet_Book::Align::Right, QStringLiteral("0.00"), true});
    for (const Case_Cell &c : Cases()) {
        if (c.Text)
            book.Write_Text(sheet, c.Row, c.Col, c.Value, format);
        else
            book.Write_Number(sheet, c.Row, c.Col, c.Value.toDouble());
    }
    // A negative row must be ignored, not moved to row 0: there it would replace "Player" at (0,
    // 0), and the read-back below would fail.
    book.Write_Text(sheet, -1, 0, QStringLiteral("dropped"));
    book.Set_Column_Width(sheet, 0, 3, 20);
    book.Set_Row_Height(sheet, 1, 13.5);
    const QString path = Path(QStringLiteral("cells"));
    ASSERT_TRUE(Succeeded(book.Save(path))) << book.Error_Message().toStdString();
    // An ordinary file that others may read, not a private temporary one.
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);

    Workbook read;
    ASSERT_TRUE(read.Load(path)) << read.Error_Message().toStdString();
    // This has to be an ASSERT, because the next line indexes the first sheet.
    ASSERT_EQ(read.Sheets().size(), 1u);
    const Workbook::Sheet &s = read.Sheets()[0];
    EXPECT_EQ(s.Name(), QStringLiteral("Cells"));
    // Both values are one past the last used index: the largest row written is 4 and the largest
    // column is 32.
    EXPECT_EQ(s.Last_Row(), 5);
    EXPECT_EQ(s.Last_Col(), 33);
    for (const Case_Cell &c : Cases()) {
        // Cutting the text to 20 characters keeps the 5000-character cell from flooding a failure
        // message.
        SCOPED_TRACE(c.Value.left(20).toStdString());
        // For an empty text only the content is compared. The cell's type is left open, so a
        // reader may report it as something other than Text.
        if (c.Text && c.Value.isEmpty()) {
            EXPECT_EQ(s.Text(c.Row, c.Col), QString());
        } else if (c.Text) {
            EXPECT_EQ(s.Type(c.Row, c.Col), Type::Text);
            EXPECT_EQ(s.Read_String(c.Row, c.Col), c.Value);
        } else {
            EXPECT_EQ(s.Type(c.Row, c.Col), Type::Number);
            EXPECT_DOUBLE_EQ(s.Read_Number(c.Row, c.Col), c.Value.toDouble());
        }
    }
}

TEST_P(Spreadsheet_Book_Test, ManyRowsOfSharedAndDistinctTexts)
{
    Spreadsheet_Book book(GetParam());
    const int sheet = book.Add_Sheet(QStringLiteral("Many"));
    // The first column gives 20000 distinct texts and the second only two, so 40000 text cells
    // hold 20002 different strings. That exercises both a large set of strings and heavy
    // repetition.
    constexpr int rows = 20000;
    for (int r = 0; r < rows; ++r) {
        book.Write_Text(sheet, r, 0, QStringLiteral("Player ") + QString::number(r));
        book.Write_Text(sheet, r, 1, r % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        book.Write_Number(sheet, r, 2, r * 0.5);
    }
    const QString path = Path(QStringLiteral("many"));
    ASSERT_TRUE(Succeeded(book.Save(path))) << book.Error_Message().toStdString();
    Workbook read;
    ASSERT_TRUE(read.Load(path)) << read.Error_Message().toStdString();
    const Workbook::Sheet &s = read.Sheets()[0];
    ASSERT_EQ(s.Last_Row(), rows);
    // The sample takes both ends, the neighbours on either side of 4096 and one row in between,
    // with odd and even rows among them. A text shifted by one row would show in either text
    // column.
    for (int r : {0, 1, 4095, 4096, 12345, rows - 1}) {
        EXPECT_EQ(s.Read_String(r, 0), QStringLiteral("Player ") + QString::number(r));
        EXPECT_EQ(s.Read_String(r, 1), r % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        EXPECT_DOUBLE_EQ(s.Read_Number(r, 2), r * 0.5);
    }
}

TEST_P(Spreadsheet_Book_Test, AnEmptySheetIsStillAWorkbook)
{
    Spreadsheet_Book book(GetParam());
    // No cell is written, yet the sheet itself must survive: the reader has to find one sheet that
    // is empty, not a book without sheets.
    book.Add_Sheet(QStringLiteral("Empty"));
    const QString path = Path(QStringLiteral("empty"));
    ASSERT_TRUE(Succeeded(book.Save(path)));
    Workbook read;
    ASSERT_TRUE(read.Load(path)) << read.Error_Message().toStdString();
    ASSERT_EQ(read.Sheets().size(), 1u);
    EXPECT_TRUE(read.Sheets()[0].Is_Empty());
}

TEST_P(Spreadsheet_Book_Test, AFailedSaveLeavesNoFileAndKeepsTheOldOne)
{
    const QString path = Path(QStringLiteral("kept"));
    {
        // The inner block ends this QFile's life before any save, which closes it and flushes the
        // old contents to disk.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    Spreadsheet_Book book(GetParam());
    const int sheet = book.Add_Sheet(QStringLiteral("Sheet1"));
    book.Write_Text(sheet, 0, 0, QStringLiteral("new"));

    // The target is a folder: the finished file cannot take its place.
    const QString blocked = Path(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(Succeeded(book.Save(blocked)));
    EXPECT_FALSE(book.Error_Message().isEmpty());
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A folder that does not exist.
    EXPECT_FALSE(Succeeded(book.Save(QDir(dir.path()).filePath(QStringLiteral("missing/x.xls")))));
    EXPECT_FALSE(book.Error_Message().isEmpty());

    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    // Nothing but the old file and the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);

    // The same book is saved again after two failures, so a failed save must leave its cells
    // intact. This save also has to replace an existing file.
    ASSERT_TRUE(Succeeded(book.Save(path)));
    Workbook read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.Sheets()[0].Read_String(0, 0), QStringLiteral("new"));
}

// The lambda supplies the suffix of each test's name, so a failure shows Xls or Xlsx instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(BothFormats, Spreadsheet_Book_Test, ::testing::Values(Kind::Xls, Kind::Xlsx),
                         [](const auto &p) { return p.param == Kind::Xls ? "Xls" : "Xlsx"; });

// The .xls stream's formatting records: fonts, number formats and XF indexes
// of cells, as a reader of the records sees them.
TEST(Xls_Stream, CellsCarryTheirFontAlignmentAndNumberFormat)
{
    Spreadsheet_Book book(Kind::Xls);
    const int sheet = book.Add_Sheet(QStringLiteral("Formats"));
    // The empty font name is expected to read back as Arial.
    const int bold = book.Add_Font({true, 10, QString()});
    const int small = book.Add_Font({false, 9, QStringLiteral("Arial")});
    // Font -1 means no font of its own: the cell is expected to read back as Arial, size 10, not
    // bold, the same as the cell written without a format.
    const int money = book.Add_Format({-1, Spreadsheet_Book::Align::None, QStringLiteral("0.00"), false});
    const int header = book.Add_Format({bold, Spreadsheet_Book::Align::Centre, QString(), false});
    const int decimal = book.Add_Format({small, Spreadsheet_Book::Align::Right, QStringLiteral("0.0"), true});
    // This shares its number format with money and its font with decimal, but the combination is
    // new. Reusing an existing record on a partial match would give the cell the wrong alignment,
    // font or border.
    const int money2 = book.Add_Format({small, Spreadsheet_Book::Align::Left, QStringLiteral("0.00"), false});
    // Row 1 is written before row 0 on purpose or not, the checks look cells up by position, so
    // the order of the writes must not matter.
    book.Write_Number(sheet, 1, 0, 12.5, money);
    book.Write_Text(sheet, 0, 0, QStringLiteral("$"), header);
    book.Write_Number(sheet, 1, 1, 33.7, decimal);
    book.Write_Number(sheet, 1, 2, 1, money2);
    book.Write_Text(sheet, 2, 0, QStringLiteral("plain"));
    book.Set_Column_Width(sheet, 0, 0, 17);
    book.Set_Row_Height(sheet, 1, 12);

    // The stream is read directly, with no file saved and no compound file around it, so a failure
    // here points at the records themselves.
    const Readback::Xls_Sheet s = Readback::Read_Xls_Stream(Spreadsheet_Writers::Xls_Workbook_Stream(book));
    const struct {
        int row, col;
        QString numberFormat;
        // The stream's alignment codes, as the rows below pair them with the formats above: 0 for
        // None, 1 for Left, 2 for Centre and 3 for Right.
        int align;
        bool bold;
        double size;
        QString font;
        bool border;
    } expected[] = {
        {1, 0, QStringLiteral("0.00"), 0, false, 10, QStringLiteral("Arial"), false},
        {0, 0, QString(), 2, true, 10, QStringLiteral("Arial"), false},
        {1, 1, QStringLiteral("0.0"), 3, false, 9, QStringLiteral("Arial"), true},
        {1, 2, QStringLiteral("0.00"), 1, false, 9, QStringLiteral("Arial"), false},
        {2, 0, QString(), 0, false, 10, QStringLiteral("Arial"), false},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(testing::Message() << e.row << "," << e.col);
        const Readback::Xls_Format f = s.Format_Of(e.row, e.col);
        EXPECT_EQ(f.Number_Format, e.numberFormat);
        EXPECT_EQ(f.Align, e.align);
        EXPECT_EQ(f.Bold, e.bold);
        EXPECT_DOUBLE_EQ(f.Size, e.size);
        EXPECT_EQ(f.Font, e.font);
        EXPECT_EQ(f.Bottom_Border, e.border);
    }
    // 17 characters and the cell's padding, in 1/256 of a character.
    EXPECT_GT(s.Column_Width_Units.value(0), 17 * 256);
    // Together the two bounds allow 4353 to 4607 units, so the padding must be more than nothing
    // and less than one character.
    EXPECT_LT(s.Column_Width_Units.value(0), 18 * 256);
    // A twip is a twentieth of a point, so the height of 12 points becomes 240.
    EXPECT_EQ(s.Row_Height_Twips.value(1), 240);
}

} // namespace

namespace {

// Past about 7 MB the compound file's sector table no longer fits the
// header's list and continues in sectors of its own.
TEST(Xls_Container, ABookBeyondTheHeadersSectorListReadsBackWhole)
{
    QTemporaryDir dir;
    Spreadsheet_Book book(Kind::Xls);
    const int sheet = book.Add_Sheet(QStringLiteral("Big"));
    constexpr int rows = 40000, columns = 15;
    // With fewer than 100 columns, r * 100 + c is different for each cell: row 20000, column 7
    // holds 2000007. A sector read out of order would therefore show as a wrong number.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            book.Write_Number(sheet, r, c, r * 100.0 + c);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("big.xls"));
    ASSERT_TRUE(Succeeded(book.Save(path)));
    // The header lists 109 table sectors, each with 128 entries for sectors of 512 bytes, which
    // covers 7,143,424 bytes. If the file ever came out smaller, the test would no longer reach
    // the continued list, and this check stops it from passing unnoticed.
    ASSERT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    Workbook read;
    ASSERT_TRUE(read.Load(path, Unpack_Limits{})) << read.Error_Message().toStdString();
    const Workbook::Sheet &s = read.Sheets()[0];
    ASSERT_EQ(s.Last_Row(), rows);
    EXPECT_DOUBLE_EQ(s.Read_Number(rows - 1, columns - 1), (rows - 1) * 100.0 + columns - 1);
    EXPECT_DOUBLE_EQ(s.Read_Number(20000, 7), 20000 * 100.0 + 7);
}

} // namespace

namespace {

TEST(Xls_Container, ASheetBeyondTheFormatsRowsOrColumnsIsRefused)
{
    QTemporaryDir dir;
    // Indexes start at 0, so the last valid ones are row 65535 and column 255. Each pair goes one
    // past a single limit and keeps the other index at 0.
    for (const auto &[row, column] : {std::pair{65536, 0}, std::pair{0, 256}}) {
        Spreadsheet_Book book(Kind::Xls);
        const int sheet = book.Add_Sheet(QStringLiteral("Big"));
        // One valid cell shows that the whole save is refused, and that the cell outside the
        // limits is not simply dropped from an otherwise good file.
        book.Write_Number(sheet, 0, 0, 1);
        book.Write_Number(sheet, row, column, 2);
        const QString path = QDir(dir.path()).filePath(QStringLiteral("big.xls"));
        EXPECT_FALSE(Succeeded(book.Save(path)));
        // The same wording is expected in both passes, so the message has to name the row limit
        // even when the column is at fault.
        EXPECT_TRUE(book.Error_Message().contains(QStringLiteral("65,536 rows")));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

} // namespace
