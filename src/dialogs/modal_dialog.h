#pragma once

#include <QtWidgets/QDialog>

// A modal window whose Return and Escape belong to its controls: neither
// presses a button nor closes the window; only its buttons and the close box
// end it.
class Modal_Dialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
