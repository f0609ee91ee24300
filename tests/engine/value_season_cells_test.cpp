// The season's conditions worked out from plain cells must give SQLite's own
// answer for every cell, however oddly it is stored: NULL, numbers as text,
// text in number columns, mixed case, blanks.
#include "engine/value_module.h"
#include "engine/value_module_season_cells.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace Value_Module::Detail::Season_Cells;

// One in-memory table whose columns are declared the ways a player file may
// declare them, each holding the same awkward cells.
class Season_Cells_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        Run("CREATE TABLE T (Id INTEGER PRIMARY KEY, I INTEGER, R REAL, N NUMERIC, B, S TEXT, Position "
            "TEXT)");
        // Several cells sit right at the edges of the conditions: 0.9999 and 31.0000001 fall just
        // outside BETWEEN 1 and 31, while 1 and 31 are just inside.
        const std::vector<std::string> cells = {
            "NULL", "0",    "1",    "1.0",   "5",     "5.5",   "31", "31.0000001", "32",   "-1",
            "'5'",  "' 5'", "'5x'", "'abc'", "'1.0'", "x'05'", "''", "0.9999",     "'31'", "3"};
        for (const std::string &cell : cells)
            Run("INSERT INTO T (I, R, N, B, S) VALUES (" + cell + ", " + cell + ", " + cell + ", " + cell +
                ", " + cell + ")");
        const std::vector<std::string> positions = {
            "NULL",  "'PG'",   "'pg'",    "'Pg/SG'", "'SF'",   "'sf-c'", "'C'",   "'2'", "'G2'",
            "'PF'",  "'pF/c'", "'CT'",    "'ct'",    "' PG '", "''",     "'P G'", "12",  "2.5",
            "'PÉG'", "'ÉPG'",  "x'5047'", "'SC'",    "'s'",    "'F'",    "'C2'"};
        // These rows fill Position alone, so the other columns gain more NULL cells, and the rows
        // inserted before them have a NULL Position.
        for (const std::string &position : positions)
            Run("INSERT INTO T (Position) VALUES (" + position + ")");
    }
    // SQLite refuses to close a connection that still has open statements, so Answers must
    // finalize its own first.
    void TearDown() override { sqlite3_close(db_); }

    void Run(const std::string &sql)
    {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // Each row's cell of `column`, a copy SQLite lets us read, and SQLite's
    // answer to `condition` (1 when true, 0 when false or NULL).
    struct Answer {
        // The copy belongs to the caller of Answers and has to be given back through Free.
        sqlite3_value *Cell;
        bool Sql;
        // The cell as quote() writes it, so a failure message can tell the text '5' from the
        // number 5.
        std::string Shown;
    };
    // The text behind `declared` lives in declared_, which the next call overwrites. Use it before
    // calling Answers again.
    std::vector<Answer> Answers(const std::string &column, const std::string &condition,
                                const char **declared)
    {
        // The CASE folds NULL into 0, because a WHERE clause drops a row for NULL just as it does
        // for false.
        const std::string sql = "SELECT " + column + ", CASE WHEN " + condition +
                                " THEN 1 ELSE 0 END, quote(" + column + ") FROM T";
        sqlite3_stmt *st = nullptr;
        // ASSERT cannot be used in a function that returns a value, so a failed prepare is
        // reported here and the null statement is caught below.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        std::vector<Answer> answers;
        if (!st)
            return answers;
        *declared = sqlite3_column_decltype(st, 0);
        // A column's value is valid only until the next step, so it has to be duplicated to
        // outlive the loop.
        while (sqlite3_step(st) == SQLITE_ROW)
            answers.push_back({sqlite3_value_dup(sqlite3_column_value(st, 0)), sqlite3_column_int(st, 1) != 0,
                               reinterpret_cast<const char *>(sqlite3_column_text(st, 2))});
        // The declared type outlives the statement only as a copy.
        declared_ = *declared ? *declared : "";
        *declared = *declared ? declared_.c_str() : nullptr;
        sqlite3_finalize(st);
        return answers;
    }
    static void Free(std::vector<Answer> &answers)
    {
        // The vector still holds the freed pointers afterwards, so its cells must not be read
        // again.
        for (Answer &a : answers)
            sqlite3_value_free(a.Cell);
    }

    sqlite3 *db_ = nullptr;
    std::string declared_;
};

TEST_F(Season_Cells_Test, NumberConditionsAgreeWithSqliteWhereTheColumnComparesAsNumber)
{
    static constexpr std::array<int64_t, 2> listed{1, 5};
    static constexpr std::array<int64_t, 0> none{};
    // The text column is the one SQLite compares as text: it is left to SQLite.
    const std::vector<std::pair<std::string, bool>> columns = {
        {"I", true}, {"R", true}, {"N", true}, {"B", true}, {"S", false}};
    for (const auto &[column, numbers] : columns) {
        const char *declared = nullptr;
        std::vector<Answer> in = Answers(column, column + " IN (1, 5)", &declared);
        EXPECT_EQ(Compares_As_Number(declared), numbers) << column;
        // SQLite accepts an empty list and finds it false for any cell, NULL included.
        std::vector<Answer> empty = Answers(column, column + " IN ()", &declared);
        std::vector<Answer> between = Answers(column, column + " BETWEEN 1 and 31", &declared);
        if (numbers) {
            // One index serves all three lists because the queries read the same unchanged table
            // without a filter.
            for (size_t k = 0; k < in.size(); ++k) {
                EXPECT_EQ(Is_One_Of(in[k].Cell, listed), in[k].Sql) << column << " IN, cell " << in[k].Shown;
                EXPECT_EQ(Is_One_Of(empty[k].Cell, none), empty[k].Sql)
                    << column << " IN (), cell " << in[k].Shown;
                EXPECT_EQ(Is_Between(between[k].Cell, 1, 31), between[k].Sql)
                    << column << " BETWEEN, cell " << between[k].Shown;
            }
        }
        Free(in);
        Free(empty);
        Free(between);
    }
}

TEST_F(Season_Cells_Test, DeclaredTypesReadAsSqliteReadsThem)
{
    // The type is judged by the letters it contains, in any case, and INT is looked for before
    // CHAR: CHARINT therefore counts as a number, NCHAR does not, and POINT does because it ends
    // in INT.
    const std::vector<std::pair<const char *, bool>> cases = {
        {nullptr, true},        {"INTEGER", true}, {"int", true},     {"REAL", true},
        {"NUMERIC", true},      {"BLOB", true},    {"DATE", true},    {"TEXT", false},
        {"varchar(20)", false}, {"Clob", false},   {"CHARINT", true}, {"NCHAR", false},
        {"POINT", true},        {"", true}};
    for (const auto &[declared, numbers] : cases)
        EXPECT_EQ(Compares_As_Number(declared), numbers) << (declared ? declared : "(none)");
}

TEST_F(Season_Cells_Test, PositionGroupsAgreeWithSqliteAndWithThePasses)
{
    for (int64_t g = 1; g <= 3; ++g) {
        // The groups are numbered from 1 and index the array directly.
        const Position_Test &test = Position_Groups()[size_t(g)];
        // The text tested here is the one the statement passes use.
        EXPECT_EQ(QString::fromLatin1(test.Clause), Value_Module::Position_Group_Clause(g)) << g;
        const char *declared = nullptr;
        std::vector<Answer> answers = Answers("Position", test.Clause, &declared);
        for (const Answer &a : answers)
            EXPECT_EQ(test.Holds(a.Cell), a.Sql) << "group " << g << ", position " << a.Shown;
        Free(answers);
    }
}

TEST(Season_Cells, WholeNumberLists)
{
    struct Case {
        const char *Text;
        std::optional<std::vector<int64_t>> Numbers;
    };
    // An empty text is a valid list of no numbers, while nullopt says the text is no plain list.
    // Signs, fractions, empty items and a number of ten digits all give nullopt, even where the
    // value itself would fit.
    const std::vector<Case> cases = {
        {"1, 2, 30", std::vector<int64_t>{1, 2, 30}},
        {"99", std::vector<int64_t>{99}},
        {"", std::vector<int64_t>{}},
        {" 7 ,8", std::vector<int64_t>{7, 8}},
        {"1,,2", std::nullopt},
        {"1;2", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"1) OR (1", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Whole_Numbers(QString::fromUtf8(c.Text)), c.Numbers) << c.Text;
}

} // namespace
