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

bool ListBoxPlayerEditing::Key_Valid_Check(int64_t dataType, const QString &key) const
{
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
