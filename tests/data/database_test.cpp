/*
 * Exercises the SQL layer against real database files in a temporary folder, and the helpers that
 * turn numbers, names and text into SQL. Each database test starts with a fresh file holding one
 * empty table T, reached through the fixture's open connection. The tests cover bound values, the
 * error state, nested transactions, attached files, walking a result and the reuse of prepared
 * statements. The text helpers need no database and are checked by tables of input and expected
 * result.
 */
#include "data/db/database.h"
#include "data/db/sql_text.h"
#include "support/test_support.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file does not exist yet, so the mode has to allow creating it. The ASSERT stops a
        // test from running without a connection.
        ASSERT_TRUE(db.Open(dir.filePath(QStringLiteral("main.rsd")), Db::Database::Mode::ReadWriteCreate));
        ASSERT_TRUE(db.Execute(QStringLiteral(
            "CREATE TABLE T (MyRowID INTEGER PRIMARY KEY, Name TEXT, N INTEGER DEFAULT 7, R REAL)")));
    }
    // A second database file holding one table made by `script`; false when
    // it could not be written.
    bool Write_File(const QString &path, const QString &script)
    {
        // The connection lives only for this call, so callers can attach or rename the finished
        // file.
        Db::Database other;
        return other.Open(path, Db::Database::Mode::ReadWriteCreate) && other.Execute(script);
    }
    // Declared before db and therefore destroyed after it: the connection is gone before the
    // folder with its file is removed.
    QTemporaryDir dir;
    Db::Database db;
};

TEST_F(DatabaseTest, BoundTextIsStoredAsIsAndReadBackByName)
{
    // Quotes, a semicolon, a comment mark and a letter outside Latin-1 would each show a value
    // pasted into the SQL or converted on the way.
    const QString name = QStringLiteral("O'Neal \"Shaq\"; DROP TABLE T; -- Dončić");
    ASSERT_TRUE(db.Insert(QStringLiteral("T"), {{QStringLiteral("Name"), name}}));
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT * FROM T WHERE Name = ?"), {name});
    ASSERT_EQ(rs.RowCount(), 1);
    // The column is declared as Name, so this lookup also shows that case does not matter.
    EXPECT_EQ(rs.Text(QStringLiteral("name")), name);
    EXPECT_EQ(rs.Int(QStringLiteral("N")), 7) << "a column the record does not name takes its default";
    EXPECT_EQ(rs.Double(QStringLiteral("R")), 0.0) << "NULL reads as 0";
    EXPECT_EQ(rs.Text(QStringLiteral("R")), QString()) << "NULL reads as the empty text";
}

TEST_F(DatabaseTest, FailedStatementSetsTheErrorFlagAndTheNextSuccessClearsIt)
{
    EXPECT_FALSE(db.Execute(QStringLiteral("INSERT INTO Missing VALUES (1)")));
    EXPECT_TRUE(db.Error());
    EXPECT_NE(db.ErrorCode(), 0);
    EXPECT_TRUE(db.ErrorMessage().contains(QLatin1String("Missing")));
    // The error state belongs to the last statement, so a caller must read it before running
    // another one.
    EXPECT_TRUE(db.Execute(QStringLiteral("SELECT 1")));
    EXPECT_FALSE(db.Error());
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the block without Commit makes the destructor roll back, which is why the count
        // below is still 0.
        Db::Transaction t(db);
        ASSERT_TRUE(t.Started());
        db.Insert(QStringLiteral("T"), {{QStringLiteral("Name"), QStringLiteral("a")}});
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    {
        Db::Transaction t(db);
        db.Insert(QStringLiteral("T"), {{QStringLiteral("Name"), QStringLiteral("b")}});
        EXPECT_TRUE(t.Commit());
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, InnerUnitIsASavepointThatTheOuterTransactionDecides)
{
    const auto count = [&] { return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(); };
    const auto insert = [&](const char *name) {
        return db.Insert(QStringLiteral("T"), {{QStringLiteral("Name"), QString::fromLatin1(name)}});
    };
    {
        // The inner unit fails: only its own rows go, the outer one commits the rest.
        Db::Transaction outer(db);
        ASSERT_TRUE(insert("outer"));
        {
            Db::Transaction inner(db);
            ASSERT_TRUE(inner.Started());
            EXPECT_TRUE(inner.Nested());
            ASSERT_TRUE(insert("inner"));
            // The failed statement does not end the unit by itself. The row "inner" goes when the
            // inner transaction leaves its scope uncommitted.
            EXPECT_FALSE(db.Execute(QStringLiteral("INSERT INTO Missing VALUES (1)")));
        }
        EXPECT_TRUE(db.InTransaction()) << "the inner rollback leaves the outer transaction open";
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Name FROM T")).toString(), QStringLiteral("outer"));
    {
        // The inner unit commits, the outer one rolls back: nothing of either is kept.
        Db::Transaction outer(db);
        ASSERT_TRUE(insert("second outer"));
        {
            Db::Transaction inner(db);
            ASSERT_TRUE(insert("second inner"));
            // This commit only releases the savepoint. The row still depends on the outer
            // transaction, whose rollback removes it too, so the count stays at the 1 left by the
            // first block.
            EXPECT_TRUE(inner.Commit());
        }
        outer.Rollback();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, RunInTransactionKeepsAllOrNothingAndReportsTheRoutine)
{
    auto &messages = Test_Support::Messages();
    // The recorder is shared between tests, so texts left by an earlier one are dropped first.
    messages.Clear();
    const auto count = [&] { return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(); };
    EXPECT_TRUE(Db::Run_In_Transaction(db, QStringLiteral("Test.Writer"), [&] {
        return db.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('a')")) &&
               db.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('b')"));
    }));
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(messages.Texts.isEmpty());

    // Called inside an open transaction it nests instead of failing to begin.
    ASSERT_TRUE(db.Begin());
    // The row 'c' goes in, then the second statement fails and the lambda returns false. That
    // undoes 'c' and reports the routine by name, while the transaction begun above stays open for
    // its own Commit.
    EXPECT_FALSE(Db::Run_In_Transaction(db, QStringLiteral("Test.Writer"), [&] {
        return db.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('c')")) &&
               db.Execute(QStringLiteral("INSERT INTO Missing VALUES (1)"));
    }));
    EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("DB Error in Test.Writer")});
    EXPECT_TRUE(db.InTransaction());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(count(), 2) << "the failed unit left nothing behind";

    // An exception rolls the unit back and passes on.
    EXPECT_THROW(Db::In_Transaction(db,
                                    [&]() -> bool {
                                        db.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('d')"));
                                        // Thrown after the insert has succeeded, so a count still
                                        // at 2 proves that 'd' was rolled back.
                                        throw std::runtime_error("failed");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(DatabaseTest, RollbackKeepsTheErrorOfTheFailedStatement)
{
    Db::Transaction t(db);
    db.Execute(QStringLiteral("UPDATE Nope SET x = 1"));
    // Saved before the rollback, which is itself a successful operation and must not clear the
    // error the way a successful Execute does.
    const int code = db.ErrorCode();
    t.Rollback();
    EXPECT_EQ(db.ErrorCode(), code);
}

TEST_F(DatabaseTest, AttachTakesAnyPathAsABoundParameter)
{
    const QString other = dir.filePath(QStringLiteral("it's a \"league\" ü.rsd"));
    ASSERT_TRUE(Write_File(
        other, QStringLiteral("CREATE TABLE Settings (League TEXT); INSERT INTO Settings VALUES ('x')")));
    ASSERT_TRUE(db.Attach(other, QStringLiteral("LeagueDB")));
    // The main file has no Settings table, so the unqualified name resolves to the attached one.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT League FROM Settings")).toString(), QStringLiteral("x"));
    EXPECT_TRUE(db.TableExists(QStringLiteral("Settings"), QStringLiteral("LeagueDB")));
    // The path may hold any characters, but the schema name must be an identifier.
    EXPECT_FALSE(db.Attach(other, QStringLiteral("bad name; --")));
}

TEST_F(DatabaseTest, InsertAndUpdateRefuseNamesThatAreNotIdentifiers)
{
    // Table and column names cannot be bound as parameters, so they are checked as identifiers
    // before they become part of the SQL.
    EXPECT_FALSE(db.Insert(QStringLiteral("T; DROP TABLE T"), {{QStringLiteral("Name"), 1}}));
    EXPECT_FALSE(
        db.Update(QStringLiteral("T"), {{QStringLiteral("Name = 1 --"), 1}}, QStringLiteral("MyRowID"), 1));
    EXPECT_TRUE(db.TableExists(QStringLiteral("T")));
}

TEST_F(DatabaseTest, RecordSetWalksRowsInOrder)
{
    for (int i = 1; i <= 3; ++i)
        db.Insert(QStringLiteral("T"),
                  {{QStringLiteral("Name"), QString::number(i)}, {QStringLiteral("N"), i * 10}});
    Db::RecordSet rs = db.Query(QStringLiteral("SELECT * FROM T ORDER BY N"));
    ASSERT_EQ(rs.RowCount(), 3);
    QStringList seen;
    for (rs.MoveFirst(); !rs.AtEnd(); rs.MoveNext())
        seen << rs.Text(QStringLiteral("Name"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // The loop left the set past its last row; MoveLast brings it back to a readable one, where N
    // is 30.
    rs.MoveLast();
    EXPECT_EQ(rs.Int(QStringLiteral("N")), 30);
}

// The connection keeps prepared statements for reuse: a kept one must behave
// as a fresh one would, whatever happened since it was last used.
TEST_F(DatabaseTest, KeptStatementsBehaveAsFreshOnes)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO T (Name, N) VALUES (?, ?)"),
                               {QString::number(i), i * 10}));
    // With the rows (1, 10), (2, 20) and (3, 30), a bound 20 yields the names 2 and 3, and a bound
    // 30 only 3.
    const QString byN = QStringLiteral("SELECT Name FROM T WHERE N >= ? ORDER BY N");
    {
        // Left after its first row: the next user starts from the top, unbound.
        Db::Statement first = db.Prepare(byN);
        first.Bind(1, 20);
        ASSERT_TRUE(first.Step());
        EXPECT_EQ(first.Text(0), QStringLiteral("2"));
        // The same text while the first is still held: a statement of its own.
        Db::Statement second = db.Prepare(byN);
        second.Bind(1, 30);
        ASSERT_TRUE(second.Step());
        EXPECT_EQ(second.Text(0), QStringLiteral("3"));
        // Had both handles shared one statement, the second's binding and step would have moved
        // this one. It still goes on from name 2 to name 3.
        ASSERT_TRUE(first.Step());
        EXPECT_EQ(first.Text(0), QStringLiteral("3"));
    }
    Db::Statement again = db.Prepare(byN);
    EXPECT_FALSE(again.Step()) << "no binding carried over: N >= NULL matches nothing";

    // The table the kept statement reads changes shape.
    const QString all = QStringLiteral("SELECT * FROM T ORDER BY MyRowID");
    // Running the text now leaves a kept statement that knows four columns: MyRowID, Name, N and
    // R.
    EXPECT_EQ(db.Query(all).Columns().size(), 4);
    ASSERT_TRUE(db.Execute(QStringLiteral("DROP TABLE T")));
    EXPECT_TRUE(db.Query(all).IsEmpty());
    EXPECT_TRUE(db.Error()) << "a kept statement of a dropped table fails as a new one would";
    ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE T (MyRowID INTEGER PRIMARY KEY, Other TEXT)")));
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO T (Other) VALUES ('x')")));
    // The same text as before the drop must report the new table's two columns, not the four it
    // was first prepared with.
    const Db::RecordSet reshaped = db.Query(all);
    EXPECT_EQ(reshaped.Columns(), QStringList({QStringLiteral("MyRowID"), QStringLiteral("Other")}));
    EXPECT_EQ(reshaped.Text(QStringLiteral("Other")), QStringLiteral("x"));

    // A script still runs every statement it holds.
    ASSERT_TRUE(
        db.Execute(QStringLiteral("INSERT INTO T (Other) VALUES ('y'); INSERT INTO T (Other) VALUES ('z')")));
    // The row 'x' plus both rows of the script make 3; running only the script's first statement
    // would give 2.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 3);
    // Blank text holds no statement and counts as success.
    EXPECT_TRUE(db.Execute(QStringLiteral("  ")));
}

TEST_F(DatabaseTest, KeptStatementsLetTheLeagueGoAndOutliveTheirConnection)
{
    const QString other = dir.filePath(QStringLiteral("league.rsd"));
    ASSERT_TRUE(Write_File(
        other, QStringLiteral("CREATE TABLE Rosters (Owner INTEGER); INSERT INTO Rosters VALUES (4)")));
    ASSERT_TRUE(db.Attach(other, QStringLiteral("LeagueDB")));
    const QString owners = QStringLiteral("SELECT Owner FROM Rosters");
    // This leaves a kept statement that reads the attached file, which the Detach below has to
    // cope with.
    EXPECT_EQ(db.Scalar(owners).toInt(), 4);
    ASSERT_TRUE(db.Detach(QStringLiteral("LeagueDB"))) << "kept statements hold no lock on the league";
    ASSERT_TRUE(QFile::rename(other, other + QStringLiteral(".old")));
    // Rosters existed only in the detached file, so the same text now fails and Scalar returns an
    // invalid value.
    EXPECT_FALSE(db.Scalar(owners).isValid());
    EXPECT_TRUE(db.Error());

    Db::Statement held = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM T"));
    ASSERT_TRUE(held.IsValid());
    // Closes while a statement is still held. The reopened file must work, and T is there but
    // empty.
    db.Close();
    ASSERT_TRUE(db.Open(dir.filePath(QStringLiteral("main.rsd"))));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    // `held` ends here, after the connection it came from was closed.
}

// One input and the exact SQL text expected for it.
struct NumberCase {
    double Value;
    const char *Text;
};

TEST(SqlTextTest, NumbersAreInParenthesesWithAPointWhateverTheLocale)
{
    const NumberCase cases[] = {
        {1.5, "(1.5)"}, {-3.0, "(-3)"}, {0.0, "(0)"}, {-0.25, "(-0.25)"}, {1e21, "(1e+21)"}};
    // German writes 1.5 with a comma, which SQL would read as a separator. The default locale is
    // process-wide, so it is set to C again at the end.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const NumberCase &c : cases)
        EXPECT_EQ(Sql_Text::Number(c.Value), QString::fromLatin1(c.Text)) << c.Value;
    EXPECT_EQ(Sql_Text::Number(int64_t(-5)), QStringLiteral("(-5)"));
    // The parentheses matter here: "x-" followed by a bare "-5" would give "x--5", and "--" starts
    // an SQL comment.
    EXPECT_EQ(QStringLiteral("x-") + Sql_Text::Number(int64_t(-5)), QStringLiteral("x-(-5)"));
    // NaN has no SQL literal, so it is written as 0.
    EXPECT_EQ(Sql_Text::Number(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("(0)"));
    QLocale::setDefault(QLocale::c());
}

TEST(SqlTextTest, LeadingNumberReadsTheNumberATextBeginsWith)
{
    // Reading stops at the first character that cannot continue the number: "1,5" gives 1, and
    // "1e" gives 1 because an exponent needs digits. Leading blanks are skipped, but a blank after
    // the sign, as in "- 3", leaves no number. Text without a number and a value too large for a
    // double, such as "1e999", give 0.
    const std::pair<const char *, double> cases[] = {
        {"12.5", 12.5},  {"3", 3.0},    {"", 0.0},       {" -4.25x", -4.25}, {"1e3", 1000.0}, {"1e", 1.0},
        {".5", 0.5},     {"-", 0.0},    {"abc", 0.0},    {"+7", 7.0},        {"7.", 7.0},     {"1,5", 1.0},
        {"12abc", 12.0}, {"\t 7", 7.0}, {"1e-2x", 0.01}, {"1e999", 0.0},     {"- 3", 0.0},    {"x12", 0.0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(Sql_Text::Leading_Number(QString::fromLatin1(text)), value) << "'" << text << "'";
}

TEST(SqlTextTest, SeasonTablesAreNamedByTheYearAndStayIdentifiers)
{
    EXPECT_EQ(Sql_Text::Season_Table(2021), QStringLiteral("bstats2021"));
    EXPECT_EQ(Sql_Text::Season_Table(QStringLiteral("bstats"), 2017), QStringLiteral("bstats2017"));
    // A table name cannot be bound, so a prefix that would break out of the identifier throws
    // instead of reaching the SQL.
    EXPECT_THROW(Sql_Text::Season_Table(QStringLiteral("Players; DROP TABLE x; --"), 2021),
                 std::invalid_argument);
    EXPECT_THROW(Sql_Text::Season_Table(QString(), -5), std::invalid_argument) << "\"-5\" is no identifier";
}

TEST(SqlTextTest, ParseDoubleUsesTheCLocale)
{
    double v = 0;
    EXPECT_TRUE(Sql_Text::Parse_Double(QStringLiteral(" 12.5 "), v));
    EXPECT_EQ(v, 12.5);
    EXPECT_FALSE(Sql_Text::Parse_Double(QStringLiteral("12,5"), v));
    EXPECT_FALSE(Sql_Text::Parse_Double(QString(), v));
    // Unlike Leading_Number, the whole text must be one finite number: "1e" and "7x" are refused
    // here, though the other reads 1 and would read 7 from them.
    const std::pair<const char *, bool> whole[] = {{"+7", true},   {"-.5", true},   {"1e3", true},
                                                   {"1e", false},  {"7x", false},   {".", false},
                                                   {"inf", false}, {"1e999", false}};
    for (const auto &[text, number] : whole)
        EXPECT_EQ(Sql_Text::Parse_Double(QString::fromLatin1(text), v), number) << text;
    // An inner quote is doubled, so it cannot end the SQL literal early.
    EXPECT_EQ(Sql_Text::Quoted(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

} // namespace
