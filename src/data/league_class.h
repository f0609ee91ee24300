#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>

// The open league: its stored settings, values derived from them, the per-team
// money results and the selections the pick-entry dialogs return. One object,
// Global_Module::League_Info, lives for the whole run; a league load refills it.
// Team arrays are indexed 1..Number_Teams, position arrays 1..12; element 0 is
// never a team or a position.
class LeagueClass {
public:
    virtual ~LeagueClass() = default;

    // Budget = sum of Team_Budget(1..Number_Teams) of the shared League_Info.
    virtual void Calc_League_Budget();

    // League settings mirrored from the league file.
    int64_t Number_Teams = 10;
    int64_t Target_Team = 0;
    int64_t Trade1 = 0;
    int64_t Trade2 = 0;
    int64_t Valuation_Method = 0;
    int64_t Draft_Type = 0;
    int64_t Draft_Display_Flag = 0;
    bool Draft_Log_Toggle = false;
    bool Draft_Show_Drafted = false;
    bool Draft_Show_NBA = false;
    bool Draft_Allow_Keyboard = false;
    bool Draft_Show_Mult_Pos = false;
    bool Draft_Show_FA = false;
    bool Draft_Show_Tiers = false;
    bool Draft_Alpha_Sort = false;
    bool Draft_After_Pick = false;
    bool Draft_Show_DL = false;
    bool Draft_Show_AAA = false;
    bool Draft_Show_Flag_Hotkeys = false;
    int64_t Draft_Increment_Line = 10;
    bool Draft_Show_DL_Flags = false;
    bool Draft_Show_AAA_Flags = false;
    bool Draft_Show_12_Man = false;
    bool Draft_Needs_Total = false;
    int64_t Roster_Salary_Option = 0;
    bool Roster_Grid_Spacing = false;
    bool Roster_Show_AAA_Flags = false;
    bool Roster_Show_DL_Flags = false;
    bool Roster_Show_Positions = false;
    bool Picks_Grid_Spacing = false;
    bool Editor_Return_Advance = false;
    int64_t Salary_Window = 0;
    int64_t Bid_Minimum_Flag = 0;
    int64_t Bid_Increment_Flag = 0;
    float Bid_Minimum = 1.0f;
    float Bid_Increment = 1.0f;
    int64_t Bid_Display_Dollars_Flag = 1;
    int64_t Bid_Display_Cents_Flag = 0;
    bool Bid_Increment_Round = false;
    bool Position_Scarcity_Flag = false;
    int64_t Inflation_Lock_Rate = 0;
    int64_t Inflation_Method = 0;
    int64_t SAS_Factor = 0;
    bool Use_IPOS = true;
    bool Use_XPOS1 = true;
    bool Use_XPOS2 = true;
    bool Use_XPOS3 = false;
    bool Use_XPOS4 = false;

    // Display formats and widths derived from the money options.
    QString Bid_Display_Format;
    QString Bid_Display_Format_Short;
    float Bid_Display_Cents = 0.0f;
    QString Bid_Format;
    QString Bid_Format_Short;
    QString Bid_Format_XLS;
    QString Bid_Mask;
    int64_t Bid_Width = 0;
    int64_t Bid_Display_Width = 0;
    int64_t Bid_Rank_Col_Width = 0;
    int64_t Salary_Bid_Width = 0;

    // Roster shape.
    std::array<int64_t, 13> Roster_Positions{};
    std::array<QString, 13> Roster_Position_Names{};
    std::array<bool, 13> Roster_Position_Budget{};
    std::array<bool, 13> Roster_Position_Totals{};
    std::array<int64_t, 12> Roster_Start{};
    std::array<int64_t, 12> Roster_End{};
    int64_t Active_Team = 0;
    int64_t Bench_Team = 0;
    int64_t Reserves_Team = 0;
    int64_t Roster_Size_Active = 0;
    int64_t Roster_Size_Team = 0;

    // Teams and money.
    std::array<QString, 31> Team_Short{};
    std::array<float, 31> Team_Budget{};
    float Budget = 0.0f;
    float Percent_Spend_Active = 1.0f;

    // Defaults, contracts, tiers and valuation parameters.
    std::array<int64_t, 4> Default_Status{};
    std::array<float, 4> Default_Salary{};
    std::array<int64_t, 4> Default_Contract{};
    std::array<QString, 13> Contracts{};
    std::array<float, 10> Tiers{};
    std::array<float, 10> Tiers_Cheat{};
    std::array<float, 10> Tiers_Gridded{};
    std::array<float, 10> Tiers_Fpts{};
    std::array<int64_t, 6> Fudge_Factor{};
    std::array<int64_t, 6> VBD_Depth{};
    int64_t Number_Active_Stat_Categories = 0;
    int64_t Number_Counted_Stat_Categories = 0;
    int64_t Number_Stat_Categories = 0;
    int64_t NBA_Pool_Size = 0;

    // Results of the inflation, budget and totals computations.
    float Inflation_Total = 1.0f;
    float Salary_Total = 0.0f;
    float Salary_Owned = 0.0f;
    float Salary_Avail = 0.0f;
    float Value_Owned = 0.0f;
    float Value_Avail = 0.0f;
    float MySalary = 0.0f;
    float MyValue = 0.0f;
    std::array<int64_t, 31> Team_Slots{};
    std::array<int64_t, 31> Team_Active{};
    std::array<int64_t, 31> Team_Bench{};
    std::array<int64_t, 31> Team_Reserve{};
    std::array<float, 31> Team_Spent{};
    std::array<float, 31> Team_Avail{};
    std::array<float, 31> Team_AVG{};
    std::array<float, 31> Team_Max{};
    std::array<float, 31> Team_Value{};
    std::array<float, 31> Team_Profit{};
    std::array<float, 31> Team_ETV{};
    std::array<float, 31> Team_FPTS{};
    std::array<float, 31> Team_Salary_Active{};
    std::array<float, 31> Team_Value_Active{};

    // Draft-screen state and dialog answers (not stored in the league file).
    int64_t Draft_Grid_Type = 1;
    bool Draft_Show_Regular = false;
    bool Draft_Show_Out_NBA = false;
    bool Draft_Filter_Flags = false;
    int64_t Selected_Pool = 37;
    int64_t Selected_Team = 0;
    float Selected_Salary = 0.0f;
    int64_t Selected_Status = 0;
    int64_t Selected_Contract = 0;
    int64_t Contract = 1;
    int64_t Selected_Index = 0;
    QString Selected_Position;
    QString Selected_Player;
    int64_t Selected_Pos_Column = 0;
    int64_t Selected_Overall = 0;
    int64_t SelectedCatIndex = 0;
    int64_t SelectedStat = 0;
    QString SelectedDescription;
    float SelectedCatGoal = 0.0f;

    // State of the object itself.
    QString League_Name;
    bool Initializing = true;
    // Set by a league load that ran whole (Setup_Module::Load_League); the
    // engine's writers refuse to run while it is not.
    bool Loaded = false;
};

// The answers of the new-league wizard and of the rename dialog.
class NewLeagueClass {
public:
    QString League_Name;
    int64_t Number_Teams = 0;
    int64_t NBA_Pool = 0;
    int64_t Valuation_Method = 0;
    int64_t Draft_Type = 0;
    float Team_Budget = 0.0f;
    std::array<int64_t, 13> Number_Positions{};
    int64_t Number_Active = 0;
    int64_t Number_Bench = 0;
    int64_t Number_Reserve = 0;
    int64_t Target_Team = 1;
    bool Save_League = false;
};
