#pragma once

#include "dialogs/layout_dialog.h"

#include <QtCore/QString>

class ListBox;
class QPushButton;

// The modal type-ahead find-player dialogs: Locate_Draft of the draft board
// and the one design under the two names Locate_Picks and Locate_Roster of
// the picks and rosters screens. The user types the beginning of a name; every
// key that changes the text lists again the players whose names begin so.
// Return (on its release) or the find button hands the selected player back in
// League_Info.Selected_Index (Locate_Draft also the cheat-sheet column of his
// position group in Selected_Pos_Column); the cancel button, or Escape with
// nothing typed, writes -1; Return or the find button with no player selected
// writes nothing. Closing leaves the dialog's rectangle in
// Variables_Module::EraseX .. EraseH. The window has no close box.
class Find_Player_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    enum class Kind { Draft, Picks, Roster };

    explicit Find_Player_Window(Kind kind, QWidget *parent = nullptr);
    ~Find_Player_Window() override;

    // Shows the dialog of that kind modally over the main window; the results
    // are in League_Info when it returns.
    static void Show_Modal(Kind kind);

    ListBox &List() const { return *list_; }
    QPushButton &Find_Button() const { return *find_; }
    QPushButton &Cancel_Button() const { return *cancel_; }
    QString Search() const { return strSearch_; }

    // Lists the players for the search text (Fill_Locate_..._Grid); a refused
    // statement leaves the list as it was.
    void Fill(const QString &search);

    void done(int result) override;

protected:
    Layout::Handler Handler_For(const QString &method) override;
    QWidget *Make_Own(const Layout::Record &record, QWidget *parent) override;
    void Take_Handles() override;
    void Event_Open() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Design;
    static const Design &Design_Of(Kind kind);

    void Place();
    bool List_KeyDown(const QString &key);
    void List_KeyUp(const QString &key);
    // Refills for the current text and selects the first row.
    void Refill();
    // The selected player into League_Info; false when no player is selected.
    bool Record_Selection();

    Kind kind_;
    const Design &design_;
    ListBox *list_ = nullptr;
    QPushButton *find_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QString strSearch_;
    bool closed_ = false;
};
