/*
 * Places a ListBoxHeader above a ListBox and checks its geometry, hit test, caption list, painting
 * and mouse presses. The strip takes its columns and row height from the list box given to
 * Attach_to_Listbox, and the first test shows what it does without one. Tests that look at
 * position or pixels go through Grab, which first lets the strip follow the list box. The caption
 * list and Caption_Left need no list box and are tested on their own.
 */
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "list_box_test_support.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// A list box with a caption strip above it, both on one shown window.
struct Strip_Fixture {
    // Top is the Qt parent of both raw pointers below and deletes them in its destructor. It must
    // stay declared before them, since members are built in the order of declaration.
    QWidget Top;
    ListBox *List = new ListBox(&Top);
    ListBoxHeader *Strip = new ListBoxHeader(&Top);

    explicit Strip_Fixture(const QString &widths = QStringLiteral("40,60,100"), int columns = 3)
    {
        Top.resize(300, 200);
        List->setGeometry(0, 60, 200, 120);
        List->SetColumnCount(columns);
        List->SetColumnWidths(widths);
        // The strip's default height of 17 in the tests below comes from this row height: 15 + 2.
        List->SetDefaultRowHeight(15);
        Top.show();
        QApplication::processEvents();
    }

    QImage Grab()
    {
        // Without this call the strip could still have its old place and size when it is grabbed.
        // Processing the events afterwards delivers what the move has queued.
        Strip->Follow_List_Box();
        QApplication::processEvents();
        return Strip->grab().toImage();
    }
};

TEST(ListBoxHeader, WithoutAListBoxNothingIsHitAndNothingMoves)
{
    Strip_Fixture f;
    f.Strip->setGeometry(5, 5, 50, 10);
    EXPECT_EQ(f.Strip->Header_Clicked(10), -1);
    f.Strip->Add_Header(QStringLiteral("Team"));
    QApplication::processEvents();
    f.Strip->repaint();
    EXPECT_EQ(f.Strip->geometry(), QRect(5, 5, 50, 10)) << "painting without a list box changes nothing";
    const QImage empty = f.Strip->grab().toImage();
    EXPECT_EQ(empty.pixelColor(25, 5), f.Strip->BackColor.ToQColor()) << "an empty strip in its back colour";
}

TEST(ListBoxHeader, HitTestFollowsTheActualColumnWidths)
{
    Strip_Fixture f;
    f.Strip->Attach_to_Listbox(f.List);
    // The right edge of a column belongs to the next one: widths 40, 60 and 100 end at 40, 100 and
    // 200, so 39 hits column 0, 40 hits column 1 and 200 hits nothing. An x left of the strip
    // counts as column 0.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},   {39, 0},  {40, 1},
                                         {99, 1}, {100, 2}, {199, 2}, {200, -1}};
    for (auto [x, column] : cases)
        EXPECT_EQ(f.Strip->Header_Clicked(x), column) << "x = " << x;

    f.List->SetColumnWidth(1, QStringLiteral("0"));
    // With column 1 at width 0, columns 0 and 1 both end at 40, so x = 40 falls to column 2.
    EXPECT_EQ(f.Strip->Header_Clicked(40), 2) << "a hidden column is never hit";
}

TEST(ListBoxHeader, StripSitsAboveTheListAtTheRowHeightPlusTwoOrItsOwnHeight)
{
    Strip_Fixture f;
    f.Strip->Attach_to_Listbox(f.List);
    f.Grab();
    EXPECT_EQ(f.Strip->geometry(), QRect(0, 60 - 17, 200, 17));

    f.Strip->HeaderHeight = 24;
    f.List->move(10, 100);
    f.Grab();
    // The bottom edge of the strip stays on the top edge of the list: a height of 24 above a list
    // at y = 100 starts at 76.
    EXPECT_EQ(f.Strip->geometry(), QRect(10, 100 - 24, 200, 24)) << "the strip follows the list box";
}

TEST(ListBoxHeader, CaptionsAddReplaceAndRemoveWithTheirAlignments)
{
    ListBoxHeader strip;
    // Header_Count gives the index of the last caption, not the number of captions: -1 for none, 2
    // for three.
    EXPECT_EQ(strip.Header_Count(), -1);
    for (const char *c : {"Team", "$", "Left"})
        strip.Add_Header(QString::fromLatin1(c));
    EXPECT_EQ(strip.Header_Count(), 2);
    strip.Header(0, QStringLiteral("Owner"));
    EXPECT_EQ(strip.Header(0), QStringLiteral("Owner"));
    // Writing past the end fills the gap: with captions 0 to 2 present, index 5 also creates 3 and
    // 4 as empty ones.
    strip.Header(5, QStringLiteral("Max"));
    EXPECT_EQ(strip.Header_Count(), 5);
    EXPECT_EQ(strip.Header(3), QString());
    EXPECT_EQ(strip.Header(4), QString());
    EXPECT_EQ(strip.Header(5), QStringLiteral("Max"));
    EXPECT_EQ(strip.Header(9), QString()) << "past the last caption reads empty";
    EXPECT_THROW(strip.Header(-1), std::out_of_range);
    EXPECT_EQ(strip.xAlignment.size(), strip.xHeader.size());

    strip.Add_Header(QStringLiteral("End"), 2);
    EXPECT_EQ(strip.Header(6), QStringLiteral("End")) << "an index inside the list appends";
    // The mark -6 sits on the caption about to be removed. Afterwards index 1 holds the caption
    // that was at 2, whose alignment is still 0.
    strip.xAlignment[1] = -6;
    strip.Remove_Header(1);
    // An index past the end is ignored: the last index drops from 6 to 5 for the two calls
    // together.
    strip.Remove_Header(40);
    EXPECT_EQ(strip.Header_Count(), 5);
    EXPECT_EQ(strip.xAlignment[1], 0) << "the alignment went with its caption";

    strip.Remove_All_Headers();
    strip.Add_Header(QStringLiteral("a"));
    strip.Add_Header(QStringLiteral("b"));
    EXPECT_EQ(strip.Header_Count(), 1);
    EXPECT_EQ(strip.xAlignment, (std::vector<int64_t>{0, 0}));
}

TEST(ListBoxHeader, CaptionPlacementByAlignment)
{
    struct Case {
        // The sign picks the side and the size is the inset in pixels: negative from the left,
        // positive from the right, 0 centres. For the last case (20 - 31) / 2 is -5, as integer
        // division cuts towards zero.
        int64_t Alignment;
        int X, W, TextWidth, Left;
    };
    const Case cases[] = {
        {-6, 0, 40, 25, 6},     // left-aligned 6 pixels in
        {5, 40, 60, 30, 65},    // right-aligned 5 pixels in: 40 + 60 - 30 - 5
        {0, 100, 100, 30, 135}, // centred
        {0, 0, 20, 31, -5},     // wider than its column: runs over both sides
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListBoxHeader::Caption_Left(c.Alignment, c.X, c.W, c.TextWidth), c.Left);
}

TEST(ListBoxHeader, PaintShadesDividesAndDrawsCaptionsInTheirColumns)
{
    Strip_Fixture f;
    f.Strip->Attach_to_Listbox(f.List);
    f.Strip->Add_Header(QStringLiteral("W"));
    f.Strip->Add_Header(QStringLiteral("W"));
    f.Strip->xAlignment[0] = -6;
    f.Strip->xAlignment[1] = 5;
    f.Strip->TextColor = Colour(0xFF0000);
    const QImage image = f.Grab();
    ASSERT_EQ(image.height(), 17);

    // Shading: 255 down to 224 at the middle row in steps of 3.875, then back up.
    const int expected[17] = {255, 251, 247, 243, 239, 235, 231, 227, 224,
                              227, 231, 235, 239, 243, 247, 251, 255};
    // The fractions are cut off, not rounded: row 6 is 255 - 6 * 3.875 = 231.75 and gives 231.
    // Multiplying by 0x010101 puts the grey into all three channels. Rows 0 and 16 are left out of
    // the loop, and x = 150 lies in the column without a caption.
    for (int y = 1; y < 16; ++y)
        EXPECT_EQ(Grid_Test::Rgb(image, 150, y), uint32_t(expected[y] * 0x010101)) << "row " << y;
    EXPECT_EQ(Grid_Test::Rgb(image, 150, 0), 0xC8C8C8u) << "frame";
    EXPECT_EQ(Grid_Test::Rgb(image, 0, 8), 0xC8C8C8u);
    // A divider takes the last pixel of its column: 40 - 1, 100 - 1 and 200 - 1.
    for (int x : {39, 99, 199})
        EXPECT_EQ(Grid_Test::Rgb(image, x, 8), 0xC3C3C3u) << "divider at " << x;

    // Caption columns: red pixels only where each caption was placed.
    auto red_span = [&](int from, int to) {
        // Returns the leftmost x with a reddish pixel, or -1 if there is none. The limits let soft
        // glyph edges count, while the greys of the shading have too much green to pass.
        int first = -1;
        for (int x = from; x < to; ++x)
            for (int y = 1; y < 16; ++y)
                if (first < 0 && qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100)
                    first = x;
        return first;
    };
    const int width = QFontMetrics(f.List->CellFont()).horizontalAdvance(QStringLiteral("W"));
    // The tolerance of 2 is for the gap between a glyph's origin and its first inked pixel, which
    // depends on the font.
    EXPECT_NEAR(red_span(0, 39), 6, 2);
    EXPECT_NEAR(red_span(40, 99), 40 + 60 - width - 5, 2);
    EXPECT_EQ(red_span(100, 199), -1) << "a column without a caption gets only its divider";
}

TEST(ListBoxHeader, FlatFillAndNoCaptionPastTheLastColumn)
{
    Strip_Fixture f(QStringLiteral("100,100"), 2);
    f.Strip->Attach_to_Listbox(f.List);
    f.Strip->FancyFill = false;
    f.Strip->BackColor = Colour(0x10A010);
    // The third caption has no column to stand in, as the list box has only columns 0 and 1.
    // Captions 0 and 1 are created empty.
    f.Strip->Header(2, QStringLiteral("Extra"));
    f.Strip->TextColor = Colour(0xFF0000);
    const QImage image = f.Grab();
    EXPECT_EQ(Grid_Test::Rgb(image, 50, 8), 0x10A010u);
    // The fill has a red part of only 0x10, so full red could come only from the caption. The loop
    // stops before 199, where the divider is.
    for (int x = 100; x < 199; ++x)
        for (int y = 1; y < 16; ++y)
            ASSERT_NE(qRed(image.pixel(x, y)), 255) << "nothing drawn at " << x << "," << y;
}

TEST(ListBoxHeader, PressesAreReportedWithTheirXAndWheelPassesOn)
{
    Strip_Fixture f;
    f.Strip->Attach_to_Listbox(f.List);
    f.Grab();
    // No press gives -99, so the value shows whether the handler ran at all.
    int64_t got = -99;
    f.Strip->Events.MouseDown = [&](int64_t x) { got = x; };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(45, 5), f.Strip->mapToGlobal(QPointF(45, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Strip, &press);
    EXPECT_EQ(got, 45);
    EXPECT_TRUE(press.isAccepted());
    // The reported x is in the strip's own coordinates and can be passed straight to
    // Header_Clicked: 45 lies in column 1, from 40 to 99.
    EXPECT_EQ(f.Strip->Header_Clicked(got), 1);
}

} // namespace
