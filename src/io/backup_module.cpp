#include "io/backup_module.h"

#include "app/global_module.h"
#include "app/handler_guard.h"

#include <QtCore/QTimer>

namespace Backup_Module {

std::shared_ptr<GenericCURL> d;
std::unique_ptr<GenericThread> t;

namespace {

Transfer_Finished Finished;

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

bool Start_Background_Download(std::shared_ptr<GenericCURL> transfer, Transfer_Finished finished)
{
    if (Background_Transfer_Running() || !transfer)
        return false;
    d = std::move(transfer);
    Finished = std::move(finished);
    Global_Module::FTP_Timer = std::make_unique<QTimer>();
    QTimer *timer = Global_Module::FTP_Timer.get();
    timer->setInterval(3);
    timer->setSingleShot(false);
    Handler_Guard::Connect(timer, &QTimer::timeout, timer, QStringLiteral("Backup_Module.ActionFileDownload"),
                           [timer] { ActionFileDownload(*timer); });
    timer->start();
    t = std::make_unique<GenericThread>();
    t->d = d;
    t->done = false;
    t->start();
    return true;
}

void ActionFileDownload(QTimer &timer)
{
    if (!t || !t->done.load(std::memory_order_acquire) || Global_Module::FTP_Timer.get() != &timer)
        return;
    const bool complete = d && d->CloseMTOutputFile();
    int code = t->error.load(std::memory_order_acquire);
    if (!complete && code == 0)
        code = 23; // CURLE_WRITE_ERROR: the whole file arrived but could not be put in place
    const Transfer_Finished finished = std::move(Finished);
    Finished = nullptr;
    // The timer is deleted later: this handler runs from its signal.
    Global_Module::FTP_Timer.release()->deleteLater();
    timer.stop();
    timer.disconnect();
    Release();
    if (finished)
        finished(complete, code);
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
    Release();
}

} // namespace Backup_Module
