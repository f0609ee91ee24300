/*
 * Sums roster salaries and values and counts filled slots per team, either with one grouped SQL
 * statement per figure or in a single pass that fills a whole Team_Figures at once. Salaries and
 * values pick their roster statuses by the league's bench and reserve flags: the SQL splices the
 * parenthesised lists in as text, the single pass turns the same lists into sets through Codes.
 * That pass runs over the rows the roster ledger holds, or over a plain SELECT when the ledger
 * gives none. Count_Row does the adding in both cases, so its conditions must stay in step with
 * those of the grouped queries.
 */
#include "engine/roster_money.h"

#include "app/outcome.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "engine/roster_ledger.h"
#include "data/league_class.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace Value_Module {

using namespace Money_Support;

// The list is built as text because it goes straight behind "Keeper IN" in a statement. With the
// flag at 11 set and the one at 12 clear it reads (1,2,5,6,8). The order of the codes has no
// meaning, neither to IN nor to Codes.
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

// Status 6 hangs on the bench flag here, while the salary list holds it in any case, and status 4
// is in this list alone. Both flags clear give (1,2,4,8), both set give (1,2,4,8,5,6,7). The flags
// are the totals flags, not the budget ones, so a player's value can count while his salary does
// not.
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
    // The inner join drops a roster row whose Player_Index has no row in Players. Both bounds
    // belong to the range.
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        return Select(
            QStringLiteral("SELECT Owner as MyOwner, Count(*) as Slot_Total FROM Players INNER JOIN "
                           "Rosters ON Players.PlayerIndex = Rosters.Player_Index WHERE Keeper ") +
            inWord + QStringLiteral(" (1,2,4,5,6,7,8) AND Slot >= ") + Sql_Text::Number(first) +
            QStringLiteral(" AND Slot <= ") + Sql_Text::Number(last) + QStringLiteral(" GROUP BY Owner"));
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.") + routine, work, std::nullopt);
}

// Groups one season's table, named from `stem` and the current year, by roster owner. The inner
// join leaves out a rostered player without a row in that table, so his salary is missing here but
// counts in Query_Team_Salary.
std::optional<Db::RecordSet> Season_Sum(const QString &routine, const QString &sum, const QString &stem,
                                        bool salaryGroup)
{
    const auto work = [&]() -> std::optional<Db::RecordSet> {
        const QString table = Sql_Text::Season_Table(stem, Global_Module::Current_Year);
        // The list is fetched inside the guarded work because Get_Value_Group has no handler of
        // its own.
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

// Runs the same statement as Query_Active_Slots apart from the case of the IN keyword; the
// caller's bounds alone make it a reserve count.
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

// Cuts off the first and last character, taken to be the parentheses, and reads what stands
// between the commas: "(1,2,6,8)" gives 1, 2, 6 and 8. An empty list gives an empty set, and a
// piece that is no number turns into 0, the unfrozen status.
std::set<int64_t> Codes(const QString &group)
{
    std::set<int64_t> codes;
    const QString inner = group.mid(1, group.size() - 2);
    for (const QString &code : inner.split(QLatin1Char(','), Qt::SkipEmptyParts))
        codes.insert(code.trimmed().toLongLong());
    return codes;
}

namespace {

// What the team figures are grouped by: the status groups and the bounds of
// the active, bench and reserve slots.
struct Figures_Groups {
    std::set<int64_t> Salaried;
    std::set<int64_t> Valued;
    // Pairs of first and last slot: entries 0 and 1 for active, 2 and 3 for bench, 4 and 5 for
    // reserve. Count_Row finds a pair by this order.
    std::array<int64_t, 6> Bounds{};
};

Figures_Groups Current_Groups()
{
    const LeagueClass &league = Engine_Support::League();
    return {Codes(Get_Salary_Group()),
            Codes(Get_Value_Group()),
            {league.Roster_Start.at(0), league.Roster_End.at(7), league.Roster_Start.at(8),
             league.Roster_End.at(8), league.Roster_Start.at(9), league.Roster_End.at(9)}};
}

// Every status of the lists above and of the slot counts: 1, 2, 4 to 8.
const std::set<int64_t> Filling{1, 2, 4, 5, 6, 7, 8};

// Adds one rostered row to its team, as the separate queries would count it.
void Count_Row(const Figures_Groups &g, std::map<int64_t, Team_Figures> &teams, int64_t owner, int64_t keeper,
               int64_t slot, double salary, bool player, bool inSeason, double value)
{
    // Active: groups 0 to 7; bench: group 8; reserve: group 9.
    auto within = [&](size_t block) {
        // Block 1 reads entries 2 and 3. A group without slots ends one below its start, say 30
        // and 29, and no slot passes both tests.
        return slot >= g.Bounds.at(2 * block) && slot <= g.Bounds.at(2 * block + 1);
    };
    // Indexing creates the team at its first row, so it gets an element even when that row adds to
    // no figure.
    Team_Figures &t = teams[owner];
    t.Team = owner;
    // Roster_Salary takes the row as it is, like Query_Team_Salary; Salary also needs the season
    // row that the join of Query_All_Salary asks for. The Has_ flags keep a sum of 0 apart from a
    // team with no matching row.
    if (g.Salaried.contains(keeper)) {
        t.Has_Roster_Salary = true;
        t.Roster_Salary += salary;
        if (inSeason) {
            t.Has_Salary = true;
            t.Salary += salary;
        }
    }
    if (inSeason && g.Valued.contains(keeper)) {
        t.Has_Value = true;
        t.Value += value;
    }
    // `player` stands in for the inner join on Players in Slot_Count.
    if (player && Filling.contains(keeper)) {
        t.Active += within(0) ? 1 : 0;
        t.Bench += within(1) ? 1 : 0;
        t.Reserve += within(2) ? 1 : 0;
    }
}

std::vector<Team_Figures> In_Team_Order(const std::map<int64_t, Team_Figures> &teams)
{
    std::vector<Team_Figures> figures;
    figures.reserve(teams.size());
    // The map is sorted by its key, so the teams come out in ascending owner number.
    for (const auto &[owner, t] : teams)
        figures.push_back(t);
    return figures;
}

// The figures straight from SQL, for rows the roster ledger cannot hold.
std::optional<std::vector<Team_Figures>> Read_Team_Figures(Db::Database &db, const Figures_Groups &g)
{
    // The rostered rows read once, in the order the separate queries sum them,
    // and added up here: no grouping or per-figure conditions in SQL.
    Db::Statement st = db.Prepare(
        QStringLiteral("SELECT R.Owner, R.Keeper, R.Slot, R.Salary, P.PlayerIndex IS NOT NULL, "
                       "S.StatIndex IS NOT NULL, S.Value FROM Rosters AS R LEFT JOIN Players AS P ON "
                       "P.PlayerIndex = R.Player_Index LEFT JOIN ") +
        Sql_Text::Season_Table(Global_Module::Current_Year) +
        QStringLiteral(" AS S ON S.StatIndex = R.Player_Index WHERE R.Keeper IN (1,2,4,5,6,7,8)"));
    if (!st.IsValid())
        return std::nullopt;
    std::map<int64_t, Team_Figures> teams;
    while (st.Step())
        Count_Row(g, teams, st.Int(0), st.Int(1), st.Int(2), st.Double(3), st.Int(4) != 0, st.Int(5) != 0,
                  st.Double(6));
    // The loop ends after the last row and on an error alike; without this test the partial sums
    // of a broken read would pass as figures.
    if (db.Error())
        return std::nullopt;
    return In_Team_Order(teams);
}

} // namespace

std::optional<std::vector<Team_Figures>> Query_Team_Figures()
{
    // A pick refreshes the inflation, the budgets and the needs one after
    // the other, each from these figures: they come from the rostered rows
    // the ledger keeps, which a pick changes by one row.
    Db::Database &db = Engine_Support::DB();
    // Built anew on each call, so a changed flag or slot count shows in the next figures even when
    // the ledger's rows are the same.
    const Figures_Groups groups = Current_Groups();
    if (const std::shared_ptr<const Roster_Ledger::Rows> rows = Roster_Ledger::Current()) {
        std::map<int64_t, Team_Figures> teams;
        for (const auto &[id, r] : *rows)
            Count_Row(groups, teams, r.Owner, r.Keeper, r.Slot, r.Salary.Number, r.Player, r.In_Season,
                      r.Value.Number);
        return In_Team_Order(teams);
    }
    // An error left by earlier work would otherwise be taken for a failure of the read below,
    // which tests the flag after its last row.
    db.ClearError();
    return Read_Team_Figures(db, groups);
}

bool Keep_Team_Figures_Across(const std::function<bool()> &write)
{
    return Roster_Ledger::Quiet_Write(Sql_Text::Season_Table(Global_Module::Current_Year), write);
}

} // namespace Value_Module
