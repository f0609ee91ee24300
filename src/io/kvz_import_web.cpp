/*
 * Downloads a projection archive whose name is read from a web page. Alternative_Download fetches
 * the page, Find_Stamp cuts a ten-character stamp out of it, and Stamp_Archive_Name turns the
 * stamp into the file name used for both the web address and the local target. A page that did not
 * arrive and a stamp that was refused both end as an empty stamp, before anything is written to
 * disk.
 */
#include "io/kvz_import_web.h"

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/curl_support.h"
#include "io/kvz_import_archives.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>

namespace KVZ_Import {

namespace {

constexpr long Page_Seconds = 30;
constexpr long Method_One_Seconds = 20;

} // namespace

QString Find_Stamp(const QString &page)
{
    // A missing word gives -1, which the test below also catches. With the word at index 19, the
    // stamp is characters 6 to 15 and the three between, such as "%20", are skipped.
    const qsizetype word = page.indexOf(QLatin1String("Projections"), 0, Qt::CaseInsensitive);
    // The stamp begins 13 characters before the word; a word any nearer the
    // page's start leaves no ten characters in front of it.
    if (word < 13)
        return QString();
    const QString stamp = page.mid(word - 13, 10);
    const bool leaves = stamp.contains(QLatin1Char('/')) || stamp.contains(QLatin1Char('\\')) ||
                        stamp.contains(QLatin1Char(':')) || stamp.contains(QLatin1String(".."));
    // The complete archive name is checked, since that is what becomes a local file.
    if (leaves || !Is_Plain_File_Name(Stamp_Archive_Name(stamp)))
        return QString();
    return stamp;
}

QString Stamp_Archive_Name(const QString &stamp)
{
    return stamp + QStringLiteral(" Projections.zip");
}

Outcome Alternative_Download(Alternative_Method method, const Https_Client::Options &options)
{
    const auto &settings = Variables_Module::Program_Settings;
    const QString folder = settings ? settings->Projections_Web_Folder.trimmed() : QString();
    Https_Client client(options);
    const std::optional<QByteArray> page = client.Get(folder.toUtf8(), Page_Seconds);
    const QString stamp = page ? Find_Stamp(QString::fromUtf8(*page)) : QString();
    if (stamp.isEmpty())
        return Outcome::Failed;
    const QString name = Stamp_Archive_Name(stamp);
    // Only the name is encoded, its blank becoming "%20"; the folder is already an address and
    // must end in a slash, as none is added. The local target uses the plain name.
    const QByteArray address = folder.toUtf8() + QUrl::toPercentEncoding(name);
    QDir().mkpath(Projections_Folder());
    const QString target = QDir(Projections_Folder()).filePath(name);
    const long limit = method == Alternative_Method::One ? Method_One_Seconds : 0;
    if (client.Get_File(address, target, limit))
        return Outcome::Done;
    if (client.Last_Code() == Curl_Support::Over_Limit_Code())
        Messages::Show(Curl_Support::Over_Limit_Text(name));
    return Outcome::Failed;
}

} // namespace KVZ_Import
