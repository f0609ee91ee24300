#pragma once

#include "dialogs/layout_dialog.h"

#include <cstdint>

class ListBox;
class QLabel;

// A pick typed beside the cheat sheet's cursor: first the team (the
// beginning of its short name, or the arrows, then Return), then the salary
// (the beginning of an amount) or, in the pick formats, "OK" or "Cancel".
// Writes League_Info.Selected_Team as soon as the team is confirmed and
// Selected_Salary when the salary is, then closes; Escape in the team step,
// once a key has been released there, clears the pick in progress and closes.
class Draft_Player_Keyboard final : public Layout_Dialog {
    Q_OBJECT

public:
    // Where the cursor's cell lies: the main window's content area on the
    // screen, the cell's left edge in its grid and the width of a player
    // column, and the cell's top in the main window.
    struct Placement {
        int Main_Left = 0;
        int Main_Top = 0;
        int Main_Height = 0;
        int Cell_X = 0;
        int Player_Column_Width = 0;
        int Cell_Y = 0;
    };

    explicit Draft_Player_Keyboard(const Placement &place, QWidget *parent = nullptr);

    ListBox &Select_Owner_Grid() const { return *owner_; }
    ListBox &Select_Salary_Grid() const { return *salary_; }
    QLabel &Label_Salary() const { return *salaryLabel_; }
    QString strSearch;
    QString strSalarySearch;
    bool boolKeyUp = false;

    // Escape belongs to the grids.
    void reject() override {}

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;

private:
    void Event_Open(const Placement &place);
    bool Select_Owner_Grid_KeyDown(const QString &key);
    bool Select_Salary_Grid_KeyDown(const QString &key);
    void Back_To_Owner();
    static void Prefix_Search(ListBox &grid, const QString &text);

    Placement place_;
    ListBox *owner_ = nullptr;
    ListBox *salary_ = nullptr;
    QLabel *salaryLabel_ = nullptr;
};
