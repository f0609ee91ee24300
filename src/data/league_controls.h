#pragma once

#include "app/port.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>

// What the league routines tell the main window, as a port
// (Ports::Registration<League_Controls>). The routines say what is to be shown;
// how it is shown is the window's business, and what the user chose reaches
// the routines as their arguments, never through this port. With nothing
// installed the routines do their work and leave the screens alone (headless
// runs, tests).
class League_Controls {
public:
    // The settings of a loaded league as the league screen's controls show
    // them. Showing them raises the controls' change handlers, which must write
    // nothing while League_Info.Initializing is set.
    struct League_Settings {
        // Option numbers of the radio-button arrays.
        int64_t Value_Method = 0;     // OptValueMethod
        int64_t Draft_Type = 0;       // optDraftType
        int64_t Bid_Minimum = 0;      // optBidMinimum
        int64_t Bid_Increment = 0;    // optBidIncrement
        int64_t Display_Dollars = 0;  // optDisplayDollars
        int64_t Display_Cents = 0;    // optDisplayCents
        int64_t Salary_Menu = 0;      // optSalaryMenu: the stored option, not the row count
        int64_t Inflation_Method = 0; // optInflationMethod
        // chkPositionOptions: 0 IPOS, 1..4 XPOS1..XPOS4.
        std::array<bool, 5> Position_Options{};
        bool Bid_Round = false;         // chkBidRound
        bool Position_Scarcity = false; // chkScarcity(0)
        QString Inflation_Lock_Text;    // txtInflationLock
        int64_t Stars_Position = 40;    // sldStrSas(0)
        QString Stars_Label;            // lblStrSas11
        bool Draft_Log_Visible = false; // the draft log and its header, else the budget and money grids
        int64_t Draft_Page = 0;         // DraftPagePanel
        // The player flags' names 1..10 (element 0 unused): flags 1-5 head the
        // draft filter's row 0, columns 4-8, flags 6-10 its row 1, columns 4-8,
        // and each names its User_Flag check box.
        std::array<QString, 11> Player_Flag_Names{};
        // The roster flags' names 1..3 (element 0 unused): LRG_Options row 0,
        // columns 23-25. A flag the league does not name stays as it was.
        std::array<QString, 4> Roster_Flag_Names{};
        int64_t Roster_Flags_Named = 0;
    };
    enum class Money_Grid { Draft_Cheat, Projections };

    virtual ~League_Controls() = default;

    // A league has been loaded whole: show its settings.
    virtual void Show_League_Settings(const League_Settings &) {}

    // The league list: the league names in their order, the first row
    // selected, and the row of the league in use (-1: none of them) marked.
    virtual void Show_League_List(const QStringList &, int64_t) {}
    // The convert list: last season's league names.
    virtual void Show_Convert_List(const QStringList &) {}

    // Width in pixels of a text in the money grid's current font; 0 unknown.
    virtual int64_t Money_Text_Width(Money_Grid, const QString &) { return 0; }
    // The cheat sheet's column widths in the "40,*,2*" notation.
    virtual void Show_Draft_Cheat_Column_Widths(const QString &) {}
};
