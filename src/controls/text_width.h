#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>
#include <cstdint>

// Widths of texts as the grids and dialogs draw them, for sizing columns to
// their widest text. Each is measured on an off-screen 32 x 32 picture and
// truncated, never rounded up.
namespace Text_Width {

// Width in pixels of text drawn in a grid's font. The grid passes its QFont, or
// its font name and text size ("System" or an empty name is the application's
// default font; a size of 0 or less keeps the font's default size). 0 after
// "Error in Setup_Module.Calc_Grid_String_Width" on failure.
int64_t Calc_Grid_String_Width(const QFont &font, const QString &text);
int64_t Calc_Grid_String_Width(const QString &fontName, double textSize, const QString &text);

// Width in pixels of text in the named font at the given point size (1 when the
// size is 0 or less). 0 after "Error in Utility_Functions.Calc_String_Width" on
// failure.
int64_t Calc_String_Width(const QString &text, const QString &fontName, int64_t size);

} // namespace Text_Width
