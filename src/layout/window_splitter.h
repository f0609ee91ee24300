#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace Layout {

// A bar that divides the area it lies in: a bar taller than wide divides left
// from right, one wider than tall top from bottom. Controls attached before the
// bar (left or above) end where it begins and those after it begin where it
// ends: moving the bar moves their edges with it. A control that a bar passes
// shows no width (or height), yet keeps the extent the moves gave it: between
// two bars, its edges meet both again once they part, whichever moved.
//
// Position is the bar's left (or top) edge in window coordinates. Setting it
// from code, or dragging the bar, keeps the bar inside its parent; a drag also
// keeps MinBeforeArea points between the parent's near edge and the bar and
// MinAfterArea between the bar and the parent's far edge. A press starts a drag
// only when HitTest answers true; the bar follows the pointer with the attached
// controls (WinLiveMove) or alone until it is released.
//
// MacStyle is the look: 0 the unlocked bar, which draws itself and shows the
// resize pointer; 2 (and any other value) the locked bar, which draws nothing
// of its own. The owner's Paint runs after the bar's own drawing.
class WindowSplitter : public QWidget {
    Q_OBJECT

public:
    explicit WindowSplitter(QWidget *parent = nullptr);

    int64_t MinBeforeArea = 0;
    int64_t MinAfterArea = 0;
    bool DockBefore = false;
    bool DockAfter = false;
    int64_t DockBeforeSize = 40;
    int64_t DockAfterSize = 40;
    int64_t DoubleClickAction = 0;
    bool CursorSmoothing = false;
    bool WinLiveMove = false;
    int64_t WinStyle = 2;
    int64_t LinuxStyle = 2;

    int64_t MacStyle() const { return macStyle_; }
    void SetMacStyle(int64_t style);

    bool Divides_Left_Right() const { return height() >= width(); }
    int64_t Position() const;
    void SetPosition(int64_t position);

    // Attaches a control before or after the bar; attaching it again moves it to that side.
    void AddControl(QWidget *control, bool before);
    // Attaches a control that the bar moves by its own displacement, keeping its size.
    void AddControlNoResize(QWidget *control, bool before);
    void RemoveControl(QWidget *control);
    std::vector<QWidget *> Controls(bool before) const;

    // The owner's handlers; an unset one is not raised (HitTest then answers false).
    struct Handlers {
        std::function<void()> Open;
        std::function<bool(int x, int y, bool flag)> HitTest;
        std::function<void(QPainter &g, bool flag)> Paint;
        std::function<void(int x, int y)> MouseUp;
        std::function<void(int x, int y)> SplitterMoved;
    };
    Handlers Events;

    // Raises Open once.
    void Raise_Open();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Attached {
        QPointer<QWidget> Control;
        bool Before;
        bool Resize = true;
    };
    // Window coordinates of the parent's near and far edges along the bar's axis.
    int64_t Parent_Near() const;
    int64_t Parent_Far() const;
    int64_t Thickness() const;
    int64_t Window_Coordinate(const QPoint &local) const;
    int64_t Clamp_To_Parent(int64_t position) const;
    void Attach(QWidget *control, bool before, bool resize);
    // Moves the bar alone by delta along its axis.
    void Move_Bar(int64_t delta);
    // Moves the attached controls' edges by delta.
    void Move_Attached(int64_t delta);
    void Update_Cursor();

    int64_t macStyle_ = 2;
    std::vector<Attached> attached_;
    bool dragging_ = false;
    int64_t grabOffset_ = 0;
    int64_t dragStart_ = 0; // the position the controls stand at during a drag that does not move them
    bool opened_ = false;
};

// The widget that window coordinates are measured from: the nearest ancestor
// marked as a window's content (Mark_Content), else the top-level window.
QWidget *Content_Of(const QWidget *control);
void Mark_Content(QWidget *content);
// A point of a control in window coordinates.
QPoint Window_Position(const QWidget *control);

} // namespace Layout
