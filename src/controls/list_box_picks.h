#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <cstdint>

// The pick board. The picks screen's handlers paint it and keep their cursor,
// drag and measuring state here: the first cell paint measures the width of a
// salary label into intValueColWidth and clears isInitializing.
class ListBoxPicks : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxPicks(QWidget *parent = nullptr) : ListBox(parent) {}

    int64_t BudgetLine = 0;
    int64_t DragIndexEnd = 0;
    int64_t DragIndexStart = 0;
    Colour FocusColor{0x0070DF};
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
    float sglTemp = 0;
    QString strTemp;

    void CheckLastRow(int64_t row, int64_t topRow) { List_Box_Common::CheckLastRow(*this, row, topRow); }
    int64_t GetNumberVisibleRows() const { return List_Box_Common::GetNumberVisibleRows(*this); }
    bool WasDoubleClick() { return List_Box_Common::WasDoubleClick(mLastClickTicks); }
};
