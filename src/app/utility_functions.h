#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>

// Small shared helpers: resources, screens, conversions and the
// three-button question.
namespace Utility_Functions {

// Name of the resources folder that lies beside the executable.
QString Get_Resources_Folder();
// Full path of that folder. QUELLIX_RESOURCES_DIR overrides it.
QString Resources_Path();

// The display's scale factor (device pixels per point, from the
// System_Sources::Screens port), rounded to single precision; 1.0 with
// "Error in Utility_Functions.MyScalingFactor" on failure.
double MyScalingFactor();

// Index of the first screen whose rectangle contains (x, y), edges included; else 0.
int64_t Get_Current_Screen(int64_t x, int64_t y);
// The screens' rectangles in global coordinates (System_Sources::Screens).
QVector<QRect> Screen_Rects();
// Usable area of screen 0 (the main screen).
QRect Available_Rect_Of_Main_Screen();

int64_t Boolean_To_Integer(bool value);
QString Boolean_To_String(bool value);
bool Integer_To_Boolean(int64_t value);

// A name or formula as a message quotes it: at most Quoted_Length characters,
// a longer text cut and ended with an ellipsis, so that a huge name read from
// a file still gives a message one can read and still shows how it starts.
constexpr qsizetype Quoted_Length = 60;
QString Quoted_Excerpt(const QString &text);

// Modal message with an action, a cancel and an alternate button; returns 0 for
// the action button (or any other ending), 1 alternate, 2 cancel. A dialog that
// shows a cancel button and is closed without a button press answers 2.
int64_t QuickMessageDialog(const QString &title, const QString &message, const QString &explanation,
                           const QString &actionCaption, const QString &cancelCaption,
                           const QString &alternateCaption, int64_t defaultButton, int64_t icon);

} // namespace Utility_Functions
