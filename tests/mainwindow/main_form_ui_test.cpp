/*
 * Checks, on an opened main window, that the typed handles in Ui() are the same objects as the
 * controls looked up by name and index, and that a control array with gaps behaves: Find gives
 * null for a missing member, indexing throws an error naming it, and selecting one member clears
 * the rest.
 */
#include "main_form_fixture.h"

#include "layout/layout_controls.h"
#include "mainwindow/main_form_league_controls.h"
#include "mainwindow/main_form_ui.h"

#include <gtest/gtest.h>

namespace {

class MainFormUiTest : public MainFormFixture {};

TEST_F(MainFormUiTest, HandlesAreTheWindowsOwnControlsAndAnArrayGapFailsByName)
{
    Main_Form &form = Open();
    const Main_Form_Ui &ui = form.Ui();
    EXPECT_EQ(ui.Draft.Draft_Cheat_Grid, form.Control(QStringLiteral("Draft_Cheat_Grid")));
    EXPECT_EQ(&ui.Editor.User_Flag[12], form.Control(QStringLiteral("User_Flag"), 12));

    // The valuation methods are members 0, 1 and 5 to 8: no 2 to 4.
    const Control_Array<Layout::RadioButton> &methods = ui.Value.OptValueMethod;
    EXPECT_NE(methods.Find(5), nullptr);
    // The indexes try each edge: below the first member, both ends of the gap between 1 and 5, and
    // one past the last member, 8.
    for (int missing : {-1, 2, 4, 9})
        EXPECT_EQ(methods.Find(missing), nullptr) << missing;
    try {
        methods[3];
        ADD_FAILURE() << "a member the window lacks was handed out";
    } catch (const Missing_Control &e) {
        EXPECT_STREQ(e.what(), "The window has no control OptValueMethod(3)");
    }
}

TEST_F(MainFormUiTest, SelectingAMemberOfAnArrayWithGapsTurnsTheOthersOff)
{
    Main_Form &form = Open();
    const Control_Array<Layout::RadioButton> &methods = form.Ui().Value.OptValueMethod;
    // Find gives null inside the gap, so the null test has to come before isChecked().
    auto checked = [&methods] {
        std::vector<int> on;
        for (int i = 0; i < 9; ++i)
            if (const auto *member = methods.Find(i); member && member->isChecked())
                on.push_back(i);
        return on;
    };
    Main_Form_League_Controls::Select_Member(methods, 6, true);
    EXPECT_EQ(checked(), std::vector<int>{6});
    Main_Form_League_Controls::Select_Member(methods, 0, true);
    EXPECT_EQ(checked(), std::vector<int>{0});
    // A stored option no member stands for leaves none on.
    Main_Form_League_Controls::Select_Member(methods, 3, true);
    EXPECT_EQ(checked(), std::vector<int>{});
}

} // namespace
