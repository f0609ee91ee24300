/*
 * Holds the callbacks and limits that transfers hand to libcurl. A write callback refuses data by
 * returning fewer bytes than it was given, which makes libcurl end the transfer with an error.
 */
#include "io/curl_support.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"

#include <QtCore/QSaveFile>
#include <algorithm>
#include <curl/curl.h>
#include <mutex>

namespace Curl_Support {

void Global_Init()
{
    // Threads that arrive together wait here until the first has finished the initialisation.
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
    // Tested before appending, so Data never grows past Limit; reaching it exactly is allowed.
    if (collected->Data.size() + qsizetype(bytes) > collected->Limit)
        return 0; // aborts the transfer
    collected->Data.append(data, qsizetype(bytes));
    return bytes;
}

size_t Write_File(char *data, size_t size, size_t count, void *user)
{
    auto *file = static_cast<Counted_File *>(user);
    const size_t bytes = size * count;
    if (file->Received + static_cast<long long>(bytes) > file->Limit) {
        // A failed disk write also returns 0, so this flag is what tells the two endings apart.
        file->Over_Limit = true;
        return 0;
    }
    if (!file->Out || file->Out->write(data, qint64(bytes)) != qint64(bytes))
        return 0;
    file->Received += static_cast<long long>(bytes);
    return bytes;
}

long long Download_Limit()
{
    const auto &settings = Variables_Module::Program_Settings;
    // The clamp keeps the setting between 1 and 1048576 MB. Shifting by 20 turns megabytes into
    // bytes: 100 becomes 104857600.
    const int64_t megabytes = settings ? std::clamp<int64_t>(settings->Download_Limit_MB, 1, 1 << 20) : 100;
    return static_cast<long long>(megabytes) << 20;
}

int Over_Limit_Code()
{
    return CURLE_FILESIZE_EXCEEDED;
}

QString Over_Limit_Text(const QString &name)
{
    return QStringLiteral("The download of \"%1\" was stopped: the file is larger than %2 MB, the download "
                          "limit. Nothing was kept.")
        .arg(name, QString::number(Download_Limit() >> 20));
}

QString Code_Text(int code)
{
    return QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
}

} // namespace Curl_Support
