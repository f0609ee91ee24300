#include "io/my_ftp2.h"

#include "app/message_service.h"
#include "io/curl_support.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <curl/curl.h>

// The remote folder operations of the client. Paths are absolute and go into
// the address as one part, so that libcurl sends them whole (CWD /a/b, STOR
// /a/b/c) and no request depends on the folder a reused connection stands in.

namespace {

QString Join(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? QString(folder + name)
                                             : QString(folder + QLatin1Char('/') + name);
}

// A path that can go into an FTP command line unchanged.
bool Plain_Path(const QString &path)
{
    return !path.isEmpty() && std::none_of(path.cbegin(), path.cend(),
                                           [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

struct Upload {
    QFile *File = nullptr;
    qint64 Size = 0;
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

size_t Read_Upload(char *data, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    const qint64 read = upload->File->read(data, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

int Upload_Progress(void *user, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now)
{
    auto *upload = static_cast<Upload *>(user);
    const curl_off_t expected = total > 0 ? total : upload->Size;
    if (expected > 0)
        upload->Show(int(std::min<curl_off_t>(99, now * 100 / expected)));
    return 0;
}

} // namespace

bool MyFtp2::Connect_Or_Report(const QString &server)
{
    switch (Connect()) {
    case Connect_Result::Connected:
        return true;
    case Connect_Result::Login_Failed:
        Messages::Show(QStringLiteral("FTP Login Error # ") + QString::number(Connect_Fail_Reason()));
        return false;
    case Connect_Result::Connect_Failed:
        break;
    }
    // A server that takes the connection and never ends its greeting or its
    // answers is not broken, only too slow; "# 28" would not tell the user.
    if (Too_Slow())
        Messages::Show(server +
                       QStringLiteral(" did not answer in time: the connection was stopped.  Please try "
                                      "again later."));
    else
        Messages::Show(QStringLiteral("FTP Connection Error # ") + QString::number(Connect_Fail_Reason()));
    return false;
}

bool MyFtp2::Send_Commands(const QStringList &commands)
{
    if (!curl_)
        return false;
    curl_slist *list = nullptr;
    for (const QString &command : commands)
        list = curl_slist_append(list, command.toUtf8().constData());
    const QByteArray url = Url();
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl_, CURLOPT_QUOTE, list);
    const bool done = Perform();
    curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    return done;
}

bool MyFtp2::Change_Remote_Dir(const QString &path)
{
    if (!curl_ || !Plain_Path(path))
        return false;
    const QByteArray url = Url(path) + '/';
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (!Perform())
        return false;
    currentDir_ = path;
    return true;
}

bool MyFtp2::Create_Remote_Dir(const QString &path)
{
    return Plain_Path(path) && Send_Commands({QStringLiteral("MKD ") + path});
}

std::optional<QStringList> MyFtp2::Current_Dir_Names()
{
    if (!curl_ || currentDir_.isEmpty())
        return std::nullopt;
    Curl_Support::Collected listing;
    const QByteArray url = Url(currentDir_) + '/';
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Curl_Support::Collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &listing);
    if (!Perform())
        return std::nullopt;
    QStringList names;
    for (QByteArray line : listing.Data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Some servers list a name with the folder it was asked for.
        const QString name = QString::fromUtf8(line).section(QLatin1Char('/'), -1);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

std::optional<long long> MyFtp2::Remote_Size(const QString &path)
{
    if (!curl_ || !Plain_Path(path)) {
        lastCode_ = CURLE_URL_MALFORMAT;
        return std::nullopt;
    }
    // SIZE goes as a command whose refusal does not fail the request ("*"),
    // so that a refused SIZE is told from a missing file (which fails its
    // RETR), in binary mode, as some servers refuse it in text mode. The
    // server's answer comes back among the response lines.
    curl_slist *list = curl_slist_append(nullptr, "*TYPE I");
    list = curl_slist_append(list, (QStringLiteral("*SIZE ") + path).toUtf8().constData());
    Curl_Support::Collected answers;
    const QByteArray url = Url();
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl_, CURLOPT_QUOTE, list);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, Curl_Support::Collect);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &answers);
    const bool done = Perform();
    curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    if (!done)
        return std::nullopt;
    static const QRegularExpression sized(QStringLiteral("^213 +([0-9]{1,18})\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = sized.match(QString::fromLatin1(answers.Data));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

bool MyFtp2::Put_File(const QString &localPath, const QString &remoteName)
{
    if (!curl_ || currentDir_.isEmpty() || !Plain_Path(remoteName) || remoteName.contains(QLatin1Char('/')))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        lastCode_ = CURLE_READ_ERROR;
        return false;
    }
    const QString target = Join(currentDir_, remoteName);
    const QString part = target + QStringLiteral(".part");
    Upload upload{&file, file.size(), -1, &Percent_Done};
    upload.Show(0);
    curl_slist *rename = nullptr;
    rename = curl_slist_append(rename, (QStringLiteral("RNFR ") + part).toUtf8().constData());
    rename = curl_slist_append(rename, (QStringLiteral("RNTO ") + target).toUtf8().constData());
    const QByteArray url = Url(part);
    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.Size));
    curl_easy_setopt(curl_, CURLOPT_READFUNCTION, Read_Upload);
    curl_easy_setopt(curl_, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, rename);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Upload_Progress);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &upload);
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    const bool sent = Perform(Request::File);
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
    curl_easy_setopt(curl_, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(curl_, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(rename);
    if (!sent)
        return false;
    // The server's own word that the whole file is there under its name.
    // A server that cut the data short may still have reported it complete:
    // a part file under the archive's name is taken away again, and so is a
    // file whose size the server will not tell.
    const std::optional<long long> stored = Remote_Size(target);
    if (!stored)
        return false;
    if (*stored != upload.Size) {
        const Stop why = *stored < 0 ? Stop::No_Size : Stop::None;
        Send_Commands({QStringLiteral("DELE ") + target});
        lastCode_ = CURLE_PARTIAL_FILE;
        stop_ = why;
        return false;
    }
    upload.Show(100);
    return true;
}

bool MyFtp2::Delete_Remote_File(const QString &remoteName)
{
    if (currentDir_.isEmpty() || !Plain_Path(remoteName) || remoteName.contains(QLatin1Char('/')))
        return false;
    return Send_Commands({QStringLiteral("DELE ") + Join(currentDir_, remoteName)});
}
