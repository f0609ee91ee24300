/*
 * Builds and paints the pick-entry pop-ups and turns pointer events on their grids into picks. The
 * constructor fixes the size and the screen, Open runs the derived window's building code, and
 * that code calls the Make_ helpers and then Place_At_Pointer. Track_Hover and On_Release fill a
 * grid's event slots: the first keeps a Hold up to date and asks for repaints, the second reports
 * the cell under a release. The paint helpers are given the hover state and draw one cell at a
 * time. Closing by any result goes through done, which records the covered area.
 */
#include "dialogs/popup_picker.h"

#include "app/message_service.h"
#include "app/system_sources.h"
#include "app/utility_functions.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "layout/layout_properties.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The title strip: a fill, and an outline in the windows that have one.
class Title_Canvas final : public QWidget {
public:
    Title_Canvas(QWidget *parent, bool outline) : QWidget(parent), outline_(outline) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Popup_Picker::Strip_Fill.ToQColor());
        if (outline_) {
            painter.setPen(Popup_Picker::Strip_Outline.ToQColor());
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
            // full width would put the right and bottom lines outside the widget.
            painter.drawRect(0, 0, width() - 1, height() - 1);
        }
    }

private:
    bool outline_;
};

} // namespace

Popup_Picker::Popup_Picker(const QString &name, QPoint pointer, QSize layoutSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), name_(name), pointer_(pointer)
{
    setObjectName(name);
    setModal(true);
    // The size has to stand before the opening runs, as Make_Title and Centre measure against
    // width().
    resize(layoutSize);
    screen_ = int(Utility_Functions::Get_Current_Screen(pointer.x(), pointer.y()));
}

void Popup_Picker::Open(const std::function<void()> &opening)
{
    try {
        opening();
    } catch (...) {
        Messages::Error(name_ + QStringLiteral(".Open"));
    }
    // The size is fixed only now, so the opening may still resize the window. This also runs after
    // a failed opening, which leaves the window with the size it had reached.
    setFixedSize(size());
}

void Popup_Picker::reject()
{
    // Escape is the window's Cancel (or Close), writing what that writes; a
    // window without one has only its cells and buttons as ways out.
    if (escape_ && escape_->isEnabled())
        escape_->click();
}

void Popup_Picker::done(int result)
{
    // The geometry is stored before QDialog::done hides the window and announces the result, so
    // whoever reacts to the closing finds this window's area.
    Variables_Module::EraseX = x();
    Variables_Module::EraseY = y();
    Variables_Module::EraseW = width();
    Variables_Module::EraseH = height();
    QDialog::done(result);
}

void Popup_Picker::Make_Title(int top, int height, bool outline, const QString &caption, bool centred)
{
    strip_ = new Title_Canvas(this, outline);
    strip_->setObjectName(QStringLiteral("cnvTitle"));
    // The width is taken once: a window 200 wide gets a strip of 192 with 4 pixels free on either
    // side. An opening that resizes the window must do so before this call.
    strip_->setGeometry(4, top, width() - 8, height);
    title_ = new QLabel(caption, strip_);
    title_->setFont(ListBoxGraphics::Make_Font(QStringLiteral("System"), 12, true));
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, White.ToQColor());
    title_->setPalette(palette);
    title_->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    title_->setGeometry(0, 0, strip_->width(), height);
}

ListBox *Popup_Picker::Make_Grid(const QString &name, const QString &font, int rowHeight)
{
    auto *grid = new ListBox(this);
    grid->setObjectName(name);
    grid->SetHasHeader(false);
    grid->SetScrollBarVertical(false);
    grid->SetScrollBarHorizontal(false);
    grid->SetGridLinesHorizontalStyle(ListBox::LineNone);
    grid->SetGridLinesVerticalStyle(ListBox::LineNone);
    grid->SetUseFocusRing(false);
    grid->SetTextFont(font);
    grid->SetTextSize(Layout::Font_Points(12));
    grid->SetDefaultRowHeight(rowHeight);
    return grid;
}

QPushButton *Popup_Picker::Make_Button(const QString &name, const QString &caption, const QString &font,
                                       int height)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    // A push button in a QDialog is an auto-default button unless told otherwise, and Return would
    // press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFont(ListBoxGraphics::Make_Font(font, 12, false));
    button->resize(button->width(), height);
    return button;
}

void Popup_Picker::Place_At_Pointer(QSize test, int rightOffset, int leftGap, int extraRight)
{
    System_Sources::Screens &source = Ports::Get<System_Sources::Screens>();
    const QRect bounds = source.Screen_Rects().value(screen_);
    // Falls back to the whole screen when the source lists no usable area for this index.
    const QRect usable = source.Available_Rects().value(screen_, bounds);
    const int x = pointer_.x();
    const int y = pointer_.y();
    // With a screen starting at 0, a usable width of 1920 and a test width of 300, a pointer at
    // 1700 lies beyond 1620, so the window goes to 1700 - 300 - 10 = 1390. At 800 it goes to 822.
    const int left = bounds.left() + usable.width() - test.width() - extraRight < x
                         ? x - test.width() - leftGap
                         : x + rightOffset;
    const int top = usable.height() < y + test.height() ? usable.height() - test.height() - 10 : y;
    move(left, top);
}

void Popup_Picker::Centre(QWidget *control) const
{
    // The cast cuts toward zero: 301 around 100 gives 100, and 100 around 151 gives -25. Only the
    // left changes.
    control->move(int((width() - control->width()) * 0.5), control->y());
}

// The handlers keep references to the grid and to hold, so hold must live as long as the grid can
// send events; a local variable of the opening would not do. A caller that passes exitClears as
// false keeps the last cell lit after the pointer leaves.
void Popup_Picker::Track_Hover(ListBox &grid, Hold &hold, bool cellsOnly, bool exitClears)
{
    grid.Events.MouseEnter = [&grid] { grid.SetMouseCursor(Qt::PointingHandCursor); };
    grid.Events.MouseExit = [&grid, &hold, exitClears] {
        grid.SetMouseCursor(Qt::ArrowCursor);
        if (!exitClears)
            return;
        hold = Hold{};
        grid.InvalidateCell(-1, -1);
    };
    grid.Events.MouseMove = [&grid, &hold, cellsOnly](int x, int y) {
        // A -1 in the pair repaints a whole row, a whole column or the grid.
        if (cellsOnly)
            grid.InvalidateCell(hold.Row, hold.Col);
        // The old cell is invalidated before this line and the new one after it, as the old
        // position is lost here. Without the first call the cell just left would stay lit.
        hold = Hold{grid.RowFromXY(x, y), grid.ColumnFromXY(x, y)};
        if (cellsOnly)
            grid.InvalidateCell(hold.Row, hold.Col);
        else
            grid.InvalidateCell(-1, -1);
    };
    grid.Events.MouseDrag = [&grid, &hold](int x, int y) {
        hold = Hold{grid.RowFromXY(x, y), grid.ColumnFromXY(x, y)};
        grid.InvalidateCell(-1, -1);
    };
}

void Popup_Picker::On_Release(ListBox &grid, std::function<void(int, int)> cell,
                              std::function<void()> outside)
{
    grid.Events.MouseDown = [](int, int) { return true; };
    // The cell is looked up where the button is released, not where it was pressed, so a press may
    // slide to another cell and pick that one. Both callbacks are moved into the handler, which
    // keeps them alive after this call.
    grid.Events.MouseUp = [&grid, cell = std::move(cell), outside = std::move(outside)](int x, int y) {
        const int row = grid.RowFromXY(x, y);
        const int column = grid.ColumnFromXY(x, y);
        if (row >= 0 && column >= 0)
            cell(row, column);
        else if (outside)
            outside();
    };
}

void Popup_Picker::Paint_Framed_Cell(ListBoxGraphics &g, bool hovered, Colour fill, const Cell_Frame &frame)
{
    const int w = g.Width();
    const int h = g.Height();
    if (hovered) {
        // The grid's plain white shows around the box.
        g.ForeColor = White;
        g.FillRect(0, 0, w, h);
        g.ForeColor = Hover_Fill;
        // The box stays one white pixel clear of the side lines. In a cell 60 wide it covers x 2
        // to 57; a double left line moves the start to 3, and a double right line ends it at 56.
        g.FillRect(frame.Left_Edge ? 3 : 2, 3, w - 4 - int(frame.Left_Edge) - int(frame.Right_Edge), h - 4);
    } else {
        g.ForeColor = fill;
        g.FillRect(0, 0, w, h);
    }
    // The frame comes last, since the fills above cover the whole cell and would wipe it out.
    g.ForeColor = Cell_Line;
    if (frame.Top)
        g.DrawRect(0, 0, w, 2);
    if (!frame.Sides)
        return;
    g.DrawLine(0, 1, 0, h);
    g.DrawLine(w - 1, 1, w - 1, h);
    if (frame.Left_Edge)
        g.DrawLine(1, 1, 1, h);
    if (frame.Right_Edge)
        g.DrawLine(w - 2, 1, w - 2, h);
}

void Popup_Picker::Paint_Outlined_Cell(ListBoxGraphics &g, Colour outline, std::optional<Colour> fill)
{
    g.ForeColor = White;
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = outline;
    g.DrawRect(0, 0, g.Width(), g.Height());
    if (!fill)
        return;
    g.ForeColor = *fill;
    // In a cell 60 wide the outline is at x 0 and 59 and the fill runs from 2 to 57, which leaves
    // a white ring one pixel wide between them.
    g.FillRect(2, 2, g.Width() - 4, g.Height() - 4);
}

bool Popup_Picker::Text_Colour(ListBoxGraphics &g, const Hold &hold, int row, int column)
{
    // The result is false for either colour; the effect is the ForeColor left in g for the text
    // drawn next.
    g.ForeColor = hold.Is(row, column) ? White : Black;
    return false;
}
