#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// Our own toolbar pictograms, drawn with QPainter in a 64 by 64 design square.
namespace Pictograms {

enum class Mark { None, Ok, Error };

// True when a pictogram of that stem exists.
bool Has(const QString &stem);

// The pictogram at size by size pixels with a transparent background, with a
// success or failure mark in its lower right corner when asked.
QImage Draw(const QString &stem, int size, Mark mark = Mark::None);

} // namespace Pictograms
