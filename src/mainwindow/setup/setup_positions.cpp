// The roster positions page: the twelve positions with their tags and slot
// counts, one slot more or less of a position, the bench and reserve rules,
// and the player-database columns that count in position eligibility.

#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "app/utility_functions.h"
#include "controls/list_box_picks.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/league_setting_writers.h"
#include "engine/position_eligibility.h"
#include "engine/roster_positions.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_placements.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include <algorithm>
#include <stdexcept>

namespace Setup_Screen {

namespace {

// Edits the twelve rows of the Positions table and the eligibility options, where grid row 0 is
// position 1. Setup_Positions_Grid gives the grid its shape and has to run before
// Fill_Positions_Grid, which writes the cells and sets the bench and reserve boxes from one query.
// Edits of tags, rules and options are stored at once, and a failed store puts the control back.
// Rules and options are also mirrored in LeagueClass, changed only after the store succeeds.
// Adding or removing a slot goes through Global_Module and then rebuilds the grids of other
// screens that depend on the positions.
constexpr int Tag_Column = 2;
// Grid rows count from 0, so these two are positions 11 and 12 in Rules and in the table.
constexpr int Bench_Row = 10;
constexpr int Reserve_Row = 11;

ListBoxPlus &Positions_Grid()
{
    return *Form().Ui().Setup.Positions_Grid;
}

// The bench and reserve rules: a check box, its Positions row and column, and
// the flag of League_Info that mirrors it.
struct Rule {
    // The stem of the handler names, to which "_Action" and "_Open" are added, and part of the
    // place named in an error message.
    const char *Box;
    // A pointer to member, looked up in the form only when a handler runs, so the table can be
    // built before the form exists.
    Layout::CheckBox *Setup_Ui::*Control;
    // Used both as MyIndex in the Positions table and as the index into the league's flags, which
    // therefore count from 1.
    int64_t Position;
    // Joined into the SQL text, since a column name cannot be a bound parameter; it must stay a
    // fixed name from the table below.
    const char *Column;
    bool Budget; // Roster_Position_Budget, else Roster_Position_Totals
    int Right;   // how far the caption may run: the next box, or the page's edge
};
const Rule Rules[] = {
    {"chkBudgetBench", &Setup_Ui::chkBudgetBench, 11, "Budget", true, 509},
    {"chkBudgetReserves", &Setup_Ui::chkBudgetReserves, 12, "Budget", true, 509},
    {"chkTotalsBench", &Setup_Ui::chkTotalsBench, 11, "Totals", false, 820},
    {"chkTotalsReserves", &Setup_Ui::chkTotalsReserves, 12, "Totals", false, 820},
};

// Returns a reference into the league object, so Store_Rule can both read the flag and assign to
// it.
bool &Rule_Flag(const Rule &rule)
{
    LeagueClass &league = League();
    auto &flags = rule.Budget ? league.Roster_Position_Budget : league.Roster_Position_Totals;
    return flags.at(size_t(rule.Position));
}

// The eligibility options: the Settings column and League_Info field of each member.
bool LeagueClass::*const Option_Fields[] = {&LeagueClass::Use_IPOS, &LeagueClass::Use_XPOS1,
                                            &LeagueClass::Use_XPOS2, &LeagueClass::Use_XPOS3,
                                            &LeagueClass::Use_XPOS4};
// Runs parallel to Option_Fields and to the index of the chkPositionOptions boxes; an entry moved
// in one must move in the others, or a box would store one option and change another in memory.
const char *const Option_Columns[] = {"Use_IPOS", "Use_XPOS1", "Use_XPOS2", "Use_XPOS3", "Use_XPOS4"};

void Show_Tag(int row)
{
    ListBoxPlus &grid = Positions_Grid();
    // A row outside the grid leaves the tag shown before in the field.
    if (row >= 0 && row < grid.ListCount())
        Form().Ui().Setup.txtPosition->setText(grid.Cell(row, Tag_Column));
}

// The rule's box agrees with the file again: a change is stored when the box
// and the stored value differ, so a fill that sets the box writes nothing.
void Store_Rule(const Rule &rule)
{
    const QString where =
        QStringLiteral("Main_Form.") + QString::fromLatin1(rule.Box) + QStringLiteral(".Action");
    auto &box = *(Form().Ui().Setup.*rule.Control);
    // The middle state stands for neither 0 nor 1, so nothing is stored for it.
    if (box.checkState() == Qt::PartiallyChecked)
        return;
    const bool checked = box.checkState() == Qt::Checked;
    Db::Database &db = DB();
    const QString column = QString::fromLatin1(rule.Column);
    const QVariant stored =
        db.Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Positions WHERE MyIndex = ?"),
                  {qint64(rule.Position)});
    // Without a stored value there is nothing to compare with, so the box goes back to the flag
    // held in memory.
    if (db.Error() || !stored.isValid()) {
        Messages::DB_Error(where);
        Set_Quietly(box, Rule_Flag(rule));
        return;
    }
    const int64_t value = stored.toLongLong();
    // Checked with 1 stored, or unchecked with 0 stored, ends here without a write. Checked with 0
    // stored goes on to write 1, and unchecked with 1 stored goes on to write 0.
    if ((checked && value != 0) || (!checked && value != 1))
        return;
    if (!Store_Row_Value(where, QStringLiteral("Positions"), rule.Position, column,
                         qint64(checked ? 1 : 0))) {
        // The write was tried only because box and table differed, so the opposite of the box is
        // what the table still holds.
        Set_Quietly(box, !checked);
        return;
    }
    Rule_Flag(rule) = checked;
}

void chkPositionOptions_Action(int index)
{
    LeagueClass &league = League();
    // Changes made while the league is initializing are not stored. The index limits match the
    // five entries of both option arrays.
    if (league.Initializing || index < 0 || index > 4)
        return;
    auto &box = Form().Ui().Setup.chkPositionOptions[index];
    const bool on = box.isChecked();
    if (!Succeeded(Global_Module::Save_League_Setting(QString::fromLatin1(Option_Columns[index]), on))) {
        // The field in memory is assigned only after a successful save, so here it still has the
        // former value to show again.
        Set_Quietly(box, league.*Option_Fields[index]);
        return;
    }
    league.*Option_Fields[index] = on;
}

void Positions_Grid_CellAction(int row, int column)
{
    ListBoxPlus &grid = Positions_Grid();
    if (column != Tag_Column || row < 0 || row >= grid.ListCount())
        return;
    const int64_t type = grid.ColumnDataType.at(size_t(column));
    // Only data types 1, 6 and 7 pass the typed text on, and any other type would store an empty
    // tag. Setup_Positions_Grid gives this column type 7.
    const QString tag = type == 1 || type == 6 || type == 7 ? grid.Cell(row, column) : QString();
    // The tag is stored in upper case, under the row number plus 1; this handler rewrites the cell
    // only when the store fails, and then with its value from before the edit.
    if (!Store_Row_Value(QStringLiteral("Main_Form.Positions_Grid.CellAction"), QStringLiteral("Positions"),
                         row + 1, QStringLiteral("POS"), tag.toUpper()))
        grid.SetCell(row, column, grid.OriginalValue);
}

// The grids whose shape follows the roster positions, rebuilt after a slot
// was added or removed (or refused).
void Rebuild_After_Slot_Change()
{
    Main_Form_Screens &screens = Screens();
    Fill_Positions_Grid();
    screens.Setup_Draft_Needs_Grid();
    screens.Setup_Draft_Budget_Grid();
    screens.Setup_Roster_Grid();
    screens.Setup_Picks_Grid();
    // The commissioner grid is rebuilt only while it is open, its shape first and its contents
    // after, because the fill needs the new rows.
    if (Settings().Commish_Open) {
        screens.Setup_Commish_Grid();
        screens.Fill_Commish_Grid();
    }
}

bool Confirm_Slot_Change(const QString &verb, int64_t position)
{
    // The position counts from 1 here, so callers pass the grid row plus 1. An answer other than
    // OK counts as a refusal.
    const QString question = QStringLiteral("Are you sure, ") + verb + QStringLiteral(" 1 ") +
                             League().Roster_Position_Names.at(size_t(position)) + QStringLiteral(" slot?");
    return Utility_Functions::QuickMessageDialog(QStringLiteral("Confirm Position Change"), question,
                                                 QString(), QStringLiteral("OK"), QStringLiteral("Cancel"),
                                                 QString(), 1,
                                                 int64_t(Messages::Icon::Caution)) == Messages::AnswerAction;
}

void btnPositionAdd_Action()
{
    ListBoxPlus &grid = Positions_Grid();
    const int row = grid.ListIndex();
    // The row is tested first, so without a valid selection no question appears. Row 0 asks about
    // and changes position 1.
    if (row >= 0 && row < 12 && Confirm_Slot_Change(QStringLiteral("Add"), row + 1)) {
        Global_Module::Position_Add(row + 1);
        Rebuild_After_Slot_Change();
    }
    // Pressing the button may have taken the focus; it goes back to the grid whether or not a slot
    // was added.
    grid.setFocus();
}

// A remembered row at or past the end of a rebuilt board becomes its last row.
template <class Board> void Keep_Row_On(Board *board)
{
    // With 12 rows left, a remembered row of 12 becomes 11, while 11 stays. On an empty board a
    // remembered row 0 becomes -1, meaning no row.
    if (board->MyRow >= board->ListCount())
        board->MyRow = board->ListCount() - 1;
}

void btnPositionRemove_Action()
{
    ListBoxPlus &grid = Positions_Grid();
    const int row = grid.ListIndex();
    const int64_t position = row + 1;
    if (row < 0 || row >= 12) {
        grid.setFocus();
        return;
    }
    // Tested before the question, so the user is not asked to confirm a removal that cannot be
    // done and the count does not fall below zero.
    if (League().Roster_Positions.at(size_t(position)) <= 0) {
        Messages::Show(QStringLiteral("Position is already at zero slots"),
                       QStringLiteral("Invalid Operation"), Messages::Icon::Note);
    } else if (Confirm_Slot_Change(QStringLiteral("Remove"), position)) {
        Global_Module::Position_Remove(position);
        Rebuild_After_Slot_Change();
        // Has to follow the rebuild, because the remembered rows are held against the new row
        // counts. Adding a slot needs no such step, since it does not take rows away.
        Keep_Row_On(Form().Ui().Rosters.League_Roster_Grid);
        Keep_Row_On(Form().Ui().Picks.Picks_Grid);
    }
    grid.setFocus();
}

void System_Font_12(Layout::Event &e)
{
    Set_Font(*e.Control, QStringLiteral("System"), 12);
}

// A caption the interface font makes wider than its box widens the box, as
// far as the room it has (up to `right`, in window coordinates).
void Widen_To_Caption(QWidget &box, int right)
{
    // The room is measured from the box's left edge in the form's content, which must be an
    // ancestor of the box for mapTo to work. A box at 400 with a limit of 509 has 109: a caption
    // needing 150 gets 109, and a box already 120 wide stays at 120.
    const int room = right - box.mapTo(Form().Content(), QPoint()).x();
    box.resize(std::max(box.width(), std::min(box.sizeHint().width(), room)), box.height());
}

} // namespace

void Setup_Positions_Grid()
{
    ListBoxPlus &grid = Positions_Grid();
    // Column 0 has no width and stays out of sight, so the visible columns are 1 to 3: title, tag
    // and slot count.
    Set_Grid_Look(grid, {.Font = QStringLiteral("Arial"),
                         .Size = 12,
                         .Row_Height = 12 + 5,
                         .Headings = {QString(), QStringLiteral("Position"), QStringLiteral("Tag"),
                                      QStringLiteral("Pos #")},
                         .Left = 1,
                         .Right = 3,
                         .Widths = QStringLiteral("0, 55%, 25%, 20%"),
                         .Inactive = Colour(0x888888)});
    Fit_Rows(grid, 307, 12);
    // Rows are cleared before twelve are added, so the grid can be set up again without growing.
    grid.DeleteAllRows();
    grid.Add_Rows(12);
    // Type 0 makes the title and the count display-only. The tag, with type 7 and at most three
    // characters, is the column that takes typing and the one Positions_Grid_CellAction stores.
    grid.ColumnDataType.at(1) = 0;
    grid.SetColumnAlignment(1, ListBox::AlignLeft);
    grid.ColumnLimit.at(Tag_Column) = 3;
    grid.ColumnDataType.at(Tag_Column) = 7;
    grid.SetColumnAlignment(Tag_Column, ListBox::AlignCenter);
    grid.ColumnDataType.at(3) = 0;
    grid.SetColumnAlignment(3, ListBox::AlignRight);
    grid.Refresh();
}

void Fill_Positions_Grid()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Fill_Positions_Grid"), [] {
        ListBoxPlus &grid = Positions_Grid();
        Db::Database &db = DB();
        Db::RecordSet rows = db.Query(
            QStringLiteral("SELECT Title, POS, Count, Budget, Totals FROM Positions ORDER BY MyIndex ASC"));
        if (db.Error())
            throw std::runtime_error("the positions cannot be read");
        rows.MoveFirst();
        // The query is sorted by MyIndex, so row r shows position r + 1; the edits count on this
        // when they store under row + 1.
        for (int r = 0; r < 12; ++r, rows.MoveNext()) {
            // Stops the fill partway: the rows already written keep their new text and the rest
            // their old.
            if (rows.AtEnd())
                throw std::runtime_error("fewer than twelve positions stored");
            grid.SetCell(r, 1, rows.Text(QStringLiteral("Title")));
            grid.SetCell(r, Tag_Column, rows.Text(QStringLiteral("POS")));
            grid.SetCell(r, 3, QString::number(rows.Int(QStringLiteral("Count"))));
            grid.SetCellBorderRight(r, 1, ListBox::LineThinSolid);
            grid.SetCellBorderRight(r, Tag_Column, ListBox::LineThinSolid);
            // Only these two rows have rule boxes. Setting a box may run Store_Rule, which finds
            // it equal to the stored 0 or 1 and writes nothing.
            if (r == Bench_Row || r == Reserve_Row) {
                const bool bench = r == Bench_Row;
                const Setup_Ui &ui = Form().Ui().Setup;
                (bench ? ui.chkBudgetBench : ui.chkBudgetReserves)
                    ->setChecked(rows.Int(QStringLiteral("Budget")) == 1);
                (bench ? ui.chkTotalsBench : ui.chkTotalsReserves)
                    ->setChecked(rows.Int(QStringLiteral("Totals")) == 1);
            }
        }
        // Lines under the guards, the forwards, the center and the combined positions.
        for (int r : {2, 5, 6, 9})
            for (int c = 1; c <= 3; ++c)
                grid.SetCellBorderBottom(r, c, ListBox::LineThickSolid);
    });
}

void Add_Position_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("Positions_Grid_Open"), Guarded_Void(QString(), [](Event &e) {
                           e.As<ListBoxPlus>()->ValidEditChars = Edit_Keys();
                       }));
    table.emplace_back(QStringLiteral("Positions_Grid_MouseDown"), Guarded(QString(), [](Event &e) {
                           ListBoxPlus &grid = Positions_Grid();
                           // The tag is shown for the pressed row itself, without waiting for the
                           // grid's selection to move there.
                           Show_Tag(grid.RowFromXY(e.X, e.Y));
                           return grid.ColumnFromXY(e.X, e.Y) == 0;
                       }));
    // Taken on key up, when an arrow key has already moved the selection, so the field shows the
    // new row's tag.
    table.emplace_back(QStringLiteral("Positions_Grid_KeyUp"),
                       Guarded_Void(QString(), [](Event &) { Show_Tag(Positions_Grid().ListIndex()); }));
    table.emplace_back(QStringLiteral("Positions_Grid_CellAction"),
                       Guarded_Void(QString(), [](Event &e) { Positions_Grid_CellAction(e.Row, e.Column); }));
    table.emplace_back(QStringLiteral("btnPositionAdd_Action"),
                       Guarded_Void(QString(), [](Event &) { btnPositionAdd_Action(); }));
    table.emplace_back(QStringLiteral("btnPositionRemove_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.btnPositionRemove.Action"),
                                    [](Event &) { btnPositionRemove_Action(); }));
    for (const char *name : {"btnPositionAdd_Open", "btnPositionRemove_Open"})
        table.emplace_back(QString::fromLatin1(name), Guarded_Void(QString(), [](Event &e) {
                               System_Font_12(e);
                               e.Control->resize(Layout::Placed::Setup_Button);
                           }));
    // The handlers keep references to the entries of Rules, which is sound because that table
    // lives as long as the program; a local copy of a rule would not do.
    for (const Rule &rule : Rules) {
        table.emplace_back(QString::fromLatin1(rule.Box) + QStringLiteral("_Action"),
                           Guarded_Void(QString(), [&rule](Event &) { Store_Rule(rule); }));
        table.emplace_back(QString::fromLatin1(rule.Box) + QStringLiteral("_Open"),
                           Guarded_Void(QString(), [&rule](Event &e) {
                               // The font comes first, because the width that Widen_To_Caption
                               // asks for depends on it.
                               System_Font_12(e);
                               Widen_To_Caption(*e.Control, rule.Right);
                           }));
    }
    table.emplace_back(QStringLiteral("chkPositionOptions_Action"),
                       Guarded_Void(QStringLiteral("Main_Form.chkPositionOptions.Action"),
                                    [](Event &e) { chkPositionOptions_Action(e.Index); }));
    table.emplace_back(QStringLiteral("chkPositionOptions_Open"), Guarded_Void(QString(), System_Font_12));
    table.emplace_back(QStringLiteral("btnRequalify_Open"), Guarded_Void(QString(), [](Event &e) {
                           System_Font_12(e);
                           e.Control->resize(e.Control->width(), Layout::Placed::btnRequalify_Height);
                       }));
    // The option boxes store their setting without calling this calculation themselves; on this
    // page the button starts it.
    table.emplace_back(QStringLiteral("btnRequalify_Action"),
                       Guarded_Void(QString(), [](Event &) { Global_Module::Calc_Position_Eligibility(); }));
    table.emplace_back(QStringLiteral("txtPosition_Open"), Guarded_Void(QString(), [](Event &e) {
                           auto *field = e.As<Layout::TextField>();
                           field->State.BackgroundColor = Colour(0xD2D2D2);
                           field->State.ReadOnly = true;
                           // Comes after both State assignments so that the control takes them
                           // over together.
                           field->Sync();
                           System_Font_12(e);
                       }));
    // Returns true for every key, and the focus handler below passes the focus on to the grid, so
    // the field only displays the tag and editing happens in the grid.
    table.emplace_back(QStringLiteral("txtPosition_KeyDown"), [](Event &) { return true; });
    table.emplace_back(QStringLiteral("txtPosition_GotFocus"),
                       Guarded_Void(QString(), [](Event &) { Positions_Grid().setFocus(); }));
}

} // namespace Setup_Screen
