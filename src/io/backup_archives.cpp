#include "io/backup_archives.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/setup_module.h"
#include "data/db/database.h"
#include "io/backup_module.h"
#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace Backup_Module {

namespace {

const char Kind_Letters[] = {'A', 'U', 'C'};

QString Year_Text()
{
    return QString::number(Global_Module::Current_Year);
}

bool Is_Journal_File(const QString &name)
{
    return name.endsWith(QLatin1String("-wal"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String("-shm"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String("-journal"), Qt::CaseInsensitive);
}

// The moment a database's data last changed: a WAL file beside it may be newer.
QDateTime Modified(const QString &file)
{
    QDateTime at = QFileInfo(file).lastModified();
    const QFileInfo wal(file + QStringLiteral("-wal"));
    if (wal.exists() && wal.lastModified() > at)
        at = wal.lastModified();
    return at;
}

// Every item of a folder, hidden ones included, in listing order.
QFileInfoList Items(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Unsorted);
}

bool Replace_File(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A copy of a file, or of a database through a snapshot, under a temporary
// name beside `to` that replaces `to` once whole.
bool Copy_Item_File(const QString &from, const QString &to)
{
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    const bool copied =
        Is_Sqlite_File(from) ? Succeeded(Snapshot_Database(from, part)) : QFile::copy(from, part);
    if (copied && Replace_File(part, to))
        return true;
    QFile::remove(part);
    return false;
}

bool Copy_Tree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &item : Items(from)) {
        if (Is_Journal_File(item.fileName()))
            continue;
        const QString target = QDir(to).filePath(item.fileName());
        if (!(item.isDir() ? Copy_Tree(item.filePath(), target) : Copy_Item_File(item.filePath(), target)))
            return false;
    }
    return true;
}

} // namespace

QString Archive_Name(int64_t year, const QDateTime &at, int64_t kind)
{
    return QString::number(year) + QStringLiteral("__") + at.toString(QStringLiteral("MM-dd-yy")) +
           QStringLiteral("__") + at.toString(QStringLiteral("HH.mm.ss")) + QStringLiteral("__") +
           QLatin1Char(Kind_Letters[std::clamp<int64_t>(kind, 0, 2)]) + QStringLiteral(".zip");
}

QDateTime Archive_Time(const QString &name)
{
    static const QRegularExpression layout(
        QStringLiteral(R"(^\d{4}__(\d\d)-(\d\d)-(\d\d)__(\d\d)\.(\d\d)\.(\d\d)__[AUC]\.zip$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = layout.match(name);
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(2000 + m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QString Archive_Name_Of_Row(const QString &date, const QString &time, const QString &type)
{
    QString ending;
    if (type == QLatin1String("Auto"))
        ending = QStringLiteral("__A.zip");
    else if (type == QLatin1String("User"))
        ending = QStringLiteral("__U.zip");
    else if (type == QLatin1String("Cloud"))
        ending = QStringLiteral("__C.zip");
    else
        return QString();
    const QString name = Year_Text() + QStringLiteral("__") + date + QStringLiteral("__") + time + ending;
    return Archive_Time(name).isValid() ? name : QString();
}

void Sort_By_Archive_Time(QStringList &names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const QDateTime ta = Archive_Time(a), tb = Archive_Time(b);
        if (ta != tb)
            return ta < tb;
        return a < b;
    });
}

bool Is_Sqlite_File(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

Outcome Snapshot_Database(const QString &from, const QString &to)
{
    Db::Database source;
    if (!source.Open(from, Db::Database::Mode::ReadOnly))
        return Outcome::Failed;
    QFile::remove(to);
    Db::Database target;
    if (!target.Open(to, Db::Database::Mode::ReadWriteCreate))
        return Outcome::Failed;
    // A scratch copy: nothing is gained by syncing it to the disk.
    target.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    target.Execute(QStringLiteral("PRAGMA journal_mode=OFF"));
    sqlite3_backup *backup = sqlite3_backup_init(target.Handle(), "main", source.Handle(), "main");
    if (!backup)
        return Outcome::Failed;
    int rc = SQLITE_OK;
    // One step copies every page inside one read transaction: a consistent snapshot.
    for (int attempt = 0; attempt < 50; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(20);
    }
    const int finished = sqlite3_backup_finish(backup);
    target.Close();
    if (rc != SQLITE_DONE || finished != SQLITE_OK) {
        QFile::remove(to);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

Outcome ZipFile(Zip_Writer &archive, const QString &file, const QString &prefix)
{
    const auto work = [&] {
        const QFileInfo info(file);
        const QDateTime modified = Modified(file);
        QTemporaryDir scratch;
        QString source = file;
        if (Is_Sqlite_File(file)) {
            source = scratch.filePath(QStringLiteral("snapshot"));
            if (!scratch.isValid() || !Succeeded(Snapshot_Database(file, source))) {
                Messages::Error(QStringLiteral("Backup_Module.ZipFile"));
                return Outcome::Failed;
            }
        }
        QFile in(source);
        if (!info.isFile() || !in.open(QIODevice::ReadOnly)) {
            Messages::Error(QStringLiteral("Backup_Module.ZipFile"));
            return Outcome::Failed;
        }
        if (!archive.Add_Stream(prefix + info.fileName(), in, modified, 9)) {
            Messages::Error(QStringLiteral("Backup_Module.ZipFile"));
            return Outcome::Failed;
        }
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.ZipFile"), work, Outcome::Failed);
}

Outcome ZipFolder(Zip_Writer &archive, const QString &folder, const QString &prefix)
{
    const auto work = [&] {
        const QFileInfo info(folder);
        if (!info.isDir()) {
            Messages::Error(QStringLiteral("Backup_Module.ZipFolder"));
            return Outcome::Failed;
        }
        const QString inner = prefix + info.fileName() + QLatin1Char('/');
        // A file that cannot be added does not keep the rest out.
        Outcome all = Outcome::Done;
        for (const QFileInfo &item : Items(folder)) {
            Outcome added = Outcome::Done;
            if (item.isDir())
                added = ZipFolder(archive, item.filePath(), inner);
            else if (!Is_Journal_File(item.fileName()))
                added = ZipFile(archive, item.filePath(), inner);
            if (!Succeeded(added))
                all = Outcome::Failed;
        }
        return all;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.ZipFolder"), work, Outcome::Failed);
}

Outcome Trim_Backup_Folder(int64_t keep)
{
    const auto work = [&] {
        QStringList automatic;
        for (const QFileInfo &item : Items(Setup_Module::Folder_Of(QStringLiteral("Backup")))) {
            const QString name = item.fileName();
            if (item.isFile() && name.right(5).compare(QLatin1String("A.zip"), Qt::CaseInsensitive) == 0 &&
                Archive_Time(name).isValid())
                automatic << name;
        }
        Sort_By_Archive_Time(automatic);
        const QDir backup(Setup_Module::Folder_Of(QStringLiteral("Backup")));
        for (qsizetype i = 0; i + keep < automatic.size(); ++i)
            QFile::remove(backup.filePath(automatic[i]));
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Trim_Backup_Folder"), work, Outcome::Failed);
}

namespace {

// Packs the player database and the "Leagues" tree into `path`; false when the
// archive could not be written whole.
bool Write_Data_Archive(const QString &path)
{
    Zip_Writer archive(path);
    if (!archive.Is_Open())
        return false;
    const QString database =
        QDir(Setup_Module::Database_Folder()).filePath(Setup_Module::Player_Database_Name);
    ZipFile(archive, database, QFileInfo(Setup_Module::Database_Folder()).fileName() + QLatin1Char('/'));
    ZipFolder(archive, Setup_Module::Leagues_Folder(), QString());
    return archive.Close();
}

} // namespace

QString Backup_User_Data_At(int64_t kind, const QDateTime &at)
{
    const auto work = [&] {
        const QString folder = Setup_Module::Folder_Of(QStringLiteral("Backup"));
        if (!QFileInfo(folder).isDir()) {
            Messages::Show(QStringLiteral("Backup Folder does not exist."));
            return QString();
        }
        const QString path = QDir(folder).filePath(Archive_Name(Global_Module::Current_Year, at, kind));
        if (!Write_Data_Archive(path)) {
            Messages::Error(QStringLiteral("Backup_Module.Backup_User_Data"));
            return QString();
        }
        if (kind == 0)
            Trim_Backup_Folder(6);
        return path;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Backup_User_Data"), work);
}

QString Backup_User_Data(int64_t kind)
{
    return Backup_User_Data_At(kind, QDateTime::currentDateTime());
}

QString Backup_Support_Data(int64_t number)
{
    const auto work = [&] {
        const QString path =
            QDir(Setup_Module::Folder_Of(QStringLiteral("Scratch")))
                .filePath(QStringLiteral("Support_") + QString::number(number) + QStringLiteral(".zip"));
        if (!Write_Data_Archive(path)) {
            Messages::Error(QStringLiteral("Backup_Module.Backup_Support_Data"));
            return QString();
        }
        return path;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Backup_Support_Data"), work);
}

// ------------------------------------------------------------------ restore

namespace {

enum class Entry_Use { Take, Skip, Refuse };

// Whether an entry is restored. Its name must stay inside the data folder:
// no absolute path, no "." or ".." part, no backslash, colon or control
// character. Only the player database and the "Leagues" tree are taken.
Entry_Use Classify(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return Entry_Use::Refuse;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Entry_Use::Refuse;
    QStringList parts = name.split(QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        parts.removeLast();
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return Entry_Use::Refuse;
    if (Is_Journal_File(parts.last()))
        return Entry_Use::Skip;
    if (parts.first() == QLatin1String("Leagues") && parts.size() >= 2)
        return Entry_Use::Take;
    if (parts.size() == 2 && parts.first() == QLatin1String("Database") &&
        parts[1] == Setup_Module::Player_Database_Name && !name.endsWith(QLatin1Char('/')))
        return Entry_Use::Take;
    return Entry_Use::Skip;
}

void Refuse_Restore(const QString &why)
{
    Messages::Show(QStringLiteral("This backup cannot be restored: ") + why +
                   QStringLiteral("\n\nNothing was changed."));
}

bool Database_Checks(const QString &path)
{
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadWrite))
        return false;
    return db.Scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
}

} // namespace

Outcome Restore_User_Data(const QString &archive, const QString &destination)
{
    const auto work = [&] {
        Zip_Reader reader(archive);
        if (!reader.Is_Open()) {
            Refuse_Restore(QStringLiteral("the file is not a readable zip archive."));
            return Outcome::Failed;
        }
        QTemporaryDir unpacked(QDir(destination).filePath(QStringLiteral(".restore-XXXXXX")));
        if (!unpacked.isValid()) {
            Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
            return Outcome::Failed;
        }
        struct Restored {
            QString Name;
            QDateTime Modified;
        };
        std::vector<Restored> files;
        QStringList folders;
        const auto &entries = reader.Entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            const Zip_Reader::Entry &entry = entries[size_t(i)];
            const Entry_Use use = Classify(entry.Name);
            if (use == Entry_Use::Refuse) {
                Refuse_Restore(QStringLiteral("the entry \"") + entry.Name +
                               QStringLiteral("\" names a place outside the data folder."));
                return Outcome::Failed;
            }
            if (use == Entry_Use::Skip)
                continue;
            if (entry.Folder) {
                folders << entry.Name;
                continue;
            }
            const QString target = unpacked.filePath(entry.Name);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile out(target);
            if (!out.open(QIODevice::WriteOnly)) {
                Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
                return Outcome::Failed;
            }
            const Zip_Reader::Status status = reader.Copy(i, out);
            out.close();
            if (status != Zip_Reader::Status::Ok) {
                const QString what =
                    status == Zip_Reader::Status::Too_Large
                        ? QStringLiteral("\" unpacks beyond ") + Unpack_Limits().Text() + QLatin1Char('.')
                        : QStringLiteral("\" is damaged.");
                Refuse_Restore(QStringLiteral("the entry \"") + entry.Name + what);
                return Outcome::Failed;
            }
            if (Is_Sqlite_File(target) && !Database_Checks(target)) {
                Refuse_Restore(QStringLiteral("the database \"") + entry.Name +
                               QStringLiteral("\" in it is damaged."));
                return Outcome::Failed;
            }
            // A check may have left journal files beside the copy; they stay behind.
            files.push_back({entry.Name, entry.Modified});
        }
        // Every entry is unpacked and checked: now the files are replaced.
        const QDir root(destination);
        for (const QString &folder : folders)
            root.mkpath(folder);
        bool whole = true;
        for (const Restored &file : files) {
            const QString target = root.filePath(file.Name);
            const QString source = unpacked.filePath(file.Name);
            root.mkpath(QFileInfo(file.Name).path());
            QFile::remove(target + QStringLiteral("-wal"));
            QFile::remove(target + QStringLiteral("-shm"));
            if (!Replace_File(source, target)) {
                whole = false;
                continue;
            }
            if (file.Modified.isValid()) {
                QFile restored(target);
                if (restored.open(QIODevice::ReadWrite)) {
                    restored.setFileTime(file.Modified, QFileDevice::FileModificationTime);
                    restored.setFileTime(file.Modified, QFileDevice::FileBirthTime);
                }
            }
        }
        if (!whole)
            Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
        return Outcome_Of(whole);
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Restore_User_Data"), work, Outcome::Failed);
}

// ------------------------------------------------------------------ archive copy

int64_t Delete_Entire_Folder(const QString &folder, bool keepGoing, bool deleteItself)
{
    const auto work = [&]() -> int64_t {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return 0;
        int64_t first = 0;
        QFileInfoList subfolders;
        for (const QFileInfo &item : Items(folder)) {
            if (item.isDir() && !item.isSymLink()) {
                subfolders << item;
                continue;
            }
            if (!QFile::remove(item.filePath())) {
                if (!keepGoing)
                    return 1;
                if (first == 0)
                    first = 1;
            }
        }
        for (const QFileInfo &sub : subfolders) {
            const int64_t code = Delete_Entire_Folder(sub.filePath(), keepGoing, deleteItself);
            if (code != 0) {
                if (!keepGoing)
                    return code;
                if (first == 0)
                    first = code;
            }
        }
        if (first != 0)
            return first;
        if (deleteItself && !QDir().rmdir(folder))
            return 1;
        return 0;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Delete_Entire_Folder"), work);
}

Outcome Archive_Draft()
{
    const auto work = [&] {
        const QString archive = Setup_Module::Folder_Of(QStringLiteral("Archive"));
        if (!QFileInfo(archive).isDir()) {
            Messages::Show(QStringLiteral("Archive Folder does not exist."));
            return Outcome::Failed;
        }
        const QString fresh = archive + QStringLiteral(".new");
        const QString former = archive + QStringLiteral(".old");
        Delete_Entire_Folder(fresh, true, true);
        Delete_Entire_Folder(former, true, true);
        bool built = QDir().mkpath(fresh);
        const QString database =
            QDir(Setup_Module::Database_Folder()).filePath(Setup_Module::Player_Database_Name);
        if (built && QFileInfo(database).isFile())
            built = Copy_Item_File(database, QDir(fresh).filePath(Setup_Module::Player_Database_Name));
        if (built)
            for (const QFileInfo &item : Items(Setup_Module::Leagues_Folder())) {
                if (Is_Journal_File(item.fileName()))
                    continue;
                const QString target = QDir(fresh).filePath(item.fileName());
                built = item.isDir() ? Copy_Tree(item.filePath(), target)
                                     : Copy_Item_File(item.filePath(), target);
                if (!built)
                    break;
            }
        // The new archive takes the old one's place only when it is whole.
        if (!built || !QDir().rename(archive, former) || !QDir().rename(fresh, archive)) {
            if (!QFileInfo(archive).exists())
                QDir().rename(former, archive);
            Delete_Entire_Folder(fresh, true, true);
            Messages::Error(QStringLiteral("Backup_Module.Archive_Draft"));
            return Outcome::Failed;
        }
        Delete_Entire_Folder(former, true, true);
        return Outcome::Done;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Archive_Draft"), work, Outcome::Failed);
}

} // namespace Backup_Module
