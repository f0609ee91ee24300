/*
 * Returns the program's shared objects to the values they hold right after loading. Reset_All is
 * the entry point: it ends a background transfer first, then runs one reset routine per module.
 * Those routines lean on two helpers, Fresh for an object that starts as its type's default value
 * and Sized for a list that starts with a fixed number of default elements; the rest are filled or
 * assigned directly. The values repeat the initialisers at the definitions, so both places have to
 * change together.
 */
#include "app/shared_state.h"

#include "app/data_folder_lock.h"
#include "app/global_module.h"
#include "app/variables_module.h"
#include "data/setup_tables.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "engine/value_module.h"
#include "data/league_class.h"
#include "data/db/database.h"
#include "engine/new_pick_class.h"
#include "data/nba_team_class.h"
#include "engine/player_transfer_class.h"
#include "app/program_settings_class.h"
#include "io/backup_module.h"
#include "io/restore_journal.h"

#include <QtCore/QTimer>

namespace Shared_State {

namespace {

// Gives an object the value a definition with that initialiser gives it.
template <typename T, typename V = T> void Fresh(T &object, V value = T{})
{
    // Assigning replaces the old value; for a unique_ptr such as BasketballDB this destroys the
    // object it held, which is how that connection gets closed.
    object = T(std::move(value));
}

template <typename T> void Sized(std::vector<T> &list, size_t size)
{
    // assign overwrites the elements as well as setting the length, whereas resize would keep the
    // old contents of a list that already has the right size.
    list.assign(size, T{});
}

void Reset_Global_Module()
{
    using namespace Global_Module;
    // Connections first: nothing may write through them while the rest goes.
    Fresh(SettingsDB);
    Fresh(FTP_Timer);
    Fresh(Current_Year);
    Fresh(Norvesk_Home_Folder);
    Data_Folder_Lock::Release();
    Fresh(League_Info);
    Fresh(New_Pick);
    // These loops empty the entries but leave the containers their length, so an index that was
    // valid before the reset still is.
    for (auto &team : NBA_Teams)
        team.reset();
    for (auto &record : Player_Info)
        record.reset();
    Fresh(MasterPlayerIndex);
    Fresh(Position_Flag);
    Fresh(Position_Draft_Flag);
    Flags_Selected.fill(false);
    Fresh(g_League_String);
    // Not an empty string, so Fresh would give the wrong start value; the form is that of
    // News_Date_Text, month, slash, two-digit day.
    gNewsDate = QStringLiteral("10/01");
    Fresh(EditorColPlayerWidths);
    Fresh(EditorColStatWidths);

    // The numbers are element counts, so 13 leaves the indexes 0 to 12 usable.
    Sized(Contract_Defaults, 13);
    Sized(Contract_Notes, 13);
    Sized(Defaults_Phase, 4);
    Sized(Defaults_Contract, 4);
    Sized(Defaults_Salary, 4);
    Sized(Defaults_Status, 4);
    Sized(Draft_Header, 6);
    Sized(Draft_Needs_Title, 18);
    Sized(MetaData_Grids, 6);
    Sized(Position_Scope, 10);
    Fresh(Position_Short);
    Sized(Position_Stamp, 5);
    Sized(Position_Titles, 13);
    Fresh(Status);

    Fresh(Key_to_Status);
    Fresh(Key_to_Roster_Flag);
    Fresh(Key_to_Flag);
    Fresh(Status_to_Flag);
    Fresh(PlayerStatusDict);
    Fresh(Position_Order);
    Fresh(Position_Mark);
    Fresh(Draft_Display_Mode);
    Fresh(Position_Flag_Order);
    Fresh(Screen_To_Icon);
    Fresh(NBA_Team_Logos);
    Fresh(NBA_Team_Logos_HiRes);
    Fresh(NBA_Index);
    Fresh(PlayerFlags_AF);
    Fresh(PlayerFlags_GJ);

    Sized(PlayerGridHeaders, 14);
    Sized(PlayerSortCol, 14);
    Fresh(StatGridHeaders);
    Fresh(StatSortCol);
    Fresh(StatGridColumns);
    Fresh(StatChartFields);
    Fresh(EditorColDefaults_Player);
    Fresh(EditorColDefaults_Stats);
}

void Reset_Variables_Module()
{
    using namespace Variables_Module;
    Fresh(BasketballDB);
    Fresh(Program_Settings);
    Fresh(New_League);
    RosterInfo.fill(0);
    e.fill(0);
    Fresh(boolCurrentCell);
    Fresh(EraseX);
    Fresh(EraseY);
    Fresh(EraseW);
    Fresh(EraseH);
    // The same start values as in variables_module.cpp; Fresh would make both sizes 0.
    gFlagWidth = 70;
    gFlagHeight = 11;
    Fresh(PicksGridColors);
    DraftMarkerColors.fill(Colour{});
    Fresh(RosterFlagColors);
    Fresh(picEditorChart);
    Fresh(picValueChart);
    Fresh(picDistributionChart);
}

void Reset_Reference_Tables()
{
    using namespace Setup_Module;
    Sized(Defaults_Roster_Flags, 4);
    // A braced list of pointers needs one common type, so only tables of the same type can share a
    // loop. Each ends with indexes 0 to 46.
    for (auto *list :
         {&Stat_Category_Names, &Stat_Category_Numer, &Stat_Category_Denom, &Stat_Category_Description})
        Sized(*list, 47);
    for (auto *list :
         {&Stat_Category_Target, &Stat_Category_SGP_Denom, &Stat_Category_SGP_Total, &Stat_Category_SGP_Mean})
        Sized(*list, 47);
}

void Reset_Value_Module()
{
    using namespace Value_Module;
    Fresh(BCAT);
    Fresh(Base_Category);
    Fresh(Bottom_Stat_Percent);
    Fresh(Total_Stat_Percent);
    // Assigned by hand because these two do not start as a default SingleMatrix.
    Team_Stats = SingleMatrix{1, 7};
    Points = SingleMatrix{1, 35};
}

} // namespace

void Reset_All()
{
    // A background transfer writes its file and reads the timer: it ends first.
    Backup_Module::Stop_Background_Transfer();
    Restore_Journal::Hold_Data(false);
    Reset_Global_Module();
    Reset_Variables_Module();
    Reset_Reference_Tables();
    Reset_Value_Module();
}

} // namespace Shared_State
