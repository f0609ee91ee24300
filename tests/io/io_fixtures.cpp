/*
 * Produces the inputs and servers the io tests work on, mostly by running other programs.
 * Workbooks and archives come from libxlsxwriter, the program's own zip classes or a Python script
 * passed on the command line. The servers are Python scripts that print their port once they
 * listen; the object that started one keeps the process and kills it when destroyed. Certificates
 * come from openssl, the authority first because it signs the others. Failures are handed back as
 * false, an error text or port 0, so a caller has to look before it uses the result.
 */
#include "io_fixtures.h"

#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <xlsxwriter.h>

namespace Io_Fixtures {

QString Python()
{
    // With neither interpreter present findExecutable gives an empty string; the start then fails
    // and the caller reports it through errorString().
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool Write_Xlsx(const QString &path, const QStringList &sheetNames, const Sheet_Filler &fill,
                bool inlineStrings)
{
    lxw_workbook_options options{};
    // In constant memory mode libxlsxwriter puts strings into the cells and flushes a row once a
    // later one begins, so a filler used with inlineStrings has to write its cells in row order.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        return false;
    for (int i = 0; i < sheetNames.size(); ++i) {
        const QByteArray name = sheetNames[i].toUtf8();
        fill(book, workbook_add_worksheet(book, name.constData()), i);
    }
    // The file is assembled and the workbook freed here, so a path that cannot be written shows up
    // in this result and not in workbook_new_opt.
    return workbook_close(book) == LXW_NO_ERROR;
}

QString Write_Xls(const QString &path, const QString &script)
{
    // The path travels as an argument and is not pasted into the source, so it needs no quoting
    // for Python.
    const QString program = QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook()\n") + script +
                            QStringLiteral("\nwb.save(sys.argv[1])\n");
    QProcess python;
    python.start(Python(), {QStringLiteral("-c"), program, path});
    // waitForFinished is false both when Python did not start and after 30 seconds; the exit
    // status and code catch a crash and an exception in the script.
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
        // The old entry is left out here and the new data added after the loop, so a replaced
        // entry moves to the end of the archive, and a name not found is simply added.
        if (reader.Entries()[size_t(i)].Name == name)
            continue;
        QByteArray bytes;
        if (reader.Read(i, bytes) != Zip_Reader::Status::Ok ||
            !writer.Add(reader.Entries()[size_t(i)].Name, bytes))
            return false;
    }
    return writer.Add(name, data) && writer.Close();
}

QString Write_Zip64(const QString &from, const QString &to, const QString &name, long long declared)
{
    // zipfile writes the zip64 fields only beyond its limits: with the limits
    // at 0 it writes them for every entry. The plain end record then gets the
    // marks a writer leaves when the figures do not fit.
    static const QString program = QStringLiteral(R"(
import struct, sys, zipfile
zipfile.ZIP64_LIMIT = 0
zipfile.ZIP_FILECOUNT_LIMIT = 0
source, target, name, declared = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
with zipfile.ZipFile(source) as old, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as new:
    for info in old.infolist():
        copy = zipfile.ZipInfo(info.filename, info.date_time)
        copy.compress_type = zipfile.ZIP_DEFLATED
        with new.open(copy, "w", force_zip64=True) as out:
            out.write(old.read(info))
        if info.filename == name and declared >= 0:
            new.getinfo(name).file_size = declared
with open(target, "r+b") as f:
    f.seek(-22, 2)
    end = bytearray(f.read(22))
    struct.pack_into("<HHHHII", end, 4, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF)
    f.seek(-22, 2)
    f.write(end)
)");
    QProcess python;
    // With a negative figure the script keeps the true size. Otherwise it changes file_size after
    // the entry was written and before the archive closes, so the declared figure lands in the
    // central directory while the packed data stay intact. The end record is taken as the last 22
    // bytes, which holds because the script writes no archive comment.
    python.start(Python(), {QStringLiteral("-c"), program, from, to, name, QString::number(declared)});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return QStringLiteral("python3 could not write the zip64 archive: ") +
               QString::fromUtf8(python.readAllStandardError()) + python.errorString();
    return QString();
}

const QString Ftp_Server::User = QStringLiteral("quellix");
const QString Ftp_Server::Password = QStringLiteral("test-only-password");

namespace {

// Starts a server script of this folder and reads the port it prints once it listens.
int Start_Server(QProcess &process, const QString &script, const QStringList &arguments, QString &error)
{
    const QString path = QDir(QStringLiteral(QUELLIX_IO_TEST_DIR)).filePath(script);
    // The port is read from standard output, so error text must not be mixed into it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(Python(), QStringList{path} + arguments);
    if (!process.waitForStarted(10000)) {
        error = QStringLiteral("python3 did not start: ") + process.errorString();
        return 0;
    }
    const QDeadlineTimer deadline(10000);
    // Waits in steps of 200 ms so that an early exit or the 10 second limit ends the loop even if
    // no full line comes.
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(200);
    // A line that is no number becomes 0 as well and counts as not started.
    const int port = process.canReadLine() ? process.readLine().trimmed().toInt() : 0;
    if (port == 0)
        error =
            script + QStringLiteral(" did not start: ") + QString::fromUtf8(process.readAllStandardError());
    return port;
}

void Stop_Server(QProcess &process)
{
    // Waiting after the kill gives the process time to be gone before the caller removes the
    // folder it served.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

Ftp_Server::Ftp_Server(const QString &folder, bool stall)
    : Ftp_Server(folder, stall ? Mode::Stall : Mode::Serve)
{
}

Ftp_Server::Ftp_Server(const QString &folder, Mode mode)
{
    // Indexed by the enum's value, so the order must stay that of Mode: Cut is 2 and gives "cut".
    const QString modes[] = {QStringLiteral("serve"), QStringLiteral("stall"), QStringLiteral("cut")};
    port_ = Start_Server(process_, QStringLiteral("ftp_server.py"),
                         {folder, User, Password, modes[int(mode)]}, error_);
}

Ftp_Server::~Ftp_Server()
{
    Stop_Server(process_);
}

namespace {

// Runs openssl in folder; empty on success, else what it said.
QString Openssl(const QString &folder, const QStringList &arguments)
{
    QProcess openssl;
    // Callers can then name keys and certificates without a path.
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return QStringLiteral("openssl ") + arguments.value(0) + QStringLiteral(" failed: ") +
               QString::fromUtf8(openssl.readAllStandardError()) + openssl.errorString();
    return QString();
}

// With -nodes the key has no passphrase, so nothing stops to ask for one.
const QStringList Ec_Key{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// A key and a certificate signed by the authority for the names of `alternative`.
QString Sign(const QString &folder, const QString &stem, const QString &alternative)
{
    QFile extensions(QDir(folder).filePath(stem + QStringLiteral(".ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + extensions.fileName();
    extensions.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" +
                     alternative.toLatin1() + "\n");
    // Closing flushes the text before openssl reads the file in the second command.
    extensions.close();
    QString error = Openssl(folder, QStringList{QStringLiteral("req")} + Ec_Key +
                                        QStringList{QStringLiteral("-keyout"), stem + QStringLiteral(".key"),
                                                    QStringLiteral("-out"), stem + QStringLiteral(".csr"),
                                                    QStringLiteral("-subj"), QStringLiteral("/CN=") + stem});
    if (error.isEmpty())
        error = Openssl(folder,
                        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                         stem + QStringLiteral(".csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                         QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-set_serial"),
                         QString::number(QDateTime::currentMSecsSinceEpoch()), QStringLiteral("-days"),
                         QStringLiteral("2"), QStringLiteral("-extfile"), stem + QStringLiteral(".ext"),
                         QStringLiteral("-out"), stem + QStringLiteral(".pem")});
    return error;
}

Test_Certificates Make_Certificates(const QString &folder)
{
    Test_Certificates made;
    const QDir dir(folder);
    made.CA = dir.filePath(QStringLiteral("ca.pem"));
    made.Server_Certificate = dir.filePath(QStringLiteral("server.pem"));
    made.Server_Key = dir.filePath(QStringLiteral("server.key"));
    made.Other_Host_Certificate = dir.filePath(QStringLiteral("other.pem"));
    made.Other_Host_Key = dir.filePath(QStringLiteral("other.key"));
    // The authority has to exist before Sign, which reads ca.pem and ca.key; after the first error
    // the remaining steps are skipped. The paths above are set either way, so Error tells whether
    // files stand behind them.
    made.Error = Openssl(
        folder,
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + Ec_Key +
            QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                        QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=Quellix Test CA"),
                        QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                        QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    if (made.Error.isEmpty())
        made.Error = Sign(folder, QStringLiteral("server"), QStringLiteral("IP:127.0.0.1,DNS:localhost"));
    if (made.Error.isEmpty())
        made.Error = Sign(folder, QStringLiteral("other"), QStringLiteral("DNS:elsewhere.invalid"));
    return made;
}

} // namespace

const Test_Certificates &Test_Certificates::Get()
{
    // Made once for the program, in a folder that lives as long as it does.
    static QTemporaryDir folder;
    // Needs the folder above to be constructed first. Both are function statics, so the
    // certificates are made at the first call and the folder is removed when the program ends.
    static const Test_Certificates made = Make_Certificates(folder.path());
    return made;
}

Https_Server::Https_Server(const QString &folder, const QString &certificate, const QString &key)
{
    port_ = Start_Server(process_, QStringLiteral("https_server.py"), {folder, certificate, key}, error_);
}

Https_Server::~Https_Server()
{
    Stop_Server(process_);
}

} // namespace Io_Fixtures
