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

// What the user may do about a refused league file, as the load advises.
const QString Unchanged_Advice = QStringLiteral("The file was left unchanged.");
const QString Read_Only_Reason = QStringLiteral(": its file is read-only.");
const QString Read_Only_Advice = QStringLiteral("Make the file writable, then load the league again.");
const QString Damaged_Reason = QStringLiteral(": its file is damaged.");
const QString Damaged_Advice =
    QStringLiteral("Restore the league from a backup. The file was left unchanged.");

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
League_File_Refusal Trouble(const QString &league, int code)
{
    if (Is_Busy(code))
        return {league + QStringLiteral(": its file is in use by another program."),
                QStringLiteral("Close that program, then load the league again.")};
    if (code == SQLITE_NOTADB)
        return {league + QStringLiteral(": its file is not a league database."), Unchanged_Advice};
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        return {league + Read_Only_Reason, Read_Only_Advice};
    return {league + Damaged_Reason, Damaged_Advice};
}

// A refusal that leaves the file as it was.
League_File_Refusal Unchanged(const QString &reason)
{
    return {reason, Unchanged_Advice};
}

// The reads of the check, on a connection that holds the file's write lock.
// Nothing when the file passes; otherwise what is wrong.
std::optional<League_File_Refusal> League_File_Trouble(Db::Database &check, const QString &league)
{
    QStringList tables;
    Db::RecordSet rows = check.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (check.Error())
        return Trouble(league, check.ErrorCode());
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        tables << rows.Text(0);
    for (const QString &table : League_Table_Names()) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            return Unchanged(league +
                             QStringLiteral(": its file is not a league database (it has no table ") + table +
                             QStringLiteral(")."));
    }
    const QString verdict = check.Scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
    if (check.Error() || verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return check.Error() ? Trouble(league, check.ErrorCode())
                             : League_File_Refusal{league + Damaged_Reason, Damaged_Advice};

    const QVariant counted =
        check.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Use = 1"));
    if (check.Error())
        return Unchanged(league + QStringLiteral(": its categories cannot be read."));
    if (counted.toLongLong() > Max_Counted_Categories)
        return League_File_Refusal{Category_Limit_Text(counted.toLongLong()), QString()};

    // The rows the load reads: the first Settings row and the first twelve positions.
    const std::optional<double> teams =
        League_Rows::Number(check.Scalar(QStringLiteral("SELECT Number_Teams FROM Settings LIMIT 1")));
    if (teams && !(*teams >= 1.0 && *teams < double(Max_Teams + 1)))
        return Unchanged(league + QStringLiteral(": its settings name ") + QString::number(*teams) +
                         QStringLiteral(" teams; a league has 1 to ") + QString::number(Max_Teams) +
                         QStringLiteral(" teams."));
    Db::RecordSet counts = check.Query(QStringLiteral("SELECT Count FROM Positions LIMIT 12"));
    if (check.Error())
        return Unchanged(league + QStringLiteral(": its roster positions cannot be read."));
    double slots = 0.0;
    for (counts.MoveFirst(); !counts.AtEnd(); counts.MoveNext()) {
        const std::optional<double> count = League_Rows::Number(counts.Value(0));
        if (!count)
            continue;
        if (!(*count >= 0.0 && *count < double(Max_Team_Slots + 1)))
            return Unchanged(league + QStringLiteral(": its roster position ") +
                             QString::number(counts.Position() + 1) + QStringLiteral(" counts ") +
                             QString::number(*count) + QStringLiteral(" slots."));
        slots += std::trunc(*count);
    }
    if (slots > double(Max_Team_Slots))
        return Unchanged(league + QStringLiteral(": its roster positions hold ") + QString::number(slots) +
                         QStringLiteral(" slots a team; a team has at most ") +
                         QString::number(Max_Team_Slots) + QStringLiteral("."));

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
            return Unchanged(league + QStringLiteral(": its settings cannot be read."));
        const std::optional<double> value = League_Rows::Number(stored);
        if (value && !(*value >= double(range.Lowest) && *value <= double(range.Highest)))
            return Unchanged(league + QStringLiteral(": its setting ") + column + QStringLiteral(" is ") +
                             stored.toString() + QStringLiteral("; it lies between ") +
                             QString::number(range.Lowest) + QStringLiteral(" and ") +
                             QString::number(range.Highest) + QStringLiteral("."));
    }
    return std::nullopt;
}

} // namespace

QString League_File_Refusal::Text() const
{
    return Advice.isEmpty() ? Reason : Reason + QLatin1Char(' ') + Advice;
}

std::optional<League_File_Refusal> League_File_Problem(const QString &name, const QString &path)
{
    const QString league = QStringLiteral("League '") + name + QStringLiteral("'");
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return League_File_Refusal{league + QStringLiteral(" could not be found in the Leagues folder."),
                                   QString()};
    // The owner's write bit counts too: a file marked read-only stays so even
    // for an account that could write it anyway.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        return League_File_Refusal{league + Read_Only_Reason, Read_Only_Advice};
    // Opened for writing, so that SQLite finishes or undoes what a crash left
    // in the file's journal before anything is read; and under the write lock,
    // which another program writing the file holds. Nothing is written.
    Db::Database check;
    std::optional<League_File_Refusal> trouble;
    if (!check.Open(path, Db::Database::Mode::ReadWrite))
        trouble = Trouble(league, check.ErrorCode());
    else if (check.IsReadOnly())
        trouble = League_File_Refusal{league + Read_Only_Reason, Read_Only_Advice};
    else if (const int refused = Take_Write_Lock(check))
        trouble = Trouble(league, refused);
    else
        trouble = League_File_Trouble(check, league);
    check.Rollback();
    return trouble;
}

bool Check_League_File(const QString &name, const QString &path)
{
    const std::optional<League_File_Refusal> trouble = League_File_Problem(name, path);
    if (!trouble)
        return true;
    Refuse_League(trouble->Text());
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
