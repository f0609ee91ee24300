// The pick board's look: its opening (font, row height, selection colour),
// the background and text of every cell, and the pointer over the headings.
#include "mainwindow/picks/picks_screen.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_picks.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"

#include <cmath>

namespace Picks_Screen {

using Internal::Settings;

namespace {

// Paints the pick board one cell at a time and sets up its look when it opens. Apart from the
// first text paint, which only measures, both paint methods test for a drop target first and then
// go by row: heading, summary rows, the area past the last row, the round column, the picks. The
// order of these tests is the order of precedence, so a drop target covers the selection, and the
// selection covers stripes and highlights. Pick cells take their colours from the settings and
// from the tags stored in the board's cells.
constexpr Colour Header_Fill{0x1E4C76};
constexpr Colour Caption_Fill{0x8C8878};
constexpr Colour Summary_Fill{0xE0E0E0};
constexpr Colour Round_Line{0x505050};
constexpr Colour Even_Stripe{0xFFFFFF};
constexpr Colour Odd_Stripe{0xECECEC};
constexpr Colour Drop_Target{0xD00000};
constexpr Colour Below_Rounds{0x747474};
constexpr Colour Open_Pick_Text{0xBD0000};
constexpr Colour Black{0x000000};
constexpr Colour White{0xFFFFFF};

// Column 0 and the rows above 7 hold no picks, so dragging over them marks nothing.
bool Is_Drop_Target(const ListBoxPicks &board, int row, int column)
{
    return board.isDragging && row == board.MyMouseRow && column == board.MyMouseCol && column > 0 &&
           row >= First_Pick_Row;
}

bool Is_Selected(const ListBoxPicks &board, int row, int column)
{
    return row == board.MyRow && column == board.MyCol;
}

// Leaves ForeColor at the fill colour, so a caller that draws a line afterwards has to set its own
// colour first.
void Fill(ListBoxGraphics &g, Colour colour)
{
    g.ForeColor = colour;
    g.FillRect(0, 0, g.Width(), g.Height());
}

// The label, right-aligned to end at `end`, then the name from `nameAt`.
void Draw_Pick(ListBoxPicks &board, ListBoxGraphics &g, int row, int column, int end, int nameAt, int y)
{
    // The label lives in the cell to the left, so column must be at least 1; callers pass a name
    // column, such as 4 for team 2, whose label is in column 3.
    const QString label = board.Cell(row, column - 1);
    g.DrawString(label, end - g.StringWidth(label), y);
    g.DrawString(board.Cell(row, column), nameAt, y);
}

} // namespace

void Picks_Grid_Open(ListBoxPicks &board)
{
    const ProgramSettingsClass &s = Settings();
    board.SetTextFont(QStringLiteral("System"));
    // The setting holds an offset, not a size: a stored 5 asks for 12. The row height below works
    // the same way with 11.
    board.SetTextSize(Layout::Font_Points(double(s.PicksFontSize + 7)));
    board.SetDefaultRowHeight(int(s.PicksRowHeight + 11));
    board.resize(board.width(), Layout::Placed::Picks_Grid_Height);
    board.SetHasBorder(false);
    board.FocusColor = Colour(0x1B84E5);
    board.SetColumnAlignment(0, ListBox::AlignCenter);
    board.SetColumnAlignmentOffset(0, 1);
    // The selection starts on round 1 of the first team: row 7, name column 2.
    board.MyRow = First_Pick_Row;
    board.MyCol = 2;
}

bool Picks_Grid_CellBackgroundPaint(ListBoxPicks &board, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    if (Is_Drop_Target(board, row, column)) {
        Fill(g, Drop_Target);
    } else if (row == 0) {
        Fill(g, Header_Fill);
        g.ForeColor = Black;
        g.DrawLine(w - 1, 0, w - 1, h);
    } else if (row <= Need_Row) {
        Fill(g, column == 0 ? Caption_Fill : Summary_Fill);
    } else if (row >= board.ListCount()) {
        // Rows past the end of the list must be caught before the branches below, which read the
        // tags of the cell.
        Fill(g, Below_Rounds);
    } else if (column == 0) {
        Fill(g, Caption_Fill);
        g.ForeColor = Round_Line;
        g.DrawLine(0, h - 1, w, h - 1);
    } else if (Is_Selected(board, row, column)) {
        Fill(g, board.FocusColor);
    } else {
        Colour colour = row % 2 == 0 ? Even_Stripe : Odd_Stripe;
        const int64_t highlight = Settings().Picks_Pos_Highlight;
        // A highlight of -1 means none. Open picks, label columns and columns past the last one
        // keep their stripe.
        if (highlight >= 0 && column % 2 == 0 && column < board.ColumnCount() &&
            Internal::Player_Tag(board, row, column) >= 1) {
            // The key joins the chosen highlight and the pick's position index: highlight 2 with
            // position 2 looks up 22, highlight 0 with position 3 looks up 3. A key without an
            // entry leaves the stripe.
            const int64_t key = highlight * 10 + Internal::Pick_Tag(board, row, column, 1);
            if (Variables_Module::PicksGridColors.Has_Key(key))
                colour = Variables_Module::PicksGridColors.At(key);
        }
        Fill(g, colour);
    }
    return true;
}

bool Picks_Grid_CellTextPaint(ListBoxPicks &board, ListBoxGraphics &g, int row, int column, int x, int y)
{
    if (board.isInitializing) {
        // The width of a sample label is measured here because it takes the graphics' font; every
        // later paint adds it to x to find where labels end.
        board.intValueColWidth = int64_t(std::trunc(double(g.StringWidth(QStringLiteral("99.99")))));
        board.isInitializing = false;
        // This paint only measures; the cell shows its text on the repaint asked for here.
        board.InvalidateCell(row, column);
        return true;
    }
    const int labelEnd = x + int(board.intValueColWidth);
    if (Is_Drop_Target(board, row, column)) {
        g.Bold = false;
        g.ForeColor = White;
        Draw_Pick(board, g, row, column, labelEnd, labelEnd + 3, y);
        return true;
    }
    if (row == 0) {
        g.Bold = true;
        g.ForeColor = White;
        // False leaves the drawing of the text to the grid, which uses the weight and colour set
        // here; true means the cell has been dealt with.
        return false;
    }
    if (row <= Need_Row) {
        g.Bold = column == 0;
        g.ForeColor = Black;
        return false;
    }
    if (row >= board.ListCount())
        return false;
    if (column == 0) {
        g.Bold = true;
        g.ForeColor = Black;
        g.DrawString(board.Cell(row, 0), x, y);
        return true;
    }
    // A label column is zero wide: its text shows inside the name cell.
    if (column % 2 == 1)
        return true;
    g.Bold = false;
    if (Is_Selected(board, row, column))
        g.ForeColor = White;
    else
        g.ForeColor = Internal::Player_Tag(board, row, column) < 1 ? Open_Pick_Text : Black;
    // Choice 3 is "None", so no label width is kept free and the name starts one pixel from x.
    if (Settings().Picks_Option_Select == 3)
        Draw_Pick(board, g, row, column, x, x + 1, y);
    else
        Draw_Pick(board, g, row, column, labelEnd, labelEnd + 3, y);
    return true;
}

void Picks_Grid_MouseMove(ListBoxPicks &board, int /*x*/, int y)
{
    // BudgetLine is the height of seven rows, set in Setup_Picks_Screen, so the hand shows over
    // the heading and the six summary rows.
    board.SetMouseCursor(y < board.BudgetLine ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace Picks_Screen
