// The statistics import: matching by name and team, what a matched, kept-out,
// absent or unmatched player ends with, the rows handed back for resolving,
// and the refusals and failures that leave the database as it was.
#include "import_fixture.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "io/kvz_import_archives.h"
#include "io/kvz_import_stats.h"
#include "io/zip_writer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <gtest/gtest.h>

using namespace Import_Fixture;
using Test_Support::Player_Row;

namespace {

// Runs the import against ten players who stand for different cases, such as kept out, absent,
// traded or sharing a name. SetUp stores values that differ from zero and from the workbook, so
// what is left after the import tells whether a row was filled, cleared or left alone.
class StatsImportTest : public Import_Test {
protected:
    std::vector<Player_Row> Players() const override
    {
        // Players 3 and 4 share name, position and team, so a match by name and team cannot tell
        // them apart. Player 8 is on team 5 here while the workbook lists him under DAL, which is
        // why his row finds no match.
        return {{1, QStringLiteral("O'Vel, Jan"), QStringLiteral("PG"), 1},
                {2, QStringLiteral("Šarić, Dario"), QStringLiteral("PF"), 26},
                {3, QStringLiteral("Twin, Tom"), QStringLiteral("SG"), 2},
                {4, QStringLiteral("Twin, Tom"), QStringLiteral("SG"), 2},
                {5, QStringLiteral("Kept, Out"), QStringLiteral("SF"), 3},
                {6, QStringLiteral("Absent, Al"), QStringLiteral("CT"), 4},
                {7, QStringLiteral("Free, Agent"), QStringLiteral("PG"), 31},
                {8, QStringLiteral("Traded, Ted"), QStringLiteral("SF"), 5},
                {9, QStringLiteral("Gap, Gus"), QStringLiteral("PF"), 6},
                {10, QStringLiteral("Last, Row"), QStringLiteral("CT"), 7}};
    }

    void SetUp() override
    {
        Import_Test::SetUp();
        Run(QStringLiteral("UPDATE Players SET NoImport = 1 WHERE PlayerIndex = 5"));
        // The import puts ADP back to 999.0 for the whole table, so it starts from another value
        // to make the change visible.
        Run(QStringLiteral("UPDATE Players SET ADP = 12.5"));
        Run(QStringLiteral("UPDATE bstats2021 SET GP = 70, Value = 5.5, Inflated = 6.5, DBL2 = 3, TRP2 = 1"));
        Run(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex = 9"));
        // A row of no player: the clear cannot tell whether it is kept out.
        Run(QStringLiteral("INSERT INTO bstats2021 (StatIndex, GP) VALUES (99, 33)"));
    }

    QString Workbook_Path() const { return File(QStringLiteral("Offense.xlsx")); }

    void Write_Default_Workbook()
    {
        // The overrides below use workbook columns: 4 is GP, 8 is FGM and 9 is FGP. The other
        // columns keep the formula, so MINUTES in column 5 stays 5 * 100 + 5 = 505.
        QVariantList freeAgent =
            Stat_Row(-99, QStringLiteral("Free, Agent"), QStringLiteral("XYZ"), QStringLiteral("PG"), 5);
        freeAgent[4] = QStringLiteral("12"); // GP as text
        freeAgent[8] = Blank;                // FGM formatted but empty
        freeAgent[9] = QStringLiteral("45.63");
        // The spaces are part of the case: those around team and position are cut in the row
        // handed back, while the one after the name is kept.
        QVariantList rookie = Stat_Row(-99, QStringLiteral("Rookie, Ron "), QStringLiteral("  MIA "),
                                       QStringLiteral(" PG SG "), 8);
        rookie[5] = 2507.0;
        rookie[9] = 45.63;
        rookie[17] = 25.7;
        // Ten rows carry a name: seven match, one belongs to the kept-out player and two stay
        // unmatched. The row without a name falls into none of these counts. The second sheet
        // opens with an empty row, so its header stands on the second row and its data on the
        // third.
        Write_Workbook(
            Workbook_Path(),
            {{Header(32),
              Stat_Row(1, QStringLiteral("O'VEL, JAN"), QStringLiteral("ATL"), QStringLiteral("PG"), 1),
              Stat_Row(2, QStringLiteral("ŠARIĆ, DARIO"), QStringLiteral("PHO"), QStringLiteral("PF"), 2),
              Stat_Row(3, QStringLiteral("Twin, Tom"), QStringLiteral("BOS"), QStringLiteral("SG"), 3),
              Stat_Row(4, QStringLiteral("Kept, Out"), QStringLiteral("CHA"), QStringLiteral("SF"), 4),
              freeAgent,
              Stat_Row(1629029, QStringLiteral("Traded, Ted"), QStringLiteral("DAL"), QStringLiteral("SF"),
                       6),
              Stat_Row(9, QStringLiteral("Gap, Gus"), QStringLiteral("DET"), QStringLiteral("PF"), 7),
              QVariantList{QVariant(), QVariant(), QStringLiteral("BOS")}, // no name: not a player
              rookie,
              Stat_Row(3, QStringLiteral("Twin, Tom"), QStringLiteral("BOS"), QStringLiteral("SG"), 9)},
             {{},
              Header(32),
              Stat_Row(10, QStringLiteral("Last, Row"), QStringLiteral("IND"), QStringLiteral("CT"), 10)}});
    }

    // The column name is pasted in because SQL cannot bind one; the player is bound. Without a row
    // the result is an invalid QVariant that converts to 0, so a 0 alone does not tell a cleared
    // row from a missing one.
    QVariant Stat(int64_t player, const char *column)
    {
        return Value(QStringLiteral("SELECT ") + QLatin1String(column) +
                         QStringLiteral(" FROM bstats2021 WHERE StatIndex = ?"),
                     {qint64(player)});
    }

    // The player's 28 statistics are those of the workbook row made with `base`.
    void Expect_Row_Of(int64_t player, int base)
    {
        // Stat_Columns follows the workbook's order, so entry k belongs to column k + 4: GP is k =
        // 0, column 4, and with base 1 must read 104.
        for (size_t k = 0; k < KVZ_Import::Stat_Columns.size(); ++k) {
            const char *column = KVZ_Import::Stat_Columns[k].Name;
            EXPECT_DOUBLE_EQ(Stat(player, column).toDouble(), Stat_Expected(int(k) + 4, base).toDouble())
                << "player " << player << " " << column;
        }
    }
};

// Follows one workbook through a successful import: first what each kind of player ends with, then
// the counts, the rows handed back, the progress and the removal of the file.
TEST_F(StatsImportTest, RowsMatchByNameAndTeamAndTheRestWaitForResolving)
{
    // Lives until the test ends, so the text cell "45.63" must be read, and 45.63 handed back as
    // "45.6", with a point although the locale writes a comma.
    const Comma_Locale locale;
    Write_Default_Workbook();
    std::vector<double> progress;
    const auto result =
        KVZ_Import::Import_Stats_Workbook(Workbook_Path(), [&](double p) { progress.push_back(p); });
    ASSERT_EQ(result.Result, Outcome::Done)
        << Texts().join(QLatin1Char('|')).toStdString() << Shared().ErrorMessage().toStdString();
    EXPECT_TRUE(Texts().isEmpty());

    // Names match in any letter case, accented capitals and apostrophes
    // included; the last row of a sheet is read.
    Expect_Row_Of(1, 1);
    Expect_Row_Of(2, 2);
    Expect_Row_Of(10, 10);
    // The same name twice on one team: the first player gets the later row.
    Expect_Row_Of(3, 9);
    // Player 4 had 70 games. Both rows of that name went to player 3, so he is cleared like an
    // absent player.
    EXPECT_EQ(Stat(4, "GP").toInt(), 0);
    // An unknown team code is a free agent's; text and blank cells.
    EXPECT_EQ(Stat(7, "GP").toInt(), 12);
    EXPECT_EQ(Stat(7, "FGM").toInt(), 0);
    EXPECT_DOUBLE_EQ(Stat(7, "FGP").toDouble(), 45.63);
    EXPECT_EQ(Stat(7, "MINUTES").toInt(), 505);
    // A matched player without a row for the season gets one.
    Expect_Row_Of(9, 7);
    // Matched rows reset the doubles and the valuation; kept-out, absent,
    // traded players and a row of no player.
    EXPECT_EQ(Stat(1, "DBL2").toInt(), 0);
    EXPECT_EQ(Stat(1, "TRP2").toInt(), 0);
    EXPECT_DOUBLE_EQ(Stat(1, "Value").toDouble(), 0.0);
    // The workbook offers this player 404 games (base 4, column 4), yet NoImport keeps his 70 and
    // his valuation.
    EXPECT_EQ(Stat(5, "GP").toInt(), 70);
    EXPECT_DOUBLE_EQ(Stat(5, "Value").toDouble(), 5.5);
    EXPECT_EQ(Stat(6, "GP").toInt(), 0);
    EXPECT_DOUBLE_EQ(Stat(6, "Inflated").toDouble(), 0.0);
    // His row did not match, so his old 70 games are cleared while the row waits to be resolved.
    EXPECT_EQ(Stat(8, "GP").toInt(), 0);
    EXPECT_EQ(Stat(99, "GP").toInt(), 33);
    // No spread means one ADP for the whole table, the kept-out player included, and the next
    // check on player 6 shows that it is 999.0.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT MAX(ADP) - MIN(ADP) FROM Players")).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT ADP FROM Players WHERE PlayerIndex = 6")).toDouble(),
                     999.0);

    // Rows are counted, not players: both rows of Twin, Tom count although they land on player 3.
    EXPECT_EQ(result.Matched, 7);
    EXPECT_EQ(result.Kept_Out, 1);
    ASSERT_EQ(result.Unmatched.size(), 2u);
    // Unmatched rows come in workbook order. Cell n holds workbook column n - 1, so GP from column
    // 4 is cell 5 and FPG from column 31 is cell 32.
    const KVZ_Import::Import_Row &traded = result.Unmatched[0];
    ASSERT_EQ(traded.size(), KVZ_Import::Import_Row_Cells);
    EXPECT_EQ(traded.mid(0, 5),
              (QStringList{QString(), QStringLiteral("1629029"), QStringLiteral("Traded, Ted"),
                           QStringLiteral("DAL"), QStringLiteral("SF")}));
    EXPECT_EQ(traded[5], QStringLiteral("604"));  // GP
    EXPECT_EQ(traded[7], QStringLiteral("6.1"));  // MPG 6.06
    EXPECT_EQ(traded[32], QStringLiteral("6.3")); // FPG 6.31
    const KVZ_Import::Import_Row &rookie = result.Unmatched[1];
    EXPECT_EQ(rookie.mid(1, 4), (QStringList{QStringLiteral("-99"), QStringLiteral("Rookie, Ron "),
                                             QStringLiteral("MIA"), QStringLiteral("PG SG")}));
    EXPECT_EQ(rookie[6], QStringLiteral("2507"));
    EXPECT_EQ(rookie[10], QStringLiteral("45.6"));
    EXPECT_EQ(rookie[18], QStringLiteral("25.7"));

    // Each sheet's progress runs from 0 to 100.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 100.0);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 100.0), 2);
    // A workbook that was imported is deleted, while after a database error it stays.
    EXPECT_FALSE(QFile::exists(Workbook_Path()));
}

TEST_F(StatsImportTest, FailurePartWayLeavesTheDatabaseAsItWas)
{
    Write_Default_Workbook();
    const QStringList before = Snapshot_All();
    // An update of player 10's season row fails, whether it clears the row or fills it. Whatever
    // the import wrote before that, in Players as well as in the season table, has to be undone.
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("bstats2021"), QStringLiteral("NEW.StatIndex = 10"));
    const auto result = KVZ_Import::Import_Stats_Workbook(Workbook_Path());
    EXPECT_EQ(result.Result, Outcome::Failed);
    EXPECT_TRUE(result.Unmatched.empty());
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in KVZ_Import.Import_Stats")});
    EXPECT_EQ(Snapshot_All(), before);
    // The file stays, so the import can be run again.
    EXPECT_TRUE(QFile::exists(Workbook_Path()));
}

TEST_F(StatsImportTest, RefusedWorkbooksChangeNothing)
{
    const QStringList before = Snapshot_All();
    const QString wide = File(QStringLiteral("Wide.xlsx"));
    QVariantList wideRow =
        Stat_Row(1, QStringLiteral("O'Vel, Jan"), QStringLiteral("ATL"), QStringLiteral("PG"), 1);
    // One value past the 32 columns of the format is enough to have the workbook refused.
    wideRow << 1.0;
    Write_Workbook(wide, {{Header(33), wideRow}});
    const QString broken = File(QStringLiteral("Broken.xlsx"));
    const QString csv = File(QStringLiteral("Offense.csv"));
    // Both files hold the same plain text, so only the name separates them: the .csv is refused
    // for its extension and kept, while the .xlsx is refused as a workbook and removed.
    for (const QString &path : {broken, csv}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("O'Vel, Jan;ATL");
    }
    const struct {
        QString Path;
        Outcome Result;
        const char *Message; // start of the one message shown; none when empty
        bool Kept;           // the file is still there
    } cases[] = {
        {File(QStringLiteral("Missing.xlsx")), Outcome::Not_Found, "", false},
        {csv, Outcome::Failed, "Unknown file extension!", true},
        {broken, Outcome::Failed, "The workbook", false},
        {wide, Outcome::Failed, "The sheet \"Sheet1\" holds values beyond column 32", true},
    };
    for (const auto &c : cases) {
        Test_Support::Messages().Clear();
        EXPECT_EQ(KVZ_Import::Import_Stats_Workbook(c.Path).Result, c.Result) << c.Path.toStdString();
        if (*c.Message) {
            ASSERT_EQ(Texts().size(), 1) << c.Path.toStdString();
            EXPECT_TRUE(Texts()[0].startsWith(QString::fromUtf8(c.Message))) << Texts()[0].toStdString();
        } else {
            EXPECT_TRUE(Texts().isEmpty());
        }
        EXPECT_EQ(QFile::exists(c.Path), c.Kept) << c.Path.toStdString();
        EXPECT_EQ(Snapshot_All(), before) << c.Path.toStdString();
    }
}

TEST_F(StatsImportTest, ArchiveStepExtractsTheOffenseWorkbook)
{
    const QString key = QStringLiteral("stats-test-key");
    // The import opens the archive with the password from the settings, so it has to equal the key
    // the entries are written with below.
    Variables_Module::Program_Settings->Archive_Password = key;
    Write_Default_Workbook();
    QFile workbook(Workbook_Path());
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    const QString folder = KVZ_Import::Projections_Folder();
    {
        Zip_Writer zip(QDir(folder).filePath(QStringLiteral("2021-06-01 Projections.zip")));
        // The entry's name repeats the archive's year and month: in "2021-06-01 Projections.zip"
        // the import looks for "2021-06- Offense.xlsx".
        ASSERT_TRUE(zip.Add(QStringLiteral("2021-06- Offense.xlsx"), workbook.readAll(), key.toUtf8()));
        ASSERT_TRUE(zip.Close());
        Zip_Writer empty(QDir(folder).filePath(QStringLiteral("2021-06-02 Projections.zip")));
        ASSERT_TRUE(empty.Add(QStringLiteral("2021-06- Transactions.xlsx"), "x", key.toUtf8()));
        ASSERT_TRUE(empty.Close());
    }
    const QStringList before = Snapshot_All();
    // The archive without an Offense entry goes first, while the database is still untouched and
    // can be compared with the snapshot.
    EXPECT_EQ(KVZ_Import::Import_Stats(QStringLiteral("2021-06-02 Projections.zip")).Result,
              Outcome::Not_Found);
    EXPECT_EQ(Snapshot_All(), before);

    const auto result = KVZ_Import::Import_Stats(QStringLiteral("2021-06-01 Projections.zip"));
    EXPECT_EQ(result.Result, Outcome::Done);
    EXPECT_EQ(result.Unmatched.size(), 2u);
    Expect_Row_Of(10, 10);
    // The extracted workbook goes; the archive stays.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("2021-06- Offense.xlsx"))));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("2021-06-01 Projections.zip"))));
}

TEST_F(StatsImportTest, ArchiveWithoutAUsableOffenseWorkbookSaysWhyAndLeavesNothing)
{
    const QString key = QStringLiteral("stats-test-key");
    Variables_Module::Program_Settings->Archive_Password = key;
    Write_Default_Workbook();
    QFile workbook(Workbook_Path());
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    const QByteArray good = workbook.readAll();
    const QString folder = KVZ_Import::Projections_Folder();
    // The entry lies in a sub-folder, is missing under the expected name, or has the right name
    // but is no workbook. A null Says asks for one message without fixing its words.
    const struct {
        const char *Archive;
        const char *Entry;
        QByteArray Data;
        const char *Says;
    } cases[] = {
        {"2021-07-01 Projections.zip", "2021/2021-07- Offense.xlsx", good,
         "The archive \"2021-07-01 Projections.zip\" holds its Offense workbook only in a sub-folder; it "
         "must "
         "be at the archive's top level, named \"2021-07- Offense.xlsx\".\nThe statistics were not "
         "imported."},
        {"2021-07-02 Projections.zip", "2021-07- Transactions.xlsx", "x",
         "The archive \"2021-07-02 Projections.zip\" holds no Offense workbook \"2021-07- Offense.xlsx\".\n"
         "The statistics were not imported."},
        // A workbook the reader refuses says so itself; its copy goes all the same.
        {"2021-07-03 Projections.zip", "2021-07- Offense.xlsx", "not a workbook", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Archive);
        const QString archive = QDir(folder).filePath(QString::fromLatin1(c.Archive));
        {
            Zip_Writer zip(archive);
            ASSERT_TRUE(zip.Add(QString::fromLatin1(c.Entry), c.Data, key.toUtf8()));
            ASSERT_TRUE(zip.Close());
        }
        // Listed after the archive was written, so the archive is in both lists and an extra entry
        // would be a file or folder the import left behind.
        const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList before = Snapshot_All();
        Test_Support::Messages().Clear();
        EXPECT_NE(KVZ_Import::Import_Stats(QString::fromLatin1(c.Archive)).Result, Outcome::Done);
        ASSERT_EQ(Test_Support::Messages().Texts.size(), 1);
        if (c.Says) {
            EXPECT_EQ(Test_Support::Messages().Texts[0], QString::fromLatin1(c.Says));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        EXPECT_EQ(Snapshot_All(), before);
    }
}

} // namespace
