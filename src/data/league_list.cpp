#include "data/league_list.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "io/restore_journal.h"
#include "data/league_controls.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "data/league_class.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <stdexcept>

namespace Setup_Module {

namespace {

QFileInfoList Folder_Entries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::IgnoreCase);
}

// The league files among the folder's entries, in the folder's order, into
// `names`. False when an entry the listing named can no longer be read (it went
// away meanwhile, or it is a link to nothing): the names found before it stay.
bool Collect_League_Names(const QFileInfoList &entries, QStringList &names, const QString &fileInUse,
                          int64_t *rowInUse)
{
    for (const QFileInfo &entry : entries) {
        const QString name = League_Name_Of_File(entry.fileName());
        if (name.isEmpty())
            continue;
        if (!QFileInfo::exists(entry.absoluteFilePath()))
            return false;
        if (!entry.isFile())
            continue;
        if (rowInUse && !fileInUse.isEmpty() && entry.fileName() == fileInUse)
            *rowInUse = names.size();
        names << name;
    }
    return true;
}

void Refuse_Creation(const QString &text)
{
    Variables_Module::New_League->Save_League = false;
    Messages::Show(text, QStringLiteral(" Cannot Create League"), Messages::Icon::Caution);
}

} // namespace

int64_t Fill_League_List_Grid()
{
    League_Controls &window = Ports::Get<League_Controls>();
    const QString folder = Leagues_Folder();
    if (Global_Module::Norvesk_Home_Folder.isEmpty() || !QFileInfo(folder).isDir()) {
        window.Show_League_List(QStringList(), -1);
        return 0;
    }
    // The row in use is the row of the league's own file, which the league's
    // name finds as the load found it.
    const QString inUse = Global_Module::League_Info ? Global_Module::League_Info->League_Name : QString();
    const QString fileInUse = inUse.isEmpty() ? QString() : QFileInfo(League_File_Path(inUse)).fileName();
    QStringList names;
    int64_t rowInUse = -1;
    const QFileInfoList entries = Folder_Entries(folder);
    const bool readable = QFileInfo(folder).isReadable();
    if (!readable || !Collect_League_Names(entries, names, fileInUse, &rowInUse)) {
        window.Show_League_List(names, rowInUse);
        Messages::Show(QStringLiteral("File not Found"));
        return 0;
    }
    window.Show_League_List(names, rowInUse);
    return entries.size();
}

int64_t Fill_Convert_List_Grid()
{
    League_Controls &window = Ports::Get<League_Controls>();
    QStringList names;
    QDir season(Global_Module::Norvesk_Home_Folder);
    if (!Global_Module::Norvesk_Home_Folder.isEmpty() && season.cdUp()) {
        const QString folder =
            season.filePath(QString::number(Global_Module::Current_Year - 1) + QStringLiteral("/Leagues"));
        // No folder of last season is no league to convert, and no failure.
        const QFileInfo info(folder);
        if (info.isDir() && (!info.isReadable() ||
                             !Collect_League_Names(Folder_Entries(folder), names, QString(), nullptr))) {
            window.Show_Convert_List(names);
            Messages::Show(QStringLiteral("No Leagues Found"));
            return 0;
        }
    }
    window.Show_Convert_List(names);
    return 0;
}

Outcome Remove_League_File(const QString &path)
{
    for (const char *leftover : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(leftover));
    return Outcome_Of(QFile::remove(path));
}

Outcome Delete_Selected_League(const QString &name)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Delete_Selected_League"),
        [&] {
            if (Restore_Journal::Refuse_While_Held())
                return Outcome::Failed;
            if (name.isEmpty()) {
                Fill_League_List_Grid();
                return Outcome::Not_Found;
            }
            // Files are compared, not names: of two files whose names differ only
            // in letter case, the one not in use can be deleted.
            const QString inUse =
                Global_Module::League_Info ? Global_Module::League_Info->League_Name : QString();
            const QString path = League_File_Path(name);
            if (!inUse.isEmpty() && path == League_File_Path(inUse)) {
                Messages::Show(QStringLiteral("League is loaded, cannot delete now."));
                return Outcome::Failed;
            }
            Outcome outcome = Outcome::Not_Found;
            if (!path.isEmpty() && QFileInfo(path).isFile()) {
                if (League_File_In_Use(path)) {
                    Messages::Show(In_Use_Refusal(name, QStringLiteral("deleted")));
                    return Outcome::Failed;
                }
                outcome = Remove_League_File(path);
            }
            Fill_League_List_Grid();
            return outcome;
        },
        Outcome::Failed);
}

Outcome Create_League(const NewLeagueClass &wizard)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Create_League"),
        [&] {
            if (!wizard.Save_League)
                return Outcome::Declined;
            if (Restore_Journal::Refuse_While_Held())
                return Outcome::Failed;
            // The creation routines read the answers where the wizard leaves them.
            NewLeagueClass &answers = *Variables_Module::New_League;
            answers = wizard;
            const QString name = answers.League_Name;
            if (name.compare(Reserved_League_Name, Qt::CaseInsensitive) == 0) {
                Refuse_Creation(QStringLiteral("Zazividevo20 is reserved, choose another name."));
                return Outcome::Failed;
            }
            // The wizard refuses a name in use; a file may have come since, and an
            // existing file is never overwritten or removed here.
            if (League_File_Exists(name)) {
                Refuse_Creation(QStringLiteral("League Name already in use, choose another."));
                return Outcome::Failed;
            }
            if (const QString problem = Given_League_Name_Problem(name, Leagues_Folder());
                !problem.isEmpty()) {
                Refuse_Creation(QStringLiteral("League Name ") + problem +
                                QStringLiteral(", choose another."));
                return Outcome::Failed;
            }
            const QString path = League_File_Path(name);
            if (path.isEmpty() || !QFileInfo(Leagues_Folder()).isDir()) {
                Messages::Show(QString::number(path.isEmpty() ? EINVAL : ENOENT));
                Fill_League_List_Grid();
                return Outcome::Failed;
            }
            bool created = false;
            {
                Db::Database db;
                created = Succeeded(Create_League_Database(name, db, path)) &&
                          Succeeded(Initialize_League_Database(name, db));
            }
            if (!created) {
                Remove_League_File(path);
                Refuse_Creation(QStringLiteral("League was not created, contact support."));
            }
            Fill_League_List_Grid();
            return Outcome_Of(created);
        },
        Outcome::Failed);
}

} // namespace Setup_Module
