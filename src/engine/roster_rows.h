#pragma once

#include "app/outcome.h"
#include "data/db/database.h"
#include "engine/player_transfer_class.h"

#include <QtCore/QString>
#include <cstdint>

// Readers and writers of single rows of the league's pick table Rosters. A row
// is addressed by its overall pick number or by the player it holds; where a key
// matches several rows only the first (lowest MyRowID) is read or changed.
namespace DB_Functions {

// The writers below show their own message and return their outcome: "DB
// Error in DB_Functions.<routine>" when the statement fails, "Error in …" for
// a money figure that is no finite number (nothing is written then) or any
// other failure, and nothing for Not_Found (no pick of that number or player).
// A negative salary is refused with Negative_Salary_Text and nothing is written:
// below zero the program's salaries mean "none given", never an amount.
extern const QString Negative_Salary_Text; // "A salary cannot be negative."
// Shows Negative_Salary_Text and answers true when the salary is below zero.
bool Refuse_Negative_Salary(double salary);

// Writes Player_Info(0) into the pick whose Overall is Player_Info(0).Overall,
// on the given connection. A negative Pick is first replaced by the next entry
// number of the draft.
Outcome Add_To_Roster_Table(Db::Database &database);
// Writes the player columns into the first pick numbered `overall`.
Outcome Change_Roster_File(int64_t playerIndex, int64_t slot, int64_t keeper, int64_t contract, int64_t pick,
                           float salary, float inflation, float actualValue, int64_t flag, int64_t overall);
// Undraft: empties the pick that holds the player; its roster flag stays.
// Shows "DB Error in …" itself when the pick cannot be emptied.
Outcome Delete_Player_Roster_File(int64_t playerIndex);
// Reads the pick that holds the player into Player_Info(which); player 0 empties the record.
void Get_Rosters_Info_Index(int64_t which, int64_t playerIndex);
// Writes Player_Info(which) into the first pick numbered `overall`, with the
// given slot and status.
Outcome Roster_Update_Player_Record(int64_t which, int64_t slot, int64_t keeper, int64_t overall);
// Sets one of the columns "Keeper", "Flag", "Salary" or "Contract" of the player's
// pick to the number the text begins with (0 when it begins with none). Shows
// "DB Error in …" itself when the column is not one of the four or the write
// fails; Not_Found when the player holds no pick.
Outcome Roster_Update_Table(int64_t playerIndex, const QString &column, const QString &value);

// The thirteen pick fields of a transfer record (Index from Player_Index and
// Roto_Team from Owner, then Contract, Keeper, Salary, Slot, Original,
// Overall, Round, Pick, ActualValue, Flag, Inflation): copied from the record
// set's current Rosters row, or all set to 0. Position, Name and Skip are left
// as they are.
void Read_Pick_Row(const Db::RecordSet &rs, PlayerTransferClass &record);
void Clear_Pick_Fields(PlayerTransferClass &record);

// The forms the engine composes into its own transactions: they show nothing
// and tell the caller what happened. A record whose money figures are not all
// finite is not written (Failed).
Outcome Write_Transfer_Record(Db::Database &database, PlayerTransferClass &record);
Outcome Empty_Player_Pick(Db::Database &database, int64_t playerIndex);
// Writes the record's player, contract, pick number, money figures and flag,
// with this slot and roster status, into the first pick numbered `overall`,
// and clears its skip mark. A record with Index 0 empties the pick.
Outcome Write_Player_Columns(Db::Database &database, const PlayerTransferClass &record, int64_t slot,
                             int64_t keeper, int64_t overall);

} // namespace DB_Functions

namespace Global_Module {

// Empties Player_Info(index) for its next use; Name, Flag and Skip keep their values.
void Clear_Player_Info(int64_t index);

} // namespace Global_Module
