/*
 * Turns a loaded workbook into flat rows of text and converts cell texts to numbers. Read walks
 * the sheets under a Layout and appends to one vector, so a later sheet's rows follow those of the
 * sheets before it. Number and Whole_Number each take a single text and give 0 instead of an
 * error.
 */
#include "io/workbook_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Workbook_Rows {

bool Read(const Workbook &book, const Layout &layout, std::vector<Row> &rows, QString &error)
{
    rows.clear();
    const auto &sheets = book.Sheets();
    // The minimum gives 0 for a workbook without sheets, so sheets[0] is not touched then.
    const size_t count = layout.All_Sheets ? sheets.size() : std::min<size_t>(1, sheets.size());
    for (size_t s = 0; s < count; ++s) {
        const Workbook::Sheet &sheet = sheets[s];
        if (sheet.Is_Empty())
            continue;
        if (layout.Refuse_Wider && sheet.Last_Col() > layout.Columns) {
            error =
                QStringLiteral("The sheet \"%1\" holds values beyond column %2, more than the import reads.")
                    .arg(sheet.Name(), QString::number(layout.Columns));
            // Rows of earlier sheets go too, so a refusal leaves no partial result.
            rows.clear();
            return false;
        }
        const int lastCol = std::min(sheet.Last_Col(), layout.Columns);
        // Only the rows that hold something: a sheet may name its last row a
        // million rows down and hold nothing between.
        for (const int r : sheet.Rows()) {
            if (r <= sheet.First_Row())
                continue;
            Row row{int(s), r, QStringList()};
            row.Cells.resize(layout.Columns);
            sheet.Row_Text(r, sheet.First_Col(), lastCol, row.Cells);
            // The range test comes first: it guards the index and lets -1 switch the filter off.
            if (layout.Name_Column >= 0 && layout.Name_Column < layout.Columns &&
                row.Cells[layout.Name_Column].trimmed().isEmpty())
                continue;
            rows.push_back(std::move(row));
        }
    }
    return true;
}

double Number(const QString &text)
{
    // std::from_chars ignores the process locale, unlike strtod.
    const QByteArray latin = text.trimmed().toLatin1();
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    // from_chars takes a minus but no plus: "+5" would otherwise give 0.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan"; these, and an overflow such as "1e999", give 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

int64_t Whole_Number(const QString &text)
{
    const double value = std::trunc(Number(text));
    constexpr double limit = 9.2e18; // inside the int64_t range, so the conversion is defined
    return int64_t(std::clamp(value, -limit, limit));
}

} // namespace Workbook_Rows
