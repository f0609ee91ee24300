#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <cstdint>

// One of the trade screen's two team grids; each keeps its own click time.
class ListBoxTrade : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxTrade(QWidget *parent = nullptr) : ListBox(parent) {}

    bool isInitializing = true;
    bool isMouseDown = false;
    int64_t mLastClickTicks = 0;

    bool WasDoubleClick() { return List_Box_Common::WasDoubleClick(mLastClickTicks); }
};
