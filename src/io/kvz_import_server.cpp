/*
 * Connects to the projections account, lists its files and downloads one of them. The listing and
 * the download both start with Get_FTP_Proj_Connection, which hands over a client that is already
 * connected or an empty pointer, so each checks the pointer before using it. The client belongs to
 * the calling routine and is destroyed when that routine ends, on failure paths too.
 */
#include "io/kvz_import_server.h"

#include "app/message_service.h"
#include "app/outcome.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/curl_support.h"
#include "io/kvz_import_archives.h"

#include <QtCore/QUrl>

namespace KVZ_Import {

std::unique_ptr<MyFtp2> Get_FTP_Proj_Connection(const MyFtp2::Timeouts &limits)
{
    const auto work = [&]() -> std::unique_ptr<MyFtp2> {
        auto ftp = std::make_unique<MyFtp2>();
        if (const auto &settings = Variables_Module::Program_Settings) {
            const QString server = settings->Projections_Server.trimmed();
            const QUrl address(server.contains(QLatin1String("://")) ? server
                                                                     : QStringLiteral("ftp://") + server);
            ftp->Hostname = address.host();
            ftp->Port = address.port(21);
            ftp->Username = settings->Projections_User;
            ftp->Password = settings->Projections_Password;
        }
        // The limits must be in place before the connection is opened, since they are meant to
        // govern that step as well.
        ftp->Limits = limits;
        if (!ftp->Connect_Or_Report())
            return nullptr;
        return ftp;
    };
    return Core_Guard::Run(QStringLiteral("KVZ_Import.Get_FTP_Proj_Connection"), work);
}

bool Projections_Get_Dir_Chilkat(QStringList &names, const MyFtp2::Timeouts &limits)
{
    const auto work = [&] {
        const auto ftp = Get_FTP_Proj_Connection(limits);
        if (!ftp)
            return false;
        const auto listed = ftp->Dir_Names();
        if (!listed)
            return false;
        for (const QString &name : *listed) {
            if (!name.startsWith(QLatin1Char('.')) && Is_Plain_File_Name(name))
                names << name;
        }
        return ftp->Disconnect();
    };
    return Core_Guard::Run(QStringLiteral("KVZ_Import.Projections_Get_Dir_Chilkat"), work);
}

Outcome Projections_Download_File_Chilkat(const QString &target, const QString &remoteName,
                                          const std::function<void(int)> &percentDone,
                                          const MyFtp2::Timeouts &limits)
{
    const auto work = [&] {
        // The name is checked before connecting, so a refused one costs no connection.
        if (!Is_Plain_File_Name(remoteName))
            return Outcome::Failed;
        const auto ftp = Get_FTP_Proj_Connection(limits);
        if (!ftp)
            return Outcome::Failed;
        ftp->Percent_Done = percentDone;
        // Of the transfer failures only the over-limit one gets a message here, naming the file.
        if (!ftp->Get_File(remoteName, target)) {
            if (ftp->Connect_Fail_Reason() == Curl_Support::Over_Limit_Code())
                Messages::Show(Curl_Support::Over_Limit_Text(remoteName));
            return Outcome::Failed;
        }
        // The result is ignored: the file has arrived by now, and a failed goodbye does not change
        // that.
        ftp->Disconnect();
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("KVZ_Import.Projections_Download_File_Chilkat"), work,
                           Outcome::Failed);
}

} // namespace KVZ_Import
