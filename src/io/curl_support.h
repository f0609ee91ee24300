#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstddef>

class QSaveFile;

// What the program's libcurl clients share: the one global initialisation, the
// callbacks that keep or drop what a request receives, and the wording of a
// transfer's result code. Nothing here ever sees a password.
namespace Curl_Support {

// Runs curl_global_init once for the whole program.
void Global_Init();

// A write or header callback that takes the data and keeps nothing.
size_t Discard(char *data, size_t size, size_t count, void *user);

// Collects what a request receives into a QByteArray (user), up to `limit`
// bytes; more aborts the transfer, so a hostile answer cannot fill the memory.
struct Collected {
    QByteArray Data;
    qsizetype Limit = 4 << 20;
};
size_t Collect(char *data, size_t size, size_t count, void *user);

// The largest file a download keeps, in bytes: the program settings'
// Download_Limit_MB (100 MB when none are loaded).
long long Download_Limit();
// The result code of a download stopped at the limit, and its message.
int Over_Limit_Code();
QString Over_Limit_Text(const QString &name);

// Writes what a request receives into an open QSaveFile (a Counted_File), and
// counts it, so that the caller can tell a whole file from a cut one. More
// than Limit bytes aborts the transfer with Over_Limit set.
struct Counted_File {
    QSaveFile *Out = nullptr;
    long long Received = 0;
    long long Limit = Download_Limit();
    bool Over_Limit = false;
};
size_t Write_File(char *data, size_t size, size_t count, void *user);

// libcurl's text for a result code ("Couldn't connect to server").
QString Code_Text(int code);

} // namespace Curl_Support
