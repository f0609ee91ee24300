#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Strict reading of league rows for the league load: a value of the wrong kind
// and a missing table, row or column are failures of their own kinds, so that
// the load can say which went wrong.
namespace League_Rows {

// A value that cannot be read as the kind asked for (text where a number belongs).
struct Retype_Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A query without a result, a missing row or a missing column.
struct Nil_Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a query on the connection; throws Nil_Error when it fails.
Db::RecordSet Query(Db::Database &db, const QString &sql);

// Values of the current row. Throw Nil_Error without a current row, for a
// missing column or a NULL; Retype_Error for a value of another kind.
int64_t Int(const Db::RecordSet &rows, const QString &column);
double Real(const Db::RecordSet &rows, const QString &column);
QString Text(const Db::RecordSet &rows, const QString &column);
// A yes/no column: 0 is false, anything else true.
bool Flag(const Db::RecordSet &rows, const QString &column);

// The first of `wanted` that the table on `db` lacks (compared case-blind), as
// the reason a file gives that lacks a column its table should carry: "the
// column "<column>" of the table <table> is missing"; "the table <table>
// cannot be read" when it cannot be read; empty when it has them all. Reads
// the table's columns from its statement, so it costs no row.
QString Missing_Column(Db::Database &db, const QString &table, const QStringList &wanted);

// A stored value as Int and Real read a number; nothing for a value that is no
// number (NULL, a text that is none, a blob).
std::optional<double> Number(const QVariant &value);

} // namespace League_Rows
