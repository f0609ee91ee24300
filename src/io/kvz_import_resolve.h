#pragma once

#include "app/outcome.h"
#include "io/kvz_import.h"

#include <QtCore/QString>
#include <cstdint>
#include <vector>

// Resolving the rows of a statistics import that matched no player: the list
// of existing players whose names resemble a row, and writing a row onto the
// player the user chose. Adding a row as a new player is
// Add_New_Imported_Player (kvz_import_players.h).
namespace KVZ_Import {

// The short name (City_Short) of an NBA team index ("ATL", "FA" for 31);
// empty for an index that names no team.
QString Team_Code(int64_t team);

// One player offered for resolving a row.
struct Candidate {
    int64_t PlayerIndex = 0;
    QString PlayerName;
    QString Team; // the code of his NBA team of the current season ("ATL", "FA")
};

// The players whose names begin with the name's surname (its text before the
// first comma, the whole name when it has none) or with that surname without
// its first blank, in name order; when they are fewer than three, followed by
// the players whose names begin with the name's first three characters, in
// name order. Letters A to Z are compared without regard to case, and the name
// is matched literally (bound, wildcards escaped). With showAll every player
// is listed. A query the database refuses adds nobody; a failure shows "Error
// in KVZ_Import.Fill_Resolve_Grid" and returns the players found so far.
std::vector<Candidate> Resolve_Candidates(const QString &name, bool showAll);

// The candidates for an import row: Resolve_Candidates of its name, trimmed.
std::vector<Candidate> Select_Import_Player(const Import_Row &row, bool showAll);

// Writes an import row onto the player: his NBA identifier (cell 1; a row
// without one, 0 or less, keeps his) and team of the current season (cell 3, a free agent when the code is
// unknown), and his season statistics (cells 5 to 32) with DBL2 and TRP2 0, in one transaction; a player
// without a row for the season gets one. His name, age, ADP, NoImport and valuation columns stay. Not_Found,
// silently, when no player has that index; Failed after "DB Error in KVZ_Import.Resolve_Import_Stats"
// (nothing changed) or "Error in ...".
Outcome Resolve_Import_Stats(const Import_Row &row, int64_t playerIndex);

} // namespace KVZ_Import
