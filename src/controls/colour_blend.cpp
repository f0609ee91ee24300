#include "controls/colour_blend.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace Colour_Blend {

void Rows(QPainter *g, int64_t top, int64_t steps, QRgb first, QRgb second, int64_t width)
{
    const bool plain = width >= 0 && !g->testRenderHint(QPainter::Antialiasing) &&
                       g->worldTransform().type() <= QTransform::TxTranslate;
    for (int64_t y = top; y <= top + steps; ++y) {
        QRgb colour = first;
        if (steps != 0) {
            const double w2 = float(double(y - top) / double(steps));
            const double w1 = float(double(top + steps - y) / double(steps));
            colour =
                qRgb(int(qRed(second) * w2 + qRed(first) * w1), int(qGreen(second) * w2 + qGreen(first) * w1),
                     int(qBlue(second) * w2 + qBlue(first) * w1));
        }
        // A plain painter covers the pixels of the line from 0 to width
        // inclusive; filling them is far quicker than stroking the line.
        if (plain) {
            g->fillRect(0, int(y), int(width) + 1, 1, QColor::fromRgb(colour));
            continue;
        }
        g->setPen(QColor::fromRgb(colour));
        g->drawLine(0, int(y), int(width), int(y));
    }
}

} // namespace Colour_Blend
