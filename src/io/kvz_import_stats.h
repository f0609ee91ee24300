#pragma once

#include "app/outcome.h"
#include "io/kvz_import.h"

#include <QtCore/QString>
#include <cstdint>
#include <vector>

// The statistics import: the projected statistics of the current season, read
// from the "Offense" workbook of a projection archive into the season table
// bstats<year>, each row matched to a player by name and NBA team.
namespace KVZ_Import {

// Zeroes the season's statistics and valuation columns of every player who is
// not kept out of imports (NoImport), and sets every player's ADP to 999.0,
// in one transaction (a part of the caller's when it has one open). Shows
// "DB Error in KVZ_Import.Clear_Stat_Projections" (or "Error in ...") and
// changes nothing when a statement fails: Failed; otherwise Done.
Outcome Clear_Stat_Projections(int64_t year);

struct Stats_Import {
    Outcome Result = Outcome::Failed;
    int Matched = 0;                   // rows written onto a player
    int Kept_Out = 0;                  // rows of players kept out of imports
    std::vector<Import_Row> Unmatched; // rows that matched no player, in the order read
};

// The whole statistics step: extracts the "Offense" workbook of the archive
// (a file name in the Projections folder, as Get_XLS_FolderItem takes it) and
// imports it with Import_Stats_Workbook. Not_Found, with the extraction's
// message if it showed one, when the archive yields no workbook.
Stats_Import Import_Stats(const QString &archiveFileName, const Progress &progress = {});

// Imports a statistics workbook into the current season. The workbook is read
// and checked first: an unknown file ending ("Unknown file extension!"), a
// file that does not load (the reader's message; the file is deleted) or a
// sheet wider than the layout (its message) changes nothing. Then, in one
// transaction, the season is cleared (Clear_Stat_Projections) and every row
// is matched and written: a matched player gets the row's statistics (unless
// he is kept out of imports); an unmatched row is returned for the user to
// resolve. Progress goes from 0 to 100 over the rows of each sheet. Any
// failure rolls the whole of it back ("DB Error in KVZ_Import.Import_Stats").
// After success the workbook file is deleted. Not_Found, silently, when the
// file does not exist.
Stats_Import Import_Stats_Workbook(const QString &workbookPath, const Progress &progress = {});

} // namespace KVZ_Import
