#include "mainwindow/screens/quellix_screens.h"

#include "mainwindow/draft/draft_screen.h"
#include "mainwindow/league/league_screen.h"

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
        Draft_Screen::Handlers,
        League_Screen::Handlers,
    });
    return handlers.value(method);
}

// ----------------------------------------------------------------- draft screen

void Quellix_Screens::Fill_Draft_Value_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_Value_Grid(sort, keepSelection);
}

void Quellix_Screens::Fill_Draft_Stat_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_Stat_Grid(sort, keepSelection);
}

void Quellix_Screens::Fill_Draft_All_Grid(int64_t sort, bool keepSelection)
{
    Draft_Screen::Fill_Draft_All_Grid(sort, keepSelection);
}

void Quellix_Screens::Show_Draft_Detail(int64_t player)
{
    Draft_Screen::Show_Draft_Detail(player);
}

void Quellix_Screens::Draft_Selected_Player_Roster(int64_t player)
{
    Draft_Screen::Draft_Selected_Player_Roster(player);
}

int64_t Quellix_Screens::Calc_Draft_Salary_Width(const ListBox &list)
{
    return Draft_Screen::Calc_Draft_Salary_Width(list);
}
