#pragma once

#include "app/dialog_port.h"

#include "dialogs/layout_dialog.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The small modal window that collects a new player's first and last name,
// NBA team and position. It checks nothing: the player editor turns the
// answers into a player. Every opening starts empty, on "FA" and "SF".
class Add_Player_Window final : public Layout_Dialog {
public:
    explicit Add_Player_Window(QWidget *parent = nullptr);

    // Shows the window modally over parent: the answers of "Add Player", or
    // nothing after "Cancel" or the title bar's close button.
    static std::optional<Dialogs::New_Player_Answers> Ask(QWidget *parent);

    // The answers as "Add Player" hands them back (a box without a chosen row
    // gives 0).
    Dialogs::New_Player_Answers Answers() const;
    bool Added() const { return added_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;

private:
    QLineEdit *txtFirst_ = nullptr;
    QLineEdit *txtLast_ = nullptr;
    QComboBox *cmbNBATeam_ = nullptr;
    QComboBox *cmbPosition_ = nullptr;
    QPushButton *btnAddPlayer_ = nullptr;
    QPushButton *btnClose_ = nullptr;
    bool added_ = false;
};
