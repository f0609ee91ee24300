/*
 * Checks the text report on a loaded league's database and the count of roster rows with an
 * impossible slot. The fixture opens one league, and the test then damages its tables step by step
 * through the shared connection. The damage accumulates, so every expected text depends on the
 * statements run before it and the steps cannot be reordered.
 */
#include "app/variables_module.h"
#include "data/database_integrity.h"
#include "league_test_support.h"

#include <gtest/gtest.h>

namespace {

class DatabaseIntegrityTest : public League_Test::League_Fixture {
protected:
    void SetUp() override
    {
        League_Fixture::SetUp();
        Open(QStringLiteral("Checked"));
    }
    void Exec(const QString &sql) { ASSERT_TRUE(Shared().Execute(sql)) << sql.toStdString(); }
};

TEST_F(DatabaseIntegrityTest, CountsAndWarningsOfTheLoadedLeague)
{
    // Six players, each with statistics of the current season only.
    const QString counts =
        QStringLiteral("Players:  6\n-----------------------\n2017:  0\n2018:  0\n2019:  0\n"
                       "2020:  0\n2021:  6\n=======================\n\r");
    EXPECT_EQ(Setup_Module::Database_Integrity_Report(),
              counts + QStringLiteral("Settings Table Check:  1\n\rRoster Table Check:  1\n\r\n\r\n"));

    // A pick storing a slot no roster has (a huge one, a negative one, one past
    // the team's last slot) is reported; waiting players are not.
    Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 1, Slot = 100 WHERE Overall = 2"));
    // Slot 100 marks a waiting player, so it is not counted although it lies past every team's
    // last slot.
    EXPECT_EQ(Setup_Module::Roster_Slots_Out_Of_Range(Shared()), 0);
    for (const char *slot : {"30000000000", "-4", "22"}) {
        SCOPED_TRACE(slot);
        // Each pass overwrites the same row, so the count stays 1. The last value, 22, remains and
        // keeps the slot warning in the next report.
        Exec(QStringLiteral("UPDATE Rosters SET Player_Index = 3, Slot = %1 WHERE Overall = 3")
                 .arg(QLatin1String(slot)));
        EXPECT_EQ(Setup_Module::Roster_Slots_Out_Of_Range(Shared()), 1);
        EXPECT_TRUE(Setup_Module::Database_Integrity_Report().endsWith(
            QStringLiteral("\n\r\n\r\n\n*** Roster slot issue, contact Tech Support")));
    }

    Exec(QStringLiteral("INSERT INTO Settings (MyRowID) VALUES (2)"));
    // Two rows now share Overall 1, which raises the roster check from 1 to 2.
    Exec(QStringLiteral("UPDATE Rosters SET Overall = 1 WHERE Overall = 4"));
    EXPECT_EQ(Setup_Module::Database_Integrity_Report(),
              counts + QStringLiteral("Settings Table Check:  2\n\rRoster Table Check:  2\n\r\n\r"
                                      "*** Settings Table issue, contact Tech Support\n"
                                      "*** Roster duplication issue, contact Tech Support\n"
                                      "*** Roster slot issue, contact Tech Support"));

    Exec(QStringLiteral("DROP TABLE bstats2018"));
    // One missing season table replaces the whole report, counts and warnings included.
    EXPECT_EQ(Setup_Module::Database_Integrity_Report(),
              QStringLiteral("Error in Query, could not perform one of the checks."));
}

} // namespace
