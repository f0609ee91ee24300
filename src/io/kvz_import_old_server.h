#pragma once

#include "app/outcome.h"
#include "io/backup_module.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// The older projections account, reached through the background transfer's
// client (GenericCURL) instead of the projections server's. Its folder's
// address ("ftp://host/folder", a port after the host when not 21), user name
// and password are the program settings Old_Projections_Server,
// Old_Projections_User and Old_Projections_Password. No command of the program
// uses it.
namespace KVZ_Import {

struct Old_Server_Limits {
    long Connect_Seconds = 10;
    long Total_Seconds = 60; // a download's whole transfer
    long Stall_Seconds = 30;
};

// The message of a failed transfer: "FTP Error: " followed by " Login Denied"
// (67), " Remote File Not Found" (78) or the code's digits.
QString FTP_Error_Text(int code);

// The names of a bare listing, one a line (lines may end in any way), in its
// order, leaving out "", ".", ".." and ".htaccess" (any case).
QStringList Listing_Names(const QByteArray &listing);

// The names in the account's folder (Listing_Names of its listing). Nothing,
// after the FTP error message has been shown, when the listing failed.
std::optional<QStringList> Old_Projections_Dir(const Old_Server_Limits &limits = {});

// Starts downloading the account's file `name` into `target` as the background
// transfer (Backup_Module) and returns at once; `finished` hears how it ended.
// Done when it started; Failed, starting nothing, after "Failed to create Local File, contact Tech
// Support" (the target cannot be written, or the name is no plain file name)
// or when another background transfer still runs ("Another transfer is still
// running.").
Outcome Old_Projections_Download(const QString &target, const QString &name,
                                 Backup_Module::Transfer_Finished finished,
                                 const Old_Server_Limits &limits = {});

} // namespace KVZ_Import
