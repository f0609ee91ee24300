// The rosters page's frame: its background, the splitter at the right of the
// strip and the grid (hidden in look and fixed while the layout is locked),
// and the table of the page's handlers.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "controls/list_box_roster.h"
#include "mainwindow/draft_day_refresh.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <memory>

namespace Rosters_Screen {

using namespace Internal;

namespace {

using Layout::Event;

// The splitter never comes closer than this to the start of the page.
constexpr int64_t Min_Before_Splitter = 500;

Layout::WindowSplitter &Splitter()
{
    // The pointer is looked up in the form at each call instead of being kept, so these helpers
    // need the main window to exist; Form() throws when it does not.
    return *Form().Ui().Rosters.RosterSplitter;
}

// Tells the splitter which controls it manages: the grid and the options strip are both
// registered, so one drag affects the two together. The minimum is set before the controls are
// added.
void RosterSplitter_Open()
{
    Layout::WindowSplitter &bar = Splitter();
    bar.MinBeforeArea = Min_Before_Splitter;
    bar.AddControl(&Grid(), true);
    bar.AddControl(&Options(), true);
}

// Runs while the user drags. During start-up it returns at once, so the cached width is not taken
// from a layout that is still being built.
void RosterSplitter_SplitterMoved()
{
    if (Settings().Initializing)
        return;
    ListBoxRoster &grid = Grid();
    // Column 2 is the first team's name column. The grid has two columns per team plus the label
    // column, so more than 2 columns means at least one team; with no team the width is 0 and
    // WidthActual is not asked for a missing column.
    grid.intPlayerColWidth = grid.ColumnCount() > 2 ? grid.WidthActual(2) : 0;
    grid.Refresh();
    Options().Refresh();
}

// The grid's own action (status, salary, contract or undraft) has recomputed
// the money; every screen follows, as after any change of the draft.
void Connect_Grid_Actions(ListBoxRoster &grid)
{
    // The grid is both sender and context, and the lambda captures nothing, so no reference to a
    // local is left behind when this function returns.
    Handler_Guard::Connect(&grid, &ListBoxRoster::Roster_Changed, &grid,
                           QStringLiteral("Main_Form.League_Roster_Grid.Roster_Changed"), [] {
                               Draft_Day::Refresh_After_Write(
                                   QStringLiteral("Main_Form.League_Roster_Grid.Roster_Changed"));
                           });
    // A removal only brings the eligible positions up to date here; the wide refresh belongs to
    // Roster_Changed.
    Handler_Guard::Connect(&grid, &ListBoxRoster::Player_Removed, &grid,
                           QStringLiteral("Main_Form.League_Roster_Grid.Player_Removed"),
                           [] { Roster_Show_Eligible_Pos(); });
}

ListBoxRoster &Grid_Of(const Event &e)
{
    // The result is dereferenced unchecked, so a handler that uses this must be bound to a control
    // of exactly this kind.
    return *e.As<ListBoxRoster>();
}

ListBox &Strip_Of(const Event &e)
{
    return *e.As<ListBox>();
}

// A thin handler: a failure goes to the unhandled-error message.
std::pair<QString, Layout::Handler> Thin(const char *method, std::function<bool(Event &)> run)
{
    return {QString::fromLatin1(method), Layout::Answer(QString(), std::move(run))};
}

// A painter reports a failure once, after the paint, until it paints again.
std::pair<QString, Layout::Handler> Paint(const char *method, std::function<bool(Event &)> run)
{
    // The state is shared because a std::function can be copied, and all copies must agree on
    // whether the failure was already reported. Each call of Paint makes its own state, so one
    // painter's failure does not silence another's.
    auto failure = std::make_shared<Handler_Guard::Paint_Failure>();
    return {QString::fromLatin1(method), [run = std::move(run), failure](Event &e) {
                try {
                    const bool answer = run(e);
                    // Reached only when the painter did not throw, which makes the next failure
                    // count as a new one.
                    failure->Reset();
                    return answer;
                } catch (...) {
                    // Called inside the catch block, while the exception is still the current one.
                    // It is not rethrown: the paint event just gets the answer false.
                    failure->Report();
                    return false;
                }
            }};
}

} // namespace

// Pairs each method name with its handler. Painters are wrapped by Paint, because a repaint can
// fail many times in a row, and the rest by Thin. Handlers take their control from the event, and
// the bool they return is the answer to that event.
Screen_Handlers Handlers()
{
    return {
        Paint("BackCanvasRoster_Paint",
              [](Event &e) {
                  e.Graphics->fillRect(e.Control->rect(), Settings().Background.ToQColor());
                  return false;
              }),
        Thin("League_Roster_Grid_Open",
             [](Event &e) {
                 // The grid's own opening work comes first, then its two signals are connected.
                 League_Roster_Grid_Open(Grid_Of(e));
                 Connect_Grid_Actions(Grid_Of(e));
                 return false;
             }),
        Paint("League_Roster_Grid_CellBackgroundPaint",
              [](Event &e) {
                  // The painter's own answer is passed on, unlike in the canvas and splitter
                  // painters, which answer false.
                  return League_Roster_Grid_CellBackgroundPaint(Grid_Of(e), *e.Cell_Graphics, e.Row,
                                                                e.Column);
              }),
        Paint("League_Roster_Grid_CellTextPaint",
              [](Event &e) {
                  return League_Roster_Grid_CellTextPaint(Grid_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X,
                                                          e.Y);
              }),
        Thin("League_Roster_Grid_MouseDown",
             [](Event &e) { return League_Roster_Grid_MouseDown(Grid_Of(e), e.X, e.Y); }),
        Thin("League_Roster_Grid_MouseDrag",
             [](Event &e) {
                 League_Roster_Grid_MouseDrag(Grid_Of(e), e.X, e.Y);
                 return false;
             }),
        Thin("League_Roster_Grid_MouseUp",
             [](Event &e) {
                 League_Roster_Grid_MouseUp(Grid_Of(e), e.X, e.Y);
                 return false;
             }),
        Thin("League_Roster_Grid_MouseMove",
             [](Event &e) {
                 League_Roster_Grid_MouseMove(Grid_Of(e), e.X, e.Y);
                 return false;
             }),
        Thin("League_Roster_Grid_KeyDown",
             [](Event &e) { return League_Roster_Grid_KeyDown(Grid_Of(e), e.Text); }),
        Thin("League_Roster_Grid_KeyUp",
             [](Event &e) {
                 League_Roster_Grid_KeyUp(Grid_Of(e));
                 return false;
             }),
        Thin("LRG_Options_Open",
             [](Event &e) {
                 ListBox &strip = Strip_Of(e);
                 strip.SetTextFont(QStringLiteral("System"));
                 strip.SetTextSize(Layout::Font_Points(11));
                 strip.SetBold(true);
                 return false;
             }),
        Paint("LRG_Options_CellBackgroundPaint",
              [](Event &e) {
                  return LRG_Options_CellBackgroundPaint(Strip_Of(e), *e.Cell_Graphics, e.Row, e.Column);
              }),
        Paint("LRG_Options_CellTextPaint",
              [](Event &e) {
                  return LRG_Options_CellTextPaint(Strip_Of(e), *e.Cell_Graphics, e.Row, e.Column, e.X, e.Y);
              }),
        Thin("LRG_Options_MouseMove",
             [](Event &e) {
                 LRG_Options_MouseMove(Strip_Of(e), e.X, e.Y);
                 return false;
             }),
        Thin("LRG_Options_MouseDown", [](Event &e) { return LRG_Options_MouseDown(Strip_Of(e), e.X, e.Y); }),
        Thin("RosterSplitter_Open",
             [](Event &) {
                 RosterSplitter_Open();
                 return false;
             }),
        Thin("RosterSplitter_HitTest", [](Event &) { return !Settings().DisplayLock; }),
        Paint("RosterSplitter_Paint",
              [](Event &e) {
                  // A locked layout paints nothing here, so what lies beneath stays visible; the
                  // hit test above answers false in the same state, which keeps the bar from being
                  // grabbed.
                  if (!Settings().DisplayLock)
                      e.Graphics->fillRect(e.Control->rect(), QColor(0x50, 0x50, 0x50));
                  return false;
              }),
        Thin("RosterSplitter_MouseUp",
             [](Event &) {
                 // The position is stored at the end of the drag and not at each step.
                 // Setup_Roster_Screen reads it back and limits it to the screen's width.
                 Settings().RosterSplitter = Splitter().Position();
                 return false;
             }),
        Thin("RosterSplitter_SplitterMoved",
             [](Event &) {
                 RosterSplitter_SplitterMoved();
                 return false;
             }),
    };
}

} // namespace Rosters_Screen
