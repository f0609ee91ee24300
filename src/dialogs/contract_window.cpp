/*
 * Fills a two-column grid with the league's ten contract names and passes the choice back through
 * the league's Contract field, with the dialog result telling a pick from a cancel. The
 * constructor builds the controls and their handlers, and Event_Open then loads the names and sets
 * the final sizes. The mouse and paint handlers share hold_, the cell last pointed at.
 */
#include "dialogs/contract_window.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/engine_support.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

Contract_Window::Contract_Window(QPoint pointer, QWidget *parent)
    : Popup_Picker(QStringLiteral("Contract_Window"), pointer, QSize(180, 184), parent)
{
    Make_Title(4, 16, false, QStringLiteral("Contract"));
    grid_ = Make_Grid(QStringLiteral("Contract_Select_Grid"), QStringLiteral("Arial"), 20);
    grid_->SetColumnCount(2);
    grid_->SetHasBorder(true);
    cancel_ =
        Make_Button(QStringLiteral("Cancel_Button"), QStringLiteral("Cancel"), QStringLiteral("Arial"), 24);
    QFont bold = cancel_->font();
    bold.setBold(true);
    cancel_->setFont(bold);
    cancel_->resize(80, 24);

    // The highlight follows the pointer's moves only; it stays when the pointer leaves.
    grid_->Events.MouseMove = [this](int x, int y) {
        hold_ = Hold{grid_->RowFromXY(x, y), grid_->ColumnFromXY(x, y)};
        grid_->InvalidateCell(-1, -1);
    };
    grid_->Events.CellBackgroundPaint = [this](ListBoxGraphics &g, int row, int column) {
        Paint_Outlined_Cell(g, Cell_Line, hold_.Is(row, column) ? Hover_Fill : White);
        return true;
    };
    grid_->Events.CellTextPaint = [this](ListBoxGraphics &g, int row, int column, int, int) {
        return Text_Colour(g, hold_, row, column);
    };
    grid_->Events.CellClick = [this](int row, int column, int, int) {
        // Numbers run down the left column, then down the right: row 2 of column 0 gives 3, and
        // row 2 of column 1 gives 2 + 5 + 1 = 8.
        Engine_Support::League().Contract = row + 5 * column + 1;
        done(Accepted);
        return true;
    };
    Escape_Presses(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        Engine_Support::League().Contract = -1;
        done(Rejected);
    });

    // Comes last because Event_Open uses grid_ and cancel_.
    Open([this] { Event_Open(); });
}

void Contract_Window::Event_Open()
{
    const LeagueClass &league = Engine_Support::League();
    // Row 0 shows contracts 1 and 6, row 4 shows 5 and 10. Element 0 is not shown, and at() throws
    // if the list has fewer than 11 elements.
    for (int r = 0; r < 5; ++r)
        grid_->AddRow(QStringList{league.Contracts.at(size_t(r + 1)), league.Contracts.at(size_t(r + 6))});
    grid_->SetColumnWidths(QStringLiteral("*,*"));
    grid_->SetColumnAlignment(0, ListBox::AlignCenter);
    grid_->SetColumnAlignment(1, ListBox::AlignCenter);
    grid_->setGeometry(4, 24, 152, 102);
    // Placed by the window's designed size, then given its own.
    Place_At_Pointer(size());
    // The grid ends at 24 + 102 = 126. With a height of 161 the button starts at 132 and ends at
    // 156, clear of both the grid and the edge.
    resize(160, 102 + 59);
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    cancel_->move(0, height() - 29);
    Centre(cancel_);
}
