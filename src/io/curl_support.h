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

// Writes what a request receives into an open QSaveFile (a Counted_File), and
// counts it, so that the caller can tell a whole file from a cut one.
struct Counted_File {
    QSaveFile *Out = nullptr;
    long long Received = 0;
};
size_t Write_File(char *data, size_t size, size_t count, void *user);

// libcurl's text for a result code ("Couldn't connect to server").
QString Code_Text(int code);

} // namespace Curl_Support
