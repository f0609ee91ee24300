#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

// Fixtures of the io tests, all made while the tests run: workbooks written by
// libxlsxwriter and by python3-xlwt, zip archives written entry by entry, and a
// python3-pyftpdlib server on 127.0.0.1.
namespace Io_Fixtures {

// The Debian interpreter, where python3-xlwt and python3-pyftpdlib live.
QString Python();

// Writes an .xlsx workbook; `fill` gets each sheet by name in order. With
// inlineStrings the strings are stored in the cells instead of the shared table.
using Sheet_Filler = std::function<void(lxw_workbook *book, lxw_worksheet *sheet, int index)>;
bool Write_Xlsx(const QString &path, const QStringList &sheetNames, const Sheet_Filler &fill,
                bool inlineStrings = false);

// Runs a python3-xlwt script with `wb` made for it and saves it to path:
// the script adds sheets and cells to `wb`. Empty on success, else the error.
QString Write_Xls(const QString &path, const QString &script);

// Copies a zip archive, replacing (or adding) the entry `name` with `data`.
bool Replace_Entry(const QString &from, const QString &to, const QString &name, const QByteArray &data);

// Copies a zip archive into the zip64 form (Python's zipfile): every entry's
// sizes only in its zip64 extra field, the zip64 end records, and the counts,
// size and offset of the plain end record overflowed. With `declared` not
// negative the entry `name` declares that unpacked size. Empty on success,
// else the error.
QString Write_Zip64(const QString &from, const QString &to, const QString &name = {},
                    long long declared = -1);

// A pyftpdlib server serving `folder` to one account; stopped when destroyed.
// A stalling server sends the first bytes of a download and then nothing; a
// cutting one sends half a file and reports the transfer complete.
class Ftp_Server {
public:
    static const QString User;
    static const QString Password;
    enum class Mode { Serve, Stall, Cut };

    explicit Ftp_Server(const QString &folder, bool stall = false);
    Ftp_Server(const QString &folder, Mode mode);
    ~Ftp_Server();
    // The port it listens on, or 0 with Error() telling why it did not start.
    int Port() const { return port_; }
    QString Error() const { return error_; }

private:
    QProcess process_;
    int port_ = 0;
    QString error_;
};

// Certificates made by openssl once for the test program: a certificate
// authority of its own, a server certificate it signs for 127.0.0.1 and
// localhost, and one it signs for another host only. Error() tells why they
// could not be made.
struct Test_Certificates {
    QString CA;
    QString Server_Certificate;
    QString Server_Key;
    QString Other_Host_Certificate;
    QString Other_Host_Key;
    QString Error;

    static const Test_Certificates &Get();
};

// A python3 HTTPS server (http.server with ssl) serving `folder` on
// 127.0.0.1 with the certificate and key given; stopped when destroyed. A file
// whose name begins with "cut" is announced whole and sent half.
class Https_Server {
public:
    Https_Server(const QString &folder, const QString &certificate, const QString &key);
    ~Https_Server();
    int Port() const { return port_; }
    QString Error() const { return error_; }

private:
    QProcess process_;
    int port_ = 0;
    QString error_;
};

} // namespace Io_Fixtures
