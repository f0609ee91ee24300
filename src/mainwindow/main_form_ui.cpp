/*
 * Looks up the window's controls by name and type and stores their addresses in the records of
 * Main_Form_Ui, so that the screens can reach them as plain fields. Taken_From goes through the
 * records one by one: a single control comes from Need, a control array from Take, which asks the
 * form for the indexes in use and then calls Need for each. The window has to hold its controls
 * before this runs, and the pointers are good for as long as those controls live. Nothing here
 * creates or deletes a control.
 */
#include "mainwindow/main_form_ui.h"

#include "mainwindow/main_form.h"

// Refills the array from scratch, so a second call replaces the first. An array for which the form
// reports no indexes ends up empty without failing here; the failure comes later, when operator[]
// is asked for a member. The body is visible in this source file alone, so a call from another
// file for a type not taken here would not link.
template <class T> void Control_Array<T>::Take(const Main_Form &form, const QString &name)
{
    name_ = name;
    members_.clear();
    for (int index : form.Controls().Indexes(name)) {
        // Grows the vector just far enough for this index and fills the gap with nullptr. Indexes
        // 1 and 3 give a size of 2, then 4, with slots 0 and 2 left null. The indexes may come in
        // any order, since a lower one after a higher one finds its slot already there.
        if (size_t(index) >= members_.size())
            members_.resize(size_t(index) + 1, nullptr);
        // Stored at its own index, not appended, so that Find(3) yields control 3 even when 0 or 2
        // does not exist.
        members_[size_t(index)] = &form.Need<T>(name, index);
    }
}

// Name and index are put into the message in that order: "Trade_Grid" and 5 read "The window has
// no control Trade_Grid(5)". It ends in a throw on every path, as its [[noreturn]] declaration
// promises.
void Fail_Missing_Member(const QString &name, int index)
{
    throw Missing_Control(QStringLiteral("The window has no control %1(%2)").arg(name).arg(index).toStdString());
}

// Each field is filled by its own line, and the string must match the control's name in the
// window. A field added to one of the records needs a line here too: without it a pointer stays
// nullptr and an array stays empty.
Main_Form_Ui Main_Form_Ui::Taken_From(const Main_Form &form)
{
    // A local record: if a lookup throws part way, it is dropped and the caller gets no
    // half-filled one.
    Main_Form_Ui ui;
    ui.Frame.Program_Panel = &form.Need<Layout::PagePanel>(QStringLiteral("Program_Panel"));
    // Arrays use Take because their members share one name and differ by index; Need without an
    // index serves the single controls.
    ui.Frame.grpRectLabel.Take(form, QStringLiteral("grpRectLabel"));
    ui.Frame.Status_Bar = &form.Need<StatusBar>(QStringLiteral("Status_Bar"));
    ui.Frame.mainToolBar = &form.Need<TBCanvas>(QStringLiteral("mainToolBar"));
    ui.League.League_Toolbar = &form.Need<TBCanvas>(QStringLiteral("League_Toolbar"));
    ui.League.LeaguePagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("LeaguePagePanel"));
    ui.League.Backup_Grid = &form.Need<ListBox>(QStringLiteral("Backup_Grid"));
    ui.League.btnCloud = &form.Need<Layout::PushButton>(QStringLiteral("btnCloud"));
    ui.League.ByteCount = &form.Need<Layout::TextField>(QStringLiteral("ByteCount"));
    ui.League.txtSupportCode = &form.Need<Layout::TextField>(QStringLiteral("txtSupportCode"));
    ui.League.lstCheckStacked = &form.Need<ListBox>(QStringLiteral("lstCheckStacked"));
    ui.League.League_List = &form.Need<ListBox>(QStringLiteral("League_List"));
    ui.League.btnLoadLeague.Take(form, QStringLiteral("btnLoadLeague"));
    ui.League.LoadProgress = &form.Need<Layout::ProgressBar>(QStringLiteral("LoadProgress"));
    ui.League.txtVersion = &form.Need<Layout::TextField>(QStringLiteral("txtVersion"));
    ui.League.txtEmail = &form.Need<Layout::TextArea>(QStringLiteral("txtEmail"));
    ui.League.txtPin = &form.Need<Layout::TextArea>(QStringLiteral("txtPin"));
    ui.League.Convert_List = &form.Need<ListBox>(QStringLiteral("Convert_List"));
    ui.League.btnConvertLeague = &form.Need<Layout::PushButton>(QStringLiteral("btnConvertLeague"));
    ui.League.btnConvertClassic.Take(form, QStringLiteral("btnConvertClassic"));
    ui.League.prgConvert = &form.Need<Layout::ProgressBar>(QStringLiteral("prgConvert"));
    ui.League.optConvertRosters.Take(form, QStringLiteral("optConvertRosters"));
    ui.League.btnTester = &form.Need<Layout::PushButton>(QStringLiteral("btnTester"));
    ui.Import.chkShowAll = &form.Need<Layout::CheckBox>(QStringLiteral("chkShowAll"));
    ui.Import.txtImportMsg = &form.Need<Layout::TextArea>(QStringLiteral("txtImportMsg"));
    ui.Import.DLProgressBar = &form.Need<Layout::ProgressBar>(QStringLiteral("DLProgressBar"));
    // The window has several TBCanvas toolbars, told apart by name alone; this one is separate
    // from mainToolBar, which carries the commands.
    ui.Import.Import_Toolbar = &form.Need<TBCanvas>(QStringLiteral("Import_Toolbar"));
    ui.Rosters.LRG_Options = &form.Need<ListBox>(QStringLiteral("LRG_Options"));
    // Asked for as ListBoxRoster, though Rosters_Refresh handles it through a ListBox reference;
    // that works because the type derives from ListBox.
    ui.Rosters.League_Roster_Grid = &form.Need<ListBoxRoster>(QStringLiteral("League_Roster_Grid"));
    ui.Rosters.RosterSplitter = &form.Need<Layout::WindowSplitter>(QStringLiteral("RosterSplitter"));
    // The same type as Player_Grid below, so the compiler would not notice if the two names were
    // exchanged.
    ui.Editor.Player_Grid_Isolate = &form.Need<ListBoxEditor>(QStringLiteral("Player_Grid_Isolate"));
    ui.Editor.txtGamesPlayed = &form.Need<Layout::TextArea>(QStringLiteral("txtGamesPlayed"));
    ui.Editor.txtOwner = &form.Need<Layout::TextArea>(QStringLiteral("txtOwner"));
    ui.Editor.User_Flag.Take(form, QStringLiteral("User_Flag"));
    ui.Editor.EditorMiddleCanvas = &form.Need<Layout::Canvas>(QStringLiteral("EditorMiddleCanvas"));
    ui.Editor.Player_Detail.Take(form, QStringLiteral("Player_Detail"));
    ui.Editor.NBA_Logo = &form.Need<Layout::Canvas>(QStringLiteral("NBA_Logo"));
    ui.Editor.ccNotes1 = &form.Need<ccNotes>(QStringLiteral("ccNotes1"));
    ui.Editor.EditorLeftCanvas = &form.Need<Layout::Canvas>(QStringLiteral("EditorLeftCanvas"));
    ui.Editor.EditorScopeBar = &form.Need<ZnScopeBar>(QStringLiteral("EditorScopeBar"));
    ui.Editor.EditorSplitter.Take(form, QStringLiteral("EditorSplitter"));
    ui.Editor.Player_Grid = &form.Need<ListBoxEditor>(QStringLiteral("Player_Grid"));
    ui.Editor.StatusList = &form.Need<ListBox>(QStringLiteral("StatusList"));
    ui.Editor.NBATeamList = &form.Need<ListBox>(QStringLiteral("NBATeamList"));
    ui.Editor.PositionList = &form.Need<ListBox>(QStringLiteral("PositionList"));
    ui.Draft.BackCanvasDraft = &form.Need<Layout::Canvas>(QStringLiteral("BackCanvasDraft"));
    ui.Draft.Projections_Grid = &form.Need<ListBox>(QStringLiteral("Projections_Grid"));
    ui.Draft.Draft_Detail_Grid = &form.Need<ListBox>(QStringLiteral("Draft_Detail_Grid"));
    ui.Draft.ccNotes3 = &form.Need<ccNotes>(QStringLiteral("ccNotes3"));
    // Draft_Refresh asks this grid whether it is hidden to choose between filling the log and
    // filling the budget grid.
    ui.Draft.Draft_Log_Grid = &form.Need<ListBoxLog>(QStringLiteral("Draft_Log_Grid"));
    ui.Draft.Draft_Money_Grid = &form.Need<ListBox>(QStringLiteral("Draft_Money_Grid"));
    ui.Draft.DraftCanvas1 = &form.Need<Layout::Canvas>(QStringLiteral("DraftCanvas1"));
    ui.Draft.Draft_Filter_Grid = &form.Need<ListBox>(QStringLiteral("Draft_Filter_Grid"));
    ui.Draft.Draft_Needs_Grid = &form.Need<ListBox>(QStringLiteral("Draft_Needs_Grid"));
    ui.Draft.Draft_Needs_Header = &form.Need<ListBoxHeader>(QStringLiteral("Draft_Needs_Header"));
    ui.Draft.DraftSplitter.Take(form, QStringLiteral("DraftSplitter"));
    ui.Draft.DraftPagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("DraftPagePanel"));
    // The exact type matters: Draft_Refresh passes this grid's xColumn to the fills for views 2, 3
    // and 6.
    ui.Draft.Draft_Value_Grid = &form.Need<ListBoxDraftValue>(QStringLiteral("Draft_Value_Grid"));
    // Draft_Refresh reads MyRow and MyCol from this type and writes its intPlayerColWidth, for
    // views 1 and 9.
    ui.Draft.Draft_Cheat_Grid = &form.Need<ListBoxDraftCheat>(QStringLiteral("Draft_Cheat_Grid"));
    ui.Setup.Setup_Toolbar = &form.Need<TBCanvas>(QStringLiteral("Setup_Toolbar"));
    ui.Setup.SetupPagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("SetupPagePanel"));
    ui.Setup.Setup_Rect.Take(form, QStringLiteral("Setup_Rect"));
    ui.Setup.NBA_Pool_Grid = &form.Need<ListBox>(QStringLiteral("NBA_Pool_Grid"));
    ui.Setup.Positions_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Positions_Grid"));
    ui.Setup.txtPosition = &form.Need<Layout::TextField>(QStringLiteral("txtPosition"));
    ui.Setup.chkPositionOptions.Take(form, QStringLiteral("chkPositionOptions"));
    ui.Setup.Stat_Category_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Stat_Category_Grid"));
    ui.Setup.EquationCategories = &form.Need<Layout::Canvas>(QStringLiteral("EquationCategories"));
    ui.Setup.btnEditCategories = &form.Need<Layout::PushButton>(QStringLiteral("btnEditCategories"));
    ui.Setup.Defaults_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Defaults_Grid"));
    ui.Setup.optDraftType.Take(form, QStringLiteral("optDraftType"));
    // Needs to be a kind of ListBox, because the Setup command hands it to Select_First_Row.
    ui.Setup.League_Team_Grid = &form.Need<ListBoxPlus>(QStringLiteral("League_Team_Grid"));
    ui.Setup.txtLeagueBudget = &form.Need<Layout::TextField>(QStringLiteral("txtLeagueBudget"));
    ui.Setup.Color_Selector = &form.Need<ColorWheel>(QStringLiteral("Color_Selector"));
    ui.Setup.Color_Grid = &form.Need<ListBox>(QStringLiteral("Color_Grid"));
    ui.Setup.rctSelectedColor = &form.Need<Layout::Rectangle>(QStringLiteral("rctSelectedColor"));
    ui.Setup.sldRed = &form.Need<Layout::Slider>(QStringLiteral("sldRed"));
    ui.Setup.sldGreen = &form.Need<Layout::Slider>(QStringLiteral("sldGreen"));
    ui.Setup.sldBlue = &form.Need<Layout::Slider>(QStringLiteral("sldBlue"));
    ui.Totals.TotalSplitter = &form.Need<Layout::WindowSplitter>(QStringLiteral("TotalSplitter"));
    ui.Totals.TotalsPagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("TotalsPagePanel"));
    ui.Picks.Picks_Grid_Options = &form.Need<ListBox>(QStringLiteral("Picks_Grid_Options"));
    ui.Picks.Picks_Grid = &form.Need<ListBoxPicks>(QStringLiteral("Picks_Grid"));
    ui.Picks.PicksSplitter = &form.Need<Layout::WindowSplitter>(QStringLiteral("PicksSplitter"));
    ui.Reports.PrintOptions = &form.Need<ZnScopeBar>(QStringLiteral("PrintOptions"));
    ui.Reports.ctlViewer = &form.Need<Layout::BKS_ShortsViewer>(QStringLiteral("ctlViewer"));
    ui.Reports.vScroll = &form.Need<Layout::ScrollBar>(QStringLiteral("vScroll"));
    ui.Reports.hScroll = &form.Need<Layout::ScrollBar>(QStringLiteral("hScroll"));
    ui.Reports.ReportOptions = &form.Need<Layout::PagePanel>(QStringLiteral("ReportOptions"));
    ui.Reports.optKeeper.Take(form, QStringLiteral("optKeeper"));
    ui.Reports.chkStatus.Take(form, QStringLiteral("chkStatus"));
    ui.Reports.optValue.Take(form, QStringLiteral("optValue"));
    // An array of grids, so a screen picks one by index, while the totals grid on the next line is
    // a single control.
    ui.Trade.Trade_Grid.Take(form, QStringLiteral("Trade_Grid"));
    ui.Trade.Trade_Total_Grid = &form.Need<ListBox>(QStringLiteral("Trade_Total_Grid"));
    ui.Trade.TradeSplitter = &form.Need<Layout::WindowSplitter>(QStringLiteral("TradeSplitter"));
    ui.Trade.Trade_Standings_Grid = &form.Need<ListBox>(QStringLiteral("Trade_Standings_Grid"));
    ui.Trade.Trade_Options_Grid = &form.Need<ListBox>(QStringLiteral("Trade_Options_Grid"));
    ui.Maintenance.Trans_Edit_Grid = &form.Need<ListBoxTransEditor>(QStringLiteral("Trans_Edit_Grid"));
    ui.Maintenance.StatusListTrans = &form.Need<ListBox>(QStringLiteral("StatusListTrans"));
    ui.Value.CanvasValue = &form.Need<Layout::Canvas>(QStringLiteral("CanvasValue"));
    ui.Value.CanvasDistribution = &form.Need<Layout::Canvas>(QStringLiteral("CanvasDistribution"));
    ui.Value.Value_ToolBar = &form.Need<TBCanvas>(QStringLiteral("Value_ToolBar"));
    ui.Value.ValuePagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("ValuePagePanel"));
    ui.Value.Value_Rect.Take(form, QStringLiteral("Value_Rect"));
    ui.Value.optInflationMethod.Take(form, QStringLiteral("optInflationMethod"));
    ui.Value.txtInflationLock = &form.Need<Layout::TextField>(QStringLiteral("txtInflationLock"));
    // Like Fudge_Grid below, it has its xColumn set and its first row selected by Value_Refresh
    // each time the Value page is opened.
    ui.Value.Stat_Param_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Stat_Param_Grid"));
    ui.Value.Fudge_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Fudge_Grid"));
    ui.Value.sldStrSas.Take(form, QStringLiteral("sldStrSas"));
    // The digits belong to the name: this is a single label, not member 11 of an array, so it is
    // found without an index.
    ui.Value.lblStrSas11 = &form.Need<Layout::Label>(QStringLiteral("lblStrSas11"));
    ui.Value.Regression_Grid = &form.Need<ListBoxPlus>(QStringLiteral("Regression_Grid"));
    ui.Value.Budget_Allocation_Grid = &form.Need<ListBox>(QStringLiteral("Budget_Allocation_Grid"));
    ui.Tools.ToolsPagePanel = &form.Need<Layout::PagePanel>(QStringLiteral("ToolsPagePanel"));
    ui.Tools.txtMinRound = &form.Need<Layout::TextField>(QStringLiteral("txtMinRound"));
    ui.Tools.txtMaxRound = &form.Need<Layout::TextField>(QStringLiteral("txtMaxRound"));
    ui.Tools.NBA_Totals_Grid = &form.Need<ListBox>(QStringLiteral("NBA_Totals_Grid"));
    ui.Analysis.Analysis_Log_Grid = &form.Need<ListBoxLog>(QStringLiteral("Analysis_Log_Grid"));
    ui.Analysis.cnvDraftAnalysis = &form.Need<Layout::Canvas>(QStringLiteral("cnvDraftAnalysis"));
    // Returned by value. The copy or move carries the addresses along, so the caller's record
    // points at the same controls.
    return ui;
}
