#include "io/workbook.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>

Workbook::Cell_Type Workbook::Sheet::Type(int row, int col) const
{
    const auto it = cells_.constFind(Key(row, col));
    return it == cells_.constEnd() ? Cell_Type::Empty : it->Type;
}

double Workbook::Sheet::Read_Number(int row, int col) const
{
    const auto it = cells_.constFind(Key(row, col));
    if (it == cells_.constEnd() || (it->Type != Cell_Type::Number && it->Type != Cell_Type::Boolean))
        return 0.0;
    return it->Number;
}

QString Workbook::Sheet::Read_String(int row, int col) const
{
    const auto it = cells_.constFind(Key(row, col));
    return it == cells_.constEnd() || it->Type != Cell_Type::Text ? QString() : it->Text;
}

QString Workbook::Sheet::Text(int row, int col) const
{
    const auto it = cells_.constFind(Key(row, col));
    if (it == cells_.constEnd())
        return QString();
    switch (it->Type) {
    case Cell_Type::Number:
        return Number_Text(it->Number);
    case Cell_Type::Text:
        return it->Text;
    case Cell_Type::Boolean:
        return it->Number != 0.0 ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

void Workbook::Sheet::Put(int row, int col, const Cell &cell)
{
    // Formatted empty cells are left out: a file can declare millions of them.
    if (row < 0 || col < 0 || col > 0xffff || cell.Type == Cell_Type::Empty || cell.Type == Cell_Type::Blank)
        return;
    cells_.insert(Key(row, col), cell);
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
    std::vector<int> rows;
    rows.reserve(size_t(cells_.size()));
    for (auto it = cells_.keyBegin(); it != cells_.keyEnd(); ++it)
        rows.push_back(int(*it >> 16));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

Workbook::Format Workbook::Format_Of(const QString &path)
{
    if (path.right(4).compare(QLatin1String(".xls"), Qt::CaseInsensitive) == 0)
        return Format::Binary;
    if (path.right(5).compare(QLatin1String(".xlsx"), Qt::CaseInsensitive) == 0)
        return Format::Xml;
    return Format::Unknown;
}

QString Workbook::Number_Text(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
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
    if (!loaded)
        sheets_.clear();
    return loaded;
}
