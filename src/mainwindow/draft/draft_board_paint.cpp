// The player board paints every cell itself (stripes, the selected row and
// its focused cell, the name in the colours and weight of its flags, the box
// of a drafted player, the flag picture) and orders its rows by number where
// a column holds numbers.
#include "mainwindow/draft/draft_screen.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box_common.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_graphics.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"

namespace Draft_Screen {

namespace {

constexpr Colour White{0xFFFFFF};
constexpr Colour Black{0x000000};
constexpr Colour Separator{0xAAAAAA};
constexpr Colour Drafted_Box{0x909090};

bool Is_Focused_Cell(const ListBoxDraftValue &board, int row, int column)
{
    return row == board.ListIndex() && column == board.xColumn;
}

// Roster statuses of players already on a roster: keeper, drafted, no cost,
// bench, bench paid, reserve.
bool Is_Rostered(int64_t status)
{
    return status == 1 || status == 2 || (status >= 4 && status <= 7);
}

double Leading_Number(const QVariant &value)
{
    return Sql_Text::Leading_Number(value.toString());
}

} // namespace

bool Draft_Value_Grid_CompareRows(const ListBoxDraftValue &board, int row1, int row2, int column, int &result)
{
    double a = 0;
    double b = 0;
    if (column == 2 || column == 3) {
        // Team index and lead position code, not the texts shown.
        a = Leading_Number(board.CellTag(row1, column));
        b = Leading_Number(board.CellTag(row2, column));
    } else if (column == 0 || column == 4 || (column >= 6 && column <= 26)) {
        a = Sql_Text::Leading_Number(board.Cell(row1, column));
        b = Sql_Text::Leading_Number(board.Cell(row2, column));
    } else {
        return false;
    }
    result = a < b ? -1 : (a > b ? 1 : 0);
    return true;
}

bool Draft_Value_Grid_CellBackgroundPaint(ListBoxDraftValue &board, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    if (column >= board.ColumnCount()) {
        g.ForeColor = board.InactiveColor;
        g.FillRect(0, 0, w, h);
        return true;
    }
    const bool exists = row < board.ListCount();
    g.ForeColor = !exists ? board.InactiveColor : (row % 2 == 1 ? board.AltColor : White);
    g.FillRect(0, 0, w, h);
    if (exists && row == board.ListIndex()) {
        g.ForeColor = board.RowHighlightColor;
        g.FillRect(0, 0, w, h);
        if (column == board.xColumn) {
            g.ForeColor = board.FocusColor;
            g.FillRect(0, 0, w, h);
        }
    }
    if (exists && column >= 1) {
        g.ForeColor = Separator;
        g.DrawLine(w - 1, 0, w - 1, h);
    }
    return true;
}

bool Draft_Value_Grid_CellTextPaint(ListBoxDraftValue &board, ListBoxGraphics &g, int row, int column, int x,
                                    int y)
{
    g.ForeColor = Is_Focused_Cell(board, row, column) ? White : Black;
    if (column != 1) {
        g.Bold = false;
        g.DrawString(board.Cell(row, column), x, y);
        return true;
    }

    QString name = board.Cell(row, 1);
    const QString gj = board.CellTag(row, 7).toString();
    if (!gj.isEmpty()) {
        if (gj.contains(QLatin1Char('I')))
            name = name.toUpper();
        g.Underline = gj.contains(QLatin1Char('J'));
        g.Bold = gj != QLatin1String("J");
        // G with H never comes from the flag editor; such a name keeps its colour.
        g.ForeColor = Global_Module::PlayerFlags_GJ.Value(gj, g.ForeColor);
    } else {
        g.Bold = false;
    }
    if (Global_Module::League_Info && Global_Module::League_Info->Draft_Show_Drafted &&
        Is_Rostered(board.CellTag(row, 1).toLongLong())) {
        g.ForeColor = Drafted_Box;
        g.FillRect(0, 1, g.StringWidth(name) + 2, 13);
        g.ForeColor = Black;
    }
    g.DrawString(name, x, y);

    const QString af = board.CellTag(row, 6).toString();
    if (!af.isEmpty()) {
        const QImage picture = Global_Module::PlayerFlags_AF.Value(af, QImage());
        if (!picture.isNull())
            g.DrawPicture(picture, 64, 0, 70, 11, 0, 0, int(Variables_Module::gFlagWidth),
                          int(Variables_Module::gFlagHeight));
    }
    return true;
}

} // namespace Draft_Screen
