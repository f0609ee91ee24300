#include "io/league_conversion.h"
#include "io/restore_journal.h"

#include "app/global_module.h"
#include "app/outcome.h"
#include "app/message_service.h"
#include "app/utility_functions.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_list.h"
#include "data/league_load.h"
#include "data/league_rows.h"
#include "data/league_schema.h"
#include "engine/category_expression.h"
#include "engine/engine_support.h"
#include "engine/roster_rows.h"
#include "engine/value_param_class.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Utility_Functions {

namespace {

const QString Convert_Where = QStringLiteral("Utility_Functions.Convert_League");

// A conversion refused for a reason about last season's league, which
// Convert_League tells the user; nothing is left of the new league.
struct Refusal : std::runtime_error {
    explicit Refusal(const QString &why) : std::runtime_error("conversion refused"), Reason(why) {}
    QString Reason;
};

void Show_Refused(const QString &name, const QString &reason)
{
    Messages::Show(QStringLiteral("The league \"") + name + QStringLiteral("\" cannot be converted: ") +
                       reason + QLatin1Char('.'),
                   QStringLiteral(" Cannot Convert League"), Messages::Icon::Caution);
}

// The league checks of a load, on last season's file before anything is
// made and on the new file before it takes its name.
void Check_As_A_Load_Would(Db::Database &db)
{
    if (const Setup_Module::League_Trouble trouble = Setup_Module::League_Contents_Trouble(db))
        throw Refusal(trouble.Reason);
}

QString Year_Text(int64_t year)
{
    return QString::number(year);
}

// Names of the files the seasons before kept beside their leagues.
bool Is_Reserved(const QString &name)
{
    for (const char *reserved : {"basketball17", "basketball18", "basketball19", "zazividevo20"}) {
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString Already_Exists_Text()
{
    const QString year = Year_Text(Global_Module::Current_Year);
    const QString last = Year_Text(Global_Module::Current_Year - 1);
    return QStringLiteral("This league already exists in Quellix ") + year +
           QStringLiteral(".  If you still need to convert the ") + last + QStringLiteral(" League, ") +
           QStringLiteral("then rename the old ") + last + QStringLiteral(" League first.");
}

// Copies a database file of last season, with the journal SQLite may have
// left beside it, into the scratch folder; the copy's path, or empty.
QString Private_Copy(const QString &path, const QTemporaryDir &scratch, const QString &copyName)
{
    const QString copy = scratch.filePath(copyName);
    if (!QFile::copy(path, copy))
        return QString();
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const char *journal : {"-wal", "-journal"}) {
        const QString beside = path + QString::fromLatin1(journal);
        if (QFileInfo(beside).isFile() && !QFile::copy(beside, copy + QString::fromLatin1(journal)))
            return QString();
        QFile::setPermissions(copy + QString::fromLatin1(journal),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return copy;
}

// Opens a private copy of a file of last season; false when it is no database
// that can be read.
bool Open_Copy(Db::Database &db, const QString &path, const QTemporaryDir &scratch, const QString &copyName)
{
    const QString copy = Private_Copy(path, scratch, copyName);
    if (copy.isEmpty() || !db.Open(copy, Db::Database::Mode::ReadWrite))
        return false;
    // Opening reads no page yet: a file that is no database shows itself here.
    db.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    return !db.Error();
}

// The conversion's scratch folders: "Conversion-" and the six characters
// QTemporaryDir puts in place of its XXXXXX.
const QString Scratch_Prefix = QStringLiteral("Conversion-");

// What a conversion makes in its scratch folder: the copies of last season's
// league and player database, the new league, and SQLite's files beside
// each; and the lock file earlier versions kept there, which a conversion
// killed right after making it left empty.
const QString League_Copy_Name = QStringLiteral("league.rsd");
const QString Players_Copy_Name = QStringLiteral("players.rsd");
const QString Former_Lock_Name = QStringLiteral("running.lock");

// A function, not a constant: the suffix is another file's constant, which
// may not be made yet while this file's are.
QString New_League_Name()
{
    return QStringLiteral("new league") + Setup_Module::League_File_Suffix;
}

QStringList Scratch_File_Names()
{
    QStringList names{Former_Lock_Name};
    for (const QString &database : {League_Copy_Name, Players_Copy_Name, New_League_Name()}) {
        names << database;
        for (const char *beside : {"-journal", "-wal", "-shm"})
            names << database + QString::fromLatin1(beside);
    }
    return names;
}

bool Is_Conversion_Scratch(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    if (!name.startsWith(Scratch_Prefix) || name.size() != Scratch_Prefix.size() + 6 || entry.isSymLink() ||
        !entry.isDir())
        return false;
    for (const QChar c : name.mid(Scratch_Prefix.size())) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

// Removes a killed conversion's folder under its lock, which the caller
// holds: only the files a conversion makes, then the folder if that leaves
// it empty. True when the folder went.
bool Remove_Scratch_Files(const QString &folder)
{
    const QDir dir(folder);
    QStringList names = Scratch_File_Names();
    // A copy killed part way leaves QFile::copy's own temporary beside its target.
    names << dir.entryList({QStringLiteral("qt_temp.*")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QFileInfo file(dir.filePath(name));
        if ((file.isFile() || file.isSymLink()) && !QFile::remove(file.filePath()))
            return false;
    }
    return dir.rmdir(folder);
}

// Last season's tables the conversion and its checks read whole, with the
// most rows each may hold: the rosters as many as a league holds, the
// settings tables far more than any league keeps. A file with more is
// refused before they are read: each count stops one past its ceiling,
// whatever the table holds. A table that cannot be counted is left to the
// load's checks to name.
void Check_Table_Rows(Db::Database &source)
{
    struct Ceiling {
        const char *Table;
        int64_t Most;
    };
    static const Ceiling ceilings[] = {
        {"Rosters", Max_Roster_Rows},        {"Settings", Max_Settings_Rows},
        {"Positions", Max_Settings_Rows},    {"Defaults", Max_Settings_Rows},
        {"Rotis_Teams", Max_Settings_Rows},  {"Tiers", Max_Settings_Rows},
        {"Roster_Flags", Max_Settings_Rows}, {"Stat_Categories", Max_Settings_Rows},
        {"Contracts", Max_Settings_Rows},    {"NBA_Teams", Max_Settings_Rows},
    };
    for (const Ceiling &ceiling : ceilings) {
        const QString table = QString::fromLatin1(ceiling.Table);
        const QVariant rows = source.Scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ") + table +
                                                QStringLiteral(" LIMIT ?)"),
                                            {qint64(ceiling.Most + 1)});
        if (source.Error() || rows.toLongLong() <= ceiling.Most)
            continue;
        const QString most = QString::number(ceiling.Most);
        const QString held = table == QLatin1String("Rosters")
                                 ? QStringLiteral("its rosters hold")
                                 : QStringLiteral("its table ") + table + QStringLiteral(" holds");
        throw Refusal(held + QStringLiteral(" more than ") + most +
                      QStringLiteral(" rows; a league holds at most ") + most);
    }
}

// ------------------------------------------------------------ table copies

enum class As { Integer, Real, Text, Pool_Flag };

struct Column_Copy {
    const char *Name;
    As Kind;
};

// A value of last season's NBA team pool, stored as a flag, a number or text.
int64_t Pool_Flag(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0;
    const std::optional<double> number = League_Rows::Number(value);
    return number && int64_t(*number) != 0 ? 1 : 0;
}

QVariant Read(const Db::RecordSet &rows, const Column_Copy &column)
{
    const QString name = QString::fromLatin1(column.Name);
    switch (column.Kind) {
    case As::Integer:
        return qint64(League_Rows::Int(rows, name));
    case As::Real:
        return League_Rows::Real(rows, name);
    case As::Text:
        return League_Rows::Text(rows, name);
    case As::Pool_Flag:
        if (!rows.HasColumn(name))
            throw League_Rows::Nil_Error("no column " + name.toStdString());
        return qint64(Pool_Flag(rows.Value(name)));
    }
    return QVariant();
}

// Overwrites the new league's rows of a table with last season's, paired by
// position in key order, as far as both tables reach: rows are never added,
// removed or re-keyed. Every value travels bound, with its type.
void Copy_Table(League_Conversion &c, const QString &table, const QString &key,
                const std::vector<Column_Copy> &columns)
{
    const QString query = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") + key +
                          QStringLiteral(" ASC");
    Db::RecordSet from = League_Rows::Query(c.Source, query);
    Db::RecordSet to = League_Rows::Query(c.Target, query);
    for (from.MoveFirst(), to.MoveFirst(); !from.AtEnd() && !to.AtEnd(); from.MoveNext(), to.MoveNext()) {
        Db::NamedValues values;
        for (const Column_Copy &column : columns)
            values.push_back({QString::fromLatin1(column.Name), Read(from, column)});
        if (!c.Target.Update(table, values, key, to.Value(key)))
            throw std::runtime_error("a row of " + table.toStdString() + " was not written");
    }
}

// ------------------------------------------------------------------- steps

void Create_New_League(League_Conversion &c)
{
    using namespace League_Rows;
    // Every figure copied below was checked against the load's ranges before
    // this step (Check_As_A_Load_Would); what is read here is read strictly.
    NewLeagueClass &league = *Variables_Module::New_League;
    Db::RecordSet positions = Query(c.Source, Setup_Module::Positions_Query);
    if (positions.RowCount() < 12)
        throw Nil_Error("the table Positions has " + std::to_string(positions.RowCount()) +
                        " rows; a league has 12");
    int64_t active = 0;
    positions.MoveFirst();
    for (size_t k = 1; k <= 12; ++k, positions.MoveNext()) {
        league.Number_Positions.at(k) = Int(positions, QStringLiteral("Count"));
        if (k <= 10)
            active += league.Number_Positions.at(k);
    }
    league.Number_Bench = league.Number_Positions[11];
    league.Number_Reserve = league.Number_Positions[12];
    league.Number_Active = active;

    Db::RecordSet settings = Query(c.Source, Setup_Module::Settings_Query);
    if (settings.IsEmpty())
        throw Nil_Error("the table Settings has no row");
    settings.MoveFirst();
    league.League_Name = c.Name;
    league.Number_Teams = Int(settings, QStringLiteral("Number_Teams"));
    league.Draft_Type = Int(settings, QStringLiteral("Draft_Type"));
    league.Valuation_Method = Int(settings, QStringLiteral("Valuation_Method"));
    league.Target_Team = Int(settings, QStringLiteral("Target_Team"));
    league.Team_Budget = 100.0f;
    league.NBA_Pool = 0;

    c.Target_Path = c.Scratch->filePath(New_League_Name());
    // Both show their own messages when they fail.
    if (!Succeeded(Setup_Module::Create_League_Database(c.Name, c.Target, c.Target_Path)) ||
        !Succeeded(Setup_Module::Initialize_League_Database(c.Name, c.Target)))
        throw Conversion_Refused("the new league could not be created");
}

void Copy_Positions(League_Conversion &c)
{
    Copy_Table(c, QStringLiteral("Positions"), QStringLiteral("MyIndex"),
               {{"Count", As::Integer}, {"Budget", As::Integer}, {"Totals", As::Integer}});
}

void Copy_Contracts(League_Conversion &c)
{
    Copy_Table(c, QStringLiteral("Contracts"), QStringLiteral("MyIndex"),
               {{"Contract", As::Text}, {"Notes", As::Text}});
}

void Copy_NBA_Teams(League_Conversion &c)
{
    Copy_Table(c, QStringLiteral("NBA_Teams"), QStringLiteral("NBA_Index"), {{"NBA_Use", As::Pool_Flag}});
}

// Every category row last season's league holds, custom ones included.
void Copy_Categories(League_Conversion &c)
{
    Copy_Table(c, QStringLiteral("Stat_Categories"), QStringLiteral("CatIndex"),
               {{"Use", As::Integer},
                {"Name", As::Text},
                {"Weight", As::Real},
                {"Scoring", As::Real},
                {"Type", As::Integer},
                {"Direction", As::Integer},
                {"Numer", As::Text},
                {"Denom", As::Text},
                {"Target", As::Real},
                {"Format", As::Text},
                {"SGP_Denom", As::Real},
                {"SGP_Total", As::Real},
                {"SGP_Mean", As::Real},
                {"Description", As::Text}});
}

void Copy_Defaults(League_Conversion &c)
{
    Copy_Table(
        c, QStringLiteral("Defaults"), QStringLiteral("MyIndex"),
        {{"Phase", As::Text}, {"Status", As::Integer}, {"Salary", As::Real}, {"Contract", As::Integer}});
}

void Copy_Teams(League_Conversion &c)
{
    Copy_Table(
        c, QStringLiteral("Rotis_Teams"), QStringLiteral("MyIndex"),
        {{"NickName", As::Text}, {"OwnerName", As::Text}, {"ShortName", As::Text}, {"Budget", As::Real}});
}

void Copy_Settings(League_Conversion &c)
{
    std::vector<Column_Copy> columns;
    for (const char *name : {"Use_IPOS",
                             "Use_XPOS1",
                             "Use_XPOS2",
                             "Use_XPOS3",
                             "Use_XPOS4",
                             "Target_Team",
                             "Bid_Increment_Flag",
                             "Bid_Minimum_Flag",
                             "Salary_Window",
                             "Draft_Show_FA",
                             "Draft_Show_DL",
                             "Draft_Display_Flag",
                             "Draft_Show_Out_NBA",
                             "Draft_Show_Toppers",
                             "Draft_Show_12_Man",
                             "Draft_Show_Forecaster",
                             "Draft_Show_NBA",
                             "Draft_Show_Actual_Categories",
                             "Draft_Show_Tiers",
                             "Draft_Show_Lines",
                             "Draft_Show_Draft_Line",
                             "Draft_Show_Drafted",
                             "Draft_Highlight_Owned",
                             "Draft_Show_Owned_Salary",
                             "Draft_After_Pick",
                             "SAS_Factor",
                             "Draft_Dock_Display",
                             "Draft_Goals_Horz",
                             "Draft_Needs_Total",
                             "Reserves_Budget",
                             "Trade1",
                             "Trade2",
                             "Valuation_Method",
                             "Draft_Type",
                             "Bid_Display_Dollars_Flag",
                             "Bid_Display_Cents_Flag"})
        columns.push_back({name, qstrcmp(name, "Reserves_Budget") == 0 ? As::Real : As::Integer});
    Copy_Table(c, QStringLiteral("Settings"), QStringLiteral("MyRowID"), columns);
}

void Check_Categories(League_Conversion &c)
{
    Check_Converted_Categories(c.Target);
}

void Carry_Rosters(League_Conversion &c)
{
    // A carry-over that could not start says why in the closing message.
    if (c.Rosters && !Succeeded(Convert_Rosters(c)) && c.Rosters_Why.isEmpty())
        Messages::Show(QStringLiteral("Error converting Rosters, but League was converted"));
}

} // namespace

void Check_Converted_Categories(Db::Database &target)
{
    using namespace League_Rows;
    Db::RecordSet rows = Query(
        target, QStringLiteral("SELECT Use, Name, Numer, Denom FROM Stat_Categories ORDER BY CatIndex"));
    int64_t counted = 0;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        counted += Int(rows, QStringLiteral("Use")) == 1 ? 1 : 0;
    if (counted > ValueParamClass::Max_Categories) {
        Messages::Show(Setup_Module::Category_Limit_Text(counted), QStringLiteral(" Cannot Convert League"),
                       Messages::Icon::Caution);
        throw Conversion_Refused("too many categories");
    }
    Db::Database players;
    if (!players.Open(Setup_Module::Player_Database_Path(), Db::Database::Mode::ReadOnly))
        throw std::runtime_error("no player database");
    const QStringList columns =
        players.TableColumns(QStringLiteral("bstats") + Year_Text(Global_Module::Current_Year));
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        const bool used = Int(rows, QStringLiteral("Use")) == 1;
        for (const char *column : {"Numer", "Denom"}) {
            const QString formula = Text(rows, QString::fromLatin1(column));
            const bool required = used && qstrcmp(column, "Numer") == 0;
            if (!required && formula.trimmed().isEmpty())
                continue;
            QString reason;
            if (Category_Expression::Check(formula, columns, &reason))
                continue;
            Messages::Show(QStringLiteral("The statistical category \"") +
                               Utility_Functions::Quoted_Excerpt(Text(rows, QStringLiteral("Name"))) +
                               QStringLiteral("\" has a formula that cannot be used: \"") +
                               Utility_Functions::Quoted_Excerpt(formula) + QStringLiteral("\" (") + reason +
                               QStringLiteral("), so the league was not converted."),
                           QStringLiteral(" Cannot Convert League"), Messages::Icon::Caution);
            throw Conversion_Refused("category formula refused");
        }
    }
}

QString Last_Season_Folder()
{
    QDir season(Global_Module::Norvesk_Home_Folder);
    if (Global_Module::Norvesk_Home_Folder.isEmpty() || !season.cdUp())
        return QString();
    return season.filePath(Year_Text(Global_Module::Current_Year - 1));
}

QString Last_Season_League_Path(const QString &name)
{
    if (!Setup_Module::Is_Valid_League_File_Name(name) || Last_Season_Folder().isEmpty())
        return QString();
    const QDir folder(QDir(Last_Season_Folder()).filePath(QStringLiteral("Leagues")));
    const QString exact = folder.filePath(name + Setup_Module::League_File_Suffix);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const Qt::CaseSensitivity match : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString &entry : entries) {
            if (Setup_Module::League_Name_Of_File(entry).compare(name, match) == 0)
                return folder.filePath(entry);
        }
    }
    return exact;
}

QString Last_Season_Player_Database_Path()
{
    const QString folder = Last_Season_Folder();
    if (folder.isEmpty())
        return QString();
    const int64_t year = Global_Module::Current_Year - 1;
    return QDir(folder).filePath(QStringLiteral("Database/Zazividevo") +
                                 QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')) +
                                 Setup_Module::League_File_Suffix);
}

std::vector<League_Conversion_Step> League_Conversion_Steps()
{
    return {
        {QStringLiteral("create"), Create_New_League},
        {QStringLiteral("positions"), Copy_Positions},
        {QStringLiteral("contracts"), Copy_Contracts},
        {QStringLiteral("NBA teams"), Copy_NBA_Teams},
        {QStringLiteral("categories"), Copy_Categories},
        {QStringLiteral("defaults"), Copy_Defaults},
        {QStringLiteral("teams"), Copy_Teams},
        {QStringLiteral("settings"), Copy_Settings},
        {QStringLiteral("category check"), Check_Categories},
        {QStringLiteral("rosters"), Carry_Rosters},
    };
}

Outcome Convert_League(const QString &name, bool rosters, Conversion_Report *report)
{
    return Convert_League(name, rosters, League_Conversion_Steps(), report);
}

Outcome Convert_League(const QString &name, bool rosters, const std::vector<League_Conversion_Step> &steps,
                       Conversion_Report *report)
{
    if (report)
        *report = Conversion_Report();
    if (Restore_Journal::Refuse_While_Held())
        return Outcome::Failed;
    if (Is_Reserved(name)) {
        Messages::Show(QStringLiteral("Reserved Name, please rename the old League first."));
        return Outcome::Failed;
    }
    if (Setup_Module::League_File_Exists(name)) {
        Messages::Show(Already_Exists_Text());
        return Outcome::Failed;
    }
    // The name a new league could not have, this season's folder cannot hold either.
    if (const QString problem = Setup_Module::League_Name_Problem(name); !problem.isEmpty()) {
        Show_Refused(name, QStringLiteral("its name ") + problem);
        return Outcome::Failed;
    }
    League_Conversion c;
    c.Name = name;
    c.Rosters = rosters;
    const auto failed = [&c] {
        c.Target.Close();
        if (!c.Target_Path.isEmpty())
            Setup_Module::Remove_League_File(c.Target_Path);
    };
    // Whatever way it fails, the half-made league goes.
    const auto work = [&] {
        try {
            const QString source = Last_Season_League_Path(name);
            if (source.isEmpty() || Setup_Module::League_File_Path(name).isEmpty())
                throw std::runtime_error("the name cannot name a league file");
            if (!QFileInfo(source).isFile())
                throw Refusal(QStringLiteral("its file was not found in the folder \"") +
                              QDir::toNativeSeparators(QFileInfo(source).absolutePath()) + QLatin1Char('"'));
            if (!Make_Conversion_Scratch(c) || !Open_Copy(c.Source, source, *c.Scratch, League_Copy_Name)) {
                Messages::Show(
                    QStringLiteral("Can't connect to old League File to convert, contact Technical Support"));
                return Outcome::Failed;
            }
            // Refused before anything is made: a figure out of the load's
            // ranges would make a league the load refuses, or one with
            // billions of picks; tables of millions of rows would be read
            // whole by the checks, the copies and the carry-over.
            Check_Table_Rows(c.Source);
            Check_As_A_Load_Would(c.Source);
            // The file is made outside the transaction; everything written into
            // it afterwards is one unit, and the file takes its name only then.
            size_t next = 0;
            for (; next < steps.size() && steps[next].Name == QLatin1String("create"); ++next)
                steps[next].Run(c);
            if (!Db::In_Transaction(c.Target, [&] {
                    for (size_t k = next; k < steps.size(); ++k)
                        steps[k].Run(c);
                    return true;
                }))
                throw std::runtime_error("the conversion was not committed");
            c.Target.Close();
            c.Source.Close();
            // The new league is only called converted when a load would take it.
            {
                Db::Database made;
                if (!made.Open(c.Target_Path, Db::Database::Mode::ReadOnly))
                    throw std::runtime_error("the new league cannot be opened");
                Check_As_A_Load_Would(made);
            }
            if (Setup_Module::League_File_Exists(name)) {
                Messages::Show(Already_Exists_Text());
                return Outcome::Failed;
            }
            if (!Succeeded(Put_New_League_In_Place(name, c.Target_Path)))
                throw std::runtime_error("the new league could not take its name");
            if (report)
                *report = {c.Left_Behind, c.Rosters_Why, c.Left_Names};
            return Outcome::Done;
        } catch (const Refusal &refusal) {
            Show_Refused(name, refusal.Reason);
        } catch (const League_Rows::Retype_Error &error) {
            Show_Refused(name, QString::fromStdString(error.what()));
        } catch (const League_Rows::Nil_Error &error) {
            Show_Refused(name, QString::fromStdString(error.what()));
        } catch (const Conversion_Refused &) {
        }
        return Outcome::Failed;
    };
    if (Succeeded(Core_Guard::Run(Convert_Where, work, Outcome::Failed)))
        return Outcome::Done;
    failed();
    return Outcome::Failed;
}

QString New_League_Part_Path(const QString &name)
{
    const QString path = Setup_Module::League_File_Path(name) + QStringLiteral(".part");
    Setup_Module::Remove_League_File(path);
    return path;
}

Outcome Put_New_League_In_Place(const QString &name, const QString &partPath)
{
    return Outcome_Of(!Setup_Module::League_File_Exists(name) &&
                      QFile::rename(partPath, Setup_Module::League_File_Path(name)));
}

QString League_Converted_Text(const Conversion_Report &report)
{
    QString text = QStringLiteral("League was successful converted and can be used in Quellix ") +
                   Year_Text(Global_Module::Current_Year);
    if (report.Left_Behind <= 0)
        return text;
    const QString players =
        QString::number(report.Left_Behind) +
        (report.Left_Behind == 1 ? QStringLiteral(" player") : QStringLiteral(" players"));
    const QString last = Year_Text(Global_Module::Current_Year - 1);
    if (!report.Why.isEmpty())
        return text +
               QStringLiteral("\n\nIts settings, positions, teams and categories were carried over, but ") +
               players + QStringLiteral(" of the ") + last + QStringLiteral(" rosters ") +
               (report.Left_Behind == 1 ? QStringLiteral("was") : QStringLiteral("were")) +
               QStringLiteral(" not: ") + report.Why + QLatin1Char('.');
    text += QStringLiteral("\n\n") + players + QStringLiteral(" of the ") + last +
            QStringLiteral(" rosters could not be carried over");
    if (report.Names.isEmpty())
        return text + QLatin1Char('.');
    // One a line: the names themselves hold commas ("Last, First").
    text += QStringLiteral(":\n") + report.Names.join(QLatin1Char('\n'));
    if (const int64_t more = report.Left_Behind - report.Names.size(); more > 0)
        text += QStringLiteral("\nand ") + QString::number(more) + QStringLiteral(" more");
    return text;
}

bool Make_Conversion_Scratch(League_Conversion &c)
{
    const QDir scratch(Setup_Module::Folder_Of(QStringLiteral("Scratch")));
    if (Global_Module::Norvesk_Home_Folder.isEmpty() || !scratch.exists())
        return false;
    c.Scratch = std::make_unique<QTemporaryDir>(scratch.filePath(Scratch_Prefix + QStringLiteral("XXXXXX")));
    // A start that looked at the empty folder before the lock was taken may
    // have removed it: the lock then fails, and so does the conversion.
    return c.Scratch->isValid() && c.Scratch_Lock.Take(c.Scratch->path());
}

int Remove_Conversion_Leftovers()
{
    if (Global_Module::Norvesk_Home_Folder.isEmpty())
        return 0;
    const QDir scratch(Setup_Module::Folder_Of(QStringLiteral("Scratch")));
    int removed = 0;
    const QFileInfoList entries = scratch.entryInfoList({Scratch_Prefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!Is_Conversion_Scratch(entry))
            continue;
        // A conversion running in this or another process holds its lock;
        // one killed held it no longer, whatever it had written by then.
        Restore_Journal::Scratch_Lock lock;
        if (!lock.Take(entry.filePath()))
            continue;
        if (Remove_Scratch_Files(entry.filePath()))
            ++removed;
    }
    return removed;
}

QString Player_Name_Key(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toLower();
}

QHash<QString, QVector<Named_Player>> Players_By_Name(Db::Database &players, int64_t year)
{
    QHash<QString, QVector<Named_Player>> byName;
    const Db::RecordSet all =
        League_Rows::Query(players, QStringLiteral("SELECT PlayerIndex, PlayerName, NBA") + Year_Text(year) +
                                        QStringLiteral(" AS Team FROM Players ORDER BY rowid"));
    for (Db::RecordSet walk = all; !walk.AtEnd(); walk.MoveNext())
        byName[Player_Name_Key(walk.Text(QStringLiteral("PlayerName")))].push_back(
            {walk.Int(QStringLiteral("PlayerIndex")), walk.Int(QStringLiteral("Team"))});
    return byName;
}

namespace {

// Writes the player into the pick `overall` of his owner (value, inflation
// and flag cleared); what Add_To_Roster_Table answers.
Outcome Place_Player_At(Db::Database &target, const Carried_Player &player, int64_t overall)
{
    PlayerTransferClass &record = Engine_Support::Record(0);
    record.Index = player.Index;
    record.Slot = player.Slot;
    record.Salary = player.Salary;
    record.Keeper = player.Keeper;
    record.Contract = player.Contract;
    record.Pick = player.Pick;
    record.ActualValue = 0.0f;
    record.Inflation = 0.0f;
    record.Skip = 0;
    record.Flag = 0;
    record.Overall = overall;
    return DB_Functions::Add_To_Roster_Table(target);
}

// A negative salary is no amount, nor one too large for the roster's figure
// (it would be written as infinite): the player is left behind and counted,
// as one the new league cannot take, with no message of his own.
bool Salary_Can_Be_Carried(const Carried_Player &player)
{
    return player.Salary >= 0.0f && std::isfinite(player.Salary);
}

} // namespace

Outcome Place_Player(Db::Database &target, const Carried_Player &player)
{
    if (!Salary_Can_Be_Carried(player))
        return Outcome::Failed;
    const int64_t overall = Get_Team_Next_Overall(target, player.Owner);
    if (overall == 0)
        return Outcome::Failed;
    return Place_Player_At(target, player, overall);
}

int64_t Get_Team_Next_Overall(Db::Database &db, int64_t owner)
{
    const Db::RecordSet rows = db.Query(
        QStringLiteral(
            "SELECT Overall, Skip FROM Rosters WHERE Player_Index = 0 AND Owner = ? ORDER BY Overall ASC"),
        {qint64(owner)});
    if (db.Error()) {
        Messages::Error(QStringLiteral("Utility_Functions.Get_Team_Next_Overall"));
        return 0;
    }
    int64_t skipped = 0;
    for (Db::RecordSet walk = rows; !walk.AtEnd(); walk.MoveNext()) {
        if (walk.Int(QStringLiteral("Skip")) == 0)
            return walk.Int(QStringLiteral("Overall"));
        if (skipped == 0)
            skipped = walk.Int(QStringLiteral("Overall"));
    }
    return skipped;
}

namespace {

// A player of last season's player database as the carry-over knows him.
struct Last_Season_Player {
    QString Name;
    int64_t Team = 0;
    int64_t Id = 0;
};

// The players of last season's player database the league rosters, by
// number: of several rows of one number, the first in the database's order.
// Only they are read, looked up by the numbers the roster rows name (handed
// to SQLite in a temporary table), so that what is held grows with the
// rosters, not with the database, which may hold millions. False when they
// cannot be read.
bool Read_Last_Season_Players(Db::Database &old, const QString &teamColumn, Db::RecordSet &rosters,
                              QHash<int64_t, Last_Season_Player> &players)
{
    std::vector<int64_t> wanted;
    wanted.reserve(size_t(rosters.RowCount()));
    const int column = rosters.ColumnIndex(QStringLiteral("Player_Index"));
    for (rosters.MoveFirst(); !rosters.AtEnd(); rosters.MoveNext())
        wanted.push_back(rosters.Int(column));
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const bool listed = Db::In_Transaction(old, [&] {
        if (!old.Execute(QStringLiteral("CREATE TEMP TABLE Rostered (PlayerIndex INTEGER PRIMARY KEY)")))
            return false;
        Db::Statement add = old.Prepare(QStringLiteral("INSERT INTO temp.Rostered VALUES (?)"));
        for (const int64_t index : wanted) {
            add.Bind(1, qint64(index));
            if (!add.Execute())
                return false;
            add.Reset();
        }
        return true;
    });
    if (!listed)
        return false;
    Db::Statement rows =
        old.Prepare(QStringLiteral("SELECT PlayerIndex, PlayerName, ") + teamColumn +
                    QStringLiteral(", NBA_ID FROM Players WHERE PlayerIndex IN "
                                   "(SELECT PlayerIndex FROM temp.Rostered) ORDER BY rowid"));
    if (!rows.IsValid())
        return false;
    while (rows.Step()) {
        const int64_t index = rows.Int(0);
        if (!players.contains(index))
            players.insert(index, {rows.Text(1), rows.Int(2), rows.Int(3)});
    }
    return !old.Error();
}

struct Identified_Player {
    int64_t Index = 0;
    QString Name;
};

// This season's players by NBA identifier: of several holding one, the first
// in the database's order, as a look-up of the identifier finds him.
QHash<int64_t, Identified_Player> Players_By_Id(Db::Database &current)
{
    QHash<int64_t, Identified_Player> byId;
    const Db::RecordSet rows = League_Rows::Query(
        current, QStringLiteral("SELECT NBA_ID, PlayerIndex, PlayerName FROM Players "
                                "WHERE typeof(NBA_ID) = 'integer' AND NBA_ID > 0 ORDER BY rowid"));
    for (Db::RecordSet walk = rows; !walk.AtEnd(); walk.MoveNext()) {
        const int64_t id = walk.Int(0);
        if (!byId.contains(id))
            byId.insert(id, {walk.Int(1), walk.Text(2)});
    }
    return byId;
}

struct Slot_Key {
    int64_t Owner;
    int64_t Slot;
    bool operator==(const Slot_Key &other) const { return Owner == other.Owner && Slot == other.Slot; }
};
size_t qHash(const Slot_Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.Owner, key.Slot);
}

// How many rows of last season's picks each owner has in each slot, counted
// as a comparison of the stored values with whole numbers counts them.
QHash<Slot_Key, int64_t> Slot_Counts(Db::Database &source)
{
    QHash<Slot_Key, int64_t> counts;
    const Db::RecordSet rows = League_Rows::Query(
        source, QStringLiteral("SELECT CAST(Owner AS INTEGER), CAST(Slot AS INTEGER), COUNT(*) FROM Rosters "
                               "WHERE Owner = CAST(Owner AS INTEGER) AND Slot = CAST(Slot AS INTEGER) "
                               "GROUP BY 1, 2"));
    for (Db::RecordSet walk = rows; !walk.AtEnd(); walk.MoveNext())
        counts.insert({walk.Int(0), walk.Int(1)}, walk.Int(2));
    return counts;
}

// The open picks of the new league, owner by owner, handed out as
// Get_Team_Next_Overall would pick them.
class Open_Picks {
public:
    explicit Open_Picks(Db::Database &target)
    {
        const Db::RecordSet rows = League_Rows::Query(
            target, QStringLiteral("SELECT Owner, Overall, Skip FROM Rosters WHERE Player_Index = 0 "
                                   "ORDER BY Overall ASC"));
        for (Db::RecordSet walk = rows; !walk.AtEnd(); walk.MoveNext())
            open_[walk.Int(0)].push_back({walk.Int(1), walk.Int(2) != 0});
    }

    // Whether the owner is one of the new league's teams.
    bool Has_Team(int64_t owner) const { return open_.contains(owner); }

    // The owner's next open pick: the first not marked to be skipped, else
    // the first skipped one; 0 when he has none.
    int64_t Next(int64_t owner) const
    {
        const auto picks = open_.constFind(owner);
        if (picks == open_.constEnd() || picks->isEmpty())
            return 0;
        for (const Pick &pick : *picks) {
            if (!pick.Skip)
                return pick.Overall;
        }
        return picks->front().Overall;
    }

    void Taken(int64_t owner, int64_t overall)
    {
        QVector<Pick> &picks = open_[owner];
        picks.erase(std::remove_if(picks.begin(), picks.end(),
                                   [overall](const Pick &pick) { return pick.Overall == overall; }),
                    picks.end());
    }

private:
    struct Pick {
        int64_t Overall;
        bool Skip;
    };
    QHash<int64_t, QVector<Pick>> open_;
};

// Why a rostered player of last season stayed behind.
enum class Left_Reason {
    Not_In_Last_Season,
    Not_Found,
    No_Slot,
    Slot_Not_Whole,
    Slot_Shared,
    Salary_Below_Zero,
    Salary_Too_Large,
    No_Such_Team,
    No_Open_Pick,
    Not_Written,
};

// The reason as the closing message gives it, in brackets after his name.
QString Left_Reason_Text(Left_Reason reason, int64_t owner)
{
    switch (reason) {
    case Left_Reason::Not_In_Last_Season:
        return QStringLiteral("not in the ") + Year_Text(Global_Module::Current_Year - 1) +
               QStringLiteral(" player database");
    case Left_Reason::Not_Found:
        return QStringLiteral("no player of that NBA identifier, name and team this season");
    case Left_Reason::No_Slot:
        return QStringLiteral("no roster slot");
    case Left_Reason::Slot_Not_Whole:
        return QStringLiteral("his team or roster slot is no whole number");
    case Left_Reason::Slot_Shared:
        return QStringLiteral("another player of his team in the same roster slot");
    case Left_Reason::Salary_Below_Zero:
        return QStringLiteral("a salary below zero");
    case Left_Reason::Salary_Too_Large:
        return QStringLiteral("a salary too large to keep");
    case Left_Reason::No_Such_Team:
        return QStringLiteral("his team ") + QString::number(owner) + QStringLiteral(" is not in the league");
    case Left_Reason::No_Open_Pick:
        return QStringLiteral("no open pick left for his team");
    case Left_Reason::Not_Written:
        return QStringLiteral("he could not be written into the new league");
    }
    return QString();
}

} // namespace

Outcome Convert_Rosters(League_Conversion &c)
{
    const QString where = QStringLiteral("Utility_Functions.Convert_Rosters");
    const QString lastYear = Year_Text(Global_Module::Current_Year - 1);
    const QString lastTeam = QStringLiteral("NBA") + lastYear;
    const auto work = [&] {
        Db::Transaction unit(c.Target);
        Db::Database current;
        const QString currentPath = Setup_Module::Player_Database_Path();
        if (QFileInfo(currentPath).isFile() && !current.Open(currentPath, Db::Database::Mode::ReadOnly)) {
            Messages::Show(
                QStringLiteral("Can't connect to Player DB to convert, contact Technical Support"));
            return Outcome::Failed;
        }
        const QString oldPath = Last_Season_Player_Database_Path();
        const QFileInfo looked(oldPath);
        const QString file =
            QStringLiteral("last season's player database \"") + looked.fileName() + QStringLiteral("\"");
        const QString folder = QStringLiteral("the folder \"") +
                               QDir::toNativeSeparators(looked.absolutePath()) + QLatin1Char('"');
        if (oldPath.isEmpty() || !looked.isFile()) {
            c.Rosters_Why = file + QStringLiteral(" was not found in ") + folder;
            return Outcome::Failed;
        }
        Db::RecordSet rosters = League_Rows::Query(
            c.Source,
            QStringLiteral("SELECT Player_Index, Slot, Keeper, Contract, Pick, Owner, Salary FROM Rosters "
                           "WHERE Player_Index > 0 ORDER BY Overall ASC"));
        // A damaged file, or one without last season's players, is told in the
        // closing message like a missing one: one message for the whole story.
        Db::Database old;
        QHash<int64_t, Last_Season_Player> lastSeason;
        if (!Open_Copy(old, oldPath, *c.Scratch, Players_Copy_Name) ||
            !Read_Last_Season_Players(old, lastTeam, rosters, lastSeason)) {
            c.Rosters_Why = file + QStringLiteral(" in ") + folder +
                            QStringLiteral(" cannot be read: it is damaged or holds no players of ") +
                            lastYear;
            return Outcome::Failed;
        }
        old.Close();

        QHash<QString, QVector<Named_Player>> byName;
        QHash<int64_t, Identified_Player> byId;
        if (current.IsOpen()) {
            byName = Players_By_Name(current, Global_Module::Current_Year);
            byId = Players_By_Id(current);
        }
        const QHash<Slot_Key, int64_t> inSlot = Slot_Counts(c.Source);
        Open_Picks open(c.Target);

        int64_t leftBehind = 0;
        QStringList leftNames;
        for (rosters.MoveFirst(); !rosters.AtEnd(); rosters.MoveNext()) {
            const int64_t playerIndex = rosters.Int(QStringLiteral("Player_Index"));
            const auto was = lastSeason.constFind(playerIndex);
            const Last_Season_Player player = was != lastSeason.constEnd() ? *was : Last_Season_Player();
            const int64_t owner = rosters.Int(QStringLiteral("Owner"));
            // The reason is only worded for the players the message names.
            const auto leave = [&](Left_Reason reason) {
                if (++leftBehind > Named_Left_Behind)
                    return;
                const QString name = player.Name.isEmpty()
                                         ? QStringLiteral("player ") + QString::number(playerIndex)
                                         : player.Name;
                leftNames << name + QStringLiteral(" (") + Left_Reason_Text(reason, owner) + QLatin1Char(')');
            };
            if (was == lastSeason.constEnd()) {
                leave(Left_Reason::Not_In_Last_Season);
                continue;
            }

            int64_t found = 0;
            if (player.Id > 0) {
                // His identifier, when he kept it, finds him whatever team he went to.
                const auto same = byId.constFind(player.Id);
                if (same != byId.constEnd() &&
                    player.Name.left(2).compare(same->Name.left(2), Qt::CaseInsensitive) == 0)
                    found = same->Index;
            }
            if (found == 0 && !player.Name.isEmpty()) {
                // The first of the players so named decides.
                const auto match = byName.constFind(Player_Name_Key(player.Name));
                if (match != byName.constEnd() && match->front().Team == player.Team)
                    found = match->front().Index;
            }
            if (found == 0) {
                leave(Left_Reason::Not_Found);
                continue;
            }
            const int64_t slot = rosters.Int(QStringLiteral("Slot"));
            if (slot <= 0) {
                leave(Left_Reason::No_Slot);
                continue;
            }
            // Two of an owner's players in one slot: neither is carried.
            if (const int64_t sharing = inSlot.value({owner, slot}); sharing != 1) {
                leave(sharing == 0 ? Left_Reason::Slot_Not_Whole : Left_Reason::Slot_Shared);
                continue;
            }
            const Carried_Player carried{found,
                                         owner,
                                         slot,
                                         float(rosters.Double(QStringLiteral("Salary"))),
                                         rosters.Int(QStringLiteral("Keeper")),
                                         rosters.Int(QStringLiteral("Contract")),
                                         rosters.Int(QStringLiteral("Pick"))};
            if (!Salary_Can_Be_Carried(carried)) {
                leave(carried.Salary < 0.0f ? Left_Reason::Salary_Below_Zero : Left_Reason::Salary_Too_Large);
                continue;
            }
            const int64_t overall = open.Next(owner);
            if (overall == 0) {
                leave(open.Has_Team(owner) ? Left_Reason::No_Open_Pick : Left_Reason::No_Such_Team);
                continue;
            }
            if (!Succeeded(Place_Player_At(c.Target, carried, overall))) {
                leave(Left_Reason::Not_Written);
                continue;
            }
            open.Taken(owner, overall);
        }
        if (!unit.Commit())
            throw std::runtime_error("the rosters were not kept");
        c.Left_Behind = leftBehind;
        c.Left_Names = leftNames;
        return Outcome::Done;
    };
    if (Succeeded(Core_Guard::Run(where, work, Outcome::Failed)))
        return Outcome::Done;
    // Nothing of the carry-over was kept: every rostered player stays behind.
    const QVariant rostered =
        c.Source.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0"));
    c.Left_Behind = c.Source.Error() ? 0 : rostered.toLongLong();
    c.Left_Names.clear();
    return Outcome::Failed;
}

} // namespace Utility_Functions
