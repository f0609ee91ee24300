/*
 * Checks how draft picks get their overall numbers, on a database that holds only a Rosters table.
 * The Set_Draft_Picks calls insert one row per round and team, while Set_Overall_Picks and
 * Reverse_Round change the numbers of rows already there. The first group is handed a database;
 * the other two work on the shared connection, which is why the fixture installs its own there.
 * Read_Order turns the rows into lists that can be compared with a pattern written out by hand.
 */
#include "app/variables_module.h"
#include "data/league_schema.h"
#include "data/pick_order.h"
#include "support/test_support.h"
#include "data/db/database.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Setup_Module::Pick_Pattern;

// Overall numbers of the Rosters rows by round (outer) and original team (inner).
using Order = std::vector<std::vector<int64_t>>;

// The position in an inner list equals the team number less one only while no team's row is
// missing. A round without rows below the highest one stays as an empty list, so round 5 alone
// gives five lists, four of them empty.
Order Read_Order(Db::Database &db)
{
    Order order;
    Db::RecordSet rows =
        db.Query(QStringLiteral("SELECT Round, Original, Overall FROM Rosters ORDER BY Round, Original"));
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        const size_t round = size_t(rows.Int(QStringLiteral("Round")));
        if (order.size() < round)
            order.resize(round);
        order[round - 1].push_back(rows.Int(QStringLiteral("Overall")));
    }
    return order;
}

// A Rosters table alone, on the shared connection.
class PickOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Messages().Clear();
        Variables_Module::BasketballDB = std::make_unique<Db::Database>();
        ASSERT_TRUE(
            db().Open(dir.filePath(QStringLiteral("league.rsd")), Db::Database::Mode::ReadWriteCreate));
        // The table is made from the program's own schema, so the inserts are tested against the
        // real columns.
        for (const auto &table : Setup_Module::League_Tables()) {
            if (table.Name == QLatin1String("Rosters")) {
                ASSERT_TRUE(db().Execute(Setup_Module::Create_Table_Statement(table)));
            }
        }
    }
    // Runs before the fixture's members are destroyed, so the database is closed before the
    // temporary folder that holds its file is removed.
    void TearDown() override { Variables_Module::BasketballDB.reset(); }
    Db::Database &db() { return *Variables_Module::BasketballDB; }

    QTemporaryDir dir;
};

struct Layout_Case {
    const char *Name;
    int64_t Draft_Type;
    int64_t First, Last, Teams;
    Order Expected; // rounds First..Last
};

// Whatever the pattern, round r holds the numbers from (r - 1) x teams + 1 on, so round 5 of 4
// teams starts at 17 even when laid out alone. Snake runs backwards in even rounds. Type 3 runs
// backwards in rounds 2 and 3 and alternates from there: 4 forwards, 5 backwards, 6 forwards.
TEST_F(PickOrderTest, LaysOutEachDraftTypesPattern)
{
    const std::vector<Layout_Case> cases{
        {"snake", 1, 1, 3, 4, {{1, 2, 3, 4}, {8, 7, 6, 5}, {9, 10, 11, 12}}},
        {"auction lays out as snake", 0, 1, 2, 3, {{1, 2, 3}, {6, 5, 4}}},
        {"fixed salary lays out as snake", 4, 1, 2, 3, {{1, 2, 3}, {6, 5, 4}}},
        {"straight", 2, 1, 2, 4, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"third-round reversal",
         3,
         1,
         5,
         4,
         {{1, 2, 3, 4}, {8, 7, 6, 5}, {12, 11, 10, 9}, {13, 14, 15, 16}, {20, 19, 18, 17}}},
        {"snake round 5 alone numbers on", 1, 5, 5, 4, {{17, 18, 19, 20}}},
        {"third-round round 6 alone", 3, 6, 6, 4, {{21, 22, 23, 24}}},
    };
    for (const Layout_Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(db().Execute(QStringLiteral("DELETE FROM Rosters")));
        ASSERT_TRUE(
            Succeeded(Setup_Module::Set_Draft_Picks_For_Type(db(), c.Draft_Type, c.First, c.Last, c.Teams)));
        const Order order = Read_Order(db());
        // The lists before First are empty, so the size equals Last, and the comparison skips
        // First - 1 of them.
        ASSERT_EQ(int64_t(order.size()), c.Last);
        EXPECT_EQ(Order(order.begin() + (c.First - 1), order.end()), c.Expected);
    }
    EXPECT_FALSE(Succeeded(Setup_Module::Set_Draft_Picks_For_Type(db(), 7, 1, 1, 4)))
        << "a type without a pattern";
}

// A new pick starts with its original team in both Owner and Owner_Trade, and with 0 for the
// player and the money columns, which marks it as not yet used.
TEST_F(PickOrderTest, NewPickRowsAreOpenAndHeldByTheirTeam)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Third(db(), 1, 3, 5)));
    Db::RecordSet rows = db().Query(QStringLiteral("SELECT * FROM Rosters"));
    ASSERT_EQ(rows.RowCount(), 15);
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext()) {
        const int64_t team = rows.Int(QStringLiteral("Original"));
        EXPECT_EQ(rows.Int(QStringLiteral("Owner")), team);
        EXPECT_EQ(rows.Int(QStringLiteral("Owner_Trade")), team);
        for (const char *column : {"Player_Index", "Slot", "Keeper", "Contract", "Pick", "Flag", "Skip"})
            EXPECT_EQ(rows.Int(QString::fromLatin1(column)), 0) << column;
        for (const char *column : {"Salary", "ActualValue", "Inflation"})
            EXPECT_EQ(rows.Double(QString::fromLatin1(column)), 0.0) << column;
    }
}

TEST_F(PickOrderTest, InsertErrorsMakeTheResultFalseButEveryRowIsTried)
{
    // ABORT cancels only the failing insert and keeps the rows before it. Rounds 1 and 3 with 2
    // teams leave 4 rows, so a failed result does not mean an empty table; a caller that wants all
    // or nothing needs its own transaction.
    ASSERT_TRUE(
        db().Execute(QStringLiteral("CREATE TRIGGER no_round_2 BEFORE INSERT ON Rosters WHEN NEW.Round = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(Succeeded(Setup_Module::Set_Draft_Picks_Snake(db(), 1, 3, 2)));
    EXPECT_EQ(db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Rosters")).toInt(), 4) << "rounds 1 and 3";
}

TEST_F(PickOrderTest, ChangingTheDraftTypeRenumbersOnlyOverall)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Snake(db(), 1, 4, 3)));
    // A traded pick and a drafted player must survive the renumbering.
    ASSERT_TRUE(db().Execute(QStringLiteral("UPDATE Rosters SET Owner = 3, Player_Index = 77, Salary = 12.5 "
                                            "WHERE Round = 2 AND Original = 1")));
    ASSERT_TRUE(Succeeded(Setup_Module::Reverse_Round(3)));
    const Order snake{{1, 2, 3}, {6, 5, 4}, {7, 8, 9}, {12, 11, 10}};
    EXPECT_EQ(Read_Order(db()), (Order{{1, 2, 3}, {6, 5, 4}, {9, 8, 7}, {12, 11, 10}}));

    // The arguments are draft type, rounds and teams. Straight order changes rounds 2, 3 and 4
    // here, so going back to type 1 has to work out the snake again and cannot simply find it
    // unchanged.
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Overall_Picks(2, 4, 3)));
    EXPECT_EQ(Read_Order(db()), (Order{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Overall_Picks(1, 4, 3)));
    EXPECT_EQ(Read_Order(db()), snake) << "the reversed round is back in the pattern's order";

    Db::RecordSet traded =
        db().Query(QStringLiteral("SELECT * FROM Rosters WHERE Round = 2 AND Original = 1"));
    ASSERT_EQ(traded.RowCount(), 1);
    EXPECT_EQ(traded.Int(QStringLiteral("Owner")), 3);
    EXPECT_EQ(traded.Int(QStringLiteral("Player_Index")), 77);
    EXPECT_EQ(traded.Double(QStringLiteral("Salary")), 12.5);
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

// Reversing mirrors the numbers within the round, 5, 6, 7, 8 becoming 8, 7, 6, 5, so a second call
// undoes the first. With one team there is nothing to swap, and the call must still succeed.
TEST_F(PickOrderTest, ReversingARoundTwiceRestoresItAndOneRowStaysPut)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Straight(db(), 1, 2, 4)));
    ASSERT_TRUE(Succeeded(Setup_Module::Reverse_Round(2)));
    EXPECT_EQ(Read_Order(db()), (Order{{1, 2, 3, 4}, {8, 7, 6, 5}}));
    ASSERT_TRUE(Succeeded(Setup_Module::Reverse_Round(2)));
    EXPECT_EQ(Read_Order(db()), (Order{{1, 2, 3, 4}, {5, 6, 7, 8}}));

    ASSERT_TRUE(db().Execute(QStringLiteral("DELETE FROM Rosters")));
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Straight(db(), 1, 1, 1)));
    ASSERT_TRUE(Succeeded(Setup_Module::Reverse_Round(1)));
    EXPECT_EQ(Read_Order(db()), (Order{{1}}));
}

TEST_F(PickOrderTest, RenumberingATableOfAnotherShapeChangesNothing)
{
    ASSERT_TRUE(Succeeded(Setup_Module::Set_Draft_Picks_Snake(db(), 1, 3, 4)));
    // Leaves 11 rows where 3 rounds of 4 teams need 12, so the numbers cannot be matched to the
    // rows.
    ASSERT_TRUE(db().Execute(QStringLiteral("DELETE FROM Rosters WHERE Round = 2 AND Original = 3")));
    const Order before = Read_Order(db());
    EXPECT_FALSE(Succeeded(Setup_Module::Set_Overall_Picks(2, 3, 4)));
    EXPECT_EQ(Read_Order(db()), before) << "no row is half renumbered";
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Set_Overall_Picks")});
    // The failed call must also end its transaction, or later statements on this connection would
    // become part of it.
    EXPECT_FALSE(db().InTransaction());
}

} // namespace
