#pragma once

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>

// The available areas of the display screens (the part windows may use), in
// the global coordinates of a window's place, numbered as
// Utility_Functions::Screen_Rects numbers the screens.
namespace Display_Screens {

// The available area of screen index; screen 0's when there is no such screen.
QRect Available_Area(int64_t index);
// Replaces the source of the areas (tests); an empty function restores the platform's.
void Set_Available_Source(std::function<QVector<QRect>()> source);

} // namespace Display_Screens
