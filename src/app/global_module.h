#pragma once

#include "app/colour.h"
#include "data/lookup_dictionary.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The shared objects are declared, not defined, here: a file that uses one
// includes its class, so adding a field to a class recompiles only its users.
namespace Db {
class Database;
}
class LeagueClass;
class NewPickClass;
class NBATeamClass;
class PlayerTransferClass;
class QTimer;

// Shared state of the program: the season, the data folder, the league-wide
// shared objects, the reference tables and the selections of the screens.
// Object variables stay empty until the opening sequence creates them; every
// one is put back by Shared_State::Reset_All.
namespace Global_Module {

// Season, folders and connections.
extern int64_t Current_Year;
extern QString Norvesk_Home_Folder;
extern std::unique_ptr<Db::Database> SettingsDB;
// The timer that watches the one background transfer (Backup_Module::t) while it runs.
extern std::unique_ptr<QTimer> FTP_Timer;

// Shared objects.
extern std::unique_ptr<LeagueClass> League_Info;
extern std::unique_ptr<NewPickClass> New_Pick;
extern std::array<std::unique_ptr<NBATeamClass>, 32> NBA_Teams;
// The NBA team of a stored team index, or null for an index the table does not
// hold (shown as no team, never a failure).
const NBATeamClass *NBA_Team_At(int64_t team);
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
// A player's NBA status code as text: empty for 0 and for a code the table
// does not hold (a stored code from an older or damaged file shows nothing).
QString Status_Text(int64_t code);

// Lookup dictionaries (built by Setup_Module::Setup_Dictionaries). Text keys
// match without regard to letter case; absent until built.
extern Lookup_Dictionary<int64_t, int64_t> Key_to_Status;       // key code -> roster status
extern Lookup_Dictionary<int64_t, int64_t> Key_to_Roster_Flag;  // key code -> roster flag 0-3
extern Lookup_Dictionary<int64_t, int64_t> Key_to_Flag;         // key code -> player flag 0-10
extern Lookup_Dictionary<int64_t, QString> Status_to_Flag;      // player status -> "K", "L", "M" or ""
extern Lookup_Dictionary<QString, int64_t> PlayerStatusDict;    // status abbreviation -> status
extern Lookup_Dictionary<QString, int64_t> Position_Order;      // position code -> slot group
extern Lookup_Dictionary<QString, int64_t> Position_Mark;       // position code -> digit 1-5
extern Lookup_Dictionary<QString, int64_t> Draft_Display_Mode;  // mode-bar tag -> display mode
extern Lookup_Dictionary<QString, int64_t> Position_Flag_Order; // position filter -> index
extern Lookup_Dictionary<int64_t, int64_t> Screen_To_Icon;      // main window page -> toolbar item
extern Lookup_Dictionary<int64_t, QImage> NBA_Team_Logos;       // NBA team index -> logo
extern Lookup_Dictionary<int64_t, QImage> NBA_Team_Logos_HiRes;
extern Lookup_Dictionary<QString, int64_t> NBA_Index; // team code or alias -> NBA team index

// Player flag pictures and name colours (built by Setup_Module::Setup_Flags).
extern Lookup_Dictionary<QString, QImage> PlayerFlags_AF; // letters A-F + marker -> picture
extern Lookup_Dictionary<QString, Colour> PlayerFlags_GJ; // letters G-J -> name colour

// Grid metadata (filled by Setup_Module::Setup_Player_Grid_Columns).
extern std::vector<QString> PlayerGridHeaders;
extern std::vector<QString> PlayerSortCol;
extern std::vector<QString> StatGridHeaders;
extern std::vector<QString> StatSortCol;
extern Lookup_Dictionary<int64_t, QString> StatGridColumns; // column + 1 -> chart title
extern std::vector<QString> StatChartFields;                // column + 1 -> chart field
extern std::vector<int64_t> EditorColDefaults_Player;
extern std::vector<int64_t> EditorColDefaults_Stats;

} // namespace Global_Module
