/*
 * Gives the player grids their shared keyboard cursor, cell painting and in-place editing. The
 * focus cell is the pair ListIndex() and xColumn, which the click, cursor and paint methods share.
 * An edit runs from Open_Cell_Editor through CellGotFocus, which dresses the field, and
 * CellKeyDown, which filters keys, to CellLostFocus, which makes the cell plain again; storing the
 * text is left to the owner.
 */
#include "controls/list_box_player_editing.h"

#include <QtGui/QPalette>

ListBoxPlayerEditing::ListBoxPlayerEditing(QWidget *parent, int nameColumn)
    : ListBox(parent), nameColumn_(nameColumn)
{
}

void ListBoxPlayerEditing::Clear_Player_Header()
{
    List_Box_Common::Clear_Player_Header(*this, nameColumn_, QStringLiteral("player"), SearchName);
}

void ListBoxPlayerEditing::Move_Cursor(bool right)
{
    // Runs before the search for a column, so the name heading is cleared even when no other
    // column is found and the cursor stays.
    if (xColumn == nameColumn_)
        Clear_Player_Header();
    if (right) {
        // Zero-width columns are hidden and skipped: from 2, with 3 hidden and 4 shown, the cursor
        // goes to 4.
        for (int64_t c = xColumn + 1; c <= RightVisibleColumn; ++c)
            if (WidthActual(int(c)) > 0) {
                xColumn = c;
                break;
            }
    } else if (xColumn > LeftVisibleColumn) {
        for (int64_t c = xColumn - 1; c >= LeftVisibleColumn; --c)
            if (WidthActual(int(c)) != 0) {
                xColumn = c;
                break;
            }
    }
    if (ListIndex() >= 0)
        InvalidateCell(ListIndex(), -1);
}

void ListBoxPlayerEditing::Page_Selection(bool down)
{
    Clear_Player_Header();
    const int count = ListCount();
    const int selected = ListIndex();
    if (count == 0)
        return;
    if (selected >= 0)
        InvalidateCell(selected, -1);
    const int page = int(GetNumberVisibleRows());
    int next = 0;
    if (!down) {
        // With a page of 10, row 25 goes to 15 and row 5 goes to 0.
        next = selected - page > 0 ? selected - page : 0;
        SetScrollPosition(next);
    } else {
        const int wanted = selected + page;
        const int before = ScrollPosition();
        SetScrollPosition(wanted);
        // Reading the position back shows how far the list scrolled. From row 5 with a page of 10
        // the request is 15: a list that did not move selects its last row, one that stopped at 12
        // selects 12, and one that reached 15 selects 15.
        const int after = ScrollPosition();
        if (after == before)
            next = count - 1;
        else if (after < wanted)
            next = after;
        else
            next = wanted < count ? wanted : count - 1;
    }
    SetListIndex(next);
    InvalidateCell(next, int(xColumn));
}

void ListBoxPlayerEditing::Open_Cell_Editor(int row, int column, const QString &text, double points)
{
    // The cell is made editable before the edit starts and stays so until CellLostFocus.
    SetCellType(row, column, TypeEditable);
    EditCell(row, column);
    ListBoxEditField *field = ActiveTextControl();
    if (!field)
        return;
    field->SetText(text);
    field->SetSelStart(int(text.size()));
    field->SetTextColor(Colour(0x0000FF));
    field->SetUseFocusRing(false);
    field->SetTextFont(QStringLiteral("System"));
    field->SetTextSize(points);
}

void ListBoxPlayerEditing::Style_Pick_List(ListBox &list) const
{
    list.resize(70, list.height());
    list.SetTextFont(TextFont());
    list.SetTextSize(TextSize());
    list.SetDefaultRowHeight(RowHeight());
}

void ListBoxPlayerEditing::Show_Pick_List(ListBox &list, int x, int width, int topOffset, int rows,
                                          int selected) const
{
    // GetCellY is given the row as counted from the top of the view: row 12 scrolled by 10 is
    // asked for as 2. The grid's own y() is added here, but x is used as passed, so the caller
    // must already have included the grid's left edge.
    const int top = y() + int(GetCellY(ListIndex() - ScrollPosition())) + topOffset;
    // Relies on Style_Pick_List having given the list the grid's row height: five rows of 18 make
    // a height of 92.
    list.setGeometry(x + 1, top, width, rows * list.RowHeight() + 2);
    list.SetListIndex(selected);
    list.show();
    list.raise();
    list.Refresh();
    list.setFocus();
}

bool ListBoxPlayerEditing::Key_Valid_Check(int64_t dataType, const QString &key) const
{
    // Filled by position, so the order must stay that of the fields in Char_Sets.
    const List_Box_Common::Char_Sets sets{ValidIntegerChars,    ValidFloatChars, ValidAlphaChars,
                                          ValidAlphaNumerChars, ValidTextChars,  ValidEditChars};
    return List_Box_Common::Key_Valid_Check(List_Box_Common::Key_Table::Player, sets, dataType, key);
}

void ListBoxPlayerEditing::Search_ListBox_Player(const QString &text)
{
    List_Box_Common::Search_ListBox_Player(*this, nameColumn_, text);
}

bool ListBoxPlayerEditing::CellBackgroundPaint(ListBoxGraphics &g, int row, int column)
{
    const int width = g.Width();
    const int height = g.Height();
    if (column >= ColumnCount()) {
        g.ForeColor = InactiveColor;
        g.FillRect(0, 0, width, height);
        return true;
    }
    const bool inRows = row < ListCount();
    g.ForeColor = !inRows ? InactiveColor : (row % 2 == 0 ? Colour(0xFFFFFF) : AltColor);
    g.FillRect(0, 0, width, height);
    // Later fills cover earlier ones: the row banding, then the selected row, then the focus cell,
    // with the separator last so that it stays visible.
    if (row == ListIndex()) {
        g.ForeColor = RowHighlightColor;
        g.FillRect(0, 0, width, height);
        if (column == xColumn) {
            g.ForeColor = FocusColor;
            g.FillRect(0, 0, width, height);
        }
    }
    if (column >= 1 && inRows) {
        g.ForeColor = Colour(0xAAAAAA);
        g.DrawLine(width - 1, 0, width - 1, height);
    }
    return true;
}

bool ListBoxPlayerEditing::CellTextPaint(ListBoxGraphics &g, int row, int column, int, int)
{
    if (row == ListIndex()) {
        if (column == xColumn)
            g.ForeColor = Colour(0xFFFFFF);
        else
            g.ForeColor = Colour::FromQColor(palette().color(QPalette::Text));
    }
    g.Bold = false;
    return false;
}

bool ListBoxPlayerEditing::CellClick(int row, int column, int, int)
{
    xColumn = column;
    SetListIndex(row);
    Refresh();
    return false;
}

void ListBoxPlayerEditing::CellGotFocus(int, int)
{
    ListBoxEditField *field = ActiveTextControl();
    if (!field)
        return;
    field->SetTextFont(TextFont());
    field->SetTextSize(TextSize());
    field->SetBold(false);
    // The limit is that of the focus column, not of the column passed in; at() throws
    // std::out_of_range when xColumn is outside 0 to 64.
    field->SetLimitText(int(ColumnLimit.at(size_t(xColumn))));
    field->SetBackColor(Colour(0xFFFFFF));
}

bool ListBoxPlayerEditing::CellKeyDown(int, int column, const QString &key)
{
    if (Key_Code(key) == KeyEscape) {
        CancelEdit = true;
        return false;
    }
    return Key_Valid_Check(ColumnDataType.at(size_t(column)), key);
}

void ListBoxPlayerEditing::CellLostFocus(int row, int column)
{
    SetCellType(row, column, TypeNormal);
    // Focus returns to the grid so that the cursor keys reach it again.
    setFocus(Qt::OtherFocusReason);
}

QPoint ListBoxPlayerEditing::Menu_Position(int64_t row, int64_t column) const
{
    return QPoint(int(x() + GetCellX(column)), int(y() + GetCellY(row)));
}

void ListBoxPlayerEditing::Raise(const std::function<void(int, int, int, int)> &handler, int64_t row,
                                 int64_t column, const QPoint &at)
{
    if (handler)
        handler(int(row), int(column), at.x(), at.y());
}
