// The player editor grid worked from the keyboard: type-ahead search by name,
// column moves, edits and pick lists, pages, sorting keys, adding and deleting
// a player and the editors of his texts; and the detail, isolate view and
// chart following the selection after each key.
#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_editor.h"
#include "engine/editor_stores.h"
#include "io/kvz_import_players.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_properties.h"

namespace Editor_Screen {

using namespace Internal;

namespace {

enum class Command { None, Add, Delete, Expert, News, Edit_Name, Notes };

// The commands of the Control key with a letter, and of Tab, are known by the
// key that is down, not by the character it types.
Command Command_Of(const ListBox &grid)
{
    // While Control is down only these five keys count; Control with Tab gives None and does not
    // open the notes.
    if (grid.KeyModifiers() & Qt::ControlModifier) {
        switch (grid.KeyCode()) {
        case Qt::Key_A:
            return Command::Add;
        case Qt::Key_D:
            return Command::Delete;
        case Qt::Key_E:
            return Command::Expert;
        case Qt::Key_N:
            return Command::News;
        case Qt::Key_Space:
            return Command::Edit_Name;
        default:
            return Command::None;
        }
    }
    return grid.KeyCode() == Qt::Key_Tab ? Command::Notes : Command::None;
}

// Type 0 has no editor and type 5 has a pick list, so both are refused here.
bool Opens_Editor(int64_t dataType)
{
    return (dataType >= 1 && dataType <= 4) || (dataType >= 6 && dataType <= 9);
}

// Opens the cell's editor holding text, the caret after it.
void Open_Cell_Editor(ListBoxEditor &grid, int row, int column, const QString &text)
{
    grid.Open_Cell_Editor(row, column, text,
                          Layout::Font_Points(double(Settings().EditorGridFontSize + 7 - 1)));
}

// Leaves at once when no search is running, so the plain arrow keys do not rewrite the heading.
void End_Search(ListBoxEditor &grid)
{
    if (grid.SearchName.isEmpty())
        return;
    grid.SetHeading(1, QStringLiteral("player"));
    grid.SearchName.clear();
}

// Each view keeps its own sort column, which Run_Stats_SQL or Run_Player_SQL hands to its next
// query.
void Remember_Sort(ListBoxEditor &grid, int64_t column)
{
    if (Statistics_Mode())
        grid.SortColStat = column;
    else if (Player_Mode())
        grid.SortColPlayer = column;
}

// Sorts the rows already in the grid without a new query. Column and direction must be set before
// Sort, which takes no arguments.
void Sort_Grid(ListBoxEditor &grid, int64_t column, int direction)
{
    grid.SetSortedColumn(int(column));
    grid.SetColumnSortDirection(int(column), direction);
    grid.Sort();
}

// Moves the cursor to the name column and sorts by name before searching, whatever order the grid
// was in. The heading shows the text typed so far: after "j" and "o" it reads [jo].
void Extend_Search(ListBoxEditor &grid, const QString &key)
{
    grid.xColumn = 1;
    grid.SortDirection = -1;
    Remember_Sort(grid, 1);
    Sort_Grid(grid, 1, ListBox::SortAscending);
    grid.SearchName += key;
    grid.SetHeading(1, QLatin1Char('[') + grid.SearchName + QLatin1Char(']'));
    grid.Search_ListBox_Player(grid.SearchName);
}

// Going back from [jo] searches again for "j". Removing the last letter restores the plain
// heading, and with no search running chop does nothing to the empty text.
void Shorten_Search(ListBoxEditor &grid)
{
    grid.SearchName.chop(1);
    if (grid.SearchName.isEmpty()) {
        grid.SetHeading(1, QStringLiteral("player"));
        return;
    }
    grid.SetHeading(1, QLatin1Char('[') + grid.SearchName + QLatin1Char(']'));
    grid.Search_ListBox_Player(grid.SearchName);
}

// The data type of the cursor's column decides what opens. On the name column the key only ends
// the search. With no row selected nothing opens, yet the key still counts as used; false is
// returned only for a column with neither editor nor list.
bool Return_Key(ListBoxEditor &grid)
{
    if (grid.xColumn == 1) {
        grid.Clear_Player_Header();
        return true;
    }
    const int row = grid.ListIndex();
    const int64_t type = grid.ColumnDataType.at(size_t(grid.xColumn));
    if (Opens_Editor(type)) {
        if (row >= 0)
            Open_Cell_Editor(grid, row, int(grid.xColumn), grid.Cell(row, int(grid.xColumn)));
        return true;
    }
    if (type == 5) {
        if (row >= 0)
            grid.ShowMenu(row, grid.xColumn);
        Repaint_Erase_Rectangle();
        return true;
    }
    return false;
}

// The editor opens holding just the typed digit, so typing replaces the old value, whereas Return
// opens it with the present text. Key_Valid_Check must return false for the editor to open.
void Typed_Digit(ListBoxEditor &grid, const QString &digit)
{
    const int row = grid.ListIndex();
    if (grid.xColumn == 1 || row < 0)
        return;
    const int64_t type = grid.ColumnDataType.at(size_t(grid.xColumn));
    if (Opens_Editor(type) && !grid.Key_Valid_Check(type, digit))
        Open_Cell_Editor(grid, row, int(grid.xColumn), digit);
}

// F4 sorts in the opposite direction to F5. The first row is selected afterwards, because the sort
// may have moved the earlier selection elsewhere.
void Sorting_Key(ListBoxEditor &grid, bool f4)
{
    Remember_Sort(grid, grid.xColumn);
    grid.SortDirection = grid.GetSortDirection(grid.xColumn);
    Sort_Grid(grid, grid.xColumn, int(f4 ? -grid.SortDirection : grid.SortDirection));
    if (grid.ListCount() > 0)
        grid.SetListIndex(0);
}

// Once the dialog closes, the detail is drawn again to take in the edited text, and the focus
// returns to the grid so that the next key reaches it.
void Edit_Text(ListBoxEditor &grid, Dialogs::Player_Text which)
{
    Ports::Get<Dialogs::Pickers>().Edit_Player_Text(which, Settings().MasterIndex);
    Repaint_Erase_Rectangle();
    Show_Editor_Detail(Global_Module::MasterPlayerIndex);
    grid.setFocus();
}

void Add_Player()
{
    ProgramSettingsClass &s = Settings();
    const std::optional<Dialogs::New_Player_Answers> answers = Ports::Get<Dialogs::Pickers>().New_Player();
    // A cancelled dialog overwrites the earlier answers too, with empty names and -1 for team and
    // position, so nothing from a previous player is left in the settings.
    s.New_Confirm_Flag = answers.has_value();
    s.New_First_Name = answers ? answers->First_Name : QString();
    s.New_Last_Name = answers ? answers->Last_Name : QString();
    s.New_NBA_Team = answers ? answers->NBA_Team : -1;
    s.New_Position_Index = answers ? answers->Position_Index : -1;
    if (!s.New_Confirm_Flag)
        return;
    const QString name = Editor_Stores::New_Player_Name(s.New_Last_Name, s.New_First_Name);
    // The grid is not refilled: the new player shows at its next query.
    if (Editor_Stores::New_Player_Usable(name, s.New_NBA_Team, s.New_Position_Index))
        KVZ_Import::Add_New_Player(name, s.New_NBA_Team, s.New_Position_Index);
}

// The row goes only after the question is answered with Yes and the deletion has succeeded;
// otherwise the grid still shows the player. The player number is read from the row, so this must
// happen before RemoveRow.
void Delete_Player(ListBoxEditor &grid)
{
    const int row = grid.ListIndex();
    if (row < 0)
        return;
    Messages::Question q;
    q.Title = QStringLiteral(" Delete Player");
    q.Message = QStringLiteral("Completely delete:  ") + grid.Cell(row, 1) + QStringLiteral("?");
    q.ActionCaption = QStringLiteral("Yes");
    q.CancelCaption = QStringLiteral("No");
    q.DefaultButton = 1;
    q.IconCode = 3;
    if (Messages::Current().Ask(q) != Messages::AnswerAction)
        return;
    if (!Succeeded(KVZ_Import::Delete_Player(Row_Player(grid, row))))
        return;
    grid.RemoveRow(row);
    // The row that moved up is selected, or the new last one: deleting row 9 of ten leaves nine
    // rows, and min(9, 8) selects row 8.
    if (grid.ListCount() > 0)
        grid.SetListIndex(std::min(row, grid.ListCount() - 1));
}

// Only letters and the hyphen build the search text. A space or an apostrophe is used up without
// effect.
bool Is_Search_Key(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '-';
}

// Commands are tested before the key's code, so Control with A adds a player and does not search
// for "a". False is returned for Home, End, the up and down arrows, and a Return that finds
// nothing to open; every other key returns true, even one that did nothing.
bool Key_Down(ListBoxEditor &grid, const QString &key)
{
    const int code = ListBox::Key_Code(key);
    switch (Command_Of(grid)) {
    case Command::News:
        Edit_Text(grid, Dialogs::Player_Text::News);
        return true;
    case Command::Expert:
        Edit_Text(grid, Dialogs::Player_Text::Expert);
        return true;
    case Command::Notes:
        Edit_Text(grid, Dialogs::Player_Text::Notes);
        return true;
    case Command::Add:
        Add_Player();
        return true;
    case Command::Delete:
        Delete_Player(grid);
        return true;
    case Command::Edit_Name:
        // A name can be edited only with the cursor on the name column and a row selected. The
        // search heading is cleared before the editor opens.
        if (grid.xColumn == 1 && grid.ListIndex() >= 0) {
            grid.Clear_Player_Header();
            Open_Cell_Editor(grid, grid.ListIndex(), 1, grid.Cell(grid.ListIndex(), 1));
        }
        return true;
    case Command::None:
        break;
    }
    switch (code) {
    case ListBox::KeyHome:
        grid.Clear_Player_Header();
        if (grid.ListCount() > 0)
            grid.SetListIndex(0);
        return false;
    case ListBox::KeyEnd:
        grid.Clear_Player_Header();
        if (grid.ListCount() > 0)
            grid.SetListIndex(grid.ListCount() - 1);
        return false;
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
        End_Search(grid);
        return false;
    case ListBox::KeyEscape:
        grid.Clear_Player_Header();
        return true;
    case ListBox::KeyBackspace:
        Shorten_Search(grid);
        return true;
    case ListBox::KeyLeft:
    case ListBox::KeyRight:
        grid.Move_Cursor(code == ListBox::KeyRight);
        return true;
    case ListBox::KeyReturn:
        return Return_Key(grid);
    case ListBox::KeyPageUp:
    case ListBox::KeyPageDown:
        grid.Page_Selection(code == ListBox::KeyPageDown);
        return true;
    case ListBox::KeyFunctionBase + 4:
    case ListBox::KeyFunctionBase + 5:
        Sorting_Key(grid, code == ListBox::KeyFunctionBase + 4);
        return true;
    default:
        break;
    }
    // Digits go to the cell under the cursor and never into the name search, so the two kinds of
    // typing cannot mix.
    if (code >= '0' && code <= '9')
        Typed_Digit(grid, key);
    else if (Is_Search_Key(code))
        Extend_Search(grid, key);
    return true;
}

} // namespace

bool Internal::Player_Grid_KeyDown(ListBoxEditor &grid, const QString &key)
{
    // Any failure ends the key silently; the routines it calls report their own.
    try {
        return Key_Down(grid, key);
    } catch (...) {
        return false;
    }
}

// Reads the selection afresh, since the key press may have moved it, and stores the player
// globally before the detail, isolate view and chart are brought up to date.
void Internal::Player_Grid_KeyUp(ListBoxEditor &grid, const QString &key)
{
    const int row = grid.ListIndex();
    Global_Module::MasterPlayerIndex = Row_Player(grid, row);
    const int64_t lead = Lead_Position(grid, row);
    const int code = ListBox::Key_Code(key);
    // Left, Right and Delete leave the detail and the isolate view alone; only the chart is
    // redrawn.
    if (code == ListBox::KeyLeft || code == ListBox::KeyRight || code == ListBox::KeyDelete) {
        Draw_Editor_Chart();
        return;
    }
    if (code == ListBox::KeyFunctionBase + 8 || code == 63243)
        Isolate_Toggle();
    else
        Show_Editor_Detail(Global_Module::MasterPlayerIndex);
    // Tested after Isolate_Toggle, so it sees the mode as that call left it. A row without a
    // player, with a number of 0 or less, starts no query.
    if (Settings().Isolate_Mode && Global_Module::MasterPlayerIndex > 0)
        Isolate_Query(Global_Module::MasterPlayerIndex, lead);
    Draw_Editor_Chart();
}

} // namespace Editor_Screen
