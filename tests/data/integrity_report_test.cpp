/*
 * Compares the text of the database integrity report with a healthy league, with damaged league
 * tables and with a missing season table. The damage is done on the shared connection that the
 * report itself queries.
 */
#include "data/db/database.h"
#include "data/integrity_report.h"
#include "data/league_class.h"
#include "support/loaded_league.h"

#include <gtest/gtest.h>

namespace {

class Integrity_Report : public Test_Support::Loaded_League {
protected:
    void SetUp() override
    {
        Loaded_League::SetUp();
        Load(Make_League(Test_Support::Answers(4)));
    }
    QString Report() { return Database_Integrity::Report(Shared(), 2021); }
};

TEST_F(Integrity_Report, CountsThePlayersAndChecksTheLeague)
{
    // Leaves 4 rows for 2021 against 6 players, so the two counts cannot be mistaken for each
    // other.
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DELETE FROM bstats2021 WHERE StatIndex > 4")));
    EXPECT_EQ(Report(), QStringLiteral("Players:  6\n-----------------------\n2017:  0\n2018:  0\n2019:  0\n"
                                       "2020:  0\n2021:  4\n=======================\n\r"
                                       "Settings Table Check:  1\n\rRoster Table Check:  1\n\r\n\r\n"));
}

// Each damaged state gives its own warning line.
TEST_F(Integrity_Report, WarnsOfDamagedLeagueTables)
{
    struct Case {
        const char *Change;
        const char *Count_Line;
        const char *Warning;
    };
    // A healthy league counts 1 on both lines. Two rows with Overall 1 give 2 and a warning;
    // moving pick 1 to 99 gives 0 and no starred line.
    const Case cases[] = {
        {"INSERT INTO Settings (Number_Teams) VALUES (4)", "Settings Table Check:  2",
         "*** Settings Table issue, contact Tech Support"},
        {"UPDATE Rosters SET Overall = 1 WHERE Overall = 2", "Roster Table Check:  2",
         "*** Roster duplication issue, contact Tech Support"},
        {"UPDATE Rosters SET Overall = 99 WHERE Overall = 1", "Roster Table Check:  0", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Change);
        // The report sees the uncommitted change because it runs on the same connection, and the
        // rollback gives the next case an undamaged league.
        ASSERT_TRUE(Shared().Begin());
        ASSERT_TRUE(Shared().Execute(QString::fromLatin1(c.Change))) << Shared().ErrorMessage().toStdString();
        const QString report = Report();
        ASSERT_TRUE(Shared().Rollback());
        EXPECT_TRUE(report.contains(QString::fromLatin1(c.Count_Line)));
        if (*c.Warning)
            EXPECT_TRUE(report.contains(QString::fromLatin1(c.Warning)));
        else
            EXPECT_FALSE(report.contains(QStringLiteral("***")));
    }
}

TEST_F(Integrity_Report, AFailedQueryReplacesTheWholeReport)
{
    ASSERT_TRUE(Shared().Execute(QStringLiteral("DROP TABLE bstats2019")));
    // One failing season query drops the counts of the other seasons and the players too.
    EXPECT_EQ(Report(), QStringLiteral("Error in Query, could not perform one of the checks."));
}

} // namespace
