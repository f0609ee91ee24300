#include "io_fixtures.h"

#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <xlsxwriter.h>

namespace Io_Fixtures {

QString Python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool Write_Xlsx(const QString &path, const QStringList &sheetNames, const Sheet_Filler &fill,
                bool inlineStrings)
{
    lxw_workbook_options options{};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        return false;
    for (int i = 0; i < sheetNames.size(); ++i) {
        const QByteArray name = sheetNames[i].toUtf8();
        fill(book, workbook_add_worksheet(book, name.constData()), i);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

QString Write_Xls(const QString &path, const QString &script)
{
    const QString program = QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook()\n") + script +
                            QStringLiteral("\nwb.save(sys.argv[1])\n");
    QProcess python;
    python.start(Python(), {QStringLiteral("-c"), program, path});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return QStringLiteral("python3-xlwt could not write the workbook: ") +
               QString::fromUtf8(python.readAllStandardError()) + python.errorString();
    return QString();
}

bool Replace_Entry(const QString &from, const QString &to, const QString &name, const QByteArray &data)
{
    Zip_Reader reader(from);
    Zip_Writer writer(to);
    if (!reader.Is_Open() || !writer.Is_Open())
        return false;
    for (int i = 0; i < int(reader.Entries().size()); ++i) {
        if (reader.Entries()[size_t(i)].Name == name)
            continue;
        QByteArray bytes;
        if (reader.Read(i, bytes) != Zip_Reader::Status::Ok ||
            !writer.Add(reader.Entries()[size_t(i)].Name, bytes))
            return false;
    }
    return writer.Add(name, data) && writer.Close();
}

const QString Ftp_Server::User = QStringLiteral("quellix");
const QString Ftp_Server::Password = QStringLiteral("test-only-password");

Ftp_Server::Ftp_Server(const QString &folder, bool stall)
{
    const QString script =
        QDir(QStringLiteral(QUELLIX_IO_TEST_DIR)).filePath(QStringLiteral("ftp_server.py"));
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(Python(), {script, folder, User, Password,
                              stall ? QStringLiteral("stall") : QStringLiteral("serve")});
    if (!process_.waitForStarted(10000)) {
        error_ = QStringLiteral("python3 did not start: ") + process_.errorString();
        return;
    }
    // The server prints its port once it listens.
    const QDeadlineTimer deadline(10000);
    while (!process_.canReadLine() && process_.state() == QProcess::Running && !deadline.hasExpired())
        process_.waitForReadyRead(200);
    port_ = process_.canReadLine() ? process_.readLine().trimmed().toInt() : 0;
    if (port_ == 0)
        error_ = QStringLiteral("the pyftpdlib server did not start: ") +
                 QString::fromUtf8(process_.readAllStandardError());
}

Ftp_Server::~Ftp_Server()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

} // namespace Io_Fixtures
