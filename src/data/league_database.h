#pragma once

#include "data/db/database.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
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

// The bytes SQLite adds to a database's name for the files it keeps beside
// it: "-journal", the longest of its endings ("-wal", "-shm").
constexpr qsizetype Journal_Name_Bytes = 8;
// The most bytes the program adds to a league's file name for a file named
// after it: the file an undone restore keeps beside a league changed since
// ("<name> (before restore XXXXXX).rsd", Restore_Journal), with SQLite's
// journal after it. A copy's " - Copy" and the short names a rename or a
// copy goes through are fewer.
constexpr qsizetype Derived_Name_Bytes = 24 + Journal_Name_Bytes;
// True when the file system holding `folder` can keep a file at `relative`
// (a path below `folder`, its parts split by "/"): every part within the
// longest name that file system takes (NAME_MAX), the last with `ending`
// bytes more; and the whole path, with `ending` and `reserve` bytes more,
// within PATH_MAX.
bool Fits_File_System(const QString &folder, const QString &relative, qsizetype ending,
                      qsizetype reserve = 0);

// The one rule for a league's name, wherever one is made (a new league, a
// rename, a copy, a conversion, a restore, and the backup that a restore
// must take): why `name` cannot name a league in the "Leagues" folder
// `folder`, told as the rest of a sentence about the name ("starts or ends
// with a blank"); empty when it can. Refused, in this order: a blank at its
// start or end; a colon at its start (Qt reads such a path as a resource);
// a name that cannot name a file in the folder (Is_Valid_League_File_Name);
// one too long for the file system to keep every file named after it
// (Derived_Name_Bytes more, measured in the file system's bytes); and one
// that differs only in letter case from a league file of the folder other
// than `self` (a file name in the folder: the league being renamed). A file
// of that league's own name, its ending in any letter case, is no concern of
// the rule: whether it may be replaced is the caller's to say.
QString League_Name_Problem(const QString &name, const QString &folder, const QString &self = QString());
QString League_Name_Problem(const QString &name);
// The rule for a name the user gives a league (a new league, a rename): at
// least two characters ("is too short", as the new-league wizard tells it),
// not the reserved name ("is reserved"), and League_Name_Problem. A restore
// brings leagues back as they were saved, under the file rule alone.
QString Given_League_Name_Problem(const QString &name, const QString &folder,
                                  const QString &self = QString());

// The league files of a "Leagues" folder, listed once, by their league names
// compared case-blind: for checking many names against one folder (a
// backup, a restore) without listing it again for each.
class League_Folder {
public:
    explicit League_Folder(const QString &folder);
    const QString &Path() const { return path_; }
    // The first entry (in name order) whose league name differs from `name`
    // only in letter case, other than `name`'s own files (its ending in any
    // letter case) and `self`; empty when there is none.
    QString Case_Twin(const QString &name, const QString &self = QString()) const;

private:
    QString path_;
    QHash<QString, QStringList> entries_; // by the case-folded league name
};
QString League_Name_Problem(const QString &name, const League_Folder &folder,
                            const QString &self = QString());

// True when another connection holds the database file open, a reader that
// has read it included: its exclusive lock cannot be taken. A connection of
// this process counts too, so a caller closes its own first. The check asks
// for the file's locks alone: it reads and writes nothing, and makes no file
// beside it.
bool League_File_In_Use(const QString &path);
// Why a league found in use is not changed: "The league "<name>" is in use by
// another program and cannot be <done>. Close that program, then try again."
QString In_Use_Refusal(const QString &name, const QString &done);

// Checks a league's file before it is attached. The file is opened for
// writing first, so that a file left by a crash is recovered by SQLite. It
// must be writable, not held by another program, and pass
// League_Contents_Trouble. Otherwise shows a message saying what is wrong and
// returns false: "League '<name>': <reason>. <advice>" for a file in use, not
// a league, damaged, read-only or holding a value out of range; for a table,
// row or column the load cannot read, the message the load's reading shows
// ("The league "<name>" cannot be loaded: <reason>."). Writes nothing but what
// the recovery of a crashed file writes.
bool Check_League_File(const QString &name, const QString &path);

// What is wrong with a league file, as Check_League_File, a restore and the
// league conversion tell it: the reason reads as the rest of a sentence about
// the league ("its settings name 31 teams; a league has 1 to 30 teams"), the
// advice is what a user loading it can do. Both empty when nothing is wrong.
struct League_Trouble {
    QString Reason;
    QString Advice;
    // True when the league load tells it as a league it cannot read ("The
    // league "<name>" cannot be loaded: <reason>.").
    bool Unreadable = false;
    explicit operator bool() const { return !Reason.isEmpty(); }
};
// The one deep check of a league file's contents, which Check_League_File
// (so the league load), a restore and the league conversion make on an open
// connection; a league passes only when the load would load it. In this
// order: the league tables are there and SQLite's quick check passes; every
// figure the load computes with lies in its range (counted categories, teams,
// slots per position and in all, the spread factor, the inflation lock, the
// bid options, the reserve and team budgets, the draft type, the target team
// and the valuation method; a figure stored as no number is left to the
// reading); the load's own readers (Read_League_Tables) read every
// row and column they read, strictly, into objects of the check's own; and
// every table carries every column the league schema (League_Tables) gives
// it. The category formulas, which need the player database's season table,
// are checked by the load and by Category_Formula_Problem. Reads only.
League_Trouble League_Contents_Trouble(Db::Database &db);
// The checks of Check_League_File on a file that is there, showing nothing:
// what is wrong with it, empty when it passes.
League_Trouble League_File_Problem(const QString &path);

// Replaces the shared connection with a fresh one on the player database and
// attaches the league's file as "LeagueDB" (the path bound, never spliced).
// Done when the connection is open with the league attached; a missing league
// file leaves the player database open alone, without a message (Not_Found). A
// player database that cannot be used shows the one message that says so and
// leaves the connection closed (Failed): one that the load cannot read
// (Player_Database::Contents_Problem, checked before anything is written to
// it) shows "The player database "<file>" cannot be used: <reason>."; a
// journal or cache setting it refuses is shown and the work goes on; an
// attachment that fails shows nothing (Failed); an unexpected failure shows
// "Error in Setup_Module.Setup_Databases" (Failed). While a failed restore
// holds the data folder (Restore_Journal::Held_Text) nothing is opened: its
// message is shown (Failed).
Outcome Setup_Databases(const QString &name);

} // namespace Setup_Module
