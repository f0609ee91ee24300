#pragma once

#include "controls/list_box_log.h"

#include <cstdint>

// The draft screen's budget panel: a log grid with a current cell of its own.
class ListBoxBudget : public ListBoxLog {
    Q_OBJECT

public:
    explicit ListBoxBudget(QWidget *parent = nullptr) : ListBoxLog(parent) {}

    int64_t MyRow = 1;
    int64_t MyCol = 0;
};
