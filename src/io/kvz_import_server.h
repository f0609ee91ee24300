#pragma once

#include "app/outcome.h"
#include "io/my_ftp2.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

// The projections server: an FTP account whose start directory holds the
// projection archives. Its address ("host" or "host:port", port 21 when none;
// "ftp://" in front is allowed), user name and password are the program
// settings Projections_Server, Projections_User and Projections_Password; the
// last two are secrets and are never shown. Each routine opens its own
// connection and lets it go.
namespace KVZ_Import {

// A connected, logged-in client for the projections account, or none after
// "FTP Connection Error # <code>" or "FTP Login Error # <code>" has been shown
// (the code is libcurl's).
std::unique_ptr<MyFtp2> Get_FTP_Proj_Connection(const MyFtp2::Timeouts &limits = {});

// Appends the server's file names to `names`, leaving out names that begin with
// "." and any name that is not a plain file name (Is_Plain_File_Name). False
// when there was no connection or the listing failed; nothing is appended then.
bool Projections_Get_Dir_Chilkat(QStringList &names, const MyFtp2::Timeouts &limits = {});

// Downloads the server file `remoteName` into `target` (the caller's choice,
// normally the file of that name in the Projections folder), reporting the
// percentage done through `percentDone`. Done when the whole file arrived;
// after a failure (Failed) target is as it was before and nothing more is
// shown (beyond the connection's own message or "Error in
// KVZ_Import.Projections_Download_File_Chilkat"). A remoteName that is not a plain file name is
// refused.
Outcome Projections_Download_File_Chilkat(const QString &target, const QString &remoteName,
                                          const std::function<void(int)> &percentDone = {},
                                          const MyFtp2::Timeouts &limits = {});

} // namespace KVZ_Import
