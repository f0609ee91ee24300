#include "engine/inflation.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/durability.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "engine/roster_money.h"
#include "data/league_class.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace Value_Module {

using namespace Money_Support;

namespace {

// Rounds half up to the given number of decimals, as the factors are kept.
double Round_Half_Up(double x, double scale)
{
    return std::floor(x * scale + 0.5) / scale;
}

} // namespace

void Calculate_Inflation(int64_t /*season*/)
{
    const int64_t year = Global_Module::Current_Year;
    switch (Engine_Support::League().Inflation_Method) {
    case 0:
        Calculate_Inflation_Old(year);
        break;
    case 1:
        Calculate_Inflation_Improved(year);
        break;
    case 3:
        Calculate_Inflation_Locked(year);
        break;
    default:
        // "New Method" has no computation: the factor stays as it is (1 from
        // the league's creation and load on).
        break;
    }
}

void Calculate_Inflation_Old(int64_t season)
{
    try {
        LeagueClass &league = Engine_Support::League();
        const QString table = Sql_Text::Season_Table(season);
        const QString salaryGroup = Get_Salary_Group();
        const QString valueGroup = Get_Value_Group();
        const QString from = QStringLiteral(" FROM ") + table +
                             QStringLiteral(" INNER JOIN (Players INNER JOIN Rosters ON PlayerIndex = "
                                            "Rosters.Player_Index) ON PlayerIndex = ") +
                             table + QStringLiteral(".StatIndex");
        const QString target = QStringLiteral(" AND Owner = ") + Sql_Text::Number(league.Target_Team);
        const QString salaryRows = QStringLiteral("Keeper IN ") + salaryGroup;
        const QString valueRows = QStringLiteral("Value > 0.0 AND Keeper IN ") + valueGroup;
        auto sum = [](const QString &column, const QString &rows, const char *name) -> QString {
            return QStringLiteral("SUM(CASE WHEN ") + rows + QStringLiteral(" THEN ") + column +
                   QStringLiteral(" END) AS ") + QLatin1String(name);
        };

        // The four sums read the same joined rows: one pass over them, not four.
        // A sum over no rows is NULL and reads 0.
        std::optional<Db::RecordSet> rs = Select(
            QStringLiteral("SELECT ") + sum(QStringLiteral("Salary"), salaryRows, "SalaryTotal") +
            QStringLiteral(", ") + sum(QStringLiteral("Value"), valueRows, "ValueTotal") +
            QStringLiteral(", ") + sum(QStringLiteral("Value"), valueRows + target, "MyValue") +
            QStringLiteral(", ") + sum(QStringLiteral("Salary"), salaryRows + target, "MySalary") + from);
        if (!rs || rs->IsEmpty())
            throw std::runtime_error("aggregate statement failed");
        rs->MoveFirst();
        const double salaryTotal = rs->Double(QStringLiteral("SalaryTotal"));
        const double valueTotal = rs->Double(QStringLiteral("ValueTotal"));
        const double myValue = rs->Double(QStringLiteral("MyValue"));
        const double mySalary = rs->Double(QStringLiteral("MySalary"));

        league.Salary_Total = float(salaryTotal);
        const float spendable = league.Percent_Spend_Active * league.Budget;
        league.Salary_Owned = float(salaryTotal);
        league.Salary_Avail = spendable - league.Salary_Owned;
        league.Value_Owned = float(valueTotal);
        league.Value_Avail = spendable - league.Value_Owned;
        league.MyValue = float(myValue);
        league.MySalary = float(mySalary);

        const float remaining = league.Budget - league.Value_Owned;
        float factor = 1.0f;
        if (remaining > 0.01f)
            factor = float(Round_Half_Up(double(league.Salary_Avail) / double(remaining), 1000.0));
        // The classic method never deflates.
        league.Inflation_Total = factor < 1.0f ? 1.0f : factor;
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Calculate_Inflation_Old"));
    }
}

void Calculate_Inflation_Improved(int64_t season)
{
    try {
        LeagueClass &league = Engine_Support::League();
        const QString table = Sql_Text::Season_Table(season);
        const int64_t teams = league.Number_Teams;
        std::array<bool, 31> openActive{};
        std::array<bool, 31> openBench{};
        std::array<bool, 31> openReserve{};

        league.MyValue = 0.0f;
        league.Value_Owned = 0.0f;
        league.Salary_Total = 0.0f;
        for (int64_t k = 1; k <= teams; ++k) {
            const size_t t = Team_Index(k);
            openActive.at(t) = true;
            openBench.at(t) = false;
            openReserve.at(t) = false;
            league.Team_Avail.at(t) = 0.0f;
            league.Team_Salary_Active.at(t) = 0.0f;
        }

        const int64_t activeSlots = league.Roster_End.at(7) - league.Roster_Start.at(0) + 1;
        For_Each_Team_Row(Query_Active_Slots(league.Roster_Start.at(0), league.Roster_End.at(7)),
                          [&](size_t t, const Db::RecordSet &row) {
                              if (row.Int(QStringLiteral("Slot_Total")) == activeSlots)
                                  openActive.at(t) = false;
                          });

        // Bench (group 8) and reserve (group 9) matter only when their salaries
        // come out of the team budget.
        auto markOpen = [&](size_t budgetRow, size_t group, std::array<bool, 31> &open) {
            if (!league.Roster_Position_Budget.at(budgetRow))
                return;
            const int64_t size = league.Roster_End.at(group) - league.Roster_Start.at(group) + 1;
            if (size <= 0)
                return;
            for (int64_t k = 1; k <= teams; ++k)
                open.at(Team_Index(k)) = true;
            For_Each_Team_Row(Query_Reserve_Slots(league.Roster_Start.at(group), league.Roster_End.at(group)),
                              [&](size_t t, const Db::RecordSet &row) {
                                  if (row.Int(QStringLiteral("Slot_Total")) == size)
                                      open.at(t) = false;
                              });
        };
        markOpen(11, 8, openBench);
        markOpen(12, 9, openReserve);

        For_Each_Team_Row(Query_All_Salary(Sql_Text::Season_Stem), [&](size_t t, const Db::RecordSet &row) {
            league.Team_Salary_Active.at(t) = float(row.Double(QStringLiteral("Salary_Total")));
        });

        const float threshold = float(double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5);
        const std::optional<Db::RecordSet> owned =
            Select(QStringLiteral("SELECT SUM(Value) as Value_Total FROM ") + table +
                   QStringLiteral(" INNER JOIN Rosters ON StatIndex = Player_Index WHERE Value > ") +
                   Sql_Text::Number(Round_Half_Up(double(threshold), 1000.0)) +
                   QStringLiteral(" AND Keeper IN (1,2,4,5,6,7,8)"));
        league.Value_Owned =
            owned && !owned->IsEmpty() ? float(owned->Double(QStringLiteral("Value_Total"))) : 0.0f;

        for (int64_t k = 1; k <= teams; ++k) {
            const size_t t = Team_Index(k);
            league.Team_Avail.at(t) = league.Team_Budget.at(t) - league.Team_Salary_Active.at(t);
            league.Salary_Total = league.Salary_Total + league.Team_Salary_Active.at(t);
        }

        const std::optional<Db::RecordSet> mine = Select(
            QStringLiteral("SELECT SUM(Value) AS MyValue FROM ") + table +
            QStringLiteral(
                " INNER JOIN Rosters ON StatIndex = Player_Index WHERE Value > 0.0 AND Keeper IN ") +
            Get_Value_Group() + QStringLiteral(" AND Owner = ") + Sql_Text::Number(league.Target_Team));
        if (mine && !mine->IsEmpty())
            league.MyValue = float(mine->Double(QStringLiteral("MyValue")));

        // A full team's leftover money cannot reach the players that remain.
        float available = 0.0f;
        for (int64_t k = 1; k <= teams; ++k) {
            const size_t t = Team_Index(k);
            const bool canBuy = openActive.at(t) ||
                                (openBench.at(t) && league.Roster_Position_Budget.at(11)) ||
                                (openReserve.at(t) && league.Roster_Position_Budget.at(12));
            if (canBuy)
                available +=
                    league.Percent_Spend_Active * league.Team_Budget.at(t) - league.Team_Salary_Active.at(t);
        }
        league.Salary_Avail = available;

        const size_t target = Team_Index(league.Target_Team);
        league.MySalary = league.Team_Budget.at(target) - league.Team_Avail.at(target);

        const float remaining = league.Budget - league.Value_Owned;
        league.Inflation_Total =
            remaining > 0.01f ? float(Round_Half_Up(double(league.Salary_Avail) / double(remaining), 10000.0))
                              : 1.0f;
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Calculate_Inflation_Improved"));
    }
}

void Calculate_Inflation_Locked(int64_t /*season*/)
{
    try {
        LeagueClass &league = Engine_Support::League();
        league.Inflation_Total = float(1.0 + double(league.Inflation_Lock_Rate) * 0.01);
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Calculate_Inflation_Locked"));
    }
}

void Calculate_Inflated_Values(int64_t season)
{
    try {
        const float factor = Engine_Support::League().Inflation_Total;
        const QString table = Sql_Text::Season_Table(season);
        Db::Database &db = Engine_Support::DB();
        const Durability::Derived_Writes derived(db);
        // One pass over the rows, and only the rows whose inflated value
        // changes are written: after a pick that left the factor as it was,
        // nothing is.
        const QString inflated = QStringLiteral("(CASE WHEN Value > 0.0 THEN ") +
                                 Sql_Text::Number(std::round(double(factor) * 1.0e7) / 1.0e7) +
                                 QStringLiteral(" * Value ELSE Value END)");
        if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Inflated = ") + inflated +
                        QStringLiteral(" WHERE Inflated IS NOT ") + inflated))
            Messages::DB_Error(QStringLiteral("Value_Module.Calculate_Inflated_Values"));
    } catch (...) {
        Messages::Error(QStringLiteral("Value_Module.Calculate_Inflated_Values"));
    }
}

} // namespace Value_Module
