/*
 * Runs a grid whose cells are edited according to their column's type number in ColumnDataType.
 * KeyDown decides by key and type whether to move the focus, empty a cell, open a menu or call
 * Open_Editor; CellKeyDown then filters typing, and CellLostFocus stores the result unless Escape
 * has set CancelEdit. The focus cell is ListIndex() with xColumn, and the owner's Plus_Events
 * handlers add menus, check boxes and extra painting.
 */
#include "controls/list_box_plus.h"

#include "data/db/sql_text.h"

#include <QtGui/QPalette>

namespace {

// The printable characters that start an edit when typed on the grid.
bool Starts_Edit(int code)
{
    return code == 33 || code == 35 || code == 36 || (code >= 38 && code <= 43) || code == 45 || code == 46 ||
           code == 59 || code == 95 || (code >= 48 && code <= 57) || (code >= 65 && code <= 90) ||
           (code >= 97 && code <= 122);
}

bool Is_Edited_Type(int64_t type)
{
    // Types 5 and 9 are left out because KeyDown gives them a menu and a check-box handler
    // instead. CellLostFocus repeats the split between numbers, 1 to 4, and text, 6 to 8 and 10,
    // so a new edited type has to be added in both.
    return (type >= 1 && type <= 4) || (type >= 6 && type <= 8) || type == 10;
}

} // namespace

ListBoxPlus::ListBoxPlus(QWidget *parent) : ListBox(parent) {}

// True means the key is refused: KeyDown opens an editor only on false, and CellKeyDown returns
// the result unchanged.
bool ListBoxPlus::Key_Valid_Check(int64_t dataType, const QString &key) const
{
    const List_Box_Common::Char_Sets sets{ValidIntegerChars,    ValidFloatChars, ValidAlphaChars,
                                          ValidAlphaNumerChars, ValidTextChars,  ValidEditChars};
    return List_Box_Common::Key_Valid_Check(List_Box_Common::Key_Table::Plus, sets, dataType, key);
}

void ListBoxPlus::ShowMenu(int64_t row, int64_t column)
{
    const int x = int(this->x() + GetCellX(column));
    const int y = int(this->y() + GetCellY(row));
    if (Plus_Events.MenuAction)
        Plus_Events.MenuAction(int(row), int(column), x, y);
}

bool ListBoxPlus::CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    g.ForeColor = row < ListCount() ? (row % 2 == 0 ? Colour(0xFFFFFF) : AltColor) : InactiveColor;
    g.FillRect(0, 0, g.Width(), g.Height());
    if (column == xColumn && row == ListIndex()) {
        g.ForeColor = FocusColor;
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // Called last, so the owner can paint over the banding and the focus colour.
    if (Plus_Events.CellBGPaint)
        Plus_Events.CellBGPaint(g, row, column);
    return true;
}

bool ListBoxPlus::CellTextPaint(ListBoxGraphics &g, int row, int column, int, int)
{
    if (column == xColumn && row == ListIndex())
        g.ForeColor = Colour(0xFFFFFF);
    else
        g.ForeColor = Colour::FromQColor(palette().color(QPalette::Text));
    g.Bold = false;
    if (Plus_Events.CellTXPaint)
        Plus_Events.CellTXPaint(g, row, column);
    return false;
}

bool ListBoxPlus::CellClick(int row, int column, int, int)
{
    xColumn = column;
    SetListIndex(row);
    Refresh();
    return false;
}

bool ListBoxPlus::KeyDown(const QString &key)
{
    const int code = Key_Code(key);
    const int row = ListIndex();

    if (code == KeyDelete) {
        // Text cells are emptied at once, without an editor. Types 1 to 4 return false with
        // nothing changed here; the remaining types return true, also unchanged.
        const int64_t type = ColumnDataType.at(size_t(xColumn));
        if (type == 6 || type == 7 || type == 8 || type == 10) {
            if (row >= 0)
                SetCell(row, int(xColumn), QString());
            return true;
        }
        return !(type >= 1 && type <= 4);
    }
    if (code == KeyLeft) {
        Move_Focus_Column(-1);
        return true;
    }
    if (code == KeyRight) {
        Move_Focus_Column(1);
        return true;
    }
    if (code == KeyReturn) {
        const int64_t type = ColumnDataType.at(size_t(xColumn));
        if (Is_Edited_Type(type)) {
            // Return edits the present text, whereas a typed character further down starts the
            // editor with that character alone.
            if (row >= 0)
                Open_Editor(Cell(row, int(xColumn)));
            return true;
        }
        if (type == 5) {
            if (row >= 0)
                ShowMenu(row, xColumn);
            return true;
        }
        if (type == 9) {
            if (row >= 0 && Plus_Events.KeyEnterCheckBox)
                Plus_Events.KeyEnterCheckBox(row, int(xColumn));
            return true;
        }
        return false;
    }
    if (Starts_Edit(code)) {
        const int64_t type = ColumnDataType.at(size_t(xColumn));
        if (Is_Edited_Type(type) && !Key_Valid_Check(type, key)) {
            if (row >= 0)
                Open_Editor(key);
            return true;
        }
        return false;
    }
    if (code == KeyPageUp || code == KeyPageDown)
        return Suppress_Page_Dn;
    // Cells of type 9 keep their cell type; others go back to normal on a key not dealt with
    // above.
    if (ColumnDataType.at(size_t(xColumn)) == 9)
        return false;
    if (row >= 0 && xColumn >= 0)
        SetCellType(row, int(xColumn), TypeNormal);
    return false;
}

void ListBoxPlus::Move_Focus_Column(int step)
{
    if (step < 0 && xColumn <= LeftVisibleColumn)
        return;
    if (step > 0 && xColumn >= RightVisibleColumn)
        return;
    const int64_t old = xColumn;
    int64_t column = xColumn + step;
    // The range is tested first, so WidthActual is not asked about a missing column. From 2 with 3
    // hidden the focus lands on 4; if everything to the right is hidden, column runs up to
    // ColumnCount() and the old one is restored.
    while (column >= 0 && column < ColumnCount() && WidthActual(int(column)) == 0)
        column += step;
    // No visible column that way: the focus stays where it was.
    if (column < 0 || column >= ColumnCount())
        column = old;
    xColumn = column;
    if (ListIndex() >= 0) {
        // Two cells are enough, because this class highlights the focus cell and not its whole
        // row.
        InvalidateCell(ListIndex(), int(old));
        InvalidateCell(ListIndex(), int(xColumn));
    }
}

void ListBoxPlus::Open_Editor(const QString &startText)
{
    const int row = ListIndex();
    const int column = int(xColumn);
    // Editable only while EditCell starts the edit; the type is put back below, whether or not a
    // field appeared. Callers make sure a row is selected.
    SetCellType(row, column, TypeEditable);
    EditCell(row, column);
    if (ListBoxEditField *field = ActiveTextControl()) {
        field->SetText(startText);
        field->SetSelLength(0);
        field->SetSelStart(int(startText.size()));
        field->SetTextColor(Colour(0x0000FF));
        field->SetUseFocusRing(false);
        field->SetTextFont(QStringLiteral("System"));
        field->SetTextSize(EffectiveTextSize() - 1);
    }
    SetCellType(row, column, TypeNormal);
}

void ListBoxPlus::CellGotFocus(int row, int)
{
    const int selected = ListIndex() >= 0 ? ListIndex() : row;
    OriginalValue = Cell(selected, int(xColumn));
    ListBoxEditField *field = ActiveTextControl();
    if (!field)
        return;
    field->SetTextFont(TextFont());
    field->SetTextSize(TextSize());
    field->SetBold(false);
    field->SetLimitText(int(ColumnLimit.at(size_t(xColumn))));
    // Follows the same odd and even banding as CellBackgroundPaint, so the field blends into its
    // row.
    field->SetBackColor(row % 2 == 1 ? AltColor : Colour(0xFFFFFF));
}

bool ListBoxPlus::CellKeyDown(int, int column, const QString &key)
{
    if (Key_Code(key) == KeyEscape) {
        CancelEdit = true;
        return false;
    }
    return Key_Valid_Check(ColumnDataType.at(size_t(column)), key);
}

void ListBoxPlus::CellLostFocus(int, int)
{
    if (CancelEdit) {
        // Cleared here so that the next edit is stored again.
        CancelEdit = false;
    } else if (ListIndex() >= 0 && ActiveTextControl()) {
        // The text goes to the selected cell, not to the one named by the arguments, so the
        // selection must still be on the edited cell at this point.
        const int row = ListIndex();
        const int column = int(xColumn);
        const int64_t type = ColumnDataType.at(size_t(column));
        const QString text = ActiveTextControl()->Text();
        if (type >= 1 && type <= 4)
            SetCell(row, column,
                    List_Box_Common::Format_Number(Sql_Text::Leading_Number(text),
                                                   ColumnFormat.at(size_t(column))));
        else if ((type >= 6 && type <= 8) || type == 10)
            SetCell(row, column, text.trimmed());
    }
    setFocus(Qt::OtherFocusReason);
}

bool ListBoxPlus::HeaderPressed(int column)
{
    // Each press puts the column's sort direction back to none.
    SetColumnSortDirection(column, SortNone);
    return true;
}
