/*
 * Checks the main window's control records from batch 5 on in two ways. One test reads the records
 * as plain data and compares them, row by row, with a table kept apart from them. The others build
 * real widgets from the whole record list through a Control_Set on a bare window, then ask those
 * widgets for their place, state and visibility. The fixture builds afresh for each test, and the
 * handlers it supplies write to a shared Log, so a test can tell which ones have run since
 * creation. Rows and records are matched by position, so Cases must stay in creation order.
 */
#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_trans_editor.h"
#include "controls/tb_canvas.h"
#include "layout/control_set.h"
#include "layout/layout_controls.h"
#include "layout/layout_kinds.h"
#include "layout/layout_settings.h"
#include "support/test_support.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using Layout::Kind;
using Layout::No_Index;
using Layout::Record;

// Found by the test framework beside QRect, in the global namespace.
static void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.left() << ", " << r.top() << ", " << r.width() << " x " << r.height();
}

namespace {

// One control of batches 5 to 14 as the screens' tables give it, written out
// apart from the records so that a record that strays from its table shows.
struct Control_Case {
    // Rows run in ascending batch order: 30 for each of batches 5 to 13 and 7 for batch 14, which
    // makes 9 * 30 + 7 = 277. The two records of batch 14 that have no row are the status bar and
    // the main toolbar, which the table test filters out by kind and by name.
    int Batch;
    // Members of a control array share one name and differ only in Index, so a name by itself does
    // not identify a row: Setup_Rect stands here nine times, with indexes 0 to 8.
    const char *Name;
    // No_Index marks a control that is not a member of an array. Indexes need be neither dense nor
    // in order: OptValueMethod is created as 8, 7, 6, 5, 1, 0 and has no members 2 to 4.
    int Index;
    // Compared exactly, so a row must name the specific list kind: Listbox, ListBoxPlus and
    // ListBoxHeader count as different kinds even where the grids look alike.
    Kind Type;
    // Names the direct container, which may itself lie inside further ones: optKeeper is in
    // grpRectKeepers, which is in ReportBackCanvas1, which is in ReportOptions. The records write
    // an array member with a dollar sign instead of brackets, and the table test brings both
    // spellings together before comparing.
    const char *Parent; // an array member as "Setup_Rect[2]"
    // A control takes the page of the closest page panel above it, however many boxes lie between.
    // txtPosition is in Setup_Rect[2], on page 2 of SetupPagePanel, so it has 2 here, while
    // SetupPagePanel itself has 4, its page in Program_Panel. The records count from 1 and hold 3
    // and 5 for these two.
    int Page;           // of the nearest enclosing page panel, from 0
    // Given as left, top, width and height, and measured from the window, not from the container.
    // optKeeper[1] at 46, 166 inside grpRectKeepers at 30, 135 therefore stands 16 to the right of
    // and 31 below the corner of its box.
    QRect Place;        // window coordinates at the designed size
    // Compared as text, so the order of the letters counts as well as which ones are there. The
    // rows keep to the order L, T, R, B and leave out the sides that do not apply, as in "TR" or
    // "LTB".
    const char *Anchors;
    // Must match to the character, including runs of spaces such as the three that open "   (no
    // decimals)". A control without a caption needs an empty string in its record, because the
    // string comparison treats a null pointer and "" as different.
    const char *Caption;
    // The control's own flag, not whether it can be seen on screen: a control with true here stays
    // out of sight while its page is not the current one. A hidden box and its contents each carry
    // their own false, as grpRectAuctionOptions and chkScarcity do.
    bool Visible;
    // False in four rows: btnEditCategories, optInflationMethod 1 and 2, and OptValueMethod 8. A
    // disabled button ignores click(), so these are no use for a test that clicks.
    bool Enabled;
};

// clang-format off
const Control_Case Cases[] = {
    {5, "DraftSplitter", 4, Kind::WindowSplitter, "BackCanvasDraft", 3, {807, 56, 8, 505}, "LTB", "", true, true},
    {5, "DraftSplitter", 3, Kind::WindowSplitter, "BackCanvasDraft", 3, {649, 56, 8, 158}, "T", "", true, true},
    {5, "DraftSplitter", 2, Kind::WindowSplitter, "BackCanvasDraft", 3, {453, 56, 8, 158}, "T", "", true, true},
    {5, "DraftSplitter", 1, Kind::WindowSplitter, "BackCanvasDraft", 3, {220, 56, 8, 158}, "T", "", true, true},
    {5, "DraftSplitter", 0, Kind::WindowSplitter, "BackCanvasDraft", 3, {10, 213, 797, 6}, "L", "", true, true},
    {5, "DraftPagePanel", No_Index, Kind::PagePanel, "BackCanvasDraft", 3, {10, 262, 794, 289}, "LTB", "", true, true},
    {5, "Draft_Value_Grid", No_Index, Kind::ListBoxDraftValue, "DraftPagePanel", 1, {10, 262, 794, 289}, "LTRB", "", true, true},
    {5, "Draft_Cheat_Grid", No_Index, Kind::ListBoxDraftCheat, "DraftPagePanel", 0, {10, 262, 794, 289}, "LTRB", "", true, true},
    {5, "BackCanvasSetup", No_Index, Kind::Canvas, "Program_Panel", 4, {0, 54, 940, 513}, "LTRB", "", true, true},
    {5, "Setup_Toolbar", No_Index, Kind::TBCanvas, "BackCanvasSetup", 4, {39, 88, 122, 424}, "LT", "", true, true},
    {5, "SetupPagePanel", No_Index, Kind::PagePanel, "BackCanvasSetup", 4, {160, 88, 665, 424}, "LT", "", true, true},
    {5, "Setup_Rect", 1, Kind::Rectangle, "SetupPagePanel", 1, {160, 88, 665, 424}, "LT", "", true, true},
    {5, "NBA_Pool_Grid", No_Index, Kind::Listbox, "Setup_Rect[1]", 1, {181, 108, 437, 317}, "LT", "", true, true},
    {5, "Select_Pool_Btn", 0, Kind::PushButton, "Setup_Rect[1]", 1, {239, 451, 96, 22}, "LT", "Eastern", true, true},
    {5, "Select_Pool_Btn", 1, Kind::PushButton, "Setup_Rect[1]", 1, {357, 451, 96, 22}, "LT", "Western", true, true},
    {5, "Select_Pool_Btn", 2, Kind::PushButton, "Setup_Rect[1]", 1, {475, 451, 96, 22}, "LT", "All NBA", true, true},
    {5, "Setup_Rect", 2, Kind::Rectangle, "SetupPagePanel", 2, {160, 88, 665, 424}, "LT", "", true, true},
    {5, "Positions_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[2]", 2, {181, 108, 222, 293}, "LT", "", true, true},
    {5, "btnPositionAdd", No_Index, Kind::PushButton, "Setup_Rect[2]", 2, {410, 133, 91, 26}, "LT", "Add (1)", true, true},
    {5, "btnPositionRemove", No_Index, Kind::PushButton, "Setup_Rect[2]", 2, {410, 161, 91, 26}, "LT", "Remove (1)", true, true},
    {5, "chkBudgetBench", No_Index, Kind::CheckBox, "Setup_Rect[2]", 2, {181, 434, 326, 20}, "LT", "Bench Player Salaries count against Team Budget", true, true},
    {5, "chkBudgetReserves", No_Index, Kind::CheckBox, "Setup_Rect[2]", 2, {181, 454, 326, 20}, "LT", "Reserve Players Salaries count against Team Budget", true, true},
    {5, "txtPosition", No_Index, Kind::TextField, "Setup_Rect[2]", 2, {424, 115, 56, 14}, "LTR", "PG", true, true},
    {5, "grpRectPositionEligibility", No_Index, Kind::RoundRectangle, "Setup_Rect[2]", 2, {513, 124, 288, 277}, "LT", "", true, true},
    {5, "chkPositionOptions", 0, Kind::CheckBox, "grpRectPositionEligibility", 2, {529, 182, 244, 20}, "LT", "Use IPOS in Position Eligibility", true, true},
    {5, "chkPositionOptions", 1, Kind::CheckBox, "grpRectPositionEligibility", 2, {529, 202, 244, 20}, "LT", "Use XPOS1 in Position Eligibility", true, true},
    {5, "chkPositionOptions", 2, Kind::CheckBox, "grpRectPositionEligibility", 2, {529, 222, 244, 20}, "LT", "Use XPOS2 in Position Eligibility", true, true},
    {5, "btnRequalify", No_Index, Kind::PushButton, "grpRectPositionEligibility", 2, {691, 144, 90, 26}, "LT", "Re-Qualify", true, true},
    {5, "chkPositionOptions", 3, Kind::CheckBox, "grpRectPositionEligibility", 2, {529, 242, 244, 20}, "LT", "Use XPOS3 in Position Eligibility", true, true},
    {5, "chkPositionOptions", 4, Kind::CheckBox, "grpRectPositionEligibility", 2, {529, 262, 244, 20}, "LT", "Use XPOS4 in Position Eligibility", true, true},
    {6, "grpRectLabel", 8, Kind::Label, "Setup_Rect[2]", 2, {520, 108, 281, 15}, "LT", "Position Eligibility Options", true, true},
    {6, "chkTotalsBench", No_Index, Kind::CheckBox, "Setup_Rect[2]", 2, {513, 434, 264, 20}, "LT", "Bench Player Stats count in League Totals", true, true},
    {6, "chkTotalsReserves", No_Index, Kind::CheckBox, "Setup_Rect[2]", 2, {513, 454, 264, 20}, "LT", "Reserve Player Stats count in League Totals", true, true},
    {6, "Setup_Rect", 3, Kind::Rectangle, "SetupPagePanel", 3, {160, 88, 665, 424}, "LT", "", true, true},
    {6, "Stat_Category_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[3]", 3, {181, 108, 624, 327}, "LT", "", true, true},
    {6, "EquationCategories", No_Index, Kind::Canvas, "Setup_Rect[3]", 3, {181, 450, 559, 40}, "LT", "", true, true},
    {6, "btnEditCategories", No_Index, Kind::PushButton, "Setup_Rect[3]", 3, {744, 458, 61, 24}, "LT", "Edit", true, false},
    {6, "Setup_Rect", 4, Kind::Rectangle, "SetupPagePanel", 4, {160, 88, 665, 424}, "LT", "", true, true},
    {6, "Setup_Rect", 5, Kind::Rectangle, "SetupPagePanel", 5, {160, 88, 665, 424}, "LT", "", true, true},
    {6, "Defaults_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[5]", 5, {188, 289, 341, 103}, "LT", "", true, true},
    {6, "Label2", No_Index, Kind::Label, "Setup_Rect[5]", 5, {195, 272, 334, 18}, "LT", "Salary and Status Defaults   (double-click to edit)", true, true},
    {6, "grpRectDraftType", No_Index, Kind::RoundRectangle, "Setup_Rect[5]", 5, {188, 123, 228, 118}, "LT", "", true, true},
    {6, "optDraftType", 3, Kind::RadioButton, "grpRectDraftType", 5, {204, 190, 176, 18}, "LT", "Third Round Reversal", true, true},
    {6, "optDraftType", 2, Kind::RadioButton, "grpRectDraftType", 5, {204, 171, 176, 18}, "LT", "Straight Draft", true, true},
    {6, "optDraftType", 1, Kind::RadioButton, "grpRectDraftType", 5, {204, 152, 176, 18}, "LT", "Snake Draft", true, true},
    {6, "optDraftType", 0, Kind::RadioButton, "grpRectDraftType", 5, {204, 133, 176, 18}, "LT", "Auction", true, true},
    {6, "optDraftType", 4, Kind::RadioButton, "grpRectDraftType", 5, {204, 209, 176, 18}, "LT", "Fixed Salary", true, true},
    {6, "grpRectLabel", 7, Kind::Label, "Setup_Rect[5]", 5, {195, 108, 115, 15}, "LT", "Draft Type", true, true},
    {6, "Setup_Rect", 6, Kind::Rectangle, "SetupPagePanel", 6, {160, 88, 665, 424}, "LT", "", true, true},
    {6, "chkBidRound", No_Index, Kind::CheckBox, "Setup_Rect[6]", 6, {351, 375, 290, 20}, "LT", "Round Values to Bid Increment", true, true},
    {6, "grpRectCents", No_Index, Kind::RoundRectangle, "Setup_Rect[6]", 6, {475, 278, 157, 95}, "LT", "", true, true},
    {6, "optDisplayCents", 3, Kind::RadioButton, "grpRectCents", 6, {491, 344, 132, 20}, "LT", ".000", true, true},
    {6, "optDisplayCents", 2, Kind::RadioButton, "grpRectCents", 6, {491, 325, 132, 20}, "LT", ".00", true, true},
    {6, "optDisplayCents", 1, Kind::RadioButton, "grpRectCents", 6, {491, 306, 132, 20}, "LT", ".0", true, true},
    {6, "optDisplayCents", 0, Kind::RadioButton, "grpRectCents", 6, {491, 287, 128, 20}, "LT", "   (no decimals)", true, true},
    {6, "grpRectLabel", 0, Kind::Label, "Setup_Rect[6]", 6, {485, 263, 132, 15}, "LT", "Cents Display", true, true},
    {6, "grpRectBidMin", No_Index, Kind::RoundRectangle, "Setup_Rect[6]", 6, {188, 123, 122, 251}, "LT", "", true, true},
    {6, "optBidMinimum", 10, Kind::RadioButton, "grpRectBidMin", 6, {204, 323, 96, 18}, "LT", "5", true, true},
    {6, "optBidMinimum", 9, Kind::RadioButton, "grpRectBidMin", 6, {204, 304, 96, 18}, "LT", "3", true, true},
    {6, "optBidMinimum", 8, Kind::RadioButton, "grpRectBidMin", 6, {204, 285, 96, 18}, "LT", "2", true, true},
    {7, "optBidMinimum", 7, Kind::RadioButton, "grpRectBidMin", 6, {204, 266, 96, 18}, "LT", "1", true, true},
    {7, "optBidMinimum", 6, Kind::RadioButton, "grpRectBidMin", 6, {204, 247, 96, 18}, "LT", "0.50", true, true},
    {7, "optBidMinimum", 5, Kind::RadioButton, "grpRectBidMin", 6, {204, 228, 96, 18}, "LT", "0.25", true, true},
    {7, "optBidMinimum", 4, Kind::RadioButton, "grpRectBidMin", 6, {204, 209, 96, 18}, "LT", "0.20", true, true},
    {7, "optBidMinimum", 3, Kind::RadioButton, "grpRectBidMin", 6, {204, 190, 96, 18}, "LT", "0.10", true, true},
    {7, "optBidMinimum", 2, Kind::RadioButton, "grpRectBidMin", 6, {204, 171, 96, 18}, "LT", "0.05", true, true},
    {7, "optBidMinimum", 1, Kind::RadioButton, "grpRectBidMin", 6, {204, 152, 96, 18}, "LT", "0.01", true, true},
    {7, "optBidMinimum", 0, Kind::RadioButton, "grpRectBidMin", 6, {204, 133, 96, 18}, "LT", "0.001", true, true},
    {7, "optBidMinimum", 11, Kind::RadioButton, "grpRectBidMin", 6, {204, 342, 96, 18}, "LT", "10", true, true},
    {7, "grpRectLabel", 1, Kind::Label, "Setup_Rect[6]", 6, {195, 108, 115, 15}, "LT", "Bid Minimum", true, true},
    {7, "grpRectDollars", No_Index, Kind::RoundRectangle, "Setup_Rect[6]", 6, {475, 124, 157, 115}, "LT", "", true, true},
    {7, "optDisplayDollars", 4, Kind::RadioButton, "grpRectDollars", 6, {491, 209, 60, 20}, "LT", "55555", true, true},
    {7, "optDisplayDollars", 3, Kind::RadioButton, "grpRectDollars", 6, {491, 190, 60, 20}, "LT", "4444", true, true},
    {7, "optDisplayDollars", 2, Kind::RadioButton, "grpRectDollars", 6, {491, 171, 60, 20}, "LT", "333", true, true},
    {7, "optDisplayDollars", 1, Kind::RadioButton, "grpRectDollars", 6, {491, 152, 60, 20}, "LT", "22", true, true},
    {7, "optDisplayDollars", 0, Kind::RadioButton, "grpRectDollars", 6, {491, 133, 60, 20}, "LT", "1", true, true},
    {7, "grpRectBidIncrement", No_Index, Kind::RoundRectangle, "Setup_Rect[6]", 6, {335, 123, 117, 251}, "LT", "", true, true},
    {7, "optBidIncrement", 10, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 323, 96, 18}, "LT", "5", true, true},
    {7, "optBidIncrement", 9, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 304, 96, 18}, "LT", "3", true, true},
    {7, "optBidIncrement", 8, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 285, 96, 18}, "LT", "2", true, true},
    {7, "optBidIncrement", 7, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 266, 96, 18}, "LT", "1", true, true},
    {7, "optBidIncrement", 6, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 247, 96, 18}, "LT", "0.50", true, true},
    {7, "optBidIncrement", 5, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 228, 96, 18}, "LT", "0.25", true, true},
    {7, "optBidIncrement", 4, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 209, 96, 18}, "LT", "0.20", true, true},
    {7, "optBidIncrement", 3, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 190, 96, 18}, "LT", "0.10", true, true},
    {7, "optBidIncrement", 2, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 171, 96, 18}, "LT", "0.05", true, true},
    {7, "optBidIncrement", 1, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 152, 96, 18}, "LT", "0.01", true, true},
    {7, "optBidIncrement", 0, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 133, 96, 18}, "LT", "0.001", true, true},
    {7, "optBidIncrement", 11, Kind::RadioButton, "grpRectBidIncrement", 6, {351, 342, 96, 18}, "LT", "10", true, true},
    {7, "grpRectBidMenu", No_Index, Kind::RoundRectangle, "Setup_Rect[6]", 6, {655, 123, 147, 250}, "LT", "", true, true},
    {8, "optSalaryMenu", 7, Kind::RadioButton, "grpRectBidMenu", 6, {671, 266, 96, 18}, "LT", "24", true, true},
    {8, "optSalaryMenu", 6, Kind::RadioButton, "grpRectBidMenu", 6, {671, 247, 96, 18}, "LT", "20", true, true},
    {8, "optSalaryMenu", 5, Kind::RadioButton, "grpRectBidMenu", 6, {671, 228, 96, 18}, "LT", "16", true, true},
    {8, "optSalaryMenu", 4, Kind::RadioButton, "grpRectBidMenu", 6, {671, 209, 96, 18}, "LT", "12", true, true},
    {8, "optSalaryMenu", 3, Kind::RadioButton, "grpRectBidMenu", 6, {671, 190, 96, 18}, "LT", "10", true, true},
    {8, "optSalaryMenu", 2, Kind::RadioButton, "grpRectBidMenu", 6, {671, 171, 96, 18}, "LT", "8", true, true},
    {8, "optSalaryMenu", 1, Kind::RadioButton, "grpRectBidMenu", 6, {671, 152, 96, 18}, "LT", "6", true, true},
    {8, "optSalaryMenu", 0, Kind::RadioButton, "grpRectBidMenu", 6, {671, 133, 96, 18}, "LT", "4", true, true},
    {8, "grpRectLabel", 2, Kind::Label, "Setup_Rect[6]", 6, {342, 108, 110, 15}, "LT", "Bid Increment", true, true},
    {8, "grpRectLabel", 3, Kind::Label, "Setup_Rect[6]", 6, {482, 108, 150, 15}, "LT", "Dollars Display", true, true},
    {8, "grpRectLabel", 4, Kind::Label, "Setup_Rect[6]", 6, {662, 108, 140, 15}, "LT", "Rows in Bid menu", true, true},
    {8, "Setup_Rect", 7, Kind::Rectangle, "SetupPagePanel", 7, {160, 88, 665, 424}, "LT", "", true, true},
    {8, "Contract_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[7]", 7, {181, 108, 250, 226}, "LT", "", true, true},
    {8, "Flags_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[7]", 7, {455, 108, 150, 187}, "LT", "", true, true},
    {8, "Roster_Flags_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[7]", 7, {632, 108, 150, 76}, "LT", "", true, true},
    {8, "Setup_Rect", 0, Kind::Rectangle, "SetupPagePanel", 0, {160, 88, 665, 424}, "LT", "", true, true},
    {8, "League_Team_Grid", No_Index, Kind::ListBoxPlus, "Setup_Rect[0]", 0, {181, 108, 620, 343}, "LT", "", true, true},
    {8, "Label9", No_Index, Kind::Label, "Setup_Rect[0]", 0, {601, 469, 104, 20}, "LT", "League Budget:", true, true},
    {8, "txtLeagueBudget", No_Index, Kind::TextField, "Setup_Rect[0]", 0, {711, 468, 69, 22}, "LT", "", true, true},
    {8, "btnTeamCount", 0, Kind::PushButton, "Setup_Rect[0]", 0, {203, 467, 86, 26}, "LT", "Add Team", true, true},
    {8, "btnTeamCount", 1, Kind::PushButton, "Setup_Rect[0]", 0, {306, 467, 86, 26}, "LT", "Delete Team", true, true},
    {8, "btnReorderTeams", No_Index, Kind::PushButton, "Setup_Rect[0]", 0, {462, 467, 82, 26}, "LT", "Draft Order", true, true},
    {8, "Setup_Rect", 8, Kind::Rectangle, "SetupPagePanel", 8, {160, 88, 665, 424}, "LT", "", true, true},
    {8, "Color_Selector", No_Index, Kind::ColorWheel, "Setup_Rect[8]", 8, {502, 171, 200, 200}, "LT", "", true, true},
    {8, "btnSetColor", No_Index, Kind::PushButton, "Setup_Rect[8]", 8, {714, 130, 80, 24}, "LT", "Set", true, true},
    {8, "Color_Grid", No_Index, Kind::Listbox, "Setup_Rect[8]", 8, {181, 108, 294, 384}, "LTB", "", true, true},
    {8, "rctSelectedColor", No_Index, Kind::Rectangle, "Setup_Rect[8]", 8, {502, 126, 200, 33}, "LT", "", true, true},
    {8, "sldRed", No_Index, Kind::Slider, "Setup_Rect[8]", 8, {533, 392, 241, 33}, "LT", "", true, true},
    {8, "sldGreen", No_Index, Kind::Slider, "Setup_Rect[8]", 8, {533, 426, 241, 33}, "LT", "", true, true},
    {8, "sldBlue", No_Index, Kind::Slider, "Setup_Rect[8]", 8, {533, 460, 241, 33}, "LT", "", true, true},
    {9, "lblRed", No_Index, Kind::Label, "Setup_Rect[8]", 8, {774, 392, 31, 16}, "LT", "128", true, true},
    {9, "lblBlue", No_Index, Kind::Label, "Setup_Rect[8]", 8, {774, 460, 31, 16}, "LT", "128", true, true},
    {9, "lblGreen", No_Index, Kind::Label, "Setup_Rect[8]", 8, {774, 426, 31, 16}, "LT", "128", true, true},
    {9, "lblRedColor", No_Index, Kind::Label, "Setup_Rect[8]", 8, {496, 392, 31, 16}, "LT", "Red", true, true},
    {9, "lblGreenColor", No_Index, Kind::Label, "Setup_Rect[8]", 8, {488, 426, 40, 16}, "LT", "Green", true, true},
    {9, "lblBlueColor", No_Index, Kind::Label, "Setup_Rect[8]", 8, {490, 460, 38, 16}, "LT", "Blue", true, true},
    {9, "EditorSplitter", 3, Kind::WindowSplitter, "Program_Panel", 0, {779, 56, 8, 505}, "TB", "", true, true},
    {9, "EditorSplitter", 0, Kind::WindowSplitter, "Program_Panel", 0, {10, 247, 776, 8}, "L", "", true, true},
    {9, "Player_Grid", No_Index, Kind::ListBoxEditor, "Program_Panel", 0, {10, 294, 766, 257}, "LTB", "", true, true},
    {9, "StatusList", No_Index, Kind::Listbox, "Program_Panel", 0, {804, 192, 20, 50}, "LT", "", false, true},
    {9, "NBATeamList", No_Index, Kind::Listbox, "Program_Panel", 0, {804, 138, 20, 50}, "LT", "", false, true},
    {9, "PositionList", No_Index, Kind::Listbox, "Program_Panel", 0, {804, 246, 20, 50}, "LT", "", false, true},
    {9, "BackCanvasPicks", No_Index, Kind::Canvas, "Program_Panel", 7, {0, 54, 940, 513}, "LTRB", "", true, true},
    {9, "Picks_Grid_Options", No_Index, Kind::Listbox, "BackCanvasPicks", 7, {10, 64, 794, 20}, "LT", "", true, true},
    {9, "Picks_Grid", No_Index, Kind::ListBoxPicks, "BackCanvasPicks", 7, {10, 92, 794, 459}, "LTB", "", true, true},
    {9, "PicksSplitter", No_Index, Kind::WindowSplitter, "BackCanvasPicks", 7, {807, 56, 8, 505}, "LTB", "", true, true},
    {9, "ctlViewer", No_Index, Kind::BKS_ShortsViewer, "Program_Panel", 8, {190, 100, 737, 459}, "LTRB", "", true, true},
    {9, "vScroll", No_Index, Kind::ScrollBar, "ctlViewer", 8, {760, 134, 16, 323}, "TR", "", true, true},
    {9, "hScroll", No_Index, Kind::ScrollBar, "ctlViewer", 8, {432, 469, 325, 15}, "TR", "", true, true},
    {9, "bbPrint", No_Index, Kind::PushButton, "Program_Panel", 8, {862, 66, 58, 22}, "TR", "Print", true, true},
    {9, "ReportOptions", No_Index, Kind::PagePanel, "Program_Panel", 8, {10, 100, 180, 459}, "LTB", "", true, true},
    {9, "ReportBackCanvas0", No_Index, Kind::Rectangle, "ReportOptions", 0, {10, 100, 180, 459}, "LTB", "", true, true},
    {9, "ReportBackCanvas1", No_Index, Kind::Rectangle, "ReportOptions", 1, {10, 100, 180, 459}, "LTB", "", true, true},
    {9, "grpRectKeepers", No_Index, Kind::RoundRectangle, "ReportBackCanvas1", 1, {30, 135, 140, 62}, "LT", "", true, true},
    {9, "optKeeper", 1, Kind::RadioButton, "grpRectKeepers", 1, {46, 166, 116, 20}, "LT", "Don't Include", true, true},
    {9, "optKeeper", 0, Kind::RadioButton, "grpRectKeepers", 1, {46, 147, 116, 20}, "LT", "Include", true, true},
    {9, "grpRectLabel", 20, Kind::Label, "ReportBackCanvas1", 1, {37, 119, 115, 15}, "LT", "Keepers", true, true},
    {9, "grpRectPlayers", No_Index, Kind::RoundRectangle, "ReportBackCanvas1", 1, {30, 233, 140, 143}, "LT", "", true, true},
    {9, "chkStatus", 4, Kind::CheckBox, "grpRectPlayers", 1, {46, 340, 116, 20}, "LT", "Free Agents", true, true},
    {9, "chkStatus", 3, Kind::CheckBox, "grpRectPlayers", 1, {46, 302, 116, 20}, "LT", "Dev League", true, true},
    {10, "chkStatus", 2, Kind::CheckBox, "grpRectPlayers", 1, {46, 283, 116, 20}, "LT", "Inactive Season", true, true},
    {10, "chkStatus", 1, Kind::CheckBox, "grpRectPlayers", 1, {46, 264, 116, 20}, "LT", "Inactive List", true, true},
    {10, "chkStatus", 0, Kind::CheckBox, "grpRectPlayers", 1, {46, 245, 116, 20}, "LT", "Suspended", true, true},
    {10, "grpRectLabel", 21, Kind::Label, "ReportBackCanvas1", 1, {37, 217, 115, 15}, "LT", "Players", true, true},
    {10, "grpRectValue", No_Index, Kind::RoundRectangle, "ReportBackCanvas1", 1, {30, 409, 140, 103}, "LT", "", true, true},
    {10, "optValue", 0, Kind::RadioButton, "grpRectValue", 1, {46, 421, 120, 20}, "LT", "Inflated Values", true, true},
    {10, "optValue", 1, Kind::RadioButton, "grpRectValue", 1, {46, 440, 120, 20}, "LT", "True Values", true, true},
    {10, "optValue", 2, Kind::RadioButton, "grpRectValue", 1, {46, 459, 120, 20}, "LT", "Fantasy Points", true, true},
    {10, "optValue", 3, Kind::RadioButton, "grpRectValue", 1, {46, 478, 120, 20}, "LT", "VBD Points", true, true},
    {10, "grpRectLabel", 23, Kind::Label, "ReportBackCanvas1", 1, {37, 393, 115, 15}, "LT", "Values", true, true},
    {10, "ReportBackCanvas2", No_Index, Kind::Rectangle, "ReportOptions", 2, {10, 100, 180, 459}, "LTB", "", true, true},
    {10, "EditorSplitter", 1, Kind::WindowSplitter, "Program_Panel", 0, {219, 56, 8, 196}, "T", "", true, true},
    {10, "EditorSplitter", 2, Kind::WindowSplitter, "Program_Panel", 0, {506, 56, 8, 196}, "T", "", true, true},
    {10, "Trade_Grid", 0, Kind::ListBoxTrade, "Program_Panel", 9, {10, 242, 390, 309}, "LTB", "", true, true},
    {10, "Trade_Grid", 1, Kind::ListBoxTrade, "Program_Panel", 9, {422, 242, 390, 309}, "LTB", "", true, true},
    {10, "Trade_Total_Grid", No_Index, Kind::Listbox, "Program_Panel", 9, {10, 94, 625, 137}, "LT", "", true, true},
    {10, "TradeSplitter", No_Index, Kind::WindowSplitter, "Program_Panel", 9, {813, 56, 8, 505}, "LTB", "", true, true},
    {10, "Trade_Standings_Grid", No_Index, Kind::Listbox, "Program_Panel", 9, {654, 64, 158, 167}, "LT", "", true, true},
    {10, "Trade_Options_Grid", No_Index, Kind::Listbox, "Program_Panel", 9, {10, 65, 625, 20}, "LT", "", true, true},
    {10, "TotalSplitter", No_Index, Kind::WindowSplitter, "Program_Panel", 6, {800, 56, 8, 505}, "LTB", "", true, true},
    {10, "CanvasValue", No_Index, Kind::Canvas, "Program_Panel", 11, {628, 369, 204, 171}, "LT", "", true, true},
    {10, "CanvasDistribution", No_Index, Kind::Canvas, "Program_Panel", 11, {628, 175, 204, 179}, "LT", "", true, true},
    {10, "Value_ToolBar", No_Index, Kind::TBCanvas, "Program_Panel", 11, {39, 88, 114, 452}, "LT", "", true, true},
    {10, "ValuePagePanel", No_Index, Kind::PagePanel, "Program_Panel", 11, {152, 88, 471, 452}, "LT", "", true, true},
    {10, "Value_Rect", 2, Kind::Rectangle, "ValuePagePanel", 3, {152, 88, 471, 452}, "LT", "", true, true},
    {10, "grpRectInflationMethod", No_Index, Kind::RoundRectangle, "Value_Rect[2]", 3, {172, 124, 246, 106}, "LT", "", true, true},
    {10, "optInflationMethod", 1, Kind::RadioButton, "grpRectInflationMethod", 3, {188, 155, 206, 18}, "LT", "Classic Method (Improved)", true, false},
    {10, "txtInflationLock", No_Index, Kind::TextField, "grpRectInflationMethod", 3, {287, 193, 44, 22}, "LT", "0", true, true},
    {10, "optInflationMethod", 3, Kind::RadioButton, "grpRectInflationMethod", 3, {188, 193, 95, 18}, "LT", "User Locked", true, true},
    {10, "optInflationMethod", 2, Kind::RadioButton, "grpRectInflationMethod", 3, {188, 174, 186, 18}, "LT", "New Method", true, false},
    {11, "optInflationMethod", 0, Kind::RadioButton, "grpRectInflationMethod", 3, {188, 136, 206, 18}, "LT", "Classic Method", true, true},
    {11, "grpRectLabel", 11, Kind::Label, "Value_Rect[2]", 3, {179, 108, 115, 15}, "LT", "Inflation Method", true, true},
    {11, "Value_Rect", 1, Kind::Rectangle, "ValuePagePanel", 2, {152, 88, 471, 452}, "LT", "", true, true},
    {11, "Stat_Param_Grid", No_Index, Kind::ListBoxPlus, "Value_Rect[1]", 2, {172, 108, 431, 375}, "LT", "", true, true},
    {11, "Value_Rect", 0, Kind::Rectangle, "ValuePagePanel", 1, {152, 88, 471, 452}, "LT", "", true, true},
    {11, "btnResetFudge", No_Index, Kind::PushButton, "Value_Rect[0]", 1, {356, 259, 62, 22}, "LT", "Reset", true, true},
    {11, "Fudge_Grid", No_Index, Kind::ListBoxPlus, "Value_Rect[0]", 1, {172, 259, 182, 184}, "LT", "", true, true},
    {11, "grpRectAuctionOptions", No_Index, Kind::RoundRectangle, "Value_Rect[0]", 1, {441, 275, 162, 62}, "LT", "", false, true},
    {11, "chkScarcity", 0, Kind::CheckBox, "grpRectAuctionOptions", 1, {457, 289, 132, 18}, "LT", "Position Scarcity", false, true},
    {11, "grpRectLabel", 14, Kind::Label, "Value_Rect[0]", 1, {448, 259, 115, 15}, "LT", "Scarcity Options", false, true},
    {11, "grpRectLabel", 16, Kind::Label, "Value_Rect[0]", 1, {179, 108, 204, 15}, "LT", "Top / Middle Distribution", true, true},
    {11, "grpRectStrSas", No_Index, Kind::RoundRectangle, "Value_Rect[0]", 1, {172, 124, 431, 110}, "LT", "", true, true},
    {11, "lblStrSas1", No_Index, Kind::Label, "grpRectStrSas", 1, {547, 155, 41, 50}, "TR", "Stars and Scrubs", true, true},
    {11, "sldStrSas", 0, Kind::Slider, "grpRectStrSas", 1, {240, 170, 298, 50}, "LTR", "", true, true},
    {11, "lblStrSas11", No_Index, Kind::Label, "grpRectStrSas", 1, {328, 143, 123, 20}, "LT", "Factor:", true, true},
    {11, "lblStrSas", No_Index, Kind::Label, "grpRectStrSas", 1, {190, 155, 35, 49}, "LT", "Spread the Risk", true, true},
    {11, "Value_Rect", 3, Kind::Rectangle, "ValuePagePanel", 0, {152, 88, 471, 452}, "LT", "", true, true},
    {11, "grpRectValueMethod", No_Index, Kind::RoundRectangle, "Value_Rect[3]", 0, {172, 124, 431, 268}, "LT", "", true, true},
    {11, "OptValueMethod", 8, Kind::RadioButton, "grpRectValueMethod", 0, {193, 177, 320, 18}, "LT", "Z-Score  (Stdev, not implemented yet)", true, false},
    {11, "OptValueMethod", 7, Kind::RadioButton, "grpRectValueMethod", 0, {193, 283, 320, 18}, "LT", "H2H Fantasy Points", true, true},
    {11, "OptValueMethod", 6, Kind::RadioButton, "grpRectValueMethod", 0, {193, 195, 320, 18}, "LT", "H2H Categories (uses PVM)", true, true},
    {11, "OptValueMethod", 5, Kind::RadioButton, "grpRectValueMethod", 0, {193, 265, 320, 18}, "LT", "Fantasy Points  (points per each stat)", true, true},
    {11, "OptValueMethod", 1, Kind::RadioButton, "grpRectValueMethod", 0, {193, 159, 320, 18}, "LT", "SGP Method  (average gap in standings)", true, true},
    {11, "OptValueMethod", 0, Kind::RadioButton, "grpRectValueMethod", 0, {193, 141, 320, 18}, "LT", "PVM Method  (percent of stat)", true, true},
    {11, "grpRectLabel", 13, Kind::Label, "Value_Rect[3]", 0, {179, 108, 115, 15}, "LT", "Value Model", true, true},
    {11, "Value_Rect", 4, Kind::Rectangle, "ValuePagePanel", 4, {152, 88, 471, 452}, "LT", "", true, true},
    {11, "Regression_Grid", No_Index, Kind::ListBoxPlus, "Value_Rect[4]", 4, {172, 123, 237, 362}, "LT", "", true, true},
    {11, "bntClearWorksheet", No_Index, Kind::PushButton, "Value_Rect[4]", 4, {515, 446, 72, 24}, "LT", "Clear", true, true},
    {11, "txtDenom", No_Index, Kind::TextField, "Value_Rect[4]", 4, {505, 138, 80, 22}, "LT", "", true, true},
    {11, "txtMean", No_Index, Kind::TextField, "Value_Rect[4]", 4, {505, 196, 80, 22}, "LT", "", true, true},
    {12, "txtBase", No_Index, Kind::TextField, "Value_Rect[4]", 4, {505, 167, 80, 22}, "LT", "", true, true},
    {12, "Label16", No_Index, Kind::Label, "Value_Rect[4]", 4, {434, 139, 69, 20}, "LT", "Denom:", true, true},
    {12, "Label17", No_Index, Kind::Label, "Value_Rect[4]", 4, {434, 168, 69, 20}, "LT", "Base:", true, true},
    {12, "Label18", No_Index, Kind::Label, "Value_Rect[4]", 4, {434, 197, 68, 20}, "LT", "Mean:", true, true},
    {12, "Budget_Allocation_Grid", No_Index, Kind::Listbox, "Program_Panel", 11, {628, 88, 205, 72}, "LT", "", true, true},
    {12, "Tools_Toolbar", No_Index, Kind::TBCanvas, "Program_Panel", 12, {39, 88, 130, 408}, "LTB", "", true, true},
    {12, "ToolsPagePanel", No_Index, Kind::PagePanel, "Program_Panel", 12, {168, 88, 742, 408}, "LTB", "", true, true},
    {12, "Tools_Rect", 0, Kind::Rectangle, "ToolsPagePanel", 0, {168, 88, 742, 408}, "LTRB", "", true, true},
    {12, "btnExportPlayers", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 128, 84, 24}, "LT", "Players", true, true},
    {12, "btnExportRosters", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 188, 84, 24}, "LT", "Rosters", true, true},
    {12, "btnExportCheat", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 218, 84, 24}, "LT", "Draft", true, true},
    {12, "btnExportTrade", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 248, 84, 24}, "LT", "Trade", false, true},
    {12, "btnExportTrans", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 278, 84, 24}, "LT", "Transactions", true, true},
    {12, "btnExportDraftLog", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 308, 84, 24}, "LT", "Draft Log", true, true},
    {12, "grpRectExcelFormat", No_Index, Kind::RoundRectangle, "Tools_Rect[0]", 0, {324, 141, 157, 71}, "LT", "", true, true},
    {12, "optExcelType", 1, Kind::RadioButton, "grpRectExcelFormat", 0, {339, 176, 130, 20}, "LT", "XLS Format", true, true},
    {12, "optExcelType", 0, Kind::RadioButton, "grpRectExcelFormat", 0, {339, 155, 130, 20}, "LT", "XLSX Format", true, true},
    {12, "grpRectLabel", 17, Kind::Label, "Tools_Rect[0]", 0, {331, 125, 115, 15}, "LT", "Excel Format", true, true},
    {12, "btnExportNotes", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 370, 124, 24}, "LT", "Export User Notes", true, true},
    {12, "btnImportNotes", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 398, 124, 24}, "LT", "Import Notes", true, true},
    {12, "btnResetShipping", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {468, 278, 80, 24}, "LT", "Shipping", true, true},
    {12, "grpRectExportKeepers", No_Index, Kind::RoundRectangle, "Tools_Rect[0]", 0, {573, 141, 160, 71}, "LT", "", true, true},
    {12, "optKeepers", 0, Kind::RadioButton, "grpRectExportKeepers", 0, {588, 155, 140, 20}, "LT", "Include", true, true},
    {12, "optKeepers", 1, Kind::RadioButton, "grpRectExportKeepers", 0, {588, 176, 141, 20}, "LT", "Don't Include", true, true},
    {12, "grpRectLabel", 24, Kind::Label, "Tools_Rect[0]", 0, {582, 125, 115, 15}, "LT", "Include Keepers", true, true},
    {12, "btnClearNotes", No_Index, Kind::PushButton, "Tools_Rect[0]", 0, {205, 426, 124, 24}, "LT", "Clear User Notes", true, true},
    {12, "Tools_Rect", 1, Kind::Rectangle, "ToolsPagePanel", 1, {168, 88, 742, 408}, "LTRB", "", true, true},
    {12, "Tools_Rect", 2, Kind::Rectangle, "ToolsPagePanel", 2, {168, 88, 742, 408}, "LTRB", "", true, true},
    {12, "btnCommish", No_Index, Kind::PushButton, "Tools_Rect[2]", 2, {212, 135, 120, 24}, "LT", "Commissioner", true, true},
    {12, "btnTextRptRosters", No_Index, Kind::PushButton, "Tools_Rect[2]", 2, {212, 331, 177, 24}, "LT", "Rosters Text Report", true, true},
    {13, "btnReverseRounds", No_Index, Kind::PushButton, "Tools_Rect[2]", 2, {504, 135, 124, 24}, "LT", "Reverse Picks", true, true},
    {13, "txtMinRound", No_Index, Kind::TextField, "Tools_Rect[2]", 2, {640, 136, 56, 22}, "LT", "0", true, true},
    {13, "txtMaxRound", No_Index, Kind::TextField, "Tools_Rect[2]", 2, {640, 163, 56, 22}, "LT", "0", true, true},
    {13, "Label20", No_Index, Kind::Label, "Tools_Rect[2]", 2, {641, 120, 64, 16}, "LT", "Rounds", true, true},
    {13, "btnTextRptCheat", No_Index, Kind::PushButton, "Tools_Rect[2]", 2, {212, 367, 177, 24}, "LT", "Cheat Sheet Text Report", true, true},
    {13, "btnImportADP", No_Index, Kind::PushButton, "Tools_Rect[2]", 2, {587, 331, 95, 24}, "LT", "ADP", false, true},
    {13, "Tools_Rect", 3, Kind::Rectangle, "ToolsPagePanel", 3, {168, 88, 742, 408}, "LTRB", "", true, true},
    {13, "Tools_Rect", 4, Kind::Rectangle, "ToolsPagePanel", 4, {168, 88, 742, 408}, "LTRB", "", true, true},
    {13, "grpRectClearFunctions", No_Index, Kind::RoundRectangle, "Tools_Rect[4]", 4, {188, 133, 151, 232}, "LT", "", true, true},
    {13, "btnClearFlags", No_Index, Kind::PushButton, "grpRectClearFunctions", 4, {215, 152, 96, 24}, "LT", "Clear Flags", true, true},
    {13, "grpRectLabel", 18, Kind::Label, "Tools_Rect[4]", 4, {195, 117, 115, 15}, "LT", "Clear Functions", true, true},
    {13, "Tools_Rect", 5, Kind::Rectangle, "ToolsPagePanel", 5, {168, 88, 742, 408}, "LTRB", "", true, true},
    {13, "NBA_Totals_Grid", No_Index, Kind::Listbox, "Tools_Rect[5]", 5, {188, 108, 702, 229}, "LTRB", "", true, true},
    {13, "Trans_Edit_Grid", No_Index, Kind::ListBoxTransEditor, "Program_Panel", 10, {20, 98, 900, 112}, "LTRB", "", true, true},
    {13, "btnReadNews", 0, Kind::PushButton, "Program_Panel", 10, {20, 68, 106, 22}, "LT", "All Players", true, true},
    {13, "btnReadNews", 1, Kind::PushButton, "Program_Panel", 10, {138, 68, 106, 22}, "LT", "Only News", true, true},
    {13, "Totals_Toolbar", No_Index, Kind::TBCanvas, "Program_Panel", 6, {39, 88, 126, 424}, "LT", "", true, true},
    {13, "TotalsPagePanel", No_Index, Kind::PagePanel, "Program_Panel", 6, {164, 88, 631, 424}, "LTB", "", true, true},
    {13, "Totals_Rect", 2, Kind::Rectangle, "TotalsPagePanel", 2, {164, 88, 631, 424}, "LTR", "", true, true},
    {13, "League_Money_Grid", No_Index, Kind::Listbox, "Totals_Rect[2]", 2, {184, 126, 591, 366}, "LTR", "", true, true},
    {13, "League_Money_Header", No_Index, Kind::ListBoxHeader, "Totals_Rect[2]", 2, {184, 108, 591, 17}, "LTR", "", true, true},
    {13, "Totals_Rect", 3, Kind::Rectangle, "TotalsPagePanel", 3, {164, 88, 631, 424}, "LTR", "", true, true},
    {13, "Totals_Rect", 0, Kind::Rectangle, "TotalsPagePanel", 0, {164, 88, 631, 424}, "LTR", "", true, true},
    {13, "League_Stats_Grid", No_Index, Kind::Listbox, "Totals_Rect[0]", 0, {184, 126, 591, 366}, "LTR", "", true, true},
    {13, "League_Stats_Header", No_Index, Kind::ListBoxHeader, "Totals_Rect[0]", 0, {184, 108, 591, 17}, "LTR", "", true, true},
    {13, "Totals_Rect", 1, Kind::Rectangle, "TotalsPagePanel", 1, {164, 88, 631, 424}, "LTR", "", true, true},
    {13, "League_Standings_Grid", No_Index, Kind::Listbox, "Totals_Rect[1]", 1, {184, 126, 591, 366}, "LTR", "", true, true},
    {13, "League_Standings_Header", No_Index, Kind::ListBoxHeader, "Totals_Rect[1]", 1, {184, 108, 591, 17}, "LTR", "", true, true},
    {13, "Totals_Rect", 4, Kind::Rectangle, "TotalsPagePanel", 4, {164, 88, 631, 424}, "LTR", "", true, true},
    {13, "cnvBlank", No_Index, Kind::Canvas, "Program_Panel", 14, {0, 54, 940, 513}, "LTRB", "", true, true},
    {14, "Analysis_Filter_Grid", No_Index, Kind::Listbox, "cnvBlank", 14, {364, 74, 556, 57}, "LT", "", true, true},
    {14, "Analysis_Log_Grid", No_Index, Kind::ListBoxLog, "cnvBlank", 14, {27, 74, 311, 461}, "LTB", "", true, true},
    {14, "cnvDraftAnalysis", No_Index, Kind::Canvas, "cnvBlank", 14, {364, 151, 556, 297}, "LTR", "", true, true},
    {14, "StatusListTrans", No_Index, Kind::Listbox, "Program_Panel", 10, {576, 64, 20, 26}, "LT", "", false, true},
    {14, "NBATeamListTrans", No_Index, Kind::Listbox, "Program_Panel", 10, {608, 62, 20, 30}, "LT", "", false, true},
    {14, "btnReadNews", 2, Kind::PushButton, "Program_Panel", 10, {260, 68, 106, 22}, "LT", "By Index", true, true},
    {14, "btnReadNews", 3, Kind::PushButton, "Program_Panel", 10, {374, 68, 106, 22}, "LT", "By DOB", true, true},
};
// clang-format on

// The main window's records laid out on a bare window of the designed size;
// every handler a record binds writes its method to Log.
class LaterRecords : public ::testing::Test {
protected:
    // The framework makes a new fixture object and runs this before each TEST_F, so a click or
    // page change in one test cannot reach the next. The window is left unshown; a test that asks
    // about isVisible() has to show it first.
    void SetUp() override
    {
        // Qt allows a widget to be built only once an application object exists, so the test
        // program must have made one before any test of this fixture starts.
        window = std::make_unique<QWidget>();
        // Has to come before the Control_Set is made, because window->size() is read there and
        // handed over as the size the records were designed for. At any other size the places in
        // the records would not fit the window they are laid out on.
        window->resize(Layout::Main_Form_Width, Layout::Main_Form_Height);
        // The third argument is a factory, not a handler: it is given the name of a method and
        // returns the function to run for it. The tests can thus follow events by method name
        // without the program's real handlers.
        controls = std::make_unique<Layout::Control_Set>(
            window.get(), window->size(), [this](const QString &method) {
                // The name is captured by value because the parameter is only a reference, while
                // the returned handler is kept and may run long after the factory call has ended.
                // The captured this ties each handler to this one fixture and its Log.
                return Layout::Handler([this, method](Layout::Event &e) {
                    // A member of an array is logged with its index in brackets, so a click on
                    // member 1 of optDraftType gives "optDraftType_Action(1)". For a control
                    // outside an array the bare method name is logged, without brackets.
                    Log << (e.Index == No_Index ? method : QStringLiteral("%1(%2)").arg(method).arg(e.Index));
                    return false;
                });
            });
        // All the records are created, not just those from batch 5 on, because the later controls
        // stand in containers the table does not list, such as Program_Panel and BackCanvasDraft.
        // Any handler raised during this call would already be in Log when the test body starts.
        controls->Create(Layout::Main_Form_Records());
    }

    // Looks a control up by name and, for an array, by member index, and returns it as a plain
    // QWidget. Unlike Get it records no failure of its own; it serves the checks that need nothing
    // beyond QWidget, such as isVisible() and parentWidget().
    QWidget *Find(const char *name, int index = No_Index) const
    {
        return controls->Find(QString::fromLatin1(name), index);
    }
    // Finds a control and checks that it has the class the caller needs. The class may be a base
    // of the real one: Draft_Cheat_Grid is fetched both as ListBoxDraftCheat and as ListBox, and
    // the radio buttons and check boxes as QAbstractButton.
    template <class T> T *Get(const char *name, int index = No_Index) const
    {
        // The cast gives null both when nothing was found and when the control is of another
        // class, so the single check that follows covers the two cases.
        auto *control = qobject_cast<T *>(Find(name, index));
        // An EXPECT is needed here, since the ASSERT macros return without a value and do not
        // compile in a function that returns one. The name and index are added to the message
        // because the line number is the same for every caller.
        EXPECT_NE(control, nullptr) << name << " " << index;
        return control;
    }
    // Declared before controls on purpose: members are destroyed in reverse order, so the set that
    // was given this window's pointer goes before the window does.
    std::unique_ptr<QWidget> window;
    // Made in SetUp and not in a constructor, as it needs the window at its final size. It is the
    // way to each control by name and index, and Entries() lists them all.
    std::unique_ptr<Layout::Control_Set> controls;
    // Entries stand in the order the handlers ran. Nothing clears the list between steps of a
    // test, so a comparison at the end of a test covers everything since creation.
    QStringList Log;
};

// The last value a record gives a flag, or true.
bool Flag_Of(const Record &r, const char *name)
{
    // A record that does not mention the flag counts as true, which is why records need to spell
    // out only what is hidden or disabled.
    bool value = true;
    // The settings are read in order and later ones win. A "Baseline" entry puts the flag back to
    // true, so Visible false followed by Baseline gives true, while Baseline followed by Visible
    // false gives false. The whole if and else chain is the single statement of the loop body,
    // hence no braces.
    for (const Layout::Setting &s : Layout::Parse_Settings(QString::fromUtf8(r.Settings)))
        if (s.Name() == QLatin1String(name))
            value = s.Flag();
        else if (s.Name() == QLatin1String("Baseline"))
            value = true;
    // Holds the state after the last setting. Returning early at the first match would be wrong
    // for a record that sets the flag twice or has a "Baseline" after it.
    return value;
}

// Every record of batches 5 to 14, in creation order, says what its table
// gives: name and index, kind, container and page, place and size in window
// coordinates, anchors, caption, visible and enabled. (The window's controls
// stand as their records say: main_form_records_test.)
TEST(LaterRecordTable, EveryRecordIsAsItsTableGivesIt)
{
    // Keeps pointers to the records, not copies, and uses them after the loop has ended. This
    // relies on Main_Form_Records() giving access to records that outlive the call, not to a list
    // that ends with the loop.
    std::vector<const Record *> later;
    // Keeps the records from batch 5 on in their own order, without the status bar and the main
    // toolbar, which have no row in the table. The names are wrapped in QLatin1String so that
    // their characters are compared and not the addresses of two character pointers.
    for (const Record &r : Layout::Main_Form_Records())
        if (r.Batch >= 5 && r.Type != Kind::StatusBar &&
            QLatin1String(r.Name) != QLatin1String("mainToolBar"))
            later.push_back(&r);
    // An ASSERT, because the loop below uses one index for both lists: with a row missing, the
    // access to Cases would run past its end. With the batches as tabled, both sides come to 277.
    ASSERT_EQ(later.size(), std::size(Cases));
    // Pairs record i with row i. Nothing is searched for by name, so a control that moved to
    // another place in the creation order is reported even if all its values are right.
    for (size_t i = 0; i < later.size(); ++i) {
        const Control_Case &c = Cases[i];
        const Record &r = *later[i];
        // Adds the control's name and index to each failure reported inside this pass of the loop;
        // otherwise all rows would fail with the same line numbers and nothing to tell them apart.
        // For a control outside an array the bracket shows the value of No_Index.
        SCOPED_TRACE(testing::Message() << c.Name << "[" << c.Index << "]");
        // Name and index are asserted, and the other columns only expected. Once the two lists are
        // out of step, each later row would be compared with the wrong record, so the test stops
        // at the first slip. It also compares the characters, where EXPECT_EQ would compare
        // pointers.
        ASSERT_STREQ(r.Name, c.Name) << "creation order";
        ASSERT_EQ(r.Index, c.Index);
        // From here on a mismatch does not end the test, so one run shows all the wrong columns of
        // a row and goes on to the next rows.
        EXPECT_EQ(r.Batch, c.Batch);
        // The kind's name is added to the message for the record's side, since an enumeration
        // value would otherwise be printed as little more than a number.
        EXPECT_EQ(r.Type, c.Type) << Layout::Kind_Name(r.Type).toStdString();
        // Brings two spellings to one form. A record's "Setup_Rect$2" becomes "Setup_Rect[2" when
        // the dollar sign is replaced, and the table's "Setup_Rect[2]" becomes the same when its
        // closing bracket is removed. A plain name such as "Program_Panel" passes through both
        // steps unchanged.
        EXPECT_EQ(QString::fromUtf8(r.Parent).replace(QLatin1Char('$'), QLatin1Char('[')),
                  QString::fromUtf8(c.Parent).remove(QLatin1Char(']')));
        // The table counts pages from 0, as PagePanel::SetValue does in the tests below, so one is
        // added: Draft_Value_Grid has page 1 in the table and must have 2 in its record.
        EXPECT_EQ(r.Page, c.Page + 1) << "the page panel's pages count from 1 in a record";
        // The four numbers of the record are put into a QRect so that the place is compared as a
        // whole. On a mismatch the PrintTo above shows both rectangles as left, top, width x
        // height.
        EXPECT_EQ(QRect(r.Left, r.Top, r.Width, r.Height), c.Place);
        EXPECT_STREQ(r.Anchors, c.Anchors);
        EXPECT_STREQ(r.Caption, c.Caption);
        // Visible and Enabled are not plain fields of a record but have to be worked out from its
        // settings text, so a wrong order of settings shows up here as a wrong flag.
        EXPECT_EQ(Flag_Of(r, "Visible"), c.Visible);
        EXPECT_EQ(Flag_Of(r, "Enabled"), c.Enabled);
    }
}

TEST_F(LaterRecords, BatchesHoldThirtyControlsEachAndTheLastNine)
{
    // Counts over all the records, including the batches before 5, though only 5 to 14 are
    // checked. Asking the map for a batch that does not exist yields 0, so a missing batch is
    // reported as 0 against 30 and does not crash.
    std::map<int, int> perBatch;
    for (const Record &r : Layout::Main_Form_Records())
        ++perBatch[r.Batch];
    // The batch number is added to the message because the same line runs nine times, once for
    // each batch from 5 to 13.
    for (int batch = 5; batch <= 13; ++batch)
        EXPECT_EQ(perBatch[batch], 30) << batch;
    // Nine here against seven rows for batch 14 in the table: the other two are the bars checked
    // next.
    EXPECT_EQ(perBatch[14], 9);
    // Fetched once and kept, so that the size and the elements used below come from the same list.
    const auto records = Layout::Main_Form_Records();
    // The two bars close the list, so leaving them out of the table does not shift the position of
    // any other record. A control added after them breaks this check even if its batch number and
    // count are right.
    EXPECT_STREQ(records[records.size() - 2].Name, "Status_Bar");
    EXPECT_STREQ(records[records.size() - 1].Name, "mainToolBar");
    // One entry for each record: creation neither dropped a record nor made an extra entry, for
    // instance for an array.
    EXPECT_EQ(controls->Entries().size(), records.size());
}

// At the designed size no control of the table sticks out of its container.
TEST_F(LaterRecords, EveryControlLiesInsideItsContainer)
{
    // Goes through all entries, so the controls of the earlier batches and the two bars are
    // checked too, as well as controls that are hidden or on a page not shown.
    for (const auto &e : controls->Entries()) {
        // geometry() is relative to the parent widget, unlike the window coordinates in the
        // records, so it has to be compared with a rectangle that starts at 0, 0 and not with the
        // parent's own geometry.
        const QRect inParent = e.Control->geometry();
        // Touching the edge is allowed, which matters for controls that fill their container:
        // Draft_Value_Grid has the same place and size as DraftPagePanel. A control with neither
        // width nor height fails, since contains() is false for a null rectangle.
        EXPECT_TRUE(QRect(QPoint(), e.Control->parentWidget()->size()).contains(inParent))
            << e.Name.toStdString() << "[" << e.Index << "]";
    }
}

// Each rounded box holds one exclusive group, selected as recorded; the
// records set the selections and check boxes without raising a handler.
TEST_F(LaterRecords, RadioGroupsStartAsRecordedAndStayInTheirBoxes)
{
    // Must stay ahead of the clicks further down. At this point Log can hold only what creation
    // caused, and an entry here means that setting a recorded selection ran a handler as if the
    // user had clicked. The message lists the methods that ran.
    EXPECT_TRUE(Log.isEmpty()) << Log.join(' ').toStdString();
    // Gives the checked members of an array as text, such as "7" for one and "0,1,2" for three, so
    // one comparison shows both which members are on and that no others are. If none is checked
    // the result is an empty string.
    auto selected = [&](const char *name) {
        QStringList on;
        // Asks the set for the member indexes instead of counting up from 0, since an array may
        // have gaps and a lookup of a missing member would be reported as a failure by Get.
        for (int i : controls->Indexes(QString::fromLatin1(name)))
            if (Get<QAbstractButton>(name, i)->isChecked())
                on << QString::number(i);
        return on.join(',');
    };
    // The expected values are member indexes, not amounts or captions. By the table, optDraftType
    // 0 is "Auction", optBidMinimum 7 is "1", optDisplayDollars 1 is "22", optSalaryMenu 1 is "6"
    // and optExcelType 1 is "XLS Format".
    EXPECT_EQ(selected("optDraftType"), QStringLiteral("0"));
    EXPECT_EQ(selected("optDisplayCents"), QStringLiteral("0"));
    EXPECT_EQ(selected("optBidMinimum"), QStringLiteral("7"));
    EXPECT_EQ(selected("optDisplayDollars"), QStringLiteral("1"));
    EXPECT_EQ(selected("optBidIncrement"), QStringLiteral("7"));
    EXPECT_EQ(selected("optSalaryMenu"), QStringLiteral("1"));
    EXPECT_EQ(selected("optKeeper"), QStringLiteral("0"));
    EXPECT_EQ(selected("optValue"), QStringLiteral("0"));
    EXPECT_EQ(selected("optInflationMethod"), QStringLiteral("0"));
    EXPECT_EQ(selected("optExcelType"), QStringLiteral("1"));
    EXPECT_EQ(selected("optKeepers"), QStringLiteral("0"));
    // Members 5 and 0 are both recorded selected; the box keeps one of them.
    EXPECT_EQ(selected("OptValueMethod").count(','), 0);
    // The members come back in ascending order although the records create them as 8, 7, 6, 5, 1,
    // 0, and the gap from 2 to 4 is kept and not closed up.
    EXPECT_EQ(controls->Indexes(QStringLiteral("OptValueMethod")), (std::vector<int>{0, 1, 5, 6, 7, 8}));
    // Check boxes are independent of each other, so several may be on together. These three are
    // "Suspended", "Inactive List" and "Inactive Season"; members 3 and 4 start off.
    EXPECT_EQ(selected("chkStatus"), QStringLiteral("0,1,2"));

    // Works although the window has not been shown, because click() asks only that the button be
    // enabled. The members chosen are not the selected ones, so each click has to change its
    // group.
    Get<QAbstractButton>("optDraftType", 1)->click();
    Get<QAbstractButton>("optBidIncrement", 11)->click();
    // Exactly "1", not "0,1": choosing a member must also clear the one that was on before.
    EXPECT_EQ(selected("optDraftType"), QStringLiteral("1"));
    EXPECT_EQ(selected("optBidIncrement"), QStringLiteral("11"));
    // optBidMinimum and optBidIncrement have the same captions and lie on the same background,
    // Setup_Rect[6]. If the groups were formed by that background and not by the rounded box, the
    // click on increment 11 would have cleared minimum 7.
    EXPECT_EQ(selected("optBidMinimum"), QStringLiteral("7")) << "the same amounts in another box";
    EXPECT_EQ(selected("optDisplayCents"), QStringLiteral("0"));
    // Two clicks leave exactly two entries, in click order. The buttons that were switched off by
    // them, optDraftType 0 and optBidIncrement 7, add none, so a handler runs for the clicked
    // member alone.
    EXPECT_EQ(Log, (QStringList{QStringLiteral("optDraftType_Action(1)"),
                                QStringLiteral("optBidIncrement_Action(11)")}));
}

// A control on a page of a page panel shows only with that page, whatever its
// own Visible, and the pages of the inner panels hold what their tables put there.
TEST_F(LaterRecords, InnerPagesShowOnlyTheirOwnControls)
{
    // isVisible() is true only if the widget and all its ancestors are shown, so without this call
    // each EXPECT_TRUE on visibility below would fail whatever the pages do.
    window->show();
    auto *setup = Get<Layout::PagePanel>("SetupPagePanel");
    auto *program = Get<Layout::PagePanel>("Program_Panel");
    // Brings up the outer page that holds SetupPagePanel. An inner page can be seen only while the
    // outer panel is on the right page as well, so the outer one is set before each group of
    // checks.
    program->SetValue(4);
    // Nine pages for the nine backgrounds Setup_Rect 0 to 8. The panel starts on page 0, so
    // League_Team_Grid shows before any inner page has been chosen.
    EXPECT_EQ(setup->PanelCount(), 9);
    EXPECT_EQ(setup->Value(), 0);
    EXPECT_TRUE(Find("League_Team_Grid")->isVisible());
    // Checks both sides of a change: the control of the page that was left goes, the one of the
    // new page comes, and one from a third page stays hidden. A panel that merely showed more
    // pages would fail.
    setup->SetValue(2);
    EXPECT_FALSE(Find("League_Team_Grid")->isVisible());
    // chkTotalsBench opens batch 6, while Setup_Rect[2] and the other controls before it belong to
    // batch 5, so a page must accept controls after others have been laid out on it.
    EXPECT_TRUE(Find("chkTotalsBench")->isVisible()) << "made after the rest of its page";
    EXPECT_FALSE(Find("NBA_Pool_Grid")->isVisible());
    setup->SetValue(1);
    EXPECT_TRUE(Find("NBA_Pool_Grid")->isVisible());
    EXPECT_FALSE(Find("chkTotalsBench")->isVisible());
    // findChildren searches all levels, so a count of 1 means the background has no children
    // either. It agrees with the table, where Setup_Rect[4] is on page 4 and no row names it as
    // parent.
    EXPECT_TRUE(setup->Page(4)->findChildren<QWidget *>().size() == 1) << "page 4 holds its background alone";

    // Leaves the setup page for the one holding DraftPagePanel, whose page 0 has the cheat grid
    // and page 1 the value grid. The cheat grid is expected before any SetValue on the inner
    // panel, so that panel too must start on page 0.
    program->SetValue(3);
    auto *draft = Get<Layout::PagePanel>("DraftPagePanel");
    EXPECT_TRUE(Find("Draft_Cheat_Grid")->isVisible());
    draft->SetValue(1);
    EXPECT_FALSE(Find("Draft_Cheat_Grid")->isVisible());
    EXPECT_TRUE(Find("Draft_Value_Grid")->isVisible());

    program->SetValue(11);
    auto *value = Get<Layout::PagePanel>("ValuePagePanel");
    // In this panel the index and the page differ for most members: Value_Rect 3 is on page 0, 0
    // on page 1, 1 on page 2 and 2 on page 3, with only 4 on its own number. Code that took the
    // index for the page would show the wrong settings.
    EXPECT_EQ(Find("Value_Rect", 3)->parentWidget(), value->Page(0)) << "the member index is not the page";
    value->SetValue(4);
    EXPECT_TRUE(Find("txtBase")->isVisible());
    // Budget_Allocation_Grid has Program_Panel as its parent, on page 11, so it stays in view
    // whichever page of ValuePagePanel is chosen.
    EXPECT_TRUE(Find("Budget_Allocation_Grid")->isVisible()) << "beside the page panel";
    // Hidden here for two reasons at once, its page not being current and its own flag being
    // false. Moving to page 1 next removes the first reason and leaves the flag to be tested
    // alone.
    EXPECT_FALSE(Find("grpRectAuctionOptions")->isVisible());
    value->SetValue(1);
    EXPECT_FALSE(Find("grpRectAuctionOptions")->isVisible()) << "recorded hidden";
    // Shows that page 1 really is on view. Without it, the check before could pass simply because
    // the page had not changed.
    EXPECT_TRUE(Find("grpRectStrSas")->isVisible());
}

// Values of the program's own classes and of the kinds the first batches do not use.
TEST_F(LaterRecords, OwnSettingsOfTheClassesAreApplied)
{
    // The classes here are the concrete ones of the program, so each Get also confirms that the
    // record's kind was turned into the right class before the values are read.
    auto *wheel = Get<ColorWheel>("Color_Selector");
    EXPECT_TRUE(wheel->ShowText());
    EXPECT_EQ(wheel->GreyStripWidth(), 20);
    EXPECT_FALSE(wheel->GreyStrip()) << "the wheel draws a grey strip only around a full wheel";
    // sldStrSas is an array with one member, so it needs its index 0; a lookup with No_Index would
    // ask for a control outside an array. Its start value of 40 is the middle of its range from 0
    // to 80.
    auto *strSas = Get<Layout::Slider>("sldStrSas", 0);
    EXPECT_EQ(strSas->minimum(), 0);
    EXPECT_EQ(strSas->maximum(), 80);
    EXPECT_EQ(strSas->value(), 40);
    EXPECT_EQ(strSas->pageStep(), 4);
    // Agrees with the caption "128" that the table gives lblGreen, the label standing beside this
    // slider, so slider and label start with the same number.
    EXPECT_EQ(Get<Layout::Slider>("sldGreen")->value(), 128);
    auto *scroll = Get<Layout::ScrollBar>("hScroll");
    EXPECT_EQ(scroll->maximum(), 100);
    EXPECT_EQ(scroll->pageStep(), 20);
    // A scroll bar lies along its longer side once it is on view.
    window->show();
    // vScroll and hScroll lie inside ctlViewer on page 8, so showing the window is not enough;
    // this page has to be current before the bars are on view and their direction can be checked.
    Get<Layout::PagePanel>("Program_Panel")->SetValue(8);
    // hScroll is 325 wide and 15 high, so it lies flat, while vScroll, 16 wide and 323 high,
    // stands upright. The direction follows from these sizes.
    EXPECT_EQ(scroll->orientation(), Qt::Horizontal);
    EXPECT_EQ(Get<Layout::ScrollBar>("vScroll")->orientation(), Qt::Vertical);
    EXPECT_EQ(Get<Layout::BKS_ShortsViewer>("ctlViewer")->CurrentPage, 0);
    auto *players = Get<ListBoxEditor>("Player_Grid");
    EXPECT_EQ(players->SortDirection, 0);
    EXPECT_EQ(players->SortColStat, 2);
    EXPECT_EQ(Get<ListBoxDraftCheat>("Draft_Cheat_Grid")->MyCol, 3);
    // Compared as a whole string, so the order counts too: capitals, small letters, then space,
    // underscore, hyphen and apostrophe. Digits are not among them.
    EXPECT_EQ(Get<ListBoxTransEditor>("Trans_Edit_Grid")->ValidTextChars,
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz _-'"));
    EXPECT_EQ(Get<ListBox>("League_Stats_Grid")->ColumnCount(), 4);
    // Read through the base class ListBox, which works because the cast accepts any class derived
    // from it; MyCol above needed the derived class.
    EXPECT_EQ(Get<ListBox>("Draft_Cheat_Grid")->ColumnCount(), 26);
    auto *rounds = Get<Layout::TextField>("txtMinRound");
    // Two characters allow round numbers up to 99. The record's caption "0" fits within that
    // limit.
    EXPECT_EQ(rounds->State.MaximumCharactersAllowed, 2);
    EXPECT_FALSE(rounds->isReadOnly());
    // Set against txtMinRound just above: both are text fields, so the read-only state has to come
    // from the record and not from the class.
    EXPECT_TRUE(Get<Layout::TextField>("txtDenom")->isReadOnly());
    EXPECT_TRUE(Get<TBCanvas>("Totals_Toolbar")->DrawFrame());
    EXPECT_EQ(Get<TBCanvas>("Tools_Toolbar")->SelectedColor, Colour(0x7A9BBC));
    // Six pages for the backgrounds Tools_Rect 0 to 5. A page added to this panel needs this count
    // changed along with the new rows in the table.
    EXPECT_EQ(Get<Layout::PagePanel>("ToolsPagePanel")->PanelCount(), 6);
    EXPECT_EQ(Get<Layout::Rectangle>("Setup_Rect", 0)->TopLeftColor(), Colour(0x555555));
    // The label is only 35 wide and 49 high but holds "Spread the Risk", which needs more than one
    // line to fit.
    EXPECT_TRUE(Get<Layout::Label>("lblStrSas")->Multiline());
    EXPECT_FALSE(Get<Layout::Label>("Label16")->font().bold());
}

} // namespace
