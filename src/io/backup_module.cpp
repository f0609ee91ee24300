#include "io/backup_module.h"

#include "app/global_module.h"
#include "app/handler_guard.h"

#include <QtCore/QTimer>

namespace Backup_Module {

std::shared_ptr<GenericCURL> d;
std::unique_ptr<GenericThread> t;

namespace {

Transfer_Finished Finished;
std::function<void(const QString &)> Progress;

// Lets go of the transfer, its worker and the timer.
void Release()
{
    if (t)
        t->wait();
    t.reset();
    d.reset();
    if (QTimer *timer = Global_Module::FTP_Timer.get()) {
        timer->stop();
        timer->disconnect();
    }
    Global_Module::FTP_Timer.reset();
}

} // namespace

bool Background_Transfer_Running()
{
    return t != nullptr;
}

namespace {

// Stores the transfer, makes the 3 ms timer with its handler, then the worker.
bool Start(std::shared_ptr<GenericCURL> transfer, Transfer_Finished finished, const QString &where,
           void (*handler)(QTimer &))
{
    if (Background_Transfer_Running() || !transfer)
        return false;
    d = std::move(transfer);
    Finished = std::move(finished);
    Global_Module::FTP_Timer = std::make_unique<QTimer>();
    QTimer *timer = Global_Module::FTP_Timer.get();
    timer->setInterval(3);
    timer->setSingleShot(false);
    Handler_Guard::Connect(timer, &QTimer::timeout, timer, where, [timer, handler] { handler(*timer); });
    timer->start();
    t = std::make_unique<GenericThread>();
    t->d = d;
    t->done = false;
    t->start();
    return true;
}

// Once the worker is done: the timer goes (later, since its own signal runs
// this), the transfer and the worker are let go, and the starter is told.
void Collect(QTimer &timer, bool complete, int code)
{
    const Transfer_Finished finished = std::move(Finished);
    Finished = nullptr;
    Progress = nullptr;
    Global_Module::FTP_Timer.release()->deleteLater();
    timer.stop();
    timer.disconnect();
    Release();
    if (finished)
        finished(complete, code);
}

} // namespace

bool Start_Background_Download(std::shared_ptr<GenericCURL> transfer, Transfer_Finished finished)
{
    return Start(std::move(transfer), std::move(finished), QStringLiteral("Backup_Module.ActionFileDownload"),
                 ActionFileDownload);
}

bool Start_Background_Upload(std::shared_ptr<GenericCURL> transfer,
                             std::function<void(const QString &)> progress, Transfer_Finished finished)
{
    if (Background_Transfer_Running())
        return false;
    Progress = std::move(progress);
    if (Start(std::move(transfer), std::move(finished), QStringLiteral("Backup_Module.ActionCloudTransfer"),
              ActionCloudTransfer))
        return true;
    Progress = nullptr;
    return false;
}

void ActionCloudTransfer(QTimer &timer)
{
    if (!t || Global_Module::FTP_Timer.get() != &timer)
        return;
    if (!t->done.load(std::memory_order_acquire)) {
        if (Progress && d)
            Progress(d->ProgressMessage());
        return;
    }
    const int code = t->error.load(std::memory_order_acquire);
    if (Progress && d)
        Progress(d->ProgressMessage());
    Collect(timer, code == 0, code);
}

void ActionFileDownload(QTimer &timer)
{
    if (!t || !t->done.load(std::memory_order_acquire) || Global_Module::FTP_Timer.get() != &timer)
        return;
    const bool complete = d && d->CloseMTOutputFile();
    int code = t->error.load(std::memory_order_acquire);
    if (!complete && code == 0)
        code = 23; // CURLE_WRITE_ERROR: the whole file arrived but could not be put in place
    Collect(timer, complete, code);
}

void Stop_Background_Transfer()
{
    if (d)
        d->Abort();
    if (t)
        t->wait();
    if (d)
        d->CloseMTOutputFile();
    Finished = nullptr;
    Progress = nullptr;
    Release();
}

} // namespace Backup_Module
