#pragma once

// Fixed answers for the machine the program reads: a test creates one of these
// on the stack and, while it lives, the program sees its screens and its clock.
#include "app/system_sources.h"

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <cstdint>
#include <stdexcept>

namespace Test_Support {

// The screens: a scale factor (or a failure to read one), the screens'
// rectangles and their usable areas (the rectangles themselves unless set).
// Installed from construction to destruction.
class Fixed_Screens final : public System_Sources::Screens {
public:
    explicit Fixed_Screens(double scale = 1.0, QVector<QRect> rects = {QRect(0, 0, 1440, 900)})
        : Scale(scale), Rects(std::move(rects))
    {
    }
    double Scale;
    QVector<QRect> Rects;
    QVector<QRect> Available;
    bool Fail = false; // reading the scale throws, as with no screen at all

    double Scale_Factor() override
    {
        if (Fail)
            throw std::runtime_error("no screen");
        return Scale;
    }
    QVector<QRect> Screen_Rects() override { return Rects; }
    QVector<QRect> Available_Rects() override { return Available.isEmpty() ? Rects : Available; }

private:
    Ports::Registration<System_Sources::Screens> installed_{*this};
};

// The tick counter, moved by hand.
class Fixed_Clock final : public System_Sources::Clock {
public:
    int64_t Now = 0;
    int64_t Ticks() override { return Now; }

private:
    Ports::Registration<System_Sources::Clock> installed_{*this};
};

} // namespace Test_Support
