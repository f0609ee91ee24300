#include "app/handler_guard.h"

#include "app/app.h"
#include "app/message_service.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace Handler_Guard {

void Report(const QString &where)
{
    if (where.isEmpty())
        App::UnhandledException();
    else
        Messages::Error(where);
}

void Paint_Failure::Report(const QString &where)
{
    if (reported_)
        return;
    reported_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [where] { Handler_Guard::Report(where); });
}

} // namespace Handler_Guard
