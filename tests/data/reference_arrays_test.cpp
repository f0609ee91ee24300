/*
 * Compares the application's fixed text and number arrays with their expected content, then checks
 * how array setup behaves when one step throws. Most tests read the arrays that start-up filled.
 * The last one clears two of them and runs a doctored step list, so what was refilled shows how
 * far the run came.
 */
#include "reference_tables_fixture.h"

#include "app/global_module.h"
#include "data/setup_tables.h"

#include <algorithm>

namespace {

using namespace Global_Module;

// Turns a vector into a string list so that one comparison covers the whole array and a failure
// prints both sides.
QStringList List(const std::vector<QString> &v)
{
    return QStringList(v.begin(), v.end());
}

TEST_F(ReferenceTablesTest, ReferenceArraysHoldTheirVocabulary)
{
    struct Case {
        const char *array;
        // Refers to the live global array rather than holding a copy of it.
        const std::vector<QString> &values;
        QStringList expected; // leading elements; the rest of the array must be empty
        size_t size;
    };
    const Case cases[] = {
        {"Position_Short", Position_Short, {"", "PG", "SG", "SF", "PF", "CT"}, 6},
        {"Position_Stamp", Position_Stamp, {"PG", "SG", "SF", "PF", "CT"}, 5},
        {"Position_Scope",
         Position_Scope,
         {"PG", "G", "SG", "SF", "F", "PF", "CT", "All", "All Players"},
         10},
        {"Position_Titles",
         Position_Titles,
         {"", "Point Guard", "Guard", "Shooting Guard", "Small Forward", "Forward", "Power Forward", "Center",
          "Guard/Forward", "Forward/Center", "Utility", "Bench", "Reserve"},
         13},
        {"Draft_Header",
         Draft_Header,
         {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"},
         6},
        {"Draft_Needs_Title",
         Draft_Needs_Title,
         {"", "PG", "G", "SG", "SF", "F", "PF", "CT", "G/F", "F/C", "UT", "BN", "RS"},
         18},
        {"Status", Status, {"", "SUS", "INACT", "IA-82", "DEV", "COL", "OUT", "RET"}, 8},
        {"Defaults_Phase", Defaults_Phase, {"", "Active", "Bench", "Reserve"}, 4},
        {"Defaults_Roster_Flags", Setup_Module::Defaults_Roster_Flags, {"", "Target", "Shop", "Extend"}, 4},
        {"MetaData_Grids",
         MetaData_Grids,
         {"", "Editor_Stats", "Editor_Players", "Draft_Stats", "Draft_All", "Draft_Value"},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.array);
        // The size is checked first and on its own, because the padding below would otherwise blur
        // a wrong length with wrong content.
        ASSERT_EQ(c.values.size(), c.size);
        // Pads the expected list with null strings, which compare equal to empty ones.
        // Draft_Needs_Title lists 13 values for a size of 18, so five are added.
        QStringList expected = c.expected;
        while (size_t(expected.size()) < c.size)
            expected << QString();
        EXPECT_EQ(List(c.values), expected);
    }
}

TEST_F(ReferenceTablesTest, PositionCodesAreFoundByTheirIndex)
{
    // A code that is missing would give the array's size, 6, and not a negative number. The empty
    // code matches the blank entry at index 0.
    const auto index_of = [](const QString &code) {
        return std::find(Position_Short.begin(), Position_Short.end(), code) - Position_Short.begin();
    };
    EXPECT_EQ(index_of(QStringLiteral("PG")), 1);
    EXPECT_EQ(index_of(QStringLiteral("CT")), 5);
    EXPECT_EQ(index_of(QString()), 0);
}

TEST_F(ReferenceTablesTest, DefaultContractsAndPhasesOfANewLeague)
{
    const QStringList letters = {"A", "B", "C", "D", "E", "F", "N", "O", "M", "T", "R", "U"};
    const QStringList notes = {"Year 1",          "Year 2",      "Year 3",      "1Y Contract",
                               "2Y Contract",     "3Y Contract", "No Contract", "Option Year",
                               "10-Day Contract", "Topper",      "Reserve",     "Extra"};
    // Twelve entries follow a blank one at index 0. The sizes are asserted before that entry is
    // read, and mid(1) then skips it in the comparison.
    ASSERT_EQ(Contract_Defaults.size(), 13u);
    ASSERT_EQ(Contract_Notes.size(), 13u);
    EXPECT_TRUE(Contract_Defaults[0].isEmpty());
    EXPECT_TRUE(Contract_Notes[0].isEmpty());
    EXPECT_EQ(List(Contract_Defaults).mid(1), letters);
    EXPECT_EQ(List(Contract_Notes).mid(1), notes);

    EXPECT_EQ(Defaults_Status, (std::vector<int64_t>{0, 2, 5, 7}));
    EXPECT_EQ(Defaults_Salary, (std::vector<double>{0.0, -1.0, -1.0, -1.0}));
    EXPECT_EQ(Defaults_Contract, (std::vector<int64_t>{0, 1, 1, 1}));
}

TEST_F(ReferenceTablesTest, FailedArrayKeepsTheEarlierArraysAndTheLaterStartUpContent)
{
    // One array built before the failing step and one that must not be rebuilt after it are
    // cleared, so their sizes afterwards tell whether their steps ran.
    Position_Short.clear();
    Status.clear();
    std::vector<Setup_Module::Table_Step> steps = Setup_Module::Array_Steps();
    // The replacement below goes by position, so this stops the test if another array has moved
    // into second place.
    ASSERT_EQ(steps[1].Name, QStringLiteral("Position_Stamp"));
    steps[1].Build = [] { throw std::bad_alloc(); };
    Setup_Module::Run_Table_Steps(steps, QStringLiteral("Setup_Module.Setup_Arrays"));
    EXPECT_EQ(Position_Short.size(), 6u);
    // Still empty, so no step after the failing one refilled it, and the single message shows that
    // the failure was reported once for the whole run.
    EXPECT_TRUE(Status.empty());
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Setup_Arrays")});
}

} // namespace
