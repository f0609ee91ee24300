#pragma once

#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_header.h"
#include "controls/list_box_log.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "controls/list_box_trade.h"
#include "controls/list_box_trans_editor.h"
#include "controls/notespanel/cc_notes.h"
#include "controls/scopebar/zn_scope_bar.h"
#include "controls/statusbar/status_bar.h"
#include "controls/tb_canvas.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"

#include <QtCore/QString>
#include <vector>

class Main_Form;

// Fails (Missing_Control) for the member of an array the window does not hold.
[[noreturn]] void Fail_Missing_Member(const QString &name, int index);

// The members of one control array by index, taken from the window once.
template <class T> class Control_Array {
public:
    // The member of that index; a member the window lacks fails (Missing_Control).
    T &operator[](int index) const
    {
        if (T *member = Find(index))
            return *member;
        Fail_Missing_Member(name_, index);
    }
    // The member of that index, or nullptr.
    T *Find(int index) const
    {
        return index >= 0 && size_t(index) < members_.size() ? members_[size_t(index)] : nullptr;
    }
    const QString &Name() const { return name_; }

    // Takes every member of the array name from the window.
    void Take(const Main_Form &form, const QString &name);

private:
    QString name_;
    std::vector<T *> members_;
};

// The controls of the window's frame: the screens' page panel, the main toolbar and the status bar.
struct Frame_Ui {
    Layout::PagePanel *Program_Panel = nullptr;
    Control_Array<Layout::Label> grpRectLabel;
    StatusBar *Status_Bar = nullptr;
    TBCanvas *mainToolBar = nullptr;
};

// The controls of the league screen.
struct League_Ui {
    TBCanvas *League_Toolbar = nullptr;
    Layout::PagePanel *LeaguePagePanel = nullptr;
    ListBox *Backup_Grid = nullptr;
    Layout::PushButton *btnCloud = nullptr;
    Layout::TextField *ByteCount = nullptr;
    Layout::TextField *txtSupportCode = nullptr;
    ListBox *lstCheckStacked = nullptr;
    ListBox *League_List = nullptr;
    Control_Array<Layout::PushButton> btnLoadLeague;
    Layout::ProgressBar *LoadProgress = nullptr;
    Layout::TextField *txtVersion = nullptr;
    Layout::TextArea *txtEmail = nullptr;
    Layout::TextArea *txtPin = nullptr;
    ListBox *Convert_List = nullptr;
    Layout::PushButton *btnConvertLeague = nullptr;
    Control_Array<Layout::PushButton> btnConvertClassic;
    Layout::ProgressBar *prgConvert = nullptr;
    Control_Array<Layout::RadioButton> optConvertRosters;
    Layout::PushButton *btnTester = nullptr;
};

// The controls of the import screen.
struct Import_Ui {
    Layout::CheckBox *chkShowAll = nullptr;
    Layout::TextArea *txtImportMsg = nullptr;
    Layout::ProgressBar *DLProgressBar = nullptr;
    TBCanvas *Import_Toolbar = nullptr;
};

// The controls of the rosters screen.
struct Rosters_Ui {
    ListBox *LRG_Options = nullptr;
    ListBoxRoster *League_Roster_Grid = nullptr;
    Layout::WindowSplitter *RosterSplitter = nullptr;
};

// The controls of the player editor.
struct Editor_Ui {
    ListBoxEditor *Player_Grid_Isolate = nullptr;
    Layout::TextArea *txtGamesPlayed = nullptr;
    Layout::TextArea *txtOwner = nullptr;
    Control_Array<Layout::CheckBox> User_Flag;
    Layout::Canvas *EditorMiddleCanvas = nullptr;
    Control_Array<Layout::TextArea> Player_Detail;
    Layout::Canvas *NBA_Logo = nullptr;
    ccNotes *ccNotes1 = nullptr;
    Layout::Canvas *EditorLeftCanvas = nullptr;
    ZnScopeBar *EditorScopeBar = nullptr;
    Control_Array<Layout::WindowSplitter> EditorSplitter;
    ListBoxEditor *Player_Grid = nullptr;
    ListBox *StatusList = nullptr;
    ListBox *NBATeamList = nullptr;
    ListBox *PositionList = nullptr;
};

// The controls of the draft screen.
struct Draft_Ui {
    Layout::Canvas *BackCanvasDraft = nullptr;
    ListBox *Projections_Grid = nullptr;
    ListBox *Draft_Detail_Grid = nullptr;
    ccNotes *ccNotes3 = nullptr;
    ListBoxLog *Draft_Log_Grid = nullptr;
    ListBox *Draft_Money_Grid = nullptr;
    Layout::Canvas *DraftCanvas1 = nullptr;
    ListBox *Draft_Filter_Grid = nullptr;
    ListBox *Draft_Needs_Grid = nullptr;
    ListBoxHeader *Draft_Needs_Header = nullptr;
    Control_Array<Layout::WindowSplitter> DraftSplitter;
    Layout::PagePanel *DraftPagePanel = nullptr;
    ListBoxDraftValue *Draft_Value_Grid = nullptr;
    ListBoxDraftCheat *Draft_Cheat_Grid = nullptr;
};

// The controls of the league settings screen.
struct Setup_Ui {
    TBCanvas *Setup_Toolbar = nullptr;
    Layout::PagePanel *SetupPagePanel = nullptr;
    Control_Array<Layout::Rectangle> Setup_Rect;
    ListBox *NBA_Pool_Grid = nullptr;
    ListBoxPlus *Positions_Grid = nullptr;
    Layout::TextField *txtPosition = nullptr;
    Control_Array<Layout::CheckBox> chkPositionOptions;
    ListBoxPlus *Stat_Category_Grid = nullptr;
    Layout::Canvas *EquationCategories = nullptr;
    Layout::PushButton *btnEditCategories = nullptr;
    ListBoxPlus *Defaults_Grid = nullptr;
    Control_Array<Layout::RadioButton> optDraftType;
    ListBoxPlus *League_Team_Grid = nullptr;
    Layout::TextField *txtLeagueBudget = nullptr;
    ColorWheel *Color_Selector = nullptr;
    ListBox *Color_Grid = nullptr;
    Layout::Rectangle *rctSelectedColor = nullptr;
    Layout::Slider *sldRed = nullptr;
    Layout::Slider *sldGreen = nullptr;
    Layout::Slider *sldBlue = nullptr;
};

// The controls of the totals screen.
struct Totals_Ui {
    Layout::WindowSplitter *TotalSplitter = nullptr;
    Layout::PagePanel *TotalsPagePanel = nullptr;
};

// The controls of the picks board.
struct Picks_Ui {
    ListBox *Picks_Grid_Options = nullptr;
    ListBoxPicks *Picks_Grid = nullptr;
    Layout::WindowSplitter *PicksSplitter = nullptr;
};

// The controls of the reports screen.
struct Reports_Ui {
    ZnScopeBar *PrintOptions = nullptr;
    Layout::BKS_ShortsViewer *ctlViewer = nullptr;
    Layout::ScrollBar *vScroll = nullptr;
    Layout::ScrollBar *hScroll = nullptr;
    Layout::PagePanel *ReportOptions = nullptr;
    Control_Array<Layout::RadioButton> optKeeper;
    Control_Array<Layout::CheckBox> chkStatus;
    Control_Array<Layout::RadioButton> optValue;
};

// The controls of the trade screen.
struct Trade_Ui {
    Control_Array<ListBoxTrade> Trade_Grid;
    ListBox *Trade_Total_Grid = nullptr;
    Layout::WindowSplitter *TradeSplitter = nullptr;
    ListBox *Trade_Standings_Grid = nullptr;
    ListBox *Trade_Options_Grid = nullptr;
};

// The controls of the player maintenance page.
struct Maintenance_Ui {
    ListBoxTransEditor *Trans_Edit_Grid = nullptr;
    ListBox *StatusListTrans = nullptr;
};

// The controls of the valuation screen.
struct Value_Ui {
    Layout::Canvas *CanvasValue = nullptr;
    Layout::Canvas *CanvasDistribution = nullptr;
    TBCanvas *Value_ToolBar = nullptr;
    Layout::PagePanel *ValuePagePanel = nullptr;
    Control_Array<Layout::Rectangle> Value_Rect;
    Control_Array<Layout::RadioButton> optInflationMethod;
    Layout::TextField *txtInflationLock = nullptr;
    ListBoxPlus *Stat_Param_Grid = nullptr;
    ListBoxPlus *Fudge_Grid = nullptr;
    Control_Array<Layout::Slider> sldStrSas;
    Layout::Label *lblStrSas11 = nullptr;
    ListBoxPlus *Regression_Grid = nullptr;
    ListBox *Budget_Allocation_Grid = nullptr;
};

// The controls of the tools screen.
struct Tools_Ui {
    Layout::PagePanel *ToolsPagePanel = nullptr;
    Layout::TextField *txtMinRound = nullptr;
    Layout::TextField *txtMaxRound = nullptr;
    ListBox *NBA_Totals_Grid = nullptr;
};

// The controls of the draft analysis page.
struct Analysis_Ui {
    ListBoxLog *Analysis_Log_Grid = nullptr;
    Layout::Canvas *cnvDraftAnalysis = nullptr;
};

// The controls the screens work with, each found once as the window is made
// (a control its record does not make, or makes of another kind, fails the
// making with Missing_Control), so that no screen looks a control up by name.
struct Main_Form_Ui {
    Frame_Ui Frame;
    League_Ui League;
    Import_Ui Import;
    Rosters_Ui Rosters;
    Editor_Ui Editor;
    Draft_Ui Draft;
    Setup_Ui Setup;
    Totals_Ui Totals;
    Picks_Ui Picks;
    Reports_Ui Reports;
    Trade_Ui Trade;
    Maintenance_Ui Maintenance;
    Value_Ui Value;
    Tools_Ui Tools;
    Analysis_Ui Analysis;

    static Main_Form_Ui Taken_From(const Main_Form &form);
};
