#include "engine/roster_ledger.h"

#include "app/global_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/league_totals.h"
#include "engine/value_module.h"

#include <sqlite3.h>

#include <optional>
#include <set>

namespace Value_Module::Roster_Ledger {

namespace {

// More rows written than this since the last look, and the rows are read
// anew rather than one by one.
constexpr size_t Most_Rows_Followed = 64;

// What the connection reported of its writes since the rows were read. Only
// the counts and row ids are kept: the hook runs inside SQLite's step and
// must stay cheap.
struct Watch {
    sqlite3 *Handle = nullptr;
    uint64_t Generation = 0;
    // Rows written since the count started; compared with SQLite's own count
    // of changed rows, it tells a write SQLite did not report.
    int64_t Reported = 0;
    int64_t Base_Changes = 0;
    std::set<int64_t> Roster_Rows;
    std::set<int64_t> Players;
    bool Overflowed = false;
    QByteArray Season_Table;
    QByteArray Quiet_Table;
};
Watch watch;

bool Same_Name(const char *a, const QByteArray &b)
{
    return a && qstricmp(a, b.constData()) == 0;
}

void Follow(std::set<int64_t> &ids, int64_t id)
{
    if (watch.Overflowed)
        return;
    ids.insert(id);
    if (ids.size() > Most_Rows_Followed) {
        watch.Overflowed = true;
        watch.Roster_Rows.clear();
        watch.Players.clear();
    }
}

void Row_Written(void *, int, const char *, const char *table, sqlite3_int64 rowid)
{
    ++watch.Reported;
    // Past the rows followed one by one, only the count matters.
    if (watch.Overflowed)
        return;
    static const QByteArray rosters("Rosters");
    static const QByteArray players("Players");
    // Every schema alike: a name the statements resolve to another schema
    // only costs a row read again.
    if (Same_Name(table, rosters))
        Follow(watch.Roster_Rows, rowid);
    else if (Same_Name(table, players))
        Follow(watch.Players, rowid);
    else if (Same_Name(table, watch.Season_Table) && !Same_Name(table, watch.Quiet_Table))
        Follow(watch.Players, rowid);
}

// The rows read and what they were read by.
struct Kept {
    std::optional<QString> Wanted; // the statement with the categories, when there was one
    QString Select;                // the one read: without a condition for a row
    uint64_t Generation = 0;
    std::vector<int64_t> Versions;
    std::shared_ptr<Rows> Rows_Now;
};
std::optional<Kept> kept;

// Each file's data version (a commit by another connection) and schema
// version (a table made, changed or dropped); nothing when one cannot be read.
std::optional<std::vector<int64_t>> Versions(Db::Database &db)
{
    sqlite3 *handle = db.Handle();
    std::vector<int64_t> versions;
    for (int i = 0; const char *name = sqlite3_db_name(handle, i); ++i) {
        const QString quoted = QLatin1Char('"') +
                               QString::fromUtf8(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                               QStringLiteral("\".");
        for (const QLatin1String pragma : {QLatin1String("data_version"), QLatin1String("schema_version")}) {
            // No other connection writes this connection's temporary tables.
            if (i == 1 && pragma == QLatin1String("data_version"))
                continue;
            Db::Statement st = db.Prepare(QStringLiteral("PRAGMA ") + quoted + pragma);
            if (!st.IsValid() || !st.Step()) {
                db.ClearError();
                return std::nullopt;
            }
            versions.push_back(st.Int(0));
        }
    }
    return versions;
}

// The statement without its condition. The category expressions are written
// against the tables' own names, as the league totals write them.
std::optional<QString> Select_Text(bool categories)
{
    const QString table = Sql_Text::Season_Table(Global_Module::Current_Year);
    QString columns;
    if (categories) {
        if (!BCAT)
            return std::nullopt;
        for (const Category_Cell &cell : Category_Cells(Engine_Support::League()))
            columns += QStringLiteral(", ") + cell.Expression;
    }
    const QString owner = Totals_Owner_Column().value_or(QStringLiteral("Owner"));
    return QStringLiteral("SELECT Rosters.rowid, Rosters.Owner, Rosters.") + owner +
           QStringLiteral(
               ", Rosters.Keeper, Rosters.Slot, Rosters.Salary, Players.PlayerIndex IS NOT NULL, ") +
           table + QStringLiteral(".StatIndex IS NOT NULL, ") + table + QStringLiteral(".Value, ") + table +
           QStringLiteral(".Points") + columns +
           QStringLiteral(" FROM Rosters LEFT JOIN Players ON Players.PlayerIndex = Rosters.Player_Index "
                          "LEFT JOIN ") +
           table + QStringLiteral(" ON ") + table +
           QStringLiteral(".StatIndex = Rosters.Player_Index WHERE Rosters.Keeper IN (1,2,4,5,6,7,8)");
}

// A cell of a number column; false for text or a blob, which SQL compares
// and adds by rules of its own.
bool Number(sqlite3_stmt *st, int column, Cell &cell)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
        cell = Cell{};
        return true;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        cell = Cell{false, sqlite3_column_double(st, column)};
        return true;
    default:
        return false;
    }
}

bool Whole(sqlite3_stmt *st, int column, int64_t &value, bool *null = nullptr)
{
    const int type = sqlite3_column_type(st, column);
    if (null)
        *null = type == SQLITE_NULL;
    if (type == SQLITE_NULL && null) {
        value = 0;
        return true;
    }
    if (type != SQLITE_INTEGER)
        return false;
    value = sqlite3_column_int64(st, column);
    return true;
}

enum class Read { Done, Failed, Unusable };

// Steps the statement and puts each row into `rows`. Unusable when a cell is
// not a number.
Read Read_Rows(Db::Database &db, Db::Statement &st, Rows &rows)
{
    if (!st.IsValid())
        return Read::Failed;
    sqlite3_stmt *raw = st.Handle();
    const int count = sqlite3_column_count(raw);
    while (st.Step()) {
        int64_t id = 0;
        Row row;
        bool ok = Whole(raw, 0, id) && Whole(raw, 1, row.Owner, &row.Owner_Null) &&
                  Whole(raw, 2, row.Totals_Owner, &row.Totals_Owner_Null) && Whole(raw, 3, row.Keeper) &&
                  Whole(raw, 4, row.Slot) && Number(raw, 5, row.Salary) && Number(raw, 8, row.Value) &&
                  Number(raw, 9, row.Points);
        row.Player = sqlite3_column_int64(raw, 6) != 0;
        row.In_Season = sqlite3_column_int64(raw, 7) != 0;
        row.Categories.resize(size_t(std::max(0, count - 10)));
        for (int c = 10; ok && c < count; ++c)
            ok = Number(raw, c, row.Categories[size_t(c - 10)]);
        if (!ok)
            return Read::Unusable;
        rows[id] = std::move(row);
    }
    return db.Error() ? Read::Failed : Read::Done;
}

// Reads the rows the connection reported written since the last look into
// `rows`. False when one could not be read.
bool Read_Followed(Db::Database &db, const QString &select, Rows &rows)
{
    if (!watch.Roster_Rows.empty()) {
        Db::Statement st = db.Prepare(select + QStringLiteral(" AND Rosters.rowid = ?"));
        for (const int64_t id : watch.Roster_Rows) {
            rows.erase(id);
            st.Reset();
            st.Bind(1, QVariant::fromValue<qlonglong>(id));
            if (Read_Rows(db, st, rows) != Read::Done)
                return false;
        }
    }
    if (!watch.Players.empty()) {
        Db::Statement st = db.Prepare(select + QStringLiteral(" AND Rosters.Player_Index = ?"));
        for (const int64_t player : watch.Players) {
            // The rows of a player are those his roster rows still name; the
            // roster rows themselves did not change, or were read above.
            st.Reset();
            st.Bind(1, QVariant::fromValue<qlonglong>(player));
            if (Read_Rows(db, st, rows) != Read::Done)
                return false;
        }
    }
    return true;
}

void Start_Watching(Db::Database &db)
{
    sqlite3 *handle = db.Handle();
    if (watch.Handle != handle || watch.Generation != db.Generation()) {
        sqlite3_update_hook(handle, &Row_Written, nullptr);
        watch.Handle = handle;
        watch.Generation = db.Generation();
    }
    watch.Reported = 0;
    watch.Base_Changes = sqlite3_total_changes64(handle);
    watch.Roster_Rows.clear();
    watch.Players.clear();
    watch.Overflowed = false;
}

} // namespace

std::shared_ptr<const Rows> Current()
{
    Db::Database &db = Engine_Support::DB();
    sqlite3 *handle = db.Handle();
    if (!handle)
        return nullptr;
    const bool transaction = sqlite3_get_autocommit(handle) == 0;
    watch.Season_Table = Sql_Text::Season_Table(Global_Module::Current_Year).toUtf8();
    std::optional<QString> select = Select_Text(true);

    if (!transaction && kept && kept->Wanted == select && kept->Generation == db.Generation() &&
        watch.Handle == handle && watch.Generation == db.Generation() &&
        sqlite3_total_changes64(handle) - watch.Base_Changes == watch.Reported && !watch.Overflowed) {
        std::optional<std::vector<int64_t>> versions = Versions(db);
        if (versions && *versions == kept->Versions) {
            if (watch.Roster_Rows.empty() && watch.Players.empty())
                return kept->Rows_Now;
            // Changed in place unless a caller still holds the rows of the
            // last look; a failed read drops them below.
            if (kept->Rows_Now.use_count() > 1)
                kept->Rows_Now = std::make_shared<Rows>(*kept->Rows_Now);
            if (Read_Followed(db, kept->Select, *kept->Rows_Now)) {
                Start_Watching(db);
                return kept->Rows_Now;
            }
            db.ClearError();
        }
    }

    // Read whole: with the categories when their expressions make a
    // statement, else without them (the totals then ask SQL themselves).
    kept.reset();
    std::optional<std::vector<int64_t>> versions;
    if (!transaction) {
        Start_Watching(db);
        versions = Versions(db);
    }
    const std::optional<QString> wanted = select;
    Db::Statement st = select ? db.Prepare(*select) : Db::Statement();
    if (!st.IsValid()) {
        db.ClearError();
        select = Select_Text(false);
        st = db.Prepare(*select);
    }
    auto rows = std::make_shared<Rows>();
    if (Read_Rows(db, st, *rows) != Read::Done)
        return nullptr;
    if (!transaction && versions)
        kept = Kept{wanted, *select, db.Generation(), std::move(*versions), rows};
    return rows;
}

bool Quiet_Write(const QString &table, const std::function<bool()> &write)
{
    // Put back whatever was quiet before, however `write` ends.
    struct Restore {
        QByteArray Before;
        ~Restore() { watch.Quiet_Table = Before; }
    } restore{watch.Quiet_Table};
    watch.Quiet_Table = table.toUtf8();
    return write();
}

} // namespace Value_Module::Roster_Ledger
