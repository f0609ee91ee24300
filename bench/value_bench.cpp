// Valuation speed: one season valued by each method, and the five seasons of a
// league load (current season first). Goals: under 50 ms a season, under 250 ms
// for the five.
//
// The players come from the factory player database when the resources folder
// beside this program holds one with all five season tables; otherwise a
// synthetic database of the same shape is written to a temporary folder: about
// 550 players a season with realistic season totals. The league is built in
// code: 12 teams, 10 active places, a nine-category set.
#include "counting_messages.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "data/league_schema.h"
#include "engine/value_module.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int64_t Current_Year = 2021;
constexpr int Players_Per_Season = 550;

Counting_Messages messages;

bool Has_Seasons(Db::Database &db)
{
    if (!db.TableExists(QStringLiteral("Players")))
        return false;
    for (int64_t y = Current_Year - 4; y <= Current_Year; ++y) {
        if (!db.TableExists(QStringLiteral("bstats") + QString::number(y)))
            return false;
    }
    return true;
}

void Write_Synthetic_Players(Db::Database &db)
{
    std::mt19937 random(20210);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const QStringList positions = {QStringLiteral("PG"),    QStringLiteral("SG"),    QStringLiteral("SF"),
                                   QStringLiteral("PF"),    QStringLiteral("CT"),    QStringLiteral("PG SG"),
                                   QStringLiteral("SG SF"), QStringLiteral("SF PF"), QStringLiteral("PF CT")};
    Db::Transaction t(db);
    QString players =
        QStringLiteral("CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, PlayerName TEXT, "
                       "Position TEXT, LeadPOS INTEGER, Status INTEGER, LP INTEGER");
    for (int64_t y = Current_Year - 4; y <= Current_Year; ++y)
        players += QStringLiteral(", NBA") + QString::number(y) + QStringLiteral(" INTEGER");
    db.Execute(players + QStringLiteral(")"));
    const QStringList stats = {
        QStringLiteral("GP"),  QStringLiteral("MINUTES"), QStringLiteral("FGM"), QStringLiteral("FGA"),
        QStringLiteral("FTM"), QStringLiteral("FTA"),     QStringLiteral("TPM"), QStringLiteral("TPA"),
        QStringLiteral("PTS"), QStringLiteral("REB"),     QStringLiteral("DRB"), QStringLiteral("AST"),
        QStringLiteral("STL"), QStringLiteral("BLK"),     QStringLiteral("TRN"), QStringLiteral("PF")};
    for (int64_t y = Current_Year - 4; y <= Current_Year; ++y) {
        QString sql = QStringLiteral("CREATE TABLE bstats") + QString::number(y) +
                      QStringLiteral(" (StatIndex INTEGER PRIMARY KEY");
        for (const QString &c : stats)
            sql += QStringLiteral(", ") + c + QStringLiteral(" INTEGER DEFAULT 0");
        db.Execute(sql +
                   QStringLiteral(", Value REAL DEFAULT 0, RAW REAL DEFAULT 0, Points REAL DEFAULT 0, "
                                  "VBD REAL DEFAULT 0, MyFlag INTEGER DEFAULT 0, Inflated REAL DEFAULT 0, "
                                  "RANK INTEGER DEFAULT 999)"));
    }
    for (int i = 1; i <= Players_Per_Season; ++i) {
        const QString position = positions[int(random() % uint32_t(positions.size()))];
        const int64_t lead = QStringLiteral("PGSGSFPFCT").indexOf(position.left(2)) / 2 + 1;
        const int64_t status = uniform(0, 1) < 0.9 ? 0 : int64_t(uniform(1, 8));
        Db::NamedValues p{{QStringLiteral("PlayerIndex"), i},
                          {QStringLiteral("PlayerName"), QStringLiteral("Player %1").arg(i)},
                          {QStringLiteral("Position"), position},
                          {QStringLiteral("LeadPOS"), qint64(lead)},
                          {QStringLiteral("Status"), qint64(status)},
                          {QStringLiteral("LP"), 0}};
        for (int64_t y = Current_Year - 4; y <= Current_Year; ++y)
            p.push_back({QStringLiteral("NBA") + QString::number(y),
                         qint64(uniform(0, 1) < 0.05 ? 31 : uniform(1, 31))});
        db.Insert(QStringLiteral("Players"), p);
        const double talent = uniform(0.2, 1.0);
        for (int64_t y = Current_Year - 4; y <= Current_Year; ++y) {
            const double games = std::clamp(82 * uniform(0.15, 1.0), 1.0, 82.0);
            const double minutes = games * (8 + 30 * talent * uniform(0.8, 1.1));
            const double fga = minutes * uniform(0.25, 0.55);
            const double fgm = fga * uniform(0.38, 0.58);
            const double tpa = fga * uniform(0.0, 0.5);
            const double tpm = tpa * uniform(0.28, 0.42);
            const double fta = fga * uniform(0.1, 0.4);
            const double ftm = fta * uniform(0.6, 0.9);
            const double reb = minutes * uniform(0.08, 0.35);
            const double values[] = {games,
                                     minutes,
                                     fgm,
                                     fga,
                                     ftm,
                                     fta,
                                     std::min(tpm, fgm),
                                     tpa,
                                     2 * fgm + std::min(tpm, fgm) + ftm,
                                     reb,
                                     reb * 0.75,
                                     minutes * uniform(0.04, 0.3),
                                     minutes * uniform(0.01, 0.05),
                                     minutes * uniform(0.0, 0.06),
                                     minutes * uniform(0.04, 0.1),
                                     minutes * uniform(0.05, 0.12)};
            Db::NamedValues s{{QStringLiteral("StatIndex"), i}};
            for (int k = 0; k < stats.size(); ++k)
                s.push_back({stats[k], qint64(values[k])});
            db.Insert(QStringLiteral("bstats") + QString::number(y), s);
        }
    }
    t.Commit();
}

void Category(int k, int64_t type, int64_t direction, const char *numer, const char *denom, double sgp_denom,
              double sgp_total = 0, double sgp_mean = 0)
{
    ValueParamClass &c = *Value_Module::BCAT;
    c.Index[k] = k;
    c.Name[k] = QString::fromLatin1(numer);
    c.Type[k] = type;
    c.Direction[k] = direction;
    const QStringList columns = Variables_Module::BasketballDB->TableColumns(QStringLiteral("bstats2021"));
    c.Numer[k] = Category_Expression::Check(QString::fromLatin1(numer), columns).value();
    c.Denom[k] = Category_Expression::Check(QString::fromLatin1(denom), columns).value();
    c.Weight[k] = 1.0;
    c.Scoring[k] = 1.0;
    c.SGP_Denom[k] = sgp_denom;
    c.SGP_Total[k] = sgp_total;
    c.SGP_Mean[k] = sgp_mean;
}

// The shared objects of a loaded league of 12 teams.
struct Benchmark_League {
    QTemporaryDir dir;
    bool factory = false;

    Benchmark_League()
    {
        Global_Module::Current_Year = Current_Year;
        Global_Module::League_Info = std::make_unique<LeagueClass>();
        Value_Module::BCAT = std::make_unique<ValueParamClass>();
        Variables_Module::BasketballDB = std::make_unique<Db::Database>();
        const QString path = dir.filePath(QStringLiteral("players.rsd"));
        const QString shipped =
            QCoreApplication::applicationDirPath() + QStringLiteral("/resources/Dazuzaderi21.rsd");
        if (QFile::exists(shipped) && QFile::copy(shipped, path)) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            Variables_Module::BasketballDB->Open(path);
            factory = Has_Seasons(*Variables_Module::BasketballDB);
            if (!factory) {
                Variables_Module::BasketballDB->Close();
                QFile::remove(path);
            }
        }
        if (!factory) {
            Variables_Module::BasketballDB->Open(path, Db::Database::Mode::ReadWriteCreate);
            Write_Synthetic_Players(*Variables_Module::BasketballDB);
        }
        // An empty league file attached, so that the inflation of the tail
        // runs its queries on the league's (empty) rosters.
        {
            Db::Database file;
            Setup_Module::Create_League_Database(QStringLiteral("Bench"), file,
                                                 dir.filePath(QStringLiteral("Bench.rsd")));
        }
        Variables_Module::BasketballDB->Attach(dir.filePath(QStringLiteral("Bench.rsd")),
                                               QStringLiteral("LeagueDB"));
        QStringList teams;
        for (int t = 1; t <= 30; ++t)
            teams << QString::number(t);
        Global_Module::g_League_String = teams.join(QStringLiteral(", "));

        LeagueClass &league = *Global_Module::League_Info;
        league.Number_Teams = 12;
        // Built by hand for the valuation alone: it stands for a loaded league.
        league.Loaded = true;
        // PG, G, SG, SF, F, PF, CT, G/F, F/C, UT, BN, RES
        league.Roster_Positions = {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 3, 3, 0};
        league.Roster_Position_Budget = {false, true, true, true, true,  true, true,
                                         true,  true, true, true, false, false};
        league.Active_Team = 10;
        league.Bench_Team = 3;
        league.Fudge_Factor = {0, 100, 100, 105, 100, 100};
        league.Budget = 12 * 200.0f;
        league.Percent_Spend_Active = 1.0f;
        league.Bid_Minimum = 1.0f;
        league.Bid_Increment = 1.0f;
        league.SAS_Factor = 5;
        Category(1, 1, 1, "PTS", "1", 491.3);
        Category(2, 1, 1, "REB", "1", 182.1);
        Category(3, 1, 1, "AST", "1", 112.7);
        Category(4, 1, 1, "STL", "1", 28.4);
        Category(5, 1, 1, "BLK", "1", 22.3);
        Category(6, 1, 1, "TPM", "1", 40.1);
        Category(7, 2, 1, "FGM", "FGA", 0.019, 9000, 0.41);
        Category(8, 2, 1, "FTM", "FTA", 0.031, 2500, 0.73);
        Category(9, 1, -1, "TRN", "1", 57.9);
        league.Number_Active_Stat_Categories = 9;
        std::fprintf(stderr, "players: %s\n", factory ? "factory player database" : "synthetic database");
    }
};

Benchmark_League &The_League()
{
    static Benchmark_League league;
    return league;
}

void Use(int64_t method, int64_t draft, bool scarcity)
{
    The_League();
    LeagueClass &league = *Global_Module::League_Info;
    league.Valuation_Method = method;
    league.Draft_Type = draft;
    league.Position_Scarcity_Flag = scarcity;
}

// Arguments: valuation method, draft type, scarcity option.
void BM_Value_Season(benchmark::State &state)
{
    Use(state.range(0), state.range(1), state.range(2) != 0);
    for (auto _ : state)
        Value_Module::Calculate_Player_Values(Current_Year);
    if (messages.Count > 0)
        state.SkipWithError("the valuation showed a message");
}
BENCHMARK(BM_Value_Season)
    ->ArgNames({"method", "draft", "scarcity"})
    ->Args({0, 0, 0}) // percent of statistic
    ->Args({1, 0, 0}) // standings gain points
    ->Args({8, 0, 0}) // z-score
    ->Args({8, 0, 1}) // z-score with position scarcity
    ->Args({5, 0, 0}) // fantasy points, auction
    ->Args({7, 1, 0}) // head-to-head fantasy points, snake
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A league load values the current season, then the four before it.
void BM_League_Load(benchmark::State &state)
{
    Use(state.range(0), 0, true);
    for (auto _ : state) {
        for (int64_t year = Current_Year; year >= Current_Year - 4; --year)
            Value_Module::Calculate_Player_Values(year);
    }
    if (messages.Count > 0)
        state.SkipWithError("the valuation showed a message");
}
BENCHMARK(BM_League_Load)
    ->ArgNames({"method"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(8)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Ports::Registration<Messages::Service> installed(messages);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
