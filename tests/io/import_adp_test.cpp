// The ADP import: names cleaned alike on both sides, the values stored in one
// transaction, the report of the rows that matched no player.
#include "import_fixture.h"

#include "io_fixtures.h"

#include "io/kvz_import_adp.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

using namespace Import_Fixture;
using Test_Support::Player_Row;

namespace {

// Runs the import against eight players chosen for their matching problems and a workbook that
// names most of them in a different spelling. Each test compares the stored ADP values, the report
// file and the recorded messages.
class AdpImportTest : public Import_Test {
protected:
    std::vector<Player_Row> Players() const override
    {
        // Players 3 and 4 agree in name, position and team, so only their index tells them apart.
        // Player 6 is left out of the default workbook.
        return {{1, QStringLiteral("Aa,Bb"), QStringLiteral("PG"), 1},
                {2, QStringLiteral("Hardaway Jr., Tim"), QStringLiteral("SG"), 2},
                {3, QStringLiteral("Twin,Tom"), QStringLiteral("SF"), 3},
                {4, QStringLiteral("Twin,Tom"), QStringLiteral("SF"), 3},
                {5, QStringLiteral("Free,Agent"), QStringLiteral("PF"), 31},
                {6, QStringLiteral("Absent,Al"), QStringLiteral("CT"), 4},
                {7, QStringLiteral("Šarić, Dario"), QStringLiteral("PF"), 26},
                {8, QStringLiteral("Empty,Adp"), QStringLiteral("PG"), 5}};
    }

    void SetUp() override
    {
        Import_Test::SetUp();
        // A known start value makes each change visible. After a full import no 5.0 is left:
        // matched players carry their workbook value, while 4 and 6, which no row reached, carry
        // 999.0.
        Run(QStringLiteral("UPDATE Players SET ADP = 5.0"));
        report_ = File(KVZ_Import::Adp_Report_Name);
    }

    QString Workbook_Path() const { return File(QStringLiteral("ADP.xlsx")); }

    void Write_Default_Workbook()
    {
        // Besides plain rows this holds a number stored as text, a team padded with spaces, a name
        // in capitals with accents, a row with no value cell, and one player listed twice for the
        // same team.
        Write_Workbook(Workbook_Path(), {{Header(3),
                                          {QStringLiteral("Aa Jr., Bb"), QStringLiteral("ATL"), 12.5},
                                          {QStringLiteral("Hardaway Jr., Tim"), QStringLiteral(" BOS "),
                                           QStringLiteral("20.25")},
                                          {QStringLiteral("Twin, Tom"), QStringLiteral("CHA"), 30.0},
                                          {QStringLiteral("Free, Agent"), QStringLiteral("XYZ"), 40.0},
                                          {QStringLiteral("ŠARIĆ, DARIO"), QStringLiteral("PHO"), 50.0},
                                          {QStringLiteral("Empty, Adp"), QStringLiteral("CLE")},
                                          {QStringLiteral("Nobody, Here"), QStringLiteral("DAL"), 60.0},
                                          {QStringLiteral("Aa, Bb"), QStringLiteral("ATL"), 13.5},
                                          {QStringLiteral("Aa, Bb"), QStringLiteral("BOS"), 70.0}}});
    }

    QString Adp_Values()
    {
        // The inner SELECT puts the rows in player order before they are joined, so the nth value
        // belongs to player n.
        return Value(QStringLiteral(
                         "SELECT group_concat(ADP, ' ') FROM (SELECT ADP FROM Players ORDER BY PlayerIndex)"))
            .toString();
    }

    QByteArray Report()
    {
        QFile file(report_);
        // A missing report reads as empty and so fails the comparison with the expected text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString report_;
};

// The 7 counts matched rows, not distinct players: nine data rows less the two reported here, with
// "Aa, Bb" of ATL counted twice. The same name under BOS is reported because the team does not
// match as well.
const QByteArray Expected_Report = "NOT FOUND:  Nobody, Here  DAL\n"
                                   "NOT FOUND:  Aa, Bb  BOS\n"
                                   "\n\n"
                                   "PLAYERS UPDATED: 7\n";

TEST_F(AdpImportTest, MatchedPlayersTakeTheirValueAndTheRestAreReported)
{
    // Stays in force until the test ends, so both the text "20.25" and the stored values must keep
    // their decimal point under this locale.
    const Comma_Locale locale;
    Write_Default_Workbook();
    const auto result = KVZ_Import::Import_NFBC_ADP(Workbook_Path(), 2021, true, Folder());
    ASSERT_EQ(result.Result, Outcome::Done) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(result.Found, 7);
    // A later row of the same player wins; the first of two namesakes gets
    // the value; an empty cell stores 0; the absent keep none.
    EXPECT_EQ(Adp_Values(), QStringLiteral("13.5 20.25 30.0 999.0 40.0 999.0 50.0 0.0"));
    EXPECT_EQ(result.Report_Path, report_);
    EXPECT_EQ(Report(), Expected_Report);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(AdpImportTest, WithoutWritingNothingIsStoredAndTheReportIsTheSame)
{
    Write_Default_Workbook();
    // Taken after the workbook is written and before the import, so the later comparison covers
    // only what the import does.
    const QStringList before = Snapshot_All();
    // With false as the third argument the matching still runs in full, which is why the count and
    // the report equal those of a real import.
    const auto result = KVZ_Import::Import_NFBC_ADP(Workbook_Path(), 2021, false, Folder());
    EXPECT_EQ(result.Result, Outcome::Done);
    EXPECT_EQ(result.Found, 7);
    EXPECT_EQ(Report(), Expected_Report);
    EXPECT_EQ(Snapshot_All(), before);
}

TEST_F(AdpImportTest, RefusedFilesAndFailuresChangeNothing)
{
    const QString upper = File(QStringLiteral("ADP.XLS"));
    // Write_Xls answers with an empty string on success, and otherwise the assertion prints what
    // it returned.
    ASSERT_EQ(Io_Fixtures::Write_Xls(upper, QStringLiteral("s = wb.add_sheet('ADP')\n"
                                                           "s.write(0, 0, 'Player')\n"
                                                           "s.write(1, 0, 'Aa, Bb')\n"
                                                           "s.write(1, 1, 'ATL')\n"
                                                           "s.write(1, 2, 3.5)\n")),
              QString());
    const QString csv = File(QStringLiteral("ADP.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The line holds a real player, team and value, so the refusal is about the extension and
        // not the content.
        file.write("Aa, Bb;ATL;3.5\n");
    }
    Write_Default_Workbook();
    const QStringList before = Snapshot_All();

    // A file that does not exist has its own outcome and leaves no message, unlike the two
    // failures after it, which leave one each.
    EXPECT_EQ(KVZ_Import::Import_NFBC_ADP(File(QStringLiteral("None.xlsx")), 2021, true, Folder()).Result,
              Outcome::Not_Found);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(KVZ_Import::Import_NFBC_ADP(csv, 2021, true, Folder()).Result, Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Unknown file extension!")});
    Test_Support::Messages().Clear();
    // The condition hits only when player 7 is given 50, the fifth data row of the workbook.
    // Updates for earlier rows may have run by then, so the unchanged snapshot below shows that
    // they are undone together.
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("Players"),
            QStringLiteral("NEW.PlayerIndex = 7 AND NEW.ADP = 50"));
    EXPECT_EQ(KVZ_Import::Import_NFBC_ADP(Workbook_Path(), 2021, true, Folder()).Result, Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in KVZ_Import.Import_NFBC_ADP")});
    EXPECT_EQ(Snapshot_All(), before);
    // Checked after all three attempts: none of them may leave a report behind.
    EXPECT_FALSE(QFile::exists(report_));

    // A name ending ".XLS" in capitals is an Excel 97-2003 workbook.
    Test_Support::Messages().Clear();
    // Nothing here lifts the failure set up above. It does not get in the way because this
    // workbook holds one row, 3.5 for player 1, and never gives player 7 the value 50.
    const auto upperResult = KVZ_Import::Import_NFBC_ADP(upper, 2021, true, Folder());
    EXPECT_EQ(upperResult.Result, Outcome::Done) << Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(upperResult.Found, 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT ADP FROM Players WHERE PlayerIndex = 1")).toDouble(), 3.5);
}

} // namespace
