#include "engine/inflation.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "data/durability.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "engine/roster_money.h"
#include "engine/roster_ledger.h"
#include "data/league_class.h"

#include <array>
#include <set>
#include <cmath>
#include <stdexcept>

namespace Value_Module {

using namespace Money_Support;

namespace {

// The rows of a season the inflation factor applies to, and those whose
// inflated value is not their value although the factor does not apply. Each
// is also the condition of a partial index: written alike (0, not 0.0), so
// that no other statement of the program matches it by accident.
const QString Inflating_Rows = QStringLiteral("Value > 0");
const QString Stale_Rows = QStringLiteral("(Value <= 0 OR Value IS NULL) AND Inflated IS NOT Value");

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

bool Inflation_Reads_Values()
{
    const int64_t method = Engine_Support::League().Inflation_Method;
    return method == 0 || method == 1;
}

bool Values_Are_Dollars()
{
    const LeagueClass &league = Engine_Support::League();
    const bool points = league.Valuation_Method == 5 || league.Valuation_Method == 7;
    return !points || league.Draft_Type == 0 || league.Draft_Type == 4;
}

void Calculate_Inflation_Old(int64_t season)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calculate_Inflation_Old"), [&] {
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

        // The four sums read the same joined rows: one pass over them, not four,
        // and none at all while the roster ledger holds the rows.
        double salaryTotal = 0.0;
        double valueTotal = 0.0;
        double myValue = 0.0;
        double mySalary = 0.0;
        const std::shared_ptr<const Roster_Ledger::Rows> rows =
            season == Global_Module::Current_Year ? Roster_Ledger::Current() : nullptr;
        if (rows) {
            const std::set<int64_t> salaried = Codes(salaryGroup);
            const std::set<int64_t> valued = Codes(valueGroup);
            Roster_Ledger::Sum salaries, values, mine, mySalaries;
            for (const auto &[id, r] : *rows) {
                if (!r.Player || !r.In_Season)
                    continue;
                const bool targeted = !r.Owner_Null && r.Owner == league.Target_Team;
                if (salaried.contains(r.Keeper)) {
                    salaries.Add(r.Salary);
                    if (targeted)
                        mySalaries.Add(r.Salary);
                }
                if (!r.Value.Null && r.Value.Number > 0.0 && valued.contains(r.Keeper)) {
                    values.Add(r.Value);
                    if (targeted)
                        mine.Add(r.Value);
                }
            }
            salaryTotal = salaries.Total;
            valueTotal = values.Total;
            myValue = mine.Total;
            mySalary = mySalaries.Total;
        } else {
            // A sum over no rows is NULL and reads 0.
            std::optional<Db::RecordSet> rs = Select(
                QStringLiteral("SELECT ") + sum(QStringLiteral("Salary"), salaryRows, "SalaryTotal") +
                QStringLiteral(", ") + sum(QStringLiteral("Value"), valueRows, "ValueTotal") +
                QStringLiteral(", ") + sum(QStringLiteral("Value"), valueRows + target, "MyValue") +
                QStringLiteral(", ") + sum(QStringLiteral("Salary"), salaryRows + target, "MySalary") + from);
            if (!rs || rs->IsEmpty())
                throw std::runtime_error("aggregate statement failed");
            rs->MoveFirst();
            salaryTotal = rs->Double(QStringLiteral("SalaryTotal"));
            valueTotal = rs->Double(QStringLiteral("ValueTotal"));
            myValue = rs->Double(QStringLiteral("MyValue"));
            mySalary = rs->Double(QStringLiteral("MySalary"));
        }

        league.Salary_Total = float(salaryTotal);
        const float spendable = league.Percent_Spend_Active * league.Budget;
        league.Salary_Owned = float(salaryTotal);
        league.Salary_Avail = spendable - league.Salary_Owned;
        league.Value_Owned = float(valueTotal);
        league.Value_Avail = spendable - league.Value_Owned;
        league.MyValue = float(myValue);
        league.MySalary = float(mySalary);

        // The factor weighs money against dollar values. Points weighed against
        // the budget mean nothing (one star's points can come within a few of
        // the whole budget and make the factor thirty), so a league whose
        // values are points has no inflation.
        const float remaining = league.Budget - league.Value_Owned;
        float factor = 1.0f;
        if (remaining > 0.01f && Values_Are_Dollars())
            factor = float(Round_Half_Up(double(league.Salary_Avail) / double(remaining), 1000.0));
        // The classic method never deflates.
        league.Inflation_Total = factor < 1.0f ? 1.0f : factor;
    });
}

void Calculate_Inflation_Improved(int64_t season)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calculate_Inflation_Improved"), [&] {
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

        // Bench (group 8) and reserve (group 9) matter only when their salaries
        // come out of the team budget.
        auto blockSize = [&](size_t budgetRow, size_t group) -> int64_t {
            if (!league.Roster_Position_Budget.at(budgetRow))
                return 0;
            const int64_t size = league.Roster_End.at(group) - league.Roster_Start.at(group) + 1;
            if (size > 0)
                for (int64_t k = 1; k <= teams; ++k)
                    (group == 8 ? openBench : openReserve).at(Team_Index(k)) = true;
            return size;
        };
        const int64_t activeSlots = league.Roster_End.at(7) - league.Roster_Start.at(0) + 1;
        const int64_t benchSlots = blockSize(11, 8);
        const int64_t reserveSlots = blockSize(12, 9);
        // A full block: as many filled slots as it has (a team without any
        // filled slot has no count at all).
        auto full = [](int64_t filled, int64_t size) { return filled > 0 && size > 0 && filled == size; };
        if (const std::optional<std::vector<Team_Figures>> rows = Query_Team_Figures()) {
            for (const Team_Figures &f : *rows) {
                if (full(f.Active, activeSlots))
                    openActive.at(Team_Index(f.Team)) = false;
                if (full(f.Bench, benchSlots))
                    openBench.at(Team_Index(f.Team)) = false;
                if (full(f.Reserve, reserveSlots))
                    openReserve.at(Team_Index(f.Team)) = false;
                if (f.Has_Salary)
                    league.Team_Salary_Active.at(Team_Index(f.Team)) = float(f.Salary);
            }
        }

        const float threshold = float(double(league.Bid_Minimum) - double(league.Bid_Increment) * 0.5);
        const double bound = Round_Half_Up(double(threshold), 1000.0);
        const std::shared_ptr<const Roster_Ledger::Rows> rows =
            season == Global_Module::Current_Year ? Roster_Ledger::Current() : nullptr;
        if (rows) {
            const std::set<int64_t> valued = Codes(Get_Value_Group());
            const std::set<int64_t> owned{1, 2, 4, 5, 6, 7, 8};
            Roster_Ledger::Sum values, mine;
            for (const auto &[id, r] : *rows) {
                if (!r.In_Season || r.Value.Null)
                    continue;
                if (r.Value.Number > bound && owned.contains(r.Keeper))
                    values.Add(r.Value);
                if (r.Value.Number > 0.0 && valued.contains(r.Keeper) && !r.Owner_Null &&
                    r.Owner == league.Target_Team)
                    mine.Add(r.Value);
            }
            league.Value_Owned = float(values.Total);
            league.MyValue = float(mine.Total);
        } else {
            const std::optional<Db::RecordSet> owned =
                Select(QStringLiteral("SELECT SUM(Value) as Value_Total FROM ") + table +
                       QStringLiteral(" INNER JOIN Rosters ON StatIndex = Player_Index WHERE Value > ") +
                       Sql_Text::Number(bound) + QStringLiteral(" AND Keeper IN (1,2,4,5,6,7,8)"));
            league.Value_Owned =
                owned && !owned->IsEmpty() ? float(owned->Double(QStringLiteral("Value_Total"))) : 0.0f;
            const std::optional<Db::RecordSet> mine = Select(
                QStringLiteral("SELECT SUM(Value) AS MyValue FROM ") + table +
                QStringLiteral(
                    " INNER JOIN Rosters ON StatIndex = Player_Index WHERE Value > 0.0 AND Keeper IN ") +
                Get_Value_Group() + QStringLiteral(" AND Owner = ") + Sql_Text::Number(league.Target_Team));
            if (mine && !mine->IsEmpty())
                league.MyValue = float(mine->Double(QStringLiteral("MyValue")));
        }

        for (int64_t k = 1; k <= teams; ++k) {
            const size_t t = Team_Index(k);
            league.Team_Avail.at(t) = league.Team_Budget.at(t) - league.Team_Salary_Active.at(t);
            league.Salary_Total = league.Salary_Total + league.Team_Salary_Active.at(t);
        }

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

        // As in the classic method, points are not weighed against money.
        const float remaining = league.Budget - league.Value_Owned;
        league.Inflation_Total =
            remaining > 0.01f && Values_Are_Dollars()
                ? float(Round_Half_Up(double(league.Salary_Avail) / double(remaining), 10000.0))
                : 1.0f;
    });
}

void Calculate_Inflation_Locked(int64_t /*season*/)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calculate_Inflation_Locked"), [&] {
        LeagueClass &league = Engine_Support::League();
        league.Inflation_Total = float(1.0 + double(league.Inflation_Lock_Rate) * 0.01);
    });
}

namespace {

// The season tables whose two partial indexes this connection has made or
// found: made again only after a file was opened, attached or detached, or
// the player database's tables changed.
struct Indexed {
    uint64_t Generation = 0;
    int64_t Schema = -1;
    QString Table;
    bool operator==(const Indexed &) const = default;
};
std::optional<Indexed> indexed;

std::optional<int64_t> Main_Schema_Version(Db::Database &db)
{
    Db::Statement st = db.Prepare(QStringLiteral("PRAGMA main.schema_version"));
    if (!st.IsValid() || !st.Step())
        return std::nullopt;
    return st.Int(0);
}

bool Make_Inflated_Indexes(Db::Database &db, const QString &table)
{
    const std::optional<int64_t> schema = Main_Schema_Version(db);
    if (schema && indexed && *indexed == Indexed{db.Generation(), *schema, table})
        return true;
    indexed.reset();
    const bool made =
        db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + table + QStringLiteral("_Inflating ON ") +
                   table + QStringLiteral("(Value) WHERE ") + Inflating_Rows) &&
        db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + table +
                   QStringLiteral("_Inflated_Stale ON ") + table + QStringLiteral("(Value) WHERE ") +
                   Stale_Rows);
    if (made)
        if (const std::optional<int64_t> after = Main_Schema_Version(db))
            indexed = Indexed{db.Generation(), *after, table};
    return made;
}

} // namespace

void Calculate_Inflated_Values(int64_t season)
{
    Core_Guard::Run(QStringLiteral("Value_Module.Calculate_Inflated_Values"), [&] {
        const float factor = Engine_Support::League().Inflation_Total;
        const QString table = Sql_Text::Season_Table(season);
        Db::Database &db = Engine_Support::DB();
        const Durability::Derived_Writes derived(db);
        // Only the rows whose inflated value changes are written, and they are
        // found through two partial indexes, not by reading the season: the
        // positive values (the factor applies to them), and the rows whose
        // value is not positive but whose inflated value differs from it
        // (normally none). After a pick that left the factor as it was,
        // nothing is written. The factor is bound, so that one prepared
        // statement serves every pick.
        const double inflation = std::round(double(factor) * 1.0e7) / 1.0e7;
        const QString rows = QStringLiteral("SELECT StatIndex FROM ") + table + QStringLiteral(" WHERE ");
        // The update is one statement. It touches nothing the rostered rows
        // are read from.
        if (!Keep_Team_Figures_Across([&] {
                return Make_Inflated_Indexes(db, table) &&
                       db.Execute(
                           QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Inflated = CASE WHEN ") +
                               Inflating_Rows +
                               QStringLiteral(" THEN (?1 * Value) ELSE Value END WHERE StatIndex IN (") +
                               rows + Inflating_Rows +
                               QStringLiteral(" AND Inflated IS NOT (?1 * Value) UNION ALL ") + rows +
                               Stale_Rows + QStringLiteral(")"),
                           {inflation});
            }))
            Messages::DB_Error(QStringLiteral("Value_Module.Calculate_Inflated_Values"));
    });
}

} // namespace Value_Module
