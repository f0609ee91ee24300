#include "mainwindow/screens/quellix_screens.h"

#include "mainwindow/league/league_screen.h"
#include "mainwindow/value/value_screen.h"

#include <QtCore/QHash>

namespace {

using Table_Source = Screen_Handlers (*)();

QHash<QString, Layout::Handler> Collect(std::initializer_list<Table_Source> sources)
{
    QHash<QString, Layout::Handler> all;
    for (Table_Source source : sources)
        for (auto &[method, handler] : source())
            all.insert(method, std::move(handler));
    return all;
}

} // namespace

Layout::Handler Quellix_Screens::Handler(const QString &method)
{
    // One line per screen: the function that gives its handlers.
    static const QHash<QString, Layout::Handler> handlers = Collect({
        League_Screen::Handlers,
        Value_Screen::Handlers,
    });
    return handlers.value(method);
}

// ------------------------------------------------------------------ value screen

void Quellix_Screens::Setup_Fudge_Grid()
{
    Value_Screen::Setup_Fudge_Grid();
}

void Quellix_Screens::Fill_Fudge_Grid()
{
    Value_Screen::Fill_Fudge_Grid();
}

void Quellix_Screens::Fill_Category_Value_Grid()
{
    Value_Screen::Fill_Category_Value_Grid();
}

void Quellix_Screens::Draw_Value_Chart()
{
    Value_Screen::Draw_Value_Chart();
}

void Quellix_Screens::Budget_Allocation_Checker()
{
    Value_Screen::Budget_Allocation_Checker();
}
