#pragma once

#include "controls/tb_button.h"

#include <memory>
#include <vector>

// The one rule that places a toolbar's items, shared by the hit test, the
// corner lookup and the painting so that what is drawn and what is hit agree.
namespace TBCanvas_Walk {

struct Rules {
    int Limit = -1;
    int Scroll = 1;
    int Offset = 0;
    int PosCenter = 0;
    int PosRight = 0;
    bool Vertical = false;
};

// Visits the visible items in index order with their top-left corners. Alignment
// groups only move forward (left, centre, right) and apply only while every item
// fits. The visitor returns false to end the walk.
template <typename Visit>
void Walk(const std::vector<std::shared_ptr<TBButton>> &items, const Rules &rules, Visit visit)
{
    const int last = int(items.size()) - 1;
    const bool allFit = last < rules.Limit;
    int x = 1;
    int y = rules.Scroll;
    int group = 0;
    for (int j = 0; j <= last; ++j) {
        const TBButton &b = *items[size_t(j)];
        if (!b.Visible)
            continue;
        if (allFit && b.Align != group) {
            if (b.Align == 1 && group == 0) {
                group = 1;
                x = rules.PosCenter;
            } else if (b.Align == 2) {
                group = 2;
                x = rules.PosRight;
            }
        }
        if (!visit(j, x, y, b))
            return;
        if (rules.Vertical)
            y += b.Height + rules.Offset;
        else
            x += b.Width + rules.Offset;
    }
}

} // namespace TBCanvas_Walk
