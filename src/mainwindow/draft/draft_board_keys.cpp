// The player board worked from the keyboard (current column, type-ahead
// search by name, paging, sorting, the notes window, the flag keys) and the
// small pointer handlers: a cell click chooses the current column, the focus
// ends a search, the pointer shows that the headings can be clicked.
#include "mainwindow/draft/draft_screen.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_value.h"
#include "engine/draft_board_queries.h"
#include "engine/player_flags.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"

#include <stdexcept>

namespace Draft_Screen {

namespace {

// The sort commands that no key of a keyboard carries: F4 and F5 bring them.
constexpr int Sort_First_Direction = 203;
constexpr int Sort_Opposite_Direction = 204;

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

// The player whose flags a digit or Delete changes when it is released: the
// one selected when it went down, so that no key reaches another player.
int64_t flagKeyPlayer = 0;

int64_t Selected_Player(const ListBoxDraftValue &board)
{
    const int row = board.ListIndex();
    if (row < 0 || row >= board.ListCount())
        return 0;
    return board.RowTag(row).toLongLong();
}

bool Is_Letter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '-';
}

void Show_Search(ListBoxDraftValue &board)
{
    const QString &search = Settings().SearchName;
    board.SetHeading(1, search.isEmpty() ? QStringLiteral("Player")
                                         : QLatin1Char('[') + search + QLatin1Char(']'));
}

void Type_Ahead(ListBoxDraftValue &board, QChar typed)
{
    board.xColumn = 1;
    if (board.SortedColumn() != 1) {
        board.SetSortedColumn(1);
        board.SetColumnSortDirection(1, ListBox::SortAscending);
        board.Sort();
    }
    Settings().SearchName += typed;
    Show_Search(board);
    board.Search_ListBox_Player(Settings().SearchName);
}

void Shorten_Search(ListBoxDraftValue &board)
{
    QString &search = Settings().SearchName;
    search.chop(1);
    Show_Search(board);
    board.Search_ListBox_Player(search);
}

void Walk_Columns(ListBoxDraftValue &board, int step)
{
    if (board.xColumn == 1)
        board.Clear_Player_Header();
    const int64_t bound = step < 0 ? board.LeftVisibleColumn : board.RightVisibleColumn;
    if ((step < 0 && board.xColumn <= bound) || (step > 0 && board.xColumn >= bound))
        return;
    int64_t column = board.xColumn + step;
    // Columns hidden by a width of 0 are stepped over.
    while (column != bound && board.WidthActual(int(column)) == 0)
        column += step;
    if (board.WidthActual(int(column)) == 0)
        return;
    board.xColumn = column;
    board.InvalidateCell(board.ListIndex(), -1);
}

void Page_Up(ListBoxDraftValue &board)
{
    board.Clear_Player_Header();
    if (board.ListCount() == 0)
        return;
    const int n = int(board.GetNumberVisibleRows());
    const int old = board.ListIndex();
    board.InvalidateCell(old, -1);
    const int target = old - n > 0 ? old - n : 0;
    board.SetScrollPosition(target);
    board.SetListIndex(target);
    board.InvalidateCell(target, int(board.xColumn));
}

void Page_Down(ListBoxDraftValue &board)
{
    board.Clear_Player_Header();
    const int count = board.ListCount();
    if (count == 0)
        return;
    const int n = int(board.GetNumberVisibleRows());
    const int old = board.ListIndex();
    board.InvalidateCell(old, -1);
    const int before = board.ScrollPosition();
    board.SetScrollPosition(old + n);
    const int after = board.ScrollPosition();
    int target;
    if (after == before)
        target = count - 1; // the end of the list was in view already
    else if (after == old + n)
        target = old + n < count ? old + n : count - 1;
    else
        target = after;
    board.SetListIndex(target);
    board.InvalidateCell(target, int(board.xColumn));
}

void Sort_By_Current_Column(ListBoxDraftValue &board, bool opposite)
{
    const int column = int(board.xColumn);
    const int first = board.ColumnTag(column).toInt();
    board.SetColumnSortDirection(column, opposite ? -first : first);
    board.SetSortedColumn(column);
    board.Sort();
    if (board.ListCount() > 0)
        board.SetListIndex(0);
}

void Notes_Window(ListBoxDraftValue &board)
{
    const int64_t player = Settings().MasterIndex;
    if (player < 1)
        return;
    Ports::Get<Dialogs::Pickers>().Player_Notes(player);
    Repaint_Erased_Area(*Main_Form::Instance());
    board.setFocus();
    board.Clear_Player_Header();
    Screens().Show_Draft_Detail(player);
}

// The mode bar's button of flag n, repainted after the key switched it on.
void Repaint_Flag_Button(int n)
{
    if (auto *bar = Main_Form::Instance()->Ui().Draft.Draft_Filter_Grid)
        bar->InvalidateCell(n <= 5 ? 0 : 1, n <= 5 ? n + 3 : n - 2);
}

// A digit toggles (or, when its flag is not shown, adds) one flag of the
// player; Delete clears them all. The row then shows what is stored.
void Flag_Step(ListBoxDraftValue &board, int row, int64_t player, int64_t flag)
{
    QString stored;
    if (flag == 0) {
        Global_Module::Player_Flags_Clear(player);
        if (const auto now = Draft_Board_Queries::Read_Stored_Player(player))
            stored = now->Flags;
    } else {
        auto &selected = Global_Module::Flags_Selected;
        const QString letter(QChar(char16_t(64 + flag)));
        stored = Global_Module::Player_Flags_Change(player, letter, selected.at(size_t(flag)));
        if (!selected.at(size_t(flag))) {
            selected.at(size_t(flag)) = true;
            Repaint_Flag_Button(int(flag));
        }
    }
    // The other screens show the flags too: they refill when shown.
    Draft_Day::Mark_Hidden_Stale();
    Main_Form *form = Main_Form::Instance();
    form->FlagsMaskAF = Get_Selected_AF_Flags();
    form->FlagsMaskGJ = Get_Selected_GJ_Flags();
    const QString status = Draft_Board_Queries::Status_Letter(board.CellTag(row, 5).toLongLong());
    const auto shown = Draft_Board_Queries::Make_Display_Flags(stored + status, form->FlagsMaskAF + status,
                                                               form->FlagsMaskGJ);
    board.SetCellTag(row, 6, shown.AF);
    board.SetCellTag(row, 7, shown.GJ);
    board.InvalidateCell(row, 1);
    board.Clear_Player_Header();
}

} // namespace

bool Draft_Value_Grid_KeyDown(ListBoxDraftValue &board, const QString &key)
{
    try {
        const int code = ListBox::Key_Code(key);
        // Digits and Delete act when they are released, on this player.
        flagKeyPlayer = Selected_Player(board);
        switch (code) {
        case ListBox::KeyTab:
            Notes_Window(board);
            return true;
        case ListBox::KeyHome:
        case ListBox::KeyEnd:
        case ListBox::KeyUpArrow:
        case ListBox::KeyDownArrow:
            board.Clear_Player_Header();
            return false;
        case ListBox::KeyEscape:
            if (!Settings().SearchName.isEmpty())
                board.Clear_Player_Header();
            else if (board.ListCount() > 0)
                board.SetListIndex(0);
            return true;
        case ListBox::KeyBackspace:
            Shorten_Search(board);
            return true;
        case ListBox::KeyLeft:
            Walk_Columns(board, -1);
            return true;
        case ListBox::KeyRight:
            Walk_Columns(board, 1);
            return true;
        case ListBox::KeyReturn:
            if (board.xColumn != 1)
                return false;
            board.Clear_Player_Header();
            return true;
        case Sort_First_Direction:
        case Sort_Opposite_Direction:
            Sort_By_Current_Column(board, code == Sort_Opposite_Direction);
            return false;
        case ListBox::KeyPageUp:
            Page_Up(board);
            return true;
        case ListBox::KeyPageDown:
            Page_Down(board);
            return true;
        default:
            if (Is_Letter(code))
                Type_Ahead(board, key.at(0));
            return true;
        }
    } catch (...) {
        // The key goes on to the list's own handling, with no message.
        return false;
    }
}

void Draft_Value_Grid_KeyUp(ListBoxDraftValue &board, const QString &key)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Value_Grid.KeyUp"), [&] {
        const int row = board.ListIndex();
        const int64_t player = Selected_Player(board);
        if (player < 1)
            return;
        const int code = ListBox::Key_Code(key);
        // Backspace edits the search only: a search never erases a player's flags.
        const int64_t flag = Global_Module::Key_to_Flag.Value(code, -1);
        if (flag >= 0 && code != ListBox::KeyBackspace && player == flagKeyPlayer)
            Flag_Step(board, row, player, flag);
        Screens().Show_Draft_Detail(player);
    });
}

bool Draft_Value_Grid_CellClick(ListBoxDraftValue &board, int row, int column)
{
    board.xColumn = column;
    board.SetListIndex(row);
    return false;
}

void Draft_Value_Grid_GotFocus(ListBoxDraftValue &board)
{
    board.Clear_Player_Header();
}

void Draft_Value_Grid_MouseMove(ListBoxDraftValue &board, int x, int y)
{
    Q_UNUSED(x);
    board.SetMouseCursor(y < board.HeaderHeight() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace Draft_Screen
