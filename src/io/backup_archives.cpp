#include "io/backup_archives.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "data/player_database.h"
#include "io/backup_module.h"
#include "io/restore_journal.h"
#include "io/zip_reader.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// One file a backup packs: where it lies, and the folder part of its entry name.
struct Packed_File {
    QString File;
    QString Prefix;
};

// The files of a folder's tree as ZipFolder packs them, under prefix + the
// folder's name + "/". SQLite's journal files stay out: a snapshot holds
// their data.
void Collect_Folder(const QString &folder, const QString &prefix, std::vector<Packed_File> &files)
{
    const QString inner = prefix + QFileInfo(folder).fileName() + QLatin1Char('/');
    for (const QFileInfo &item : Items(folder)) {
        // A link to a folder may lead outside the data folder, or back up into
        // its own tree without end: the backup keeps the data folder's own.
        if (item.isDir() && item.isSymLink())
            continue;
        if (item.isDir())
            Collect_Folder(item.filePath(), inner, files);
        else if (!Is_Journal_File(item.fileName()))
            files.push_back({item.filePath(), inner});
    }
}

// Packs the files as listed; a file that cannot be added does not keep the
// rest out.
Outcome Zip_Files(Zip_Writer &archive, const std::vector<Packed_File> &files)
{
    Outcome all = Outcome::Done;
    for (const Packed_File &packed : files)
        if (!Succeeded(ZipFile(archive, packed.File, packed.Prefix)))
            all = Outcome::Failed;
    return all;
}

// The size a file takes in a backup: a database's is that of its snapshot,
// the pages its write-ahead log adds included.
int64_t Packed_Size(const QString &file)
{
    if (Is_Sqlite_File(file)) {
        Db::Database db;
        if (db.Open(file, Db::Database::Mode::ReadOnly)) {
            const int64_t pages = db.Scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
            const int64_t page = db.Scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
            if (!db.Error())
                return pages * page;
        }
    }
    return QFileInfo(file).size();
}

// Why a restore would refuse a backup of these files, told before anything is
// written: more entries, a larger file or more in all than a restore takes.
// Empty when it would take them.
QString Packing_Problem(const std::vector<Packed_File> &files, const Unpack_Limits &limits)
{
    if (int64_t(files.size()) > limits.Entries)
        return QStringLiteral("the data folder holds ") + QString::number(files.size()) +
               QStringLiteral(" files, and a restore takes at most ") + QString::number(limits.Entries) +
               QLatin1Char('.');
    int64_t total = 0;
    for (const Packed_File &packed : files) {
        const int64_t size = Packed_Size(packed.File);
        if (size > limits.Entry_Bytes)
            return QStringLiteral("the file \"") + packed.Prefix + QFileInfo(packed.File).fileName() +
                   QStringLiteral("\" is larger than ") + limits.Entry_Text() +
                   QStringLiteral(", which a restore does not take.");
        total += size;
    }
    if (total > limits.Total_Bytes)
        return QStringLiteral("its files together are larger than ") + limits.Total_Text() +
               QStringLiteral(", which a restore does not take.");
    return QString();
}

} // namespace

Outcome ZipFolder(Zip_Writer &archive, const QString &folder, const QString &prefix)
{
    const auto work = [&] {
        if (!QFileInfo(folder).isDir()) {
            Messages::Error(QStringLiteral("Backup_Module.ZipFolder"));
            return Outcome::Failed;
        }
        std::vector<Packed_File> files;
        Collect_Folder(folder, prefix, files);
        return Zip_Files(archive, files);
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

// Why a restore into the data folder `root` would refuse a backup of these
// files for a name (as Plan_Restore checks the entries' names); empty when
// it would not.
QString Packed_Name_Problem(const std::vector<Packed_File> &files, const QDir &root);

// A file that is a link: one that leads out of the data folder `root` (or
// to nothing) would pack, and Send upload, a file that is not the program's;
// one that stays inside would make a backup whose restore over this folder
// is refused, as a restore does not replace a link. Empty when there is none.
QString Link_Problem(const std::vector<Packed_File> &files, const QDir &root)
{
    const QString inside = QFileInfo(root.absolutePath()).canonicalFilePath() + QLatin1Char('/');
    for (const Packed_File &packed : files) {
        const QFileInfo info(packed.File);
        // A file that is not there is told by the packing, as before.
        if (!info.isSymLink())
            continue;
        const QString real = info.canonicalFilePath();
        const QString named =
            QStringLiteral("the file \"") + packed.Prefix + info.fileName() + QLatin1Char('"');
        if (real.isEmpty() || !real.startsWith(inside))
            return named + QStringLiteral(" is a link that leads out of the data folder, which a backup does "
                                          "not follow.");
        return named + QStringLiteral(" is a link, which a restore does not replace.");
    }
    return QString();
}

// Packs the player database and the "Leagues" tree into `path`. Done;
// Declined after the one message when a restore would refuse the archive
// (nothing is written then); Failed when it could not be written whole.
Outcome Write_Data_Archive(const QString &path)
{
    const QString database =
        QDir(Setup_Module::Database_Folder()).filePath(Setup_Module::Player_Database_Name);
    const QString database_prefix = QFileInfo(Setup_Module::Database_Folder()).fileName() + QLatin1Char('/');
    std::vector<Packed_File> files{{database, database_prefix}};
    const bool leagues = QFileInfo(Setup_Module::Leagues_Folder()).isDir();
    if (leagues)
        Collect_Folder(Setup_Module::Leagues_Folder(), QString(), files);
    QString why = Link_Problem(files, QDir(Global_Module::Norvesk_Home_Folder));
    if (why.isEmpty())
        why = Packed_Name_Problem(files, QDir(Global_Module::Norvesk_Home_Folder));
    if (why.isEmpty())
        why = Packing_Problem(files, Unpack_Limits());
    if (!why.isEmpty()) {
        Messages::Show(QStringLiteral("This backup cannot be made: ") + why +
                       QStringLiteral("\n\nNothing was written."));
        return Outcome::Declined;
    }
    Zip_Writer archive(path);
    if (!archive.Is_Open())
        return Outcome::Failed;
    // The files checked above are the ones packed: a second walk of the
    // folder could meet a file, or a link, that another program put there
    // since, and pack it unchecked.
    Zip_Files(archive, files);
    if (!leagues)
        Messages::Error(QStringLiteral("Backup_Module.ZipFolder"));
    return archive.Close() ? Outcome::Done : Outcome::Failed;
}

} // namespace

QString Backup_User_Data_At(int64_t kind, const QDateTime &at)
{
    const auto work = [&] {
        // A folder half put back by a failed restore is no state to keep:
        // its backup, restored later, would bring the half back.
        if (Restore_Journal::Refuse_While_Held())
            return QString();
        const QString folder = Setup_Module::Folder_Of(QStringLiteral("Backup"));
        if (!QFileInfo(folder).isDir()) {
            Messages::Show(QStringLiteral("Backup Folder does not exist."));
            return QString();
        }
        const QString path = QDir(folder).filePath(Archive_Name(Global_Module::Current_Year, at, kind));
        const Outcome written = Write_Data_Archive(path);
        if (written == Outcome::Failed)
            Messages::Error(QStringLiteral("Backup_Module.Backup_User_Data"));
        if (!Succeeded(written))
            return QString();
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
        const Outcome written = Write_Data_Archive(path);
        if (written == Outcome::Failed)
            Messages::Error(QStringLiteral("Backup_Module.Backup_Support_Data"));
        if (!Succeeded(written))
            return QString();
        return path;
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Backup_Support_Data"), work);
}

// ------------------------------------------------------------------ restore

namespace {

enum class Entry_Use { Take, Skip, Refuse };

// Whether an entry is restored; `why` receives the reason of a refusal, as
// the rest of a sentence about the entry. Its name must stay inside the data
// folder: no absolute path, no "." or ".." part. A backslash, which other
// systems read as a separator, and a control character are refused too;
// anything else a file name here can hold (a colon included) is taken, up to
// the depth and length of a restore's paths (Restore_Journal::Path_Parts_Most,
// Path_Bytes_Most), checked before the name is split. Only the player
// database and the "Leagues" tree are taken.
Entry_Use Classify(const QString &name, QString &why)
{
    const QString outside = QStringLiteral("names a place outside the data folder");
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) {
        why = outside;
        return Entry_Use::Refuse;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f) {
            why = QStringLiteral("has a backslash or a control character in its name");
            return Entry_Use::Refuse;
        }
    }
    if (!Restore_Journal::Within_Path_Limits(
            QFile::encodeName(name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name))) {
        why = QStringLiteral("names a path deeper than ") +
              QString::number(Restore_Journal::Path_Parts_Most) + QStringLiteral(" parts or longer than ") +
              QString::number(Restore_Journal::Path_Bytes_Most) + QStringLiteral(" bytes");
        return Entry_Use::Refuse;
    }
    QStringList parts = name.split(QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        parts.removeLast();
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            why = outside;
            return Entry_Use::Refuse;
        }
    }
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

// A name in quotes for a message: a hostile archive's names can be any length.
QString Quoted(const QString &text)
{
    return QLatin1Char('"') + Utility_Functions::Quoted_Excerpt(text) + QLatin1Char('"');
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

// Whether something, a dangling link included, stands at the path.
bool Occupied(const QFileInfo &item)
{
    return item.exists() || item.isSymLink();
}

// The folders and files of a restore's plan, each kept once by the folder it
// lies in and its own name, with what the data folder holds in its place:
// a deep path costs its own length, never that of every folder on its way,
// and below a folder the data folder does not hold nothing is looked for.
class Path_Tree {
public:
    enum class Disk { Absent, Folder, Other };
    struct Node {
        Disk On_Disk = Disk::Absent;
        bool File = false;   // the plan puts a file here
        bool Folder = false; // the plan needs a folder here
    };

    explicit Path_Tree(const QDir &root) : root_(root) { nodes_.push_back({Disk::Folder}); }

    // The node of the part of `path` from `start` to `end`, in the node
    // `parent` of the part before it (0 for the data folder).
    qsizetype Child(qsizetype parent, const QString &path, qsizetype start, qsizetype end)
    {
        const std::pair<qsizetype, QString> key(parent, path.mid(start, end - start));
        if (const auto known = children_.constFind(key); known != children_.cend())
            return *known;
        Node node;
        if (nodes_[size_t(parent)].On_Disk == Disk::Folder) {
            const QFileInfo present(root_.filePath(path.left(end)));
            node.On_Disk = present.isDir() ? Disk::Folder : Occupied(present) ? Disk::Other : Disk::Absent;
        }
        nodes_.push_back(node);
        children_.insert(key, qsizetype(nodes_.size()) - 1);
        return qsizetype(nodes_.size()) - 1;
    }
    Node &operator[](qsizetype node) { return nodes_[size_t(node)]; }

private:
    QDir root_;
    std::vector<Node> nodes_; // the first: the data folder
    QHash<std::pair<qsizetype, QString>, qsizetype> children_;
};

// Calls `folder(end, node)` for each folder a path passes through, outermost
// first, the path's own last part included when `last`; `end` is where the
// folder's path ends in `path`.
template <class Visit> qsizetype Walk_Folders(Path_Tree &tree, const QString &path, bool last, Visit folder)
{
    qsizetype node = 0;
    for (qsizetype start = 0;;) {
        qsizetype end = path.indexOf(QLatin1Char('/'), start);
        if (end < 0 && !last)
            return node;
        if (end < 0)
            end = path.size();
        node = tree.Child(node, path, start, end);
        if (!folder(end, node))
            return -1;
        if (end == path.size())
            return node;
        start = end + 1;
    }
}

// The checks of an entry's name that a restore makes before anything is
// unpacked, and that a backup makes on the name of each file it would pack,
// so that a backup written is one its restore takes: a name inside the data
// folder (Classify) and short enough for the file system, and a league's
// name as a new league could have it (Setup_Module::League_Name_Problem on
// the data folder's "Leagues" folder), which no other league of the archive
// tells apart by the letter case alone.
class Entry_Name_Check {
public:
    // `one` and `several` name what is checked: "the entry", "the entries".
    Entry_Name_Check(const QDir &root, QString one, QString several)
        : root_(root), one_(std::move(one)), several_(std::move(several))
    {
    }

    // Whether the entry is restored (`folder`: it names a folder). A refusal
    // leaves in `why` the reason, a sentence without its closing full stop.
    Entry_Use Check(const QString &name, bool folder, QString &why)
    {
        const QString what = one_ + QLatin1Char(' ') + Quoted(name) + QLatin1Char(' ');
        const Entry_Use use = Classify(name, why);
        if (use != Entry_Use::Take) {
            why.prepend(what);
            return use;
        }
        const QString path = folder ? name.chopped(1) : name;
        const QStringList parts = path.split(QLatin1Char('/'));
        const Entry_Kind kind = folder ? Entry_Kind::Other : Kind_Of(parts);
        // SQLite names a database's journal by its name and "-journal"; and
        // a file moved aside lies below ".restore-XXXXXX/old/".
        const qsizetype journal = kind == Entry_Kind::Other ? 0 : Setup_Module::Journal_Name_Bytes;
        if (!Setup_Module::Fits_File_System(root_.absolutePath(), path, journal, 40)) {
            why = what + QStringLiteral("has a name too long for the file system");
            return Entry_Use::Refuse;
        }
        if (kind != Entry_Kind::League)
            return use;
        // A blank after the ending is a blank at the end of the league's file
        // name: the whole name goes to the rule, which refuses it.
        const QString league =
            parts[1] == parts[1].trimmed() ? Setup_Module::League_Name_Of_File(parts[1]) : parts[1];
        const QString other = leagues_.value(league.toLower());
        // The very same name twice is told by the caller.
        if (!other.isEmpty() && other != name) {
            why = several_ + QLatin1Char(' ') + Quoted(other) + QStringLiteral(" and ") + Quoted(name) +
                  QStringLiteral(" name the same league in different letter case");
            return Entry_Use::Refuse;
        }
        leagues_.insert(league.toLower(), name);
        if (!folder_)
            folder_.emplace(root_.filePath(QStringLiteral("Leagues")));
        const QString problem = Setup_Module::League_Name_Problem(league, *folder_);
        if (problem.isEmpty())
            return use;
        why = what + QStringLiteral("names a league whose name ") + problem;
        return Entry_Use::Refuse;
    }

private:
    QDir root_;
    QString one_, several_;
    QHash<QString, QString> leagues_;                   // by the league name in lower case: the entry
    std::optional<Setup_Module::League_Folder> folder_; // listed at the first league
};

QString Packed_Name_Problem(const std::vector<Packed_File> &files, const QDir &root)
{
    Entry_Name_Check names(root, QStringLiteral("the file"), QStringLiteral("the files"));
    for (const Packed_File &packed : files) {
        QString why;
        if (names.Check(packed.Prefix + QFileInfo(packed.File).fileName(), false, why) == Entry_Use::Refuse)
            return why + QStringLiteral(", which a restore does not take.");
    }
    return QString();
}

// Lists what the restore would take, from the archive's directory alone, and
// refuses what can never be put in place whole: a name Entry_Name_Check
// refuses, a file named twice or where a folder must go (in the archive or in
// the data folder), a folder where a file must go, sizes beyond the limits.
// Empty when the archive may be unpacked; otherwise why not.
QString Plan_Restore(const Zip_Reader &reader, const QDir &root, const Unpack_Limits &limits,
                     std::vector<Planned> &plan)
{
    Entry_Name_Check names(root, QStringLiteral("the entry"), QStringLiteral("the entries"));
    Path_Tree tree(root);
    Restore_Journal::Journal_Budget journal;
    int64_t declared = 0;
    const auto &entries = reader.Entries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const Zip_Reader::Entry &entry = entries[size_t(i)];
        QString why;
        const Entry_Use use = names.Check(entry.Name, entry.Folder, why);
        if (use == Entry_Use::Refuse)
            return why + QLatin1Char('.');
        if (use == Entry_Use::Skip)
            continue;
        Planned item;
        item.Index = i;
        item.Path = entry.Folder ? entry.Name.chopped(1) : entry.Name;
        item.Folder = entry.Folder;
        item.Kind = entry.Folder ? Entry_Kind::Other : Kind_Of(item.Path.split(QLatin1Char('/')));
        item.Modified = entry.Modified;
        const QString named = QStringLiteral("the entry ") + Quoted(entry.Name);
        // The folders it needs, its own for a folder, each checked once for all entries.
        qsizetype bytes = -1, from = 0;
        const qsizetype parent =
            Walk_Folders(tree, item.Path, item.Folder, [&](qsizetype end, qsizetype node) {
                bytes += 1 + QFile::encodeName(item.Path.mid(from, end - from)).size();
                from = end + 1;
                Path_Tree::Node &folder = tree[node];
                if (folder.File || folder.On_Disk == Path_Tree::Disk::Other) {
                    why = named + QStringLiteral(" needs the folder ") + Quoted(item.Path.left(end)) +
                          (folder.File ? QStringLiteral(", but the archive holds a file of that name.")
                                       : QStringLiteral(", but the data folder holds a file of that name."));
                    return false;
                }
                if (!folder.Folder && folder.On_Disk == Path_Tree::Disk::Absent)
                    journal.Folder(bytes);
                folder.Folder = true;
                return true;
            });
        if (parent < 0)
            return why;
        if (!item.Folder) {
            const qsizetype slash = item.Path.lastIndexOf(QLatin1Char('/'));
            Path_Tree::Node &file = tree[tree.Child(parent, item.Path, slash + 1, item.Path.size())];
            if (file.File)
                return named + QStringLiteral(" appears twice in it.");
            if (file.Folder)
                return named + QStringLiteral(" is a file where other entries need a folder of that name.");
            if (entry.Size > limits.Entry_Bytes)
                return named + QStringLiteral(" unpacks to more than ") + limits.Entry_Text() +
                       QLatin1Char('.');
            declared += entry.Size;
            if (file.On_Disk == Path_Tree::Disk::Folder)
                return named + QStringLiteral(" lands on a folder of that name in the data folder.");
            // Moved aside, a link would be one that the start, should the
            // restore be stopped, refuses to move back (Restore_Journal::Recover).
            if (file.On_Disk == Path_Tree::Disk::Other && QFileInfo(root.filePath(item.Path)).isSymLink())
                return named + QStringLiteral(" lands on a link of that name in the data folder, which a "
                                              "restore does not replace.");
            file.File = true;
            journal.File(QFile::encodeName(item.Path).size());
        }
        // Its steps, and those before it, would make a journal the next start does not read.
        if (!journal.Fits())
            return QStringLiteral("it needs more steps than a restore takes.");
        plan.push_back(item);
    }
    if (declared > limits.Total_Bytes)
        return QStringLiteral("its entries together unpack to more than ") + limits.Total_Text() +
               QLatin1Char('.');
    return QString();
}

// An unpacked file written straight to the system, so that a failure keeps
// the system's reason.
class Output_File : public QIODevice {
public:
    explicit Output_File(const QString &path) : path_(path) {}
    ~Output_File() override { Output_File::close(); }

    bool Open()
    {
        fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            error_ = errno;
            return false;
        }
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Closes the file; false, with the reason kept, when the system refused
    // (a full disk may tell only now). The data reaches the disk with the
    // whole scratch folder's, once every file is checked.
    bool Finish()
    {
        if (fd_ < 0)
            return false;
        const bool closed = ::close(fd_) == 0;
        if (!closed)
            error_ = errno;
        fd_ = -1;
        QIODevice::close();
        return closed;
    }
    void close() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        QIODevice::close();
    }
    int Error() const { return error_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t written = ::write(fd_, data + done, size_t(size - done));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                error_ = errno;
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    QString path_;
    int fd_ = -1;
    int error_ = 0;
};

// Unpacks a planned file to `target`. Empty when it arrived whole; otherwise
// why not.
QString Unpack(Zip_Reader &reader, const Planned &item, const QString &target, const Unpack_Limits &limits)
{
    const QString entry = QStringLiteral("the entry ") + Quoted(reader.Entries()[size_t(item.Index)].Name);
    const QString unwritable = entry + QStringLiteral(" could not be unpacked into the data folder: ");
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return unwritable + Restore_Journal::Reason_Of(errno) + QLatin1Char('.');
    Output_File out(target);
    if (!out.Open())
        return unwritable + Restore_Journal::Reason_Of(out.Error()) + QLatin1Char('.');
    Zip_Reader::Status status = reader.Copy(item.Index, out);
    if (status == Zip_Reader::Status::Ok && !out.Finish())
        status = Zip_Reader::Status::Write_Failed;
    switch (status) {
    case Zip_Reader::Status::Ok:
        return QString();
    case Zip_Reader::Status::Write_Failed:
        return unwritable + Restore_Journal::Reason_Of(out.Error()) + QLatin1Char('.');
    case Zip_Reader::Status::Too_Large:
        return entry + QStringLiteral(" unpacks to more than ") + limits.Entry_Text() + QLatin1Char('.');
    case Zip_Reader::Status::Total_Too_Large:
        return QStringLiteral("its entries together unpack to more than ") + limits.Total_Text() +
               QLatin1Char('.');
    case Zip_Reader::Status::Unsupported:
        return entry + QStringLiteral(" is packed in a way this program cannot read.");
    case Zip_Reader::Status::Encrypted:
    case Zip_Reader::Status::Bad_Password:
        return entry + QStringLiteral(" is encrypted.");
    default:
        return entry + QStringLiteral(" is damaged.");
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

// A file is replaced together with the journal files SQLite may have left
// beside it: a stale one would be read into the restored database.
const QString Replaced_Endings[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                    QStringLiteral("-journal")};

// The device of the nearest folder on the way to `path` that exists.
dev_t Device_Of(QString path)
{
    struct stat info {};
    while (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            return 0;
        path = up;
    }
    return info.st_dev;
}

// What stands in the way of putting the planned files in place, told before
// anything is unpacked: the free space, and the folders' file systems (a file
// is put in place by a rename, which cannot cross one). Empty when nothing does.
QString Placement_Problem(const std::vector<Planned> &plan, const Zip_Reader &reader, const QDir &root)
{
    int64_t needed = 0;
    for (const Planned &item : plan)
        if (!item.Folder)
            needed += reader.Entries()[size_t(item.Index)].Size;
    const int64_t free = QStorageInfo(root.absolutePath()).bytesAvailable();
    if (free >= 0 && needed > free)
        return QStringLiteral("there is not enough free space on the disk: it needs ") +
               Unpack_Limits::Size_Text(needed) + QStringLiteral(", and ") + Unpack_Limits::Size_Text(free) +
               QStringLiteral(" are free.");
    const dev_t device = Device_Of(root.absolutePath());
    for (const Planned &item : plan) {
        if (Device_Of(QFileInfo(root.filePath(item.Path)).absolutePath()) != device)
            return QStringLiteral("the file ") + Quoted(item.Path) +
                   QStringLiteral(" cannot be moved across file systems: its folder lies on another file "
                                  "system than the data folder.");
    }
    return QString();
}

// The files of the data folder that a restore's files replace: each at its
// own place; and a league's, every file of the "Leagues" folder that holds
// that same league under its ending in other letter case ("Leagues/Mine.rsd"
// for "Leagues/Mine.RSD"), so that one file of the league is left, never two.
// The folder is listed once, at the making.
class Replaced_Files {
public:
    explicit Replaced_Files(const QDir &root)
    {
        for (const QString &entry : QDir(root.filePath(QStringLiteral("Leagues")))
                                        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (const QString league = Setup_Module::League_Name_Of_File(entry); !league.isEmpty())
                leagues_[league].append(entry);
        }
    }

    // The places, below the data folder, of the files a planned file replaces.
    QStringList Places(const Planned &item) const
    {
        QStringList places{item.Path};
        if (item.Kind != Entry_Kind::League)
            return places;
        const QString file = item.Path.mid(item.Path.indexOf(QLatin1Char('/')) + 1);
        for (const QString &entry : leagues_.value(Setup_Module::League_Name_Of_File(file))) {
            if (entry != file)
                places << QStringLiteral("Leagues/") + entry;
        }
        return places;
    }

private:
    QHash<QString, QStringList> leagues_; // the entries by their league name, exactly
};

// A database of the data folder that the restore would replace and that
// another program holds open, as the program's own rename and delete tell
// it; empty when there is none.
QString In_Use_Problem(const std::vector<Planned> &plan, const QDir &root)
{
    const Replaced_Files replaced(root);
    for (const Planned &item : plan) {
        if (item.Folder)
            continue;
        for (const QString &place : replaced.Places(item)) {
            const QString target = root.filePath(place);
            if (!QFileInfo(target).isFile() || !Is_Sqlite_File(target))
                continue;
            if (Setup_Module::League_File_In_Use(target))
                return QStringLiteral("the file ") + Quoted(place) +
                       QStringLiteral(
                           " is in use by another program. Close that program, then restore again.");
        }
    }
    return QString();
}

// The steps that put the unpacked files in place: the missing folders made,
// each file replaced (Replaced_Files) moved aside into the scratch folder
// with its journal files, then the unpacked file moved into its place.
std::vector<Restore_Journal::Step> Placement_Steps(const std::vector<Planned> &plan, const QDir &root,
                                                   const QString &scratch)
{
    using Restore_Journal::Step;
    const QString inner = root.relativeFilePath(scratch);
    const Replaced_Files replaced(root);
    std::vector<Step> steps;
    Path_Tree folders(root);
    const auto make = [&](const QString &path) {
        Walk_Folders(folders, path, true, [&](qsizetype end, qsizetype node) {
            Path_Tree::Node &folder = folders[node];
            if (folder.On_Disk != Path_Tree::Disk::Folder && !folder.Folder)
                steps.push_back({Step::Kind::Make_Folder, path.left(end), QString()});
            folder.Folder = true;
            return true;
        });
    };
    for (const Planned &item : plan) {
        if (item.Folder) {
            make(item.Path);
            continue;
        }
        const QString parent = QFileInfo(item.Path).path();
        if (parent != QLatin1String("."))
            make(parent);
        for (const QString &place : replaced.Places(item)) {
            for (const QString &ending : Replaced_Endings) {
                if (Occupied(QFileInfo(root.filePath(place + ending))))
                    steps.push_back(
                        {Step::Kind::Move, place + ending, inner + QStringLiteral("/old/") + place + ending});
            }
        }
        steps.push_back({Step::Kind::Move, inner + QStringLiteral("/new/") + item.Path, item.Path});
    }
    return steps;
}

// Flushes the unpacked files and every folder of the scratch folder.
bool Sync_Scratch(const QString &scratch)
{
    bool all = Restore_Journal::Sync_Folder(scratch);
    QDirIterator it(scratch, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all =
            (it.fileInfo().isDir() ? Restore_Journal::Sync_Folder(path) : Restore_Journal::Sync_File(path)) &&
            all;
    }
    return all;
}

// The restore's scratch folder, locked from its making until it is removed,
// which it is however the restore ends; one whose journal says files may
// have moved stays for the next start (Restore_Journal::Remove_Scratch), and
// so does one kept after a failed undo, whatever it holds.
class Scratch_Folder {
public:
    explicit Scratch_Folder(const QString &root, int &error)
        : path_(Restore_Journal::Make_Scratch(root, error, lock_))
    {
    }
    ~Scratch_Folder()
    {
        if (!path_.isEmpty() && !kept_)
            Restore_Journal::Remove_Scratch(path_);
    }
    Scratch_Folder(const Scratch_Folder &) = delete;
    Scratch_Folder &operator=(const Scratch_Folder &) = delete;

    const QString &Path() const { return path_; }
    QString File(const QString &inner) const { return QDir(path_).filePath(inner); }
    void Keep() { kept_ = true; }

private:
    Restore_Journal::Scratch_Lock lock_;
    QString path_;
    bool kept_ = false;
};

// Tells a restore's progress in whole percents, each once and never less
// than told before: the total grows once the steps are known.
class Progress {
public:
    explicit Progress(const std::function<void(int)> &report) : report_(report) {}
    void Total(int64_t total) { total_ = std::max<int64_t>(total, 1); }
    void Add(int64_t done = 1)
    {
        done_ += done;
        const int percent = std::max(last_, int(std::min<int64_t>(100, done_ * 100 / total_)));
        if (report_ && percent != last_) {
            last_ = percent;
            report_(percent);
        }
    }

private:
    const std::function<void(int)> &report_;
    int64_t total_ = 1, done_ = 0;
    int last_ = -1;
};

// What the archive's directory alone tells against restoring it, and the
// plan of what it would take; empty when nothing does.
QString Directory_Problem(const Zip_Reader &reader, const QDir &root, const Unpack_Limits &limits,
                          std::vector<Planned> &plan)
{
    if (reader.Too_Many_Entries())
        return QStringLiteral("it holds more than ") + QString::number(limits.Entries) +
               QStringLiteral(" entries.");
    if (!reader.Is_Open())
        return QStringLiteral("the file is not a readable zip archive.");
    const QString why = Plan_Restore(reader, root, limits, plan);
    if (why.isEmpty() &&
        std::all_of(plan.cbegin(), plan.cend(), [](const Planned &item) { return item.Folder; }))
        return QStringLiteral("the archive holds nothing to restore.");
    return why.isEmpty() ? Placement_Problem(plan, reader, root) : why;
}

} // namespace

bool Restore_Can_Start(const QString &archive, const QString &destination, const Unpack_Limits &limits,
                       bool filesClosed)
{
    const auto work = [&] {
        if (Restore_Journal::Refuse_While_Held())
            return false;
        if (!QFileInfo(archive).isFile()) {
            Refuse_Restore(QStringLiteral("the file ") + Quoted(QFileInfo(archive).fileName()) +
                           QStringLiteral(" is no longer in the backup folder."));
            return false;
        }
        Zip_Reader reader(archive, limits);
        std::vector<Planned> plan;
        QString why = Directory_Problem(reader, QDir(destination), limits, plan);
        if (why.isEmpty() && filesClosed)
            why = In_Use_Problem(plan, QDir(destination));
        if (!why.isEmpty())
            Refuse_Restore(why);
        return why.isEmpty();
    };
    return Core_Guard::Run(QStringLiteral("Backup_Module.Restore_User_Data"), work, false);
}

Outcome Restore_User_Data(const QString &archive, const QString &destination, const Unpack_Limits &limits,
                          const std::function<void(int)> &progress)
{
    const auto work = [&] {
        if (Restore_Journal::Refuse_While_Held())
            return Outcome::Failed;
        Progress told(progress);
        told.Add(0);
        Zip_Reader reader(archive, limits);
        const QDir root(destination);
        std::vector<Planned> plan;
        QString why = Directory_Problem(reader, root, limits, plan);
        if (!why.isEmpty()) {
            Refuse_Restore(why);
            return Outcome::Failed;
        }
        int error = 0;
        Scratch_Folder scratch(root.absolutePath(), error);
        if (scratch.Path().isEmpty()) {
            Refuse_Restore(QStringLiteral("the data folder cannot be written: ") +
                           Restore_Journal::Reason_Of(error) + QLatin1Char('.'));
            return Outcome::Failed;
        }
        const QDir unpacked(scratch.File(QStringLiteral("new")));
        // Each file unpacked, checked and moved, and its replaced files moved aside.
        const int64_t files =
            std::count_if(plan.cbegin(), plan.cend(), [](const Planned &p) { return !p.Folder; });
        told.Total(files * 4);

        // Everything is unpacked and checked before anything is replaced.
        for (const Planned &item : plan) {
            if (item.Folder)
                continue;
            if (const QString problem = Unpack(reader, item, unpacked.filePath(item.Path), limits);
                !problem.isEmpty()) {
                Refuse_Restore(problem);
                return Outcome::Failed;
            }
            told.Add();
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
            if (const QString problem = Content_Problem(*item, unpacked.filePath(item->Path), columns);
                !problem.isEmpty()) {
                Refuse_Restore(problem);
                return Outcome::Failed;
            }
            told.Add();
        }
        // Dated once checked, as a check may write; the date travels with the rename.
        for (const Planned *item : order) {
            if (!item->Modified.isValid())
                continue;
            QFile file(unpacked.filePath(item->Path));
            if (file.open(QIODevice::ReadWrite)) {
                file.setFileTime(item->Modified, QFileDevice::FileModificationTime);
                file.setFileTime(item->Modified, QFileDevice::FileBirthTime);
            }
        }

        // Checked as late as can be, so that a program that opened a file in
        // the meantime is still seen; and before the steps are planned, as
        // the check opens the databases, which may fold and remove their
        // journal files.
        if (const QString problem = In_Use_Problem(plan, root); !problem.isEmpty()) {
            Refuse_Restore(problem);
            return Outcome::Failed;
        }
        // Nothing of the data folder is touched before the unpacked files and
        // the journal of the steps are on the disk.
        std::vector<Restore_Journal::Step> steps = Placement_Steps(plan, root, scratch.Path());
        // The folders the originals are moved aside into; the data folder's
        // own are made by the steps.
        for (const Restore_Journal::Step &step : steps) {
            if (step.What == Restore_Journal::Step::Kind::Move &&
                step.To.startsWith(Restore_Journal::Scratch_Prefix) &&
                !QDir().mkpath(QFileInfo(root.filePath(step.To)).absolutePath())) {
                Refuse_Restore(QStringLiteral("the data folder cannot be written: ") +
                               Restore_Journal::Reason_Of(errno) + QLatin1Char('.'));
                return Outcome::Failed;
            }
        }
        if (!Sync_Scratch(scratch.Path())) {
            Refuse_Restore(QStringLiteral("the unpacked files could not be written to the disk: ") +
                           Restore_Journal::Reason_Of(errno) + QLatin1Char('.'));
            return Outcome::Failed;
        }
        told.Total(files * 2 + int64_t(steps.size()) + 1);
        Restore_Journal::Transaction transaction(root.absolutePath(), scratch.Path(), std::move(steps));
        if (!transaction.Begin(why)) {
            Refuse_Restore(why + QLatin1Char('.'));
            return Outcome::Failed;
        }
        const bool placed = transaction.Run(why, [&] { told.Add(); });
        if (placed && transaction.Commit()) {
            told.Add();
            return Outcome::Done;
        }
        if (why.isEmpty())
            why = QStringLiteral("the restored files could not be written to the disk: ") +
                  Restore_Journal::Reason_Of(errno);
        if (transaction.Undo()) {
            Refuse_Restore(why + QLatin1Char('.'));
            return Outcome::Failed;
        }
        // What could not be put back stays, with the journal, where the next
        // start looks for it; whatever the undo left of an end mark, the
        // folder is not cleaned up. Until that start has resolved it, no work
        // may go into the files in place: the start would otherwise take back
        // what it does not know to be newer.
        scratch.Keep();
        Restore_Journal::Hold_Data();
        if (Variables_Module::BasketballDB)
            Variables_Module::BasketballDB->Close();
        Messages::Show(
            QStringLiteral("The restore failed: ") + why +
            QStringLiteral(".\n\nYour earlier files could not all be put back. They are kept in the "
                           "folder \"") +
            QDir::toNativeSeparators(scratch.Path()) +
            QStringLiteral("\"; the program tries again at its next start and copies nothing over "
                           "them. Until it is started again, the program does not open or change the "
                           "leagues or the player database."));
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
