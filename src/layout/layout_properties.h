#pragma once

#include "layout/layout_record.h"
#include "layout/layout_settings.h"

class QWidget;

namespace Layout {

// Applies one property of a record to a control of the kind, as an assignment
// to that property; a property the kind does not have, or a value of the wrong
// form, fails (Layout::Failure).
void Apply_Setting(QWidget *control, Kind kind, const Setting &setting);

// Applies the record's caption column: a button's, check box's or radio
// button's caption, a label's or text box's text, a list's headings.
void Apply_Caption(QWidget *control, Kind kind, const QString &caption);

// The font family a record's font name stands for ("System": the interface font).
QString Font_Family(const QString &name);
// The Qt point size of a record's font size. The records measure type as they
// measure places, in points of 1/72 inch that are one pixel each, so a caption
// fits the rectangle its record gives it on a screen of any logical resolution.
// 0 is the interface font's size.
double Font_Points(double recordSize);

} // namespace Layout
