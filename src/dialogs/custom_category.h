#pragma once

#include "dialogs/layout_dialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The category editor: one of the league's eight custom statistical categories
// (its title, description, numerator and denominator formulas, type, direction
// and display format), the row of Stat_Categories selected on the settings
// screen's categories page. "Save" is offered only after "Test" has found both
// formulas good: each passes the formula check (Category_Expression: season
// columns, numbers, + - * /, parentheses) and sums to a value over the current
// season's statistics. The window writes the row itself and returns nothing;
// Cancel and the close box write nothing.
class Custom_Category final : public Layout_Dialog {
    Q_OBJECT

public:
    // The window's single instance: the one open, else a new one (which loads
    // the selected category as it opens).
    static Custom_Category &Instance();
    // Shows the instance modally over the main window; it is gone once closed.
    static void Show_Modal();

    // The member of an array with that index, or nullptr.
    QLabel *Label(int index) const;
    QRadioButton *Type(int index) const;
    QRadioButton *Direction(int index) const;
    QRadioButton *Display(int index) const;
    QLineEdit &txtName() const { return *name_; }
    QLineEdit &txtDescription() const { return *description_; }
    QLineEdit &txtNumerator() const { return *numerator_; }
    QLineEdit &txtDenominator() const { return *denominator_; }
    QPushButton &btnTest() const { return *test_; }
    QPushButton &btnSave() const { return *save_; }
    QPushButton &bntCancel() const { return *cancel_; }

    void btnTest_Action();
    void btnSave_Action();
    void bntCancel_Action();

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;

private:
    explicit Custom_Category(QWidget *parent);
    // True when the formula passes the check and sums to a value.
    bool Formula_Works(const QString &text, const QString &total) const;

    QLineEdit *name_ = nullptr;
    QLineEdit *description_ = nullptr;
    QLineEdit *numerator_ = nullptr;
    QLineEdit *denominator_ = nullptr;
    QPushButton *test_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *save_ = nullptr;
    std::array<QLabel *, 6> labels_{};
    std::array<QRadioButton *, 2> types_{};
    std::array<QRadioButton *, 2> directions_{};
    std::array<QRadioButton *, 4> displays_{};
    int64_t category_ = 0; // CatIndex of the row edited; 0 when none
};
