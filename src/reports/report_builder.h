#pragma once

#include "reports/bks_shorts.h"

#include <cstdint>
#include <memory>

namespace Db {
class Database;
}

namespace Reports {

// The report codes of the print settings.
enum Report_Code : int64_t { None = 0, Players = 1, Rosters = 3, Cheat_Sheet = 4, Trade = 5, Totals = 6 };

// A new document holding the pages of the report of that code, built by a
// new report object on the connection; a code that names no report gives an
// empty document. Failures while building pass to the caller.
std::shared_ptr<BKS_Shorts::Document> Build_Document(int64_t code, Db::Database &db);

} // namespace Reports
