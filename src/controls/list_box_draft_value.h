#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <array>
#include <cstdint>

// The draft screen's player board. Its handlers belong to the screen; the
// type-ahead text of its player search is Program_Settings' SearchName, shared
// by every draft value grid.
class ListBoxDraftValue : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxDraftValue(QWidget *parent = nullptr) : ListBox(parent) {}

    Colour AltColor{0xEDF3FE};
    bool CancelEdit = false;
    std::array<int64_t, 65> ColumnDataType{};
    std::array<QString, 65> ColumnFormat{};
    std::array<int64_t, 65> ColumnLimit{};
    Colour FocusColor{0x0070DF};
    Colour InactiveColor{0x808080};
    int64_t intPlayerColWidth = 0;
    int64_t LeftVisibleColumn = 0;
    int64_t RightVisibleColumn = 999;
    int64_t RowCount = 1;
    Colour RowHighlightColor{0xFFFFCC};
    QString ValidAlphaChars;
    QString ValidAlphaNumerChars;
    QString ValidEditChars;
    QString ValidFloatChars;
    QString ValidIntegerChars;
    QString ValidTextChars;
    bool wasDrafted = false;
    int64_t xColumn = 1;

    // Resets the heading of column 1 to "Player" and empties Program_Settings' SearchName.
    void Clear_Player_Header();
    int64_t GetCellX(int64_t column) const { return List_Box_Common::GetCellX(*this, column); }
    int64_t GetCellY(int64_t row) const { return List_Box_Common::GetCellY(*this, row); }
    int64_t GetNumberVisibleRows() const { return List_Box_Common::GetNumberVisibleRows(*this); }
    bool Key_Valid_Check(int64_t dataType, const QString &key) const;
    void Search_ListBox_Player(const QString &text)
    {
        List_Box_Common::Search_ListBox_Player(*this, 1, text);
    }
};
