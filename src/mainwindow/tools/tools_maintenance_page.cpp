/*
 * Loads player records into a grid, lets them be edited in place and writes each change back to
 * the shared database. Read_News fills the rows and tags each with its player number, and later
 * writes find their player through that tag. Typed edits end in Cell_Action, while team and status
 * choices go through a pick list and Pick. Key_Down decides whether a key searches by name, moves
 * the cursor, opens a cell or opens a list. When a store fails, a message is shown and the row is
 * refreshed from the database.
 */
#include "mainwindow/tools/tools_maintenance_page.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_trans_editor.h"
#include "data/league_database.h"
#include "data/nba_team_class.h"
#include "engine/player_maintenance.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace Player_Maintenance_Page {

namespace {

using Layout::Event;
using Layout::Method;

// Grid column numbers, which must agree with the arrays and widths in Grid_Open. Columns 3 and 4
// are used by number; an edit in either one is stored as the NBA ID.
constexpr int Name_Column = 0;
constexpr int Team_Column = 1;
constexpr int Status_Column = 2;
constexpr int DOB_Column = 5;
constexpr int News_Column = 6;

// The instance pointer is dereferenced as it is, so the window must exist before any helper here
// is used.
Main_Form &Form()
{
    return *Main_Form::Instance();
}

ListBoxTransEditor &Grid()
{
    return *Form().Ui().Maintenance.Trans_Edit_Grid;
}

Db::Database &DB()
{
    return Setup_Module::Shared_Connection();
}

// The player number kept in the row's tag, or 0 when the row lies outside the grid, as it does for
// -1 when nothing is selected.
int64_t Row_Player(const ListBox &grid, int row)
{
    return row >= 0 && row < grid.ListCount() ? grid.RowTag(row).toLongLong() : 0;
}

// Repaints the part of the window last recorded in the Erase variables. The _Close handler of a
// pick list writes its own position and size there.
void Repaint_Erase_Rectangle()
{
    Form().update(QRect(int(Variables_Module::EraseX), int(Variables_Module::EraseY),
                        int(Variables_Module::EraseW), int(Variables_Module::EraseH)));
}

// A write the database refused: said so, and the row shows what is stored.
void Write_Failed(ListBoxTransEditor &grid, int row)
{
    Messages::Show(QStringLiteral("DB Error"));
    grid.Update_One_Row(row);
}

// ------------------------------------------------------------------ the grid

void Grid_Open(ListBoxTransEditor &grid)
{
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(12));
    grid.SetBold(true);
    grid.SetDefaultRowHeight(16);
    grid.setGeometry(Layout::Placed::Trans_Edit_Grid_Left, grid.y(), grid.width(),
                     Layout::Placed::Trans_Edit_Grid_Height);
    grid.SetColumnWidths(QStringLiteral("130,50,50,65,65,80,*"));
    grid.RowHighlightColor = Colour(0xCDCFF3);
    grid.FocusColor = Colour(0x1B84E5);
    grid.LeftVisibleColumn = 0;
    grid.RightVisibleColumn = 6;
    grid.xColumn = 0;
    // Edit type and length limit of each column, column 0 first. Return_Key acts on the type: 5
    // (team and status) opens a menu, 1 (columns 3 to 5) opens the cell editor, and 0 (player and
    // news) does neither. A new column needs an entry in both arrays and a width above.
    const int64_t types[Player_Maintenance::Columns] = {0, 5, 5, 1, 1, 1, 0};
    const int64_t limits[Player_Maintenance::Columns] = {0, 0, 0, 5, 6, 10, 0};
    for (int c = 0; c < Player_Maintenance::Columns; ++c) {
        grid.ColumnDataType[size_t(c)] = types[c];
        grid.ColumnLimit[size_t(c)] = limits[c];
    }
    grid.ValidEditChars =
        QString(QChar(13)) + QChar(8) + QChar(28) + QChar(29) + QChar(127) + QChar(27) + QStringLiteral("/'");
    grid.ValidIntegerChars = QStringLiteral("0123456789");
}

// Stores a finished cell edit. Columns 3 and 4 share one parser and one store call. A birth date
// is parsed first and, once stored, is written back to the cell in the locale's short format, so
// the user sees how it was understood. Edits in other columns are ignored.
void Cell_Action_Of(ListBoxTransEditor &grid, int row, int column)
{
    const int64_t player = Row_Player(grid, row);
    if (column == 3 || column == 4) {
        if (!Player_Maintenance::Store_NBA_ID(DB(), player,
                                              Player_Maintenance::NBA_ID_Of(grid.Cell(row, column))))
            Write_Failed(grid, row);
    } else if (column == DOB_Column) {
        const std::optional<QDate> date = Player_Maintenance::Date_Of(grid.Cell(row, column));
        // A text that is no date stays as typed and is not stored.
        if (!date)
            return;
        if (!Player_Maintenance::Store_DOB(DB(), player, *date))
            Write_Failed(grid, row);
        else
            grid.SetCell(row, column, QLocale().toString(*date, QLocale::ShortFormat));
    }
}

// Reads into a local list before touching the grid, so a failed read leaves the rows already on
// screen as they were. The index chooses the load order.
void Load(int index)
{
    ListBoxTransEditor &grid = Grid();
    std::vector<Player_Maintenance::Row> rows;
    if (Player_Maintenance::Load(DB(), Global_Module::Current_Year, Player_Maintenance::Load_Order(index),
                                 rows) == Outcome::Failed) {
        Messages::Show(QStringLiteral("DB Error"));
        return;
    }
    grid.DeleteAllRows();
    const QStringList &headings = Player_Maintenance::Headings();
    for (int c = 0; c < Player_Maintenance::Columns; ++c)
        grid.SetHeading(c, headings[c]);
    grid.SetColumnAlignment(Team_Column, ListBox::AlignCenter);
    grid.SetColumnAlignment(Status_Column, ListBox::AlignCenter);
    grid.SetColumnAlignment(3, ListBox::AlignRight);
    grid.SetColumnAlignment(4, ListBox::AlignRight);
    grid.SetColumnAlignment(DOB_Column, ListBox::AlignRight);
    grid.SetColumnAlignmentOffset(DOB_Column, 2);
    grid.SetColumnAlignment(News_Column, ListBox::AlignLeft);
    for (const Player_Maintenance::Row &row : rows) {
        grid.AddRow(row.Cells);
        // The tag ties the grid row to its player; Row_Player reads it back before each store.
        grid.SetRowTag(grid.LastIndex(), QVariant::fromValue<qint64>(row.Player));
    }
    // An empty result has no row 0 to select, so the focus and the selection are left alone.
    if (grid.ListCount() > 0) {
        grid.setFocus();
        grid.SetListIndex(0);
    }
}

// A press in the player column puts the name shown on the clipboard.
void Mouse_Down(ListBoxTransEditor &grid, int x, int y)
{
    const int row = grid.RowFromXY(x, y);
    if (grid.ColumnFromXY(x, y) == Name_Column && row >= 0 && row < grid.ListCount())
        QGuiApplication::clipboard()->setText(grid.Cell(row, Name_Column));
}

// ------------------------------------------------------------ the pick lists

struct Pick_List {
    // Prefix of the handler names: "StatusListTrans" gives StatusListTrans_Open,
    // StatusListTrans_KeyDown and so on.
    const char *Name;
    // A pointer to member, resolved against the current window at each use by List_Of, so no
    // widget address is kept here.
    ListBox *Maintenance_Ui::*List;
    int Column;      // the grid column it chooses for
    int Width_Extra; // room for a scroll bar
    // Turns the cell's text into the list row to select when the list opens.
    int (*Row_Of)(const QString &text);
    // Writes the chosen list row for the player and returns false on failure. Each kind converts
    // the row to its stored number itself.
    bool (*Store)(int64_t player, int listRow);
};

// The status number is used directly as the list row, with 0 as the fallback for a text not in the
// dictionary.
int Status_Row(const QString &text)
{
    return int(Global_Module::PlayerStatusDict.Value(text, 0));
}

// Team numbers start at 1 and list rows at 0, so team 1 is row 0. A text looked up as 0 gives -1,
// which is no row.
int Team_Row(const QString &text)
{
    return int(Global_Module::NBA_Index.Value(text, 0)) - 1;
}

// The list row is stored unchanged as the status, so the order of the list's rows must follow the
// status numbers.
bool Store_Status(int64_t player, int listRow)
{
    return Player_Maintenance::Store_Status(DB(), player, listRow);
}

// Undoes the shift made in Team_Row: list row 0 is stored as team 1 and row 30 as team 31.
bool Store_Team(int64_t player, int listRow)
{
    return Player_Maintenance::Store_Team(DB(), Global_Module::Current_Year, player, listRow + 1);
}

// Both descriptions must last as long as the handlers, which keep pointers to them. List_Open also
// recognises the team list by its address, so a copy would not be treated as the team list.
const Pick_List Status_List{"StatusListTrans", &Maintenance_Ui::StatusListTrans, Status_Column, 0, Status_Row,
                            Store_Status};
const Pick_List Team_List{"NBATeamListTrans", &Maintenance_Ui::NBATeamListTrans, Team_Column, 16, Team_Row,
                          Store_Team};

ListBox &List_Of(const Pick_List &kind)
{
    return *(Form().Ui().Maintenance.*kind.List);
}

// Styles a pick list when it opens. The team list is also filled here, with teams 1 to 31 in rows
// 0 to 30; Team_Row and Store_Team depend on exactly that order.
void List_Open(const Pick_List &kind)
{
    ListBox &list = List_Of(kind);
    Grid().Style_Pick_List(list);
    if (&kind == &Team_List) {
        list.DeleteAllRows();
        for (int team = 1; team <= 31; ++team)
            list.AddRow(Player_Maintenance::Team_Text(team));
    }
}

// Opens the list for a grid cell, as wide as the cell's column plus the kind's extra width, with
// the row matching the cell's trimmed text passed along. A list that is already showing is left as
// it is.
void Show_List(const Pick_List &kind, int row, int column, int x)
{
    ListBox &list = List_Of(kind);
    if (list.isVisible())
        return;
    const ListBoxTransEditor &grid = Grid();
    grid.Show_Pick_List(list, x, grid.WidthActual(column) + kind.Width_Extra, 0, 8,
                        kind.Row_Of(grid.Cell(row, column).trimmed()));
}

// The focus goes back to the grid so that the next keys reach Key_Down again.
void Close_List(const Pick_List &kind)
{
    List_Of(kind).hide();
    Grid().setFocus();
}

// Return: the choice shown in the grid's cell and stored for its player.
void Pick(const Pick_List &kind)
{
    ListBox &list = List_Of(kind);
    const int choice = list.ListIndex();
    ListBoxTransEditor &grid = Grid();
    const int row = grid.ListIndex();
    // With nothing chosen, or no player row selected, the list closes and nothing is written.
    if (choice < 0 || row < 0) {
        Close_List(kind);
        return;
    }
    // The choice appears in the cell and the list closes before the store is tried. If the store
    // fails, Write_Failed refreshes the row, replacing the choice shown.
    grid.SetCell(row, kind.Column, list.Cell(choice, 0));
    Close_List(kind);
    if (!kind.Store(Row_Player(grid, row), choice))
        Write_Failed(grid, row);
}

// Answers true for a key that is dealt with here and false for the paging and arrow keys, which
// are left to the list's own movement. Other keys do nothing but still answer true.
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
        return true;
    }
}

// Registers the events of one pick list under its name, together with the grid's menu action that
// opens it. The lambdas capture the address of the kind, so a temporary must not be passed in.
void Add_List_Handlers(Screen_Handlers &handlers, const Pick_List &kind)
{
    const QString unhandled;
    const QString name = QString::fromLatin1(kind.Name);
    const Pick_List *k = &kind;
    handlers.push_back({name + QStringLiteral("_Open"), Method(unhandled, [k](Event &) { List_Open(*k); })});
    handlers.push_back({name + QStringLiteral("_KeyDown"),
                        Layout::Answer(unhandled, [k](Event &e) { return List_KeyDown(*k, e.Text); })});
    // A click only closes the list: the choice is made with Return.
    handlers.push_back({name + QStringLiteral("_MouseDown"), Layout::Answer(unhandled, [k](Event &) {
                            List_Of(*k).hide();
                            return true;
                        })});
    handlers.push_back(
        {name + QStringLiteral("_LostFocus"), Method(unhandled, [k](Event &) { List_Of(*k).hide(); })});
    handlers.push_back({name + QStringLiteral("_Close"), Method(unhandled, [](Event &e) {
                            // Records the rectangle the list covered, which
                            // Repaint_Erase_Rectangle uses later.
                            Variables_Module::EraseX = e.Control->x();
                            Variables_Module::EraseY = e.Control->y();
                            Variables_Module::EraseW = e.Control->width();
                            Variables_Module::EraseH = e.Control->height();
                        })});
    // The grid has one menu action for each kind of list: NBAMenuAction leads to the team list and
    // StatusMenuAction to the status list.
    const QString menu =
        kind.Column == Team_Column ? QStringLiteral("NBAMenuAction") : QStringLiteral("StatusMenuAction");
    handlers.push_back({QStringLiteral("Trans_Edit_Grid_") + menu,
                        Method(unhandled, [k](Event &e) { Show_List(*k, e.Row, e.Column, e.X); })});
}

// ------------------------------------------------------------- the keyboard

void Clear_Search(ListBoxTransEditor &grid)
{
    grid.Clear_Player_Header();
}

// Shows the search text in the player heading, so that typing SM gives [SM], and runs the search
// for it. An empty text only restores the plain heading and does not search.
void Show_Search(ListBoxTransEditor &grid)
{
    if (grid.SearchName.isEmpty()) {
        grid.SetHeading(Name_Column, QStringLiteral("player"));
        return;
    }
    grid.SetHeading(Name_Column, QLatin1Char('[') + grid.SearchName + QLatin1Char(']'));
    grid.Search_ListBox_Player(grid.SearchName);
}

// Adds a key to the name search. The cursor moves to the player column and the grid is sorted on
// that column before Show_Search runs, so the search works on rows in name order.
void Extend_Search(ListBoxTransEditor &grid, const QString &key)
{
    grid.xColumn = Name_Column;
    grid.SortDirection = -1;
    grid.SortColPlayer = Name_Column;
    grid.SetSortedColumn(Name_Column);
    grid.SetColumnSortDirection(Name_Column, ListBox::SortAscending);
    grid.Sort();
    grid.SearchName += key;
    Show_Search(grid);
}

// Opens the cursor cell's editor holding text, the caret after it.
void Start_Edit(ListBoxTransEditor &grid, const QString &text)
{
    // Without a selected row there is no cell to open, and the key has no effect.
    if (grid.ListIndex() >= 0)
        grid.Open_Cell_Editor(grid.ListIndex(), int(grid.xColumn), text, grid.TextSize());
}

// Column types that are edited as text. Type 5 is left out of the range because Return_Key opens a
// menu for it, and type 0 has no editor.
bool Opens_Editor(int64_t type)
{
    return (type >= 1 && type <= 4) || (type >= 6 && type <= 9);
}

// In the player column Return ends the name search. Elsewhere the column's type decides: text
// columns open the editor on the cell's present text, and type 5 opens the pick list through the
// grid's menu. Other types, such as the news column's 0, answer false.
bool Return_Key(ListBoxTransEditor &grid)
{
    if (grid.xColumn == Name_Column) {
        Clear_Search(grid);
        return true;
    }
    const int64_t type = grid.ColumnDataType.at(size_t(grid.xColumn));
    if (Opens_Editor(type)) {
        Start_Edit(grid, grid.Cell(grid.ListIndex(), int(grid.xColumn)));
        return true;
    }
    if (type == 5) {
        if (grid.ListIndex() >= 0)
            grid.ShowMenu(grid.ListIndex(), grid.xColumn);
        Repaint_Erase_Rectangle();
        return true;
    }
    return false;
}

// Leaves MasterIndex alone when no row is selected. Otherwise it is set before the editor opens,
// and the editor gets the player number from it. Once the call returns, the covered area is
// repainted, the row refreshed and the focus given back to the grid.
void Edit_News(ListBoxTransEditor &grid)
{
    const int row = grid.ListIndex();
    if (row < 0)
        return;
    Variables_Module::Program_Settings->MasterIndex = Row_Player(grid, row);
    Ports::Get<Dialogs::Pickers>().Edit_Player_Text(Dialogs::Player_Text::News,
                                                    Variables_Module::Program_Settings->MasterIndex);
    Repaint_Erase_Rectangle();
    grid.Update_One_Row(row);
    grid.setFocus();
}

// The characters passed on to Typed: space, apostrophe, the run from comma to slash (comma,
// hyphen, full stop, slash), digits and unaccented letters. Key_Down answers true for the rest
// without acting on them.
bool Printable(int code)
{
    return code == ' ' || code == '\'' || (code >= ',' && code <= '/') || (code >= '0' && code <= '9') ||
           (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// Routes a printable key by the cursor's column. In columns 0 to 2 a digit, space or slash is
// dropped and anything else extends the name search. In columns 3 to 5 only a digit can start an
// edit: 7 in the birth date column goes on to the editor, while j there extends the search and
// moves the cursor to the player column. The news column answers false.
bool Typed(ListBoxTransEditor &grid, const QString &key, int code)
{
    const bool digit = code >= '0' && code <= '9';
    const int64_t column = grid.xColumn;
    if (column <= Status_Column) {
        if (digit || code == ' ' || code == '/')
            return true;
        Extend_Search(grid, key);
        return true;
    }
    if (column <= DOB_Column && !digit) {
        Extend_Search(grid, key);
        return true;
    }
    // A true result from Key_Valid_Check keeps the editor shut. These two columns answer false in
    // either case, while the date column below answers true.
    if (column == 3 || column == 4) {
        if (!grid.Key_Valid_Check(grid.ColumnDataType.at(size_t(column)), key))
            Start_Edit(grid, key);
        return false;
    }
    if (column == DOB_Column) {
        if (grid.Key_Valid_Check(grid.ColumnDataType.at(size_t(column)), key))
            return true;
        Start_Edit(grid, key);
        return true;
    }
    return false;
}

} // namespace

// Catches what Load throws and reports it under the button's name. A read that fails without
// throwing has already been reported inside Load.
void Read_News(int index)
{
    try {
        Load(index);
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.btnReadNews.Action"));
    }
}

void Cell_Action(ListBoxTransEditor &grid, int row, int column)
{
    Cell_Action_Of(grid, row, column);
}

// Control+N is tested first, before the key's text is looked at. Then come the keys with a fixed
// meaning, and what remains goes to Typed if it is printable.
bool Key_Down(ListBoxTransEditor &grid, const QString &key)
{
    if ((grid.KeyModifiers() & Qt::ControlModifier) && grid.KeyCode() == Qt::Key_N) {
        Edit_News(grid);
        return false;
    }
    const int code = ListBox::Key_Code(key);
    switch (code) {
    case 9991:
    case 9980:
    case 203:
    case 204:
        return false;
    // Moving to another row by key drops the name search. The answer is false because the move
    // itself is not made here.
    case ListBox::KeyHome:
    case ListBox::KeyEnd:
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
        Clear_Search(grid);
        return false;
    case ListBox::KeyEscape:
        Clear_Search(grid);
        return true;
    // With no search text chop(1) changes nothing, and Show_Search just sets the plain heading
    // again.
    case ListBox::KeyBackspace:
        grid.SearchName.chop(1);
        Show_Search(grid);
        return true;
    case ListBox::KeyLeft:
    case ListBox::KeyRight:
        // The argument is true for right and false for left; paging below passes its direction in
        // the same way.
        grid.Move_Cursor(code == ListBox::KeyRight);
        return true;
    case ListBox::KeyReturn:
        return Return_Key(grid);
    case ListBox::KeyPageUp:
    case ListBox::KeyPageDown:
        grid.Page_Selection(code == ListBox::KeyPageDown);
        return true;
    default:
        break;
    }
    return Printable(code) ? Typed(grid, key, code) : true;
}

// Builds the page's event table: the grid and the load buttons first, then the entries for each
// pick list. The load buttons share their handlers and are told apart by e.Index.
Screen_Handlers Handlers()
{
    const QString unhandled;
    Screen_Handlers all = {
        {QStringLiteral("Trans_Edit_Grid_Open"),
         Method(unhandled, [](Event &e) { Grid_Open(*e.As<ListBoxTransEditor>()); })},
        {QStringLiteral("Trans_Edit_Grid_CellAction"),
         Method(unhandled, [](Event &e) { Cell_Action(*e.As<ListBoxTransEditor>(), e.Row, e.Column); })},
        {QStringLiteral("Trans_Edit_Grid_MouseDown"),
         Layout::Answer(unhandled,
                        [](Event &e) {
                            Mouse_Down(*e.As<ListBoxTransEditor>(), e.X, e.Y);
                            return false;
                        })},
        {QStringLiteral("Trans_Edit_Grid_KeyDown"),
         Layout::Answer(unhandled, [](Event &e) { return Key_Down(*e.As<ListBoxTransEditor>(), e.Text); })},
        {QStringLiteral("btnReadNews_Open"), Method(unhandled,
                                                    [](Event &e) {
                                                        // Sets the buttons out in a row: button 0 stands at
                                                        // btnReadNews_Left and button 2 two steps to its
                                                        // right, each at its own height on the page.
                                                        e.Control->move(Layout::Placed::btnReadNews_Left +
                                                                            Layout::Placed::btnReadNews_Step *
                                                                                e.Index,
                                                                        e.Control->y());
                                                    })},
        {QStringLiteral("btnReadNews_Action"), Method(unhandled, [](Event &e) { Read_News(e.Index); })},
    };
    Add_List_Handlers(all, Status_List);
    Add_List_Handlers(all, Team_List);
    return all;
}

} // namespace Player_Maintenance_Page
