#include "io/curl_support.h"

#include <QtCore/QSaveFile>
#include <curl/curl.h>
#include <mutex>

namespace Curl_Support {

void Global_Init()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

size_t Collect(char *data, size_t size, size_t count, void *user)
{
    auto *collected = static_cast<Collected *>(user);
    const size_t bytes = size * count;
    if (collected->Data.size() + qsizetype(bytes) > collected->Limit)
        return 0; // aborts the transfer
    collected->Data.append(data, qsizetype(bytes));
    return bytes;
}

size_t Write_File(char *data, size_t size, size_t count, void *user)
{
    auto *file = static_cast<Counted_File *>(user);
    const size_t bytes = size * count;
    if (!file->Out || file->Out->write(data, qint64(bytes)) != qint64(bytes))
        return 0;
    file->Received += static_cast<long long>(bytes);
    return bytes;
}

QString Code_Text(int code)
{
    return QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
}

} // namespace Curl_Support
