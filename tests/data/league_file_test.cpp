/*
 * Follows a new league file from its empty tables to its starting rows. Create_League_Database
 * builds the schema, and Initialize_League_Database then fills it step by step from the answers in
 * Variables_Module::New_League and the arrays in Global_Module. The tests check the column
 * defaults, the rows that the draft type, pool, budget and valuation lead to, and what remains in
 * the file when a step fails. Messages are recorded in a shared list, which some tests clear first
 * so that they see just their own.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "data/setup_tables.h"
#include "league_test_support.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;

// Lists the tables by rowid of sqlite_master, which in a fresh file is the order of creation.
// Comparing the result with a list therefore checks the order as well as the names.
QStringList Tables_Of(Db::Database &db)
{
    QStringList names;
    Db::RecordSet rows =
        db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        names << rows.Text(0);
    return names;
}

// ---------------------------------------------------------------- schema

TEST(LeagueSchemaTest, ANewFileHoldsTheSeventeenEmptyTablesAndTheirDefaults)
{
    Test_Support::Messages().Clear();
    QTemporaryDir dir;
    Db::Database db;
    ASSERT_TRUE(Succeeded(Setup_Module::Create_League_Database(QStringLiteral("x"), db,
                                                               dir.filePath(QStringLiteral("x.rsd")))));
    const QStringList expected{
        "Settings",  "Stat_Categories", "Defaults",        "Roster_Flags", "ColumnWidths", "NBA_Teams",
        "Positions", "Fudge_Factor",    "Tiers",           "Rosters",      "Budget",       "Rotis_Teams",
        "Contracts", "Trade_Eval",      "User_Flag_Names", "League_Flags", "LP_List"};
    EXPECT_EQ(Tables_Of(db), expected);
    EXPECT_EQ(db.TableColumns(QStringLiteral("Settings")).size(), 66);
    // These are MyIndex, Grid and Col0 to Col44: 2 + 45 = 47.
    EXPECT_EQ(db.TableColumns(QStringLiteral("ColumnWidths")).size(), 47);

    // A row given only its key takes every default; null is refused everywhere.
    for (const auto &table : Setup_Module::League_Tables()) {
        SCOPED_TRACE(table.Name.toStdString());
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table.Name).toInt(), 0);
        ASSERT_TRUE(db.Insert(table.Name, {{table.Columns[0].Name, 1}}));
        // The new key 2 matters: with key 1 again, the insert could fail as a duplicate and would
        // prove nothing about null. The null goes into the second column of each table.
        EXPECT_FALSE(
            db.Insert(table.Name, {{table.Columns[0].Name, 2}, {table.Columns[1].Name, QVariant()}}));
    }
    // These are the defaults of the schema, not the values of a new league. Year is 10 and
    // Salary_Window 1 here, while the starting rows written later hold 2021 and 2.
    const std::vector<std::tuple<const char *, const char *, QVariant>> defaults{
        {"Settings", "Year", qint64(10)},         {"Settings", "Draft_Increment_Line", qint64(10)},
        {"Settings", "Salary_Window", qint64(1)}, {"Settings", "Extra_Text_1", QString()},
        {"Fudge_Factor", "Fudge", qint64(100)},   {"Contracts", "Notes", QStringLiteral("11")},
        {"Stat_Categories", "Weight", 1.0},       {"Budget", "Slot", qint64(1)},
        {"Positions", "Budget", qint64(1)},       {"Tiers", "Tier9", 0.0},
    };
    for (const auto &[table, column, value] : defaults) {
        const QVariant stored = db.Scalar(
            QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(column), QString::fromLatin1(table)));
        // Compared as text, so that one check serves integers, reals and strings. The real 1.0
        // reads "1" on both sides.
        EXPECT_EQ(stored.toString(), value.toString()) << table << "." << column;
    }
    // The refused null inserts above must not raise a message either.
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST(LeagueSchemaTest, AFileWithALeagueTableAlreadyGetsOneMessageAndNothingCommitted)
{
    Test_Support::Messages().Clear();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.rsd"));
    {
        // The inner scope ends this connection before Create_League_Database opens the same path.
        Db::Database old;
        ASSERT_TRUE(old.Open(path, Db::Database::Mode::ReadWriteCreate));
        ASSERT_TRUE(old.Execute(QStringLiteral("CREATE TABLE Rosters (x)")));
    }
    Db::Database db;
    EXPECT_FALSE(Succeeded(Setup_Module::Create_League_Database(QStringLiteral("old"), db, path)));
    const QStringList texts = Test_Support::Messages().Texts;
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Database Error: 1\n\n"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QLatin1String("Rosters"))) << "the message names the failed statement";
    // Rosters is tenth in the list of tables, so a creation in that order has made nine tables
    // before it meets the clash. That none of them is left shows that the schema is written as one
    // transaction.
    EXPECT_EQ(Tables_Of(db), QStringList{QStringLiteral("Rosters")});
}

// ---------------------------------------------------------------- default rows

class LeagueDefaultsTest : public League_Fixture {};

TEST_F(LeagueDefaultsTest, ANewLeagueHasItsStartingRows)
{
    // Entry 0 of Number_Positions is unused, and entries 1 to 12 are the roster places. They add
    // up to 10 + 2 + 1 = 13, matching the active, bench and reserve numbers; a change to one has
    // to be carried into the other.
    const QString path = Make_League(QStringLiteral("Twelve"), [](NewLeagueClass &l) {
        l.Number_Teams = 12;
        l.Number_Positions = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1};
        l.Number_Active = 10;
        l.Number_Bench = 2;
        l.Number_Reserve = 1;
        l.Draft_Type = 0;
        l.Team_Budget = 100.0f;
    });
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
    auto db = Look_At(path);
    const auto count = [&](const char *sql) { return db->Scalar(QString::fromLatin1(sql)).toInt(); };

    // One row for each pick: 12 teams times 13 roster places is 156, and Overall runs up to the
    // same number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Rosters"), 156);
    EXPECT_EQ(count("SELECT MAX(Overall) FROM Rosters"), 156);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Settings"), 1);
    EXPECT_EQ(count("SELECT MyRowID FROM Settings"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Stat_Categories"), 46);
    EXPECT_EQ(count("SELECT COUNT(*) FROM NBA_Teams WHERE NBA_Use = 1"), 30);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Fudge_Factor WHERE Fudge = 100"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Budget"), 93);
    // The slots run from 7 to 99, which makes the 93 rows. Row n holds slot n + 6, so row 93 holds
    // 99.
    EXPECT_EQ(count("SELECT MIN(Slot) FROM Budget"), 7);
    EXPECT_EQ(count("SELECT Slot FROM Budget WHERE MyRowID = 93"), 99);
    for (const char *empty : {"Trade_Eval", "User_Flag_Names", "League_Flags", "LP_List"})
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(empty)).toInt(), 0)
            << empty;

    Db::RecordSet teams = db->Query(QStringLiteral("SELECT * FROM Rotis_Teams ORDER BY MyIndex"));
    ASSERT_EQ(teams.RowCount(), 12);
    teams.MoveLast();
    EXPECT_EQ(teams.Text(QStringLiteral("NickName")), QStringLiteral("Team 12"));
    EXPECT_EQ(teams.Text(QStringLiteral("OwnerName")), QStringLiteral("Owner 12"));
    EXPECT_EQ(teams.Text(QStringLiteral("ShortName")), QStringLiteral("Short 12"));
    EXPECT_EQ(teams.Double(QStringLiteral("Budget")), 100.0);

    Db::RecordSet settings = db->Query(QStringLiteral("SELECT * FROM Settings"));
    // The bid flags 7, 1 and 2 and the scarcity 0 are what Money_Flags_For gives for a budget of
    // 100, valuation 0 and draft type 0. If its bands change, this list changes with them.
    const std::vector<std::pair<const char *, int64_t>> values{
        {"Year", 2021},
        {"Number_Teams", 12},
        {"Salary_Window", 2},
        {"Draft_Display_Flag", 1},
        {"Draft_Show_Tiers", 1},
        {"Valuation_Method", 0},
        {"Trade1", 1},
        {"Trade2", 2},
        {"Bid_Increment_Flag", 7},
        {"Bid_Display_Dollars_Flag", 1},
        {"Bid_Display_Cents_Flag", 2},
        {"Position_Scarcity_Flag", 0},
        {"Draft_Log_Toggle", 1},
        {"Use_XPOS4", 1},
        {"Draft_Increment_Line", 10},
        {"Bid_Increment_Round", 0},
        {"Draft_Show_Out_NBA", 0},
        {"Picks_Grid_Spacing", 1},
        {"Draft_Type", 0},
    };
    for (const auto &[column, value] : values)
        EXPECT_EQ(settings.Int(QString::fromLatin1(column)), value) << column;

    Db::RecordSet defaults = db->Query(QStringLiteral("SELECT * FROM Defaults ORDER BY MyIndex"));
    ASSERT_EQ(defaults.RowCount(), 3);
    // MoveTo counts from 0, so this is the second row.
    defaults.MoveTo(1);
    EXPECT_EQ(defaults.Text(QStringLiteral("Phase")), QStringLiteral("Bench"));
    EXPECT_EQ(defaults.Int(QStringLiteral("Status")), 5);
    EXPECT_EQ(defaults.Double(QStringLiteral("Salary")), -1.0);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT List FROM Roster_Flags WHERE MyIndex = 3")).toString(),
              QStringLiteral("Extend"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Notes FROM Contracts WHERE MyIndex = 9")).toString(),
              QStringLiteral("10-Day Contract"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Contract FROM Contracts WHERE MyIndex = 12")).toString(),
              QStringLiteral("U"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Tier9 FROM Tiers WHERE TierIndex = 1")).toDouble(), -99.9);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Tier6 FROM Tiers WHERE TierIndex = 4")).toDouble(), 0.6);

    // Column widths: rows 1 and 4 the statistics widths, row 3 the player widths,
    // rows 2 and 5 and the columns past 38 untouched.
    Db::RecordSet widths = db->Query(QStringLiteral("SELECT * FROM ColumnWidths ORDER BY MyIndex"));
    ASSERT_EQ(widths.RowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        widths.MoveTo(row);
        // MetaData_Grids is read from entry 1, hence the shift against the row counted from 0.
        EXPECT_EQ(widths.Text(QStringLiteral("Grid")), Global_Module::MetaData_Grids[size_t(row + 1)]);
        for (int c = 0; c <= 44; ++c) {
            int64_t expected = 0;
            // The player widths have 45 entries, but the copy ends at column 38. Their last two,
            // 58 each for columns 43 and 44, do not reach the file, and those columns are expected
            // to be 0.
            if (c <= 38 && (row == 0 || row == 3))
                expected = Global_Module::EditorColDefaults_Stats[size_t(c)];
            else if (c <= 38 && row == 2)
                expected = Global_Module::EditorColDefaults_Player[size_t(c)];
            EXPECT_EQ(widths.Int(QStringLiteral("Col%1").arg(c)), expected)
                << "row " << row + 1 << " col " << c;
        }
    }

    Db::RecordSet positions = db->Query(QStringLiteral("SELECT * FROM Positions ORDER BY MyIndex"));
    ASSERT_EQ(positions.RowCount(), 12);
    QStringList codes;
    for (positions.MoveFirst(); !positions.AtEnd(); positions.MoveNext()) {
        codes << positions.Text(QStringLiteral("POS"));
        EXPECT_EQ(positions.Int(QStringLiteral("Budget")), 0);
        EXPECT_EQ(positions.Int(QStringLiteral("Totals")), 0);
    }
    // The codes stand in the order of Number_Positions, entries 1 to 12. BN is therefore entry 11,
    // and its count of 2 is read below from row 10, counted from 0.
    EXPECT_EQ(codes.join(QLatin1Char(',')), QStringLiteral("PG,G,SG,SF,F,PF,CT,G/F,F/C,UT,BN,RES"));
    positions.MoveTo(7);
    EXPECT_EQ(positions.Text(QStringLiteral("Title")), QStringLiteral("Guard / Forward"));
    positions.MoveTo(10);
    EXPECT_EQ(positions.Int(QStringLiteral("Count")), 2);
}

TEST_F(LeagueDefaultsTest, TheDraftTypeAndPoolShapeTheRows)
{
    struct Case {
        int64_t Draft_Type, Pool;
        int64_t Display_Flag, Budget, Pool_Rows, Used_First, Used_Last;
        int64_t Round_2_Team_1; // Overall of team 1's pick in round 2 (4 teams)
    };
    // With 4 teams, round 2 holds picks 5 to 8. A straight draft gives team 1 the first of them,
    // 5; a snake turns the order round and gives it 8. Third-round reversal departs from the snake
    // in round 3, so round 2 still gives 8.
    const std::vector<Case> cases{
        {2, 0, 1, 260, 30, 1, 15, 5}, // straight: 260 whatever the budget; the East
        {4, 1, 1, 55, 30, 16, 30, 8}, // fixed salary: snake rows, the typed budget; the West
        {3, 3, 1, 260, 30, 1, 30, 8}, // third-round reversal; a mixed pool starts as all teams
        {1, 9, 1, 260, 0, 0, 0, 8},   // a pool outside 0..3 leaves NBA_Teams empty
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Draft_Type);
        const QString name = QStringLiteral("Type %1").arg(c.Draft_Type);
        const QString path = Make_League(name, [&](NewLeagueClass &l) {
            l.Draft_Type = c.Draft_Type;
            l.NBA_Pool = c.Pool;
            // The same 55 is typed in each case, so a budget of 260 in the file can only come from
            // the draft type. Type 4 keeps the 55; types 1, 2 and 3 replace it.
            l.Team_Budget = 55.0f;
        });
        auto db = Look_At(path);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Draft_Display_Flag FROM Settings")).toInt(),
                  c.Display_Flag);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT MIN(Budget) FROM Rotis_Teams")).toInt(), c.Budget);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM NBA_Teams")).toInt(), c.Pool_Rows);
        // The 30 rows are written for a half pool too, and NBA_Use marks the chosen ones. With no
        // rows at all, MIN and MAX give null, which toInt turns into the expected 0.
        EXPECT_EQ(
            db->Scalar(QStringLiteral("SELECT MIN(NBA_Index) FROM NBA_Teams WHERE NBA_Use = 1")).toInt(),
            c.Used_First);
        EXPECT_EQ(
            db->Scalar(QStringLiteral("SELECT MAX(NBA_Index) FROM NBA_Teams WHERE NBA_Use = 1")).toInt(),
            c.Used_Last);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Overall FROM Rosters WHERE Round = 2 AND Original = 1"))
                      .toInt(),
                  c.Round_2_Team_1);
    }
}

// The draft screen opens on the fantasy points only in a points league that
// drafts by picks; a category league has no points, an auction shows money.
TEST_F(LeagueDefaultsTest, OnlyAPointsLeaguesPickDraftStartsOnTheFantasyPointsView)
{
    struct Case {
        int64_t Valuation, Draft_Type, View;
    };
    // View 5 needs both valuation 5 and a draft type of 1, 2 or 3. Valuation 0 with the same types
    // stays at 1, as does valuation 5 with types 0 and 4.
    const Case cases[] = {
        {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1},
        {5, 0, 1}, {5, 1, 5}, {5, 2, 5}, {5, 3, 5}, {5, 4, 1},
    };
    for (const Case &c : cases) {
        // Both numbers go into the name, so that each case gets a league file of its own.
        const QString name = QStringLiteral("View %1 %2").arg(c.Valuation).arg(c.Draft_Type);
        const QString path = Make_League(name, [&](NewLeagueClass &l) {
            l.Valuation_Method = c.Valuation;
            l.Draft_Type = c.Draft_Type;
        });
        auto db = Look_At(path);
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Draft_Display_Flag FROM Settings")).toInt(), c.View)
            << "valuation " << c.Valuation << ", draft type " << c.Draft_Type;
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
}

TEST(LeagueMoneyFlagsTest, BudgetBandsValuationAndDraftTypeGiveTheMoneyOptions)
{
    struct Case {
        double Budget;
        int64_t Valuation, Draft_Type;
        int64_t Increment, Dollars, Cents, Scarcity;
    };
    // The cases sit on the edges of the bands. The increment goes from 1 to 3 at 26, and the cents
    // flag from 2 to 0 at 150. A float such as 149.99f changes slightly when widened to double and
    // must still fall in the lower band. A negative budget gives the same flags as 260. Valuation
    // 5 sets dollars to 2 and cents to 0 even at a budget of 20, and the unknown type 9 gives
    // increment 7 and scarcity 1 at that same budget.
    const std::vector<Case> cases{
        {double(25.99f), 0, 0, 1, 0, 2, 0},
        {26, 0, 0, 3, 0, 2, 0},
        {51.99, 0, 1, 3, 0, 2, 0},
        {100, 0, 0, 7, 1, 2, 0},
        {double(149.99f), 0, 0, 7, 1, 2, 0},
        {150, 0, 0, 7, 1, 0, 0},
        {260, 0, 0, 7, 1, 0, 0},
        {-5, 0, 0, 7, 1, 0, 0},
        {260, 5, 0, 7, 2, 0, 0},
        {20, 5, 4, 1, 2, 0, 0},
        {20, 0, 9, 7, 1, 0, 1},
    };
    for (const Case &c : cases) {
        const auto flags = Setup_Module::Money_Flags_For(c.Budget, c.Valuation, c.Draft_Type);
        EXPECT_EQ(std::tuple(flags.Increment, flags.Dollars, flags.Cents, flags.Scarcity),
                  std::tuple(c.Increment, c.Dollars, c.Cents, c.Scarcity))
            << "budget " << c.Budget << " valuation " << c.Valuation << " type " << c.Draft_Type;
    }
}

TEST_F(LeagueDefaultsTest, CategoriesStartWithTheFiveCountingOnes)
{
    const QString path =
        Make_League(QStringLiteral("Cats"), [](NewLeagueClass &l) { l.Valuation_Method = 5; });
    auto db = Look_At(path);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Valuation_Method FROM Settings")).toInt(), 5);
    // Tiers are off with valuation 5, whereas the league with valuation 0 above starts with them
    // on.
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT Draft_Show_Tiers FROM Settings")).toInt(), 0);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT GROUP_CONCAT(CatIndex) FROM Stat_Categories WHERE Use = 1"))
                  .toString(),
              QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(
        db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories WHERE Scoring = 1.0 AND Weight = 1.0 "
                                  "AND ZFactor = 1.0 AND Display = 0"))
            .toInt(),
        46);
    struct Row {
        int CatIndex;
        const char *Name;
        int Type, Direction;
        const char *Format;
    };
    // In these samples Type 2 goes with the format "0.0" and Type 1 with "0". Direction is
    // independent of that: -1 occurs with both types.
    for (const Row &r :
         {Row{38, "afg%", 2, 1, "0.0"}, Row{32, "min", 1, 1, "0"}, Row{34, "gp", 1, 1, "0"},
          Row{24, "tpg", 2, -1, "0.0"}, Row{25, "fpg", 2, -1, "0.0"}, Row{6, "trn", 1, -1, "0"},
          Row{37, "x3p", 1, -1, "0"}, Row{28, "a/to", 2, 1, "0.0"}}) {
        Db::RecordSet rows =
            db->Query(QStringLiteral("SELECT * FROM Stat_Categories WHERE CatIndex = ?"), {r.CatIndex});
        ASSERT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(rows.Text(QStringLiteral("Name")), QString::fromUtf8(r.Name));
        EXPECT_EQ(rows.Int(QStringLiteral("Type")), r.Type) << r.Name;
        EXPECT_EQ(rows.Int(QStringLiteral("Direction")), r.Direction) << r.Name;
        EXPECT_EQ(rows.Text(QStringLiteral("Format")), QString::fromLatin1(r.Format)) << r.Name;
    }
    // Writing the categories again fails on every key and changes nothing.
    Test_Support::Messages().Clear();
    EXPECT_FALSE(Succeeded(Setup_Module::Setup_Categories_Table(*db)));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories")).toInt(), 46);
    // The step called directly just returns its failure and shows no message.
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LeagueDefaultsTest, AFailedStepIsReportedAndTheOthersAreStillWritten)
{
    // A draft type without a pick pattern: the roster step fails and is rolled back.
    const QString path = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Odd.rsd"));
    // Initialize_League_Database takes the draft type from this global. Creating the file still
    // succeeds with type 7, as that step builds the tables alone.
    Variables_Module::New_League->Draft_Type = 7;
    Db::Database db;
    ASSERT_TRUE(Succeeded(Setup_Module::Create_League_Database(QStringLiteral("Odd"), db, path)));
    EXPECT_FALSE(Succeeded(Setup_Module::Initialize_League_Database(QStringLiteral("Odd"), db)));
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("Error setting up Roster Table, contact Tech support.  This "
                                         "league should be deleted and recreated.")});
    // The failed roster step leaves no rows, while the steps for settings, categories and
    // positions keep theirs. The caller gets a failure all the same.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt(), 0);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Settings")).toInt(), 1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories")).toInt(), 46);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Positions")).toInt(), 12);
    // Type 7 is unknown to the money flags as well, which gives increment 7 and scarcity 1, as for
    // type 9 in the table of cases above.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Bid_Increment_Flag FROM Settings")).toInt(), 7);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Position_Scarcity_Flag FROM Settings")).toInt(), 1);
}

TEST_F(LeagueDefaultsTest, AShortReferenceArrayStopsTheLastStepWithoutHalfItsRows)
{
    const QString path = QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Short.rsd"));
    // A full league has at least 12 contracts, so five notes run out partway through the rows.
    Global_Module::Contract_Notes.resize(5);
    Db::Database db;
    ASSERT_TRUE(Succeeded(Setup_Module::Create_League_Database(QStringLiteral("Short"), db, path)));
    EXPECT_FALSE(Succeeded(Setup_Module::Initialize_League_Database(QStringLiteral("Short"), db)));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Error in Setup_Module.Initialize_League_Database")});
    // The team rows are gone although the short array belongs to the contracts: both are undone
    // together. The settings, written by an earlier step, stay. The message is the general one of
    // the function, not one that names a table.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Rotis_Teams")).toInt(), 0);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Settings")).toInt(), 1);
    // Contract_Notes is global and outlives this test, so the arrays are filled again for
    // whichever test runs next.
    Setup_Module::Setup_Arrays();
}

} // namespace
