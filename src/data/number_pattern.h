#pragma once

#include <QtCore/QString>

namespace Number_Pattern {

// A number written by a format pattern: "0" and "#" (or "9") digit places, "," digit
// grouping, "." the decimal point, "%" scales by 100, other characters are
// copied; "positive;negative;zero" sections. An empty pattern writes the
// number plainly. C locale.
QString Format_Number(double value, const QString &pattern);

} // namespace Number_Pattern
