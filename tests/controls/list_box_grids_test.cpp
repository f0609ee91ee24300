/*
 * Builds each grid class with its default constructor and reads its public fields straight away,
 * before the grid is shown, filled or sent an event. The expected values are written out as
 * literals, so a default changed in a shared base class fails here when it reaches one of these
 * grids.
 */
#include "controls/list_box_budget.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "controls/list_box_trade.h"
#include "controls/list_box_trans_editor.h"

#include <gtest/gtest.h>

namespace {

// The starting values the screens rely on before their open handlers run,
// where classes differ from one another.
TEST(GridClasses, StartingValuesThatDifferBetweenClasses)
{
    ListBoxDraftCheat cheat;
    EXPECT_EQ(cheat.MyCol, 5);
    EXPECT_EQ(cheat.MyDragCol, -1) << "the cheat sheet starts all four drag cells at -1";
    EXPECT_FALSE(cheat.wasDrafted);

    ListBoxPicks picks;
    EXPECT_EQ(picks.MyCol, 4);
    EXPECT_EQ(picks.MyDragCol, 0) << "the pick board starts its drag column at 0";
    // The row starts at -1 although the column starts at 0, so the two drag cells cannot be tested
    // for "unset" in the same way.
    EXPECT_EQ(picks.MyDragRow, -1);
    EXPECT_TRUE(picks.isInitializing);
    EXPECT_EQ(picks.intValueColWidth, 0);

    ListBoxDraftValue board;
    EXPECT_EQ(board.InactiveColor, Colour(0x808080));
    EXPECT_TRUE(board.ValidEditChars.isEmpty());

    ListBoxPlus plus;
    EXPECT_EQ(plus.AltColor, Colour(0xECF2F8));
    EXPECT_EQ(plus.InactiveColor, Colour(0x727272));
    EXPECT_EQ(plus.MidPoint, -1);
    EXPECT_EQ(plus.ValidFloatChars, QStringLiteral("0123456789."));

    ListBoxEditor editor;
    ListBoxTransEditor trans;
    // Both editors are read through their common base, so one list of checks covers the two. The
    // casts are needed because a braced list in a range for must have a single element type.
    for (const ListBoxPlayerEditing *g : {static_cast<const ListBoxPlayerEditing *>(&editor),
                                          static_cast<const ListBoxPlayerEditing *>(&trans)}) {
        EXPECT_EQ(g->AltColor, Colour(0xEDF3FE));
        EXPECT_EQ(g->InactiveColor, Colour(0x747474));
        EXPECT_EQ(g->RowHighlightColor, Colour(0xFFFFCC));
        EXPECT_EQ(g->SortColPlayer, 2);
        EXPECT_EQ(g->SortDirection, 1);
        EXPECT_EQ(g->xColumn, 1);
        EXPECT_TRUE(g->ValidIntegerChars.isEmpty());
    }
    // Read from the editor itself, outside the loop over the base pointers.
    EXPECT_EQ(editor.SortColStat, 2);

    ListBoxRoster roster;
    EXPECT_EQ(roster.MyCol, 4);
    EXPECT_EQ(roster.MyMouseRow, -1);
    // 201 entries make 0 to 200 the valid indices.
    EXPECT_EQ(roster.PosHighlight.size(), 201u);

    ListBoxBudget budget;
    EXPECT_EQ(budget.MyRow, 1);
    EXPECT_EQ(budget.MyCol, 0);
    EXPECT_EQ(budget.InactiveColor, Colour(0x747474));
    ListBoxTrade trade;
    EXPECT_TRUE(trade.isInitializing);
}

} // namespace
