#pragma once

#include "app/port.h"

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <cstdint>

// What the program reads of the machine it runs on, as ports: the screens with
// their scale, and the clock. The defaults read the real screens and a steady
// clock; a test installs fixed answers with a Ports::Registration.
namespace System_Sources {

class Screens {
public:
    virtual ~Screens() = default;
    // Device pixels per point of the primary screen; throws when there is none.
    virtual double Scale_Factor();
    // The screens' rectangles in global coordinates, the main screen first.
    virtual QVector<QRect> Screen_Rects();
    // The screens' usable areas (the part windows may use), in the same order.
    virtual QVector<QRect> Available_Rects();
};

class Clock {
public:
    virtual ~Clock() = default;
    // Sixty ticks a second since an arbitrary start.
    virtual int64_t Ticks();
};

} // namespace System_Sources
