/*
 * Lists the teams with their old and new numbers and lets the New column be edited. When an edit
 * ends, Reorder_Grid_Box keeps the typed text, and Reorder_Grid_CellAction reads it and swaps
 * numbers with the row that held the typed one. The league is untouched until Save, which checks
 * the column, hands it to Global_Module::Reorder_Teams and then refills the views. Rows stay in
 * team order throughout, so row r stands for team r + 1.
 */
#include "dialogs/draft_order_window.h"

#include "engine/engine_support.h"
#include "app/global_module.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_plus.h"
#include "data/league_class.h"
#include "engine/pick_table.h"
#include "layout/layout_properties.h"
#include "layout/layout_record.h"
#include "dialogs/dialog_host.h"
#include "mainwindow/main_form_screens.h"

#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {

// The Old number is in column 2, and Save compares the two columns row by row.
constexpr int New_Column = 3;

// The grid keeps the text typed into the edit field: the cell itself only
// receives it formatted as a number, so an emptied field would read as 0.
class Reorder_Grid_Box final : public ListBoxPlus {
public:
    using ListBoxPlus::ListBoxPlus;
    // The text of the last edit as typed, read by Reorder_Grid_CellAction.
    QString Edit_Text;

protected:
    void CellLostFocus(int row, int column) override
    {
        // Read before the base class ends the edit, after which the field may no longer hold the
        // text. Without an active field the former text stays.
        if (ListBoxEditField *field = ActiveTextControl())
            Edit_Text = field->Text();
        ListBoxPlus::CellLostFocus(row, column);
    }
};

LeagueClass &League()
{
    return Engine_Support::League();
}

using Layout::Kind;
using Layout::No_Index;

// clang-format off
constexpr Layout::Record Records[] = {
    {0, Kind::Own, "Reorder_Grid", No_Index, "", 0, 15, 15, 276, 278, "LT", "", "", ""},
    {0, Kind::PushButton, "btnCancel", No_Index, "", 0, 42, 305, 80, 26, "LT", "Cancel", "Default=false; Cancel=false", "Action"},
    {0, Kind::PushButton, "btnSave", No_Index, "", 0, 172, 305, 80, 26, "LT", "Save", "Default=false; Cancel=false", "Action"},
};
// clang-format on

} // namespace

void Draft_Order_Window::Show_Modal()
{
    Draft_Order_Window window(Dialogs::Main_Window().Window());
    window.exec();
}

Draft_Order_Window::Draft_Order_Window(QWidget *parent)
    : Layout_Dialog(QStringLiteral(" Set Draft Order  (type order # to swap)"), QSize(306, 342), parent)
{
    setObjectName(QStringLiteral("Draft_Order_Window"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Build is called here because virtual calls made from the base constructor would not reach
    // this class's overrides.
    Build(Records);
}

Layout::Handler Draft_Order_Window::Handler_For(const QString &method)
{
    if (method == QLatin1String("btnCancel_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) { btnCancel_Action(); });
    if (method == QLatin1String("btnSave_Action"))
        return Layout::Method(QString(), [this](Layout::Event &) { btnSave_Action(); });
    return {};
}

QWidget *Draft_Order_Window::Make_Own(const Layout::Record &record, QWidget *parent)
{
    // Any other name yields no widget; Reorder_Grid is the one Own record of this layout.
    if (QLatin1String(record.Name) != QLatin1String("Reorder_Grid"))
        return nullptr;
    auto *grid = new Reorder_Grid_Box(parent);
    grid->SetHasBorder(true);
    grid->SetScrollBarVertical(true);
    grid->SetRequiresSelection(true);
    return grid;
}

void Draft_Order_Window::Take_Handles()
{
    grid_ = &Need<ListBoxPlus>(QStringLiteral("Reorder_Grid"));
    cancel_ = &Need<QPushButton>(QStringLiteral("btnCancel"));
    save_ = &Need<QPushButton>(QStringLiteral("btnSave"));
    // The grid's events lead to public methods of the window, so a mouse press or a finished edit
    // can also be driven directly.
    grid_->Events.MouseDown = [this](int x, int y) { return Reorder_Grid_MouseDown(x, y); };
    grid_->Events.CellAction = [this](int row, int column) { Reorder_Grid_CellAction(row, column); };
}

void Draft_Order_Window::Event_Open()
{
    Reorder_Grid_Open();
    Place_Over_Main_Form();
}

ListBoxPlus &Draft_Order_Window::Reorder_Grid() const
{
    return *grid_;
}

void Draft_Order_Window::Place_Over_Main_Form()
{
    const int left = Dialogs::Main_Window_Left();
    // A main window at x = 100 puts the editor at 400; the height on the screen is fixed at 250.
    move(left + 300, 250);
}

void Draft_Order_Window::Reorder_Grid_Open()
{
    ListBoxPlus &g = *grid_;
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(Layout::Font_Points(12));
    g.SetDefaultRowHeight(15);
    g.SetBold(true);
    g.SetHasHeader(true);
    g.AltColor = Colour(0xEEF2F6);
    g.FocusColor = Colour(0x1B84E5);
    g.InactiveColor = Colour(0x747474);
    g.SetColumnCount(5);
    g.SetColumnWidths(QStringLiteral("1, 35%, 15%, 15%, *"));
    static const char *const headings[] = {" ", "Team", "Old", "New", "Team"};
    static const int alignments[] = {ListBox::AlignDefault, ListBox::AlignLeft, ListBox::AlignCenter,
                                     ListBox::AlignCenter, ListBox::AlignLeft};
    for (int c = 0; c < 5; ++c) {
        g.SetHeading(c, QString::fromLatin1(headings[c]));
        // Sorting must stay off: Save takes row 0 as team 1, row 1 as team 2 and so on.
        g.SetHeaderType(c, ListBox::HeaderNotSortable);
        g.SetColumnAlignment(c, alignments[c]);
    }
    g.xColumn = New_Column;
    g.LeftVisibleColumn = New_Column;
    g.RightVisibleColumn = New_Column;
    g.ValidEditChars = QString::fromLatin1("\r\b\x1c\x1d\x7f\x1b");
    g.ColumnDataType.at(New_Column) = 1;
    g.ColumnLimit.at(New_Column) = 2;
    g.ColumnFormat.at(New_Column) = QStringLiteral("0");
    const LeagueClass &league = League();
    // Team_Short is read from index 1, as teams are numbered from 1. Old and New start out equal,
    // so an untouched grid counts as unchanged on Save.
    for (int64_t team = 1; team <= league.Number_Teams; ++team) {
        const QString shortName = league.Team_Short.at(size_t(team));
        const QString number = QString::number(team);
        g.AddRow({QString(), shortName, number, number, shortName});
        const int row = g.LastIndex();
        g.SetCellBorderRight(row, 1, ListBox::LineThinSolid);
        g.SetCellBorderRight(row, 2, ListBox::LineThickSolid);
        g.SetCellBorderRight(row, 3, ListBox::LineThinSolid);
    }
    // A league without teams leaves the grid empty and nothing to select.
    if (g.ListCount() > 0)
        g.SetListIndex(0);
}

bool Draft_Order_Window::Reorder_Grid_MouseDown(int x, int y)
{
    const int column = grid_->ColumnFromXY(x, y);
    // Columns 0 to 2 swallow the press; New, the last column and a negative column let it through.
    return column >= 0 && column <= 2;
}

void Draft_Order_Window::Reorder_Grid_CellAction(int row, int column)
{
    if (column != New_Column)
        return;
    // The cast holds because Make_Own creates this grid as a Reorder_Grid_Box; the handle itself
    // is only typed as ListBoxPlus.
    auto &g = static_cast<Reorder_Grid_Box &>(*grid_);
    const QString original = g.OriginalValue;
    bool numeric = false;
    // The typed text is parsed, not the cell. An emptied field fails to parse, and the row gets
    // its former number back.
    const int64_t typed = g.Edit_Text.trimmed().toLongLong(&numeric);
    if (!numeric) {
        g.SetCell(row, column, original);
        return;
    }
    const int64_t teams = League().Number_Teams;
    // Out-of-range numbers go to the nearest end: with 12 teams, 15 becomes 12 and 0 becomes 1.
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order.
    // Turning the number back into text also makes "07" a "7", so that it matches the other cells
    // in the swap below.
    const QString q = QString::number(std::clamp<int64_t>(typed, 1, std::max<int64_t>(teams, 1)));
    // If row 2 holds 3 and 7 is typed, row 2 takes 7 and the row that had 7 takes 3. The edited
    // row already holds the new number by then, which is why the loop passes over it.
    g.SetCell(row, column, q);
    g.InvalidateCell(row, column);
    // The team that held the number takes the edited row's former one.
    for (int r = 0; r < g.ListCount(); ++r)
        if (r != row && g.Cell(r, New_Column) == q)
            g.SetCell(r, New_Column, original);
}

void Draft_Order_Window::btnSave_Action()
{
    grid_->Refresh();
    const int64_t teams = League().Number_Teams;
    bool changed = false;
    // One differing row is enough; with none, the window closes without renumbering or refreshing
    // anything.
    for (int r = 0; r < grid_->ListCount(); ++r)
        changed = changed || grid_->Cell(r, 2).toLongLong() != grid_->Cell(r, New_Column).toLongLong();
    if (!changed) {
        accept();
        return;
    }
    int64_t sum = 0;
    // Indexed by old team number, with the new number as the value; slot 0 is unused.
    std::vector<int64_t> newNumber(size_t(std::max<int64_t>(teams, 0)) + 1, 0);
    for (int64_t team = 1; team <= teams; ++team) {
        const int64_t to = grid_->Cell(int(team - 1), New_Column).toLongLong();
        newNumber[size_t(team)] = to;
        sum += to;
    }
    // The numbers 1 to 12 add up to 78, so with 12 teams a column with another sum closes the
    // window without renumbering.
    if (sum != teams * (teams + 1) / 2) {
        accept();
        return;
    }
    Global_Module::Reorder_Teams(newNumber);
    // The views are refilled only after the renumbering, so that they show the new order.
    Main_Form_Screens &screens = Ports::Get<Main_Form_Screens>();
    screens.Fill_League_Team_Grid();
    // The pane is null when no main window is installed or it holds no such grid.
    if (auto *teamGrid = Dialogs::Main_Window().Pane_As<ListBox>(QStringLiteral("League_Team_Grid")))
        teamGrid->Refresh();
    screens.Fill_Draft_Needs_Grid();
    screens.Setup_Roster_Grid();
    screens.Setup_Picks_Grid();
    if (Variables_Module::Program_Settings && Variables_Module::Program_Settings->Commish_Open) {
        screens.Setup_Commish_Grid();
        screens.Fill_Commish_Grid();
    }
    accept();
}

void Draft_Order_Window::btnCancel_Action()
{
    reject();
}
