#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <array>
#include <cstdint>

// The grid of the setup screens and dialogs that the user edits cell by cell
// from the keyboard. One cell of the selected row, in column xColumn, is the
// focus cell; the arrows move it across the visible columns, Return or a typed
// character the column accepts opens the edit field on it, and the end of an
// edit writes the value back formatted (numbers) or trimmed (texts). Headers
// never sort. Storing the values is the owner's work (CellAction).
class ListBoxPlus : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxPlus(QWidget *parent = nullptr);

    Colour AltColor{0xECF2F8};
    bool CancelEdit = false;
    std::array<int64_t, 65> ColumnDataType{};
    std::array<QString, 65> ColumnFormat{};
    std::array<int64_t, 65> ColumnLimit{};
    Colour FocusColor{0x0070DF};
    Colour InactiveColor{0x727272};
    int64_t LeftVisibleColumn = 0;
    int64_t MidPoint = -1;
    QString OriginalValue;
    int64_t RightVisibleColumn = 999;
    int64_t RowCount = 1;
    bool Suppress_Page_Dn = false;
    QString ValidAlphaChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString ValidAlphaNumerChars =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-_");
    QString ValidEditChars;
    QString ValidFloatChars = QStringLiteral("0123456789.");
    QString ValidIntegerChars = QStringLiteral("0123456789");
    QString ValidTextChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz _-'");
    int64_t xColumn = 1;

    void Add_Rows(int64_t count) { List_Box_Common::Add_Rows(*this, count); }
    int64_t GetCellX(int64_t column) const { return List_Box_Common::GetCellX(*this, column); }
    int64_t GetCellY(int64_t row) const { return List_Box_Common::GetCellY(*this, row); }
    bool Key_Valid_Check(int64_t dataType, const QString &key) const;
    // Raises MenuAction with the cell's top-left corner in the window.
    void ShowMenu(int64_t row, int64_t column);

    // The events raised to the owner.
    struct Own_Handlers {
        std::function<void(ListBoxGraphics &g, int row, int column)> CellBGPaint;
        std::function<void(ListBoxGraphics &g, int row, int column)> CellTXPaint;
        std::function<bool(int row, int column)> KeyEnterCheckBox;
        std::function<void(int row, int column, int x, int y)> MenuAction;
    };
    Own_Handlers Plus_Events;

protected:
    bool CellBackgroundPaint(ListBoxGraphics &g, int row, int column) override;
    bool CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y) override;
    bool CellClick(int row, int column, int x, int y) override;
    bool KeyDown(const QString &key) override;
    void CellGotFocus(int row, int column) override;
    bool CellKeyDown(int row, int column, const QString &key) override;
    void CellLostFocus(int row, int column) override;
    bool HeaderPressed(int column) override;

private:
    void Open_Editor(const QString &startText);
    void Move_Focus_Column(int step);
};
