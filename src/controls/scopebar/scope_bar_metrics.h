#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>
#include <cstdint>
#include <functional>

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

// Width in pixels, with its fraction, of a text in Font(bold). Measured without
// drawing and without creating anything per call.
double TextWidth(const QString &text, bool bold);

// Replaces the measure (tests that need exact widths); an empty function
// restores the font's own measure.
void SetTextWidthFunction(std::function<double(const QString &, bool)> measure);

} // namespace ScopeBar_Metrics
