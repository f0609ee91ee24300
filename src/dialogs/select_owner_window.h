#pragma once

#include "dialogs/popup_picker.h"

// The team that makes a pick: every team by its short name in one, two or
// three column pairs (the team number hidden to the left of each name), and in
// the pick formats a strip above them with the team whose pick is next. A
// release over a name, or over the strip, writes that team into
// League_Info.Selected_Team (0 for an empty place) and closes; Cancel, Escape, or a
// press in the list released outside every cell, writes -1.
class Select_Owner_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Owner_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Owner_Grid() const { return *owner_; }
    ListBox &Next_Pick_Grid() const { return *next_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

private:
    void Event_Open();
    bool Owner_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const;
    void Choose(int64_t team);

    ListBox *owner_;
    ListBox *next_;
    QPushButton *cancel_;
    Hold hold_;
    bool onNextPick_ = false;
    int64_t nextOwner_ = 0;
};
