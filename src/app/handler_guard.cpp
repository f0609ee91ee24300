#include "app/handler_guard.h"

#include "app/app.h"
#include "app/message_service.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <atomic>

namespace Handler_Guard {

void Report(const QString &where)
{
    if (where.isEmpty())
        App::UnhandledException();
    else
        Messages::Error(where);
}

namespace {
// Starts at 1 so that 0 stands for "nothing reported". Atomic because a league
// load may run off the interface's thread.
std::atomic<quint64> Content_Generation{1};
} // namespace

void New_Content()
{
    ++Content_Generation;
}

bool Paint_Failure::Reported() const
{
    return reportedIn_ == Content_Generation.load();
}

void Paint_Failure::Report(const QString &where)
{
    if (Reported())
        return;
    reportedIn_ = Content_Generation.load();
    QTimer::singleShot(0, QCoreApplication::instance(), [where] { Handler_Guard::Report(where); });
}

} // namespace Handler_Guard
