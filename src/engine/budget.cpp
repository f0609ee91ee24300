/*
 * Works out what each team has spent, has left and can still bid, and keeps the results in the
 * league's per-team arrays. Get_Budget_Info and Get_Draft_Needs_Info take the same path: they
 * clear the arrays, let For_Each_Team copy in the queried figures, then derive the rest in a
 * second loop that ends in Spread_Money. They share the spent, available, slot, average and
 * maximum arrays, so those hold the figures of whichever ran last.
 */
#include "engine/budget.h"
#include "data/league_class.h"

#include "app/outcome.h"
#include "app/message_service.h"
#include "data/db/sql_text.h"
#include "engine/calculations.h"
#include "engine/engine_support.h"
#include "engine/money_support.h"
#include "engine/roster_money.h"

#include <array>
#include <type_traits>

namespace Value_Module {

using namespace Money_Support;

namespace {

// Hands every team's figures of the one grouped pass to store(team index,
// figures), after storing its filled bench (8) and reserve (9) slots when
// that block's salaries count against the budget. A failed pass stores nothing.
template <typename Store> void For_Each_Team(LeagueClass &league, Store store)
{
    const std::optional<std::vector<Team_Figures>> teams = Query_Team_Figures();
    if (!teams)
        return;
    for (const Team_Figures &f : *teams) {
        // A team without salary, value or players is skipped, so its entries stay as the caller
        // cleared them.
        if (!f.Has_Salary && !f.Has_Value && !f.Has_Roster_Salary && f.Active == 0 && f.Bench == 0 &&
            f.Reserve == 0)
            continue;
        const size_t t = Team_Index(f.Team);
        // The callback runs before this team's bench and reserve counts are written, so it must
        // not rely on them.
        store(t, f);
        // Counts are written only when above 0. The caller has to clear both arrays first, or a
        // bench that has become empty would keep its old count.
        if (league.Roster_Position_Budget.at(11) && f.Bench > 0)
            league.Team_Bench.at(t) = f.Bench;
        if (league.Roster_Position_Budget.at(12) && f.Reserve > 0)
            league.Team_Reserve.at(t) = f.Reserve;
    }
}

// Average money per open spot and the largest bid that still leaves the
// minimum bid for every other open spot; both 0 for a team with no open spot.
void Spread_Money(LeagueClass &league, size_t t, int64_t needed)
{
    // Team_Slots and Team_Avail must be final by now. With 13 players needed, 8 slots filled, 50
    // left and a minimum bid of 1, there are 5 open spots: the average is 10 and the largest bid
    // is 50 - 4 = 46. A team with 2 left and 5 open spots gets a negative maximum of -2.
    const int64_t open = needed - league.Team_Slots.at(t);
    league.Team_AVG.at(t) = open > 0 ? float(double(league.Team_Avail.at(t)) / double(open)) : 0.0f;
    league.Team_Max.at(t) =
        open > 0 ? float(double(league.Team_Avail.at(t)) - double(league.Bid_Minimum) * double(open - 1))
                 : 0.0f;
}

} // namespace

int64_t Number_Players_Needed()
{
    const auto work = [&]() -> int64_t {
        const LeagueClass &league = Engine_Support::League();
        int64_t needed = league.Roster_Size_Active;
        // Flags 11 and 12 are the ones For_Each_Team tests, so places needed and slots filled
        // cover the same blocks. An active roster of 10 with 3 counted bench places gives 13;
        // uncounted reserves add nothing.
        if (league.Roster_Position_Budget.at(11))
            needed += league.Bench_Team;
        if (league.Roster_Position_Budget.at(12))
            needed += league.Reserves_Team;
        return needed;
    };
    return Core_Guard::Run(QStringLiteral("Value_Module.Number_Players_Needed"), work, 0);
}

void Get_Budget_Info()
{
    Core_Guard::Run(QStringLiteral("Value_Module.Get_Budget_Info"), [&] {
        LeagueClass &league = Engine_Support::League();
        const int64_t needed = Number_Players_Needed();
        const int64_t teams = league.Number_Teams;
        // Clearing comes first because the pass below stores only figures that are present. If the
        // query fails, a team ends up with nothing spent and its whole budget available.
        for (int64_t i = 1; i <= teams; ++i) {
            const size_t t = Team_Index(i);
            league.Team_Spent.at(t) = 0.0f;
            league.Team_Avail.at(t) = 0.0f;
            league.Team_ETV.at(t) = 0.0f;
            league.Team_Profit.at(t) = 0.0f;
            league.Team_Max.at(t) = 0.0f;
            league.Team_AVG.at(t) = 0.0f;
            league.Team_Value.at(t) = 0.0f;
            league.Team_Slots.at(t) = 0;
            league.Team_Active.at(t) = 0;
            league.Team_Bench.at(t) = 0;
            league.Team_Reserve.at(t) = 0;
            league.Team_Salary_Active.at(t) = 0.0f;
            league.Team_Value_Active.at(t) = 0.0f;
        }

        For_Each_Team(league, [&](size_t t, const Team_Figures &f) {
            if (f.Has_Salary)
                league.Team_Salary_Active.at(t) = float(f.Salary);
            if (f.Has_Value)
                league.Team_Value_Active.at(t) = float(f.Value);
            if (f.Active > 0)
                league.Team_Active.at(t) = f.Active;
        });

        // The derived figures wait for the pass to finish, because they are also needed for teams
        // that it skipped.
        for (int64_t i = 1; i <= teams; ++i) {
            const size_t t = Team_Index(i);
            league.Team_Slots.at(t) =
                league.Team_Active.at(t) + league.Team_Bench.at(t) + league.Team_Reserve.at(t);
            league.Team_Value.at(t) = league.Team_Value_Active.at(t);
            league.Team_Spent.at(t) = league.Team_Salary_Active.at(t);
            // Team_Spent has to be set before this line and the profit below. A budget of 260 with
            // 200 spent leaves 60, and a value of 230 for that money is a profit of 30.
            league.Team_Avail.at(t) = league.Team_Budget.at(t) - league.Team_Spent.at(t);
            league.Team_Profit.at(t) = league.Team_Value.at(t) - league.Team_Spent.at(t);
            // The budget enters as the share meant for active players, Percent_Spend_Active times
            // the team's whole budget.
            league.Team_ETV.at(t) = Calculations::Calculate_ETV(
                league.Team_Salary_Active.at(t), league.Team_Value_Active.at(t),
                league.Percent_Spend_Active * league.Team_Budget.at(t), league.Inflation_Total);
            Spread_Money(league, t, needed);
        }
    });
}

// Unlike Get_Budget_Info, this takes the spent money from the roster salary. It leaves the value,
// profit, ETV and active arrays alone, so those keep their earlier contents.
void Get_Draft_Needs_Info()
{
    Core_Guard::Run(QStringLiteral("Value_Module.Get_Draft_Needs_Info"), [&] {
        LeagueClass &league = Engine_Support::League();
        const int64_t needed = Number_Players_Needed();
        const int64_t teams = league.Number_Teams;
        for (int64_t i = 1; i <= teams; ++i) {
            const size_t t = Team_Index(i);
            league.Team_Slots.at(t) = 0;
            league.Team_Bench.at(t) = 0;
            league.Team_Reserve.at(t) = 0;
            league.Team_Spent.at(t) = 0.0f;
        }

        For_Each_Team(league, [&](size_t t, const Team_Figures &f) {
            if (f.Has_Roster_Salary)
                league.Team_Spent.at(t) = float(f.Roster_Salary);
            // Team_Slots holds just the active count for now; the loop below adds the bench and
            // reserve to it.
            if (f.Active > 0)
                league.Team_Slots.at(t) = f.Active;
        });

        for (int64_t i = 1; i <= teams; ++i) {
            const size_t t = Team_Index(i);
            league.Team_Avail.at(t) = league.Team_Budget.at(t) - league.Team_Spent.at(t);
            // The sum is built on the slot's own earlier value, so it may run once per clearing: 8
            // active, 2 bench and 1 reserve make 11, and a second run would make 14.
            league.Team_Slots.at(t) =
                league.Team_Slots.at(t) + league.Team_Bench.at(t) + league.Team_Reserve.at(t);
            Spread_Money(league, t, needed);
        }
    });
}

} // namespace Value_Module
