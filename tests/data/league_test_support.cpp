#include "league_test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_load.h"
#include "data/league_neighbour_services.h"
#include "data/league_schema.h"
#include "data/shipped_statistics.h"

#include <QtCore/QFile>

namespace League_Test {

namespace {

template <typename T> void Set_If_Empty(std::vector<T> &target, const std::vector<T> &values)
{
    if (target.size() < values.size() || target == std::vector<T>(target.size()))
        target = values;
}

} // namespace

void Fill_Reference_Arrays()
{
    using namespace Global_Module;
    const auto s = [](std::initializer_list<const char *> texts) {
        std::vector<QString> v;
        for (const char *t : texts)
            v.push_back(QString::fromUtf8(t));
        return v;
    };
    Set_If_Empty(Contract_Defaults, s({"", "A", "B", "C", "D", "E", "F", "N", "O", "M", "T", "R", "U"}));
    Set_If_Empty(Contract_Notes,
                 s({"", "Year 1", "Year 2", "Year 3", "1Y Contract", "2Y Contract", "3Y Contract",
                    "No Contract", "Option Year", "10-Day Contract", "Topper", "Reserve", "Extra"}));
    Set_If_Empty(Defaults_Phase, s({"", "Active", "Bench", "Reserve"}));
    Set_If_Empty(Defaults_Status, std::vector<int64_t>{0, 2, 5, 7});
    Set_If_Empty(Defaults_Salary, std::vector<double>{0, -1.0, -1.0, -1.0});
    Set_If_Empty(Defaults_Contract, std::vector<int64_t>{0, 1, 1, 1});
    Set_If_Empty(MetaData_Grids,
                 s({"", "Editor_Stats", "Editor_Players", "Draft_Stats", "Draft_All", "Draft_Value"}));
    std::vector<int64_t> player{1, 130, 45, 70, 40};
    player.insert(player.end(), 13, 55);
    player.insert(player.end(), {57, 35, 35, 80});
    player.insert(player.end(), 21, 0);
    player.insert(player.end(), {58, 58});
    Set_If_Empty(EditorColDefaults_Player, player);
    Set_If_Empty(EditorColDefaults_Stats,
                 std::vector<int64_t>{1,  130, 45, 70, 40, 55, 45, 0,  45, 50, 45, 0,  55,
                                      55, 45,  0,  45, 45, 0,  45, 45, 0,  45, 45, 45, 45,
                                      45, 45,  45, 0,  45, 0,  45, 0,  45, 0,  45, 0,  0});

    using namespace Setup_Module;
    Set_If_Empty(Defaults_Roster_Flags, s({"", "Target", "Shop", "Extend"}));
    Set_If_Empty(
        Stat_Category_Names,
        s({"pts", "ast",  "reb",   "stl",   "blk",   "trn",   "pf",    "fga",   "fgm",   "fg%",  "fta", "ftm",
           "ft%", "3pa",  "3pm",   "3p%",   "2pt",   "drb",   "orb",   "rpg",   "apg",   "spg",  "bpg", "tpg",
           "fpg", "ppg",  "par",   "a/to",  "3pg",   "drg",   "org",   "min",   "mpg",   "gp",   "xfg", "xft",
           "x3p", "afg%", "cust1", "cust2", "cust3", "cust4", "cust5", "cust6", "cust7", "cust8"}));
    Set_If_Empty(Stat_Category_Description, s({"Points Scored",
                                               "Assists",
                                               "Rebounds",
                                               "Steals",
                                               "Blocks",
                                               "Turnovers",
                                               "Personal Fouls",
                                               "Field Goal Attempts",
                                               "Field Goals Made",
                                               "Field Goal Percentage",
                                               "Free Throw Attempts",
                                               "Free Throw Made",
                                               "Free Throw Percentage",
                                               "3 Point Attempts",
                                               "3 Pointers Made",
                                               "3 Point Percentage",
                                               "Two Pointers Made",
                                               "Defensive Rebounds",
                                               "Offensive Rebounds",
                                               "Rebounds Per Game",
                                               "Assists Per Game",
                                               "Steals Per Game",
                                               "Blocks Per Game",
                                               "Turnovers Per Game",
                                               "Fouls Per Game",
                                               "Points Per Game",
                                               "Points + Assists + Rebounds",
                                               "Assits to Turnover Ratio",
                                               "3 Pointers Per Game",
                                               "Defensive Rebounds Per Game",
                                               "Offensive Rebounds Per Game",
                                               "Minutes",
                                               "Minutes Per Game",
                                               "Games Played",
                                               "Field Goals Missed",
                                               "Free Throws Missed",
                                               "Three Pointers Missed",
                                               "Adjusted Field Goal Percentage",
                                               "Custom 1",
                                               "Custom 2",
                                               "Custom 3",
                                               "Custom 4",
                                               "Custom 5",
                                               "Custom 6",
                                               "Custom 7",
                                               "Custom 8"}));
    std::vector<QString> numer = s({"PTS",
                                    "AST",
                                    "REB",
                                    "STL",
                                    "BLK",
                                    "TRN",
                                    "PF",
                                    "FGA",
                                    "FGM",
                                    "FGM",
                                    "FTA",
                                    "FTM",
                                    "FTM",
                                    "TPA",
                                    "TPM",
                                    "TPM",
                                    "(FGM-TPM)",
                                    "DRB",
                                    "(REB-DRB)",
                                    "REB",
                                    "AST",
                                    "STL",
                                    "BLK",
                                    "TRN",
                                    "PF",
                                    "PTS",
                                    "(PTS+AST+REB)",
                                    "AST",
                                    "TPM",
                                    "DRB",
                                    "(REB-DRB)",
                                    "MINUTES",
                                    "MINUTES",
                                    "GP",
                                    "(FGA-FGM)",
                                    "(FTA-FTM)",
                                    "(TPA-TPM)",
                                    "((FGM+(TPM*0.5))*100)"});
    numer.insert(numer.end(), 8, QStringLiteral("FGA"));
    Set_If_Empty(Stat_Category_Numer, numer);
    std::vector<QString> denom(46, QStringLiteral("1"));
    denom[9] = denom[37] = QStringLiteral("FGA");
    denom[12] = QStringLiteral("FTA");
    denom[15] = QStringLiteral("TPA");
    for (int i : {20, 21, 22, 23, 24, 25, 26, 29, 30, 31, 33})
        denom[size_t(i - 1)] = QStringLiteral("GP");
    denom[27] = QStringLiteral("TRN");
    Set_If_Empty(Stat_Category_Denom, denom);
    std::vector<double> target{14000, 3400,  4500,  680,  400,  1800,  1600,  11000, 5100, 0.47,
                               3200,  2600,  0.805, 3600, 1400, 0.389, 3750,  3600,  850,  6.2,
                               4.7,   1.1,   0.5,   2.6,  2.2,  20,    22000, 1.8,   2,    5,
                               1.2,   22000, 30,    720,  5800, 625,   2200,  53.3};
    target.insert(target.end(), 8, 250);
    Set_If_Empty(Stat_Category_Target, target);
    std::vector<double> sgpDenom{491.3, 112.7, 182.1, 28.4,  22.3,  57.9,  64,    364.2, 176.4, 0.019,
                                 112.5, 86.4,  0.031, 109.9, 40.1,  0.015, 136.4, 151.9, 37.9,  0.296,
                                 0.188, 0.048, 0.032, 0.102, 0.104, 0.788, 805.1, 0.076, 0.056, 0.24,
                                 0.055, 837.1, 1.324, 25.3,  186.8, 26.3,  60.4,  2.16};
    sgpDenom.insert(sgpDenom.end(), 8, 80);
    Set_If_Empty(Stat_Category_SGP_Denom, sgpDenom);
    std::vector<double> total(46, 0.0), mean(46, 0.0);
    total[9] = total[37] = 9000;
    total[12] = 2500;
    total[15] = 3000;
    for (int i : {20, 21, 22, 23, 24, 25, 26, 29, 30, 31, 33})
        total[size_t(i - 1)] = 650;
    total[27] = 1300;
    const std::vector<std::pair<int, double>> means{
        {10, 0.41}, {13, 0.73}, {16, 0.32}, {20, 4.8}, {21, 3.2}, {22, 0.8}, {23, 0.6},  {24, 1.6},
        {25, 1.7},  {26, 13.4}, {28, 1.3},  {29, 1.1}, {30, 4.1}, {31, 1.1}, {33, 21.4}, {38, 35.1}};
    for (const auto &[category, value] : means)
        mean[size_t(category - 1)] = value;
    Set_If_Empty(Stat_Category_SGP_Total, total);
    Set_If_Empty(Stat_Category_SGP_Mean, mean);
}

void Default_New_League(NewLeagueClass &league)
{
    league = NewLeagueClass();
    league.League_Name = QStringLiteral("My League");
    league.Number_Teams = 4;
    league.NBA_Pool = 2;
    league.Valuation_Method = 0;
    league.Draft_Type = 1;
    league.Team_Budget = 260.0f;
    const std::array<int64_t, 13> counts{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2};
    league.Number_Positions = counts;
    league.Number_Active = 10;
    league.Number_Bench = 3;
    league.Number_Reserve = 2;
    league.Save_League = true;
}

void Write_Player_Database(const QString &path, int players)
{
    QFile::remove(path);
    Db::Database db;
    ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadWriteCreate));
    ASSERT_TRUE(
        db.Execute(QStringLiteral("CREATE TABLE Players (PlayerIndex INTEGER PRIMARY KEY, Player TEXT "
                                  "NOT NULL DEFAULT '', LP INTEGER NOT NULL DEFAULT 0, U4 REAL NOT NULL "
                                  "DEFAULT 0)")));
    ASSERT_TRUE(db.Execute(QStringLiteral(
        "CREATE TABLE System_Flag_Names (MyIndex INTEGER PRIMARY KEY, List TEXT NOT NULL DEFAULT '')")));
    for (int i = 1; i <= players; ++i)
        ASSERT_TRUE(db.Insert(QStringLiteral("Players"),
                              {{QStringLiteral("PlayerIndex"), i},
                               {QStringLiteral("Player"), QStringLiteral("Player %1").arg(i)},
                               {QStringLiteral("U4"), 10.0 * i}}));
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(db.Insert(
            QStringLiteral("System_Flag_Names"),
            {{QStringLiteral("MyIndex"), i}, {QStringLiteral("List"), QStringLiteral("Flag %1").arg(i)}}));
}

void League_Fixture::SetUp()
{
    Test_Support::Start_Application();
    Fill_Reference_Arrays();
    Write_Player_Database(Setup_Module::Player_Database_Path());
    Default_New_League(*Variables_Module::New_League);
    Setup_Module::Install_League_Controls(&controls);
    Test_Support::Messages().Clear();
}

void League_Fixture::TearDown()
{
    Setup_Module::Install_League_Controls(nullptr);
    Variables_Module::BasketballDB.reset();
}

QString League_Fixture::Make_League(const QString &name, const std::function<void(NewLeagueClass &)> &change)
{
    NewLeagueClass &answers = *Variables_Module::New_League;
    Default_New_League(answers);
    answers.League_Name = name;
    if (change)
        change(answers);
    const QString path = Setup_Module::League_File_Path(name);
    Db::Database db;
    EXPECT_TRUE(Setup_Module::Create_League_Database(name, db, path));
    EXPECT_TRUE(Setup_Module::Initialize_League_Database(name, db));
    return path;
}

void League_Fixture::Open(const QString &name, const std::function<void(NewLeagueClass &)> &change)
{
    Make_League(name, change);
    ASSERT_TRUE(Setup_Module::Open_League(name)) << Messages().join(QLatin1Char('|')).toStdString();
}

std::unique_ptr<Db::Database> League_Fixture::Look_At(const QString &path)
{
    auto db = std::make_unique<Db::Database>();
    EXPECT_TRUE(db->Open(path, Db::Database::Mode::ReadWrite));
    return db;
}

Db::Database &League_Fixture::Shared()
{
    return *Variables_Module::BasketballDB;
}

} // namespace League_Test
