#include "app/secret_store.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <qt6keychain/keychain.h>

namespace Secret_Store {

namespace {

const QString Service = QStringLiteral("Quellix");
constexpr int Timeout_Ms = 3000;
bool gaveUp = false; // a keyring that timed out once is not asked again this run

// Runs a keychain job to its end; false when it failed or timed out.
bool Run(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(Timeout_Ms, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    if (!finished) {
        gaveUp = true;
        return false;
    }
    return job.error() == QKeychain::NoError;
}

} // namespace

bool Available()
{
    if (gaveUp || !qEnvironmentVariableIsEmpty("QUELLIX_NO_KEYRING"))
        return false;
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<QString> Read(const QString &name)
{
    if (!Available())
        return std::nullopt;
    QKeychain::ReadPasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    if (!Run(job))
        return std::nullopt;
    return job.textData();
}

bool Write(const QString &name, const QString &value)
{
    if (!Available())
        return false;
    QKeychain::WritePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    job.setTextData(value);
    return Run(job);
}

bool Remove(const QString &name)
{
    if (!Available())
        return false;
    QKeychain::DeletePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    return Run(job);
}

} // namespace Secret_Store
