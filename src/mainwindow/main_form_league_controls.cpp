#include "mainwindow/main_form_league_controls.h"

#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "mainwindow/layout/layout_controls.h"
#include "mainwindow/main_form.h"

#include <QtGui/QFontMetrics>

namespace {

const char *Option_Array(League_Controls::Option group)
{
    using O = League_Controls::Option;
    switch (group) {
    case O::Value_Method:
        return "OptValueMethod";
    case O::Draft_Type:
        return "optDraftType";
    case O::Bid_Minimum:
        return "optBidMinimum";
    case O::Bid_Increment:
        return "optBidIncrement";
    case O::Display_Dollars:
        return "optDisplayDollars";
    case O::Display_Cents:
        return "optDisplayCents";
    case O::Salary_Menu:
        return "optSalaryMenu";
    case O::Inflation_Method:
        return "optInflationMethod";
    }
    return "";
}

QString List_Name(League_Controls::List list)
{
    return list == League_Controls::List::League ? QStringLiteral("League_List")
                                                 : QStringLiteral("Convert_List");
}

bool Row_Exists(const ListBox *lb, int64_t row)
{
    return lb && row >= 0 && row < lb->ListCount();
}

} // namespace

void Main_Form_League_Controls::Select_Option(Option group, int64_t index)
{
    if (auto *radio = form_.Get<Layout::RadioButton>(QString::fromLatin1(Option_Array(group)), int(index)))
        radio->setChecked(true);
}

void Main_Form_League_Controls::Set_Check(Check group, int64_t index, bool value)
{
    QWidget *box = nullptr;
    switch (group) {
    case Check::Position_Options:
        box = form_.Control(QStringLiteral("chkPositionOptions"), int(index));
        break;
    case Check::Bid_Round:
        box = form_.Control(QStringLiteral("chkBidRound"));
        break;
    case Check::Scarcity:
        box = form_.Control(QStringLiteral("chkScarcity"), int(index));
        break;
    }
    if (auto *check = qobject_cast<Layout::CheckBox *>(box))
        check->SetVisualState(value ? 1 : 0);
}

void Main_Form_League_Controls::Set_Inflation_Lock_Text(const QString &text)
{
    if (auto *field = form_.Get<Layout::TextField>(QStringLiteral("txtInflationLock")))
        field->setText(text);
}

void Main_Form_League_Controls::Set_StrSas_Position(int64_t position)
{
    if (auto *slider = form_.Get<Layout::Slider>(QStringLiteral("sldStrSas"), 0))
        slider->setValue(int(position));
}

void Main_Form_League_Controls::Set_StrSas_Label(const QString &text)
{
    if (auto *label = form_.Get<Layout::Label>(QStringLiteral("lblStrSas11")))
        label->setText(text);
}

void Main_Form_League_Controls::Show_Draft_Log(bool logVisible)
{
    for (const char *name : {"Draft_Log_Header", "Draft_Log_Grid"})
        if (QWidget *w = form_.Control(QString::fromLatin1(name)))
            w->setVisible(logVisible);
    for (const char *name : {"Draft_Budget_Grid", "Draft_Money_Grid"})
        if (QWidget *w = form_.Control(QString::fromLatin1(name)))
            w->setVisible(!logVisible);
}

void Main_Form_League_Controls::Set_Draft_Page(int64_t page)
{
    if (auto *panel = form_.Get<Layout::PagePanel>(QStringLiteral("DraftPagePanel")))
        panel->SetValue(int(page));
}

void Main_Form_League_Controls::Set_Draft_Filter_Cell(int64_t row, int64_t column, const QString &text)
{
    auto *grid = form_.Get<ListBox>(QStringLiteral("Draft_Filter_Grid"));
    if (Row_Exists(grid, row) && column >= 0)
        grid->SetCell(int(row), int(column), text);
}

void Main_Form_League_Controls::Set_User_Flag_Caption(int64_t index, const QString &caption)
{
    if (auto *box = form_.Get<Layout::CheckBox>(QStringLiteral("User_Flag"), int(index)))
        box->setText(caption);
}

void Main_Form_League_Controls::Set_Roster_Option_Cell(int64_t row, int64_t column, const QString &text)
{
    auto *grid = form_.Get<ListBox>(QStringLiteral("LRG_Options"));
    if (Row_Exists(grid, row) && column >= 0)
        grid->SetCell(int(row), int(column), text);
}

int64_t Main_Form_League_Controls::Grid_Text_Width(Grid grid, const QString &text)
{
    const QString name =
        grid == Grid::Draft_Cheat ? QStringLiteral("Draft_Cheat_Grid") : QStringLiteral("Projections_Grid");
    auto *lb = form_.Get<ListBox>(name);
    return lb ? QFontMetrics(lb->CellFont()).horizontalAdvance(text) : 0;
}

void Main_Form_League_Controls::Set_Draft_Cheat_Column_Widths(const QString &widths)
{
    if (auto *grid = form_.Get<ListBox>(QStringLiteral("Draft_Cheat_Grid"))) {
        grid->SetColumnWidths(widths);
        grid->Refresh();
    }
}

void Main_Form_League_Controls::List_Remove_All(List list)
{
    if (auto *lb = form_.Get<ListBox>(List_Name(list)))
        lb->DeleteAllRows();
}

void Main_Form_League_Controls::List_Add_Row(List list, const QString &text)
{
    if (auto *lb = form_.Get<ListBox>(List_Name(list)))
        lb->AddRow(text);
}

int64_t Main_Form_League_Controls::List_Last_Index(List list)
{
    auto *lb = form_.Get<ListBox>(List_Name(list));
    return lb ? lb->LastIndex() : -1;
}

void Main_Form_League_Controls::List_Set_Cell_Bold(List list, int64_t row)
{
    auto *lb = form_.Get<ListBox>(List_Name(list));
    if (Row_Exists(lb, row))
        lb->SetCellBold(int(row), 0, true);
}

void Main_Form_League_Controls::List_Set_Row_Tag(List list, int64_t row, int64_t tag)
{
    auto *lb = form_.Get<ListBox>(List_Name(list));
    if (Row_Exists(lb, row))
        lb->SetRowTag(int(row), QVariant::fromValue<qint64>(tag));
}

int64_t Main_Form_League_Controls::List_Selected_Index(List list)
{
    auto *lb = form_.Get<ListBox>(List_Name(list));
    return lb ? lb->ListIndex() : -1;
}

void Main_Form_League_Controls::List_Set_Selected_Index(List list, int64_t row)
{
    if (auto *lb = form_.Get<ListBox>(List_Name(list)))
        lb->SetListIndex(Row_Exists(lb, row) ? int(row) : -1);
}

QString Main_Form_League_Controls::List_Cell_Text(List list, int64_t row)
{
    auto *lb = form_.Get<ListBox>(List_Name(list));
    return Row_Exists(lb, row) ? lb->Cell(int(row), 0) : QString();
}

// The new-league wizard comes with the league creation dialogs.
void Main_Form_League_Controls::Show_Add_League_Form() {}

void Main_Form_League_Controls::Refresh_Rect(int64_t left, int64_t top, int64_t width, int64_t height,
                                             bool erase)
{
    Q_UNUSED(erase);
    form_.Content()->update(QRect(int(left), int(top), int(width), int(height)));
}
