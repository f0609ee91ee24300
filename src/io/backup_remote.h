#pragma once

#include "app/outcome.h"
#include "io/my_ftp2.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Copies of the backup archives on the remote backup server, in the user's
// folder "/<year>/<email>_<PIN>", and the support bundles in
// "/<year>/Tech_Support". The server's address and login are settings
// (Program_Settings.Backup_Server, Backup_User, Backup_Password); without them
// no connection is tried and the user is told so. Each operation (a Send with
// its trim, a Receive, a deletion, a support bundle) runs over one connection
// within one deadline, and each of its requests within the smaller of its own
// and what is left of the operation's (Remote_Limits). A request stopped so is
// reported in place of the operation's other message: "The backup server was
// too slow: <the operation> did not end in time and was stopped.", "... moved
// less than 32 KB a second and was stopped." or "The backup server did not
// answer in time: <the operation> was stopped.", each with "  Please try again
// later."; one the server refused SIZE for as "The backup server refused to
// tell the size of a file (SIZE), so <the operation> could not be checked and
// was given up.".
namespace Backup_Module {

// What the connections raise while a file moves (0 to 100); set by the screen
// that shows it.
extern std::function<void(int)> Percent_Display;
// The timeouts and deadlines of every backup connection.
extern MyFtp2::Timeouts Remote_Limits;

// What one Receive fetches at most. A trim keeps eleven remote copies, and a
// backup unpacks to at most 256 MB (Unpack_Limits, which its writer keeps
// to): packed, with its zip records, it stays below that and 1 KB an entry.
struct Receive_Bounds {
    int Files = 11;
    int64_t Bytes = (int64_t(256) << 20) + 5000 * 1024;
};
extern Receive_Bounds Receive_Limits;

// A connected, logged-in client, or none after a message ("FTP Connection
// Error # ", "FTP Login Error # " with the reason, or the missing account).
std::unique_ptr<MyFtp2> Get_FTP_Data_Connection();
// 0 the folder existed, 21 it was created, -1 it could not be made or entered.
// Shows nothing but "Error in Backup_Module.Create_Cloud_Folder_Chilkat" for
// a failure that escapes it.
int64_t Create_Cloud_Folder_Chilkat(MyFtp2 &ftp, const QString &path);
// 0 stored whole, 6 the transfer failed, -1 the folder could not be entered.
// Shows nothing but "Error in Backup_Module.Cloud_Upload_File_Chilkat" for a
// failure that escapes it.
int64_t Cloud_Upload_File_Chilkat(MyFtp2 &ftp, const QString &path, const QString &file);
// Fetches a remote file (absolute, or relative to the current folder), of at
// most `mostBytes` when not negative; the local file is replaced only by a
// whole download. Done when it arrived; Failed silently, or after "Error in
// Backup_Module.Download_Cloud_File_Chilkat".
Outcome Download_Cloud_File_Chilkat(MyFtp2 &ftp, const QString &remoteName, const QString &file,
                                    int64_t mostBytes = -1);
// The folder's names as the server lists them, without names beginning with
// "."; nothing when the folder cannot be entered or listed (after the message
// when the server was too slow).
std::optional<QStringList> Get_Cloud_Dir_Listing_Chilkat(MyFtp2 &ftp, const QString &path);
// Deletes one file over a connection of its own: Done, or Failed (after the
// connection's message when there is none, or when the server was too slow;
// otherwise silently).
Outcome Delete_Cloud_File_Chilkat(const QString &path, const QString &name);
// Leaves at most eleven remote copies in the folder, oldest by the date and
// time in their names: the five oldest and the six newest stay. The ones that
// go are deleted on the server, over `ftp`, and then in "Backup"; one trim
// deletes at most twenty, the next oldest after the five. Only names of remote
// copies (kind letter C) count: automatic and user archives the folder may
// list are neither counted nor deleted, there or here.
// Failed, silently, when the folder cannot be listed, or after "Error in
// Backup_Module.Trim_Cloud_Backups_Chilkat" or the server's being too slow;
// an archive that cannot be deleted otherwise stays and the trim goes on.
Outcome Trim_Cloud_Backups_Chilkat(MyFtp2 &ftp, const QString &path);
// Makes the local remote-copy archives match the user's folder: fetches the
// ones missing here, newest first, and deletes the local ones the server no
// longer holds. Names of any other kind are neither fetched nor deleted.
// A failed listing changes nothing; a download the server stopped (too slow,
// silent, refusing SIZE) ends the downloads, and so do the bounds of one
// Receive (Receive_Limits), with "One Receive fetches at most <11 backups |
// 260 MB of backups>: <n> were fetched, and <m> more are on the server.
// Press Receive again to fetch them."; a file over the download limit is
// named with Curl_Support::Over_Limit_Text. Done when the listing and every
// download succeeded; Failed after one of these messages, the connection's or
// "Error in Backup_Module.Sync_To_Cloud_Chilkat", or silently when a listing
// or a download failed otherwise.
Outcome Sync_To_Cloud_Chilkat();

// "/<year>/<email>_<PIN>".
QString User_Folder();
// True when Email and Pin can name a remote folder; otherwise shows
// `missingMessage` (either is empty) or says which one is not valid.
bool Account_Ready(const QString &missingMessage);

// The backup page's Send: a remote-copy archive uploaded into the user's
// folder, then the folder trimmed (not after an upload the server was too
// slow for). `status` gets the texts to show. Done only when the archive is on
// the server whole; otherwise Failed after the one message (the account's,
// the connection's, or, after a failed upload, that the archive is kept in
// "Backup" as a user backup, with the server's being too slow when it was).
Outcome Send_Remote_Copy(const std::function<void(const QString &)> &status);
// The service page's Send Data: the code to show ("0000" without a
// connection), or empty when no bundle reached the server (after a message).
QString Send_Support_Data();
// The service page's Get Data: fetches the bundle of a four-digit code into
// "Backup" under a user-backup name. Done when it arrived; Failed after the
// one message (the code's form, the connection's, or that it could not be fetched).
Outcome Get_Support_Data(const QString &code);
// The local name Get Data stores the bundle of a code under.
QString Support_Backup_Name(const QString &code);

} // namespace Backup_Module
