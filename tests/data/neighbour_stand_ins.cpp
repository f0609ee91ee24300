// A stand-in for what the draft engine defines, so that the league tests link
// before that module is part of the tree. Remove it once the engine defines it.
#include "app/global_module.h"
#include "data/league_neighbour_services.h"

namespace Global_Module {

void Set_Roster_Position_Length()
{
    LeagueClass &league = *League_Info;
    const auto &rp = league.Roster_Positions;
    auto &start = league.Roster_Start;
    auto &end = league.Roster_End;
    start[0] = 7;
    end[0] = start[0] + rp[1] + rp[2] - 1;
    start[1] = start[0] + rp[1];
    end[1] = start[1] + rp[2] + rp[3] - 1;
    start[2] = end[1] + 1;
    end[2] = start[2] + rp[4] + rp[5] - 1;
    start[3] = start[2] + rp[4];
    end[3] = start[3] + rp[5] + rp[6] - 1;
    for (size_t k = 4; k <= 9; ++k) {
        start[k] = end[k - 1] + 1;
        end[k] = start[k] + rp[k + 3] - 1;
    }
}

} // namespace Global_Module
