// The side panels' controls as the main window holds them, and the table of
// their handlers by window method name.
#include "mainwindow/draft/draft_panels.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_budget.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_goal.h"
#include "controls/list_box_header.h"
#include "controls/list_box_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QFontMetricsF>
#include <cmath>
#include <stdexcept>

namespace Draft_Panels {

namespace {

// Connects window events to the panels' code: Handlers() pairs each method name with a small
// lambda that gets its typed control through Of and hands on the coordinates, cell and graphics
// that the event carries. Handlers with an answer return it straight from the panel function, the
// others go through Plain. The grid and header accessors fetch their control from the main window
// on every call and keep no copy, so they need the main window and its draft controls to exist.
// Style_Caption_Strip and Hold_Caption are shared helpers for the panels' set-ups.
const Draft_Ui &Ui()
{
    return Main_Form::Instance()->Ui().Draft;
}

template <class T> T &Of(const Layout::Event &e)
{
    // The cast gives null when the event came from a control of another type. Throwing here lets
    // every lambda use the reference without a check of its own. The throw comes while the
    // arguments are evaluated, before the panel function and any guard inside it have started.
    T *control = e.As<T>();
    if (!control)
        throw std::runtime_error("event of another control");
    return *control;
}

// A handler whose event has no result.
Layout::Handler Plain(std::function<void(Layout::Event &)> run)
{
    // The callable is moved into the returned lambda, so the table entry owns it and nothing
    // refers to the parameter once Plain has returned.
    return [run = std::move(run)](Layout::Event &e) {
        run(e);
        return false;
    };
}

void Pointing_Hand(QWidget &widget, bool on)
{
    // The arrow is set outright rather than the cursor unset, because an unset cursor would take
    // on that of the parent widget.
    widget.setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace

ListBoxLog &Log_Grid()
{
    return *Ui().Draft_Log_Grid;
}

ListBoxHeader &Log_Header()
{
    return *Ui().Draft_Log_Header;
}

ListBoxBudget &Budget_Grid()
{
    return *Ui().Draft_Budget_Grid;
}

ListBox &Money_Grid()
{
    return *Ui().Draft_Money_Grid;
}

ListBox &Needs_Grid()
{
    return *Ui().Draft_Needs_Grid;
}

ListBoxHeader &Needs_Header()
{
    return *Ui().Draft_Needs_Header;
}

ListBoxGoal &Target_Grid()
{
    return *Ui().Draft_Target_Grid;
}

void Style_Caption_Strip(ListBoxHeader &header)
{
    // Only the look is set here, no repaint is asked for, so a strip restyled while visible needs
    // its own update.
    header.FancyFill = false;
    header.BackColor = Colour(0x1E4C76);
    header.TextColor = Colour(0xFFFFFF);
    header.TextBold = true;
    header.BorderColor = Colour(0x555555);
    header.DividerColor = Colour(0x000000);
}

void Hold_Caption(ListBox &grid, int column, const QString &caption, int inset)
{
    // The zero is written rather than skipped, so that a column whose caption has gone loses the
    // least width it was given by an earlier set-up.
    if (caption.isEmpty()) {
        grid.SetColumnMinWidth(column, 0);
        return;
    }
    // Measured in bold whatever the grid's own weight, since bold text is normally the wider and a
    // column sized for plain text could cut its caption.
    const QFontMetricsF bold(
        ListBoxGraphics::Make_Font(grid.CellFont().family(), grid.EffectiveTextSize(), true));
    // Rounded up before the whole-number cast, which would otherwise drop the fraction and leave
    // the column a pixel short. A caption 41.3 pixels wide with an inset of 6 asks for 42 + 6 = 48
    // pixels plus the padding on both sides.
    grid.SetColumnMinWidth(column, int(std::ceil(bold.horizontalAdvance(caption))) +
                                       2 * ListBox::Text_Padding + inset);
}

ProgramSettingsClass &Settings()
{
    // Checked on every call, so callers can use the reference directly but must be ready for the
    // exception.
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Screen_Handlers Handlers()
{
    using Layout::Event;
    // The names are the keys by which the handlers are found, so a changed spelling here must be
    // matched by the window's method name. The lambdas capture no control: each works on the one
    // its event brings, and the table stays valid apart from the controls' lifetimes.
    return {
        // The draft log and its caption strip.
        {QStringLiteral("Draft_Log_Header_Open"),
         Plain([](Event &e) { Draft_Log_Header_Open(Of<ListBoxHeader>(e)); })},
        {QStringLiteral("Draft_Log_Header_Activate"), Plain([](Event &e) { Of<ListBoxHeader>(e).update(); })},
        {QStringLiteral("Draft_Log_Grid_Open"),
         Plain([](Event &e) { Draft_Log_Grid_Open(Of<ListBoxLog>(e)); })},
        {QStringLiteral("Draft_Log_Grid_CellBackgroundPaint"),
         [](Event &e) {
             // The graphics pointer is dereferenced at once, here and in the other paint entries,
             // so a paint event must always carry one.
             return Draft_Log_Grid_CellBackgroundPaint(Of<ListBoxLog>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Log_Grid_CellTextPaint"),
         [](Event &e) {
             return Draft_Log_Grid_CellTextPaint(Of<ListBoxLog>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Log_Grid_MouseDown"),
         [](Event &e) { return Draft_Log_Grid_MouseDown(Of<ListBoxLog>(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Log_Grid_CellAction"),
         Plain([](Event &e) { Draft_Log_Grid_CellAction(Of<ListBoxLog>(e), e.Row, e.Column); })},
        {QStringLiteral("Draft_Log_Grid_MouseUp"),
         Plain([](Event &e) { Draft_Log_Grid_MouseUp(Of<ListBoxLog>(e)); })},

        // The budget planner and the money bars.
        {QStringLiteral("Draft_Budget_Grid_Open"),
         Plain([](Event &e) { Draft_Budget_Grid_Open(Of<ListBoxBudget>(e)); })},
        {QStringLiteral("Draft_Budget_Grid_MouseDown"),
         [](Event &e) { return Draft_Budget_Grid_MouseDown(Of<ListBoxBudget>(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Budget_Grid_MouseUp"),
         Plain([](Event &e) { Draft_Budget_Grid_MouseUp(Of<ListBoxBudget>(e), e.X, e.Y); })},
        {QStringLiteral("Draft_Budget_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Draft_Budget_Grid_CellBackgroundPaint(Of<ListBoxBudget>(e), *e.Cell_Graphics, e.Row,
                                                          e.Column);
         }},
        {QStringLiteral("Draft_Budget_Grid_CellTextPaint"),
         [](Event &e) {
             return Draft_Budget_Grid_CellTextPaint(Of<ListBoxBudget>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        // The planner ignores the keyboard.
        {QStringLiteral("Draft_Budget_Grid_KeyDown"), [](Event &) { return true; }},
        {QStringLiteral("Draft_Budget_Grid_MouseEnter"),
         Plain([](Event &e) { Of<ListBoxBudget>(e).SetMouseCursor(Qt::PointingHandCursor); })},
        {QStringLiteral("Draft_Budget_Grid_MouseExit"),
         Plain([](Event &e) { Of<ListBoxBudget>(e).SetMouseCursor(Qt::ArrowCursor); })},
        {QStringLiteral("Draft_Money_Grid_Open"),
         Plain([](Event &e) { Draft_Money_Grid_Open(Of<ListBox>(e)); })},
        {QStringLiteral("Draft_Money_Grid_CellBackgroundPaint"),
         [](Event &e) {
             // The returned answer matters: it is true for the two columns that the function
             // paints itself, which keeps the list's own background from covering the bars.
             return Draft_Money_Grid_CellBackgroundPaint(Of<ListBox>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Money_Grid_MouseDown"), [](Event &) { return true; }},

        // The needs grid and its caption strip.
        {QStringLiteral("Draft_Needs_Grid_Open"),
         Plain([](Event &e) { Draft_Needs_Grid_Open(Of<ListBox>(e)); })},
        {QStringLiteral("Draft_Needs_Grid_MouseDown"),
         [](Event &e) { return Draft_Needs_Grid_MouseDown(Of<ListBox>(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Needs_Grid_CellBackgroundPaint"),
         [](Event &e) {
             return Draft_Needs_Grid_CellBackgroundPaint(Of<ListBox>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Needs_Grid_CellTextPaint"),
         [](Event &e) {
             return Draft_Needs_Grid_CellTextPaint(Of<ListBox>(e), *e.Cell_Graphics, e.Row, e.Column);
         }},
        {QStringLiteral("Draft_Needs_Grid_CompareRows"),
         [](Event &e) {
             // The answer travels two ways: the order of the two rows is written through the
             // event's Result pointer, while the returned bool goes back as the handler's own
             // answer. Result must therefore point to an int.
             return Draft_Needs_Grid_CompareRows(Of<ListBox>(e), e.Row, e.Row2, e.Column, *e.Result);
         }},
        {QStringLiteral("Draft_Needs_Header_Open"), Plain([](Event &) {})},
        {QStringLiteral("Draft_Needs_Header_Activate"),
         Plain([](Event &e) { Of<ListBoxHeader>(e).update(); })},
        {QStringLiteral("Draft_Needs_Header_MouseDown"),
         Plain([](Event &e) { Draft_Needs_Header_MouseDown(Of<ListBoxHeader>(e), e.X); })},
        {QStringLiteral("Draft_Needs_Header_MouseEnter"),
         Plain([](Event &e) { Pointing_Hand(Of<ListBoxHeader>(e), true); })},
        {QStringLiteral("Draft_Needs_Header_MouseExit"),
         Plain([](Event &e) { Pointing_Hand(Of<ListBoxHeader>(e), false); })},

        // The category targets.
        {QStringLiteral("Draft_Target_Grid_Open"),
         Plain([](Event &e) { Of<ListBoxGoal>(e).SetTextFont(QStringLiteral("System")); })},
        {QStringLiteral("Draft_Target_Grid_MouseDown"),
         [](Event &e) { return Draft_Target_Grid_MouseDown(Of<ListBoxGoal>(e), e.X, e.Y); }},
        {QStringLiteral("Draft_Target_Grid_MouseUp"),
         Plain([](Event &e) { Draft_Target_Grid_MouseUp(Of<ListBoxGoal>(e), e.X, e.Y); })},
    };
}

} // namespace Draft_Panels
