#pragma once

#include "app/outcome.h"
#include "io/kvz_import.h"

#include <QtCore/QString>
#include <cstdint>

// Player records: a player is one Players row and one row in each of the five
// season tables bstats<Current_Year-4> .. bstats<Current_Year>; they are made
// and removed together, each creation and each deletion in one transaction.
namespace KVZ_Import {

// Building blocks: one INSERT each, returning the PlayerIndex made (or given),
// 0 when the database refused the row (nothing shown) or after "Error in
// KVZ_Import.<routine>". Used alone they leave a player without his season
// rows; the routines below run them inside one transaction.
//
// A blank player: the name, the NBA team index of the current season (31, a
// free agent, for the four earlier ones), the position code in Position and
// MPOS, LeadPOS and ValuePOS the code's digit (3 for a text that is no code),
// NBA_ID and Experience -99, Age 26, ADP 999.0, the rest empty or 0.
int64_t Add_Blank_Player(const QString &name, int64_t team, const QString &position);
// An all-zero row of the season table for the player.
int64_t Add_Blank_Stats(int64_t player, int64_t year);
// A player from an import row: as a blank player, with the name of cell 2,
// the team of cell 3 (a free agent when the code is unknown) and the
// position text of cell 4, whose ShortPOS is worked out; NBA_ID stays -99.
int64_t Add_Record_Player(const Import_Row &row);
// The season row of the player with the statistics of cells 5 to 32.
int64_t Add_Record_Stats(int64_t player, int64_t year, const Import_Row &row);

// Creates a blank player (positionIndex 1 to 5: PG, SG, SF, PF, CT; team 1 to
// 31) with an all-zero row for each of the five seasons. Done when all of it
// was stored; otherwise Failed and nothing is, after "DB Error in
// KVZ_Import.Add_New_Player" or "Error in KVZ_Import.Add_New_Player" (an index
// out of range).
Outcome Add_New_Player(const QString &name, int64_t team, int64_t positionIndex);

// Creates a player from an unmatched import row: the row's statistics for the
// current season, all-zero rows for the four earlier ones. Done when all of
// it was stored; otherwise Failed and nothing is, after "DB Error in
// KVZ_Import.Add_New_Imported_Player" or "Error in ...".
Outcome Add_New_Imported_Player(const Import_Row &row);

// Deletes a player with his five season rows and, when a league is loaded,
// his league flag, LP list and trade rows. A player on a roster of the loaded
// league is not deleted: the user is told why. The league file's rows are
// removed and committed first, then the player database's, so that an
// interruption between the two leaves both files valid and running it again
// completes it. Done when it was done (also for an index no player has);
// Failed after the one message ("DB Error in KVZ_Import.Delete_Player", the
// roster refusal or "Error in KVZ_Import.Delete_Player").
Outcome Delete_Player(int64_t player);

} // namespace KVZ_Import
