/*
 * Defines the program's shared variables and two range-checked lookups over them. The object
 * pointers start null, so a reader must allow for the time before they are created. The class
 * headers are included because destroying a unique_ptr needs the complete type, which
 * global_module.h only forward-declares.
 */
#include "app/global_module.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/nba_team_class.h"
#include "engine/new_pick_class.h"
#include "engine/player_transfer_class.h"

#include <QtCore/QTimer>

namespace Global_Module {

int64_t Current_Year = 0;
QString Norvesk_Home_Folder;
// Globals in this file are destroyed in reverse order at exit, so SettingsDB outlasts League_Info
// and the other objects defined below it.
std::unique_ptr<Db::Database> SettingsDB;
std::unique_ptr<QTimer> FTP_Timer;

std::unique_ptr<LeagueClass> League_Info;
std::unique_ptr<NewPickClass> New_Pick;
std::array<std::unique_ptr<NBATeamClass>, 32> NBA_Teams;

const NBATeamClass *NBA_Team_At(int64_t team)
{
    // Indexes 0 to 31 are in range; a slot not yet filled also gives null. The array keeps
    // ownership, so the pointer is good only until its slot is replaced or reset.
    return team >= 0 && team < int64_t(NBA_Teams.size()) ? NBA_Teams[size_t(team)].get() : nullptr;
}
std::array<std::unique_ptr<PlayerTransferClass>, 3> Player_Info;

int64_t MasterPlayerIndex = 0;
int64_t Position_Flag = 0;
int64_t Position_Draft_Flag = 0;
std::array<bool, 11> Flags_Selected{};
QString g_League_String;
QString gNewsDate = QStringLiteral("10/01");
QString EditorColPlayerWidths;
QString EditorColStatWidths;

// Tables given a size hold that many empty or zero entries before they are filled: here indexes 0
// to 12 are valid at once, while Position_Short and Status start with none.
std::vector<QString> Contract_Defaults(13);
std::vector<QString> Contract_Notes(13);
std::vector<QString> Defaults_Phase(4);
std::vector<int64_t> Defaults_Contract(4);
std::vector<double> Defaults_Salary(4);
std::vector<int64_t> Defaults_Status(4);
std::vector<QString> Draft_Header(6);
std::vector<QString> Draft_Needs_Title(18);
std::vector<QString> MetaData_Grids(6);
std::vector<QString> Position_Scope(10);
std::vector<QString> Position_Short;
std::vector<QString> Position_Stamp(5);
std::vector<QString> Position_Titles(13);
std::vector<QString> Status;

QString Status_Text(int64_t code)
{
    // Status starts empty, so until it is filled every code gives empty text.
    return code >= 0 && code < int64_t(Status.size()) ? Status[size_t(code)] : QString();
}

Lookup_Dictionary<int64_t, int64_t> Key_to_Status;
Lookup_Dictionary<int64_t, int64_t> Key_to_Roster_Flag;
Lookup_Dictionary<int64_t, int64_t> Key_to_Flag;
Lookup_Dictionary<int64_t, QString> Status_to_Flag;
Lookup_Dictionary<QString, int64_t> PlayerStatusDict;
Lookup_Dictionary<QString, int64_t> Position_Order;
Lookup_Dictionary<QString, int64_t> Position_Mark;
Lookup_Dictionary<QString, int64_t> Draft_Display_Mode;
Lookup_Dictionary<QString, int64_t> Position_Flag_Order;
Lookup_Dictionary<int64_t, int64_t> Screen_To_Icon;
Lookup_Dictionary<int64_t, QImage> NBA_Team_Logos;
Lookup_Dictionary<int64_t, QImage> NBA_Team_Logos_HiRes;
Lookup_Dictionary<QString, int64_t> NBA_Index;

Lookup_Dictionary<QString, QImage> PlayerFlags_AF;
Lookup_Dictionary<QString, Colour> PlayerFlags_GJ;

std::vector<QString> PlayerGridHeaders(14);
std::vector<QString> PlayerSortCol(14);
std::vector<QString> StatGridHeaders;
std::vector<QString> StatSortCol;
Lookup_Dictionary<int64_t, QString> StatGridColumns;
std::vector<QString> StatChartFields;
std::vector<int64_t> EditorColDefaults_Player;
std::vector<int64_t> EditorColDefaults_Stats;

} // namespace Global_Module
