#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

// The tables of the player database, written once: the factory generator makes
// the shipped database with them and the tests make their small ones with
// them, so both always hold the columns the program reads.
namespace Player_Database {

// CREATE TABLE Players: every column with its default.
extern const char *const Players_Schema;
// The columns of a season's statistics table "bstats<year>"; all start at 0
// (RANK at 999).
extern const char *const Season_Columns;

// Creates Players, the statistics tables of the seasons first..last and
// System_Flag_Names on the connection, in one unit. Failed when any fails.
// Shows nothing.
Outcome Create_Tables(Db::Database &db, int64_t firstSeason, int64_t lastSeason);

// The tables Create_Tables makes for the seasons first..last.
QStringList Table_Names(int64_t firstSeason, int64_t lastSeason);

// Why the file at `path` cannot serve as the player database of the seasons
// first..last, as a clause ("it is damaged"): not an SQLite database, damaged
// (SQLite's quick check fails), or what Contents_Problem finds. Empty when it
// can. Opened for writing, so that SQLite recovers a file left by a crash
// before anything is read; nothing else is written. Shows nothing.
QString File_Problem(const QString &path, int64_t firstSeason, int64_t lastSeason);

// Why the player database open on `db` (its tables unqualified, nothing
// attached) cannot serve the league load of the seasons first..last, as a
// clause; empty when it can. The check a restore and the league load share:
// one of Table_Names missing ("it is not a player database (it has no table
// Players)"); a column that Create_Tables gives Players, a season's table or
// System_Flag_Names missing ("the column "LP" of the table Players is
// missing"); or a row the load reads that its own reader
// (Setup_Module::Read_Player_Flag_Names) cannot read, for the reason the load
// gives. Reads only.
QString Contents_Problem(Db::Database &db, int64_t firstSeason, int64_t lastSeason);

} // namespace Player_Database
