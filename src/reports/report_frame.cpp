/*
 * Lays table rows out over as many pages as they need and adds rules and caption bands.
 * Build_Pages runs the loop: it asks for the rows that fit, places them and then has the grid
 * drawn, which must come last because it reads the rows' positions. Build_Counted sets this up for
 * tables whose rows are simply numbered, and adds the bands once all pages exist. A row counter
 * shared by reference carries the position from page to page.
 */
#include "reports/report_frame.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"

namespace Reports {

using BKS_Shorts::LineItem;
using BKS_Shorts::New_Style;
using BKS_Shorts::RectItem;
using BKS_Shorts::TextAlignment;
using BKS_Shorts::TextItem;

// Without loaded program settings, the result keeps the values Print_Settings starts with.
Print_Settings Current_Print_Settings()
{
    Print_Settings p;
    if (const auto &s = Variables_Module::Program_Settings) {
        p.Paper = s->PrintPaperSize;
        p.Orientation = s->PrintOrientation;
        p.Font_Size = s->PrintFontSize;
    }
    return p;
}

namespace {

// An absent alignment and a false bold are left unset, not written as defaults, so an enclosing
// style can still supply them.
StyleRef Text_Style(std::optional<TextAlignment> align, double size, bool bold = false)
{
    StyleRef s = New_Style();
    if (align)
        s->TextAlign = *align;
    s->TextFont = QStringLiteral("System");
    s->TextSize = size;
    if (bold)
        s->TextBold = true;
    s->LineWidth = 0.4;
    return s;
}

} // namespace

// The title, left-column and gray line styles are assigned only when playersReport is false, so
// code for the players report must not rely on them.
Report_Styles Make_Styles(bool playersReport, double textSize)
{
    Report_Styles s;
    if (!playersReport) {
        s.oTitleStyle = Text_Style(TextAlignment::Left, textSize, true);
        s.oLeftColumnStyle = Text_Style(TextAlignment::Left, textSize);
        s.oLineStyleGray = New_Style();
        s.oLineStyleGray->LineWidth = 0.4;
        s.oLineStyleGray->LineColor = QColor(0xA0, 0xA0, 0xA0);
    }
    s.oDefaultStyle = Text_Style(std::nullopt, textSize);
    s.oRightColumnStyle = Text_Style(TextAlignment::Right, textSize);
    s.oCenterColumnStyle = Text_Style(TextAlignment::Center, textSize);
    s.oLineStyleThick = New_Style();
    s.oLineStyleThick->LineWidth = 1;
    s.oRowStyle = New_Style();
    s.oRowStyle->TextSize = textSize;
    return s;
}

// A plain rule gets no style and takes the page's line values: 0.4 wide on a page using
// oDefaultStyle. Rule::None would also produce a plain line, which is why callers test for it
// first.
BKS_Shorts::ItemRef Line(double x1, double y1, double x2, double y2, Rule rule, const Report_Styles &styles)
{
    StyleRef style;
    if (rule == Rule::Thick)
        style = styles.oLineStyleThick;
    else if (rule == Rule::Gray)
        style = styles.oLineStyleGray;
    return std::make_shared<LineItem>(x1, y1, x2, y2, style);
}

// Swaps character for character, so the length stays the same: "A B-C" becomes "A_B_C".
QString Printed_Name(const QString &name)
{
    QString printed = name;
    printed.replace(QLatin1Char(' '), QLatin1Char('_'));
    printed.replace(QLatin1Char('-'), QLatin1Char('_'));
    return printed;
}

// Trimming keeps stray blanks from shifting right-aligned or centred text. Text of blanks alone
// becomes empty, and nothing is drawn for it.
BKS_Shorts::ItemRef Cell(const StyleRef &style, const QString &text, double left, double top, double width,
                         double height)
{
    auto cell = std::make_shared<TextItem>(style);
    cell->Text = text.trimmed();
    cell->Left = left;
    cell->Top = top;
    cell->Width = width;
    cell->Height = height;
    return cell;
}

// rowCount is the number of rows finished so far, over all pages. It is raised before make, which
// thus gets a one-based number, and lowered again if the row does not fit, so the next page builds
// that row anew. With room 30 and rows 12 high, rows 1 and 2 stay, row 3 finds only 6 left, and
// the count returns to 2. A row that fits exactly is kept.
std::vector<GroupRef> Create_Rows(int64_t &rowCount, double room, const std::function<bool()> &more,
                                  const std::function<GroupRef(int64_t)> &make,
                                  const std::function<void()> &advance)
{
    std::vector<GroupRef> rows;
    while (more()) {
        ++rowCount;
        GroupRef row = make(rowCount);
        const double h = row->Bounds().Height;
        if (room < h) {
            --rowCount;
            break;
        }
        rows.push_back(std::move(row));
        // Called only for a row that was kept, so a source with its own position does not skip the
        // row that is to be repeated.
        if (advance)
            advance();
        room -= h;
    }
    return rows;
}

// Moves the row objects themselves, and the page shares them, so Add_Grid later reads the
// positions set here. Returns the y just below the last row.
double Place_Rows(Page &page, const std::vector<GroupRef> &rows, double y0)
{
    double y = y0;
    for (const GroupRef &row : rows) {
        row->Left = Margin;
        row->Top = y;
        page.Append(row);
        y += row->Bounds().Height;
    }
    return y;
}

// Expects rows already placed by Place_Rows; firstRow is the number of the page's first row in the
// whole table. The left and bottom edges are always drawn, while the top and right edges appear
// only if Row_Rule and Column_Rule ask for them.
void Add_Grid(Page &page, const std::vector<GroupRef> &rows, int64_t firstRow, const Width_List &widths,
              const Grid_Lines &grid, const Report_Styles &styles)
{
    if (rows.empty())
        return;
    const double right = page.Width() - Margin;
    const double top = rows.front()->Top;
    const BKS_Shorts::Rect last = rows.back()->Bounds();
    const double bottom = last.Top + last.Height;
    int64_t n = firstRow;
    for (const GroupRef &row : rows) {
        const Rule rule = grid.Row_Rule(n++);
        if (rule != Rule::None)
            page.Append(Line(Margin, row->Top, right - grid.Row_Inset(rule), row->Top, rule, styles));
    }
    page.Append(Line(Margin, bottom, right, bottom, Rule::Plain, styles));
    page.Append(Line(Margin, top, Margin, bottom, Rule::Plain, styles));
    double x = Margin;
    // Rule i stands at the right side of column i: widths 100 and 50 put lines at Margin + 100 and
    // Margin + 150.
    for (size_t i = 0; i < widths.size(); ++i) {
        x += widths[i];
        const Rule rule = grid.Column_Rule(int(i));
        if (rule != Rule::None)
            page.Append(Line(x, top, x, bottom - grid.Column_Inset(rule), rule, styles));
    }
}

// The gray box is appended first so that captions and separators are drawn over it. Surplus widths
// or captions are ignored.
void Add_Band(Page &page, const Width_List &widths, const QStringList &captions, const Band &band,
              const Report_Styles &styles)
{
    auto rect = std::make_shared<RectItem>(Margin, band.Top, page.Width() - 2 * Margin, band.Height);
    rect->Style->FillColor = QColor(0xC0, 0xC0, 0xC0);
    page.Append(rect);
    double x = Margin;
    const size_t columns = std::min(widths.size(), size_t(captions.size()));
    for (size_t i = 0; i < columns; ++i) {
        page.Append(Cell(band.Caption_Style(int(i)), captions[qsizetype(i)], x + band.Caption_Inset,
                         band.Caption_Top, widths[i] - 2 * band.Caption_Inset, band.Caption_Height));
        x += widths[i];
        const Rule rule = band.Separator(int(i));
        if (rule != Rule::None)
            page.Append(Line(x, band.Top, x, band.Top + band.Height, rule, styles));
    }
}

// Fills lastWidths with the widths of the latest page tried; if there was nothing to print, it is
// left as passed in.
Pages Build_Pages(const Print_Settings &settings, const Page_Loop &loop, bool gridFlag,
                  Width_List &lastWidths)
{
    Pages pages;
    const double w = settings.Page_Width();
    const double h = settings.Page_Height();
    while (loop.More()) {
        auto page = std::make_shared<Page>(w, h, loop.Page_Style);
        lastWidths = loop.Widths_Of(page->Width());
        const std::vector<GroupRef> rows = loop.Rows_Of(*page, page->Height() - Margin - loop.Y0, lastWidths);
        // Stops when not even one row fits. More() would still be true, so going on would loop
        // forever.
        if (rows.empty())
            break;
        Place_Rows(*page, rows, loop.Y0);
        if (gridFlag && loop.Grid)
            loop.Grid(*page, rows, lastWidths);
        pages.push_back(page);
    }
    return pages;
}

// Cell positions are relative to the row, which stays at its initial position until Place_Rows
// moves it. The inset is taken off both sides: a 40-wide column with inset 2 leaves 36 for text.
// All cells share one top and height, so the row is as high as one cell.
GroupRef Make_Row(const Report_Styles &styles, const Width_List &widths, const QStringList &texts,
                  const std::function<StyleRef(size_t column)> &style, double inset, double top,
                  double height)
{
    auto row = std::make_shared<GroupItem>(styles.oRowStyle);
    double x = 0;
    for (size_t i = 0; i < widths.size() && i < size_t(texts.size()); ++i) {
        row->Append(Cell(style(i), texts[qsizetype(i)], x + inset, top, widths[i] - 2 * inset, height));
        x += widths[i];
    }
    return row;
}

// Starts from the caller's rowCount without resetting it, and leaves it at the last row printed.
Pages Build_Counted(const Print_Settings &settings, const Report_Styles &styles, int64_t &rowCount,
                    const Counted_Table &table, bool gridFlag)
{
    const auto more = [&] { return rowCount < table.Total; };
    Page_Loop loop;
    // Rows start below the space reserved for the band that is added at the end.
    loop.Y0 = Margin + double(table.Band_Height);
    loop.Page_Style = styles.oDefaultStyle;
    loop.More = more;
    loop.Widths_Of = table.Widths_Of;
    loop.Rows_Of = [&](Page &, double room, const Width_List &widths) {
        return Create_Rows(rowCount, room, more, [&](int64_t n) { return table.Make_Row(widths, n); });
    };
    loop.Grid = [&](Page &page, const std::vector<GroupRef> &rows, const Width_List &widths) {
        // By now rowCount is the last row on this page: at 25 with 10 rows placed, the first is
        // 16.
        Add_Grid(page, rows, rowCount - int64_t(rows.size()) + 1, widths, table.Grid, styles);
    };
    Width_List widths;
    Pages pages = Build_Pages(settings, loop, gridFlag, widths);
    Band band;
    band.Height = double(table.Band_Height);
    band.Caption_Height = double(table.Band_Height);
    band.Caption_Style = table.Caption_Style;
    band.Separator = table.Separator;
    // One set of widths serves all bands, as every page has the same width.
    for (const PageRef &page : pages)
        Add_Band(*page, widths, table.Captions, band, styles);
    return pages;
}

} // namespace Reports
