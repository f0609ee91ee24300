/*
 * Checks the lookup dictionaries that the program builds at start: their sizes, sample entries,
 * and what a reader gets for a key that is not there. Value returns the caller's own default for a
 * missing key, At throws, and a dictionary that was never built throws even from Value. The last
 * tests follow the building itself, where Run_Table_Steps runs named steps in order, stops at the
 * first one that fails and reports one message under the caller's title.
 */
#include "reference_tables_fixture.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/setup_tables.h"

namespace {

using namespace Global_Module;

// The counts catch an entry added or lost that the samples in the tests below would miss.
TEST_F(ReferenceTablesTest, DictionariesHaveTheirFullEntryCounts)
{
    EXPECT_EQ(Key_to_Status.Count(), 20);
    EXPECT_EQ(Key_to_Roster_Flag.Count(), 5);
    EXPECT_EQ(Key_to_Flag.Count(), 12);
    EXPECT_EQ(Status_to_Flag.Count(), 8);
    EXPECT_EQ(PlayerStatusDict.Count(), 8);
    EXPECT_EQ(Position_Order.Count(), 5);
    EXPECT_EQ(Position_Mark.Count(), 5);
    EXPECT_EQ(Draft_Display_Mode.Count(), 9);
    EXPECT_EQ(Position_Flag_Order.Count(), 9);
    EXPECT_EQ(Screen_To_Icon.Count(), 13);
    EXPECT_EQ(Variables_Module::PicksGridColors.Count(), 11);
}

// A key code is matched exactly, so a letter that works in both cases needs two entries, as 'K'
// and 'k' have. Most fallbacks differ from the expected value, so that a missing entry shows up:
// 'U' must give 0 although the fallback is 9. Where the two are equal, as for screen 10, the row
// shows only what the reader ends up with.
TEST_F(ReferenceTablesTest, KeyCodeDictionariesGiveTheirValuesOrTheReadersDefault)
{
    struct Case {
        const char *dictionary;
        // Held by reference, so the rows read the live global dictionaries and copy none of them.
        const Lookup_Dictionary<int64_t, int64_t> &table;
        int64_t key;
        int64_t fallback;
        int64_t expected;
    };
    const Case cases[] = {
        {"Key_to_Status", Key_to_Status, 'K', 0, 1},
        {"Key_to_Status", Key_to_Status, 'k', 0, 1},
        {"Key_to_Status", Key_to_Status, 'B', 0, 2},
        {"Key_to_Status", Key_to_Status, 'b', 0, 2},
        {"Key_to_Status", Key_to_Status, 'D', 0, 2},
        {"Key_to_Status", Key_to_Status, 'd', 0, 2},
        {"Key_to_Status", Key_to_Status, 'U', 9, 0},
        {"Key_to_Status", Key_to_Status, 'u', 9, 0},
        {"Key_to_Status", Key_to_Status, 'p', 0, 6},
        {"Key_to_Status", Key_to_Status, 'f', 0, 7},
        {"Key_to_Status", Key_to_Status, 'A', 0, 8},
        {"Key_to_Status", Key_to_Status, 'X', 0, 0},
        {"Key_to_Roster_Flag", Key_to_Roster_Flag, 'c', 9, 0},
        {"Key_to_Roster_Flag", Key_to_Roster_Flag, '3', 0, 3},
        {"Key_to_Roster_Flag", Key_to_Roster_Flag, 'C', 9, 9}, // only the lower-case letter
        {"Key_to_Flag", Key_to_Flag, '0', 999, 10},
        {"Key_to_Flag", Key_to_Flag, '1', 999, 1},
        {"Key_to_Flag", Key_to_Flag, '9', 999, 9},
        {"Key_to_Flag", Key_to_Flag, 127, 999, 0},
        {"Key_to_Flag", Key_to_Flag, 8, 999, 0},
        {"Key_to_Flag", Key_to_Flag, '-', 999, 999},
        {"Screen_To_Icon", Screen_To_Icon, 0, 2, 2},
        {"Screen_To_Icon", Screen_To_Icon, 2, 2, 0},
        {"Screen_To_Icon", Screen_To_Icon, 11, 2, 11},
        {"Screen_To_Icon", Screen_To_Icon, 13, 2, 14},
        {"Screen_To_Icon", Screen_To_Icon, 10, 2, 2},
        {"Screen_To_Icon", Screen_To_Icon, 14, 2, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.table.Value(c.key, c.fallback), c.expected) << c.dictionary << " key " << c.key;
}

// Text keys ignore case but are otherwise matched in full: "ia-82" finds the entry of "IA-82",
// while "IA82" does not. "UT" appears with several fallbacks because it has no entry in
// Position_Order or Position_Mark, so each reader gets its own default back: 2, 3 or 6.
TEST_F(ReferenceTablesTest, TextDictionariesMatchRegardlessOfCase)
{
    struct Case {
        const char *dictionary;
        const Lookup_Dictionary<QString, int64_t> &table;
        const char *key;
        int64_t fallback;
        int64_t expected;
    };
    const Case cases[] = {
        {"PlayerStatusDict", PlayerStatusDict, "", 9, 0},
        {"PlayerStatusDict", PlayerStatusDict, "IA-82", 0, 3},
        {"PlayerStatusDict", PlayerStatusDict, "ia-82", 0, 3},
        {"PlayerStatusDict", PlayerStatusDict, "ret", 0, 7},
        {"PlayerStatusDict", PlayerStatusDict, "IA82", 0, 0},
        {"Position_Order", Position_Order, "PG", 2, 0},
        {"Position_Order", Position_Order, "CT", 2, 4},
        {"Position_Order", Position_Order, "UT", 2, 2},
        {"Position_Mark", Position_Mark, "CT", 3, 5},
        {"Position_Mark", Position_Mark, "sg", 3, 2},
        {"Position_Mark", Position_Mark, "UT", 3, 3},
        {"Position_Mark", Position_Mark, "UT", 6, 6},
        {"Draft_Display_Mode", Draft_Display_Mode, "trueValue", 1, 1},
        {"Draft_Display_Mode", Draft_Display_Mode, "rankMode", 1, 7},
        {"Draft_Display_Mode", Draft_Display_Mode, "depth", 1, 8},
        {"Draft_Display_Mode", Draft_Display_Mode, "RAW", 1, 9},
        {"Draft_Display_Mode", Draft_Display_Mode, "other", 1, 1},
        {"Position_Flag_Order", Position_Flag_Order, "ALL", 11, 8},
        {"Position_Flag_Order", Position_Flag_Order, "All Players", 11, 0},
        {"Position_Flag_Order", Position_Flag_Order, "F", 11, 5},
        {"Position_Flag_Order", Position_Flag_Order, "All  Players", 11, 11}, // blanks count
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.table.Value(QString::fromLatin1(c.key), c.fallback), c.expected)
            << c.dictionary << " \"" << c.key << '"';
}

TEST_F(ReferenceTablesTest, StatusMarkersAndPicksColours)
{
    // Most statuses show no marker. The fallback is an empty text too, so these rows hold whether
    // a status has an entry with no text or no entry at all, as with -1.
    const struct {
        int64_t status;
        const char *marker;
    } markers[] = {{0, ""}, {1, "L"}, {2, "K"}, {3, "K"}, {4, "M"},
                   {5, ""}, {6, ""},  {7, ""},  {8, ""},  {-1, ""}};
    for (const auto &m : markers)
        EXPECT_EQ(Status_to_Flag.Value(m.status, QString()), QString::fromLatin1(m.marker)) << m.status;

    // Key = 10 x highlight choice + lead position digit.
    const struct {
        // Choice 4 with lead 4 reads key 44 and gives the same colour as key 4, while choice 4
        // with lead 2 reads key 42 and gives 0. So a highlight choice colours its own position and
        // leaves others at 0.
        int64_t choice, lead;
        uint32_t colour;
    } picks[] = {{0, 4, 0xECC89C}, {4, 4, 0xECC89C}, {4, 2, 0}, {0, 0, 0xC0C0C0},
                 {0, 1, 0xFCFCCC}, {5, 5, 0xD2F0FF}, {1, 5, 0}};
    for (const auto &p : picks)
        EXPECT_EQ(Variables_Module::PicksGridColors.Value(10 * p.choice + p.lead, Colour()).rgb, p.colour)
            << "choice " << p.choice << " lead " << p.lead;
}

TEST_F(ReferenceTablesTest, FailedDictionaryLeavesTheEarlierOnesAndNoLaterOne)
{
    // Assigning {} returns each dictionary to the absent state. Without this, Exists would report
    // what an earlier build left behind instead of what this run built.
    Key_to_Status = {};
    Key_to_Roster_Flag = {};
    Key_to_Flag = {};
    Status_to_Flag = {};
    PlayerStatusDict = {};
    NBA_Index = {};
    Variables_Module::PicksGridColors = {};
    std::vector<Setup_Module::Table_Step> steps = Setup_Module::Dictionary_Steps();
    // The step is replaced by its index, so its name is checked first; a changed order of steps
    // would otherwise break a different dictionary than the checks below expect.
    ASSERT_EQ(steps[3].Name, QStringLiteral("Status_to_Flag"));
    steps[3].Build = [] { throw std::runtime_error("broken"); };

    EXPECT_FALSE(Setup_Module::Run_Table_Steps(steps, QStringLiteral("Setup_Module.Setup_Dictionaries")));

    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Setup_Dictionaries")});
    EXPECT_TRUE(Key_to_Status.Exists());
    EXPECT_TRUE(Key_to_Roster_Flag.Exists());
    EXPECT_TRUE(Key_to_Flag.Exists());
    EXPECT_FALSE(Status_to_Flag.Exists());
    EXPECT_FALSE(PlayerStatusDict.Exists());
    EXPECT_FALSE(Variables_Module::PicksGridColors.Exists());
    EXPECT_FALSE(NBA_Index.Exists());
    // A reader of an absent dictionary fails, for its own handler to report.
    EXPECT_THROW(NBA_Index.Value(QStringLiteral("ATL"), 31), Absent_Dictionary);
}

// Keys are compared without case, so "All" and "ALL" would be one key with two values, 8 and 0. Of
// throws instead of picking one.
TEST(LookupDictionary, KeysThatDifferOnlyInCaseAreRefused)
{
    using Names = Lookup_Dictionary<QString, int64_t>;
    EXPECT_THROW(Names::Of({{QStringLiteral("All"), 8}, {QStringLiteral("ALL"), 0}}), std::logic_error);
    // Built from no entries, this dictionary exists, unlike a default-constructed one: Value gives
    // the fallback 4 and does not throw Absent_Dictionary.
    const Names empty = Names::Of({});
    EXPECT_TRUE(empty.Exists());
    EXPECT_EQ(empty.Value(QStringLiteral("x"), 4), 4);
    EXPECT_THROW(empty.At(QStringLiteral("x")), std::out_of_range);
}

TEST(RunTableSteps, StopsAtTheFirstFailureAndReportsOnce)
{
    // This test has no fixture to empty the shared recorder, so it clears it before use and again
    // at the end.
    Test_Support::Messages().Clear();
    std::vector<int> ran;
    std::vector<Setup_Module::Table_Step> steps;
    // Each step copies its own i but refers to the one shared list, which therefore has to outlive
    // the steps.
    for (int i = 0; i < 5; ++i)
        steps.push_back({QString::number(i), [&ran, i] {
                             // An int is not a std::exception, so a handler for that type alone
                             // would let this failure escape from Run_Table_Steps.
                             if (i == 2)
                                 throw 1; // any kind of failure
                             ran.push_back(i);
                         }});
    EXPECT_FALSE(Setup_Module::Run_Table_Steps(steps, QStringLiteral("Setup_Module.Setup_Flags")));
    // Step 2 throws before it records itself, and steps 3 and 4 must not run.
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    EXPECT_EQ(Test_Support::Messages().Texts,
              QStringList{QStringLiteral("Error in Setup_Module.Setup_Flags")});
    Test_Support::Messages().Clear();
}

} // namespace
