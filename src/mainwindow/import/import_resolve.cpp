// The import grid and the candidate grid: choosing an unmatched import row,
// then a player to write it onto or "Add as New Player", then Confirm or Cancel.
#include "app/message_service.h"
#include "controls/list_box.h"
#include "io/kvz_import_players.h"
#include "io/kvz_import_resolve.h"
#include "mainwindow/import/import_screen_parts.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace Import_Screen {

using namespace Parts;

namespace {

ListBox &Import_Grid()
{
    return *Ui().Import_Grid;
}

ListBox &Resolve_Grid()
{
    return *Ui().Resolve_Grid;
}

bool Show_All()
{
    return Form().Ui().Import.chkShowAll->isChecked();
}

bool Valid_Import_Row()
{
    // Both ends are tested: -1 stands for no row, and the starting value 0 is no row either while
    // the grid is empty.
    return intRowImport >= 0 && intRowImport < Import_Grid().ListCount();
}

bool Valid_Match()
{
    // The new player marker is tested apart from the range because it is not a row of the
    // candidate grid.
    return intRowResolve == New_Player_Choice ||
           (intRowResolve >= 0 && intRowResolve < Resolve_Grid().ListCount());
}

// The counterpart of Close_Choice. Callers set the row numbers first, since Confirm acts on those
// and not on the message.
void Open_Choice(const QString &message)
{
    Ui().btnImportCancel->setEnabled(true);
    Ui().btnImportConfirm->setEnabled(true);
    Message_Area().SetText(message);
}

void Fill_Candidates(const std::vector<KVZ_Import::Candidate> &candidates)
{
    ListBox &grid = Resolve_Grid();
    grid.DeleteAllRows();
    // The index goes into column 0, which has zero width; btnImportConfirm_Action reads it back
    // from there to know which player to write to.
    for (const KVZ_Import::Candidate &c : candidates)
        grid.AddRow({QString::number(c.PlayerIndex), c.PlayerName, c.Team});
}

KVZ_Import::Import_Row Row_Cells(int row)
{
    ListBox &grid = Import_Grid();
    KVZ_Import::Import_Row cells;
    // The result has Import_Row_Cells entries even when the grid has fewer columns; the absent
    // ones become empty strings, so later code can index by column.
    for (int column = 0; column < KVZ_Import::Import_Row_Cells; ++column)
        cells << (column < grid.ColumnCount() ? grid.Cell(row, column) : QString());
    return cells;
}

// Runs when a row is clicked and again when Show All changes, since that setting is part of the
// query.
void Select_Import_Player(int64_t row)
{
    try {
        Fill_Candidates(KVZ_Import::Select_Import_Player(Row_Cells(int(row)), Show_All()));
    } catch (...) {
        Messages::Error(QStringLiteral("KVZ_Import.Select_Import_Player"));
    }
}

// Only Page Up, Page Down and the two arrows move a grid's selection.
bool Navigation_Only(Layout::Event &e)
{
    const int code = ListBox::Key_Code(e.Text);
    // The answer is true for the keys to be withheld from the grid. Letters are among them, and
    // Resolve_Grid_KeyUp uses those to look up candidates.
    return !(code == ListBox::KeyPageUp || code == ListBox::KeyPageDown || code == ListBox::KeyUpArrow ||
             code == ListBox::KeyDownArrow);
}

bool Import_Grid_MouseDown(Layout::Event &e)
{
    ListBox &grid = Import_Grid();
    if (grid.ListCount() > 0) {
        // The earlier match belonged to the previous import row, so it is dropped before the new
        // row is taken.
        intRowResolve = -1;
        intRowImport = grid.RowFromXY(e.X, e.Y);
        // A click below the last row gives a negative number: no candidates are fetched, and
        // Valid_Import_Row then refuses Confirm and Add as New.
        if (intRowImport >= 0)
            Select_Import_Player(intRowImport);
    }
    Close_Choice();
    return false;
}

bool Resolve_Grid_MouseDown(Layout::Event &e)
{
    intRowResolve = Resolve_Grid().RowFromXY(e.X, e.Y);
    // A match needs both sides, so the buttons stay as they are until an import row has been
    // chosen too.
    if (intRowResolve < 0 || !Valid_Import_Row())
        return false;
    // The player's name is in column 1 of the candidate grid but in column 2 of the import grid.
    Open_Choice(QStringLiteral("Update \n") + Resolve_Grid().Cell(int(intRowResolve), 1) +
                QStringLiteral("\n with \n") + Import_Grid().Cell(int(intRowImport), 2));
    return false;
}

void Resolve_Grid_KeyUp(Layout::Event &e)
{
    const int code = ListBox::Key_Code(e.Text);
    // Only a single unaccented letter starts a lookup; digits, arrows and longer key texts leave
    // the candidates alone.
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (!letter || e.Text.size() != 1)
        return;
    Fill_Candidates(KVZ_Import::Resolve_Candidates(e.Text, Show_All()));
    // The candidates have been replaced, so a row number chosen earlier would now mean another
    // player; the pending choice is closed.
    Close_Choice();
    ListBox &grid = Resolve_Grid();
    if (grid.ListCount() > 0) {
        grid.setFocus();
        // This only highlights the first candidate. Neither intRowResolve nor the buttons change
        // until a row is clicked.
        grid.SetListIndex(0);
    }
}

void chkShowAll_Action(Layout::Event &)
{
    // Closed before the refill for the same reason as in Resolve_Grid_KeyUp. Without a chosen
    // import row the candidates stay as they are.
    Close_Choice();
    if (Valid_Import_Row())
        Select_Import_Player(intRowImport);
}

bool btnAddAsNew_MouseDown(Layout::Event &)
{
    // Takes the highlight off on the press, so that no existing player looks chosen when the
    // action marks the row as a new one.
    Resolve_Grid().SetListIndex(-1);
    return false;
}

void btnAddAsNew_Action(Layout::Event &)
{
    if (!Valid_Import_Row())
        return;
    intRowResolve = New_Player_Choice;
    Open_Choice(QStringLiteral("Add \n") + Import_Grid().Cell(int(intRowImport), 2) +
                QStringLiteral("\n as New Player"));
}

void btnImportConfirm_Action(Layout::Event &)
{
    if (!Valid_Import_Row() || !Valid_Match())
        return;
    const int row = int(intRowImport);
    // The whole row is copied, hidden columns included, because the unseen statistics are what
    // gets written.
    const KVZ_Import::Import_Row cells = Row_Cells(row);
    // The two writers report differently: one result goes through Succeeded, while the other must
    // be exactly Outcome::Done. Anything else leaves the row in place.
    bool written = false;
    if (intRowResolve == New_Player_Choice)
        written = Succeeded(KVZ_Import::Add_New_Imported_Player(cells));
    else
        written = KVZ_Import::Resolve_Import_Stats(
                      cells, Resolve_Grid().Cell(int(intRowResolve), 0).toLongLong()) == Outcome::Done;
    // A row that was not written stays, with its choice, so that nothing of it
    // is lost: the routine has said why, and the user can confirm again or cancel.
    if (!written)
        return;
    // Reached only after a successful write. Once the row is removed, the row below takes its
    // number: with row 3 gone, the old row 4 is row 3. Both numbers are therefore reset, or a
    // further Confirm would write the wrong player.
    Close_Choice();
    Resolve_Grid().DeleteAllRows();
    Import_Grid().RemoveRow(row);
    Import_Grid().SetListIndex(-1);
    intRowImport = -1;
    intRowResolve = -1;
    Import_Grid().setFocus();
}

void btnImportCancel_Action(Layout::Event &)
{
    // The import row stays chosen and its candidates stay listed, so another match or Add as New
    // can follow without clicking the row again.
    Close_Choice();
    Resolve_Grid().SetListIndex(-1);
    Import_Grid().setFocus();
}

} // namespace

namespace Parts {

Screen_Handlers Resolve_Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("Import_Grid_MouseDown"), Answer(unhandled, Import_Grid_MouseDown)},
        {QStringLiteral("Import_Grid_KeyDown"), Answer(unhandled, Navigation_Only)},
        {QStringLiteral("Import_Grid_CellBackgroundPaint"), Answer(unhandled, Striped_Background)},
        {QStringLiteral("Import_Grid_CellTextPaint"), Answer(unhandled, Regular_Text)},
        {QStringLiteral("Resolve_Grid_MouseDown"), Answer(unhandled, Resolve_Grid_MouseDown)},
        {QStringLiteral("Resolve_Grid_KeyDown"), Answer(unhandled, Navigation_Only)},
        {QStringLiteral("Resolve_Grid_KeyUp"), Method(unhandled, Resolve_Grid_KeyUp)},
        {QStringLiteral("Resolve_Grid_CellBackgroundPaint"), Answer(unhandled, Striped_Background)},
        {QStringLiteral("Resolve_Grid_CellTextPaint"), Answer(unhandled, Regular_Text)},
        {QStringLiteral("chkShowAll_Action"), Method(unhandled, chkShowAll_Action)},
        {QStringLiteral("btnAddAsNew_MouseDown"), Answer(unhandled, btnAddAsNew_MouseDown)},
        {QStringLiteral("btnAddAsNew_Action"), Method(unhandled, btnAddAsNew_Action)},
        {QStringLiteral("btnImportConfirm_Action"),
         Method(QStringLiteral("Main_Form.btnImportConfirm.Action"), btnImportConfirm_Action)},
        {QStringLiteral("btnImportCancel_Action"), Method(unhandled, btnImportCancel_Action)},
    };
}

} // namespace Parts

void Setup_Import_Grid()
{
    try {
        ListBox &grid = Import_Grid();
        // Eight columns match the eight widths below, of which only the name in column 2 and the
        // team in column 3 are visible.
        grid.SetColumnCount(8);
        grid.SetHeading(2, QStringLiteral("Unresolved"));
        grid.SetColumnAlignment(2, ListBox::AlignLeft);
        grid.SetHeading(3, QStringLiteral("NBA"));
        grid.SetColumnAlignment(3, ListBox::AlignCenter);
        grid.SetColumnWidths(QStringLiteral("0,0,75%,25%,0,0,0,0"));
    } catch (...) {
        Messages::Error(QStringLiteral("Main_Form.Setup_Import_Grid"));
    }
}

void Parts::Fill_Import_Grid(const std::vector<KVZ_Import::Import_Row> &rows)
{
    ListBox &grid = Import_Grid();
    grid.DeleteAllRows();
    grid.SetColumnCount(KVZ_Import::Import_Row_Cells);
    // The seen columns keep their widths; every statistic travels unseen.
    QStringList widths = grid.ColumnWidths().split(QLatin1Char(','));
    // Starting from "0,0,75%,25%,0,0,0,0", each further column gets the width 0. If the list is
    // already longer than needed, mid() cuts it to the column count.
    while (widths.size() < KVZ_Import::Import_Row_Cells)
        widths << QStringLiteral("0");
    grid.SetColumnWidths(widths.mid(0, KVZ_Import::Import_Row_Cells).join(QLatin1Char(',')));
    // Sorting is off because intRowImport is a row number: a sort would leave it pointing at
    // another player.
    for (int column = 0; column < grid.ColumnCount(); ++column)
        grid.SetHeaderType(column, ListBox::HeaderNotSortable);
    grid.SetHeading(2, QStringLiteral("Select to Resolve"));
    grid.SetHeading(3, QStringLiteral("NBA"));
    for (const KVZ_Import::Import_Row &row : rows)
        grid.AddRow(row);
}

} // namespace Import_Screen
