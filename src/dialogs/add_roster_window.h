#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QString>
#include <cstdint>

class ListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal add-to-roster dialog (Roster_Add_Window) of the picks board and
// the rosters screen. Its opener presets the draft selection of League_Info
// (the team, on the picks board the pick) and the list layout
// (Program_Settings.Roster_Selection_Type: 0 names, 1 statistics); the user
// types the start of a last name and takes a player with Return, takes the
// team with Return, and accepts with Return in the salary field (in a pick
// draft the field shows "OK" and the budget's even share is the price). The
// player and the team are written as the focus leaves their lists.
//
// Cancel, Escape with nothing typed, and the window's close box all clear the
// whole draft selection, so the opener drafts nothing after them; only an
// accepted salary leaves the selection for the opener to draft.
class Roster_Add_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    explicit Roster_Add_Window(QWidget *parent = nullptr);
    ~Roster_Add_Window() override;

    // Shows the dialog modally over the main window; the selection is in
    // League_Info when it returns.
    static void Show_Modal();

    ListBox &Player_List() const { return *players_; }
    ListBox &Team_List() const { return *teams_; }
    QLineEdit &Salary_Field() const { return *salary_; }
    QCheckBox &Pool_AAA() const { return *poolAAA_; }
    QCheckBox &Pool_DB() const { return *poolDB_; }
    QPushButton &Cancel_Button() const { return *cancel_; }
    QString Search() const { return strSearch_; }
    bool Accepted_Salary() const { return accepted_; }

    // Rebuilds the player list in the layout in use for the search text
    // (Fill_Selected_Player_Grid); other layouts leave it as it is.
    void Fill_Selected_Player_Grid(const QString &search);

    void done(int result) override;

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    // The opening; a failure shows "Error in Roster_Add_Window.Open".
    void Event_Open() override;

private:
    void Open_Window();
    void Fill_Player_List(const QString &search, bool statistics);
    void Fill_Add_Team_Grid();
    void Refill();
    void Set_Up_Player_List();
    void Connect_Player_List();
    void Connect_Team_List();
    void Pool_Changed(QCheckBox *box, int64_t &setting);

    bool Player_KeyDown(const QString &key);
    bool Player_MouseDown(int x, int y);
    bool Player_CompareRows(int row1, int row2, int column, int &result) const;
    // The selected player into the selection as the list gives up the focus.
    void Hand_Over_Player();
    bool Team_KeyDown(const QString &key);
    void Take_Team();
    bool Salary_Key(int qtKey, const QString &text);
    void Accept_Salary();
    void Cancel();

    ListBox *players_ = nullptr;
    ListBox *teams_ = nullptr;
    QLabel *label_ = nullptr;
    QLineEdit *salary_ = nullptr;
    QCheckBox *poolAAA_ = nullptr;
    QCheckBox *poolDB_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QString strSearch_;
    bool accepted_ = false;
    bool closed_ = false;
};
