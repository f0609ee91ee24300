#pragma once

// The driver's way through a season's valuation; not for use outside the engine.

#include "data/db/database.h"

#include <cstdint>
#include <optional>

namespace Value_Module::Detail {

// Values the season `year` by the open league's method in memory and writes
// it back where it changed, followed by the inflation factor, the inflated
// values and the ranks, with the figures and messages of the statement
// passes. Nothing when the season's rows cannot be read so (nothing is then
// written or shown); false after a write that failed and was reported. Runs
// inside the caller's unit.
std::optional<bool> Value_Season_In_Memory(Db::Database &db, int64_t year);

} // namespace Value_Module::Detail
