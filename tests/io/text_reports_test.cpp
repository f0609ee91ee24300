// The two text reports as golden texts on the export fixture, and their padding.
#include "export_fixture.h"

#include "app/global_module.h"
#include "app/setup_module.h"
#include "app/utility_functions.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "io/text_reports.h"
#include "support/home_folder.h"

#include <QtCore/QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace Utility_Functions;

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that has one.
// If the file does not open, the test is marked as failed and the result is empty.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The longest and the shortest player names of the factory player database,
// read from a copy; none when it is not there.
QStringList Factory_Name_Extremes()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(Setup_Module::Player_Database_Name);
    if (!QFile::copy(QDir(Utility_Functions::Resources_Path()).filePath(Setup_Module::Player_Database_Name),
                     copy))
        return {};
    // Declared after dir, so it is destroyed first and the database is closed before its temporary
    // folder is removed.
    Db::Database factory;
    if (!factory.Open(copy))
        return {};
    // The order is joined into the statement because a sort direction cannot be bound as a
    // parameter; it comes from the two literals below.
    const auto name = [&](const char *order) {
        return factory
            .Scalar(QStringLiteral("SELECT PlayerName FROM Players ORDER BY length(PlayerName) ") +
                    QLatin1String(order) + QStringLiteral(" LIMIT 1"))
            .toString();
    };
    return {name("DESC"), name("ASC")};
}

TEST(Text_Padding, NeverCutsAndAddsAtMostFortyBlanks)
{
    // Left means that the text stands on the left with blanks after it, right the opposite. A text
    // as long as the width or longer comes back as it is: "longer than" keeps its 11 characters at
    // width 4.
    const struct {
        const char *text;
        int width;
        const char *left, *right;
    } cases[] = {
        {"PG", 6, "PG    ", "    PG"},
        {"", 3, "   ", "   "},
        {"exact", 5, "exact", "exact"},
        {"longer than", 4, "longer than", "longer than"},
        {"x", 0, "x", "x"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Pad_String_Left(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.left));
        EXPECT_EQ(Pad_String_Right(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.right));
    }
    // Width 50 would need 49 blanks, but 40 is the limit: 1 + 40 = 41.
    EXPECT_EQ(Pad_String_Left(QStringLiteral("a"), 50).size(), 41);
    EXPECT_EQ(Pad_String_Right(QStringLiteral("a"), 50).size(), 41);
    // Characters, not bytes, are counted.
    EXPECT_EQ(Pad_String_Left(QStringLiteral("Dončić"), 8), QStringLiteral("Dončić  "));
}

TEST(Text_Padding, TheWriterWritesUtf8AndFailsWithoutAStream)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteUTF8(&buffer, QStringLiteral("Jokić"));
    // The last letter takes two bytes in UTF-8, so five characters become six bytes.
    EXPECT_EQ(buffer.data(), QByteArray("Joki\xc4\x87"));
    EXPECT_THROW(WriteUTF8(nullptr, QStringLiteral("x")), std::runtime_error);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Text_Reports : public Export_Test {};

TEST_F(Text_Reports, CheatSheetListsTheAvailablePoolByPosition)
{
    const QString path = Out(QStringLiteral("Cheat_Sheet_Report.txt"));
    {
        // An older, longer file stands at the same path. The report must replace it whole, or the
        // rest of the 5000 letters would follow the new text and break the exact comparison. The
        // inner scope closes the file before the report opens it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    ASSERT_EQ(Text_Report_Cheat_Sheet(Global_Module::Current_Year, path), Outcome::Done);
    EXPECT_EQ(Texts(), QStringList{Written(path)});
    // Drafted (1), bench (2), reserve (3), no cost (8) and below -10 (8) are
    // left out; the topper (4) and the unfrozen (5) stay.
    const QByteArray expected = "RNK  Point Guard           NBA     $   POS    Status\n"
                                "  1  Player 6              DET    45   PG SG        \n"
                                "  2  Player 7              IND   -10   PG     INACT \n"
                                "\n"
                                "RNK  Shooting Guard        NBA     $   POS    Status\n"
                                "  1  Player 6              DET    45   PG SG        \n"
                                "\n"
                                "RNK  Small Forward         NBA     $   POS    Status\n"
                                "\n"
                                "RNK  Power Forward         NBA     $   POS    Status\n"
                                "  1  A Very Long Player Name  CHI  1234   PF     IA-82 \n"
                                "\n"
                                "RNK  Center                NBA     $   POS    Status\n"
                                "  1  Player 5              CLE     0   CT           \n"
                                "\n";
    // The comparison covers each blank. Ranks start again at 1 in each position, and a position
    // without players keeps its heading and blank line. Prices are plain values, 45 for player 6
    // where the spreadsheet has the inflated 50.0, and player 7 at exactly -10 still belongs. The
    // 23 letters of player 4's name are not cut, so the rest of his row moves to the right.
    EXPECT_EQ(Contents(path), expected);
}

// Many homes have no "Desktop" folder: the system may name another one, or
// none be made at all. The report makes the folder and says where it wrote.
TEST_F(Text_Reports, CheatSheetGoesToTheDesktopFolderTheSystemNamesMadeWhenMissing)
{
    // The first home names no desktop, so "Desktop" is the fallback; the second names its own in
    // the user-dirs file, and the report must follow that.
    const struct {
        const char *userDirs;
        const char *desktop;
    } cases[] = {
        {"", "Desktop"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Schreibtisch"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktop);
        // Built anew in each round, so a folder made in the first case cannot help the second.
        Test_Support::Home_Folder home(QByteArray(c.userDirs));
        const QString file = QDir(home.dir.filePath(QString::fromLatin1(c.desktop)))
                                 .filePath(QStringLiteral("Cheat_Sheet_Report.txt"));
        // The folder must be missing beforehand, or the test would not show that the report makes
        // it.
        ASSERT_FALSE(QFileInfo::exists(QFileInfo(file).path()));
        Test_Support::Messages().Clear();
        // Called without a path, which leaves the choice of the folder to the report; the tests
        // above and below pass one.
        EXPECT_EQ(Text_Report_Cheat_Sheet(Global_Module::Current_Year), Outcome::Done);
        EXPECT_EQ(Texts(), QStringList{Written(file)});
        EXPECT_TRUE(Contents(file).startsWith("RNK  Point Guard"));
    }
}

TEST_F(Text_Reports, CheatSheetStopsWithItsMessageOnADatabaseError)
{
    Run(QStringLiteral("ALTER TABLE Rosters RENAME TO Rosters_Gone"));
    const QString path = Out(QStringLiteral("Cheat_Sheet_Report.txt"));
    EXPECT_EQ(Text_Report_Cheat_Sheet(Global_Module::Current_Year, path), Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Utility_Functions.Text_Report_Cheat_Sheet")});
    // The heading is written before the query that fails, so it stays in the file. The spreadsheet
    // exports differ here: after a database error they leave no file.
    EXPECT_EQ(Contents(path), QByteArray("RNK  Point Guard           NBA     $   POS    Status\n"));
}

TEST_F(Text_Reports, RosterReportListsEveryTeamSlotBySlot)
{
    const QString path = Out(QStringLiteral("My League Roster Report.txt"));
    EXPECT_EQ(Roster_Report_Name(), QStringLiteral("My League Roster Report.txt"));
    // Set before the report runs, so that the expected amounts rest on a format fixed in this
    // test.
    League().Bid_Display_Format = QStringLiteral("-##0");
    ASSERT_EQ(Text_Report_Rosters(path), Outcome::Done);
    EXPECT_EQ(Texts(), QStringList{Written(path)});
    // Player 5 has no slot yet; the bench player's salary is not spent;
    // contract 13 has no label; team "B" has spent past its budget.
    const QByteArray expected = "#   Alpha                     NBA    SAL$   CONT   STATUS   POSITIONS\n"
                                "=====================================================================\n"
                                "PG  Player 1                  ATL      30    Yr1            PG\n"
                                "BN  Player 2                  BOS       4    Yr2            SG\n"
                                "RS  Player 3                  CHA       1    Yr1    SUS     SF\n"
                                "---------------------------------------------------------------------\n"
                                "1 Actives, 1 Bench, 1 Reserves   $30 Spent / $230 Left to Spend\n"
                                "\n\n"
                                "#   B                         NBA    SAL$   CONT   STATUS   POSITIONS\n"
                                "=====================================================================\n"
                                "G   A Very Long Player Name   CHI       5           IA-82   PF\n"
                                "SG  Player 8                  MIA     300    Yr2            SG\n"
                                "---------------------------------------------------------------------\n"
                                "2 Actives, 0 Bench, 0 Reserves   $300 Spent / $-40 Left to Spend\n"
                                "\n\n"
                                "#   Gamma                     NBA    SAL$   CONT   STATUS   POSITIONS\n"
                                "=====================================================================\n"
                                "---------------------------------------------------------------------\n"
                                "0 Actives, 0 Bench, 0 Reserves   $0 Spent / $260 Left to Spend\n"
                                "\n\n"
                                "#   Delta                     NBA    SAL$   CONT   STATUS   POSITIONS\n"
                                "=====================================================================\n"
                                "---------------------------------------------------------------------\n"
                                "0 Actives, 0 Bench, 0 Reserves   $0 Spent / $260 Left to Spend\n"
                                "\n\n";
    // Each team has 260 to spend. Alpha's 30 leaves 230, with the 4 on the bench and the 1 in
    // reserve outside the sum; B's 300 leaves 260 - 300 = -40, and the 5 of its first player is
    // not counted either. Teams without players still get their heading, both rules and the totals
    // line.
    EXPECT_EQ(Contents(path), expected);
}

// The name column holds the factory player database's longest name with a
// blank after it, and fills out its shortest one, so that the team after
// either stands in its own column under the heading's "NBA".
TEST_F(Text_Reports, RosterReportKeepsTheFactoryNamesApartFromTheirTeams)
{
    const QStringList names = Factory_Name_Extremes();
    // An empty list means that the database could not be copied or opened. The test stops there,
    // since the lines below index both names.
    ASSERT_EQ(names.size(), 2) << "no factory player database in "
                               << Utility_Functions::Resources_Path().toStdString();
    ASSERT_GT(names[0].size(), 22) << "longer than the column once was";
    // Players 1 and 2 play for the first two NBA teams.
    const QString teams[] = {QStringLiteral("ATL "), QStringLiteral("BOS ")};
    Run(QStringLiteral("UPDATE Players SET PlayerName = ? WHERE PlayerIndex = 1"), {names[0]});
    Run(QStringLiteral("UPDATE Players SET PlayerName = ? WHERE PlayerIndex = 2"), {names[1]});
    const QString path = Out(QStringLiteral("report.txt"));
    ASSERT_EQ(Text_Report_Rosters(path), Outcome::Done);
    // Decoded before any position is taken: a name with accented letters has more bytes than
    // characters, and indexes into the raw bytes would be off.
    const QStringList lines = QString::fromUtf8(Contents(path)).split(QLatin1Char('\n'));
    // The column is taken from the heading line, so the test follows the layout if the name column
    // is widened.
    const qsizetype nba = lines.value(0).indexOf(QStringLiteral("NBA"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        QString line;
        // The slot takes the first four characters, so the name begins at 4. The blank required
        // after it keeps the shortest name from matching a longer one that begins with it.
        for (const QString &l : lines)
            if (l.mid(4).startsWith(names[i] + QLatin1Char(' ')))
                line = l;
        ASSERT_FALSE(line.isEmpty());
        const qsizetype end = 4 + names[i].size();
        // The name must end before the team's column begins, which leaves at least one blank
        // between them.
        EXPECT_LT(end, nba) << line.toStdString();
        // Between the name and the team there may be nothing but blanks.
        EXPECT_EQ(line.mid(end, nba - end).trimmed(), QString()) << line.toStdString();
        EXPECT_EQ(line.mid(nba, 4), teams[i]) << line.toStdString();
    }
}

TEST_F(Text_Reports, RosterReportOnADatabaseErrorLeavesAnEmptyFileAndNoMessage)
{
    Run(QStringLiteral("ALTER TABLE Rosters RENAME TO Rosters_Gone"));
    const QString path = Out(QStringLiteral("report.txt"));
    // The file is opened before the data is read, so a database error leaves it there with no
    // content. The outcome is not compared here; the checks are on the silence and the empty file.
    Text_Report_Rosters(path);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    // A folder that does not exist is a different failure: the file cannot be opened, and this one
    // is reported. The message list was empty until now, so the single text below belongs to this
    // call.
    EXPECT_EQ(Text_Report_Rosters(Out(QStringLiteral("missing/report.txt"))), Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Error in Utility_Functions.Text_Report_Rosters")});
}

} // namespace
