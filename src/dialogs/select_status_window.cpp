/*
 * Shows the roster statuses and two special actions in a grid of two columns, and stores the code
 * of the cell released on. Status_Grid_Open fills the cells once in the constructor and gives each
 * cell its code as a tag; the release handler reads the tag, never the text. Status_Of maps cells
 * to statuses for both the filling and the painting, which keeps names, codes and colours in step.
 * Event_Open does just the layout, after the window has been handed to Open.
 */
#include "dialogs/select_status_window.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

namespace {

// Statuses 1 to 4 run down the columns, 5 to 8 across the rows.
int Status_Of(int row, int column)
{
    // Row 0 holds 1 and 3, row 1 holds 2 and 4, row 2 holds 5 and 6, row 3 holds 7 and 8. The
    // formula covers rows 0 to 3; the last row of the grid has codes of its own.
    return row <= 1 ? 2 * column + row + 1 : 2 * row + column + 1;
}

} // namespace

Select_Status_Window::Select_Status_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Status_Window"), pointer, QSize(250, 206), parent)
{
    Make_Title(4, 16, true, QStringLiteral("Status"));
    grid_ = Make_Grid(QStringLiteral("Status_Grid"), QStringLiteral("System"), 21);
    cancel_ = Make_Button(QStringLiteral("btnCancel"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 22);
    cancel_->resize(72, 22);
    Status_Grid_Open();

    Track_Hover(*grid_, hold_, false);
    grid_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        return Status_Grid_CellBackgroundPaint(g, row, column);
    };
    grid_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        return Text_Colour(g, hold_, row, column);
    };
    On_Release(
        *grid_,
        [this](int row, int column) {
            // Taking the code from the tag leaves the status names free to be changed in the
            // settings.
            Engine_Support::League().Selected_Status = grid_->CellTag(row, column).toLongLong();
            done(Accepted);
        },
        [this] {
            grid_->SetMouseCursor(Qt::ArrowCursor);
            // The highlight has to be dropped before the repaint is asked for, since the painting
            // reads hold_.
            hold_ = Hold{};
            grid_->InvalidateCell(-1, -1);
        });
    Escape_Presses(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Cancel needs a number of its own, because 0 and -1 are real answers here.
        Engine_Support::League().Selected_Status = 99;
        done(Rejected);
    });

    Open([this] { Event_Open(); });
}

void Select_Status_Window::Status_Grid_Open()
{
    grid_->SetColumnCount(2);
    for (int r = 0; r < 5; ++r)
        grid_->AddRow(QStringList());
    const auto &names = Variables_Module::Program_Settings->Status_Tags;
    // Entries 1 to 8 of Status_Tags are used and entry 0 is not. A shorter list makes at() throw.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c) {
            const int status = Status_Of(r, c);
            grid_->SetCell(r, c, names.at(size_t(status)));
            grid_->SetCellTag(r, c, status);
        }
    }
    grid_->SetCell(4, 0, QStringLiteral("Unfreeze"));
    grid_->SetCellTag(4, 0, 0);
    grid_->SetCell(4, 1, QStringLiteral("Undraft"));
    grid_->SetCellTag(4, 1, -1);
    grid_->SetCellBold(4, 1, true);
}

void Select_Status_Window::Event_Open()
{
    // The height of 107 is five rows of 21 pixels and 2 for the border.
    grid_->setGeometry(4, 24, 242, 107);
    grid_->SetColumnWidths(QStringLiteral("50%,50%"));
    grid_->SetColumnAlignment(0, ListBox::AlignCenter);
    grid_->SetColumnAlignment(1, ListBox::AlignCenter);
    // Placed by the window's designed size, then given its own.
    Place_At_Pointer(size(), 35, 25);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEA, 0xEA));
    setPalette(back);
    setAutoFillBackground(true);
    resize(260, 107 + 60);
    grid_->resize(width() - 8, 107);
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    cancel_->move(0, height() - 30);
    Centre(cancel_);
}

// The status rows take their colour through the same mapping that set their tags. Row 4 belongs to
// no status and must not reach Status_Of, which would give 9 and 10 there.
bool Select_Status_Window::Status_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    Colour fill = Cell_Line; // the strip below the last row
    if (row >= 0 && row <= 3)
        fill = Variables_Module::Program_Settings->Roster_Status.at(size_t(Status_Of(row, column)));
    else if (row == 4)
        fill = White;
    Paint_Framed_Cell(g, hold_.Is(row, column), fill,
                      Cell_Frame{column == 0, column == 1, true, row >= 0 && row <= 4});
    return true;
}
