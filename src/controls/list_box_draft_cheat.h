#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <cstdint>

// The cheat sheet and gridded view of the draft screen. The screen's handlers
// do all the work and keep their cursor, drag and drafting state here.
class ListBoxDraftCheat : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxDraftCheat(QWidget *parent = nullptr) : ListBox(parent) {}

    int64_t intPlayerColWidth = 0;
    int64_t intTemp = 0;
    int64_t intValueColWidth = 0;
    bool isDrafting = false;
    bool isDragging = false;
    bool isMouseDown = false;
    bool isScrolling = false;
    int64_t MyCol = 5;
    int64_t MyDragCol = -1;
    int64_t MyDragRow = -1;
    int64_t MyMouseCol = -1;
    int64_t MyMouseRow = -1;
    int64_t MyRow = 0;
    float sglTemp = 0;
    QString strTemp;
    bool wasDrafted = false;

    void CheckLastRow(int64_t row, int64_t topRow) { List_Box_Common::CheckLastRow(*this, row, topRow); }
    int64_t GetNumberVisibleRows() const { return List_Box_Common::GetNumberVisibleRows(*this); }
};
