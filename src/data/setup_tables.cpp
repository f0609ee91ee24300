/*
 * Holds the fixed table of 32 team rows and the runner that the table builders hand their steps
 * to. The runner puts a whole list of steps under one guard, so the first failure ends the list.
 * The team setup works without that guard: it copies the rows into the objects already present in
 * Global_Module::NBA_Teams and lets an exception reach its caller.
 */
#include "data/setup_tables.h"
#include "app/outcome.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "data/nba_team_class.h"

#include <stdexcept>

namespace Setup_Module {

bool Run_Table_Steps(const std::vector<Table_Step> &steps, const QString &where)
{
    // The guard surrounds the loop, not the single step, which is why a throw skips all later
    // steps. The false at the end is the result in that case.
    return Core_Guard::Run(
        where,
        [&]() -> bool {
            for (const Table_Step &step : steps)
                step.Build();
            return true;
        },
        false);
}

// ============================================================ NBA teams

const std::array<NBA_Team_Row, 32> &NBA_Team_Rows()
{
    // The position is the team index, and Logo_Name uses it too: index 9 is "MLW" and so
    // "MLW.png". Reordering rows or changing a code also changes which logo file is opened. A row
    // left out would still compile and leave null texts at the end.
    static const std::array<NBA_Team_Row, 32> rows = {{
        {"", "", ""},
        {"Atlanta", "Hawks", "ATL"},
        {"Boston", "Celtics", "BOS"},
        {"Charlotte", "Hornets", "CHA"},
        {"Chicago", "Bulls", "CHI"},
        {"Cleveland", "Cavaliers", "CLE"},
        {"Detroit", "Pistons", "DET"},
        {"Indiana", "Pacers", "IND"},
        {"Miami", "Heat", "MIA"},
        {"Milwaukee", "Bucks", "MLW"},
        {"Brooklyn", "Nets", "BKN"},
        {"New York", "Knicks", "NYK"},
        {"Orlando", "Magic", "ORL"},
        {"Philadelphia", "76ers", "PHI"},
        {"Toronto", "Raptors", "TOR"},
        {"Washington", "Wizards", "WAS"},
        {"Dallas", "Mavericks", "DAL"},
        {"Denver", "Nuggets", "DEN"},
        {"Golden State", "Warriors", "GSW"},
        {"Houston", "Rockets", "HOU"},
        {"Los Angeles", "Clippers", "LAC"},
        {"Los Angeles", "Lakers", "LAL"},
        {"Memphis", "Grizzlies", "MEM"},
        {"Minnesota", "Timberwolves", "MIN"},
        {"New Orleans", "Pelicans", "NOR"},
        {"Oklahoma City", "Thunder", "OKL"},
        {"Phoenix", "Suns", "PHO"},
        {"Portland", "Trail Blazers", "POR"},
        {"Sacramento", "Kings", "SAC"},
        {"San Antonio", "Spurs", "SAS"},
        {"Utah", "Jazz", "UTH"},
        {"Free", "Agents", "FA"},
    }};
    return rows;
}

void Setup_NBA_Teams()
{
    const auto &rows = NBA_Team_Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The objects must exist before this runs. Teams handled before a missing entry keep their
        // new texts.
        NBATeamClass *team = Global_Module::NBA_Teams[i].get();
        if (!team)
            throw std::runtime_error("NBA team entry missing");
        team->City = QString::fromUtf8(rows[i].City);
        team->Nickname = QString::fromUtf8(rows[i].Nickname);
        team->City_Short = QString::fromUtf8(rows[i].City_Short);
        team->City_Lower = team->City_Short.toLower();
    }
}

} // namespace Setup_Module
