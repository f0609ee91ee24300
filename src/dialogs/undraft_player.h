#pragma once

#include "dialogs/popup_picker.h"

// The confirmation that a drafted player leaves his team: the player's name
// (Program_Settings.TitleDialogBox) over "Undraft" and "Cancel". Undraft
// leaves Program_Settings.Cancel_Flag true, Cancel and Escape false. The
// window opens just right of the pointer, moved back onto the screen where it
// would pass an edge of it.
class Undraft_Player final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Undraft_Player(QPoint pointer, QWidget *parent = nullptr);

    QPushButton &Undraft_Button() const { return *undraft_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

    // Escape answers as Cancel does.
    void reject() override;

private:
    void Answer(bool undraft);

    QPushButton *undraft_;
    QPushButton *cancel_;
};
