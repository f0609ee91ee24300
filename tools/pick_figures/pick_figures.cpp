// Prints every figure a draft moves, for each valuation and inflation method,
// over the first 80 picks of the sample league's auction: the players' values,
// inflated values and ranks, every team's budget, needs, totals and standings
// points. Two builds that print the same text compute the same draft.
//
//   pick_figures > figures.txt
//
// Picks are deterministic: the team whose turn it is buys the best free player
// of the league's pool at his inflated value, within its largest bid. Every
// 20 picks the season is revalued, and at the end every season is.
#include "sample_league.h"

#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/budget.h"
#include "engine/draft_module.h"
#include "engine/inflation.h"
#include "engine/league_totals.h"
#include "engine/sql_filters.h"
#include "engine/standings.h"
#include "engine/value_module.h"

#include <QtCore/QCoreApplication>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int Picks = 80;

// Follows the global pointer anew on each call, so the database must be open before the first
// query.
Db::Database &Db()
{
    return *Variables_Module::BasketballDB;
}

void Print_Season(int64_t year)
{
    const QString table = Sql_Text::Season_Table(year);
    // The explicit order keeps the text independent of how rows are stored. The numbers read below
    // are positions in this column list, so change both together.
    Db::RecordSet rows =
        Db().Query(QStringLiteral("SELECT StatIndex, Value, Inflated, RANK, RAW, POINTS, VBD, "
                                  "MyFlag FROM ") +
                   table + QStringLiteral(" ORDER BY StatIndex"));
    std::printf("season %lld: %d rows\n", static_cast<long long>(year), rows.RowCount());
    // Seventeen significant digits tell any two doubles apart, so even a difference in the last
    // bit shows up in the text.
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        std::printf("  %lld %.17g %.17g %lld %.17g %.17g %.17g %lld\n", static_cast<long long>(rows.Int(0)),
                    rows.Double(1), rows.Double(2), static_cast<long long>(rows.Int(3)), rows.Double(4),
                    rows.Double(5), rows.Double(6), static_cast<long long>(rows.Int(7)));
}

// Teams count from 1 and entry 0 is skipped, so the array needs at least teams + 1 entries; at()
// throws if it is shorter. Whole numbers and fractions are told apart at compile time.
template <typename T, size_t N>
void Print_Teams(const char *name, const std::array<T, N> &figures, int64_t teams)
{
    std::printf("  %s", name);
    for (int64_t t = 1; t <= teams; ++t) {
        if constexpr (std::is_integral_v<T>)
            std::printf(" %lld", static_cast<long long>(figures.at(size_t(t))));
        else
            std::printf(" %.9g", double(figures.at(size_t(t))));
    }
    std::printf("\n");
}

void Print_League(const char *when)
{
    const LeagueClass &l = *Global_Module::League_Info;
    std::printf(" %s: inflation %.9g salary total %.9g owned %.9g avail %.9g value owned %.9g avail %.9g "
                "mine %.9g %.9g\n",
                when, double(l.Inflation_Total), double(l.Salary_Total), double(l.Salary_Owned),
                double(l.Salary_Avail), double(l.Value_Owned), double(l.Value_Avail), double(l.MyValue),
                double(l.MySalary));
    const int64_t n = l.Number_Teams;
    Print_Teams("slots", l.Team_Slots, n);
    Print_Teams("active", l.Team_Active, n);
    Print_Teams("bench", l.Team_Bench, n);
    Print_Teams("reserve", l.Team_Reserve, n);
    Print_Teams("spent", l.Team_Spent, n);
    Print_Teams("avail", l.Team_Avail, n);
    Print_Teams("avg", l.Team_AVG, n);
    Print_Teams("max", l.Team_Max, n);
    Print_Teams("value", l.Team_Value, n);
    Print_Teams("profit", l.Team_Profit, n);
    Print_Teams("etv", l.Team_ETV, n);
    Print_Teams("fpts", l.Team_FPTS, n);
    Print_Teams("salary_active", l.Team_Salary_Active, n);
    Print_Teams("value_active", l.Team_Value_Active, n);
}

// Rows count from 1 but columns from 0 up to and including the last, so 17 columns print 18
// figures.
void Print_Matrix(const char *name, const SingleMatrix &m, int64_t teams, int64_t columns)
{
    for (int64_t t = 1; t <= teams; ++t) {
        std::printf("  %s %lld:", name, static_cast<long long>(t));
        for (int64_t c = 0; c <= columns; ++c)
            std::printf(" %.9g", double(m.At(t, c)));
        std::printf("\n");
    }
}

// The refresh of the draft screen after a pick, each figure printed.
void Refresh(int64_t season)
{
    const LeagueClass &league = *Global_Module::League_Info;
    // Keep this order: the inflation is worked out before the inflated values, and both before the
    // budget. The league is printed after the budget step and again after the needs step, so a
    // difference can be traced to one of them.
    Value_Module::Calculate_Inflation(season);
    Value_Module::Calculate_Inflated_Values(season);
    Value_Module::Get_Budget_Info();
    Print_League("budget");
    Value_Module::Get_Draft_Needs_Info();
    Print_League("needs");
    Value_Module::Team_Stats.Resize(league.Number_Teams, 17);
    Value_Module::Get_League_Totals();
    Print_Matrix("totals", Value_Module::Team_Stats, league.Number_Teams, 17);
    Value_Module::Points.Resize(league.Number_Teams, 35);
    Value_Module::Calc_Roto_Standings();
    Print_Matrix("points", Value_Module::Points, league.Number_Teams, 35);
    std::printf("  order");
    for (int64_t t = 1; t <= league.Number_Teams; ++t)
        std::printf(" %lld", static_cast<long long>(Variables_Module::e.at(size_t(t))));
    std::printf("\n");
}

// Makes one pick and returns false when a query fails, no open roster row is left, no player is
// free or the draft call fails.
bool Pick(int64_t season, int number)
{
    // A roster row with player 0 is an open pick, and the lowest Overall among them is next.
    const Db::RecordSet turn = Db().Query(
        QStringLiteral("SELECT Owner FROM Rosters WHERE Player_Index = 0 ORDER BY Overall ASC LIMIT 1"));
    const QString table = Sql_Text::Season_Table(season);
    // Ranks by Value, although the price comes from Inflated. StatIndex breaks ties, without which
    // equal values could give a different player from run to run. The roster subquery must yield
    // no nulls, because NOT IN then matches nothing.
    const Db::RecordSet best =
        Db().Query(QStringLiteral("SELECT PlayerIndex, Position, Inflated FROM Players INNER JOIN ") + table +
                   QStringLiteral(" ON Players.PlayerIndex = ") + table +
                   QStringLiteral(".StatIndex WHERE (") + Global_Module::Filter_NBA_Team(37, season) +
                   QStringLiteral(") AND PlayerIndex NOT IN (SELECT Player_Index FROM Rosters) "
                                  "ORDER BY Value DESC, StatIndex LIMIT 1"));
    if (Db().Error() || turn.IsEmpty() || best.IsEmpty())
        return false;
    LeagueClass &league = *Global_Module::League_Info;
    const int64_t team = turn.Int(0);
    const int64_t player = best.Int(0);
    const QString position = best.Text(1);
    const double largest = double(league.Team_Max.at(size_t(team)));
    // Rounds the inflated value, caps it at the team's largest bid, then raises it to the minimum.
    // With a minimum of 1 and a cap of 20, 23.6 becomes 24 and then 20, while -3.2 becomes 1. The
    // minimum is applied last, so it wins over a smaller cap.
    const float salary =
        float(std::max(double(league.Bid_Minimum), std::min(std::round(best.Double(2)), largest)));
    league.Selected_Team = team;
    league.Selected_Index = player;
    league.Selected_Position = position;
    league.Selected_Salary = salary;
    const int64_t slot = Draft_Module::Find_Roster_Slot(position, team, player);
    // Printed before the player is drafted, so a failing pick still shows its figures.
    std::printf("pick %d: player %lld team %lld slot %lld salary %.9g\n", number,
                static_cast<long long>(player), static_cast<long long>(team), static_cast<long long>(slot),
                double(salary));
    return Succeeded(Draft_Module::Draft_Player(
        {.Player = player, .Team = team, .Salary = salary, .Slot = slot, .Overall = 0}));
}

// False when the league could not be opened or a pick failed.
bool Run(int64_t valuation, int64_t inflation)
{
    // Opened anew for each combination of methods and held until Run returns, so keep it in scope
    // for all the work below.
    Bench::Sample_League files;
    const QString failure = files.Open();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return false;
    }
    LeagueClass &league = *Global_Module::League_Info;
    const int64_t season = Global_Module::Current_Year;
    // Both methods are set before the first valuation, so that the whole run uses them.
    league.Valuation_Method = valuation;
    league.Inflation_Method = inflation;
    std::printf("== valuation %lld inflation %lld\n", static_cast<long long>(valuation),
                static_cast<long long>(inflation));
    Value_Module::Calculate_Player_Values(season);
    league.Initializing = false;
    Print_Season(season);
    Refresh(season);
    for (int p = 1; p <= Picks; ++p) {
        if (!Pick(season, p)) {
            std::printf("pick %d failed\n", p);
            return false;
        }
        Refresh(season);
        // After picks 20, 40, 60 and 80 the figures are printed twice, first with the old values
        // and then with the new ones. The season print below comes last and so shows the new
        // values.
        if (p % 20 == 0) {
            Value_Module::Calculate_Player_Values(season);
            Refresh(season);
        }
        if (p % 10 == 0)
            Print_Season(season);
    }
    // Five seasons, the current one included: for 2024 these would be 2020 to 2024. A failed pick
    // returns earlier and skips them.
    for (int64_t year = season - 4; year <= season; ++year) {
        Value_Module::Calculate_Player_Values(year);
        Print_Season(year);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QUELLIX_NO_KEYRING", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    Bench::Counting_Messages messages;
    // Declared after the message object, so it is destroyed first and the registration never
    // outlives what it refers to.
    Ports::Registration<Messages::Service> installed(messages);
    bool ok = true;
    // Six valuations by four inflations make 24 runs. Run stands on the left of the && so that it
    // is still called after an earlier failure; the other way round the first failure would skip
    // the rest.
    for (const int64_t valuation : {0, 1, 5, 6, 7, 8})
        for (const int64_t inflation : {0, 1, 2, 3})
            ok = Run(valuation, inflation) && ok;
    std::printf("messages shown: %d\n", messages.Count);
    // One failed run is enough for exit code 1, even though the others have printed their figures.
    return ok ? 0 : 1;
}
