#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// Thin RAII layer over the SQLite C API. Every other part of the program talks
// to SQLite through these classes only.
//
// A failed statement raises nothing: it sets the connection's error flag, which
// the caller tests right after the statement (Error(), ErrorCode(), ErrorMessage()).
// Every successful statement clears the flag again.
namespace Db {

using Params = std::initializer_list<QVariant>;
using NamedValues = QVector<std::pair<QString, QVariant>>;

class Database;

// A prepared statement. Move-only; finalised when destroyed.
class Statement {
public:
    Statement() = default;
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    bool IsValid() const { return stmt_ != nullptr; }
    // SQLite's own statement, for a reader that takes many cells a row.
    sqlite3_stmt *Handle() const { return stmt_; }

    // Parameters are numbered from 1, as SQLite numbers them.
    Statement &Bind(int index, const QVariant &value);
    Statement &BindAll(Params values);
    Statement &BindAll(const QVariantList &values);

    // Runs the statement up to its next row: true while a row is there. At the
    // end, or on a failure (error flag set), false.
    bool Step();
    // Runs a statement that returns no rows to its end. False on failure.
    bool Execute();
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    int ColumnIndex(const QString &name) const; // case-blind; -1 when absent

    bool IsNull(int column) const;
    int64_t Int(int column) const;    // NULL reads as 0
    double Double(int column) const;  // NULL reads as 0.0
    QString Text(int column) const;   // NULL reads as the empty text
    QVariant Value(int column) const; // NULL reads as an invalid QVariant

    int64_t Int(const QString &name) const { return Int(ColumnIndex(name)); }
    double Double(const QString &name) const { return Double(ColumnIndex(name)); }
    QString Text(const QString &name) const { return Text(ColumnIndex(name)); }
    QVariant Value(const QString &name) const { return Value(ColumnIndex(name)); }

private:
    friend class Database;
    Statement(Database *db, sqlite3_stmt *stmt) : db_(db), stmt_(stmt) {}
    bool CheckColumn(int column) const;

    Database *db_ = nullptr;
    sqlite3_stmt *stmt_ = nullptr;
};

// The rows of a query read in full, walked with a cursor. Columns are read by
// name (case-blind) or by position; NULL reads as 0 or the empty text.
class RecordSet {
public:
    RecordSet() = default;

    int RowCount() const { return int(rows_.size()); }
    bool IsEmpty() const { return rows_.isEmpty(); }
    bool AtEnd() const { return pos_ >= rows_.size(); }
    void MoveFirst() { pos_ = 0; }
    void MoveNext() { ++pos_; }
    void MoveLast() { pos_ = rows_.isEmpty() ? 0 : rows_.size() - 1; }
    void MoveTo(int row) { pos_ = row; }
    int Position() const { return int(pos_); }

    const QStringList &Columns() const { return columns_; }
    int ColumnIndex(const QString &name) const;
    bool HasColumn(const QString &name) const { return ColumnIndex(name) >= 0; }

    QVariant Value(const QString &name) const;
    QVariant Value(int column) const;
    bool IsNull(const QString &name) const { return !Value(name).isValid() || Value(name).isNull(); }
    int64_t Int(const QString &name) const;
    double Double(const QString &name) const;
    QString Text(const QString &name) const;
    int64_t Int(int column) const;
    double Double(int column) const;
    QString Text(int column) const;

private:
    friend class Database;
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    qsizetype pos_ = 0;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly };

    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool Open(const QString &path, Mode mode = Mode::ReadWrite);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    QString FilePath() const { return path_; }

    // ATTACH DATABASE ? AS <schema>; the path is bound, the schema name must be a
    // plain identifier chosen by the program.
    bool Attach(const QString &path, const QString &schema);
    bool Detach(const QString &schema);

    bool Execute(const QString &sql);
    bool Execute(const QString &sql, Params params);
    bool Execute(const QString &sql, const QVariantList &params);
    Statement Prepare(const QString &sql);
    RecordSet Query(const QString &sql);
    RecordSet Query(const QString &sql, Params params);
    RecordSet Query(const QString &sql, const QVariantList &params);
    // First column of the first row, or an invalid QVariant when there is none.
    QVariant Scalar(const QString &sql, Params params = {});

    // INSERT INTO table (cols...) VALUES (?...). Columns the record does not name
    // take their schema default. Table and column names must be identifiers.
    bool Insert(const QString &table, const NamedValues &values);
    // UPDATE table SET cols... WHERE keyColumn = ?.
    bool Update(const QString &table, const NamedValues &values, const QString &keyColumn,
                const QVariant &key);

    bool Begin(bool immediate = false);
    bool Commit();
    // Ends the whole open transaction, however many units are open in it.
    bool Rollback();
    bool InTransaction() const;

    bool Error() const { return errorCode_ != 0; }
    int ErrorCode() const { return errorCode_; }
    QString ErrorMessage() const { return errorMessage_; }
    void ClearError();

    int64_t LastInsertRowId() const;
    int Changes() const;
    bool TableExists(const QString &table, const QString &schema = QStringLiteral("main"));
    // True when the connection can only read that database (a file SQLite could
    // not open for writing), false when it can write it or it is not there.
    bool IsReadOnly(const QString &schema = QStringLiteral("main")) const;
    QStringList TableColumns(const QString &table);

    sqlite3 *Handle() const { return db_; }
    // Changes whenever this connection opens, closes, attaches or detaches a
    // file, and is never the same for two connections: what was read under
    // one number may no longer hold under another.
    uint64_t Generation() const { return generation_; }

    static bool IsIdentifier(const QString &name);

private:
    friend class Statement;
    friend class Transaction;
    bool Rollback_To(const QString &savepoint);
    bool Undo(const QByteArray &sql);
    void SetError(int code);
    void SetError(int code, const QString &message);

    sqlite3 *db_ = nullptr;
    QString path_;
    int errorCode_ = 0;
    QString errorMessage_;
    int savepointDepth_ = 0;
    uint64_t generation_ = 0;
};

// A unit of work on a connection: a transaction, or, when the connection is
// already inside one, a savepoint of it, so that a routine that writes in a
// transaction can be called from a routine that has opened its own. Rolls back
// (to the savepoint, for an inner one) unless Commit() was called and
// succeeded; an inner commit only releases the savepoint, and the outer
// transaction still decides whether anything is kept.
class Transaction {
public:
    explicit Transaction(Database &db, bool immediate = false);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool Started() const { return started_; }
    bool Nested() const { return !savepoint_.isEmpty(); }
    bool Commit();
    void Rollback();

private:
    Database &db_;
    QString savepoint_;
    bool started_ = false;
    bool done_ = false;
};

// Failure_Shown (app/outcome.h), thrown by a unit's work when one of its steps
// has failed and has shown its own message: the unit is rolled back and nothing
// more is said.

// Runs `work` as one unit (a Transaction): kept when work returns true and the
// commit succeeds; otherwise rolled back. Shows nothing. An exception from
// work (other than Failure_Shown) rolls the unit back and passes on.
bool In_Transaction(Database &db, const std::function<bool()> &work);

// The same, for a routine that writes more than one statement and reports its
// own failure: when the unit does not commit, it is rolled back and
// "DB Error in <where>" is shown. True when the unit was kept.
bool Run_In_Transaction(Database &db, const QString &where, const std::function<bool()> &work);

} // namespace Db
