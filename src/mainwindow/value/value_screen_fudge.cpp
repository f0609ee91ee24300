// The position fudge factors on page 1: one whole percentage per base position.
#include "mainwindow/value/value_screen.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box_common.h"
#include "controls/list_box_plus.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "data/league_rows.h"
#include "engine/engine_support.h"
#include "engine/value_settings.h"

#include <algorithm>
#include <cmath>

namespace Value_Screen {

namespace {

using namespace Internal;

// Column 0 has zero width and column 1 holds the position titles, so this is the only column the
// user edits.
constexpr int Factor_Column = 2;

ListBoxPlus &Grid()
{
    return *Form().Ui().Value.Fudge_Grid;
}

// Setup_Fudge_Grid sets these properties again with a text size of 12 instead of 13, so its values
// hold once it has run.
void Fudge_Grid_Open(ListBoxPlus &grid)
{
    grid.ValidEditChars = Edit_Keys();
    grid.SetTextFont(QStringLiteral("Arial"));
    grid.SetTextSize(Points(13));
    grid.SetDefaultRowHeight(17);
    grid.resize(grid.width(), Layout::Placed::Fudge_Grid_Height);
}

void Fudge_Grid_CellAction(ListBoxPlus &grid, int row, int column)
{
    // Only the factor column is stored; an action in another column has nothing to save.
    if (column != Factor_Column)
        return;
    // Factors are whole percentages, so a fraction is cut off and not rounded: 87.6 counts as 87.
    const double typed = std::trunc(Sql_Text::Leading_Number(grid.Cell(row, Factor_Column)));
    // The clamp is done on the double, before the conversion, because converting a number too
    // large for int64_t would be undefined.
    const int64_t value =
        int64_t(std::clamp(typed, double(Value_Module::Fudge_Minimum), double(Value_Module::Fudge_Maximum)));
    // Writes the cell back only when the clamp moved the number, so the grid shows the factor that
    // is about to be saved.
    if (double(value) != typed)
        grid.SetCell(row, Factor_Column, QString::number(value));
    // The tag is the position number 1 to 5 that Fill_Fudge_Grid gave the row, one more than the
    // row index. That function must have run before a cell is edited: the number selects the
    // factor to save and also indexes Fudge_Factor below.
    const int64_t position = grid.RowTag(row).toLongLong();
    switch (Value_Module::Save_Fudge_Factor(position, value)) {
    case Outcome::Done:
        return;
    case Outcome::Not_Found:
        Messages::Error(QStringLiteral("Main_Form.Fudge_Grid.CellAction"));
        // No factor was found to change, so the cell gets back the text it held before the edit.
        grid.SetCell(row, Factor_Column, grid.OriginalValue);
        return;
    case Outcome::Failed:
    case Outcome::Declined: // the routine asks nothing; kept for the switch to be whole
        // The file and League_Info keep the old factor; so does the grid.
        Messages::DB_Error(QStringLiteral("Main_Form.Fudge_Grid.CellAction"));
        grid.SetCell(row, Factor_Column, QString::number(League().Fudge_Factor[size_t(position)]));
        return;
    }
}

void btnResetFudge_Action()
{
    Messages::Question question;
    question.Title = QStringLiteral("Reset Fudge Factors");
    question.Message = QStringLiteral("Reset Fudge Factors to 100%") + QStringLiteral("\n\n\n") +
                       QStringLiteral("Would you like to reset Reset Fudge Factors to the default 100% ?") +
                       QStringLiteral("\n\n") +
                       QStringLiteral("100% is the same as times 1.0 and does not adjust the initial ") +
                       QStringLiteral("\n") + QStringLiteral("raw player base values.");
    question.ActionCaption = QStringLiteral("Reset");
    question.CancelCaption = QStringLiteral("Cancel");
    question.IconCode = int64_t(Messages::Icon::Question);
    // Any answer other than the action button leaves the factors and the grid untouched.
    if (Messages::Current().Ask(question) != Messages::AnswerAction)
        return;
    if (Value_Module::Reset_Fudge_Factors() != Outcome::Done)
        Messages::DB_Error(QStringLiteral("Main_Form.btnResetFudge.Action"));
    // Runs after a failed reset as well, so the grid shows what the table really holds and not
    // what the reset was meant to leave.
    Fill_Fudge_Grid();
    Grid().setFocus();
}

} // namespace

// Builds the grid's columns, headings and five titled rows, but neither factors nor row tags.
// Those come from Fill_Fudge_Grid, which writes into rows 0 to 4 and so needs this to have run
// first.
void Setup_Fudge_Grid()
{
    try {
        ListBoxPlus &grid = Grid();
        grid.ValidEditChars = Edit_Keys();
        grid.SetTextFont(QStringLiteral("Arial"));
        grid.SetTextSize(Points(12));
        grid.SetDefaultRowHeight(17);
        grid.resize(grid.width(), Layout::Placed::Fudge_Grid_Height);
        grid.SetHasHeader(true);
        grid.AltColor = Colour(0xEEF2F6);
        grid.FocusColor = Colour(0x1B84E5);
        grid.InactiveColor = Colour(0x747474);
        grid.SetColumnCount(3);
        grid.SetColumnWidths(QStringLiteral("0, 60%, *"));
        grid.LeftVisibleColumn = Factor_Column;
        grid.RightVisibleColumn = Factor_Column;
        grid.xColumn = Factor_Column;
        // Clearing first makes the setup repeatable; a second run would otherwise leave ten rows.
        grid.DeleteAllRows();
        grid.Add_Rows(5);
        for (int i = 0; i < 5; ++i) {
            // Position titles start at index 1 of Draft_Header, so row 0 takes entry 1 and row 4
            // takes entry 5. Entry 0 has no row.
            grid.SetCell(i, 1, Global_Module::Draft_Header.at(size_t(i + 1)));
            grid.SetCellBorderRight(i, 1, ListBox::LineThinSolid);
        }
        const QString headings[] = {QStringLiteral("IDX"), QStringLiteral("Position"),
                                    QStringLiteral("Factor %")};
        // These arrays run in parallel with the headings, one entry for each of the three columns,
        // and must grow together with the column count.
        const int limits[] = {3, 15, 3};
        const int types[] = {0, 0, 1};
        const int alignments[] = {ListBox::AlignRight, ListBox::AlignLeft, ListBox::AlignRight};
        for (int c = 0; c < 3; ++c) {
            grid.SetHeading(c, headings[c]);
            // Sorting would break the rule that row i is position i + 1, on which Fill_Fudge_Grid
            // depends.
            grid.SetHeaderType(c, ListBox::HeaderNotSortable);
            grid.ColumnLimit[size_t(c)] = limits[c];
            grid.ColumnDataType[size_t(c)] = types[c];
            grid.SetColumnAlignment(c, alignments[c]);
        }
        grid.ColumnFormat[Factor_Column] = QStringLiteral("##0");
        grid.update();
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Fudge_Grid"));
    }
}

void Fill_Fudge_Grid()
{
    try {
        LeagueClass &league = League();
        // The table is read into a copy. A read that fails part of the way then leaves the
        // league's own factors whole, and elements the read does not set keep their present
        // values.
        std::array<int64_t, 6> factors = league.Fudge_Factor;
        try {
            Setup_Module::Read_Fudge_Factors(Engine_Support::DB(), factors);
        } catch (const League_Rows::Nil_Error &) {
            // The table could not be read: grid and League_Info keep what they held.
            return;
        }
        // The league takes the factors before the grid shows them, so that CellAction can restore
        // a cell from the league after a failed save.
        league.Fudge_Factor = factors;
        ListBoxPlus &grid = Grid();
        for (int i = 0; i < 5; ++i) {
            // Row 2, for example, carries tag 3 and shows factors[3]; element 0 of the array has
            // no row.
            grid.SetRowTag(i, QVariant::fromValue<qint64>(i + 1));
            grid.SetCell(i, Factor_Column, QString::number(factors[size_t(i + 1)]));
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Fudge_Grid"));
    }
}

namespace Internal {

// The mouse handler answers true for columns 0 and 1, which takes the press away from the grid,
// and false for the factor column, where the press goes on to select the cell.
Screen_Handlers Fudge_Handlers()
{
    using Layout::Event;
    return {
        On("Fudge_Grid_Open", "", [](Event &e) { Fudge_Grid_Open(*e.As<ListBoxPlus>()); }),
        On("Fudge_Grid_CellAction", "Main_Form.Fudge_Grid.CellAction",
           [](Event &e) { Fudge_Grid_CellAction(*e.As<ListBoxPlus>(), e.Row, e.Column); }),
        // A press on the hidden column or a position title selects nothing.
        Answer("Fudge_Grid_MouseDown", "",
               [](Event &e) { return e.As<ListBox>()->ColumnFromXY(e.X, e.Y) < Factor_Column; }),
        Paint("Fudge_Grid_CellTXPaint", "",
              [](Event &e) {
                  e.Cell_Graphics->Bold = false;
                  return false;
              }),
        On("btnResetFudge_Action", "Main_Form.btnResetFudge.Action", [](Event &) { btnResetFudge_Action(); }),
    };
}

} // namespace Internal

} // namespace Value_Screen
