#pragma once

#include <QtGui/QRgb>
#include <cstdint>

class QPainter;

namespace Colour_Blend {

// Draws rows top to top + steps (none when steps is negative) as full-width
// lines, blending from the first colour to the second: the first row is
// exactly the first colour and the last exactly the second. The weights are
// taken in single precision and each channel is truncated. A run of no steps
// is one row of the first colour.
void Rows(QPainter *g, int64_t top, int64_t steps, QRgb first, QRgb second, int64_t width);

} // namespace Colour_Blend
