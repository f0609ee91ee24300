#include "mainwindow/main_form_league_controls.h"

#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>

namespace {

bool Row_Exists(const ListBox *lb, int64_t row)
{
    return lb && row >= 0 && row < lb->ListCount();
}

} // namespace

void Main_Form_League_Controls::Select_Member(Main_Form &form, const QString &array, int64_t index,
                                              bool quiet)
{
    for (int member : form.Controls().Indexes(array)) {
        auto *radio = form.Get<Layout::RadioButton>(array, member);
        const bool on = member == index;
        if (!radio || radio->isChecked() == on)
            continue;
        const QSignalBlocker blocker(quiet ? radio : nullptr);
        if (on) {
            radio->setChecked(true);
        } else {
            // An exclusive group keeps its checked member on; let go of it for a moment.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
}

void Main_Form_League_Controls::Select_Option(const char *array, int64_t index)
{
    Select_Member(form_, QString::fromLatin1(array), index);
}

void Main_Form_League_Controls::Set_Check(const QString &name, int index, bool value)
{
    QWidget *box = index < 0 ? form_.Control(name) : form_.Control(name, index);
    if (auto *check = qobject_cast<Layout::CheckBox *>(box))
        check->SetVisualState(value ? 1 : 0);
}

void Main_Form_League_Controls::Set_Grid_Cell(const QString &grid, int64_t row, int64_t column,
                                              const QString &text)
{
    auto *lb = form_.Get<ListBox>(grid);
    if (Row_Exists(lb, row) && column >= 0)
        lb->SetCell(int(row), int(column), text);
}

void Main_Form_League_Controls::Show_League_Settings(const League_Settings &s)
{
    for (const char *name : {"Draft_Log_Header", "Draft_Log_Grid"})
        if (QWidget *w = form_.Control(QString::fromLatin1(name)))
            w->setVisible(s.Draft_Log_Visible);
    for (const char *name : {"Draft_Budget_Grid", "Draft_Money_Grid"})
        if (QWidget *w = form_.Control(QString::fromLatin1(name)))
            w->setVisible(!s.Draft_Log_Visible);
    if (auto *panel = form_.Ui().Draft.DraftPagePanel)
        panel->SetValue(int(s.Draft_Page));

    for (int i = 0; i < int(s.Position_Options.size()); ++i)
        Set_Check(QStringLiteral("chkPositionOptions"), i, s.Position_Options[size_t(i)]);
    Select_Option("OptValueMethod", s.Value_Method);
    Select_Option("optDraftType", s.Draft_Type);
    Select_Option("optBidMinimum", s.Bid_Minimum);
    Select_Option("optBidIncrement", s.Bid_Increment);
    Select_Option("optDisplayDollars", s.Display_Dollars);
    Select_Option("optDisplayCents", s.Display_Cents);
    Set_Check(QStringLiteral("chkBidRound"), -1, s.Bid_Round);
    Set_Check(QStringLiteral("chkScarcity"), 0, s.Position_Scarcity);
    Select_Option("optSalaryMenu", s.Salary_Menu);
    Select_Option("optInflationMethod", s.Inflation_Method);
    if (auto *field = form_.Ui().Value.txtInflationLock)
        field->setText(s.Inflation_Lock_Text);
    if (auto *slider = form_.Ui().Value.sldStrSas.Find(0))
        slider->setValue(int(s.Stars_Position));
    if (auto *label = form_.Ui().Value.lblStrSas11)
        label->setText(s.Stars_Label);

    // Flags 1-5 head the draft filter's first row, 6-10 its second.
    for (int64_t flag = 1; flag <= 10; ++flag) {
        const QString &name = s.Player_Flag_Names[size_t(flag)];
        if (flag <= 5)
            Set_Grid_Cell(QStringLiteral("Draft_Filter_Grid"), 0, flag + 3, name);
        else
            Set_Grid_Cell(QStringLiteral("Draft_Filter_Grid"), 1, flag - 2, name);
        if (auto *box = form_.Ui().Editor.User_Flag.Find(int(flag)))
            box->setText(name);
    }
    for (int64_t flag = 1; flag <= s.Roster_Flags_Named; ++flag)
        Set_Grid_Cell(QStringLiteral("LRG_Options"), 0, flag + 22, s.Roster_Flag_Names[size_t(flag)]);
}

ListBox *Main_Form_League_Controls::Fill_List(const QString &list, const QStringList &names)
{
    auto *lb = form_.Get<ListBox>(list);
    if (!lb)
        return nullptr;
    lb->DeleteAllRows();
    for (const QString &name : names)
        lb->AddRow(name);
    lb->SetListIndex(names.isEmpty() ? -1 : 0);
    return lb;
}

void Main_Form_League_Controls::Show_League_List(const QStringList &names, int64_t rowInUse)
{
    ListBox *lb = Fill_List(QStringLiteral("League_List"), names);
    // The league in use: bold, and row tag 1.
    if (Row_Exists(lb, rowInUse)) {
        lb->SetCellBold(int(rowInUse), 0, true);
        lb->SetRowTag(int(rowInUse), QVariant::fromValue<qint64>(1));
    }
}

void Main_Form_League_Controls::Show_Convert_List(const QStringList &names)
{
    Fill_List(QStringLiteral("Convert_List"), names);
}

int64_t Main_Form_League_Controls::Money_Text_Width(Money_Grid grid, const QString &text)
{
    const QString name = grid == Money_Grid::Draft_Cheat ? QStringLiteral("Draft_Cheat_Grid")
                                                         : QStringLiteral("Projections_Grid");
    auto *lb = form_.Get<ListBox>(name);
    return lb ? QFontMetrics(lb->CellFont()).horizontalAdvance(text) : 0;
}

void Main_Form_League_Controls::Show_Draft_Cheat_Column_Widths(const QString &widths)
{
    if (auto *grid = form_.Ui().Draft.Draft_Cheat_Grid) {
        grid->SetColumnWidths(widths);
        grid->Refresh();
    }
}
