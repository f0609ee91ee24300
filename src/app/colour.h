#pragma once

#include <QtGui/QColor>
#include <cstdint>

// A 24-bit RGB colour held in 32 bits: red in bits 16-23, green 8-15, blue 0-7.
// Kept apart from plain integers so that a setting's kind decides how it is stored.
struct Colour {
    uint32_t rgb = 0;

    constexpr Colour() = default;
    constexpr explicit Colour(uint32_t value) : rgb(value & 0xFFFFFFu) {}
    constexpr Colour(int r, int g, int b)
        : rgb((uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF))
    {
    }

    constexpr int Red() const { return int((rgb >> 16) & 0xFF); }
    constexpr int Green() const { return int((rgb >> 8) & 0xFF); }
    constexpr int Blue() const { return int(rgb & 0xFF); }
    QColor ToQColor() const { return QColor(Red(), Green(), Blue()); }
    static Colour FromQColor(const QColor &c) { return Colour(c.red(), c.green(), c.blue()); }

    constexpr bool operator==(const Colour &) const = default;
};
