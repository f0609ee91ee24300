#pragma once

#include "app/outcome.h"
#include "io/kvz_import.h"

#include <QtCore/QString>

// The transactions and news import: each player's NBA team of the current
// season, status, NBA identifier, twelve-man flag, ADP and news, from the
// "Transactions" workbook of a projection archive. Rows update existing
// players only.
namespace KVZ_Import {

struct Transactions_Import {
    Outcome Result = Outcome::Failed;
    int Updated = 0; // rows written onto a player
    int Skipped = 0; // rows that matched no player, or whose team is no team index 1 to 31
};

// The whole step: extracts the "Transactions" workbook of the archive (a file
// name in the Projections folder) and imports it with
// Import_Transactions_Workbook.
Transactions_Import Import_Transactions(const QString &archiveFileName, const Progress &progress = {});

// Imports a transactions workbook (every sheet; after the header row: name,
// team index, status, NBA identifier, -, twelve-man flag, ADP, news; numbers
// in the C locale). "Transactions not posted after Camp" (Not_Found) when the
// file does not exist; a workbook that is refused (unknown ending, does not
// load, wider than eight columns) changes nothing. A row finds its player by
// its NBA identifier when it has one, otherwise (or when no player holds the
// identifier yet) by name and current team among the players without an
// identifier; the team, status, identifier (when the row has one), R12, ADP
// and news are written. All rows in one transaction, rolled back on any
// failure ("DB Error in KVZ_Import.Import_Transactions"); the workbook file
// is deleted after success.
Transactions_Import Import_Transactions_Workbook(const QString &workbookPath, const Progress &progress = {});

} // namespace KVZ_Import
