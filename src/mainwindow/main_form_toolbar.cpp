/*
 * Builds the main window's toolbar, answers its clicks and keeps its highlight and Layout icon in
 * step with the page shown. A click enters at mainToolBar_Action, which settles the flags in
 * Settings() and relocks the splitters, then passes the key to Run_Command, which picks a branch
 * by name. Branches that go through Show_Page fill their grids when the page has changed and skip
 * that on a repeated click. Items are addressed by their position in Main_Toolbar_Items,
 * separators counted, so the table and the positions used in the methods must change together.
 */
#include "mainwindow/main_form.h"
#include "app/program_settings_class.h"
#include "data/league_class.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_log.h"
#include "controls/list_box_plus.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "data/league_list.h"
#include "engine/budget.h"
#include "engine/trade_eval.h"
#include "engine/value_module.h"
#include "mainwindow/draft_day_refresh.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

namespace {

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

// Dereferences the shared pointer at once, so Variables_Module::Program_Settings must be set
// before a toolbar command runs.
ProgramSettingsClass &Settings()
{
    return *Variables_Module::Program_Settings;
}

// Compares the whole key without regard to case: "toolhome" matches "ToolHome", "ToolHome2" does
// not.
bool Is(const QString &key, const char *command)
{
    return key.compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
}

// The main toolbar's items in order; an empty name is a separator.
struct Toolbar_Item {
    // Must equal the command name tested in Run_Command. A separator is marked by a null pointer;
    // an empty string would still make a button.
    const char *Name;
    const char *Caption;
    // A stem to which Create_Toolbar_Main adds the size: "home" asks for the pictures "home_LG"
    // and "home_SM".
    const char *Icon;
};
const Toolbar_Item Main_Toolbar_Items[] = {
    {"ToolHome", "Home", "home"},
    {nullptr, nullptr, nullptr},
    {"ToolEditor", "Editor", "pencil"},
    {"ToolTotals", "Totals", "chartBar"},
    {"ToolRosters", "Rosters", "clipboard"},
    {"ToolDraft", "Draft", "meeting"},
    {"ToolPicks", "Picks", "stopwatch"},
    {nullptr, nullptr, nullptr},
    {"ToolSetup", "Setup", "gear"},
    {"ToolTrade", "Trade", "scales"},
    {"ToolTovelImport", "Import", "cloud"},
    {"ToolValue", "Value", "bank"},
    {"ToolReports", "Reports", "printer"},
    {"ToolTools", "Tools", "tools"},
    {"ToolTools", "Tools", "tools"},
    {nullptr, nullptr, nullptr},
    {"ToolReValue", "ReValue", "moneybag"},
    {"ToolLayout", "Layout", "resize"},
    {"ToolOptions", "Options", "switch"},
    {"ToolHelp", "Help", "help"},
    {"ToolQuit", "Quit", "close"},
};

// The place of "ToolLayout" in Main_Toolbar_Items counted from 0, including the separators at 1, 7
// and 15. An item added or removed before it shifts this number, as well as the positions in
// Set_ToolBar_Buttons and Display_Options.
constexpr int Layout_Item = 17;

} // namespace

// ------------------------------------------------------------- construction

void Main_Form::mainToolBar_Open(TBCanvas &toolbar)
{
    try {
        toolbar.SelectedColor = Colour(0xBFC8D1);
        Create_Toolbar_Main(3);
        // Position 0 is Home; the highlight is set after the items have been made, so that there
        // is a button for it to fall on.
        toolbar.SetInitialValue(0);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.mainToolBar.Open"));
    }
}

void Main_Form::Create_Toolbar_Main(int type)
{
    Q_UNUSED(type); // the opening passes 3: the large and small icon pairs
    TBCanvas &toolbar = *Ui().Frame.mainToolBar;
    for (const Toolbar_Item &item : Main_Toolbar_Items) {
        if (!item.Name) {
            toolbar.CreateTextSeparator();
            continue;
        }
        const QString stem = QString::fromLatin1(item.Icon);
        toolbar.CreateButton(QString::fromLatin1(item.Caption), QString::fromLatin1(item.Name), QString(),
                             Toolbar_Icons::Picture(stem + QStringLiteral("_LG")),
                             Toolbar_Icons::Picture(stem + QStringLiteral("_SM")), true, true, nullptr, 0);
    }
}

// A failure ends the routine quietly: the items already set keep their state.
void Main_Form::Set_ToolBar_Buttons(bool value)
{
    try {
        TBCanvas &toolbar = *Ui().Frame.mainToolBar;
        // Positions are those of Main_Toolbar_Items, so the separators at 1, 7 and 15 are passed
        // over. Home (0) and Help (19) are enabled whatever value says, the second Tools item (14)
        // is disabled, and Quit (20) is not touched. An exception part way also skips the repaint
        // at the end.
        auto set = [&toolbar](int position, bool enabled) {
            toolbar.Button.at(size_t(position))->Enabled = enabled;
        };
        set(0, true);
        for (int p : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
            set(p, value);
        set(14, false);
        for (int p : {16, 17, 18})
            set(p, value);
        set(19, true);
        toolbar.update();
    } catch (...) {
    }
}

void Main_Form::mainToolBar_DisplayChanged(int height)
{
    // Through a QWidget reference the call reaches QWidget's own resize, which is not virtual. The
    // width is passed back unchanged, so only the height moves.
    QWidget &toolbar = *Ui().Frame.mainToolBar;
    toolbar.resize(toolbar.width(), height);
}

void Main_Form::mainToolBar_HelpTagText(const QString &text)
{
    QWidget &toolbar = *Ui().Frame.mainToolBar;
    // A text that differs from the present one in case alone counts as the same, so "HOME" does
    // not replace "Home".
    if (toolbar.toolTip().compare(text, Qt::CaseInsensitive) != 0)
        toolbar.setToolTip(text);
}

// ------------------------------------------------------------------ commands

void Main_Form::mainToolBar_Action(const QString &key)
{
    try {
        ProgramSettingsClass &s = Settings();
        // Cleared for every command and set again below for the import command, so that leaving
        // the import screen by the toolbar resets it.
        s.Import_Screen = false;
        // The options, help and layout commands show no other screen: the trade
        // screen stays the active one, so its standings after the trade still
        // count the proposed trade.
        if (!Is(key, "ToolOptions") && !Is(key, "ToolHelp") && !Is(key, "ToolLayout"))
            s.Trade_Screen = false;
        if (Is(key, "ToolTovelImport"))
            s.Import_Screen = true;
        // Leaving the layout mode by any other command relocks the splitters first.
        if (!Is(key, "ToolLayout") && !s.DisplayLock) {
            // DisplayLock is true while the splitters are locked. The relocking runs before
            // Run_Command, while the page being left is still shown. The Layout command is exempt
            // because Toggle_Layout flips the flag itself: relocked here first, false would become
            // true and then false again, and the layout mode could not be left by its own button.
            s.DisplayLock = true;
            Set_Layout_Icon("resize_LG");
            Lock_Display_Splitters();
        }
        Run_Command(key);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.mainToolBar.Action"));
    }
}

// Runs the first branch whose name matches the key; a key that matches none does nothing. Flags
// and splitters are already settled by mainToolBar_Action. Where a branch tests Show_Page, false
// means the page was already up, and its filling is skipped.
void Main_Form::Run_Command(const QString &key)
{
    Main_Form_Screens &screens = Screens();
    if (Is(key, "ToolHome")) {
        if (!Show_Page(2))
            return;
        Setup_Module::Fill_League_List_Grid();
        Ui().League.League_List->setFocus();
    } else if (Is(key, "ToolEditor")) {
        if (Show_Page(0)) {
            // The editor is the one screen its switch does not refill.
            if (Draft_Day::Take_Stale(Draft_Day::Editor_Page))
                Draft_Day::Refill_Shown_Screen(QStringLiteral("Main_Form.Refill_Editor_Grid"));
            Ui().Editor.Player_Grid->setFocus();
        }
    } else if (Is(key, "ToolTotals")) {
        if (Show_Page(6))
            screens.Fill_Totals_Grids(true);
    } else if (Is(key, "ToolRosters")) {
        if (Show_Page(1))
            Rosters_Refresh();
    } else if (Is(key, "ToolDraft")) {
        // There is no Show_Page test here: Draft_Refresh refills the screen on each click, even
        // when the draft page is already shown.
        Draft_Refresh();
    } else if (Is(key, "ToolPicks")) {
        if (Show_Page(7)) {
            screens.Fill_Picks_Grid();
            screens.Update_Picks_Option();
        }
        // Stands outside the test, so a repeated click still brings the focus back to the board.
        Ui().Picks.Picks_Grid->setFocus();
    } else if (Is(key, "ToolTrade")) {
        // mainToolBar_Action has just cleared this flag. It is set before the early return, since
        // otherwise a second click on Trade would leave it off with the trade page still shown.
        Settings().Trade_Screen = true;
        if (!Show_Page(9))
            return;
        Global_Module::Trade_Clean_Table();
        screens.Update_Trade_Grids();
        screens.Fill_Trade_Standings_Grid();
    } else if (Is(key, "ToolSetup")) {
        if (!Show_Page(4))
            return;
        screens.Fill_League_Team_Grid();
        Select_First_Row(*Ui().Setup.League_Team_Grid);
        Ui().Setup.League_Team_Grid->setFocus();
    } else if (Is(key, "ToolValue")) {
        if (Show_Page(11))
            Value_Refresh();
    } else if (Is(key, "ToolTovelImport")) {
        if (!Show_Page(5))
            return;
        screens.Fill_Projections_List();
        screens.Fill_NoImport_Grid();
        Ui().Import.Import_Toolbar->SetInitialValue(-1);
    } else if (Is(key, "ToolReports")) {
        if (!Show_Page(8))
            return;
        screens.Create_Print_Report(Settings().PrintReport);
        screens.Update_PrintOptions_Bar();
    } else if (Is(key, "ToolTools")) {
        Show_Page(12);
    } else if (Is(key, "ToolReValue")) {
        Revalue();
    } else if (Is(key, "ToolLayout")) {
        Toggle_Layout();
    } else if (Is(key, "ToolOptions")) {
        Display_Options();
    } else if (Is(key, "ToolHelp")) {
        screens.Show_Help_Window();
        Restore_Highlight();
    } else if (Is(key, "ToolQuit")) {
        close();
    }
}

// Shows the page; false when it was already shown.
bool Main_Form::Show_Page(int page)
{
    Layout::PagePanel &panel = *Ui().Frame.Program_Panel;
    // Comparing first lets the callers tell a change of page from a repeated click: true asks them
    // to fill the page, false to keep what it holds.
    if (panel.Value() == page)
        return false;
    panel.SetValue(page);
    return true;
}

// Call it after the list is filled: an empty list is left without a new selection, since it has no
// row 0.
void Main_Form::Select_First_Row(ListBox &list)
{
    if (list.ListCount() > 0)
        list.SetListIndex(0);
}

void Main_Form::Rosters_Refresh()
{
    Main_Form_Screens &screens = Screens();
    ListBox &grid = *Ui().Rosters.League_Roster_Grid;
    // Rows 0 to 6 hold the teams' names and the summary rows.
    screens.Roster_Clear_Grid(7, grid.ListCount() - 1);
    // The clearing has to come first, or it would wipe what is filled here. With 30 rows it covers
    // rows 7 to 29.
    screens.Fill_Roster_Grid();
    screens.Roster_Show_Eligible_Pos();
    grid.setFocus();
    if (Settings().Commish_Open)
        screens.Fill_Commish_Grid();
}

void Main_Form::Draft_Refresh()
{
    Main_Form_Screens &screens = Screens();
    Ui().Frame.Program_Panel->SetValue(3);
    screens.Fill_Draft_Needs_Grid();
    // The log and the budget grid share their place: the one whose Visible is on shows.
    if (!Ui().Draft.Draft_Log_Grid->isHidden())
        screens.Fill_Draft_Log_Grid(-1);
    else
        screens.Fill_Draft_Budget_Grid();
    // Stays 0 when the view is none of 1, 2, 3, 6 and 9, or when the grid in use has no valid cell
    // or row chosen; Show_Draft_Detail is then called with 0.
    int64_t player = 0;
    const int64_t view = Global_Module::League_Info->Draft_Grid_Type;
    if (view == 1 || view == 9) {
        auto &grid = *Ui().Draft.Draft_Cheat_Grid;
        grid.intPlayerColWidth = grid.WidthActual(5);
        if (view == 1)
            screens.Fill_Draft_Cheat_Grid();
        else
            screens.Fill_Draft_Gridded_View();
        grid.setFocus();
        // The refill may have left fewer rows or columns than the cell last chosen.
        if (grid.MyRow >= 0 && grid.MyRow < grid.ListCount() && grid.MyCol >= 5 &&
            grid.MyCol < grid.ColumnCount())
            player = grid.CellTag(int(grid.MyRow), int(grid.MyCol)).toLongLong();
    } else if (view == 2 || view == 6 || view == 3) {
        auto &grid = *Ui().Draft.Draft_Value_Grid;
        if (view == 2)
            screens.Fill_Draft_Value_Grid(grid.xColumn, false);
        else if (view == 6)
            screens.Fill_Draft_Stat_Grid(grid.xColumn, false);
        else
            screens.Fill_Draft_All_Grid(grid.xColumn, false);
        grid.setFocus();
        // Read after the refill, which may have changed the number of rows; an index below 0 or
        // past the end leaves player at 0.
        const int row = grid.ListIndex();
        if (row >= 0 && row < grid.ListCount())
            player = grid.RowTag(row).toLongLong();
    }
    screens.Show_Draft_Detail(player);
    screens.Fill_Draft_Target_Grid();
}

void Main_Form::Value_Refresh()
{
    Main_Form_Screens &screens = Screens();
    screens.Draw_Value_Chart();
    screens.Budget_Allocation_Checker();
    Ui().Value.Budget_Allocation_Grid->update();
    screens.Fill_Category_Value_Grid();
    auto &categories = *Ui().Value.Stat_Param_Grid;
    categories.xColumn = 2;
    Select_First_Row(categories);
    screens.Fill_Fudge_Grid();
    auto &fudge = *Ui().Value.Fudge_Grid;
    fudge.setFocus();
    fudge.xColumn = 2;
    Select_First_Row(fudge);
}

void Main_Form::Revalue()
{
    // Covers five years, the current one included: with Current_Year at 2024 it runs from 2020 to
    // 2024. The budget figures are fetched once all five are done.
    for (int64_t year = Global_Module::Current_Year - 4; year <= Global_Module::Current_Year; ++year)
        Value_Module::Calculate_Player_Values(year);
    Value_Module::Get_Budget_Info();
    // New values move inflation and every screen's figures; the status bar follows.
    Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Revalue"));
    Restore_Highlight();
}

void Main_Form::Toggle_Layout()
{
    ProgramSettingsClass &s = Settings();
    // Pages outside the list below leave the lock as it is. On page 2 with the splitters locked, a
    // click on Layout just moves the highlight back to Home's page item.
    const int page = Ui().Frame.Program_Panel->Value();
    static const int splitterPages[] = {0, 1, 3, 6, 7, 9, 13};
    if (std::find(std::begin(splitterPages), std::end(splitterPages), page) != std::end(splitterPages)) {
        s.DisplayLock = !s.DisplayLock;
        if (s.DisplayLock) {
            Set_Layout_Icon("resize_LG");
            Lock_Display_Splitters();
        } else {
            Set_Layout_Icon("resizeWarning_LG");
            UnLock_Display_Splitters();
        }
    }
    // While unlocked the Layout item stays highlighted, marking the layout mode.
    if (s.DisplayLock)
        Restore_Highlight();
}

void Main_Form::Display_Options()
{
    Main_Form_Screens &screens = Screens();
    ProgramSettingsClass &s = Settings();
    TBCanvas &toolbar = *Ui().Frame.mainToolBar;
    // Positions are those of Main_Toolbar_Items: 2 Editor, 3 Totals, 4 Rosters, 5 Draft, 6 Picks,
    // 9 Trade. They take the highlight off the Options item that was clicked.
    auto highlight = [&toolbar](int position) {
        toolbar.SetInitialValue(position);
        toolbar.update();
    };
    switch (Ui().Frame.Program_Panel->Value()) {
    case 0:
        if (Global_Module::Position_Flag > 0)
            screens.Show_Options_Editor();
        Repaint_Erase_Rectangle();
        highlight(2);
        break;
    case 1:
        s.isInitializing = true;
        screens.Show_Options_Roster();
        highlight(4);
        Repaint_Erase_Rectangle();
        screens.Fill_Roster_Grid();
        break;
    case 3: {
        screens.Show_Options_Draft();
        Repaint_Erase_Rectangle();
        highlight(5);
        const int64_t view = Global_Module::League_Info->Draft_Grid_Type;
        if (view == 1 || view == 9) {
            if (view == 1)
                screens.Fill_Draft_Cheat_Grid();
            else
                screens.Fill_Draft_Gridded_View();
            Ui().Draft.Draft_Cheat_Grid->setFocus();
        }
        break;
    }
    case 6:
        s.isInitializing = true;
        screens.Show_Options_Totals();
        highlight(3);
        Repaint_Erase_Rectangle();
        break;
    case 7:
        s.isInitializing = true;
        screens.Show_Options_Picks();
        highlight(6);
        Repaint_Erase_Rectangle();
        break;
    case 9:
        s.isInitializing = true;
        screens.Show_Options_Trade();
        highlight(9);
        Repaint_Erase_Rectangle();
        break;
    default:
        break;
    }
    // The page is read again after the options have been shown. Pages without options, such as 2
    // or 4, get their highlight back here; pages 0, 1 and 3 rely on the call in their case above.
    const int page = Ui().Frame.Program_Panel->Value();
    if (page == 2 || (page >= 4 && page <= 12))
        Restore_Highlight();
}

// Puts the toolbar's highlight back on the item of the screen shown.
void Main_Form::Restore_Highlight()
{
    const int page = Ui().Frame.Program_Panel->Value();
    TBCanvas &toolbar = *Ui().Frame.mainToolBar;
    // Screen_To_Icon translates the page number into a toolbar position, because the two differ:
    // the rosters are page 1 but item 4.
    toolbar.SetInitialValue(int(Global_Module::Screen_To_Icon.Value(page, 2)));
    toolbar.update();
}

// Takes the full picture name with its size ending, unlike the stems in Main_Toolbar_Items:
// "resize_LG" while locked, "resizeWarning_LG" while unlocked.
void Main_Form::Set_Layout_Icon(const char *name)
{
    TBCanvas &toolbar = *Ui().Frame.mainToolBar;
    toolbar.Button.at(Layout_Item)->Icon = Toolbar_Icons::Picture(QString::fromLatin1(name));
    toolbar.update();
}

// Asks for a repaint of the rectangle held in Variables_Module at the moment of the call.
// QWidget::update queues the painting, so nothing is drawn before control returns to the event
// loop.
void Main_Form::Repaint_Erase_Rectangle()
{
    content_->update(QRect(int(Variables_Module::EraseX), int(Variables_Module::EraseY),
                           int(Variables_Module::EraseW), int(Variables_Module::EraseH)));
}
