// The Office Open XML writer, through libxlsxwriter.
#include "io/spreadsheet_book.h"

#include <QtCore/QFile>
#include <set>
#include <xlsxwriter.h>

namespace Spreadsheet_Writers {

namespace {

// The caller tests for None before it calls this, so the last case only makes the switch complete.
uint8_t Alignment_Of(Spreadsheet_Book::Align align)
{
    switch (align) {
    case Spreadsheet_Book::Align::Left:
        return LXW_ALIGN_LEFT;
    case Spreadsheet_Book::Align::Centre:
        return LXW_ALIGN_CENTER;
    case Spreadsheet_Book::Align::Right:
        return LXW_ALIGN_RIGHT;
    case Spreadsheet_Book::Align::None:
        break;
    }
    return LXW_ALIGN_NONE;
}

} // namespace

Outcome Write_Xlsx(const Spreadsheet_Book &book, const QString &path, QString &error)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook_options options{};
    // Cells go out row by row, so the library need not hold the sheet.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(file.constData(), &options);
    if (!workbook) {
        error = QStringLiteral("can't create the workbook");
        return Outcome::Failed;
    }

    // Filled in the same order as book.Formats(), so a cell's Format index finds the matching
    // library format. The workbook owns the pointers, which are valid only until workbook_close.
    std::vector<lxw_format *> formats;
    for (const auto &format : book.Formats()) {
        lxw_format *f = workbook_add_format(workbook);
        // A negative Font means no font is named. Size and Name are passed on only when set, so
        // the library's defaults remain for the rest.
        if (format.Font >= 0) {
            const auto &font = book.Fonts().at(size_t(format.Font));
            if (font.Bold)
                format_set_bold(f);
            if (font.Size > 0)
                format_set_font_size(f, font.Size);
            if (!font.Name.isEmpty())
                format_set_font_name(f, font.Name.toUtf8().constData());
        }
        if (format.Horizontal != Spreadsheet_Book::Align::None)
            format_set_align(f, Alignment_Of(format.Horizontal));
        if (!format.Number_Format.isEmpty())
            format_set_num_format(f, format.Number_Format.toUtf8().constData());
        if (format.Bottom_Border)
            format_set_bottom(f, LXW_BORDER_MEDIUM);
        formats.push_back(f);
    }
    // A negative index gives null, which libxlsxwriter takes as the default format. An index past
    // the end throws from at().
    auto formatOf = [&formats](int index) { return index < 0 ? nullptr : formats.at(size_t(index)); };

    for (const auto &sheet : book.Sheets()) {
        lxw_worksheet *ws = workbook_add_worksheet(workbook, sheet.Name.toUtf8().constData());
        // The library returns null for a name it rejects, such as a duplicate or one over 31
        // characters. Closing the workbook here also frees it.
        if (!ws) {
            workbook_close(workbook);
            error = QStringLiteral("can't add the sheet ") + sheet.Name;
            return Outcome::Failed;
        }
        for (const auto &[column, width] : sheet.Column_Widths)
            worksheet_set_column(ws, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        // Row heights are set as their rows come, before the row's cells.
        std::set<int> rows;
        for (const auto &[row, height] : sheet.Row_Heights)
            rows.insert(row);
        // Sets the pending heights down to the given row and forgets them. With heights for rows
        // 0, 3 and 8 and cells in rows 0 and 5, the first cell sets row 0, the cell in row 5 sets
        // row 3, and the closing call sets row 8.
        auto heightsUpTo = [&](int row) {
            while (!rows.empty() && *rows.begin() <= row) {
                const int r = *rows.begin();
                worksheet_set_row(ws, lxw_row_t(r), sheet.Row_Heights.at(r), nullptr);
                rows.erase(rows.begin());
            }
        };
        for (const auto &[at, cell] : sheet.Cells) {
            // In constant-memory mode a row is flushed once a later one starts, and can't be
            // changed afterwards. Cells must therefore come in ascending row order, and a height
            // must be set before any later row is touched.
            heightsUpTo(at.first);
            const auto row = lxw_row_t(at.first);
            const auto col = lxw_col_t(at.second);
            if (cell.Is_Text)
                worksheet_write_string(ws, row, col, cell.Text.toUtf8().constData(), formatOf(cell.Format));
            else
                worksheet_write_number(ws, row, col, cell.Number, formatOf(cell.Format));
        }
        // Rows below the last cell, or those of a sheet without cells, still have their heights
        // waiting here.
        heightsUpTo(INT_MAX);
    }
    // Closing is what assembles the file, so most write errors show up only here. It frees the
    // workbook whatever the result, so no sheet or format pointer may be used after it.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(result));
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace Spreadsheet_Writers
