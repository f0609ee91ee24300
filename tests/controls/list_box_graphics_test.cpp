/*
 * Draws the same text or line once through ListBoxGraphics and once through a bare QPainter, each
 * on its own white image, and requires the two images to be equal. Each painter lives in an inner
 * block, so its painting has ended before the images are compared. The measuring test draws
 * nothing: it changes the font fields of one ListBoxGraphics step by step and holds its widths and
 * heights against QFontMetrics for the font it reports.
 */
#include "controls/list_box_graphics.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// The fill is needed because a new QImage holds uninitialised pixels, which would make two
// untouched images differ. Both sides of a comparison start here, so size and format agree as
// well.
QImage Blank()
{
    QImage image(220, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The text drawn by the grid's drawing surface in a cell at (7, 5), and by
// the painter itself at the same place: both pictures must be the same.
struct Drawn {
    QImage Grid;
    QImage Painter;
};

Drawn Draw_Both(const QString &text, const QFont &font, bool bold, bool underline)
{
    Drawn drawn{Blank(), Blank()};
    {
        QPainter painter(&drawn.Grid);
        painter.translate(7, 5);
        ListBoxGraphics g(painter, 200, 30, font);
        g.Bold = bold;
        g.Underline = underline;
        g.ForeColor = Colour(0x203040);
        // Twice: the second time draws what the first kept.
        g.DrawString(text, 3, 18);
        g.DrawString(text, 3, 18);
    }
    {
        QPainter painter(&drawn.Painter);
        painter.translate(7, 5);
        QFont own = font;
        own.setBold(bold);
        own.setUnderline(underline);
        painter.setFont(own);
        painter.setPen(QPen(QColor(0x20, 0x30, 0x40), 0));
        painter.drawText(3, 18, text);
        // The painter has to draw twice as well: the soft edges of the glyphs blend over
        // themselves and grow darker, so a single call here would not match the two calls above.
        painter.drawText(3, 18, text);
    }
    return drawn;
}

struct Text_Case {
    const char *Name;
    QString Text;
    bool Bold;
    bool Underline;
};

TEST(ListBoxGraphics, TextsDrawPixelForPixelAsThePainterDrawsThem)
{
    const QFont font = ListBoxGraphics::Make_Font(QStringLiteral("System"), 11, false);
    const Text_Case cases[] = {
        {"plain name", QStringLiteral("Robinson, Mitchell"), false, false},
        {"bold figures", QStringLiteral("999.0"), true, false},
        {"accented name", QStringLiteral("Jokić, Nikola · Dončić"), false, false},
        {"leading spaces", QStringLiteral("   $12"), true, false},
        {"underlined", QStringLiteral("Valančiūnas, Jonas"), true, true},
        {"tab", QStringLiteral("PG\tSG"), false, false},
        {"right to left", QStringLiteral("שלום 12"), false, false},
        {"mixed scripts", QStringLiteral("Abc مرحبا"), false, false},
    };
    for (const Text_Case &c : cases) {
        const Drawn drawn = Draw_Both(c.Text, font, c.Bold, c.Underline);
        EXPECT_EQ(drawn.Grid, drawn.Painter) << c.Name;
    }
}

// One object goes through all the steps, with no call between setting a field and measuring. A
// measure kept from the font before would therefore fail at the next step.
TEST(ListBoxGraphics, MeasuresFollowEveryChangeOfTheFontFields)
{
    QImage image = Blank();
    QPainter painter(&image);
    const QFont font = ListBoxGraphics::Make_Font(QStringLiteral("System"), 10, false);
    ListBoxGraphics g(painter, 200, 30, font);
    const QString text = QStringLiteral("Gilgeous-Alexander, Shai 1,234");
    auto expectMeasuresOf = [&](const char *step) {
        // The metrics are built anew from g.Font() in each call, so they describe the font as the
        // fields stand at that step.
        const QFontMetrics metrics(g.Font());
        EXPECT_EQ(g.StringWidth(text), metrics.horizontalAdvance(text)) << step;
        EXPECT_EQ(g.TextAscent(), metrics.ascent()) << step;
        EXPECT_EQ(g.TextHeight(), metrics.height()) << step;
    };
    expectMeasuresOf("the grid's font");
    const int plain = g.StringWidth(text);
    g.Bold = true;
    expectMeasuresOf("bold");
    EXPECT_TRUE(g.Font().bold());
    // The equalities in the lambda would also hold if Font() and the measures both ignored Bold.
    // The greater width shows that the change reached them.
    EXPECT_GT(g.StringWidth(text), plain);
    g.TextSize = 20;
    expectMeasuresOf("larger");
    EXPECT_EQ(g.Font().pointSizeF(), 20.0);
    g.Italic = true;
    expectMeasuresOf("italic");
    // A TextSize of 0 gives back the size of the font passed to the constructor, so the width and
    // the font must equal the ones at the start.
    g.TextSize = 0;
    g.Bold = false;
    g.Italic = false;
    expectMeasuresOf("back to the grid's font");
    EXPECT_EQ(g.StringWidth(text), plain);
    EXPECT_EQ(g.Font(), font);
}

} // namespace

namespace {

struct Line_Case {
    const char *Name;
    // Coordinates inside the cell, before the painter's shift by (7, 5). The case past the cell
    // runs from x = 4 to 237 on an image 220 wide, so it also shows that the line is not cut at
    // the cell's width of 200.
    int X1, Y1, X2, Y2;
};

TEST(ListBoxGraphics, LinesCoverThePixelsOfTheThinSolidPen)
{
    const Line_Case cases[] = {
        {"level", 2, 4, 60, 4},
        {"upright", 9, 0, 9, 25},
        {"level backwards", 60, 7, 2, 7},
        {"upright upwards", 9, 25, 9, 3},
        {"one point", 5, 5, 5, 5},
        {"slanting", 0, 0, 40, 17},
        {"past the cell", -3, 29, 230, 29},
    };
    for (const Line_Case &c : cases) {
        QImage grid = Blank();
        QImage own = Blank();
        {
            QPainter painter(&grid);
            painter.translate(7, 5);
            ListBoxGraphics g(painter, 200, 30, QFont());
            g.ForeColor = Colour(0x1B84E5);
            g.DrawLine(c.X1, c.Y1, c.X2, c.Y2);
        }
        {
            QPainter painter(&own);
            painter.translate(7, 5);
            // Width 0 is Qt's cosmetic pen, one pixel wide under any scaling.
            painter.setPen(QPen(QColor(0x1B, 0x84, 0xE5), 0));
            painter.drawLine(c.X1, c.Y1, c.X2, c.Y2);
        }
        EXPECT_EQ(grid, own) << c.Name;
    }
}

} // namespace
