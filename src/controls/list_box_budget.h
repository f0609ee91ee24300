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

    // The writers of the league's Budget table (Budget_Plan), each reporting
    // its own failure ("DB Error in ListBoxBudget.<routine>" when the table
    // could not be read or written). A slot without a Budget row writes nothing.
    void Add_Player(int64_t player, int64_t slot);
    void Remove_Player(int64_t player, int64_t slot);
    void Change_Bid(int64_t slot, double bid);
};
