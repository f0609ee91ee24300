#pragma once

#include "app/colour.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <functional>
#include <optional>

class ListBox;
class ListBoxGraphics;
class QLabel;
class QPushButton;

// The frame the pick-entry pop-ups share: a fixed-size modal window without a
// title bar, a blue title strip with a white bold caption, grids of clickable
// cells that light the cell under the pointer, a button at the bottom, a place
// beside the pointer on the screen that holds it, and the area it covered
// left in Variables_Module::EraseX .. EraseH when it closes.
//
// A window builds its controls in its constructor and then runs Open(), its
// opening, which reports a failure as "Error in <window>.Open" and leaves the
// window as far as it was built. Return presses no button; Escape presses the
// button the window names with Escape_Presses (its Cancel or Close), as the
// undraft pop-up and the keyboard entry close on it; a window that gives
// Escape a meaning of its own overrides reject().
class Popup_Picker : public QDialog {
    Q_OBJECT

public:
    // The colours the pop-ups paint with.
    static constexpr Colour Strip_Fill{0x3671C0};
    static constexpr Colour Strip_Outline{0x444444};
    static constexpr Colour Hover_Fill{0x7C7CAE};
    static constexpr Colour Cell_Line{0xAAAAAA};
    static constexpr Colour Cell_Outline{0x909090};
    static constexpr Colour White{0xFFFFFF};
    static constexpr Colour Black{0x000000};

    // The hovered cell of a grid; -1 for none.
    struct Hold {
        int Row = -1;
        int Col = -1;
        bool Is(int row, int column) const { return row == Row && column == Col; }
    };

    // The window's name as its failure messages give it ("Select_Owner_Window").
    QString Window_Name() const { return name_; }
    QLabel *Title_Label() const { return title_; }
    QWidget *Title_Strip() const { return strip_; }

    void reject() override;
    void done(int result) override;

protected:
    // pointer: the pointer's position on the screen when the window was asked for.
    Popup_Picker(const QString &name, QPoint pointer, QSize layoutSize, QWidget *parent = nullptr);

    // Runs the opening; a failure shows "Error in <name>.Open".
    void Open(const std::function<void()> &opening);

    // The title strip at (4, top), width - 8 wide, and its caption label.
    void Make_Title(int top, int height, bool outline, const QString &caption, bool centred = true);
    // A grid without heading, scroll bars or grid lines of its own.
    ListBox *Make_Grid(const QString &name, const QString &font, int rowHeight);
    // A button that neither Return nor Escape presses.
    QPushButton *Make_Button(const QString &name, const QString &caption, const QString &font, int height);
    // Escape presses `button`: the window's way out without a pick.
    void Escape_Presses(QPushButton *button) { escape_ = button; }

    // Places the window beside the pointer on its screen: to its right
    // (x + rightOffset) unless it would pass the screen's usable right edge,
    // else to its left (x - width - leftGap); lifted above the usable bottom
    // when it would pass it. `test` is the size the edges are tested with.
    void Place_At_Pointer(QSize test, int rightOffset = 22, int leftGap = 10, int extraRight = 0);
    // Centres a control across the window's width (a wider one gets a negative left).
    void Centre(QWidget *control) const;

    // Hover tracking of a grid: the cell under the pointer in `hold`, the
    // finger cursor over the grid, the whole grid repainted (or only the two
    // cells concerned when `cellsOnly`).
    void Track_Hover(ListBox &grid, Hold &hold, bool cellsOnly, bool exitClears = true);
    // Presses on the grid do nothing; a release over a cell calls `cell` with
    // its row and column, a release anywhere else calls `outside` when given.
    static void On_Release(ListBox &grid, std::function<void(int, int)> cell,
                           std::function<void()> outside = {});
    // The hover colours of a cell's text: white on the hovered cell.
    static bool Text_Colour(ListBoxGraphics &g, const Hold &hold, int row, int column);

    // Where a cell of a framed grid stands: at the grid's left or right outer
    // edge (whose line is two pixels wide), with lines down its sides, with
    // the two-pixel band along its top.
    struct Cell_Frame {
        bool Left_Edge = false;
        bool Right_Edge = false;
        bool Sides = true;
        bool Top = true;
    };
    // A cell of the framed grids (owner, salary, status): its fill, or the
    // hover box within the frame when hovered, then the grey frame.
    static void Paint_Framed_Cell(ListBoxGraphics &g, bool hovered, Colour fill, const Cell_Frame &frame);
    // A cell of the outlined grids (contract, pool, salary and contract):
    // white, a one-pixel outline, and the fill two pixels in, when there is one.
    static void Paint_Outlined_Cell(ListBoxGraphics &g, Colour outline, std::optional<Colour> fill);

    QPoint Pointer() const { return pointer_; }
    int Screen() const { return screen_; }

private:
    QString name_;
    QPoint pointer_;
    int screen_ = 0;
    QWidget *strip_ = nullptr;
    QLabel *title_ = nullptr;
    QPushButton *escape_ = nullptr;
};
