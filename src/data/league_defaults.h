#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>

// The rows a new league file starts with, made from the new-league answers in
// Variables_Module::New_League and the reference arrays.
namespace Setup_Module {

// The money options a new league's Settings row starts with.
struct New_League_Money_Flags {
    int64_t Increment = 7; // Bid_Increment_Flag and Bid_Minimum_Flag
    int64_t Dollars = 1;   // Bid_Display_Dollars_Flag
    int64_t Cents = 0;     // Bid_Display_Cents_Flag
    int64_t Scarcity = 1;  // Position_Scarcity_Flag
};
New_League_Money_Flags Money_Flags_For(double teamBudget, int64_t valuationMethod, int64_t draftType);

// Fills the freshly created tables of a new league file on its own connection:
// the pick rows, the Settings row, the categories, then the other ten tables,
// each group in its own transaction. A failed group is rolled back and shown
// ("Error setting up <group> Table, ..." or "Database Error in
// Setup_Module.Initialize_League_Database"); the later groups still run. Done
// when every group was committed; an unexpected failure shows "Error in
// Setup_Module.Initialize_League_Database" (Failed).
Outcome Initialize_League_Database(const QString &leagueName, Db::Database &db);

// Inserts the 46 category rows; opens no transaction. Done when every insert
// worked; Failed at once when a reference array is short. Shows nothing.
Outcome Setup_Categories_Table(Db::Database &db);

} // namespace Setup_Module
