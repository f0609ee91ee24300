#include "controls/scopebar/scope_bar_metrics.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <memory>

namespace ScopeBar_Metrics {

namespace {
std::function<double(const QString &, bool)> &replacement()
{
    static std::function<double(const QString &, bool)> measure;
    return measure;
}

// One measuring surface per weight, made on first use and kept for the run.
const QFontMetricsF &metrics(bool bold)
{
    static std::unique_ptr<QFontMetricsF> regular;
    static std::unique_ptr<QFontMetricsF> heavy;
    std::unique_ptr<QFontMetricsF> &slot = bold ? heavy : regular;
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

double TextWidth(const QString &text, bool bold)
{
    if (replacement())
        return replacement()(text, bold);
    return metrics(bold).horizontalAdvance(text);
}

void SetTextWidthFunction(std::function<double(const QString &, bool)> measure)
{
    replacement() = std::move(measure);
}

} // namespace ScopeBar_Metrics
