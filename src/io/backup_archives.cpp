#include "io/backup_archives.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/setup_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "data/player_database.h"
#include "io/backup_module.h"
#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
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

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool Database_Checks(const QString &path)
{
    Db::Database db;
    if (!db.Open(path, Db::Database::Mode::ReadWrite))
        return false;
    return db.Scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
}

// What a taken entry must hold before it may replace a file of the data folder.
enum class Entry_Kind { Other, Player_Database, League };

Entry_Kind Kind_Of(const QStringList &parts)
{
    if (parts.size() != 2)
        return Entry_Kind::Other;
    if (parts[0] == QLatin1String("Database"))
        return Entry_Kind::Player_Database; // the one name Classify takes there
    if (parts[0] == QLatin1String("Leagues") && !Setup_Module::League_Name_Of_File(parts[1]).isEmpty())
        return Entry_Kind::League;
    return Entry_Kind::Other;
}

// One entry the restore takes: a folder to make or a file to put in place.
struct Planned {
    int Index = 0;
    QString Path; // the entry's name without a closing "/"
    bool Folder = false;
    Entry_Kind Kind = Entry_Kind::Other;
    QDateTime Modified;
};

// Every folder a path passes through below the data folder, outermost first.
QStringList Parent_Folders(const QString &path)
{
    QStringList folders;
    for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash > 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1))
        folders << path.left(slash);
    return folders;
}

// Whether something, a dangling link included, stands at the path.
bool Occupied(const QFileInfo &item)
{
    return item.exists() || item.isSymLink();
}

// Lists what the restore would take, from the archive's directory alone, and
// refuses what can never be put in place whole: a name outside the data
// folder, a file named twice or where a folder must go (in the archive or in
// the data folder), a folder where a file must go, sizes beyond the limits.
// Empty when the archive may be unpacked; otherwise why not.
QString Plan_Restore(const Zip_Reader &reader, const QDir &root, const Unpack_Limits &limits,
                     std::vector<Planned> &plan)
{
    QSet<QString> files, folders;
    int64_t declared = 0;
    const auto &entries = reader.Entries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const Zip_Reader::Entry &entry = entries[size_t(i)];
        const Entry_Use use = Classify(entry.Name);
        if (use == Entry_Use::Refuse)
            return QStringLiteral("the entry ") + Quoted(entry.Name) +
                   QStringLiteral(" names a place outside the data folder.");
        if (use == Entry_Use::Skip)
            continue;
        Planned item;
        item.Index = i;
        item.Path = entry.Folder ? entry.Name.chopped(1) : entry.Name;
        item.Folder = entry.Folder;
        item.Kind = entry.Folder ? Entry_Kind::Other : Kind_Of(item.Path.split(QLatin1Char('/')));
        item.Modified = entry.Modified;
        QStringList needed = Parent_Folders(item.Path);
        if (item.Folder) {
            needed << item.Path;
        } else {
            if (files.contains(item.Path))
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" appears twice in it.");
            if (folders.contains(item.Path))
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" is a file where other entries need a folder of that name.");
            if (entry.Size > limits.Entry_Bytes)
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" unpacks to more than ") + limits.Entry_Text() + QLatin1Char('.');
            declared += entry.Size;
            if (QFileInfo(root.filePath(item.Path)).isDir())
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" lands on a folder of that name in the data folder.");
            files.insert(item.Path);
        }
        for (const QString &folder : needed) {
            if (files.contains(folder))
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" needs the folder ") + Quoted(folder) +
                       QStringLiteral(", but the archive holds a file of that name.");
            const QFileInfo present(root.filePath(folder));
            if (Occupied(present) && !present.isDir())
                return QStringLiteral("the entry ") + Quoted(entry.Name) +
                       QStringLiteral(" needs the folder ") + Quoted(folder) +
                       QStringLiteral(", but the data folder holds a file of that name.");
            folders.insert(folder);
        }
        plan.push_back(item);
    }
    if (declared > limits.Total_Bytes)
        return QStringLiteral("its entries together unpack to more than ") + limits.Total_Text() +
               QLatin1Char('.');
    return QString();
}

// Unpacks a planned file to `target`. False after
// the one message when it did not arrive whole: the archive refused, or
// "Error in Backup_Module.Restore_User_Data" for a file that could not be written.
bool Unpack(Zip_Reader &reader, const Planned &item, const QString &target, const Unpack_Limits &limits)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
        return false;
    }
    const Zip_Reader::Status status = reader.Copy(item.Index, out);
    out.close();
    const QString entry = QStringLiteral("the entry ") + Quoted(reader.Entries()[size_t(item.Index)].Name);
    switch (status) {
    case Zip_Reader::Status::Ok:
        return true;
    case Zip_Reader::Status::Write_Failed:
        Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
        return false;
    case Zip_Reader::Status::Too_Large:
        Refuse_Restore(entry + QStringLiteral(" unpacks to more than ") + limits.Entry_Text() +
                       QLatin1Char('.'));
        return false;
    case Zip_Reader::Status::Total_Too_Large:
        Refuse_Restore(QStringLiteral("its entries together unpack to more than ") + limits.Total_Text() +
                       QLatin1Char('.'));
        return false;
    case Zip_Reader::Status::Unsupported:
        Refuse_Restore(entry + QStringLiteral(" is packed in a way this program cannot read."));
        return false;
    case Zip_Reader::Status::Encrypted:
        Refuse_Restore(entry + QStringLiteral(" is encrypted."));
        return false;
    default:
        Refuse_Restore(entry + QStringLiteral(" is damaged."));
        return false;
    }
}

// The columns of the current season's table of the player database at
// `path`; empty when it has none that can be read.
QStringList Season_Columns(const QString &path)
{
    Db::Database db;
    if (!QFileInfo(path).isFile() || !db.Open(path, Db::Database::Mode::ReadOnly))
        return {};
    return db.TableColumns(Sql_Text::Season_Table(Global_Module::Current_Year));
}

// Why an unpacked file cannot take its place, checked as the program checks
// such a file before it uses it; empty when it can. `columns` are those of the
// season table the restored leagues will be valued on.
QString Content_Problem(const Planned &item, const QString &file, const QStringList &columns)
{
    const QString entry = QStringLiteral("the entry ") + Quoted(item.Path);
    switch (item.Kind) {
    case Entry_Kind::Player_Database: {
        const QString problem =
            Player_Database::File_Problem(file, Global_Module::Current_Year - 4, Global_Module::Current_Year);
        return problem.isEmpty()
                   ? QString()
                   : entry + QStringLiteral(" cannot be the player database: ") + problem + QLatin1Char('.');
    }
    case Entry_Kind::League: {
        if (const Setup_Module::League_Trouble trouble = Setup_Module::League_File_Problem(file))
            return entry + QStringLiteral(" cannot be a league: ") + trouble.Reason + QLatin1Char('.');
        // Without a season table to check them on, the formulas wait for the
        // league load, which checks them again anyway.
        if (columns.isEmpty())
            return QString();
        Db::Database db;
        if (!db.Open(file, Db::Database::Mode::ReadOnly))
            return entry + QStringLiteral(" cannot be a league: it cannot be read.");
        const QString problem = Setup_Module::Category_Formula_Problem(db, columns);
        return problem.isEmpty() ? QString() : entry + QStringLiteral(" cannot be a league: ") + problem;
    }
    case Entry_Kind::Other:
        break;
    }
    if (Is_Sqlite_File(file) && !Database_Checks(file))
        return QStringLiteral("the database ") + Quoted(item.Path) + QStringLiteral(" in it is damaged.");
    return QString();
}

// The renames of a restore, undone in reverse order unless it is kept (also
// when a failure escapes), so that the data folder is left as it was. What
// cannot be put back stays in the scratch folder rather than being lost.
class Replacement {
public:
    Replacement(const QDir &root, QTemporaryDir &scratch) : root_(root), scratch_(scratch) {}
    ~Replacement() { Undo(); }
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // Makes a folder of the data folder (and those on the way) that is missing.
    bool Make_Folder(const QString &path)
    {
        QStringList folders = Parent_Folders(path);
        folders << path;
        for (const QString &folder : folders) {
            const QString full = root_.filePath(folder);
            if (QFileInfo(full).isDir())
                continue;
            if (!QDir().mkdir(full))
                return false;
            made_ << full;
        }
        return true;
    }

    // Moves `from` to `to`, which must not exist.
    bool Move(const QString &from, const QString &to)
    {
        if (Occupied(QFileInfo(to)) || !Replace_File(from, to))
            return false;
        moved_.push_back({from, to});
        return true;
    }

    void Keep()
    {
        moved_.clear();
        made_.clear();
    }

    // Puts everything back; false when something could not be.
    bool Undo()
    {
        bool whole = true;
        for (auto it = moved_.rbegin(); it != moved_.rend(); ++it)
            whole = Replace_File(it->second, it->first) && whole;
        for (auto it = made_.crbegin(); it != made_.crend(); ++it)
            QDir().rmdir(*it);
        if (!whole)
            scratch_.setAutoRemove(false);
        Keep();
        return whole;
    }

private:
    QDir root_;
    QTemporaryDir &scratch_;
    std::vector<std::pair<QString, QString>> moved_;
    QStringList made_;
};

// A file is replaced together with the journal files SQLite may have left
// beside it: a stale one would be read into the restored database.
const QString Replaced_Endings[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                    QStringLiteral("-journal")};

} // namespace

Outcome Restore_User_Data(const QString &archive, const QString &destination, const Unpack_Limits &limits)
{
    const auto work = [&] {
        Zip_Reader reader(archive, limits);
        if (reader.Too_Many_Entries()) {
            Refuse_Restore(QStringLiteral("it holds more than ") + QString::number(limits.Entries) +
                           QStringLiteral(" entries."));
            return Outcome::Failed;
        }
        if (!reader.Is_Open()) {
            Refuse_Restore(QStringLiteral("the file is not a readable zip archive."));
            return Outcome::Failed;
        }
        const QDir root(destination);
        std::vector<Planned> plan;
        if (const QString why = Plan_Restore(reader, root, limits, plan); !why.isEmpty()) {
            Refuse_Restore(why);
            return Outcome::Failed;
        }
        QTemporaryDir scratch(root.filePath(QStringLiteral(".restore-XXXXXX")));
        if (!scratch.isValid()) {
            Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
            return Outcome::Failed;
        }
        const QDir unpacked(scratch.filePath(QStringLiteral("new")));
        const QDir aside(scratch.filePath(QStringLiteral("old")));

        // Everything is unpacked and checked before anything is replaced.
        for (const Planned &item : plan) {
            if (item.Folder)
                continue;
            if (!Unpack(reader, item, unpacked.filePath(item.Path), limits))
                return Outcome::Failed;
        }
        const auto database = std::find_if(plan.cbegin(), plan.cend(), [](const Planned &item) {
            return item.Kind == Entry_Kind::Player_Database;
        });
        const QString players =
            database != plan.cend()
                ? unpacked.filePath(database->Path)
                : QDir(root.filePath(QFileInfo(Setup_Module::Database_Folder()).fileName()))
                      .filePath(Setup_Module::Player_Database_Name);
        // The player database first: the leagues' formulas are checked on its season table.
        std::vector<const Planned *> order;
        if (database != plan.cend())
            order.push_back(&*database);
        for (const Planned &item : plan)
            if (!item.Folder && item.Kind != Entry_Kind::Player_Database)
                order.push_back(&item);
        QStringList columns;
        for (const Planned *item : order) {
            if (item->Kind == Entry_Kind::League && columns.isEmpty())
                columns = Season_Columns(players);
            if (const QString why = Content_Problem(*item, unpacked.filePath(item->Path), columns);
                !why.isEmpty()) {
                Refuse_Restore(why);
                return Outcome::Failed;
            }
        }

        // All or nothing: each file replaced is first moved aside, with its
        // stale journal files, and a failure puts every one back.
        Replacement replacement(root, scratch);
        bool whole = true;
        for (const Planned &item : plan) {
            const QString target = root.filePath(item.Path);
            if (item.Folder) {
                whole = replacement.Make_Folder(item.Path);
            } else {
                const QString parent = QFileInfo(item.Path).path();
                whole = parent == QLatin1String(".") || replacement.Make_Folder(parent);
                for (const QString &ending : Replaced_Endings) {
                    if (!whole || !Occupied(QFileInfo(target + ending)))
                        continue;
                    const QString kept = aside.filePath(item.Path + ending);
                    whole = QDir().mkpath(QFileInfo(kept).absolutePath()) &&
                            replacement.Move(target + ending, kept);
                }
                const QString fresh = unpacked.filePath(item.Path);
                // Dated once checked, as a check may write; the date travels with the rename.
                if (whole && item.Modified.isValid()) {
                    QFile file(fresh);
                    if (file.open(QIODevice::ReadWrite)) {
                        file.setFileTime(item.Modified, QFileDevice::FileModificationTime);
                        file.setFileTime(item.Modified, QFileDevice::FileBirthTime);
                    }
                }
                whole = whole && replacement.Move(fresh, target);
            }
            if (!whole)
                break;
        }
        if (whole) {
            replacement.Keep();
            return Outcome::Done;
        }
        if (!replacement.Undo()) {
            Messages::Error(QStringLiteral("Backup_Module.Restore_User_Data"));
            return Outcome::Failed;
        }
        Refuse_Restore(QStringLiteral("a file of the data folder could not be replaced."));
        return Outcome::Failed;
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
