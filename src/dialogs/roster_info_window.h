#pragma once

#include "dialogs/layout_dialog.h"

#include <cstdint>

class ListBox;
class ListBoxGraphics;
class ccNotes;
class QPushButton;

// The roster information window: one rostered player at a glance. A name
// strip (name, NBA team, positions and status), his value details of the last
// four seasons (the league's categories in use and its value pair), and his
// expert comment, news and own notes. It edits nothing; on closing it leaves
// its frame in Variables_Module::EraseX .. EraseH for the opener to repaint.
class Roster_Info_Window final : public Layout_Dialog {
    Q_OBJECT

public:
    // Shows the player of Program_Settings.MasterIndex modally; an index below
    // 1 opens nothing.
    static void Show_Modal();
    // The window built and filled for Program_Settings.MasterIndex, not shown;
    // it deletes itself once closed.
    static Roster_Info_Window *Make();

    void Show_Roster_Stats(int64_t index);
    void Show_Player_Info(int64_t index);

    ListBox &Player_Info_Grid() const;
    ListBox &Roster_Info_Grid() const;
    ccNotes &Notes() const;

protected:
    Layout::Handler Handler_For(const QString &method) override;
    void Take_Handles() override;
    void Event_Open() override;
    void Event_Close() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Roster_Info_Window();

    void Player_Info_Grid_Open();
    void Roster_Info_Grid_Open();
    bool Player_Info_Grid_CellBackgroundPaint(ListBoxGraphics &g, int column) const;
    bool Player_Info_Grid_CellTextPaint(ListBoxGraphics &g, int column) const;
    bool Roster_Info_Grid_CellBackgroundPaint(ListBoxGraphics &g, int row, int column) const;
    static bool Roster_Info_Grid_CellTextPaint(ListBoxGraphics &g, int row);

    ListBox *playerInfo_ = nullptr;
    ListBox *rosterInfo_ = nullptr;
    ccNotes *notes_ = nullptr;
    QPushButton *ok_ = nullptr;
};
