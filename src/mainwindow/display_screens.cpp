#include "mainwindow/display_screens.h"

#include "app/system_sources.h"

namespace Display_Screens {

QRect Available_Area(int64_t index)
{
    const QVector<QRect> areas = Ports::Get<System_Sources::Screens>().Available_Rects();
    if (areas.isEmpty())
        return QRect(0, 0, 1024, 768);
    return areas.value(index >= 0 && index < areas.size() ? index : 0);
}

} // namespace Display_Screens
