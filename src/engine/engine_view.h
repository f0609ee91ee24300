#pragma once

#include "app/port.h"

#include <QtCore/QStringList>
#include <cstdint>
#include <vector>

// What the draft and roster engine tells the main window, and the one thing it
// asks of it: a port (Ports::Registration<Engine_View::View>). With nothing
// installed (headless runs, tests) the engine works the same and simply has
// nothing to show.
namespace Engine_View {

class View {
public:
    virtual ~View() = default;

    // Row count of the rosters screen's slot grid, or -1 when it has none yet.
    virtual int64_t Roster_Grid_Row_Count() { return -1; }
    // A pick was placed: the rosters screen shows the slot grid's cell (row,
    // column) as the current one.
    virtual void Show_Roster_Slot(int64_t, int64_t) {}
    // The stacked slots found by the roster check, one row of cells each (team,
    // first player, second player), for the service page's list.
    virtual void Show_Stacked_Slots(const std::vector<QStringList> &) {}
};

// The row count the slot grid has, or would have for the loaded league:
// one row per slot plus the seven heading rows.
int64_t Roster_Grid_Row_Count();

} // namespace Engine_View
