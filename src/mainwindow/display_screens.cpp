#include "mainwindow/display_screens.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Display_Screens {

namespace {
std::function<QVector<QRect>()> availableSource;
} // namespace

void Set_Available_Source(std::function<QVector<QRect>()> source)
{
    availableSource = std::move(source);
}

QRect Available_Area(int64_t index)
{
    QVector<QRect> areas;
    if (availableSource) {
        areas = availableSource();
    } else {
        for (const QScreen *screen : QGuiApplication::screens())
            areas << screen->availableGeometry();
    }
    if (areas.isEmpty())
        return QRect(0, 0, 1024, 768);
    return areas.value(index >= 0 && index < areas.size() ? index : 0);
}

} // namespace Display_Screens
