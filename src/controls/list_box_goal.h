#pragma once

#include "app/dialog_port.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The category target panel of the draft screen: a header row, then one row
// per active category (row r shows category r) with a hidden category number
// (column 0), "Stat", "Sum", "Progress" and "Goal". The Progress column is
// drawn from the per-row figures the draft screen stores: two bars for a
// counted category, two markers on a 0.75 .. 1.25 scale around the goal for
// a ratio category. It also edits a category's goal.
class ListBoxGoal : public ListBox {
    Q_OBJECT

public:
    explicit ListBoxGoal(QWidget *parent = nullptr);

    int64_t mLastClickTicks = 0;
    std::array<float, 17> StatAvail{};
    std::array<float, 17> StatGoal{};
    std::array<int64_t, 17> StatIndex{};
    std::array<float, 17> StatProgress{};
    std::array<float, 17> StatProjected{};
    std::array<float, 17> StatSum{};
    std::array<QString, 17> StatTitle{};
    std::array<int64_t, 17> StatType{};

    void Add_Rows(int64_t count) { List_Box_Common::Add_Rows(*this, count); }
    bool WasDoubleClick() { return List_Box_Common::WasDoubleClick(mLastClickTicks); }
    // The goal dialog: the goal as typed, or nothing when closed. It starts as
    // the Dialogs::Pickers port's dialog; an owner may put its own in place.
    struct Events {
        std::function<std::optional<double>(const Dialogs::Goal_Request &)> Category_Goal;
    };
    Events Goal_Events;

    // Shows the goal dialog for the category (the index into BCAT) and stores a
    // goal above 0 in BCAT and in the league's Stat_Categories row; the three
    // percentage categories are typed in percent and stored as fractions.
    void Edit_Stat_Goal(int64_t category);

protected:
    bool CellBackgroundPaint(ListBoxGraphics &g, int row, int column) override;
    bool CellTextPaint(ListBoxGraphics &g, int row, int column, int x, int y) override;
};
