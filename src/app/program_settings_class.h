#pragma once

#include "app/colour.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>

// The program's interface state and saved preferences: one shared object,
// Variables_Module::Program_Settings. Fields with a settings key are loaded from
// the settings database; all others start every run from the values below.
class ProgramSettingsClass {
public:
    int64_t AB = 0;
    int64_t ActiveCategoryRow = 0;
    int64_t ActiveSetupPanel = 0;
    int64_t AppHeight = 0;
    int64_t AppLeft = 0;
    int64_t AppMainScreen = 0;
    bool AppMax = false;
    int64_t AppTop = 0;
    int64_t AppWidth = 0;
    // Password the downloaded projection archives are opened with; set at start-up
    // from the installation's configuration and never written to the settings file.
    QString Archive_Password;
    Colour Background;
    // The remote backup server's account: the address ("host" or "host:port")
    // and its login, set at start-up like Projections_Server; the user name and
    // the password are secrets. Support_Path_Prefix leads from the season
    // folder to the support bundles ("Tech_Support/Support_").
    QString Backup_Server;
    QString Backup_User;
    QString Backup_Password;
    QString Support_Path_Prefix;
    QString Backup_DIR;
    // The largest file a download (FTP or HTTPS) keeps, in MB; a larger one is
    // stopped and nothing is kept.
    int64_t Download_Limit_MB = 100;
    bool Cancel_Flag = false;
    Colour ColorBlueHighlight{0x4884BC};
    Colour ColorGreenHighlight{0x448E44};
    int64_t Commish_Font = 4;
    bool Commish_Open = false;
    bool Commish_Picks = false;
    bool Convert_Rosters = false;
    int64_t Current_Logo = 0;
    bool DisplayLock = false;
    int64_t Draft_Grid_View = 1;
    int64_t Draft_Screen_Mode = 1;
    int64_t DraftGridFontSize = 0;
    int64_t DraftNeedsSortColumn = 0;
    int64_t DraftNeedsSortDirection = 1;
    int64_t DraftRowHeight = 0;
    int64_t DraftSplitter0 = 0;
    int64_t DraftSplitter1 = 0;
    int64_t DraftSplitter2 = 0;
    int64_t DraftSplitter3 = 0;
    int64_t DraftSplitter4 = 0;
    int64_t EditorGridFontSize = 0;
    int64_t EditorRowHeight = 0;
    int64_t EditorSplitter0 = 0;
    int64_t EditorSplitter1 = 0;
    int64_t EditorSplitter2 = 0;
    int64_t EditorSplitter3 = 0;
    QString Email;
    Colour FocusColor;
    Colour Graph_Bar_Color;
    bool Import_Screen = false;
    bool Initializing = false;
    int64_t IP = 0;
    bool isHiDPI = false;
    bool isInitializing = false;
    bool Isolate_Mode = false;
    bool Log_Refresh = false;
    int64_t MasterIndex = 0;
    int64_t NBA_Flag = 0;
    bool New_Confirm_Flag = false;
    QString New_First_Name;
    QString New_Last_Name;
    int64_t New_NBA_Team = 0;
    int64_t New_Position_Index = 0;
    int64_t Owner_Flag = 0;
    int64_t Picks_Mode_Select = 0;
    int64_t Picks_Option_Select = 0;
    int64_t Picks_Pos_Highlight = 0;
    int64_t PicksFontSize = 0;
    int64_t PicksRowHeight = 0;
    int64_t PicksSplitter = 0;
    QString Pin;
    int64_t POS = 0;
    QString PositionStore;
    int64_t PrintFontSize = 2;
    int64_t PrintOrientation = 0;
    int64_t PrintPaperSize = 0;
    int64_t PrintReport = 0;
    // The projections server's account: the address ("host" or "host:port") and
    // its login, set at start-up like Archive_Password; the user name and the
    // password are secrets and never written to the settings file.
    QString Projections_Password;
    QString Projections_Server;
    QString Projections_User;
    // The HTTPS address of the projections web folder, ending in a slash, which
    // the alternative downloads read; set at start-up like Projections_Server.
    QString Projections_Web_Folder;
    // The older projections account: the address of its folder ("ftp://host/dir")
    // and its login, set at start-up like Projections_Server; the user name and
    // the password are secrets.
    QString Old_Projections_Password;
    QString Old_Projections_Server;
    QString Old_Projections_User;
    QString Report_DIR;
    int64_t Roster_Add_AAA = 0;
    int64_t Roster_Add_DB = 0;
    int64_t Roster_Selection_Type = 0;
    std::array<Colour, 11> Roster_Status{};
    int64_t RosterAddLeft = 0;
    int64_t RosterAddTop = 0;
    int64_t RosterFontSize = 0;
    int64_t RosterRowHeight = 0;
    int64_t RosterSplitter = 0;
    Colour RowHighlightColor;
    int64_t SalaryX = 0;
    int64_t SalaryY = 0;
    double ScalingFactor = 1.0;
    int64_t ScalingFactorInt = 1;
    QString SearchName;
    int64_t Season_Flag = 0;
    bool SetControl = false;
    int64_t Status = 0;
    int64_t Status_Flag = 0;
    std::array<QString, 9> Status_Tags{};
    int64_t TechSupportUpload = 0;
    std::array<Colour, 10> Tier_Colors{};
    QString TitleDialogBox;
    int64_t TotalsFontSize = 0;
    int64_t TotalsRowHeight = 0;
    int64_t TotalSplitter = 0;
    bool Trade_Screen = false;
    bool Trade_Standings = true;
    int64_t TradeFontSize = 0;
    int64_t TradeRowHeight = 0;
    int64_t TradeSplitter = 0;
};
