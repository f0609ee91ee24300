/*
 * Tests Convert_League, which turns a league file of last season into one of this season. A test
 * builds last season's folder, edits or spoils its files, converts, and then reads the new file,
 * the messages and the report. Snapshots taken before and after show that a refused or failed
 * conversion changed nothing. Later tests replace the conversion's steps with ones that throw or
 * stop, and kill child processes in the middle of one, to see what stays on disk and what the next
 * start removes. The parent releases the data folder before such a child takes it.
 */
#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "data/league_class.h"
#include "data/league_database.h"
#include "data/league_defaults.h"
#include "data/league_schema.h"
#include "io/league_conversion.h"
#include "support/child_process.h"
#include "support/loaded_league.h"

#include <QtCore/QDirIterator>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <gtest/gtest.h>
#include <map>

namespace {

using Test_Support::Answers;
using Test_Support::Player_Row;
using Utility_Functions::Convert_League;

QString Last_Leagues()
{
    // Convert_League looks for the old file here, as its message for a missing league shows, so
    // the old leagues of these tests are put in this folder.
    return QDir(Utility_Functions::Last_Season_Folder()).filePath(QStringLiteral("Leagues"));
}

// Every file under a folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString &folder)
{
    std::map<QString, QByteArray> files;
    // Hidden files are included so that a leftover cannot escape the comparison. Empty folders are
    // not seen, since files alone are listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function has to return one. A file that cannot be opened fails the test and is recorded
        // as empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        files[file.fileName()] = file.readAll();
    }
    return files;
}

// A last-season player: his number there, name, NBA team of that season and identifier.
struct Old_Player {
    int64_t Index;
    QString Name;
    // Written to the column NBA2020, which is what an old player's team is matched by.
    int64_t Team;
    int64_t Id;
};
// A player of this season: number, name, team this season and identifier.
struct New_Player {
    int64_t Index;
    QString Name;
    int64_t Team;
    int64_t Id;
};

// Keeps the two seasons apart: old leagues and old players go to last season's folder, new players
// to this season's database. A test writes the players it needs, makes the old league, converts it
// and opens the result with New_League_File.
class League_Conversion_Test : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        ASSERT_TRUE(QDir().mkpath(Last_Leagues()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Utility_Functions::Last_Season_Player_Database_Path()).path()));
        // An empty player database of last season, so that tests without rosters still find one;
        // tests with rosters write it again with their own players.
        Write_Old_Players({});
    }

    // Last season's league, made by the league creation code in last season's
    // folder; `change` then edits it as last season's users would have.
    void Make_Old_League(const NewLeagueClass &answers,
                         const std::function<void(Db::Database &)> &change = {})
    {
        *Variables_Module::New_League = answers;
        // The explicit path sends the creation code to last season's folder. The team count, the
        // positions and the other answers are not passed along; they reach it through the global
        // New_League set above.
        const QString path = QDir(Last_Leagues()).filePath(answers.League_Name + QStringLiteral(".rsd"));
        Db::Database db;
        ASSERT_TRUE(Succeeded(Setup_Module::Create_League_Database(answers.League_Name, db, path)));
        ASSERT_TRUE(Succeeded(Setup_Module::Initialize_League_Database(answers.League_Name, db)));
        // An empty std::function tests false, so a league without edits stays as it was created.
        if (change)
            change(db);
        // The edits passed in often ignore what Execute returns, so an error state they left in
        // the database is caught here.
        ASSERT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
    }

    void Write_Old_Players(const std::vector<Old_Player> &players)
    {
        const QString path = Utility_Functions::Last_Season_Player_Database_Path();
        std::vector<Player_Row> rows;
        // The row's own team is a fixed 1. Last season's team goes into NBA2020 with the update
        // below, because the matching of old players works with that column and not with this
        // season's team.
        for (const Old_Player &p : players)
            rows.push_back({p.Index, p.Name, QStringLiteral("PG"), 1, 0.0});
        Test_Support::Write_Player_Database(path, rows);
        Db::Database db;
        ASSERT_TRUE(db.Open(path));
        for (const Old_Player &p : players)
            ASSERT_TRUE(
                db.Execute(QStringLiteral("UPDATE Players SET NBA2020 = ?, NBA_ID = ? WHERE PlayerIndex = ?"),
                           {qint64(p.Team), qint64(p.Id), qint64(p.Index)}));
    }

    void Write_New_Players(const std::vector<New_Player> &players)
    {
        const QString path = Setup_Module::Player_Database_Path();
        std::vector<Player_Row> rows;
        // Here the team goes straight into the row, as this season's team; the update below adds
        // the identifier.
        for (const New_Player &p : players)
            rows.push_back({p.Index, p.Name, QStringLiteral("PG"), p.Team, 0.0});
        Test_Support::Write_Player_Database(path, rows);
        Db::Database db;
        ASSERT_TRUE(db.Open(path));
        for (const New_Player &p : players)
            ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE Players SET NBA_ID = ? WHERE PlayerIndex = ?"),
                                   {qint64(p.Id), qint64(p.Index)}));
    }

    static std::unique_ptr<Db::Database> New_League_File(const QString &name)
    {
        return Look_At(Path_Of(name));
    }

    // The files of this season's "Leagues" folder other than the factory's sample league.
    static QStringList This_Season_Leagues()
    {
        // Hidden entries are listed as well, so an unfinished file under a hidden name would show.
        QStringList files = QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(Setup_Module::Sample_League_Name);
        return files;
    }
};

// ----------------------------------------------------------------- refusals

TEST_F(League_Conversion_Test, ReservedNamesAndLeaguesAlreadyHereAreRefusedWithNothingWritten)
{
    // In the list of counts the index is the position's MyIndex: positions 1 to 10 have one slot,
    // 11 has three and 12 has two, which makes 15 slots a team. This league belongs to this season
    // and is the one "eastside" collides with below.
    Make_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, QStringLiteral("Eastside")));
    const QStringList before = This_Season_Leagues();
    const QString exists = QStringLiteral("This league already exists in Quellix 2021.  If you still need to "
                                          "convert the 2020 League, then rename the old 2020 League first.");
    const struct {
        const char *Name;
        QString Message;
    } cases[] = {
        {"Basketball18", QStringLiteral("Reserved Name, please rename the old League first.")},
        {"ZAZIVIDEVO20", QStringLiteral("Reserved Name, please rename the old League first.")},
        {"eastside", exists}, // names are compared case-blind
    };
    for (const auto &c : cases) {
        // The old league really exists for each name, so the refusal is about the name and not
        // about a missing file.
        Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, QString::fromLatin1(c.Name)));
        // Taken after the old league is made, so the comparison covers the conversion alone.
        const auto old = Snapshot(Utility_Functions::Last_Season_Folder());
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Convert_League(QString::fromLatin1(c.Name), true))) << c.Name;
        EXPECT_EQ(Texts(), QStringList{c.Message}) << c.Name;
        EXPECT_EQ(This_Season_Leagues(), before) << c.Name;
        EXPECT_EQ(Snapshot(Utility_Functions::Last_Season_Folder()), old) << c.Name;
    }
    // Only the exact reserved names are reserved.
    Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, QStringLiteral("zazividevo2021")));
    // This name begins with a reserved one and is longer, so it shows that whole names are
    // compared and not their starts.
    EXPECT_TRUE(Succeeded(Convert_League(QStringLiteral("zazividevo2021"), false)))
        << Texts().join('|').toStdString();
}

TEST_F(League_Conversion_Test, AnOldFileThatIsNoDatabaseOrIsMissingIsRefused)
{
    QFile junk(QDir(Last_Leagues()).filePath(QStringLiteral("Junk.rsd")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file exists, but its 4096 bytes lack the header SQLite expects, so it is no database.
    junk.write(QByteArray(4096, 'x'));
    // Closed before the snapshot, which then reads the flushed bytes.
    junk.close();
    const auto old = Snapshot(Utility_Functions::Last_Season_Folder());

    EXPECT_FALSE(Succeeded(Convert_League(QStringLiteral("Junk"), true)));
    EXPECT_EQ(Texts(), QStringList{"Can't connect to old League File to convert, contact Technical Support"});
    Test_Support::Messages().Clear();
    // No file of this name was made. This refusal names the league and the folder, while the one
    // for an unreadable file is a fixed sentence.
    EXPECT_FALSE(Succeeded(Convert_League(QStringLiteral("Nowhere"), true)));
    EXPECT_EQ(Texts(),
              QStringList{"The league \"Nowhere\" cannot be converted: its file was not found in the "
                          "folder \"" +
                          QDir::toNativeSeparators(Last_Leagues()) + "\"."});

    EXPECT_TRUE(This_Season_Leagues().isEmpty());
    EXPECT_EQ(Snapshot(Utility_Functions::Last_Season_Folder()), old);
}

// ------------------------------------------------------------ carried tables

TEST_F(League_Conversion_Test, TheNewLeagueTakesLastSeasonsShapeTablesAndSettings)
{
    Make_Old_League(
        Answers(12, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, QStringLiteral("Westside")),
        [](Db::Database &db) {
            // Values computed from MyIndex differ from row to row, so a table copied in the wrong
            // order or with one row repeated would show. POS and Title are changed to see that
            // they are not carried.
            db.Execute(QStringLiteral("UPDATE Positions SET Budget = MyIndex * 10, Totals = MyIndex + 100, "
                                      "POS = 'old', Title = 'Old Title'"));
            db.Execute(
                QStringLiteral("UPDATE Contracts SET Contract = 'C' || MyIndex, Notes = 'N' || MyIndex"));
            db.Execute(
                QStringLiteral("UPDATE Defaults SET Phase = 'Phase ' || MyIndex, Status = MyIndex + 1, "
                               "Salary = -1.0, Contract = MyIndex + 2"));
            db.Execute(
                QStringLiteral("UPDATE Rotis_Teams SET NickName = 'Nick ' || MyIndex, OwnerName = "
                               "'Own ' || MyIndex, ShortName = 'S' || MyIndex, Budget = 200 + MyIndex"));
            // Year and Position_Scarcity_Flag get values that must not arrive in the new league.
            // Target_Team 14 exceeds this league's 12 teams but lies within the 1 to 30 that the
            // conversion accepts.
            db.Execute(QStringLiteral("UPDATE Settings SET Reserves_Budget = 12.5, Target_Team = 14, "
                                      "Draft_Type = 3, Valuation_Method = 5, Trade1 = 7, SAS_Factor = -5, "
                                      "Draft_Display_Flag = 9, Year = 2020, Position_Scarcity_Flag = 7"));
            // Last season's pool as stored by several versions: flags, numbers and text.
            const std::vector<QVariant> pool = {QStringLiteral("true"),
                                                QStringLiteral("TRUE"),
                                                QStringLiteral("False"),
                                                QStringLiteral("false"),
                                                1,
                                                0,
                                                7,
                                                -1,
                                                QStringLiteral("")};
            // NBA_Index starts at 1 and the vector at 0: the text "true" goes to team 1 and the
            // empty text to team 9.
            for (size_t k = 0; k < pool.size(); ++k)
                db.Execute(QStringLiteral("UPDATE NBA_Teams SET NBA_Use = ? WHERE NBA_Index = ?"),
                           {pool[k], qint64(k + 1)});
        });
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("Westside"), true)))
        << Texts().join('|').toStdString();
    auto db = New_League_File(QStringLiteral("Westside"));

    // The row count follows from the carried shape: 12 teams of 10 + 3 + 2 slots make 180 picks.
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toLongLong(), 12 * 15);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rotis_Teams")).toLongLong(), 12);
    Db::RecordSet positions = db->Query(QStringLiteral("SELECT * FROM Positions ORDER BY MyIndex"));
    ASSERT_EQ(positions.RowCount(), 12);
    // Rows count from 0, so this is MyIndex 11: Count 3 from the answers, Budget 11 * 10 = 110 and
    // Totals 11 + 100 = 111.
    positions.MoveTo(10);
    EXPECT_EQ(positions.Int(QStringLiteral("Count")), 3);
    EXPECT_EQ(positions.Int(QStringLiteral("Budget")), 110);
    EXPECT_EQ(positions.Int(QStringLiteral("Totals")), 111);
    EXPECT_EQ(positions.Text(QStringLiteral("POS")), QStringLiteral("BN")); // this season's names stay
    EXPECT_EQ(positions.Text(QStringLiteral("Title")), QStringLiteral("Bench"));

    // What the nine stored forms become: the two spellings of true give 1 and the two of false 0,
    // a number other than 0 gives 1, even -1, and empty text gives 0.
    const std::vector<int64_t> pool = {1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (size_t k = 0; k < pool.size(); ++k)
        EXPECT_EQ(
            db->Scalar(QStringLiteral("SELECT NBA_Use FROM NBA_Teams WHERE NBA_Index = ?"), {qint64(k + 1)})
                .toLongLong(),
            pool[k])
            << "team " << k + 1;

    // The expected cells follow from the edits above: for MyIndex 3 the status is 3 + 1 and the
    // contract 3 + 2, and the budget of team 12 is 200 + 12, which reads 212.0 because the column
    // yields a real number.
    const struct {
        const char *Sql;
        QVariant Expected;
    } cells[] = {
        {"SELECT Contract || '/' || Notes FROM Contracts WHERE MyIndex = 12", QStringLiteral("C12/N12")},
        {"SELECT Phase FROM Defaults WHERE MyIndex = 2", QStringLiteral("Phase 2")},
        {"SELECT Status || '/' || Salary || '/' || Contract FROM Defaults WHERE MyIndex = 3",
         QStringLiteral("4/-1.0/5")},
        {"SELECT NickName || '/' || OwnerName || '/' || ShortName || '/' || Budget FROM Rotis_Teams WHERE "
         "MyIndex = 12",
         QStringLiteral("Nick 12/Own 12/S12/212.0")},
        {"SELECT Reserves_Budget FROM Settings", 12.5},
        {"SELECT Target_Team FROM Settings", 14}, // carried even beyond the team count
        {"SELECT Draft_Type FROM Settings", 3},
        {"SELECT Valuation_Method FROM Settings", 5},
        {"SELECT Trade1 FROM Settings", 7},
        {"SELECT SAS_Factor FROM Settings", -5},
        {"SELECT Draft_Display_Flag FROM Settings", 9},
        {"SELECT Year FROM Settings", 2021},                     // not carried
        {"SELECT Position_Scarcity_Flag <> 7 FROM Settings", 1}, // not carried
        {"SELECT Number_Teams FROM Settings", 12},
    };
    // Both sides are compared as text, so one table of cases can hold integers, reals and strings.
    for (const auto &cell : cells)
        EXPECT_EQ(db->Scalar(QString::fromLatin1(cell.Sql)).toString(), cell.Expected.toString()) << cell.Sql;
}

TEST_F(League_Conversion_Test, EveryCategoryRowIsCarriedCustomOnesIncluded)
{
    Make_Old_League(Answers(4), [](Db::Database &db) {
        // Category 1 is edited in place; category 46, the last row, is switched on and given a
        // name, formula, format and weight of its own. Both must arrive with their texts and
        // numbers unchanged.
        db.Execute(
            QStringLiteral("UPDATE Stat_Categories SET Name = 'points', Description = 'Points scored', "
                           "Numer = 'PTS * 2', Scoring = 3.5, SGP_Denom = 4.25 WHERE CatIndex = 1"));
        db.Execute(QStringLiteral("UPDATE Stat_Categories SET Use = 1, Name = 'mine', Numer = 'PTS + AST', "
                                  "Format = '0.00', Weight = 2.0 WHERE CatIndex = 46"));
    });
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true)))
        << Texts().join('|').toStdString();
    auto db = New_League_File(QStringLiteral("My League"));
    EXPECT_EQ(
        db->Scalar(QStringLiteral("SELECT Name || '/' || Description || '/' || Numer || '/' || Scoring || "
                                  "'/' || SGP_Denom FROM Stat_Categories WHERE CatIndex = 1"))
            .toString(),
        QStringLiteral("points/Points scored/PTS * 2/3.5/4.25"));
    EXPECT_EQ(db->Scalar(QStringLiteral(
                             "SELECT Use || '/' || Name || '/' || Numer || '/' || Format || '/' || Weight "
                             "FROM Stat_Categories WHERE CatIndex = 46"))
                  .toString(),
              QStringLiteral("1/mine/PTS + AST/0.00/2.0"));
    // Still 46 rows, so the carried categories take the place of the new league's own and do not
    // add to them.
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Stat_Categories")).toLongLong(), 46);
}

// A league the load would refuse is not made.
TEST_F(League_Conversion_Test, CategoriesTheLoadWouldRefuseStopTheConversionBeforeAnyFileStays)
{
    // The first formula holds a closing bracket and a semicolon. In the second the doubled quote
    // is SQL's way to write one, so the stored formula is x'y. hex() of 500000 zero bytes gives a
    // million zeros, which makes the third name begin "n0000" and tests how much of it the message
    // quotes.
    const struct {
        const char *Change;
        const char *Message_Start;
    } cases[] = {
        {"UPDATE Stat_Categories SET Numer = 'PTS); DROP TABLE Players; --' WHERE CatIndex = 2",
         "The statistical category \"ast\" has a formula that cannot be used"},
        {"UPDATE Stat_Categories SET Denom = 'x''y' WHERE CatIndex = 40",
         "The statistical category \"cust2\""},
        // A name and a formula of a million characters are quoted by their starts.
        {"UPDATE Stat_Categories SET Name = 'n' || hex(zeroblob(500000)), Numer = 'x' || "
         "hex(zeroblob(500000)) "
         "WHERE CatIndex = 2",
         "The statistical category \"n0000"},
    };
    int n = 0;
    for (const auto &c : cases) {
        // A new name each time, Bad 1 to Bad 3, keeps a case from meeting the old league file of
        // an earlier one.
        const QString name = QStringLiteral("Bad %1").arg(++n);
        Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name),
                        [&](Db::Database &db) { db.Execute(QString::fromLatin1(c.Change)); });
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Convert_League(name, true))) << c.Change;
        // front() needs an element, so the count is asserted before the text is read.
        ASSERT_EQ(Texts().size(), 1) << c.Change;
        EXPECT_TRUE(Texts().front().startsWith(QString::fromLatin1(c.Message_Start)))
            << Texts().front().left(200).toStdString();
        // Bounds the message for the third case, whose name and formula have a million characters
        // each.
        EXPECT_LT(Texts().front().size(), 400) << c.Change;
        EXPECT_TRUE(This_Season_Leagues().isEmpty()) << c.Change;
    }
}

// Last season's files as a careless or hostile hand left them. Each is refused
// before anything is made, with the league and the figure named, and the
// whole data folder stays as it was; refused at once, however large the
// figure (a count of two billion once wrote picks without end).
TEST_F(League_Conversion_Test, FiguresOutsideTheLoadsRangesAndBrokenFilesAreRefusedBeforeAnythingIsMade)
{
    // Turns one SQL statement into a Spoil function. The inner lambda keeps the pointer and not a
    // copy of the text, which works because the callers pass string literals; other text would
    // have to outlive the table of cases.
    const auto change = [](const char *sql) {
        return [sql](const QString &path) { ASSERT_TRUE(Look_At(path)->Execute(QString::fromLatin1(sql))); };
    };
    // Position 11 decides the slot cases: the other positions hold 10 + 2 = 12 slots, so 82 more
    // make 94 where 93 are allowed. A count of 1000 is refused by itself, so that reason names the
    // position and not the sum. Reason is the exact middle of the expected message, without the
    // league's name and the full stop.
    const struct {
        const char *Name;
        std::function<void(const QString &path)> Spoil;
        const char *Reason;
    } cases[] = {
        {"Two Billion", change("UPDATE Positions SET Count = 2000000000 WHERE MyIndex = 11"),
         "its roster position 11 counts 2000000000 slots"},
        {"Thousand", change("UPDATE Positions SET Count = 1000 WHERE MyIndex = 11"),
         "its roster position 11 counts 1000 slots"},
        {"Negative", change("UPDATE Positions SET Count = -5 WHERE MyIndex = 2"),
         "its roster position 2 counts -5 slots"},
        {"Too Many Slots", change("UPDATE Positions SET Count = 82 WHERE MyIndex = 11"),
         "its roster positions hold 94 slots a team; a team has at most 93"},
        {"As Text", change("UPDATE Positions SET Count = 'three' WHERE MyIndex = 11"),
         "the column \"Count\" holds no number"},
        {"No Contracts", change("DROP TABLE Contracts"),
         "its file is not a league database (it has no table Contracts)"},
        {"No Settings", change("DELETE FROM Settings"), "the table Settings has no row"},
        {"Damaged",
         [](const QString &path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_GT(f.size(), 9 * 4096);
             // Overwrites the ninth block of 4096 bytes and leaves the start of the file alone, so
             // it still begins like a database. The size check above makes sure that the block
             // lies inside the file and is not added at its end.
             ASSERT_TRUE(f.seek(8 * 4096));
             f.write(QByteArray(4096, '\x5a'));
         },
         "its file is damaged"},
        {"No Teams", change("UPDATE Settings SET Number_Teams = 0"),
         "its settings name 0 teams; a league has 1 to 30 teams"},
        {"Many Teams", change("UPDATE Settings SET Number_Teams = 2000000000"),
         "its settings name 2000000000 teams; a league has 1 to 30 teams"},
        {"Seventeen", change("UPDATE Stat_Categories SET Use = 1 WHERE CatIndex <= 17"),
         "it counts 17 statistical categories; at most 16 can be counted"},
        {"Bid Option", change("UPDATE Settings SET Bid_Minimum_Flag = 12"),
         "its setting Bid_Minimum_Flag is 12; it lies between 0 and 11"},
        {"Budget", change("UPDATE Rotis_Teams SET Budget = 1e300 WHERE MyIndex = 3"),
         "the budget of its team 3 is 1e+300; it lies between 0 and 1000000000"},
        {"Stars", change("UPDATE Settings SET SAS_Factor = 9223372036854775807"),
         "its setting SAS_Factor is 9223372036854775807; it lies between -40 and 40"},
        // Draft types have pick orders 0 to 4; the target is one of the league's teams.
        {"Draft Type", change("UPDATE Settings SET Draft_Type = 99"),
         "its setting Draft_Type is 99; it lies between 0 and 4"},
        {"Draft Type Below", change("UPDATE Settings SET Draft_Type = -1"),
         "its setting Draft_Type is -1; it lies between 0 and 4"},
        {"Target Team", change("UPDATE Settings SET Target_Team = 99"),
         "its setting Target_Team is 99; it lies between 1 and 30"},
        {"Target Beyond", change("UPDATE Settings SET Target_Team = 31"),
         "its setting Target_Team is 31; it lies between 1 and 30"},
        {"No Target", change("UPDATE Settings SET Target_Team = 0"),
         "its setting Target_Team is 0; it lies between 1 and 30"},
        {"Target As Text", change("UPDATE Settings SET Target_Team = 'mine'"),
         "the column \"Target_Team\" holds no number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromLatin1(c.Name);
        Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name));
        // Runs on the finished file and not as an edit during creation, since one case overwrites
        // raw bytes instead of running SQL.
        c.Spoil(QDir(Last_Leagues()).filePath(name + QStringLiteral(".rsd")));
        // Covers the whole data folder, the spoiled league included, so a scratch file left behind
        // by the refusal would show too.
        const auto before = Snapshot(data.Path());
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Convert_League(name, true)));
        // Compares the full list, so a second message or a different wording around the reason
        // fails as well.
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("The league \"") + name +
                                       QStringLiteral("\" cannot be converted: ") +
                                       QString::fromLatin1(c.Reason) + QLatin1Char('.')});
        EXPECT_EQ(Snapshot(data.Path()), before);
    }
    EXPECT_TRUE(This_Season_Leagues().isEmpty());

    // The control: a league within every range converts and loads.
    Make_Old_League(Answers(30, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 81, 2}, 1, QStringLiteral("Widest")),
                    [](Db::Database &db) {
                        // Values at the ends of ranges named in the refusals above: 11 for the bid
                        // option, -40 for SAS_Factor, 4 for the draft type and 30 for the target
                        // team, with a reserves budget of 1e9.
                        db.Execute(
                            QStringLiteral("UPDATE Settings SET Bid_Minimum_Flag = 11, SAS_Factor = -40, "
                                           "Reserves_Budget = 1e9, Draft_Type = 4, Target_Team = 30"));
                        // The comparison yields 1 or 0, so the first 16 categories are counted and
                        // the rest are switched off. 16 is the highest number the conversion
                        // accepts; 17 was refused above.
                        db.Execute(QStringLiteral("UPDATE Stat_Categories SET Use = (CatIndex <= 16)"));
                    });
    Test_Support::Messages().Clear();
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("Widest"), true))) << Texts().join('|').toStdString();
    EXPECT_TRUE(Texts().isEmpty());
    Load(QStringLiteral("Widest"));
    EXPECT_EQ(League().Number_Teams, 30);
    // Ten single slots, 81 in position 11 and 2 in position 12 give 93, the most a team may have.
    EXPECT_EQ(League().Roster_Size_Team, 93);
    EXPECT_EQ(League().Draft_Type, 4);
    EXPECT_EQ(League().Target_Team, 30);
}

// ------------------------------------------------------------------ rosters

// Last season's roster rows: (overall, player, owner, slot, keeper, contract, pick, salary).
struct Old_Pick {
    // Overall is the row of the pick in the league, Pick a number stored with it that may differ
    // and may be negative. Player is last season's player number. The tests fill these by place,
    // so the order of the fields matters.
    int64_t Overall, Player, Owner, Slot, Keeper, Contract, Pick;
    double Salary;
};

void Put_Old_Picks(Db::Database &db, const std::vector<Old_Pick> &picks)
{
    // Updates rows the creation code already made, so an Overall the league does not have would
    // change nothing. Flag 3 and ActualValue 9.5 are there to be seen reset to 0 in the new
    // league.
    for (const Old_Pick &p : picks)
        db.Execute(QStringLiteral(
                       "UPDATE Rosters SET Player_Index = ?, Owner = ?, Slot = ?, Keeper = ?, Contract = ?, "
                       "Pick = ?, Salary = ?, Flag = 3, ActualValue = 9.5 WHERE Overall = ?"),
                   {qint64(p.Player), qint64(p.Owner), qint64(p.Slot), qint64(p.Keeper), qint64(p.Contract),
                    qint64(p.Pick), p.Salary, qint64(p.Overall)});
}

// A table of last season's league filled with rows of nothing but `column`
// (open picks, of the rosters) to `rows` rows in all.
void Fill_To(Db::Database &db, const QString &table, const QString &column, int64_t rows)
{
    // The recursion starts at the present row count and ends at rows - 1. With 60 rows and 2790
    // wanted, i runs from 60 to 2789 and adds 2730. The starting row is inserted in any case, so
    // the table must hold fewer rows than asked for. Adding 100000 keeps the new numbers away from
    // the low ones in use. The table and column names are joined into the text because SQL cannot
    // bind them.
    db.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT COUNT(*) FROM ") + table +
                   QStringLiteral(" UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) INSERT INTO ") + table +
                   QStringLiteral(" (") + column + QStringLiteral(") SELECT 100000 + i FROM n"),
               {qint64(rows)});
}

// Rosters of more rows than 30 teams of 93 slots hold, or a settings table of
// more than any league keeps, are refused before they are read, for the
// reason; a league at the roster ceiling converts with its rosters.
TEST_F(League_Conversion_Test, TablesOfMoreRowsThanALeagueHoldsAreRefusedAndRostersAtTheCeilingConvert)
{
    Write_New_Players({{1, QStringLiteral("Keeper Kid"), 2, 400}});
    Write_Old_Players({{107, QStringLiteral("Keeper Kid"), 2, 400}});
    // 30 teams of 93 slots make 2790. The cases and messages below have both limits written out,
    // so a changed constant stops the test here with a plain reason.
    ASSERT_EQ(Utility_Functions::Max_Roster_Rows, 2790);
    ASSERT_EQ(Utility_Functions::Max_Settings_Rows, 10000);
    // The first two cases stand on either side of the roster limit, with 2790 and 2791 rows. A
    // null Reason marks the one that has to convert.
    const struct {
        const char *Name, *Table, *Column;
        int64_t Rows;
        const char *Reason; // none: it converts
    } cases[] = {
        {"At The Ceiling", "Rosters", "Overall", 2790, nullptr},
        {"One Over", "Rosters", "Overall", 2791,
         "its rosters hold more than 2790 rows; a league holds at most 2790"},
        {"Contracts Over", "Contracts", "MyIndex", 10001,
         "its table Contracts holds more than 10000 rows; a league holds at most 10000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromLatin1(c.Name);
        const QString table = QString::fromLatin1(c.Table);
        Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name), [&](Db::Database &db) {
            // Put in before the fill, so the league at the ceiling has a keeper to carry and the
            // test can see that its rosters were really read.
            Put_Old_Picks(db, {{1, 107, 1, 7, 3, 1, 1, 5.0}});
            Fill_To(db, table, QString::fromLatin1(c.Column), c.Rows);
            // Checks the helper itself: with another row count the case would not stand at the
            // limit it is meant for.
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong(), c.Rows);
        });
        const auto before = Snapshot(data.Path());
        Test_Support::Messages().Clear();
        EXPECT_EQ(Succeeded(Convert_League(name, true)), c.Reason == nullptr);
        if (!c.Reason) {
            EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
            // Last season's number 107 arrives as 1, the keeper's number this season.
            EXPECT_EQ(New_League_File(name)
                          ->Scalar(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1"))
                          .toLongLong(),
                      1);
            continue;
        }
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("The league \"") + name +
                                       QStringLiteral("\" cannot be converted: ") +
                                       QString::fromLatin1(c.Reason) + QLatin1Char('.')});
        EXPECT_EQ(Snapshot(data.Path()), before);
    }
}

TEST_F(League_Conversion_Test, RosteredPlayersAreFoundAgainAndTakeTheirOwnersNextOpenPicks)
{
    // Numbers 1 to 11 share none with last season's 101 to 110, so a carried pick must show the
    // translated number. -99 stands for no identifier. Identifier 300 belongs to Betty here and to
    // Bob last season, so an equal identifier alone does not make a match.
    Write_New_Players({
        {1, QStringLiteral("Alpha Guard"), 5, 100},
        {2, QStringLiteral("Dwight O'Neal"), 7, -99},
        {3, QStringLiteral("José Calderón"), 9, -99},
        {4, QStringLiteral("Moved Man"), 11, -99},
        {5, QStringLiteral("Same Name"), 12, -99},
        {6, QStringLiteral("same name"), 13, -99},
        {7, QStringLiteral("Betty Id"), 14, 300},
        {8, QStringLiteral("Keeper Kid"), 2, 400},
        {9, QStringLiteral("Slot A"), 3, -99},
        {10, QStringLiteral("Slot B"), 3, -99},
        {11, QStringLiteral("Zero Slot"), 3, -99},
    });
    Write_Old_Players({
        {101, QStringLiteral("ALPHA GUARD"), 20, 100},  // by identifier, though he changed teams
        {102, QStringLiteral("Dwight O'Neal"), 7, -99}, // by name, an apostrophe in it
        {103, QStringLiteral("JOSÉ CALDERÓN"), 9, -99}, // by name, accented letters in other case
        {104, QStringLiteral("Moved Man"), 10, -99},    // no identifier and another team: left
        {105, QStringLiteral("Same Name"), 12, -99},    // the first of two rows named so decides
        {106, QStringLiteral("Bob Id"), 14, 300},       // identifier of a player named otherwise: left
        {107, QStringLiteral("Keeper Kid"), 2, 400},
        {108, QStringLiteral("Slot A"), 3, -99}, // two of owner 3 in slot 12: both left
        {109, QStringLiteral("Slot B"), 3, -99},
        {110, QStringLiteral("Zero Slot"), 3, -99}, // no slot: left
    });
    Make_Old_League(Answers(4), [](Db::Database &db) {
        // Of these eleven picks five are carried. Owner 1's old picks 2, 3 and 5 become 1, 8 and
        // 9, the first open ones he has in the new league, and owner 2's 7 and 9 become 2 and 7.
        // Slot, keeper mark, contract and salary go along.
        Put_Old_Picks(db, {
                              {2, 101, 1, 7, 1, 2, 5, 10.5},
                              {3, 102, 1, 8, 1, 1, 6, 1.1},
                              {4, 999, 1, 9, 1, 1, 7, 1.0}, // not in last season's player database: left
                              {5, 103, 1, 10, 1, 1, 8, 1.0},
                              {6, 104, 1, 11, 1, 1, 9, 1.0},
                              {7, 105, 2, 7, 1, 1, 10, 1.0},
                              {8, 106, 2, 8, 1, 1, 11, 1.0},
                              {9, 107, 2, 9, 3, 4, -1, 7.25},
                              {10, 108, 3, 12, 1, 1, 12, 1.0},
                              {11, 109, 3, 12, 1, 1, 13, 1.0},
                              {12, 110, 3, 0, 1, 1, 14, 1.0},
                          });
    });
    const auto old = Snapshot(Utility_Functions::Last_Season_Folder());
    Utility_Functions::Conversion_Report report;
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true, &report)))
        << Texts().join('|').toStdString();
    // Player 999, Moved Man, Bob, the two who share slot 12 and Zero Slot make six.
    EXPECT_EQ(report.Left_Behind, 6);
    EXPECT_TRUE(report.Why.isEmpty());
    // Those left behind by name, in pick order.
    EXPECT_EQ(
        Utility_Functions::League_Converted_Text(report).toStdString(),
        "League was successful converted and can be used in Quellix 2021\n\n6 players of the 2020 "
        "rosters could not be carried over:\nplayer 999 (not in the 2020 player database)\nMoved Man (no "
        "player of that NBA identifier, name and team this season)\nBob Id (no player of that NBA "
        "identifier, name and team this season)\nSlot A (another player of his team in the same roster "
        "slot)\nSlot B (another player of his team in the same roster slot)\nZero Slot (no roster slot)");
    EXPECT_EQ(Snapshot(Utility_Functions::Last_Season_Folder()), old);

    auto db = New_League_File(QStringLiteral("My League"));
    // Ordered by owner first and then by pick, so the rows line up with the expected list below.
    const Db::RecordSet carried =
        db->Query(QStringLiteral("SELECT Player_Index, Owner, Slot, Keeper, Contract, Pick, Salary, Flag, "
                                 "ActualValue, Overall FROM Rosters "
                                 "WHERE Player_Index > 0 ORDER BY Owner, Overall"));
    // Owner 1's open picks in this season's snake order: 1, 8, 9, 16.
    const struct {
        // Salary 1.1 is expected as double(1.1f), which is what is left after a pass through
        // single precision. The keeper's Pick of -1 becomes 11, one more than the highest number
        // carried, 10.
        int64_t Player, Owner, Overall, Slot, Keeper, Contract, Pick;
        double Salary;
    } expected[] = {
        {1, 1, 1, 7, 1, 2, 5, 10.5}, {2, 1, 8, 8, 1, 1, 6, double(1.1f)}, {3, 1, 9, 10, 1, 1, 8, 1.0},
        {5, 2, 2, 7, 1, 1, 10, 1.0}, {8, 2, 7, 9, 3, 4, 11, 7.25}, // a negative pick number becomes the next
                                                                   // of the new league
    };
    ASSERT_EQ(carried.RowCount(), int(std::size(expected)));
    // A copy to step through, because the query result is const and MoveNext moves the cursor.
    Db::RecordSet rows = carried;
    for (const auto &e : expected) {
        EXPECT_EQ(rows.Int(QStringLiteral("Player_Index")), e.Player);
        EXPECT_EQ(rows.Int(QStringLiteral("Owner")), e.Owner) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Overall")), e.Overall) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Slot")), e.Slot) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Keeper")), e.Keeper) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Contract")), e.Contract) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Pick")), e.Pick) << e.Player;
        EXPECT_DOUBLE_EQ(rows.Double(QStringLiteral("Salary")), e.Salary) << e.Player;
        // The old rows held 3 and 9.5 in these two columns; the new league starts them at 0.
        EXPECT_EQ(rows.Int(QStringLiteral("Flag")), 0) << e.Player;
        EXPECT_EQ(rows.Double(QStringLiteral("ActualValue")), 0.0) << e.Player;
        rows.MoveNext();
    }
}

// However many stay behind, the closing message names ten, in pick order,
// and counts the others.
TEST_F(League_Conversion_Test, TheClosingMessageNamesTheFirstTenPlayersLeftBehind)
{
    std::vector<Old_Player> old;
    std::vector<Old_Pick> picks;
    for (int64_t k = 1; k <= 12; ++k) {
        old.push_back({100 + k, QStringLiteral("Gone %1").arg(k), 1, -99});
        // Pick 13 - k turns the order round: Gone 12 has pick 1 and Gone 1 has pick 12. Slot 6 + k
        // differs from player to player, so nobody stays behind for sharing a slot. The test
        // writes no players of these names for this season, so the twelve share one reason.
        picks.push_back({13 - k, 100 + k, 1 + k % 4, 6 + k, 1, 1, k, 1.0});
    }
    Write_Old_Players(old);
    Make_Old_League(Answers(4), [&](Db::Database &db) { Put_Old_Picks(db, picks); });
    Utility_Functions::Conversion_Report report;
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true, &report)))
        << Texts().join('|').toStdString();
    EXPECT_EQ(report.Left_Behind, 12);
    QString expected = QStringLiteral("League was successful converted and can be used in Quellix 2021\n\n12 "
                                      "players of the 2020 rosters could not be carried over:");
    // Pick order runs from Gone 12 downwards. Ten names end at Gone 3, which leaves Gone 2 and
    // Gone 1 for the line that counts the others.
    for (int k = 12; k >= 3; --k)
        expected +=
            QStringLiteral("\nGone %1 (no player of that NBA identifier, name and team this season)").arg(k);
    expected += QStringLiteral("\nand 2 more");
    EXPECT_EQ(Utility_Functions::League_Converted_Text(report).toStdString(), expected.toStdString());
}

// Each player left behind is named with why he was: one of last season's
// players for each reason the carry-over has, in pick order after five that
// fill their owner's every open pick. None of them shows a message.
TEST_F(League_Conversion_Test, TheClosingMessageSaysWhyEachNamedPlayerStayedBehind)
{
    // A row's place in the table sets its numbers: the k-th has pick k, last season's number 100 +
    // k and, if he is in this season's database, number k there. Slot is a QVariant so that 9.5
    // can be stored. The first five use up the picks of owner 2, which is why One Too Many, of the
    // same owner, finds none open.
    const struct {
        const char *Name;
        bool Last_Season, This_Season;
        int64_t Owner;
        QVariant Slot;
        double Salary;
        const char *Reason; // empty: carried
    } rows[] = {
        {"Kept 1", true, true, 2, 7, 1.0, ""},
        {"Kept 2", true, true, 2, 8, 1.0, ""},
        {"Kept 3", true, true, 2, 9, 1.0, ""},
        {"Kept 4", true, true, 2, 10, 1.0, ""},
        {"Kept 5", true, true, 2, 11, 1.0, ""},
        {"", false, false, 1, 7, 1.0, "not in the 2020 player database"},
        {"Retired Man", true, false, 1, 8, 1.0,
         "no player of that NBA identifier, name and team this season"},
        {"No Slot", true, true, 1, 0, 1.0, "no roster slot"},
        {"Half Slot", true, true, 1, 9.5, 1.0, "his team or roster slot is no whole number"},
        {"Twin A", true, true, 3, 7, 1.0, "another player of his team in the same roster slot"},
        {"Twin B", true, true, 3, 7, 1.0, "another player of his team in the same roster slot"},
        {"Owes Money", true, true, 1, 10, -2.5, "a salary below zero"},
        {"Paid Beyond", true, true, 1, 11, 1e300, "a salary too large to keep"},
        {"Lost Team", true, true, 9, 7, 1.0, "his team 9 is not in the league"},
        {"One Too Many", true, true, 2, 12, 1.0, "no open pick left for his team"},
    };
    std::vector<Old_Player> old;
    std::vector<New_Player> current;
    QString expected = QStringLiteral("League was successful converted and can be used in Quellix 2021\n\n10 "
                                      "players of the 2020 rosters could not be carried over:");
    int64_t k = 0;
    for (const auto &row : rows) {
        ++k;
        const QString name = QString::fromLatin1(row.Name);
        // Those written share NBA team 5 and have no identifier, so name and team decide whether a
        // player is found again.
        if (row.Last_Season)
            old.push_back({100 + k, name, 5, -99});
        if (row.This_Season)
            current.push_back({k, name, 5, -99});
        // Builds the message in table order, which is pick order. The sixth row has no name and
        // stands in neither database, so the message calls him "player 106".
        if (*row.Reason)
            expected += QLatin1Char('\n') +
                        (name.isEmpty() ? QStringLiteral("player %1").arg(100 + k) : name) +
                        QStringLiteral(" (") + QString::fromLatin1(row.Reason) + QLatin1Char(')');
    }
    Write_New_Players(current);
    Write_Old_Players(old);
    // Four teams of five picks.
    Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}), [&](Db::Database &db) {
        // Counts in step with k above, so the numbers written here match the player databases. The
        // 15 rows fit into the 4 * 5 = 20 picks of the league.
        int64_t overall = 0;
        for (const auto &row : rows) {
            ++overall;
            db.Execute(QStringLiteral("UPDATE Rosters SET Player_Index = ?, Owner = ?, Slot = ?, Salary = ?, "
                                      "Keeper = 1 WHERE Overall = ?"),
                       {qint64(100 + overall), qint64(row.Owner), row.Slot, row.Salary, qint64(overall)});
        }
    });
    Utility_Functions::Conversion_Report report;
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true, &report)))
        << Texts().join('|').toStdString();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(report.Left_Behind, 10);
    EXPECT_EQ(Utility_Functions::League_Converted_Text(report).toStdString(), expected.toStdString());
    // The five kept players and nobody else hold a pick. The inner query sorts the numbers before
    // group_concat joins them.
    EXPECT_EQ(New_League_File(QStringLiteral("My League"))
                  ->Scalar(QStringLiteral("SELECT group_concat(Player_Index) FROM (SELECT Player_Index FROM "
                                          "Rosters WHERE Player_Index > 0 ORDER BY Player_Index)"))
                  .toString(),
              QStringLiteral("1,2,3,4,5"));
}

TEST_F(League_Conversion_Test, WithClearEveryPickStaysOpen)
{
    Write_New_Players({{1, QStringLiteral("Keeper Kid"), 2, 400}});
    Write_Old_Players({{107, QStringLiteral("Keeper Kid"), 2, 400}});
    Make_Old_League(Answers(4), [](Db::Database &db) { Put_Old_Picks(db, {{1, 107, 1, 7, 3, 1, 1, 5.0}}); });
    // False as the second argument leaves the rosters out; the same keeper is carried in other
    // tests that pass true, so he is not left behind for a reason of his own.
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), false)));
    // A pick whose player is 0 is open, so this counts the picks that were filled.
    EXPECT_EQ(New_League_File(QStringLiteral("My League"))
                  ->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index <> 0"))
                  .toLongLong(),
              0);
}

TEST_F(League_Conversion_Test, NextOpenPickPassesOverSkippedPicksUntilNoneOtherIsLeft)
{
    Make_League(Answers(2, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2)); // picks of owner 1: 1, 3, 5
    auto db = Look_At(Path_Of(QStringLiteral("My League")));
    // The changes add up, each made on top of the earlier ones. Pick 1 is skipped, 3 is taken and
    // 5 is skipped; with none but skipped picks open, the first of them, 1, is returned. Once 1
    // and 5 are taken as well the answer is 0.
    const struct {
        const char *Change;
        int64_t Expected;
    } cases[] = {
        {"", 1},
        {"UPDATE Rosters SET Skip = 1 WHERE Overall = 1", 3},
        {"UPDATE Rosters SET Player_Index = 9 WHERE Overall = 3", 5},
        {"UPDATE Rosters SET Skip = 1 WHERE Overall = 5", 1}, // only skipped ones left: the first
        {"UPDATE Rosters SET Player_Index = 8 WHERE Overall IN (1, 5)", 0},
    };
    for (const auto &c : cases) {
        // The first case has an empty change and asks about the league as it was made.
        if (*c.Change) {
            ASSERT_TRUE(db->Execute(QString::fromLatin1(c.Change)));
        }
        EXPECT_EQ(Utility_Functions::Get_Team_Next_Overall(*db, 1), c.Expected) << c.Change;
    }
}

// Without last season's player database, or with one that cannot be read, no
// rostered player can be found again: the league still converts, and the one
// closing message says how many players stayed behind and why.
TEST_F(League_Conversion_Test,
       WithoutAReadableLastSeasonsPlayerDatabaseTheClosingMessageSaysWhyThePlayersStayed)
{
    const QString players = Utility_Functions::Last_Season_Player_Database_Path();
    const QString folder =
        QDir::toNativeSeparators(QDir(Utility_Functions::Last_Season_Folder()).filePath("Database"));
    // Shared by the three cases whose file exists but cannot be used; a missing file has its own
    // text.
    const QString unread =
        "League was successful converted and can be used in Quellix 2021\n\nIts settings, "
        "positions, teams and categories were carried over, but 2 players of the 2020 rosters "
        "were not: last season's player database \"Zazividevo20.rsd\" in the folder \"" +
        folder + "\" cannot be read: it is damaged or holds no players of 2020.";
    // Make removes or spoils the player database after it was written whole. Texts is empty in the
    // four cases, because the reason belongs to the closing text and must not also appear as a
    // message.
    const struct {
        const char *Name;
        std::function<void()> Make;
        QStringList Texts;
        QString Closing;
    } cases[] = {
        {"Missing",
         [&] { ASSERT_TRUE(QFile::remove(players)); },
         {},
         "League was successful converted and can be used in Quellix 2021\n\nIts settings, positions, "
         "teams and categories were carried over, but 2 players of the 2020 rosters were not: last "
         "season's player database \"Zazividevo20.rsd\" was not found in the folder \"" +
             folder + "\"."},
        {"Damaged",
         [&] {
             QFile damaged(players);
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // Replaces the old contents, so the file is no database from its first byte on.
             damaged.write(QByteArray(8192, '\x7f'));
         },
         {},
         unread},
        {"Players Damaged",
         [&] {
             // The file opens; its players' pages are spoiled.
             auto db = Look_At(players);
             // The page where SQLite keeps the root of the Players table. It is asked from the
             // file, because its place depends on how the file was built.
             const qint64 page =
                 db->Scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Players'"))
                     .toLongLong();
             const qint64 size = db->Scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
             // Gives up the database object before the bytes are changed underneath it.
             db.reset();
             QFile file(players);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // SQLite counts pages from 1, so page p starts at byte (p - 1) * size. With a page
             // size of 4096, page 3 starts at 8192. Page 1 with the file's header stays whole,
             // which is why the file still opens.
             ASSERT_TRUE(file.seek((page - 1) * size));
             file.write(QByteArray(int(size), '\x5a'));
         },
         {},
         unread},
        {"Of Another Season",
         [&] {
             // The file stays a database with players in it, but without last season's team column
             // there is no team to match them by.
             ASSERT_TRUE(
                 Look_At(players)->Execute(QStringLiteral("ALTER TABLE Players DROP COLUMN NBA2020")));
         },
         {},
         unread},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Written again for each case, because the one before removed or spoiled the file.
        Write_Old_Players({{107, QStringLiteral("Keeper Kid"), 2, 400}});
        c.Make();
        const QString name = QString::fromLatin1(c.Name);
        Make_Old_League(Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 1, name), [](Db::Database &db) {
            // Player 108 is not even in the database written above. He counts among the two left
            // behind all the same, since an unusable file gives no way to tell the players apart.
            Put_Old_Picks(db, {{1, 107, 1, 7, 3, 1, 1, 5.0}, {2, 108, 2, 7, 3, 1, 2, 5.0}});
        });
        Test_Support::Messages().Clear();
        Utility_Functions::Conversion_Report report;
        EXPECT_TRUE(Succeeded(Convert_League(name, true, &report)));
        EXPECT_EQ(Texts(), c.Texts);
        EXPECT_EQ(Utility_Functions::League_Converted_Text(report).toStdString(), c.Closing.toStdString());
        // The new league has its 60 picks although nobody was carried into them.
        EXPECT_EQ(New_League_File(name)->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toLongLong(),
                  4 * 15);
    }
}

// The shipped sample league and player database standing in for last season's:
// its keepers are carried whole, those who changed NBA team between the two
// seasons too, found by the identifier the factory files give every player.
TEST_F(League_Conversion_Test, TheSampleLeagueWithKeepersOnTheShippedPlayersIsCarriedWhole)
{
    const QDir resources(Utility_Functions::Resources_Path());
    const QString players = resources.filePath(Setup_Module::Player_Database_Name);
    for (const QString &to :
         {Setup_Module::Player_Database_Path(), Utility_Functions::Last_Season_Player_Database_Path()}) {
        // QFile::copy does not overwrite, so a file already there has to go first.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(players, to));
        // A copy takes over the source's permissions, and the shipped file may be read-only, so
        // write permission is set here.
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString old = QDir(Last_Leagues()).filePath(QStringLiteral("Sample Keepers.rsd"));
    ASSERT_TRUE(QFile::copy(resources.filePath(Setup_Module::Sample_League_Name), old));
    QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(old));
        // Accented names and a comma; five who changed NBA team between the seasons.
        const struct {
            const char *Name;
            bool Moved;
        } keepers[] = {{"Jokić, Nikola", false}, {"Dončić, Luka", false},      {"Curry, Stephen", false},
                       {"Embiid, Joel", false},  {"Westbrook, Russell", true}, {"Harden, James", true},
                       {"Paul, Chris", true},    {"Vučević, Nikola", true},    {"Schröder, Dennis", true}};
        for (const auto &keeper : keepers) {
            // Looked up by name in the shipped file, so the test holds no player numbers. The
            // second column is 1 for a player whose team differs between the two seasons.
            const Db::RecordSet row = Look_At(players)->Query(
                QStringLiteral("SELECT PlayerIndex, NBA2020 <> NBA2021 FROM Players WHERE PlayerName = ?"),
                {QString::fromUtf8(keeper.Name)});
            const qint64 player = row.Int(0);
            ASSERT_GT(player, 0) << keeper.Name;
            // Checks the shipped data against the table: without real team changes the test could
            // not show that movers are found by identifier.
            ASSERT_EQ(row.Int(1) == 1, keeper.Moved) << keeper.Name;
            // Fills the first open pick and leaves its owner as it is. The slot is 7 plus the
            // number of picks filled so far, so it rises from one keeper to the next and no two of
            // one owner share a slot.
            ASSERT_TRUE(db.Execute(
                QStringLiteral(
                    "UPDATE Rosters SET Player_Index = ?, Slot = 7 + (SELECT COUNT(*) FROM Rosters WHERE "
                    "Player_Index > 0), Keeper = 1, Salary = 20 WHERE Overall = (SELECT MIN(Overall) FROM "
                    "Rosters WHERE Player_Index = 0)"),
                {player}));
        }
    }
    // Counted in the old file itself, so the comparison below does not depend on the size of the
    // sample league.
    const qint64 rows = Look_At(old)->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toLongLong();

    // Left_Behind starts at -1, so the 0 checked below must have been written by the conversion.
    Utility_Functions::Conversion_Report report{-1, {}, {}};
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("Sample Keepers"), true, &report)))
        << Texts().join('|').toStdString();
    EXPECT_EQ(report.Left_Behind, 0);
    auto db = New_League_File(QStringLiteral("Sample Keepers"));
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toLongLong(), rows);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0 AND Keeper = 1"))
                  .toLongLong(),
              9);
    // The converted league loads.
    Load(QStringLiteral("Sample Keepers"));
}

// ------------------------------------------------------------ failure paths

TEST_F(League_Conversion_Test, AFailureAtAnyStepLeavesNoNewFileAndLastSeasonUntouched)
{
    Write_New_Players({{1, QStringLiteral("Keeper Kid"), 2, 400}});
    Write_Old_Players({{107, QStringLiteral("Keeper Kid"), 2, 400}});
    Make_Old_League(Answers(4), [](Db::Database &db) { Put_Old_Picks(db, {{1, 107, 1, 7, 3, 1, 1, 5.0}}); });
    const auto old = Snapshot(Utility_Functions::Last_Season_Folder());
    const auto steps = Utility_Functions::League_Conversion_Steps();
    // Makes one round more than there are steps. For k below the count, step k throws in place of
    // its work, with the steps before it done. In the extra round the last step runs whole and
    // then throws.
    for (size_t k = 0; k <= steps.size(); ++k) {
        // The failing step runs first, so what it writes is there to be undone.
        auto failing = steps;
        // In the extra round k is one past the end, so the last step is taken once more.
        const size_t at = std::min(k, steps.size() - 1);
        const auto run = failing[at].Run;
        // The original step is captured by value, so the replacement calls that one and not
        // itself. The flag is worked out when the lambda is made, once for each round.
        failing[at].Run = [run, after = k == steps.size()](Utility_Functions::League_Conversion &c) {
            if (after)
                run(c);
            throw std::runtime_error("injected");
        };
        Test_Support::Messages().Clear();
        EXPECT_FALSE(Succeeded(Convert_League(QStringLiteral("My League"), true, failing)))
            << steps[at].Name.toStdString();
        // The exception does not leave Convert_League; it ends there in one general message,
        // whichever step threw.
        EXPECT_EQ(Texts(), QStringList{"Error in Utility_Functions.Convert_League"})
            << steps[at].Name.toStdString();
        EXPECT_TRUE(This_Season_Leagues().isEmpty()) << steps[at].Name.toStdString();
        EXPECT_EQ(Snapshot(Utility_Functions::Last_Season_Folder()), old) << steps[at].Name.toStdString();
    }
    // And a retry starts clean.
    Test_Support::Messages().Clear();
    // The same name again: it would be refused as already existing if a failed round had left its
    // file in this season's folder.
    EXPECT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true)))
        << Texts().join('|').toStdString();
    EXPECT_EQ(New_League_File(QStringLiteral("My League"))
                  ->Scalar(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1"))
                  .toLongLong(),
              1);
}

// The new league is checked as a load would check it before it takes its
// name: one a load would refuse is not called converted and leaves no file.
TEST_F(League_Conversion_Test, ANewLeagueALoadWouldRefuseIsRemovedAndNotCalledConverted)
{
    Make_Old_League(Answers(4));
    const auto before = Snapshot(data.Path());
    auto steps = Utility_Functions::League_Conversion_Steps();
    // Stands behind the real steps, so it edits the finished new league through Target and leaves
    // the old one alone. The old league is within the ranges, so the refusal of the 94 slots has
    // to come from the check of the result.
    steps.push_back({QStringLiteral("spoil"), [](Utility_Functions::League_Conversion &c) {
                         ASSERT_TRUE(c.Target.Execute(
                             QStringLiteral("UPDATE Positions SET Count = 94 WHERE MyIndex = 11")));
                     }});
    EXPECT_FALSE(Succeeded(Convert_League(QStringLiteral("My League"), true, steps)));
    EXPECT_EQ(Texts(),
              QStringList{"The league \"My League\" cannot be converted: its roster position 11 counts 94 "
                          "slots."});
    // Compares the whole data folder, so the scratch copies must be gone as well as the new
    // league.
    EXPECT_EQ(Snapshot(data.Path()), before);
}

// The child: converts the league named in its arguments in the data folder
// it is given, and stops for good when the conversion reaches the step
// numbered in them (the number of steps: after the last), saying "stopped";
// its parent kills it there.
int Convert_Until_Stopped(const QStringList &arguments)
{
    // Set before the application starts, so that it starts in the parent's test folder.
    qputenv("QUELLIX_DATA_DIR", arguments.value(0).toUtf8());
    Test_Support::Start_Application();
    const size_t stop = arguments.value(1).toUInt();
    auto steps = Utility_Functions::League_Conversion_Steps();
    const auto stopped = [] {
        // The line tells the parent that it may look at the files now; the endless sleep keeps the
        // conversion alive and its folder held until the kill.
        Test_Support::Tell_Parent(QStringLiteral("stopped"));
        for (;;)
            QThread::sleep(1);
    };
    const size_t count = steps.size();
    for (size_t k = 0; k < count; ++k) {
        const auto run = steps[k].Run;
        // Step k stops before its work when k equals stop, so steps 0 to stop - 1 are done by
        // then. No step has the number count, so for that value the last step does its work first
        // and stops afterwards. The captures are copies, because these functions run after the
        // loop has ended.
        steps[k].Run = [run, k, stop, count, stopped](Utility_Functions::League_Conversion &c) {
            if (k == stop)
                stopped();
            run(c);
            if (k + 1 == stop && stop == count)
                stopped();
        };
    }
    Convert_League(arguments.value(2), true, steps);
    // Reached when no step stopped. The parent waits for "stopped", so its comparison fails and
    // shows this line with the messages in it.
    Test_Support::Tell_Parent(QStringLiteral("finished ") + Test_Support::Messages().Texts.join('|'));
    return 0;
}

// Registers the function under the name the parent passes to Child_Arguments; the two strings must
// stay the same.
const Test_Support::Child_Registration converter("converter", Convert_Until_Stopped);

// A conversion killed after any of its steps leaves its scratch folder (the
// copies of last season's files and the unfinished new league) and nothing
// else; the next start removes that folder, not while the conversion still
// runs, and nothing but it; last season's folder stays byte for byte as it
// was, and the conversion then runs whole.
TEST_F(League_Conversion_Test, AKilledConversionsLeftoversGoAtTheNextStartAndNothingElse)
{
    Write_New_Players({{1, QStringLiteral("Keeper Kid"), 2, 400}});
    Write_Old_Players({{107, QStringLiteral("Keeper Kid"), 2, 400}});
    Make_Old_League(Answers(4), [](Db::Database &db) { Put_Old_Picks(db, {{1, 107, 1, 7, 3, 1, 1, 5.0}}); });
    const auto old = Snapshot(Utility_Functions::Last_Season_Folder());
    const QDir scratch(Setup_Module::Folder_Of(QStringLiteral("Scratch")));
    // Things of others that look alike stay: a folder of the user's, another
    // feature's file and a half-copied league of the league copy.
    for (const char *folder : {"Conversion-mine", "Conversion-abcdefg"})
        ASSERT_TRUE(scratch.mkpath(QString::fromLatin1(folder)));
    for (const QString &file :
         {scratch.filePath(QStringLiteral("Conversion-abcdef")),
          QDir(Setup_Module::Leagues_Folder()).filePath(QStringLiteral("Other.rsd.part"))}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Taken before the first child runs, as leftovers() reports the folders that are not in this
    // list.
    const QStringList others = scratch.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList leagues = This_Season_Leagues();
    const auto leftovers = [&] {
        QStringList found;
        for (const QString &entry : scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!others.contains(entry))
                found << entry;
        }
        return found;
    };

    const size_t steps = Utility_Functions::League_Conversion_Steps().size();
    // The bound is included: the last value lets the child finish its last step before it stops.
    for (size_t stop = 0; stop <= steps; ++stop) {
        SCOPED_TRACE(stop);
        // The child takes the data folder as the program does; this process
        // lets it go, as a copy that quits would, and starts again below.
        Data_Folder_Lock::Release();
        QProcess child;
        // The child's error output goes to that of the test, so what is read below is its standard
        // output alone.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(Test_Support::Test_Program(),
                    Test_Support::Child_Arguments(QStringLiteral("converter"),
                                                  {data.Path(), QString::number(stop), "My League"}));
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        // A pipe can deliver a line in pieces, so reading goes on until the newline, the end of
        // the child or 30 seconds without data.
        while (!said.contains('\n') && child.state() == QProcess::Running && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        ASSERT_EQ(said, "stopped\n");

        // What it made is in its own folder, held while it runs.
        const QStringList made = leftovers();
        ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
        const QDir own(scratch.filePath(made.front()));
        // The files tell how far the conversion came: the copy of the old league is there before
        // the first step, the new league once that step is done, and the copy of the players once
        // the last step has run.
        EXPECT_TRUE(own.exists(QStringLiteral("league.rsd")));
        EXPECT_EQ(own.exists(QStringLiteral("new league.rsd")), stop > 0);
        EXPECT_EQ(own.exists(QStringLiteral("players.rsd")), stop == steps);
        // The child is alive and holds its folder, so the clean-up has to pass over it and report
        // 0 folders removed.
        EXPECT_EQ(Utility_Functions::Remove_Conversion_Leftovers(), 0);
        EXPECT_EQ(leftovers(), made);

        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        // A killed process runs no clean-up of its own, so the folder is still there; the
        // application start on the next line is what removes it.
        EXPECT_EQ(leftovers(), made);
        Test_Support::Start_Application();
        EXPECT_TRUE(leftovers().isEmpty());
        EXPECT_EQ(scratch.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), others);
        EXPECT_EQ(This_Season_Leagues(), leagues);
        EXPECT_EQ(Snapshot(Utility_Functions::Last_Season_Folder()), old);
    }

    // Runs in this process after the killed attempts, under the same name, and must find nothing
    // of theirs in its way.
    ASSERT_TRUE(Succeeded(Convert_League(QStringLiteral("My League"), true)))
        << Texts().join('|').toStdString();
    EXPECT_EQ(New_League_File(QStringLiteral("My League"))
                  ->Scalar(QStringLiteral("SELECT Player_Index FROM Rosters WHERE Overall = 1"))
                  .toLongLong(),
              1);
    EXPECT_TRUE(leftovers().isEmpty());
}

// The child: in the data folder it is given, makes a conversion's scratch
// folder and takes its lock, as a conversion does first, says "stopped" and
// stays until its parent kills it.
int Make_Scratch_And_Stay(const QStringList &arguments)
{
    qputenv("QUELLIX_DATA_DIR", arguments.value(0).toUtf8());
    Test_Support::Start_Application();
    Utility_Functions::League_Conversion conversion;
    // On failure the child ends without saying anything, and the parent's check for "stopped" then
    // fails.
    if (!Utility_Functions::Make_Conversion_Scratch(conversion))
        return 1;
    Test_Support::Tell_Parent(QStringLiteral("stopped"));
    // The function does not return, so the conversion object stays in scope and with it the hold
    // on the scratch folder.
    for (;;)
        QThread::sleep(1);
}

const Test_Support::Child_Registration scratch_maker("scratch_maker", Make_Scratch_And_Stay);

// A conversion killed right after it made its scratch folder and took the
// lock leaves an empty folder, and one of an earlier version an empty lock
// file in it: the next start removes both, and neither while a live process
// holds the folder. Of a folder that holds something no conversion makes,
// only the conversion's files go.
TEST_F(League_Conversion_Test, ScratchFoldersNoLiveProcessHoldsGoAtTheNextStartWhateverTheyHold)
{
    const QDir scratch(Setup_Module::Folder_Of(QStringLiteral("Scratch")));
    // The child starts the application in the same data folder, so this process has to give it up
    // first.
    Data_Folder_Lock::Release();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(Test_Support::Test_Program(),
                Test_Support::Child_Arguments(QStringLiteral("scratch_maker"), {data.Path()}));
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains('\n') && child.state() == QProcess::Running && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    ASSERT_EQ(said, "stopped\n");
    const QStringList held = scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(held.size(), 1);
    // Nothing has been copied yet, so the folder counts as empty although the child holds it.
    EXPECT_TRUE(QDir(scratch.filePath(held.front())).isEmpty());

    // Left by no live process: an empty lock file and a partial copy, and a
    // folder with a file of someone else's.
    const auto put = [&](const QString &path) {
        // A fatal assertion in a lambda ends the lambda and not the test, which is why the calls
        // below are wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    ASSERT_NO_FATAL_FAILURE(put(scratch.filePath(QStringLiteral("Conversion-Ab12cd/running.lock"))));
    // A private copy killed part way.
    ASSERT_NO_FATAL_FAILURE(put(scratch.filePath(QStringLiteral("Conversion-Ab12cd/qt_temp.Qa1b2c"))));
    ASSERT_NO_FATAL_FAILURE(put(scratch.filePath(QStringLiteral("Conversion-Xy34ef/league.rsd"))));
    ASSERT_NO_FATAL_FAILURE(put(scratch.filePath(QStringLiteral("Conversion-Xy34ef/notes.txt"))));

    // The result counts folders removed. Conversion-Ab12cd holds nothing but files a conversion
    // can leave, so it goes. Conversion-Xy34ef loses league.rsd but stays for notes.txt and is not
    // counted, and the child's folder is passed over while it lives.
    EXPECT_EQ(Utility_Functions::Remove_Conversion_Leftovers(), 1);
    QStringList left = scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList kept{held.front(), QStringLiteral("Conversion-Xy34ef")};
    // The child's folder got its name at run time, so its place in the listing is not known;
    // sorting both lists settles the order.
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
    EXPECT_EQ(QDir(scratch.filePath(QStringLiteral("Conversion-Xy34ef"))).entryList(QDir::Files),
              QStringList{QStringLiteral("notes.txt")});

    child.kill();
    ASSERT_TRUE(child.waitForFinished(30000));
    // With the child gone nobody holds its folder, and the start removes it. The folder with the
    // foreign file outlasts this clean-up too.
    Test_Support::Start_Application();
    EXPECT_EQ(scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Conversion-Xy34ef")});
}

} // namespace
