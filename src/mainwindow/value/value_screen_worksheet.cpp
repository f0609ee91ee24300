// The standings-gain worksheet on page 4: up to 30 pairs typed in, the
// denominator, base and mean worked out from them. Nothing of it is stored.
#include "mainwindow/value/value_screen.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "controls/list_box_plus.h"
#include "data/league_class.h"
#include "engine/calculations.h"
#include "layout/layout_controls.h"

#include <vector>

namespace Value_Screen {

namespace {

using namespace Internal;

// This count is used only while the grid is shaped. Clearing and calculating go by ListCount(), so
// they follow any change made here.
constexpr int Worksheet_Rows = 30;

// The control is looked up through the form at each call and dereferenced unchecked, so the form
// and its controls must already exist.
ListBoxPlus &Grid()
{
    return *Form().Ui().Value.Regression_Grid;
}

const Value_Ui &Ui()
{
    return Form().Ui().Value;
}

// Runs from the grid's open handler. The old rows are deleted before the new ones are added, so a
// second opening does not pile another 30 on top.
void Regression_Grid_Open(ListBoxPlus &grid)
{
    try {
        grid.ValidEditChars = Edit_Keys();
        grid.SetTextFont(QStringLiteral("Arial"));
        grid.SetTextSize(Points(12));
        Place(grid, Layout::Placed::Regression_Grid);
        grid.SetBold(true);
        grid.AltColor = Colour(0xEEF2F6);
        grid.FocusColor = Colour(0x1B84E5);
        grid.SetHasHeader(true);
        grid.SetDefaultRowHeight(12 + 4);
        grid.SetGridLinesHorizontalStyle(ListBox::LineDefault);
        grid.SetGridLinesVerticalStyle(ListBox::LineDefault);
        grid.SetColumnCount(3);
        grid.LeftVisibleColumn = 1;
        grid.RightVisibleColumn = 2;
        grid.SetColumnWidths(QStringLiteral("24,*,*"));
        grid.DeleteAllRows();
        grid.Add_Rows(Worksheet_Rows);
        const QString headings[] = {QStringLiteral(" "), QStringLiteral("Top Stat"),
                                    QStringLiteral("Bottom Stat")};
        for (int c = 0; c < 3; ++c) {
            grid.SetHeading(c, headings[c]);
            grid.SetHeaderType(c, ListBox::HeaderNotSortable);
            grid.SetColumnAlignment(c, ListBox::AlignRight);
            grid.ColumnDataType[size_t(c)] = c == 0 ? 0 : 10;
            grid.ColumnLimit[size_t(c)] = c == 0 ? 0 : 6;
            grid.ColumnFormat[size_t(c)].clear();
        }
        for (int i = 0; i < Worksheet_Rows; ++i) {
            // Labels count from one while rows count from zero: row 0 shows 1 and row 29 shows 30.
            grid.SetCell(i, 0, QString::number(i + 1));
            grid.SetCellBorderLeft(i, 1, ListBox::LineThinSolid);
            grid.SetCellBorderLeft(i, 2, ListBox::LineThinSolid);
        }
        grid.SetListIndex(0);
        grid.xColumn = 1;
        grid.update();
    } catch (...) {
        // The worksheet stays as far as it was shaped.
    }
}

// Only columns 1 and 2 are emptied, so the row numbers in column 0 survive. The three results are
// blanked directly instead of through Calculate_SGP_Params, so they end up empty whatever that
// would give for blank rows.
void bntClearWorksheet_Action()
{
    ListBoxPlus &grid = Grid();
    for (int i = 0; i < grid.ListCount(); ++i) {
        grid.SetCell(i, 1, QString());
        grid.SetCell(i, 2, QString());
    }
    for (Layout::TextField *field : {Ui().txtDenom, Ui().txtBase, Ui().txtMean})
        field->clear();
    grid.setFocus();
}

} // namespace

// Hands over each row as typed, in grid order and with blank rows included; no text is checked or
// converted here. All three result fields are overwritten each time.
void Calculate_SGP_Params()
{
    ListBoxPlus &grid = Grid();
    std::vector<Calculations::Worksheet_Row> rows;
    for (int i = 0; i < grid.ListCount(); ++i)
        rows.push_back({grid.Cell(i, 1), grid.Cell(i, 2)});
    const Calculations::SGP_Params params = Calculations::Calculate_SGP_Params(rows, League().Active_Team);
    Ui().txtDenom->setText(params.Denom);
    Ui().txtBase->setText(params.Base);
    Ui().txtMean->setText(params.Mean);
}

namespace Internal {

Screen_Handlers Worksheet_Handlers()
{
    using Layout::Event;
    return {
        On("Regression_Grid_Open", "", [](Event &e) { Regression_Grid_Open(*e.As<ListBoxPlus>()); }),
        On("Regression_Grid_CellAction", "", [](Event &) { Calculate_SGP_Params(); }),
        On("Regression_Grid_KeyUp", "",
           [](Event &e) {
               // Of the keys, only Return and Delete recalculate. After other keystrokes the
               // results stay as they were until one of these or a cell action arrives.
               const int code = ListBox::Key_Code(e.Text);
               if (code == ListBox::KeyReturn || code == ListBox::KeyDelete)
                   Calculate_SGP_Params();
           }),
        // The row numbers are not a cell to work in.
        Answer("Regression_Grid_MouseDown", "",
               [](Event &e) { return e.As<ListBox>()->ColumnFromXY(e.X, e.Y) == 0; }),
        On("bntClearWorksheet_Action", "", [](Event &) { bntClearWorksheet_Action(); }),
    };
}

} // namespace Internal

} // namespace Value_Screen
