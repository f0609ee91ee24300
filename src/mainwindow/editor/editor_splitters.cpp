// The player editor's panes: four splitter bars between the chart, detail and
// flags panes and the grids, their stored places, their limits, and the
// layout of the flags pane to its size.
#include "app/program_settings_class.h"
#include "app/message_service.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_controls.h"
#include "layout/window_splitter.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtGui/QPainter>
#include <cmath>

namespace Editor_Screen {

using namespace Internal;

namespace {

using Layout::WindowSplitter;

// The number is used as a plain array index, so callers must pass 0 to 3.
WindowSplitter &Bar(int index)
{
    return Form().Ui().Editor.EditorSplitter[index];
}

const Editor_Ui &Ui()
{
    return Form().Ui().Editor;
}

// A control's rectangle in window coordinates, and placing it by one.
QRect Window_Rect(const QWidget &control)
{
    return QRect(Layout::Window_Position(&control), control.size());
}

void Place(QWidget &control, int left, int top)
{
    // move() counts from the parent, so the parent's window position is taken off first. A control
    // without a parent is placed by the given numbers as they stand.
    const QPoint parent = control.parentWidget() ? Layout::Window_Position(control.parentWidget()) : QPoint();
    control.move(left - parent.x(), top - parent.y());
}

void Place(QWidget &control, int left, int top, int width, int height)
{
    Place(control, left, top);
    // A small pane can make the computed sizes negative, and these become 0 here.
    control.resize(std::max(0, width), std::max(0, height));
}

// The place of bar 1 or 2 for bar 3's place and the bar's stored percentage.
int64_t Share(int64_t bar3, int64_t percent)
{
    // With bar 3 at 996 and a stored 33 percent, 1000 * 33 * 0.01 + 4 puts the bar at 334.
    // Recalc_Editor_Splitter_Percentages turns 334 of 996, which is 33.5 percent, back into 33, so
    // the share holds.
    return int64_t(std::trunc(double((bar3 + 4) * percent) * 0.01 + 4));
}

// The flag names the side of the bar the controls lie on: bar 1 takes the left canvas with true
// and the middle canvas with false.
void Attach(WindowSplitter &bar, std::initializer_list<QWidget *> controls, bool before)
{
    for (QWidget *control : controls)
        bar.AddControl(control, before);
}

void EditorSplitter_Open(int index)
{
    // Each bar's Open hides all four bars, not just its own, so the result is the same in whatever
    // order the bars open.
    for (int i = 0; i <= 3; ++i)
        Bar(i).setVisible(false);
    WindowSplitter &bar = Bar(index);
    switch (index) {
    case 0:
        Attach(
            bar,
            {Ui().BackCanvasEditor, Ui().EditorLeftCanvas, Ui().EditorMiddleCanvas, Ui().EditorRightCanvas},
            true);
        bar.AddControlNoResize(Ui().EditorScopeBar, false);
        bar.AddControl(Ui().Player_Grid, false);
        bar.AddControlNoResize(Ui().Player_Grid_Isolate, false);
        // Bars 1 and 2 run between the three canvases, so they are attached on the same side as
        // those canvases and follow bar 0 with them.
        bar.AddControl(&Bar(1), true);
        bar.AddControl(&Bar(2), true);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 Ui().EditorLeftCanvas, Ui().EditorMiddleCanvas, Ui().EditorRightCanvas, Ui().EditorScopeBar})
            control->update();
        break;
    case 1:
        Attach(bar, {Ui().EditorLeftCanvas}, true);
        Attach(bar, {Ui().EditorMiddleCanvas}, false);
        break;
    case 2:
        Attach(bar, {Ui().EditorMiddleCanvas}, true);
        Attach(bar, {Ui().EditorRightCanvas}, false);
        break;
    case 3:
        // The left and middle canvases are not attached here. Their widths follow from bars 1 and
        // 2, which EditorSplitter_SplitterMoved sets again whenever bar 3 moves.
        Attach(bar,
               {Ui().BackCanvasEditor, Ui().EditorRightCanvas, Ui().Player_Grid, Ui().Player_Grid_Isolate,
                Ui().EditorScopeBar},
               true);
        bar.AddControl(&Bar(0), true);
        break;
    default:
        break;
    }
}

void EditorSplitter_SplitterMoved(int index)
{
    ProgramSettingsClass &s = Settings();
    // While the program initializes, a move must neither redraw the panes nor overwrite the stored
    // place of bar 0.
    if (s.Initializing)
        return;
    switch (index) {
    case 0:
        Draw_Editor_Chart();
        Ui().EditorMiddleCanvas->update();
        Resize_Editor_Right();
        // Bar 0 stores its place on every move, while bar 3 stores its own on mouse up.
        s.EditorSplitter0 = Bar(0).Position();
        break;
    case 1:
        Draw_Editor_Chart();
        Ui().EditorMiddleCanvas->update();
        // The limits of bars 1 and 2 are worked out from each other's places, so a move of either
        // one makes them stale.
        Display_Editor_Recalc_Mins();
        break;
    case 2:
        Ui().EditorMiddleCanvas->update();
        Resize_Editor_Right();
        Display_Editor_Recalc_Mins();
        break;
    case 3: {
        // Bars 1 and 2 follow at their shares of the editor's width; their own
        // moves redraw the chart and lay out the right pane.
        const int64_t p3 = Bar(3).Position();
        // The stored percentages are read but not rewritten here, so the rounding in Share does
        // not build up while bar 3 is being dragged.
        Bar(1).SetPosition(Share(p3, s.EditorSplitter1));
        Bar(2).SetPosition(Share(p3, s.EditorSplitter2));
        // This comes after both SetPosition calls because the limits are computed from the new
        // places.
        Display_Editor_Recalc_Mins();
        break;
    }
    default:
        break;
    }
}

void EditorSplitter_MouseUp(int index)
{
    if (index == 3)
        Settings().EditorSplitter3 = Bar(3).Position();
    // Needed for any bar: dragging bar 1 or 2 changes its own share, and dragging bar 3 changes
    // the width both shares are measured against.
    Recalc_Editor_Splitter_Percentages();
}

void EditorSplitter_Paint(QPainter &g, const QWidget &bar)
{
    // A locked layout leaves the bars unpainted; the hit test handler answers by the same setting.
    if (!Settings().DisplayLock)
        g.fillRect(bar.rect(), QColor(0x50, 0x50, 0x50));
}

} // namespace

void Resize_Editor_Right()
{
    try {
        const QRect pane = Window_Rect(*Ui().EditorRightCanvas);
        const int L = pane.left();
        const int T = pane.top();
        const double W = pane.width();
        const double H = pane.height();
        // The pane is split into halves with a gap of 6 between them. For a pane 400 by 300 with
        // its top at 100, h is 147, so the upper half ends at 247 and the lower one starts at t2 =
        // 253; w is 192 for each of the two lower boxes.
        const int h = int(std::trunc(H * 0.5 - 3));
        const int t2 = int(std::trunc(H * 0.5 + T + 3));
        const int w = int(std::trunc(W * 0.5 - 8));
        QWidget &flags = *Ui().grpRectEditorFlags;
        using namespace Layout::Placed;
        // The top is a fixed place and not the pane's own top; only the left, width and height
        // follow the pane. The caption's height is taken off so that the frame stays within its
        // half.
        Place(flags, L, grpRectEditorFlags_Top, int(W) - 1, h - Editor_Group_Caption_Height);
        // Read back after the frame has been placed, because the check boxes are laid out by its
        // new rectangle.
        const QRect frame = Window_Rect(flags);
        const int boxHeight = Ui().User_Flag[1].height();
        for (int column = 0; column < 3; ++column) {
            // The columns start at 4, 35 and 66 percent of the frame's width.
            const float left = float(frame.width() * (0.04 + column * 0.31) + frame.left());
            for (int row = 1; row <= 4; ++row) {
                // The rows are centred at 20, 40, 60 and 80 percent of the height. In a frame 100
                // high with boxes 20 high, their tops lie 10, 30, 50 and 70 below the frame's top.
                const float top = float(frame.height() * (row * 0.2) + frame.top() - boxHeight * 0.5);
                // The flags are numbered from 1 and run down each column, so column 1, row 2 is
                // flag 6.
                Place(Ui().User_Flag[column * 4 + row], int(std::trunc(left)), int(std::trunc(top)));
            }
        }
        Place(*Ui().grpRectEditorGames, L, t2 + Editor_Group_Caption_Height, w,
              h - Editor_Group_Caption_Height);
        Place(*Form().grpRectLabel(6), L + Editor_Group_Caption_Inset, t2 + 1);
        QWidget &owner = *Ui().grpRectEditorOwner;
        Place(owner, int(std::trunc(W * 0.5 + L + 6)), t2 + Editor_Group_Caption_Height, w,
              h - Editor_Group_Caption_Height);
        // The label takes the left edge from the placed box, so it lines up with the truncated
        // position.
        Place(*Form().grpRectLabel(22), Window_Rect(owner).left() + Editor_Group_Caption_Inset, t2 + 1);
        Ui().EditorRightCanvas->update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Resize_Editor_Right"));
    }
}

void Display_Editor_Recalc_Mins()
{
    const int64_t width = Form().width();
    const int64_t p1 = Bar(1).Position();
    const int64_t p2 = Bar(2).Position();
    const int64_t p3 = Bar(3).Position();
    Bar(1).MinBeforeArea = 160;
    // The after limits are counted from the form's width. At width 1000 with the bars at 300, 600
    // and 900, bar 1 needs 460 after it and stops at 540, while bar 2 may run from 380 to 740.
    Bar(1).MinAfterArea = width - p2 + 60;
    Bar(2).MinBeforeArea = p1 + 80;
    Bar(2).MinAfterArea = width - p3 + 160;
    Bar(0).MinBeforeArea = 220;
    Bar(0).MinAfterArea = 100;
    // Only the space before bar 3 is limited here; its other limit is left as it stands.
    Bar(3).MinBeforeArea = 300;
}

void Recalc_Editor_Splitter_Percentages()
{
    try {
        ProgramSettingsClass &s = Settings();
        if (s.Initializing)
            return;
        const double p3 = double(Bar(3).Position());
        // A bar 3 at or near zero would give a division by zero or meaningless shares, so at 50 or
        // less the panes fall back to about a third each.
        if (p3 > 50) {
            s.EditorSplitter1 = int64_t(std::trunc(double(Bar(1).Position()) / p3 * 100));
            s.EditorSplitter2 = int64_t(std::trunc(double(Bar(2).Position()) / p3 * 100));
        } else {
            s.EditorSplitter1 = 33;
            s.EditorSplitter2 = 67;
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Recalc_Editor_Splitter_Percentages"));
    }
}

Screen_Handlers Internal::Splitter_Handlers()
{
    const QString unhandled;
    // One set of handlers serves all four bars, told apart by the event's index. Paint works from
    // the event's control and painter instead, so its event must carry both.
    return {
        {QStringLiteral("EditorSplitter_Open"),
         Method(QStringLiteral("Main_Form.EditorSplitter.Open"),
                [](Layout::Event &e) { EditorSplitter_Open(e.Index); })},
        {QStringLiteral("EditorSplitter_SplitterMoved"),
         Method(unhandled, [](Layout::Event &e) { EditorSplitter_SplitterMoved(e.Index); })},
        {QStringLiteral("EditorSplitter_MouseUp"),
         Method(unhandled, [](Layout::Event &e) { EditorSplitter_MouseUp(e.Index); })},
        {QStringLiteral("EditorSplitter_HitTest"),
         Answer(unhandled, [](Layout::Event &) { return !Settings().DisplayLock; })},
        {QStringLiteral("EditorSplitter_Paint"),
         Method(unhandled, [](Layout::Event &e) { EditorSplitter_Paint(*e.Graphics, *e.Control); })},
    };
}

} // namespace Editor_Screen
