#pragma once

#include "data/league_controls.h"

class Main_Form;

// The main window's controls as the league routines reach them, found through
// the window's layout accessors. A control the window does not hold yet is left
// alone, and a list that is not there reads as empty with no selection.
class Main_Form_League_Controls final : public League_Controls {
public:
    explicit Main_Form_League_Controls(Main_Form &form) : form_(form) {}

    void Select_Option(Option group, int64_t index) override;
    void Set_Check(Check group, int64_t index, bool value) override;
    void Set_Inflation_Lock_Text(const QString &text) override;
    void Set_StrSas_Position(int64_t position) override;
    void Set_StrSas_Label(const QString &text) override;
    void Show_Draft_Log(bool logVisible) override;
    void Set_Draft_Page(int64_t page) override;
    void Set_Draft_Filter_Cell(int64_t row, int64_t column, const QString &text) override;
    void Set_User_Flag_Caption(int64_t index, const QString &caption) override;
    void Set_Roster_Option_Cell(int64_t row, int64_t column, const QString &text) override;
    int64_t Grid_Text_Width(Grid grid, const QString &text) override;
    void Set_Draft_Cheat_Column_Widths(const QString &widths) override;
    void List_Remove_All(List list) override;
    void List_Add_Row(List list, const QString &text) override;
    int64_t List_Last_Index(List list) override;
    void List_Set_Cell_Bold(List list, int64_t row) override;
    void List_Set_Row_Tag(List list, int64_t row, int64_t tag) override;
    int64_t List_Selected_Index(List list) override;
    void List_Set_Selected_Index(List list, int64_t row) override;
    QString List_Cell_Text(List list, int64_t row) override;
    void Show_Add_League_Form() override;
    void Refresh_Rect(int64_t left, int64_t top, int64_t width, int64_t height, bool erase) override;

private:
    Main_Form &form_;
};
