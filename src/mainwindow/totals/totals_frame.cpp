// The totals screen's frame: its toolbar and pages, the framed rectangles,
// the splitter, the recomputation on entering the screen, and the table of the
// screen's handlers.
#include "mainwindow/totals/totals_screen.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_header.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/league_totals.h"
#include "engine/standings.h"
#include "mainwindow/display_screens.h"
#include "layout/layout_controls.h"
#include "layout/layout_events.h"
#include "layout/layout_properties.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <cmath>
#include <stdexcept>

namespace Totals_Screen {

namespace {

// One toolbar button and the names of its pictures. Two stems are kept because icon set 3 names
// some pictures differently: the Standings button uses podium_trophy in sets 1 and 2 but trophy in
// set 3.
struct Page_Button {
    const char *Caption;
    const char *Key;
    const char *Stem;  // of the 32 and 64 pictures
    const char *Stem3; // of the "_LG" and "_SM" pictures
};

// The order here is the order of the pages: Totals_Toolbar_Action takes an entry's index as the
// page number to show. A button moved here must move together with its page, and an added one also
// needs that function's bound of 3 raised.
constexpr Page_Button Page_Buttons[] = {
    {"Stats", "ToolStats", "tableSum", "tableSum"},
    {"Standings", "ToolStandings", "podium_trophy", "trophy"},
    {"Money", "ToolMoney", "money_bill_coins", "money"},
};

Main_Form &Form()
{
    return *Main_Form::Instance();
}

// Throws when there are no settings, so callers use the reference without a null check; in
// Setup_Totals_Screen the exception ends as a message.
ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Layout::WindowSplitter &Splitter()
{
    return *Form().Ui().Totals.TotalSplitter;
}

// The grids' and headers' names, which their handlers' names begin with.
const char *const Grid_Names[] = {"League_Stats_Grid", "League_Standings_Grid", "League_Money_Grid"};
const char *const Header_Names[] = {"League_Stats_Header", "League_Standings_Header", "League_Money_Header"};
// The two name arrays above and the two member pointer arrays here line up by index: entry i of
// each belongs to Grid(i). Handlers builds handler names from the first two, while Grid_Of and
// Header_Of pick the control from the others, so reordering one array alone would let a handler
// named for one grid act on another.
ListBox *Totals_Ui::*const Grids[] = {&Totals_Ui::League_Stats_Grid, &Totals_Ui::League_Standings_Grid,
                                      &Totals_Ui::League_Money_Grid};
ListBoxHeader *Totals_Ui::*const Headers[] = {
    &Totals_Ui::League_Stats_Header, &Totals_Ui::League_Standings_Header, &Totals_Ui::League_Money_Header};

void Totals_Toolbar_Open(TBCanvas &toolbar)
{
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    toolbar.TextSize = int(std::lround(Layout::Font_Points(12)));
    Create_Toolbar_Totals(toolbar, 3);
}

void Totals_Rect_Open(Layout::Rectangle &rect)
{
    rect.SetFillColor(Colour(0xD2D2D2));
    rect.SetTopLeftColor(Colour(0x505050));
    rect.SetBottomRightColor(Colour(0x505050));
}

void TotalSplitter_Open()
{
    Layout::WindowSplitter &bar = Splitter();
    bar.setVisible(false);
    bar.AddControl(Form().Ui().Totals.TotalsPagePanel, true);
}

void TotalSplitter_SplitterMoved()
{
    ProgramSettingsClass &s = Settings();
    // Moves made while the settings are still initializing are ignored, so that placing the bar at
    // that stage cannot overwrite the stored position.
    if (s.Initializing)
        return;
    Layout::WindowSplitter &bar = Splitter();
    s.TotalSplitter = bar.Position();
    bar.MinBeforeArea = 500;
}

} // namespace

// The array entry selects a member of Totals_Ui and the outer star follows the pointer held there,
// so the control must exist before this is called. Header_Of works the same way.
ListBox &Grid_Of(Grid which)
{
    return *(Form().Ui().Totals.*Grids[int(which)]);
}

ListBoxHeader &Header_Of(Grid which)
{
    return *(Form().Ui().Totals.*Headers[int(which)]);
}

// Appends one button per entry of Page_Buttons and removes none, so a second call on the same
// toolbar would add the three again. An icon set outside 1 to 3 adds nothing.
void Create_Toolbar_Totals(TBCanvas &toolbar, int64_t iconSet)
{
    if (iconSet < 1 || iconSet > 3)
        return;
    // Only set 3 has separate large and small pictures, such as money_LG and money_SM. In sets 1
    // and 2 the size flag is ignored and both pictures of a button are the same file:
    // money_bill_coins32.png for set 1, money_bill_coins64.png for set 2.
    auto picture = [iconSet](const Page_Button &b, bool large) {
        if (iconSet == 3)
            return Toolbar_Icons::Picture(QString::fromLatin1(b.Stem3) +
                                          (large ? QStringLiteral("_LG") : QStringLiteral("_SM")));
        return Toolbar_Icons::Picture(QString::fromLatin1(b.Stem) +
                                      (iconSet == 1 ? QStringLiteral("32.png") : QStringLiteral("64.png")));
    };
    for (const Page_Button &b : Page_Buttons)
        toolbar.CreateButton(QString::fromLatin1(b.Caption), QString::fromLatin1(b.Key), QString(),
                             picture(b, true), picture(b, false), true, true, nullptr, 0);
}

// Finds the key in Page_Buttons without regard to case and shows the page of the same index:
// "toolmoney" gives page 2. An unknown key leaves the page as it is.
void Totals_Toolbar_Action(const QString &key)
{
    auto &pages = *Form().Ui().Totals.TotalsPagePanel;
    for (int page = 0; page < 3; ++page)
        if (key.compare(QLatin1String(Page_Buttons[page].Key), Qt::CaseInsensitive) == 0) {
            // Setting the page only when it differs keeps a click on the current page's button
            // from starting another page change.
            if (pages.Value() != page)
                pages.SetValue(page);
            return;
        }
}

void Setup_Totals_Screen()
{
    try {
        ProgramSettingsClass &s = Settings();
        // The stored position may come from a wider screen, so it is limited to the available
        // width less 12 pixels. With 1920 available the limit is 1908: a stored 2000 becomes 1908,
        // while 700 is kept. The setting itself is lowered, not just the bar.
        const int64_t width = Display_Screens::Available_Area(s.AppMainScreen).width() - 12;
        if (width < s.TotalSplitter)
            s.TotalSplitter = width;
        Splitter().SetPosition(s.TotalSplitter);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Totals_Screen"));
    }
}

// Recomputes the league's totals and standings, then refills the three grids. The flag passed in
// is not used. An exception while sizing or computing skips the grids, whereas each fill function
// catches its own errors, so one failing grid does not keep the next from being filled.
void Fill_Totals_Grids(bool)
{
    try {
        const int64_t teams = std::max<int64_t>(Engine_Support::League().Number_Teams, 0);
        // Both tables must have a row for each team before the calculations run, and the grids
        // come last because they read the results. The standings grid reads Points up to column
        // 35, so the width of 35 cannot be reduced without changing that grid too.
        Value_Module::Team_Stats.Resize(teams, 17);
        Value_Module::Points.Resize(teams, 35);
        Value_Module::Get_League_Totals();
        Value_Module::Calc_Roto_Standings();
        Fill_League_Stats_Grid();
        Fill_League_Standings_Grid();
        Fill_League_Money_Grid();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Totals_Grids"));
    }
}

Screen_Handlers Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    Screen_Handlers table = {
        {QStringLiteral("Totals_Toolbar_Open"),
         Method(QStringLiteral("Main_Form.Totals_Toolbar.Open"),
                [](Event &e) { Totals_Toolbar_Open(*e.As<TBCanvas>()); })},
        {QStringLiteral("Totals_Toolbar_Action"),
         Method(unhandled, [](Event &e) { Totals_Toolbar_Action(e.Text); })},
        {QStringLiteral("Totals_Rect_Open"),
         Method(unhandled, [](Event &e) { Totals_Rect_Open(*e.As<Layout::Rectangle>()); })},
        {QStringLiteral("TotalSplitter_Open"), Method(unhandled, [](Event &) { TotalSplitter_Open(); })},
        {QStringLiteral("TotalSplitter_HitTest"),
         Answer(unhandled, [](Event &) { return !Settings().DisplayLock; })},
        {QStringLiteral("TotalSplitter_Paint"), Method(unhandled,
                                                       [](Event &e) {
                                                           // With DisplayLock set the bar is neither drawn here
                                                           // nor hit in the hit test above, so the two
                                                           // conditions must stay alike.
                                                           if (!Settings().DisplayLock)
                                                               e.Graphics->fillRect(e.Control->rect(),
                                                                                    QColor(0x50, 0x50, 0x50));
                                                       })},
        {QStringLiteral("TotalSplitter_MouseUp"),
         Method(unhandled, [](Event &) { Settings().TotalSplitter = Splitter().Position(); })},
        {QStringLiteral("TotalSplitter_SplitterMoved"),
         Method(unhandled, [](Event &) { TotalSplitter_SplitterMoved(); })},
    };
    // Registers the same set of handlers for each grid and its header, building the names from the
    // arrays: i = 1 yields "League_Standings_Grid_Open", "League_Standings_Header_MouseDown" and
    // so on.
    for (int i = 0; i < 3; ++i) {
        // The lambdas capture this by value because they run long after the loop has ended; a
        // captured reference would then be dangling.
        const Grid which = Grid(i);
        const QString grid = QString::fromLatin1(Grid_Names[i]);
        const QString header = QString::fromLatin1(Header_Names[i]);
        table.push_back(
            {grid + QStringLiteral("_Open"), Method(unhandled, [which](Event &) { Grid_Open(which); })});
        // Painting and ordering have no message of their own: a failing paint
        // is reported once by its grid.
        table.push_back({grid + QStringLiteral("_CellBackgroundPaint"), [](Event &e) {
                             return Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
                         }});
        table.push_back({grid + QStringLiteral("_CellTextPaint"), [](Event &e) {
                             return Grid_CellTextPaint(*e.As<ListBox>(), *e.Cell_Graphics, e.Row, e.Column);
                         }});
        table.push_back({grid + QStringLiteral("_CompareRows"), [](Event &e) {
                             return Grid_CompareRows(*e.As<ListBox>(), e.Row, e.Row2, e.Column, *e.Result);
                         }});
        table.push_back({header + QStringLiteral("_Open"),
                         Method(unhandled, [](Event &e) { Header_Open(*e.As<ListBoxHeader>()); })});
        table.push_back(
            {header + QStringLiteral("_Activate"), Method(unhandled, [](Event &e) { e.Control->update(); })});
        // The event carries the header but not its grid, so the captured value tells
        // Header_MouseDown which of the three was pressed.
        table.push_back({header + QStringLiteral("_MouseDown"), Method(unhandled, [which](Event &e) {
                             Header_MouseDown(which, e.X, e.As<ListBoxHeader>()->IsContextualClick());
                         })});
        table.push_back({header + QStringLiteral("_MouseEnter"),
                         Method(unhandled, [](Event &e) { e.Control->setCursor(Qt::PointingHandCursor); })});
        table.push_back({header + QStringLiteral("_MouseExit"),
                         Method(unhandled, [](Event &e) { e.Control->setCursor(Qt::ArrowCursor); })});
    }
    return table;
}

} // namespace Totals_Screen
