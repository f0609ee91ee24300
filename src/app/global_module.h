#pragma once

#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/new_pick_class.h"
#include "engine/player_transfer_class.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Shared state of the program: the season, the data folder, the league-wide
// shared objects, the reference tables and the selections of the screens.
// Object variables stay empty until the opening sequence creates them.
namespace Global_Module {

// Season, folders and connections.
extern int64_t Current_Year;
extern QString Norvesk_Home_Folder;
extern std::unique_ptr<Db::Database> SettingsDB;

// Shared objects.
extern std::unique_ptr<LeagueClass> League_Info;
extern std::unique_ptr<NewPickClass> New_Pick;
extern std::array<std::unique_ptr<NBATeamClass>, 32> NBA_Teams;
extern std::array<std::unique_ptr<PlayerTransferClass>, 3> Player_Info;

// Selections and working state of the screens.
extern int64_t MasterPlayerIndex;
extern int64_t Position_Flag;
extern int64_t Position_Draft_Flag;
extern std::array<bool, 11> Flags_Selected;
extern QString g_League_String;
extern QString gNewsDate;
extern QString EditorColPlayerWidths;
extern QString EditorColStatWidths;

// Reference arrays (filled by Setup_Module::Setup_Arrays).
extern std::vector<QString> Contract_Defaults;
extern std::vector<QString> Contract_Notes;
extern std::vector<QString> Defaults_Phase;
extern std::vector<int64_t> Defaults_Contract;
extern std::vector<double> Defaults_Salary;
extern std::vector<int64_t> Defaults_Status;
extern std::vector<QString> Draft_Header;
extern std::vector<QString> Draft_Needs_Title;
extern std::vector<QString> MetaData_Grids;
extern std::vector<QString> Position_Scope;
extern std::vector<QString> Position_Short;
extern std::vector<QString> Position_Stamp;
extern std::vector<QString> Position_Titles;
extern std::vector<QString> Status;

// Grid metadata (filled by Setup_Module::Setup_Player_Grid_Columns).
extern std::vector<int64_t> EditorColDefaults_Player;
extern std::vector<int64_t> EditorColDefaults_Stats;

} // namespace Global_Module
