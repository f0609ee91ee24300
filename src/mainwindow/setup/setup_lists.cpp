// The lists page: the league's twelve contracts with their notes, the ten
// player flag names of the player database and the league's three roster flag
// names, each copied at once into the captions that show it.

#include "controls/list_box_plus.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include <stdexcept>

namespace Setup_Screen {

namespace {

constexpr int Name_Column = 2;

// How a list grid looks and edits: its size, its columns and what its cells take.
struct List_Grid {
    const char *Name;
    ListBoxPlus *Setup_Ui::*Grid;
    int Height;
    int Rows;
    const char *Widths;
    const char *Headings[3];
    int64_t LeftColumn;
    QString Extra_Keys;
    Colour Focus;
};

const List_Grid Contract_Look{"Contract_Grid", &Setup_Ui::Contract_Grid,   222, 12,
                              "0, 30%, *",     {" ", "Contract", "Notes"}, 1,   QString(),
                              Colour(0x1B84E5)};
const List_Grid Flags_Look{"Flags_Grid",    &Setup_Ui::Flags_Grid,      188, 10,
                           "0, 20%, *",     {" ", "#", "Player Flags"}, 2,   QStringLiteral("!#$()*+/?"),
                           Colour(0xB0B0B0)};
const List_Grid Roster_Flags_Look{
    "Roster_Flags_Grid", &Setup_Ui::Roster_Flags_Grid, 69, 3,
    "0, 20%, *",         {" ", "#", "Roster Flags"},   2,  QStringLiteral("!#$()*+/?"),
    Colour(0xB0B0B0)};

ListBoxPlus &Grid(const List_Grid &look)
{
    return *(Form().Ui().Setup.*look.Grid);
}

// The grid's keys, font and colours (its Open), then its columns and rows.
void Set_Up(ListBoxPlus &grid, const List_Grid &look)
{
    grid.ValidEditChars = Edit_Keys() + look.Extra_Keys;
    grid.Suppress_Page_Dn = true;
    Set_Grid_Look(grid,
                  {.Font = QStringLiteral("Arial"),
                   .Size = 13,
                   .Row_Height = 13 + 4,
                   .Headings = {QString::fromLatin1(look.Headings[0]), QString::fromLatin1(look.Headings[1]),
                                QString::fromLatin1(look.Headings[2])},
                   .Left = look.LeftColumn,
                   .Right = 2,
                   .Widths = QString::fromLatin1(look.Widths),
                   .Focus = look.Focus,
                   .Bold = true});
    Fit_Rows(grid, look.Height, look.Rows);
    grid.DeleteAllRows();
    grid.Add_Rows(look.Rows);
    grid.Refresh();
}

// The flag grids: a number column that takes no key and a name of 12 characters.
void Set_Up_Flags(ListBoxPlus &grid, const List_Grid &look)
{
    Set_Up(grid, look);
    grid.ColumnDataType.at(1) = 0;
    grid.ColumnLimit.at(1) = 0;
    grid.SetColumnAlignment(1, ListBox::AlignCenter);
    grid.ColumnDataType.at(Name_Column) = 7;
    grid.ColumnLimit.at(Name_Column) = 12;
    grid.SetColumnAlignment(Name_Column, ListBox::AlignLeft);
}

void Contract_Grid_CellAction(int row, int column)
{
    ListBoxPlus &grid = Grid(Contract_Look);
    if (row >= 0 && row < grid.ListCount() && (column == 1 || column == 2)) {
        const QString text = grid.Cell(row, column).trimmed();
        grid.SetCell(row, column, text);
        const QString field = column == 1 ? QStringLiteral("Contract") : QStringLiteral("Notes");
        if (Store_Row_Value(QStringLiteral("Main_Form.Contract_Grid.CellAction"), QStringLiteral("Contracts"),
                            row + 1, field, text)) {
            if (column == 1)
                League().Contracts.at(size_t(row + 1)) = text;
        } else {
            grid.SetCell(row, column, grid.OriginalValue);
        }
    }
    Measure_Roster_Amounts();
}

// A flag name edited: stored (bound), then copied to the captions that show it.
// False when the file refused it; the cell shows its former name again.
bool Store_Flag_Name(const List_Grid &look, const QString &table, int row, int column)
{
    ListBoxPlus &grid = Grid(look);
    if (column != Name_Column || row < 0 || row >= grid.ListCount())
        return false;
    const QString name = grid.Cell(row, column).trimmed();
    grid.SetCell(row, column, name);
    if (!Store_Row_Value(QStringLiteral("Main_Form.") + QString::fromLatin1(look.Name) +
                             QStringLiteral(".CellAction"),
                         table, row + 1, QStringLiteral("List"), name)) {
        grid.SetCell(row, column, grid.OriginalValue);
        return false;
    }
    return true;
}

void Set_Cell_If_There(ListBox &grid, int row, int column, const QString &text)
{
    if (row < grid.ListCount() && column < grid.ColumnCount())
        grid.SetCell(row, column, text);
}

void Flags_Grid_CellAction(int row, int column)
{
    if (!Store_Flag_Name(Flags_Look, QStringLiteral("System_Flag_Names"), row, column))
        return;
    const QString name = Grid(Flags_Look).Cell(row, column);
    Form().Ui().Editor.User_Flag[row + 1].setText(name);
    // Flags A to E head the mode bar's first row, F to J its second, columns 4 to 8.
    Set_Cell_If_There(*Form().Ui().Draft.Draft_Filter_Grid, row < 5 ? 0 : 1, row < 5 ? row + 4 : row - 1,
                      name);
}

void Roster_Flags_Grid_CellAction(int row, int column)
{
    if (!Store_Flag_Name(Roster_Flags_Look, QStringLiteral("Roster_Flags"), row, column))
        return;
    Set_Cell_If_There(*Form().Ui().Rosters.LRG_Options, 0, row + 23,
                      Grid(Roster_Flags_Look).Cell(row, column));
}

void Set_Focus_Colour(const List_Grid &look, Colour colour)
{
    ListBoxPlus &grid = Grid(look);
    grid.FocusColor = colour;
    grid.Refresh();
}

void Add_Grid_Handlers(Screen_Handlers &table, const List_Grid &look, int firstColumn,
                       std::function<void(int, int)> cellAction)
{
    using Layout::Event;
    const QString name = QString::fromLatin1(look.Name);
    table.emplace_back(name + QStringLiteral("_CellAction"),
                       Guarded_Void(QStringLiteral("Main_Form.") + name + QStringLiteral(".CellAction"),
                                    [cellAction](Event &e) { cellAction(e.Row, e.Column); }));
    // A press left of the first column that edits selects nothing.
    table.emplace_back(name + QStringLiteral("_MouseDown"),
                       Guarded(QString(), [&look, firstColumn](Event &e) {
                           return Grid(look).ColumnFromXY(e.X, e.Y) < firstColumn;
                       }));
    // The current cell shows blue while the grid has the focus, grey otherwise.
    table.emplace_back(name + QStringLiteral("_GotFocus"), Guarded_Void(QString(), [&look](Event &) {
                           Set_Focus_Colour(look, Colour(0x1B84E5));
                       }));
    table.emplace_back(name + QStringLiteral("_LostFocus"), Guarded_Void(QString(), [&look](Event &) {
                           Set_Focus_Colour(look, Colour(0xB0B0B0));
                       }));
}

// Fills the names of a flag grid from its table, numbering the rows with
// their hotkeys; false when the table cannot be read.
bool Fill_Flag_Names(const List_Grid &look, const QString &table, int rows, bool hotkeys)
{
    ListBoxPlus &grid = Grid(look);
    Db::Database &db = DB();
    Db::RecordSet names =
        db.Query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY MyIndex ASC"));
    if (db.Error())
        return false;
    names.MoveFirst();
    const int count = rows < 0 ? names.RowCount() : rows;
    for (int i = 0; i < count; ++i, names.MoveNext()) {
        if (names.AtEnd())
            throw std::runtime_error("fewer flag names stored than the grid shows");
        // The tenth player flag's hotkey is 0.
        grid.SetCell(i, 1, hotkeys && i == 9 ? QStringLiteral("0") : QString::number(i + 1));
        grid.SetCell(i, Name_Column, names.Text(QStringLiteral("List")));
        grid.SetCellBorderRight(i, 1, ListBox::LineThinSolid);
    }
    return true;
}

} // namespace

void Setup_Contract_Grid()
{
    ListBoxPlus &grid = Grid(Contract_Look);
    Set_Up(grid, Contract_Look);
    grid.ColumnDataType.at(1) = 7;
    grid.ColumnLimit.at(1) = 3;
    grid.SetColumnAlignment(1, ListBox::AlignCenter);
    grid.ColumnDataType.at(2) = 7;
    grid.ColumnLimit.at(2) = 20;
    grid.SetColumnAlignment(2, ListBox::AlignLeft);
}

void Fill_Contract_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Contract_Grid"), [] {
        ListBoxPlus &grid = Grid(Contract_Look);
        Db::Database &db = DB();
        Db::RecordSet contracts = db.Query(QStringLiteral("SELECT * FROM Contracts ORDER BY MyIndex ASC"));
        if (db.Error())
            throw std::runtime_error("the contracts cannot be read");
        LeagueClass &league = League();
        int i = 0;
        for (contracts.MoveFirst(); !contracts.AtEnd(); contracts.MoveNext(), ++i) {
            const QString name = contracts.Text(QStringLiteral("Contract"));
            league.Contracts.at(size_t(i + 1)) = name;
            grid.SetCell(i, 1, name);
            grid.SetCell(i, 2, contracts.Text(QStringLiteral("Notes")));
            grid.SetCellBorderRight(i, 1, ListBox::LineThinSolid);
        }
    });
}

void Fill_Flags_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Flags_Grid"), [] {
        if (!Fill_Flag_Names(Flags_Look, QStringLiteral("System_Flag_Names"), 10, true))
            throw std::runtime_error("the player flag names cannot be read");
    });
}

void Fill_Roster_Flags_Grid()
{
    // A table that cannot be read leaves the grid as it is, without a message.
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Roster_Flags_Grid"),
                       [] { Fill_Flag_Names(Roster_Flags_Look, QStringLiteral("Roster_Flags"), -1, false); });
}

void Add_List_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("Contract_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           auto *grid = e.As<ListBoxPlus>();
                           grid->ValidEditChars = Edit_Keys();
                           Set_Grid_Font(*grid, QStringLiteral("Arial"), 13);
                           grid->FocusColor = Colour(0x1B84E5);
                           grid->Suppress_Page_Dn = true;
                       }));
    table.emplace_back(QStringLiteral("Flags_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Up_Flags(*e.As<ListBoxPlus>(), Flags_Look);
                       }));
    table.emplace_back(QStringLiteral("Roster_Flags_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           Set_Up_Flags(*e.As<ListBoxPlus>(), Roster_Flags_Look);
                       }));
    Add_Grid_Handlers(table, Contract_Look, 1, Contract_Grid_CellAction);
    Add_Grid_Handlers(table, Flags_Look, 2, Flags_Grid_CellAction);
    Add_Grid_Handlers(table, Roster_Flags_Look, 2, Roster_Flags_Grid_CellAction);
}

} // namespace Setup_Screen
