#pragma once

#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <cstdint>

// The available areas of the display screens (the part windows may use), in
// the global coordinates of a window's place, numbered as
// Utility_Functions::Screen_Rects numbers the screens; both come from the
// System_Sources::Screens port.
namespace Display_Screens {

// The available area of screen index; screen 0's when there is no such screen.
QRect Available_Area(int64_t index);

// The place of a window (its inner geometry, without the frame) that puts the
// window, `frame` included, inside `available`: the wanted size, made smaller
// where window and frame would not fit, and the wanted place, moved onto the
// area where the frame would pass one of its edges. A frame larger than the
// area keeps its top left corner in it.
QRect Fit_Frame_Into(const QRect &available, const QMargins &frame, const QRect &wanted);

} // namespace Display_Screens
