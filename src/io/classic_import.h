#pragma once

#include "app/outcome.h"
#include "data/db/database.h"
#include "io/classic_source.h"

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>

// Importing a league of the program's classic version: its Access league
// file (".rdb") becomes a new league of this season with its positions,
// settings, contracts, NBA team pool, roster defaults, teams, categories and
// rosters. The classic files are only read. Like the conversion of last
// season's leagues, the new league is written under a temporary name and a
// failure leaves no file.
namespace Utility_Functions {

struct Classic_Import_Hooks {
    // Opens a classic file; the import reads the league file and, for the
    // rosters, the classic player database through it.
    std::function<std::unique_ptr<Classic_Files::Classic_Source>(const QString &path)> Open =
        Classic_Files::Open_Mdb;
    // The conversion page's progress bar, 0 to 100.
    std::function<void(int)> Progress = [](int) {};
};

// The league name of a classic file: its file name trimmed, less its last
// four characters (".rdb").
QString Classic_League_Name(const QString &file);

// Imports the classic league file: Done, or Failed after the one message. A
// failure of the classic file (it cannot be opened or read, a table or column
// is missing, its Settings table is empty, it names no teams) shows the
// failure's own text; the new league file's creation shows its own. A position
// number outside 0 to 12 is thrown on to the caller (std::out_of_range), who
// shows it. Either way nothing is left in the "Leagues" folder. The rosters are carried when the
// league's season is one the player database holds and the classic player
// database is there; `leftBehind`, when given, receives how many rostered
// players could not be carried.
Outcome Import_League_VB6(const QString &file, const Classic_Import_Hooks &hooks = {},
                          int64_t *leftBehind = nullptr);

// Carries the classic league's rostered players (`rosters`: its Rosters rows
// with a player, in overall order) into the new league's open picks, each
// found by his classic number in the classic player database, then by name
// and NBA team of that season in this season's player database. Runs in a
// unit of its own on `target`: a failure shows "Error in
// Utility_Functions.Convert_Rosters_VB6" and writes nothing. Returns how many
// rostered players were not carried, or -1 on failure.
int64_t Convert_Rosters_VB6(Classic_Files::Classic_Source &players, const QString &currentPlayerDatabase,
                            Classic_Files::Classic_Source &league, Classic_Files::Classic_Rows rosters,
                            Db::Database &target, int64_t year, const std::function<void(int)> &progress);

} // namespace Utility_Functions
