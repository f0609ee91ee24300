#pragma once

#include "app/outcome.h"
#include "io/zip_reader.h"
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>

class Zip_Writer;

// The season's backup archives: zip files in the "Backup" folder named
// "<year>__MM-DD-YY__hh.mm.ss__<A|U|C>.zip" (31 characters), each holding the
// player database as "Database/<name>" and the "Leagues" tree under
// "Leagues/". An SQLite file is packed from a snapshot that SQLite's backup
// API takes, so a database in use goes in as committed, never half written.
namespace Backup_Module {

// The archive name for a kind (0 "A", 1 "U", 2 "C") made at `at`.
QString Archive_Name(int64_t year, const QDateTime &at, int64_t kind);
// The date and time an archive name carries; invalid when the name does not
// follow the layout (any season year, kind letter A, U or C in any case).
QDateTime Archive_Time(const QString &name);
// The archive name of a backup list row: date, time and "Auto", "User" or
// "Cloud"; empty for any other type or a date or time of the wrong layout.
QString Archive_Name_Of_Row(const QString &date, const QString &time, const QString &type);

// Backup_User_Data at a given moment (the automatic backup's trim included).
// A data folder whose backup its restore would refuse (a file's name, size
// or count), or that holds a file reached through a link leading out of the
// data folder, is not backed up: "This backup cannot be made: <reason>\n\n
// Nothing was written." names the file and the reason; nothing is written.
// While a failed restore holds the data folder (Restore_Journal::Held_Text)
// no backup of any kind is written: the hold's message is shown.
QString Backup_User_Data_At(int64_t kind, const QDateTime &at);
// Adds one file as prefix + its name: Done, or Failed after "Error in
// Backup_Module.ZipFile" for a missing file or one that cannot be read or
// added (nothing of it is added).
Outcome ZipFile(Zip_Writer &archive, const QString &file, const QString &prefix);
// Adds a folder's tree under prefix + its name + "/". SQLite's own journal
// files (-wal, -shm, -journal) are left out: the snapshot holds their data.
// A file that cannot be added shows its ZipFile message and the rest still
// goes in; Failed then, or after "Error in Backup_Module.ZipFolder" when the
// folder is not there. Done when everything was added.
Outcome ZipFolder(Zip_Writer &archive, const QString &folder, const QString &prefix);
// Deletes automatic archives, oldest first by the date and time in their
// names, until `keep` remain. Files whose names do not follow the layout are
// never touched. A file that cannot be deleted stays, silently; Failed only
// after "Error in Backup_Module.Trim_Backup_Folder".
Outcome Trim_Backup_Folder(int64_t keep);
// Sorts archive names oldest first by the date and time they carry (then by name).
void Sort_By_Archive_Time(QStringList &names);

// The support bundle "Support_<number>.zip" in "Scratch"; empty when none was
// made, after "Error in Backup_Module.Backup_Support_Data".
QString Backup_Support_Data(int64_t number);

// Unpacks the archive's "Database/<player database>" and "Leagues/..." entries
// over `destination`, all or nothing. Before anything is unpacked the
// archive's directory is checked: its number of entries and their sizes
// against the limits, every name inside the folder and short enough for the
// file system, a league's name as a new league could have it
// (Setup_Module::League_Name_Problem: no blank at its start or end, not one
// that differs only in letter case from another of the archive or of the
// data folder's "Leagues" folder),
// no file named twice, no file where a folder must go nor a folder where a
// file must go (in the archive or in the destination), the free space, and
// every target folder on the data folder's file system. Everything is then
// unpacked into a scratch folder, flushed to the disk and checked (sizes,
// checksums; the player database and each league file as the program checks
// them before use). A database the restore would replace that another
// program holds open is refused. Only then are the files replaced, under a
// journal (Restore_Journal): each first moved aside with its stale -wal, -shm
// and -journal files (a league's file under its ending in other letter case
// too: "Mine.rsd" for "Mine.RSD", so the league keeps one file), then the
// new file moved in; a failure moves every one
// back, and a restore stopped at any moment is completed or undone whole at
// the next start. A refusal names the entry or file and the reason, and
// changes nothing. The caller closes every connection to the files first.
// `progress` hears the percentage done as the work goes on. A failure whose
// undo cannot put every file back keeps them in the scratch folder for the
// next start and holds the data folder (Restore_Journal::Hold_Data): the
// shared connection is closed and stays so until the program starts again.
// Refused while the data folder is held. Done when restored; Failed after
// the one message.
Outcome Restore_User_Data(const QString &archive, const QString &destination,
                          const Unpack_Limits &limits = {}, const std::function<void(int)> &progress = {});
// The checks of Restore_User_Data that need nothing unpacked (the archive is
// there, its directory, its names and sizes, the free space, the folders'
// file systems): true when they pass; otherwise false after the same refusal.
// So a restore that is refused from its directory is refused before the
// league in use is closed for it. Refused while the data folder is held
// (Restore_Journal::Held_Text). With `filesClosed`, once the caller has closed
// its own connections, a database the restore would replace that another
// program holds open is refused too, before anything is unpacked. Changes
// nothing.
bool Restore_Can_Start(const QString &archive, const QString &destination, const Unpack_Limits &limits = {},
                       bool filesClosed = false);

// Fills the "Archive" folder with copies of the player database and of every
// item of "Leagues": built in a folder beside it, then swapped in, so a
// failure leaves the former archive whole. Done, or Failed after the one
// message ("Error in Backup_Module.Archive_Draft").
Outcome Archive_Draft();
// Empties a folder tree (and deletes the folder when deleteItself); 0, or the
// error code of the first deletion that failed.
int64_t Delete_Entire_Folder(const QString &folder, bool keepGoing, bool deleteItself);

// Writes a consistent copy of an SQLite database to `to` through the backup
// API, even while another connection writes it. Done, or Failed (nothing is
// left at `to`); shows nothing.
Outcome Snapshot_Database(const QString &from, const QString &to);
// True when the file starts with SQLite's header.
bool Is_Sqlite_File(const QString &path);

} // namespace Backup_Module
