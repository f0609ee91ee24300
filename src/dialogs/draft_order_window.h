#pragma once

#include "dialogs/layout_dialog.h"

class ListBoxPlus;
class QPushButton;

// The draft order editor: the league's teams in their draft order, each given
// a new position by typing its number. Every entry swaps the new positions of
// two teams, so the "New" column always holds each number once; Save hands the
// order to Global_Module::Reorder_Teams, which renumbers the teams and their
// picks, and refreshes the views that show teams or picks. Cancel and the
// close box change nothing.
class Draft_Order_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    // Makes the window, shows it modally over the main window and destroys it
    // when it closes.
    static void Show_Modal();

    explicit Draft_Order_Window(QWidget *parent = nullptr);

    ListBoxPlus &Reorder_Grid() const;
    QPushButton &btnCancel() const { return *cancel_; }
    QPushButton &btnSave() const { return *save_; }

    // True (the press is consumed) in the columns that cannot be edited.
    bool Reorder_Grid_MouseDown(int x, int y);
    // An edit of a "New" cell has ended: the typed number takes its place and
    // the team that held that number takes the edited row's former one.
    void Reorder_Grid_CellAction(int row, int column);
    void btnSave_Action();
    void btnCancel_Action();

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;

private:
    void Reorder_Grid_Open();
    void Place_Over_Main_Form();

    ListBoxPlus *grid_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *save_ = nullptr;
};
