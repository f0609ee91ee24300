// The toolbar pictures of the resources folder, and a toolbar built as the main
// window builds its main toolbar.
#include "toolbar_probe.h"

#include "controls/toolbar_icons.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

TEST(ToolbarIcons, PicturesAreFoundByNameAtTheirSizes)
{
    struct Case {
        const char *name;
        int size; // 0: no such picture
    };
    // A null QImage is 0 by 0, so size 0 stands for a name that yields no picture: an unknown
    // name, a name with a path in it, and the empty name.
    const Case cases[] = {
        {"home_LG", 64},           {"home_SM", 16},
        {"resizeWarning_LG", 64},  {"table_selection_SM", 16},
        {"plug32.png", 32},        {"plug64.png", 64},
        {"tableSum32", 32},        {"cloud_downloadOK32.png", 32},
        {"plugError64.png", 64},   {"nothing_LG", 0},
        {"../toolbar/home_LG", 0}, {"", 0},
    };
    for (const Case &c : cases) {
        const QImage picture = Toolbar_Icons::Picture(QString::fromLatin1(c.name));
        EXPECT_EQ(picture.width(), c.size) << c.name;
        EXPECT_EQ(picture.height(), c.size) << c.name;
    }
    // Copies of a QImage share its cacheKey, while images loaded separately get different keys.
    // Equal keys therefore show that the second call answered with the stored picture.
    EXPECT_EQ(Toolbar_Icons::Picture(QStringLiteral("home_LG")).cacheKey(),
              Toolbar_Icons::Picture(QStringLiteral("home_LG")).cacheKey())
        << "one picture per name, kept";
    const QImage home = Toolbar_Icons::Picture(QStringLiteral("home_LG"));
    EXPECT_EQ(home.pixelColor(0, 0).alpha(), 0) << "drawn on a transparent ground";
    EXPECT_EQ(home.pixelColor(32, 45).alpha(), 255);
}

// The 21 items of the main toolbar, 940 points wide, bold 11-point Arial.
TEST(ToolbarIcons, TheMainToolbarOverflowsAtItsDefaultWidthAndEveryDrawnItemIsClickable)
{
    // An empty stem marks a separator. Any other stem becomes two picture names by adding _LG and
    // _SM, so "home" gives home_LG and home_SM.
    struct Item {
        const char *name, *caption, *stem;
    };
    const Item items[] = {
        {"ToolHome", "Home", "home"},
        {"-", "", ""},
        {"ToolEditor", "Editor", "pencil"},
        {"ToolTotals", "Totals", "chartBar"},
        {"ToolRosters", "Rosters", "clipboard"},
        {"ToolDraft", "Draft", "meeting"},
        {"ToolPicks", "Picks", "stopwatch"},
        {"-", "", ""},
        {"ToolSetup", "Setup", "gear"},
        {"ToolTrade", "Trade", "scales"},
        {"ToolTovelImport", "Import", "cloud"},
        {"ToolValue", "Value", "bank"},
        {"ToolReports", "Reports", "printer"},
        {"ToolTools", "Tools", "tools"},
        {"ToolTools", "Tools", "tools"},
        {"-", "", ""},
        {"ToolReValue", "ReValue", "moneybag"},
        {"ToolLayout", "Layout", "resize"},
        {"ToolOptions", "Options", "switch"},
        {"ToolHelp", "Help", "help"},
        {"ToolQuit", "Quit", "close"},
    };
    TBCanvasProbe bar;
    bar.resize(940, 52);
    bar.Bold = true;
    bar.TextFont = QStringLiteral("Arial");
    bar.TextSize = 11;
    bar.SelectedColor = Colour(0xBFC8D1);
    // The items are created inside Open, so it has to be set before Event_Open runs it; Button[14]
    // does not exist until then.
    bar.Open = [&] {
        for (const Item &item : items) {
            const QString stem = QString::fromLatin1(item.stem);
            if (stem.isEmpty())
                bar.CreateTextSeparator();
            else
                bar.CreateButton(QString::fromLatin1(item.caption), QString::fromLatin1(item.name), QString(),
                                 Toolbar_Icons::Picture(stem + QStringLiteral("_LG")),
                                 Toolbar_Icons::Picture(stem + QStringLiteral("_SM")), true, true, nullptr,
                                 0);
        }
        bar.SetInitialValue(0);
    };
    bar.Event_Open();
    // Index 14 is the second of the two ToolTools entries. Hiding it leaves one Tools button on
    // show, but it still counts among the 21 items.
    bar.Button[14]->Visible = false;
    QStringList actions;
    bar.Action = [&](const QString &key) { actions << key; };
    // Rendering the widget off screen runs its paint code, so the checks below see the state that
    // drawing leaves.
    bar.grab();

    ASSERT_EQ(bar.Count(), 21);
    // Limit is the index of the first item that does not fit. If it were 15, the loop would check
    // items 0 to 14 and the menu would list the other 6.
    ASSERT_GT(bar.Limit, 0);
    ASSERT_LT(bar.Limit, 21) << "the overflow mark is normal use at this width";
    for (int i = 0; i < bar.Limit; ++i) {
        if (!bar.Button[size_t(i)]->Visible)
            continue;
        int x = 0, y = 0;
        bar.FindXYforBtn(i, x, y);
        const int mid = x + bar.Button[size_t(i)]->Width / 2;
        // A drawn item has to end before column 928, which leaves the last 12 columns to the
        // overflow mark probed at 935.
        EXPECT_LT(x + bar.Button[size_t(i)]->Width, 940 - 12) << i;
        EXPECT_EQ(bar.FindBtnAtXY(mid, 20), i) << "drawn, so clickable: " << i;
        EXPECT_EQ(bar.FindBtnAtXY(x + bar.Button[size_t(i)]->Width - 1, 20), i)
            << "to its last column: " << i;
    }
    // -2 is the index that stands for the overflow mark, both here and as a selection.
    EXPECT_EQ(bar.FindBtnAtXY(935, 20), -2);

    // The items past the mark are reached through its menu.
    bar.Choose = [](const TBCanvasProbe::Shown_Menu &shown) { return int(shown.Texts.size()) - 1; };
    // The menu is answered with its last entry, so a press and release on the mark must end in the
    // key of Quit, the last item.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(935, 20), QPointF(935, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(935, 20), QPointF(935, 20), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    QApplication::sendEvent(&bar, &release);
    ASSERT_EQ(bar.Menus.size(), 1u);
    // The count is plainly 21 minus Limit because separators and hidden items past the mark are
    // not left out of the menu.
    EXPECT_EQ(bar.Menus[0].Texts.size(), 21 - bar.Limit);
    EXPECT_EQ(bar.Menus[0].Texts.last(), QStringLiteral("Quit"));
    EXPECT_EQ(actions, QStringList({QStringLiteral("ToolQuit")}));
}

} // namespace
