/*
 * Lists and downloads the files of one FTP folder. Both requests start from a transfer that
 * carries the address, login and timeouts. The listing runs it at once, waits for its end and
 * turns the raw bytes into names. The download ties it to a local file and hands it to the
 * background transfer, of which one runs at a time.
 */
#include "io/kvz_import_old_server.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/kvz_import_archives.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

namespace KVZ_Import {

namespace {

constexpr int Login_Denied = 67;     // CURLE_LOGIN_DENIED
constexpr int Remote_Not_Found = 78; // CURLE_REMOTE_FILE_NOT_FOUND

// A transfer on the older account: its address and login from the settings.
std::shared_ptr<GenericCURL> Account_Transfer(const QString &name, const Old_Server_Limits &limits)
{
    auto transfer = std::make_shared<GenericCURL>();
    // Without settings the address and login stay unset, and the transfer is returned all the
    // same.
    if (const auto &settings = Variables_Module::Program_Settings) {
        QString folder = settings->Old_Projections_Server.trimmed();
        // A folder is listed only by an address that ends in a slash.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        // An empty name leaves the folder's own address, as the listing needs. In a file name "a
        // b.zip" becomes "a%20b.zip" and a slash becomes %2F, so it adds no level to the path.
        transfer->OptionURL = folder + QString::fromUtf8(QUrl::toPercentEncoding(name));
        transfer->OptionUsername = settings->Old_Projections_User;
        transfer->OptionPassword = settings->Old_Projections_Password;
    }
    transfer->OptionSSLVerifyPeer = true;
    transfer->OptionSSLVerifyHost = true;
    transfer->OptionConnectionTimeout = limits.Connect_Seconds;
    transfer->Stall_Seconds = limits.Stall_Seconds;
    return transfer;
}

} // namespace

QString FTP_Error_Text(int code)
{
    QString reason;
    if (code == Login_Denied)
        reason = QStringLiteral(" Login Denied");
    else if (code == Remote_Not_Found)
        reason = QStringLiteral(" Remote File Not Found");
    else
        reason = QString::number(code);
    return QStringLiteral("FTP Error: ") + reason;
}

QStringList Listing_Names(const QByteArray &listing)
{
    // The pair stands first so that CR LF counts as one line end, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList names;
    // A closing line end gives an empty last piece, which the test below drops with the other
    // unwanted names.
    for (const QString &piece : QString::fromUtf8(listing).split(lineEnd)) {
        const bool skipped = piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String("..") ||
                             piece.compare(QLatin1String(".htaccess"), Qt::CaseInsensitive) == 0;
        if (!skipped)
            names << piece;
    }
    return names;
}

std::optional<QStringList> Old_Projections_Dir(const Old_Server_Limits &limits)
{
    const auto transfer = Account_Transfer(QString(), limits);
    transfer->CollectOutputData = true;
    transfer->OptionDirListOnly = true;
    const int code = transfer->Perform();
    if (code != 0) {
        Messages::Show(FTP_Error_Text(code));
        return std::nullopt;
    }
    return Listing_Names(transfer->OutputData());
}

Outcome Old_Projections_Download(const QString &target, const QString &name,
                                 Backup_Module::Transfer_Finished finished, const Old_Server_Limits &limits)
{
    // Tested before the target is touched, so that a request refused here creates no output file.
    if (Backup_Module::Background_Transfer_Running()) {
        Messages::Show(QStringLiteral("Another transfer is still running."));
        return Outcome::Failed;
    }
    const auto transfer = Account_Transfer(name, limits);
    transfer->OptionTimeOut = limits.Total_Seconds;
    // The name is tested first: || stops there, so a refused name creates no output file either.
    if (!Is_Plain_File_Name(name) || !transfer->CreateMTOutputFile(target)) {
        Messages::Show(QStringLiteral("Failed to create Local File, contact Tech Support"));
        return Outcome::Failed;
    }
    if (!Backup_Module::Start_Background_Download(transfer, std::move(finished)))
        return Outcome::Failed;
    return Outcome::Done;
}

} // namespace KVZ_Import
