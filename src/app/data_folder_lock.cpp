#include "app/data_folder_lock.h"

#include "app/message_service.h"
#include "io/restore_journal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace Data_Folder_Lock {

const QString Lock_File_Name = QStringLiteral(".quellix-lock");

namespace {

// The descriptors that hold the lock, and the folder it was taken for. The
// folder's own descriptor holds it whatever becomes of the files in it: a
// clean-up of hidden files or a sync tool that removes or replaces the lock
// file lets nothing go. The lock file is taken as well, for a copy that
// knows only that file, and for a folder shared over a network, whose server
// sees the locks of files but not those of folders. Both locks live on their
// open file descriptions, not on the process's locks of the files: SQLite's
// own locking, which closes descriptors of its files as it likes, never
// touches them, and neither would another close() of the lock file.
int held_folder_descriptor = -1;
int held_file_descriptor = -1;
QString held_folder;

// Asks for the lock of the lock file without waiting: 0 when taken, else the
// system's error number (EWOULDBLOCK or EAGAIN while another process holds it).
int Lock_File(int descriptor)
{
#ifdef F_OFD_SETLK
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(descriptor, F_OFD_SETLK, &whole) == 0)
        return 0;
    // Linux before 3.15 knows no lock of a file description: flock is one too.
    if (errno != EINVAL)
        return errno;
#endif
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

bool Held_Elsewhere(int error)
{
    return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

// True when the two descriptors are open on one file.
bool Same_File(int one, int other)
{
    struct stat first = {}, second = {};
    return ::fstat(one, &first) == 0 && ::fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString Shown(const QString &folder)
{
    return QDir::toNativeSeparators(folder);
}

// Why the lock could not be taken, and what the user can do about it.
struct Trouble {
    QString Reason;
    QString Advice;
};

Trouble Trouble_Of(int error)
{
    if (error == ENOLCK)
        return {QStringLiteral("its file system does not support locks"),
                QStringLiteral("Use a data folder on a local disk.")};
    if (error == EACCES || error == EPERM || error == EROFS)
        return {Restore_Journal::Reason_Of(error),
                QStringLiteral("Make the folder writable, or use another data folder.")};
    return {Restore_Journal::Reason_Of(error), QString()};
}

// The folder itself could not be opened: refused its permission, it cannot
// be read, which writing to it would not mend.
Trouble Folder_Trouble(int error)
{
    if (error == EACCES || error == EPERM)
        return {QStringLiteral("the folder cannot be read by this user"),
                QStringLiteral("Make the folder readable, or use another data folder.")};
    return Trouble_Of(error);
}

// The lock file is there but this user cannot open it for writing, as its
// lock asks: its permission is the cause, not the folder's.
Trouble Lock_File_Trouble(int error, int folder)
{
    struct stat there = {};
    if ((error != EACCES && error != EPERM) ||
        ::fstatat(folder, QFile::encodeName(Lock_File_Name).constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return Trouble_Of(error);
    return {QStringLiteral("its lock file \"") + Lock_File_Name +
                QStringLiteral("\" is read-only for this user"),
            QStringLiteral("Remove that file or make it writable, then start Quellix again.")};
}

Outcome Refuse(const QString &folder, const Trouble &trouble)
{
    QString text = QStringLiteral("Quellix cannot lock its data folder \"") + Shown(folder) +
                   QStringLiteral("\": ") + trouble.Reason + QLatin1Char('.');
    if (!trouble.Advice.isEmpty())
        text += QLatin1Char(' ') + trouble.Advice;
    Messages::Show(text, QStringLiteral(" Cannot Lock Data Folder"), Messages::Icon::Stop);
    return Outcome::Failed;
}

Outcome Refuse_In_Use(const QString &folder)
{
    Messages::Show(In_Use_Text(folder), QStringLiteral(" Quellix Is Running"), Messages::Icon::Stop);
    return Outcome::Declined;
}

// Takes the lock file of the folder whose descriptor holds the folder's
// lock; the lock file's descriptor, or the outcome shown when it cannot be.
std::variant<int, Outcome> Take_Lock_File(const QString &folder, int directory)
{
    // Opened for writing, as the lock of a file description asks, but never
    // written; a lock file that is a link is not followed out of the folder.
    const int descriptor = ::openat(directory, QFile::encodeName(Lock_File_Name).constData(),
                                    O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0)
        return Refuse(folder, Lock_File_Trouble(errno, directory));
    const int error = Lock_File(descriptor);
    if (error == 0)
        return descriptor;
    ::close(descriptor);
    return Held_Elsewhere(error) ? Refuse_In_Use(folder) : Refuse(folder, Trouble_Of(error));
}

} // namespace

QString In_Use_Text(const QString &folder)
{
    return QStringLiteral("Quellix is already running with the data folder \"") + Shown(folder) +
           QStringLiteral("\". Close it first, or use another data folder.");
}

Outcome Take(const QString &folder)
{
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return Refuse(folder, Folder_Trouble(errno));
    if (held_folder_descriptor >= 0 && Same_File(held_folder_descriptor, directory)) {
        ::close(directory);
        return Outcome::Done;
    }
    Release();
    // A network file system may lock files but not folders (its flock asks
    // for a descriptor open for writing): the lock file then holds alone, as
    // it is what a copy on another machine sees anyway.
    if (::flock(directory, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(directory);
        return Refuse_In_Use(folder);
    }
    const std::variant<int, Outcome> file = Take_Lock_File(folder, directory);
    if (const Outcome *refused = std::get_if<Outcome>(&file)) {
        ::close(directory);
        return *refused;
    }
    held_folder_descriptor = directory;
    held_file_descriptor = std::get<int>(file);
    held_folder = folder;
    return Outcome::Done;
}

QString Held_Folder()
{
    return held_folder;
}

void Release()
{
    for (int *descriptor : {&held_file_descriptor, &held_folder_descriptor}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
    held_folder.clear();
}

} // namespace Data_Folder_Lock
