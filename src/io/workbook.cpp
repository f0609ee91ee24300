/*
 * Keeps each sheet as one flat array of entries keyed by row and column, and picks a reader by the
 * file name's ending. Sheet::Put appends without searching and only notes when the key order
 * breaks. The next lookup calls Sort, which orders the array and drops duplicates, so that Find,
 * Row_Text and Rows can rely on binary search or a walk in order. The used range is kept up by Put
 * alone and needs no sort.
 */
#include "io/workbook.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>

// Const for callers, yet it rearranges the mutable array. A pointer from Find is good only until
// the next Put, which may reallocate the array or call for a new sort.
void Workbook::Sheet::Sort() const
{
    if (sorted_)
        return;
    // Stable, so that of a cell stored twice the later one stays, as it was read last.
    std::stable_sort(cells_.begin(), cells_.end(),
                     [](const Entry &a, const Entry &b) { return a.Key < b.Key; });
    // `last` marks the end of the compacted part. Keys 3, 3, 5 become 3, 5, with the second 3
    // overwriting the first. The it != last tests keep an entry from being moved onto itself.
    auto last = cells_.begin();
    for (auto it = cells_.begin(); it != cells_.end(); ++it) {
        if (it != last && it->Key == last->Key)
            *last = std::move(*it);
        else if (it != last)
            *++last = std::move(*it);
    }
    // In an empty array, last + 1 would lie past the end.
    if (!cells_.empty())
        cells_.erase(last + 1, cells_.end());
    sorted_ = true;
}

const Workbook::Cell *Workbook::Sheet::Find(int row, int col) const
{
    // The key has 16 bits for the column, so column 65536 would otherwise be looked up as column
    // 0.
    if (row < 0 || col < 0 || col > 0xffff)
        return nullptr;
    Sort();
    const quint64 key = Key(row, col);
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), key,
                                     [](const Entry &e, quint64 k) { return e.Key < k; });
    return it != cells_.end() && it->Key == key ? &it->Value : nullptr;
}

Workbook::Cell_Type Workbook::Sheet::Type(int row, int col) const
{
    const Cell *cell = Find(row, col);
    return cell ? cell->Type : Cell_Type::Empty;
}

double Workbook::Sheet::Read_Number(int row, int col) const
{
    const Cell *cell = Find(row, col);
    if (!cell || (cell->Type != Cell_Type::Number && cell->Type != Cell_Type::Boolean))
        return 0.0;
    return cell->Number;
}

QString Workbook::Sheet::Read_String(int row, int col) const
{
    const Cell *cell = Find(row, col);
    return !cell || cell->Type != Cell_Type::Text ? QString() : cell->Text;
}

QString Workbook::Sheet::Text(int row, int col) const
{
    const Cell *cell = Find(row, col);
    return cell ? Text_Of(*cell) : QString();
}

QString Workbook::Sheet::Text_Of(const Cell &cell)
{
    switch (cell.Type) {
    case Cell_Type::Number:
        return Number_Text(cell.Number);
    case Cell_Type::Text:
        return cell.Text;
    case Cell_Type::Boolean:
        return cell.Number != 0.0 ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

void Workbook::Sheet::Row_Text(int row, int first, int last, QStringList &cells) const
{
    // `last` is exclusive and may be 65536. That is why the stop key is built by addition:
    // Key(row, 65536) would wrap to column 0 of the same row.
    if (row < 0 || first < 0 || first >= last || last > 0x10000)
        return;
    Sort();
    // The row's cells lie side by side in key order: one search, then a walk.
    const quint64 stop = Key(row, 0) + quint64(last);
    auto it = std::lower_bound(cells_.begin(), cells_.end(), Key(row, first),
                               [](const Entry &e, quint64 k) { return e.Key < k; });
    for (; it != cells_.end() && it->Key < stop; ++it)
        cells[qsizetype(it->Key & 0xffff)] = Text_Of(it->Value);
}

void Workbook::Sheet::Put(int row, int col, const Cell &cell)
{
    // Formatted empty cells are left out: a file can declare millions of them.
    if (row < 0 || col < 0 || col > 0xffff || cell.Type == Cell_Type::Empty || cell.Type == Cell_Type::Blank)
        return;
    const quint64 key = Key(row, col);
    // An equal key also clears the flag, because duplicates are removed only in Sort.
    if (!cells_.empty() && cells_.back().Key >= key)
        sorted_ = false;
    cells_.push_back({key, cell});
    // The first value sets the range outright; taking the minimum with the initial zeros would pin
    // the first row and column to 0. Afterwards lastRow_ is at least 1, so this branch isn't taken
    // again.
    if (Is_Empty()) {
        firstRow_ = row;
        firstCol_ = col;
        lastRow_ = row + 1;
        lastCol_ = col + 1;
        return;
    }
    firstRow_ = std::min(firstRow_, row);
    firstCol_ = std::min(firstCol_, col);
    lastRow_ = std::max(lastRow_, row + 1);
    lastCol_ = std::max(lastCol_, col + 1);
}

std::vector<int> Workbook::Sheet::Rows() const
{
    // Sorting brings the cells of a row together, so comparing with the last row added is enough
    // to list each row once.
    Sort();
    std::vector<int> rows;
    for (const Entry &e : cells_) {
        const int row = int(e.Key >> 16);
        if (rows.empty() || rows.back() != row)
            rows.push_back(row);
    }
    return rows;
}

Workbook::Format Workbook::Format_Of(const QString &path)
{
    // The last four characters of an ".xlsx" name are "xlsx", so this test can't claim one.
    if (path.right(4).compare(QLatin1String(".xls"), Qt::CaseInsensitive) == 0)
        return Format::Binary;
    if (path.right(5).compare(QLatin1String(".xlsx"), Qt::CaseInsensitive) == 0)
        return Format::Xml;
    return Format::Unknown;
}

QString Workbook::Number_Text(double value)
{
    // Infinity and NaN have no decimal form and give empty text, like a cell without a value.
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    // Whole numbers, most of a sheet's, the short way: the same digits.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    // Gives the fewest digits that read back as the same double, without an exponent: 0.1 stays
    // "0.1".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool Workbook::Load(const QString &path, const Unpack_Limits &limits, const Bounds &bounds)
{
    sheets_.clear();
    error_.clear();
    bool loaded = false;
    switch (Format_Of(path)) {
    case Format::Binary:
        loaded = Workbook_Readers::Load_Xls(path, limits, bounds, sheets_, error_);
        break;
    case Format::Xml:
        loaded = Workbook_Readers::Load_Xlsx(path, limits, bounds, sheets_, error_);
        break;
    case Format::Unknown:
        error_ = QStringLiteral("Unknown file extension!");
        break;
    }
    // A reader may fail after filling some sheets; dropping them keeps a failed load from looking
    // like a short workbook.
    if (!loaded)
        sheets_.clear();
    return loaded;
}
