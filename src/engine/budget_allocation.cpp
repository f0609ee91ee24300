/*
 * Sums up what the season's league-pool players are worth against the money the league has left,
 * and prepares the result as grid text. Check_Budget_Allocation refreshes the teams' budget
 * figures, runs one aggregate query and copies the rest from the shared league object.
 * Budget_Allocation_Figures then formats that result in the column order of
 * Budget_Allocation_Captions, so the two lists have to change together.
 */
#include "engine/budget_allocation.h"

#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/engine_support.h"
#include "engine/sql_filters.h"

#include <stdexcept>

namespace Value_Module {

Budget_Allocation Check_Budget_Allocation(int64_t year)
{
    // The inflation calculation has to have run before this call; nothing here starts it.
    Get_Budget_Info();
    const LeagueClass &league = Engine_Support::League();
    Db::Database &db = Engine_Support::DB();
    Budget_Allocation check;
    // With a smallest bid of 1 and a step of 1 this gives 0.5, so a value that would round up to
    // the smallest bid still counts.
    check.Threshold = float(double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5);
    // Seven significant digits drop the noise of widening a float: 0.05f prints as "0.05", not
    // 0.0500000007.
    check.Threshold_Text = QString::number(double(check.Threshold), 'g', 7);
    const QString filter = Global_Module::Filter_NBA_Team(37, year);
    const QString table = Sql_Text::Season_Table(year);
    // Numbers go into the statement in parentheses, so that a negative one never forms "--".
    const Db::RecordSet rows =
        db.Query(QStringLiteral("SELECT Sum(Value) AS Value_Total, Count(*) AS MyCountTotal "
                                "FROM ") +
                 table + QStringLiteral(" INNER JOIN Players ON ") + table +
                 QStringLiteral(".StatIndex = Players.PlayerIndex WHERE ") + filter +
                 QStringLiteral(" AND Value >= (") + check.Threshold_Text +
                 QStringLiteral(") AND Status IN (0,1,2,3)"));
    // An aggregate without GROUP BY returns one row even when no player matches, so an empty
    // result can only mean failure.
    if (db.Error() || rows.IsEmpty())
        throw std::runtime_error("the budget allocation query failed");
    check.Value_Total = float(rows.Double(QStringLiteral("Value_Total")));
    check.Players = rows.Int(QStringLiteral("MyCountTotal"));
    check.Split_Base = check.Value_Total;
    check.Value_Avail = league.Value_Avail;
    check.Salary_Avail = league.Salary_Avail;
    return check;
}

QStringList Budget_Allocation_Captions()
{
    return {QStringLiteral("Type"),      QStringLiteral("#"),      QStringLiteral("Value Avail"),
            QStringLiteral("Unspent $"), QStringLiteral("Budget"), QStringLiteral("Split %")};
}

QStringList Budget_Allocation_Figures(const Budget_Allocation &check)
{
    auto money = [](float v) { return QString::number(double(v), 'f', 2); };
    // The negated test also catches a NaN total, which "<= 0" would let through to the division.
    if (!(check.Split_Base > 0))
        // Nothing is worth a bid: zeros throughout, so that no figure of an
        // earlier check stays beside them.
        return {QStringLiteral("Total"), QStringLiteral("0"),    QStringLiteral("0.00"),
                QStringLiteral("0.0"),   QStringLiteral("0.00"), QStringLiteral("0.0")};
    return {QStringLiteral("Total"),
            QString::number(check.Players),
            money(check.Value_Avail),
            money(check.Salary_Avail),
            money(check.Value_Total),
            QString::number(double(check.Value_Total) * 100.0 / double(check.Split_Base), 'f', 1)};
}

} // namespace Value_Module
