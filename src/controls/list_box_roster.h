#pragma once

#include "app/dialog_port.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The grid of the league rosters screen and of the commissioner board. Column
// 0 holds the row labels; team t has a zero-width option column 2t - 1 (the
// display-option text, and an integer-array tag whose element 0 is the roster
// status) and its name column 2t (the player's name, his PlayerIndex as tag).
// Rows 1 to 6 are budget rows, slots start at row 7. The screens keep their
// mouse and drag state in the public fields.
class ListBoxRoster : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxRoster(QWidget *parent = nullptr);

    int64_t BudgetLine = 0;
    int64_t DragIndexEnd = 0;
    int64_t DragIndexStart = 0;
    int64_t intPlayerColWidth = 0;
    int64_t intTemp = 0;
    int64_t intValueColWidth = 0;
    bool isDragging = false;
    bool isInitializing = true;
    bool isMouseDown = false;
    bool isScrolling = false;
    int64_t mLastClickTicks = 0;
    int64_t MyCol = 4;
    int64_t MyDragCol = 0;
    int64_t MyDragRow = -1;
    int64_t MyMouseCol = -1;
    int64_t MyMouseRow = -1;
    int64_t MyRow = 0;
    std::array<bool, 201> PosHighlight{};
    float sglTemp = 0;
    QString strTemp;

    void CheckLastRow(int64_t row, int64_t topRow) { List_Box_Common::CheckLastRow(*this, row, topRow); }
    int64_t GetNumberVisibleRows() const { return List_Box_Common::GetNumberVisibleRows(*this); }
    bool WasDoubleClick() { return List_Box_Common::WasDoubleClick(mLastClickTicks); }

    // The pickers the grid opens, answering what the user chose or nothing
    // when closed. Each starts as the picker of the Dialogs::Pickers port; an
    // owner may put its own in place.
    struct Events {
        std::function<std::optional<int64_t>(int64_t player)> Select_Status_Window;
        std::function<std::optional<float>(int64_t player)> Select_Salary_Window;
        std::function<std::optional<Dialogs::Salary_Contract>(const Dialogs::Terms_Request &)>
            Select_Salary_Contract;
    };
    Events Roster_Events;

    // Changes the pressed player (DragIndexStart, in the current cell MyRow,
    // MyCol) through a pop-up at the pointer: a press on the money area at the
    // left of the name cell edits the salary (display option 0) or the salary
    // and contract (option 4); a press on the name edits the roster status or
    // takes the player off the roster. The change is written, then the
    // inflation, the inflated values and the budgets are recomputed and
    // Roster_Changed is raised. Always false.
    bool PerformRosterAction(int64_t x, int64_t y, int64_t row, int64_t column);

Q_SIGNALS:
    // A player's roster entry changed and the money figures were recomputed:
    // the owner shows the budget rows, the status bar and, while it is open,
    // the commissioner board again.
    void Roster_Changed();
    // A player was taken off the roster: the owner shows the eligible positions again.
    void Player_Removed();

private:
    void Repaint_Erased_Area(QWidget *target);
    void Refresh_After_Change();
};
