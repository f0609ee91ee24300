#include "engine/roster_money.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "data/league_class.h"

#include <sqlite3.h>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace Value_Module {

using namespace Money_Support;

QString Get_Salary_Group()
{
    return Core_Guard::Run(QStringLiteral("Value_Module.Get_Salary_Group"), [&]() -> QString {
        const LeagueClass &league = Engine_Support::League();
        QString group = QStringLiteral("(1,2");
        if (league.Roster_Position_Budget.at(11))
            group += QStringLiteral(",5");
        if (league.Roster_Position_Budget.at(12))
            group += QStringLiteral(",7");
        return group + QStringLiteral(",6,8)");
    });
}

QString Get_Value_Group()
{
    const LeagueClass &league = Engine_Support::League();
    QString group = QStringLiteral("(1,2,4,8");
    if (league.Roster_Position_Totals.at(11))
        group += QStringLiteral(",5,6");
    if (league.Roster_Position_Totals.at(12))
        group += QStringLiteral(",7");
    return group + QStringLiteral(")");
}

namespace {

// The slot count ignores the budget and totals flags: every rostered status
// but unfrozen (0) and topper (3) fills a slot.
std::optional<Db::RecordSet> Slot_Count(const QString &routine, const QString &inWord, int64_t first,
                                        int64_t last)
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        return Select(
            QStringLiteral("SELECT Owner as MyOwner, Count(*) as Slot_Total FROM Players INNER JOIN "
                           "Rosters ON Players.PlayerIndex = Rosters.Player_Index WHERE Keeper ") +
            inWord + QStringLiteral(" (1,2,4,5,6,7,8) AND Slot >= ") + Sql_Text::Number(first) +
            QStringLiteral(" AND Slot <= ") + Sql_Text::Number(last) + QStringLiteral(" GROUP BY Owner"));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.") + routine, work, std::nullopt);
}

std::optional<Db::RecordSet> Season_Sum(const QString &routine, const QString &sum, const QString &stem,
                                        bool salaryGroup)
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        const QString table = Sql_Text::Season_Table(stem, Global_Module::Current_Year);
        const QString group = salaryGroup ? Get_Salary_Group() : Get_Value_Group();
        return Select(QStringLiteral("SELECT Owner as MyOwner, ") + sum + QStringLiteral(" FROM ") + table +
                      QStringLiteral(" INNER JOIN Rosters ON StatIndex = Player_Index WHERE Keeper IN ") +
                      group + QStringLiteral(" GROUP BY Owner"));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.") + routine, work, std::nullopt);
}

} // namespace

std::optional<Db::RecordSet> Query_Active_Slots(int64_t first, int64_t last)
{
    return Slot_Count(QStringLiteral("Query_Active_Slots"), QStringLiteral("in"), first, last);
}

std::optional<Db::RecordSet> Query_Reserve_Slots(int64_t first, int64_t last)
{
    return Slot_Count(QStringLiteral("Query_Reserve_Slots"), QStringLiteral("IN"), first, last);
}

std::optional<Db::RecordSet> Query_All_Salary(const QString &stem)
{
    return Season_Sum(QStringLiteral("Query_All_Salary"), QStringLiteral("Sum(Salary) as Salary_Total"), stem,
                      true);
}

std::optional<Db::RecordSet> Query_All_Value(const QString &stem)
{
    return Season_Sum(QStringLiteral("Query_All_Value"), QStringLiteral("Sum(Value) as Value_Total"), stem,
                      false);
}

std::optional<Db::RecordSet> Query_Team_Salary()
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        return Select(
            QStringLiteral("SELECT Owner as MyOwner, Sum(Salary) as Salary_Total FROM Rosters WHERE "
                           "Keeper in ") +
            Get_Salary_Group() + QStringLiteral(" GROUP BY Owner"));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Query_Team_Salary"), work, std::nullopt);
}

namespace {

// The codes of a parenthesised status list such as "(1,2,6,8)".
std::set<int64_t> Codes(const QString &group)
{
    std::set<int64_t> codes;
    const QString inner = group.mid(1, group.size() - 2);
    for (const QString &code : inner.split(QLatin1Char(','), Qt::SkipEmptyParts))
        codes.insert(code.trimmed().toLongLong());
    return codes;
}

} // namespace

namespace {

// Everything the team figures are read from: the statement, the league
// settings they are grouped by, and the state of the connection's files. Two
// equal keys read equal figures. The state is the connection's generation
// (no file opened, attached or detached since), its count of changed rows
// (nothing written by it since) and each file's name, data version (no commit
// by another connection or program since) and schema version (no table made,
// changed or dropped since).
struct Figures_Key {
    QString Statement;
    std::set<int64_t> Salaried;
    std::set<int64_t> Valued;
    std::array<int64_t, 6> Bounds{};
    uint64_t Generation = 0;
    int64_t Changes = 0;
    QStringList Files;
    std::vector<int64_t> Versions;
    bool operator==(const Figures_Key &) const = default;
};

// The key of a read now; `state` false leaves out the state of the files.
// Nothing when the state cannot be told: inside a transaction (a rollback
// would take back rows read in it, unseen by every count) or when a version
// cannot be read.
std::optional<Figures_Key> Current_Key(Db::Database &db, bool state)
{
    const LeagueClass &league = Engine_Support::League();
    Figures_Key key;
    key.Statement =
        QStringLiteral("SELECT R.Owner, R.Keeper, R.Slot, R.Salary, P.PlayerIndex IS NOT NULL, "
                       "S.StatIndex IS NOT NULL, S.Value FROM Rosters AS R LEFT JOIN Players AS P ON "
                       "P.PlayerIndex = R.Player_Index LEFT JOIN ") +
        Sql_Text::Season_Table(Global_Module::Current_Year) +
        QStringLiteral(" AS S ON S.StatIndex = R.Player_Index WHERE R.Keeper IN (1,2,4,5,6,7,8)");
    key.Salaried = Codes(Get_Salary_Group());
    key.Valued = Codes(Get_Value_Group());
    key.Bounds = {league.Roster_Start.at(0), league.Roster_End.at(7),   league.Roster_Start.at(8),
                  league.Roster_End.at(8),   league.Roster_Start.at(9), league.Roster_End.at(9)};
    if (!state)
        return key;
    sqlite3 *handle = db.Handle();
    if (!handle || sqlite3_get_autocommit(handle) == 0)
        return std::nullopt;
    key.Generation = db.Generation();
    key.Changes = sqlite3_total_changes64(handle);
    for (int i = 0; const char *name = sqlite3_db_name(handle, i); ++i) {
        const QString schema = QString::fromUtf8(name);
        const char *file = sqlite3_db_filename(handle, name);
        key.Files << schema << (file ? QString::fromUtf8(file) : QString());
        const QString quoted = QLatin1Char('"') +
                               QString(schema).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                               QStringLiteral("\".");
        for (const QLatin1String pragma : {QLatin1String("data_version"), QLatin1String("schema_version")}) {
            // No other connection writes this connection's temporary tables.
            if (i == 1 && pragma == QLatin1String("data_version"))
                continue;
            Db::Statement st = db.Prepare(QStringLiteral("PRAGMA ") + quoted + pragma);
            if (!st.IsValid() || !st.Step()) {
                db.ClearError();
                return std::nullopt;
            }
            key.Versions.push_back(st.Int(0));
        }
    }
    return key;
}

std::optional<std::vector<Team_Figures>> Read_Team_Figures(Db::Database &db, const Figures_Key &key)
{
    const std::set<int64_t> &salaried = key.Salaried;
    const std::set<int64_t> &valued = key.Valued;
    // Every status of the lists above and of the slot counts: 1, 2, 4 to 8.
    const std::set<int64_t> filling{1, 2, 4, 5, 6, 7, 8};
    // The rostered rows read once, in the order the separate queries sum them,
    // and added up here: no grouping or per-figure conditions in SQL.
    Db::Statement st = db.Prepare(key.Statement);
    if (!st.IsValid())
        return std::nullopt;
    // Active: groups 0 to 7; bench: group 8; reserve: group 9.
    auto within = [&](int64_t slot, size_t block) {
        return slot >= key.Bounds.at(2 * block) && slot <= key.Bounds.at(2 * block + 1);
    };
    std::map<int64_t, Team_Figures> teams;
    while (st.Step()) {
        const int64_t owner = st.Int(0);
        const int64_t keeper = st.Int(1);
        const int64_t slot = st.Int(2);
        const double salary = st.Double(3);
        const bool player = st.Int(4) != 0;
        const bool inSeason = st.Int(5) != 0;
        Team_Figures &t = teams[owner];
        t.Team = owner;
        if (salaried.contains(keeper)) {
            t.Has_Roster_Salary = true;
            t.Roster_Salary += salary;
            if (inSeason) {
                t.Has_Salary = true;
                t.Salary += salary;
            }
        }
        if (inSeason && valued.contains(keeper)) {
            t.Has_Value = true;
            t.Value += st.Double(6);
        }
        if (player && filling.contains(keeper)) {
            t.Active += within(slot, 0) ? 1 : 0;
            t.Bench += within(slot, 1) ? 1 : 0;
            t.Reserve += within(slot, 2) ? 1 : 0;
        }
    }
    if (db.Error())
        return std::nullopt;
    std::vector<Team_Figures> figures;
    figures.reserve(teams.size());
    for (const auto &[owner, t] : teams)
        figures.push_back(t);
    return figures;
}

// The last figures read and what they were read from.
struct Last_Read {
    Figures_Key Key;
    std::vector<Team_Figures> Figures;
};
std::optional<Last_Read> Last;

} // namespace

std::optional<std::vector<Team_Figures>> Query_Team_Figures()
{
    // A pick refreshes the inflation, the budgets and the needs one after
    // the other, each from these figures: the rows are read once, and read
    // again as soon as anything they come from may have changed.
    Db::Database &db = Engine_Support::DB();
    std::optional<Figures_Key> key = Current_Key(db, true);
    if (key && Last && Last->Key == *key)
        return Last->Figures;
    Last.reset();
    if (!key)
        key = Current_Key(db, false);
    std::optional<std::vector<Team_Figures>> figures = Read_Team_Figures(db, *key);
    if (figures && key->Generation != 0)
        Last = Last_Read{std::move(*key), *figures};
    return figures;
}

bool Keep_Team_Figures_Across(const std::function<bool()> &write)
{
    Db::Database &db = Engine_Support::DB();
    // The versions are read only when the cheaper counts still match.
    sqlite3 *handle = db.Handle();
    const bool current = Last && handle && sqlite3_get_autocommit(handle) != 0 &&
                         Last->Key.Generation == db.Generation() &&
                         Last->Key.Changes == sqlite3_total_changes64(handle);
    const std::optional<Figures_Key> before = current ? Current_Key(db, true) : std::nullopt;
    const bool written = write();
    if (written && before && Last && Last->Key == *before) {
        if (std::optional<Figures_Key> after = Current_Key(db, true))
            Last->Key = std::move(*after);
        else
            Last.reset();
    }
    return written;
}

} // namespace Value_Module
