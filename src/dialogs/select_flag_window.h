#pragma once

#include "dialogs/popup_picker.h"

// The ten flags of one player (Program_Settings.MasterIndex), ticked where he
// has them. A click on a flag's row switches it at once in the databases;
// the ticks then show what is stored. Close (or Escape) is the only way out.
class Select_Flag_Window final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Flag_Window(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Flag_Grid() const { return *grid_; }
    QPushButton &Close_Button() const { return *close_; }
    // Whether the row's flag is ticked.
    bool Ticked(int row) const;

private:
    void Flag_Grid_Open();
    void Event_Open();
    // The player's name and ticks as the databases hold them; false when the
    // player could not be read.
    bool Read_Player();
    void Switch(int row);

    ListBox *grid_;
    QPushButton *close_;
    Hold hold_{0, 0};
};
