/*
 * Checks the behaviour the list box grids share, partly through the List_Box_Common functions and
 * partly through the grid classes with their own variations of it. The double-click rules are
 * tried on a hand-driven tick counter, while checks that scroll use a grid in a Window of known
 * size, because the number of rows that fit decides the result. The player header test also
 * installs the shared program settings and removes them again at its end.
 */
#include "controls/list_box_common.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_editor.h"
#include "support/fixed_sources.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_trade.h"
#include "controls/list_box_trans_editor.h"
#include "app/variables_module.h"
#include "list_box_test_support.h"
#include "app/program_settings_class.h"

#include <gtest/gtest.h>

using Grid_Test::Window;

namespace {

// Drives the tick counter by hand for the double-click tests.
using Fixed_Ticks = Test_Support::Fixed_Clock;

TEST(GridCommon, DoubleClickCountsFromTheLastSingleClick)
{
    Fixed_Ticks ticks;
    int64_t stored = 0;
    // Only a single click moves the stored time. 1020 and 1030 are 20 and 30 ticks after 1000 and
    // count as double, the limit included; 1031 is 31 after it, so it is single and becomes the
    // new start. Had 1030 been stored, 1031 would have been double.
    const std::pair<int64_t, bool> clicks[] = {{1000, false}, {1020, true}, {1030, true}, {1031, false}};
    for (auto [now, expected] : clicks) {
        ticks.Now = now;
        EXPECT_EQ(List_Box_Common::WasDoubleClick(stored), expected) << "at " << now;
    }
    EXPECT_EQ(stored, 1031);

    // Two trade grids keep their own click times.
    ListBoxTrade first, second;
    ticks.Now = 5000;
    EXPECT_FALSE(first.WasDoubleClick());
    ticks.Now = 5010;
    // 5010 is within 30 ticks of the first grid's click, so a shared time would make this one
    // double.
    EXPECT_FALSE(second.WasDoubleClick());
    EXPECT_TRUE(first.WasDoubleClick());
}

TEST(GridCommon, FirstClickOfANewGridIsSingleOnTheRealClock)
{
    ListBoxTrade grid;
    EXPECT_GT(List_Box_Common::Ticks(), 30);
    EXPECT_FALSE(grid.WasDoubleClick());
}

TEST(GridCommon, VisibleRowsCheckLastRowAndCellOffsets)
{
    Window<ListBoxEditor> w(300, 300);
    w->SetDefaultRowHeight(20);
    // The count is the whole rows that fit, less one: 300 / 20 is 15, which gives 14, and 35
    // pixels hold one whole row, which gives 0.
    EXPECT_EQ(w->GetNumberVisibleRows(), 14);
    w->resize(300, 35);
    EXPECT_EQ(w->GetNumberVisibleRows(), 0);

    Window<ListBoxDraftValue> v(300, 14 * 20 + 5);
    v->SetDefaultRowHeight(20);
    for (int i = 0; i < 60; ++i)
        v->AddRow(QString::number(i));
    auto check = [&](int row, int top) {
        v->SetScrollPosition(top);
        List_Box_Common::CheckLastRow(*v, row, top);
        return v->ScrollPosition();
    };
    // From top row 5 a row up to 14 further on needs no scrolling; row 20 is 15 further, so the
    // top moves by one.
    EXPECT_EQ(check(20, 5), 6);
    EXPECT_EQ(check(19, 5), 5);

    v->SetColumnCount(3);
    v->SetColumnWidths(QStringLiteral("40,0,100"));
    EXPECT_EQ(v->GetCellX(0), 0);
    EXPECT_EQ(v->GetCellX(2), 40);
    // Index 3 is one past the last column, so this is the right edge of them all: 40 + 0 + 100.
    EXPECT_EQ(v->GetCellX(3), 140);
    v->SetScrollPosition(10);
    EXPECT_EQ(v->GetCellY(0), v->HeaderHeight()) << "the scroll position is not subtracted";
    v->SetHasHeader(false);
    v->SetDefaultRowHeight(18);
    EXPECT_EQ(v->GetCellY(3), 54);
}

TEST(GridCommon, KeyCheckByDataTypeAndClass)
{
    ListBoxPlus plus;
    plus.ValidEditChars = QStringLiteral("\r\b\x1c\x1d\x7f\x1b");
    ListBoxEditor editor;
    editor.ValidIntegerChars = QStringLiteral("0123456789");
    editor.ValidEditChars = plus.ValidEditChars;

    struct Case {
        int64_t Type;
        const char *Key;
        bool PlusRefuses;
        bool EditorRefuses;
    };
    // A true result means the key is refused, and the same type can differ by class: type 9 takes
    // 7 in the editor only, type 3 takes a full stop in the plus grid only.
    const Case cases[] = {
        {5, "1", true, true},    {0, "a", true, true},   {9, "7", true, false},   {2, "-", false, false},
        {2, ".", true, true},    {3, ".", false, true},  {3, "a", true, true},    {6, "a", false, true},
        {1, "\b", false, false}, {10, "5", false, true}, {42, "-", false, false}, {42, "q", false, true},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.Key);
        EXPECT_EQ(plus.Key_Valid_Check(c.Type, key), c.PlusRefuses)
            << "plus, type " << c.Type << " key " << c.Key;
        EXPECT_EQ(editor.Key_Valid_Check(c.Type, key), c.EditorRefuses)
            << "editor, type " << c.Type << " key " << c.Key;
    }

    plus.ValidAlphaChars = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    EXPECT_FALSE(plus.Key_Valid_Check(6, QStringLiteral("A"))) << "letter case is ignored";
    plus.ValidEditChars.clear();
    EXPECT_TRUE(plus.Key_Valid_Check(1, QStringLiteral("\b"))) << "without edit keys Backspace is refused";

    ListBoxDraftValue board;
    EXPECT_TRUE(board.Key_Valid_Check(1, QStringLiteral("1"))) << "the board's key texts are all empty";
}

TEST(GridCommon, TypeAheadSearchSelectsAndScrollsToTheFirstMatch)
{
    Window<ListBoxEditor> w(300, 60);
    w->SetColumnCount(2);
    // Rows 1 and 2 both match mc when case is ignored, and the first must win. Eight rows in a
    // 60-pixel window leave room to scroll, so that row 1 can become the top row.
    for (const char *name : {"ab Smith", "Mc Dermott", "mc Gee", "Nash", "Olsen", "Parker", "Quinn", "Rose"})
        w->AddRow(QStringList{QString(), QString::fromLatin1(name)});
    w->Search_ListBox_Player(QStringLiteral("mc"));
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_EQ(w->ScrollPosition(), 1);
    w->Search_ListBox_Player(QStringLiteral("zz"));
    EXPECT_EQ(w->ListIndex(), 1) << "no match changes nothing";
    EXPECT_EQ(w->ScrollPosition(), 1);
    w->Search_ListBox_Player(QString());
    EXPECT_EQ(w->ListIndex(), 0);
    EXPECT_EQ(w->ScrollPosition(), 0);

    // The maintenance grid searches column 0.
    ListBoxTransEditor trans;
    trans.AddRow(QStringList{QStringLiteral("Zed")});
    trans.AddRow(QStringList{QStringLiteral("Amos")});
    trans.Search_ListBox_Player(QStringLiteral("AM"));
    EXPECT_EQ(trans.ListIndex(), 1);
}

TEST(GridCommon, ClearPlayerHeaderRestoresTheCaptionOnlyDuringASearch)
{
    ListBoxEditor editor;
    editor.SetColumnCount(3);
    editor.SetHeading(1, QStringLiteral("[mc]"));
    editor.Clear_Player_Header();
    EXPECT_EQ(editor.Heading(1), QStringLiteral("[mc]")) << "no search under way";
    editor.SearchName = QStringLiteral("mc");
    editor.Clear_Player_Header();
    EXPECT_EQ(editor.Heading(1), QStringLiteral("player"));
    EXPECT_TRUE(editor.SearchName.isEmpty());

    // The editor keeps its search text in its own field, but the board's lives in the shared
    // settings, which must exist before Clear_Player_Header reads them.
    Variables_Module::Program_Settings = std::make_unique<ProgramSettingsClass>();
    ListBoxDraftValue board;
    board.SetColumnCount(2);
    Variables_Module::Program_Settings->SearchName = QStringLiteral("mc");
    board.Clear_Player_Header();
    EXPECT_EQ(board.Heading(1), QStringLiteral("Player"));
    EXPECT_TRUE(Variables_Module::Program_Settings->SearchName.isEmpty());
    Variables_Module::Program_Settings.reset();
}

TEST(GridCommon, AddRowsAppendsEmptyRows)
{
    ListBoxPlus grid;
    grid.SetColumnCount(2);
    grid.AddRow(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    grid.AddRow(QStringList{QStringLiteral("c"), QStringLiteral("d")});
    grid.SetListIndex(1);
    grid.Add_Rows(3);
    EXPECT_EQ(grid.ListCount(), 5);
    EXPECT_EQ(grid.Cell(4, 1), QString());
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("d"));
    EXPECT_EQ(grid.LastIndex(), 4);
    EXPECT_EQ(grid.ListIndex(), 1);
    grid.Add_Rows(20);
    grid.Add_Rows(0);
    grid.Add_Rows(-2);
    EXPECT_EQ(grid.ListCount(), 25);
}

TEST(GridCommon, RowsAddedAtOnceCanBeScrolledToAtOnce)
{
    Window<ListBoxPlus> w(200, 100);
    w->SetColumnCount(2);
    w->Add_Rows(40);
    const int visible = w->VisibleRowCount();
    // The rows must overflow the window, or there is no scroll range for the last check to clamp
    // 1000 to.
    ASSERT_GT(visible, 0);
    ASSERT_LT(visible, 40);
    w->SetScrollPosition(1000);
    EXPECT_EQ(w->ScrollPosition(), 40 - visible);
}

TEST(GridCommon, NumberPatterns)
{
    struct Case {
        double Value;
        const char *Pattern;
        const char *Text;
    };
    // A half is rounded away from zero, as 1234.5 gives $1,235, and a percent sign scales by 100
    // first, as 0.0345 gives 3.45 and then 3.5%. A leading minus in the pattern shows up only in a
    // negative value's text. Sections parted by semicolons serve positive, negative and zero
    // values in that order.
    const Case cases[] = {
        {2.5, "0.00", "2.50"},
        {12, "0.00", "12.00"},
        {0, "0.00", "0.00"},
        {5, "##0", "5"},
        {1234.5, "$#,##0", "$1,235"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {0.0345, "-0.0%", "3.5%"},
        {-0.0345, "-0.0%", "-3.5%"},
        {47.37, "0.0", "47.4"},
        {3, "#0", "3"},
        {0, "#", ""},
        {2.5, "", "2.5"},
        {-2, "0;(0)", "(2)"},
        {0, "0;-0;zero", "zero"},
        {1234567, "#,##0", "1,234,567"},
        {260, "-90", "260"},
        {0.5, "-990.00", "0.50"},
        {-7, "-9990", "-7"},

        // The bid formats' optional digits.
        {15, "-90", "15"},
        {0, "-990.00", "0.00"},
        {7.5, "-990.00", "7.50"},
        {-3, "-90", "-3"},
    };
    // Twice, the second time backwards: texts written before are kept by
    // value and pattern, and the same value in another pattern is another text.
    for (const Case &c : cases)
        EXPECT_EQ(List_Box_Common::Format_Number(c.Value, QString::fromLatin1(c.Pattern)),
                  QString::fromLatin1(c.Text))
            << c.Value << " with " << c.Pattern;
    // 2.5 stands under both 0.00 and the empty pattern, so texts kept by value alone would return
    // 2.50 where 2.5 is due.
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(List_Box_Common::Format_Number(c->Value, QString::fromLatin1(c->Pattern)),
                  QString::fromLatin1(c->Text))
            << c->Value << " with " << c->Pattern << " again";
}

} // namespace
