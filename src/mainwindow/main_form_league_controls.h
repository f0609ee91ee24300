#pragma once

#include "data/league_controls.h"

class Main_Form;
class ListBox;
template <class T> class Control_Array;
namespace Layout {
class CheckBox;
class RadioButton;
} // namespace Layout

// What the league routines tell the main window, shown on the window's
// controls found through its layout accessors. A control the window does not
// hold yet is left alone.
class Main_Form_League_Controls final : public League_Controls {
public:
    explicit Main_Form_League_Controls(Main_Form &form) : form_(form) {}

    void Show_League_Settings(const League_Settings &settings) override;
    void Show_League_List(const QStringList &names, int64_t rowInUse) override;
    void Show_Convert_List(const QStringList &names) override;
    int64_t Money_Text_Width(Money_Grid grid, const QString &text) override;
    void Show_Draft_Cheat_Column_Widths(const QString &widths) override;

    // Turns on the member of a radio-button array with that index; when the
    // array has no such member (a stored option no button stands for), none of
    // its members is on. Quiet, the members raise no Action for it.
    static void Select_Member(const Control_Array<Layout::RadioButton> &array, int64_t index,
                              bool quiet = false);

private:
    // A check box, when there is one.
    static void Set_Check(Layout::CheckBox *box, bool value);
    static void Set_Grid_Cell(ListBox &grid, int64_t row, int64_t column, const QString &text);
    // Fills a one-column list with the names, the first row selected.
    static ListBox *Fill_List(ListBox &list, const QStringList &names);

    Main_Form &form_;
};
