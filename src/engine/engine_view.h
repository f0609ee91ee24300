#pragma once

#include <QtCore/QStringList>
#include <cstdint>

// What the draft and roster engine asks of the main window. The window installs
// an implementation when it opens; without one (headless runs, tests) the engine
// works the same and simply has nothing to repaint.
namespace Engine_View {

class View {
public:
    virtual ~View() = default;

    // Row count of the rosters screen's slot grid, or -1 when it has none yet.
    virtual int64_t Roster_Grid_Row_Count() = 0;
    // Makes (row, column) the slot grid's current cell and repaints that cell.
    virtual void Roster_Grid_Show_Cell(int64_t row, int64_t column) = 0;

    // The service page's list of stacked slots.
    virtual void Stacked_List_Clear() = 0;
    virtual void Stacked_List_Add_Row(const QStringList &cells) = 0;
};

// The caller keeps ownership; nullptr removes the view.
void Install(View *view);
View *Current();

// The row count the slot grid has, or would have for the loaded league:
// one row per slot plus the seven heading rows.
int64_t Roster_Grid_Row_Count();

} // namespace Engine_View
