#include "mainwindow/screens/quellix_screens.h"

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
        League_Screen::Handlers,
    });
    return handlers.value(method);
}
