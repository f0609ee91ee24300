#pragma once

#include "app/outcome.h"
#include <QtCore/QString>
#include <cstdint>
#include <functional>

class Spreadsheet_Book;

// The spreadsheet exports of the tools screen's Export page. Each builds one
// book with one sheet from one query on the shared connection and saves it in
// `folder` as ".xlsx" (xlsx true) or ".xls". Each reports its own outcome
// through the message service: "DB Error" when the query fails, "Failed to
// create file." with the writer's reason when the save fails, "Error in
// Utility_Functions.<routine>" on any other failure; in all three cases no
// file is left. Done when the file was saved, after a notice naming it;
// Failed after the one message.
//
// A file named after the league is written only when the name stays inside
// `folder`; a league name that would lead elsewhere is refused as a failed
// save.
namespace Utility_Functions {

// The draft pool in five position lists with inflated values.
Outcome Export_Excel_Cheat(int64_t year, bool xlsx, bool keepers, const QString &folder);
// Purchases in order of purchase (auction, fixed salary) or every pick in overall order.
Outcome Export_Excel_Draft_Log(int64_t year, bool xlsx, const QString &folder);
// Every team's roster side by side, one row per roster slot.
Outcome Export_Excel_Rosters(int64_t year, bool xlsx, const QString &folder);
// Every player in the layout the transactions import reads back.
Outcome Export_Excel_Transactions(int64_t year, bool xlsx, const QString &folder);
// The player editor's filtered pool with its statistics and values.
Outcome Export_Excel_Players(int64_t year, bool xlsx, bool keepers, const QString &folder);
// Every player's notes, for the notes import.
Outcome Export_Excel_Notes(int64_t year, bool xlsx, const QString &folder);

// The file of an export inside `folder`: `name` followed by the book's
// extension. Empty when the name would leave the folder (a separator, or a
// name that is "." or "..").
QString Export_File_Path(const QString &folder, const QString &name, bool xlsx);

// The trade screen's comparison of the proposed trade between the league's two
// trade teams, saved as the league's name and " Trade", then opened with the
// file's default application. A trade without players gives a book without
// rows; a comparison that fails shows "Error in
// Utility_Functions.Export_Trade_Total" and saves and opens nothing.
Outcome Export_Excel_Trade(int64_t year, bool xlsx, const QString &folder);
// Adds the trade's fonts and formats to the book and writes the comparison
// into the sheet: Done (a book without rows when no trade is proposed), or
// Failed after "Error in Utility_Functions.Export_Trade_Total".
Outcome Export_Trade_Total(Spreadsheet_Book &book, int sheet);
// What opens the saved trade book; tests put their own in its place.
using Trade_Opener = std::function<void(const QString &path)>;
Trade_Opener &Open_Saved_Trade();

// Saves a finished book as `name` and the book's extension in `folder`, with
// the frame's message on failure ("Failed to create file." and the reason):
// Done after the notice naming the file written, or Failed after that message.
Outcome Save_Export(Spreadsheet_Book &book, const QString &folder, const QString &name);

} // namespace Utility_Functions
