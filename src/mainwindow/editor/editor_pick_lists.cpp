// The three pop-up pick lists of the player editor grid: a player's status,
// his NBA team in the season shown, and his six position slots. A list opens
// over the cell it edits with the cell's value chosen; Return stores the
// choice, Escape, a click on the list or the focus going elsewhere closes it.
#include "app/global_module.h"
#include "app/program_settings_class.h"
#include "controls/list_box_editor.h"
#include "data/db/database.h"
#include "engine/editor_stores.h"
#include "engine/engine_support.h"
#include "engine/position_eligibility.h"
#include "mainwindow/editor/editor_internal.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

namespace Editor_Screen {

using namespace Internal;

namespace {

struct Pick_List {
    const char *Name;
    ListBox *Editor_Ui::*List;
    const char *Menu_Event; // the grid's event that opens it
    int Width_Extra;        // added to the cell's width
    int Top_Offset;         // added to the selected row's top
    int Rows;               // rows shown
    // The row of the list that stands for a cell's text; -1 for none.
    int (*Row_Of)(const QString &text);
    // Stores the list's row as the value of the grid row's player.
    Outcome (*Store)(const ListBoxEditor &grid, int gridRow, int listRow);
    // Keys other than Return, Escape, the arrows and the page keys do nothing
    // (true), or go to the list (false).
    bool Other_Keys_Consumed;
};

int Status_Row(const QString &text)
{
    return int(Global_Module::PlayerStatusDict.Value(text, 0));
}

int Team_Row(const QString &text)
{
    return int(Global_Module::NBA_Index.Value(text, 0)) - 1;
}

int Position_Row(const QString &text)
{
    const auto &codes = Global_Module::Position_Short;
    for (size_t i = 0; i < codes.size() && i < 6; ++i)
        if (codes[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Outcome Store_Status(const ListBoxEditor &grid, int gridRow, int listRow)
{
    return Editor_Stores::Store_Status(Row_Player(grid, gridRow), listRow);
}

Outcome Store_Team(const ListBoxEditor &grid, int gridRow, int listRow)
{
    return Editor_Stores::Store_NBA_Team(Settings().Season_Flag, Row_Player(grid, gridRow), listRow + 1);
}

Outcome Store_Position(const ListBoxEditor &grid, int gridRow, int listRow)
{
    const int64_t column = grid.xColumn;
    if (!Player_Mode() || column < 6 || column > 11)
        return Outcome::Not_Found;
    QString stored;
    return Editor_Stores::Store_Position(Row_Player(grid, gridRow), Field_Of(column),
                                         Global_Module::Position_Short.at(size_t(listRow)), stored);
}

const Pick_List Status_List{
    "StatusList", &Editor_Ui::StatusList, "StatusMenuAction", 16, 0, 8, Status_Row, Store_Status, true};
const Pick_List Team_List{
    "NBATeamList", &Editor_Ui::NBATeamList, "NBAMenuAction", 16, 0, 8, Team_Row, Store_Team, true};
const Pick_List Position_List{
    "PositionList", &Editor_Ui::PositionList, "PositionMenuAction", 2, -1, 6, Position_Row, Store_Position,
    false};

ListBox &List_Of(const Pick_List &kind)
{
    return *(Form().Ui().Editor.*kind.List);
}

void List_Open(const Pick_List &kind)
{
    Grid().Style_Pick_List(List_Of(kind));
}

// Over the grid's selected row as it is scrolled now, left edge at x.
void Show_List(const Pick_List &kind, int row, int column, int x)
{
    ListBox &list = List_Of(kind);
    if (list.isVisible())
        return;
    const ListBoxEditor &grid = Grid();
    grid.Show_Pick_List(list, x, grid.WidthActual(column) + kind.Width_Extra, kind.Top_Offset, kind.Rows,
                        kind.Row_Of(grid.Cell(row, column).trimmed()));
}

void Close_List(const Pick_List &kind)
{
    List_Of(kind).hide();
    Grid().setFocus();
}

// Return: the choice stored for the selected row's player, and the row shown
// as stored. With no row of the list chosen nothing happens.
void Pick(const Pick_List &kind)
{
    const int listRow = List_Of(kind).ListIndex();
    if (listRow < 0)
        return;
    Close_List(kind);
    ListBoxEditor &grid = Grid();
    const int row = grid.ListIndex();
    if (row < 0)
        return;
    Db::Database &db = Engine_Support::DB();
    const QString where =
        QStringLiteral("Main_Form.") + QString::fromLatin1(kind.Name) + QStringLiteral(".KeyDown");
    const bool stored =
        Db::Run_In_Transaction(db, where, [&] { return kind.Store(grid, row, listRow) != Outcome::Failed; });
    if (stored && &kind == &Position_List)
        Global_Module::Calc_Single_Pos_Eligibility(Row_Player(grid, row));
    Refresh_Row(row);
}

bool List_KeyDown(const Pick_List &kind, const QString &key)
{
    switch (ListBox::Key_Code(key)) {
    case ListBox::KeyEscape:
        Close_List(kind);
        return true;
    case ListBox::KeyReturn:
        Pick(kind);
        return true;
    case ListBox::KeyPageUp:
    case ListBox::KeyPageDown:
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
        return false;
    default:
        return kind.Other_Keys_Consumed;
    }
}

void Add_List_Handlers(Screen_Handlers &handlers, const Pick_List &kind)
{
    const QString unhandled;
    const QString name = QString::fromLatin1(kind.Name);
    const Pick_List *k = &kind;
    handlers.push_back(
        {name + QStringLiteral("_Open"), Method(unhandled, [k](Layout::Event &) { List_Open(*k); })});
    handlers.push_back({name + QStringLiteral("_KeyDown"),
                        Answer(unhandled, [k](Layout::Event &e) { return List_KeyDown(*k, e.Text); })});
    // A click only closes the list: nothing is chosen.
    handlers.push_back({name + QStringLiteral("_MouseDown"), Answer(unhandled, [k](Layout::Event &) {
                            Close_List(*k);
                            return true;
                        })});
    handlers.push_back({name + QStringLiteral("_LostFocus"),
                        Method(unhandled, [k](Layout::Event &) { List_Of(*k).hide(); })});
    handlers.push_back({QStringLiteral("Player_Grid_") + QString::fromLatin1(kind.Menu_Event),
                        Method(unhandled, [k](Layout::Event &e) { Show_List(*k, e.Row, e.Column, e.X); })});
}

} // namespace

Screen_Handlers Internal::Pick_List_Handlers()
{
    Screen_Handlers handlers;
    for (const Pick_List *kind : {&Status_List, &Team_List, &Position_List})
        Add_List_Handlers(handlers, *kind);
    return handlers;
}

} // namespace Editor_Screen
