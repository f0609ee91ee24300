#include "mainwindow/screens/quellix_screens.h"

#include "mainwindow/league/league_screen.h"
#include "mainwindow/setup/setup_screen.h"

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
        Setup_Screen::Setup_Screen_Handlers,
    });
    return handlers.value(method);
}

// ------------------------------------------------------ the league settings screen

void Quellix_Screens::Setup_NBA_Pool_Grid()
{
    Setup_Screen::Setup_NBA_Pool_Grid();
}
void Quellix_Screens::Setup_Positions_Grid()
{
    Setup_Screen::Setup_Positions_Grid();
}
void Quellix_Screens::Setup_Settings_Screen()
{
    Setup_Screen::Setup_Settings_Screen();
}
void Quellix_Screens::Setup_Contract_Grid()
{
    Setup_Screen::Setup_Contract_Grid();
}
void Quellix_Screens::Setup_Defaults_Grid()
{
    Setup_Screen::Setup_Defaults_Grid();
}
void Quellix_Screens::Setup_Category_Grid(int64_t which)
{
    Setup_Screen::Setup_Category_Grid(which);
}
void Quellix_Screens::Setup_League_Team_Grid()
{
    Setup_Screen::Setup_League_Team_Grid();
}
void Quellix_Screens::Fill_League_Team_Grid()
{
    Setup_Screen::Fill_League_Team_Grid();
}
void Quellix_Screens::Fill_Contract_Grid()
{
    Setup_Screen::Fill_Contract_Grid();
}
void Quellix_Screens::Fill_Flags_Grid()
{
    Setup_Screen::Fill_Flags_Grid();
}
void Quellix_Screens::Fill_Roster_Flags_Grid()
{
    Setup_Screen::Fill_Roster_Flags_Grid();
}
void Quellix_Screens::Fill_NBA_Pool_Grid()
{
    Setup_Screen::Fill_NBA_Pool_Grid();
}
void Quellix_Screens::Fill_Category_Grid(int64_t row)
{
    Setup_Screen::Fill_Category_Grid(row);
}
void Quellix_Screens::Fill_Positions_Grid()
{
    Setup_Screen::Fill_Positions_Grid();
}
void Quellix_Screens::Fill_Defaults_Grid()
{
    Setup_Screen::Fill_Defaults_Grid();
}
void Quellix_Screens::Fill_Color_Grid()
{
    Setup_Screen::Fill_Color_Grid();
}
