/*
 * Sends a laid-out document to paper or to a PDF file, drawing each page through a
 * GraphicsRenderer on a QPainter. For paper, Print_Document prepares the printer, lets the dialogs
 * change it and passes the chosen range to Render_To_Printer, which scales pages to the sheet.
 * Save_Pdf instead makes each sheet the size of its page, so nothing is scaled.
 */
#include "reports/report_printing.h"

#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <algorithm>
#include <limits>

namespace Reports {

bool Platform_Print_Dialogs::Page_Setup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool Platform_Print_Dialogs::Print(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

int64_t Render_To_Printer(const BKS_Shorts::Document &document, QPrinter &printer, int64_t first,
                          int64_t last)
{
    // The range counted from 1 becomes indexes from 0: in a document of 5 pages, 2 to 9 gives 1 to
    // 4, while 7 to 9 gives 6 and 4, which draws nothing.
    const int64_t lastIndex = std::min(last, document.PageCount()) - 1;
    const int64_t firstIndex = std::max<int64_t>(first, 1) - 1;
    if (firstIndex > lastIndex)
        return 0;
    const int dpi = printer.resolution();
    const QRect sheet = printer.pageLayout().fullRectPixels(dpi);
    const QRect printable = printer.pageLayout().paintRectPixels(dpi);
    // The painter's origin is the printable area's corner: the sheet's
    // corner lies up and to the left of it.
    const int sheetLeft = printer.fullPage() ? 0 : -printable.left();
    const int sheetTop = printer.fullPage() ? 0 : -printable.top();
    QPainter g;
    if (!g.begin(&printer))
        return 0;
    int64_t sheets = 0;
    for (int64_t i = firstIndex; i <= lastIndex; ++i) {
        const BKS_Shorts::Page &page = document.GetPage(i);
        // A page without width or height would divide by zero in the scale below.
        if (page.Width() <= 0 || page.Height() <= 0)
            continue;
        BKS_Shorts::View view;
        // The smaller ratio keeps the whole page on the sheet: 612 x 1008 on 5100 x 6600 pixels
        // gives min(8.33, 6.55), so the height is filled and the width is not.
        view.Scale = std::min(double(sheet.width()) / page.Width(), double(sheet.height()) / page.Height());
        view.ViewLeft = sheetLeft;
        view.ViewTop = sheetTop;
        view.ViewWidth = sheet.width();
        view.ViewHeight = sheet.height();
        BKS_Shorts::GraphicsRenderer renderer(g);
        page.Render(renderer, view);
        ++sheets;
        if (i != lastIndex)
            printer.newPage();
    }
    g.end();
    return sheets;
}

int64_t Print_Document(const BKS_Shorts::Document *document, int64_t paper, int64_t orientation,
                       Print_Dialogs &dialogs)
{
    if (!document || document->PageCount() == 0)
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    // The paper the report was laid out on; the page setup opens on it and
    // the user may still change it there.
    const QSizeF portrait(BKS_Shorts::GetPageWidthPts(paper, 0), BKS_Shorts::GetPageHeightPts(paper, 0));
    // The size is asked for upright, since the orientation is set on its own below; an empty size
    // leaves the printer's paper as it is.
    if (!portrait.isEmpty())
        printer.setPageSize(QPageSize(portrait, QPageSize::Point));
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!dialogs.Page_Setup(printer))
        return 0;
    if (!dialogs.Print(printer))
        return 0;
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int64_t first = range ? printer.fromPage() : 1;
    // An open end is passed as the largest int, which Render_To_Printer cuts down to the page
    // count.
    const int64_t last = range && printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max();
    return Render_To_Printer(*document, printer, first, last);
}

bool Save_Pdf(const BKS_Shorts::Document &document, const QString &path)
{
    if (document.PageCount() == 0)
        return false;
    QPdfWriter writer(path);
    // One device unit per point, so a page draws at scale 1.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto size_of = [&](int64_t i) {
        const BKS_Shorts::Page &p = document.GetPage(i);
        // ExactMatch keeps Qt from replacing the page's size with a standard size that is merely
        // close.
        return QPageSize(QSizeF(p.Width(), p.Height()), QPageSize::Point, QString(), QPageSize::ExactMatch);
    };
    // A new size counts only from the next page begun, so the first is set before begin() and each
    // later one before its newPage().
    writer.setPageSize(size_of(0));
    QPainter g;
    if (!g.begin(&writer))
        return false;
    for (int64_t i = 0; i < document.PageCount(); ++i) {
        if (i > 0) {
            writer.setPageSize(size_of(i));
            writer.newPage();
        }
        BKS_Shorts::GraphicsRenderer renderer(g);
        document.GetPage(i).Render(renderer, BKS_Shorts::View{});
    }
    return g.end();
}

} // namespace Reports
