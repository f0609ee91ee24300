#include "league_test_support.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_load.h"
#include "data/league_schema.h"
#include "data/shipped_statistics.h"

#include <QtCore/QFile>

namespace League_Test {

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
