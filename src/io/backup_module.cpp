#include "io/backup_module.h"

namespace Backup_Module {

// Archives are written by the backup subsystem; until it is in place the
// automatic backup at start-up writes nothing.
QString Backup_User_Data(int64_t)
{
    return QString();
}

} // namespace Backup_Module
