#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <array>
#include <cstdint>

// What the player editor grid and the player-maintenance grid share: their
// fields, the painting of a focus cell in a highlighted row with column
// separators, the click that moves the focus column, and the preparation,
// key filter and end of an in-place edit. The owning screen starts edits
// (making the focus cell editable) and stores committed values in its
// CellAction handler; Escape sets CancelEdit and the cell keeps its text.
class ListBoxPlayerEditing : public ListBox {
    Q_OBJECT

public:
    Colour AltColor{0xEDF3FE};
    bool CancelEdit = false;
    std::array<int64_t, 65> ColumnDataType{};
    std::array<QString, 65> ColumnFormat{};
    std::array<int64_t, 65> ColumnLimit{};
    Colour FocusColor{0x0070DF};
    Colour InactiveColor{0x747474};
    int64_t LeftVisibleColumn = 0;
    int64_t RightVisibleColumn = 999;
    int64_t RowCount = 1;
    Colour RowHighlightColor{0xFFFFCC};
    QString SearchName;
    int64_t SortColPlayer = 2;
    int64_t SortDirection = 1;
    QString ValidAlphaChars;
    QString ValidAlphaNumerChars;
    QString ValidEditChars;
    QString ValidFloatChars;
    QString ValidIntegerChars;
    QString ValidTextChars;
    int64_t xColumn = 1;

    void Add_Rows(int64_t count) { List_Box_Common::Add_Rows(*this, count); }
    void Clear_Player_Header();
    int64_t GetCellX(int64_t column) const { return List_Box_Common::GetCellX(*this, column); }
    int64_t GetCellY(int64_t row) const { return List_Box_Common::GetCellY(*this, row); }
    int64_t GetNumberVisibleRows() const { return List_Box_Common::GetNumberVisibleRows(*this); }
    bool Key_Valid_Check(int64_t dataType, const QString &key) const;
    void Search_ListBox_Player(const QString &text);

    // The keyboard's cell cursor: moves xColumn to the nearest shown column
    // left or right within LeftVisibleColumn..RightVisibleColumn (leaving the
    // name column ends a search) and repaints the selected row.
    void Move_Cursor(bool right);
    // Page Up or Page Down: ends a search, scrolls a page and selects the row
    // a page away (the first or last row at either end).
    void Page_Selection(bool down);
    // Opens the cell's editor holding text, the caret after it, in blue
    // "System" text of that size without a focus ring.
    void Open_Cell_Editor(int row, int column, const QString &text, double points);

    // A pop-up pick list of the grid: 70 wide in the grid's text and rows;
    // shown with its left edge at x + 1 over the selected row as it is
    // scrolled (plus topOffset), `rows` rows high, `selected` chosen, focused.
    void Style_Pick_List(ListBox &list) const;
    void Show_Pick_List(ListBox &list, int x, int width, int topOffset, int rows, int selected) const;

    // The menu events raised to the owner, with the cell and its top-left
    // corner in the window.
    struct Menu_Handlers {
        std::function<void(int row, int column, int x, int y)> NBAMenuAction;
        std::function<void(int row, int column, int x, int y)> PositionMenuAction;
        std::function<void(int row, int column, int x, int y)> StatusMenuAction;
    };
    Menu_Handlers Menu_Events;

protected:
    // nameColumn: the column of the player's name, which the type-ahead search
    // reads and whose heading it shows.
    ListBoxPlayerEditing(QWidget *parent, int nameColumn);

    bool CellBackgroundPaint(ListBoxGraphics &g, int row, int column) override;
    bool CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y) override;
    bool CellClick(int row, int column, int x, int y) override;
    void CellGotFocus(int row, int column) override;
    bool CellKeyDown(int row, int column, const QString &key) override;
    void CellLostFocus(int row, int column) override;

    // The cell's top-left corner in the window, where the owner shows a menu.
    QPoint Menu_Position(int64_t row, int64_t column) const;
    static void Raise(const std::function<void(int, int, int, int)> &handler, int64_t row, int64_t column,
                      const QPoint &at);

private:
    int nameColumn_;
};
