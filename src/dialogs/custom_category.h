#pragma once

#include "dialogs/modal_dialog.h"
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

// The category editor: one of the league's eight custom statistical categories
// (its title, description, numerator and denominator formulas, type, direction
// and display format), the row of Stat_Categories selected on the settings
// screen's categories page. "Save" is offered only after "Test" has found both
// formulas good: each passes the formula check (Category_Expression: season
// columns, numbers, + - * /, parentheses) and sums to a value over the current
// season's statistics. The window writes the row itself and returns nothing;
// Cancel and the close box write nothing.
class Custom_Category final : public Modal_Dialog {
    Q_OBJECT

public:
    // A member of one of the window's control arrays, told apart by Index.
    template <class Base> class Member : public Base {
    public:
        Member(int index, QWidget *parent) : Base(parent), Index(index) {}
        const int Index;
    };
    // The arrays. The constructor with an index makes any member (the window's
    // control creation); the one with the window alone makes member 0 from its
    // layout and adds it to the window.
    class MyLabel final : public Member<QLabel> {
    public:
        MyLabel(int index, QWidget *parent);
        explicit MyLabel(Custom_Category &window);
    };
    class btnType final : public Member<QRadioButton> {
    public:
        btnType(int index, QWidget *parent);
        explicit btnType(Custom_Category &window);
    };
    class btnDirection final : public Member<QRadioButton> {
    public:
        btnDirection(int index, QWidget *parent);
        explicit btnDirection(Custom_Category &window);
    };
    class btnDisplay final : public Member<QRadioButton> {
    public:
        btnDisplay(int index, QWidget *parent);
        explicit btnDisplay(Custom_Category &window);
    };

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

private:
    explicit Custom_Category(QWidget *parent);
    void Create_Controls();
    void Event_Open();
    void Add(MyLabel *label);
    void Add(btnType *button);
    void Add(btnDirection *button);
    void Add(btnDisplay *button);
    // True when the formula passes the check and sums to a value.
    bool Formula_Works(const QString &text, const QString &total) const;

    QLineEdit *name_ = nullptr;
    QLineEdit *description_ = nullptr;
    QLineEdit *numerator_ = nullptr;
    QLineEdit *denominator_ = nullptr;
    QWidget *line_ = nullptr;
    QPushButton *test_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *save_ = nullptr;
    std::vector<QWidget *> groups_;
    std::vector<MyLabel *> labels_;
    std::vector<btnType *> types_;
    std::vector<btnDirection *> directions_;
    std::vector<btnDisplay *> displays_;
    int64_t category_ = 0; // CatIndex of the row edited; 0 when none
};
