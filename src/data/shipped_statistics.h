#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// The current season's statistics table starts as a copy of the prior season's
// until the user imports the season's projections and statistics.
namespace Setup_Module {

// The sentinel of the shipped copy: the current-season row with this StatIndex
// holds this FGA in the factory player database (the prior season's scoring
// leader). The factory generator refuses to write a database that does not
// hold this pair, so the two always describe the shipped file.
constexpr int64_t Shipped_Sentinel_StatIndex = 309;
constexpr int64_t Shipped_Sentinel_FGA = 1514;

// The notice shown at a league load while the current season holds the copy.
QString Imported_Status_Notice(int64_t currentYear);

// Shows the notice when the current season's sentinel row still holds the
// shipped value; a missing table or row shows nothing. Only reads; an
// unexpected failure shows "Error in Setup_Module.Check_Imported_Status".
void Check_Imported_Status();

} // namespace Setup_Module

namespace Service_Module {

// The counting statistics, percentages, per-game figures and valuation results
// that the copy carries from the prior season to the current one.
extern const char *const Shipped_Integer_Columns[18];
extern const char *const Shipped_Real_Columns[16];

// Copies those columns of the prior season's rows into the current season's
// rows with the same StatIndex, in one transaction. Rows without a partner keep
// their figures; nothing is inserted or deleted. Shows "DB Error in
// Service_Module.Setup_Shipping_Database" when it is not kept, or "Error in
// Service_Module.Setup_Shipping_Database" for an unexpected failure (Failed).
Outcome Setup_Shipping_Database();

} // namespace Service_Module
