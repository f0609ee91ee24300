// The one league load of the program, as the user runs it: the league chosen
// in the league screen's list and loaded by the screen, which opens the
// league file and prepares every screen for it. For the benchmarks of the
// user interface: the main window is made here when it is not yet, with the
// program's screens installed by the caller.
#pragma once

#include "app/global_module.h"
#include "app/setup_module.h"
#include "controls/list_box.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "mainwindow/league/league_screen.h"
#include "mainwindow/main_form.h"

#include <QtCore/QFileInfo>
#include <QtCore/QString>

namespace Bench {

// Empty when the league of that name is loaded, else what went wrong.
inline QString Load_League_On_Screen(const QString &name)
{
    Main_Form *form = Main_Form::Instance();
    auto &list = form->Need<ListBox>(QStringLiteral("League_List"));
    int row = -1;
    for (int r = 0; r < list.ListCount() && row < 0; ++r)
        if (list.Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0)
            row = r;
    if (row < 0)
        return QStringLiteral("the league list does not name ") + name;
    list.SetListIndex(row);
    // Not the league in use, so that it loads again.
    Global_Module::League_Info->League_Name.clear();
    League_Screen::Load_Selected_League();
    if (!Setup_Module::League_Loaded())
        return QStringLiteral("the league ") + name + QStringLiteral(" did not load");
    return QString();
}

// The factory's sample league, loaded as above.
inline QString Load_Sample_League_On_Screen()
{
    return Load_League_On_Screen(QFileInfo(Setup_Module::Sample_League_Name).completeBaseName());
}

} // namespace Bench
