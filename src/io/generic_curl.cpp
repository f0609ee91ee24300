/*
 * Runs one libcurl transfer, either on the calling thread with Perform or on a worker with
 * PerformMT. Both build a new handle from the options through Make_Handle and release it before
 * returning. A threaded download needs CreateMTOutputFile, then PerformMT, then CloseMTOutputFile,
 * which reads the stored result to decide whether the target is replaced. Abort sets an atomic
 * flag that the progress callbacks read while a transfer runs. GenericThread wraps PerformMT and
 * publishes its code through two atomics.
 */
#include "io/generic_curl.h"

#include "io/curl_support.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <curl/curl.h>

// A friend of GenericCURL, so that these static functions, which libcurl can call as plain
// callbacks, may read the private abort flag.
struct GenericCURL_Callbacks {
    struct Download {
        GenericCURL *Transfer = nullptr;
        Curl_Support::Counted_File File;
        // Stays -1 when the size is unknown, and the length check after the transfer is then
        // skipped.
        curl_off_t Expected = -1;
    };

    static int Progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // A set abort flag ends the transfer with CURLE_ABORTED_BY_CALLBACK.
        return static_cast<Download *>(user)->Transfer->abort_ ? 1 : 0;
    }

    // An aborted listing or Perform: the same test without a file.
    static int Abort_Only(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<GenericCURL *>(user)->abort_ ? 1 : 0;
    }
};

GenericCURL::GenericCURL()
{
    Curl_Support::Global_Init();
}

GenericCURL::~GenericCURL() = default;

// The caller owns the returned handle and must pass it to curl_easy_cleanup; null means libcurl
// could not create one.
void *GenericCURL::Make_Handle()
{
    CURL *curl = curl_easy_init();
    if (!curl)
        return nullptr;
    // libcurl keeps its own copies of string options.
    const QByteArray url = OptionURL.toUtf8();
    const QByteArray user = OptionUsername.toUtf8();
    const QByteArray password = OptionPassword.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Keeps libcurl from using signals for timeouts, which isn't safe when transfers run on worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (!user.isEmpty())
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    if (!password.isEmpty())
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    // The debug output would carry the login: it is never switched on.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, OptionSSLVerifyPeer ? 1L : 0L);
    // This option isn't a plain switch: 2 is the value that requires the certificate to match the
    // host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, OptionSSLVerifyHost ? 2L : 0L);
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    // Data connections go only to the server itself, whatever its PASV answer names.
    curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    // Turns an HTTP status of 400 or above into an error code; otherwise the server's error page
    // would be saved as the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, OptionDirListOnly ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, OptionConnectionTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, OptionTimeOut);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, Stall_Seconds);
    // Fewer than 1 byte a second for Stall_Seconds ends the transfer, so a long download that
    // keeps moving may go on even with no overall time limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, Stall_Seconds);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Curl_Support::Discard);
    // Without a write callback libcurl would print the body to standard output. Perform and
    // PerformMT replace this one when they want the data.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Curl_Support::Discard);
    return curl;
}

int GenericCURL::Perform()
{
    output_.clear();
    CURL *curl = static_cast<CURL *>(Make_Handle());
    if (!curl)
        return CURLE_FAILED_INIT;
    Curl_Support::Collected collected;
    if (CollectOutputData) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Curl_Support::Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &collected);
    }
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, GenericCURL_Callbacks::Abort_Only);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // libcurl leaves the progress callback uncalled until this is 0, and Abort would then have no
    // effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const int code = int(curl_easy_perform(curl));
    curl_easy_cleanup(curl);
    // Copied whatever the code is, so a failed transfer may leave partial data here.
    output_ = collected.Data;
    return code;
}

bool GenericCURL::CreateMTOutputFile(const QString &path)
{
    out_ = std::make_unique<QSaveFile>(path);
    if (out_->open(QIODevice::WriteOnly))
        return true;
    // With no file left, a later PerformMT ends with CURLE_WRITE_ERROR unless an upload is
    // attached.
    out_.reset();
    return false;
}

int GenericCURL::PerformMT()
{
    // Every return below goes through this, because CloseMTOutputFile commits on the strength of
    // result_.
    const auto finish = [this](int code) {
        result_ = code;
        return code;
    };
    if (in_)
        return finish(PerformMTUpload());
    if (!out_)
        return finish(CURLE_WRITE_ERROR);
    CURL *curl = static_cast<CURL *>(Make_Handle());
    if (!curl)
        return finish(CURLE_FAILED_INIT);
    GenericCURL_Callbacks::Download download;
    download.Transfer = this;
    download.File.Out = out_.get();
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, GenericCURL_Callbacks::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    int code = CURLE_OK;
    // An FTP server need not say how long a file is when it sends it: its size
    // comes first, so that a transfer cut short is told from a whole one. A
    // missing file or a refused login fails here, before any data.
    if (OptionURL.startsWith(QLatin1String("ftp"), Qt::CaseInsensitive)) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        code = int(curl_easy_perform(curl));
        if (code == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &download.Expected);
        if (code == CURLE_OK && download.Expected > download.File.Limit)
            download.File.Over_Limit = true; // too large to begin
        // Turns the same handle back to a normal download, which lets libcurl reuse the open
        // connection.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    }
    if (code == CURLE_OK && !download.File.Over_Limit) {
        // Set only now, so that nothing from the size request can reach the file.
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Curl_Support::Write_File);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download.File);
        code = int(curl_easy_perform(curl));
    }
    curl_easy_cleanup(curl);
    // Replaces the write error that a refusing callback causes, and also the success code left
    // when the size alone ruled the file out.
    if (download.File.Over_Limit)
        code = Curl_Support::Over_Limit_Code();
    // With 1000 bytes announced and 600 written, a reported success becomes CURLE_PARTIAL_FILE.
    if (code == CURLE_OK && download.Expected >= 0 && download.File.Received != download.Expected)
        code = CURLE_PARTIAL_FILE;
    return finish(code);
}

bool GenericCURL::CloseMTOutputFile()
{
    if (!out_)
        return false;
    // commit runs only after a successful transfer, and its own failure also counts as incomplete,
    // leading to the cancel below.
    const bool complete = result_ == CURLE_OK && out_->commit();
    if (!complete)
        out_->cancelWriting();
    out_.reset();
    return complete;
}

GenericThread::~GenericThread()
{
    if (isRunning() && d)
        d->Abort();
    // run() uses d, error and done, which are destroyed right after this body, so the thread must
    // have ended by then. Returns at once if it never started.
    wait();
}

void GenericThread::run()
{
    error.store(d ? d->PerformMT() : CURLE_FAILED_INIT, std::memory_order_release);
    // Must stay after the store to error: the release order lets a reader that sees done also see
    // the code.
    done.store(true, std::memory_order_release);
}
