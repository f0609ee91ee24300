#include "data/league_database.h"

#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_load.h"
#include "data/league_schema.h"
#include "engine/value_param_class.h"
#include "data/db/database.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <stdexcept>

namespace Setup_Module {

const QString League_Schema = QStringLiteral("LeagueDB");
const QString League_File_Suffix = QStringLiteral(".rsd");
const QString Reserved_League_Name = QStringLiteral("zazividevo20");

namespace {

constexpr int64_t Max_Counted_Categories = ValueParamClass::Max_Categories;

void Refuse_League(const QString &text)
{
    Messages::Show(text, QStringLiteral(" Cannot Load League"), Messages::Icon::Caution);
}

} // namespace

Db::Database &Shared_Connection()
{
    if (!Variables_Module::BasketballDB)
        throw std::runtime_error("no shared connection");
    return *Variables_Module::BasketballDB;
}

bool Is_Valid_League_File_Name(const QString &name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString League_Name_Of_File(const QString &fileName)
{
    const QString trimmed = fileName.trimmed();
    if (trimmed.size() <= League_File_Suffix.size() ||
        !trimmed.endsWith(League_File_Suffix, Qt::CaseInsensitive))
        return QString();
    return trimmed.left(trimmed.size() - League_File_Suffix.size());
}

QString League_File_Path(const QString &name)
{
    if (!Is_Valid_League_File_Name(name))
        return QString();
    const QDir folder(Leagues_Folder());
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        if (League_Name_Of_File(entry).compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    const QString path = folder.filePath(name + League_File_Suffix);
    // The name has no separator, but make sure the result still lies in the folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder.absolutePath()).absoluteFilePath())
        return QString();
    return path;
}

bool League_File_Exists(const QString &name)
{
    const QString path = League_File_Path(name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool League_File_In_Use(const QString &path)
{
    Db::Database probe;
    if (!probe.Open(path, Db::Database::Mode::ReadWrite))
        return false;
    probe.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    if (!probe.Begin(true))
        return probe.ErrorCode() == 5 || probe.ErrorCode() == 6; // busy or locked
    probe.Rollback();
    return false;
}

bool Check_League_File(const QString &name, const QString &path)
{
    const QString league = QStringLiteral("League '") + name + QStringLiteral("'");
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        Refuse_League(league + QStringLiteral(" could not be found in the Leagues folder."));
        return false;
    }
    Db::Database check;
    QStringList tables;
    if (check.Open(path, Db::Database::Mode::ReadOnly)) {
        Db::RecordSet rows =
            check.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
            tables << rows.Text(0);
    }
    if (!check.IsOpen() || check.Error()) {
        Refuse_League(league +
                      QStringLiteral(": its file is not a league database. The file was left unchanged."));
        return false;
    }
    for (const QString &table : League_Table_Names()) {
        if (!tables.contains(table, Qt::CaseInsensitive)) {
            Refuse_League(league + QStringLiteral(": its file is not a league database (it has no table ") +
                          table + QStringLiteral("). The file was left unchanged."));
            return false;
        }
    }
    // The owner's write bit counts too: a file marked read-only stays so even
    // for an account that could write it anyway.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)) {
        Refuse_League(league +
                      QStringLiteral(": its file is read-only. Make the file writable, then load the "
                                     "league again."));
        return false;
    }
    const int64_t counted =
        check.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Use = 1")).toLongLong();
    if (check.Error()) {
        Refuse_League(league +
                      QStringLiteral(": its categories cannot be read. The file was left unchanged."));
        return false;
    }
    if (counted > Max_Counted_Categories) {
        Refuse_League(Category_Limit_Text(counted));
        return false;
    }
    return true;
}

bool Setup_Databases(const QString &name)
{
    try {
        auto &connection = Variables_Module::BasketballDB;
        connection.reset(); // closes the previous connection and its attachment
        connection = std::make_unique<Db::Database>();
        if (Global_Module::Norvesk_Home_Folder.isEmpty()) {
            Messages::Show(QStringLiteral("Player Database file = nil, contact Tech Support"));
            return false;
        }
        const QString playerPath = Player_Database_Path();
        if (!QFileInfo(playerPath).isFile()) {
            Messages::Show(QStringLiteral("Player Database could not be found, contact Tech Support"));
            return false;
        }
        if (!connection->Open(playerPath)) {
            Messages::Show(QStringLiteral("Database connection not established, contact Tech Support"));
            QCoreApplication::quit();
            return false;
        }
        connection->Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (connection->Error())
            Messages::Show(QStringLiteral("Error setting up DB.MultiUser"));
        connection->Execute(QStringLiteral("PRAGMA cache_size = 20000"));
        if (connection->Error())
            Messages::Show(QStringLiteral("Error allocating extra cache_size"));
        const QString leaguePath = League_File_Path(name);
        if (leaguePath.isEmpty() || !QFileInfo(leaguePath).isFile())
            return false;
        connection->Detach(League_Schema); // fails harmlessly when nothing is attached
        return connection->Attach(leaguePath, League_Schema);
    } catch (...) {
        Messages::Error(QStringLiteral("Setup_Module.Setup_Databases"));
        return false;
    }
}

} // namespace Setup_Module
