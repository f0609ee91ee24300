#pragma once

#include "app/outcome.h"
#include <QtCore/QString>
#include <cstdint>
#include <vector>

// The players kept out of projection imports: Players.NoImport is 1 for a
// player whose data the user has edited, so that imports leave him as he is.
// The import screen lists them and lets them go again.
namespace KVZ_Import {

struct Excluded_Player {
    int64_t PlayerIndex = 0;
    QString PlayerName;
    QString Team; // his NBA team of the current season (Team_Code)
};

// The players whose NoImport is 1, in name order. Empty, with nothing shown,
// when the query fails.
std::vector<Excluded_Player> Excluded_Players();

// Flips the player's NoImport (1 becomes 0, 0 becomes 1). Failed, with nothing
// shown and nothing changed, when the statement fails.
Outcome Flip_No_Import(int64_t player);

// Lets every player take part in imports again (NoImport 0 for all). Failed,
// with nothing shown and nothing changed, when the statement fails.
Outcome Reset_No_Import();

} // namespace KVZ_Import
