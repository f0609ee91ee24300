#include "data/league_files.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_list.h"
#include "io/restore_journal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <utility>
#include <vector>

namespace Setup_Module {

namespace {

const char *const Journal_Suffixes[] = {"-journal", "-wal", "-shm"};

void Refuse(const QString &text, const QString &title)
{
    Messages::Show(text, title, Messages::Icon::Caution);
}

// By the file each name reaches: a league whose name differs from the one in
// use only in letter case is another league when it has a file of its own.
bool Is_League_In_Use(const QString &name)
{
    const QString inUse = Global_Module::League_Info ? Global_Module::League_Info->League_Name : QString();
    if (inUse.isEmpty())
        return false;
    if (name == inUse)
        return true;
    const QString loaded = League_File_Path(inUse);
    const QString named = League_File_Path(name);
    return !loaded.isEmpty() && !named.isEmpty() && QFileInfo(loaded) == QFileInfo(named);
}

// Moves a league file and the journal files beside it; a move that fails puts
// back the files already moved. A journal file lying at the new name without
// its league file belongs to no league (a league file is always removed with
// its journals), and SQLite would replay it into the moved file: it goes first.
bool Move_League_File(const QString &from, const QString &to)
{
    for (const char *suffix : Journal_Suffixes)
        QFile::remove(to + QString::fromLatin1(suffix));
    std::vector<std::pair<QString, QString>> moved;
    const auto undo = [&moved] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            QFile::rename(it->second, it->first);
    };
    for (const char *suffix : Journal_Suffixes) {
        const QString journal = from + QString::fromLatin1(suffix);
        if (!QFileInfo::exists(journal))
            continue;
        if (!QFile::rename(journal, to + QString::fromLatin1(suffix))) {
            undo();
            return false;
        }
        moved.emplace_back(journal, to + QString::fromLatin1(suffix));
    }
    if (!QFile::rename(from, to)) {
        undo();
        return false;
    }
    return true;
}

// A file written or moved on its way to a league's name lies under a short
// name of its own in the same folder: a league's name leaves room only for
// SQLite's journal after it (League_Name_Problem), not for a longer ending.
QString Step_Name(const QString &to, const char *step)
{
    return QFileInfo(to).dir().filePath(QString::fromLatin1(step));
}

// A name that differs from the file's only in letter case goes through a
// temporary name, since some file systems take the two names for one file.
bool Rename_File(const QString &from, const QString &to)
{
    if (from.compare(to, Qt::CaseInsensitive) != 0)
        return Move_League_File(from, to);
    const QString step = Step_Name(to, ".renaming.part");
    if (!Move_League_File(from, step))
        return false;
    if (Move_League_File(step, to))
        return true;
    Move_League_File(step, from);
    return false;
}

// Writes a consistent copy of the league file at `to` (which must not exist).
bool Write_Copy(const QString &from, const QString &to)
{
    Db::Database source;
    if (!source.Open(from, Db::Database::Mode::ReadWrite) && !source.Open(from, Db::Database::Mode::ReadOnly))
        return false;
    if (!source.Execute(QStringLiteral("VACUUM INTO ?"), {to}))
        return false;
    source.Close();
    Db::Database copy;
    return copy.Open(to, Db::Database::Mode::ReadOnly) &&
           copy.Scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
}

} // namespace

QString League_Copy_Name(const QString &name)
{
    return name + QStringLiteral(" - Copy");
}

Outcome Rename_League(const QString &name, const QString &newName)
{
    const QString title = QStringLiteral(" Cannot Rename League");
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Rename_League"),
        [&]() -> Outcome {
            if (Restore_Journal::Refuse_While_Held())
                return Outcome::Failed;
            if (Is_League_In_Use(name)) {
                Messages::Show(QStringLiteral("League is loaded, cannot rename now."));
                return Outcome::Failed;
            }
            const QString from = League_File_Path(name);
            if (from.isEmpty() || !QFileInfo(from).isFile())
                return Outcome::Not_Found;
            const QString target = newName.trimmed();
            const QString existing = League_File_Path(target);
            const bool sameFile = QFileInfo(existing) == QFileInfo(from);
            if (!sameFile && QFileInfo(existing).isFile()) {
                Refuse(QStringLiteral("League Name already in use, choose another."), title);
                return Outcome::Failed;
            }
            // The league's own file is no other league of the name.
            const QFileInfo source(from);
            if (const QString problem =
                    Given_League_Name_Problem(target, source.absolutePath(), source.fileName());
                !problem.isEmpty()) {
                Refuse(QStringLiteral("League Name ") + problem + QStringLiteral(", choose another."), title);
                return Outcome::Failed;
            }
            const QString to = QFileInfo(from).dir().filePath(target + League_File_Suffix);
            if (to == from)
                return Outcome::Done;
            if (League_File_In_Use(from)) {
                Refuse(In_Use_Refusal(name, QStringLiteral("renamed")), title);
                return Outcome::Failed;
            }
            if (!Rename_File(from, to)) {
                Refuse(QStringLiteral("League File could not be renamed."), title);
                return Outcome::Failed;
            }
            return Outcome::Done;
        },
        Outcome::Failed);
}

Outcome Copy_League(const QString &name)
{
    const QString where = QStringLiteral("Setup_Module.Copy_League");
    return Core_Guard::Run(
        where,
        [&]() -> Outcome {
            if (Restore_Journal::Refuse_While_Held())
                return Outcome::Failed;
            const QString from = League_File_Path(name);
            if (from.isEmpty() || !QFileInfo(from).isFile())
                return Outcome::Not_Found;
            const QString copyName = League_Copy_Name(name);
            const QString to = League_File_Path(copyName);
            if (!to.isEmpty() && QFileInfo(to).isFile()) {
                Refuse(QStringLiteral("League '") + copyName +
                           QStringLiteral("' already exists, it was not replaced."),
                       QStringLiteral(" Copy League"));
                return Outcome::Failed;
            }
            // The copy's name is longer than the league's: it may not fit.
            if (const QString problem = League_Name_Problem(copyName); !problem.isEmpty()) {
                Refuse(QStringLiteral("League '") + copyName + QStringLiteral("' cannot be made: its name ") +
                           problem + QLatin1Char('.'),
                       QStringLiteral(" Copy League"));
                return Outcome::Failed;
            }
            if (to.isEmpty()) {
                Messages::Error(where);
                return Outcome::Failed;
            }
            const QString part = Step_Name(to, ".copying.part");
            Remove_League_File(part);
            if (!Write_Copy(from, part) || !QFile::rename(part, to)) {
                Remove_League_File(part);
                Messages::DB_Error(where);
                return Outcome::Failed;
            }
            return Outcome::Done;
        },
        Outcome::Failed);
}

} // namespace Setup_Module
