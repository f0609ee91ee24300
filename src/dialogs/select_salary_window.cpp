/*
 * Offers the league's bid amounts as a grid in which one release picks a price and closes the
 * window. The constructor wires hover, painting and release to the grid, then hands Event_Open to
 * Open. Event_Open makes the rows from the league's settings and fits the window around them. The
 * hold_ member links the two halves: Track_Hover is given it, and the paint handlers read it to
 * tell the highlighted cell from the others.
 */
#include "dialogs/select_salary_window.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <stdexcept>

Select_Salary_Window::Select_Salary_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Select_Salary_Window"), pointer, QSize(282, 222), parent)
{
    Make_Title(4, 18, true, QStringLiteral("Salary"));
    grid_ = Make_Grid(QStringLiteral("Salary_Grid"), QStringLiteral("System"), 20);
    grid_->SetColumnCount(10);
    grid_->setGeometry(4, 27, 274, 162);
    cancel_ =
        Make_Button(QStringLiteral("Cancel_Button"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 24);
    cancel_->setGeometry(98, 194, 87, 24);

    Track_Hover(*grid_, hold_, true);
    grid_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        return Salary_Grid_CellBackgroundPaint(g, row, column);
    };
    grid_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        return Text_Colour(g, hold_, row, column);
    };
    On_Release(*grid_, [this](int row, int column) {
        // The amount as it is shown, read back from its text.
        Engine_Support::League().Selected_Salary = float(Sql_Text::Leading_Number(grid_->Cell(row, column)));
        done(Accepted);
    });
    Escape_Presses(cancel_);
    // Cancel resets the team along with the salary, whereas picking an amount leaves Selected_Team
    // as it was.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        Engine_Support::League().Selected_Team = -1;
        Engine_Support::League().Selected_Salary = -1.0f;
        done(Rejected);
    });

    Open([this] { Event_Open(); });
}

void Select_Salary_Window::Event_Open()
{
    const LeagueClass &league = Engine_Support::League();
    // Salary_Window is the number of rows, so 5 offers fifty amounts, from 0 to 49 increments.
    // Zero or a negative number adds no rows.
    for (int64_t r = 0; r < league.Salary_Window; ++r) {
        grid_->AddRow(QStringList());
        for (int c = 0; c < 10; ++c) {
            const float amount = float(double(league.Bid_Increment) * double(10 * r + c));
            grid_->SetCell(int(r), c, List_Box_Common::Format_Number(double(amount), league.Bid_Format));
        }
    }
    grid_->SetColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*"));
    // A column is at least 28 pixels wide: a bid width of 10 gives 23 and is raised to 28, while
    // 20 gives 33.
    const int cw = int(std::max<int64_t>(league.Salary_Bid_Width + 13, 28));
    // Rows are 20 pixels high, with 2 more for the border, so three rows need 62. The lower bound
    // of 0 keeps a negative row count from giving a negative height.
    const int gridHeight = int(20 * std::max<int64_t>(league.Salary_Window, 0) + 2);
    // The 62 extra pixels hold the title above the grid, which starts at 27, and the Cancel button
    // below it.
    resize(10 * cw - 2, gridHeight + 62);
    grid_->setGeometry(4, 27, width() - 8, gridHeight);
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    for (int c = 0; c < 10; ++c)
        grid_->SetColumnAlignment(c, ListBox::AlignRight);
    // The placing is given the size just computed, so it has to follow the resize.
    Place_At_Pointer(size());
    cancel_->move(0, height() - 28);
    Centre(cancel_);
}

bool Select_Salary_Window::Salary_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    // The grid can ask for a row outside its list. Such a cell gets the line colour, so it does
    // not look like an empty amount.
    const bool exists = row >= 0 && row < grid_->ListCount();
    Paint_Framed_Cell(g, hold_.Is(row, column), exists ? White : Cell_Line,
                      Cell_Frame{column == 0, column == 9});
    return true;
}
