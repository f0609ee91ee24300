#pragma once

#include "app/colour.h"
#include "data/lookup_dictionary.h"

#include <QtGui/QImage>
#include <array>
#include <cstdint>
#include <memory>

// Declared, not defined, here (see global_module.h).
namespace Db {
class Database;
}
class ProgramSettingsClass;
class NewLeagueClass;

// Shared variables without routines: the player database connection, the
// program settings, the new-league answers and drawing state; every one is put
// back by Shared_State::Reset_All.
namespace Variables_Module {

// The one connection to the player database, with the open league attached as "LeagueDB".
extern std::unique_ptr<Db::Database> BasketballDB;
extern std::unique_ptr<ProgramSettingsClass> Program_Settings;
extern std::unique_ptr<NewLeagueClass> New_League;

extern std::array<int64_t, 3> RosterInfo;
extern std::array<int64_t, 41> e;
extern bool boolCurrentCell;

// Area to redraw after a pop-up or dialog closes.
extern int64_t EraseX;
extern int64_t EraseY;
extern int64_t EraseW;
extern int64_t EraseH;

// Size in pixels of a flag picture in the draft grids (set by the scaling step).
extern int64_t gFlagWidth;
extern int64_t gFlagHeight;

// Colour tables of the picks board, the draft flag filter and the roster flags
// (PicksGridColors by Setup_Dictionaries, the other two by Setup_Flags).
extern Lookup_Dictionary<int64_t, Colour> PicksGridColors;  // highlight key -> cell background
extern std::array<Colour, 11> DraftMarkerColors;            // flag number -> marker colour
extern Lookup_Dictionary<int64_t, Colour> RosterFlagColors; // roster flag -> text colour

extern QImage picEditorChart;
extern QImage picValueChart;
extern QImage picDistributionChart;

} // namespace Variables_Module
