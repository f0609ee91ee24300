#pragma once

#include "dialogs/popup_picker.h"

// The draft board's NBA team filter: "Pool", "NBA", "East", "West" over the
// thirty NBA teams by their short codes. A release over a cell writes its code
// into League_Info.Selected_Pool (37 pool, 51 every team, 33 East, 34 West,
// 1 to 30 one team; the two empty cells give 37) and closes; Cancel or Escape
// writes nothing; a release on no cell does nothing.
class Select_Pool_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Pool_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Pool_Grid() const { return *grid_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

private:
    void Event_Open();

    ListBox *grid_;
    QPushButton *cancel_;
    Hold hold_;
};
