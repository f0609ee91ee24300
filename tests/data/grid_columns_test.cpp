/*
 * Pins the reference tables that the player and statistics grids are drawn from, and the font
 * metrics of the draft needs grid. The fixture tests read arrays in Global_Module directly, so a
 * change to one entry there shows up here as a changed width, heading or sort column. Headings and
 * sort columns are sampled, while the default widths are compared whole.
 */
#include "reference_tables_fixture.h"

#include "app/global_module.h"
#include "data/setup_tables.h"

namespace {

using namespace Global_Module;

TEST_F(ReferenceTablesTest, GridTablesHaveTheirBounds)
{
    EXPECT_EQ(PlayerGridHeaders.size(), 14u);
    EXPECT_EQ(PlayerSortCol.size(), 14u);
    EXPECT_EQ(StatGridHeaders.size(), 39u);
    EXPECT_EQ(StatSortCol.size(), 39u);
    // One entry more than the 39 columns, because entry 0 is a blank filler. Column i therefore
    // finds its chart field at i + 1, just as StatGridColumns is keyed from 1 to 39.
    EXPECT_EQ(StatChartFields.size(), 40u);
    EXPECT_EQ(StatGridColumns.Count(), 39);
    for (int64_t key = 1; key <= 39; ++key)
        EXPECT_TRUE(StatGridColumns.Has_Key(key)) << key;
    EXPECT_FALSE(StatGridColumns.Has_Key(0));
    EXPECT_TRUE(StatChartFields[0].isEmpty());
}

TEST_F(ReferenceTablesTest, DefaultWidthsSeedTheLeagueColumnWidthRows)
{
    const std::vector<int64_t> stats = {1,  130, 45, 70, 40, 55, 45, 0,  45, 50, 45, 0,  55,
                                        55, 45,  0,  45, 45, 0,  45, 45, 0,  45, 45, 45, 45,
                                        45, 45,  45, 0,  45, 0,  45, 0,  45, 0,  45, 0,  0};
    // The pieces add up to 5 + 13 + 4 + 21 + 2 = 45 widths, for columns 0 to 44. The statistics
    // list above stops at column 38.
    std::vector<int64_t> player = {1, 130, 45, 70, 40};
    player.insert(player.end(), 13, 55); // 5 to 17
    player.insert(player.end(), {57, 35, 35, 80});
    player.insert(player.end(), 21, 0); // 22 to 42
    player.insert(player.end(), {58, 58});
    EXPECT_EQ(EditorColDefaults_Stats, stats);
    EXPECT_EQ(EditorColDefaults_Player, player);
}

TEST_F(ReferenceTablesTest, ColumnHeadingsSortColumnsAndCharts)
{
    struct Case {
        int column;
        const char *heading, *sort, *field, *title;
    };
    const Case statCases[] = {
        {0, "", "", "Value", "Player Value"},
        {2, "nba", "NBA2021", "Value", "Player Value"},
        {5, "status", "status", "Value", "Player Value"},
        {6, "gp", "GP", "GP", "Games Played"},
        {9, "fpts", "POINTS", "POINTS", "Fantasy Points"},
        {10, "adp", "VBD", "VBD", "VBD Points"},
        {12, "val$", "VALUE", "VALUE", "Value"},
        {22, "3p%", "TPP", "TPP", "3 Point Percentage"},
        {32, "spg", "SPG", "SPG", "Steals per game"},
        {38, "fpg", "FPG", "FPG", "Fouls per Game"},
    };
    // Column 6, for example, has heading "gp" at index 6, but chart field "GP" at index 7 and
    // title "Games Played" under key 7.
    for (const Case &c : statCases) {
        SCOPED_TRACE(c.column);
        const size_t i = size_t(c.column);
        EXPECT_EQ(StatGridHeaders[i], QString::fromLatin1(c.heading));
        EXPECT_EQ(StatSortCol[i], QString::fromLatin1(c.sort));
        EXPECT_EQ(StatChartFields[i + 1], QString::fromLatin1(c.field));
        EXPECT_EQ(StatGridColumns.At(c.column + 1), QString::fromLatin1(c.title));
    }
    // The player cases have no chart field or title, so these stay null and the loop must not read
    // them.
    const Case playerCases[] = {
        {0, "", "", nullptr, nullptr},           {1, "player", "playername", nullptr, nullptr},
        {2, "nba", "NBA2021", nullptr, nullptr}, {6, "xpos1", "XPOS1", nullptr, nullptr},
        {12, "15r", "R12", nullptr, nullptr},    {13, "lp", "LP", nullptr, nullptr},
    };
    for (const Case &c : playerCases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(PlayerGridHeaders[size_t(c.column)], QString::fromLatin1(c.heading));
        EXPECT_EQ(PlayerSortCol[size_t(c.column)], QString::fromLatin1(c.sort));
    }
}

TEST(DraftNeedsGrid, FontFollowsTheDraftGridFontSize)
{
    // In these cases the text size is 7 plus the step and the row is 4 higher than the text: step
    // 4 gives 11 and 15.
    const struct {
        int64_t step, textSize, rowHeight;
    } cases[] = {{0, 7, 11}, {4, 11, 15}, {8, 15, 19}};
    for (const auto &c : cases) {
        const Setup_Module::Grid_Font_Metrics m = Setup_Module::Draft_Needs_Grid_Metrics(c.step);
        EXPECT_EQ(m.Font_Name, QStringLiteral("System"));
        EXPECT_EQ(m.Text_Size, c.textSize) << c.step;
        EXPECT_EQ(m.Row_Height, c.rowHeight) << c.step;
    }
}

} // namespace
