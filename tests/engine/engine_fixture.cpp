#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "engine/pick_layout_services.h"
#include "engine/roster_positions.h"
#include "data/setup_tables.h"
#include "support/test_support.h"

#include <ostream>

namespace Engine_Test {

namespace {

constexpr int64_t Teams = 12;

const char *const Player_Schema =
    "CREATE TABLE Players (PlayerIndex Integer Not Null Primary Key, PlayerName Text Default '' Not Null, "
    "MPOS Text Default '' Not Null, IPOS Text Default '' Not Null, XPOS1 Text Default '' Not Null, "
    "XPOS2 Text Default '' Not Null, XPOS3 Text Default '' Not Null, XPOS4 Text Default '' Not Null, "
    "Position Text Default '' Not Null, ShortPOS Text Default '' Not Null, LeadPOS Integer Default 0 Not "
    "Null, "
    "ValuePOS Integer Default 0 Not Null, Status Integer Default 0 Not Null, LP Integer Default 0 Not Null, "
    "NBA2021 Integer Default 0 Not Null, System_Flags Text Default '' Not Null)";

// The league tables the engine reads and writes, as the league file schema has them.
const std::vector<const char *> League_Schema = {
    "Create Table Settings (MyRowID Integer Not Null Primary Key, Number_Teams Integer Default 1 Not Null, "
    "Use_XPOS1 Integer Default 1 Not Null, Use_XPOS2 Integer Default 1 Not Null, Use_XPOS3 Integer Default 1 "
    "Not "
    "Null, Use_XPOS4 Integer Default 1 Not Null, Use_IPOS Integer Default 1 Not Null, Roster_Grid_Spacing "
    "Integer "
    "Default 1 Not Null, Roster_Show_DL_Flags Integer Default 1 Not Null, Roster_Show_AAA_Flags Integer "
    "Default 1 "
    "Not Null, Roster_Show_Positions Integer Default 0 Not Null, Target_Team Integer Default 1 Not Null, "
    "Draft_Allow_Keyboard Integer Default 0 Not Null, Draft_Show_FA Integer Default 1 Not Null, "
    "Draft_Show_DL "
    "Integer Default 1 Not Null, Draft_Show_AAA Integer Default 1 Not Null, Draft_Show_DL_Flags Integer "
    "Default 1 "
    "Not Null, Draft_Show_AAA_Flags Integer Default 1 Not Null, Draft_Log_Toggle Integer Default 1 Not Null, "
    "Draft_Show_12_Man Integer Default 0 Not Null, Draft_Show_NBA Integer Default 0 Not Null, "
    "Draft_Show_Mult_Pos "
    "Integer Default 1 Not Null, Draft_Show_Tiers Integer Default 0 Not Null, Draft_Show_Drafted Integer "
    "Default 0 "
    "Not Null, Draft_Show_Flag_Hotkeys Integer Default 1 Not Null, Draft_After_Pick Integer Default 0 Not "
    "Null, "
    "Draft_Alpha_Sort Integer Default 0 Not Null, Draft_Type Integer Default 0 Not Null, Trade1 Integer "
    "Default 0 "
    "Not Null, Trade2 Integer Default 0 Not Null, Extra_Integer_1 Integer Default 0 Not Null)",
    "Create Table Defaults (MyIndex Integer Not Null Primary Key, Phase Text Default '' Not Null, Status "
    "Integer "
    "Default 1 Not Null, Salary Real Default 0.0 Not Null, Contract Integer Default 1 Not Null)",
    "Create Table Positions (MyIndex Integer Not Null Primary Key, POS Text Default '' Not Null, Count "
    "Integer "
    "Default 1 Not Null, Budget Integer Default 1 Not Null, Totals Integer Default 1 Not Null, Title Text "
    "Default "
    "'' Not Null)",
    "Create Table Rosters (MyRowID Integer Not Null Primary Key, Player_Index Integer Default 0 Not Null, "
    "Slot "
    "Integer Default 0 Not Null, Keeper Integer Default 0 Not Null, Contract Integer Default 0 Not Null, "
    "Overall "
    "Integer Default 0 Not Null, Original Integer Default 0 Not Null, Round Integer Default 0 Not Null, "
    "Owner "
    "Integer Default 0 Not Null, Owner_Trade Integer Default 0 Not Null, Pick Integer Default 0 Not Null, "
    "Salary "
    "Real Default 0.0 Not Null, ActualValue Real Default 0.0 Not Null, Inflation Real Default 0.0 Not Null, "
    "Flag "
    "Integer Default 0 Not Null, Skip Integer Default 0 Not Null)",
    "Create Table Rotis_Teams (MyIndex Integer Not Null Primary Key, NickName Text Default '' Not Null, "
    "OwnerName "
    "Text Default '' Not Null, ShortName Text Default '' Not Null, Budget Real Default 0.0 Not Null)",
    "Create Table Trade_Eval (MyRowID Integer Not Null Primary Key, PlayerIndex Integer Default 0 Not Null, "
    "Position Integer Default 0 Not Null, Team Integer Default 0 Not Null, DestTeam Integer Default 0 Not "
    "Null)",
    "Create Table League_Flags (MyRowID Integer Not Null Primary Key, Player_Index Integer Default 0 Not "
    "Null, "
    "League_Flags Text Default '' Not Null)",
};

const std::array<const char *, 13> Position_Names = {"",   "PG", "G",  "SG", "SF", "F",  "PF",
                                                     "CT", "GF", "FC", "UT", "BN", "RES"};

// Players 1..60 cycle through these eligible-position lists.
const std::array<const char *, 6> Player_Positions = {"PG", "SG", "SF", "PF", "CT", "PG SG"};

Db::Database &DB()
{
    return *Variables_Module::BasketballDB;
}

void Exec(const QString &sql)
{
    ASSERT_TRUE(DB().Execute(sql)) << sql.toStdString() << ": " << DB().ErrorMessage().toStdString();
}

void Create_League_File(const QString &path, const Layout &layout, int64_t draftType)
{
    Db::Database league;
    ASSERT_TRUE(league.Open(path, Db::Database::Mode::ReadWriteCreate));
    for (const char *sql : League_Schema)
        ASSERT_TRUE(league.Execute(QString::fromLatin1(sql))) << league.ErrorMessage().toStdString();
    ASSERT_TRUE(league.Execute(
        QStringLiteral("INSERT INTO Settings (MyRowID, Number_Teams, Draft_Type) VALUES (1, ?, ?)"),
        {qint64(Teams), qint64(draftType)}));
    const std::array<std::pair<const char *, int64_t>, 3> phases = {
        {{"Active", 2}, {"Bench", 5}, {"Reserve", 7}}};
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(league.Insert(QStringLiteral("Defaults"),
                                  {{QStringLiteral("MyIndex"), k + 1},
                                   {QStringLiteral("Phase"), QString::fromLatin1(phases[size_t(k)].first)},
                                   {QStringLiteral("Status"), qint64(phases[size_t(k)].second)},
                                   {QStringLiteral("Salary"), -1.0},
                                   {QStringLiteral("Contract"), 1}}));
    for (int k = 1; k <= 12; ++k)
        ASSERT_TRUE(
            league.Insert(QStringLiteral("Positions"),
                          {{QStringLiteral("MyIndex"), k},
                           {QStringLiteral("POS"), QString::fromLatin1(Position_Names[size_t(k)])},
                           {QStringLiteral("Count"), qint64(layout[size_t(k)])},
                           {QStringLiteral("Title"), QString::fromLatin1(Position_Names[size_t(k)])}}));
    for (int t = 1; t <= Teams; ++t)
        ASSERT_TRUE(league.Insert(QStringLiteral("Rotis_Teams"),
                                  {{QStringLiteral("MyIndex"), t},
                                   {QStringLiteral("NickName"), QStringLiteral("Team %1").arg(t)},
                                   {QStringLiteral("OwnerName"), QStringLiteral("Owner %1").arg(t)},
                                   {QStringLiteral("ShortName"), QStringLiteral("T%1").arg(t)},
                                   {QStringLiteral("Budget"), 200.0 + t}}));
    int64_t rounds = 0;
    for (int k = 1; k <= 12; ++k)
        rounds += layout[size_t(k)];
    ASSERT_TRUE(league.Begin());
    const bool laid = draftType == 2   ? Setup_Module::Set_Draft_Picks_Straight(league, 1, rounds, Teams)
                      : draftType == 3 ? Setup_Module::Set_Draft_Picks_Third(league, 1, rounds, Teams)
                                       : Setup_Module::Set_Draft_Picks_Snake(league, 1, rounds, Teams);
    ASSERT_TRUE(laid);
    ASSERT_TRUE(league.Commit());
}

void Create_Player_File(const QString &path)
{
    Db::Database players;
    ASSERT_TRUE(players.Open(path, Db::Database::Mode::ReadWriteCreate));
    ASSERT_TRUE(players.Execute(QString::fromLatin1(Player_Schema)));
    ASSERT_TRUE(players.Begin());
    for (int p = 1; p <= 60; ++p) {
        const QString pos = QString::fromLatin1(Player_Positions[size_t((p - 1) % 6)]);
        ASSERT_TRUE(players.Insert(QStringLiteral("Players"),
                                   {{QStringLiteral("PlayerIndex"), p},
                                    {QStringLiteral("PlayerName"), QStringLiteral("Player %1").arg(p)},
                                    {QStringLiteral("MPOS"), pos},
                                    {QStringLiteral("Position"), pos},
                                    {QStringLiteral("NBA2021"), (p - 1) % 31 + 1}}));
    }
    ASSERT_TRUE(players.Commit());
}

} // namespace

void Apply_Layout(const Layout &layout)
{
    LeagueClass &l = *Global_Module::League_Info;
    l.Roster_Positions = layout;
    Global_Module::Set_Roster_Position_Length();
    l.Active_Team = 0;
    for (size_t k = 1; k <= 10; ++k)
        l.Active_Team += layout[k];
    l.Roster_Size_Active = l.Active_Team;
    l.Bench_Team = layout[11];
    l.Reserves_Team = layout[12];
    l.Roster_Size_Team = l.Roster_Size_Active + l.Bench_Team + l.Reserves_Team;
}

void PrintTo(const Pick_Row &r, std::ostream *os)
{
    *os << "{row " << r.MyRowID << " player " << r.Player_Index << " slot " << r.Slot << " keeper "
        << r.Keeper << " contract " << r.Contract << " overall " << r.Overall << " original " << r.Original
        << " round " << r.Round << " owner " << r.Owner << " owner_trade " << r.Owner_Trade << " pick "
        << r.Pick << " salary " << r.Salary << " value " << r.ActualValue << " inflation " << r.Inflation
        << " flag " << r.Flag << " skip " << r.Skip << "}";
}

void League_Fixture::SetUp()
{
    Test_Support::Messages().Clear();
    Global_Module::Current_Year = 2021;
    Global_Module::League_Info = std::make_unique<LeagueClass>();
    Global_Module::New_Pick = std::make_unique<NewPickClass>();
    for (auto &record : Global_Module::Player_Info)
        record = std::make_unique<PlayerTransferClass>();
    Global_Module::Flags_Selected.fill(false);
    Global_Module::g_League_String = QStringLiteral("1, 2, 3");
    if (!Global_Module::Position_Order.Exists())
        Setup_Module::Setup_Dictionaries();
    Engine_View::Install(&view);
    Rebuild(Standard_Layout);
}

void League_Fixture::Rebuild(const Layout &layout, int64_t draftType)
{
    Variables_Module::BasketballDB.reset();
    static int builds = 0;
    const QString stamp = QString::number(++builds);
    const QString players = dir.filePath(QStringLiteral("players_") + stamp + QStringLiteral(".rsd"));
    const QString league = dir.filePath(QStringLiteral("league_") + stamp + QStringLiteral(".rsd"));
    Create_Player_File(players);
    Create_League_File(league, layout, draftType);
    Variables_Module::BasketballDB = std::make_unique<Db::Database>();
    ASSERT_TRUE(DB().Open(players));
    ASSERT_TRUE(DB().Attach(league, QStringLiteral("LeagueDB")));

    LeagueClass &l = *Global_Module::League_Info;
    l = LeagueClass();
    l.Number_Teams = Teams;
    l.Draft_Type = draftType;
    l.Target_Team = 1;
    l.Default_Status = {0, 2, 5, 7};
    l.Default_Contract = {0, 1, 1, 1};
    l.Default_Salary = {0.0f, -1.0f, -1.0f, -1.0f};
    l.Inflation_Total = 1.0f;
    for (int t = 1; t <= Teams; ++t) {
        l.Team_Short[size_t(t)] = QStringLiteral("T%1").arg(t);
        l.Team_Budget[size_t(t)] = float(200 + t);
    }
    Apply_Layout(layout);
    Test_Support::Messages().Clear();
}

void League_Fixture::TearDown()
{
    Engine_View::Install(nullptr);
    Variables_Module::BasketballDB.reset();
    Test_Support::Messages().Clear();
}

int64_t League_Fixture::Place(int64_t player, int64_t team, int64_t slot, int64_t keeper)
{
    const int64_t overall = Int(
        QStringLiteral("SELECT MIN(Overall) FROM Rosters WHERE Owner = %1 AND Player_Index = 0").arg(team));
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = %1, Slot = %2, Keeper = %3 WHERE Overall = %4")
             .arg(player)
             .arg(slot)
             .arg(keeper)
             .arg(overall));
    return overall;
}

void League_Fixture::Set_Position(int64_t player, const QString &position)
{
    ASSERT_TRUE(DB().Execute(QStringLiteral("UPDATE Players SET Position = ? WHERE PlayerIndex = ?"),
                             {position, qint64(player)}));
}

namespace {

Pick_Row Read_Row(const Db::RecordSet &rs)
{
    Pick_Row r;
    r.MyRowID = rs.Int(QStringLiteral("MyRowID"));
    r.Player_Index = rs.Int(QStringLiteral("Player_Index"));
    r.Slot = rs.Int(QStringLiteral("Slot"));
    r.Keeper = rs.Int(QStringLiteral("Keeper"));
    r.Contract = rs.Int(QStringLiteral("Contract"));
    r.Overall = rs.Int(QStringLiteral("Overall"));
    r.Original = rs.Int(QStringLiteral("Original"));
    r.Round = rs.Int(QStringLiteral("Round"));
    r.Owner = rs.Int(QStringLiteral("Owner"));
    r.Owner_Trade = rs.Int(QStringLiteral("Owner_Trade"));
    r.Pick = rs.Int(QStringLiteral("Pick"));
    r.Salary = rs.Double(QStringLiteral("Salary"));
    r.ActualValue = rs.Double(QStringLiteral("ActualValue"));
    r.Inflation = rs.Double(QStringLiteral("Inflation"));
    r.Flag = rs.Int(QStringLiteral("Flag"));
    r.Skip = rs.Int(QStringLiteral("Skip"));
    return r;
}

} // namespace

Pick_Row League_Fixture::Row_Of_Overall(int64_t overall)
{
    const Db::RecordSet rs =
        DB().Query(QStringLiteral("SELECT * FROM Rosters WHERE Overall = ?"), {qint64(overall)});
    EXPECT_EQ(rs.RowCount(), 1) << "overall " << overall;
    return Read_Row(rs);
}

std::vector<Pick_Row> League_Fixture::Rows_Of_Player(int64_t player)
{
    Db::RecordSet rs = DB().Query(
        QStringLiteral("SELECT * FROM Rosters WHERE Player_Index = ? ORDER BY MyRowID"), {qint64(player)});
    std::vector<Pick_Row> rows;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
        rows.push_back(Read_Row(rs));
    return rows;
}

Pick_Row League_Fixture::Open_Pick(int64_t overall)
{
    const int64_t round = (overall - 1) / Teams + 1;
    const int64_t place = overall - (round - 1) * Teams;
    const int64_t team = round % 2 == 1 ? place : Teams + 1 - place;
    Pick_Row r;
    r.MyRowID = (round - 1) * Teams + team;
    r.Overall = overall;
    r.Original = team;
    r.Round = round;
    r.Owner = team;
    r.Owner_Trade = team;
    return r;
}

int64_t League_Fixture::Int(const QString &sql)
{
    const QVariant v = DB().Scalar(sql);
    EXPECT_FALSE(DB().Error()) << sql.toStdString() << ": " << DB().ErrorMessage().toStdString();
    return v.toLongLong();
}

QStringList League_Fixture::Dump()
{
    QStringList out;
    for (const char *table : {"Settings", "Defaults", "Positions", "Rosters", "Rotis_Teams", "Trade_Eval",
                              "League_Flags", "Players"}) {
        Db::RecordSet rs =
            DB().Query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.Columns().size(); ++c)
                cells << rs.Text(c);
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace Engine_Test
