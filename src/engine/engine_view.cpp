/*
 * Takes the row count from the installed view, or computes it when that is negative: 12 slots give
 * 19.
 */
#include "engine/engine_view.h"
#include "data/league_class.h"

#include "engine/engine_support.h"

namespace Engine_View {

int64_t Roster_Grid_Row_Count()
{
    const int64_t rows = Ports::Get<View>().Roster_Grid_Row_Count();
    if (rows >= 0)
        return rows;
    return Engine_Support::League().Roster_Size_Team + 7;
}

} // namespace Engine_View
