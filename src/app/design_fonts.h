#pragma once

#include <QtCore/QString>

// The layout's records were measured in the design's fonts: "Arial" and the
// toolkit's interface font ("System"). Liberation Sans has the same widths,
// so both are drawn with it and every caption keeps the width it was laid out
// for, whatever fonts the machine happens to prefer.
namespace Design_Fonts {

// The family drawn for the design's fonts.
extern const QString Family;
// The interface font's size in pixels at the design's scale.
constexpr int Interface_Pixels = 12;

// Maps "Arial", "System" and the generic sans families to Family and makes
// it the application's font. Call once the application object exists, before
// any window is made; the tests' program calls it too, so that they measure
// what the program draws.
void Install();

} // namespace Design_Fonts
