/*
 * Picks a screen's available rectangle from the Screens port and fits a framed window into a given
 * rectangle by plain arithmetic.
 */
#include "mainwindow/display_screens.h"

#include "app/system_sources.h"

#include <algorithm>

namespace Display_Screens {

QRect Available_Area(int64_t index)
{
    const QVector<QRect> areas = Ports::Get<System_Sources::Screens>().Available_Rects();
    if (areas.isEmpty())
        return QRect(0, 0, 1024, 768);
    // A negative or too large index falls back to entry 0, which exists because the empty list has
    // returned above.
    return areas.value(index >= 0 && index < areas.size() ? index : 0);
}

QRect Fit_Frame_Into(const QRect &available, const QMargins &frame, const QRect &wanted)
{
    const int width = std::max(0, std::min(wanted.width(), available.width() - frame.left() - frame.right()));
    const int height =
        std::max(0, std::min(wanted.height(), available.height() - frame.top() - frame.bottom()));
    const int outerWidth = width + frame.left() + frame.right();
    const int outerHeight = height + frame.top() + frame.bottom();
    // The right and bottom edges first, so that the top left corner wins.
    int left = wanted.left() - frame.left();
    int top = wanted.top() - frame.top();
    // Left plus width is used because QRect::right() is one less. With an area 1024 wide from 0
    // and an outer width of 416, a left of 892 becomes 608.
    left = std::max(available.left(), std::min(left, available.left() + available.width() - outerWidth));
    top = std::max(available.top(), std::min(top, available.top() + available.height() - outerHeight));
    return QRect(left + frame.left(), top + frame.top(), width, height);
}

} // namespace Display_Screens
