#include "io/my_ftp2.h"

#include "io/curl_support.h"

#include <QtCore/QElapsedTimer>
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

namespace {

// Bounded so that no figure of the settings can overflow libcurl's long.
long long Milliseconds(long seconds)
{
    constexpr long long Most_Seconds = 7 * 24 * 3600;
    return std::clamp<long long>(seconds, 1, Most_Seconds) * 1000;
}

} // namespace

bool MyFtp2::Too_Slow() const
{
    return stop_ == Stop::Deadline || stop_ == Stop::Too_Slow || stop_ == Stop::No_Answer;
}

bool MyFtp2::Perform(Request kind)
{
    stop_ = Stop::None;
    const long long left = operation_.remainingTime();
    if (left == 0) {
        lastCode_ = CURLE_OPERATION_TIMEDOUT;
        stop_ = Stop::Deadline;
    } else {
        const long long own = kind == Request::File ? left : Milliseconds(Limits.Request_Seconds);
        const long long timeout = left < 0 ? own : std::min(own, left);
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, long(timeout));
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS,
                         long(std::min(Milliseconds(Limits.Connect_Seconds), timeout)));
        // A command's data (a listing) only has to keep moving; a file has to
        // keep up the floor rate over the stall time.
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT,
                         kind == Request::File ? std::max(1L, Limits.Slowest_Bytes_Per_Second) : 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, long(Milliseconds(Limits.Stall_Seconds) / 1000));
        QElapsedTimer clock;
        clock.start();
        lastCode_ = int(curl_easy_perform(curl_));
        // libcurl gives one code for every kind of slowness: the clocks tell
        // a deadline from a server that fell below the floor or went silent.
        if (lastCode_ == CURLE_OPERATION_TIMEDOUT) {
            if (operation_.hasExpired() || clock.elapsed() >= timeout)
                stop_ = Stop::Deadline;
            else
                stop_ = kind == Request::File ? Stop::Too_Slow : Stop::No_Answer;
        }
    }
    // Every request starts from a plain one: no body kept, no listing, no
    // progress, and no pointer into the finished request's local state.
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(curl_, CURLOPT_IGNORE_CONTENT_LENGTH, 0L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, nullptr);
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
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(Milliseconds(Limits.Stall_Seconds) / 1000));
    operation_.setRemainingTime(Milliseconds(Limits.Operation_Seconds), Qt::PreciseTimer);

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

bool MyFtp2::Get_File(const QString &remoteName, const QString &localPath, long long mostBytes)
{
    if (!curl_)
        return false;
    Download download;
    download.Percent_Done = &Percent_Done;
    if (mostBytes >= 0)
        download.File.Limit = std::min(download.File.Limit, mostBytes);
    // The size first, for the progress and the check of the whole file; a
    // file the server says is too large is not begun. What the server claims
    // sets no deadline: the floor rate and the operation's deadline hold
    // whatever it says.
    const std::optional<long long> size = Remote_Size(remoteName);
    if (!size)
        return false;
    download.Expected = *size;
    if (download.Expected > download.File.Limit) {
        lastCode_ = Curl_Support::Over_Limit_Code();
        return false;
    }

    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly)) {
        lastCode_ = CURLE_WRITE_ERROR;
        return false;
    }
    const QByteArray url = Url(remoteName);
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    download.File.Out = &out;
    download.Show(0);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Write_File);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &download.File);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Download_Progress);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    // libcurl would ask SIZE again before RETR and take a refusal (550) for
    // a missing file; the size asked above is the one checked.
    curl_easy_setopt(curl_, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    const bool received = Perform(Request::File);
    if (download.File.Over_Limit)
        lastCode_ = Curl_Support::Over_Limit_Code();
    // A file that arrived from a server refusing SIZE cannot be told whole
    // from cut short: it is not kept. A missing file failed above, at RETR.
    if (received && download.Expected < 0) {
        out.cancelWriting();
        lastCode_ = CURLE_FTP_COULDNT_RETR_FILE;
        stop_ = Stop::No_Size;
        return false;
    }
    const bool complete = received && download.File.Received == download.Expected;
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
