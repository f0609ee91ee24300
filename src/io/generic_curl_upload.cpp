/*
 * Uploads a local file through libcurl and keeps a progress text that another thread can read.
 * AttachMTInputFile has to open the file before PerformMTUpload runs, which uses in_ without
 * checking it. During curl_easy_perform libcurl calls back into Read, Seek and Progress with the
 * GenericCURL object as user pointer; Progress stores the text that ProgressMessage hands out,
 * both under progressLock_. An FTP upload is also renamed and its size asked of the server before
 * it counts as done.
 */
#include "io/generic_curl.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <cmath>
#include <curl/curl.h>

// The upload side of the threaded transfer.

struct GenericCURL_Upload {
    static size_t Read(char *data, size_t size, size_t count, void *user)
    {
        // QFile::read gives 0 at the end of the file, which tells libcurl the data is finished,
        // and -1 on an error, which must not be cast to a huge size_t.
        const qint64 read = static_cast<GenericCURL *>(user)->in_->read(data, qint64(size * count));
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }

    // libcurl asks for the data again from the start (a resent request).
    static int Seek(void *user, curl_off_t offset, int origin)
    {
        QFile &in = *static_cast<GenericCURL *>(user)->in_;
        if (origin != SEEK_SET || !in.seek(offset))
            return CURL_SEEKFUNC_CANTSEEK;
        return CURL_SEEKFUNC_OK;
    }

    static int Progress(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                        curl_off_t ulnow)
    {
        auto *transfer = static_cast<GenericCURL *>(user);
        // Built before the lock is taken, so a reader waits only for the assignment.
        const QString text = GenericCURL::Progress_Text(dltotal, dlnow, ultotal, ulnow);
        {
            const std::lock_guard<std::mutex> lock(transfer->progressLock_);
            transfer->progress_ = text;
        }
        // A non-zero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
        return transfer->abort_ ? 1 : 0;
    }
};

namespace {

// Rounds to the nearest whole: 2 of 3 is 66.67 and reads 67%. The whole must not be zero, which
// Progress_Text checks before each call.
QString Percent(int64_t part, int64_t whole)
{
    return QString::number(std::llround(double(part) * 100.0 / double(whole))) + QLatin1Char('%');
}

} // namespace

QString GenericCURL::Progress_Text(int64_t downloadTotal, int64_t downloaded, int64_t uploadTotal,
                                   int64_t uploaded)
{
    if (uploadTotal == 0 && downloadTotal == 0)
        return QStringLiteral("Uploading  0%");
    QString text;
    if (uploadTotal > 0)
        text = QStringLiteral("Uploading  ") + Percent(uploaded, uploadTotal);
    // When both totals are known the download text replaces the upload one.
    if (downloadTotal > 0)
        text = QStringLiteral("Downloading  ") + Percent(downloaded, downloadTotal);
    return text;
}

QString GenericCURL::ProgressMessage() const
{
    const std::lock_guard<std::mutex> lock(progressLock_);
    return progress_;
}

bool GenericCURL::AttachMTInputFile(const QString &path)
{
    in_ = std::make_unique<QFile>(path);
    if (in_->open(QIODevice::ReadOnly))
        return true;
    in_.reset();
    return false;
}

int GenericCURL::PerformMTUpload()
{
    const QUrl target(OptionURL);
    const bool ftp = target.scheme().startsWith(QLatin1String("ftp"), Qt::CaseInsensitive);
    const QString name = target.fileName();
    if (ftp && name.isEmpty())
        return CURLE_URL_MALFORMAT;
    const QString finalUrl = OptionURL;
    // Over FTP the data goes to "<name>.part", renamed once it is all there.
    if (ftp)
        OptionURL = finalUrl + QStringLiteral(".part");
    // The handle is made while OptionURL holds the ".part" address; the member is put back before
    // the null check, so a failure leaves it unchanged too.
    CURL *curl = static_cast<CURL *>(Make_Handle());
    OptionURL = finalUrl;
    if (!curl)
        return CURLE_FAILED_INIT;
    const qint64 size = in_->size();
    // Starts from the first byte even if the file was read before.
    in_->seek(0);
    curl_slist *rename = nullptr;
    if (ftp) {
        rename = curl_slist_append(
            rename, (QStringLiteral("RNFR ") + name + QStringLiteral(".part")).toUtf8().constData());
        rename = curl_slist_append(rename, (QStringLiteral("RNTO ") + name).toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, rename);
    }
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, GenericCURL_Upload::Read);
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, GenericCURL_Upload::Seek);
    curl_easy_setopt(curl, CURLOPT_SEEKDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, GenericCURL_Upload::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    int code = int(curl_easy_perform(curl));
    // libcurl does not copy the list, so it has to outlive the transfer, and the handle must
    // forget it before it is freed because the size check reuses the handle.
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(rename);
    if (code == CURLE_OK && ftp) {
        // The server's own word that the whole file is there under its name.
        const QByteArray url = finalUrl.toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L); // the check is no part of the upload's progress
        // No file has size -1, so a size the server does not tell counts as a mismatch.
        curl_off_t stored = -1;
        code = int(curl_easy_perform(curl));
        if (code == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stored);
        if (code == CURLE_OK && stored != curl_off_t(size)) {
            // A server that cut the data short and still reported it whole:
            // the part under the file's name is taken away again.
            curl_slist *remove =
                curl_slist_append(nullptr, (QStringLiteral("DELE ") + name).toUtf8().constData());
            curl_easy_setopt(curl, CURLOPT_POSTQUOTE, remove);
            curl_easy_perform(curl);
            curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
            curl_slist_free_all(remove);
            code = CURLE_PARTIAL_FILE;
        }
    }
    curl_easy_cleanup(curl);
    return code;
}
