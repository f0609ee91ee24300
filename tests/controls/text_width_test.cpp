/*
 * Checks that measured text widths grow with the font size and the text length, are 0 for empty
 * text, and equal the truncated advance of Qt's font metrics. The grid width is asked for both by
 * family name and by QFont, and the two must agree.
 */
#include "controls/text_width.h"
#include "support/test_support.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class TextWidthTest : public ::testing::Test {
protected:
    // The recorded messages are reached through an accessor shared by the tests, so texts left by
    // one test would upset the emptiness check of another.
    void TearDown() override { Test_Support::Messages().Clear(); }
};

TEST_F(TextWidthTest, GridTextWidthFollowsTheFont)
{
    const QString text = QStringLiteral("$1,234.5");
    EXPECT_EQ(Text_Width::Calc_Grid_String_Width(QStringLiteral("System"), 12, QString()), 0);
    const int64_t small = Text_Width::Calc_Grid_String_Width(QStringLiteral("System"), 10, text);
    const int64_t large = Text_Width::Calc_Grid_String_Width(QStringLiteral("System"), 20, text);
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small) << "a larger font gives wider money columns";
    EXPECT_GT(Text_Width::Calc_Grid_String_Width(QStringLiteral("System"), 10, text + text), small);

    // "System" is the application's font; the width is cut, never rounded up.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(10);
    EXPECT_EQ(Text_Width::Calc_Grid_String_Width(font, text), small);
    // The metrics are tied to an image, so the expected advance does not depend on a screen. An
    // advance of 57.9 would have to give 57.
    QImage scratch(32, 32, QImage::Format_ARGB32);
    EXPECT_EQ(small, int64_t(std::trunc(QFontMetricsF(font, &scratch).horizontalAdvance(text))));
    EXPECT_TRUE(Test_Support::Messages().Texts.isEmpty());
}

TEST_F(TextWidthTest, StringWidthFollowsFontSizeAndEmptyIsZero)
{
    EXPECT_EQ(Text_Width::Calc_String_Width(QString(), QStringLiteral("DejaVu Sans"), 12), 0);
    const int64_t small =
        Text_Width::Calc_String_Width(QStringLiteral("$1,000"), QStringLiteral("DejaVu Sans"), 10);
    const int64_t large =
        Text_Width::Calc_String_Width(QStringLiteral("$1,000"), QStringLiteral("DejaVu Sans"), 20);
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
}

} // namespace
