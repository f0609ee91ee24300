#pragma once

#include "dialogs/popup_picker.h"

// A price in one click: the league's bid amounts, ten to a row, from 0 up in
// steps of the bid increment. A release over an amount writes it into
// League_Info.Selected_Salary and closes; Cancel or Escape writes -1 into the team and
// -1.0 into the salary; a release on no cell does nothing.
class Select_Salary_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Salary_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Salary_Grid() const { return *grid_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

private:
    void Event_Open();
    bool Salary_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const;

    ListBox *grid_;
    QPushButton *cancel_;
    Hold hold_;
};
