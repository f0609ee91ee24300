#pragma once

#include "dialogs/popup_picker.h"

class QLineEdit;

// A rostered player's salary and contract in one step: a hundred amounts on
// the left, the twelve contracts on the right, a field for a typed salary. A
// release in a grid writes League_Info.Selected_Salary or Selected_Contract at
// once and marks the cell; "Apply" takes a typed salary over the marked one
// and closes; "Cancel" or Escape writes -1.0 and -1. The opener presets the player's
// name, salary and contract in League_Info; they are marked where on offer.
class Select_Salary_Contract final : public Popup_Picker {
    Q_OBJECT

public:
    explicit Select_Salary_Contract(QPoint pointer, QWidget *parent = nullptr);

    ListBox &Salary_Grid() const { return *salary_; }
    ListBox &Contract_Select_Grid() const { return *contract_; }
    QLineEdit &txtSalary() const { return *typed_; }
    QPushButton &Save_Button() const { return *save_; }
    QPushButton &Cancel_Button() const { return *cancel_; }

    // The marked cells; -1 for none.
    int SalaryRow = -1;
    int SalaryCol = -1;
    int ContractRow = -1;

private:
    void Event_Open();
    void Setup_Contract_Grid();
    void Setup_Salary_Grid();
    bool Paint_Cell(ListBoxGraphics &g, bool marked, bool rowMarked) const;

    ListBox *salary_;
    ListBox *contract_;
    QLineEdit *typed_;
    QPushButton *save_;
    QPushButton *cancel_;
};
