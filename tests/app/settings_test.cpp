/*
 * Runs the settings code against a real settings database, from the first read through range
 * checks and single saves to splitter saves. The fixture prepares the file and the initial
 * in-memory settings but does not read the file, so a test can change rows or damage the file
 * before calling Read_Settings_File. That call also opens the shared SettingsDB connection, which
 * the stored-value checks and successful saves depend on. Tests then compare two places that may
 * differ: the live settings object and the rows in AllSettings.
 */
#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/variables_module.h"
#include "support/test_support.h"
#include "data/db/database.h"
#include "app/program_settings_class.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

namespace {

using Setup_Module::Save_Single_Setting_Value;

class SettingsTest : public ::testing::Test {
protected:
    // The year is set first because the settings take their season from it. The file must exist by
    // the end, since most tests open or alter it directly.
    void SetUp() override
    {
        Test_Support::Messages().Clear();
        Global_Module::Current_Year = 2021;
        Setup_Module::Check_Folder_Structure();
        Setup_Module::Initialize_Application();
        path = Setup_Module::Settings_Database_Path();
        ASSERT_TRUE(QFileInfo::exists(path)) << "the factory settings file is copied in";
    }

    // Replaces the rows of AllSettings before the program reads them.
    void StoreRows(const std::vector<std::pair<QString, QVariant>> &rows)
    {
        // Uses a connection of its own because the program's shared one is not open until the
        // reader runs. Rows go in one by one in the given order, which matters when a key appears
        // twice.
        Db::Database db;
        ASSERT_TRUE(db.Open(path));
        db.Execute(QStringLiteral("DELETE FROM AllSettings"));
        for (const auto &[key, value] : rows)
            db.Execute(QStringLiteral("INSERT INTO AllSettings (Object, Setting) VALUES (?, ?)"),
                       {key, value});
    }

    // Asks the database through the program's connection, so Read_Settings_File must have run
    // first. A result that is not valid is how the tests recognise a key without a row.
    QVariant StoredValue(const QString &key)
    {
        return Global_Module::SettingsDB->Scalar(
            QStringLiteral("SELECT Setting FROM AllSettings WHERE Object = ?"), {key});
    }

    int RowCount()
    {
        return Global_Module::SettingsDB->Scalar(QStringLiteral("SELECT COUNT(*) FROM AllSettings")).toInt();
    }

    // Follows the global pointer at each call instead of keeping a reference, so it still gives
    // the current object after start-up is run again within a test.
    ProgramSettingsClass &S() { return *Variables_Module::Program_Settings; }

    // Built together with the fixture object, hence before SetUp creates folders, and kept until
    // the test is over.
    Test_Support::TempDataDir data;
    QString path;
};

TEST_F(SettingsTest, FactoryFileHoldsEveryKeyAndPassesTheRangeCheck)
{
    Setup_Module::Read_Settings_File();
    ASSERT_TRUE(Global_Module::SettingsDB->IsOpen());
    EXPECT_EQ(RowCount(), 60);
    for (const Setup_Module::Setting_Key &k : Setup_Module::Settings_Keys())
        EXPECT_TRUE(StoredValue(QString::fromLatin1(k.Key)).isValid()) << k.Key;
    // Taken as a copy, because the range check edits the live object in place and a reference
    // would compare it with itself.
    const ProgramSettingsClass before = S();
    Setup_Module::Check_Settings_Range();
    EXPECT_EQ(S().AppWidth, before.AppWidth);
    EXPECT_EQ(S().RosterSplitter, before.RosterSplitter);
    EXPECT_EQ(S().DraftSplitter1, before.DraftSplitter1);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(SettingsTest, ReaderMatchesKeysCaseBlindAndConvertsEachForm)
{
    StoreRows({{QStringLiteral("appmax"), 1},
               {QStringLiteral("AppLeft"), 100},
               {QStringLiteral("AppLeft"), 200},
               {QStringLiteral("Unknown"), 5},
               {QStringLiteral("TradeSplitter"), QStringLiteral("640")},
               {QStringLiteral("TotalSplitter"), QStringLiteral("wide")},
               {QStringLiteral("BackgroundColor"), QStringLiteral("&cFF0000")},
               {QStringLiteral("FocusColor"), QStringLiteral("&c0000FF")},
               {QStringLiteral("KeeperColor"), QStringLiteral("&c05C80A")},
               {QStringLiteral("Tier8Color"), QStringLiteral("&c123456")},
               {QStringLiteral("Email"), QStringLiteral("  me@example.org  ")},
               {QStringLiteral("Pin"), QStringLiteral(" 0 ")},
               {QStringLiteral("Backup"), QStringLiteral("  /tmp/b  ")}});
    Setup_Module::Read_Settings_File();
    EXPECT_TRUE(S().AppMax);
    EXPECT_EQ(S().AppLeft, 200) << "a key stored twice ends with the later row";
    EXPECT_EQ(S().TradeSplitter, 640);
    // Text that is not a number reads as zero, whereas the numeric text above it converts to 640.
    EXPECT_EQ(S().TotalSplitter, 0);
    EXPECT_EQ(S().Background, Colour(255, 0, 0));
    EXPECT_EQ(S().FocusColor, Colour(0, 0, 255));
    // The six hex digits are red, green and blue in that order: 05 is 5, C8 is 200 and 0A is 10.
    // The keeper colour lands at index 1, the same index that the Keeper tag has in Status_Tags.
    EXPECT_EQ(S().Roster_Status[1], Colour(5, 200, 10));
    EXPECT_EQ(S().Tier_Colors[8], Colour(0x123456));
    EXPECT_EQ(S().Email, QStringLiteral("me@example.org"));
    // A stored 0 counts as no PIN, even with spaces around it.
    EXPECT_EQ(S().Pin, QString());
    // Unlike the e-mail address, the backup folder keeps its outer spaces, as they can be part of
    // a path.
    EXPECT_EQ(S().Backup_DIR, QStringLiteral("  /tmp/b  "));
    EXPECT_EQ(S().Draft_Grid_View, 1) << "a key that is not stored keeps its initial value";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(SettingsTest, FlagIsTrueOnlyForOne)
{
    // The flag is a comparison with one, not a test for non-zero: 2 gives false, the text "1"
    // gives true and the text "true" gives false.
    const std::pair<QVariant, bool> cases[] = {
        {1, true}, {2, false}, {0, false}, {QStringLiteral("true"), false}, {QStringLiteral("1"), true}};
    for (const auto &[stored, expected] : cases) {
        StoreRows({{QStringLiteral("AppMax"), stored}});
        // Start-up is repeated for each case so that the result does not lean on what the case
        // before left in memory.
        Setup_Module::Initialize_Application();
        Setup_Module::Read_Settings_File();
        EXPECT_EQ(S().AppMax, expected) << stored.toString().toStdString();
    }
}

TEST_F(SettingsTest, EmptyTableChangesNothingAndLeavesTheConnectionOpen)
{
    StoreRows({});
    Setup_Module::Read_Settings_File();
    EXPECT_TRUE(Global_Module::SettingsDB->IsOpen());
    // Zero is the initial value. The factory row for this key holds 40, so a 0 shows that nothing
    // was read.
    EXPECT_EQ(S().AppLeft, 0);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(SettingsTest, MissingFileGivesOneMessageAndNoConnection)
{
    // The file goes after start-up has put it in place, and the reader is expected to report the
    // loss rather than create a new database.
    QFile::remove(path);
    Setup_Module::Read_Settings_File();
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Problem connecting to Settings DB, please contact Tech Support.")});
    EXPECT_EQ(Test_Support::Messages().Titles, QStringList{QStringLiteral(" Cannot Connect to Settings DB")});
    EXPECT_FALSE(Global_Module::SettingsDB->IsOpen());
    Test_Support::Messages().Clear();
    // The recorder was cleared just above, so the one message counted next belongs to this write.
    // The count staying at one after Save_All_Settings shows that it added none.
    Save_Single_Setting_Value(QStringLiteral("AppLeft"), 5);
    EXPECT_EQ(Test_Support::Messages().Texts.size(), 1) << "a write without a connection is reported";
    Setup_Module::Save_All_Settings();
    EXPECT_EQ(Test_Support::Messages().Texts.size(), 1) << "the splitter save writes nothing, silently";
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndTheFactoryCopyTakesItsPlace)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // SQLite files begin with a fixed header, which a run of x bytes does not match, so the
        // file exists but cannot be used as a database.
        f.write(QByteArray(4096, 'x'));
    }
    Setup_Module::Read_Settings_File();
    ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
    // Only the beginning is compared, which leaves the message free to say more after it, while
    // the missing-file message is matched in full.
    EXPECT_TRUE(Test_Support::Messages().Texts[0].startsWith(
        QStringLiteral("Problem connecting to Settings DB, please contact Tech Support.")));
    // The kept file's name ends in a part that varies, so it is found by pattern and must be the
    // only match.
    const QStringList aside = QDir(Setup_Module::Database_Folder())
                                  .entryList({QStringLiteral("Settings.rsd.damaged-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(Setup_Module::Database_Folder()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x')) << "the damaged file is kept as it was";
    EXPECT_TRUE(Global_Module::SettingsDB->IsOpen());
    EXPECT_EQ(S().AppWidth, 1400) << "the factory values were read";
}

TEST_F(SettingsTest, TableWithoutItsColumnsReportsTheReaderFailure)
{
    {
        Db::Database db;
        ASSERT_TRUE(db.Open(path));
        db.Execute(QStringLiteral("DROP TABLE AllSettings"));
        // The file stays a sound database and the table keeps its name, but the Setting column is
        // absent. Opening succeeds and the read itself fails, which is why the message names the
        // reader instead of the connection.
        db.Execute(QStringLiteral("CREATE TABLE AllSettings (MyRowID INTEGER PRIMARY KEY, Object TEXT)"));
    }
    Setup_Module::Read_Settings_File();
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Read_Settings_File")});
}

TEST_F(SettingsTest, SingleValueIsStoredInTheFormOfItsKind)
{
    Setup_Module::Read_Settings_File();
    // A negative position is stored as given, because a single save does no range checking.
    // Check_Settings_Range is what turns a negative AppLeft into 0.
    Save_Single_Setting_Value(QStringLiteral("AppLeft"), int64_t(-3));
    EXPECT_EQ(StoredValue(QStringLiteral("AppLeft")).toString(), QStringLiteral("-3"));
    Save_Single_Setting_Value(QStringLiteral("Email"), QStringLiteral("  abc  "));
    EXPECT_EQ(StoredValue(QStringLiteral("Email")).toString(), QStringLiteral("abc"));
    // Text is trimmed before it is stored, so blanks alone end as an empty value.
    Save_Single_Setting_Value(QStringLiteral("Email"), QStringLiteral("   "));
    EXPECT_EQ(StoredValue(QStringLiteral("Email")).toString(), QString());
    // Each channel is written as two upper-case hex digits with a leading zero where needed: 5
    // becomes 05 and 16 becomes 10. Reading the text back must give the same colour.
    const std::pair<Colour, const char *> colours[] = {{Colour(255, 0, 0), "&cFF0000"},
                                                       {Colour(5, 200, 10), "&c05C80A"},
                                                       {Colour(), "&c000000"},
                                                       {Colour(255, 0, 16), "&cFF0010"}};
    for (const auto &[colour, text] : colours) {
        Save_Single_Setting_Value(QStringLiteral("FocusColor"), colour);
        EXPECT_EQ(StoredValue(QStringLiteral("FocusColor")).toString(), QString::fromLatin1(text));
        EXPECT_EQ(Setup_Module::Colour_From_Setting(StoredValue(QStringLiteral("FocusColor"))), colour);
    }
}

TEST_F(SettingsTest, RealsBooleansAndUnknownKeysWriteNothing)
{
    Setup_Module::Read_Settings_File();
    const int rows = RowCount();
    // Neither a boolean nor a real is a kind this save stores, so the row keeps its factory value
    // of 40 and no message appears.
    Save_Single_Setting_Value(QStringLiteral("AppLeft"), true);
    Save_Single_Setting_Value(QStringLiteral("AppLeft"), 2.5);
    EXPECT_EQ(StoredValue(QStringLiteral("AppLeft")).toString(), QStringLiteral("40"));
    Save_Single_Setting_Value(QStringLiteral("NoSuchKey"), 7);
    EXPECT_EQ(RowCount(), rows) << "a key without a row is not added";
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(SettingsTest, SplitterSaveRaisesMinimumsAndAddsMissingRowsWithDefaults)
{
    Setup_Module::Read_Settings_File();
    Global_Module::SettingsDB->Execute(
        QStringLiteral("DELETE FROM AllSettings WHERE Object = 'DraftSplitter4'"));
    // The roster divider has a minimum of 500 and the total divider one of 700 in this save, so
    // 450 and 650 are raised. The editor divider stays at 5.
    S().RosterSplitter = 450;
    S().TotalSplitter = 650;
    S().EditorSplitter1 = 5;
    S().DraftSplitter4 = 900;
    Setup_Module::Save_All_Settings();
    // The raised value is written back to the live object too, so memory and file agree after the
    // save.
    EXPECT_EQ(S().RosterSplitter, 500);
    EXPECT_EQ(StoredValue(QStringLiteral("RosterSplitter")).toInt(), 500);
    EXPECT_EQ(StoredValue(QStringLiteral("TotalSplitter")).toInt(), 700);
    EXPECT_EQ(StoredValue(QStringLiteral("EditorSplitter1")).toInt(), 5);
    EXPECT_EQ(StoredValue(QStringLiteral("DraftSplitter4")).toInt(), 1280) << "a new row holds the default";
    // The first save found no row and inserted the default 1280 instead of the 900 in memory. Now
    // that the row exists, the second save updates it to 900.
    Setup_Module::Save_All_Settings();
    EXPECT_EQ(StoredValue(QStringLiteral("DraftSplitter4")).toInt(), 900);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(SettingsTest, SplitterSaveFillsAnEmptyTable)
{
    StoreRows({});
    Setup_Module::Read_Settings_File();
    Setup_Module::Save_All_Settings();
    // Starting from no rows, the count equals the number of keys the splitter save handles, so
    // adding or dropping one there changes this figure.
    EXPECT_EQ(RowCount(), 13);
    EXPECT_EQ(StoredValue(QStringLiteral("EditorSplitter3")).toInt(), 1100);
}

TEST_F(SettingsTest, RangeCheckResetsBadIndexesAndSavesThem)
{
    Setup_Module::Read_Settings_File();
    // A font size of 9 or -1 is out of range and falls back to 4, while row heights of 8 and 0 are
    // accepted as they are.
    S().DraftGridFontSize = 9;
    S().EditorGridFontSize = -1;
    S().EditorRowHeight = 8;
    S().TotalsRowHeight = 0;
    Setup_Module::Check_Settings_Range();
    EXPECT_EQ(S().DraftGridFontSize, 4);
    // The correction reaches the file as well as memory, so the next read does not bring the bad
    // index back.
    EXPECT_EQ(StoredValue(QStringLiteral("DraftGridFontSize")).toInt(), 4);
    EXPECT_EQ(S().EditorGridFontSize, 4);
    EXPECT_EQ(S().EditorRowHeight, 8);
    EXPECT_EQ(S().TotalsRowHeight, 0);
}

// One set of draft dividers going into the range check (D1 to D3) and the values expected after it
// (E1 to E3).
struct SplitterCase {
    int64_t D1, D2, D3;
    int64_t E1, E2, E3;
};

TEST_F(SettingsTest, RangeCheckDraftDividers)
{
    // The first row sits exactly on the upper limits 60, 90 and 95 and is kept. Each later row
    // goes one past a single limit, and that alone resets all three dividers to 25, 50 and 75,
    // including those that were in range.
    const SplitterCase cases[] = {{60, 90, 95, 60, 90, 95},
                                  {61, 10, 10, 25, 50, 75},
                                  {10, 91, 10, 25, 50, 75},
                                  {10, 10, 96, 25, 50, 75}};
    for (const SplitterCase &c : cases) {
        S().DraftSplitter1 = c.D1;
        S().DraftSplitter2 = c.D2;
        S().DraftSplitter3 = c.D3;
        Setup_Module::Check_Settings_Range();
        EXPECT_EQ(S().DraftSplitter1, c.E1);
        EXPECT_EQ(S().DraftSplitter2, c.E2);
        EXPECT_EQ(S().DraftSplitter3, c.E3);
    }
}

TEST_F(SettingsTest, RangeCheckWideDividersAndGeometry)
{
    // The range check holds the roster divider to at least 700, more than the 500 applied by
    // Save_All_Settings, so 650 becomes 700 here.
    S().RosterSplitter = 650;
    S().TradeSplitter = 690;
    S().TotalSplitter = 1200;
    S().PicksSplitter = 100;
    S().AppLeft = -20;
    S().AppWidth = 5000;
    Setup_Module::Check_Settings_Range();
    EXPECT_EQ(S().RosterSplitter, 700);
    EXPECT_EQ(S().TradeSplitter, 700);
    EXPECT_EQ(S().TotalSplitter, 1200);
    EXPECT_EQ(S().PicksSplitter, 700);
    EXPECT_EQ(S().AppLeft, 0);
    // The width has no upper limit at 5000. The height is not set by this test, so 480 is what
    // start-up and the range check leave.
    EXPECT_EQ(S().AppWidth, 5000);
    EXPECT_EQ(S().AppHeight, 480);

    // A trade divider below 700 takes the roster divider's value, so 600 becomes 900. The case
    // above could not show this, because the roster value was itself 700.
    S().RosterSplitter = 900;
    S().TradeSplitter = 600;
    Setup_Module::Check_Settings_Range();
    EXPECT_EQ(S().TradeSplitter, 900) << "takes the roster value, not 700";
}

TEST_F(SettingsTest, InitializeSettingsGivesTheRunTimeValues)
{
    // Values that differ from the expected ones are put in first, so the checks prove that both
    // are overwritten. The season comes from the Current_Year set in SetUp.
    S().Season_Flag = 2019;
    S().NBA_Flag = 3;
    Setup_Module::Initialize_Settings();
    EXPECT_EQ(S().Season_Flag, 2021);
    EXPECT_EQ(S().NBA_Flag, 50);
    EXPECT_EQ(S().Owner_Flag, 0);
    EXPECT_EQ(S().DraftNeedsSortColumn, -1);
    EXPECT_TRUE(S().DisplayLock);
    EXPECT_TRUE(S().Convert_Rosters);
    EXPECT_EQ(S().Status_Tags[1], QStringLiteral("Keeper"));
    EXPECT_EQ(S().Status_Tags[8], QStringLiteral("Arbitration"));
    // Tags are numbered from 1 to match the roster status, which leaves index 0 empty.
    EXPECT_EQ(S().Status_Tags[0], QString());
}

TEST_F(SettingsTest, ARefusedSettingsWriteIsSaidAndLeavesTheFileAndItsModeAsTheyWere)
{
    Setup_Module::Read_Settings_File();
    // Group and others may read the file at this point, so a save that narrowed the mode before
    // its write failed would be noticed.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QFileDevice::Permissions mode = QFile::permissions(path);
    const QVariant left = StoredValue(QStringLiteral("AppLeft"));
    const QVariant pin = StoredValue(QStringLiteral("Pin"));
    // A temporary trigger belongs to the connection that creates it and is not stored in the file,
    // so it has to be made on the program's own connection. RAISE(ABORT) makes each update of the
    // table fail with an error.
    ASSERT_TRUE(Global_Module::SettingsDB->Execute(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON AllSettings BEGIN SELECT RAISE(ABORT, "
                       "'read-only'); END")));

    Save_Single_Setting_Value(QStringLiteral("AppLeft"), int64_t(77));
    Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), QStringLiteral("4321"));
    // Both failures carry the same routine name, since the secret save also writes its value
    // through Save_Single_Setting_Value.
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList(2, QStringLiteral("DB Error in Setup_Module.Save_Single_Setting_Value")));
    EXPECT_EQ(StoredValue(QStringLiteral("AppLeft")), left);
    EXPECT_EQ(StoredValue(QStringLiteral("Pin")), pin);
    EXPECT_EQ(QFile::permissions(path), mode) << "a failed save changes no mode";
}

TEST_F(SettingsTest, APinSaveNeverMakesAReadOnlySettingsFileWritable)
{
    Setup_Module::Read_Settings_File();
    // The owner's write bit is left out on purpose for this test. Tightening the mode around a PIN
    // save must only take rights away, so the bit may not reappear.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), QStringLiteral("4321"));
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
    // Restores write access before the fixture goes, as some platforms refuse to delete a
    // read-only file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SettingsTest, PinWithoutKeyringMakesTheSettingsFileOwnerOnly)
{
    Setup_Module::Read_Settings_File();
    // The PIN is trimmed like other text and ends up readable in the row, so after a successful
    // save the file's read access for group and others must be gone.
    Setup_Module::Save_Secret_Setting(QStringLiteral("Pin"), QStringLiteral(" 4321 "));
    EXPECT_EQ(StoredValue(QStringLiteral("Pin")).toString(), QStringLiteral("4321"));
    const QFileDevice::Permissions p = QFile::permissions(path);
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

} // namespace
