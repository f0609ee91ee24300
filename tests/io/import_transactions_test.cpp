// The transactions and news import: rows found by NBA identifier or by name
// and team, what they write, and the refusals and failures that change nothing.
#include "import_fixture.h"

#include "io/kvz_import_transactions.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

using namespace Import_Fixture;
using Test_Support::Player_Row;

namespace {

// Imports workbooks into six known players and compares a player's row as one string. The players
// differ in what can identify them: 1, 5 and 6 hold an identifier of their own, while 2, 3 and 4
// hold -99, which counts as none, so those are reached by name and team or by name when the row
// brings a new identifier.
class TransactionsImportTest : public Import_Test {
protected:
    std::vector<Player_Row> Players() const override
    {
        return {{1, QStringLiteral("O'Vel, Jan"), QStringLiteral("PG"), 1},
                {2, QStringLiteral("Named, Ned"), QStringLiteral("SG"), 2},
                {3, QStringLiteral("Moved, Mo"), QStringLiteral("SF"), 3},
                {4, QStringLiteral("Idless, Ida"), QStringLiteral("PF"), 4},
                {5, QStringLiteral("Holder, Hal"), QStringLiteral("CT"), 5},
                {6, QStringLiteral("Clash, Cy"), QStringLiteral("PG"), 6}};
    }

    void SetUp() override
    {
        Import_Test::SetUp();
        // The players start with the same values, so a row the import passes over still reads
        // status 1, ADP 5.0 and 'old news', and a row it writes shows the difference.
        Run(QStringLiteral("UPDATE Players SET NEWS = 'old news', ADP = 5.0, Status = 1, R12 = 1"));
        Run(QStringLiteral("UPDATE Players SET NBA_ID = CASE PlayerIndex WHEN 1 THEN 1001 WHEN 5 THEN 2002 "
                           "WHEN 6 THEN 3003 ELSE -99 END"));
    }

    QString Workbook_Path() const { return File(QStringLiteral("Transactions.xlsx")); }

    void Write_Default_Workbook()
    {
        const QVariant none;
        // The cells run name, team, status, identifier, one left empty, R12, ADP and news. Of the
        // nine data rows four update a player and five are skipped: Moved is on team 3 and not 7,
        // Clash holds 3003 and not 5005, Jan is not on team 99, and two rows carry an unknown
        // status.
        Write_Workbook(
            Workbook_Path(),
            {{Header(8),
              {QStringLiteral("Someone Else"), 10.0, 2.9, 1001.0, none, 0.0, QStringLiteral("12.5"),
               QStringLiteral("Traded to BKN")},
              {QStringLiteral("named, NED"), 2.0, 3.0, QString(), none, 1.0},
              {QStringLiteral("Moved, Mo"), 7.0, 4.0, 0.0, none, 1.0, 2.0, QStringLiteral("Moved")},
              {QStringLiteral("Idless, Ida"), 4.0, 5.0, 4004.0, none, 1.0, 3.0, QStringLiteral("Signed")},
              {QStringLiteral("Clash, Cy"), 6.0, 5.0, 5005.0, none, 1.0, 3.0, QStringLiteral("Namesake")},
              {QStringLiteral("O'Vel, Jan"), 99.0, 5.0, 0.0, none, 1.0, 3.0, QStringLiteral("No such team")}},
             {Header(8),
              {QStringLiteral("Holder, Hal"), 5.0, 1.0, 2002.0, none, 1.0, 3.25, QStringLiteral("Back")},
              // Statuses the status table does not hold: the rows are left out.
              {QStringLiteral("Clash, Cy"), 6.0, 99.0, 3003.0, none, 0.0, 1.0,
               QStringLiteral("Unknown status")},
              {QStringLiteral("O'Vel, Jan"), 10.0, -1.0, 1001.0, none, 0.0, 1.0,
               QStringLiteral("Negative")}}});
    }

    QString Player(int64_t player)
    {
        // SQLite's || gives NULL when one operand is NULL, so a column the import set to NULL
        // would empty the whole string and fail the comparison instead of passing unnoticed.
        return Value(QStringLiteral(
                         "SELECT PlayerName || '|' || NBA2021 || '|' || Status || '|' || NBA_ID || '|' || "
                         "R12 || '|' || ADP || '|' || NEWS FROM Players WHERE PlayerIndex = ?"),
                     {qint64(player)})
            .toString();
    }
};

TEST_F(TransactionsImportTest, RowsFindPlayersByIdentifierOrNameAndTeam)
{
    // Held to the end of the test, so both imports run under it; the text cell 12.5 must still be
    // read as 12.5.
    const Comma_Locale locale;
    Write_Default_Workbook();
    std::vector<double> progress;
    const auto result =
        KVZ_Import::Import_Transactions_Workbook(Workbook_Path(), [&](double p) { progress.push_back(p); });
    ASSERT_EQ(result.Result, Outcome::Done) << Texts().join(QLatin1Char('|')).toStdString();
    const QStringList expected = {
        // By identifier, whatever the name; a status of 2.9 is 2.
        QStringLiteral("O'Vel, Jan|10|2|1001|0|12.5|Traded to BKN"),
        // By name in another case and team; empty cells empty the news and store ADP 0.
        QStringLiteral("Named, Ned|2|3|-99|1|0.0|"),
        // Moved since: not found.
        QStringLiteral("Moved, Mo|3|1|-99|1|5.0|old news"),
        // An identifier no player holds yet goes to the player of that name
        // who has none.
        QStringLiteral("Idless, Ida|4|5|4004|1|3.0|Signed"),
        // ... never to one who holds another; the second sheet is read too.
        QStringLiteral("Holder, Hal|5|1|2002|1|3.25|Back"),
        QStringLiteral("Clash, Cy|6|1|3003|1|5.0|old news"),
    };
    for (int64_t p = 1; p <= 6; ++p)
        EXPECT_EQ(Player(p), expected[p - 1]);
    EXPECT_EQ(result.Updated, 4);
    EXPECT_EQ(result.Skipped, 5);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_FALSE(QFile::exists(Workbook_Path()));
    // back() on an empty vector is undefined, so a missing progress report has to stop the test
    // here.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100.0);

    // The same file again gives the same state.
    const QStringList once = Snapshot_All();
    // The first import removed the workbook, so it is written again. This time Idless already
    // holds 4004 and can be found by it, and the state must still come out the same.
    Write_Default_Workbook();
    EXPECT_EQ(KVZ_Import::Import_Transactions_Workbook(Workbook_Path()).Result, Outcome::Done);
    EXPECT_EQ(Snapshot_All(), once);
}

TEST_F(TransactionsImportTest, RefusedWorkbooksAndFailuresChangeNothing)
{
    Write_Default_Workbook();
    const QString wide = File(QStringLiteral("Wide.xlsx"));
    Write_Workbook(wide, {{Header(9),
                           {QStringLiteral("Named, Ned"), 2.0, 3.0, 0.0, QVariant(), 1.0, 1.0,
                            QStringLiteral("news"), QStringLiteral("extra")}}});
    const QStringList before = Snapshot_All();
    const struct {
        QString Path;
        Outcome Result;
        const char *Message;
    } cases[] = {
        {File(QStringLiteral("Missing.xlsx")), Outcome::Not_Found, "Transactions not posted after Camp"},
        {QString(), Outcome::Not_Found, "Transactions not posted after Camp"},
        {File(QStringLiteral("Transactions.txt")), Outcome::Failed, "Unknown file extension!"},
        {wide, Outcome::Failed, "The sheet \"Sheet1\" holds values beyond column 8"},
    };
    // A real workbook under another extension, so the refusal comes from the file's name and not
    // from its contents.
    QFile(Workbook_Path()).copy(File(QStringLiteral("Transactions.txt")));
    for (const auto &c : cases) {
        Test_Support::Messages().Clear();
        EXPECT_EQ(KVZ_Import::Import_Transactions_Workbook(c.Path).Result, c.Result) << c.Path.toStdString();
        ASSERT_EQ(Texts().size(), 1) << c.Path.toStdString();
        EXPECT_TRUE(Texts()[0].startsWith(QString::fromUtf8(c.Message))) << Texts()[0].toStdString();
    }
    Test_Support::Messages().Clear();
    // Player 5 stands on the second sheet, behind the rows that change players 1, 2 and 4. The
    // snapshot compared below therefore also shows that nothing of the first sheet stays when a
    // later row fails. The workbook is kept, unlike after a success.
    Fail_On(QStringLiteral("UPDATE"), QStringLiteral("Players"), QStringLiteral("NEW.PlayerIndex = 5"));
    EXPECT_EQ(KVZ_Import::Import_Transactions_Workbook(Workbook_Path()).Result, Outcome::Failed);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("DB Error in KVZ_Import.Import_Transactions")});
    EXPECT_TRUE(QFile::exists(Workbook_Path()));
    EXPECT_EQ(Snapshot_All(), before);
}

} // namespace
