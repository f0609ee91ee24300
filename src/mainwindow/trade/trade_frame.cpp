// The trade screen's frame: the places of its controls from the splitter, the
// splitter's handlers, the refresh that every action on the screen ends with,
// and the table of the screen's handlers.
#include "mainwindow/trade/trade_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_trade.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "mainwindow/display_screens.h"
#include "layout/layout_events.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <stdexcept>

namespace Trade_Screen {

namespace Internal {

// Hands out the shared settings object itself, so what a caller assigns, such as the splitter
// position, is seen by all later readers. Throws if the settings are not loaded yet.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

} // namespace Internal

using Internal::Settings;

namespace {

// The instance is dereferenced without a test, so the main window must exist before any control of
// this screen is asked for.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

// Sets a control's left edge (window pixels) and width; its top and height stay.
void Place_Across(QWidget &control, int64_t left, int64_t width)
{
    // Geometry is relative to the parent, while the layout counts from the window's edge. For a
    // parent that starts 40 pixels into the window, a left of 210 becomes 170. A control without a
    // parent takes the value as it is.
    QWidget *parent = control.parentWidget();
    const int x = parent ? parent->mapFrom(control.window(), QPoint(int(left), 0)).x() : int(left);
    // A narrow layout can give a negative width, which is cut to 0.
    control.setGeometry(x, control.y(), int(std::max<int64_t>(width, 0)), control.height());
}

void TradeSplitter_Open()
{
    Layout::WindowSplitter &bar = Splitter();
    bar.AddControl(&Team_Grid(1), true);
    bar.AddControl(&Standings_Grid(), true);
}

} // namespace

// The index is used unchecked; the screen passes 0 for the left team and 1 for the right.
ListBoxTrade &Team_Grid(int index)
{
    return Form().Ui().Trade.Trade_Grid[index];
}

ListBox &Total_Grid()
{
    return *Form().Ui().Trade.Trade_Total_Grid;
}

ListBox &Standings_Grid()
{
    return *Form().Ui().Trade.Trade_Standings_Grid;
}

ListBox &Options_Bar()
{
    return *Form().Ui().Trade.Trade_Options_Grid;
}

Layout::WindowSplitter &Splitter()
{
    return *Form().Ui().Trade.TradeSplitter;
}

// Two pairs share the width P, split at one half and at four fifths. With P = 1000 the team grids
// cover 10 to 500 and 510 to 995, and the comparison and standings 10 to 800 and 810 to 995. That
// leaves 10 pixels between neighbours and 5 before the splitter. The options bar is as wide as the
// comparison.
void Layout_Trade_Screen(int64_t position)
{
    const double p = double(position);
    Place_Across(Team_Grid(0), 10, int64_t(p * 0.5 - 10));
    Place_Across(Team_Grid(1), int64_t(p * 0.5 + 10), int64_t(p * 0.5 - 15));
    Place_Across(Total_Grid(), 10, int64_t(p * 0.8 - 10));
    Place_Across(Standings_Grid(), int64_t(p * 0.8 + 10), int64_t(p * 0.2 - 15));
    Place_Across(Options_Bar(), 10, int64_t(p * 0.8 - 10));
    // The columns are fitted last because their widths depend on the grid widths just set.
    Fit_Team_Columns(Team_Grid(0));
    Fit_Team_Columns(Team_Grid(1));
}

// An exception from any step is reported here and goes no further, so the steps after it are
// skipped.
void Setup_Trade_Screen()
{
    try {
        ProgramSettingsClass &s = Settings();
        const int64_t width = Display_Screens::Available_Area(s.AppMainScreen).width();
        // The cap is written back to the settings: on an area 1280 pixels wide a saved 1500
        // becomes 1268, and a smaller value is kept.
        if (width - 12 < s.TradeSplitter)
            s.TradeSplitter = width - 12;
        Layout::WindowSplitter &bar = Splitter();
        bar.SetPosition(s.TradeSplitter);
        // The layout uses the position read back from the bar, not the setting, so that the
        // controls line up with where the bar really is.
        Layout_Trade_Screen(bar.Position());
        bar.MinBeforeArea = 500;
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Trade_Screen"));
    }
}

// Leaves the standings alone, so a caller that changed the trade must also call
// Fill_Trade_Standings_Grid. Each team grid is filled before it is highlighted, so that the marks
// go onto the rows of the team now shown.
void Update_Trade_Grids()
{
    const LeagueClass &league = Engine_Support::League();
    ListBox &bar = Options_Bar();
    // The bar has no row until Setup_Trade_Options has added it. Cells 1 and 3 are the two team
    // buttons, and their numbers must match the button constants in trade_options.cpp.
    if (bar.ListCount() > 0) {
        bar.SetCell(0, 1, league.Team_Short.at(size_t(league.Trade1)));
        bar.SetCell(0, 3, league.Team_Short.at(size_t(league.Trade2)));
    }
    Fill_Trade_Total_Grid(league.Trade1, league.Trade2);
    Fill_Trade_Grid(0, league.Trade1);
    Fill_Trade_Grid(1, league.Trade2);
    Highlight_Trade_Grid(0);
    Highlight_Trade_Grid(1);
}

namespace Internal {

Screen_Handlers Frame_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    // The splitter's handlers have no message of their own.
    const QString unhandled;
    // Dragging lays the screen out again at each move, but the position goes into the settings
    // only when the mouse is released.
    return {
        {QStringLiteral("TradeSplitter_Open"), Method(unhandled, [](Event &) { TradeSplitter_Open(); })},
        {QStringLiteral("TradeSplitter_HitTest"),
         Answer(unhandled, [](Event &) { return !Settings().DisplayLock; })},
        {QStringLiteral("TradeSplitter_Paint"), Method(unhandled,
                                                       [](Event &e) {
                                                           // With the display locked the bar is left unpainted,
                                                           // and the hit test above answers false as well.
                                                           if (!Settings().DisplayLock)
                                                               e.Graphics->fillRect(e.Control->rect(),
                                                                                    QColor(0x50, 0x50, 0x50));
                                                       })},
        {QStringLiteral("TradeSplitter_MouseUp"),
         Method(unhandled, [](Event &) { Settings().TradeSplitter = Splitter().Position(); })},
        {QStringLiteral("TradeSplitter_SplitterMoved"), Method(unhandled,
                                                               [](Event &) {
                                                                   // Moves during start-up are ignored;
                                                                   // Setup_Trade_Screen does the layout itself once it
                                                                   // has set the position.
                                                                   if (!Settings().Initializing)
                                                                       Layout_Trade_Screen(
                                                                           Splitter().Position());
                                                               })},
    };
}

} // namespace Internal

// Joins the frame's handlers and the grids' handlers into one table. The entries can be moved
// because Grid_Handlers returns a fresh table that lives until the loop ends.
Screen_Handlers Handlers()
{
    Screen_Handlers table = Internal::Frame_Handlers();
    for (auto &entry : Internal::Grid_Handlers())
        table.push_back(std::move(entry));
    return table;
}

} // namespace Trade_Screen
