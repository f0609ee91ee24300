/*
 * Tests the drawing kit beneath the reports without loading a league: page sizes, style
 * inheritance, group bounds, documents, text widths and a filled rectangle. Styles are looked up
 * from the innermost container outwards, and the other layout rules build on points as the unit.
 * The rectangle test goes through the whole way from item to rendered pixels.
 */
#include "report_fixture.h"

#include "reports/bks_shorts.h"

#include <stdexcept>

using namespace BKS_Shorts;

namespace {

TEST(Report_Kit, PageSizesInPoints)
{
    struct Case {
        int64_t paper, orientation;
        double width, height;
    };
    // The last three cases name an unknown paper or orientation, and both measures are then 0
    // instead of falling back to letter.
    const Case cases[] = {{0, 0, 612, 792}, {0, 1, 792, 612}, {1, 0, 612, 1008}, {1, 1, 1008, 612},
                          {2, 0, 0, 0},     {0, 2, 0, 0},     {-1, 0, 0, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(GetPageWidthPts(c.paper, c.orientation), c.width) << c.paper << "/" << c.orientation;
        EXPECT_EQ(GetPageHeightPts(c.paper, c.orientation), c.height) << c.paper << "/" << c.orientation;
    }
}

TEST(Report_Kit, UnsetPropertiesComeFromTheNearestContainer)
{
    StyleRef page = New_Style();
    page->LineWidth = 0.4;
    page->TextSize = 9;
    StyleRef row = New_Style();
    row->TextSize = 11;
    StyleRef own = New_Style();
    own->TextAlign = TextAlignment::Right;

    // The chain runs from the outside in. The text size is 11 from the row, which hides the page's
    // 9, while the line width passes through from the page because neither inner style sets one.
    const Style_Chain chain = Style_Chain().With(page.get()).With(row.get()).With(own.get());
    EXPECT_EQ(chain.TextSize(), 11);
    EXPECT_EQ(chain.LineWidth(), 0.4);
    EXPECT_EQ(chain.TextAlign(), TextAlignment::Right);
    EXPECT_FALSE(chain.FillColor().has_value()); // the kit's default: no fill
    // A line without a style of its own takes the page's.
    EXPECT_EQ(Style_Chain().With(page.get()).With(nullptr).LineWidth(), 0.4);
}

TEST(Report_Kit, GroupBoundsSpanItsChildrenFromTheGroupsPlace)
{
    GroupItem group(New_Style());
    group.Left = 18;
    group.Top = 31;
    for (double top : {2.0, 5.0}) {
        auto cell = std::make_shared<TextItem>(New_Style());
        cell->Left = 3;
        cell->Top = top;
        cell->Width = 20;
        cell->Height = 13;
        group.Append(cell);
    }
    const Rect b = group.Bounds();
    // The group's place is added to the child's: 31 + 2 = 33 for the top, 18 + 3 = 21 for the
    // left.
    EXPECT_EQ(b.Top, 33);
    EXPECT_EQ(b.Height, 16); // from the highest top (2) to the lowest bottom (18)
    EXPECT_EQ(b.Left, 21);
}

TEST(Report_Kit, ADocumentRefusesAMissingPage)
{
    Document document;
    EXPECT_THROW(document.AppendPage(nullptr), std::invalid_argument);
    document.AppendPage(std::make_shared<Page>(612, 792, New_Style()));
    // The refused page left nothing behind, so the count is that of the one valid page.
    EXPECT_EQ(document.PageCount(), 1);
}

// Liberation Sans advances, in font units of 2048 to the em: "A" 1366, "9" 1139.
TEST(Report_Kit, WidthsAreMeasuredWithTheBundledFace)
{
    struct Case {
        const char *text;
        double size;
        int64_t width;
    };
    // Widths are cut to whole points, not rounded: "9999" at size 7 measures 4 * 1139 / 2048 * 7 =
    // 15.57 and gives 15.
    const Case cases[] = {{"AAAA", 9, 24}, {"AAAA", 12, 32}, {"9999", 9, 20}, {"9999", 7, 15}, {"", 9, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Text_Width(QLatin1String(c.text), c.size), c.width) << c.text << " " << c.size;
    // Different requested names lead to the same face, so the measured widths do not depend on the
    // fonts installed.
    EXPECT_EQ(Report_Font(QStringLiteral("System"), 9).family(), "Liberation Sans");
    EXPECT_EQ(Report_Font(QStringLiteral("Arial"), 9).family(), "Liberation Sans");
}

TEST(Report_Kit, ARectangleIsFilledAndOutlined)
{
    Page page(100, 100, New_Style());
    page.Style()->LineWidth = 1;
    auto rect = std::make_shared<RectItem>(10, 10, 50, 20);
    rect->Style->FillColor = QColor(0xC0, 0xC0, 0xC0);
    page.Append(rect);
    // At scale 2 the rectangle covers pixels 20 to 120 across and 20 to 60 down, with an outline
    // two pixels wide centred on its edge. That puts (20, 40) on the left outline and (150, 150)
    // well outside.
    const QImage image = Page_Probe::Render(page, 2);
    EXPECT_EQ(image.pixelColor(70, 40), QColor(0xC0, 0xC0, 0xC0)); // inside
    EXPECT_EQ(image.pixelColor(20, 40).lightness(), 0);            // on the outline
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::white));      // outside
}

} // namespace
