// The spreadsheet exports on a loaded league, read back cell by cell in both
// formats, with their formats checked in the .xls records.
#include "export_fixture.h"
#include "spreadsheet_readback.h"

#include "app/global_module.h"
#include "data/league_class.h"
#include "io/export_support.h"
#include "io/kvz_import_transactions.h"
#include "io/spreadsheet_exports.h"

#include <QtCore/QDate>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Utility_Functions;

// A float's value comes back as the shortest decimal that reads as that float;
// a double of its own, or a value no float holds, stays as it is.
TEST(Single_Figure, AFloatsValueIsItsShortestDecimal)
{
    // The values with an f suffix pass through a float, so Stored carries the tail that widening
    // adds: 0.1f arrives as 0.10000000149011612 and has to come back as 0.1. The 5.9999943 row
    // shows that the figure is the shortest one for that float, not a rounder neighbour such as 6.
    // 12.34 and the plain 0.1 are doubles that no float equals, and 1e300 lies beyond a float's
    // range, so these must pass through unchanged.
    const struct {
        double Stored;
        double Figure;
    } cases[] = {
        {double(0.1f), 0.1},
        {double(6.0f), 6.0},
        {double(41.3f), 41.3},
        {double(5.999994277954102f), 5.9999943},
        {double(-12.7f), -12.7},
        {12.34, 12.34},
        {0.1, 0.1},
        {1e300, 1e300},
        {0.0, 0.0},
    };
    // The comparison is exact, without a tolerance: the result must be the very double that the
    // decimal literal denotes, or a longer text would be written.
    for (const auto &c : cases)
        EXPECT_EQ(Export_Support::Single_Figure(c.Stored), c.Figure) << c.Stored;
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Export_Support::Single_Figure(std::nan(""))));
    EXPECT_EQ(Export_Support::Single_Figure(HUGE_VAL), HUGE_VAL);
}

// Row `row` of a sheet as the import reads it: texts as they stand, numbers
// in decimal, columns 0 to count - 1.
QStringList Row(const Workbook::Sheet &sheet, int row, int count)
{
    QStringList texts;
    // An empty cell has to read as an empty text; the tests rely on this where one list is shorter
    // than its neighbour and they expect "" in its columns.
    for (int c = 0; c < count; ++c)
        texts << sheet.Text(row, c);
    return texts;
}

// Makes the same type as Row gives, so a whole row is compared in one EXPECT_EQ and a failure
// prints both rows in full.
QStringList Cells(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// The parameter is true for .xlsx and false for .xls. The expectations are shared by the two runs,
// so both formats must read back as the same texts and cell types.
class Exports : public Export_Test, public ::testing::WithParamInterface<bool> {
protected:
    bool Xlsx() const { return GetParam(); }
    QString Ext() const { return Xlsx() ? QStringLiteral(".xlsx") : QStringLiteral(".xls"); }
    // For the exports whose file name starts with the league's name: "Rosters" gives "My League
    // Rosters.xls" in the test's folder. The transactions and notes exports have names without the
    // league and are spelled out where they are used.
    QString Named(const QString &what) const { return Out(QStringLiteral("My League ") + what + Ext()); }
};

// Each position takes two columns, price then name, so position p (from 0) stands in columns 2p
// and 2p + 1. The lists fill downwards independently of each other, which is why a row of the
// sheet joins players that have nothing to do with one another.
TEST_P(Exports, CheatSheetListsEachPositionOnItsOwnWithInflatedPricesAsText)
{
    // The fourth argument is true to keep players that teams already hold in the lists; the next
    // test passes false and loses them.
    ASSERT_TRUE(Succeeded(Export_Excel_Cheat(Global_Module::Current_Year, Xlsx(), true, out.path())));
    EXPECT_EQ(Texts(), QStringList{Written(Named(QStringLiteral("Cheat Sheet")))});
    const Workbook::Sheet s = Read(Named(QStringLiteral("Cheat Sheet")));
    EXPECT_EQ(Row(s, 0, 10), Cells({"$", "Point Guard", "$", "Shooting Guard", "$", "Small Forward", "$",
                                    "Power Forward", "$", "Center"}));
    // By value: 4, 6, 1, 2, 3, 5, 7, 8. Player 6 ("PG SG") is in both guard lists.
    EXPECT_EQ(Row(s, 1, 10), Cells({"50.0", "Player 6", "50.0", "Player 6", "16.0", "Player 3", "1300.0",
                                    "A Very Long Player Name", "0.0", "Player 5"}));
    EXPECT_EQ(Row(s, 2, 4), Cells({"33.3", "Player 1", "21.5", "Player 2"}));
    EXPECT_EQ(Row(s, 3, 4), Cells({"-11.8", "Player 7", "-12.0", "Player 8"}));
    // Last_Row is one past the last row in use: the header and the three guards make 4.
    EXPECT_EQ(s.Last_Row(), 4);
    // A text cell keeps the decimal of "50.0"; a number cell holding 50 would read back as "50".
    EXPECT_EQ(s.Type(1, 0), Workbook::Cell_Type::Text);
}

TEST_P(Exports, CheatSheetWithoutKeepersAndWithTheTwelveManSwitch)
{
    // The column positions stay the same without keepers: small forwards lose their one player and
    // leave two empty cells, while the other positions do not move left.
    ASSERT_TRUE(Succeeded(Export_Excel_Cheat(Global_Module::Current_Year, Xlsx(), false, out.path())));
    Workbook::Sheet s = Read(Named(QStringLiteral("Cheat Sheet")));
    // Drafted (1), bench (2), reserve (3) and no-cost (8) players are gone;
    // the topper (4) and the unfrozen player (5) stay.
    EXPECT_EQ(Row(s, 1, 10), Cells({"50.0", "Player 6", "50.0", "Player 6", "", "", "1300.0",
                                    "A Very Long Player Name", "0.0", "Player 5"}));
    EXPECT_EQ(Row(s, 2, 10), Cells({"-11.8", "Player 7", "", "", "", "", "", "", "", ""}));
    // The header and two rows, since player 7 follows player 6 among the point guards.
    EXPECT_EQ(s.Last_Row(), 3);

    // Player 6 is the one marked here, and with the league's switch on he is the one left, though
    // this export includes keepers. Both changes must precede the export, which reads the table
    // and the switch when it runs.
    Run(QStringLiteral("UPDATE Players SET R12 = 1 WHERE PlayerIndex = 6"));
    League().Draft_Show_12_Man = true;
    ASSERT_TRUE(Succeeded(Export_Excel_Cheat(Global_Module::Current_Year, Xlsx(), true, out.path())));
    // The second export writes to the same name, so the sheet has to be read again; s still holds
    // the first one.
    s = Read(Named(QStringLiteral("Cheat Sheet")));
    EXPECT_EQ(Row(s, 1, 4), Cells({"50.0", "Player 6", "50.0", "Player 6"}));
    EXPECT_EQ(s.Last_Row(), 2);
}

TEST_P(Exports, DraftLogOfASnakeLeagueListsEveryPickWithItsFirstHolder)
{
    // Changes the holder of an open pick and leaves Original alone, so the two columns differ and
    // the log must take each from its own source.
    Run(QStringLiteral("UPDATE Rosters SET Owner = 4 WHERE Overall = 6"));
    // 12.34 is stored as a double of its own, not as a widened float, and must be written with
    // both decimals.
    Run(QStringLiteral("UPDATE Rosters SET Inflation = 12.34 WHERE Overall = 1"));
    // The team column carries the year in its name. Team 0 has no abbreviation, so the NBA cell of
    // player 4 must be empty while the rest of his row stays.
    Run(QStringLiteral("UPDATE Players SET NBA") + QString::number(Global_Module::Current_Year) +
        QStringLiteral(" = 0 WHERE PlayerIndex = 4"));
    ASSERT_TRUE(Succeeded(Export_Excel_Draft_Log(Global_Module::Current_Year, Xlsx(), out.path())));
    const Workbook::Sheet s = Read(Named(QStringLiteral("Draft Log")));
    EXPECT_EQ(Row(s, 0, 9),
              Cells({"#", "Player", "NBA", "Position", "Owner", "Salary", "Round", "Pick", "Inf%"}));
    // Open picks count too: the log has one row for each row of Rosters, plus the header.
    const int picks = Value(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt();
    EXPECT_EQ(s.Last_Row(), picks + 1);
    EXPECT_EQ(Row(s, 1, 9), Cells({"1", "Player 1", "ATL", "PG", "Alpha", "30", "1", "1.1", "12.34"}));
    EXPECT_EQ(Row(s, 2, 5), Cells({"2", "A Very Long Player Name", "", "PF", "B"}));
    // An open pick traded to "Delta": its first holder stays in the pick text.
    const QString original =
        Value(QStringLiteral("SELECT Original FROM Rosters WHERE Overall = 6")).toString();
    // Pick 6 in a league of four teams falls in round 2, since picks 1 to 4 make up round 1. The
    // pick text is the round, a dot and Original, and an open pick shows 0 for salary and
    // inflation where its player columns are empty.
    EXPECT_EQ(Row(s, 6, 9), (QStringList{QStringLiteral("6"), QString(), QString(), QString(),
                                         QStringLiteral("Delta"), QStringLiteral("0"), QStringLiteral("2"),
                                         QStringLiteral("2.") + original, QStringLiteral("0")}));
    // The running number is text while the salary is a number. Both would pass the text
    // comparisons above, so the types are checked apart.
    EXPECT_EQ(s.Type(1, 0), Workbook::Cell_Type::Text);
    EXPECT_EQ(s.Type(1, 5), Workbook::Cell_Type::Number);
}

TEST_P(Exports, DraftLogOfAnAuctionListsPurchasesInTheirOrder)
{
    // Replaces the fixture's snake league with an auction. Set_League follows the load, before the
    // export reads the league, whose name now begins the file name.
    Load(Make_League(
        Test_Support::Answers(4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2}, 0, QStringLiteral("Auction"))));
    Set_League();
    ASSERT_TRUE(Succeeded(Export_Excel_Draft_Log(Global_Module::Current_Year, Xlsx(), out.path())));
    Workbook::Sheet s = Read(Out(QStringLiteral("Auction Draft Log") + Ext()));
    EXPECT_EQ(s.Last_Row(), 1); // before any purchase: the header alone

    // The row with the lowest MyRowID becomes purchase 2 and the one with the highest becomes
    // purchase 1, so an export that followed the table's order instead of Pick would list them the
    // wrong way round.
    Run(QStringLiteral(
        "UPDATE Rosters SET Player_Index = 3, Pick = 2, Owner = 2, Salary = 7.5 WHERE MyRowID = "
        "(SELECT MIN(MyRowID) FROM Rosters)"));
    Run(QStringLiteral(
        "UPDATE Rosters SET Player_Index = 1, Pick = 1, Owner = 3, Salary = 41 WHERE MyRowID = "
        "(SELECT MAX(MyRowID) FROM Rosters)"));
    // The same export now lists two rows, and the roster rows without a purchase stay out, unlike
    // the open picks of a snake league.
    ASSERT_TRUE(Succeeded(Export_Excel_Draft_Log(Global_Module::Current_Year, Xlsx(), out.path())));
    s = Read(Out(QStringLiteral("Auction Draft Log") + Ext()));
    ASSERT_EQ(s.Last_Row(), 3);
    EXPECT_EQ(Row(s, 1, 6), Cells({"1", "Player 1", "ATL", "PG", "Gamma", "41"}));
    EXPECT_EQ(Row(s, 2, 6), Cells({"2", "Player 3", "CHA", "SF", "B", "7.5"}));
}

// Column 0 names the slot, then each team has salary, contract and player. Team t (from 0) begins
// at column 1 + 3t, so four teams need 13 columns.
TEST_P(Exports, RostersStandSlotBySlotThreeColumnsPerTeam)
{
    ASSERT_TRUE(Succeeded(Export_Excel_Rosters(Global_Module::Current_Year, Xlsx(), out.path())));
    const Workbook::Sheet s = Read(Named(QStringLiteral("Rosters")));
    EXPECT_EQ(Row(s, 0, 13),
              Cells({"POS", "$", "Cnt", "Alpha", "$", "Cnt", "B", "$", "Cnt", "Gamma", "$", "Cnt", "Delta"}));
    QStringList names;
    // Starts below the header and stops before Last_Row, which is one past the last slot.
    for (int r = 1; r < s.Last_Row(); ++r)
        names << s.Text(r, 0);
    // Ten active slots, three on the bench and two in reserve. Slots of the same name each keep a
    // row of their own, filled or not.
    EXPECT_EQ(names, Cells({"PG", "G", "SG", "SF", "F", "PF", "CT", "G/F", "F/C", "UT", "BN", "BN", "BN",
                            "RS", "RS"}));
    // Alpha's point guard is in columns 1 to 3; the empty texts in 4 to 6 show that B has an open
    // slot there and that its players do not move up.
    EXPECT_EQ(Row(s, 1, 7), Cells({"PG", "30", "Yr1", "Player 1", "", "", ""}));
    // A contract code without a label gives an empty text.
    EXPECT_EQ(Row(s, 2, 7), Cells({"G", "", "", "", "5", "", "A Very Long Player Name"}));
    EXPECT_EQ(Row(s, 3, 7), Cells({"SG", "", "", "", "300", "Yr2", "Player 8"}));
    // The ten active slots take rows 1 to 10, so the bench begins at row 11 and the reserve at row
    // 14.
    EXPECT_EQ(Row(s, 11, 4), Cells({"BN", "4", "Yr2", "Player 2"}));
    EXPECT_EQ(Row(s, 14, 4), Cells({"RS", "1", "Yr1", "Player 3"}));
    // Player 5 has no slot yet: no cell anywhere.
    for (int r = 0; r < s.Last_Row(); ++r)
        EXPECT_NE(s.Text(r, 9), QStringLiteral("Player 5"));
}

TEST_P(Exports, TransactionsReadBackByTheImportChangeNothing)
{
    // Fills the columns that the export writes with values that differ from the defaults, so that
    // a column the import put in the wrong place would show in the snapshot.
    Run(QStringLiteral("UPDATE Players SET NBA_ID = 1001, Expert = 'Sharp', News = 'Out for the year', "
                       "ADP = 12.5, R12 = 1 WHERE PlayerIndex = 2"));
    ASSERT_TRUE(Succeeded(Export_Excel_Transactions(Global_Module::Current_Year, Xlsx(), out.path())));
    // This file is named by the day, not by the league, for example "01-31-24 Transactions.xls".
    const QString path = Out(QDate::currentDate().toString(QStringLiteral("MM-dd-yy")) +
                             QStringLiteral(" Transactions") + Ext());
    const Workbook::Sheet s = Read(path);
    EXPECT_EQ(Row(s, 0, 8), Cells({"Player", "NBA", "Status", "NBA_ID", "Expert", "R15", "ADP", "News"}));
    // A made-up player stands before the real ones, with a text of 300 letters under Expert. The
    // import must pass over it: the snapshot below would differ if it added or changed a player.
    EXPECT_EQ(Row(s, 1, 4), Cells({"Dummy,Player", "31", "0", "-99"}));
    EXPECT_EQ(s.Text(1, 4), QString(300, QLatin1Char('A')));
    // The header, the made-up player and the fixture's eight players.
    EXPECT_EQ(s.Last_Row(), 2 + 8);
    EXPECT_EQ(Row(s, 2, 1), Cells({"A Very Long Player Name"}));
    // Players follow by name, so player 2 is in row 4. His NBA_ID is written as -99 although the
    // table has 1001, and the unchanged snapshot requires the import to leave the stored 1001
    // alone. The 1 under R15 follows from R12 = 1 set above.
    EXPECT_EQ(Row(s, 4, 8), Cells({"Player 2", "2", "0", "-99", "Sharp", "1", "12.5", "Out for the year"}));
    EXPECT_EQ(Row(s, 5, 6), Cells({"Player 3", "3", "1", "-99", "", "0"}));
    EXPECT_EQ(s.Text(5, 7), QString());

    // Taken after the export and before the import, so a difference can come from the import
    // alone.
    const QStringList before = Snapshot(QStringLiteral("Players"), QStringLiteral("PlayerIndex"));
    const auto result = KVZ_Import::Import_Transactions_Workbook(path);
    EXPECT_EQ(result.Result, Outcome::Done);
    EXPECT_EQ(Snapshot(QStringLiteral("Players"), QStringLiteral("PlayerIndex")), before);
}

TEST_P(Exports, PlayersFollowTheEditorsFiltersAndRankByValue)
{
    ASSERT_TRUE(Succeeded(Export_Excel_Players(Global_Module::Current_Year, Xlsx(), true, out.path())));
    Workbook::Sheet s = Read(Named(QStringLiteral("Projections")));
    EXPECT_EQ(Row(s, 0, 12), Cells({"Rnk", "Players", "NBA", "Position", "Age", "Status", "GP", "MPG", "FPTS",
                                    "Val$", "Inf$", "FGA"}));
    // Spot checks of the headings further right, beyond the twelve compared above.
    EXPECT_EQ(s.Text(0, 18), QStringLiteral("PPG"));
    EXPECT_EQ(s.Text(0, 22), QStringLiteral("RPG"));
    // One past the last column, as Last_Row is for rows: 33 columns, numbered 0 to 32.
    EXPECT_EQ(s.Last_Col(), 33);
    // Player 5 has no field-goal attempt.
    EXPECT_EQ(s.Last_Row(), 1 + 7);
    // Player 4 leads by Val$ with 1234 while his FPTS is 0, so the rank does not come from the
    // points. Val$ and Inf$ are separate columns, 1234 and 1300 here.
    EXPECT_EQ(Row(s, 1, 12), Cells({"1", "A Very Long Player Name", "CHI", "PF", "26", "IA-82", "60", "33.7",
                                    "0", "1234", "1300", "70"}));
    EXPECT_EQ(Row(s, 2, 6), Cells({"2", "Player 6", "DET", "PG SG", "26", ""}));
    EXPECT_EQ(Row(s, 7, 2), Cells({"7", "Player 8"}));

    // The filter is shared state that the export reads by itself; it is not among the arguments,
    // so it must be set before the call.
    Global_Module::Position_Flag = 2; // guards
    ASSERT_TRUE(Succeeded(Export_Excel_Players(Global_Module::Current_Year, Xlsx(), false, out.path())));
    s = Read(Named(QStringLiteral("Projections")));
    // Without keepers: 1 (drafted), 2 (bench) and 8 (no cost) leave the guards 6 and 7.
    ASSERT_EQ(s.Last_Row(), 3);
    // Player 6 plays "PG SG" and is listed once here, whereas the cheat sheet repeats him under
    // both positions.
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("Player 6"));
    EXPECT_EQ(s.Text(2, 1), QStringLiteral("Player 7"));
}

TEST_P(Exports, NotesKeepTheirTextWhole)
{
    const QString y = QString::number(Global_Module::Current_Year);
    // The note is bound as a parameter because its apostrophe would end an SQL literal. Its
    // quotes, comma and line break are the characters that a text-based format would have to
    // escape.
    Run(QStringLiteral("UPDATE Players SET NBA_ID = 1629029, Notes = ? WHERE PlayerIndex = 1"),
        {QStringLiteral("Sits on \"back-to-backs\",\nit's said")});
    // Team 31 must read as "FA" and team 0, set next, as an empty text: the two ways of having no
    // team stay distinct.
    Run(QStringLiteral("UPDATE Players SET NBA") + y + QStringLiteral(" = 31 WHERE PlayerIndex = 2"));
    Run(QStringLiteral("UPDATE Players SET NBA") + y +
        QStringLiteral(" = 0, NBA_ID = 0 WHERE PlayerIndex = 3"));
    ASSERT_TRUE(Succeeded(Export_Excel_Notes(Global_Module::Current_Year, Xlsx(), out.path())));
    const Workbook::Sheet s = Read(Out(QStringLiteral("User_Notes") + Ext()));
    EXPECT_EQ(Row(s, 0, 4), Cells({"NBA_ID", "Player", "NBA", "User Notes"}));
    // The header and all eight players, so those without a note are listed as well.
    EXPECT_EQ(s.Last_Row(), 9);
    EXPECT_EQ(Row(s, 2, 4), Cells({"1629029", "Player 1", "ATL", "Sits on \"back-to-backs\",\nit's said"}));
    EXPECT_EQ(Row(s, 3, 4), Cells({"-99", "Player 2", "FA", ""}));
    // A stored id of 0 is written as 0 and is not replaced by the -99 that player 2 shows.
    EXPECT_EQ(Row(s, 4, 3), Cells({"0", "Player 3", ""}));
}

// A finished export says which file it wrote, and nothing else.
TEST_P(Exports, EveryExportEndsWithANoticeNamingItsFile)
{
    const int64_t y = Global_Module::Current_Year;
    // The calls are stored and run later in the loop, so that the messages can be cleared before
    // each one. They capture the test's locals by reference, which is fine while they run inside
    // this test.
    const struct {
        std::function<Outcome()> run;
        QString file;
    } exports[] = {
        {[&] { return Export_Excel_Cheat(y, Xlsx(), true, out.path()); },
         Named(QStringLiteral("Cheat Sheet"))},
        {[&] { return Export_Excel_Draft_Log(y, Xlsx(), out.path()); }, Named(QStringLiteral("Draft Log"))},
        {[&] { return Export_Excel_Rosters(y, Xlsx(), out.path()); }, Named(QStringLiteral("Rosters"))},
        {[&] { return Export_Excel_Transactions(y, Xlsx(), out.path()); },
         Out(QDate::currentDate().toString(QStringLiteral("MM-dd-yy")) + QStringLiteral(" Transactions") +
             Ext())},
        {[&] { return Export_Excel_Players(y, Xlsx(), true, out.path()); },
         Named(QStringLiteral("Projections"))},
        {[&] { return Export_Excel_Notes(y, Xlsx(), out.path()); },
         Out(QStringLiteral("User_Notes") + Ext())},
    };
    for (const auto &e : exports) {
        SCOPED_TRACE(e.file.toStdString());
        // Without this the notices would pile up, and the comparison with a single text would fail
        // from the second export on.
        Test_Support::Messages().Clear();
        EXPECT_EQ(e.run(), Outcome::Done);
        EXPECT_TRUE(QFileInfo::exists(e.file));
        EXPECT_EQ(Texts(), QStringList{Written(e.file)});
    }
}

TEST_P(Exports, ADatabaseErrorShowsItsMessageAndLeavesNoFile)
{
    // With both tables gone each of the six exports fails, whichever of the two it reads first.
    Run(QStringLiteral("ALTER TABLE Rosters RENAME TO Rosters_Gone"));
    Run(QStringLiteral("ALTER TABLE Players RENAME TO Players_Gone"));
    const int64_t y = Global_Module::Current_Year;
    const std::function<Outcome()> exports[] = {
        [&] { return Export_Excel_Cheat(y, Xlsx(), true, out.path()); },
        [&] { return Export_Excel_Draft_Log(y, Xlsx(), out.path()); },
        [&] { return Export_Excel_Rosters(y, Xlsx(), out.path()); },
        [&] { return Export_Excel_Transactions(y, Xlsx(), out.path()); },
        [&] { return Export_Excel_Players(y, Xlsx(), true, out.path()); },
        [&] { return Export_Excel_Notes(y, Xlsx(), out.path()); },
    };
    for (const auto &run : exports) {
        Test_Support::Messages().Clear();
        EXPECT_EQ(run(), Outcome::Failed);
        // Exactly one message: neither a second error nor the notice of a written file may follow.
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error")});
    }
    // Checked once after the six runs, so a file left by any of them fails the test; the names are
    // printed to tell which.
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char('|')).toStdString();
}

TEST_P(Exports, AFailedSaveShowsTheWritersReasonAndLeavesNoFile)
{
    // The data can be read, but the folder does not exist, so the failure comes from the writer
    // and not from the database.
    EXPECT_FALSE(Succeeded(
        Export_Excel_Rosters(Global_Module::Current_Year, Xlsx(), out.path() + QStringLiteral("/missing"))));
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("Failed to create file.\n\n")));
    // The text must go on after the fixed beginning, or the user would not learn why the save
    // failed.
    EXPECT_GT(Texts()[0].size(), QStringLiteral("Failed to create file.\n\n").size());
}

TEST_P(Exports, ALeagueNameNeverLeadsOutsideTheChosenFolder)
{
    // The chosen folder lies inside the test's own, so a file that climbed out with "../" would
    // land where Files() sees it.
    QDir(out.path()).mkpath(QStringLiteral("chosen"));
    const QString chosen = Out(QStringLiteral("chosen"));
    // A step up, a subfolder and a step up with a backslash. The backslash must be refused as
    // well, even where the platform does not treat it as a separator.
    for (const char *name : {"../Escape", "sub/dir", "..\\Escape"}) {
        Test_Support::Messages().Clear();
        League().League_Name = QString::fromLatin1(name);
        EXPECT_FALSE(Succeeded(Export_Excel_Rosters(Global_Module::Current_Year, Xlsx(), chosen))) << name;
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(Texts()[0].startsWith(QStringLiteral("Failed to create file.\n\n")));
    }
    EXPECT_TRUE(Files().isEmpty());
    // QDir::isEmpty counts folders too, so a "sub" folder made on the way would also fail.
    EXPECT_TRUE(QDir(chosen).isEmpty());
    // A name with dots of its own is an ordinary file name.
    League().League_Name = QStringLiteral("..League");
    // Two leading dots without a separator do not leave the folder, so a check that refused ".."
    // anywhere in the name would be too strict.
    EXPECT_TRUE(Succeeded(Export_Excel_Rosters(Global_Module::Current_Year, Xlsx(), chosen)));
    EXPECT_TRUE(QFileInfo::exists(QDir(chosen).filePath(QStringLiteral("..League Rosters") + Ext())));
}

// The program keeps salaries, inflation and figures in floats, which the
// database holds as the doubles they convert to: the exports write the figure
// the float stands for, never its conversion's tail (41.29999923706055).
TEST_P(Exports, SinglePrecisionFiguresAreWrittenAsTheirShortestDecimal)
{
    const QString y = QString::number(Global_Module::Current_Year);
    // Binds the widened floats, as the program stores them: 41.3f goes in as 41.29999923706055 and
    // has to come out as 41.3 in the draft log and in the rosters below.
    Run(QStringLiteral("UPDATE Rosters SET Salary = ?, Inflation = ? WHERE Overall = 1"),
        {double(41.3f), double(0.1f)});
    Run(QStringLiteral("UPDATE bstats") + y + QStringLiteral(" SET MPG = ? WHERE StatIndex = 4"),
        {double(33.7f)});
    ASSERT_TRUE(Succeeded(Export_Excel_Draft_Log(Global_Module::Current_Year, Xlsx(), out.path())));
    Workbook::Sheet s = Read(Named(QStringLiteral("Draft Log")));
    EXPECT_EQ(Row(s, 1, 9), Cells({"1", "Player 1", "ATL", "PG", "Alpha", "41.3", "1", "1.1", "0.1"}));
    ASSERT_TRUE(Succeeded(Export_Excel_Rosters(Global_Module::Current_Year, Xlsx(), out.path())));
    s = Read(Named(QStringLiteral("Rosters")));
    EXPECT_EQ(Row(s, 1, 4), Cells({"PG", "41.3", "Yr1", "Player 1"}));
    ASSERT_TRUE(Succeeded(Export_Excel_Players(Global_Module::Current_Year, Xlsx(), true, out.path())));
    s = Read(Named(QStringLiteral("Projections")));
    // Makes sure that row 1 belongs to the player whose MPG was set, before the figure itself is
    // checked.
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("A Very Long Player Name"));
    EXPECT_EQ(s.Text(1, 7), QStringLiteral("33.7"));
}

// Names the two runs Xls and Xlsx in the test output in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothFormats, Exports, ::testing::Values(false, true),
                         [](const auto &p) { return p.param ? "Xlsx" : "Xls"; });

// Number formats, alignments and fonts as the .xls records carry them.
TEST_F(Export_Test, XlsCellsCarryTheirExportsFormats)
{
    const int64_t y = Global_Module::Current_Year;
    // Passes false for .xls, because the record reader used below understands that format alone.
    ASSERT_TRUE(Succeeded(Export_Excel_Players(y, false, true, out.path())));
    Readback::Xls_Sheet s = Readback::Read_Xls_Stream(
        Readback::Workbook_Stream_Of(Out(QStringLiteral("My League Projections.xls"))));
    // Three headings with their left, centre and right alignment, then cells of the first player.
    // An empty number format stands for general, and alignment 0 leaves the side to the type of
    // the cell.
    const struct {
        int row, col;
        const char *numberFormat;
        int align;
        bool bold;
    } players[] = {{0, 1, "", 1, true},  {0, 2, "", 2, true},     {0, 0, "", 3, true},
                   {1, 0, "", 3, false}, {1, 7, "0.0", 3, false}, {1, 9, "0.00", 0, false},
                   {1, 2, "", 2, false}, {1, 1, "", 1, false}};
    for (const auto &e : players) {
        SCOPED_TRACE(testing::Message() << "players " << e.row << "," << e.col);
        const Readback::Xls_Format f = s.Format_Of(e.row, e.col);
        EXPECT_EQ(f.Number_Format, QString::fromLatin1(e.numberFormat));
        EXPECT_EQ(f.Align, e.align);
        EXPECT_EQ(f.Bold, e.bold);
        EXPECT_EQ(f.Font, QStringLiteral("Calibri"));
    }
    // One width for each of the 33 columns that the projections sheet has.
    EXPECT_EQ(s.Column_Width_Units.size(), 33);

    ASSERT_TRUE(Succeeded(Export_Excel_Transactions(y, false, out.path())));
    s = Readback::Read_Xls_Stream(Readback::Workbook_Stream_Of(Out(
        QDate::currentDate().toString(QStringLiteral("MM-dd-yy")) + QStringLiteral(" Transactions.xls"))));
    // The header, the made-up player and eight players each carry a height of their own; the last
    // one is 270 twips, which is 13.5 points.
    EXPECT_EQ(s.Row_Height_Twips.size(), 10);
    EXPECT_EQ(s.Row_Height_Twips.value(9), 270);

    ASSERT_TRUE(Succeeded(Export_Excel_Rosters(y, false, out.path())));
    s = Readback::Read_Xls_Stream(Readback::Workbook_Stream_Of(Out(QStringLiteral("My League Rosters.xls"))));
    // Row 1 of the first team: salary with two decimals, contract centred, name in 10 points.
    EXPECT_EQ(s.Format_Of(1, 1).Number_Format, QStringLiteral("0.00"));
    EXPECT_EQ(s.Format_Of(1, 2).Align, 2);
    EXPECT_DOUBLE_EQ(s.Format_Of(1, 3).Size, 10);
}

} // namespace
