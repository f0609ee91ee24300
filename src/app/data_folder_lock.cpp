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

namespace Data_Folder_Lock {

const QString Lock_File_Name = QStringLiteral(".quellix-lock");

namespace {

// The descriptor that holds the lock, and the folder it was taken for. The
// lock lives on the open file description, not on the process's locks of
// the file: SQLite's own locking, which closes descriptors of its files as it
// likes, never touches it, and neither would another close() of this file.
int held_descriptor = -1;
QString held_folder;

// Asks for the lock without waiting: 0 when taken, else the system's error
// number (EWOULDBLOCK or EAGAIN while another process holds it).
int Lock(int descriptor)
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

// True when the descriptor is open on the file at the path.
bool Same_File(int descriptor, const QByteArray &path)
{
    struct stat open_file = {}, named = {};
    return ::fstat(descriptor, &open_file) == 0 && ::stat(path.constData(), &named) == 0 &&
           open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

QString Shown(const QString &folder)
{
    return QDir::toNativeSeparators(folder);
}

} // namespace

QString In_Use_Text(const QString &folder)
{
    return QStringLiteral("Quellix is already running with the data folder \"") + Shown(folder) +
           QStringLiteral("\". Close it first, or use another data folder.");
}

Outcome Take(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(Lock_File_Name));
    if (held_descriptor >= 0 && Same_File(held_descriptor, path))
        return Outcome::Done;
    Release();
    // Opened for writing, as the lock of a file description asks, but never
    // written; a lock file that is a link is not followed out of the folder.
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    int error = descriptor < 0 ? errno : Lock(descriptor);
    if (error == 0) {
        held_descriptor = descriptor;
        held_folder = folder;
        return Outcome::Done;
    }
    if (descriptor >= 0)
        ::close(descriptor);
    if (Held_Elsewhere(error) && descriptor >= 0) {
        Messages::Show(In_Use_Text(folder), QStringLiteral(" Quellix Is Running"), Messages::Icon::Stop);
        return Outcome::Declined;
    }
    Messages::Show(QStringLiteral("Quellix cannot lock its data folder \"") + Shown(folder) +
                       QStringLiteral("\": ") + Restore_Journal::Reason_Of(error) + QLatin1Char('.'),
                   QStringLiteral(" Cannot Lock Data Folder"), Messages::Icon::Stop);
    return Outcome::Failed;
}

QString Held_Folder()
{
    return held_folder;
}

void Release()
{
    if (held_descriptor >= 0)
        ::close(held_descriptor);
    held_descriptor = -1;
    held_folder.clear();
}

} // namespace Data_Folder_Lock
