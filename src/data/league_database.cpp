#include "data/league_database.h"
#include "app/outcome.h"
#include "data/durability.h"

#include "app/message_service.h"
#include "app/setup_module.h"
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/bid_formats.h"
#include "data/league_load.h"
#include "data/league_rows.h"
#include "data/league_schema.h"
#include "data/league_class.h"
#include "data/league_controls.h"
#include "data/player_database.h"
#include "engine/value_param_class.h"
#include "io/restore_journal.h"
#include "data/db/database.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace Setup_Module {

const QString League_Schema = QStringLiteral("LeagueDB");
const QString League_File_Suffix = QStringLiteral(".rsd");
const QString Reserved_League_Name = QStringLiteral("zazividevo20");
const QString Settings_Query = QStringLiteral("SELECT * FROM Settings ORDER BY MyRowID, rowid");
const QString Positions_Query = QStringLiteral("SELECT * FROM Positions ORDER BY MyIndex, rowid");

namespace {

constexpr int64_t Max_Counted_Categories = ValueParamClass::Max_Categories;
// Teams are numbered 1 to 30; a team's slots are numbered 7 to 99.
constexpr int64_t Max_Teams = 30;
constexpr int64_t Max_Team_Slots = 99 - 6;
// Money is computed in singles; a budget beyond this, summed over the teams,
// has lost its cents long before it reaches what a single holds.
constexpr double Max_Budget = 1e9;

const QString Unchanged_Text = QStringLiteral("The file was left unchanged.");

League_Trouble Read_Only()
{
    return {QStringLiteral("its file is read-only"),
            QStringLiteral("Make the file writable, then load the league again.")};
}

League_Trouble Damaged()
{
    return {QStringLiteral("its file is damaged"),
            QStringLiteral("Restore the league from a backup. The file was left unchanged.")};
}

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
    // Joined by hand: QDir::filePath takes a name starting with ":" for a
    // resource path of its own and returns it alone.
    const auto in_folder = [&folder](const QString &entry) -> QString {
        return folder.absolutePath() + QLatin1Char('/') + entry;
    };
    const QString path = in_folder(name + League_File_Suffix);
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
                return in_folder(entry);
        }
    }
    return path;
}

bool League_File_Exists(const QString &name)
{
    const QString path = League_File_Path(name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool Fits_File_System(const QString &folder, const QString &relative, qsizetype ending, qsizetype reserve)
{
    const QString root = QFileInfo(folder).absoluteFilePath();
    const long name_max = ::pathconf(QFile::encodeName(root).constData(), _PC_NAME_MAX);
    const qsizetype longest_name = name_max > 0 ? qsizetype(name_max) : 255;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (QFile::encodeName(parts[k]).size() + (k + 1 == parts.size() ? ending : 0) > longest_name)
            return false;
    }
    const qsizetype path =
        QFile::encodeName(root).size() + 1 + QFile::encodeName(relative).size() + ending + reserve;
    return path <= PATH_MAX - 1;
}

League_Folder::League_Folder(const QString &folder) : path_(folder)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString league = League_Name_Of_File(entry);
        if (!league.isEmpty())
            entries_[league.toCaseFolded()].append(entry);
    }
}

QString League_Folder::Case_Twin(const QString &name, const QString &self) const
{
    // The ending's letter case is no part of a league's name: "Solo.RSD" is
    // the league "Solo" itself, not its twin.
    for (const QString &entry : entries_.value(name.toCaseFolded())) {
        if (League_Name_Of_File(entry) != name && entry != self)
            return entry;
    }
    return QString();
}

QString League_Name_Problem(const QString &name, const QString &folder, const QString &self)
{
    return League_Name_Problem(name, League_Folder(folder), self);
}

QString League_Name_Problem(const QString &name, const League_Folder &folder, const QString &self)
{
    if (name != name.trimmed())
        return QStringLiteral("starts or ends with a blank");
    // Qt reads a path that starts with a colon as one of its resources.
    if (name.startsWith(QLatin1Char(':')))
        return QStringLiteral("starts with a colon");
    if (!Is_Valid_League_File_Name(name))
        return QStringLiteral("cannot be used as a file name");
    const QString file = name + League_File_Suffix;
    if (!Fits_File_System(folder.Path(), file, Derived_Name_Bytes))
        return QStringLiteral("is too long for the file system to keep the files named after it");
    // The league list shows a league by its name compared case-blind: of two
    // that only the letter case tells apart, one could not be told from the
    // other, and a file system that ignores the case holds only one of them.
    if (const QString twin = folder.Case_Twin(name, self); !twin.isEmpty())
        return QStringLiteral("differs only in letter case from the league file \"") + twin +
               QStringLiteral("\" in the Leagues folder");
    return QString();
}

QString League_Name_Problem(const QString &name)
{
    return League_Name_Problem(name, Leagues_Folder());
}

QString Given_League_Name_Problem(const QString &name, const QString &folder, const QString &self)
{
    // As the new-league wizard counts them.
    if (name.size() < 2)
        return QStringLiteral("is too short");
    if (name.compare(Reserved_League_Name, Qt::CaseInsensitive) == 0)
        return QStringLiteral("is reserved");
    return League_Name_Problem(name, folder, self);
}

bool League_File_In_Use(const QString &path)
{
    // The probe asks for the file's locks and nothing more: it reads no page,
    // so SQLite makes no write-ahead log or index beside the file, and the
    // probe has nothing of its own to clear away afterwards, when another
    // program may already have opened and written such a file.
    Db::Database probe;
    if (!probe.Open(path, Db::Database::Mode::ReadWrite))
        return false;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(probe.Handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        return false;
    // A reader counts too: a file replaced under a connection that has read
    // it goes on being read, and written, as the file moved away. Only the
    // exclusive lock of the file sees it: a WAL connection holds a shared
    // lock on the file for as long as it is open. The locks are asked for
    // through SQLite's own file, in the order its connections take them, so
    // that this process's connections count as well and the probe's close
    // never lets their locks go.
    int refused = SQLITE_OK;
    for (const int lock : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        refused = file->pMethods->xLock(file, lock);
        if (refused != SQLITE_OK)
            break;
    }
    file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    return Is_Busy(refused);
}

QString In_Use_Refusal(const QString &name, const QString &done)
{
    return QStringLiteral("The league \"") + name +
           QStringLiteral("\" is in use by another program and cannot be ") + done +
           QStringLiteral(". Close that program, then try again.");
}

namespace {

// Why a league file cannot be used, told from SQLite's answer.
League_Trouble Trouble_Of(int code)
{
    if (Is_Busy(code))
        return {QStringLiteral("its file is in use by another program"),
                QStringLiteral("Close that program, then load the league again.")};
    if (code == SQLITE_NOTADB)
        return {QStringLiteral("its file is not a league database"), Unchanged_Text};
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        return Read_Only();
    return Damaged();
}

League_Trouble Unchanged(const QString &reason)
{
    return {reason, Unchanged_Text};
}

// What the load's strict reading refuses, told as the load tells it.
League_Trouble Unreadable(const QString &reason)
{
    return {reason, Unchanged_Text, true};
}

League_Trouble Too_Many_Categories(int64_t counted)
{
    return Unchanged(QStringLiteral("it counts ") + QString::number(counted) +
                     QStringLiteral(" statistical categories; at most ") +
                     QString::number(Max_Counted_Categories) + QStringLiteral(" can be counted"));
}

// The load's own reads of the league's tables, into objects of this check's
// own: what they cannot read refuses the file for the reason the load gives.
std::optional<League_Trouble> Reading_Trouble(Db::Database &check)
{
    try {
        LeagueClass league;
        League_Controls::League_Settings shown;
        ValueParamClass categories;
        Read_League_Tables(check, league, shown, categories, nullptr);
        return std::nullopt;
    } catch (const Category_Limit_Error &error) {
        return Too_Many_Categories(error.Counted);
    } catch (const League_Rows::Retype_Error &error) {
        return Unreadable(QString::fromStdString(error.what()));
    } catch (const League_Rows::Nil_Error &error) {
        return Unreadable(QString::fromStdString(error.what()));
    } catch (const std::exception &) {
        return Unreadable(QStringLiteral("its settings could not be read"));
    }
}

// The first column the league schema gives a table that the file's table
// lacks: read by the load or not, the engine takes every one for granted.
std::optional<League_Trouble> Missing_Column_Trouble(Db::Database &check)
{
    for (const League_Table &table : League_Tables()) {
        QStringList columns;
        for (const League_Column &column : table.Columns)
            columns << column.Name;
        if (const QString missing = League_Rows::Missing_Column(check, table.Name, columns);
            !missing.isEmpty())
            return Unreadable(missing);
    }
    return std::nullopt;
}

// A stored figure outside the range the load computes with; nothing when it
// is within it, or no number at all (the load's strict reading refuses that).
std::optional<League_Trouble> Out_Of_Range(const QString &what, const QVariant &stored, double lowest,
                                           double highest)
{
    const std::optional<double> value = League_Rows::Number(stored);
    if (!value || (*value >= lowest && *value <= highest))
        return std::nullopt;
    return Unchanged(what + QStringLiteral(" is ") + stored.toString() +
                     QStringLiteral("; it lies between ") + QString::number(lowest, 'g', 12) +
                     QStringLiteral(" and ") + QString::number(highest, 'g', 12));
}

} // namespace

League_Trouble League_Contents_Trouble(Db::Database &check)
{
    QStringList tables;
    Db::RecordSet rows = check.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (check.Error())
        return Trouble_Of(check.ErrorCode());
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        tables << rows.Text(0);
    for (const QString &table : League_Table_Names()) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            return Unchanged(QStringLiteral("its file is not a league database (it has no table ") + table +
                             QLatin1Char(')'));
    }
    const QString verdict = check.Scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
    if (check.Error() || verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return check.Error() ? Trouble_Of(check.ErrorCode()) : Damaged();

    const QVariant counted =
        check.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Use = 1"));
    if (check.Error())
        return Unchanged(QStringLiteral("its categories cannot be read"));
    if (counted.toLongLong() > Max_Counted_Categories)
        return Too_Many_Categories(counted.toLongLong());

    // The rows the load reads: the first Settings row and the first twelve
    // positions, in the order the load reads them.
    Db::RecordSet settings = check.Query(Settings_Query);
    if (check.Error())
        return Unchanged(QStringLiteral("its settings cannot be read"));
    settings.MoveFirst();
    const auto setting = [&settings](const char *column) {
        return settings.AtEnd() ? QVariant() : settings.Value(QString::fromLatin1(column));
    };
    const std::optional<double> teams = League_Rows::Number(setting("Number_Teams"));
    if (teams && !(*teams >= 1.0 && *teams < double(Max_Teams + 1)))
        return Unchanged(QStringLiteral("its settings name ") + QString::number(*teams, 'g', 12) +
                         QStringLiteral(" teams; a league has 1 to ") + QString::number(Max_Teams) +
                         QStringLiteral(" teams"));
    Db::RecordSet counts = check.Query(Positions_Query);
    if (check.Error())
        return Unchanged(QStringLiteral("its roster positions cannot be read"));
    double slots = 0.0;
    for (counts.MoveFirst(); !counts.AtEnd() && counts.Position() < 12; counts.MoveNext()) {
        const std::optional<double> count = League_Rows::Number(counts.Value(QStringLiteral("Count")));
        if (!count)
            continue;
        if (!(*count >= 0.0 && *count < double(Max_Team_Slots + 1)))
            return Unchanged(QStringLiteral("its roster position ") + QString::number(counts.Position() + 1) +
                             QStringLiteral(" counts ") + QString::number(*count, 'g', 12) +
                             QStringLiteral(" slots"));
        slots += std::trunc(*count);
    }
    if (slots > double(Max_Team_Slots))
        return Unchanged(QStringLiteral("its roster positions hold ") + QString::number(slots, 'g', 12) +
                         QStringLiteral(" slots a team; a team has at most ") +
                         QString::number(Max_Team_Slots));

    // The settings the load, the valuation, the draft and the money formats
    // compute with, in the ranges the screens store: a value far outside
    // would overflow that arithmetic or pick no option at all. The draft
    // type makes the picks (a pick order for 0 to 4); the target team is
    // one of the teams a league can have (one beyond the league's count is
    // kept: the league may gain teams again).
    struct Setting_Range {
        const char *Column;
        double Lowest, Highest;
    };
    static const Setting_Range ranges[] = {
        {"SAS_Factor", -40, 40},
        {"Inflation_Lock_Rate", 0, 99},
        {"Bid_Minimum_Flag", 0, double(Highest_Bid_Option)},
        {"Bid_Increment_Flag", 0, double(Highest_Bid_Option)},
        {"Reserves_Budget", 0, Max_Budget},
        {"Draft_Type", 0, 4},
        {"Target_Team", 1, double(Max_Teams)},
        // The value screen's method codes. A code it has no button for (2 to
        // 4) keeps the values the seasons hold, as older leagues rely on;
        // one outside them is no method at all.
        {"Valuation_Method", 0, 8},
    };
    for (const Setting_Range &range : ranges) {
        if (auto trouble = Out_Of_Range(QStringLiteral("its setting ") + QString::fromLatin1(range.Column),
                                        setting(range.Column), range.Lowest, range.Highest))
            return *trouble;
    }
    Db::RecordSet budgets =
        check.Query(QStringLiteral("SELECT MyIndex, Budget FROM Rotis_Teams ORDER BY MyIndex"));
    if (check.Error())
        return Unchanged(QStringLiteral("its teams cannot be read"));
    for (budgets.MoveFirst(); !budgets.AtEnd(); budgets.MoveNext()) {
        if (auto trouble = Out_Of_Range(QStringLiteral("the budget of its team ") + budgets.Text(0),
                                        budgets.Value(1), 0, Max_Budget))
            return *trouble;
    }

    if (auto trouble = Reading_Trouble(check))
        return *trouble;
    if (auto trouble = Missing_Column_Trouble(check))
        return *trouble;
    return {};
}

League_Trouble League_File_Problem(const QString &path)
{
    const QFileInfo info(path);
    // SQLite keeps a rollback journal beside the file, named as the file with
    // "-journal" after it: a name without room for that cannot be written,
    // which would otherwise pass for a read-only file.
    if (!Fits_File_System(info.absolutePath(), info.fileName(), Journal_Name_Bytes))
        return {QStringLiteral("its file name is too long for the file system to keep SQLite's journal "
                               "beside it"),
                QStringLiteral("Give the file a shorter name, then load the league again.")};
    // The owner's write bit counts too: a file marked read-only stays so even
    // for an account that could write it anyway.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        return Read_Only();
    // Opened for writing, so that SQLite finishes or undoes what a crash left
    // in the file's journal before anything is read; and under the write lock,
    // which another program writing the file holds. Nothing is written.
    Db::Database check;
    League_Trouble trouble;
    if (!check.Open(path, Db::Database::Mode::ReadWrite))
        trouble = Trouble_Of(check.ErrorCode());
    else if (check.IsReadOnly())
        trouble = Read_Only();
    else if (const int refused = Take_Write_Lock(check))
        trouble = Trouble_Of(refused);
    else
        trouble = League_Contents_Trouble(check);
    check.Rollback();
    return trouble;
}

bool Check_League_File(const QString &name, const QString &path)
{
    const QString league = QStringLiteral("League '") + name + QStringLiteral("'");
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        Refuse_League(league + QStringLiteral(" could not be found in the Leagues folder."));
        return false;
    }
    const League_Trouble trouble = League_File_Problem(path);
    if (!trouble)
        return true;
    // Named as the load names the league it reads: by its file.
    if (trouble.Unreadable)
        Refuse_League(Cannot_Load_Text(League_Name_Of_File(info.fileName()), trouble.Reason));
    else
        Refuse_League(league + QStringLiteral(": ") + trouble.Reason + QStringLiteral(". ") + trouble.Advice);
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
            // A restore that could not put every file back: until the next
            // start has resolved it, nothing is written into the files in place.
            if (const QString held = Restore_Journal::Held_Text(); !held.isEmpty()) {
                Messages::Show(held);
                return Outcome::Failed;
            }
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
            // Checked as a restore checks it, before anything is written to
            // it (the journal mode below included): refused, it stays as it was.
            const QString problem = Player_Database::Contents_Problem(
                *connection, Global_Module::Current_Year - 4, Global_Module::Current_Year);
            if (!problem.isEmpty()) {
                connection->Close();
                Refuse_League(QStringLiteral("The player database \"") + QFileInfo(playerPath).fileName() +
                              QStringLiteral("\" cannot be used: ") + problem + QLatin1Char('.'));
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
