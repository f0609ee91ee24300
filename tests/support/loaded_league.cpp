/*
 * Prepares what league tests start from: a player database with numbered players, a league file
 * made by the program's creation routines, and that league loaded. SetUp writes the player
 * database first; a test then gives Answers to Make_League and passes the returned name to Load.
 * Shared and League reach the loaded league through the program's globals, so they need a
 * successful Load before them, while Look_At opens a connection of its own.
 */
#include "support/loaded_league.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_load.h"
#include "data/league_schema.h"
#include "data/player_database.h"
#include "data/league_class.h"
#include "data/db/database.h"

#include <QtCore/QFile>

namespace Test_Support {

std::vector<Player_Row> Numbered_Players(int count)
{
    static const char *const positions[] = {"PG", "SG", "SF", "PF", "CT", "PG SG"};
    std::vector<Player_Row> rows;
    // Positions repeat after 6 players and teams after 31: player 32 is an SG of team 1 with a U4
    // of 320.
    for (int i = 1; i <= count; ++i)
        rows.push_back(
            {i, QString(), QString::fromLatin1(positions[(i - 1) % 6]), (i - 1) % 31 + 1, 10.0 * i});
    return rows;
}

void Write_Player_Database(const QString &path, const std::vector<Player_Row> &players)
{
    QFile::remove(path);
    Db::Database db;
    ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadWriteCreate));
    // With no current year set the season is 2021, and tables are made for the five seasons 2017
    // to 2021.
    const int64_t season = Global_Module::Current_Year > 0 ? Global_Module::Current_Year : 2021;
    ASSERT_TRUE(Succeeded(Player_Database::Create_Tables(db, season - 4, season)));
    const bool written = Db::In_Transaction(db, [&] {
        for (const Player_Row &p : players) {
            const QString name = p.Name.isEmpty() ? QStringLiteral("Player %1").arg(p.Index) : p.Name;
            // The season row holds nothing but the index, yet it must be there: a test that sets
            // statistics with UPDATE would otherwise change no row.
            if (!db.Insert(QStringLiteral("Players"),
                           {{QStringLiteral("PlayerIndex"), qint64(p.Index)},
                            {QStringLiteral("PlayerName"), name},
                            {QStringLiteral("Position"), p.Position},
                            {QStringLiteral("MPOS"), p.Position},
                            {QStringLiteral("NBA") + QString::number(season), qint64(p.NBA_Team)},
                            {QStringLiteral("U4"), p.U4}}) ||
                !db.Insert(Sql_Text::Season_Table(season), {{QStringLiteral("StatIndex"), qint64(p.Index)}}))
                return false;
        }
        for (int i = 1; i <= 10; ++i) {
            if (!db.Insert(QStringLiteral("System_Flag_Names"),
                           {{QStringLiteral("MyIndex"), i},
                            {QStringLiteral("List"), QStringLiteral("Flag %1").arg(i)}}))
                return false;
        }
        return true;
    });
    ASSERT_TRUE(written) << db.ErrorMessage().toStdString();
}

NewLeagueClass Answers(int64_t teams, const Layout &layout, int64_t draftType, const QString &name)
{
    NewLeagueClass league;
    league.League_Name = name;
    league.Number_Teams = teams;
    league.NBA_Pool = 2;
    league.Valuation_Method = 0;
    league.Draft_Type = draftType;
    league.Team_Budget = 260.0f;
    league.Number_Positions = layout;
    // Entry 0 is not counted; 1 to 10 are the active slots, 11 the bench and 12 the reserve. A
    // layout of {0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 2, 1} adds up to 7 active, 2 and 1.
    for (size_t k = 1; k <= 10; ++k)
        league.Number_Active += layout[k];
    league.Number_Bench = layout[11];
    league.Number_Reserve = layout[12];
    league.Save_League = true;
    return league;
}

void Loaded_League::SetUp()
{
    Start_Application();
    Write_Player_Database(Setup_Module::Player_Database_Path(), Numbered_Players(players()));
    // Drops messages recorded during the preparation, so that a test finds only its own.
    Messages().Clear();
}

QString Loaded_League::Make_League(const NewLeagueClass &answers,
                                   const std::function<void(Db::Database &)> &change)
{
    // The creation routines read the answers where the wizard leaves them.
    *Variables_Module::New_League = answers;
    const QString path = Setup_Module::League_File_Path(answers.League_Name);
    {
        // The inner block ends this connection's life before the name goes back, so a Load that
        // follows does not meet it.
        Db::Database db;
        EXPECT_TRUE(Succeeded(Setup_Module::Create_League_Database(answers.League_Name, db, path)));
        EXPECT_TRUE(Succeeded(Setup_Module::Initialize_League_Database(answers.League_Name, db)));
        if (change)
            change(db);
    }
    return answers.League_Name;
}

void Loaded_League::Load(const QString &name)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(name))) << Texts().join(QLatin1Char('|')).toStdString();
}

QString Loaded_League::Path_Of(const QString &name)
{
    return Setup_Module::League_File_Path(name);
}

std::unique_ptr<Db::Database> Loaded_League::Look_At(const QString &path)
{
    auto db = std::make_unique<Db::Database>();
    // A failed open fails the test but does not end the function, so the caller gets a non-null
    // pointer in either case.
    EXPECT_TRUE(db->Open(path, Db::Database::Mode::ReadWrite));
    return db;
}

Db::Database &Loaded_League::Shared()
{
    return *Variables_Module::BasketballDB;
}

LeagueClass &Loaded_League::League()
{
    return *Global_Module::League_Info;
}

} // namespace Test_Support
