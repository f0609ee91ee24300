#pragma once

#include <QtCore/QString>
#include <cstdint>

// The main window's controls as the league routines reach them: the options
// that a league load shows, the grids whose fonts size the money columns, the
// two league lists and the new-league wizard. The main window implements this
// and installs itself; with nothing installed the routines do their database
// work and leave the screens alone (headless runs and tests).
class League_Controls {
public:
    // Radio-button arrays; the index is the option number.
    enum class Option {
        Value_Method,     // OptValueMethod
        Draft_Type,       // optDraftType
        Bid_Minimum,      // optBidMinimum
        Bid_Increment,    // optBidIncrement
        Display_Dollars,  // optDisplayDollars
        Display_Cents,    // optDisplayCents
        Salary_Menu,      // optSalaryMenu
        Inflation_Method, // optInflationMethod
    };
    // Check boxes; arrays take their member index, single boxes 0.
    enum class Check {
        Position_Options, // chkPositionOptions: 0 IPOS, 1..4 XPOS1..XPOS4
        Bid_Round,        // chkBidRound
        Scarcity,         // chkScarcity: 0 position scarcity
    };
    enum class Grid { Draft_Cheat, Projections };
    enum class List { League, Convert };

    virtual ~League_Controls() = default;

    // --- League load. Setting a control raises its change handler, which must
    // write nothing while League_Info.Initializing is set.
    virtual void Select_Option(Option group, int64_t index) = 0;
    virtual void Set_Check(Check group, int64_t index, bool value) = 0;
    virtual void Set_Inflation_Lock_Text(const QString &text) = 0; // txtInflationLock
    virtual void Set_StrSas_Position(int64_t position) = 0;        // sldStrSas(0)
    virtual void Set_StrSas_Label(const QString &text) = 0;        // lblStrSas11
    // True: the draft log and its header shown, the budget and money grids hidden;
    // false the other way round.
    virtual void Show_Draft_Log(bool logVisible) = 0;
    virtual void Set_Draft_Page(int64_t page) = 0; // DraftPagePanel
    virtual void Set_Draft_Filter_Cell(int64_t row, int64_t column, const QString &text) = 0;
    virtual void Set_User_Flag_Caption(int64_t index, const QString &caption) = 0; // User_Flag(1..12)
    virtual void Set_Roster_Option_Cell(int64_t row, int64_t column, const QString &text) = 0; // LRG_Options

    // --- Money columns.
    // Width in pixels of the text in the grid's current font and size.
    virtual int64_t Grid_Text_Width(Grid grid, const QString &text) = 0;
    // Replaces the cheat sheet's column-width text and repaints it.
    virtual void Set_Draft_Cheat_Column_Widths(const QString &widths) = 0;

    // --- League lists (one column, one selected row; -1 = no selection).
    virtual void List_Remove_All(List list) = 0;
    virtual void List_Add_Row(List list, const QString &text) = 0;
    virtual int64_t List_Last_Index(List list) = 0;
    virtual void List_Set_Cell_Bold(List list, int64_t row) = 0;
    virtual void List_Set_Row_Tag(List list, int64_t row, int64_t tag) = 0;
    virtual int64_t List_Selected_Index(List list) = 0;
    virtual void List_Set_Selected_Index(List list, int64_t row) = 0;
    virtual QString List_Cell_Text(List list, int64_t row) = 0;

    // --- League creation.
    // Shows the new-league wizard modally; its answers are in New_League, and
    // the area it covered in Variables_Module::EraseX/Y/W/H.
    virtual void Show_Add_League_Form() = 0;
    virtual void Refresh_Rect(int64_t left, int64_t top, int64_t width, int64_t height, bool erase) = 0;
};

namespace Setup_Module {

// The caller keeps ownership; nullptr uninstalls.
void Install_League_Controls(League_Controls *controls);
// The installed controls, or nullptr.
League_Controls *League_Window();

} // namespace Setup_Module
