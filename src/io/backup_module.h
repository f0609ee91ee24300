#pragma once

#include <QtCore/QString>
#include <cstdint>

namespace Backup_Module {

// Kind of a backup archive: 0 automatic ("__A.zip"), 1 user ("__U.zip"), 2 remote copy ("__C.zip").
// Returns the archive's path, empty when no archive was written.
QString Backup_User_Data(int64_t kind);

} // namespace Backup_Module
