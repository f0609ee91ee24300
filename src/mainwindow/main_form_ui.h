/*
 * Holds typed pointers to the window's controls, grouped in one record per screen, together with
 * Control_Array for controls that share a name and differ by index. Main_Form_Ui joins the records
 * and Taken_From fills them from the form; after that the code reads fields instead of searching
 * by name. The pointers do not own their controls, so the window must outlive their use. Until it
 * is filled a pointer is nullptr and an array is empty, and an array reports a missing member by
 * throwing where a plain pointer gives no warning.
 */
#pragma once

#include "controls/colourwheel/color_wheel.h"
#include "controls/list_box.h"
#include "controls/list_box_budget.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_editor.h"
#include "controls/list_box_goal.h"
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

// A declaration is enough, as Main_Form appears here just as a reference. It spares the files that
// include this header from pulling in main_form.h through it.
class Main_Form;

// Fails (Missing_Control) for the member of an array the window does not hold.
[[noreturn]] void Fail_Missing_Member(const QString &name, int index);

// The members of one control array by index, taken from the window once.
template <class T> class Control_Array {
public:
    // The member of that index; a member the window lacks fails (Missing_Control).
    T &operator[](int index) const
    {
        // Negative indexes, indexes past the end and gaps in the numbering all come back from Find
        // as nullptr, so the three fail in the same way.
        if (T *member = Find(index))
            return *member;
        // Does not return, which is why the function can end here without a value.
        Fail_Missing_Member(name_, index);
    }
    // The member of that index, or nullptr.
    T *Find(int index) const
    {
        // The sign is tested before the cast, since a negative int would turn into a huge size_t.
        // With four slots, 3 gives what is stored there, while 4 and -1 give nullptr. A caller
        // must test the result, because a slot within range can be null as well.
        return index >= 0 && size_t(index) < members_.size() ? members_[size_t(index)] : nullptr;
    }
    // The members by index, nullptr where the array has none.
    const std::vector<T *> &Members() const { return members_; }
    // Empty until Take has run.
    const QString &Name() const { return name_; }

    // Takes every member of the array name from the window.
    void Take(const Main_Form &form, const QString &name);

private:
    // Kept so that a failing operator[] can say which array lacked the member.
    QString name_;
    // The position is the control's index, so after Take the size is the highest index plus one,
    // not the number of controls. Loops over Members() have to skip the null slots. The controls
    // pointed to belong to the window.
    std::vector<T *> members_;
};

// The controls of the window's frame: the screens' page panel, the main toolbar and the status bar.
struct Frame_Ui {
    // Its value is the number of the screen shown. The toolbar commands use 0 for the editor, 1
    // rosters, 2 league list, 3 draft, 4 setup, 5 import, 6 totals, 7 picks, 8 reports, 9 trade,
    // 11 value and 12 tools. These are not toolbar positions; Screen_To_Icon translates between
    // the two.
    Layout::PagePanel *Program_Panel = nullptr;
    Control_Array<Layout::Label> grpRectLabel;
    // Main_Form::Update_Status_Bar and Clear_Status_Bar write to it by part number, so its parts
    // must have been appended first.
    StatusBar *Status_Bar = nullptr;
    // Its buttons are reached by position, separators counted, as laid down in Main_Toolbar_Items.
    TBCanvas *mainToolBar = nullptr;
};

// The controls of the league screen.
struct League_Ui {
    // Here as in the other records, nullptr is the state before Main_Form_Ui::Taken_From assigns
    // the field. A pointer has no check of its own, so code that may run earlier has to test it.
    TBCanvas *League_Toolbar = nullptr;
    Layout::PagePanel *LeaguePagePanel = nullptr;
    ListBox *Backup_Grid = nullptr;
    Layout::PushButton *btnCloud = nullptr;
    Layout::TextField *ByteCount = nullptr;
    Layout::PushButton *btnCorrectNames = nullptr;
    Layout::TextField *txtSupportCode = nullptr;
    Layout::PushButton *btnResetSample = nullptr;
    Layout::PushButton *btnResetSettings = nullptr;
    Layout::PushButton *btnResetPlayer = nullptr;
    Layout::PushButton *btnFixDuplication = nullptr;
    Layout::PushButton *btnCheckStacked = nullptr;
    ListBox *lstCheckStacked = nullptr;
    Layout::Label *lblExistingLeagues = nullptr;
    // Receives the focus when the Home command changes to the league page.
    ListBox *League_List = nullptr;
    // An array needs no initial value: it starts with no members, so Find gives nullptr and
    // operator[] throws until Take has run.
    Control_Array<Layout::PushButton> btnLoadLeague;
    Layout::ProgressBar *LoadProgress = nullptr;
    Layout::Label *lblLoadStatus = nullptr;
    Layout::Label *lblVersion = nullptr;
    Layout::TextField *txtVersion = nullptr;
    Layout::TextArea *txtEmail = nullptr;
    Layout::TextArea *txtPin = nullptr;
    ListBox *Convert_List = nullptr;
    Layout::PushButton *btnConvertLeague = nullptr;
    Layout::Label *lblConvertList = nullptr;
    Control_Array<Layout::PushButton> btnConvertClassic;
    Layout::ProgressBar *prgConvert = nullptr;
    Control_Array<Layout::RadioButton> optConvertRosters;
    Layout::PushButton *btnTester = nullptr;
};

// The controls of the import screen.
struct Import_Ui {
    Layout::Rectangle *Import_Rect = nullptr;
    ListBox *Resolve_Grid = nullptr;
    ListBox *Server_FileList_Grid = nullptr;
    ListBox *Import_Grid = nullptr;
    ListBox *ProjFileList = nullptr;
    Layout::PushButton *btnImportDelete = nullptr;
    Layout::CheckBox *chkShowAll = nullptr;
    Layout::Label *Label13 = nullptr;
    ListBox *NoImport_Grid = nullptr;
    Layout::PushButton *btnDeleteAll = nullptr;
    Layout::PushButton *btnAddAsNew = nullptr;
    Layout::PushButton *btnImportConfirm = nullptr;
    Layout::PushButton *btnImportCancel = nullptr;
    Layout::TextArea *txtImportMsg = nullptr;
    Layout::PushButton *btnResetImport = nullptr;
    Layout::PushButton *btnAltDownload1 = nullptr;
    Layout::ProgressBar *DLProgressBar = nullptr;
    Layout::PushButton *btnAltDownload2 = nullptr;
    // The import command sets its initial value to -1 once the import page's lists are filled.
    TBCanvas *Import_Toolbar = nullptr;
};

// The controls of the rosters screen.
struct Rosters_Ui {
    ListBox *LRG_Options = nullptr;
    // Draft day rows aside, the toolbar clears this grid from row 7 down before each fill, because
    // rows 0 to 6 hold names and summaries.
    ListBoxRoster *League_Roster_Grid = nullptr;
    Layout::WindowSplitter *RosterSplitter = nullptr;
};

// The controls of the player editor.
struct Editor_Ui {
    ListBoxEditor *Player_Grid_Isolate = nullptr;
    Layout::Canvas *BackCanvasEditor = nullptr;
    Layout::Canvas *EditorRightCanvas = nullptr;
    Layout::RoundRectangle *grpRectEditorGames = nullptr;
    Layout::TextArea *txtGamesPlayed = nullptr;
    Layout::RoundRectangle *grpRectEditorOwner = nullptr;
    Layout::TextArea *txtOwner = nullptr;
    Layout::RoundRectangle *grpRectEditorFlags = nullptr;
    Control_Array<Layout::CheckBox> User_Flag;
    Layout::Canvas *EditorMiddleCanvas = nullptr;
    Control_Array<Layout::TextArea> Player_Detail;
    Layout::Canvas *NBA_Logo = nullptr;
    ccNotes *ccNotes1 = nullptr;
    Layout::Canvas *EditorLeftCanvas = nullptr;
    ZnScopeBar *EditorScopeBar = nullptr;
    Control_Array<Layout::WindowSplitter> EditorSplitter;
    // Gets the focus when the Editor command opens its page; it is refilled then only if the page
    // was marked stale.
    ListBoxEditor *Player_Grid = nullptr;
    ListBox *StatusList = nullptr;
    ListBox *NBATeamList = nullptr;
    ListBox *PositionList = nullptr;
};

// The controls of the draft screen.
struct Draft_Ui {
    Layout::Canvas *BackCanvasDraft = nullptr;
    Layout::Canvas *DraftCanvas2 = nullptr;
    ListBox *Projections_Grid = nullptr;
    ListBox *Draft_Detail_Grid = nullptr;
    ccNotes *ccNotes3 = nullptr;
    Layout::Canvas *DraftCanvas4 = nullptr;
    ListBoxHeader *Draft_Log_Header = nullptr;
    // Shares its place with Draft_Budget_Grid. Whether this one is hidden decides which of the two
    // Draft_Refresh fills, so their visibility must be switched together.
    ListBoxLog *Draft_Log_Grid = nullptr;
    ListBoxBudget *Draft_Budget_Grid = nullptr;
    ListBox *Draft_Money_Grid = nullptr;
    Layout::Canvas *DraftCanvas1 = nullptr;
    ListBoxGoal *Draft_Target_Grid = nullptr;
    ListBox *Draft_Filter_Grid = nullptr;
    Layout::Canvas *DraftCanvas3 = nullptr;
    ListBox *Draft_Needs_Grid = nullptr;
    ListBoxHeader *Draft_Needs_Header = nullptr;
    Control_Array<Layout::WindowSplitter> DraftSplitter;
    Layout::PagePanel *DraftPagePanel = nullptr;
    // Serves the draft views 2, 3 and 6 of Draft_Grid_Type. The tag of the selected row holds the
    // player whose details are shown.
    ListBoxDraftValue *Draft_Value_Grid = nullptr;
    // Serves the draft views 1 and 9. Here each cell from column 5 on can carry a player in its
    // tag, so the choice is a row and a column, not a row alone.
    ListBoxDraftCheat *Draft_Cheat_Grid = nullptr;
};

// The controls of the league settings screen.
struct Setup_Ui {
    TBCanvas *Setup_Toolbar = nullptr;
    Layout::PagePanel *SetupPagePanel = nullptr;
    Control_Array<Layout::Rectangle> Setup_Rect;
    ListBox *NBA_Pool_Grid = nullptr;
    ListBoxPlus *Positions_Grid = nullptr;
    Layout::CheckBox *chkBudgetBench = nullptr;
    Layout::CheckBox *chkBudgetReserves = nullptr;
    Layout::TextField *txtPosition = nullptr;
    Control_Array<Layout::CheckBox> chkPositionOptions;
    Layout::CheckBox *chkTotalsBench = nullptr;
    Layout::CheckBox *chkTotalsReserves = nullptr;
    ListBoxPlus *Stat_Category_Grid = nullptr;
    Layout::Canvas *EquationCategories = nullptr;
    Layout::PushButton *btnEditCategories = nullptr;
    ListBoxPlus *Defaults_Grid = nullptr;
    Control_Array<Layout::RadioButton> optDraftType;
    Layout::CheckBox *chkBidRound = nullptr;
    Control_Array<Layout::RadioButton> optDisplayCents;
    Control_Array<Layout::RadioButton> optBidMinimum;
    Control_Array<Layout::RadioButton> optDisplayDollars;
    Control_Array<Layout::RadioButton> optBidIncrement;
    Control_Array<Layout::RadioButton> optSalaryMenu;
    ListBoxPlus *Contract_Grid = nullptr;
    ListBoxPlus *Flags_Grid = nullptr;
    ListBoxPlus *Roster_Flags_Grid = nullptr;
    // The Setup command fills it, selects its first row if there is one, and then gives it the
    // focus.
    ListBoxPlus *League_Team_Grid = nullptr;
    Layout::TextField *txtLeagueBudget = nullptr;
    ColorWheel *Color_Selector = nullptr;
    ListBox *Color_Grid = nullptr;
    Layout::Rectangle *rctSelectedColor = nullptr;
    Layout::Slider *sldRed = nullptr;
    Layout::Slider *sldGreen = nullptr;
    Layout::Slider *sldBlue = nullptr;
    Layout::Label *lblRed = nullptr;
    Layout::Label *lblBlue = nullptr;
    Layout::Label *lblGreen = nullptr;
};

// The controls of the totals screen.
struct Totals_Ui {
    Layout::WindowSplitter *TotalSplitter = nullptr;
    Layout::PagePanel *TotalsPagePanel = nullptr;
    ListBox *League_Money_Grid = nullptr;
    ListBoxHeader *League_Money_Header = nullptr;
    ListBox *League_Stats_Grid = nullptr;
    ListBoxHeader *League_Stats_Header = nullptr;
    ListBox *League_Standings_Grid = nullptr;
    ListBoxHeader *League_Standings_Header = nullptr;
};

// The controls of the picks board.
struct Picks_Ui {
    ListBox *Picks_Grid_Options = nullptr;
    // Filled when the picks page is opened and given the focus on each click of Picks, even if the
    // page was already up.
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
    ListBox *NBATeamListTrans = nullptr;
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
    // Must be filled before its first row is selected, as Value_Refresh does; on an empty grid the
    // selection is skipped.
    ListBoxPlus *Stat_Param_Grid = nullptr;
    // Handled like Stat_Param_Grid, but it also takes the focus when the Value page opens.
    ListBoxPlus *Fudge_Grid = nullptr;
    Control_Array<Layout::CheckBox> chkScarcity;
    Control_Array<Layout::Slider> sldStrSas;
    Layout::Label *lblStrSas11 = nullptr;
    Control_Array<Layout::RadioButton> OptValueMethod;
    ListBoxPlus *Regression_Grid = nullptr;
    Layout::TextField *txtDenom = nullptr;
    Layout::TextField *txtMean = nullptr;
    Layout::TextField *txtBase = nullptr;
    // Value_Refresh repaints it straight after Budget_Allocation_Checker has run.
    ListBox *Budget_Allocation_Grid = nullptr;
};

// The controls of the tools screen.
struct Tools_Ui {
    Layout::PagePanel *ToolsPagePanel = nullptr;
    Layout::PushButton *btnExportPlayers = nullptr;
    Layout::PushButton *btnExportRosters = nullptr;
    Layout::PushButton *btnExportCheat = nullptr;
    Layout::PushButton *btnExportTrade = nullptr;
    Layout::PushButton *btnExportTrans = nullptr;
    Layout::PushButton *btnExportDraftLog = nullptr;
    Control_Array<Layout::RadioButton> optExcelType;
    Layout::PushButton *btnExportNotes = nullptr;
    Layout::PushButton *btnImportNotes = nullptr;
    Control_Array<Layout::RadioButton> optKeepers;
    Layout::PushButton *btnClearNotes = nullptr;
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
    // The records are held by value, so copying a Main_Form_Ui copies pointers and both copies
    // lead to the same controls.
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

    // Call it once the form's controls exist. It either returns a record with its lookups done or
    // throws, so a caller does not see one that stopped half way.
    static Main_Form_Ui Taken_From(const Main_Form &form);
};
