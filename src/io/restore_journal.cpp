#include "io/restore_journal.h"

#include "app/message_service.h"

#include "io/zip_reader.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Restore_Journal {

const QString Scratch_Prefix = QStringLiteral(".restore-");

std::function<void(int)> After_Step;
std::function<int(const char *operation, const QString &path)> Inject_Failure;

namespace {

const QString Journal_Name = QStringLiteral("journal");
const QString Done_Name = QStringLiteral("done");
// Journals of the first heading carry no facts of the files moved in.
const QByteArray Journal_Heading_Without_Facts = "quellix restore journal 1";
const QByteArray Journal_Heading = "quellix restore journal 2";
// A file moves with the journal files SQLite may keep beside it.
const QString Endings[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                           QStringLiteral("-journal")};
// Steps per entry a restore takes: a folder made, the file and its three
// journal files moved aside, the new file moved in.
constexpr int64_t Steps_Per_Entry = 6;

int steps_taken = 0;
bool data_held = false;

void Step_Taken()
{
    ++steps_taken;
    if (After_Step)
        After_Step(steps_taken);
}

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// A failure a test injects: true, with errno set, when the operation fails.
bool Injected(const char *operation, const QString &path)
{
    if (!Inject_Failure)
        return false;
    const int error = Inject_Failure(operation, path);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

bool Sync_Path(const QString &path, int flags)
{
    if (Injected("sync", path))
        return false;
    const int fd = ::open(Native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

bool Lstat(const QString &path, struct stat &info)
{
    return ::lstat(Native(path).constData(), &info) == 0;
}

// Whether something, a dangling link included, stands at the path.
bool Occupied(const QString &path)
{
    struct stat info {};
    return Lstat(path, info);
}

bool Is_Folder(const QString &path)
{
    struct stat info {};
    return Lstat(path, info) && S_ISDIR(info.st_mode);
}

int64_t Size_Of(const QString &path)
{
    struct stat info {};
    return Lstat(path, info) ? int64_t(info.st_size) : -1;
}

// A move that never replaces what stands at the target: false, with errno set,
// when the target is occupied or the system refused.
bool Move_File(const QString &from, const QString &to)
{
    if (Occupied(to)) {
        errno = EEXIST;
        return false;
    }
    if (Injected("rename", from))
        return false;
    return std::rename(Native(from).constData(), Native(to).constData()) == 0;
}

// A journal path: relative, inside the data folder, one line.
bool Is_Inner_Path(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\n')) ||
        path.contains(QLatin1Char('\t')))
        return false;
    for (qsizetype start = 0; start <= path.size();) {
        qsizetype end = path.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = path.size();
        const QStringView part = QStringView(path).mid(start, end - start);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        start = end + 1;
    }
    return true;
}

File_Facts Facts_Of(const struct stat &info)
{
    File_Facts facts;
    facts.Known = true;
    facts.Size = int64_t(info.st_size);
    facts.Modified_Ns = int64_t(info.st_mtim.tv_sec) * 1000000000 + int64_t(info.st_mtim.tv_nsec);
    facts.Inode = uint64_t(info.st_ino);
    return facts;
}

QByteArray Journal_Text(const std::vector<Step> &steps)
{
    QByteArray text = Journal_Heading + '\n';
    for (const Step &step : steps) {
        if (step.What == Step::Kind::Make_Folder) {
            text += "D\t" + step.From.toUtf8() + '\n';
            continue;
        }
        text += "M\t" + step.From.toUtf8() + '\t' + step.To.toUtf8();
        if (step.Facts.Known)
            text += '\t' + QByteArray::number(step.Facts.Size) + '\t' +
                    QByteArray::number(step.Facts.Modified_Ns) + '\t' + QByteArray::number(step.Facts.Inode);
        text += '\n';
    }
    return text + "end\n";
}

enum class Parsed { Whole, Foreign, Path_Too_Long };

// The steps of a journal's text, read once: Foreign when it is not one whole
// journal of ours, Path_Too_Long when a path it names is beyond the limits
// of a restore's paths (told before the path is looked at any further).
Parsed Parse_Journal(const QByteArray &text, std::vector<Step> &steps)
{
    qsizetype at = text.indexOf('\n');
    if (at < 0)
        return Parsed::Foreign;
    const QByteArray heading = text.left(at);
    const bool with_facts = heading == Journal_Heading;
    if (!with_facts && heading != Journal_Heading_Without_Facts)
        return Parsed::Foreign;
    for (++at; at < text.size();) {
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            return Parsed::Foreign;
        const QByteArray line = text.mid(at, end - at);
        at = end + 1;
        if (line == "end")
            return at == text.size() ? Parsed::Whole : Parsed::Foreign;
        if (int64_t(steps.size()) >= Journal_Steps_Most())
            return Parsed::Foreign;
        const QList<QByteArray> fields = line.split('\t');
        // The paths, below a scratch folder's "old/" or "new/" as they may be.
        for (qsizetype i = 1; i < std::min<qsizetype>(3, fields.size()); ++i)
            if (!Within_Path_Limits(fields[i], 2))
                return Parsed::Path_Too_Long;
        Step step;
        if (fields.size() == 2 && fields[0] == "D") {
            step.What = Step::Kind::Make_Folder;
            step.From = QString::fromUtf8(fields[1]);
        } else if ((fields.size() == 3 || (with_facts && fields.size() == 6)) && fields[0] == "M") {
            step.From = QString::fromUtf8(fields[1]);
            step.To = QString::fromUtf8(fields[2]);
            if (!Is_Inner_Path(step.To))
                return Parsed::Foreign;
            if (fields.size() == 6) {
                bool size_ok = false, time_ok = false, inode_ok = false;
                step.Facts.Size = fields[3].toLongLong(&size_ok);
                step.Facts.Modified_Ns = fields[4].toLongLong(&time_ok);
                step.Facts.Inode = fields[5].toULongLong(&inode_ok);
                if (!size_ok || !time_ok || !inode_ok)
                    return Parsed::Foreign;
                step.Facts.Known = true;
            }
        } else {
            return Parsed::Foreign;
        }
        if (!Is_Inner_Path(step.From))
            return Parsed::Foreign;
        steps.push_back(step);
    }
    return Parsed::Foreign;
}

// Writes a small file whole and on the disk under its name: written beside it
// first, flushed, then renamed, and the folder flushed.
bool Write_Durably(const QString &path, const QByteArray &data)
{
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(data) == data.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || Injected("rename", part) ||
        std::rename(Native(part).constData(), Native(path).constData()) != 0) {
        const int error = errno;
        QFile::remove(part);
        errno = error;
        return false;
    }
    return Sync_Folder(QFileInfo(path).absolutePath());
}

// The folders whose entries the steps change.
QSet<QString> Touched_Folders(const QString &root, const std::vector<Step> &steps)
{
    const QDir base(root);
    QSet<QString> folders;
    for (const Step &step : steps) {
        folders.insert(QFileInfo(base.filePath(step.From)).absolutePath());
        if (step.What == Step::Kind::Move)
            folders.insert(QFileInfo(base.filePath(step.To)).absolutePath());
    }
    return folders;
}

// Flushes the folders that are still there: a folder the restore made and
// took back again has nothing left to flush.
bool Sync_Folders(const QSet<QString> &folders)
{
    bool all = true;
    for (const QString &folder : folders)
        all = (!Is_Folder(folder) || Sync_Folder(folder)) && all;
    return all;
}

// Whether a file moved in was written after the journal told what it was: it
// is another file, or its size or time differ, or SQLite keeps written pages
// or a rollback journal beside it.
bool Changed_Since(const QString &path, const File_Facts &facts)
{
    struct stat info {};
    if (!facts.Known || !Lstat(path, info))
        return false;
    const File_Facts now = Facts_Of(info);
    return now.Inode != facts.Inode || now.Size != facts.Size || now.Modified_Ns != facts.Modified_Ns ||
           Size_Of(path + QStringLiteral("-wal")) > 0 || Size_Of(path + QStringLiteral("-journal")) > 0;
}

// Where the file that a changed restored file had replaced is kept beside it:
// "Sample (before restore AbC123).rsd" for "Sample.rsd" restored by the
// scratch folder ".restore-AbC123". The name stays the same however often an
// undo is tried again, so that a file and its journal files stay together.
QString Beside_Name(const QString &path, const QString &scratch)
{
    const QString tag = QFileInfo(scratch).fileName().mid(Scratch_Prefix.size());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1), name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name, suffix = dot > 0 ? name.mid(dot) : QString();
    return folder + stem + QStringLiteral(" (before restore ") + tag + QLatin1Char(')') + suffix;
}

// Takes back the steps, newest first; the ones never taken are passed over.
// Whether a move was taken is told by its place in the scratch folder, which
// nothing but the restore touches: a file moved aside is there, a file moved
// in is no longer there. A file the restore moved that is in neither place,
// or a new file where one must go back, leaves the step as it is. A file
// moved in that changed since stays, and what it replaced goes beside it.
bool Take_Back(const QString &root, const QString &scratch, const std::vector<Step> &steps,
               std::vector<Changed_File> *changed, bool &moved)
{
    const QDir base(root);
    bool whole = true;
    moved = false;
    QSet<QString> staying;          // changed files moved in, by their place
    QHash<QString, QString> beside; // an original's place: where it goes instead
    for (const Step &step : steps) {
        // Only a file still where the move put it: one moved back is the original.
        if (step.What != Step::Kind::Move || step.To.startsWith(Scratch_Prefix) ||
            Occupied(base.filePath(step.From)) || !Changed_Since(base.filePath(step.To), step.Facts))
            continue;
        staying.insert(step.To);
        const QString keep = Beside_Name(step.To, scratch);
        for (const QString &ending : Endings)
            beside.insert(step.To + ending, keep + ending);
    }
    QSet<QString> kept_beside, set_aside;
    for (const Step &step : steps)
        if (step.What == Step::Kind::Move && step.To.startsWith(Scratch_Prefix))
            set_aside.insert(step.From);
    // The file a journal file of SQLite's belongs to, when it was moved aside too.
    const auto owner = [&](const QString &path) {
        for (const QString &ending : Endings)
            if (!ending.isEmpty() && path.endsWith(ending) && set_aside.contains(path.chopped(ending.size())))
                return path.chopped(ending.size());
        return QString();
    };
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const QString from = base.filePath(it->From);
        if (it->What == Step::Kind::Make_Folder) {
            // A folder that holds something other than the restore's is kept.
            if (Is_Folder(from) &&
                QDir(from).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                moved = QDir().rmdir(from) || moved;
            continue;
        }
        const QString to = base.filePath(it->To);
        const bool aside = it->To.startsWith(Scratch_Prefix);
        if (!aside && staying.contains(it->To))
            continue;
        if (aside && beside.contains(it->From)) {
            moved = true; // a changed file stays: the undo has something to tell
            if (Occupied(to) && !Move_File(to, base.filePath(beside.value(it->From))))
                whole = false;
            else if (Occupied(base.filePath(beside.value(it->From))))
                kept_beside.insert(it->From);
            continue;
        }
        const QString &inner = aside ? to : from, &outer = aside ? from : to;
        const bool taken = aside ? Occupied(inner) : !Occupied(inner) && Occupied(outer);
        if (!taken && Occupied(aside ? outer : inner))
            continue; // never taken
        // A journal file goes back only beside its own database: beside the
        // restored one, which could not be moved out, SQLite would read it in.
        if (const QString database = aside ? owner(it->From) : QString();
            taken && !database.isEmpty() && Occupied(base.filePath(database))) {
            whole = false;
            continue;
        }
        if (taken && !Occupied(from) && Move_File(to, from)) {
            moved = true;
            // Companions SQLite made beside the restored file while it was
            // only read: an empty log and its index would stand in the way of
            // the original's own.
            if (!aside && it->Facts.Known) {
                if (Size_Of(to + QStringLiteral("-wal")) == 0)
                    QFile::remove(to + QStringLiteral("-wal"));
                if (!Occupied(to + QStringLiteral("-wal")))
                    QFile::remove(to + QStringLiteral("-shm"));
            }
            continue;
        }
        whole = false;
    }
    if (changed) {
        for (const QString &path : staying)
            changed->push_back({path, kept_beside.contains(path) ? beside.value(path) : QString()});
        std::sort(changed->begin(), changed->end(),
                  [](const Changed_File &a, const Changed_File &b) { return a.Path < b.Path; });
    }
    moved = moved || !staying.isEmpty();
    return Sync_Folders(Touched_Folders(root, steps)) && whole;
}

} // namespace

bool Sync_File(const QString &path)
{
    return Sync_Path(path, O_RDONLY);
}

bool Sync_Folder(const QString &path)
{
    return Sync_Path(path, O_RDONLY | O_DIRECTORY);
}

QString Reason_Of(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("there is no space left on the disk");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder is read-only for this user");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long for the file system");
    case EXDEV:
        return QStringLiteral("it cannot be moved across file systems");
    case EEXIST:
        return QStringLiteral("another file stands in its place");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

Scratch_Lock::~Scratch_Lock()
{
    Release();
}

Scratch_Lock::Scratch_Lock(Scratch_Lock &&other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

Scratch_Lock &Scratch_Lock::operator=(Scratch_Lock &&other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool Scratch_Lock::Take(const QString &folder)
{
    Release();
    // The folder itself carries the lock: it lasts until the folder is gone,
    // with no file in it to be removed last.
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {
    }, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // Removed or replaced between the open and the lock: not the folder named.
    if (!Lstat(folder, named) || named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
        ::close(fd);
        errno = ENOENT;
        return false;
    }
    fd_ = fd;
    return true;
}

void Scratch_Lock::Release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

QString Make_Scratch(const QString &root, int &error, Scratch_Lock &lock)
{
    QByteArray pattern = Native(QDir(root).filePath(Scratch_Prefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        error = errno;
        return QString();
    }
    const QString scratch = QFile::decodeName(pattern);
    // A start that looked at the empty folder before the lock was taken may
    // have removed it: the lock then fails, and so does the restore.
    if (!lock.Take(scratch) || !Sync_Folder(root)) {
        error = errno;
        lock.Release();
        ::rmdir(pattern.constData());
        return QString();
    }
    return scratch;
}

bool Within_Path_Limits(const QByteArray &path, qsizetype more_parts)
{
    return path.size() <= Path_Bytes_Most && path.count('/') < Path_Parts_Most + more_parts;
}

int64_t Journal_Ceiling()
{
    // A league of the longest name and its three journal files, each moved
    // aside and the new one moved in, come to some 3 KB of journal; 5,000 of
    // them to 16 MB.
    return int64_t(32) << 20;
}

int64_t Journal_Steps_Most()
{
    return Unpack_Limits{}.Entries * Steps_Per_Entry;
}

void Journal_Budget::Folder(qsizetype path_bytes)
{
    ++steps_;
    bytes_ += path_bytes + 3; // "D", a tab, the path, the line's end
}

void Journal_Budget::File(qsizetype path_bytes)
{
    // Each of its four files moved aside and the new one moved in: two
    // paths a line, one below the scratch folder, the longest ending, and
    // what the file moved in was.
    const int64_t longest_ending = 8, scratch = Scratch_Prefix.size() + 6 + 5, facts = 3 * 21;
    steps_ += 5;
    bytes_ += 5 * (2 * (path_bytes + longest_ending) + scratch + facts + 8);
}

bool Journal_Budget::Fits() const
{
    return steps_ <= Journal_Steps_Most() && bytes_ + Journal_Heading.size() + 5 <= Journal_Ceiling();
}

Transaction::Transaction(const QString &root, const QString &scratch, std::vector<Step> steps)
    : root_(root), scratch_(scratch), steps_(std::move(steps))
{
    steps_taken = 0;
}

bool Transaction::Begin(QString &why)
{
    // What each file moved in is, so that an undo can tell one written since.
    const QDir base(root_);
    for (Step &step : steps_) {
        struct stat info {};
        if (step.What == Step::Kind::Move && !step.To.startsWith(Scratch_Prefix) &&
            Lstat(base.filePath(step.From), info) && S_ISREG(info.st_mode))
            step.Facts = Facts_Of(info);
    }
    const QByteArray text = Journal_Text(steps_);
    if (text.size() > Journal_Ceiling() || int64_t(steps_.size()) > Journal_Steps_Most()) {
        why = QStringLiteral("it needs more steps than a restore takes");
        return false;
    }
    const QString journal = QDir(scratch_).filePath(Journal_Name);
    if (!Write_Durably(journal, text)) {
        const int error = errno;
        // Renamed in before a flush failed, the journal would have the next
        // start undo, and tell of, a restore that never began: it goes now,
        // while the restore still holds its folder.
        if (::unlink(Native(journal).constData()) == 0)
            Sync_Folder(scratch_);
        why = QStringLiteral("its journal could not be written in the data folder: ") + Reason_Of(error);
        return false;
    }
    Step_Taken();
    return true;
}

bool Transaction::Run(QString &why, const std::function<void()> &after_step)
{
    const QDir base(root_);
    for (const Step &step : steps_) {
        const QString from = base.filePath(step.From);
        if (step.What == Step::Kind::Make_Folder) {
            if (!Is_Folder(from) && ::mkdir(Native(from).constData(), 0777) != 0) {
                why = QStringLiteral("the folder \"") + step.From + QStringLiteral("\" could not be made: ") +
                      Reason_Of(errno);
                return false;
            }
        } else if (!Move_File(from, base.filePath(step.To))) {
            // Named by its place in the data folder, whichever way it moved.
            const bool aside = step.To.startsWith(QDir(root_).relativeFilePath(scratch_) + QLatin1Char('/'));
            const QString file = aside ? step.From : step.To;
            const int error = errno;
            why = QStringLiteral("the file \"") + file + QLatin1Char('"');
            why += error == EXDEV ? QStringLiteral(" cannot be moved across file systems")
                                  : QStringLiteral(" could not be replaced: ") + Reason_Of(error);
            return false;
        }
        Step_Taken();
        if (after_step)
            after_step();
    }
    return true;
}

bool Transaction::Commit()
{
    QSet<QString> folders = Touched_Folders(root_, steps_);
    // The unpacked files' own folders lost their entries to the moves too.
    QDirIterator it(scratch_, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.insert(it.next());
    if (!Sync_Folders(folders) || !Write_Durably(QDir(scratch_).filePath(Done_Name), "done\n"))
        return false;
    Step_Taken();
    return true;
}

bool Transaction::Undo(std::vector<Changed_File> *changed, bool *moved)
{
    bool moved_any = false;
    if (moved)
        *moved = false;
    // An end mark that a failed Commit left would make the next start
    // complete the restore and delete the originals that the undo puts back:
    // it goes, on the disk, before anything moves.
    const QString done = QDir(scratch_).filePath(Done_Name);
    if (Occupied(done) && (::unlink(Native(done).constData()) != 0 || !Sync_Folder(scratch_)))
        return false;
    const bool whole = Take_Back(root_, scratch_, steps_, changed, moved_any);
    if (moved)
        *moved = moved_any;
    if (!whole)
        return false;
    // Once everything is back the journal goes first: without it, and without
    // the end mark, the folder means that nothing was replaced.
    if (!QFile::remove(QDir(scratch_).filePath(Journal_Name)) || !Sync_Folder(scratch_))
        return false;
    Step_Taken();
    return true;
}

bool Remove_Scratch(const QString &scratch)
{
    const QDir folder(scratch);
    const QString journal = folder.filePath(Journal_Name), done = folder.filePath(Done_Name);
    // A journal without the end mark: steps may have been taken, and "old/"
    // may hold the only copy of a user's file. It stays for the next start.
    if (Occupied(journal) && !Occupied(done))
        return false;
    // With the end mark the journal is needed no more; gone first, it tells
    // the next start that the restore finished and its clean-up began.
    if (Occupied(journal)) {
        if (!QFile::remove(journal) || !Sync_Folder(scratch))
            return false;
        Step_Taken();
    }
    for (const QFileInfo &item :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (item.filePath() == journal || item.filePath() == done)
            continue;
        // A link goes, never what it points to.
        const bool removed = item.isDir() && !item.isSymLink() ? QDir(item.filePath()).removeRecursively()
                                                               : QFile::remove(item.filePath());
        if (!removed)
            return false;
        Step_Taken();
    }
    if (Occupied(done)) {
        if (!QFile::remove(done) || !Sync_Folder(scratch))
            return false;
        Step_Taken();
    }
    return QDir().rmdir(scratch);
}

void Hold_Data(bool held)
{
    data_held = held;
}

QString Held_Text()
{
    if (!data_held)
        return QString();
    return QStringLiteral("A restore could not put back all of your earlier files. Until the program is "
                          "started again it does not open or change the leagues or the player database: "
                          "close it and start it again.");
}

bool Refuse_While_Held()
{
    const QString held = Held_Text();
    if (!held.isEmpty())
        Messages::Show(held);
    return !held.isEmpty();
}

namespace {

// Why a scratch folder is left untouched, worded to follow "Nothing in it was
// touched: ".
const char *const Through_Link = "a path it names runs through a link";
const char *const Path_Too_Long = "a path it names is deeper or longer than any restore writes";
const char *const Journal_Not_File = "its journal is not a regular file";
const char *const Journal_Too_Large = "its journal is larger than any restore writes";
const char *const Journal_Foreign = "its journal is not one this program wrote";
const char *const Journal_Unreadable = "its journal cannot be read";
const char *const Folder_Unreadable = "it cannot be read";
const char *const Folder_Changed = "it changed while the start looked at it";
const char *const Shared_Files = "the journal of another restore names the same files";

// One scratch folder as the start found it. Its lock is held only while it
// is looked at and again while it is handled, one folder at a time: however
// many there are, they cost the start one descriptor.
struct Found {
    QString Path;
    QByteArray Seen; // the folder and its marks when looked at (Fingerprint)
    bool Running = false;
    bool Gone = false; // removed by another since it was listed
    bool Done = false, Journal = false;
    std::vector<Step> Steps;
    QString Refusal;
};

// What tells a scratch folder, its journal and its end mark from any that
// took their place since: what each is, and the marks' sizes and times.
QByteArray Fingerprint(const QString &scratch)
{
    QByteArray print;
    const QDir folder(scratch);
    for (const QString &path : {scratch, folder.filePath(Journal_Name), folder.filePath(Done_Name)}) {
        struct stat info {};
        if (!Lstat(path, info)) {
            print += "-;";
            continue;
        }
        const bool mark = path != scratch; // the folder's own times change with its entries
        for (const int64_t value :
             {int64_t(info.st_dev), int64_t(info.st_ino), int64_t(info.st_mode),
              mark ? int64_t(info.st_size) : 0, mark ? int64_t(info.st_mtim.tv_sec) : 0,
              mark ? int64_t(info.st_mtim.tv_nsec) : 0, mark ? int64_t(info.st_ctim.tv_sec) : 0,
              mark ? int64_t(info.st_ctim.tv_nsec) : 0})
            print += QByteArray::number(qint64(value)) + ',';
        print += ';';
    }
    return print;
}

// The journal's text: opened without following a link or waiting on a pipe,
// a regular file no larger than a restore writes, read whole. Empty, with
// the refusal, otherwise.
QByteArray Journal_Of(const QString &scratch, QString &refusal)
{
    const int fd = ::open(Native(QDir(scratch).filePath(Journal_Name)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        refusal = QLatin1String(errno == ELOOP ? Journal_Not_File : Journal_Unreadable);
        return QByteArray();
    }
    QByteArray text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        refusal = QLatin1String(Journal_Unreadable);
    } else if (!S_ISREG(info.st_mode)) {
        refusal = QLatin1String(Journal_Not_File);
    } else if (int64_t(info.st_size) > Journal_Ceiling()) {
        refusal = QLatin1String(Journal_Too_Large);
    } else {
        // One byte more than it said it holds tells a file that grows.
        text.resize(qsizetype(info.st_size) + 1);
        qsizetype got = 0;
        while (got < text.size()) {
            const ssize_t read = ::read(fd, text.data() + got, size_t(text.size() - got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break;
            got += read;
        }
        text.truncate(got);
        if (got != qsizetype(info.st_size))
            refusal = QLatin1String(Journal_Foreign);
    }
    ::close(fd);
    return refusal.isEmpty() ? text : QByteArray();
}

// Walks paths below the data folder part by part, every part looked at
// itself, never followed, the last included. A part is looked at once for
// all the paths that pass through it, kept by the part it lies in and its
// own name, and a folder once walked is found again by its path: a path
// costs its own length, however deep, and what lies below a part that is
// not there is not looked for.
class Link_Walk {
public:
    explicit Link_Walk(const QString &root) : root_(Native(root)) { nodes_.push_back({}); }

    // Whether a part of the path is a link.
    bool Through_Link(const QString &path)
    {
        const QByteArray native = Native(path);
        const qsizetype slash = native.lastIndexOf('/');
        qsizetype node = 0, start = 0;
        if (slash > 0) {
            const QByteArray folder = native.left(slash);
            const auto walked = folders_.constFind(folder);
            if (walked == folders_.cend()) {
                node = Walk(native, 0, 0, slash);
                folders_.insert(folder, node);
            } else {
                node = *walked;
            }
            if (node < 0)
                return true;
            if (nodes_[size_t(node)].Absent)
                return false;
            start = slash + 1;
        }
        return Walk(native, node, start, native.size()) < 0;
    }

private:
    struct Node {
        bool Link = false, Absent = false;
    };

    // Walks the parts of `path` from `start` to `end`, below `node`: the
    // node of the last, or of the first part not there; -1 at a link.
    qsizetype Walk(const QByteArray &path, qsizetype node, qsizetype start, qsizetype end)
    {
        while (start <= end) {
            qsizetype stop = path.indexOf('/', start);
            if (stop < 0 || stop > end)
                stop = end;
            const std::pair<qsizetype, QByteArray> key(node, path.mid(start, stop - start));
            auto known = children_.constFind(key);
            if (known == children_.cend()) {
                struct stat info {};
                const QByteArray place = root_ + '/' + path.left(stop);
                const bool there = ::lstat(place.constData(), &info) == 0;
                nodes_.push_back({there && S_ISLNK(info.st_mode), !there});
                known = children_.insert(key, qsizetype(nodes_.size()) - 1);
            }
            node = *known;
            if (nodes_[size_t(node)].Link)
                return -1;
            if (nodes_[size_t(node)].Absent || stop == end)
                return node;
            start = stop + 1;
        }
        return node;
    }

    QByteArray root_;
    std::vector<Node> nodes_; // the first: the data folder
    QHash<std::pair<qsizetype, QByteArray>, qsizetype> children_;
    QHash<QByteArray, qsizetype> folders_; // a path's folder once walked: its node, -1 at a link
};

// The path a step names in the data folder, outside every scratch folder.
QString Outer_Path(const Step &step)
{
    return step.What == Step::Kind::Make_Folder || step.To.startsWith(Scratch_Prefix) ? step.From : step.To;
}

// Why a journal's steps are not a restore's own, empty when they are: a
// folder made in the data folder, a file moved from its place into the
// folder's own "old/" under the same path, or from its own "new/" into its
// place; never a path with a link at any part, its last included.
QString Steps_Problem(const QString &root, const QString &scratch, const std::vector<Step> &steps)
{
    const QString name = QFileInfo(scratch).fileName();
    const QString old = name + QStringLiteral("/old/"), fresh = name + QStringLiteral("/new/");
    Link_Walk walk(root);
    for (const Step &step : steps) {
        const QString outer = Outer_Path(step);
        if (outer.startsWith(Scratch_Prefix))
            return QLatin1String(Journal_Foreign);
        if (step.What == Step::Kind::Make_Folder) {
            if (walk.Through_Link(step.From))
                return QLatin1String(Through_Link);
            continue;
        }
        const QString inner = step.To.startsWith(Scratch_Prefix) ? step.To : step.From;
        if (inner != (inner == step.To ? old : fresh) + outer)
            return QLatin1String(Journal_Foreign);
        if (walk.Through_Link(inner) || walk.Through_Link(outer))
            return QLatin1String(Through_Link);
    }
    return QString();
}

// The moves that give back the originals of a scratch folder without a
// journal or an end mark: stopped before anything was replaced, or emptied
// by a clean-up, or left by an older version of the program, which moved the
// originals into "old/" without a journal. Each such original whose place is
// empty goes back, with its journal files; one whose place is taken stays,
// as nothing tells which is newer. Empty, with the refusal, when a path is
// beyond a restore's or has a link at any part.
std::vector<Step> Moves_Without_Journal(const QString &root, const QString &scratch, QString &refusal)
{
    std::vector<Step> moves;
    const QString old = QDir(scratch).filePath(QStringLiteral("old"));
    struct stat info {};
    if (!Lstat(old, info))
        return moves;
    if (!S_ISDIR(info.st_mode)) {
        refusal = QLatin1String(Through_Link);
        return moves;
    }
    QDirIterator it(old, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(old).relativeFilePath(it.next());
        if (!Within_Path_Limits(Native(file))) {
            refusal = QLatin1String(Path_Too_Long);
            return {};
        }
        const bool journal_file = std::any_of(std::begin(Endings) + 1, std::end(Endings),
                                              [&](const QString &ending) { return file.endsWith(ending); });
        if (journal_file || Occupied(QDir(root).filePath(file)))
            continue;
        for (const QString &ending : Endings) {
            const QString aside = QDir(old).filePath(file + ending);
            if (Occupied(aside) && !Occupied(QDir(root).filePath(file + ending)))
                moves.push_back({Step::Kind::Move, file + ending, QDir(root).relativeFilePath(aside)});
        }
    }
    refusal = Steps_Problem(root, scratch, moves);
    if (!refusal.isEmpty())
        moves.clear();
    return moves;
}

Recovery Recover_Without_Journal(const QString &root, const QString &scratch)
{
    // Empty: either made and stopped at once, or emptied by a clean-up whose
    // restore was done or undone. Nothing is left to tell.
    if (QDir(scratch).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QDir().rmdir(scratch) ? Recovery::None : Recovery::Failed;
    QString refusal;
    const std::vector<Step> moves = Moves_Without_Journal(root, scratch, refusal);
    bool moved = false;
    if (!Take_Back(root, scratch, moves, nullptr, moved))
        return Recovery::Failed;
    QDirIterator left(QDir(scratch).filePath(QStringLiteral("old")),
                      QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    if (left.hasNext())
        return Recovery::Failed;
    // Nothing given back: nothing had been replaced, and nothing is told.
    if (!Remove_Scratch(scratch))
        return Recovery::Failed;
    return moved ? Recovery::Undone : Recovery::None;
}

// Looks at one scratch folder, taking its lock, before anything is moved.
void Look_At(const QString &root, Found &found, Scratch_Lock &lock)
{
    struct stat info {};
    if (Lstat(found.Path, info) && S_ISLNK(info.st_mode)) {
        found.Refusal = QLatin1String(Through_Link);
        return;
    }
    if (!lock.Take(found.Path)) {
        if (errno == EWOULDBLOCK)
            found.Running = true;
        else if (Occupied(found.Path))
            found.Refusal = QLatin1String(Folder_Unreadable);
        else
            found.Gone = true;
        return;
    }
    found.Seen = Fingerprint(found.Path);
    const QDir folder(found.Path);
    found.Done = Occupied(folder.filePath(Done_Name));
    found.Journal = Occupied(folder.filePath(Journal_Name));
    if (found.Journal) {
        const QByteArray text = Journal_Of(found.Path, found.Refusal);
        if (!found.Refusal.isEmpty())
            return;
        switch (Parse_Journal(text, found.Steps)) {
        case Parsed::Whole:
            found.Refusal = Steps_Problem(root, found.Path, found.Steps);
            break;
        case Parsed::Foreign:
            found.Refusal = QLatin1String(Journal_Foreign);
            break;
        case Parsed::Path_Too_Long:
            found.Refusal = QLatin1String(Path_Too_Long);
            break;
        }
        if (!found.Refusal.isEmpty())
            found.Steps = {};
    } else if (!found.Done) {
        Moves_Without_Journal(root, found.Path, found.Refusal);
    }
}

// Takes a folder's lock again to handle it: false when it is not to be
// handled after all (gone, held by a live restore, or changed since it was
// looked at, which is then its refusal).
bool Take_Again(Found &found, Scratch_Lock &lock)
{
    if (lock.Take(found.Path)) {
        if (Fingerprint(found.Path) == found.Seen)
            return true;
        lock.Release();
        found.Refusal = QLatin1String(Folder_Changed);
    } else if (errno == EWOULDBLOCK) {
        found.Running = true;
    } else if (Occupied(found.Path)) {
        found.Refusal = QLatin1String(Folder_Unreadable);
    } else {
        found.Gone = true;
    }
    return false;
}

// Refuses every journal that names a file another journal names: undone
// one after the other, each would move the other's files.
void Refuse_Shared_Files(std::vector<Found> &found)
{
    QHash<QString, size_t> owner;
    for (size_t i = 0; i < found.size(); ++i) {
        if (!found[i].Refusal.isEmpty())
            continue;
        QSet<QString> named;
        for (const Step &step : found[i].Steps)
            named.insert(Outer_Path(step));
        for (const QString &path : named) {
            const auto other = owner.constFind(path);
            if (other == owner.cend()) {
                owner.insert(path, i);
                continue;
            }
            found[i].Refusal = found[*other].Refusal = QLatin1String(Shared_Files);
        }
    }
}

} // namespace

Recovery_Result Recover(const QString &root)
{
    Recovery_Result result;
    std::vector<Found> found;
    // Links and folders alike: a link in a scratch folder's place is refused.
    const QStringList names = QDir(root).entryList({Scratch_Prefix + QLatin1Char('*')},
                                                   QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = QDir(root).filePath(name);
        struct stat info {};
        if (!Lstat(path, info) || !(S_ISDIR(info.st_mode) || S_ISLNK(info.st_mode)))
            continue;
        found.emplace_back();
        found.back().Path = path;
        Scratch_Lock lock; // released before the next folder is looked at
        Look_At(root, found.back(), lock);
    }
    Refuse_Shared_Files(found);

    const auto count = [&](Recovery one, const Found &folder) {
        if (one == Recovery::Failed) {
            // Removed meanwhile by another start, which resolved it.
            if (!Occupied(folder.Path))
                return;
            result.Kept.push_back({folder.Path, folder.Refusal});
        }
        result.Undone += one == Recovery::Undone;
        result.Completed += one == Recovery::Completed;
        result.Result = std::max(result.Result, one);
    };
    const auto running = [&](const Found &folder) {
        result.Running << folder.Path;
        result.Result = Recovery::Failed;
    };
    // Completed first, then undone, then the folders without a journal,
    // which give back only what has no file in its place.
    for (int pass = 0; pass < 3; ++pass) {
        for (Found &folder : found) {
            if (folder.Gone)
                continue;
            if (folder.Running) {
                if (pass == 0)
                    running(folder);
                continue;
            }
            if (!folder.Refusal.isEmpty()) {
                if (pass == 0)
                    count(Recovery::Failed, folder);
                continue;
            }
            if (pass != (folder.Done ? 0 : folder.Journal ? 1 : 2))
                continue;
            Scratch_Lock lock;
            if (!Take_Again(folder, lock)) {
                if (folder.Running)
                    running(folder);
                else if (!folder.Gone)
                    count(Recovery::Failed, folder);
                continue;
            }
            if (folder.Done) {
                // Without its journal the restore had finished and begun its
                // clean-up, after which it was told as done.
                const Recovery done = folder.Journal ? Recovery::Completed : Recovery::None;
                count(Remove_Scratch(folder.Path) ? done : Recovery::Failed, folder);
            } else if (folder.Journal) {
                // The files left in place are told once the undo is whole;
                // until then the next start finds them again.
                Transaction transaction(root, folder.Path, std::move(folder.Steps));
                std::vector<Changed_File> changed;
                bool moved = false;
                const bool undone = transaction.Undo(&changed, &moved) && Remove_Scratch(folder.Path);
                if (undone)
                    result.Changed.insert(result.Changed.end(), changed.begin(), changed.end());
                // A journal none of whose steps was taken tells of nothing.
                count(!undone ? Recovery::Failed : moved ? Recovery::Undone : Recovery::None, folder);
            } else {
                count(Recover_Without_Journal(root, folder.Path), folder);
            }
        }
    }
    return result;
}

QString Recovery_Text(const Recovery_Result &result)
{
    QStringList parts;
    if (result.Completed > 0)
        parts << QStringLiteral("A restore was interrupted; it was completed.");
    if (result.Undone > 0 && result.Changed.empty())
        parts << QStringLiteral("A restore was interrupted; your data was put back as it was before it.");
    if (!result.Changed.empty()) {
        QStringList files;
        for (const Changed_File &file : result.Changed)
            files << QLatin1Char('"') + QDir::toNativeSeparators(file.Path) + QLatin1Char('"') +
                         (file.Earlier.isEmpty()
                              ? QStringLiteral(" (it was not there before)")
                              : QStringLiteral(" (the file it had replaced is kept as \"") +
                                    QDir::toNativeSeparators(file.Earlier) + QStringLiteral("\")"));
        parts << QStringLiteral("A restore was interrupted; your data was put back as it was before it, "
                                "except for the files changed since the restore put them in place, which "
                                "were left as they are: ") +
                     files.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    for (const Recovery_Result::Kept_Folder &kept : result.Kept) {
        QString text = QStringLiteral("A restore was interrupted and could neither be completed nor undone. "
                                      "Your earlier files are kept in the folder \"") +
                       QDir::toNativeSeparators(kept.Path) +
                       QStringLiteral("\"; nothing was copied over them.");
        if (!kept.Reason.isEmpty())
            text += QStringLiteral(" Nothing in it was touched: ") + kept.Reason + QLatin1Char('.');
        parts << text;
    }
    for (const QString &running : result.Running)
        parts << QStringLiteral("A restore is under way in another copy of the program; its folder \"") +
                     QDir::toNativeSeparators(running) + QStringLiteral("\" was left alone.");
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace Restore_Journal
