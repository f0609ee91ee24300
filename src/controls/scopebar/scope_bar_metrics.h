#pragma once

#include "app/port.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <cstdint>

// The one font, the text measure and the fixed distances shared by the scope
// bar's measuring, hit testing and painting, so that all three agree.
namespace ScopeBar_Metrics {

constexpr int64_t ElementGap = 5;            // in front of a title, an item button, a pop-up
constexpr int64_t GroupSlot = 15;            // between two groups: the separator's slot
constexpr int64_t ItemIconAllowance = 40;    // button width of an item with an icon, besides its text
constexpr int64_t PopupIconAllowance = 28;   // pop-up width of an item with an icon, besides its text
constexpr int64_t CaptionIconAllowance = 21; // extra pop-up width when the caption item has an icon
constexpr int64_t ButtonTop = 3;             // buttons and pop-ups are drawn from here down
constexpr int64_t ButtonHeight = 20;
constexpr double TextSize = 12.0;

// The interface font at 12 points, bold or regular.
QFont Font(bool bold);

// The measure of the bar's texts, a port: the default measures with the font
// itself; tests that need exact widths install their own.
class Text_Measure {
public:
    virtual ~Text_Measure() = default;
    // Width in pixels, with its fraction, of a text in Font(bold). Measured
    // without drawing and without creating anything per call.
    virtual double Width(const QString &text, bool bold);
};

// The width of a text through the installed Text_Measure.
double TextWidth(const QString &text, bool bold);

} // namespace ScopeBar_Metrics
