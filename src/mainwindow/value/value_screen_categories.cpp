// The category valuation parameters on page 2: one row per category in use,
// five parameters each, every edit stored in the league file and in BCAT.
#include "mainwindow/value/value_screen.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/value/value_screen_internal.h"

#include "app/message_service.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_plus.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "engine/engine_support.h"
#include "engine/value_settings.h"

#include <stdexcept>

namespace Value_Screen {

namespace {

using namespace Internal;
using Value_Module::Category_Parameter;

// Shows the parameters of the categories in use and saves each one as it is edited.
// Fill_Category_Value_Grid loads the rows and leaves in their tags what the other routines need:
// the category in the row tag, a 1 in column 0 for an editable row and the direction in column 2.
// Stat_Param_Grid_CellAction finds the category and the parameter from those tags and the column,
// converts the entry, saves it and puts the old text back if saving fails. Category_Handlers ties
// these routines to the grid's events.
ListBoxPlus &Grid()
{
    return *Form().Ui().Value.Stat_Param_Grid;
}

// The shooting percentages: stored as fractions, shown and typed as percentages.
bool Is_Percentage(int64_t catIndex)
{
    // Filling multiplies by 100 and editing by 0.01, both on this test, so a category added here
    // changes both ways at once.
    return catIndex == 10 || catIndex == 13 || catIndex == 16;
}

// Columns 2 to 6: the parameter, its heading as set up, its edit limit and its format after an edit.
struct Parameter_Column {
    Category_Parameter Which;
    const char *Heading;
    int Limit;
    const char *Format;
};
// The order is the column order: entry 0 is column 2 and entry 4 is column 6.
// Fill_Category_Value_Grid writes its cells in the same order by fixed numbers, so moving an entry
// means moving its cell there too.
const Parameter_Column Parameter_Columns[] = {
    {Category_Parameter::Scoring, "Scoring", 5, "0.00"},
    {Category_Parameter::SGP_Denom, "SGP Denom", 6, "0.0######"},
    {Category_Parameter::SGP_Total, "Base", 6, "0"},
    {Category_Parameter::SGP_Mean, "Mean", 6, "0.0######"},
    {Category_Parameter::Weight, "PVM Weight", 5, "0.00"},
};
constexpr int First_Parameter = 2;

void Setup_Param_Grid(ListBoxPlus &grid)
{
    try {
        grid.SetColumnCount(7);
        grid.SetBold(true);
        for (int c = First_Parameter; c <= 6; ++c) {
            const Parameter_Column &p = Parameter_Columns[c - First_Parameter];
            // Fill_Category_Value_Grid sets the headings again, and there the last one is the
            // shorter "PVM".
            grid.SetHeading(c, QString::fromLatin1(p.Heading));
            grid.ColumnLimit[size_t(c)] = p.Limit;
            grid.ColumnDataType[size_t(c)] = 3;
            grid.ColumnFormat[size_t(c)] = QString::fromLatin1(p.Format);
            grid.SetColumnAlignment(c, ListBox::AlignRight);
        }
    } catch (...) {
        // The column settings not yet made stay unset.
    }
}

void Stat_Param_Grid_Open(ListBoxPlus &grid)
{
    grid.ValidEditChars = Edit_Keys();
    grid.SetTextFont(QStringLiteral("Arial"));
    grid.SetTextSize(Points(12));
    grid.SetDefaultRowHeight(16);
    grid.SetUseFocusRing(false);
    grid.SetTabStop(false);
    if (grid.ListCount() > 0)
        grid.SetListIndex(0);
    // The cursor starts in the first parameter column and the visible range is 2 to 6, so "#" and
    // "Stat" stay outside it.
    grid.xColumn = 2;
    grid.LeftVisibleColumn = 2;
    grid.RightVisibleColumn = 6;
    grid.FocusColor = Colour(0x1B84E5);
    grid.AltColor = Colour(0xEEF2F6);
    grid.InactiveColor = Colour(0x747474);
    Setup_Param_Grid(grid);
}

void Stat_Param_Grid_CellAction(ListBoxPlus &grid, int row, int column)
{
    // Only rows tagged by the fill and the five parameter columns go on; the column test also
    // keeps the index into Parameter_Columns within 0 to 4.
    if (grid.CellTag(row, 0).toLongLong() != 1 || column < First_Parameter || column > 6)
        return;
    const int64_t catIndex = grid.RowTag(row).toLongLong();
    const Parameter_Column &p = Parameter_Columns[column - First_Parameter];
    // Single precision, as the table's figure and BCAT's are to be the same number.
    float v = float(Sql_Text::Leading_Number(grid.EditedText()));
    const bool weight = p.Which == Category_Parameter::Scoring || p.Which == Category_Parameter::Weight;
    // A scoring or weight figure of zero or less is replaced by 0.01, so an entry of 0 or -2 is
    // saved as 0.01.
    if (weight && v < 0.0000001f)
        v = 0.01f;
    // A mean typed as 45.6 is saved as 0.456, the fraction the fill expects to read back.
    if (p.Which == Category_Parameter::SGP_Mean && Is_Percentage(catIndex))
        v = float(double(v) * 0.01);
    switch (Value_Module::Save_Category_Parameter(catIndex, p.Which, double(v))) {
    case Outcome::Done:
        // These two may differ from what was typed, so the cell is rewritten with the saved
        // figure: 0 turns into 0.01. The other parameters keep the text as entered.
        if (weight)
            grid.SetCell(row, column,
                         List_Box_Common::Format_Number(double(v), QString::fromLatin1(p.Format)));
        return;
    case Outcome::Not_Found:
        // Nothing was saved, so the cell returns to its earlier text and the grid still agrees
        // with the league file.
        grid.SetCell(row, column, grid.OriginalValue);
        Messages::Error(QStringLiteral("Main_Form.Stat_Param_Grid.CellAction"));
        return;
    case Outcome::Failed:
    case Outcome::Declined: // the routine asks nothing; kept for the switch to be whole
        grid.SetCell(row, column, grid.OriginalValue);
        Messages::DB_Error(QStringLiteral("Main_Form.Stat_Param_Grid.CellAction"));
        return;
    }
}

void Stat_Param_Grid_CellTXPaint(ListBoxPlus &grid, ListBoxGraphics &g, int row, int column)
{
    const int64_t method = League().Valuation_Method;
    // The row range is tested before the tag is read, since the condition stops at the first part
    // that holds.
    if (column != 2 || (method != 5 && method != 7) || row < 0 || row >= grid.ListCount() ||
        grid.CellTag(row, 2).toLongLong() != -1)
        return;
    // A category in which less is better scores negative points: a minus mark before its figure.
    g.ForeColor = Colour(0xB00000);
    g.DrawRect(1, 6, 6, 2);
}

} // namespace

void Fill_Category_Value_Grid()
{
    try {
        Db::Database &db = Engine_Support::DB();
        // No order is asked for, so the rows stand as the database returns them.
        Db::RecordSet rows = db.Query(
            QStringLiteral("SELECT CatIndex, Use, Name, Type, Direction, Scoring, Weight, SGP_Denom, "
                           "SGP_Total, SGP_Mean FROM Stat_Categories WHERE Use = 1"));
        // Thrown before the grid is cleared, so after a failed read the old rows remain under the
        // message.
        if (db.Error())
            throw std::runtime_error("the categories could not be read");
        const int n = rows.RowCount();
        ListBoxPlus &grid = Grid();
        grid.DeleteAllRows();
        grid.Add_Rows(n);
        const QString headings[] = {QStringLiteral("#"),       QStringLiteral("Stat"),
                                    QStringLiteral("Scoring"), QStringLiteral("SGP Denom"),
                                    QStringLiteral("Base"),    QStringLiteral("Mean"),
                                    QStringLiteral("PVM")};
        for (int c = 0; c < 7; ++c) {
            grid.SetHeading(c, headings[c]);
            grid.SetColumnAlignment(c, c < First_Parameter ? ListBox::AlignCenter : ListBox::AlignRight);
        }
        grid.SetColumnWidths(QStringLiteral("35,55,60,86,56,56,*"));
        auto number = [](double v, const char *format) {
            return List_Box_Common::Format_Number(v, QString::fromLatin1(format));
        };
        rows.MoveFirst();
        for (int i = 0; i < n; ++i, rows.MoveNext()) {
            const int64_t catIndex = rows.Int(QStringLiteral("CatIndex"));
            const double mean = rows.Double(QStringLiteral("SGP_Mean"));
            // The "#" column is only a running number, so the category itself has to travel in the
            // tag: the first row may well be category 10.
            grid.SetRowTag(i, QVariant::fromValue<qint64>(catIndex));
            grid.SetCell(i, 0, QString::number(i + 1));
            grid.SetCellTag(i, 0, QVariant::fromValue<qint64>(1));
            grid.SetCell(i, 1, rows.Text(QStringLiteral("Name")).toUpper());
            grid.SetCell(i, 2, number(rows.Double(QStringLiteral("Scoring")), "0.00"));
            grid.SetCellTag(i, 2, QVariant::fromValue<qint64>(rows.Int(QStringLiteral("Direction"))));
            grid.SetCell(i, 3, number(rows.Double(QStringLiteral("SGP_Denom")), "0.0####"));
            grid.SetCell(i, 4, number(rows.Double(QStringLiteral("SGP_Total")), "0"));
            // A stored mean of 0.456 shows as 45.6. The format keeps at most five decimals, so a
            // longer figure is shown rounded while the stored one is untouched.
            grid.SetCell(i, 5, number(Is_Percentage(catIndex) ? mean * 100 : mean, "0.0####"));
            grid.SetCell(i, 6, number(rows.Double(QStringLiteral("Weight")), "0.00"));
        }
        // Without categories there is no last row to rule, and n - 1 would be -1.
        if (n > 0)
            for (int c = 0; c < 7; ++c)
                grid.SetCellBorderBottom(n - 1, c, ListBox::LineThinSolid);
        for (int i = 0; i < n; ++i) {
            grid.SetCellBorderRight(i, 0, ListBox::LineThinSolid);
            for (int c : {1, 2, 5})
                grid.SetCellBorderRight(i, c, ListBox::LineThickSolid);
        }
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Fill_Category_Value_Grid"));
    }
}

namespace Internal {

// Each entry unpacks the event into the grid, row and column its routine needs, so the routines
// above know nothing of events.
Screen_Handlers Category_Handlers()
{
    using Layout::Event;
    return {
        On("Stat_Param_Grid_Open", "", [](Event &e) { Stat_Param_Grid_Open(*e.As<ListBoxPlus>()); }),
        On("Stat_Param_Grid_CellAction", "Main_Form.Stat_Param_Grid.CellAction",
           [](Event &e) { Stat_Param_Grid_CellAction(*e.As<ListBoxPlus>(), e.Row, e.Column); }),
        // "#" and "Stat" are not edited: a press there changes neither row nor cell.
        Answer("Stat_Param_Grid_MouseDown", "",
               [](Event &e) { return e.As<ListBox>()->ColumnFromXY(e.X, e.Y) < First_Parameter; }),
        // The headings are redrawn while the pointer is over them.
        On("Stat_Param_Grid_MouseMove", "",
           [](Event &e) {
               if (e.Y < 24)
                   e.Control->update();
           }),
        Paint("Stat_Param_Grid_CellTXPaint", "",
              [](Event &e) {
                  Stat_Param_Grid_CellTXPaint(*e.As<ListBoxPlus>(), *e.Cell_Graphics, e.Row, e.Column);
                  // The routine adds only the minus mark, so the answer is false whether or not it
                  // drew one.
                  return false;
              }),
    };
}

} // namespace Internal

} // namespace Value_Screen
