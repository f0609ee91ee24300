#include "data/league_database.h"
#include "app/outcome.h"
#include "data/durability.h"

#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_load.h"
#include "data/league_rows.h"
#include "data/league_schema.h"
#include "engine/value_param_class.h"
#include "data/db/database.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace Setup_Module {

const QString League_Schema = QStringLiteral("LeagueDB");
const QString League_File_Suffix = QStringLiteral(".rsd");
const QString Reserved_League_Name = QStringLiteral("zazividevo20");

namespace {

constexpr int64_t Max_Counted_Categories = ValueParamClass::Max_Categories;
// Teams are numbered 1 to 30; a team's slots are numbered 7 to 99.
constexpr int64_t Max_Teams = 30;
constexpr int64_t Max_Team_Slots = 99 - 6;

const QString Read_Only_Text =
    QStringLiteral(": its file is read-only. Make the file writable, then load the league again.");
const QString Damaged_Text =
    QStringLiteral(": its file is damaged. Restore the league from a backup. The file was left unchanged.");

void Refuse_League(const QString &text)
{
    Messages::Show(text, QStringLiteral(" Cannot Load League"), Messages::Icon::Caution);
}

bool Is_Busy(int code)
{
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The lock a writer takes (BEGIN IMMEDIATE), without waiting for another
// program to let it go: 0 when it was taken, else SQLite's code for why not.
int Take_Write_Lock(Db::Database &db)
{
    db.Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    return db.Begin(true) ? 0 : db.ErrorCode();
}

} // namespace

Db::Database &Shared_Connection()
{
    if (!Variables_Module::BasketballDB || !Variables_Module::BasketballDB->IsOpen())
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
    const QString path = folder.filePath(name + League_File_Suffix);
    // The name has no separator, but make sure the result still lies in the folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder.absolutePath()).absoluteFilePath())
        return QString();
    // The file of exactly that name wins; then one whose name differs only in
    // the ending's letter case; then any whose name matches case-blind. So two
    // files that differ only in letter case are each reached by their own name.
    if (QFileInfo(path).isFile())
        return path;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const Qt::CaseSensitivity match : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString &entry : entries) {
            if (League_Name_Of_File(entry).compare(name, match) == 0)
                return folder.filePath(entry);
        }
    }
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
    if (const int refused = Take_Write_Lock(probe))
        return Is_Busy(refused);
    probe.Rollback();
    return false;
}

namespace {

// Why a league file cannot be used, told from SQLite's answer.
QString Trouble_Text(int code)
{
    if (Is_Busy(code))
        return QStringLiteral(": its file is in use by another program. Close that program, then load the "
                              "league again.");
    if (code == SQLITE_NOTADB)
        return QStringLiteral(": its file is not a league database. The file was left unchanged.");
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        return Read_Only_Text;
    return Damaged_Text;
}

// The reads of the check, on a connection that holds the file's write lock.
// Empty when the file passes; otherwise the message that says what is wrong.
QString League_File_Trouble(Db::Database &check, const QString &league)
{
    QStringList tables;
    Db::RecordSet rows = check.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (check.Error())
        return league + Trouble_Text(check.ErrorCode());
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        tables << rows.Text(0);
    for (const QString &table : League_Table_Names()) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            return league + QStringLiteral(": its file is not a league database (it has no table ") + table +
                   QStringLiteral("). The file was left unchanged.");
    }
    const QString verdict = check.Scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
    if (check.Error() || verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return check.Error() ? league + Trouble_Text(check.ErrorCode()) : league + Damaged_Text;

    const QVariant counted =
        check.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Use = 1"));
    if (check.Error())
        return league + QStringLiteral(": its categories cannot be read. The file was left unchanged.");
    if (counted.toLongLong() > Max_Counted_Categories)
        return Category_Limit_Text(counted.toLongLong());

    // The rows the load reads: the first Settings row and the first twelve positions.
    const std::optional<double> teams =
        League_Rows::Number(check.Scalar(QStringLiteral("SELECT Number_Teams FROM Settings LIMIT 1")));
    if (teams && !(*teams >= 1.0 && *teams < double(Max_Teams + 1)))
        return league + QStringLiteral(": its settings name ") + QString::number(*teams) +
               QStringLiteral(" teams; a league has 1 to ") + QString::number(Max_Teams) +
               QStringLiteral(" teams. The file was left unchanged.");
    Db::RecordSet counts = check.Query(QStringLiteral("SELECT Count FROM Positions LIMIT 12"));
    if (check.Error())
        return league + QStringLiteral(": its roster positions cannot be read. The file was left unchanged.");
    double slots = 0.0;
    for (counts.MoveFirst(); !counts.AtEnd(); counts.MoveNext()) {
        const std::optional<double> count = League_Rows::Number(counts.Value(0));
        if (!count)
            continue;
        if (!(*count >= 0.0 && *count < double(Max_Team_Slots + 1)))
            return league + QStringLiteral(": its roster position ") +
                   QString::number(counts.Position() + 1) + QStringLiteral(" counts ") +
                   QString::number(*count) + QStringLiteral(" slots. The file was left unchanged.");
        slots += std::trunc(*count);
    }
    if (slots > double(Max_Team_Slots))
        return league + QStringLiteral(": its roster positions hold ") + QString::number(slots) +
               QStringLiteral(" slots a team; a team has at most ") + QString::number(Max_Team_Slots) +
               QStringLiteral(". The file was left unchanged.");

    // The settings the load and the valuation compute with, in the ranges the
    // screens store: a value far outside would overflow that arithmetic.
    struct Setting_Range {
        const char *Column;
        int64_t Lowest, Highest;
    };
    static const Setting_Range ranges[] = {{"SAS_Factor", -40, 40}, {"Inflation_Lock_Rate", 0, 99}};
    for (const Setting_Range &range : ranges) {
        const QString column = QString::fromLatin1(range.Column);
        const QVariant stored =
            check.Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Settings LIMIT 1"));
        if (check.Error())
            return league + QStringLiteral(": its settings cannot be read. The file was left unchanged.");
        const std::optional<double> value = League_Rows::Number(stored);
        if (value && !(*value >= double(range.Lowest) && *value <= double(range.Highest)))
            return league + QStringLiteral(": its setting ") + column + QStringLiteral(" is ") +
                   stored.toString() + QStringLiteral("; it lies between ") + QString::number(range.Lowest) +
                   QStringLiteral(" and ") + QString::number(range.Highest) +
                   QStringLiteral(". The file was left unchanged.");
    }
    return QString();
}

} // namespace

bool Check_League_File(const QString &name, const QString &path)
{
    const QString league = QStringLiteral("League '") + name + QStringLiteral("'");
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        Refuse_League(league + QStringLiteral(" could not be found in the Leagues folder."));
        return false;
    }
    // The owner's write bit counts too: a file marked read-only stays so even
    // for an account that could write it anyway.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)) {
        Refuse_League(league + Read_Only_Text);
        return false;
    }
    // Opened for writing, so that SQLite finishes or undoes what a crash left
    // in the file's journal before anything is read; and under the write lock,
    // which another program writing the file holds. Nothing is written.
    Db::Database check;
    QString trouble;
    if (!check.Open(path, Db::Database::Mode::ReadWrite))
        trouble = league + Trouble_Text(check.ErrorCode());
    else if (check.IsReadOnly())
        trouble = league + Read_Only_Text;
    else if (const int refused = Take_Write_Lock(check))
        trouble = league + Trouble_Text(refused);
    else
        trouble = League_File_Trouble(check, league);
    check.Rollback();
    if (trouble.isEmpty())
        return true;
    Refuse_League(trouble);
    return false;
}

Outcome Setup_Databases(const QString &name)
{
    return Core_Guard::Run(
        QStringLiteral("Setup_Module.Setup_Databases"),
        [&] {
            auto &connection = Variables_Module::BasketballDB;
            connection.reset(); // closes the previous connection and its attachment
            connection = std::make_unique<Db::Database>();
            if (Global_Module::Norvesk_Home_Folder.isEmpty()) {
                Messages::Show(QStringLiteral("Player Database file = nil, contact Tech Support"));
                return Outcome::Failed;
            }
            const QString playerPath = Player_Database_Path();
            if (!QFileInfo(playerPath).isFile()) {
                Messages::Show(QStringLiteral("Player Database could not be found, contact Tech Support"));
                return Outcome::Failed;
            }
            if (!connection->Open(playerPath)) {
                Messages::Show(QStringLiteral("Database connection not established, contact Tech Support"));
                QCoreApplication::quit();
                return Outcome::Failed;
            }
            // Every commit reaches the disk before it counts as done: a pick
            // survives a crash or a power cut.
            if (!connection->Execute(QStringLiteral("PRAGMA journal_mode = WAL")) ||
                !connection->Execute(QStringLiteral("PRAGMA main.synchronous = FULL")))
                Messages::Show(QStringLiteral("Error setting up DB.MultiUser"));
            if (!Durability::Take_Over_Checkpoints(*connection))
                Messages::Show(QStringLiteral("Error setting up DB.MultiUser"));
            if (!connection->Execute(QStringLiteral("PRAGMA cache_size = 20000")))
                Messages::Show(QStringLiteral("Error allocating extra cache_size"));
            const QString leaguePath = League_File_Path(name);
            if (leaguePath.isEmpty() || !QFileInfo(leaguePath).isFile())
                return Outcome::Not_Found;
            connection->Detach(League_Schema); // fails harmlessly when nothing is attached
            return Outcome_Of(connection->Attach(leaguePath, League_Schema));
        },
        Outcome::Failed);
}

} // namespace Setup_Module
