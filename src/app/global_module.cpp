#include "app/global_module.h"

namespace Global_Module {

int64_t Current_Year = 0;
QString Norvesk_Home_Folder;
std::unique_ptr<Db::Database> SettingsDB;

std::unique_ptr<LeagueClass> League_Info;
std::unique_ptr<NewPickClass> New_Pick;
std::array<std::unique_ptr<NBATeamClass>, 32> NBA_Teams;
std::array<std::unique_ptr<PlayerTransferClass>, 3> Player_Info;

int64_t MasterPlayerIndex = 0;
int64_t Position_Flag = 0;
int64_t Position_Draft_Flag = 0;
std::array<bool, 11> Flags_Selected{};
QString g_League_String;
QString gNewsDate = QStringLiteral("10/01");
QString EditorColPlayerWidths;
QString EditorColStatWidths;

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

std::vector<int64_t> EditorColDefaults_Player;
std::vector<int64_t> EditorColDefaults_Stats;

} // namespace Global_Module
