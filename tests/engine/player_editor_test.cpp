/*
 * Checks the player editor in two layers: the SQL texts built from filter settings, and the stores
 * that write single fields. The text tests need only a few shared globals and compare whole
 * queries or their tails, so a change in spacing or letter case fails them too. The store tests
 * use the league fixture, run the same queries for the players they list, and read fields back
 * after each write. Temporary triggers make the database refuse chosen writes, to show what is
 * reported and what stays unchanged.
 */
#include "engine_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/db/database.h"
#include "data/setup_tables.h"
#include "engine/editor_queries.h"
#include "engine/editor_stores.h"
#include "support/test_support.h"

#include <set>

namespace Engine_Test {
namespace {

using Editor_Queries::Player_Filters;
using Editor_Queries::Stats_Filters;

// The fixed part of the statistics query: %1 is the season of the figures, %2 and %3 the
// expressions for value and inflated value. The inner join drops players without a row in that
// season, while the left join keeps those on no roster.
const QString Stats_Select = QStringLiteral(
    "SELECT PlayerIndex, PlayerName, NBA%1, Age, Position, LeadPos, status, GP, MINUTES, MPG, POINTS, VBD, "
    "VALUE, INFLATED, RAW, RANK, ADP, FGA, FGM, FGP, FTA, FTM, FTP, TPA, TPM, TPP, PTS, PPG, REB, DRB, ORB, "
    "RPG, AST, APG, STL, SPG, BLK, BPG, TRN, TPG, PF, FPG, %2 As MyValue, %3 As MyInflated, Points FROM "
    "(bstats%1 INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) ON "
    "bstats%1.StatIndex = PlayerIndex) WHERE ");

// Builds query texts without a league file; the builders also depend on shared globals, which are
// set here and put back afterwards.
class Editor_Query_Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The year is set before the grid columns are, and the sort columns of the queries are
        // chosen by number from that set-up.
        Global_Module::Current_Year = 2021;
        Setup_Module::Setup_Player_Grid_Columns();
        // The NBA teams of the pool, pasted into the query as text; the builder adds 31 after it,
        // which gives the (1, 2, 5,31) seen below.
        Global_Module::g_League_String = QStringLiteral("1, 2, 5");
    }
    // The globals outlive a test, so without the reset the next one would see this year and pool.
    void TearDown() override { Test_Support::Reset_Shared_State(); }
};

TEST_F(Editor_Query_Text, StatisticsQueryOfTheLoadedLeague)
{
    // With only the seasons set, the defaults mean any position, any status, the pool teams or LP
    // players, and value from high to low.
    Stats_Filters f;
    f.Season = 2021;
    f.Team_Season = 2021;
    EXPECT_EQ(
        Editor_Queries::Stats_SQL(f),
        Stats_Select.arg(QStringLiteral("2021"), QStringLiteral("Value"), QStringLiteral("Inflated")) +
            QStringLiteral("((position LIKE '%') AND Status IN (0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 IN "
                           "(1, 2, 5,31) OR (LP = 1))) ORDER BY VALUE DESC"));
}

// The WHERE and ORDER BY parts for combinations of the five filters, the sort
// column and its direction.
TEST_F(Editor_Query_Text, StatisticsFiltersAndOrder)
{
    struct Case {
        int64_t Position, Owner, Status, NBA, Sort, Direction;
        const char *Where_And_Order;
    };
    // Owner 0 is no filter, 1 owned and 2 available; higher numbers are a team plus 2, so 7 means
    // team 5. Status 2, 3 and 4 stand for groups of stored statuses: 1 to 3, 4 alone, and 5 to 7.
    const Case cases[] = {
        {2, 1, 0, 39, 12, 1,
         "((position LIKE '%PG%' OR position LIKE '%SG%') AND (Owner > 0 AND Keeper NOT IN (0,3)) AND Status "
         "IN "
         "(0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 IN (1, 2, 5,31) OR (LP = 1))) ORDER BY VALUE DESC"},
        {5, 0, 4, 55, 23, 1,
         "((position LIKE '%SF%' OR position LIKE '%PF%') AND Status IN (5, 6, 7) AND (NBA2021 BETWEEN 1 and "
         "31)) ORDER BY PTS DESC"},
        {1, 7, 3, 33, 1, -1,
         "((position LIKE '%PG%') AND Owner = 5 AND Status IN (4) AND (NBA2021 BETWEEN 1 AND 15)) ORDER BY "
         "playername ASC"},
        {7, 2, 2, 34, 4, -1,
         "((position LIKE '%CT%') AND (Owner IS NULL OR Keeper IN (0,3)) AND Status IN (1, 2, 3) AND "
         "(NBA2021 "
         "BETWEEN 16 AND 30)) ORDER BY age ASC"},
        {8, 0, 0, 31, 2, -1,
         "((position LIKE '%') AND Status IN (0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 = 31)) ORDER BY NBA2021 "
         "ASC"},
        // The draft position and the rank list their lowest figures first
        // when the others list their highest, as a plain heading click does.
        {8, 0, 0, 12, 10, 1,
         "((position LIKE '%') AND Status IN (0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 = 12 )) ORDER BY ADP ASC"},
        {8, 0, 0, 12, 11, -1,
         "((position LIKE '%') AND Status IN (0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 = 12 )) ORDER BY RANK "
         "DESC"},
        {8, 0, 0, 12, 9, 0,
         "((position LIKE '%') AND Status IN (0, 1, 2, 3, 4, 5, 6, 7) AND (NBA2021 = 12 )) ORDER BY POINTS "
         "DESC"},
    };
    for (const Case &c : cases) {
        Stats_Filters f;
        f.Season = 2021;
        f.Team_Season = 2021;
        f.Position = c.Position;
        f.Owner = c.Owner;
        f.Status = c.Status;
        f.NBA = c.NBA;
        f.Sort_Column = c.Sort;
        f.Direction = c.Direction;
        const QString sql = Editor_Queries::Stats_SQL(f);
        // Cuts off everything up to and including " WHERE ", which is 7 characters long, because
        // the select part has its own test.
        const QString tail = sql.mid(sql.indexOf(QStringLiteral(" WHERE ")) + 7);
        EXPECT_EQ(tail, QString::fromLatin1(c.Where_And_Order))
            << "position " << c.Position << " sort " << c.Sort;
    }
}

TEST_F(Editor_Query_Text, StatisticsSeasonTeamSeasonRoundingAndOnePlayer)
{
    Stats_Filters f;
    f.Season = 2019;
    f.Team_Season = 2021;
    f.NBA = 5;
    f.Round = true;
    // The factor before rounding is 1 / 0.5 = 2, so a value of 12.3 becomes 24.6, rounds to 25 and
    // ends as 12.5.
    f.Increment = 0.5;
    const QString sql = Editor_Queries::Stats_SQL(f);
    EXPECT_TRUE(sql.startsWith(Stats_Select.arg(QStringLiteral("2019"),
                                                QStringLiteral("(Round(Value * (2.000))) * (0.500)"),
                                                QStringLiteral("(Round(Inflated * (2.000))) * (0.500)"))))
        << sql.toStdString();
    // The figures come from 2019 but the team filter looks at 2021, so the two seasons must not be
    // exchanged.
    EXPECT_TRUE(sql.contains(QStringLiteral("AND (NBA2021 = 5 ))"))) << "the filter tests the team season";

    // The factor is written with three decimals, so 1 / 0.3 appears as 3.333.
    EXPECT_EQ(Editor_Queries::Value_Expression(QStringLiteral("Value"), true, 0.3f),
              QStringLiteral("(Round(Value * (3.333))) * (0.300)"));
    EXPECT_EQ(Editor_Queries::Value_Expression(QStringLiteral("Value"), false, 0.3f),
              QStringLiteral("Value"));

    // The team filter is still set, yet asking for one player replaces the filters and leaves out
    // the sort order.
    f.Player = 17;
    EXPECT_TRUE(Editor_Queries::Stats_SQL(f).endsWith(QStringLiteral(" WHERE (PlayerIndex = (17))")));
}

TEST_F(Editor_Query_Text, PlayerQuery)
{
    // This filter set is reused by the loop below: Season stays 2021 while the cases change the
    // rest.
    Player_Filters f;
    f.Season = 2021;
    f.Team_Season = 2021;
    f.NBA = 33;
    f.Sort_Column = 1;
    f.Direction = -1;
    EXPECT_EQ(
        Editor_Queries::Player_SQL(f),
        QStringLiteral("SELECT PlayerIndex, LeadPos, PlayerName, NBA2021, Position, Age, Status, MPOS, IPOS, "
                       "XPOS1, XPOS2, XPOS3, XPOS4, R12, LP FROM Players WHERE (NBA2021 BETWEEN 1 AND 15) "
                       "ORDER BY playername ASC"));
    struct Case {
        int64_t NBA, Team_Season, Sort, Direction;
        const char *Where_And_Order;
    };
    // "Pool" (39) and "NBA" (55) list the same players here: the pool is a
    // statistics-view filter.
    const Case cases[] = {
        {39, 2021, 5, 1, "(NBA2021 BETWEEN 1 AND 31) ORDER BY status DESC"},
        {55, 2021, 6, 0, "(NBA2021 BETWEEN 1 and 31) ORDER BY XPOS1 DESC"},
        {0, 2021, 12, 1, "(NBA2021 BETWEEN 1 AND 31) ORDER BY R12 DESC"},
        {5, 2019, 2, -1, "(NBA2019 = 5 ) ORDER BY NBA2021 ASC"},
        {32, 2021, 4, -1, "(NBA2021 = 31) ORDER BY age ASC"},
        {34, 2020, 13, 1, "(NBA2020 BETWEEN 16 AND 30) ORDER BY LP DESC"},
    };
    for (const Case &c : cases) {
        f.NBA = c.NBA;
        f.Team_Season = c.Team_Season;
        f.Sort_Column = c.Sort;
        f.Direction = c.Direction;
        const QString sql = Editor_Queries::Player_SQL(f);
        EXPECT_EQ(sql.mid(sql.indexOf(QStringLiteral(" WHERE ")) + 7), QString::fromLatin1(c.Where_And_Order))
            << "NBA " << c.NBA;
    }
}

TEST(Editor_Names, TypedNamesAreCleaned)
{
    // A name without a comma gets one at the end, an empty one becomes a placeholder, and spaces
    // around the parts go. The long name is cut to 25 characters, 17 + 1 + 7. Letter case is left
    // as typed.
    const std::pair<const char *, const char *> cases[] = {
        {"Doe , Ann", "Doe,Ann"},
        {"Abc", "Abc,"},
        {"", "Player,Blank"},
        {"a,b,c", "a,b,c"},
        {"  O'Neal ,  Shaq ", "O'Neal,Shaq"},
        {"Abcdefghijklmnopq,Rstuvwxyz1234", "Abcdefghijklmnopq,Rstuvwx"},
        {"mcdonald", "mcdonald,"},
    };
    for (auto [typed, stored] : cases)
        EXPECT_EQ(Editor_Stores::Clean_Player_Name(QString::fromLatin1(typed)), QString::fromLatin1(stored))
            << typed;
}

TEST(Editor_Names, NewPlayerNames)
{
    // As long as the longest last name kept whole in these cases; it shows that one letter of the
    // first name still follows it.
    const QString letters25 = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    struct Case {
        QString Last, First, Name;
        int64_t Team, Position;
        bool Usable;
    };
    // Capitals are set after a hyphen or an apostrophe too, and a run of apostrophes shrinks to
    // one. "Li," with 3 characters is refused while "Li,A" with 4 passes; a team or position of 0
    // is refused whatever the name.
    const Case cases[] = {
        {QStringLiteral("smith"), QStringLiteral("john"), QStringLiteral("Smith,John"), 1, 1, true},
        {QStringLiteral("O'NEAL-SMITH"), QStringLiteral("shaq"), QStringLiteral("O'Neal-Smith,Shaq"), 3, 5,
         true},
        {QStringLiteral("smith"), QString(), QStringLiteral("Smith,"), 31, 3, true},
        {QStringLiteral("li"), QStringLiteral("a"), QStringLiteral("Li,A"), 31, 3, true},
        {QStringLiteral("li"), QString(), QStringLiteral("Li,"), 31, 3, false},
        {QString(), QString(), QStringLiteral(","), 31, 3, false},
        {QStringLiteral("smith"), QStringLiteral("john"), QStringLiteral("Smith,John"), 0, 3, false},
        {QStringLiteral("smith"), QStringLiteral("john"), QStringLiteral("Smith,John"), 31, 0, false},
        {letters25, QStringLiteral("zed"), QStringLiteral("Abcdefghijklmnopqrstuvwxy,Z"), 31, 3, true},
        {letters25, QString(), QStringLiteral("Abcdefghijklmnopqrstuvwxy,"), 31, 3, true},
        {QStringLiteral("o''''neal"), QStringLiteral("d'''arcy"), QStringLiteral("O'Neal,D'Arcy"), 31, 3,
         true},
    };
    for (const Case &c : cases) {
        const QString name = Editor_Stores::New_Player_Name(c.Last, c.First);
        EXPECT_EQ(name, c.Name) << c.Last.toStdString();
        // Judges the name just built, as the two functions are meant to be used one after the
        // other.
        EXPECT_EQ(Editor_Stores::New_Player_Usable(name, c.Team, c.Position), c.Usable)
            << c.Name.toStdString();
    }
}

// Runs the stores and queries against a real league, with a field reader, a refusing trigger and a
// runner for the statistics query.
class Editor_Stores_Test : public League_Fixture {
protected:
    int64_t Field(int64_t player, const char *column)
    {
        // The column name is put into the text because SQLite can bind values but not identifiers.
        return Int(QStringLiteral("SELECT %1 FROM Players WHERE PlayerIndex = %2")
                       .arg(QLatin1String(column))
                       .arg(player));
    }
    // The next write of that kind to the table is refused by the database.
    void Refuse(const QString &table, const char *kind = "UPDATE")
    {
        // The trigger stays in force until it is dropped, and its name is fixed, so a test that
        // needs a second one has to drop the first.
        ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT "
                                                    "RAISE(ABORT, 'refused'); END")
                                         .arg(QLatin1String(kind), table)));
    }
    // Runs the query and collects the indexes in a set, so the sort order plays no part in the
    // comparison.
    std::set<int64_t> Listed(const Stats_Filters &f)
    {
        std::set<int64_t> players;
        Db::RecordSet rs = Shared().Query(Editor_Queries::Stats_SQL(f));
        EXPECT_FALSE(Shared().Error()) << Shared().ErrorMessage().toStdString();
        for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
            players.insert(rs.Int(QStringLiteral("PlayerIndex")));
        return players;
    }
};

// Players 1..60 of teams (i - 1) % 31 + 1, positions PG, SG, SF, PF, CT, "PG SG" in turn.
TEST_F(Editor_Stores_Test, FiltersSelectThePlayersTheyName)
{
    Place(1, 1, 7);
    Place(2, 2, 8);
    Place(6, 3, 9, 0); // roster status 0: still available
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE Players SET Status = 5 WHERE PlayerIndex IN (3, 8)")));
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET Status = 6 WHERE PlayerIndex = 4")));
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Players SET LP = 1 WHERE PlayerIndex = 10")));
    Global_Module::g_League_String = QStringLiteral("1, 2");
    Stats_Filters f;
    f.Season = 2021;
    f.Team_Season = 2021;
    f.Position = 2;
    f.Owner = 1;
    // Asks for guards who are owned and on a pool team. Player 6 is a guard too, but his roster
    // status 0 does not count as owned.
    EXPECT_EQ(Listed(f), (std::set<int64_t>{1, 2}));
    f.Position = 5;
    f.Owner = 0;
    f.Status = 4;
    f.NBA = 55;
    EXPECT_EQ(Listed(f), (std::set<int64_t>{3, 4})) << "player 8 is a guard";
    f.Position = 8;
    f.Status = 0;
    f.NBA = 39;
    // Teams repeat after 31 players, so players 32 and 33 share teams 1 and 2 with players 1 and
    // 2. Player 31 is a free agent, and player 10 gets in only through his LP mark.
    EXPECT_EQ(Listed(f), (std::set<int64_t>{1, 2, 10, 31, 32, 33})) << "pool teams, free agents and LP";
    f.NBA = 55;
    f.Owner = 5; // team 3
    // Naming a team looks at the owner alone, so player 6 appears here although his status 0 also
    // makes him available below.
    EXPECT_EQ(Listed(f), (std::set<int64_t>{6}));
    f.Owner = 2;
    f.NBA = 6;
    EXPECT_EQ(Listed(f), (std::set<int64_t>{6, 37})) << "available: on no roster, or status 0 or 3";
}

TEST_F(Editor_Stores_Test, MarkersSwapZeroAndOne)
{
    // A stored 2 becomes 1, not 0: only an exact 1 is switched off in these cases.
    const std::pair<int64_t, int64_t> cases[] = {{0, 1}, {1, 0}, {2, 1}};
    for (auto [before, after] : cases) {
        ASSERT_TRUE(Shared().Execute(
            QStringLiteral("UPDATE Players SET R12 = %1 WHERE PlayerIndex = 4").arg(before)));
        EXPECT_EQ(Editor_Stores::Toggle_Player_Marker(4, QStringLiteral("R12")), Outcome::Done);
        EXPECT_EQ(Field(4, "R12"), after) << "from " << before;
    }
    Refuse(QStringLiteral("Players"));
    EXPECT_EQ(Editor_Stores::Toggle_Player_Marker(4, QStringLiteral("NoImport")), Outcome::Failed);
    EXPECT_EQ(Field(4, "NoImport"), 0);
}

// A player's LP state is kept twice, as a row in LP_List and as a mark in Players. The test
// toggles both ways, then has the list's insert and its delete refused in turn, and expects the
// mark to stay with the list.
TEST_F(Editor_Stores_Test, LpToggleKeepsTheListAndTheMarkerInStep)
{
    const QString where = QStringLiteral("Main_Form.Player_Grid.CellAction");
    // A list out of step (two rows) is put right: a player toggled on has one.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("INSERT INTO LP_List (Player_Index) VALUES (9), (9)")));
    EXPECT_TRUE(Succeeded(Editor_Stores::Toggle_LP(9, where)));
    EXPECT_EQ(Field(9, "LP"), 1);
    // Two rows went in above, so toggling on must not simply add a third; exactly one may remain.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM LP_List WHERE Player_Index = 9")), 1);
    EXPECT_TRUE(Succeeded(Editor_Stores::Toggle_LP(9, where)));
    EXPECT_EQ(Field(9, "LP"), 0);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM LP_List WHERE Player_Index = 9")), 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());

    Refuse(QStringLiteral("LeagueDB.LP_List"), "INSERT");
    EXPECT_FALSE(Succeeded(Editor_Stores::Toggle_LP(9, where)));
    EXPECT_EQ(Field(9, "LP"), 0) << "the marker follows the list, never runs ahead of it";
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("DB Error in Main_Form.LP_List_Add")});

    Test_Support::Messages().Clear();
    // The insert trigger has to go before the player can be toggled on, which is needed to reach
    // the delete that is refused next.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TRIGGER refuse")));
    ASSERT_TRUE(Succeeded(Editor_Stores::Toggle_LP(9, where)));
    Refuse(QStringLiteral("LeagueDB.LP_List"), "DELETE");
    EXPECT_FALSE(Succeeded(Editor_Stores::Toggle_LP(9, where)));
    // The list row could not be deleted, so the mark stays at 1 and the two still agree.
    EXPECT_EQ(Field(9, "LP"), 1);
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Database error, could not remove player from LP List.")});
}

TEST_F(Editor_Stores_Test, StatisticStoreReadsTheReboundsFirst)
{
    ASSERT_TRUE(
        Shared().Execute(QStringLiteral("UPDATE bstats2021 SET DRB = 30, ORB = 10 WHERE StatIndex = 5")));
    // A marker that no real ratio can equal, so an untouched result can be told from a computed
    // one.
    double ratio = -1;
    EXPECT_EQ(Editor_Stores::Store_Statistic(2021, 5, QStringLiteral("AST"), 77, ratio), Outcome::Done);
    // The ratio is defensive to offensive rebounds, 30 / 10, and comes back although the statistic
    // stored is another one.
    EXPECT_DOUBLE_EQ(ratio, 3.0);
    EXPECT_EQ(Int(QStringLiteral("SELECT AST FROM bstats2021 WHERE StatIndex = 5")), 77);

    ratio = -1;
    EXPECT_EQ(Editor_Stores::Store_Statistic(2020, 5, QStringLiteral("AST"), 77, ratio), Outcome::Not_Found)
        << "no row for him in that season";
    // No table for 1999 makes the read fail, whereas 2020 has a table but no row for player 5; the
    // outcomes keep the two apart.
    EXPECT_EQ(Editor_Stores::Store_Statistic(1999, 5, QStringLiteral("AST"), 77, ratio), Outcome::Failed);
    EXPECT_DOUBLE_EQ(ratio, -1) << "nothing is read from a refused read";
    // Must come before the trigger, which would refuse this update as well. Without offensive
    // rebounds the ratio is 0 instead of a division by zero.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE bstats2021 SET ORB = 0 WHERE StatIndex = 5")));
    Refuse(QStringLiteral("bstats2021"));
    EXPECT_EQ(Editor_Stores::Store_Statistic(2021, 5, QStringLiteral("AST"), 12, ratio), Outcome::Failed);
    // The write was refused, yet the ratio went from -1 to 0, which shows that the rebounds are
    // read before the write.
    EXPECT_DOUBLE_EQ(ratio, 0.0);
    EXPECT_EQ(Int(QStringLiteral("SELECT AST FROM bstats2021 WHERE StatIndex = 5")), 77);
}

TEST_F(Editor_Stores_Test, PickStores)
{
    // Storing a status also sets R12: statuses 0 and 3 turn it on, 4 and 7 turn it off. The last
    // one leaves 7 stored for the refusal check at the end.
    const std::pair<int64_t, int64_t> statuses[] = {{0, 1}, {3, 1}, {4, 0}, {7, 0}};
    for (auto [status, r12] : statuses) {
        EXPECT_EQ(Editor_Stores::Store_Status(12, status), Outcome::Done);
        EXPECT_EQ(Field(12, "Status"), status);
        EXPECT_EQ(Field(12, "R12"), r12) << "status " << status;
    }
    EXPECT_EQ(Editor_Stores::Store_NBA_Team(2019, 12, 31), Outcome::Done);
    EXPECT_EQ(Field(12, "NBA2019"), 31);
    // Each season has its own team column, so a change for 2019 must leave the 2021 team as it
    // was.
    EXPECT_EQ(Field(12, "NBA2021"), 12);

    QString stored;
    EXPECT_EQ(Editor_Stores::Store_Position(12, QStringLiteral("MPOS"), QString(), stored), Outcome::Done);
    // An empty main position is replaced by SF and the replacement is handed back, whereas the
    // extra position XPOS2 may stay blank.
    EXPECT_EQ(stored, QStringLiteral("SF"));
    EXPECT_EQ(Editor_Stores::Store_Position(12, QStringLiteral("XPOS2"), QString(), stored), Outcome::Done);
    EXPECT_EQ(stored, QString());
    QVariant value;
    EXPECT_EQ(Editor_Stores::Read_Player_Field(12, QStringLiteral("MPOS"), value), Outcome::Done);
    EXPECT_EQ(value.toString(), QStringLiteral("SF"));
    // A player who does not exist is reported as Not_Found, not as an empty field.
    EXPECT_EQ(Editor_Stores::Read_Player_Field(999, QStringLiteral("MPOS"), value), Outcome::Not_Found);

    Refuse(QStringLiteral("Players"));
    EXPECT_EQ(Editor_Stores::Store_Status(12, 2), Outcome::Failed);
    // Still the status stored last by the loop above, so the refused write left no trace.
    EXPECT_EQ(Field(12, "Status"), 7);
}

TEST_F(Editor_Stores_Test, DetailRowWithOwnerAndFlags)
{
    // Player 14 goes to team 4, so his owner differs from his NBA team, 14, and a mix-up of the
    // two would show.
    Place(14, 4, 7);
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("UPDATE Players SET System_Flags = 'B', R12 = 1 WHERE PlayerIndex = 14")));
    ASSERT_TRUE(Shared().Execute(
        QStringLiteral("INSERT INTO League_Flags (Player_Index, League_Flags) VALUES (14, 'I')")));
    Editor_Queries::Detail d;
    ASSERT_EQ(Editor_Queries::Read_Detail(14, d), Outcome::Done);
    EXPECT_EQ(d.Name, QStringLiteral("Player 14"));
    EXPECT_EQ(d.NBA, 14);
    // System flags come first and the league's own flags after them: 'B' and 'I' give "BI".
    EXPECT_EQ(d.Flags, QStringLiteral("BI"));
    EXPECT_TRUE(d.R12);
    ASSERT_TRUE(d.Owner.has_value());
    EXPECT_EQ(*d.Owner, 4);

    // The same detail object is filled again on purpose: the owner and flags of player 14 must not
    // survive into player 15's details.
    ASSERT_EQ(Editor_Queries::Read_Detail(15, d), Outcome::Done);
    EXPECT_FALSE(d.Owner.has_value()) << "a player on no roster";
    EXPECT_EQ(d.Flags, QString());
    EXPECT_EQ(Editor_Queries::Read_Detail(999, d), Outcome::Not_Found);
}

} // namespace
} // namespace Engine_Test
