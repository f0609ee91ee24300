#include "support/idle_reader.h"

#include "data/db/database.h"
#include "support/child_process.h"

#include <QtCore/QThread>

namespace Test_Support {

namespace {

// The child: opens the database it is given for reading and writing, as most
// SQLite programs do, reads it, says "read", and stays until it is killed.
int Read_And_Stay(const QStringList &arguments)
{
    Db::Database reader;
    if (!reader.Open(arguments.value(0), Db::Database::Mode::ReadWrite) ||
        !reader.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).isValid()) {
        Tell_Parent(QStringLiteral("unreadable"));
        return 3;
    }
    Tell_Parent(QStringLiteral("read"));
    for (;;)
        QThread::sleep(1);
}

const Child_Registration reader("idle-reader", Read_And_Stay);

} // namespace

Idle_Reader::Idle_Reader(const QString &database)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(Test_Program(), Child_Arguments(QStringLiteral("idle-reader"), {database}));
    if (!process_.waitForStarted())
        return;
    QByteArray said;
    while (!said.contains('\n') && process_.state() == QProcess::Running && process_.waitForReadyRead(30000))
        said += process_.readAllStandardOutput();
    reading_ = said == "read\n";
}

Idle_Reader::~Idle_Reader()
{
    Kill();
}

void Idle_Reader::Kill()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(30000);
}

} // namespace Test_Support
