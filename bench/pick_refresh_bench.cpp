// The refresh that follows one pick in an auction: write the pick, then the
// inflation factor, the inflated values, every team's budget and needs
// figures, the league totals and the projected standings, over a whole
// 156-pick auction (12 teams of 13 spots). The league is synthetic but of
// realistic size: 550 players with a season of statistics and values.
// Counters: the median, 90th percentile and largest time of one pick, and
// the mean time of each step per pick.
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "engine/budget.h"
#include "engine/inflation.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/value_module.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int Teams = 12;
constexpr int Spots = 13; // 10 active, 3 bench
constexpr int Picks = Teams * Spots;
constexpr int Players = 550;
constexpr float Team_Budget = 200.0f;
constexpr size_t Step_Count = 7;
const char *const Step_Names[Step_Count] = {"draft_ms", "inflation_ms", "inflated_ms", "budget_ms",
                                            "needs_ms", "totals_ms",    "standings_ms"};

class CountingMessages final : public Messages::Service {
public:
    void Show(const QString &, const QString &, Messages::Icon) override { ++Count; }
    int64_t Ask(const Messages::Question &) override { return Messages::AnswerCancel; }
    int Count = 0;
};

QVariant V(int64_t x)
{
    return QVariant(qlonglong(x));
}

struct Pick {
    int64_t player, owner, slot;
    double salary;
};

class SyntheticLeague {
public:
    SyntheticLeague()
    {
        Global_Module::Current_Year = 2021;
        Global_Module::g_League_String =
            QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "
                           "18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30");
        Build_Player_Database();
        Build_League_File();
        Set_Shared_Objects();
        Plan_Auction();
    }
    ~SyntheticLeague()
    {
        Variables_Module::BasketballDB.reset();
        Global_Module::League_Info.reset();
        Variables_Module::Program_Settings.reset();
        Value_Module::BCAT.reset();
    }

    void Clear_Rosters()
    {
        Db().Execute(QStringLiteral("UPDATE Rosters SET Player_Index = 0, Slot = 0, Keeper = 0, Salary = 0, "
                                    "Inflation = 0"));
        Global_Module::League_Info->Inflation_Total = 1.0f;
    }

    // Everything the program does after one purchase. Adds each step's time
    // to `steps` (milliseconds).
    void Refresh_After(int pick, std::array<double, Step_Count> &steps)
    {
        const Pick &p = plan_[size_t(pick)];
        LeagueClass &league = *Global_Module::League_Info;
        auto last = std::chrono::steady_clock::now();
        auto lap = [&](size_t step) {
            const auto now = std::chrono::steady_clock::now();
            steps[step] += std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
        };
        {
            Db::Transaction transaction(Db());
            Db().Execute(
                QStringLiteral("UPDATE Rosters SET Player_Index = ?, Slot = ?, Keeper = 2, Salary = ?, "
                               "Inflation = ? WHERE Overall = ?"),
                {V(p.player), V(p.slot), p.salary, double(league.Inflation_Total) * 100.0 - 100.0,
                 V(pick + 1)});
            transaction.Commit();
        }
        lap(0);
        Value_Module::Calculate_Inflation(Global_Module::Current_Year);
        lap(1);
        Value_Module::Calculate_Inflated_Values(Global_Module::Current_Year);
        lap(2);
        Value_Module::Get_Budget_Info();
        lap(3);
        Value_Module::Get_Draft_Needs_Info();
        lap(4);
        Value_Module::Team_Stats.Resize(league.Number_Teams, 17);
        Value_Module::Get_League_Totals();
        lap(5);
        Value_Module::Points.Resize(league.Number_Teams, 35);
        Value_Module::Calc_Roto_Standings();
        lap(6);
    }

private:
    Db::Database &Db() { return *Variables_Module::BasketballDB; }

    void Build_Player_Database()
    {
        auto db = std::make_unique<Db::Database>();
        db->Open(dir_.filePath(QStringLiteral("players.rsd")), Db::Database::Mode::ReadWriteCreate);
        db->Execute(QStringLiteral("CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT, "
                                   "Position TEXT, Status INTEGER, NBA2021 INTEGER, LP INTEGER, News TEXT)"));
        db->Execute(QStringLiteral(
            "CREATE TABLE bstats2021 (StatIndex INTEGER PRIMARY KEY, Value REAL, Points REAL, Inflated REAL, "
            "GP INTEGER, MINUTES INTEGER, FGA INTEGER, FGM INTEGER, FTA INTEGER, FTM INTEGER, TPA INTEGER, "
            "TPM INTEGER, REB INTEGER, DRB INTEGER, ORB INTEGER, AST INTEGER, STL INTEGER, BLK INTEGER, "
            "TRN INTEGER, PF INTEGER, PTS INTEGER, MPG REAL, FGP REAL, FTP REAL, TPP REAL, RPG REAL, PPG "
            "REAL, "
            "APG REAL, SPG REAL, BPG REAL, TPG REAL, FPG REAL)"));
        std::mt19937 random(2021);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        Db::Transaction transaction(*db);
        for (int rank = 0; rank < Players; ++rank) {
            const int64_t index = 1000 + (rank * 7919) % 5000; // scattered keys
            const double quality = std::exp(-rank / 120.0);
            const int64_t gp = 20 + int64_t(unit(random) * 62);
            const int64_t minutes = int64_t(gp * (12 + 24 * quality));
            const int64_t fga = int64_t(minutes * (0.25 + 0.25 * quality));
            const int64_t fgm = int64_t(fga * (0.40 + 0.12 * unit(random)));
            const int64_t fta = int64_t(fga * 0.3 * unit(random));
            const int64_t ftm = int64_t(fta * (0.6 + 0.3 * unit(random)));
            const int64_t tpa = int64_t(fga * 0.4 * unit(random));
            const int64_t tpm = int64_t(tpa * (0.3 + 0.1 * unit(random)));
            const int64_t reb = int64_t(minutes * (0.1 + 0.2 * unit(random)));
            const int64_t ast = int64_t(minutes * (0.05 + 0.15 * unit(random)));
            const int64_t stl = int64_t(minutes * 0.03 * unit(random));
            const int64_t blk = int64_t(minutes * 0.03 * unit(random));
            const int64_t trn = int64_t(minutes * 0.06 * unit(random));
            const int64_t pts = 2 * fgm + tpm + ftm;
            const double value = 62.0 * std::exp(-rank / 40.0) - 1.0 + unit(random);
            db->Execute(QStringLiteral("INSERT INTO Players VALUES (?, ?, 'SF', ?, ?, 0, '')"),
                        {V(index), QStringLiteral("Player %1").arg(index), V(rank % 40 == 7 ? 4 : 0),
                         V(1 + rank % 30)});
            db->Execute(
                QStringLiteral("INSERT INTO bstats2021 VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {V(index),
                 value,
                 pts + reb * 1.2 + ast * 1.5,
                 V(gp),
                 V(minutes),
                 V(fga),
                 V(fgm),
                 V(fta),
                 V(ftm),
                 V(tpa),
                 V(tpm),
                 V(reb),
                 V(reb * 3 / 4),
                 V(reb / 4),
                 V(ast),
                 V(stl),
                 V(blk),
                 V(trn),
                 V(gp * 2),
                 V(pts),
                 double(minutes) / gp,
                 100.0 * fgm / std::max<int64_t>(fga, 1),
                 100.0 * ftm / std::max<int64_t>(fta, 1),
                 100.0 * tpm / std::max<int64_t>(tpa, 1),
                 double(reb) / gp,
                 double(pts) / gp,
                 double(ast) / gp,
                 double(stl) / gp,
                 double(blk) / gp,
                 double(trn) / gp,
                 0.0});
            ranked_.push_back({index, value});
        }
        transaction.Commit();
        Variables_Module::BasketballDB = std::move(db);
    }

    void Build_League_File()
    {
        {
            Db::Database league;
            league.Open(dir_.filePath(QStringLiteral("league.rsd")), Db::Database::Mode::ReadWriteCreate);
            league.Execute(QStringLiteral(
                "CREATE TABLE Rosters (Overall INTEGER, Round INTEGER, Pick INTEGER, Owner INTEGER, "
                "Owner_Trade INTEGER, Player_Index INTEGER DEFAULT 0, Slot INTEGER DEFAULT 0, Keeper INTEGER "
                "DEFAULT 0, Salary REAL DEFAULT 0, Contract INTEGER DEFAULT 1, ActualValue REAL DEFAULT 0, "
                "Inflation REAL DEFAULT 0, Skip INTEGER DEFAULT 0)"));
            Db::Transaction transaction(league);
            for (int k = 0; k < Picks; ++k) {
                const int owner = 1 + k % Teams;
                league.Execute(
                    QStringLiteral("INSERT INTO Rosters (Overall, Round, Pick, Owner, Owner_Trade) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {V(k + 1), V(1 + k / Teams), V(1 + k % Teams), V(owner), V(owner)});
            }
            transaction.Commit();
        }
        Variables_Module::BasketballDB->Attach(dir_.filePath(QStringLiteral("league.rsd")),
                                               QStringLiteral("LeagueDB"));
    }

    static void Set_Shared_Objects()
    {
        Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
        auto info = std::make_unique<LeagueClass>();
        info->Number_Teams = Teams;
        info->Target_Team = 1;
        for (int t = 1; t <= Teams; ++t)
            info->Team_Budget[size_t(t)] = Team_Budget;
        info->Roster_Size_Active = 10;
        info->Bench_Team = 3;
        info->Reserves_Team = 0;
        info->Roster_Position_Budget[11] = true;
        info->Roster_Position_Totals[11] = true;
        // Slot groups 0 to 7 over the active slots 7 to 16, bench 17 to 19, no reserve.
        const int64_t starts[12] = {7, 8, 10, 11, 13, 14, 15, 16, 17, 20, 20, 20};
        const int64_t ends[12] = {8, 10, 11, 13, 14, 15, 16, 16, 19, 19, 19, 19};
        for (size_t g = 0; g < 12; ++g) {
            info->Roster_Start[g] = starts[g];
            info->Roster_End[g] = ends[g];
        }
        info->Number_Active_Stat_Categories = 9;
        Global_Module::League_Info = std::move(info);
        Global_Module::League_Info->Calc_League_Budget();

        auto bcat = std::make_unique<ValueParamClass>();
        const struct {
            const char *numer, *denom;
            int64_t type, direction;
        } categories[] = {{"FGM", "FGA", 2, 1}, {"FTM", "FTA", 2, 1}, {"TPM", "", 1, 1},
                          {"PTS", "", 1, 1},    {"REB", "", 1, 1},    {"AST", "", 1, 1},
                          {"STL", "", 1, 1},    {"BLK", "", 1, 1},    {"TRN", "", 1, 2}};
        for (size_t c = 1; c <= 9; ++c) {
            bcat->Numer[c] = QString::fromLatin1(categories[c - 1].numer);
            bcat->Denom[c] = QString::fromLatin1(categories[c - 1].denom);
            bcat->Type[c] = categories[c - 1].type;
            bcat->Direction[c] = categories[c - 1].direction;
            bcat->Scoring[c] = 1.0;
        }
        Value_Module::BCAT = std::move(bcat);
    }

    // Picks go round by round; each team buys the best player left, paying a
    // little more or less than his value, never under the minimum bid.
    void Plan_Auction()
    {
        std::sort(ranked_.begin(), ranked_.end(), [](auto &a, auto &b) { return a.second > b.second; });
        std::mt19937 random(156);
        std::uniform_real_distribution<double> markup(0.8, 1.3);
        for (int k = 0; k < Picks; ++k) {
            const double price = std::max(1.0, std::round(ranked_[size_t(k)].second * markup(random)));
            plan_.push_back({ranked_[size_t(k)].first, 1 + k % Teams, 7 + k / Teams, price});
        }
    }

    QTemporaryDir dir_;
    std::vector<std::pair<int64_t, double>> ranked_;
    std::vector<Pick> plan_;
};

double Percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, size_t(share * double(times.size())))];
}

// Argument: the league's inflation method (0 classic, 1 improved classic).
void BM_PickRefresh(benchmark::State &state)
{
    CountingMessages messages;
    Messages::Install(&messages);
    {
        SyntheticLeague league;
        Global_Module::League_Info->Inflation_Method = state.range(0);
        std::vector<double> times;
        std::array<double, Step_Count> steps{};
        int pick = Picks;
        for (auto _ : state) {
            if (pick == Picks) {
                state.PauseTiming();
                league.Clear_Rosters();
                pick = 0;
                state.ResumeTiming();
            }
            const double before = std::accumulate(steps.begin(), steps.end(), 0.0);
            league.Refresh_After(pick++, steps);
            times.push_back(std::accumulate(steps.begin(), steps.end(), 0.0) - before);
        }
        for (size_t step = 0; step < Step_Count; ++step)
            state.counters[Step_Names[step]] = steps[step] / double(times.size());
        state.counters["median_ms"] = Percentile(times, 0.5);
        state.counters["p90_ms"] = Percentile(times, 0.9);
        state.counters["max_ms"] = Percentile(times, 1.0);
    }
    Messages::Install(nullptr);
    if (messages.Count > 0)
        state.SkipWithError("the refresh showed a message");
}
BENCHMARK(BM_PickRefresh)->Arg(0)->Arg(1)->Iterations(Picks)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
