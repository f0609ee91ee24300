/*
 * Writes the league data it is handed into the main window's controls: radio arrays, check boxes,
 * text fields, grids and the league lists. The form is reached through its Ui() groups on each
 * call, so no control pointer is kept between calls. Show_League_Settings does the widest job and
 * leans on the small static helpers, which pass over a missing control or row. The two list
 * methods share Fill_List, and the last two methods serve the sizing of money columns.
 */
#include "mainwindow/main_form_league_controls.h"

#include "controls/list_box.h"
#include "controls/list_box_draft_cheat.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>

namespace {

// The null test comes first, so ListCount is not asked of a missing list. With 3 rows, 0 to 2 pass
// while -1 and 3 fail; a row that passes also fits the int that the callers cast it to.
bool Row_Exists(const ListBox *lb, int64_t row)
{
    return lb && row >= 0 && row < lb->ListCount();
}

} // namespace

// Walks the whole array rather than just the wanted member, so that a checked button is also
// cleared when the index matches nothing. With members 0 to 2 and index 7, no pass has "on" true
// and the checked button takes the else branch.
void Main_Form_League_Controls::Select_Member(const Control_Array<Layout::RadioButton> &array, int64_t index,
                                              bool quiet)
{
    const std::vector<Layout::RadioButton *> &members = array.Members();
    for (size_t member = 0; member < members.size(); ++member) {
        Layout::RadioButton *radio = members[member];
        const bool on = int64_t(member) == index;
        // A null entry is a gap in the array; it is skipped but still counts, since the position
        // in the vector is the index compared.
        if (!radio || radio->isChecked() == on)
            continue;
        // A blocker made on a null pointer does nothing, so one declaration serves both modes. It
        // covers this one button and ends with the loop pass, which restores the button's earlier
        // signal state.
        const QSignalBlocker blocker(quiet ? radio : nullptr);
        if (on) {
            radio->setChecked(true);
        } else {
            // An exclusive group keeps its checked member on; let go of it for a moment.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            // Put back at once, or choosing a sibling later would no longer switch this button
            // off.
            radio->setAutoExclusive(true);
        }
    }
}

// Accepts null so that the result of a Find can be passed straight in.
void Main_Form_League_Controls::Set_Check(Layout::CheckBox *box, bool value)
{
    if (box)
        box->SetVisualState(value ? 1 : 0);
}

// Writes into rows that already exist and adds none, so a grid must have its rows before names can
// show in it.
void Main_Form_League_Controls::Set_Grid_Cell(ListBox &grid, int64_t row, int64_t column, const QString &text)
{
    ListBox *lb = &grid;
    if (Row_Exists(lb, row) && column >= 0)
        lb->SetCell(int(row), int(column), text);
}

// The radio arrays are set with their signals on, so a handler can run partway through, while
// controls further down still show the earlier settings.
void Main_Form_League_Controls::Show_League_Settings(const League_Settings &s)
{
    const Main_Form_Ui &ui = form_.Ui();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Draft.Draft_Log_Header, ui.Draft.Draft_Log_Grid})
        w->setVisible(s.Draft_Log_Visible);
    // The budget and money grids take the opposite state to the log, as both pairs share the same
    // canvas.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Draft.Draft_Budget_Grid, ui.Draft.Draft_Money_Grid})
        w->setVisible(!s.Draft_Log_Visible);
    if (auto *panel = form_.Ui().Draft.DraftPagePanel)
        panel->SetValue(int(s.Draft_Page));

    for (int i = 0; i < int(s.Position_Options.size()); ++i)
        Set_Check(ui.Setup.chkPositionOptions.Find(i), s.Position_Options[size_t(i)]);
    Select_Member(ui.Value.OptValueMethod, s.Value_Method);
    Select_Member(ui.Setup.optDraftType, s.Draft_Type);
    Select_Member(ui.Setup.optBidMinimum, s.Bid_Minimum);
    Select_Member(ui.Setup.optBidIncrement, s.Bid_Increment);
    Select_Member(ui.Setup.optDisplayDollars, s.Display_Dollars);
    Select_Member(ui.Setup.optDisplayCents, s.Display_Cents);
    Set_Check(ui.Setup.chkBidRound, s.Bid_Round);
    Set_Check(ui.Value.chkScarcity.Find(0), s.Position_Scarcity);
    Select_Member(ui.Setup.optSalaryMenu, s.Salary_Menu);
    Select_Member(ui.Value.optInflationMethod, s.Inflation_Method);
    if (auto *field = form_.Ui().Value.txtInflationLock)
        field->setText(s.Inflation_Lock_Text);
    if (auto *slider = form_.Ui().Value.sldStrSas.Find(0))
        slider->setValue(int(s.Stars_Position));
    if (auto *label = form_.Ui().Value.lblStrSas11)
        label->setText(s.Stars_Label);

    // Flags 1-5 head the draft filter's first row, 6-10 its second.
    for (int64_t flag = 1; flag <= 10; ++flag) {
        // Names are stored from slot 1, matching the flag numbers, so the array needs at least 11
        // entries.
        const QString &name = s.Player_Flag_Names[size_t(flag)];
        // Both rows use columns 4 to 8: flag 1 goes to 1 + 3 = 4 and flag 5 to 8 in row 0, then
        // flag 6 goes to 6 - 2 = 4 and flag 10 to 8 in row 1.
        if (flag <= 5)
            Set_Grid_Cell(*ui.Draft.Draft_Filter_Grid, 0, flag + 3, name);
        else
            Set_Grid_Cell(*ui.Draft.Draft_Filter_Grid, 1, flag - 2, name);
        if (auto *box = form_.Ui().Editor.User_Flag.Find(int(flag)))
            box->setText(name);
    }
    // Roster flag 1 lands in column 23, flag 2 in 24 and so on. The names again start at slot 1,
    // and a count of 0 leaves the row untouched.
    for (int64_t flag = 1; flag <= s.Roster_Flags_Named; ++flag)
        Set_Grid_Cell(*ui.Rosters.LRG_Options, 0, flag + 22, s.Roster_Flag_Names[size_t(flag)]);
}

// Returns the list so that the caller can go on to mark rows in it.
ListBox *Main_Form_League_Controls::Fill_List(ListBox &list, const QStringList &names)
{
    ListBox *lb = &list;
    lb->DeleteAllRows();
    for (const QString &name : names)
        lb->AddRow(name);
    // An empty list has no row 0 to select, so it gets -1, no selection.
    lb->SetListIndex(names.isEmpty() ? -1 : 0);
    return lb;
}

// Marking has to follow the fill, which deletes the old rows. A rowInUse outside the new list,
// such as -1, leaves no league marked.
void Main_Form_League_Controls::Show_League_List(const QStringList &names, int64_t rowInUse)
{
    ListBox *lb = Fill_List(*form_.Ui().League.League_List, names);
    // The league in use: bold, and row tag 1.
    if (Row_Exists(lb, rowInUse)) {
        lb->SetCellBold(int(rowInUse), 0, true);
        lb->SetRowTag(int(rowInUse), QVariant::fromValue<qint64>(1));
    }
}

void Main_Form_League_Controls::Show_Convert_List(const QStringList &names)
{
    Fill_List(*form_.Ui().League.Convert_List, names);
}

// Measures with the cell font of the grid that will show the text, because the same amount can
// need a different width in each. A value other than Draft_Cheat measures for the projections
// grid.
int64_t Main_Form_League_Controls::Money_Text_Width(Money_Grid grid, const QString &text)
{
    // The cast gives both branches of the conditional one common pointer type.
    const ListBox *lb = grid == Money_Grid::Draft_Cheat
                            ? static_cast<const ListBox *>(form_.Ui().Draft.Draft_Cheat_Grid)
                            : form_.Ui().Draft.Projections_Grid;
    return QFontMetrics(lb->CellFont()).horizontalAdvance(text);
}

void Main_Form_League_Controls::Show_Draft_Cheat_Column_Widths(const QString &widths)
{
    if (auto *grid = form_.Ui().Draft.Draft_Cheat_Grid) {
        // Widths go in before the Refresh, so that the redraw already uses them.
        grid->SetColumnWidths(widths);
        grid->Refresh();
    }
}
