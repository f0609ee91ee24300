#pragma once

#include <QtCore/QString>
#include <cstdint>

// Look-ups of a two-letter position code in the position dictionaries, with the
// reader's own default for a code that is not a key (letter case ignored).
namespace Position_Codes {

// Slot group of the position's own slots: "PG" 0, "SG" 1, "SF" 2, "PF" 3, "CT" 4.
int64_t Order(const QString &code, int64_t fallback);
// Digit of the position: "PG" 1, "SG" 2, "SF" 3, "PF" 4, "CT" 5.
int64_t Mark(const QString &code, int64_t fallback);

} // namespace Position_Codes
