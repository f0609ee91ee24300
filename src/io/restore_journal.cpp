#include "io/restore_journal.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Restore_Journal {

const QString Scratch_Prefix = QStringLiteral(".restore-");

std::function<void(int)> After_Step;

namespace {

const QString Journal_Name = QStringLiteral("journal");
const QString Done_Name = QStringLiteral("done");
const QByteArray Journal_Heading = "quellix restore journal 1";

int steps_taken = 0;

void Step_Taken()
{
    ++steps_taken;
    if (After_Step)
        After_Step(steps_taken);
}

bool Sync_Path(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Whether something, a dangling link included, stands at the path.
bool Occupied(const QString &path)
{
    const QFileInfo item(path);
    return item.exists() || item.isSymLink();
}

// A move that never replaces what stands at the target: false, with errno set,
// when the target is occupied or the system refused.
bool Move_File(const QString &from, const QString &to)
{
    if (Occupied(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A journal path: relative, inside the data folder, one line.
bool Is_Inner_Path(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\n')) ||
        path.contains(QLatin1Char('\t')))
        return false;
    for (const QString &part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

QByteArray Journal_Text(const std::vector<Step> &steps)
{
    QByteArray text = Journal_Heading + '\n';
    for (const Step &step : steps) {
        if (step.What == Step::Kind::Make_Folder)
            text += "D\t" + step.From.toUtf8() + '\n';
        else
            text += "M\t" + step.From.toUtf8() + '\t' + step.To.toUtf8() + '\n';
    }
    return text + "end\n";
}

// The steps of a journal; false when it is not one whole journal of ours.
bool Read_Journal(const QString &path, std::vector<Step> &steps)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3 || lines.first() != Journal_Heading || lines[lines.size() - 2] != "end" ||
        !lines.last().isEmpty())
        return false;
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        Step step;
        if (fields.size() == 2 && fields[0] == "D") {
            step.What = Step::Kind::Make_Folder;
            step.From = QString::fromUtf8(fields[1]);
        } else if (fields.size() == 3 && fields[0] == "M") {
            step.From = QString::fromUtf8(fields[1]);
            step.To = QString::fromUtf8(fields[2]);
            if (!Is_Inner_Path(step.To))
                return false;
        } else {
            return false;
        }
        if (!Is_Inner_Path(step.From))
            return false;
        steps.push_back(step);
    }
    return true;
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
    if (!written ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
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
        all = (!QFileInfo(folder).isDir() || Sync_Folder(folder)) && all;
    return all;
}

// Takes back the steps, newest first; the ones never taken are passed over.
// Whether a move was taken is told by its place in the scratch folder, which
// nothing but the restore touches: a file moved aside is there, a file moved
// in is no longer there. A file the restore moved that is in neither place,
// or a new file where one must go back, leaves the step as it is.
bool Take_Back(const QString &root, const std::vector<Step> &steps)
{
    const QDir base(root);
    bool whole = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const QString from = base.filePath(it->From);
        if (it->What == Step::Kind::Make_Folder) {
            // A folder that holds something other than the restore's is kept.
            if (QFileInfo(from).isDir() &&
                QDir(from).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                QDir().rmdir(from);
            continue;
        }
        const QString to = base.filePath(it->To);
        const bool aside = it->To.startsWith(Scratch_Prefix);
        const QString &inner = aside ? to : from, &outer = aside ? from : to;
        const bool taken = aside ? Occupied(inner) : !Occupied(inner) && Occupied(outer);
        if (!taken && Occupied(aside ? outer : inner))
            continue; // never taken
        if (taken && !Occupied(from) && Move_File(to, from))
            continue;
        whole = false;
    }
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

QString Make_Scratch(const QString &root, int &error)
{
    QByteArray pattern = QFile::encodeName(QDir(root).filePath(Scratch_Prefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        error = errno;
        return QString();
    }
    return QFile::decodeName(pattern);
}

Transaction::Transaction(const QString &root, const QString &scratch, std::vector<Step> steps)
    : root_(root), scratch_(scratch), steps_(std::move(steps))
{
    steps_taken = 0;
}

bool Transaction::Begin(QString &why)
{
    if (!Write_Durably(QDir(scratch_).filePath(Journal_Name), Journal_Text(steps_))) {
        why = QStringLiteral("its journal could not be written in the data folder: ") + Reason_Of(errno);
        return false;
    }
    Step_Taken();
    return true;
}

bool Transaction::Run(QString &why)
{
    const QDir base(root_);
    for (const Step &step : steps_) {
        const QString from = base.filePath(step.From);
        if (step.What == Step::Kind::Make_Folder) {
            if (!QFileInfo(from).isDir() && ::mkdir(QFile::encodeName(from).constData(), 0777) != 0) {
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

bool Transaction::Undo()
{
    if (!Take_Back(root_, steps_))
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
    for (const QFileInfo &item :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (item.filePath() == journal || item.filePath() == done)
            continue;
        const bool removed = item.isDir() && !item.isSymLink() ? QDir(item.filePath()).removeRecursively()
                                                               : QFile::remove(item.filePath());
        if (!removed)
            return false;
        Step_Taken();
    }
    for (const QString &last : {journal, done}) {
        if (!Occupied(last))
            continue;
        if (!QFile::remove(last) || !Sync_Folder(scratch))
            return false;
        Step_Taken();
    }
    return QDir().rmdir(scratch);
}

namespace {

// A scratch folder without a journal or an end mark: stopped before anything
// was replaced, or emptied by a clean-up, or left by an older version of the program, which moved the
// originals into "old/" without a journal. Each such original whose place is empty goes back, with its
// journal files; one whose place is taken stays, as nothing tells which is newer.
Recovery Recover_Without_Journal(const QString &root, const QString &scratch)
{
    // Empty: either made and stopped at once, or emptied by a clean-up whose
    // restore was done or undone. Nothing is left to tell.
    if (QDir(scratch).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QDir().rmdir(scratch) ? Recovery::None : Recovery::Failed;
    const QString old = QDir(scratch).filePath(QStringLiteral("old"));
    std::vector<Step> moves;
    QDirIterator it(old, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(old).relativeFilePath(it.next());
        static const QString endings[] = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                          QStringLiteral("-journal")};
        const bool journal_file = std::any_of(std::begin(endings), std::end(endings),
                                              [&](const QString &ending) { return file.endsWith(ending); });
        if (journal_file || Occupied(QDir(root).filePath(file)))
            continue;
        for (const QString &ending : {QString(), endings[0], endings[1], endings[2]}) {
            const QString aside = QDir(old).filePath(file + ending);
            if (Occupied(aside) && !Occupied(QDir(root).filePath(file + ending)))
                moves.push_back({Step::Kind::Move, file + ending, QDir(root).relativeFilePath(aside)});
        }
    }
    if (!Take_Back(root, moves))
        return Recovery::Failed;
    QDirIterator left(old, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    if (left.hasNext())
        return Recovery::Failed;
    return Remove_Scratch(scratch) ? Recovery::Undone : Recovery::Failed;
}

Recovery Recover_One(const QString &root, const QString &scratch)
{
    const QDir folder(scratch);
    if (Occupied(folder.filePath(Done_Name)))
        return Remove_Scratch(scratch) ? Recovery::Completed : Recovery::Failed;
    if (!Occupied(folder.filePath(Journal_Name)))
        return Recover_Without_Journal(root, scratch);
    std::vector<Step> steps;
    if (!Read_Journal(folder.filePath(Journal_Name), steps))
        return Recovery::Failed;
    Transaction transaction(root, scratch, steps);
    if (!transaction.Undo())
        return Recovery::Failed;
    return Remove_Scratch(scratch) ? Recovery::Undone : Recovery::Failed;
}

} // namespace

Recovery_Result Recover(const QString &root)
{
    Recovery_Result result;
    const QFileInfoList found = QDir(root).entryInfoList({Scratch_Prefix + QLatin1Char('*')},
                                                         QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &scratch : found) {
        const Recovery one = Recover_One(root, scratch.filePath());
        if (one == Recovery::Failed && result.Kept.isEmpty())
            result.Kept = scratch.filePath();
        result.Result = std::max(result.Result, one);
    }
    return result;
}

QString Recovery_Text(const Recovery_Result &result)
{
    switch (result.Result) {
    case Recovery::None:
        return QString();
    case Recovery::Undone:
        return QStringLiteral("A restore was interrupted; your data was put back as it was before it.");
    case Recovery::Completed:
        return QStringLiteral("A restore was interrupted; it was completed.");
    case Recovery::Failed:
        break;
    }
    return QStringLiteral("A restore was interrupted and could neither be completed nor undone. Your "
                          "earlier files are kept in the folder \"") +
           QDir::toNativeSeparators(result.Kept) + QStringLiteral("\"; nothing was copied over them.");
}

} // namespace Restore_Journal
