/*
 * Exercises opening a league file from start to finish: the stored settings must arrive in the
 * shared league object, the category parameters and the window's controls, and a refused or failed
 * load must leave no league behind. The tests work on real SQLite files. They build or alter a
 * file through a separate connection, open it through Setup_Module, then look at the global state,
 * the shared connection and the collected messages. That state is global, so messages are cleared
 * before a step whose exact messages are checked. File hashes taken before and after a load show
 * whether a refused file was changed.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/league_load.h"
#include "engine/draft_module.h"
#include "engine/roster_rows.h"
#include "engine/value_module.h"
#include "league_test_support.h"
#include "support/child_process.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "app/program_settings_class.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <gtest/gtest.h>

namespace {

using League_Test::League_Fixture;

// Returns an empty array when the file cannot be opened. A file that opens gives 32 bytes even if
// it has no content, so a missing file never compares equal to an existing one.
QByteArray File_Hash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Asks SQLite which files the connection holds and keeps the one attached under the schema name
// LeagueDB. Schema names are unique within a connection, so the list has at most one entry, and an
// empty list means no league is attached. Only the file name is kept, without its folder.
QStringList Attached_Files(Db::Database &db)
{
    QStringList files;
    Db::RecordSet rows = db.Query(QStringLiteral("PRAGMA database_list"));
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        if (rows.Text(QStringLiteral("name")) == QLatin1String("LeagueDB"))
            files << QFileInfo(rows.Text(QStringLiteral("file"))).fileName();
    return files;
}

class LeagueLoadTest : public League_Fixture {};

// The child: opens the league file it is given in rollback-journal mode, as a
// league not loaded since its creation is, and begins a write large enough to
// reach the file itself; then says "writing" and waits to be killed, leaving a
// hot journal beside a half-written file.
int Write_Until_Killed(const QStringList &arguments)
{
    Db::Database db;
    const bool writing = db.Open(arguments.value(0)) &&
                         db.Execute(QStringLiteral("PRAGMA journal_mode = DELETE")) &&
                         db.Execute(QStringLiteral("PRAGMA cache_size = 10")) && db.Begin(true) &&
                         db.Execute(QStringLiteral("UPDATE Rosters SET Salary = 99")) &&
                         db.Execute(QStringLiteral("CREATE TABLE Scratch (Filler BLOB)")) &&
                         db.Execute(QStringLiteral(
                             "INSERT INTO Scratch WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                             "FROM n WHERE i < 3000) SELECT randomblob(1000) FROM n"));
    // Ending here means "writing" is never sent, so the parent's read loop stops and its assertion
    // prints the child's error output.
    if (!writing)
        return 3;
    Test_Support::Tell_Parent(QStringLiteral("writing"));
    // The function must not return after a successful write: leaving it would destroy db and end
    // the transaction in an orderly way, and no hot journal would remain.
    for (;;)
        QThread::sleep(1);
}

// Constructed at namespace scope, so the entry is registered before main runs. The name must match
// the one the crash test passes to Child_Arguments.
const Test_Support::Child_Registration writer("writer", Write_Until_Killed);

// Runs the writer child against a league file, tries to open the league while the child holds its
// transaction, then kills the child and opens the league again. The second open has to succeed
// without a message and show none of the child's changes.
TEST_F(LeagueLoadTest, AFileLeftByACrashMidWriteIsRecoveredAndAFileBeingWrittenIsInUse)
{
    const QString path = Make_League(QStringLiteral("Crashed"));
    QProcess child;
    child.start(Test_Support::Test_Program(),
                Test_Support::Child_Arguments(QStringLiteral("writer"), {path}));
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    // The output can arrive in pieces, so it is gathered until the whole line is there. The wait
    // gives up after 30 seconds without output or when the child ends. Opening the league earlier
    // could come before the child's lock and make the in-use check depend on timing.
    while (!said.contains("writing\n") && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("writing\n")) << child.readAllStandardError().toStdString();

    // While another program writes it, the file is not used.
    EXPECT_FALSE(Succeeded(Setup_Module::Open_League(QStringLiteral("Crashed"))));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("its file is in use by another program")))
        << Messages()[0].toStdString();
    EXPECT_FALSE(Setup_Module::League_Loaded());

    child.kill();
    child.waitForFinished();
    // Everything below depends on this journal. Without it the file would need no recovery and the
    // later checks would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal"))) << "the crash left a hot journal";
    // Drops the in-use message of the first attempt, so that the check for no messages concerns
    // the second open alone.
    Test_Support::Messages().Clear();
    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(QStringLiteral("Crashed"))))
        << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Messages().isEmpty());
    // SQLite plays a hot journal back into the database when the file is next read, and then
    // deletes it. Its absence shows that the recovery was completed.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    // The child's UPDATE set every salary to 99, so a single page not rolled back could show up as
    // a count above 0.
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Salary = 99")).toInt(), 0)
        << "the unfinished write was undone";
    EXPECT_FALSE(Shared().TableExists(QStringLiteral("Scratch"), QStringLiteral("LeagueDB")));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA LeagueDB.integrity_check")).toString(),
              QStringLiteral("ok"));
}

// Stores unusual values in a league file, loads it, and compares the league object, the category
// parameters and the controls with what those values should become. Several stored numbers are
// option codes, not amounts: Salary_Window 3 becomes 10, Bid_Minimum_Flag 3 becomes 0.1 and
// Bid_Increment_Flag 6 becomes 0.5.
TEST_F(LeagueLoadTest, LoadsAFixtureLeagueIntoTheLeagueObjectAndTheControls)
{
    // The apostrophe, the double quotes and the non-ASCII letter must come through the file name
    // and the load unchanged, as League_Name is later compared with this string.
    const QString name = QStringLiteral("O'Brien \"Ü\" Liga");
    const QString path = Make_League(name, [](NewLeagueClass &l) {
        l.Number_Teams = 10;
        l.Team_Budget = 100.0f;
        l.Draft_Type = 0;
        l.NBA_Pool = 0;
    });
    {
        // The inner block closes this connection before the league is opened, so the load meets
        // neither a lock nor an unfinished change from the test itself.
        auto db = Look_At(path);
        ASSERT_TRUE(db->Execute(QStringLiteral(
            "UPDATE Settings SET Target_Team = 3, Trade1 = 4, Trade2 = 6, Draft_Log_Toggle = 0, "
            "Draft_Show_Drafted = 1, "
            "Salary_Window = 3, Bid_Minimum_Flag = 3, Bid_Increment_Flag = 6, Bid_Display_Dollars_Flag = 2, "
            "Bid_Display_Cents_Flag = 1, Bid_Increment_Round = 1, Extra_Integer_1 = 1, Inflation_Lock_Rate = "
            "7, "
            "Use_XPOS2 = 0, Use_IPOS = 0, Draft_Show_12_Man = 1")));
        // Two team rows beyond Number_Teams: loaded nowhere, but counted in the budget.
        ASSERT_TRUE(
            db->Insert(QStringLiteral("Rotis_Teams"), {{QStringLiteral("MyIndex"), 11},
                                                       {QStringLiteral("ShortName"), QStringLiteral("X")},
                                                       {QStringLiteral("Budget"), 50.0}}));
        ASSERT_TRUE(db->Insert(QStringLiteral("Rotis_Teams"),
                               {{QStringLiteral("MyIndex"), 12}, {QStringLiteral("Budget"), 50.0}}));
        ASSERT_TRUE(
            db->Execute(QStringLiteral("UPDATE Rotis_Teams SET ShortName = 'Ça''s' WHERE MyIndex = 2")));
        ASSERT_TRUE(
            db->Execute(QStringLiteral("UPDATE Positions SET Count = 3, Budget = 1 WHERE MyIndex = 11")));
        // The comparison yields 1 or 0 for each row, so this one statement turns on categories 3,
        // 7 and 12 and turns off all the others.
        ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Stat_Categories SET Use = (CatIndex IN (3, 7, 12))")));
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO LP_List (Player_Index) VALUES (2), (4)")));
    }
    // The file stores 1 for this setting. Setting the object to false first makes the two differ,
    // so a load that read the column would be noticed.
    Global_Module::League_Info->Draft_Show_12_Man = false;
    Variables_Module::Program_Settings->Draft_Grid_View = 1;

    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(name)))
        << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();

    const LeagueClass &l = *Global_Module::League_Info;
    EXPECT_EQ(l.League_Name, name);
    // A successful load leaves this flag set. Code that calls Open_League has to value the players
    // first and clear the flag afterwards.
    EXPECT_TRUE(l.Initializing) << "the caller clears it after valuing the players";
    EXPECT_EQ(l.Number_Teams, 10);
    EXPECT_EQ(l.Target_Team, 3);
    EXPECT_EQ(l.Trade2, 6);
    EXPECT_FALSE(l.Draft_Log_Toggle);
    EXPECT_TRUE(l.Draft_Show_Drafted);
    EXPECT_FALSE(l.Draft_Show_12_Man) << "not read back by a load";
    EXPECT_TRUE(l.Editor_Return_Advance);
    // The league object holds the resolved value 10, while the controls further down are given the
    // stored option 3.
    EXPECT_EQ(l.Salary_Window, 10);
    EXPECT_FLOAT_EQ(l.Bid_Minimum, 0.1f);
    EXPECT_FLOAT_EQ(l.Bid_Increment, 0.5f);
    EXPECT_TRUE(l.Bid_Increment_Round);
    EXPECT_EQ(l.Bid_Display_Format, QStringLiteral("-##0.0"));
    EXPECT_EQ(l.Bid_Display_Format_Short, QStringLiteral("##0.0"));
    EXPECT_EQ(l.Bid_Format, QStringLiteral("-90.00")) << "0.5 x 100 - 1 = 49";
    EXPECT_EQ(l.Bid_Width, 6 * 7 + 20);
    EXPECT_EQ(l.Bid_Display_Width, 6 * 6 + 20);
    EXPECT_EQ(l.Bid_Rank_Col_Width, 5 * 7 + 15);
    EXPECT_FALSE(l.Use_IPOS);
    EXPECT_FALSE(l.Use_XPOS2);
    EXPECT_TRUE(l.Use_XPOS4);
    EXPECT_EQ(l.Selected_Pool, 37);
    EXPECT_TRUE(l.Draft_Show_Regular);
    EXPECT_FLOAT_EQ(l.Percent_Spend_Active, 1.0f);

    EXPECT_EQ(l.Team_Short[2], QStringLiteral("Ça's"));
    EXPECT_EQ(l.Team_Short[10], QStringLiteral("Short 10"));
    EXPECT_TRUE(l.Team_Short[11].isEmpty()) << "teams past Number_Teams are not loaded";
    EXPECT_FLOAT_EQ(l.Team_Budget[1], 100.0f);
    // Ten teams at 100 plus the two extra rows at 50 make 1100, although only ten entries of
    // Team_Budget are loaded.
    EXPECT_FLOAT_EQ(l.Budget, 1100.0f) << "the budget sums every team row";

    EXPECT_EQ(l.Default_Status[3], 7);
    EXPECT_FLOAT_EQ(l.Default_Salary[1], -1.0f);
    EXPECT_FLOAT_EQ(l.Tiers[0], 1000000.0f);
    EXPECT_FLOAT_EQ(l.Tiers[1], 30.0f) << "the cheat sheet's tiers";
    EXPECT_FLOAT_EQ(l.Tiers_Gridded[9], -99.0f);
    EXPECT_FLOAT_EQ(l.Tiers_Fpts[1], 3500.0f);
    EXPECT_EQ(l.Fudge_Factor[5], 100);
    EXPECT_EQ(l.Roster_Position_Names[12], QStringLiteral("RES"));
    EXPECT_TRUE(l.Roster_Position_Budget[11]);
    EXPECT_FALSE(l.Roster_Position_Budget[10]);
    EXPECT_EQ(l.Active_Team, 10);
    EXPECT_EQ(l.Bench_Team, 3);
    EXPECT_EQ(l.Reserves_Team, 2);
    // 10 active, 3 bench and 2 reserve slots make 15. The 3 comes from the changed Count of
    // position 11.
    EXPECT_EQ(l.Roster_Size_Team, 15);
    EXPECT_EQ(l.Roster_Start[0], 7);
    // The end is inclusive: 15 slots starting at 7 run to 21.
    EXPECT_EQ(l.Roster_End[9], 7 + 15 - 1);
    EXPECT_EQ(Global_Module::g_League_String,
              QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"));
    EXPECT_EQ(l.NBA_Pool_Size, 15);
    EXPECT_EQ(Global_Module::EditorColPlayerWidths.count(QLatin1Char(',')), 21);

    EXPECT_EQ(l.Number_Active_Stat_Categories, 3);
    // Counted categories are packed without gaps: positions 1, 2 and 3 hold categories 3, 7 and
    // 12. Position 2 therefore gives index 7, and Name[3] belongs to category 12.
    EXPECT_EQ(Value_Module::BCAT->Index[2], 7);
    EXPECT_EQ(Value_Module::BCAT->Name[3], QStringLiteral("ftm"));

    // The load carries the rows of LP_List over into the LP column of Players, so exactly the two
    // listed players are marked.
    EXPECT_EQ(Shared()
                  .Scalar(QStringLiteral("SELECT GROUP_CONCAT(PlayerIndex) FROM Players WHERE LP = 1"))
                  .toString(),
              QStringLiteral("2,4"));

    const League_Controls::League_Settings &shown = controls.Settings;
    // A single call means that the window never sees a half-loaded league.
    EXPECT_EQ(controls.Settings_Shown, 1) << "shown once, when the load is whole";
    EXPECT_FALSE(shown.Draft_Log_Visible) << "budget and money panels";
    EXPECT_EQ(shown.Draft_Page, 0);
    EXPECT_EQ(shown.Bid_Increment, 6);
    EXPECT_EQ(shown.Salary_Menu, 3) << "the stored option, not the row count";
    EXPECT_EQ(shown.Display_Dollars, 2);
    EXPECT_EQ(shown.Draft_Type, 0);
    EXPECT_FALSE(shown.Position_Options[0]);
    EXPECT_TRUE(shown.Position_Options[1]);
    EXPECT_TRUE(shown.Bid_Round);
    EXPECT_EQ(shown.Inflation_Lock_Text, QStringLiteral("7"));
    EXPECT_EQ(shown.Player_Flag_Names[1], QStringLiteral("Flag 1"));
    EXPECT_EQ(shown.Player_Flag_Names[10], QStringLiteral("Flag 10"));
    EXPECT_EQ(shown.Roster_Flag_Names[3], QStringLiteral("Extend"));
    EXPECT_EQ(shown.Roster_Flags_Named, 3);
    EXPECT_TRUE(l.Loaded);
    EXPECT_EQ(Attached_Files(Shared()), QStringList{QFileInfo(path).fileName()});
}

// Loads one league per case with a different inflation method, grid view and stars factor, and
// checks the corrected value in memory, the unchanged value in the file and what the controls
// show.
TEST_F(LeagueLoadTest, InflationMethodGridViewAndStarsFactorAreCorrectedOrShown)
{
    struct Case {
        // Inputs: the method and stars factor go into the league file, while the grid view is a
        // program setting and must be set before the load.
        int64_t Stored_Method, Grid_View, Sas;
        // Expected results. Stored methods 1 and 2 become 0, while 3 and 4 stay. Grid views 2 and
        // 6 give type 1, while 1 and 9 stay. The slider is the stars factor plus 40, so -40 gives
        // 0, -12 gives 28 and 5 gives 45.
        int64_t Method, Grid_Type, Slider;
        // The sign stands apart from the number, and a factor of 0 leaves the text after the colon
        // blank.
        const char *Label;
        // Only the case with grid type 9 takes the gridded tier, 35 + 0.5 - 0.0001 = 35.4999; the
        // others keep the plain 30.
        float Tier_1;
    };
    // Gridded tiers are raised by Bid_Minimum x 0.5 x display unit - 0.0001.
    const std::vector<Case> cases{
        {1, 2, 0, 0, 1, 40, "Factor:  ", 30.0f},
        {2, 9, -12, 0, 9, 28, "Factor:  - 12", float(35.0 + 1.0 * 0.5 * 1.0 - 0.0001)},
        {3, 6, 5, 3, 1, 45, "Factor:  + 5", 30.0f},
        {4, 1, -40, 4, 1, 0, "Factor:  - 40", 30.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Stored_Method);
        const QString name = QStringLiteral("Case %1").arg(c.Stored_Method);
        const QString path = Make_League(name);
        Look_At(path)->Execute(QStringLiteral("UPDATE Settings SET Inflation_Method = ?, SAS_Factor = ?"),
                               {qint64(c.Stored_Method), qint64(c.Sas)});
        Variables_Module::Program_Settings->Draft_Grid_View = c.Grid_View;
        ASSERT_TRUE(Succeeded(Setup_Module::Open_League(name)));
        const LeagueClass &l = *Global_Module::League_Info;
        EXPECT_EQ(l.Inflation_Method, c.Method);
        EXPECT_EQ(controls.Settings.Inflation_Method, c.Method);
        // The correction is made in memory only. Loading a league must not rewrite the method its
        // file holds.
        EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT Inflation_Method FROM Settings")).toInt(),
                  c.Stored_Method)
            << "the file keeps its value";
        EXPECT_EQ(l.Draft_Grid_Type, c.Grid_Type);
        EXPECT_FLOAT_EQ(l.Tiers[1], c.Tier_1);
        EXPECT_EQ(controls.Settings.Stars_Position, c.Slider);
        EXPECT_EQ(controls.Settings.Stars_Label, QString::fromLatin1(c.Label));
    }
}

// Opens a second league over a loaded one and checks that a new connection took the place of the
// old one, with only the new file attached.
TEST_F(LeagueLoadTest, ReloadingReplacesTheConnectionAndAttachesOnlyTheNewLeague)
{
    Open(QStringLiteral("Alpha"));
    // Kept for its address alone. The old connection may be gone after the reload, so this pointer
    // must not be dereferenced.
    Db::Database *first = Variables_Module::BasketballDB.get();
    // Six teams mark Beta's data, so the counts at the end show which file the unqualified table
    // names now reach.
    Make_League(QStringLiteral("Beta"), [](NewLeagueClass &l) { l.Number_Teams = 6; });
    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(QStringLiteral("beta"))))
        << "names are matched case-blind";
    EXPECT_NE(Variables_Module::BasketballDB.get(), first);
    EXPECT_EQ(Attached_Files(Shared()), QStringList{QStringLiteral("Beta.rsd")});
    EXPECT_EQ(Global_Module::League_Info->League_Name, QStringLiteral("Beta"))
        << "the name as the file has it";
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rotis_Teams")).toInt(), 6);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM Players")).toInt(), 6);
}

// Setup_Databases reports failure in both halves, but leaves different states. A missing league
// file leaves the player database open, fully configured and with no message; a missing player
// database leaves a closed connection and one message.
TEST_F(LeagueLoadTest, TheConnectionOpensWithoutALeagueFileButNotWithoutThePlayerDatabase)
{
    EXPECT_FALSE(Succeeded(Setup_Module::Setup_Databases(QStringLiteral("Nowhere"))));
    ASSERT_TRUE(Variables_Module::BasketballDB && Shared().IsOpen());
    EXPECT_TRUE(Attached_Files(Shared()).isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA cache_size")).toInt(), 20000);

    QFile::remove(Setup_Module::Player_Database_Path());
    EXPECT_FALSE(Succeeded(Setup_Module::Setup_Databases(QStringLiteral("Nowhere"))));
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("Player Database could not be found, contact Tech Support")});
    // The connection object must still exist here, since Shared() is used to ask whether it is
    // open.
    EXPECT_FALSE(Shared().IsOpen());
}

// Overwrites one page in the middle of a database file with noise.
void Damage_Page(const QString &path, qint64 page)
{
    // Pages are counted from 0 and taken as 4096 bytes, so page 8 covers bytes 32768 to 36863.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // At least one byte must follow the damaged page. The write then replaces existing content and
    // cannot lengthen the file.
    ASSERT_GT(f.size(), (page + 1) * 4096);
    ASSERT_TRUE(f.seek(page * 4096));
    f.write(QByteArray(4096, '\x5a'));
}

// Each case puts an unusable file into the league folder and tries to open it while the league
// Good is loaded. The open must fail with one fitting message, leave the file byte for byte the
// same and unload Good. Good is loaded again at the end of each round, so every case starts from
// the same state.
TEST_F(LeagueLoadTest, AFileThatIsNoUsableLeagueIsRefusedLeftUntouchedAndNoLeagueStaysLoaded)
{
    Open(QStringLiteral("Good"));
    const QString folder = Setup_Module::Leagues_Folder();
    std::unique_ptr<Db::Database> holder; // another program writing a file
    // Copies the file of Good and, if change is not null, runs that one statement on the copy. A
    // failed ASSERT in a lambda returns from the lambda only; the test itself goes on.
    auto copy_of_good = [this](const QString &path, const char *change) {
        ASSERT_TRUE(QFile::copy(Setup_Module::League_File_Path(QStringLiteral("Good")), path));
        if (change) {
            ASSERT_TRUE(Look_At(path)->Execute(QString::fromLatin1(change)));
        }
    };
    struct Case {
        const char *Name;
        std::function<void(const QString &path)> Make;
        // Only a part of the message, which is searched for inside the full text.
        const char *Says;
    };
    // 247 bytes and ".rsd" fit a file name, with "-journal" after them not.
    static const std::string long_name(247, 'L');
    // In the first case 247 + 4 = 251 bytes fit the usual limit of 255 for a file name, but the
    // journal's name would need 259. Several cases lie just past a limit, such as 17 categories,
    // 31 teams or a stars factor of 41, so a bound that is off by one shows up.
    const std::vector<Case> cases{
        {long_name.c_str(), [&](const QString &path) { copy_of_good(path, nullptr); },
         "its file name is too long for the file system to keep SQLite's journal beside it"},
        {"Notes",
         [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(
                 "These are my draft notes, not a database at all. ........................................");
         },
         "not a league database"},
        {"Other Program",
         [](const QString &path) {
             Db::Database db;
             ASSERT_TRUE(db.Open(path, Db::Database::Mode::ReadWriteCreate));
             // A valid SQLite database that even has a table named Settings. The refusal must
             // therefore come from checking for the league's tables, not from the file format.
             ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE Settings (Key TEXT, Value TEXT)")));
         },
         "has no table Stat_Categories"},
        {"Locked Away",
         [this](const QString &path) {
             QFile::copy(Setup_Module::League_File_Path(QStringLiteral("Good")), path);
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         "read-only"},
        {"Many Categories",
         [this](const QString &path) {
             QFile::copy(Setup_Module::League_File_Path(QStringLiteral("Good")), path);
             Look_At(path)->Execute(QStringLiteral("UPDATE Stat_Categories SET Use = (CatIndex <= 17)"));
         },
         "counts 17 statistical categories; at most 16"},
        {"Hostile Formula",
         [this](const QString &path) {
             QFile::copy(Setup_Module::League_File_Path(QStringLiteral("Good")), path);
             // The expression is valid SQL, but evaluating it would build a blob of 300,000,000
             // bytes. The load has to turn it down by its text, without running it.
             Look_At(path)->Execute(QStringLiteral(
                 "UPDATE Stat_Categories SET Numer = 'length(randomblob(300000000))' WHERE CatIndex = 1"));
         },
         "has a formula that cannot be used: \"length(randomblob(300000000))\""},
        {"Damaged",
         [&](const QString &path) {
             copy_of_good(path, nullptr);
             // Page 0 with the SQLite header stays intact, so the file still passes for a database
             // and the damage has to be found further in.
             Damage_Page(path, 8);
         },
         "its file is damaged"},
        {"Written Elsewhere",
         [&](const QString &path) {
             copy_of_good(path, nullptr);
             holder = Look_At(path);
             // The transaction has to stay open while the load is tried, which is why the
             // connection is stored in holder outside this lambda.
             ASSERT_TRUE(holder->Begin(true));
         },
         "its file is in use by another program"},
        {"Too Many Teams",
         [&](const QString &path) { copy_of_good(path, "UPDATE Settings SET Number_Teams = 31"); },
         "its settings name 31 teams; a league has 1 to 30 teams"},
        {"No Teams", [&](const QString &path) { copy_of_good(path, "UPDATE Settings SET Number_Teams = 0"); },
         "its settings name 0 teams"},
        {"Huge Position",
         [&](const QString &path) {
             // The count does not fit 32 bits. The message must show all of it, so it may not be
             // cut down on the way.
             copy_of_good(path, "UPDATE Positions SET Count = 30000000000 WHERE MyIndex = 11");
         },
         "its roster position 11 counts 30000000000 slots"},
        {"Negative Position",
         [&](const QString &path) {
             copy_of_good(path, "UPDATE Positions SET Count = -1 WHERE MyIndex = 2");
         },
         "its roster position 2 counts -1 slots"},
        {"Largest Stars Factor",
         [&](const QString &path) {
             copy_of_good(path, "UPDATE Settings SET SAS_Factor = 9223372036854775807");
         },
         "its setting SAS_Factor is 9223372036854775807; it lies between -40 and 40"},
        {"Smallest Stars Factor",
         [&](const QString &path) {
             // Works out to the smallest 64-bit integer. Its absolute value has no signed 64-bit
             // form, so a range check that drops the sign first would overflow.
             copy_of_good(path, "UPDATE Settings SET SAS_Factor = -9223372036854775807 - 1");
         },
         "its setting SAS_Factor is -9223372036854775808"},
        {"Stars Factor Just Past",
         [&](const QString &path) { copy_of_good(path, "UPDATE Settings SET SAS_Factor = 41"); },
         "its setting SAS_Factor is 41"},
        {"Locked Inflation Past",
         [&](const QString &path) { copy_of_good(path, "UPDATE Settings SET Inflation_Lock_Rate = 100"); },
         "its setting Inflation_Lock_Rate is 100; it lies between 0 and 99"},
        {"Too Many Slots",
         [&](const QString &path) {
             // 82 slots here plus 10 active and 2 reserve slots make 94, one more than the 93
             // allowed.
             copy_of_good(path, "UPDATE Positions SET Count = 82 WHERE MyIndex = 11");
         },
         "its roster positions hold 94 slots a team; a team has at most 93"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromLatin1(c.Name);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".rsd"));
        c.Make(path);
        // Taken after the file is prepared and before the load, so any later difference comes from
        // the load or from the draft attempt.
        const QByteArray before = File_Hash(path);
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Setup_Module::Open_League(name)));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains(QString::fromLatin1(c.Says))) << Messages()[0].toStdString();
        EXPECT_EQ(File_Hash(path), before);
        EXPECT_FALSE(Setup_Module::League_Loaded()) << "the league in use was unloaded first";
        EXPECT_TRUE(Global_Module::League_Info->League_Name.isEmpty());
        EXPECT_TRUE(Attached_Files(Shared()).isEmpty());

        // The next pick finds no league: nothing is written anywhere.
        const QByteArray good = File_Hash(Setup_Module::League_File_Path(QStringLiteral("Good")));
        Test_Support::Messages().Clear();
        // Drafting needs a loaded league. With none, the call must fail and change neither the
        // refused file nor Good, the league loaded before.
        EXPECT_EQ(
            Draft_Module::Draft_Player({.Player = 1, .Team = 1, .Salary = 5.0f, .Slot = 7, .Overall = 0}),
            Outcome::Failed);
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Error in Draft_Module.Draft_Player")});
        EXPECT_EQ(File_Hash(path), before);
        EXPECT_EQ(File_Hash(Setup_Module::League_File_Path(QStringLiteral("Good"))), good);
        // Ends the other connection's transaction, if this case opened one, so that its lock does
        // not outlast the case.
        holder.reset();
        Load(QStringLiteral("Good"));
    }
}

// Breaks the load at each step in turn, in up to three ways, and checks that every failure ends in
// the same empty state with the target file unchanged. Afterwards the unbroken steps must still
// load the league, which shows that the failures left nothing behind that blocks a later load.
TEST_F(LeagueLoadTest, AFailureAtAnyStepLeavesNoLeagueNothingAttachedAndTheFileAsItWas)
{
    // Gives the first broken load a league in use to unload. The later rounds start with none, as
    // each failure leaves none.
    Open(QStringLiteral("In Use"));
    const QString path = Make_League(QStringLiteral("Target"));
    const QByteArray before = File_Hash(path);
    const std::vector<Setup_Module::League_Load_Step> steps = Setup_Module::League_Load_Steps();
    // With an empty list the loop would not run and the test would pass without checking a step.
    ASSERT_GE(steps.size(), 5u);
    // A step can fail before doing anything, fail after its work is done, or throw after its work
    // is done. The last two show that work already carried out is undone.
    enum class Injected { Fails, Runs_Then_Fails, Runs_Then_Throws };
    for (size_t k = 0; k < steps.size(); ++k) {
        for (Injected how : {Injected::Fails, Injected::Runs_Then_Fails, Injected::Runs_Then_Throws}) {
            // The last step writes the file: it can only fail before its work.
            if (k + 1 == steps.size() && how != Injected::Fails)
                continue;
            SCOPED_TRACE(steps[k].Name.toStdString() + " " + std::to_string(int(how)));
            std::vector<Setup_Module::League_Load_Step> broken = steps;
            // The lambda owns a copy of the original step and ignores its result, so the outcome
            // is always the injected one.
            broken[k].Run = [run = steps[k].Run, how](Setup_Module::League_Load &load) {
                if (how != Injected::Fails)
                    run(load);
                if (how == Injected::Runs_Then_Throws)
                    throw std::runtime_error("injected");
                return false;
            };
            // A marker unlike the starting value: finding 1.0 after the failure proves that the
            // league object was reset and not merely left alone.
            Global_Module::League_Info->Inflation_Total = 1.5f;
            const int shown = controls.Settings_Shown;
            Test_Support::Messages().Clear();

            EXPECT_FALSE(Succeeded(Setup_Module::Load_League(QStringLiteral("Target"), broken)));
            EXPECT_FALSE(Setup_Module::League_Loaded());
            const LeagueClass &l = *Global_Module::League_Info;
            EXPECT_TRUE(l.League_Name.isEmpty());
            EXPECT_FLOAT_EQ(l.Inflation_Total, 1.0f);
            EXPECT_EQ(l.Number_Active_Stat_Categories, 0);
            EXPECT_TRUE(Value_Module::BCAT->Numer[1].Sql().isEmpty()) << "fresh category parameters";
            // Depending on the step that failed, the connection may be missing or closed, and it
            // can be queried only when it is open.
            if (Variables_Module::BasketballDB && Shared().IsOpen()) {
                EXPECT_TRUE(Attached_Files(Shared()).isEmpty());
            }
            EXPECT_EQ(File_Hash(path), before);
            EXPECT_EQ(controls.Settings_Shown, shown) << "the window is told nothing";
            if (how == Injected::Runs_Then_Throws) {
                // The exception must not leave Load_League. It is turned into a failed outcome and
                // a message that carries the name Open_League.
                EXPECT_TRUE(Messages().contains(QStringLiteral("Error in Setup_Module.Open_League")));
            }

            // Without a loaded league the engine's writers refuse to run.
            Test_Support::Messages().Clear();
            EXPECT_EQ(DB_Functions::Roster_Update_Table(1, QStringLiteral("Keeper"), QStringLiteral("2")),
                      Outcome::Failed);
            EXPECT_EQ(Messages(), QStringList{QStringLiteral("Error in DB_Functions.Roster_Update_Table")});
        }
    }

    Global_Module::League_Info->Inflation_Total = 1.5f;
    ASSERT_TRUE(Succeeded(Setup_Module::Load_League(QStringLiteral("Target"), steps)));
    EXPECT_TRUE(Setup_Module::League_Loaded());
    EXPECT_FLOAT_EQ(Global_Module::League_Info->Inflation_Total, 1.0f) << "a load starts it at 1";
    EXPECT_EQ(Attached_Files(Shared()), QStringList{QStringLiteral("Target.rsd")});
    // Both files in WAL, each commit on the disk before it counts as done.
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA LeagueDB.journal_mode")).toString(),
              QStringLiteral("wal"));
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA main.journal_mode")).toString(), QStringLiteral("wal"));
    // In SQLite 2 stands for FULL, which in WAL mode syncs the log after every commit.
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA LeagueDB.synchronous")).toInt(), 2);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("PRAGMA main.synchronous")).toInt(), 2);
}

// Three faults in the file's content, a text in a number column, an empty settings table and a
// missing column, must each give one exact message that names the league and the table or column.
TEST_F(LeagueLoadTest, AFailureEndsTheLoadWithAMessageByItsKind)
{
    struct Case {
        const char *Change;
        const char *Says;
    };
    // SQLite keeps 'many' as text even in an integer column of an ordinary table, so the UPDATE
    // succeeds and the fault appears only when the load reads the value.
    const std::vector<Case> cases{
        {"UPDATE Settings SET Number_Teams = 'many'",
         "The league \"Broken 1\" cannot be loaded: the column \"Number_Teams\" holds no number."},
        {"DELETE FROM Settings", "The league \"Broken 2\" cannot be loaded: the table Settings has no row."},
        {"ALTER TABLE Positions DROP COLUMN Totals",
         "The league \"Broken 3\" cannot be loaded: the column \"Totals\" is missing."},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Change);
        // The counter is raised before use, so the names run from Broken 1 to Broken 3 and the
        // cases must keep their order to match the messages.
        const QString name = QStringLiteral("Broken %1").arg(++i);
        // The temporary connection is closed at the end of this statement, before the league is
        // opened.
        Look_At(Make_League(name))->Execute(QString::fromLatin1(c.Change));
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Setup_Module::Open_League(name)));
        EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Says)});
        EXPECT_FALSE(Setup_Module::League_Loaded());
        EXPECT_EQ(controls.Settings_Shown, 0);
    }
}

// Removes rows from two tables and checks that the load takes what is left, without failing and
// without inventing values for the missing rows.
TEST_F(LeagueLoadTest, ShortTablesLoadWhatTheyHoldAndNothingBeyond)
{
    const QString path = Make_League(QStringLiteral("Short"));
    {
        auto db = Look_At(path);
        ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM Roster_Flags WHERE MyIndex = 3")));
        ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM Positions WHERE MyIndex > 10")));
    }
    ASSERT_TRUE(Succeeded(Setup_Module::Open_League(QStringLiteral("Short"))));
    const LeagueClass &l = *Global_Module::League_Info;
    EXPECT_EQ(l.Bench_Team, 0);
    // Only the ten active positions remain, so bench and reserves add nothing: 10 + 0 + 0.
    EXPECT_EQ(l.Roster_Size_Team, 10);
    EXPECT_TRUE(l.Roster_Position_Names[11].isEmpty());
    EXPECT_EQ(controls.Settings.Roster_Flag_Names[2], QStringLiteral("Shop"));
    EXPECT_EQ(controls.Settings.Roster_Flags_Named, 2) << "the third keeps what the window shows";
}

// ---------------------------------------------------------------- categories into the valuation

class LeagueCategoriesTest : public League_Fixture {
protected:
    // The base set-up has to run first, since opening a league relies on what the fixture
    // prepares.
    void SetUp() override
    {
        League_Fixture::SetUp();
        Open(QStringLiteral("Cats"));
    }
    // Marks the rows that meet the condition and unmarks all the others, so each call replaces the
    // earlier choice. It changes the table only; the category parameters follow when
    // Categories_to_League_Stats is called.
    void Use(const char *condition)
    {
        ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE Stat_Categories SET Use = (") +
                                     QString::fromLatin1(condition) + QLatin1Char(')')));
    }
};

// Changes the choice of categories several times within one loaded league and checks what each
// copy writes into the parameters and what it leaves from the copy before.
TEST_F(LeagueCategoriesTest, CountedRowsFillThePositionsInCategoryOrder)
{
    ValueParamClass &bcat = *Value_Module::BCAT;
    LeagueClass &league = *Global_Module::League_Info;
    EXPECT_EQ(league.Number_Active_Stat_Categories, 5) << "a new league counts categories 1 to 5";
    EXPECT_EQ(league.Number_Stat_Categories, 46);

    // Listed out of order on purpose: the copy must come back sorted by category, as 3, 7, 12.
    Use("CatIndex IN (12, 3, 7)");
    EXPECT_EQ(Setup_Module::Categories_to_League_Stats(), 3);
    EXPECT_EQ((std::vector<int64_t>{bcat.Index[1], bcat.Index[2], bcat.Index[3]}),
              (std::vector<int64_t>{3, 7, 12}));
    EXPECT_EQ(bcat.Direction[2], -1);
    EXPECT_EQ(bcat.Denom[1].Sql(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(bcat.SGP_Denom[3], 86.4);

    Use("CatIndex <= 8");
    EXPECT_EQ(Setup_Module::Categories_to_League_Stats(), 8);
    Use("CatIndex <= 6");
    EXPECT_EQ(Setup_Module::Categories_to_League_Stats(), 6);
    // The copy of eight filled position 8, and the copy of six did not clear it. Code that reads
    // the parameters must therefore stop at the count.
    EXPECT_EQ(bcat.Index[8], 8) << "positions past the count keep what they held";
    EXPECT_EQ(league.Number_Counted_Stat_Categories, 6);

    Use("0");
    // Set to a wrong value to show that position 0 is put back to 1 even when no category is
    // counted.
    bcat.Direction[0] = 0;
    EXPECT_EQ(Setup_Module::Categories_to_League_Stats(), 0);
    EXPECT_EQ(bcat.Direction[0], 1);
    EXPECT_EQ(bcat.Index[1], 1);
}

// Counts one category more than the limit and checks both routes: a direct copy throws, while
// Setup_League reports the error as a message and returns false.
TEST_F(LeagueCategoriesTest, ASeventeenthCountedCategoryIsRefusedBeforeAnythingIsCopied)
{
    ValueParamClass &bcat = *Value_Module::BCAT;
    LeagueClass &league = *Global_Module::League_Info;
    // 20 to 36 inclusive makes 17 categories. None of them is among the loaded 1 to 5, so a copy
    // that had begun would leave 20 in position 1.
    Use("CatIndex BETWEEN 20 AND 36");
    EXPECT_THROW(Setup_Module::Categories_to_League_Stats(), Setup_Module::Category_Limit_Error);
    EXPECT_EQ(bcat.Index[1], 1);
    EXPECT_EQ(league.Number_Counted_Stat_Categories, 5);
    EXPECT_EQ(league.Number_Stat_Categories, 46);

    // Through the load: one clear message instead of a partial copy.
    league.Number_Active_Stat_Categories = 5;
    EXPECT_FALSE(Setup_Module::Setup_League());
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("This league counts 17 statistical categories; at most 16 "
                                         "can be counted, so the league cannot be used.")});
    // Still the value from before the call, so the refused set-up did not put 17 or a partial
    // count in its place.
    EXPECT_EQ(league.Number_Active_Stat_Categories, 5);
}

} // namespace
