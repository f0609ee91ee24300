/*
 * Reports through the message service, so outcome.h need not include it.
 */
#include "app/outcome.h"

#include "app/message_service.h"

namespace Core_Guard {

void Report(const QString &where)
{
    Messages::Error(where);
}

} // namespace Core_Guard
