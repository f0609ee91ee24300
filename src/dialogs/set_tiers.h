#pragma once

#include "engine/display_options.h"

#include "dialogs/layout_dialog.h"

#include <cstdint>

class QTableWidget;
class QPushButton;

// The position tier editor of the draft screen's cheat sheet (view 1) or
// gridded view (view 9): eight thresholds, loaded from the league file's Tiers
// row of the view, typed (each kept between its neighbours) or computed by
// Calculate, and stored only by Apply. Cancel, Escape and the close box store
// nothing.
class Set_Tiers final : public Layout_Dialog {
    Q_OBJECT

public:
    explicit Set_Tiers(int64_t view);

    QTableWidget &Grid() const { return *grid_; }
    QPushButton &Button(int index) const { return *buttons_[index]; }
    // The thresholds as the grid shows them.
    Display_Options::Tier_Set Shown() const;
    // Types `text` into tier `row` (0..7) as the user would, ordering rule included.
    void Edit(int row, const QString &text);
    void Calculate();
    void Apply();

protected:
    void done(int result) override;
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;

private:
    void Show(const Display_Options::Tier_Set &tiers, bool lastDropsZero = false);
    void Cell_Edited(int row, int column);

    int64_t view_;
    QTableWidget *grid_ = nullptr;
    QPushButton *buttons_[3] = {};
    bool filling_ = false;
};
