#include "engine/roster_money.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "data/league_class.h"

#include <map>
#include <set>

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

std::optional<std::vector<Team_Figures>> Query_Team_Figures()
{
    const LeagueClass &league = Engine_Support::League();
    const QString season = Sql_Text::Season_Table(Global_Module::Current_Year);
    const std::set<int64_t> salaried = Codes(Get_Salary_Group());
    const std::set<int64_t> valued = Codes(Get_Value_Group());
    // Every status of the lists above and of the slot counts: 1, 2, 4 to 8.
    const std::set<int64_t> filling{1, 2, 4, 5, 6, 7, 8};
    // The rostered rows read once, in the order the separate queries sum them,
    // and added up here: no grouping or per-figure conditions in SQL.
    Db::Database &db = Engine_Support::DB();
    Db::Statement st = db.Prepare(
        QStringLiteral("SELECT R.Owner, R.Keeper, R.Slot, R.Salary, P.PlayerIndex IS NOT NULL, S.StatIndex IS NOT "
                       "NULL, S.Value FROM Rosters AS R LEFT JOIN Players AS P ON P.PlayerIndex = R.Player_Index "
                       "LEFT JOIN ") +
        season + QStringLiteral(" AS S ON S.StatIndex = R.Player_Index WHERE R.Keeper IN (1,2,4,5,6,7,8)"));
    if (!st.IsValid())
        return std::nullopt;
    auto within = [&](int64_t slot, size_t first, size_t last) {
        return slot >= league.Roster_Start.at(first) && slot <= league.Roster_End.at(last);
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
            t.Active += within(slot, 0, 7) ? 1 : 0;
            t.Bench += within(slot, 8, 8) ? 1 : 0;
            t.Reserve += within(slot, 9, 9) ? 1 : 0;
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

} // namespace Value_Module
