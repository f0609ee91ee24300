/*
 * Defines the storage and start values of the shared variables; it has no routines of its own.
 */
#include "app/variables_module.h"
#include "app/program_settings_class.h"
#include "data/db/database.h"
#include "data/league_class.h"

namespace Variables_Module {

std::unique_ptr<Db::Database> BasketballDB;
std::unique_ptr<ProgramSettingsClass> Program_Settings;
std::unique_ptr<NewLeagueClass> New_League;

std::array<int64_t, 3> RosterInfo{};
std::array<int64_t, 41> e{};
bool boolCurrentCell = false;

int64_t EraseX = 0;
int64_t EraseY = 0;
int64_t EraseW = 0;
int64_t EraseH = 0;

// Shared_State::Reset_All writes the same two numbers back, so a new start value here has to be
// entered there as well.
int64_t gFlagWidth = 70;
int64_t gFlagHeight = 11;

Lookup_Dictionary<int64_t, Colour> PicksGridColors;
std::array<Colour, 11> DraftMarkerColors{};
Lookup_Dictionary<int64_t, Colour> RosterFlagColors;

QImage picEditorChart;
QImage picValueChart;
QImage picDistributionChart;

} // namespace Variables_Module
