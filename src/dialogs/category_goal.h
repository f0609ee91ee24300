#pragma once

#include "app/dialog_port.h"
#include "dialogs/layout_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The category goal dialog: the goal (target total) of one statistical
// category, typed as a number of digits and one point. The three shooting
// percentages (categories 10, 13 and 16) are shown and typed as percentages.
// It opens just below and right of the mouse pointer.
class Category_Goal final : public Layout_Dialog {
    Q_OBJECT

public:
    // The answer that stands for Cancel and the close box.
    static constexpr double Cancelled = -999.0;

    // Shows the dialog for the category; the goal as typed (a percentage for
    // the percentage categories), or nothing for Cancel and the close box.
    static std::optional<double> Ask(const Dialogs::Goal_Request &request);

    explicit Category_Goal(const Dialogs::Goal_Request &request, QWidget *parent = nullptr);

    QLabel &lblCatGoal() const { return *label_; }
    QLineEdit &txtGoal() const { return *goal_; }
    QPushButton &btnOK(int index) const { return index == 0 ? *cancel_ : *save_; }
    // Cancelled until a save: Save or Return give the value of the typed text.
    double Answer() const { return answer_; }

    void btnOK_Action(int index);

    // The current goal as the field shows it: short decimal text, no trailing zeros.
    static QString Goal_Text(int64_t catIndex, double goal);

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;

private:
    QLabel *label_ = nullptr;
    QLineEdit *goal_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *save_ = nullptr;
    double answer_ = Cancelled;
};
