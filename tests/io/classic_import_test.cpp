/*
 * Runs the classic import against sources held in memory and checks, by SQL, the league file it
 * writes. The fixture puts empty files at the paths the importer expects, while its Open hook
 * answers those paths with copies of two fakes, one for the league and one for the classic player
 * database. Each test alters the fakes first, then imports, then reads back the new league, the
 * messages, the progress steps or the names opened. The order matters because a fake is copied at
 * the moment it is opened, so later changes do not reach that import.
 */
#include "app/setup_module.h"
#include "data/league_class.h"
#include "io/classic_import.h"
#include "support/loaded_league.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using Classic_Files::Classic_Error;
using Classic_Files::Classic_Rows;
using Rows = QVector<QVector<QVariant>>;

// A classic file held in memory: its tables by name.
class Fake_Classic final : public Classic_Files::Classic_Source {
public:
    // The map is sorted by key, so Tables() lists names alphabetically and not in the order they
    // were filled in.
    std::map<QString, Classic_Rows> Tables_Held;
    QStringList Tables() override
    {
        QStringList names;
        for (const auto &[name, rows] : Tables_Held)
            names << name;
        return names;
    }
    Classic_Rows Scan(const QString &table) override
    {
        // A missing table throws instead of giving empty rows. The failure cases below compare
        // this text word for word, as in "no table Rosters".
        const auto it = Tables_Held.find(table);
        if (it == Tables_Held.end())
            throw Classic_Error(QStringLiteral("no table ") + table);
        return it->second;
    }
};

// A classic league of 12 teams in season 2019 with a few of everything.
Fake_Classic Classic_League(int year = 2019)
{
    Fake_Classic f;
    Rows positions;
    // Positions 1 to 10 count 1, position 11 counts 3 and position 12 counts 2. Without position
    // 12 that makes 10 + 3 = 13 places a team, and 12 teams give the 156 roster rows expected
    // below.
    for (int i = 1; i <= 12; ++i)
        positions.push_back({i, i == 11 ? 3 : i == 12 ? 2 : 1});
    f.Tables_Held["Positions"] = Classic_Rows({"Index", "Count"}, positions);
    // Several values are picked to come back changed: Draft_Type 3 as 4, Bid_Minimum_Flag 5 and
    // Bid_Increment_Flag 99 both as 6, Draft_Highlight_Owned 0 as 1. Target_Team 14 stays 14
    // although there are only 12 teams, and Trade1 9 must not arrive at all. Names and values pair
    // up by position, so a new column needs its value at the same place.
    f.Tables_Held["Settings"] =
        Classic_Rows({"Year",
                      "Number_Teams",
                      "Draft_Type",
                      "Valuation_Method",
                      "Budget",
                      "Position_Scarcity_Flag",
                      "Target_Team",
                      "Bid_Minimum_Flag",
                      "Bid_Increment_Flag",
                      "Salary_Window",
                      "Draft_Show_FA",
                      "Draft_Show_DL",
                      "Draft_Show_NBA",
                      "Draft_Show_Tiers",
                      "Draft_Show_Lines",
                      "Draft_Show_Draft_Line",
                      "Draft_Show_Drafted",
                      "Draft_Highlight_Target",
                      "Draft_Highlight_Owned",
                      "Draft_After_Pick",
                      "Trade1"},
                     {{year, 12, 3, 0, 2600.0, 0, 14, 5, 99, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 2, 9}});
    // The null Notes must arrive as empty text: joining with || gives NULL as soon as one side is
    // NULL, so "Short/" can only be read back if Notes is not NULL.
    f.Tables_Held["Contracts"] = Classic_Rows({"Contract", "Notes"}, {{"Long", "n1"}, {"Short", QVariant()}});
    Rows pool;
    // Odd teams are in use (-1) and even ones are not (0), which reads back as 1010 for the first
    // four. Row 31 lies past the 30 teams of a league and must not add a row.
    for (int i = 1; i <= 31; ++i)
        pool.push_back({i, i % 2 ? -1 : 0});
    f.Tables_Held["NBA_Teams"] = Classic_Rows({"NBA_Index", "NBA_Use"}, pool);
    // Salary mixes text and numbers: "p" and "P" both become -1.0, while 2.5 is kept. Status and
    // Contract are carried, but the old Phase names are not.
    f.Tables_Held["Defaults"] =
        Classic_Rows({"Phase", "Status", "Salary", "Contract"},
                     {{"old 1", 2, "p", 3}, {"old 2", 4, 2.5, 5}, {"old 3", 6, "P", 7}});
    // Only two of the 12 teams have a row. The others must get a made-up name such as "Team 12"
    // and an even share of the budget in whole units: 2600 / 12 = 216.67, cut to 216.
    f.Tables_Held["Rotis_Teams"] =
        Classic_Rows({"NickName", "OwnerName", "ShortName", "Budget"},
                     {{"Hawks", "Ann", "HAW", 210.0}, {"Owls", "Bo", "OWL", 190.0}});
    // The first row's Name, Scoring 5.0 and SGP_Mean 3.0 differ from what the new league must hold
    // (pts, 1.0 and 8.0), so a plain copy of those columns would fail. The third row has nulls in
    // Use, Weight and Denom, which must come out as 0, 0.0 and empty text.
    f.Tables_Held["Stat_Categories"] =
        Classic_Rows({"Use", "Weight", "Type", "Direction", "Numer", "Denom", "Target", "Format", "Name",
                      "Scoring", "SGP_Mean"},
                     {{-1, 2.0, 1, -1, "TRN", "", 100.0, "0", "classic name", 5.0, 3.0},
                      {0, 1.0, 2, 1, "FGM", "FGA", 0.45, "0.000", "x", 5.0, 3.0},
                      {QVariant(), QVariant(), 1, 1, "PTS", QVariant(), 0.0, "0", "y", 5.0, 3.0}});
    // The columns are there but no rows, so a test that wants rostered players replaces this
    // table.
    f.Tables_Held["Rosters"] =
        Classic_Rows({"Overall", "Player_Index", "Slot", "Owner", "Salary", "Keeper", "Contract"}, {});
    return f;
}

// Fixture with a throwaway install folder and the two fakes. Hooks, lists and fakes belong to the
// test object, so nothing carries over from one test to the next.
class Classic_Import_Test : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        ASSERT_TRUE(QDir().mkpath(Install(QStringLiteral("Leagues"))));
        ASSERT_TRUE(QDir().mkpath(Install(QStringLiteral("Database"))));
        // The files stay empty because their content comes from the Open hook. Their presence
        // still counts: once the player database file is removed, the importer no longer asks to
        // open it, as the last test shows.
        Touch(League_File());
        Touch(Install(QStringLiteral("Database/Zezururoro19.rdb")));
        league = Classic_League();
        // The name is noted before the path is checked, so Opened also holds files that then fail
        // to open. A path other than the two known ones throws, which keeps an import from reading
        // something unexpected unnoticed.
        hooks.Open = [this](const QString &path) -> std::unique_ptr<Classic_Files::Classic_Source> {
            Opened << QFileInfo(path).fileName();
            if (path == League_File())
                return std::make_unique<Fake_Classic>(league);
            if (path.endsWith(QStringLiteral("Zezururoro19.rdb")))
                return std::make_unique<Fake_Classic>(players);
            throw Classic_Error(QStringLiteral("cannot open ") + path);
        };
        hooks.Progress = [this](int value) { Progress << value; };
    }
    QString Install(const QString &inside) const { return QDir(install.path()).filePath(inside); }
    // The two blanks before the name are deliberate: the new league must be called Eastside
    // without them, while the classic file has to be opened under its name as it stands.
    QString League_File() const { return Install(QStringLiteral("Leagues/  Eastside.rdb")); }
    // A failed ASSERT here returns from Touch only; SetUp carries on, though the test is marked as
    // failed.
    static void Touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Lists what an import left in the leagues folder. Hidden files are included so that a
    // leftover with a hidden name shows up too, and the sample league is taken out because it is
    // not the import's doing.
    static QStringList League_Files()
    {
        QStringList files = QDir(Setup_Module::Leagues_Folder()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(Setup_Module::Sample_League_Name);
        return files;
    }
    // Gives the first value of a query on the imported league as text, with NULL turning into an
    // empty string. A whole double would lose its ".0" on the way, so the checks compare or join
    // such numbers inside the SQL.
    QString Scalar(const char *sql) const
    {
        return Look_At(Path_Of(QStringLiteral("Eastside")))->Scalar(QString::fromLatin1(sql)).toString();
    }

    // The folder and everything in it is deleted when the test object goes.
    QTemporaryDir install;
    Fake_Classic league;
    Fake_Classic players;
    Utility_Functions::Classic_Import_Hooks hooks;
    QStringList Opened;
    QList<int> Progress;
};

TEST_F(Classic_Import_Test, TheClassicLeaguesShapeTablesAndOptionsReachTheNewLeague)
{
    ASSERT_TRUE(Succeeded(Utility_Functions::Import_League_VB6(League_File(), hooks)))
        << Texts().join('|').toStdString();
    EXPECT_EQ(League_Files(), QStringList{"Eastside.rsd"}); // blanks around the file name dropped
    EXPECT_EQ(Progress, (QList<int>{10, 20, 30, 40, 50, 60, 65, 70, 100})); // no roster rows: no roster step

    // Each query packs related columns into one text, so a single wrong column shows in the
    // mismatch. Rows the classic file lacks are checked too: category 4 has no classic row and
    // must not get the 8.0 that category 1 gets.
    const struct {
        const char *Sql;
        const char *Expected;
    } cells[] = {
        {"SELECT COUNT(*) FROM Rosters", "156"}, // 12 teams of 13: the reserve is not carried
        {"SELECT Count FROM Positions WHERE MyIndex = 12", "2"},
        {"SELECT Draft_Type FROM Settings", "4"},                          // classic 3 is this version's 4
        {"SELECT Budget = 216.0 FROM Rotis_Teams WHERE MyIndex = 3", "1"}, // 2600 \ 12
        {"SELECT NickName || OwnerName || ShortName || Budget FROM Rotis_Teams WHERE MyIndex = 2",
         "OwlsBoOWL190.0"},
        {"SELECT NickName FROM Rotis_Teams WHERE MyIndex = 12", "Team 12"},
        {"SELECT Contract || '/' || Notes FROM Contracts WHERE MyIndex = 2", "Short/"},
        {"SELECT group_concat(NBA_Use, '') FROM (SELECT NBA_Use FROM NBA_Teams ORDER BY NBA_Index LIMIT 4)",
         "1010"},
        {"SELECT COUNT(*) FROM NBA_Teams", "30"},
        {"SELECT group_concat(Salary, '/') FROM (SELECT Salary FROM Defaults ORDER BY MyIndex)",
         "-1.0/2.5/-1.0"},
        {"SELECT Status || '/' || Contract FROM Defaults WHERE MyIndex = 3", "6/7"},
        {"SELECT Phase <> 'old 1' FROM Defaults WHERE MyIndex = 1", "1"},
        {"SELECT Use || Name || '/' || Scoring || '/' || Direction || '/' || SGP_Denom || SGP_Total || "
         "SGP_Mean "
         "FROM Stat_Categories WHERE CatIndex = 1",
         "1pts/1.0/-1/8.08.08.0"},
        {"SELECT Numer || '/' || Denom || '/' || Target || '/' || Format FROM Stat_Categories WHERE CatIndex "
         "= 2",
         "FGM/FGA/0.45/0.000"},
        {"SELECT Use || '/' || Weight || '/' || Denom FROM Stat_Categories WHERE CatIndex = 3", "0/0.0/"},
        {"SELECT SGP_Mean <> 8.0 FROM Stat_Categories WHERE CatIndex = 4", "1"},
        {"SELECT Year || '/' || Number_Teams || '/' || Target_Team FROM Settings", "2019/12/14"},
        {"SELECT Bid_Increment_Flag || '/' || Bid_Minimum_Flag FROM Settings", "6/6"},
        {"SELECT Draft_Display_Flag || '/' || Draft_Highlight_Owned || '/' || Draft_After_Pick FROM Settings",
         "1/1/2"},
        {"SELECT Trade1 FROM Settings", "1"}, // not a classic option
    };
    // EXPECT lets the remaining cells run after a mismatch, and the SQL is printed to tell which
    // one failed.
    for (const auto &cell : cells)
        EXPECT_EQ(Scalar(cell.Sql), QString::fromLatin1(cell.Expected)) << cell.Sql;
}

TEST_F(Classic_Import_Test, APoolRowBeyondThirtyEndsThePoolCopy)
{
    Rows pool;
    // The third row carries index 40 instead of 3. Rows 1 and 2 are copied, the copy stops at 40,
    // and rows 4 to 30 are not reached although their indexes are valid.
    for (int i = 1; i <= 30; ++i)
        pool.push_back({i == 3 ? 40 : i, -1});
    league.Tables_Held["NBA_Teams"] = Classic_Rows({"NBA_Index", "NBA_Use"}, pool);
    ASSERT_TRUE(Succeeded(Utility_Functions::Import_League_VB6(League_File(), hooks)));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NBA_Teams WHERE NBA_Use = 1 AND NBA_Index <= 2"),
              QStringLiteral("2"));
    // The later teams keep the pool the new league was made with (the whole NBA).
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM NBA_Teams WHERE NBA_Index > 2"), QStringLiteral("28"));
}

TEST_F(Classic_Import_Test, AClassicFileThatCannotBeImportedLeavesNoFile)
{
    // Each case spoils one table of an otherwise good league. Message selects the check: a text
    // must match exactly, an empty one expects an exception, and null expects a message of which
    // only the beginning is fixed.
    const struct {
        const char *Case;
        std::function<void(Fake_Classic &)> Change;
        const char *Message; // empty: the failure passes to the caller
    } cases[] = {
        {"no settings row", [](Fake_Classic &f) { f.Tables_Held["Settings"] = Classic_Rows({"Year"}, {}); },
         "Either BOF or EOF is True, or the current record has been deleted."},
        {"no teams",
         [](Fake_Classic &f) {
             f.Tables_Held["Settings"] = Classic_Rows({"Year", "Number_Teams", "Budget"}, {{2019, 0, 100.0}});
         },
         "The classic league names 0 teams; a league has 1 to 30 teams. It was not converted."},
        {"no rosters table", [](Fake_Classic &f) { f.Tables_Held.erase("Rosters"); }, "no table Rosters"},
        {"no contracts table", [](Fake_Classic &f) { f.Tables_Held.erase("Contracts"); },
         "no table Contracts"},
        {"a formula of SQL",
         [](Fake_Classic &f) {
             // Numer holds a second SQL statement after the semicolon. The import must refuse the
             // category instead of taking the text as a formula.
             f.Tables_Held["Stat_Categories"] =
                 Classic_Rows({"Use", "Weight", "Type", "Direction", "Numer", "Denom", "Target", "Format"},
                              {{1, 1.0, 1, 1, "PTS; DELETE FROM Players", "", 0.0, "0"}});
         },
         nullptr},
        {"position 13",
         [](Fake_Classic &f) {
             // Position 13 is one past the 12 positions of a league. This failure is not turned
             // into a message: std::out_of_range reaches the caller.
             f.Tables_Held["Positions"] = Classic_Rows({"Index", "Count"}, {{13, 1}});
         },
         ""},
    };
    for (const auto &c : cases) {
        // A fresh league for each case keeps one case's damage out of the next.
        league = Classic_League();
        c.Change(league);
        // Without this, messages of earlier cases would spoil the count of exactly one below.
        Test_Support::Messages().Clear();
        // The pointer is tested before it is read, so a null Message goes to the else branch.
        if (c.Message && !*c.Message) {
            EXPECT_THROW(Utility_Functions::Import_League_VB6(League_File(), hooks), std::out_of_range)
                << c.Case;
        } else {
            EXPECT_FALSE(Succeeded(Utility_Functions::Import_League_VB6(League_File(), hooks))) << c.Case;
            // ASSERT, because front() on an empty list must not be reached.
            ASSERT_EQ(Texts().size(), 1) << c.Case;
            if (c.Message)
                EXPECT_EQ(Texts().front(), QString::fromLatin1(c.Message)) << c.Case;
            else
                EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("The statistical category"))) << c.Case;
        }
        // Checked on both paths: an import that throws must clean up just like one that reports a
        // message.
        EXPECT_TRUE(League_Files().isEmpty()) << c.Case;
    }
}

TEST_F(Classic_Import_Test, RosteredPlayersAreFoundByNameAndTeamOfTheirSeason)
{
    // This season's player database, with the teams of the classic season 2019.
    Test_Support::Write_Player_Database(Setup_Module::Player_Database_Path(),
                                        {{1, QStringLiteral("Smith,John"), {}},
                                         {2, QStringLiteral("Smith,John"), {}},
                                         {3, QStringLiteral("Shaquille O'Neal"), {}},
                                         {4, QStringLiteral("Twin"), {}},
                                         {5, QStringLiteral("twin"), {}},
                                         {6, QStringLiteral("Slot Man"), {}},
                                         {7, QStringLiteral("Other Slot"), {}},
                                         {8, QStringLiteral("Nikola Jokić"), {}}});
    {
        // The first update gives player n the team n + 10, so the two Smith,John get 11 and 12 and
        // can be told apart. The second puts both Twins on team 14, where name and team no longer
        // decide. The block ends the use of the database before the import starts.
        auto db = Look_At(Setup_Module::Player_Database_Path());
        ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Players SET NBA2019 = PlayerIndex + 10")));
        ASSERT_TRUE(
            db->Execute(QStringLiteral("UPDATE Players SET NBA2019 = 14 WHERE PlayerIndex IN (4, 5)")));
    }
    // The classic indexes 51 to 56 match no index of the new database, so only name and team can
    // link the two. The names differ in the blank after the comma and in upper case, including Ć
    // against ć, and must still match.
    players.Tables_Held["Players"] = Classic_Rows(
        {"Index", "PlayerName", "NBA2019"}, {{51, "Smith, John", 12}, // the second Smith,John by his team
                                             {52, "SHAQUILLE O'NEAL", 13},
                                             {53, "Twin", 14}, // two of that name and team: the first
                                             {54, "Slot Man", 16},
                                             {55, "Other Slot", 17},
                                             {56, "NIKOLA JOKIĆ", 18},
                                             {0, "Nobody", 1}});
    // Traced through: rows 1, 5, 6 and 7 are left out, rows 2, 3, 4 and 8 become players 2, 3, 4
    // and 8. Player 56 appears twice, and the row without a slot must not block the one in slot
    // 10.
    league.Tables_Held["Rosters"] =
        Classic_Rows({"Overall", "Player_Index", "Slot", "Owner", "Salary", "Keeper", "Contract"},
                     {{1, 99, 11, 1, 1.0, 1, 1}, // not in the classic player database
                      {2, 51, 7, 1, 3.3, 2, 4},
                      {3, 52, 8, 1, 1.0, 1, 1},
                      {4, 53, 7, 2, 1.0, 1, 1},
                      {5, 54, 9, 2, 1.0, 1, 1}, // two of owner 2 in slot 9: both left
                      {6, 55, 9, 2, 1.0, 1, 1},
                      {7, 56, 0, 2, 1.0, 1, 1}, // no slot
                      {8, 56, 10, 1, 1.0, 1, 1},
                      {0, 0, 7, 3, 1.0, 1, 1}}); // an open pick
    // Starts at a value no count can have, so an import that never sets it is noticed.
    int64_t left = -1;
    ASSERT_TRUE(Succeeded(Utility_Functions::Import_League_VB6(League_File(), hooks, &left)))
        << Texts().join('|').toStdString();
    // One unknown player, two sharing a slot and one without a slot; the open pick is not counted.
    EXPECT_EQ(left, 4);
    // Only the steps from 70 on are compared, as the earlier ones are checked in the first test.
    EXPECT_EQ(Progress.mid(Progress.indexOf(70)), (QList<int>{70, 80, 80, 80, 80, 80, 80, 80, 90, 100}));
    // Players left out raise no message; the count is how the caller learns of them.
    EXPECT_TRUE(Texts().isEmpty());

    auto db = Look_At(Path_Of(QStringLiteral("Eastside")));
    // Sorted by Pick to line up with the expected list. Picks are numbered anew without gaps, so
    // classic picks 2, 3, 4 and 8 become 1 to 4.
    Db::RecordSet rows = db->Query(QStringLiteral("SELECT Player_Index, Owner, Slot, Pick, Salary, Keeper, "
                                                  "Contract FROM Rosters WHERE Player_Index > 0 "
                                                  "ORDER BY Pick"));
    const struct {
        int64_t Player, Owner, Slot, Pick;
        double Salary;
        int64_t Keeper, Contract;
    } expected[] = {
        {2, 1, 7, 1, double(3.3f), 2, 4},
        {3, 1, 8, 2, 1.0, 1, 1},
        {4, 2, 7, 3, 1.0, 1, 1},
        {8, 1, 10, 4, 1.0, 1, 1},
    };
    // The loop below steps through both lists together, so a different number of rows has to stop
    // the test here.
    ASSERT_EQ(rows.RowCount(), int(std::size(expected)));
    for (const auto &e : expected) {
        EXPECT_EQ(rows.Int(QStringLiteral("Player_Index")), e.Player);
        EXPECT_EQ(rows.Int(QStringLiteral("Owner")), e.Owner) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Slot")), e.Slot) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Pick")), e.Pick) << e.Player;
        // The salary passes through single precision, hence double(3.3f) in the table. It is off
        // from 3.3 by about 5e-8, more than this comparison allows, so a plain 3.3 would not
        // match.
        EXPECT_DOUBLE_EQ(rows.Double(QStringLiteral("Salary")), e.Salary) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Keeper")), e.Keeper) << e.Player;
        EXPECT_EQ(rows.Int(QStringLiteral("Contract")), e.Contract) << e.Player;
        rows.MoveNext();
    }
}

TEST_F(Classic_Import_Test, WithoutItsSeasonsPlayerDatabaseTheLeagueComesWithoutRosters)
{
    // One rostered player gives the import a reason to want the player database; the cases then
    // make it unavailable.
    league.Tables_Held["Rosters"] =
        Classic_Rows({"Overall", "Player_Index", "Slot", "Owner", "Salary", "Keeper", "Contract"},
                     {{1, 51, 7, 1, 1.0, 1, 1}});
    // The first case swaps only the Settings table, so the roster row stays in place while the
    // season becomes 2016.
    const struct {
        const char *Case;
        std::function<void()> Change;
    } cases[] = {
        {"a season before the five",
         [this] { league.Tables_Held["Settings"] = Classic_League(2016).Tables_Held["Settings"]; }},
        {"no classic player database",
         [this] { QFile::remove(Install(QStringLiteral("Database/Zezururoro19.rdb"))); }},
    };
    for (const auto &c : cases) {
        c.Change();
        Opened.clear();
        ASSERT_TRUE(Succeeded(Utility_Functions::Import_League_VB6(League_File(), hooks))) << c.Case;
        // The league file is the only one opened: the importer must see beforehand that no player
        // database can be had, and not try and fail.
        EXPECT_EQ(Opened, QStringList{"  Eastside.rdb"}) << c.Case;
        // Counts filled places only; open ones have Player_Index 0.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rosters WHERE Player_Index > 0"), QStringLiteral("0"))
            << c.Case;
        EXPECT_TRUE(Texts().isEmpty()) << c.Case;
        // Each case imports under the same name, so the finished league is removed before the next
        // one.
        QFile::remove(Path_Of(QStringLiteral("Eastside")));
    }
}

} // namespace
