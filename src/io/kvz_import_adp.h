#pragma once

#include "app/outcome.h"
#include "io/kvz_import.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

// The ADP import: every player's average draft position from an ADP
// spreadsheet (first sheet: name as "Surname, Given", NBA team code, ADP),
// with a report of the rows that matched no player.
namespace KVZ_Import {

// The report's file name; it is written to the user's desktop.
extern const QString Adp_Report_Name; // "ADP_Players_Not_Found.txt"

// The key under which the ADP import compares names, applied alike to the
// spreadsheet's names and the stored ones: blanks around the name dropped, the
// first ", " made "," and the first " Jr." (any case) removed, then
// Get_Search_Name.
QString Adp_Search_Name(const QString &name);

struct Adp_Import {
    Outcome Result = Outcome::Failed;
    int Found = 0;       // rows that matched a player
    QStringList Missed;  // a report line for each row that matched none
    QString Report_Path; // the report written; empty when it could not be
};

// Reads the ADP workbook first: a missing file changes nothing and shows
// nothing (Not_Found); an unknown ending ("Unknown file extension!") or a
// workbook that does not load (the reader's message) changes nothing. Then,
// when `write` is true, every player's ADP becomes 999.0 and each matched
// player (same name key, same NBA team in `year`, a free agent for an unknown
// code) gets the row's ADP, read in the C locale (0 for an empty cell), all in
// one transaction rolled back on any failure ("DB Error in
// KVZ_Import.Import_NFBC_ADP"). With `write` false nothing is stored: the rows
// are only matched and reported. The report "NOT FOUND:  <name>  <team>" a
// line, two empty lines and "PLAYERS UPDATED: <count>" then replaces
// Adp_Report_Name in `reportFolder` (Export_Support::Desktop_Folder() when
// empty); a report
// that cannot be written is told, and the import stays.
Adp_Import Import_NFBC_ADP(const QString &file, int64_t year, bool write,
                           const QString &reportFolder = QString());

} // namespace KVZ_Import
