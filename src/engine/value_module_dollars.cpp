// From raw values to auction dollars: position factors, one replacement base
// (or one per position group), the stars-and-scrubs exponent and the share of
// the league's budget above a floor half a bid step under the minimum bid.
#include "engine/value_module.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/league_database.h"
#include "engine/value_module_internal.h"
#include "engine/sql_filters.h"
#include "data/league_class.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Value_Module {

using namespace Detail;

// ============================================================ position factors

Outcome Fudge_Players(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Fudge_Players");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        // The throw ends the work before any statement is sent, and Run then gives its fallback of
        // false.
        if (!Global_Module::League_Info || Season_Slot(year) < 0)
            throw std::runtime_error("not ready");
        const auto &factor = Global_Module::League_Info->Fudge_Factor;
        // Slot 0 of the factors is not used. A factor is a percentage, so when all five stand at
        // 100 the pass reports success without opening a transaction or touching MyFlag.
        if (std::all_of(factor.begin() + 1, factor.begin() + 6, [](int64_t f) { return f == 100; }))
            return true;
        const QString table = Sql_Text::Season_Table(year);
        return Db::Run_In_Transaction(db, where, [&] {
            // MyFlag is a scratch column here, holding the lead position as 1 to 5. A LeadPOS
            // outside that range gives 0 and a row without a matching player gives NULL, so
            // neither is touched by the updates below. Calculate_Scarcity_Values refills the same
            // column with its own group numbers, so the marks must not be relied on after this
            // pass.
            if (!db.Execute(
                    QStringLiteral("UPDATE ") + table +
                    QStringLiteral(" SET MyFlag = (SELECT CASE Players.LeadPOS WHEN 1 THEN 1 WHEN 2 THEN "
                                   "2 WHEN 3 THEN 3 WHEN 4 THEN 4 WHEN 5 THEN 5 ELSE 0 END FROM Players "
                                   "WHERE ") +
                    table + QStringLiteral(".StatIndex = Players.PlayerIndex)")))
                return false;
            for (int64_t p = 1; p <= 5; ++p) {
                // A factor of 110 multiplies by 1.1, turning a value of 20 into 22. Each row
                // carries one mark, so it is scaled at most once.
                if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = Value * ") +
                                Sql_Text::Number(double(factor[size_t(p)]) / 100.0) +
                                QStringLiteral(" WHERE MyFlag = ") + Sql_Text::Number(p)))
                    return false;
            }
            return true;
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

// ============================================================ conversion helpers

double Get_SAS_STR_Factor(int64_t setting, float power)
{
    const auto work = [&]() -> double {
        // A negative setting gives an exponent below 1, which draws values together: -10 gives
        // 0.9, and -40 gives 0.6.
        if (setting >= -40 && setting <= -1)
            return 1.0 + double(setting) * 0.01;
        // A positive setting spreads values apart, and grows faster than linearly when the power
        // is above 1. With the power 2.05 that Finish_Conversion passes, 10 gives about 1.112 and
        // 40 about 2.92.
        if (setting >= 1 && setting <= 40)
            return 1.0 + std::pow(double(setting), double(power)) / 1000.0;
        // A setting of 0, or one outside -40 to 40, leaves the values as they are: Apply_Exponent
        // returns at once for exactly 1.0.
        return 1.0;
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Get_SAS_STR_Factor"), work, 1.0);
}

namespace Detail {

std::optional<double> Pool_Base_Percent(const QString &filter, int64_t n, const QString &table, int64_t year)
{
    try {
        Db::Database &db = Setup_Module::Shared_Connection();
        // A table name cannot be bound as a parameter and is joined into the text, so it has to
        // pass as a plain identifier first.
        if (!Db::Database::IsIdentifier(table))
            throw std::runtime_error("not ready");
        if (n <= 0)
            return 0.0;
        const QString name = table + QString::number(year);
        // The limit keeps the best n rows in descending order, so the last row read is the n-th
        // best. When fewer than n players qualify, it is the lowest of those there are.
        Db::RecordSet rs = db.Query(
            QStringLiteral("SELECT Value FROM ") + name + QStringLiteral(" INNER JOIN Players ON ") + name +
            QStringLiteral(".StatIndex = Players.PlayerIndex WHERE FGA > 0 AND ") + filter +
            QStringLiteral(" AND Status IN (0,1,2,3) ORDER BY Value DESC LIMIT 0, ") + Sql_Text::Number(n));
        // The error is tested before emptiness, so that a refused query is not taken for a pool
        // without players, which gives a base of 0.
        if (db.Error())
            return std::nullopt;
        if (rs.IsEmpty())
            return 0.0;
        rs.MoveLast();
        // The base lies just under the n-th player's value, 12.5 giving 12.499999. A player
        // exactly on the base would come out at 0, and the later steps work only with values above
        // 0.
        return rs.Double(QStringLiteral("Value")) - 0.000001;
    } catch (...) {
        // This also catches the exception thrown above for a bad table name. Failure_Shown tells
        // the caller that the message is already out, so no second one follows.
        Messages::Error(QStringLiteral("Value_Module.Base_Percent"));
        throw Db::Failure_Shown();
    }
}

} // namespace Detail

double Base_Percent(const QString &filter, int64_t n, const QString &table, int64_t year)
{
    try {
        return Detail::Pool_Base_Percent(filter, n, table, year).value_or(0.0);
    } catch (const Db::Failure_Shown &) {
        return 0.0;
    }
}

namespace {

// Value raised to the exponent on every row above 0; the power is not SQL.
bool Apply_Exponent(Db::Database &db, const QString &table, double exponent)
{
    // An exact comparison is enough, because Get_SAS_STR_Factor returns the literal 1.0 for a
    // neutral setting.
    if (exponent == 1.0)
        return true;
    // The rows are copied out first and the select goes out of scope before the updates start, so
    // the table is not changed while it is still being read.
    std::vector<std::pair<int64_t, double>> rows;
    {
        // Rows at or below 0 stay out: a negative number raised to a fractional exponent has no
        // real result, and std::pow would give NaN.
        Db::Statement select = db.Prepare(QStringLiteral("SELECT StatIndex, Value FROM ") + table +
                                          QStringLiteral(" WHERE Value > 0"));
        if (!select.IsValid())
            return false;
        while (select.Step())
            rows.emplace_back(select.Int(0), select.Double(1));
        // The loop stops on a failed step as well as at the end of the rows, so only this test
        // tells a full list from a broken one.
        if (db.Error())
            return false;
    }
    Db::Statement update =
        db.Prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = ? WHERE StatIndex = ?"));
    if (!update.IsValid())
        return false;
    for (const auto &[index, value] : rows) {
        // With an exponent of 0.9 a value of 10 becomes about 7.94 while 1 stays 1, so the gap
        // narrows. Values between 0 and 1 move the other way.
        const double raised = std::pow(value, exponent);
        update.Reset();
        // A result too large for a double is not stored; the row keeps the value it had.
        update.Bind(1, std::isfinite(raised) ? raised : value).Bind(2, qint64(index));
        if (!update.Execute())
            return false;
    }
    return true;
}

// The pool total of positive values of statuses 0 to 3; nothing when the query
// was refused.
std::optional<double> Pool_Total(Db::Database &db, const QString &table, const QString &pool)
{
    const QVariant total = db.Scalar(QStringLiteral("SELECT SUM(Value) AS Value_Total FROM ") + table +
                                     QStringLiteral(" INNER JOIN Players ON ") + table +
                                     QStringLiteral(".StatIndex = Players.PlayerIndex WHERE ") + pool +
                                     QStringLiteral(" AND Value > 0.0 AND Status IN (0,1,2,3)"));
    if (db.Error())
        return std::nullopt;
    return total.toDouble();
}

// Shares the budget out in proportion to the pool total, above the floor.
bool Scale_To_Budget(Db::Database &db, const QString &table, double total, int64_t n)
{
    const LeagueClass &league = *Global_Module::League_Info;
    // With a minimum bid of 1 and a step of 1 the floor is 0.5.
    const double floor = double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5;
    const float budget = league.Percent_Spend_Active * league.Budget;
    // Every one of the n places is given the floor first, and only what is left is shared by
    // value. An active budget of 2000 with 100 places and a floor of 0.5 leaves 1950.
    const double spend = double(budget) - double(n) * floor;
    // With nobody above the replacement level there is nothing to share: every
    // player is worth the floor, instead of a division by zero emptying Value.
    if (Fixed(total) == Fixed(0.0))
        return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = ") + Fixed(floor));
    // With a total of 500 and 1950 to share, a value of 10 becomes 10 / 500 * 1950 + 0.5 = 39.5.
    // The update covers the whole season table, so a player under the replacement level, whose
    // value is negative, ends below the floor.
    return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = (Value / ") +
                      Fixed(total) + QStringLiteral(") * ") + Fixed(spend) + QStringLiteral(" + ") +
                      Fixed(floor));
}

// Exponent, pool total and scaling: the steps after a base is taken off.
bool Finish_Conversion(Db::Database &db, int64_t year, const QString &pool, int64_t n)
{
    const QString table = Sql_Text::Season_Table(year);
    const double exponent = Get_SAS_STR_Factor(Global_Module::League_Info->SAS_Factor, 2.05f);
    // The exponent has to come before the total. The shares are fractions of the raised values,
    // and a total taken earlier would no longer match them.
    if (!Apply_Exponent(db, table, exponent))
        return false;
    const std::optional<double> total = Pool_Total(db, table, pool);
    if (!total)
        return false;
    // Slot 0 is used after the scarcity pass too, since all groups draw on one common total.
    Total_Stat_Percent[0][size_t(Season_Slot(year))] = *total;
    return Scale_To_Budget(db, table, *total, n);
}

} // namespace

Outcome Calculate_Regular_Values(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Regular_Values");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        if (!Global_Module::League_Info || Season_Slot(year) < 0)
            throw std::runtime_error("not ready");
        const size_t s = size_t(Season_Slot(year));
        const QString pool = Global_Module::Filter_NBA_Team(37, year);
        const int64_t n = Get_Number_Players();
        const QString table = Sql_Text::Season_Table(year);
        return Db::Run_In_Transaction(db, where, [&] {
            const std::optional<double> base =
                Detail::Pool_Base_Percent(pool, n, Sql_Text::Season_Stem, year);
            if (!base)
                return false;
            // Base_Category has no season index, so each run overwrites it, while
            // Bottom_Stat_Percent keeps one figure per season.
            Base_Category[0] = *base;
            Bottom_Stat_Percent[0][s] = float(*base);
            // The base must be off before Finish_Conversion runs, because there "above 0" means
            // above replacement level. If this update fails, the && skips the conversion and the
            // transaction is rolled back.
            return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = (Value - ") +
                              Fixed(double(Bottom_Stat_Percent[0][s])) + QStringLiteral(")")) &&
                   Finish_Conversion(db, year, pool, n);
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

// ============================================================ position scarcity

QString Position_Group_Clause(int64_t group)
{
    switch (group) {
    case 1:
        return QStringLiteral("Position LIKE '%PG%'");
    case 2:
        // The second condition takes out anyone whose position text contains a C, even when the
        // first one matches.
        return QStringLiteral("(Position LIKE '%2%' OR Position LIKE '%S%') AND (Position NOT LIKE '%C%')");
    case 3:
        return QStringLiteral("(Position LIKE '%PF%' OR Position LIKE '%CT%')");
    default:
        // No basketball position of its own: its spots are shared out by value.
        return QStringLiteral("(0 = 1)");
    }
}

QString Return_Position_String(const QString &filter, const QString &clause, int64_t limit, int64_t year)
{
    return Core_Guard::Run(QStringLiteral("Value_Module.Return_Position_String"), [&]() -> QString {
        // The clause is put in parentheses because it may hold an OR, which would otherwise escape
        // the filter and status conditions. StatIndex breaks ties so that equal values come in a
        // fixed order. Calculate_Scarcity_Values reads Value by its place as column 1, so the
        // column order matters.
        return QStringLiteral("SELECT StatIndex, Value, MyFlag FROM ") + Sql_Text::Season_Table(year) +
               QStringLiteral(" INNER JOIN PLAYERS ON StatIndex = PlayerIndex WHERE (") + clause +
               QStringLiteral(") AND ") + filter +
               QStringLiteral(" AND Status IN (0,1,2,3) ORDER BY Value DESC, StatIndex LIMIT 0, ") +
               Sql_Text::Number(limit);
    });
}

namespace Detail {

Group_Levels Replacement_Levels(const std::array<std::vector<double>, 5> &lists, int64_t n)
{
    const LeagueClass &league = *Global_Module::League_Info;
    const auto &rp = league.Roster_Positions;
    // Index 0 is unused so that indexes match group numbers. Ten teams with rp[1] at 2 give group
    // 1 a quota of 20. Group 4 has no places of its own.
    std::array<int64_t, 5> quota{0, league.Number_Teams * rp[1],
                                 league.Number_Teams * (rp[2] + rp[3] + rp[4]),
                                 league.Number_Teams * (rp[5] + rp[6] + rp[7]), 0};
    // Replacement level of each group: its quota-th player (at least the
    // second); counted[g] players are spoken for, the next one is its offer.
    Group_Levels levels;
    auto &level = levels.Level;
    auto &has_level = levels.Has_Level;
    std::array<int64_t, 5> counted{};
    int64_t spots = 0;
    for (size_t g = 1; g <= 4; ++g) {
        counted[g] = std::max<int64_t>(2, quota[g]);
        const auto &values = lists[g];
        if (!values.empty()) {
            // The level is the value at the counted place, or the last one in a shorter list: 20
            // counted with 15 players reads index 14.
            level[g] = float(values[size_t(std::min<int64_t>(counted[g], int64_t(values.size()))) - 1]);
            has_level[g] = true;
        }
        // The quota is added, not the counted figure, so the forced minimum of two players uses up
        // no places.
        spots += quota[g];
    }
    // The spots beyond the quotas go one at a time to the group whose next
    // player is worth most; a group whose list has run out offers nobody.
    while (spots < n) {
        size_t winner = 0;
        double best = -999999.0;
        for (size_t g = 1; g <= 4; ++g) {
            // Lists are zero-based, so index counted[g] is the first player not yet taken: with 20
            // counted it is the 21st. If the next players are worth 8, 6 and 7, the first group
            // wins the place and its level becomes 8.
            if (counted[g] < int64_t(lists[g].size()) && lists[g][size_t(counted[g])] > best) {
                best = lists[g][size_t(counted[g])];
                winner = g;
            }
        }
        // Without this exit the loop would never end once all lists are used up before n places
        // are filled.
        if (winner == 0)
            break;
        ++counted[winner];
        ++quota[winner];
        level[winner] = float(best);
        has_level[winner] = true;
        ++spots;
    }
    return levels;
}

bool Group_Levels::Complete() const
{
    // Index 0 belongs to no group and stays false, so it is skipped.
    return std::all_of(Has_Level.begin() + 1, Has_Level.end(), [](bool b) { return b; });
}

} // namespace Detail

Outcome Calculate_Scarcity_Values(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Scarcity_Values");
    const auto work = [&]() -> bool {
        Db::Database &db = Setup_Module::Shared_Connection();
        if (!Global_Module::League_Info || Season_Slot(year) < 0)
            throw std::runtime_error("not ready");
        const size_t s = size_t(Season_Slot(year));
        const int64_t n = Get_Number_Players();
        const QString table = Sql_Text::Season_Table(year);
        return Db::Run_In_Transaction(db, where, [&] {
            // Every row starts in group 4, so whoever no clause claims below still has a base to
            // be measured against.
            if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET MyFlag = 4")))
                return false;
            // Claimed from group 3 down, so a player eligible for several groups
            // ends in the lowest of them.
            const QString marking = Global_Module::Filter_NBA_Team(55, year);
            for (int64_t g = 3; g >= 1; --g) {
                // The inner query returns three columns and IN accepts one, hence the extra SELECT
                // around it.
                if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET MyFlag = ") +
                                Sql_Text::Number(g) +
                                QStringLiteral(" WHERE StatIndex IN (SELECT StatIndex FROM (") +
                                Return_Position_String(marking, Position_Group_Clause(g), 9999, year) +
                                QStringLiteral("))")))
                    return false;
            }
            const QString pool = Global_Module::Filter_NBA_Team(37, year);
            std::array<std::vector<double>, 5> lists;
            // The lists follow the position clauses and not MyFlag, so a player eligible for two
            // groups appears in both lists, though only one group's base is taken off his value.
            for (int64_t g = 1; g <= 4; ++g) {
                Db::Statement list =
                    db.Prepare(Return_Position_String(pool, Position_Group_Clause(g), 9999, year));
                if (!list.IsValid())
                    return false;
                while (list.Step())
                    lists[size_t(g)].push_back(list.Double(1));
                if (db.Error())
                    return false;
            }
            Group_Levels levels = Replacement_Levels(lists, n);
            auto &level = levels.Level;
            auto &has_level = levels.Has_Level;
            // A group without pool players (status 4 to 7, outside the NBA, no
            // basketball position) is measured against the whole pool's base.
            if (!levels.Complete()) {
                // This reads Value from the table, so it has to run before the loop below takes
                // the group bases off. Group 4 gets its level here, as its clause matches nobody.
                const std::optional<double> pool_base =
                    Detail::Pool_Base_Percent(pool, n, Sql_Text::Season_Stem, year);
                if (!pool_base)
                    return false;
                for (size_t g = 1; g <= 4; ++g) {
                    // The small step is added back because the loop below subtracts it again for
                    // every group: a pool base of 7.999999 becomes level 8 and then base 7.999999.
                    if (!has_level[g])
                        level[g] = float(*pool_base + 0.000001);
                }
            }
            for (size_t g = 1; g <= 4; ++g) {
                Bottom_Stat_Percent[g][s] = level[g];
                Base_Category[g] = double(level[g]) - 0.000001;
                // MyFlag splits the rows into separate groups, so each row loses exactly one base.
                if (!db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Value = (Value - ") +
                                Sql_Text::Number(Base_Category[g]) + QStringLiteral(") WHERE MyFlag = ") +
                                Sql_Text::Number(int64_t(g))))
                    return false;
            }
            // From here the groups are treated as one pool, with one exponent, one total and one
            // budget.
            return Finish_Conversion(db, year, pool, n);
        });
    };
    return Outcome_Of(Core_Guard::Run(where, work, false));
}

} // namespace Value_Module
