/*
 * Answers simple queries by scanning rows held in memory. Column names are resolved to an index by
 * Column_Index, and the numeric reads and comparisons share one conversion, Number_Of, so null
 * counts as 0 in all of them. Field, Int, Real and Text read the row at the cursor. Where_Greater
 * and Ordered_By return new row sets with the cursor at the top, Count_Where leaves the cursor
 * alone, and Find moves it.
 */
#include "io/classic_source.h"

#include <QtCore/QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Classic_Files {

namespace {

// Null and blank text give 0, " 12.5 " gives 12.5, and text such as "abc" gives nullopt, which
// callers must tell apart from 0.
std::optional<double> Number_Of(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return value.toDouble();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    const double number = text.toDouble(&ok); // C locale
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

Classic_Rows::Classic_Rows(QStringList columns, QVector<QVector<QVariant>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

int Classic_Rows::Column_Index(const QString &column) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw Classic_Error(
        QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                       "name or ordinal: ") +
        column);
}

QVariant Classic_Rows::Field(const QString &column) const
{
    if (Eof())
        throw Classic_Error(
            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    const int index = Column_Index(column);
    // value() yields an invalid QVariant when a row is shorter than the column list, where
    // operator[] would read out of bounds.
    return rows_[pos_].value(index);
}

int64_t Classic_Rows::Int(const QString &column) const
{
    const std::optional<double> number = Number_Of(Field(column));
    if (!number)
        throw Classic_Error(QStringLiteral("Type mismatch: ") + column);
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return int64_t(std::trunc(*number));
}

double Classic_Rows::Real(const QString &column) const
{
    const std::optional<double> number = Number_Of(Field(column));
    if (!number)
        throw Classic_Error(QStringLiteral("Type mismatch: ") + column);
    return *number;
}

QString Classic_Rows::Text(const QString &column) const
{
    const QVariant value = Field(column);
    if (!value.isValid() || value.isNull())
        return QString();
    // Fifteen significant digits hide binary rounding, so 0.30000000000000004 reads as "0.3".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

Classic_Rows Classic_Rows::Where_Greater(const QString &column, int64_t value) const
{
    const int index = Column_Index(column);
    Classic_Rows answer;
    answer.columns_ = columns_;
    for (const auto &row : rows_) {
        const std::optional<double> number = Number_Of(row.value(index));
        // A null counts as 0, so a bound of -1 keeps rows with a null here. Text that is no number
        // is left out.
        if (number && *number > double(value))
            answer.rows_.push_back(row);
    }
    return answer;
}

Classic_Rows Classic_Rows::Ordered_By(const QString &column) const
{
    const int index = Column_Index(column);
    Classic_Rows answer = *this;
    // The copy brings this object's cursor along, so it is put back to the top.
    answer.pos_ = 0;
    std::stable_sort(answer.rows_.begin(), answer.rows_.end(), [index](const auto &a, const auto &b) {
        // Unreadable text sorts as 0, which gives the comparison a consistent order for all rows.
        return Number_Of(a.value(index)).value_or(0.0) < Number_Of(b.value(index)).value_or(0.0);
    });
    return answer;
}

int64_t Classic_Rows::Count_Where(const QString &first, int64_t a, const QString &second, int64_t b) const
{
    const int i = Column_Index(first);
    const int j = Column_Index(second);
    return std::count_if(rows_.begin(), rows_.end(), [&](const auto &row) {
        // An empty optional never equals a filled one, so unreadable text never matches, while a
        // null matches 0.
        return Number_Of(row.value(i)) == std::optional<double>(double(a)) &&
               Number_Of(row.value(j)) == std::optional<double>(double(b));
    });
}

bool Classic_Rows::Find(const QString &column, int64_t value)
{
    const int index = Column_Index(column);
    // The cursor itself is the loop counter: a hit leaves it on the row, a miss leaves it past the
    // last one, where Eof is true. A missing column throws before the cursor moves.
    for (pos_ = 0; pos_ < rows_.size(); ++pos_) {
        if (Number_Of(rows_[pos_].value(index)) == std::optional<double>(double(value)))
            return true;
    }
    return false;
}

} // namespace Classic_Files
