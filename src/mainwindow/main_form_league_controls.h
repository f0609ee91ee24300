#pragma once

#include "data/league_controls.h"

class Main_Form;
class ListBox;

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
    static void Select_Member(Main_Form &form, const QString &array, int64_t index, bool quiet = false);

private:
    void Select_Option(const char *array, int64_t index);
    // A check box of an array, or the single one of that name for index -1.
    void Set_Check(const QString &name, int index, bool value);
    void Set_Grid_Cell(const QString &grid, int64_t row, int64_t column, const QString &text);
    // Fills a one-column list with the names, the first row selected.
    ListBox *Fill_List(const QString &list, const QStringList &names);

    Main_Form &form_;
};
