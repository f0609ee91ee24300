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

} // namespace Value_Module
