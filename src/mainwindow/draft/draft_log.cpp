// The draft log: its two layouts (purchases with price and inflation in the
// auction and fixed-salary game, every pick with its round, pick and Skip box
// in the pick drafts), its fill, and the undraft, price change and skip that
// start from it.
#include "mainwindow/draft/draft_panels.h"

#include "app/dialog_port.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_common.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_draft_value.h"
#include "controls/list_box_header.h"
#include "controls/list_box_log.h"
#include "data/league_class.h"
#include "engine/draft_panel_queries.h"
#include "engine/engine_support.h"
#include "engine/inflation.h"
#include "engine/roster_rows.h"
#include "mainwindow/draft_day_refresh.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_screens.h"
#include "layout/layout_properties.h"

#include <algorithm>
#include <cstdlib>

namespace Draft_Panels {

namespace {

using Draft_Panel_Queries::Current_Pick_Failed;
using Draft_Panel_Queries::Is_Price_Layout;

// Column 4 serves twice in the pick layout: its text is the round and pick, and its cell tag says
// whether the row is the current pick. The text paint reads that tag for columns 3 and 4.
constexpr int Marker_Column = 4;
constexpr int Skip_Column = 7;
const Colour Current_Pick_Colour{0xC00000};

// Picks count from 1 and rows from 0, so pick 1 is row 0. With 12 rows, pick 12 passes as row 11
// and pick 13 is refused. The failure value of the pick query is refused as well.
bool Is_Pick_Row(const ListBox &grid, int64_t pick)
{
    return pick >= 1 && pick < Current_Pick_Failed && pick - 1 < grid.ListCount();
}

// A pick without a row is ignored, so callers may pass a failed or finished draft's pick
// unchecked. This changes the tag alone; callers follow it with their own repaint.
void Set_Marker(ListBox &grid, int64_t pick, bool on)
{
    if (Is_Pick_Row(grid, pick))
        grid.SetCellTag(int(pick - 1), Marker_Column, on);
}

// The player's name: the text of column 2 before its first two spaces.
QString Player_Name(const QString &cell)
{
    // Undoes the join made in Fill_Draft_Log_Grid: "First Last  SF" gives "First Last". Single
    // spaces inside a name survive, and text without a double space comes back whole.
    const QString trimmed = cell.trimmed();
    const qsizetype gap = trimmed.indexOf(QStringLiteral("  "));
    return gap >= 0 ? trimmed.left(gap) : trimmed;
}

// Column 1 has no width and carries the player index as text. Empty or non-numeric text converts
// to 0, which the callers treat as no player.
int64_t Row_Player(const ListBox &grid, int row)
{
    return grid.Cell(row, 1).toLongLong();
}

// A negative scrollPosition asks for an automatic place: the end of the log in the price layout,
// the surroundings of the current pick in the other. A position of 0 or more is kept, apart from
// the clamp at the end.
void Position_View(ListBoxLog &grid, int64_t scrollPosition, bool priceLayout)
{
    const int count = grid.ListCount();
    int64_t top = scrollPosition;
    if (scrollPosition < 0) {
        const int rowHeight = grid.RowHeight();
        // A row height of 0 would divide by zero, so it counts as no visible rows.
        const int64_t visible = rowHeight > 0 ? grid.height() / rowHeight : 0;
        if (priceLayout) {
            top = count - visible;
        } else {
            const int64_t current = Get_Current_Draft_Pick();
            Set_Marker(grid, current, true);
            // Puts the current pick near the middle. With 11 visible rows and pick 30, top is 30 -
            // 5 = 25, and the pick's own row 29 stands fifth from the top.
            top = current - (visible - 1) / 2;
        }
    }
    // The last useful top row: 100 rows with 12 visible give 88, so a request for 95 becomes 88.
    // The outer max keeps the bound at 0 for a log shorter than the pane, since clamp needs its
    // upper bound no lower than its lower one.
    const int64_t last = std::max<int64_t>(0, count - std::max(1, grid.VisibleRowCount()));
    grid.SetScrollPosition(int(std::clamp<int64_t>(top, 0, last)));
}

const QString Log_Change = QStringLiteral("Main_Form.Draft_Log_Grid.MouseDown");

// Answers false when the click met no row with a player, and true once the picker has been shown,
// whether or not the user went through with it. The player index and name are read before the
// deletion, because the refresh may refill the rows.
bool Undraft(ListBoxLog &grid, int row)
{
    if (row < 0 || Row_Player(grid, row) <= 0)
        return false;
    const int64_t player = Row_Player(grid, row);
    const QString name = Player_Name(grid.Cell(row, 2));
    Settings().TitleDialogBox = name;
    if (Ports::Get<Dialogs::Pickers>().Undraft(name)) {
        // The routine reports its own failure; the refresh shows what is stored.
        // It runs now: the pop-up took the button's release, so no release
        // reaches the log to run it later.
        DB_Functions::Delete_Player_Roster_File(player);
        Draft_Day::Refresh_After_Write(Log_Change);
    }
    return true;
}

// The picker's answer is dropped when it is empty, when it is -1 or less, or when the row has no
// player. A price of 0 therefore counts as a real choice and is stored.
bool Change_Salary(ListBoxLog &grid, int row)
{
    if (row < 0)
        return false;
    const int64_t player = Row_Player(grid, row);
    const std::optional<float> chosen = Ports::Get<Dialogs::Pickers>().Salary(player);
    if (!chosen || *chosen <= -1.0f || player <= 0)
        return true;
    // QString::number keeps six significant digits, which removes the noise of widening a float:
    // 12.3f becomes "12.3". The same text goes to the table and to the cell.
    const QString amount = QString::number(double(*chosen));
    // A refused amount (it shows its own message) leaves the log as it was.
    if (DB_Functions::Roster_Update_Table(player, QStringLiteral("Salary"), amount) != Outcome::Done)
        return true;
    grid.SetCell(row, 5, amount);
    grid.InvalidateCell(row, 5);
    Draft_Day::Refresh_After_Write(Log_Change);
    return true;
}

} // namespace

// Builds the columns for the league's draft type. Both layouts have the same eight columns, so a
// column number means the same in the fill, paint and mouse code; the ones a layout does not use
// get zero width instead of being left out. Run it again when the draft type changes between the
// two layouts.
void Setup_Draft_Log_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_Draft_Log_Grid"), [] {
        ListBoxLog &grid = Log_Grid();
        ListBoxHeader &header = Log_Header();
        if (header.Header_Count() >= 0)
            header.Remove_All_Headers();
        grid.SetHasHeader(false);
        const bool price = Is_Price_Layout(Engine_Support::League().Draft_Type);
        const QStringList captions =
            price ? QStringList{QStringLiteral("#"),    QString(), QStringLiteral("Draft Log"),
                                QStringLiteral("Team"), QString(), QStringLiteral("Sal$"),
                                QStringLiteral("Inf%"), QString()}
                  : QStringList{QStringLiteral("#"),
                                QString(),
                                QStringLiteral("Draft Log"),
                                QStringLiteral("Team"),
                                QStringLiteral("Pick"),
                                QString(),
                                QString(),
                                QStringLiteral("Skip")};
        for (const QString &caption : captions)
            header.Add_Header(caption);
        // The price layout hides columns 1, 4 and 7, the pick layout columns 1, 5 and 6. Column 1
        // stays hidden in both because it holds the player index.
        grid.SetColumnWidths(price ? QStringLiteral("7*,0,28*,16*,0,10*,9*,0")
                                   : QStringLiteral("7*,0,28*,16*,10*,0,0,32"));
        // One offset for each of the eight captions; the loop below reads them with at(), so a
        // shorter list would fail there. It passes on the size without the sign, so -4 and 4 ask
        // for the same extra room.
        header.xAlignment = {0, 0, -4, 0, 0, 4, 4, 0};
        // The shares alone would run the captions together in a narrow pane.
        for (int c = 0; c < int(captions.size()); ++c)
            Hold_Caption(grid, c, captions.at(c), int(std::abs(header.xAlignment.at(size_t(c)))));
        Style_Caption_Strip(header);
        header.update();
        grid.SetColumnAlignment(0, ListBox::AlignCenter);
        grid.SetColumnAlignment(2, ListBox::AlignLeft);
        grid.SetColumnAlignment(3, ListBox::AlignCenter);
        grid.SetColumnAlignment(4, ListBox::AlignCenter);
        grid.SetColumnAlignment(5, ListBox::AlignRight);
        grid.SetColumnAlignment(6, ListBox::AlignRight);
        // Four pixels in from the column's right edge, the pane's own: a figure
        // pushed out by them would lose its last digit.
        grid.SetColumnAlignmentOffset(6, -4);
        grid.SetColumnType(Skip_Column, ListBox::TypeCheckBox);
    });
}

// Rebuilds the log from the stored picks: empty the grid, read the records, make the rows, fill
// them, then place the view. A negative scrollPosition leaves the place to Position_View.
void Fill_Draft_Log_Grid(int64_t scrollPosition)
{
    const QString where = QStringLiteral("Main_Form.Fill_Draft_Log_Grid");
    Handler_Guard::Run(where, [&] {
        ListBoxLog &grid = Log_Grid();
        const LeagueClass &league = Engine_Support::League();
        const bool price = Is_Price_Layout(league.Draft_Type);
        grid.DeleteAllRows();
        std::optional<Db::RecordSet> rs = Draft_Panel_Queries::Draft_Log_Records(league.Draft_Type);
        if (!rs) {
            // The rows are already gone at this point, so a failed read shows an empty log and not
            // stale picks.
            grid.Refresh();
            Messages::DB_Error(where);
            return;
        }
        // The rows are made at once and the columns found once: the log is
        // refilled after every pick.
        const int count = rs->RowCount();
        grid.AddRows(count);
        const int overall = rs->ColumnIndex(QStringLiteral("Overall"));
        const int player = rs->ColumnIndex(QStringLiteral("PlayerIndex"));
        const int name = rs->ColumnIndex(QStringLiteral("PlayerName"));
        const int position = rs->ColumnIndex(QStringLiteral("ShortPOS"));
        const int owner = rs->ColumnIndex(QStringLiteral("Owner"));
        const int salary = rs->ColumnIndex(QStringLiteral("Salary"));
        const int inflation = rs->ColumnIndex(QStringLiteral("Inflation"));
        const int round = rs->ColumnIndex(QStringLiteral("Round"));
        const int skip = rs->ColumnIndex(QStringLiteral("Skip"));
        int i = 0;
        try {
            for (; !rs->AtEnd(); rs->MoveNext(), ++i) {
                // The row tag keeps the overall pick number, and Draft_Log_Grid_CellAction stores
                // a skip under it. The marker goes by row position instead, taking the row index
                // as the pick number less one.
                grid.SetRowTag(i, qint64(rs->Int(overall)));
                grid.SetCell(i, 0, QString::number(i + 1));
                grid.SetCell(i, 1, QString::number(rs->Int(player)));
                // The two spaces are a separator that Player_Name looks for; with a single space,
                // Undraft would show and ask about the name together with the position.
                grid.SetCell(i, 2, rs->Text(name) + QStringLiteral("  ") + rs->Text(position));
                grid.SetCell(i, 3, league.Team_Short.at(size_t(rs->Int(owner))));
                if (price) {
                    grid.SetCell(i, 5, List_Box_Common::Format_Number(rs->Double(salary), league.Bid_Format));
                    grid.SetCell(
                        i, 6, List_Box_Common::Format_Number(rs->Double(inflation), QStringLiteral("-#0.0")));
                } else {
                    // Each row starts unmarked; Position_View sets the marker once all rows exist.
                    grid.SetCellTag(i, Marker_Column, false);
                    grid.SetCell(i, Marker_Column,
                                 Draft_Panel_Queries::Round_Pick_Text(rs->Int(round), rs->Int(overall),
                                                                      league.Number_Teams));
                    grid.SetCellCheck(i, Skip_Column, rs->Int(skip) == 1);
                }
            }
        } catch (...) {
            // The log shows the rows up to the one that failed, as it stood.
            while (grid.ListCount() > std::min(count, i + 1))
                grid.RemoveRow(grid.ListCount() - 1);
            // Rethrown to the guard around the fill, so the placing and the refresh below are
            // passed over. If row index 3 of 10 fails, four rows remain, and the last may be only
            // partly filled.
            throw;
        }
        // Comes before the refresh, so that the repaint already has the marker and the scroll
        // position.
        Position_View(grid, scrollPosition, price);
        grid.Refresh();
    });
}

// Adds the error message to the query of the same name. The failure value is still returned, and
// Is_Pick_Row turns it away when it reaches Set_Marker.
int64_t Get_Current_Draft_Pick()
{
    const int64_t pick = Draft_Panel_Queries::Get_Current_Draft_Pick();
    if (pick == Current_Pick_Failed)
        Messages::DB_Error(QStringLiteral("Main_Form.Get_Current_Draft_Pick"));
    return pick;
}

// ------------------------------------------------------------------ handlers

void Draft_Log_Header_Open(ListBoxHeader &header)
{
    Style_Caption_Strip(header);
    header.hide();
}

void Draft_Log_Grid_Open(ListBoxLog &grid)
{
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(11));
    grid.SetHasBorder(false);
    // Stretches the grid to its panel's width and keeps its top and height; without a parent
    // widget the geometry stays as it was.
    if (QWidget *panel = grid.parentWidget())
        grid.setGeometry(0, grid.y(), panel->width(), grid.height());
    grid.hide();
    Log_Header().Attach_to_Listbox(&grid);
}

// Paints in layers: the row's base colour, then the darker number column or the column separators
// over it. Odd row indexes are grey and even ones white. It answers true on each path.
bool Draft_Log_Grid_CellBackgroundPaint(ListBoxLog &grid, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const int n = grid.ListCount();
    g.ForeColor = row >= n ? Colour(0x747474) : row % 2 == 1 ? Colour(0xE4E4E4) : Colour(0xFFFFFF);
    g.FillRect(0, 0, w, h);
    // The area below the last pick gets its flat fill and no lines.
    if (row >= n)
        return true;
    if (column == 0) {
        g.ForeColor = Colour(0x8C8878);
        g.FillRect(0, 0, w, h);
        // The last row has no line under its number.
        if (row < n - 1) {
            g.ForeColor = Colour(0x555555);
            g.DrawLine(0, h - 1, w - 1, h - 1);
        }
        g.ForeColor = Colour(0x242424);
        g.DrawLine(w - 1, 0, w - 1, h);
    } else if (column >= 2 && column <= 5) {
        g.ForeColor = Colour(0x545454);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
    return true;
}

// Colour and weight are set afresh for each cell before the marker can override them. In the price
// layout no marker tag is written, and an unset tag reads as false, so no row is highlighted
// there.
bool Draft_Log_Grid_CellTextPaint(ListBoxLog &grid, ListBoxGraphics &g, int row, int column)
{
    g.ForeColor = Colour(0x000000);
    g.Bold = column == 0;
    // The row test comes first, so that CellTag is not asked about a row beyond the end.
    if ((column == 3 || column == 4) && row < grid.ListCount() && grid.CellTag(row, Marker_Column).toBool()) {
        g.Bold = true;
        g.ForeColor = Current_Pick_Colour;
    }
    return false;
}

bool Draft_Log_Grid_MouseDown(ListBoxLog &grid, int x, int y)
{
    // Cleared at each press, so that a request left from an earlier one cannot make this press's
    // release refresh the screen.
    Settings().Log_Refresh = false;
    const int row = grid.RowFromXY(x, y);
    const int column = grid.ColumnFromXY(x, y);
    switch (column) {
    case -1:
        // Outside the columns the answer depends on the distance from the right edge: in a grid
        // 300 wide, x = 285 gives true and x = 286 gives false.
        return x < grid.width() - 14;
    case 2:
        if (!grid.WasDoubleClick() && !grid.IsContextualClick())
            return false;
        return Undraft(grid, row);
    // Column 5 has width only in the price layout, which is where a price can be changed.
    case 5:
        if (!grid.WasDoubleClick() && !grid.IsContextualClick())
            return false;
        return Change_Salary(grid, row);
    case Skip_Column:
        return false;
    default:
        return true;
    }
}

// Stores a changed Skip box and moves the current pick's marker to match. The box already shows
// its new state when this runs, which is why a failed store has to turn it back.
void Draft_Log_Grid_CellAction(ListBoxLog &grid, int row, int column)
{
    const QString where = QStringLiteral("Main_Form.Draft_Log_Grid.CellAction");
    Handler_Guard::Run(where, [&] {
        if (column != Skip_Column)
            return;
        // Read before the store, because skipping a pick can change which one is current. The old
        // row must be known both to clear its marker and to restore it after a failure.
        const int64_t before = Get_Current_Draft_Pick();
        Set_Marker(grid, before, false);
        const bool skip = grid.CellCheck(row, Skip_Column);
        if (Draft_Panel_Queries::Store_Skip(grid.RowTag(row).toLongLong(), skip) == Outcome::Failed) {
            // The box shows what is stored: the pick is not skipped after all.
            grid.SetCellCheck(row, Skip_Column, !skip);
            Set_Marker(grid, before, true);
            grid.InvalidateCell(-1, -1);
            Messages::DB_Error(where);
            return;
        }
        // Asked again after the store: if the current pick was just skipped, the marker moves to
        // whichever pick the query now returns.
        Set_Marker(grid, Get_Current_Draft_Pick(), true);
        grid.InvalidateCell(-1, -1);
    });
}

void Draft_Log_Grid_MouseUp(ListBoxLog &)
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Draft_Log_Grid.MouseUp"), [&] {
        if (!Settings().Log_Refresh)
            return;
        // Cleared before the refresh, so one request leads to one refresh even if the release is
        // handled again.
        Settings().Log_Refresh = false;
        Draft_Day::Refresh_After_Write(QStringLiteral("Main_Form.Draft_Log_Grid.MouseUp"));
    });
}

} // namespace Draft_Panels
