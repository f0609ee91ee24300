/*
 * Builds a new league file from a classic league and, when it can, carries its rosters over.
 * Import_League_VB6 drives it: Describe_New_League fills the shared answers in
 * Variables_Module::New_League, the league is created under a temporary path, Copy_Tables
 * overwrites its starting rows in one transaction, and Convert_Rosters_VB6 then places the players
 * in a second one. The answers have to be filled before creation, and the tables have to exist
 * before classic rows are laid over them. The file takes its final name last, after the database
 * is closed, so a failure before that leaves just the temporary file to remove.
 */
#include "io/classic_import.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/outcome.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_list.h"
#include "data/league_rows.h"
#include "data/league_schema.h"
#include "engine/engine_support.h"
#include "engine/roster_rows.h"
#include "io/league_conversion.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Utility_Functions {

namespace {

using Classic_Files::Classic_Error;
using Classic_Files::Classic_Rows;
using Classic_Files::Classic_Source;

// Checked together with a lower bound of 1 before the league budget is divided by the number of
// teams.
constexpr int64_t Max_Teams = 30;

using Classic_Value = std::function<QVariant(const Classic_Rows &)>;

// One column of the new table and the function that works out its value from the current classic
// row. A table's copy is a list of these, so a renamed, converted or constant column needs no code
// of its own.
struct Classic_Copy {
    const char *Target;
    Classic_Value Value;
};

// The lambda keeps the pointer, not a copy of the text, so the column name must outlive it. The
// callers pass string literals, which do. The same holds for Absolute, Real and Text.
Classic_Value Whole(const char *column)
{
    return [column](const Classic_Rows &rows) {
        return QVariant(qint64(rows.Int(QString::fromLatin1(column))));
    };
}
// Flags the classic version stored as -1 for true.
Classic_Value Absolute(const char *column)
{
    return [column](const Classic_Rows &rows) {
        // -1 becomes 1, while 0 and 1 stay as they are.
        return QVariant(qint64(std::llabs(rows.Int(QString::fromLatin1(column)))));
    };
}
Classic_Value Real(const char *column)
{
    return [column](const Classic_Rows &rows) { return QVariant(rows.Real(QString::fromLatin1(column))); };
}
Classic_Value Text(const char *column)
{
    return [column](const Classic_Rows &rows) { return QVariant(rows.Text(QString::fromLatin1(column))); };
}
// Ignores the classic row, for columns that get the same value in each copied row.
Classic_Value Fixed(const QVariant &value)
{
    return [value](const Classic_Rows &) { return value; };
}

// Overwrites the new league's rows of a table with the classic rows, paired
// by position (new rows in key order, classic rows as the file gives them) as
// far as both reach; `stop` ends the copy before the classic row it accepts.
void Copy_Classic(Classic_Rows rows, Db::Database &target, const QString &table, const QString &key,
                  const std::vector<Classic_Copy> &columns,
                  const std::function<bool(const Classic_Rows &)> &stop = {})
{
    // The table and key names go straight into the SQL text, so they must come from code and never
    // from a classic file. The sort by key is what gives the new rows a fixed order to pair with.
    Db::RecordSet to =
        League_Rows::Query(target, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") +
                                       key + QStringLiteral(" ASC"));
    // The shorter side ends the copy. With 12 new rows and 10 classic ones, the last two new rows
    // keep their starting values; with 12 classic rows and 10 new ones, the last two classic rows
    // are not used.
    for (to.MoveFirst(); !rows.Eof() && !to.AtEnd(); rows.Move_Next(), to.MoveNext()) {
        // Ends the whole copy, not just this row: classic rows after it are not looked at.
        if (stop && stop(rows))
            return;
        Db::NamedValues values;
        for (const Classic_Copy &column : columns)
            values.push_back({QString::fromLatin1(column.Target), column.Value(rows)});
        // The row is addressed by the new league's own key, so classic key numbers are never
        // written. A refused update throws, which abandons the import as a whole instead of
        // leaving a table half classic.
        if (!target.Update(table, values, key, to.Value(key)))
            throw std::runtime_error("a row of " + table.toStdString() + " was not written");
    }
}

// A roster phase's default salary: the classic "P" (prompt) is stored as -1.
QVariant Default_Salary(const Classic_Rows &rows)
{
    // Read as text first because the column can hold a letter as well as a number. " p " gives
    // -1.0 and "12.5" gives 12.5.
    const QString text = rows.Text(QStringLiteral("Salary")).trimmed();
    if (text.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
        return -1.0;
    return rows.Real(QStringLiteral("Salary"));
}

// Runs inside the caller's transaction and expects the tables to hold their starting rows already,
// since the copies update rows and never insert them.
void Copy_Tables(Classic_Source &league, Db::Database &target, const std::function<void(int)> &progress)
{
    Copy_Classic(league.Scan(QStringLiteral("Contracts")), target, QStringLiteral("Contracts"),
                 QStringLiteral("MyIndex"), {{"Contract", Text("Contract")}, {"Notes", Text("Notes")}});
    // The copy stops at the first classic row numbered above 30; new rows from that position on
    // keep their starting values.
    Copy_Classic(league.Scan(QStringLiteral("NBA_Teams")), target, QStringLiteral("NBA_Teams"),
                 QStringLiteral("NBA_Index"), {{"NBA_Use", Absolute("NBA_Use")}},
                 [](const Classic_Rows &rows) { return rows.Int(QStringLiteral("NBA_Index")) > 30; });
    Copy_Classic(league.Scan(QStringLiteral("Defaults")), target, QStringLiteral("Defaults"),
                 QStringLiteral("MyIndex"),
                 {{"Status", Whole("Status")}, {"Salary", Default_Salary}, {"Contract", Whole("Contract")}});
    progress(40);
    Copy_Classic(league.Scan(QStringLiteral("Rotis_Teams")), target, QStringLiteral("Rotis_Teams"),
                 QStringLiteral("MyIndex"),
                 {{"NickName", Text("NickName")},
                  {"OwnerName", Text("OwnerName")},
                  {"ShortName", Text("ShortName")},
                  {"Budget", Real("Budget")}});
    progress(50);
    // Scoring and the three SGP columns get constants whatever the classic file says; the other
    // columns come from its rows.
    Copy_Classic(league.Scan(QStringLiteral("Stat_Categories")), target, QStringLiteral("Stat_Categories"),
                 QStringLiteral("CatIndex"),
                 {{"Use", Absolute("Use")},
                  {"Weight", Real("Weight")},
                  {"Scoring", Fixed(1.0)},
                  {"Type", Whole("Type")},
                  {"Direction", Whole("Direction")},
                  {"Numer", Text("Numer")},
                  {"Denom", Text("Denom")},
                  {"Target", Real("Target")},
                  {"Format", Text("Format")},
                  {"SGP_Denom", Fixed(8.0)},
                  {"SGP_Total", Fixed(8.0)},
                  {"SGP_Mean", Fixed(8.0)}});
    progress(60);

    // An empty Settings table leaves the new league's settings row as it was created.
    Classic_Rows settings = league.Scan(QStringLiteral("Settings"));
    if (!settings.Eof()) {
        const auto plusOne = [](const Classic_Rows &rows) {
            return QVariant(qint64(rows.Int(QStringLiteral("Bid_Minimum_Flag")) + 1));
        };
        // The draft screen opens on true values for auctions, on inflated ones otherwise.
        const auto display = [](const Classic_Rows &rows) {
            // This tests the classic draft number, where 3 is an auction. Describe_New_League
            // stores that same type as 4, so the two must not be mixed: 0 and 3 give 1, any other
            // type gives 2.
            const int64_t type = rows.Int(QStringLiteral("Draft_Type"));
            return QVariant(qint64(type == 0 || type == 3 ? 1 : 2));
        };
        // Draft_Type and Budget are not in this list; they reach the new league through the
        // answers set in Describe_New_League.
        Copy_Classic(settings, target, QStringLiteral("Settings"), QStringLiteral("MyRowID"),
                     {{"Year", Whole("Year")},
                      {"Number_Teams", Whole("Number_Teams")},
                      {"Position_Scarcity_Flag", Whole("Position_Scarcity_Flag")},
                      {"Target_Team", Whole("Target_Team")},
                      {"Bid_Increment_Flag", plusOne},
                      {"Bid_Minimum_Flag", plusOne},
                      {"Salary_Window", Whole("Salary_Window")},
                      {"Draft_Show_FA", Whole("Draft_Show_FA")},
                      {"Draft_Show_DL", Whole("Draft_Show_DL")},
                      {"Draft_Display_Flag", display},
                      {"Draft_Show_NBA", Whole("Draft_Show_NBA")},
                      {"Valuation_Method", Whole("Valuation_Method")},
                      {"Draft_Show_Tiers", Whole("Draft_Show_Tiers")},
                      {"Draft_Show_Lines", Whole("Draft_Show_Lines")},
                      {"Draft_Show_Draft_Line", Whole("Draft_Show_Draft_Line")},
                      {"Draft_Show_Drafted", Whole("Draft_Show_Drafted")},
                      {"Draft_Highlight_Owned", Whole("Draft_Highlight_Target")},
                      {"Draft_After_Pick", Whole("Draft_After_Pick")}});
    }
    progress(65);
    // Works on the new database, so it has to follow the Stat_Categories copy. It still runs
    // inside the transaction.
    Check_Converted_Categories(target);
}

// Fills the new-league answers from the classic Positions and Settings rows;
// returns the classic season year (0 when the file names none).
int64_t Describe_New_League(Classic_Source &league, const QString &name,
                            const std::function<void(int)> &progress)
{
    // A reference to the shared object, so what is set here stays set after the function returns,
    // even when the import fails later.
    NewLeagueClass &answers = *Variables_Module::New_League;
    for (Classic_Rows positions = league.Scan(QStringLiteral("Positions")); !positions.Eof();
         positions.Move_Next()) {
        // Tested while still signed, before the cast to size_t would turn a negative number into a
        // huge one. If a position appears twice, the later row's count replaces the earlier one.
        const int64_t index = positions.Int(QStringLiteral("Index"));
        if (index < 0 || index > 12)
            throw std::out_of_range("classic position number out of range");
        answers.Number_Positions.at(size_t(index)) = positions.Int(QStringLiteral("Count"));
    }
    progress(10);
    // Positions 1 to 10 add up to the active players and 11 is the bench. Counts for 0 and 12 are
    // stored but enter neither number.
    answers.Number_Active = 0;
    for (size_t k = 1; k <= 10; ++k)
        answers.Number_Active += answers.Number_Positions[k];
    answers.Number_Bench = answers.Number_Positions[11];
    answers.Number_Reserve = 0;

    const Classic_Rows settings = league.Scan(QStringLiteral("Settings"));
    const int64_t year = settings.Eof() ? 0 : settings.Int(QStringLiteral("Year"));
    progress(20);
    answers.League_Name = name;
    // The range check that follows must stay ahead of the budget division below, which would
    // otherwise divide by zero for a league naming no teams.
    answers.Number_Teams = settings.Int(QStringLiteral("Number_Teams"));
    if (answers.Number_Teams < 1 || answers.Number_Teams > Max_Teams)
        throw Classic_Error(QStringLiteral("The classic league names ") +
                            QString::number(answers.Number_Teams) +
                            QStringLiteral(" teams; a league has 1 to 30 teams. It was not converted."));
    const int64_t draftType = settings.Int(QStringLiteral("Draft_Type"));
    // Classic type 3 is numbered 4 in the new league; the other types keep their number.
    answers.Draft_Type = draftType == 3 ? 4 : draftType;
    answers.Valuation_Method = settings.Int(QStringLiteral("Valuation_Method"));
    // The classic budget is for the whole league. A budget of 3125 shared by 12 teams is 260.4 and
    // is cut to 260. Copy_Tables later writes the teams' own budgets from Rotis_Teams.
    answers.Team_Budget =
        float(std::trunc(settings.Real(QStringLiteral("Budget")) / double(answers.Number_Teams)));
    answers.NBA_Pool = 0;
    return year;
}

// The classic player database of a season the player database holds: beside
// the classic installation's "Leagues" folder, in its "Database" folder.
QString Classic_Player_Database(const QString &file, int64_t year)
{
    // Accepts five seasons: with a current year of 2024, 2020 to 2024. A year of 0, meaning none
    // was named, falls outside and gives an empty path, which the caller takes as no rosters to
    // carry.
    if (year < Global_Module::Current_Year - 4 || year > Global_Module::Current_Year)
        return QString();
    // Starts in the folder holding the league file and goes up one level to reach the
    // installation.
    QDir installation = QFileInfo(file).dir();
    if (!installation.cdUp())
        return QString();
    // The file name carries the season's last two digits, padded with a zero: 2024 gives "24" and
    // 2009 gives "09".
    return installation.filePath(QStringLiteral("Database/Zezururoro") +
                                 QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')) +
                                 QStringLiteral(".rdb"));
}

} // namespace

QString Classic_League_Name(const QString &file)
{
    const QString trimmed = QFileInfo(file).fileName().trimmed();
    // Cuts four characters whatever they are, so "My League.rdb" gives "My League". A name shorter
    // than four characters gives an empty one instead of a negative length.
    return trimmed.left(std::max<qsizetype>(0, trimmed.size() - 4));
}

Outcome Import_League_VB6(const QString &file, const Classic_Import_Hooks &hooks, int64_t *leftBehind)
{
    // Cleared first, so the caller reads 0 on the paths that never count players.
    if (leftBehind)
        *leftBehind = 0;
    const QString name = Classic_League_Name(file);
    // Stays empty until a temporary path is chosen, which tells the cleanup whether there is a
    // file to remove. It and the database are declared outside the try block so the handlers can
    // reach them.
    QString part;
    Db::Database target;
    // Closes the database before removing its file, because Windows does not normally delete a
    // file that is still open.
    const auto failed = [&] {
        target.Close();
        if (!part.isEmpty())
            Setup_Module::Remove_League_File(part);
    };
    try {
        // The name is tested before the classic file is opened, so a name that cannot be used
        // costs no work.
        if (Setup_Module::League_File_Path(name).isEmpty())
            throw Classic_Error(QStringLiteral("The classic league's name cannot name a league file."));
        std::unique_ptr<Classic_Source> league = hooks.Open(file);
        const int64_t year = Describe_New_League(*league, name, hooks.Progress);

        part = New_League_Part_Path(name);
        // Both show their own messages when they fail.
        if (!Succeeded(Setup_Module::Create_League_Database(name, target, part)) ||
            !Succeeded(Setup_Module::Initialize_League_Database(name, target))) {
            failed();
            return Outcome::Failed;
        }
        hooks.Progress(30);
        // One transaction covers all the copied tables, so they are kept together or not at all.
        if (!Db::In_Transaction(target, [&] {
                Copy_Tables(*league, target, hooks.Progress);
                return true;
            }))
            throw std::runtime_error("the import was not committed");
        hooks.Progress(70);

        // Rows without a player are dropped. The order by Overall matters because
        // Convert_Rosters_VB6 numbers picks in the order it receives these rows.
        const Classic_Rows rosters = league->Scan(QStringLiteral("Rosters"))
                                         .Where_Greater(QStringLiteral("Player_Index"), 0)
                                         .Ordered_By(QStringLiteral("Overall"));
        const QString playersFile = Classic_Player_Database(file, year);
        // Rosters are optional: when one of these conditions fails, the league is still finished,
        // without players, and the count left behind stays 0.
        if (!playersFile.isEmpty() && QFileInfo(playersFile).isFile() && !rosters.Eof()) {
            // The player database is opened inside the guarded function, so a failure to open it
            // costs the rosters and not the league.
            const auto carry = [&] {
                std::unique_ptr<Classic_Source> players = hooks.Open(playersFile);
                return Convert_Rosters_VB6(*players, Setup_Module::Player_Database_Path(), *league, rosters,
                                           target, year, hooks.Progress);
            };
            const int64_t left =
                Core_Guard::Run(QStringLiteral("Utility_Functions.Convert_Rosters_VB6"), carry, int64_t(-1));
            // A result of -1 means the roster step failed and is not a count, so it is not passed
            // on. The import goes on to keep the league.
            if (leftBehind && left > 0)
                *leftBehind = left;
        }
        // Closed before the temporary file takes the league's name, so no connection of this
        // function still holds it.
        target.Close();
        if (!Succeeded(Put_New_League_In_Place(name, part)))
            throw std::runtime_error("the new league could not take its name");
        hooks.Progress(100);
        return Outcome::Done;
    } catch (const Classic_Error &error) {
        failed();
        Messages::Show(error.Text());
        return Outcome::Failed;
    } catch (const Conversion_Refused &) {
        // Returns without showing anything here, unlike the handler above, which shows the error's
        // own text.
        failed();
        return Outcome::Failed;
    } catch (...) {
        // Anything else, such as a position number out of range, is passed on to the caller once
        // the temporary file is gone.
        failed();
        throw;
    }
}

int64_t Convert_Rosters_VB6(Classic_Source &players, const QString &currentPlayerDatabase,
                            Classic_Source &league, Classic_Rows rosters, Db::Database &target, int64_t year,
                            const std::function<void(int)> &progress)
{
    const QString where = QStringLiteral("Utility_Functions.Convert_Rosters_VB6");
    // The work returns -1 itself after its own message; the guard's fallback of -1 covers
    // exceptions, so callers test for one value.
    const auto work = [&]() -> int64_t {
        Db::Database current;
        if (!current.Open(currentPlayerDatabase, Db::Database::Mode::ReadOnly)) {
            Messages::Show(
                QStringLiteral("Can't connect to Player DB to convert, contact Technical Support"));
            return -1;
        }
        // Built once before the loop, so a rostered player costs a lookup by name instead of a
        // query.
        const QHash<QString, QVector<Named_Player>> byName = Players_By_Name(current, year);
        // The classic team column is named after the season: 2021 gives "NBA2021".
        const QString team = QStringLiteral("NBA") + QString::number(year);
        Classic_Rows list = players.Scan(QStringLiteral("Players"))
                                .Where_Greater(QStringLiteral("Index"), 0)
                                .Ordered_By(QStringLiteral("Index"));
        // Deliberately a full scan, apart from the filtered rosters: it serves to count how many
        // rows share an owner and slot.
        const Classic_Rows slots = league.Scan(QStringLiteral("Rosters"));
        // Rises only when a player is written, and the next pick number is this plus one. If the
        // third player cannot be placed, the fourth takes pick 3, so the numbers have no gaps.
        int64_t carried = 0;
        int64_t leftBehind = 0;
        const bool kept = Db::In_Transaction(target, [&] {
            for (; !rosters.Eof(); rosters.Move_Next()) {
                // A successful search also moves the list to that player's row, which the team and
                // name reads below depend on.
                if (!list.Find(QStringLiteral("Index"), rosters.Int(QStringLiteral("Player_Index")))) {
                    ++leftBehind;
                    continue;
                }
                const int64_t nbaTeam = list.Int(team);
                // "Smith, John" becomes "Smith,John" before the lookup key is made from it.
                const QString name = list.Text(QStringLiteral("PlayerName"))
                                         .replace(QStringLiteral(", "), QStringLiteral(","));
                int64_t found = 0;
                // Several players can share a name, so the NBA team of that season decides; the
                // first match is taken. A found value of 0 means nobody matched, and the player is
                // then left behind.
                for (const Named_Player &p : byName.value(Player_Name_Key(name))) {
                    if (p.Team == nbaTeam) {
                        found = p.Index;
                        break;
                    }
                }
                progress(80);
                const int64_t slot = rosters.Int(QStringLiteral("Slot"));
                // A player's own row is among those counted, so 1 means the slot is his alone. Two
                // players of owner 3 in slot 5 count as 2, and both add to the number left behind.
                const int64_t owner = rosters.Int(QStringLiteral("Owner"));
                // Two of an owner's players in one slot: neither is carried.
                if (found == 0 || slot <= 0 || owner <= 0 ||
                    slots.Count_Where(QStringLiteral("Slot"), slot, QStringLiteral("Owner"), owner) != 1) {
                    ++leftBehind;
                    continue;
                }
                // Pick numbers count the players written.
                if (Succeeded(Place_Player(target,
                                           {found, owner, slot, float(rosters.Real(QStringLiteral("Salary"))),
                                            rosters.Int(QStringLiteral("Keeper")),
                                            rosters.Int(QStringLiteral("Contract")), carried + 1})))
                    ++carried;
                else
                    ++leftBehind;
            }
            // Players who could not be placed do not undo the others: the unit is kept and they
            // are just counted.
            return true;
        });
        if (!kept)
            throw std::runtime_error("the rosters were not kept");
        progress(90);
        return leftBehind;
    };
    return Core_Guard::Run(where, work, -1);
}

} // namespace Utility_Functions
