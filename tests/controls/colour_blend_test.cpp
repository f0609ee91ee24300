/*
 * Draws the same vertical colour blend into two equal white images, once through
 * Colour_Blend::Rows and once line by line with the painter, and compares them pixel by pixel.
 * Both painters are moved by the same offset.
 */
#include "controls/colour_blend.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// The rows cover the pixels the painter's own full-width lines cover, each in
// its blended colour, at whatever offset the painter is moved to.
TEST(ColourBlend, RowsCoverThePixelsOfFullWidthLines)
{
    struct Case {
        const char *Name;
        int64_t Top, Steps, Width;
    };
    const Case cases[] = {
        {"a band", 3, 12, 50}, {"no steps", 4, 0, 30}, {"wider than the picture", 0, 5, 200},
        {"no width", 2, 3, 0}, {"no rows", 2, -1, 30},
    };
    for (const Case &c : cases) {
        QImage rows(80, 30, QImage::Format_ARGB32_Premultiplied);
        rows.fill(Qt::white);
        QImage lines = rows;
        {
            QPainter painter(&rows);
            painter.translate(5, 2);
            Colour_Blend::Rows(&painter, c.Top, c.Steps, 0x204060, 0xE0C0A0, c.Width);
        }
        {
            QPainter painter(&lines);
            painter.translate(5, 2);
            for (int64_t y = c.Top; y <= c.Top + c.Steps; ++y) {
                // The weights are narrowed to float first, since that rounding can decide which
                // int a channel is cut to. Halfway down 12 steps both are 0.5, so red is 0x20 *
                // 0.5 + 0xE0 * 0.5 = 128.
                const double w2 = c.Steps ? float(double(y - c.Top) / double(c.Steps)) : 0.0;
                const double w1 = c.Steps ? float(double(c.Top + c.Steps - y) / double(c.Steps)) : 1.0;
                painter.setPen(QColor(int(0xE0 * w2 + 0x20 * w1), int(0xC0 * w2 + 0x40 * w1),
                                      int(0xA0 * w2 + 0x60 * w1)));
                painter.drawLine(0, int(y), int(c.Width), int(y));
            }
        }
        EXPECT_EQ(rows, lines) << c.Name;
    }
}

} // namespace
