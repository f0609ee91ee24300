// The picks screen's frame: its background, the splitter right of the strip
// and the board with its remembered place, the screen's set-up, and the table
// of the screen's handlers.
#include "mainwindow/picks/picks_screen.h"

#include "app/program_settings_class.h"
#include "controls/list_box_picks.h"
#include "mainwindow/display_screens.h"
#include "layout/layout_events.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>

namespace Picks_Screen {

using Internal::Settings;

namespace {

// Connects the picks screen's controls to the code that serves them and keeps the splitter's
// place. Handlers builds one table from control event names to small lambdas, which turn an event
// into the typed arguments of the board, strip or splitter code. Setup_Picks_Screen puts the bar
// where the settings remember it, and releasing the mouse on the bar writes the new position back
// to the same setting. The DisplayLock setting switches off both the painting and the hit test of
// the bar.
Layout::WindowSplitter &Splitter()
{
    return *Main_Form::Instance()->Ui().Picks.PicksSplitter;
}

// The board and the strip above it are registered alike, since both end at this bar and have to
// follow it together.
void PicksSplitter_Open()
{
    Layout::WindowSplitter &bar = Splitter();
    bar.MinBeforeArea = 500;
    bar.AddControl(&Board(), true);
    bar.AddControl(&Options(), true);
}

void PicksSplitter_SplitterMoved()
{
    // Moves made while the program is still initializing need no repaint. The new position is not
    // stored here but when the mouse button is released.
    if (Settings().Initializing)
        return;
    Board().update();
    Options().update();
}

// The cast fits only events raised by the board, and its result is used unchecked, so use this
// only in the board's own entries of the table.
ListBoxPicks &Board_Of(const Layout::Event &e)
{
    return *e.As<ListBoxPicks>();
}

// The same rule holds for the strip: only entries named Picks_Grid_Options may use it.
ListBox &Strip_Of(const Layout::Event &e)
{
    return *e.As<ListBox>();
}

} // namespace

void Setup_Picks_Screen()
{
    ProgramSettingsClass &s = Settings();
    // A position remembered from a wider screen could put the bar out of reach, so it is limited
    // to the available width less 12. On a screen 1920 wide the limit is 1908: a stored 2500
    // becomes 1908, a stored 1500 stays. The limited value replaces the setting as well.
    const int64_t width = Display_Screens::Available_Area(s.AppMainScreen).width() - 12;
    if (s.PicksSplitter > width)
        s.PicksSplitter = width;
    Splitter().SetPosition(s.PicksSplitter);
    ListBoxPicks &board = Board();
    // Seven rows are the heading, row 0, and the summary rows 1 to 6; with rows 20 high the line
    // lies at 140. It is computed from the present row height, so a change of that height calls
    // for computing it again.
    board.BudgetLine = 7 * int64_t(board.RowHeight());
}

namespace Internal {

// Method wraps handlers that return nothing, Answer those whose result the caller needs, such as
// the hit test.
Screen_Handlers Frame_Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    // These handlers have no message of their own.
    const QString unhandled;
    return {
        {QStringLiteral("BackCanvasPicks_Paint"),
         Method(unhandled,
                [](Event &e) { e.Graphics->fillRect(e.Control->rect(), Settings().Background.ToQColor()); })},
        {QStringLiteral("PicksSplitter_Open"), Method(unhandled, [](Event &) { PicksSplitter_Open(); })},
        {QStringLiteral("PicksSplitter_HitTest"),
         Answer(unhandled, [](Event &) { return !Settings().DisplayLock; })},
        {QStringLiteral("PicksSplitter_Paint"), Method(unhandled,
                                                       [](Event &e) {
                                                           // While the display is locked nothing is drawn,
                                                           // matching PicksSplitter_HitTest, which answers
                                                           // false under the same setting. Change the two
                                                           // together, or a visible bar will not react.
                                                           if (!Settings().DisplayLock)
                                                               e.Graphics->fillRect(e.Control->rect(),
                                                                                    QColor(0x50, 0x50, 0x50));
                                                       })},
        {QStringLiteral("PicksSplitter_SplitterMoved"),
         Method(unhandled, [](Event &) { PicksSplitter_SplitterMoved(); })},
        {QStringLiteral("PicksSplitter_MouseUp"),
         Method(unhandled, [](Event &) { Settings().PicksSplitter = Splitter().Position(); })},
    };
}

Screen_Handlers Strip_Handlers()
{
    using Layout::Event;
    return {
        {QStringLiteral("Picks_Grid_Options_Open"),
         [](Event &e) {
             Picks_Grid_Options_Open(Strip_Of(e));
             // The strip's function returns nothing, so the lambda supplies the answer that a
             // table entry has to give.
             return false;
         }},
        {QStringLiteral("Picks_Grid_Options_MouseMove"),
         [](Event &e) {
             Picks_Grid_Options_MouseMove(Strip_Of(e), e.X, e.Y);
             return false;
         }},
        {QStringLiteral("Picks_Grid_Options_MouseDown"),
         [](Event &e) { return Picks_Grid_Options_MouseDown(Strip_Of(e), e.X, e.Y); }},
        {QStringLiteral("Picks_Grid_Options_CellBackgroundPaint"),
         [](Event &e) {
             return Picks_Grid_Options_CellBackgroundPaint(Strip_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Picks_Grid_Options_CellTextPaint"),
         [](Event &e) {
             // The answer must be passed on: false tells the list to draw the caption itself.
             return Picks_Grid_Options_CellTextPaint(Strip_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
    };
}

} // namespace Internal

Screen_Handlers Handlers()
{
    using Layout::Answer;
    using Layout::Event;
    using Layout::Method;
    const QString unhandled;
    Screen_Handlers table = {
        {QStringLiteral("Picks_Grid_Open"),
         Method(unhandled, [](Event &e) { Picks_Grid_Open(Board_Of(e)); })},
        // A failing paint is reported once by the grid, not on every repaint.
        {QStringLiteral("Picks_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Picks_Grid_CellBackgroundPaint(Board_Of(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Picks_Grid_CellTextPaint"),
         [](Event &e) {
             return Picks_Grid_CellTextPaint(Board_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
         }},
        {QStringLiteral("Picks_Grid_MouseMove"),
         Method(unhandled, [](Event &e) { Picks_Grid_MouseMove(Board_Of(e), e.X, e.Y); })},
        {QStringLiteral("Picks_Grid_MouseDown"),
         [](Event &e) { return Picks_Grid_MouseDown(Board_Of(e), e.X, e.Y); }},
        {QStringLiteral("Picks_Grid_MouseDrag"),
         Method(unhandled, [](Event &e) { Picks_Grid_MouseDrag(Board_Of(e), e.X, e.Y); })},
        {QStringLiteral("Picks_Grid_MouseUp"),
         [](Event &e) {
             Picks_Grid_MouseUp(Board_Of(e), e.X, e.Y);
             // Picks_Grid_MouseUp has no result of its own, so the entry answers false, while the
             // mouse-down entry passes on what its function decides.
             return false;
         }},
        {QStringLiteral("Picks_Grid_KeyDown"),
         Answer(unhandled, [](Event &e) { return Picks_Grid_KeyDown(Board_Of(e), e.Text); })},
        {QStringLiteral("Picks_Grid_KeyUp"), [](Event &) { return false; }},
    };
    // Each part is taken by value on purpose: the elements of an initializer list are const, so
    // the entries can be moved only out of a copy. The frame's and the strip's entries end up
    // after the board's.
    for (Screen_Handlers part : {Internal::Frame_Handlers(), Internal::Strip_Handlers()})
        for (auto &entry : part)
            table.push_back(std::move(entry));
    return table;
}

} // namespace Picks_Screen
