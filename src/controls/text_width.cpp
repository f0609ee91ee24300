/*
 * Measures how wide a text is in whole pixels. The three public functions end in Measured, the
 * grid form that takes a font name by way of the QFont form, and a throw during measuring becomes
 * an error message and a width of 0.
 */
#include "controls/text_width.h"

#include "app/message_service.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <cmath>
#include <stdexcept>

namespace Text_Width {

namespace {

// Measured on a picture rather than the screen, so that the width does not
// depend on which screen, if any, the program runs on.
int64_t Measured(const QFont &font, const QString &text)
{
    QImage scratch(32, 32, QImage::Format_ARGB32);
    // Qt reports a picture it cannot allocate as null, not by an exception, so one is thrown here
    // for the callers' catch.
    if (scratch.isNull())
        throw std::runtime_error("scratch picture");
    const QFontMetricsF metrics(font, &scratch);
    return int64_t(std::trunc(metrics.horizontalAdvance(text)));
}

bool Is_System_Font(const QString &name)
{
    return name.trimmed().isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}

} // namespace

int64_t Calc_Grid_String_Width(const QFont &font, const QString &text)
{
    try {
        return Measured(font, text);
    } catch (...) {
        Messages::Error(QStringLiteral("Setup_Module.Calc_Grid_String_Width"));
        return 0;
    }
}

int64_t Calc_Grid_String_Width(const QString &fontName, double textSize, const QString &text)
{
    QFont font = QGuiApplication::font();
    if (!Is_System_Font(fontName))
        font.setFamily(fontName);
    if (textSize > 0)
        font.setPointSizeF(textSize);
    return Calc_Grid_String_Width(font, text);
}

int64_t Calc_String_Width(const QString &text, const QString &fontName, int64_t size)
{
    try {
        QFont font(fontName);
        // Qt refuses point sizes of 0 or less, hence the floor of 1; the grid form skips the call
        // instead.
        font.setPointSizeF(double(float(size > 0 ? size : 1)));
        return Measured(font, text);
    } catch (...) {
        Messages::Error(QStringLiteral("Utility_Functions.Calc_String_Width"));
        return 0;
    }
}

} // namespace Text_Width
