#pragma once

#include "dialogs/popup_picker.h"

// A default contract by its number: the names of contracts 1 to 5 down the
// left column and 6 to 10 down the right one. A click on a cell writes its
// number into League_Info.Contract and closes; Cancel or Escape writes -1.
class Contract_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Contract_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Contract_Select_Grid() const { return *grid_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

private:
    void Event_Open();

    ListBox *grid_;
    QPushButton *cancel_;
    Hold hold_;
};
