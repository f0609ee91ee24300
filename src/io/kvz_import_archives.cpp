/*
 * Manages the projection archives in the Projections folder: lists them, deletes them, and unpacks
 * the workbook of one kind from a chosen archive. Get_XLS_FolderItem is the whole path: it checks
 * the name, has Unzip_Projections extract the matching entries beside the archive, picks the
 * expected workbook and removes the other extracted files. Get_File_Path decides where each entry
 * may be written, and an empty string from it means refusal. Unpacking collects a reason for each
 * failed entry instead of stopping at the first.
 */
#include "io/kvz_import_archives.h"

#include "app/message_service.h"
#include "app/outcome.h"
#include "app/program_settings_class.h"
#include "app/setup_module.h"
#include "app/variables_module.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <cmath>

namespace KVZ_Import {

namespace {

const QString Archive_Suffix = QStringLiteral("Projections.zip");

// True for a field such as "C:" or "C:data", which Windows would take as a drive and not as a
// folder name.
bool Is_Drive(const QString &field)
{
    return field.size() >= 2 && field[1] == QLatin1Char(':') && field[0].isLetter();
}

QString Entry_Reason(Zip_Reader::Status status, const QString &entry, const QString &target,
                     const Unpack_Limits &limits)
{
    switch (status) {
    case Zip_Reader::Status::Encrypted:
    case Zip_Reader::Status::Bad_Password:
        return QStringLiteral("The archive entry \"%1\" could not be opened with the archive password.")
            .arg(entry);
    case Zip_Reader::Status::Too_Large:
        return QStringLiteral("The archive entry \"%1\" was refused: it unpacks to more than %2.")
            .arg(entry, limits.Entry_Text());
    case Zip_Reader::Status::Total_Too_Large:
        return QStringLiteral("The archive entry \"%1\" was refused: with it the archive unpacks to more "
                              "than %2 in all.")
            .arg(entry, limits.Total_Text());
    case Zip_Reader::Status::Damaged:
        return QStringLiteral("The archive entry \"%1\" is damaged.").arg(entry);
    case Zip_Reader::Status::Unsupported:
        return QStringLiteral("The archive entry \"%1\" is packed in a way this program cannot read.")
            .arg(entry);
    // The remaining statuses concern the output file, so this text names the target and not the
    // archive entry.
    default:
        return QStringLiteral("The file \"%1\" could not be written.").arg(target);
    }
}

} // namespace

QString Projections_Folder()
{
    return Setup_Module::Folder_Of(QStringLiteral("Projections"));
}

// Any 11 characters may come first; the suffix is compared from position 11. A shorter name gives
// an empty piece there and does not match.
bool Is_Projection_Archive(const QString &fileName)
{
    return fileName.mid(11, Archive_Suffix.size()).compare(Archive_Suffix, Qt::CaseInsensitive) == 0;
}

QString Archive_Label(const QString &fileName, qint64 bytes)
{
    // Rounds halves up: 1536 bytes are 1.5 and become 2 kb, while 500 bytes become 0 kb.
    const qint64 kilobytes = qint64(std::floor(double(bytes) / 1024.0 + 0.5));
    return fileName.left(10) + QStringLiteral(" Projections ") + QString::number(kilobytes) +
           QStringLiteral(" kb");
}

std::vector<Archive_Item> Projection_Archives()
{
    std::vector<Archive_Item> items;
    const QDir folder(Projections_Folder());
    if (!folder.exists())
        return items;
    const QFileInfoList entries = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Walked backwards, so the names that sort last head the list.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (Is_Projection_Archive(it->fileName()))
            items.push_back({it->fileName(), Archive_Label(it->fileName(), it->size())});
    }
    return items;
}

// Accepts only a name that stays one path component when joined to a folder. Callers use it before
// they build a path from a name they were given.
bool Is_Plain_File_Name(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

Outcome Delete_Projections_One_File(const QString &fileName)
{
    if (!Is_Plain_File_Name(fileName))
        return Outcome::Failed;
    const QString path = QDir(Projections_Folder()).filePath(fileName);
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone, so the link test is needed
    // to have such a link removed. A name with nothing behind it counts as already deleted.
    if (!info.exists() && !info.isSymLink())
        return Outcome::Done;
    // A folder, or a link to one, is refused with Failed and not removed.
    return Outcome_Of(!info.isDir() && QFile::remove(path));
}

Outcome Delete_Projections_All_Files()
{
    const QDir folder(Projections_Folder());
    if (!folder.exists())
        return Outcome::Done;
    // Hidden and system entries are included, since an ordinary listing would leave them behind.
    // The Projections folder itself stays.
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The removal stands left of "&& all" in both branches, so it still runs after an earlier
    // failure; the other order would skip the remaining entries.
    bool all = true;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        // A link is removed itself; its target is left alone.
        if (it->isDir() && !it->isSymLink())
            all = QDir(it->absoluteFilePath()).removeRecursively() && all;
        else
            all = QFile::remove(it->absoluteFilePath()) && all;
    }
    return Outcome_Of(all);
}

// Turns an entry's name into a path below the folder, making the folders on the way but not the
// last component. For "a/b.xls" it makes sure of the folder, then of "a" inside it, and returns
// the path of "b.xls" without creating it. A name with no fields left gives the folder itself.
QString Get_File_Path(const QString &folder, const QString &path)
{
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return QString();
    // Doubled and trailing slashes vanish here, so "a//b/" is treated as "a/b".
    QStringList fields = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    fields.removeAll(QStringLiteral("."));
    if (fields.contains(QStringLiteral("..")) || (!fields.isEmpty() && Is_Drive(fields.first())))
        return QString();
    QString current = folder;
    for (const QString &field : fields) {
        // Each folder on the way is made when missing, and one that is a link
        // could lead out of the target folder.
        const QFileInfo info(current);
        // The target folder itself may be a link; only the components below it may not.
        if (info.isSymLink() && current != folder)
            return QString();
        if (!info.exists() && !(current == folder ? QDir().mkpath(current) : QDir().mkdir(current)))
            return QString();
        if (!QFileInfo(current).isDir())
            return QString();
        current = QDir(current).filePath(field);
    }
    // The loop tests each component before adding the next, so the last one still has to be
    // tested. Writing to a link there could change a file elsewhere.
    if (current != folder && QFileInfo(current).isSymLink())
        return QString();
    return current;
}

// An entry is taken when the kind appears anywhere in its name, folders included, in any case;
// others are skipped without a check. The result can be Failed and still list files in Extracted,
// because the entries after a bad one are processed too.
Unzip_Result Unzip_Projections(const QString &archivePath, const QString &password, const QString &kind,
                               const Unpack_Limits &limits)
{
    Unzip_Result result;
    Zip_Reader zip(archivePath, limits);
    // Tested before Is_Open so that an archive with too many entries gets its own reason and not
    // the one for a damaged file.
    if (zip.Too_Many_Entries()) {
        result.Result = Outcome::Failed;
        result.Reasons << QStringLiteral("The archive \"%1\" was refused: it holds more than %2 entries.")
                              .arg(QFileInfo(archivePath).fileName(), QString::number(limits.Entries));
        return result;
    }
    if (!zip.Is_Open()) {
        result.Result = Outcome::Failed;
        result.Reasons << QStringLiteral(
                              "The archive \"%1\" could not be read: it is not a zip archive, or it "
                              "is damaged.")
                              .arg(QFileInfo(archivePath).fileName());
        return result;
    }
    const QString destination = QFileInfo(archivePath).absolutePath();
    const QByteArray key = password.toUtf8();
    const auto &entries = zip.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Zip_Reader::Entry &entry = entries[i];
        if (!entry.Name.contains(kind, Qt::CaseInsensitive))
            continue;
        const QString target = Get_File_Path(destination, entry.Name);
        if (target.isEmpty()) {
            result.Result = Outcome::Failed;
            result.Reasons << QStringLiteral(
                                  "The archive entry \"%1\" was refused: its name leads out of the "
                                  "Projections folder.")
                                  .arg(entry.Name);
            continue;
        }
        if (entry.Folder) {
            if (!QDir().mkpath(target)) {
                result.Result = Outcome::Failed;
                result.Reasons << QStringLiteral("The folder \"%1\" could not be made.").arg(target);
            }
            continue;
        }
        QSaveFile out(target);
        // Stays as it is when the file cannot be opened, so that case is reported as a write
        // failure.
        Zip_Reader::Status status = Zip_Reader::Status::Write_Failed;
        if (out.open(QIODevice::WriteOnly)) {
            status = zip.Copy(int(i), out, key);
            if (status == Zip_Reader::Status::Ok) {
                // The time is set while the file is still open, before commit puts it under its
                // final name. An entry without a valid time keeps the time of writing.
                if (entry.Modified.isValid())
                    out.setFileTime(entry.Modified, QFileDevice::FileModificationTime);
                if (!out.commit())
                    status = Zip_Reader::Status::Write_Failed;
            } else {
                out.cancelWriting();
            }
        }
        if (status == Zip_Reader::Status::Ok) {
            result.Extracted << target;
        } else {
            result.Result = Outcome::Failed;
            result.Reasons << Entry_Reason(status, entry.Name, target, limits);
        }
    }
    return result;
}

// Takes the first 8 characters: "ABCDEFGHIJ Projections.zip" with the kind "Stats" gives "ABCDEFGH
// Stats".
QString Workbook_Base_Name(const QString &archiveFileName, const QString &kind)
{
    return archiveFileName.left(8) + QLatin1Char(' ') + kind;
}

// Returns the workbook's path, or an empty string. A missing archive or a failed extraction shows
// its own message and leaves absent untouched; absent is filled only when the archive unpacked but
// the expected workbook was not in it.
QString Get_XLS_FolderItem(const QString &archiveFileName, const QString &kind, QString *absent)
{
    const auto work = [&] {
        const QDir folder(Projections_Folder());
        const QString archive = folder.filePath(archiveFileName);
        if (!Is_Plain_File_Name(archiveFileName) || !QFileInfo(archive).isFile()) {
            Messages::Show(QStringLiteral("File does not exist"));
            return QString();
        }
        const auto &settings = Variables_Module::Program_Settings;
        const Unzip_Result result =
            Unzip_Projections(archive, settings ? settings->Archive_Password : QString(), kind);
        if (!Succeeded(result.Result)) {
            Messages::Show(QStringLiteral("There was a problem unzipping the file\n") +
                           result.Reasons.join(QLatin1Char('\n')));
            return QString();
        }
        // The same form of path as the extraction gives its files.
        const QDir destination(QFileInfo(archive).absolutePath());
        const QString base = Workbook_Base_Name(archiveFileName, kind);
        QString found;
        for (const QString &ending : {QStringLiteral(".xls"), QStringLiteral(".xlsx")}) {
            const QString workbook = destination.filePath(base + ending);
            // The ".xls" ending is tried first and wins when both were extracted. The path must
            // equal the extracted one exactly, so a workbook in a sub-folder does not count.
            if (found.isEmpty() && result.Extracted.contains(workbook))
                found = workbook;
        }
        // Whatever else the kind's name matched is never read: it is not left behind.
        bool elsewhere = false;
        // When both endings were extracted, the ".xlsx" file is among those removed here.
        for (const QString &file : result.Extracted) {
            if (file == found)
                continue;
            QFile::remove(file);
            // The folders made for it go too, when nothing else is in them.
            for (QString made = QFileInfo(file).absolutePath(); made != destination.absolutePath();
                 made = QFileInfo(made).absolutePath()) {
                // Reached only for a file that lay below the destination, so it tells the two
                // messages further down apart.
                elsewhere = true;
                // rmdir removes only an empty folder. Once one cannot be removed, its parents are
                // not empty either and the climb ends.
                if (!QDir().rmdir(made))
                    break;
            }
        }
        if (found.isEmpty() && absent)
            *absent = elsewhere
                          ? QStringLiteral("The archive \"%1\" holds its %2 workbook only in a sub-folder; "
                                           "it must be at the archive's top level, named \"%3.xlsx\".")
                                .arg(archiveFileName, kind, base)
                          : QStringLiteral("The archive \"%1\" holds no %2 workbook \"%3.xlsx\".")
                                .arg(archiveFileName, kind, base);
        return found;
    };
    return Core_Guard::Run(QStringLiteral("KVZ_Import.Get_XLS_FolderItem"), work);
}

} // namespace KVZ_Import
