// The totals grids' look and order: their font and caption strips, the cell
// colours (the user's own team's figures in dark red wherever a sort puts
// them), the numeric order of the figure columns and the sort on a caption.
#include "mainwindow/totals/totals_screen.h"

#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_header.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"

#include <QtCore/QRegularExpression>
#include <stdexcept>

namespace Totals_Screen {

namespace {

} // namespace

// Throws before the grid is touched when no settings are loaded, so the font, row height and
// caption strip are set up together or not at all.
void Grid_Open(Grid which)
{
    ListBox &grid = Grid_Of(which);
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    const ProgramSettingsClass &s = *Variables_Module::Program_Settings;
    grid.SetTextFont(QStringLiteral("System"));
    // The size and height settings are offsets from a smallest value: a stored font size of 2 asks
    // for 9 points, and a stored row height of 2 gives rows of 13 pixels.
    grid.SetTextSize(Layout::Font_Points(double(s.TotalsFontSize + 7)));
    grid.SetDefaultRowHeight(int(s.TotalsRowHeight + 11));
    grid.SetHasBorder(false);
    grid.SetColumnWidths(QStringLiteral("80,*"));
    Header_Of(which).Attach_to_Listbox(&grid);
}

// Rows at or past the number of teams lie below the data and are filled in one plain grey. Every
// path fills the whole cell before it returns true.
bool Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    const int teams = int(Engine_Support::League().Number_Teams);
    const int w = g.Width();
    const int h = g.Height();
    if (column == 0) {
        g.ForeColor = row < teams ? Colour(0x8C8878) : Colour(0x747474);
        g.FillRect(0, 0, w, h);
        // The separator sits on the last pixel line inside the cell and is left out under the last
        // team: with 12 teams, rows 0 to 10 get one and row 11 does not.
        if (row < teams - 1) {
            g.ForeColor = Colour(0x444444);
            g.DrawLine(0, h - 1, w, h - 1);
        }
        return true;
    }
    if (row < teams)
        g.ForeColor = row % 2 == 0 ? Colour(0xFFFFFF) : Colour(0xDEDEDE);
    else
        g.ForeColor = Colour(0x747474);
    g.FillRect(0, 0, w, h);
    return true;
}

bool Grid_CellTextPaint(ListBox &grid, ListBoxGraphics &g, int row, int column)
{
    // The row test comes before RowTag, so a row beyond the list is never asked for its tag.
    if (column == 0 || row >= grid.ListCount()) {
        g.ForeColor = Colour(0x000000);
        return false;
    }
    const QVariant tag = grid.RowTag(row);
    const bool own = tag.isValid() && tag.toLongLong() == Engine_Support::League().Target_Team;
    g.ForeColor = own ? Colour(0xC00000) : Colour(0x000000);
    return false;
}

// The pattern is anchored at the start and skips no blanks or signs of currency: "12.5%" gives
// 12.5, ".300" gives 0.3, but "$5" and " 7" give 0, and "1,234" stops at the comma and gives 1.
double Leading_Number(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}

// The result is written only when the method returns true. Cells without a leading number compare
// as 0, so they tie with real zeros and sort above negative figures in descending order.
bool Grid_CompareRows(const ListBox &grid, int row1, int row2, int column, int &result)
{
    if (column < 1 || column > 99)
        return false;
    const double a = Leading_Number(grid.Cell(row1, column));
    const double b = Leading_Number(grid.Cell(row2, column));
    result = a < b ? -1 : a > b ? 1 : 0;
    return true;
}

void Header_Open(ListBoxHeader &strip)
{
    strip.FancyFill = false;
    strip.BackColor = Colour(0x1E4C76);
    strip.TextColor = Colour(0xFFFFFF);
    strip.TextBold = true;
    strip.BorderColor = Colour(0x555555);
    strip.DividerColor = Colour(0x000000);
    strip.update();
}

void Header_MouseDown(Grid which, int64_t x, bool contextual)
{
    ListBox &grid = Grid_Of(which);
    // The range is checked on the 64-bit value, before it is narrowed to int.
    const int64_t column = Header_Of(which).Header_Clicked(x);
    // Right of the last column (over the scroll bar): nothing to sort by.
    if (column < 0 || column >= grid.ColumnCount())
        return;
    const int c = int(column);
    int direction = 0;
    if (which == Grid::Standings) {
        // Team names start ascending and figures start with the highest; a contextual press
        // reverses either. The negation works only while the two sort constants are opposite
        // numbers.
        const int plain = c == 0 ? ListBox::SortAscending : ListBox::SortDescending;
        direction = contextual ? -plain : plain;
    } else {
        // Here the column's tag carries its sense, and a missing tag counts as 1. A plain press
        // therefore gives -1 for an untagged column and 1 for one tagged -1; a contextual press
        // gives the reverse.
        const QVariant tag = grid.ColumnTag(c);
        const int sense = tag.isValid() ? int(tag.toLongLong()) : 1;
        direction = contextual ? sense : -sense;
    }
    // Direction and column must both be set before Sort, which takes no arguments.
    grid.SetColumnSortDirection(c, direction);
    grid.SetSortedColumn(c);
    grid.Sort();
}

} // namespace Totals_Screen
