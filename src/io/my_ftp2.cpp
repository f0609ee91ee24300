#include "io/my_ftp2.h"

#include "io/curl_support.h"

#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <algorithm>
#include <cctype>
#include <curl/curl.h>

namespace {

struct Download {
    Curl_Support::Counted_File File;
    curl_off_t Expected = -1; // from the server's SIZE answer; -1 unknown
    int Shown = -1;
    const std::function<void(int)> *Percent_Done = nullptr;

    void Show(int percent)
    {
        if (percent > Shown && *Percent_Done) {
            Shown = percent;
            (*Percent_Done)(percent);
        }
    }
};

int Download_Progress(void *user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto *download = static_cast<Download *>(user);
    const curl_off_t expected = download->Expected > 0 ? download->Expected : total;
    if (expected > 0)
        download->Show(int(std::min<curl_off_t>(100, now * 100 / expected)));
    return 0;
}

} // namespace

MyFtp2::MyFtp2()
{
    Curl_Support::Global_Init();
}

MyFtp2::~MyFtp2()
{
    Disconnect();
}

QByteArray MyFtp2::Url(const QString &name) const
{
    // A host that is no valid name or address gives an empty host, which
    // libcurl refuses; nothing of it can reach the rest of the address.
    QByteArray host;
    if (!Hostname.contains(QLatin1Char(':')))
        host = QUrl::toAce(Hostname);
    else if (std::all_of(Hostname.cbegin(), Hostname.cend(), [](QChar c) {
                 return isxdigit(c.unicode()) || c == QLatin1Char(':') || c == QLatin1Char('.');
             }))
        host = '[' + Hostname.toLatin1() + ']';
    return "ftp://" + host + ':' + QByteArray::number(Port) + '/' + QUrl::toPercentEncoding(name);
}

long long MyFtp2::Timeouts::Deadline_Ms(long long bytes) const
{
    // Bounded so that no figure of the settings can overflow libcurl's long.
    constexpr long long Most_Seconds = 7 * 24 * 3600;
    const long long rate = std::max(1L, Slowest_Bytes_Per_Second);
    const long long seconds =
        std::clamp(std::max(0L, Request_Seconds) + std::max(0LL, bytes) / rate, 1LL, Most_Seconds);
    return seconds * 1000;
}

bool MyFtp2::Too_Slow() const
{
    return lastCode_ == CURLE_OPERATION_TIMEDOUT;
}

bool MyFtp2::Perform(long long fileBytes)
{
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, long(Limits.Deadline_Ms(fileBytes)));
    lastCode_ = int(curl_easy_perform(curl_));
    // Every request starts from a plain one: no body kept, no listing, no
    // progress, and no pointer into the finished request's local state.
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, nullptr);
    return lastCode_ == CURLE_OK;
}

MyFtp2::Connect_Result MyFtp2::Connect()
{
    Disconnect();
    curl_ = curl_easy_init();
    if (!curl_) {
        lastCode_ = CURLE_FAILED_INIT;
        return Connect_Result::Connect_Failed;
    }
    // libcurl keeps its own copies of string options.
    const QByteArray user = Username.toUtf8();
    const QByteArray password = Password.toUtf8();
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl_, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl_, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl_, CURLOPT_FTP_USE_EPSV, 1L);
    // Data connections go only to the server itself, whatever address its
    // PASV answer names.
    curl_easy_setopt(curl_, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, Limits.Connect_Seconds);
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, Limits.Stall_Seconds);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, Limits.Stall_Seconds);

    const QByteArray url = Url();
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (Perform())
        return Connect_Result::Connected;
    return lastCode_ == CURLE_LOGIN_DENIED ? Connect_Result::Login_Failed : Connect_Result::Connect_Failed;
}

std::optional<QStringList> MyFtp2::Dir_Names()
{
    if (!curl_)
        return std::nullopt;
    Curl_Support::Collected listing;
    const QByteArray url = Url();
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &listing);
    const bool listed = Perform();
    if (!listed)
        return std::nullopt;
    QStringList names;
    for (QByteArray line : listing.Data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            names << QString::fromUtf8(line);
    }
    return names;
}

bool MyFtp2::Get_File(const QString &remoteName, const QString &localPath)
{
    if (!curl_)
        return false;
    const QByteArray url = Url(remoteName);
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());

    // The size first: a missing file fails here, before any local file is made.
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (!Perform())
        return false;
    Download download;
    curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &download.Expected);
    download.Percent_Done = &Percent_Done;
    // A file the server says is too large is not begun.
    if (download.Expected > download.File.Limit) {
        lastCode_ = Curl_Support::Over_Limit_Code();
        return false;
    }

    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly)) {
        lastCode_ = CURLE_WRITE_ERROR;
        return false;
    }
    download.File.Out = &out;
    download.Show(0);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Write_File);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &download.File);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Download_Progress);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    // A file of unknown size gets the deadline of the largest one kept.
    const bool received = Perform(download.Expected >= 0 ? download.Expected : download.File.Limit);
    if (download.File.Over_Limit)
        lastCode_ = Curl_Support::Over_Limit_Code();

    const bool complete = received && (download.Expected < 0 || download.File.Received == download.Expected);
    if (!complete || !out.commit()) {
        out.cancelWriting();
        if (lastCode_ == CURLE_OK)
            lastCode_ = complete ? CURLE_WRITE_ERROR : CURLE_PARTIAL_FILE;
        return false;
    }
    download.Show(100);
    return true;
}

bool MyFtp2::Disconnect()
{
    if (!curl_)
        return false;
    curl_easy_cleanup(curl_);
    curl_ = nullptr;
    return true;
}
