// The workbook reader on fixtures written while the test runs: the same cells
// in .xlsx (shared and inline strings, by libxlsxwriter) and in .xls (by
// python3-xlwt), then the hostile and broken files it must refuse.
#include "io_fixtures.h"

#include "io/workbook.h"
#include "io/workbook_rows.h"
#include "io/zip_reader.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

using Type = Workbook::Cell_Type;

// One cell of the fixture workbook. Kind: 's' text, 'n' number, 'b' boolean,
// '_' a formatted cell without a value.
struct Fixture_Cell {
    // All three count from 0, and Sheet is an index into Sheet_Names.
    int Sheet, Row, Col;
    char Kind;
    // Numbers are kept as text too, and each writer converts them. The writers ignore the value
    // for 'b', which is written as true, and for '_'.
    const char *Value;
};

// The order is the order of the sheets in the file. No entry of Cells names sheet 2, so "Empty"
// stays without cells.
const QStringList Sheet_Names = {QStringLiteral("Offense"), QStringLiteral("Second"),
                                 QStringLiteral("Empty")};

// The tests below count on this table: 20 entries, of which one has no value, so 19 cells with
// values. "Offense" has values in five rows, 0 to 3 and 5, with row 4 left out, and reaches column
// index 31. Adding or moving an entry changes the ranges, rows and bounds they expect.
const Fixture_Cell Cells[] = {
    {0, 0, 0, 's', "NBA ID"},
    {0, 0, 1, 's', "Player"},
    {0, 0, 2, 's', "Team"},
    {0, 1, 0, 'n', "1629029"},
    {0, 1, 1, 's', "Jokić, Nikola"},
    {0, 1, 2, 's', "DEN"},
    {0, 1, 5, 'n', "2507"},
    {0, 1, 6, 'n', "34.82"},
    {0, 2, 1, '_', ""}, // a row without a name
    {0, 2, 2, 's', "BOS"},
    {0, 3, 1, 's', "O'Vel, Jan "},
    {0, 3, 4, 's', "12"},
    {0, 3, 5, 'b', "1"},
    {0, 3, 6, 'n', "0.375"},
    {0, 5, 1, 's', "Last, Row"}, // the last used row, reaching the last column
    {0, 5, 31, 'n', "-1.5"},
    {1, 2, 0, 's', "NBA ID"}, // a header below two empty rows
    {1, 2, 1, 's', "Player"},
    {1, 3, 1, 's', "Only, Player"},
    {1, 3, 2, 's', "MIA"},
};

QString Python_String(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c.isPrint() && c != QLatin1Char('"') && c != QLatin1Char('\\'))
            quoted += c;
        else
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return quoted + QLatin1Char('"');
}

// Returns the path of the written workbook, or an empty string when writing failed, which callers
// must check. Both .xlsx forms use the same file name, so a second call in the same folder
// replaces the first file.
QString Write_Fixture(const QString &folder, const QString &format)
{
    const QString path =
        folder + QStringLiteral("/fixture.") + (format == QLatin1String("xls") ? "xls" : "xlsx");
    if (format == QLatin1String("xls")) {
        // The script uses wb and xlwt without defining them: Write_Xls has to supply both around
        // it.
        QString script = QStringLiteral("sheets = [wb.add_sheet(n) for n in (%1, %2, %3)]\n"
                                        "blank = xlwt.easyxf('pattern: pattern solid;')\n")
                             .arg(Python_String(Sheet_Names[0]), Python_String(Sheet_Names[1]),
                                  Python_String(Sheet_Names[2]));
        for (const Fixture_Cell &c : Cells) {
            const QString value = QString::fromUtf8(c.Value);
            // The kind decides what Python sees. A number is pasted without quotes, while the text
            // "12" keeps its quotes and stays text. For '_' the string fills two arguments of
            // write, an empty value and the style.
            const QString written = c.Kind == 's'   ? Python_String(value)
                                    : c.Kind == 'n' ? value
                                    : c.Kind == 'b' ? QStringLiteral("True")
                                                    : QStringLiteral("'', blank");
            // The cell's text goes in with the last arg call, so a percent sign in it could not be
            // taken for a placeholder.
            script += QStringLiteral("sheets[%1].write(%2, %3, %4)\n")
                          .arg(c.Sheet)
                          .arg(c.Row)
                          .arg(c.Col)
                          .arg(written);
        }
        const QString error = Io_Fixtures::Write_Xls(path, script);
        return error.isEmpty() ? path : QString();
    }
    // The callback gets one sheet at a time with its index and picks that sheet's entries out of
    // the whole table. The last argument of Write_Xlsx chooses between inline and shared strings.
    const bool written = Io_Fixtures::Write_Xlsx(
        path, Sheet_Names,
        [](lxw_workbook *book, lxw_worksheet *sheet, int index) {
            lxw_format *none = nullptr;
            for (const Fixture_Cell &c : Cells) {
                if (c.Sheet != index)
                    continue;
                const auto row = lxw_row_t(c.Row);
                const auto col = lxw_col_t(c.Col);
                switch (c.Kind) {
                case 's':
                    worksheet_write_string(sheet, row, col, c.Value, none);
                    break;
                case 'n':
                    worksheet_write_number(sheet, row, col, QByteArray(c.Value).toDouble(), none);
                    break;
                case 'b':
                    worksheet_write_boolean(sheet, row, col, 1, none);
                    break;
                default: {
                    // libxlsxwriter writes a blank cell only with a format.
                    lxw_format *bold = workbook_add_format(book);
                    format_set_bold(bold);
                    worksheet_write_blank(sheet, row, col, bold);
                    break;
                }
                }
            }
        },
        format == QLatin1String("xlsx-inline"));
    return written ? path : QString();
}

} // namespace

// The same cells in each format the reader takes.
class WorkbookFormatTest : public ::testing::TestWithParam<const char *> {
protected:
    // Both checks are fatal, so the test bodies can use book_ without asking whether it loaded.
    void SetUp() override
    {
        path_ = Write_Fixture(dir_.path(), QString::fromLatin1(GetParam()));
        ASSERT_FALSE(path_.isEmpty()) << "the fixture workbook could not be written";
        ASSERT_TRUE(book_.Load(path_)) << book_.Error_Message().toStdString();
    }
    QTemporaryDir dir_;
    QString path_;
    Workbook book_;
};

TEST_P(WorkbookFormatTest, SheetsUsedRangesAndCellText)
{
    const auto &sheets = book_.Sheets();
    ASSERT_EQ(sheets.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheets[size_t(i)].Name(), Sheet_Names[i]);

    const Workbook::Sheet &offense = sheets[0];
    // First_Row and First_Col are the first used index, Last_Row and Last_Col one past the last.
    // "Offense" ends at row 5 and column 31, which gives 6 and 32. "Second" uses rows 2 and 3,
    // which gives 2 and 4.
    EXPECT_EQ(offense.First_Row(), 0);
    EXPECT_EQ(offense.Last_Row(), 6); // one past the last used row
    EXPECT_EQ(offense.First_Col(), 0);
    EXPECT_EQ(offense.Last_Col(), 32);
    EXPECT_EQ(sheets[1].First_Row(), 2);
    EXPECT_EQ(sheets[1].Last_Row(), 4);
    EXPECT_TRUE(sheets[2].Is_Empty());

    EXPECT_EQ(offense.Type(1, 0), Type::Number);
    EXPECT_EQ(offense.Type(1, 1), Type::Text);
    // Row 4 does not exist in the file at all. Asking for a cell in it is allowed and gives Empty.
    EXPECT_EQ(offense.Type(4, 1), Type::Empty);
    EXPECT_EQ(offense.Read_Number(1, 5), 2507.0);
    EXPECT_EQ(offense.Read_String(1, 2), QStringLiteral("DEN"));

    // The boolean at row 3, column 5 reads as "1" in all formats. Row 2, column 1 is formatted but
    // has no value, and row 4 is absent: both read as empty text.
    const struct {
        int Row, Col;
        const char *Text;
    } texts[] = {
        {1, 0, "1629029"},
        {1, 1, "Jokić, Nikola"},
        {1, 5, "2507"},
        {1, 6, "34.82"},
        {3, 1, "O'Vel, Jan "}, // kept exactly, trailing blank included
        {3, 4, "12"},
        {3, 5, "1"},
        {3, 6, "0.375"},
        {5, 31, "-1.5"},
        {2, 1, ""},
        {4, 4, ""},
    };
    for (const auto &t : texts)
        EXPECT_EQ(offense.Text(t.Row, t.Col), QString::fromUtf8(t.Text))
            << "row " << t.Row << " col " << t.Col;
}

TEST_P(WorkbookFormatTest, RowsSkipHeadersAndNamelessRowsAndReachTheLastRow)
{
    std::vector<Workbook_Rows::Row> rows;
    QString error;
    ASSERT_TRUE(Workbook_Rows::Read(book_, Workbook_Rows::Statistics_Layout, rows, error));
    // In sheet 0, row 0 is the header, row 2 has no name and row 4 does not exist, which leaves 1,
    // 3 and 5. In sheet 1 the header stands at row 2, so only row 3 is left. The empty third sheet
    // adds nothing and is no error.
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 3}, {0, 5}, {1, 3}};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::make_pair(rows[i].Sheet, rows[i].Index), expected[i]);
        // Rows are filled up to the width of the layout: "Second" ends at its third column, yet
        // its row has 32 cells too. Code that reads a row can index any column of the layout.
        EXPECT_EQ(rows[i].Cells.size(), 32);
    }
    EXPECT_EQ(rows[2].Cells[1], QStringLiteral("Last, Row"));
    EXPECT_EQ(rows[2].Cells[31], QStringLiteral("-1.5"));
    EXPECT_EQ(rows[3].Cells[2], QStringLiteral("MIA"));

    Workbook_Rows::Layout firstSheet = Workbook_Rows::Statistics_Layout;
    // Only "Offense" is read now. The count of 3 also shows that Read starts the vector afresh,
    // since adding to the four rows from before would give 7.
    firstSheet.All_Sheets = false;
    ASSERT_TRUE(Workbook_Rows::Read(book_, firstSheet, rows, error));
    EXPECT_EQ(rows.size(), 3u);

    // The transactions sheet is eight columns wide: a wider sheet is refused whole.
    EXPECT_FALSE(Workbook_Rows::Read(book_, Workbook_Rows::Transactions_Layout, rows, error));
    // The vector held three rows before this call: a refusal empties it, so no caller can go on
    // with rows of an earlier read.
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(error.contains(QStringLiteral("\"Offense\""))) << error.toStdString();
}

// Each TEST_P above runs once per value. Write_Fixture treats a value other than "xls" as .xlsx,
// so a misspelt one would repeat the shared-string form without an error.
INSTANTIATE_TEST_SUITE_P(Formats, WorkbookFormatTest, ::testing::Values("xlsx", "xlsx-inline", "xls"));

TEST(WorkbookTest, BooleanCellsOfXlsxKeepTheirKind)
{
    QTemporaryDir dir;
    Workbook book;
    ASSERT_TRUE(book.Load(Write_Fixture(dir.path(), QStringLiteral("xlsx"))));
    EXPECT_EQ(book.Sheets()[0].Type(3, 5), Type::Boolean);
    EXPECT_EQ(book.Sheets()[0].Read_Number(3, 5), 1.0);
    EXPECT_EQ(book.Sheets()[0].Type(2, 1), Type::Empty) << "a formatted empty cell is not kept";
}

// The ending counts in upper or lower case, but it needs its dot: the bare name "xls" is Unknown.
TEST(WorkbookTest, FormatFollowsTheNameEnding)
{
    const struct {
        const char *Name;
        Workbook::Format Format;
    } cases[] = {
        {"a.xls", Workbook::Format::Binary},  {"a.XLS", Workbook::Format::Binary},
        {"a.xlsx", Workbook::Format::Xml},    {"a.XlSx", Workbook::Format::Xml},
        {"a.csv", Workbook::Format::Unknown}, {"xls", Workbook::Format::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Workbook::Format_Of(QString::fromLatin1(c.Name)), c.Format) << c.Name;
}

// Files the reader refuses, each with a message that says why.
TEST(WorkbookTest, BrokenFilesAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    const struct {
        const char *Name;
        QByteArray Content;
        const char *Message;
    } cases[] = {
        {"stats.csv", "a,b\n", "Unknown file extension!"},
        {"text.xlsx", "just text", "is not an Office Open XML workbook"},
        {"text.xls", "just text", "is not an Excel 97-2003 workbook"},
        {"missing.xlsx", QByteArray(), "could not be read"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.Name));
        // A null array means that the file is not created at all. An empty array that is not null
        // would still create an empty file.
        if (!c.Content.isNull()) {
            // The file object ends with this block, so the content is written out before Load
            // opens the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Content);
        }
        Workbook book;
        EXPECT_FALSE(book.Load(path)) << c.Name;
        EXPECT_TRUE(book.Error_Message().contains(QString::fromLatin1(c.Message)))
            << c.Name << ": " << book.Error_Message().toStdString();
        EXPECT_TRUE(book.Sheets().empty());
    }
}

// A worksheet part replaced by other XML, as an attacker could write it.
class WorkbookHostileTest : public ::testing::Test {
protected:
    // Each test starts from a good workbook and replaces only its first worksheet part, so a
    // refusal comes from that part and not from the rest of the package.
    void SetUp() override
    {
        original_ = Write_Fixture(dir_.path(), QStringLiteral("xlsx"));
        ASSERT_FALSE(original_.isEmpty());
    }
    // Each call writes the same "hostile.xlsx" anew, so a workbook has to be loaded before the
    // next call.
    QString With_Sheet(const QByteArray &xml)
    {
        const QString path = dir_.filePath(QStringLiteral("hostile.xlsx"));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(
            Io_Fixtures::Replace_Entry(original_, path, QStringLiteral("xl/worksheets/sheet1.xml"), xml));
        return path;
    }
    // The text of A2 is the entity a, which the XML itself does not define. A test must either
    // declare it in the prolog or replace "&a;" with plain text, or the part is refused as
    // damaged. The prolog goes straight after the XML declaration, where a document type belongs.
    static QByteArray Sheet_Xml(const QByteArray &prolog, const QByteArray &padding = QByteArray())
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prolog +
               "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + padding +
               "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c></row>"
               "<row r=\"2\"><c r=\"A2\" "
               "t=\"inlineStr\"><is><t>&a;</t></is></c></row></sheetData></worksheet>";
    }
    QTemporaryDir dir_;
    QString original_;
};

TEST_F(WorkbookHostileTest, DocumentTypeDeclarationIsRefused)
{
    // The entity is declared properly, so the part is well-formed XML. It is the declaration
    // itself that gets it refused, not an unknown entity.
    const QString path = With_Sheet(Sheet_Xml("<!DOCTYPE worksheet [<!ENTITY a \"expanded\">]>"));
    Workbook book;
    EXPECT_FALSE(book.Load(path));
    EXPECT_TRUE(book.Error_Message().contains(QStringLiteral("document type declaration")))
        << book.Error_Message().toStdString();
    EXPECT_TRUE(book.Error_Message().contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(book.Sheets().empty());
}

TEST_F(WorkbookHostileTest, OversizedPartIsRefusedAtTheLimit)
{
    // 300 KB of blanks between elements: well-formed, only large.
    QByteArray xml = Sheet_Xml(QByteArray(), QByteArray(300 * 1024, ' '));
    // Takes out the undefined entity, so that size is the only reason left to refuse the part.
    xml.replace("&a;", "Ok");
    const QString path = With_Sheet(xml);
    Workbook book;
    Unpack_Limits small;
    // 262144 bytes, while the padding alone takes 307200.
    small.Entry_Bytes = 256 * 1024;
    EXPECT_FALSE(book.Load(path, small));
    EXPECT_TRUE(book.Error_Message().contains(QStringLiteral("unpacks to more than 256 KB")))
        << book.Error_Message().toStdString();
    // The same file loads under the default limits, and into the same object: a refused Load does
    // not spoil a Workbook for the next one.
    EXPECT_TRUE(book.Load(path)) << book.Error_Message().toStdString();
    EXPECT_EQ(book.Sheets()[0].Text(1, 0), QStringLiteral("Ok"));

    // A package of more parts than the limit is refused before any is read.
    Unpack_Limits few;
    few.Entries = 2;
    EXPECT_FALSE(book.Load(path, few));
    EXPECT_EQ(book.Error_Message(),
              QStringLiteral("The workbook \"hostile.xlsx\" was refused: it holds more than 2 parts."));
}

TEST(WorkbookRowsTest, NumbersAreReadWithAPointWhateverTheLocale)
{
    // A default-constructed QLocale holds the current default, which the last line puts back. The
    // checks between are all EXPECT, so a failed one still reaches that line and later tests do
    // not run in German.
    const QLocale previous;
    // German writes the decimal sign as a comma. Reading by this locale would give other results
    // for "2.9" and "1,234".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Number reads as far as the text makes a number, so "12abc" gives 12, "1,234" stops at the
    // comma and gives 1, and text with no number in front gives 0, as "inf" and "nan" do.
    // Whole_Number cuts towards zero, -2.9 to -2, and holds a value too large for 64 bits at
    // 9.2e18, as with 1e30.
    const struct {
        const char *Text;
        double Number;
        int64_t Whole;
    } cases[] = {
        {"2.9", 2.9, 2},
        {"-2.9", -2.9, -2},
        {" 12 ", 12, 12},
        {"12abc", 12, 12},
        {"1,234", 1, 1},
        {"", 0, 0},
        {"abc", 0, 0},
        {"+3", 3, 3},
        {".5", 0.5, 0},
        {"1e3", 1000, 1000},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0.375", 0.375, 0},
        {"1629029", 1629029, 1629029},
        {"1e30", 1e30, int64_t(9.2e18)},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(Workbook_Rows::Number(QString::fromLatin1(c.Text)), c.Number) << c.Text;
        EXPECT_EQ(Workbook_Rows::Whole_Number(QString::fromLatin1(c.Text)), c.Whole) << c.Text;
    }
    EXPECT_EQ(Workbook::Number_Text(0.375), QStringLiteral("0.375"));
    // Numbers become text without a sign on zero and without an exponent, even at 1e20.
    EXPECT_EQ(Workbook::Number_Text(-0.0), QStringLiteral("0"));
    EXPECT_EQ(Workbook::Number_Text(1e20), QStringLiteral("100000000000000000000"));
    QLocale::setDefault(previous);
}

// Sheets that name rows and columns outside what a sheet can hold.
TEST_F(WorkbookHostileTest, CellsOutsideTheSheetAreRefused)
{
    // Just outside the sheet on each side: rows count from 1 to 1048576, and the last column is
    // XFD, number 16384. XFE is 24 * 676 + 6 * 26 + 5 = 16385. The first entry is the smallest
    // 32-bit integer, where subtracting 1 to get an index would overflow.
    const char *rows[] = {
        "<row r=\"-2147483648\"><c t=\"inlineStr\"><is><t>x</t></is></c></row>",
        "<row r=\"0\"><c t=\"inlineStr\"><is><t>x</t></is></c></row>",
        "<row r=\"1048577\"><c t=\"inlineStr\"><is><t>x</t></is></c></row>",
        "<row r=\"2\"><c r=\"XFE2\" t=\"inlineStr\"><is><t>x</t></is></c></row>",
    };
    for (const char *row : rows) {
        QByteArray xml = Sheet_Xml(QByteArray());
        // The bad row comes after two good ones. Sheets() must still be empty at the end, so cells
        // already read are dropped as well.
        xml.replace("</sheetData>", QByteArray(QByteArray(row) + "</sheetData>"));
        xml.replace("&a;", "Ok");
        Workbook book;
        EXPECT_FALSE(book.Load(With_Sheet(xml))) << row;
        EXPECT_TRUE(book.Error_Message().contains(QStringLiteral("a cell lies outside the sheet")))
            << row << ": " << book.Error_Message().toStdString();
        EXPECT_TRUE(book.Sheets().empty());
    }
}

// The forms writers use for a worksheet's XML read to the same cells, and XML
// a conforming reader refuses is refused with its message.
TEST_F(WorkbookHostileTest, WorksheetFormsReadAlikeAndBrokenXmlIsRefused)
{
    const QByteArray plain =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // The expected strings show what is left out. The error cell D1 of "plain" reads as empty, and
    // so does the shared string 999, far more than the fixture's table can hold. In "Bo||7|" the
    // missing B1 keeps its place and the blanks around 7 are gone. "Carl " joins two text runs,
    // keeps its blank and drops the phonetic run. Rows and cells without a number take the next
    // place in order.
    const struct {
        const char *Name;
        QByteArray Xml;    // the whole part
        const char *Cells; // row 1, columns A to D, joined by "|"; nullptr: refused as damaged
    } cases[] = {
        {"plain",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n" + plain +
             "<sheetData><row r=\"1\" spans=\"1:4\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c>"
             "<c r=\"B1\"><v>12.5</v></c><c r=\"C1\" t=\"b\"><v>1</v></c><c r=\"D1\" t=\"e\"><v>#N/A</v></c>"
             "</row></sheetData></worksheet>",
         "Ann|12.5|1|"},
        {"prefixed names, single quotes, a byte order mark",
         "\xEF\xBB\xBF<x:worksheet xmlns:x='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
         "xmlns:x14ac='urn:x14ac'><x:sheetData><x:row r='1' x14ac:dyDescent='0.25'><x:c r='A1' t='str'>"
         "<x:v>Bo</x:v></x:c><x:c r='C1'><x:v> 7 </x:v></x:c></x:row></x:sheetData></x:worksheet>",
         "Bo||7|"},
        {"entities, character references, CDATA and line ends",
         plain + "<sheetData><row><c t=\"inlineStr\"><is><t>O&apos;Neil &amp; &#233;&#xE9;</t></is></c>"
                 "<c t=\"str\"><v><![CDATA[a<b]]></v></c><c t=\"inlineStr\"><is><t>one\r\ntwo</t></is></c>"
                 "</row></sheetData></worksheet>",
         "O'Neil & \xC3\xA9\xC3\xA9|a<b|one\ntwo|"},
        {"rich text runs, phonetic runs, formulas, comments and empty cells",
         plain + "<!-- written by hand --><sheetData><row r=\"1\"><c r=\"A1\" "
                 "t=\"inlineStr\"><is><r><rPr><b/></rPr>"
                 "<t>Ca</t></r><r><t xml:space=\"preserve\">rl </t></r><rPh sb=\"0\" "
                 "eb=\"1\"><t>x</t></rPh></is></c>"
                 "<c r=\"B1\"><f>1+1</f><v>2</v></c><c r=\"C1\" s=\"3\"/><c r=\"D1\" t=\"s\"><v>999</v></c>"
                 "</row><?writer note?></sheetData></worksheet>",
         "Carl |2||"},
        {"a cell numbered in another form",
         plain + "<sheetData><row r=\"+1\"><c r=\"b1\"><v>3</v></c></row>"
                 "</sheetData></worksheet>",
         "|3||"},
        {"crossed tags",
         plain + "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</c></v></row></sheetData></worksheet>", nullptr},
        {"an unknown entity",
         plain + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&nbsp;</v></c></row>"
                 "</sheetData></worksheet>",
         nullptr},
        {"an undeclared prefix",
         plain + "<sheetData><row r=\"1\" q:x=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                 "</sheetData></worksheet>",
         nullptr},
        {"cut short", plain + "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", nullptr},
        {"a second root", plain + "<sheetData/></worksheet><worksheet/>", nullptr},
        {"broken UTF-8",
         plain + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>\xC3</v></c></row>"
                 "</sheetData></worksheet>",
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Workbook book;
        const bool loaded = book.Load(With_Sheet(c.Xml));
        if (!c.Cells) {
            EXPECT_FALSE(loaded);
            // The message must name the part, which shows that the XML was refused and not the
            // package around it.
            EXPECT_TRUE(book.Error_Message().contains(
                QStringLiteral("its part \"xl/worksheets/sheet1.xml\" is damaged")))
                << book.Error_Message().toStdString();
            continue;
        }
        ASSERT_TRUE(loaded) << book.Error_Message().toStdString();
        QStringList cells;
        // Four columns are read whatever the sheet holds, so each expected string has three bars.
        for (int col = 0; col < 4; ++col)
            cells << book.Sheets()[0].Text(0, col);
        EXPECT_EQ(cells.join(QLatin1Char('|')), QString::fromUtf8(c.Cells));
    }
}

// Formatted empty cells and named empty rows, by the hundred thousand: nothing
// of them is kept, and the rows read are only the rows that hold something.
TEST_F(WorkbookHostileTest, EmptyCellsAndEmptyRowsAreNotKept)
{
    QByteArray filler;
    // 100000 rows with two formatted empty cells each, numbered 2 to 100001.
    for (int r = 2; r <= 100001; ++r) {
        const QByteArray n = QByteArray::number(r);
        filler += "<row r=\"" + n + "\"><c r=\"B" + n + "\" s=\"1\"/><c r=\"C" + n + "\" s=\"1\"/></row>";
    }
    QByteArray xml = Sheet_Xml(QByteArray());
    // The filler takes the place of row 2, and the row with the text moves to 1048576, the last a
    // sheet can have. The filler uses only columns B and C, so the next replacement finds just the
    // one "A2".
    xml.replace("<row r=\"2\">", QByteArray(filler + "<row r=\"1048576\">"));
    xml.replace("A2", "A1048576");
    xml.replace("&a;", "Last, Row");
    Workbook book;
    ASSERT_TRUE(book.Load(With_Sheet(xml))) << book.Error_Message().toStdString();
    const Workbook::Sheet &sheet = book.Sheets()[0];
    // Rows() lists, counted from 0, only the rows that hold a value. The empty cells in B and C do
    // not widen the sheet either: Last_Col stays 1.
    EXPECT_EQ(sheet.Rows(), (std::vector<int>{0, 1048575}));
    EXPECT_EQ(sheet.Last_Col(), 1);
    std::vector<Workbook_Rows::Row> rows;
    QString error;
    // Row 0 holds "Name" and is passed over as the header, which leaves the one row at the far
    // end.
    ASSERT_TRUE(Workbook_Rows::Read(book, Workbook_Rows::Adp_Layout, rows, error));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Index, 1048575);
    EXPECT_EQ(rows[0].Cells[0], QStringLiteral("Last, Row"));
}

// Forty sheets each with one value a million rows down.
TEST(WorkbookTest, ManySheetsWithTheirLastRowFarDownAreReadRowByRowThatExists)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.xlsx"));
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("S%1").arg(i);
    ASSERT_TRUE(Io_Fixtures::Write_Xlsx(path, names, [](lxw_workbook *, lxw_worksheet *sheet, int) {
        // The header and the name stand in the second column, where the statistics layout looks
        // for the player.
        worksheet_write_string(sheet, 0, 1, "Player", nullptr);
        worksheet_write_string(sheet, 1048575, 1, "Deep, Down", nullptr);
    }));
    Workbook book;
    ASSERT_TRUE(book.Load(path)) << book.Error_Message().toStdString();
    std::vector<Workbook_Rows::Row> rows;
    QString error;
    ASSERT_TRUE(Workbook_Rows::Read(book, Workbook_Rows::Statistics_Layout, rows, error));
    // Going through each row number would take 40 * 1048576 steps, about 42 million. Going by the
    // rows that exist takes 80, two for each sheet.
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[39].Sheet, 39);
    EXPECT_EQ(rows[39].Index, 1048575);
}

// The bounds on sheets, rows, columns and cells, in both formats (an .xls
// sheet cannot pass the row and column bounds: its format ends before them).
TEST(WorkbookTest, WorkbooksBeyondTheBoundsAreRefused)
{
    QTemporaryDir dir;
    const struct {
        const char *Format;
        // The cases name only the bound they test. The others keep their defaults, so each refusal
        // has one cause.
        Workbook::Bounds Bounds;
        const char *Message;
    } cases[] = {
        {"xlsx", {.Sheets = 2}, "it has 3 sheets, more than the import reads"},
        {"xls", {.Sheets = 2}, "it has more than 2 sheets, more than the import reads"},
        {"xlsx", {.Cells = 10}, "more than 10 cells"},
        {"xls", {.Cells = 10}, "more than 10 cells with values, more than the import reads"},
        {"xlsx", {.Rows = 4}, "its sheet \"Offense\" has more than 4 rows"},
        {"xlsx", {.Columns = 31}, "its sheet \"Offense\" holds values beyond column 31"},
    };
    for (const auto &c : cases) {
        const QString path = Write_Fixture(dir.path(), QString::fromLatin1(c.Format));
        ASSERT_FALSE(path.isEmpty()) << c.Format;
        Workbook book;
        EXPECT_FALSE(book.Load(path, {}, c.Bounds)) << c.Format << " " << c.Message;
        EXPECT_TRUE(book.Error_Message().contains(QString::fromLatin1(c.Message)))
            << c.Format << ": " << book.Error_Message().toStdString();
        EXPECT_TRUE(book.Sheets().empty());
    }
    for (const char *format : {"xlsx", "xls"}) {
        Workbook book;
        // Exactly what the fixture holds, so a bound is the largest number still allowed. Rows is
        // 5 although the last row is the sixth: rows with values are counted, not row numbers.
        // Cells is 19 because the formatted empty cell does not count.
        EXPECT_TRUE(book.Load(Write_Fixture(dir.path(), QString::fromLatin1(format)), {},
                              {.Sheets = 3, .Rows = 5, .Columns = 32, .Cells = 19}))
            << format << ": the bounds themselves are let through; " << book.Error_Message().toStdString();
    }
}

// A sheet name that looks like a placeholder is quoted as it is, and the
// limit beside it still reads as the limit.
TEST(WorkbookTest, RefusalsQuoteSheetNamesHoldingPlaceholdersAsTheyAre)
{
    QTemporaryDir dir;
    for (const char *sheetName : {"Stats %1", "Stats %2", "100%% Stats"}) {
        const QString name = QString::fromLatin1(sheetName);
        SCOPED_TRACE(sheetName);
        const QString path = dir.filePath(QStringLiteral("placeholder.xlsx"));
        ASSERT_TRUE(Io_Fixtures::Write_Xlsx(path, {name}, [](lxw_workbook *, lxw_worksheet *sheet, int) {
            // Five rows with a text in the second column, and a number in column 41 of the last
            // one. That passes each bound below: 5 rows against 3, 6 cells against 4, column 41
            // against 31.
            for (int row = 0; row < 5; ++row)
                worksheet_write_string(sheet, lxw_row_t(row), 1, "Player", nullptr);
            worksheet_write_number(sheet, 4, 40, 1, nullptr);
        }));
        const struct {
            Workbook::Bounds Bounds;
            QString Message;
        } cases[] = {
            {{.Rows = 3}, QStringLiteral("its sheet \"%1\" has more than 3 rows")},
            {{.Cells = 4}, QStringLiteral("its sheet \"%1\" has more than 4 cells")},
            {{.Columns = 31}, QStringLiteral("its sheet \"%1\" holds values beyond column 31")},
        };
        for (const auto &c : cases) {
            Workbook book;
            EXPECT_FALSE(book.Load(path, {}, c.Bounds));
            // replace puts the name in as it is and does not look at it again. With arg, a "%1" or
            // "%2" inside the name could be mistaken for a placeholder in a later step.
            const QString expected = QString(c.Message).replace(QStringLiteral("%1"), name);
            EXPECT_TRUE(book.Error_Message().contains(expected)) << book.Error_Message().toStdString();
        }
        Workbook book;
        ASSERT_TRUE(book.Load(path)) << book.Error_Message().toStdString();
        std::vector<Workbook_Rows::Row> rows;
        QString error;
        // The default bounds let column 41 through, so Load succeeds. It is the 32 columns of the
        // statistics layout that refuse the sheet here.
        EXPECT_FALSE(Workbook_Rows::Read(book, Workbook_Rows::Statistics_Layout, rows, error));
        EXPECT_EQ(error, QStringLiteral("The sheet \"") + name +
                             QStringLiteral("\" holds values beyond column 32, more than the import reads."));
    }
}

// The shipped hostile workbooks: refused or read, quickly either way.
TEST(WorkbookTest, HostileXlsxFilesAreRefusedOrReadWithinTheBounds)
{
    const struct {
        const char *File;
        const char *Message; // empty: read
    } cases[] = {
        {"row_int_min.xlsx", "a cell lies outside the sheet"},
        {"empty_cells_2x60MB.xlsx", "has more than 4000000 cells"},
        {"named_rows_1M.xlsx", "has more than 250000 rows"},
    };
    for (const auto &c : cases) {
        Workbook book;
        // Loaded with the default limits and bounds, which the expected messages spell out:
        // 4000000 cells and 250000 rows. Changing those defaults means changing the messages here.
        EXPECT_FALSE(
            book.Load(QStringLiteral(QUELLIX_IO_TEST_DIR "/hostile/") + QString::fromLatin1(c.File)));
        EXPECT_TRUE(book.Error_Message().contains(QString::fromLatin1(c.Message)))
            << c.File << ": " << book.Error_Message().toStdString();
        EXPECT_TRUE(book.Sheets().empty());
    }
}

// ".xls" files are read by a child process: whatever a hostile file does to
// it, the program gets a message and goes on.
TEST(WorkbookXlsTest, HostileFilesEndInAMessageAndTheProgramGoesOn)
{
    const struct {
        const char *File;
        bool Refused; // false: the reader survives it and the cells come back
    } cases[] = {
        {"freexl_iconv_stack_overread.xls", true}, {"freexl_segv_read.xls", true},
        {"freexl_memcpy_overread.xls", true},      {"freexl_alloc_unbounded.xls", true},
        {"freexl_dimensions_1_3GB.xls", true},     {"freexl_leak.xls", false},
    };
    for (const auto &c : cases) {
        const QString path = QStringLiteral(QUELLIX_IO_TEST_DIR "/hostile/") + QString::fromLatin1(c.File);
        // A missing file would make Load fail too, and the refused cases would then pass without
        // reading anything.
        ASSERT_TRUE(QFileInfo(path).isFile()) << c.File;
        Workbook book;
        EXPECT_EQ(book.Load(path), !c.Refused) << c.File << ": " << book.Error_Message().toStdString();
        if (c.Refused) {
            // The message starts with the workbook's name in the program's own wording, however
            // the child process ended.
            EXPECT_TRUE(book.Error_Message().startsWith(QStringLiteral("The workbook \"") +
                                                        QString::fromLatin1(c.File) + QStringLiteral("\" ")))
                << book.Error_Message().toStdString();
            EXPECT_TRUE(book.Sheets().empty());
        }
    }
}

// A reader that crashes, answers nonsense, fails or is missing.
TEST(WorkbookXlsTest, AReaderThatFailsGivesAMessageAndNoSheets)
{
    // The workbook is a good one throughout. Only the program that reads it is replaced, so each
    // message comes from how that program behaves.
    QTemporaryDir dir;
    const QString workbook = Write_Fixture(dir.path(), QStringLiteral("xls"));
    ASSERT_FALSE(workbook.isEmpty());
    const struct {
        const char *Name;
        // Each script plays a reader with one fault. The exit status and the error output choose
        // the message: 6 stands for memory, and 4 with "2" on the error output names sheet 2.
        // "garbled" and "no end mark" both begin with the same first line, so a right beginning
        // alone is not accepted as an answer.
        const char *Script; // empty: no such program
        const char *Message;
    } cases[] = {
        {"crash", "kill -SEGV $$", "it is damaged, and reading it was stopped"},
        {"garbled", "printf 'QXLS1\\nS\\377\\377\\377\\177'", "gave an answer that cannot be used"},
        {"no end mark", "printf 'QXLS1\\n'", "gave an answer that cannot be used"},
        {"memory", "exit 6", "needs more than 256 MB of memory"},
        {"damaged sheet", "echo 2 >&2; exit 4", "its sheet 2 is damaged"},
        {"missing", nullptr, "could not be started"},
    };
    for (const auto &c : cases) {
        const QString program = dir.filePath(QString::fromLatin1(c.Name));
        // For "missing" nothing is written, so the path names a program that does not exist.
        if (c.Script) {
            QFile script(program);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QByteArray("#!/bin/sh\n") + c.Script + "\n");
            // The script must be closed before it is started: its text may still be in the buffer,
            // and Linux refuses to run a file that is open for writing.
            script.close();
            // Without the owner's execute permission the script could not be started, and each
            // case would end like "missing".
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        Workbook_Readers::Xls_Reader_Program = program;
        Workbook book;
        EXPECT_FALSE(book.Load(workbook)) << c.Name;
        EXPECT_TRUE(book.Error_Message().contains(QString::fromLatin1(c.Message)))
            << c.Name << ": " << book.Error_Message().toStdString();
        EXPECT_TRUE(book.Sheets().empty());
    }
    // The program path is shared by the whole test run, so it has to be cleared for later tests.
    // Empty brings back the usual reader, as the last Load shows with the same workbook.
    Workbook_Readers::Xls_Reader_Program.clear();
    Workbook book;
    EXPECT_TRUE(book.Load(workbook)) << book.Error_Message().toStdString();
}
