#pragma once

#include "dialogs/popup_picker.h"

// A roster status: the eight statuses, each on its display colour, then
// "Unfreeze" and "Undraft". A release over a cell writes its code into
// League_Info.Selected_Status (1 to 8, 0 unfreeze, -1 undraft) and closes;
// Cancel or Escape writes 99; a release on no cell clears the highlight and stays.
class Select_Status_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Status_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Status_Grid() const { return *grid_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

private:
    void Status_Grid_Open();
    void Event_Open();
    bool Status_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const;

    ListBox *grid_;
    QPushButton *cancel_;
    Hold hold_;
};
