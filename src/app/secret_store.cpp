/*
 * Reads, writes and removes named secrets in the desktop keyring. Each call first asks Available,
 * then sets up a keychain job and lets Run wait for it. Write and Remove answer Not_Found when the
 * keyring is unavailable, and Failed when the job fails or times out.
 */
#include "app/secret_store.h"
#include "app/outcome.h"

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
    // Ends the wait after 3 seconds; with loop as its context, the timer cannot fire once loop is
    // gone.
    QTimer::singleShot(Timeout_Ms, &loop, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(); its quit() would then come before exec(), and the loop
    // would run until the timeout.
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
    // The job lives on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    if (!Run(job))
        return std::nullopt;
    return job.textData();
}

Outcome Write(const QString &name, const QString &value)
{
    if (!Available())
        return Outcome::Not_Found;
    QKeychain::WritePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    job.setTextData(value);
    return Outcome_Of(Run(job));
}

Outcome Remove(const QString &name)
{
    if (!Available())
        return Outcome::Not_Found;
    QKeychain::DeletePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    return Outcome_Of(Run(job));
}

} // namespace Secret_Store
