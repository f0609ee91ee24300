#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <optional>

// The league files of the "Leagues" folder and the one shared connection: the
// player database with the open league's file attached as "LeagueDB".
namespace Setup_Module {

extern const QString League_Schema;        // "LeagueDB"
extern const QString League_File_Suffix;   // ".rsd"
extern const QString Reserved_League_Name; // compared case-blind
// The queries by which the load, its check and the conversion read a league's
// settings (its first row counts) and roster positions (its first twelve), so
// that all three read the same rows in the same order.
extern const QString Settings_Query;
extern const QString Positions_Query;

// The shared connection, the one way to it: throws std::runtime_error while
// there is none or it is not open, which the calling routine reports under its
// own name.
Db::Database &Shared_Connection();

// True when the name can name a file directly inside the "Leagues" folder: not
// empty, no path separator or control character, and not "." or "..".
bool Is_Valid_League_File_Name(const QString &name);
// The league name of a folder entry: the name trimmed at both ends, without
// its ".rsd" ending (any letter case); empty when the entry is no league file.
QString League_Name_Of_File(const QString &fileName);
// The file of a league: <Leagues>/<name>.rsd when that file exists; else the
// entry of the "Leagues" folder whose league name is the name, then one whose
// league name matches case-blind (its real name on disk); otherwise
// <Leagues>/<name>.rsd. Empty when the name cannot name a file inside that
// folder.
QString League_File_Path(const QString &name);
// True when a league file of that name (case-blind) lies in the "Leagues" folder.
bool League_File_Exists(const QString &name);

// True when another connection holds a write lock on the database file: a
// write transaction cannot begin.
bool League_File_In_Use(const QString &path);

// Checks a league's file before it is attached. The file is opened for
// writing first, so that a file left by a crash is recovered by SQLite. It
// must be writable, not held by another program, an SQLite database holding
// the seventeen league tables that passes SQLite's quick check, count at most
// 16 categories, 1 to 30 teams and at most 93 slots a team. Otherwise shows a
// message saying what is wrong (in use, not a league, damaged, read-only, a
// value out of range) and returns false. Writes nothing but what the recovery
// of a crashed file writes.
bool Check_League_File(const QString &name, const QString &path);

// What is wrong with a league file, as Check_League_File and the league
// conversion tell it: the reason reads as the rest of a sentence about the
// league ("its settings name 31 teams; a league has 1 to 30 teams"), the advice
// is what a user loading it can do. Both empty when nothing is wrong.
struct League_Trouble {
    QString Reason;
    QString Advice;
    explicit operator bool() const { return !Reason.isEmpty(); }
};
// The checks of a league file's contents that Check_League_File makes on an
// open connection: the league tables are there, SQLite's quick check passes,
// and every figure the load computes with lies in its range (counted
// categories, teams, slots per position and in all, the spread factor, the
// inflation lock, the bid options, the reserve and team budgets). A figure
// stored as no number is left to the load's strict reading. Reads only.
League_Trouble League_Contents_Trouble(Db::Database &db);
// The checks of Check_League_File on a file that is there, showing nothing:
// what is wrong with it, empty when it passes.
League_Trouble League_File_Problem(const QString &path);

// Replaces the shared connection with a fresh one on the player database and
// attaches the league's file as "LeagueDB" (the path bound, never spliced).
// Done when the connection is open with the league attached; a missing league
// file leaves the player database open alone, without a message (Not_Found). A
// player database that cannot be used shows the one message that says so
// (Failed); a journal or cache setting it refuses is shown and the work goes
// on; an attachment that fails shows nothing (Failed); an unexpected failure
// shows "Error in Setup_Module.Setup_Databases" (Failed).
Outcome Setup_Databases(const QString &name);

} // namespace Setup_Module
