/*
 * Finds a position code in one fixed list and turns its place into a zero-based order or a
 * one-based mark, so reordering the list changes both results.
 */
#include "engine/position_codes.h"

#include <array>

namespace Position_Codes {

namespace {

constexpr std::array<const char *, 5> Codes = {"PG", "SG", "SF", "PF", "CT"};

int64_t Place(const QString &code)
{
    for (size_t i = 0; i < Codes.size(); ++i) {
        if (code.compare(QLatin1String(Codes[i]), Qt::CaseInsensitive) == 0)
            return int64_t(i);
    }
    // Place 0 is a real find, so absence needs a negative number.
    return -1;
}

} // namespace

int64_t Order(const QString &code, int64_t fallback)
{
    const int64_t place = Place(code);
    return place < 0 ? fallback : place;
}

int64_t Mark(const QString &code, int64_t fallback)
{
    const int64_t place = Place(code);
    return place < 0 ? fallback : place + 1;
}

} // namespace Position_Codes
