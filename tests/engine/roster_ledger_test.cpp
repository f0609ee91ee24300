/*
 * Checks that the kept copy of the roster rows stays equal to the database after every kind of
 * write. Fresh_Rows reads the rows with its own SQL, Ledger_Rows prints the ledger's copy in the
 * same form, and the two texts are compared whole. Further tests check that an announced write of
 * unrelated columns keeps the copy, and that text in a number column makes the ledger give
 * nothing, so the team figures come from SQL.
 */
#include "money_fixture.h"

#include "app/global_module.h"
#include "engine/roster_ledger.h"
#include "engine/roster_money.h"
#include "support/test_support.h"
#include "data/db/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <functional>
#include <sstream>
#include <string>

namespace {

using Money_Fixture::League;
namespace Ledger = Value_Module::Roster_Ledger;

// The rows as the test's own statement reads them, one line a row, against
// the same lines made from the ledger: what the ledger kept must be what a
// fresh read gives.
std::string Fresh_Rows(Db::Database &db)
{
    // LEFT JOIN keeps a roster row whose player or season row is missing, and the two IS NOT NULL
    // columns record which one is there. Keeper 0 and 3 are not counted and stay out. The order by
    // rowid has to match the order in which the ledger is walked.
    Db::Statement st = db.Prepare(QStringLiteral(
        "SELECT R.rowid, R.Owner, R.Keeper, R.Slot, R.Salary, P.PlayerIndex IS NOT NULL, "
        "S.StatIndex IS NOT NULL, S.Value, S.Points FROM Rosters AS R LEFT JOIN Players AS P ON "
        "P.PlayerIndex = R.Player_Index LEFT JOIN bstats2021 AS S ON S.StatIndex = R.Player_Index "
        "WHERE R.Keeper IN (1,2,4,5,6,7,8) ORDER BY R.rowid"));
    std::ostringstream out;
    while (st.Step()) {
        out << st.Int(0) << ' ' << st.Int(1) << ' ' << st.Int(2) << ' ' << st.Int(3) << ' ' << st.Double(4)
            << ' ' << st.Int(5) << st.Int(6) << ' ';
        // Written out as "null", because SQLite returns 0 when a NULL is read as a number, and the
        // two would look alike.
        out << (st.IsNull(7) ? std::string("null") : std::to_string(st.Double(7))) << ' ';
        out << (st.IsNull(8) ? std::string("null") : std::to_string(st.Double(8))) << '\n';
    }
    return out.str();
}

// Prints the same fields in the same order and number format as Fresh_Rows; a change to one needs
// the same change in the other.
std::string Ledger_Rows(const Ledger::Rows &rows)
{
    std::ostringstream out;
    for (const auto &[id, r] : rows) {
        out << id << ' ' << r.Owner << ' ' << r.Keeper << ' ' << r.Slot << ' ' << r.Salary.Number << ' '
            << int(r.Player) << int(r.In_Season) << ' ';
        out << (r.Value.Null ? std::string("null") : std::to_string(r.Value.Number)) << ' ';
        out << (r.Points.Null ? std::string("null") : std::to_string(r.Points.Number)) << '\n';
    }
    return out.str();
}

class RosterLedgerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Messages().Clear();
        // Eight players spread over owners 1 to 3 with status 1 or 2, except player 8, whose
        // status 0 keeps him out of the counted rows until a case below changes it.
        for (int64_t p = 1; p <= 8; ++p) {
            league.Add_Player(p, Money_Fixture::Stats{double(p), double(10 * p), p, p, 2 * p, 1});
            league.Roster(p, 1 + p % 3, p == 8 ? 0 : 1 + p % 2, double(p), 0);
        }
        league.Roster(0, 4, 0, 0, 0); // an open pick
    }
    League league;
};

// Every kind of write is followed: after each, the rows the ledger gives are
// those a fresh read gives.
TEST_F(RosterLedgerTest, RowsFollowEveryWriteOfWhatTheyAreReadFrom)
{
    Db::Database &db = league.Db();
    // Makes the ledger read its rows before the first write, so the cases test how a kept copy
    // follows changes and not just a first read.
    ASSERT_TRUE(Ledger::Current()) << "the rows are read at all";
    // The cases run in this order on one database and build on each other. The filled pick, for
    // example, names player 9 before he has a player or season row, so his flags read 00 until a
    // later case adds him.
    const struct {
        const char *what;
        std::function<void()> write;
    } cases[] = {
        {"a salary",
         [&] { db.Execute(QStringLiteral("UPDATE Rosters SET Salary = 40 WHERE Player_Index = 3")); }},
        {"an owner",
         [&] { db.Execute(QStringLiteral("UPDATE Rosters SET Owner = 4 WHERE Player_Index = 4")); }},
        {"a status leaving the counted ones",
         [&] { db.Execute(QStringLiteral("UPDATE Rosters SET Keeper = 3 WHERE Player_Index = 5")); }},
        {"a status joining them",
         [&] { db.Execute(QStringLiteral("UPDATE Rosters SET Keeper = 2 WHERE Player_Index = 8")); }},
        {"a pick filled",
         [&] {
             db.Execute(
                 QStringLiteral("UPDATE Rosters SET Player_Index = 9, Keeper = 1 WHERE Player_Index = 0"));
         }},
        {"a roster row added", [&] { league.Roster(6, 2, 1, 12, 9); }},
        {"a roster row deleted",
         [&] { db.Execute(QStringLiteral("DELETE FROM Rosters WHERE Player_Index = 1")); }},
        {"a value",
         [&] { db.Execute(QStringLiteral("UPDATE bstats2021 SET Value = 77 WHERE StatIndex = 2")); }},
        {"a season row deleted",
         [&] { db.Execute(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex = 3")); }},
        {"a player deleted",
         [&] { db.Execute(QStringLiteral("DELETE FROM Players WHERE PlayerIndex = 4")); }},
        {"a season row added", [&] { league.Add_Player(9, 5.5); }},
        {"more rows than are followed one by one",
         [&] { db.Execute(QStringLiteral("UPDATE bstats2021 SET Points = Points + 1")); }},
        {"a write taken back to a savepoint after a read inside it",
         [&] {
             // Outside a transaction SAVEPOINT opens one, and ROLLBACK TO undoes the writes but
             // leaves it open, so RELEASE is needed to end it. Without that, the InTransaction
             // check in the loop would fail.
             db.Execute(QStringLiteral("SAVEPOINT outer_unit"));
             db.Execute(QStringLiteral("UPDATE Rosters SET Salary = 99 WHERE Player_Index = 2"));
             // This read lets the ledger see the salary of 99, which it must give up again after
             // the rollback.
             EXPECT_NE(Ledger::Current(), nullptr);
             db.Execute(QStringLiteral("ROLLBACK TO outer_unit"));
             db.Execute(QStringLiteral("RELEASE outer_unit"));
         }},
        {"a read inside a transaction taken back",
         [&] {
             db.Begin();
             db.Execute(QStringLiteral("UPDATE bstats2021 SET Value = -5 WHERE StatIndex = 6"));
             EXPECT_NE(Ledger::Current(), nullptr);
             db.Rollback();
         }},
        {"another connection's commit",
         [&] {
             // A second connection to the same file: SQLite's change callbacks report only the
             // writes of their own connection, so the ledger has to notice this commit in another
             // way.
             Db::Database other;
             ASSERT_TRUE(other.Open(QString::fromUtf8(sqlite3_db_filename(db.Handle(), "LeagueDB"))));
             ASSERT_TRUE(
                 other.Execute(QStringLiteral("UPDATE Rosters SET Salary = 11 WHERE Player_Index = 6")));
         }},
        {"every roster row deleted at once (unreported by SQLite)",
         [&] { db.Execute(QStringLiteral("DELETE FROM Rosters")); }},
        {"rows added again",
         [&] {
             // The case before emptied the table, so these rows show that the ledger starts again
             // from nothing.
             league.Roster(2, 1, 1, 3, 7);
             league.Roster(7, 2, 2, 4, 7);
         }},
        {"a season table made anew",
         [&] {
             // CREATE TABLE AS copies the rows but no keys, indexes or triggers, so whatever was
             // tied to the old table stays with Old_Season. Tripling the values, 77 to 231 for
             // player 2, shows whether the new table is the one read.
             db.Execute(QStringLiteral("ALTER TABLE bstats2021 RENAME TO Old_Season"));
             db.Execute(QStringLiteral("CREATE TABLE bstats2021 AS SELECT * FROM Old_Season"));
             db.Execute(QStringLiteral("UPDATE bstats2021 SET Value = Value * 3"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        // A transaction left open by one case would spill into all that follow, so the test stops
        // here.
        ASSERT_FALSE(db.InTransaction());
        const std::shared_ptr<const Ledger::Rows> rows = Ledger::Current();
        ASSERT_TRUE(rows);
        EXPECT_EQ(Ledger_Rows(*rows), Fresh_Rows(db));
    }
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// A write of columns the rows do not hold (the inflated values) reads
// nothing again; a write of the same table outside it does.
TEST_F(RosterLedgerTest, AQuietWriteReadsNothingAgain)
{
    Db::Database &db = league.Db();
    // Holding this pointer also keeps the old rows alive, so newly read rows cannot land at the
    // same address and the pointer comparisons below mean what they say.
    const std::shared_ptr<const Ledger::Rows> before = Ledger::Current();
    ASSERT_TRUE(before);
    EXPECT_EQ(Ledger::Current(), before) << "nothing written, nothing read";
    // The wrapper passes on the result of the write and announces that the kept columns do not
    // change, so the same rows object must come back.
    EXPECT_TRUE(Value_Module::Keep_Team_Figures_Across(
        [&] { return db.Execute(QStringLiteral("UPDATE bstats2021 SET Inflated = Value * 2")); }));
    EXPECT_EQ(Ledger::Current(), before);
    ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE bstats2021 SET Inflated = Value * 3")));
    EXPECT_NE(Ledger::Current(), before) << "the same write, unannounced, is read back";
}

// Text in a number column is compared and added by SQL's own rules: the
// ledger gives nothing and the figures come from SQL, as they always did.
TEST_F(RosterLedgerTest, TextInANumberColumnLeavesTheFiguresToSql)
{
    Db::Database &db = league.Db();
    // SQLite stores text that is no number unchanged even in a number column, so the write
    // succeeds and the column now mixes types.
    ASSERT_TRUE(db.Execute(QStringLiteral("UPDATE bstats2021 SET Value = 'x7' WHERE StatIndex = 2")));
    EXPECT_FALSE(Ledger::Current());
    // The figures must still arrive without any message, so a ledger that gives nothing is an
    // ordinary case for its callers and not an error.
    const std::optional<std::vector<Value_Module::Team_Figures>> teams = Value_Module::Query_Team_Figures();
    ASSERT_TRUE(teams);
    EXPECT_FALSE(teams->empty());
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

} // namespace
