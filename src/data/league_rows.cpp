#include "data/league_rows.h"

namespace League_Rows {

namespace {

QVariant Value_Of(const Db::RecordSet &rows, const QString &column)
{
    if (rows.AtEnd() || rows.Position() < 0)
        throw Nil_Error("no current row");
    const int index = rows.ColumnIndex(column);
    if (index < 0)
        throw Nil_Error("no such column");
    const QVariant value = rows.Value(index);
    if (!value.isValid() || value.isNull())
        throw Nil_Error("null value");
    return value;
}

double Number_Of(const QVariant &value)
{
    const std::optional<double> number = Number(value);
    if (!number)
        throw Retype_Error("value is not a number");
    return *number;
}

} // namespace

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
        throw Nil_Error("query failed");
    rows.MoveFirst();
    return rows;
}

int64_t Int(const Db::RecordSet &rows, const QString &column)
{
    const QVariant value = Value_Of(rows, column);
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong();
    // A stored number no whole number can hold cannot be this value.
    const double number = Number_Of(value);
    if (!(number > -9.2e18 && number < 9.2e18))
        throw Retype_Error("number out of range");
    return int64_t(number);
}

double Real(const Db::RecordSet &rows, const QString &column)
{
    return Number_Of(Value_Of(rows, column));
}

QString Text(const Db::RecordSet &rows, const QString &column)
{
    const QVariant value = Value_Of(rows, column);
    if (value.typeId() == QMetaType::QByteArray)
        throw Retype_Error("value is not a text");
    return rows.Text(rows.ColumnIndex(column));
}

bool Flag(const Db::RecordSet &rows, const QString &column)
{
    return Int(rows, column) != 0;
}

} // namespace League_Rows
