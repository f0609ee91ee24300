#pragma once

#include "dialogs/layout_dialog.h"

class QPlainTextEdit;
class QPushButton;

// The database integrity report: a small window that counts the players of the
// player database and checks two tables of the loaded league as it opens, and
// shows the counts as text. It changes nothing and returns nothing.
class Database_Integrity_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    // Makes the window, shows it modally and destroys it when it closes.
    static void Show_Modal();

    explicit Database_Integrity_Window(QWidget *parent = nullptr);

    QPlainTextEdit &txtIntegrity() const { return *text_; }
    QPushButton &btnClose() const { return *close_; }

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *text_ = nullptr;
    QPushButton *close_ = nullptr;
};
