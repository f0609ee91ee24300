/*
 * Fetches https addresses into memory or into a file over one reused libcurl handle. Get and
 * Get_File both start with Prepare, which makes the handle on first use and sets the options
 * common to them; they then add their own write callback, perform the request and leave its result
 * in lastCode_. The handle is shared state without a lock, so requests on one object must not
 * overlap.
 */
#include "io/https_client.h"

#include "io/curl_support.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <curl/curl.h>

Https_Client::Https_Client() : Https_Client(Options()) {}

Https_Client::Https_Client(Options options) : options_(std::move(options))
{
    Curl_Support::Global_Init();
}

Https_Client::~Https_Client()
{
    Close();
}

// Clearing the pointer makes a second Close harmless and lets the next Prepare make a new handle.
void Https_Client::Close()
{
    if (curl_)
        curl_easy_cleanup(curl_);
    curl_ = nullptr;
}

bool Https_Client::Prepare(const QByteArray &url, long timeLimit)
{
    if (!curl_) {
        curl_ = curl_easy_init();
        if (!curl_) {
            lastCode_ = CURLE_FAILED_INIT;
            return false;
        }
    }
    // Resetting clears the options, among them the write target of the previous request, a local
    // variable that is gone by now. It keeps open connections, so they can be reused.
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl_, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.CA_File.isEmpty()) {
        const QByteArray ca = QFile::encodeName(options_.CA_File);
        curl_easy_setopt(curl_, CURLOPT_CAINFO, ca.constData()); // libcurl keeps its own copy
    }
    // Without this a status of 400 or above would count as success and its error page as the body.
    curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which is unsuited to threaded programs.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, options_.Connect_Seconds);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, timeLimit);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, options_.Stall_Seconds);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, Curl_Support::Discard);
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    return true;
}

std::optional<QByteArray> Https_Client::Get(const QByteArray &url, long timeLimit)
{
    if (!Prepare(url, timeLimit))
        return std::nullopt;
    Curl_Support::Collected body;
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body);
    lastCode_ = int(curl_easy_perform(curl_));
    if (lastCode_ != CURLE_OK)
        return std::nullopt;
    return body.Data;
}

bool Https_Client::Get_File(const QByteArray &url, const QString &path, long timeLimit)
{
    if (!Prepare(url, timeLimit))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        lastCode_ = CURLE_WRITE_ERROR;
        return false;
    }
    Curl_Support::Counted_File file{&out};
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Write_File);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &file);
    lastCode_ = int(curl_easy_perform(curl_));
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, nullptr);
    // The limit's own code replaces the one libcurl gave for the stopped transfer, so Last_Code
    // tells the real cause.
    if (file.Over_Limit)
        lastCode_ = Curl_Support::Over_Limit_Code();
    // The commit is tried only after a complete transfer. If it fails, lastCode_ still says
    // success and is changed to a write error below.
    if (lastCode_ != CURLE_OK || !out.commit()) {
        out.cancelWriting();
        if (lastCode_ == CURLE_OK)
            lastCode_ = CURLE_WRITE_ERROR;
        return false;
    }
    return true;
}
