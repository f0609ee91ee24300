/*
 * Tests the way from a document to paper by printing into a PDF and looking at the result.
 * Print_Document asks for the page setup first and the print dialog second; Fake_Dialogs answers
 * both, records what it was shown and redirects the job to a file. The sheets are then turned into
 * small images by an external tool, and the height of a black bar tells which page each one shows.
 * Where the tools are not installed, tests skip or check less.
 */
#include "report_fixture.h"

#include "reports/report_printing.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>

using namespace BKS_Shorts;

namespace {

// Answers the two dialogs and sends the job to a PDF file.
class Fake_Dialogs final : public Reports::Print_Dialogs {
public:
    bool Page_Setup(QPrinter &printer) override
    {
        // The orientation and paper are recorded before the fake changes anything, so they show
        // what the caller had preset.
        ++setup_calls;
        setup_orientation = printer.pageLayout().orientation();
        setup_paper = printer.pageLayout().pageSize().id();
        if (landscape_sheet)
            printer.setPageOrientation(QPageLayout::Landscape);
        return accept_setup;
    }
    bool Print(QPrinter &printer) override
    {
        ++print_calls;
        // The output is redirected even when the dialog is then refused, so a job that ran all the
        // same would leave a file behind.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Zero leaves the printer's range alone, which stands for printing all pages.
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        return accept_print;
    }

    QString path;
    bool accept_setup = true;
    bool accept_print = true;
    bool landscape_sheet = false;
    int from = 0;
    int to = 0;
    int setup_calls = 0;
    int print_calls = 0;
    QPageLayout::Orientation setup_orientation = QPageLayout::Portrait;
    // Starts at a value that is neither Letter nor Legal, so a setup dialog that was never opened
    // cannot pass for a match.
    QPageSize::PageSizeId setup_paper = QPageSize::Custom;
};

// Pages of 612 x 792 points; page i carries a black bar 50 points high at y = 100 i.
std::shared_ptr<Document> Numbered_Document(int pages)
{
    auto document = std::make_shared<Document>();
    for (int i = 1; i <= pages; ++i) {
        auto page = std::make_shared<Page>(612, 792, New_Style());
        // The bars fit for up to seven pages: the seventh ends at 750 of the 792 points, an eighth
        // would start below the page.
        auto bar = std::make_shared<RectItem>(0, 100.0 * i, 612, 50);
        bar->Style->FillColor = QColor(Qt::black);
        page->Append(bar);
        document->AppendPage(page);
    }
    return document;
}

bool Installed(const char *tool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// The sheets of the PDF as images at 10 dots an inch; none without pdftoppm.
std::vector<QImage> Sheets(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    // The directory is deleted on return, by which time the images have been loaded into memory.
    QTemporaryDir dir;
    QProcess::execute(tool, {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-png"), pdf,
                             dir.filePath(QStringLiteral("sheet"))});
    std::vector<QImage> sheets;
    // The tool numbers its files with equal width, so sorting by name gives the order of the
    // pages.
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        sheets.push_back(QImage(dir.filePath(f)));
    return sheets;
}

// The size of the PDF's first page in points as pdfinfo reads it ("612 x 792");
// empty without pdfinfo.
QString Pdf_Page_Size(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return QString();
    QProcess run;
    run.start(tool, {pdf});
    run.waitForFinished();
    for (const QString &line : QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.mid(10).section(QStringLiteral(" pts"), 0, 0).trimmed();
    // This text equals no size, so the comparison in the test fails and names the file.
    return QStringLiteral("no page size in ") + pdf;
}

// The page a sheet shows, from where its bar lies; 0 for none.
int Page_On(const QImage &sheet, double pointsPerPixel)
{
    // Takes the first dark pixel in one column and rounds to the nearest hundred points. For page
    // 3 at 7.2 points a pixel the bar begins near pixel 42, and 42 * 7.2 = 302.4 gives 3.
    for (int y = 0; y < sheet.height(); ++y)
        if (sheet.pixelColor(sheet.width() / 8, y).lightness() < 80)
            return int(std::lround(y * pointsPerPixel / 100.0));
    return 0;
}

class Report_Printing : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Fake_Dialogs dialogs;
    void SetUp() override { dialogs.path = dir.filePath(QStringLiteral("out.pdf")); }
};

TEST_F(Report_Printing, PageRangesAreClampedToTheDocument)
{
    struct Case {
        int from, to;
        std::vector<int> pages;
    };
    // 0 to 0 stands for no range. 4 to 9 is cut to the last page, 5, while 6 to 8 lies wholly past
    // the end and prints nothing.
    const Case cases[] = {{0, 0, {1, 2, 3, 4, 5}}, {2, 3, {2, 3}}, {4, 9, {4, 5}}, {6, 8, {}}, {5, 5, {5}}};
    // Without a rasteriser the counts alone are checked, except under CI.
    const bool rasterised = Installed("pdftoppm");
    if (!rasterised && Test_Support::Under_CI())
        QUELLIX_SKIP_FOR_LACK_OF("pdftoppm");
    const auto document = Numbered_Document(5);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        // Removes the previous case's file, so that its sheets cannot be taken for this one's.
        QFile::remove(dialogs.path);
        dialogs.from = c.from;
        dialogs.to = c.to;
        EXPECT_EQ(Reports::Print_Document(document.get(), 0, 0, dialogs), int64_t(c.pages.size()));
        if (c.pages.empty() || !rasterised)
            continue;
        const std::vector<QImage> sheets = Sheets(dialogs.path);
        std::vector<int> shown;
        for (const QImage &s : sheets)
            shown.push_back(Page_On(s, 72.0 / 10));
        EXPECT_EQ(shown, c.pages);
    }
}

TEST_F(Report_Printing, NoDocumentOrACancelledDialogPrintsNothing)
{
    EXPECT_EQ(Reports::Print_Document(nullptr, 0, 0, dialogs), 0);
    Document empty;
    EXPECT_EQ(Reports::Print_Document(&empty, 0, 0, dialogs), 0);
    // With nothing to print, neither a null document nor one without pages may open a dialog.
    EXPECT_EQ(dialogs.setup_calls, 0);

    const auto document = Numbered_Document(2);
    dialogs.accept_setup = false;
    EXPECT_EQ(Reports::Print_Document(document.get(), 0, 0, dialogs), 0);
    // Cancelling the page setup ends the job before the print dialog is reached.
    EXPECT_EQ(dialogs.print_calls, 0);
    dialogs.accept_setup = true;
    dialogs.accept_print = false;
    EXPECT_EQ(Reports::Print_Document(document.get(), 0, 0, dialogs), 0);
    // The fake had already named the output file, so its absence shows that no printing was
    // started.
    EXPECT_FALSE(QFile::exists(dialogs.path));
}

TEST_F(Report_Printing, TheStoredOrientationPresetsThePageSetup)
{
    const auto document = Numbered_Document(1);
    // Landscape is tried first because the fake's field starts at Portrait, which would match even
    // if nothing had been recorded.
    Reports::Print_Document(document.get(), 0, 1, dialogs);
    EXPECT_EQ(dialogs.setup_orientation, QPageLayout::Landscape);
    Reports::Print_Document(document.get(), 0, 0, dialogs);
    EXPECT_EQ(dialogs.setup_orientation, QPageLayout::Portrait);
}

// The page setup opens on the print bar's paper and orientation, and a job
// that keeps them prints on that paper.
TEST_F(Report_Printing, ThePrintBarsPaperAndOrientationReachThePrinter)
{
    const struct {
        int paper, orientation;
        QPageSize::PageSizeId id;
        const char *size;
    } cases[] = {{0, 0, QPageSize::Letter, "612 x 792"},
                 {1, 0, QPageSize::Legal, "612 x 1008"},
                 {0, 1, QPageSize::Letter, "792 x 612"},
                 {1, 1, QPageSize::Legal, "1008 x 612"}};
    if (!Installed("pdfinfo"))
        QUELLIX_SKIP_FOR_LACK_OF("pdfinfo");
    const auto document = Numbered_Document(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        QFile::remove(dialogs.path);
        // The fake accepts the setup unchanged, so the size in the PDF is the one preset from
        // these two arguments.
        ASSERT_EQ(Reports::Print_Document(document.get(), c.paper, c.orientation, dialogs), 1);
        EXPECT_EQ(dialogs.setup_paper, c.id);
        EXPECT_EQ(Pdf_Page_Size(dialogs.path), QString::fromLatin1(c.size));
    }
}

// A portrait page on a landscape sheet is scaled by the height and drawn from
// the sheet's top-left corner, with blank space to its right.
TEST_F(Report_Printing, APortraitPageOnALandscapeSheetKeepsItsProportions)
{
    if (!Installed("pdftoppm"))
        QUELLIX_SKIP_FOR_LACK_OF("pdftoppm");
    auto document = std::make_shared<Document>();
    auto page = std::make_shared<Page>(612, 792, New_Style());
    auto fill = std::make_shared<RectItem>(0, 0, 612, 792);
    fill->Style->FillColor = QColor(Qt::black);
    page->Append(fill);
    document->AppendPage(page);
    // The job asks for portrait and the setup dialog turns the sheet, which is how page and paper
    // come to differ in shape.
    dialogs.landscape_sheet = true;
    ASSERT_EQ(Reports::Print_Document(document.get(), 0, 0, dialogs), 1);
    const std::vector<QImage> sheets = Sheets(dialogs.path);
    ASSERT_FALSE(sheets.empty());
    const QImage &sheet = sheets.front();
    ASSERT_GT(sheet.width(), sheet.height());
    // Scaled to the sheet's height: 612 / 792 of that height wide, whatever the paper.
    const double drawn = 612.0 / 792.0 * sheet.height();
    // On a sheet 85 pixels high the page is drawn about 65.7 wide. Three pixels to either side
    // keep clear of the blurred edge: dark at 62, blank at 68.
    EXPECT_LT(sheet.pixelColor(int(drawn) - 3, sheet.height() / 2).lightness(), 80);
    EXPECT_GT(sheet.pixelColor(int(drawn) + 3, sheet.height() / 2).lightness(), 200);
    // A dark corner pixel shows that the page is not centred on the sheet.
    EXPECT_LT(sheet.pixelColor(1, 1).lightness(), 80);
}

TEST_F(Report_Printing, SavingAsPdfWritesEveryPage)
{
    if (!Installed("pdftoppm"))
        QUELLIX_SKIP_FOR_LACK_OF("pdftoppm");
    const auto document = Numbered_Document(3);
    ASSERT_TRUE(Reports::Save_Pdf(*document, dialogs.path));
    const std::vector<QImage> sheets = Sheets(dialogs.path);
    ASSERT_EQ(sheets.size(), 3u);
    // The third sheet shows page 3, so the pages were written in order as well as in number.
    EXPECT_EQ(Page_On(sheets[2], 72.0 / 10), 3);
    // A document without pages is reported as a failure.
    EXPECT_FALSE(Reports::Save_Pdf(Document(), dialogs.path));
}

} // namespace
