/*
 * Creates the tables of a player database and judges whether an existing file can serve as one.
 * The schema texts are the single source for both: the tables are created from them, and the
 * columns demanded of a file are read back from the same tables made in memory. File_Problem opens
 * the file and tests that it is readable and sound, then hands over to Contents_Problem, which
 * looks at table names, columns and finally the flag-name rows. Both return an empty text when
 * they find no problem, otherwise the reason as a phrase or error message.
 */
#include "data/player_database.h"
#include "app/outcome.h"

#include "data/db/sql_text.h"
#include "data/league_controls.h"
#include "data/league_load.h"
#include "data/league_rows.h"

#include <sqlite3.h>

namespace Player_Database {

// Apart from PlayerIndex and DOB, each column is NOT NULL with a default, so an insert may leave
// it out; DOB may be null. The columns NBA2017 to NBA2021 are fixed here and do not follow the
// season range given to Create_Tables. A column added here is also demanded of existing files by
// Contents_Problem.
const char *const Players_Schema =
    "CREATE TABLE Players ("
    "PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT NOT NULL DEFAULT '', "
    "NBA2017 INTEGER NOT NULL DEFAULT 31, NBA2018 INTEGER NOT NULL DEFAULT 31, NBA2019 INTEGER NOT NULL "
    "DEFAULT 31, "
    "NBA2020 INTEGER NOT NULL DEFAULT 31, NBA2021 INTEGER NOT NULL DEFAULT 31, "
    "NBA_ID INTEGER NOT NULL DEFAULT -99, Position TEXT NOT NULL DEFAULT '', MPOS TEXT NOT NULL DEFAULT '', "
    "IPOS TEXT NOT NULL DEFAULT '', XPOS1 TEXT NOT NULL DEFAULT '', XPOS2 TEXT NOT NULL DEFAULT '', "
    "XPOS3 TEXT NOT NULL DEFAULT '', XPOS4 TEXT NOT NULL DEFAULT '', ShortPOS TEXT NOT NULL DEFAULT '', "
    "LeadPOS INTEGER NOT NULL DEFAULT 1, ValuePOS INTEGER NOT NULL DEFAULT 1, Age INTEGER NOT NULL DEFAULT "
    "26, "
    "DOB DATE, Status INTEGER NOT NULL DEFAULT 0, R12 INTEGER NOT NULL DEFAULT 0, LP INTEGER NOT NULL "
    "DEFAULT 0, "
    "NoImport INTEGER NOT NULL DEFAULT 0, System_Flags TEXT NOT NULL DEFAULT '', NOTES TEXT NOT NULL DEFAULT "
    "'', "
    "NEWS TEXT NOT NULL DEFAULT '', EXPERT TEXT NOT NULL DEFAULT '', ADP REAL NOT NULL DEFAULT 999.0, "
    "Rank1 REAL NOT NULL DEFAULT 0, Rank2 REAL NOT NULL DEFAULT 0, Rank3 REAL NOT NULL DEFAULT 0, "
    "Rank4 REAL NOT NULL DEFAULT 0, Rank5 REAL NOT NULL DEFAULT 0, Experience INTEGER NOT NULL DEFAULT -99, "
    "Height INTEGER NOT NULL DEFAULT 0, Weight INTEGER NOT NULL DEFAULT 0, Hand INTEGER NOT NULL DEFAULT 0, "
    "U4 REAL NOT NULL DEFAULT 0)";

// Holds only the column list, without table name or brackets, because Create_Tables wraps it once
// for each season. All season tables therefore have the same columns.
const char *const Season_Columns =
    "StatIndex INTEGER PRIMARY KEY, GP INTEGER NOT NULL DEFAULT 0, MINUTES INTEGER NOT NULL DEFAULT 0, "
    "MPG REAL NOT NULL DEFAULT 0, FGA INTEGER NOT NULL DEFAULT 0, FGM INTEGER NOT NULL DEFAULT 0, "
    "FGP REAL NOT NULL DEFAULT 0, FTA INTEGER NOT NULL DEFAULT 0, FTM INTEGER NOT NULL DEFAULT 0, "
    "FTP REAL NOT NULL DEFAULT 0, TPA INTEGER NOT NULL DEFAULT 0, TPM INTEGER NOT NULL DEFAULT 0, "
    "TPP REAL NOT NULL DEFAULT 0, PTS INTEGER NOT NULL DEFAULT 0, PPG REAL NOT NULL DEFAULT 0, "
    "REB INTEGER NOT NULL DEFAULT 0, DRB INTEGER NOT NULL DEFAULT 0, ORB INTEGER NOT NULL DEFAULT 0, "
    "RPG REAL NOT NULL DEFAULT 0, AST INTEGER NOT NULL DEFAULT 0, STL INTEGER NOT NULL DEFAULT 0, "
    "BLK INTEGER NOT NULL DEFAULT 0, TRN INTEGER NOT NULL DEFAULT 0, PF INTEGER NOT NULL DEFAULT 0, "
    "APG REAL NOT NULL DEFAULT 0, SPG REAL NOT NULL DEFAULT 0, BPG REAL NOT NULL DEFAULT 0, "
    "TPG REAL NOT NULL DEFAULT 0, FPG REAL NOT NULL DEFAULT 0, DBL2 INTEGER NOT NULL DEFAULT 0, "
    "TRP2 INTEGER NOT NULL DEFAULT 0, Value REAL NOT NULL DEFAULT 0, Inflated REAL NOT NULL DEFAULT 0, "
    "POINTS REAL NOT NULL DEFAULT 0, RAW REAL NOT NULL DEFAULT 0, VBD REAL NOT NULL DEFAULT 0, "
    "RANK INTEGER NOT NULL DEFAULT 999, MyFlag INTEGER NOT NULL DEFAULT 0";

namespace {

const QString Flag_Names_Table = QStringLiteral("System_Flag_Names");

// The columns Create_Tables gives each kind of table, read back from the
// tables it makes in memory, so that they never drift from the schema.
struct Schema_Columns {
    QStringList Players, Season, Flag_Names;
};

const Schema_Columns &Own_Columns()
{
    // Built on the first call and kept for the life of the program, so later checks do not create
    // the tables again.
    static const Schema_Columns columns = [] {
        // Any year would do: it is both first and last season, so exactly one season table is
        // made, and its columns stand for those of every season.
        constexpr int64_t season = 2000;
        Schema_Columns made;
        Db::Database scratch;
        // The in-memory database disappears with scratch when the lambda ends, so the column names
        // are copied out before that.
        if (scratch.Open(QStringLiteral(":memory:"), Db::Database::Mode::ReadWriteCreate) &&
            Succeeded(Create_Tables(scratch, season, season))) {
            made.Players = scratch.TableColumns(QStringLiteral("Players"));
            made.Season = scratch.TableColumns(Sql_Text::Season_Table(season));
            made.Flag_Names = scratch.TableColumns(Flag_Names_Table);
        }
        return made;
    }();
    return columns;
}

} // namespace

Outcome Create_Tables(Db::Database &db, int64_t firstSeason, int64_t lastSeason)
{
    // Either all tables appear or none do. The first failing statement ends the work, and a table
    // that already exists is such a failure, so this cannot be used to add seasons to a filled
    // database.
    return Outcome_Of(Db::In_Transaction(db, [&] {
        bool ok = db.Execute(QString::fromLatin1(Players_Schema));
        for (int64_t season = firstSeason; ok && season <= lastSeason; ++season)
            ok = db.Execute(QStringLiteral("CREATE TABLE ") + Sql_Text::Season_Table(season) +
                            QStringLiteral(" (") + QString::fromLatin1(Season_Columns) + QStringLiteral(")"));
        return ok && db.Execute(QStringLiteral("CREATE TABLE ") + Flag_Names_Table +
                                QStringLiteral(" (MyIndex INTEGER PRIMARY KEY, List TEXT)"));
    }));
}

QStringList Table_Names(int64_t firstSeason, int64_t lastSeason)
{
    QStringList names{QStringLiteral("Players")};
    // Both ends count: 2019 to 2021 gives three season tables, five names in all. The list has to
    // stay in step with Create_Tables, since Contents_Problem refuses a file that lacks one of
    // these names.
    for (int64_t season = firstSeason; season <= lastSeason; ++season)
        names << Sql_Text::Season_Table(season);
    return names << Flag_Names_Table;
}

QString File_Problem(const QString &path, int64_t firstSeason, int64_t lastSeason)
{
    // Only SQLITE_NOTADB gets wording of its own; other failures show their SQLite error number.
    const auto trouble = [](int code) {
        return code == SQLITE_NOTADB ? QStringLiteral("it is not an SQLite database")
                                     : QStringLiteral("it cannot be read as a database (SQLite error ") +
                                           QString::number(code) + QStringLiteral(")");
    };
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadWrite))
        return trouble(db.ErrorCode());
    // The first read shows a file that is no database.
    db.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    if (db.Error())
        return trouble(db.ErrorCode());
    // The argument 1 ends the check at the first fault found, which is enough here because only
    // the verdict "ok" is accepted and the fault itself is not shown.
    const QString verdict = db.Scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
    if (db.Error())
        return trouble(db.ErrorCode());
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("it is damaged");
    return Contents_Problem(db, firstSeason, lastSeason);
}

QString Contents_Problem(Db::Database &db, int64_t firstSeason, int64_t lastSeason)
{
    QStringList tables;
    Db::RecordSet rows = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (db.Error())
        return QStringLiteral("its tables cannot be read");
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        tables << rows.Text(0);
    for (const QString &table : Table_Names(firstSeason, lastSeason)) {
        // SQLite treats table names without regard to case, so a file with "players" passes too.
        // Tables are checked before columns, which lets a wrong kind of database be named as such.
        if (!tables.contains(table, Qt::CaseInsensitive))
            return QStringLiteral("it is not a player database (it has no table ") + table + QLatin1Char(')');
    }

    const Schema_Columns &own = Own_Columns();
    QString problem = League_Rows::Missing_Column(db, QStringLiteral("Players"), own.Players);
    // The loop condition stops at the first season with a problem, so one reason is reported and
    // not a list.
    for (int64_t season = firstSeason; problem.isEmpty() && season <= lastSeason; ++season)
        problem = League_Rows::Missing_Column(db, Sql_Text::Season_Table(season), own.Season);
    if (problem.isEmpty())
        problem = League_Rows::Missing_Column(db, Flag_Names_Table, own.Flag_Names);
    if (!problem.isEmpty())
        return problem;

    // The rows the load reads here, read by its own reader.
    try {
        // The settings are filled only to see whether the read succeeds and are dropped
        // afterwards. An exception from the reader becomes the reason returned, so a
        // std::exception does not leave this function from here.
        League_Controls::League_Settings shown;
        Setup_Module::Read_Player_Flag_Names(db, shown);
    } catch (const std::exception &error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace Player_Database
