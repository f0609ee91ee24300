/*
 * Wraps SQLite connections, statements, result sets and transactions. Database compiles SQL or
 * takes a kept statement from the connection's cache, and a Statement holds it until it ends and
 * hands it back. Query copies its rows into a RecordSet, which therefore needs no live statement.
 * Results are reported through the error code and message held in Database; a later success clears
 * them, so a caller tests Error() straight after the call. Transaction opens a real transaction
 * or, inside one, a savepoint, and In_Transaction and Run_In_Transaction run a piece of work in
 * such a unit.
 */
#include "data/db/database.h"

#include "app/message_service.h"

#include <sqlite3.h>

#include <QtCore/QHash>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace Db {

// ---------------------------------------------------------------- statement cache

// Each open connection keeps the statements it prepared for reuse: the draft
// and valuation routines run the same few dozen texts again and again, and
// parsing them anew cost more than running them. A statement is taken out of
// the cache while a Statement holds it and goes back, reset, when that
// Statement ends; the connection's cache is emptied when it closes. A
// statement of a connection closed meanwhile is finalised.
namespace {

// The limit holds for each connection separately; a full cache drops its least recently used
// statement.
constexpr int Statement_Cache_Size = 128;

struct Cached_Statement {
    sqlite3_stmt *stmt = nullptr;
    // The cache's uses counter at the moment the statement was put back: a running number, not a
    // time.
    uint64_t lastUse = 0;
};

struct Statement_Cache {
    // The key is the exact SQL text, so texts that differ by one space or one literal are separate
    // entries. Bound parameters let one entry serve many values.
    QHash<QByteArray, Cached_Statement> statements;
    uint64_t uses = 0;
};

// Guards the map of caches and each cache in it, for all connections.
std::mutex cacheLock;

// A connection has an entry from Open_Cache to Close_Cache. A missing entry is how
// Release_Statement learns that the connection was closed.
std::unordered_map<sqlite3 *, Statement_Cache> &Caches()
{
    static std::unordered_map<sqlite3 *, Statement_Cache> caches;
    return caches;
}

sqlite3_stmt *Take_Cached(sqlite3 *db, const QByteArray &sql)
{
    const std::lock_guard<std::mutex> lock(cacheLock);
    const auto cache = Caches().find(db);
    if (cache == Caches().end())
        return nullptr;
    const auto cached = cache->second.statements.find(sql);
    if (cached == cache->second.statements.end())
        return nullptr;
    sqlite3_stmt *stmt = cached->stmt;
    // Taking a statement removes its entry, so two live Statements with the same text cannot share
    // one sqlite3_stmt and disturb each other's position. The second caller finds nothing and
    // prepares its own.
    cache->second.statements.erase(cached);
    // A statement this connection's own schema change has outdated is
    // prepared anew, so that its columns are known before its first step.
    if (sqlite3_expired(stmt)) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// Back into its connection's cache, or finalised when the connection is gone
// or the cache holds that text already.
void Release_Statement(sqlite3_stmt *stmt)
{
    if (!stmt)
        return;
    // The reset ends a read that was left before its last row, which would otherwise keep its
    // lock. It does not touch bound values, so these are cleared separately and the next user
    // starts with NULL parameters.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const char *text = sqlite3_sql(stmt);
    {
        const std::lock_guard<std::mutex> lock(cacheLock);
        // sqlite3_close_v2 keeps a closed connection allocated while it still has statements, so
        // the handle is valid here and its address cannot yet belong to a new connection.
        const auto cache = Caches().find(sqlite3_db_handle(stmt));
        if (text && cache != Caches().end()) {
            const QByteArray sql(text);
            QHash<QByteArray, Cached_Statement> &statements = cache->second.statements;
            if (!statements.contains(sql)) {
                if (statements.size() >= Statement_Cache_Size) {
                    // A plain scan is enough: it looks at no more than 128 entries, and only when
                    // a new text meets a full cache.
                    auto oldest = statements.begin();
                    for (auto it = statements.begin(); it != statements.end(); ++it) {
                        if (it->lastUse < oldest->lastUse)
                            oldest = it;
                    }
                    sqlite3_finalize(oldest->stmt);
                    statements.erase(oldest);
                }
                // The statement now belongs to the cache. The other paths leave the block and
                // finalise it below.
                statements.insert(sql, Cached_Statement{stmt, ++cache->second.uses});
                return;
            }
        }
    }
    sqlite3_finalize(stmt);
}

void Open_Cache(sqlite3 *db)
{
    const std::lock_guard<std::mutex> lock(cacheLock);
    // The lookup itself creates the empty entry.
    Caches()[db];
}

// Finalises the statements lying in the cache. Those held by a Statement are not in it; with the
// entry erased they are finalised when released.
void Close_Cache(sqlite3 *db)
{
    const std::lock_guard<std::mutex> lock(cacheLock);
    const auto cache = Caches().find(db);
    if (cache == Caches().end())
        return;
    for (const Cached_Statement &cached : std::as_const(cache->second.statements))
        sqlite3_finalize(cached.stmt);
    Caches().erase(cache);
}

// Every statement that sorts or tests against a list of values works in a
// scratch table of its own, whose page cache SQLite by default starts with a
// block of pages at once; the C library hands such a block back to the system
// as soon as the statement ends, so each run paid for fresh pages and a flush
// of every processor's address cache. Pages are taken one at a time instead.
// Set once, before SQLite starts up (when it already has, the call is refused
// and nothing changes).
void Configure_Sqlite()
{
    static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    (void)configured;
}

// True when SQL text is left after the first statement.
bool Has_More(const QByteArray &sql, const char *tail)
{
    if (!tail)
        return false;
    // Only white space after the first statement counts as nothing. A trailing comment counts as
    // more text, which merely sends the whole text through sqlite3_exec.
    for (const char *c = tail; c < sql.constData() + sql.size(); ++c) {
        if (!QChar::isSpace(uchar(*c)))
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- Statement

Statement::Statement(Statement &&other) noexcept : db_(other.db_), stmt_(other.stmt_)
{
    // The source is emptied so that its destructor does not release the same statement a second
    // time.
    other.db_ = nullptr;
    other.stmt_ = nullptr;
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    // Without this test a self-assignment would put the statement into the cache, or finalise it,
    // while this object went on using it.
    if (this != &other) {
        Release_Statement(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        other.db_ = nullptr;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    Release_Statement(stmt_);
}

// Parameters are numbered from 1. A failure is recorded in the Database and does not stop later
// binds; a successful bind does not clear it, so one Error() test after the last bind covers them
// all.
Statement &Statement::Bind(int index, const QVariant &value)
{
    if (!stmt_)
        return *this;
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // SQLite integers are signed, so values from 2^63 up keep their bits but read as
            // negative: 2^64 - 1 is stored as -1.
            rc = sqlite3_bind_int64(stmt_, index, sqlite3_int64(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the local bytes are
            // gone before the statement is stepped.
            rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above are stored as their text form.
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK && db_)
        db_->SetError(rc);
    return *this;
}

// Values go to parameters 1, 2, 3 in order. With too few, the remaining parameters keep what they
// had, NULL on a fresh statement; one too many is recorded as an error.
Statement &Statement::BindAll(Params values)
{
    int i = 1;
    for (const QVariant &v : values)
        Bind(i++, v);
    return *this;
}

Statement &Statement::BindAll(const QVariantList &values)
{
    int i = 1;
    for (const QVariant &v : values)
        Bind(i++, v);
    return *this;
}

// False means either the end of the rows or a failure. The end clears the error, so Error() tells
// the two apart.
bool Statement::Step()
{
    if (!stmt_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        db_->ClearError();
        return true;
    }
    if (rc == SQLITE_DONE) {
        db_->ClearError();
        return false;
    }
    db_->SetError(rc);
    return false;
}

bool Statement::Execute()
{
    if (!stmt_)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        db_->SetError(rc);
        return false;
    }
    db_->ClearError();
    return true;
}

void Statement::Reset()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        // Bindings are dropped as well, so each parameter must be bound again before the next run.
        sqlite3_clear_bindings(stmt_);
    }
}

int Statement::ColumnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::ColumnName(int column) const
{
    return CheckColumn(column) ? QString::fromUtf8(sqlite3_column_name(stmt_, column)) : QString();
}

// The first match wins when a join returns two columns of the same name.
int Statement::ColumnIndex(const QString &name) const
{
    const int n = ColumnCount();
    for (int i = 0; i < n; ++i) {
        if (name.compare(QString::fromUtf8(sqlite3_column_name(stmt_, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Checks the column number only, not whether a row is ready; reading values needs a Step that
// returned true.
bool Statement::CheckColumn(int column) const
{
    return stmt_ && column >= 0 && column < sqlite3_column_count(stmt_);
}

bool Statement::IsNull(int column) const
{
    return !CheckColumn(column) || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t Statement::Int(int column) const
{
    return CheckColumn(column) ? sqlite3_column_int64(stmt_, column) : 0;
}

double Statement::Double(int column) const
{
    return CheckColumn(column) ? sqlite3_column_double(stmt_, column) : 0.0;
}

QString Statement::Text(int column) const
{
    if (!CheckColumn(column))
        return QString();
    // sqlite3_column_text must come first, because it may convert the value and
    // sqlite3_column_bytes then gives the length of the converted text. Passing that length keeps
    // text after an embedded zero byte.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)) : QString();
}

QVariant Statement::Value(int column) const
{
    if (!CheckColumn(column))
        return QVariant();
    // SQLite types each value, not the column, so one column can give different QVariant types
    // from row to row.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(Text(column));
    case SQLITE_BLOB: {
        const void *blob = sqlite3_column_blob(stmt_, column);
        return QVariant(QByteArray(static_cast<const char *>(blob), sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return QVariant();
    }
}

// ---------------------------------------------------------------- RecordSet

int RecordSet::ColumnIndex(const QString &name) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RecordSet::Value(int column) const
{
    // A position outside the rows or an unknown column gives an empty value, which the typed
    // readers below turn into 0 or empty text. A misspelt column name therefore looks like a NULL.
    if (pos_ < 0 || pos_ >= rows_.size() || column < 0 || column >= columns_.size())
        return QVariant();
    return rows_[pos_][column];
}

QVariant RecordSet::Value(const QString &name) const
{
    return Value(ColumnIndex(name));
}

namespace {

uint64_t Next_Generation()
{
    // One counter serves all Database objects, so two of them do not get the same number, nor does
    // one that is reopened.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// SQLite's own conversion rules: a text reads by its leading number.
int64_t VariantToInt(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    // "12abc" reads as 12, "3.7" as 3 and "abc" as 0, where QVariant's own conversion would give 0
    // for text that is not wholly a number.
    if (v.typeId() == QMetaType::QString) {
        const QByteArray t = v.toString().trimmed().toUtf8();
        return int64_t(std::strtoll(t.constData(), nullptr, 10));
    }
    if (v.typeId() == QMetaType::Double)
        return int64_t(v.toDouble());
    return v.toLongLong();
}

double VariantToDouble(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QByteArray t = v.toString().trimmed().toUtf8();
        return std::strtod(t.constData(), nullptr);
    }
    return v.toDouble();
}

QString VariantToText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as "0.3".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

int64_t RecordSet::Int(const QString &name) const
{
    return VariantToInt(Value(name));
}
double RecordSet::Double(const QString &name) const
{
    return VariantToDouble(Value(name));
}
QString RecordSet::Text(const QString &name) const
{
    return VariantToText(Value(name));
}
int64_t RecordSet::Int(int column) const
{
    return VariantToInt(Value(column));
}
double RecordSet::Double(int column) const
{
    return VariantToDouble(Value(column));
}
QString RecordSet::Text(int column) const
{
    return VariantToText(Value(column));
}

// ---------------------------------------------------------------- Database

Database::~Database()
{
    Close();
}

bool Database::Open(const QString &path, Mode mode)
{
    // The earlier connection goes first, so a failed open leaves this object closed, not on its
    // old file.
    Close();
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    else if (mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    Configure_Sqlite();
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails. It holds the message, which is
        // copied before the handle is closed.
        const QString message =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (handle)
            sqlite3_close_v2(handle);
        SetError(rc, message);
        return false;
    }
    db_ = handle;
    generation_ = Next_Generation();
    Open_Cache(db_);
    path_ = path;
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Keeps to the primary result codes: a duplicate key is reported as SQLITE_CONSTRAINT, not as
    // one of its finer variants.
    sqlite3_extended_result_codes(db_, 0);
    ClearError();
    return true;
}

void Database::Close()
{
    if (db_) {
        // The cache is emptied before the handle is closed. Statements still held elsewhere stay
        // valid, as sqlite3_close_v2 puts off the real closing until the last one is finalised.
        Close_Cache(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
    generation_ = Next_Generation();
}

// SQL parameters cannot stand for table, column or schema names, so these are joined into the text
// and must pass this test first. "Col1" and "_x" pass; "1st", "a b" and an empty name do not.
bool Database::IsIdentifier(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_') ||
                        (i > 0 && c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!ok)
            return false;
    }
    return true;
}

bool Database::Attach(const QString &path, const QString &schema)
{
    if (!IsIdentifier(schema)) {
        SetError(SQLITE_MISUSE, QStringLiteral("invalid schema name"));
        return false;
    }
    // The number changes before the statement runs, so it moves even when attaching fails.
    generation_ = Next_Generation();
    return Execute(QStringLiteral("ATTACH DATABASE ? AS ") + schema, {path});
}

bool Database::Detach(const QString &schema)
{
    if (!IsIdentifier(schema)) {
        SetError(SQLITE_MISUSE, QStringLiteral("invalid schema name"));
        return false;
    }
    generation_ = Next_Generation();
    return Execute(QStringLiteral("DETACH DATABASE ") + schema);
}

Statement Database::Prepare(const QString &sql)
{
    if (!db_) {
        SetError(SQLITE_MISUSE, QStringLiteral("database not open"));
        return Statement();
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = Take_Cached(db_, utf8);
    if (!stmt) {
        // Only the first statement of the text is compiled; the rest is ignored here, unlike in
        // Execute. Text with no statement at all, such as a lone comment, gives an empty Statement
        // without an error.
        const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr);
        if (rc != SQLITE_OK) {
            SetError(rc);
            if (stmt)
                sqlite3_finalize(stmt);
            return Statement();
        }
    }
    ClearError();
    return Statement(this, stmt);
}

bool Database::Execute(const QString &sql)
{
    if (!db_) {
        SetError(SQLITE_MISUSE, QStringLiteral("database not open"));
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    // One statement runs as a prepared (and kept) statement; a script of
    // several, or text without any statement, through sqlite3_exec.
    sqlite3_stmt *stmt = Take_Cached(db_, utf8);
    if (!stmt) {
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, &tail);
        if (rc != SQLITE_OK) {
            SetError(rc);
            if (stmt)
                sqlite3_finalize(stmt);
            return false;
        }
        // The first statement has been compiled but not run, so handing the whole script to
        // sqlite3_exec does not run it twice.
        if (stmt && Has_More(utf8, tail)) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
    }
    // The temporary Statement puts the compiled statement back into the cache once Execute has
    // returned.
    if (stmt)
        return Statement(this, stmt).Execute();
    char *err = nullptr;
    const int rc = sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        SetError(rc, err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_free(err);
        return false;
    }
    ClearError();
    return true;
}

bool Database::Execute(const QString &sql, Params params)
{
    Statement st = Prepare(sql);
    if (!st.IsValid())
        return false;
    st.BindAll(params);
    // Prepare cleared the error, so one found here comes from binding. Going on would run the
    // statement with that parameter unset.
    if (Error())
        return false;
    return st.Execute();
}

bool Database::Execute(const QString &sql, const QVariantList &params)
{
    Statement st = Prepare(sql);
    if (!st.IsValid())
        return false;
    st.BindAll(params);
    if (Error())
        return false;
    return st.Execute();
}

RecordSet Database::Query(const QString &sql)
{
    return Query(sql, QVariantList());
}

RecordSet Database::Query(const QString &sql, Params params)
{
    return Query(sql, QVariantList(params));
}

RecordSet Database::Query(const QString &sql, const QVariantList &params)
{
    RecordSet rs;
    Statement st = Prepare(sql);
    if (!st.IsValid())
        return rs;
    st.BindAll(params);
    if (Error())
        return rs;
    // The columns are named after the first step: a kept statement whose
    // tables changed shape is prepared again by that step, and "SELECT *"
    // then names the columns the table has now.
    bool row_ready = st.Step();
    const int n = st.ColumnCount();
    for (int i = 0; i < n; ++i)
        rs.columns_ << st.ColumnName(i);
    // A failure part way ends the loop with the rows read so far still in the result. Callers have
    // to test Error(), as neither an empty nor a filled set proves success.
    for (; row_ready; row_ready = st.Step()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = st.Value(i);
        rs.rows_.push_back(std::move(row));
    }
    return rs;
}

QVariant Database::Scalar(const QString &sql, Params params)
{
    Statement st = Prepare(sql);
    if (!st.IsValid())
        return QVariant();
    st.BindAll(params);
    if (Error())
        return QVariant();
    // No row, a NULL and a failure all give an empty value; only Error() marks the failure.
    return st.Step() ? st.Value(0) : QVariant();
}

bool Database::Insert(const QString &table, const NamedValues &values)
{
    if (!IsIdentifier(table)) {
        SetError(SQLITE_MISUSE, QStringLiteral("invalid table name"));
        return false;
    }
    QStringList names, marks;
    QVariantList params;
    for (const auto &[name, value] : values) {
        if (!IsIdentifier(name)) {
            SetError(SQLITE_MISUSE, QStringLiteral("invalid column name"));
            return false;
        }
        names << name;
        marks << QStringLiteral("?");
        params << value;
    }
    QString sql;
    // SQL allows no empty column list, so a row made of defaults needs its own form. Otherwise
    // columns A and B give "INSERT INTO T (A, B) VALUES (?, ?)".
    if (values.isEmpty())
        sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES");
    else
        sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
              names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
              marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    return Execute(sql, params);
}

bool Database::Update(const QString &table, const NamedValues &values, const QString &keyColumn,
                      const QVariant &key)
{
    if (!IsIdentifier(table) || !IsIdentifier(keyColumn)) {
        SetError(SQLITE_MISUSE, QStringLiteral("invalid table or column name"));
        return false;
    }
    QStringList sets;
    QVariantList params;
    for (const auto &[name, value] : values) {
        if (!IsIdentifier(name)) {
            SetError(SQLITE_MISUSE, QStringLiteral("invalid column name"));
            return false;
        }
        sets << name + QStringLiteral(" = ?");
        params << value;
    }
    // With nothing to set, this succeeds without running a statement, and an error recorded
    // earlier stays.
    if (sets.isEmpty())
        return true;
    // The key goes last because its question mark follows those of the SET list. A NULL key
    // matches no row, since "= NULL" is not true in SQL.
    params << key;
    return Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                       sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + keyColumn +
                       QStringLiteral(" = ?"),
                   params);
}

bool Database::Begin(bool immediate)
{
    // BEGIN IMMEDIATE takes the write lock at once; plain BEGIN waits until a statement needs a
    // lock, so a busy database may show only at a later write.
    return Execute(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

bool Database::Commit()
{
    return Execute(QStringLiteral("COMMIT"));
}

bool Database::Rollback()
{
    // SQLite may already have ended the transaction itself after a serious error; that counts as
    // rolled back.
    if (!InTransaction())
        return true;
    return Undo(QByteArrayLiteral("ROLLBACK"));
}

bool Database::Rollback_To(const QString &savepoint)
{
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow to
    // remove it.
    return Undo(
        (QStringLiteral("ROLLBACK TO ") + savepoint + QStringLiteral("; RELEASE ") + savepoint).toUtf8());
}

bool Database::Undo(const QByteArray &sql)
{
    // Keep the error of the statement that failed; the undoing's own result
    // matters only when it fails too.
    const int code = errorCode_;
    const QString message = errorMessage_;
    char *err = nullptr;
    // Calls SQLite directly, since Execute would overwrite the stored error with its own result.
    const int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
        SetError(rc);
        return false;
    }
    errorCode_ = code;
    errorMessage_ = message;
    return true;
}

bool Database::InTransaction() const
{
    // Autocommit is off from BEGIN or an outermost SAVEPOINT until the unit ends, including when
    // SQLite rolls back by itself.
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

void Database::ClearError()
{
    errorCode_ = 0;
    errorMessage_.clear();
}

void Database::SetError(int code)
{
    SetError(code, db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(code)));
}

void Database::SetError(int code, const QString &message)
{
    // A stored 0 means no error, so a failure that arrives with code 0 is recorded as
    // SQLITE_ERROR.
    errorCode_ = code == 0 ? SQLITE_ERROR : code;
    errorMessage_ = message;
}

int64_t Database::LastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int Database::Changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

bool Database::TableExists(const QString &table, const QString &schema)
{
    if (!IsIdentifier(schema))
        return false;
    const QVariant v =
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + schema +
                   QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
               {table});
    return v.toLongLong() > 0;
}

bool Database::IsReadOnly(const QString &schema) const
{
    // SQLite answers -1 for a schema it does not know, which reads as false here.
    return db_ && sqlite3_db_readonly(db_, schema.toUtf8().constData()) == 1;
}

QStringList Database::TableColumns(const QString &table)
{
    QStringList names;
    if (!IsIdentifier(table))
        return names;
    // A table that does not exist gives no rows and so an empty list, not an error.
    RecordSet rs = Query(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")"));
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
        names << rs.Text(QStringLiteral("name"));
    return names;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &db, bool immediate) : db_(db)
{
    if (!db_.InTransaction()) {
        // An outermost unit restarts the count, so units nested in it are named unit_1, unit_2 and
        // so on. The immediate flag has no effect on a nested unit.
        db_.savepointDepth_ = 0;
        started_ = db_.Begin(immediate);
        return;
    }
    // Savepoint names only need to be unique among the units open at once.
    savepoint_ = QStringLiteral("unit_") + QString::number(++db_.savepointDepth_);
    started_ = db_.Execute(QStringLiteral("SAVEPOINT ") + savepoint_);
    if (!started_)
        --db_.savepointDepth_;
}

Transaction::~Transaction()
{
    // Leaving the scope without a Commit undoes the unit, also when an exception is passing
    // through.
    if (started_ && !done_)
        Rollback();
}

bool Transaction::Commit()
{
    if (!started_ || done_)
        return false;
    if (Nested()) {
        if (!db_.Execute(QStringLiteral("RELEASE ") + savepoint_)) {
            // done_ is still false here, so Rollback does its full work and lowers the depth once.
            Rollback();
            return false;
        }
        --db_.savepointDepth_;
        done_ = true;
        return true;
    }
    if (!db_.Commit()) {
        // A failed COMMIT, on a busy database for example, can leave the transaction open. It is
        // rolled back so that later statements do not join it, and the COMMIT's error stays
        // readable.
        db_.Rollback();
        done_ = true;
        return false;
    }
    done_ = true;
    return true;
}

void Transaction::Rollback()
{
    if (!started_ || done_)
        return;
    done_ = true;
    if (!Nested()) {
        db_.Rollback();
        return;
    }
    --db_.savepointDepth_;
    // A failure that made SQLite end the whole transaction has taken the
    // savepoint with it: there is nothing left to undo here.
    if (!db_.InTransaction())
        return;
    db_.Rollback_To(savepoint_);
}

namespace {

// Failure_Shown marks work that ended with the exception of that name, so that Run_In_Transaction
// adds no message of its own.
enum class Unit_End { Kept, Failed, Failure_Shown };

Unit_End Run_Unit(Database &db, const std::function<bool()> &work)
{
    Transaction transaction(db);
    if (!transaction.Started())
        return Unit_End::Failed;
    // Each early return leaves the unit uncommitted and the transaction's destructor undoes it.
    // Other exceptions pass on to the caller after the same undoing.
    try {
        if (!work())
            return Unit_End::Failed;
    } catch (const Failure_Shown &) {
        return Unit_End::Failure_Shown;
    }
    return transaction.Commit() ? Unit_End::Kept : Unit_End::Failed;
}

} // namespace

bool In_Transaction(Database &db, const std::function<bool()> &work)
{
    return Run_Unit(db, work) == Unit_End::Kept;
}

bool Run_In_Transaction(Database &db, const QString &where, const std::function<bool()> &work)
{
    const Unit_End end = Run_Unit(db, work);
    // By now the unit has been undone, so its own transaction or savepoint is not held open while
    // the message is handled.
    if (end == Unit_End::Failed)
        Messages::DB_Error(where);
    return end == Unit_End::Kept;
}

} // namespace Db
