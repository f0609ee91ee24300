#pragma once

#include <QtCore/QString>
#include <cstdint>

namespace Db {
class Database;
}

// The database integrity report: counts in the player database (players, and
// players with statistics in each of the five seasons) and in the league file
// attached to the same connection (Settings rows, picks numbered first
// overall), with a warning line for a league table found in a damaged state.
// Reads only.
namespace Database_Integrity {

// The report's text; when any query fails, the one line saying the checks
// could not be made.
QString Report(Db::Database &db, int64_t currentYear);

} // namespace Database_Integrity
