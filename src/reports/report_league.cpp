/*
 * Turns a league's roster counts into report rows and slots by running totals over the position
 * groups, a negative count taken as zero.
 */
#include "reports/report_league.h"

#include "data/league_class.h"

namespace Reports {

QString Slot_Label(const LeagueClass &league, int64_t row)
{
    int64_t end = 0;
    for (int g = 1; g <= 12; ++g) {
        end += std::max<int64_t>(0, league.Roster_Positions[size_t(g)]);
        if (row >= 1 && row <= end)
            return league.Roster_Position_Names[size_t(g)];
    }
    return {};
}

int64_t Group_Start(const LeagueClass &league, int group)
{
    int64_t slot = 7;
    // With counts 1 and 2 in groups 1 and 2, group 3 starts at 7 + 1 + 2 = 10.
    for (int g = 1; g < group && g <= 12; ++g)
        slot += std::max<int64_t>(0, league.Roster_Positions[size_t(g)]);
    return slot;
}

bool Thick_Slot(const LeagueClass &league, int64_t slot)
{
    for (int g : {2, 4, 6, 7, 9, 11, 12})
        if (Group_Start(league, g) == slot)
            return true;
    return false;
}

} // namespace Reports
