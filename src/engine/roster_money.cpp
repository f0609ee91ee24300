#include "engine/roster_money.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "data/league_class.h"

namespace Value_Module {

using namespace Money_Support;

QString Get_Salary_Group()
{
    try {
        const LeagueClass &league = Engine_Support::League();
        QString group = QStringLiteral("(1,2");
        if (league.Roster_Position_Budget.at(11))
            group += QStringLiteral(",5");
        if (league.Roster_Position_Budget.at(12))
            group += QStringLiteral(",7");
        return group + QStringLiteral(",6,8)");
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Get_Salary_Group"));
        return QString();
    }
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
    try {
        return Select(
            QStringLiteral("SELECT Owner as MyOwner, Count(*) as Slot_Total FROM Players INNER JOIN "
                           "Rosters ON Players.PlayerIndex = Rosters.Player_Index WHERE Keeper ") +
            inWord + QStringLiteral(" (1,2,4,5,6,7,8) AND Slot >= ") + Sql_Text::Number(first) +
            QStringLiteral(" AND Slot <= ") + Sql_Text::Number(last) + QStringLiteral(" GROUP BY Owner"));
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.") + routine);
        return std::nullopt;
    }
}

std::optional<Db::RecordSet> Season_Sum(const QString &routine, const QString &sum, const QString &stem,
                                        bool salaryGroup)
{
    try {
        const QString table = Sql_Text::Season_Table(stem, Global_Module::Current_Year);
        const QString group = salaryGroup ? Get_Salary_Group() : Get_Value_Group();
        return Select(QStringLiteral("SELECT Owner as MyOwner, ") + sum + QStringLiteral(" FROM ") + table +
                      QStringLiteral(" INNER JOIN Rosters ON StatIndex = Player_Index WHERE Keeper IN ") +
                      group + QStringLiteral(" GROUP BY Owner"));
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.") + routine);
        return std::nullopt;
    }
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
    try {
        return Select(
            QStringLiteral("SELECT Owner as MyOwner, Sum(Salary) as Salary_Total FROM Rosters WHERE "
                           "Keeper in ") +
            Get_Salary_Group() + QStringLiteral(" GROUP BY Owner"));
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Query_Team_Salary"));
        return std::nullopt;
    }
}

std::optional<std::vector<Team_Figures>> Query_Team_Figures()
{
    const LeagueClass &league = Engine_Support::League();
    const QString season = Sql_Text::Season_Table(Global_Module::Current_Year);
    const QString salaryGroup = Get_Salary_Group();
    const QString valueGroup = Get_Value_Group();
    // The conditions of each query of its own: the season sums need the
    // player's row of the season, the slot counts his row of Players.
    const QString inSeason = QStringLiteral("S.StatIndex IS NOT NULL AND R.Keeper IN ");
    const QString salaried = inSeason + salaryGroup;
    const QString valued = inSeason + valueGroup;
    auto slots = [&](size_t first, size_t last) -> QString {
        return QStringLiteral("COUNT(CASE WHEN P.PlayerIndex IS NOT NULL AND R.Keeper IN (1,2,4,5,6,7,8) AND "
                              "R.Slot >= ") +
               Sql_Text::Number(league.Roster_Start.at(first)) + QStringLiteral(" AND R.Slot <= ") +
               Sql_Text::Number(league.Roster_End.at(last)) + QStringLiteral(" THEN 1 END)");
    };
    auto sum = [](const QString &rows, const QString &column) -> QString {
        return QStringLiteral("SUM(CASE WHEN ") + rows + QStringLiteral(" THEN ") + column +
               QStringLiteral(" END), COUNT(CASE WHEN ") + rows + QStringLiteral(" THEN 1 END)");
    };
    const QString sql = QStringLiteral("SELECT R.Owner, ") + sum(salaried, QStringLiteral("R.Salary")) +
                        QStringLiteral(", ") + sum(valued, QStringLiteral("S.Value")) + QStringLiteral(", ") +
                        slots(0, 7) + QStringLiteral(", ") + slots(8, 8) + QStringLiteral(", ") + slots(9, 9) +
                        QStringLiteral(", ") +
                        sum(QStringLiteral("R.Keeper IN ") + salaryGroup, QStringLiteral("R.Salary")) +
                        QStringLiteral(" FROM Rosters AS R LEFT JOIN Players AS P ON P.PlayerIndex = "
                                       "R.Player_Index LEFT JOIN ") +
                        season + QStringLiteral(" AS S ON S.StatIndex = R.Player_Index GROUP BY R.Owner");
    Db::Database &db = Engine_Support::DB();
    Db::Statement st = db.Prepare(sql);
    if (!st.IsValid())
        return std::nullopt;
    std::vector<Team_Figures> teams;
    while (st.Step()) {
        Team_Figures &t = teams.emplace_back();
        t.Team = st.Int(0);
        t.Salary = st.Double(1);
        t.Has_Salary = st.Int(2) > 0;
        t.Value = st.Double(3);
        t.Has_Value = st.Int(4) > 0;
        t.Active = st.Int(5);
        t.Bench = st.Int(6);
        t.Reserve = st.Int(7);
        t.Roster_Salary = st.Double(8);
        t.Has_Roster_Salary = st.Int(9) > 0;
    }
    if (db.Error())
        return std::nullopt;
    return teams;
}

} // namespace Value_Module
