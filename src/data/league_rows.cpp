/*
 * Turns single cells of a query result into numbers, text and flags, and throws an error naming
 * the column when a cell cannot serve. Int, Real and Text go through Value_Of, which settles the
 * row, the column and NULL before the kind of value is looked at, and Flag builds on Int. Number
 * holds the conversion rules, which Real applies directly and Int applies to values not already
 * stored whole. Query moves to the first row before it returns, so values can be read at once.
 */
#include "data/league_rows.h"

namespace League_Rows {

namespace {

// The reason a league load gives for a column it could not use.
std::string Column_Says(const QString &column, const char *what)
{
    return QString(QStringLiteral("the column \"") + column + QStringLiteral("\" ") + QLatin1String(what))
        .toStdString();
}

QVariant Value_Of(const Db::RecordSet &rows, const QString &column)
{
    // The row is checked before the column, so an empty result is reported as a missing row.
    if (rows.AtEnd() || rows.Position() < 0)
        throw Nil_Error("a table lacks a row the league needs");
    const int index = rows.ColumnIndex(column);
    if (index < 0)
        throw Nil_Error(Column_Says(column, "is missing"));
    const QVariant value = rows.Value(index);
    if (!value.isValid() || value.isNull())
        throw Nil_Error(Column_Says(column, "is empty"));
    return value;
}

double Number_Of(const QVariant &value, const QString &column)
{
    const std::optional<double> number = Number(value);
    if (!number)
        throw Retype_Error(Column_Says(column, "holds no number"));
    return *number;
}

} // namespace

QString Missing_Column(Db::Database &db, const QString &table, const QStringList &wanted)
{
    // The name is joined into the SQL text, where it cannot be bound as a value, so it must be a
    // plain identifier.
    if (!Db::Database::IsIdentifier(table))
        return QStringLiteral("the table ") + table + QStringLiteral(" cannot be read");
    const Db::Statement columns = db.Prepare(QStringLiteral("SELECT * FROM ") + table);
    if (!columns.IsValid())
        return QStringLiteral("the table ") + table + QStringLiteral(" cannot be read");
    QStringList present;
    for (int i = 0; i < columns.ColumnCount(); ++i)
        present << columns.ColumnName(i);
    for (const QString &column : wanted) {
        if (!present.contains(column, Qt::CaseInsensitive))
            return QStringLiteral("the column \"") + column + QStringLiteral("\" of the table ") + table +
                   QStringLiteral(" is missing");
    }
    return QString();
}

std::optional<double> Number(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return double(value.toLongLong());
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        // Blanks around the number are tolerated: " 12.5 " gives 12.5, while an empty text or
        // "abc" gives nothing.
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

Db::RecordSet Query(Db::Database &db, const QString &sql)
{
    Db::RecordSet rows = db.Query(sql);
    if (db.Error())
        throw Nil_Error(
            QString(QStringLiteral("a table could not be read (") + db.ErrorMessage() + QLatin1Char(')'))
                .toStdString());
    rows.MoveFirst();
    return rows;
}

int64_t Int(const Db::RecordSet &rows, const QString &column)
{
    const QVariant value = Value_Of(rows, column);
    // Whole numbers skip the detour through double, which would lose digits beyond 2^53.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    // A stored number no whole number can hold cannot be this value.
    const double number = Number_Of(value, column);
    // The test is negated so that NaN, for which both comparisons are false, is refused too. The
    // bounds lie just inside the 64-bit range, so the cast below is defined; it cuts towards zero,
    // 2.9 giving 2.
    if (!(number > -9.2e18 && number < 9.2e18))
        throw Retype_Error(Column_Says(column, "holds a number out of range"));
    return int64_t(number);
}

double Real(const Db::RecordSet &rows, const QString &column)
{
    return Number_Of(Value_Of(rows, column), column);
}

QString Text(const Db::RecordSet &rows, const QString &column)
{
    const QVariant value = Value_Of(rows, column);
    if (value.typeId() == QMetaType::QByteArray)
        throw Retype_Error(Column_Says(column, "holds no text"));
    return rows.Text(rows.ColumnIndex(column));
}

bool Flag(const Db::RecordSet &rows, const QString &column)
{
    return Int(rows, column) != 0;
}

} // namespace League_Rows
