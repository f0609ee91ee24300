/*
 * Tests the copying of one season's statistics over the next season's rows, and the notice shown
 * while the shipped figures are still in place. The fixture creates a 2020 and a 2021 table and
 * fills them with figures that encode both row and season. After a copy, each row can therefore be
 * asked which season its figures came from. The failure and notice tests also alter the tables by
 * hand to reach their special cases.
 */
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/league_database.h"
#include "data/shipped_statistics.h"
#include "league_test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using League_Test::League_Fixture;

// Two seasons' statistics tables on the shared connection (the player database
// alone), each column filled from the row's StatIndex and the season.
class ShippedStatisticsTest : public League_Fixture {
protected:
    // The base fixture and the database setup must come first, because the tables are created on
    // the shared connection. Column lists come from the same constants the figures are later
    // written and read by, so the columns here follow any change to them.
    void SetUp() override
    {
        League_Fixture::SetUp();
        Setup_Module::Setup_Databases(QStringLiteral("none"));
        for (int year : {2020, 2021}) {
            QStringList columns{QStringLiteral("StatIndex INTEGER PRIMARY KEY"),
                                QStringLiteral("PlayerIndex INTEGER"), QStringLiteral("Note TEXT")};
            // The default lets a row be inserted with only a few columns named, as the sentinel
            // test does.
            for (const char *c : Service_Module::Shipped_Integer_Columns)
                columns << QString::fromLatin1(c) + QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
            for (const char *c : Service_Module::Shipped_Real_Columns)
                columns << QString::fromLatin1(c) + QStringLiteral(" REAL NOT NULL DEFAULT 0");
            // Makes the creation below succeed whether or not the database already has a table of
            // that name.
            ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TABLE IF EXISTS bstats%1").arg(year)));
            ASSERT_TRUE(Shared().Execute(QStringLiteral("CREATE TABLE bstats%1 (%2)")
                                             .arg(year)
                                             .arg(columns.join(QStringLiteral(", ")))));
        }
    }
    // Writes figures that carry the season in their last two digits. Row 3 of 2020 gets 3 * 100 +
    // 20 = 320 in the integer columns and 3 + 0.20 = 3.2 in the real ones. The note names the year
    // as well, so a copy that touched it would show.
    void Add_Row(int year, int64_t statIndex)
    {
        Db::NamedValues row{{QStringLiteral("StatIndex"), qint64(statIndex)},
                            {QStringLiteral("PlayerIndex"), qint64(statIndex)},
                            {QStringLiteral("Note"), QStringLiteral("kept %1").arg(year)}};
        for (const char *c : Service_Module::Shipped_Integer_Columns)
            row.push_back({QString::fromLatin1(c), qint64(statIndex * 100 + year % 100)});
        for (const char *c : Service_Module::Shipped_Real_Columns)
            row.push_back({QString::fromLatin1(c), statIndex + (year % 100) / 100.0});
        ASSERT_TRUE(Shared().Insert(QStringLiteral("bstats%1").arg(year), row));
    }
    // The season whose figures the current row now holds: 20 or 21; 0 when mixed.
    int Figures_Of(int64_t statIndex)
    {
        Db::RecordSet rows = Shared().Query(QStringLiteral("SELECT * FROM bstats2021 WHERE StatIndex = ?"),
                                            {qint64(statIndex)});
        EXPECT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(rows.Text(QStringLiteral("Note")), QStringLiteral("kept 2021")) << "other columns stay";
        // Takes the row's share off each figure to leave the season: 320 - 300 = 20, and (3.2 - 3)
        // * 100 = 20. Rounding is needed because 3.2 has no exact binary form. A single column
        // left uncopied puts a second value in the set, and the result is 0.
        std::set<int> seasons;
        for (const char *c : Service_Module::Shipped_Integer_Columns)
            seasons.insert(int(rows.Int(QString::fromLatin1(c)) - statIndex * 100));
        for (const char *c : Service_Module::Shipped_Real_Columns)
            seasons.insert(int(std::lround((rows.Double(QString::fromLatin1(c)) - double(statIndex)) * 100)));
        return seasons.size() == 1 ? *seasons.begin() : 0;
    }
};

TEST_F(ShippedStatisticsTest, EveryRowIsCopiedFromThePriorSeasonsRowWithTheSameStatIndex)
{
    // The current season has an extra player (5) in the middle and one at the
    // end; the prior season has a player (7) the current one lacks.
    for (int64_t i : {1, 2, 3, 4, 6, 7})
        Add_Row(2020, i);
    // Rows 5 and 8 exist only here and row 7 only in 2020, so matching by position instead of by
    // StatIndex would give wrong figures from row 5 on.
    for (int64_t i : {1, 2, 3, 4, 5, 6, 8})
        Add_Row(2021, i);
    ASSERT_TRUE(Service_Module::Setup_Shipping_Database());
    for (int64_t i : {1, 2, 3, 4, 6})
        EXPECT_EQ(Figures_Of(i), 20) << "row " << i << " copied";
    EXPECT_EQ(Figures_Of(5), 21) << "no partner: unchanged";
    EXPECT_EQ(Figures_Of(8), 21);
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats2021")).toInt(), 7)
        << "nothing inserted";
    // The two type names run together show that the copied values keep their storage types,
    // integer for FGA and real for PPG.
    EXPECT_EQ(
        Shared()
            .Scalar(QStringLiteral("SELECT typeof(FGA) || typeof(PPG) FROM bstats2021 WHERE StatIndex = 1"))
            .toString(),
        QStringLiteral("integerreal"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ShippedStatisticsTest, AnEmptyCurrentSeasonStaysEmptyAndAFailureChangesNothing)
{
    Add_Row(2020, 1);
    // With no current rows there is nothing to update, which counts as success and must not bring
    // the prior season's row across.
    EXPECT_TRUE(Service_Module::Setup_Shipping_Database());
    EXPECT_EQ(Shared().Scalar(QStringLiteral("SELECT COUNT(*) FROM bstats2021")).toInt(), 0);
    EXPECT_TRUE(Messages().isEmpty());

    Add_Row(2021, 1);
    // Removing one source column makes the copy fail. Row 1 must then still read 21 in every
    // column, so a partly finished copy would be caught as 0.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("ALTER TABLE bstats2020 DROP COLUMN PPG")));
    EXPECT_FALSE(Service_Module::Setup_Shipping_Database());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("DB Error in Service_Module.Setup_Shipping_Database")});
    EXPECT_EQ(Figures_Of(1), 21);
}

TEST_F(ShippedStatisticsTest, TheNoticeIsShownOnlyWhileTheSentinelHoldsTheShippedValue)
{
    Setup_Module::Check_Imported_Status();
    EXPECT_TRUE(Messages().isEmpty()) << "no sentinel row";

    // Only the key and FGA are given; the other figures take their default of 0 and the remaining
    // columns stay null.
    ASSERT_TRUE(
        Shared().Insert(QStringLiteral("bstats2021"),
                        {{QStringLiteral("StatIndex"), qint64(Setup_Module::Shipped_Sentinel_StatIndex)},
                         {QStringLiteral("FGA"), qint64(Setup_Module::Shipped_Sentinel_FGA)}}));
    Setup_Module::Check_Imported_Status();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QLatin1String("2020")));
    // The archive is already here: the steps are the ones that read it, not a download.
    EXPECT_TRUE(Messages()[0].endsWith(QStringLiteral(
        "After the league loads, click on the IMPORT button in the main menu, select \"2021-05-16 "
        "Projections.zip\" in its list of archives (it is already in the Projections folder) and click \"3. "
        "Stats\".  Then click \"5. Process\" to finish.")));

    // Emptied here so that the final check covers just the two calls that follow.
    Test_Support::Messages().Clear();
    // One more than the shipped value is enough to silence the notice.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("UPDATE bstats2021 SET FGA = FGA + 1")));
    Setup_Module::Check_Imported_Status();
    // A missing table must be passed over quietly, without a database error message.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TABLE bstats2021")));
    Setup_Module::Check_Imported_Status();
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
