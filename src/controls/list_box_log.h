#pragma once

#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <cstdint>

// The draft log and the draft analysis log. The screens' handlers do the work.
class ListBoxLog : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxLog(QWidget *parent = nullptr) : ListBox(parent) {}

    Colour FocusColor{0x0070DF};
    Colour InactiveColor{0x747474};
    int64_t mLastClickTicks = 0;
    bool WasRightClick = false;

    bool WasDoubleClick() { return List_Box_Common::WasDoubleClick(mLastClickTicks); }
};
