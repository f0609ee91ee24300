#include "dialogs/select_salary_window.h"

#include "app/global_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <stdexcept>

namespace {

LeagueClass &League()
{
    if (!Global_Module::League_Info)
        throw std::runtime_error("no league");
    return *Global_Module::League_Info;
}

} // namespace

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
    grid_->Events.MouseDown = [](int, int) { return true; };
    grid_->Events.MouseUp = [this](int x, int y) {
        const int row = grid_->RowFromXY(x, y);
        const int column = grid_->ColumnFromXY(x, y);
        if (row < 0 || column < 0)
            return;
        // The amount as it is shown, read back from its text.
        League().Selected_Salary = float(List_Box_Common::Val(grid_->Cell(row, column)));
        done(Accepted);
    };
    connect(cancel_, &QPushButton::clicked, this, [this] {
        League().Selected_Team = -1;
        League().Selected_Salary = -1.0f;
        done(Rejected);
    });

    Open([this] { Event_Open(); });
}

void Select_Salary_Window::Event_Open()
{
    const LeagueClass &league = League();
    for (int64_t r = 0; r < league.Salary_Window; ++r) {
        grid_->AddRow(QStringList());
        for (int c = 0; c < 10; ++c) {
            const float amount = float(double(league.Bid_Increment) * double(10 * r + c));
            grid_->SetCell(int(r), c, List_Box_Common::Format_Number(double(amount), league.Bid_Format));
        }
    }
    grid_->SetColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*"));
    const int cw = int(std::max<int64_t>(league.Salary_Bid_Width + 13, 28));
    const int gridHeight = int(20 * std::max<int64_t>(league.Salary_Window, 0) + 2);
    resize(10 * cw - 2, gridHeight + 62);
    grid_->setGeometry(4, 27, width() - 8, gridHeight);
    Title_Strip()->resize(width() - 8, Title_Strip()->height());
    Title_Label()->resize(Title_Strip()->width(), Title_Label()->height());
    for (int c = 0; c < 10; ++c)
        grid_->SetColumnAlignment(c, ListBox::AlignRight);
    Place_At_Pointer(size());
    cancel_->move(0, height() - 28);
    Centre(cancel_);
}

bool Select_Salary_Window::Salary_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const
{
    const int w = g.Width();
    const int h = g.Height();
    if (hold_.Is(row, column)) {
        g.ForeColor = Hover_Fill;
        if (column == 0)
            g.FillRect(3, 3, w - 5, h - 4);
        else if (column == 9)
            g.FillRect(2, 3, w - 5, h - 4);
        else
            g.FillRect(2, 3, w - 4, h - 4);
    } else {
        g.ForeColor = row >= 0 && row < grid_->ListCount() ? White : Cell_Line;
        g.FillRect(0, 0, w, h);
    }
    g.ForeColor = Cell_Line;
    g.DrawRect(0, 0, w, 2);
    g.DrawLine(0, 1, 0, h);
    g.DrawLine(w - 1, 1, w - 1, h);
    if (column == 0)
        g.DrawLine(1, 1, 1, h);
    if (column == 9)
        g.DrawLine(w - 2, 1, w - 2, h);
    return true;
}
