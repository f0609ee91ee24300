#pragma once

#include "io/generic_curl.h"

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace Backup_Module {

// Kind of a backup archive: 0 automatic ("__A.zip"), 1 user ("__U.zip"), 2 remote copy ("__C.zip").
// Returns the archive's path; empty when no archive was written, after the one
// message ("Backup Folder does not exist.", a refusal, the message of a hold
// on the data folder, or "Error in Backup_Module.Backup_User_Data").
QString Backup_User_Data(int64_t kind);

// ----- The one background transfer.
// A transfer runs on the worker t while Global_Module::FTP_Timer, firing every
// 3 ms on the interface thread, watches it; d is the transfer. Both are empty
// while no transfer runs.
extern std::shared_ptr<GenericCURL> d;
extern std::unique_ptr<GenericThread> t;

// Told on the interface thread once a background transfer has ended: complete
// when the whole file is in place, else the transfer's result code.
using Transfer_Finished = std::function<void(bool complete, int code)>;

// True while a background transfer runs.
bool Background_Transfer_Running();
// Starts `transfer`, whose output file is open (CreateMTOutputFile), as the
// background transfer: stores it in d, makes the worker t and the timer, and
// returns at once. False, starting nothing, while another transfer runs.
bool Start_Background_Download(std::shared_ptr<GenericCURL> transfer, Transfer_Finished finished);
// Starts `transfer`, whose input file is attached (AttachMTInputFile), as the
// background transfer, like Start_Background_Download. While it runs, every
// tick hands its progress text to `progress`.
bool Start_Background_Upload(std::shared_ptr<GenericCURL> transfer,
                             std::function<void(const QString &)> progress, Transfer_Finished finished);
// The upload's timer handler: shows the progress while the worker runs; once
// it is done, lets go of the transfer, the worker and the timer, and tells the
// starter whether the server holds the whole file.
void ActionCloudTransfer(QTimer &timer);
// The timer's handler: nothing while the worker runs; once it is done, closes
// the output file in every case (the file is put in place only after a
// success, a partial one is deleted), lets go of the transfer, the worker and
// the timer, and then tells the starter how it ended.
void ActionFileDownload(QTimer &timer);
// Ends a running transfer at once (the program closes): aborts it, waits for
// its worker and deletes its partial file, without telling the starter.
void Stop_Background_Transfer();

} // namespace Backup_Module
