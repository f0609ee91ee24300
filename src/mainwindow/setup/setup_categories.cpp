// The statistical categories page: the league's categories, the ones in use
// (1 to 16), the selected category's formula, and the editor of the eight
// custom categories.

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "data/league_load.h"
#include "dialogs/custom_category.h"
#include "engine/value_param_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <stdexcept>

namespace Setup_Screen {

namespace {

// These numbers follow the order of the cells that Fill_Category_Grid writes and of the headings
// in Setup_Category_Grid. The tick box and the direction are the two cells other handlers read
// back, the first by its check state and the second by its tag, so a column put in before them
// must shift both constants.
constexpr int Use_Column = 1;
constexpr int Direction_Column = 4;
// Rows 38 on hold the custom categories (CatIndex 39 to 46).
constexpr int First_Custom_Row = 38;

ListBoxPlus &Category_Grid()
{
    return *Form().Ui().Setup.Stat_Category_Grid;
}

// update() schedules a paint and draws nothing itself, so the formula is looked up when the event
// loop reaches the canvas, for the row that is selected by then. That is why a mouse press can ask
// for the repaint before the grid has moved its selection.
void Repaint_Formula()
{
    Form().Ui().Setup.EquationCategories->update();
}

// Editing is open to custom categories alone: row 37 (CatIndex 38) switches the button off, row 38
// (CatIndex 39) switches it on. With no selection the row is -1, which also switches it off.
void Enable_Edit_For(int row)
{
    Form().Ui().Setup.btnEditCategories->setEnabled(row >= First_Custom_Row);
}

// One record shared by the paint handler, which reports to it, and Fill_Category_Grid, which
// resets it once the rows have been read and shown again.
Handler_Guard::Paint_Failure &Formula_Paint_Failure()
{
    static Handler_Guard::Paint_Failure failure;
    return failure;
}

// The categories in use copied into BCAT; a league whose categories cannot be
// used (more than 16, a formula the check refuses) is told why and keeps the
// parameters it had. Nothing when refused.
std::optional<int64_t> Load_Categories_In_Use()
{
    // Just the two refusals are turned into a message and an empty result. Another exception
    // passes through to the caller, and Stat_Category_Grid_CellAction counts on that to put the
    // box back before the handler's guard sees it.
    try {
        return Setup_Module::Categories_to_League_Stats();
    } catch (const Setup_Module::Category_Limit_Error &e) {
        Messages::Show(Setup_Module::Category_Limit_Text(e.Counted));
    } catch (const Setup_Module::Category_Formula_Error &e) {
        Messages::Show(e.Text);
    }
    return std::nullopt;
}

// The grid has already changed the box when this runs, so CellCheck gives the new state. The row
// number stands for the key: row 0 is CatIndex 1, which holds because the rows are filled in
// CatIndex order. Other columns have nothing to store and count as success.
bool Edit_Category_Grid(ListBoxPlus &grid, int row, int column)
{
    if (column != Use_Column)
        return true;
    return Store_Row_Value(QStringLiteral("Main_Form.Stat_Category_Grid.CellAction"),
                           QStringLiteral("Stat_Categories"), row + 1, QStringLiteral("Use"),
                           qint64(grid.CellCheck(row, column) ? 1 : 0), QStringLiteral("CatIndex"));
}

// A changed "Use" box is stored and the categories in use reloaded as one
// unit: a box the file or the category parameters refuse goes back, and the
// file keeps what it had.
void Stat_Category_Grid_CellAction(int row, int column)
{
    ListBoxPlus &grid = Category_Grid();
    if (row < 0 || row >= grid.ListCount())
        return;
    // Declared outside the transaction so that the count survives it. When kept is true the lambda
    // has seen a value here, which makes the dereference further down valid.
    std::optional<int64_t> counted;
    bool kept = false;
    try {
        Db::Database &db = DB();
        kept = Db::In_Transaction(db, [&] {
            if (!Edit_Category_Grid(grid, row, column))
                return false;
            counted = Load_Categories_In_Use();
            return counted.has_value();
        });
    } catch (...) {
        // The box already shows the refused state, so inverting what it shows restores the stored
        // one. The same step follows a refusal without an exception.
        if (column == Use_Column)
            grid.SetCellCheck(row, column, !grid.CellCheck(row, column));
        throw;
    }
    if (!kept) {
        if (column == Use_Column)
            grid.SetCellCheck(row, column, !grid.CellCheck(row, column));
        return;
    }
    // Set after the transaction has succeeded, because Stat_Category_Grid_MouseDown tests its
    // limits against this count; a refused change must not move it.
    League().Number_Active_Stat_Categories = *counted;
    if (column != Use_Column)
        return;
    // These grids belong to other screens and are set up again because the set of categories in
    // use has changed. A cell action in another column returns before this.
    Main_Form_Screens &screens = Screens();
    screens.Setup_League_Stats_Grid();
    screens.Setup_League_Standings_Grid();
    screens.Setup_League_Money_Grid();
    screens.Setup_Target_Grid();
}

// Answers true to refuse the press and false to let the grid act on it. The limits have to be
// tested here, before the box changes: with 16 in use an unticked box is refused while a ticked
// one may still be cleared, and with 1 in use that last ticked box is refused. A refused press
// leaves the Edit button as it was.
bool Stat_Category_Grid_MouseDown(int x, int y)
{
    ListBoxPlus &grid = Category_Grid();
    const int row = grid.RowFromXY(x, y);
    const int column = grid.ColumnFromXY(x, y);
    Repaint_Formula();
    if (column == 0 || column >= 6)
        return true;
    if (column == Use_Column && row >= 0) {
        const int64_t inUse = League().Number_Active_Stat_Categories;
        const bool ticked = grid.CellCheck(row, column);
        // At least one category and at most sixteen stay in use.
        if ((ticked && inUse <= 1) || (!ticked && inUse >= 16))
            return true;
    }
    Enable_Edit_For(row);
    return false;
}

// The frame and the fraction line are drawn before the first return, so an empty selection, a
// failed query or an unknown CatIndex still leaves a complete, blank formula box.
void EquationCategories_Paint(QWidget &canvas, QPainter &g)
{
    const int w = canvas.width();
    const int h = canvas.height();
    g.fillRect(0, 0, w, h, QColor(0xF6, 0xF6, 0xF6));
    g.setPen(QColor(0x80, 0x80, 0x80));
    // One less than the canvas each way, because QPainter's drawRect with a thin pen reaches one
    // pixel past the width and height it is given; the full size would lose the right and bottom
    // edges.
    g.drawRect(0, 0, w - 1, h - 1);
    g.setPen(QColor(0x22, 0x22, 0x22));
    g.drawLine(0, h / 2, w, h / 2);
    QFont font = g.font();
    font.setBold(true);
    g.setFont(font);
    const int row = Category_Grid().ListIndex();
    if (row < 0)
        return;
    Db::Database &db = DB();
    const Db::RecordSet formula = db.Query(
        QStringLiteral("SELECT Numer, Denom FROM Stat_Categories WHERE CatIndex = ?"), {qint64(row + 1)});
    if (db.Error() || formula.IsEmpty())
        return;
    // Measured with the same bold font the painter uses, or the centring would be off. On a canvas
    // 200 wide a text of 60 starts at (200 - 60) * 0.5 = 70; a text wider than the canvas starts
    // left of it and is cut at both ends.
    const QFontMetrics metrics(font);
    auto centred = [&](const QString &text, int baseline) {
        g.drawText(int((w - metrics.horizontalAdvance(text)) * 0.5), baseline, text);
    };
    centred(formula.Text(QStringLiteral("Numer")), 15);
    centred(formula.Text(QStringLiteral("Denom")), 35);
}

// The row is remembered before the dialog because the refill selects row 0; it is selected again
// afterwards if the grid still holds it. The categories in use are reloaded last, since an edited
// formula may be one of theirs, and a refusal there leaves the active count unchanged.
void btnEditCategories_Action()
{
    ListBoxPlus &grid = Category_Grid();
    const int row = grid.ListIndex();
    if (row < First_Custom_Row)
        return;
    Custom_Category::Show_Modal();
    Fill_Category_Grid(0);
    if (row < grid.ListCount())
        grid.SetListIndex(row);
    grid.SetScrollPosition(35);
    Repaint_Formula();
    if (const std::optional<int64_t> counted = Load_Categories_In_Use())
        League().Number_Active_Stat_Categories = *counted;
}

} // namespace

void Setup_Category_Grid(int64_t which)
{
    Q_UNUSED(which); // the window's opening passes 0
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Category_Grid"), [] {
        // One entry per column. The headings, the widths, this list and the loop bound of 7
        // describe the same columns and have to change together.
        static const int Alignments[] = {ListBox::AlignCenter, ListBox::AlignCenter, ListBox::AlignCenter,
                                         ListBox::AlignLeft,   ListBox::AlignCenter, ListBox::AlignRight,
                                         ListBox::AlignCenter};
        ListBoxPlus &grid = Category_Grid();
        Set_Grid_Look(grid, {.Font = QStringLiteral("Arial"),
                             .Size = 12,
                             .Row_Height = 12 + 5,
                             .Headings = {QStringLiteral(" "), QStringLiteral("Use"), QStringLiteral("Title"),
                                          QStringLiteral("Type"), QStringLiteral("Direction"),
                                          QStringLiteral("Format"), QStringLiteral("Description")},
                             .Left = 1,
                             .Right = 6,
                             .Widths = QStringLiteral("30, 40, 70, 100, 80, 60, *"),
                             .Grid_Lines = ListBox::LineNone,
                             .Inactive = Colour(0x888888)});
        grid.resize(grid.width(), Layout::Placed::Stat_Category_Grid_Height);
        for (int c = 0; c < 7; ++c) {
            grid.SetColumnAlignment(c, Alignments[c]);
            grid.ColumnDataType.at(size_t(c)) = c == Use_Column ? 9 : 0;
        }
        grid.SetColumnType(Use_Column, ListBox::TypeCheckBox);
    });
}

// Rebuilds the rows from the table and then selects the given row; a number outside the grid
// selects nothing. It expects the columns that Setup_Category_Grid lays out.
void Fill_Category_Grid(int64_t row)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Category_Grid"), [row] {
        ListBoxPlus &grid = Category_Grid();
        Db::Database &db = DB();
        Db::RecordSet rows = db.Query(QStringLiteral("SELECT Use, Name, Type, Direction, Format, Description "
                                                     "FROM Stat_Categories ORDER BY CatIndex ASC"));
        if (db.Error())
            throw std::runtime_error("the categories cannot be read");
        // The old rows go after the query has succeeded, so a failed read leaves the grid as it
        // was.
        grid.DeleteAllRows();
        grid.Add_Rows(rows.RowCount());
        int r = 0;
        for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext(), ++r) {
            const int64_t direction = rows.Int(QStringLiteral("Direction"));
            grid.SetCell(r, 0, QString::number(r + 1));
            grid.SetCellCheck(r, Use_Column, rows.Int(QStringLiteral("Use")) != 0);
            grid.SetCell(r, 2, rows.Text(QStringLiteral("Name")).toUpper());
            grid.SetCell(r, 3,
                         rows.Int(QStringLiteral("Type")) == 1 ? QStringLiteral("+  Counted")
                                                               : QStringLiteral("/   Ratio"));
            grid.SetCell(r, Direction_Column,
                         direction == 1 ? QStringLiteral("Normal") : QStringLiteral("Inverse"));
            // The tag carries the stored number beside the translated word, so the text painter
            // can test for -1 without comparing display text.
            grid.SetCellTag(r, Direction_Column, QVariant::fromValue<qint64>(direction));
            grid.SetCell(r, 5, rows.Text(QStringLiteral("Format")));
            grid.SetCell(r, 6, rows.Text(QStringLiteral("Description")));
            for (int c = 0; c <= 5; ++c)
                grid.SetCellBorderRight(r, c, ListBox::LineThinSolid);
        }
        if (row >= 0 && row < grid.ListCount())
            grid.SetListIndex(int(row));
        Formula_Paint_Failure().Reset();
    });
}

void Add_Category_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("Stat_Category_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           e.As<ListBoxPlus>()->ValidEditChars = Edit_Keys();
                       }));
    table.emplace_back(QStringLiteral("Stat_Category_Grid_MouseDown"),
                       Guarded(QStringLiteral("Main_Form.Stat_Category_Grid.MouseDown"),
                               [](Event &e) { return Stat_Category_Grid_MouseDown(e.X, e.Y); }));
    table.emplace_back(QStringLiteral("Stat_Category_Grid_CellAction"),
                       Guarded_Void(QStringLiteral("Main_Form.Stat_Category_Grid.CellAction"),
                                    [](Event &e) { Stat_Category_Grid_CellAction(e.Row, e.Column); }));
    // Keys can move the selection without a mouse press, so the button and the formula are brought
    // up to date here as well.
    table.emplace_back(QStringLiteral("Stat_Category_Grid_KeyUp"), Guarded_Void(QString(), [](Event &) {
                           Enable_Edit_For(Category_Grid().ListIndex());
                           Repaint_Formula();
                       }));
    // An inverse category's direction shows dark red.
    table.emplace_back(QStringLiteral("Stat_Category_Grid_CellTXPaint"), [](Event &e) {
        // The row is checked before its tag is read, as a paint call may come for a row the grid
        // does not hold. Answering false leaves the drawing of the text to the grid, in the colour
        // set here.
        if (e.Column == Direction_Column && e.Row >= 0 && e.Row < Category_Grid().ListCount() &&
            Category_Grid().CellTag(e.Row, e.Column).toLongLong() == -1)
            e.Cell_Graphics->ForeColor = Colour(0xB00000);
        return false;
    });
    table.emplace_back(QStringLiteral("EquationCategories_Open"), [](Event &) { return false; });
    // Exceptions are caught here and handed to the shared paint record, not to the guard that
    // wraps the other handlers, because a paint can recur many times for the same cause.
    table.emplace_back(QStringLiteral("EquationCategories_Paint"), [](Event &e) {
        try {
            EquationCategories_Paint(*e.Control, *e.Graphics);
        } catch (...) {
            Formula_Paint_Failure().Report();
        }
        return false;
    });
    table.emplace_back(QStringLiteral("btnEditCategories_Open"), [](Event &) { return false; });
    table.emplace_back(QStringLiteral("btnEditCategories_Action"),
                       Guarded_Void(QString(), [](Event &) { btnEditCategories_Action(); }));
}

} // namespace Setup_Screen
