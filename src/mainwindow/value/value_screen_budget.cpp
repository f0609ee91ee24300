// The budget allocation check above the charts: the season's values against
// the money the league has to spend.
#include "mainwindow/value/value_screen.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "engine/budget_allocation.h"

#include <QtGui/QFontMetrics>

namespace Value_Screen {

namespace {

using namespace Internal;

ListBox &Grid()
{
    return *Form().Ui().Value.Budget_Allocation_Grid;
}

void Budget_Allocation_Grid_Open(ListBox &grid)
{
    grid.AddRow();
    grid.AddRow();
    grid.SetHasBorder(false);
    grid.SetTextFont(QStringLiteral("Arial"));
    grid.SetTextSize(Points(12));
    grid.SetDefaultRowHeight(18);
    Place(grid, Layout::Placed::Budget_Allocation_Grid);
}

// Row 0 dark blue, row 1 white; every cell boxed in black, the figure row ruled above and below.
bool Budget_Allocation_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    g.ForeColor = row == 0 ? Colour(0x1E4C76) : row == 1 ? Colour(0xFFFFFF) : Colour(0x777777);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = Colour(0x000000);
    if (column >= 0 && column <= 5)
        g.DrawLine(0, 0, 0, g.Height());
    if (column == 5)
        g.DrawLine(g.Width() - 1, 0, g.Width() - 1, g.Height());
    if (row == 0 || row == 1)
        g.DrawLine(1, 0, g.Width(), 0);
    if (row == 1)
        g.DrawLine(1, g.Height() - 1, g.Width(), g.Height() - 1);
    return true;
}

bool Budget_Allocation_Grid_CellTextPaint(ListBoxGraphics &g, int row)
{
    g.Bold = row == 0;
    g.ForeColor = row == 0 ? Colour(0xFFFFFF) : Colour(0x000000);
    return false;
}

} // namespace

void Budget_Allocation_Checker()
{
    try {
        ListBox &grid = Grid();
        grid.SetColumnCount(6);
        const Value_Module::Budget_Allocation check =
            Value_Module::Check_Budget_Allocation(Global_Module::Current_Year);
        while (grid.ListCount() < 2)
            grid.AddRow();
        const QStringList captions = Value_Module::Budget_Allocation_Captions();
        const QStringList figures = Value_Module::Budget_Allocation_Figures(check);
        for (int c = 0; c < 6; ++c) {
            grid.SetCell(0, c, captions.at(c));
            grid.SetCell(1, c, figures.at(c));
        }
        const int alignments[] = {ListBox::AlignLeft,  ListBox::AlignRight, ListBox::AlignDecimal,
                                  ListBox::AlignRight, ListBox::AlignRight, ListBox::AlignRight};
        for (int c = 0; c < 6; ++c)
            grid.SetColumnAlignment(c, alignments[c]);
        grid.SetColumnAlignmentOffset(2, -15);
        // The caption stands right-aligned: the figures' offset is not its own.
        grid.SetCellAlignment(0, 2, ListBox::AlignRight);
        grid.SetCellAlignmentOffset(0, 2, 15);
        grid.SetColumnWidths(QStringLiteral("40,40,70,70,70,*"));
        // The widths are those of the captions in the fonts the layout was made
        // with; a wider font widens a column rather than cut its bold caption.
        const QFontMetrics bold(ListBoxGraphics::Make_Font(grid.TextFont(), grid.TextSize(), true));
        for (int c = 0; c < 6; ++c)
            grid.SetColumnMinWidth(c, bold.horizontalAdvance(captions.at(c)) + 8);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Budget_Allocation_Checker"));
    }
}

namespace Internal {

Screen_Handlers Budget_Handlers()
{
    using Layout::Event;
    return {
        On("Budget_Allocation_Grid_Open", "",
           [](Event &e) { Budget_Allocation_Grid_Open(*e.As<ListBox>()); }),
        Paint("Budget_Allocation_Grid_CellBackgroundPaint", "",
              [](Event &e) {
                  return Budget_Allocation_Grid_CellBackgroundPaint(*e.Cell_Graphics, e.Row, e.Column);
              }),
        Paint("Budget_Allocation_Grid_CellTextPaint", "",
              [](Event &e) { return Budget_Allocation_Grid_CellTextPaint(*e.Cell_Graphics, e.Row); }),
    };
}

} // namespace Internal

} // namespace Value_Screen
