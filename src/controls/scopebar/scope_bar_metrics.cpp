/*
 * Builds the bar's font from the application font and answers width requests through the installed
 * Text_Measure, whose default reads a font measure cached per weight.
 */
#include "controls/scopebar/scope_bar_metrics.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <memory>

namespace ScopeBar_Metrics {

namespace {
// One measuring surface per weight, made on first use and kept for the run.
const QFontMetricsF &metrics(bool bold)
{
    static std::unique_ptr<QFontMetricsF> regular;
    static std::unique_ptr<QFontMetricsF> heavy;
    std::unique_ptr<QFontMetricsF> &slot = bold ? heavy : regular;
    // The application font is read at the first request for a weight; a later change of it reaches
    // Font but not this measure.
    if (!slot)
        slot = std::make_unique<QFontMetricsF>(Font(bold));
    return *slot;
}
} // namespace

QFont Font(bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(TextSize);
    font.setBold(bold);
    return font;
}

double Text_Measure::Width(const QString &text, bool bold)
{
    return metrics(bold).horizontalAdvance(text);
}

double TextWidth(const QString &text, bool bold)
{
    return Ports::Get<Text_Measure>().Width(text, bold);
}

} // namespace ScopeBar_Metrics
