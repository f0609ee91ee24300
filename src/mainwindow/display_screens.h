#pragma once

#include <QtCore/QRect>
#include <cstdint>

// The available areas of the display screens (the part windows may use), in
// the global coordinates of a window's place, numbered as
// Utility_Functions::Screen_Rects numbers the screens; both come from the
// System_Sources::Screens port.
namespace Display_Screens {

// The available area of screen index; screen 0's when there is no such screen.
QRect Available_Area(int64_t index);

} // namespace Display_Screens
