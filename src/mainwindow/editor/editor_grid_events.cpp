// The player editor grid's look and typing rules, its mouse, its in-memory
// sorting and the storing of an ended cell edit or a check-box click.
#include "app/global_module.h"
#include "app/message_service.h"
#include "app/program_settings_class.h"
#include "controls/list_box_common.h"
#include "controls/list_box_editor.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "engine/editor_stores.h"
#include "engine/engine_support.h"
#include "engine/position_eligibility.h"
#include "mainwindow/editor/editor_internal.h"
#include "layout/layout_properties.h"

#include "data/db/sql_text.h"
#include "mainwindow/main_form_placements.h"

#include <cmath>

namespace Editor_Screen {

using namespace Internal;

namespace {

// One name for the handler's wrapper and for the transactions inside it, so a failure in either is
// reported under the same action.
const QString Cell_Action = QStringLiteral("Main_Form.Player_Grid.CellAction");

// ----------------------------------------------------------------- look

void Player_Grid_Open(ListBoxEditor &grid)
{
    const ProgramSettingsClass &s = Settings();
    grid.SetTextFont(QStringLiteral("System"));
    // The font setting is an offset from 7: a setting of 5 asks for size 12.
    grid.SetTextSize(Layout::Font_Points(double(s.EditorGridFontSize + 7)));
    grid.SetDefaultRowHeight(int(s.EditorRowHeight + 11));
    grid.SetHasBorder(true);
    grid.resize(grid.width(), Layout::Placed::Player_Grid_Height);
    grid.SetBold(true);
    grid.AltColor = Colour(0xDEDEDE);
    grid.FocusColor = s.FocusColor;
    grid.RowHighlightColor = s.RowHighlightColor;
    grid.InactiveColor = Colour(0x747474);
    // Cleared first because the loop appends. Opening the grid again would otherwise add the same
    // codes twice.
    grid.ValidEditChars.clear();
    for (int code : {13, 8, 28, 29, 127, 27, 3})
        grid.ValidEditChars += QChar(char16_t(code));
    grid.ValidIntegerChars = QStringLiteral("0123456789");
    grid.ValidFloatChars = QStringLiteral("0123456789.");
    grid.ValidAlphaNumerChars =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-_");
    grid.ValidAlphaChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    grid.ValidTextChars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ,._-'");
    // The grid must already have its columns up to number 5, as these lines write to them by
    // index.
    grid.ColumnDataType.at(1) = 8;
    grid.ColumnLimit.at(1) = 25;
    grid.ColumnDataType.at(2) = 5;
    grid.ColumnDataType.at(5) = 5;
    grid.ColumnDataType.at(4) = 1;
    grid.ColumnLimit.at(4) = 2;
}

// ---------------------------------------------------------------- mouse

// The player of the selected row shown; with none selected no player is.
void Show_Clicked_Player(const ListBoxEditor &grid)
{
    // With MasterPlayerIndex at 0, the flag boxes in the detail panel ignore clicks until a player
    // is selected again.
    if (grid.ListIndex() >= 0)
        Show_Selected_Player();
    else
        Global_Module::MasterPlayerIndex = 0;
}

bool Player_Grid_MouseDown(ListBoxEditor &grid, int x, int y)
{
    grid.setFocus();
    grid.Clear_Player_Header();
    const int row = grid.RowFromXY(x, y);
    // Looked up just below the headings, so that a click on a heading finds its column.
    const int column = grid.ColumnFromXY(x, grid.HeaderHeight() + 5);
    // Clicks in column 0 or to the right of the last column stop here, before the selection, the
    // sort order or xColumn can change.
    if (column == 0 || column >= grid.ColumnCount())
        return true;
    if (column < 0)
        return false;
    if (y < grid.HeaderHeight()) {
        // Each view remembers its own sort column, so sorting one doesn't change the column kept
        // for the other.
        if (Statistics_Mode())
            grid.SortColStat = column;
        else if (Player_Mode())
            grid.SortColPlayer = column;
        grid.xColumn = column;
        // The direction is read before the sorted column is set. A plain click reverses it, so 1
        // becomes -1, while a contextual click sorts again in the direction the column already
        // had.
        const int64_t first = grid.GetSortDirection(column);
        grid.SetSortedColumn(column);
        grid.SetColumnSortDirection(column, int(grid.IsContextualClick() ? first : -first));
        grid.Sort();
        // The rows have moved, so the selection goes to the new first row, and that player is
        // shown.
        if (grid.ListCount() > 0)
            grid.SetListIndex(0);
        Show_Clicked_Player(grid);
        return false;
    }
    // A click below the last row keeps the selected row but still moves xColumn.
    if (row >= 0)
        grid.SetListIndex(row);
    // Set before the player is shown, because the chart takes its statistic from xColumn.
    grid.xColumn = column;
    Show_Clicked_Player(grid);
    return false;
}

void Player_Grid_MouseMove(ListBoxEditor &grid, int y)
{
    grid.SetMouseCursor(y < grid.HeaderHeight() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// --------------------------------------------------------------- sorting

enum class Compare { Text, Numeric, Numeric_Reversed, Tag, Tag_Reversed };

// Chooses how a column sorts in the current view. In the player view, column 4 compares as
// numbers, column 8 by tag in reverse, and column 1 falls through to text. The same number can
// mean another kind in the statistics view, where column 4 is numeric but column 8 is too.
Compare Compare_Kind(int column)
{
    if (Player_Mode()) {
        if (column == 0 || column == 4)
            return Compare::Numeric;
        if (column == 2 || column == 3 || column == 5 || column == 12 || column == 13)
            return Compare::Tag;
        if (column >= 6 && column <= 11)
            return Compare::Tag_Reversed;
        return Compare::Text;
    }
    if (Statistics_Mode()) {
        if (column == 1 || column >= 100)
            return Compare::Text;
        if (column == 2 || column == 3 || column == 5)
            return Compare::Tag;
        if (column == 10 || column == 11)
            return Compare::Numeric_Reversed;
        // The per-game turnovers and fouls have no tag to compare: they
        // compare by the number shown, as the other figures do.
        return Compare::Numeric;
    }
    return Compare::Text;
}

int Sign(double difference)
{
    // Gives 1, 0 or -1. Casting the difference to int would turn 0.3 into 0 and make unequal
    // figures look the same.
    return (difference > 0) - (difference < 0);
}

int Compare_Tags(const QVariant &a, const QVariant &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    // Numbers are compared as numbers only if both tags convert: 10 then sorts after 9, where text
    // would put it before. If either fails, both are compared as text without regard to case.
    if (aNumber && bNumber)
        return Sign(x - y);
    return Sign(QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive));
}

bool Player_Grid_CompareRows(const ListBoxEditor &grid, int row1, int row2, int column, int &result)
{
    switch (Compare_Kind(column)) {
    case Compare::Text:
        // False says that no result was set, which leaves text columns to the grid's own
        // comparison.
        return false;
    case Compare::Numeric:
    case Compare::Numeric_Reversed:
        result = Sign(Sql_Text::Leading_Number(grid.Cell(row1, column)) -
                      Sql_Text::Leading_Number(grid.Cell(row2, column)));
        break;
    case Compare::Tag:
    case Compare::Tag_Reversed:
        result = Compare_Tags(grid.CellTag(row1, column), grid.CellTag(row2, column));
        break;
    }
    const Compare kind = Compare_Kind(column);
    // Turning the sign puts the larger value first where other columns put the smaller: 5 against
    // 3 gives 1, which becomes -1.
    if (kind == Compare::Numeric_Reversed || kind == Compare::Tag_Reversed)
        result = -result;
    return true;
}

// ------------------------------------------------------------ cell editing

// After a numeric edit, the keyboard's column moves to the next visible one
// when the league asks for it.
void Advance_Column(ListBoxEditor &grid, int column)
{
    // Columns up to 5 never advance, whatever the league's setting.
    if (!League().Editor_Return_Advance || column <= 5)
        return;
    // Columns of width 0 are hidden and skipped: from 8, with 9 hidden, the keyboard goes to 10.
    // If no visible column is left on the right, xColumn stays where it is.
    for (int64_t c = grid.xColumn + 1; c <= grid.RightVisibleColumn; ++c)
        if (grid.WidthActual(int(c)) > 0) {
            grid.xColumn = c;
            return;
        }
}

enum class Typed { Name, Age, Statistic };

// The store of a name, an age or a statistic with what follows it in the
// statistics view, as one unit of work. False: nothing of it was kept.
bool Store_Typed_Value(ListBoxEditor &grid, int row, int column, Typed kind, const QString &text)
{
    const int64_t player = Row_Player(grid, row);
    bool statistic = false;
    Outcome stored = Outcome::Done;
    if (kind == Typed::Name) {
        stored = Editor_Stores::Store_Player_Field(player, QStringLiteral("PlayerName"), text.trimmed());
    } else if (kind == Typed::Age) {
        // The fraction is cut off, not rounded: "27.9" is stored as 27.
        const auto age = qint64(std::trunc(Sql_Text::Leading_Number(text)));
        stored = Editor_Stores::Store_Player_Field(player, QStringLiteral("Age"), age);
    } else {
        // The ratio goes in from the grid, may be changed by the store, and is then written back
        // to the grid.
        double ratio = grid.Old_REB_Ratio;
        stored = Editor_Stores::Store_Statistic(Settings().Season_Flag, player, Field_Of(column),
                                                Sql_Text::Leading_Number(text), ratio);
        grid.Old_REB_Ratio = ratio;
        statistic = stored == Outcome::Done;
    }
    // Only Failed ends the work here. An outcome that is neither Failed nor Done skips the derived
    // statistics and the marker, and the function returns true.
    if (stored == Outcome::Failed)
        return false;
    // The derived statistics show their own failure: nothing more is said.
    if (Statistics_Mode() && stored == Outcome::Done && !grid.Post_Process_Stats(row, column))
        throw Db::Failure_Shown{};
    // A statistic typed by hand also sets the player's NoImport marker, in the same unit of work,
    // so neither is kept without the other. Names and ages don't set it.
    if (statistic)
        return Editor_Stores::Store_Player_Field(player, QStringLiteral("NoImport"), 1) == Outcome::Done;
    return true;
}

void Player_Grid_CellAction(ListBoxEditor &grid, int row, int column)
{
    if (!Statistics_Mode() && !Player_Mode())
        return;
    // The column's tag, not its position, decides what is stored. In the statistics view, any tag
    // not matched below counts as a statistic.
    const QString tag = grid.ColumnTag(column).toString().toLower();
    const bool name = tag == QLatin1String("aplayer") || tag == QLatin1String("bplayer");
    const bool age = tag == QLatin1String("aage") || tag == QLatin1String("bage");
    const bool r12 = tag == QLatin1String("a15r");
    const bool lp = tag == QLatin1String("alp");
    // Another column of the player view has no value of its own to store.
    if (Player_Mode() && !name && !age && !r12 && !lp)
        return;
    const int64_t player = Row_Player(grid, row);
    Db::Database &db = Engine_Support::DB();
    if (r12 || lp) {
        // Makes the clicked row's player the one that the detail panel's flag boxes act on.
        Global_Module::MasterPlayerIndex = player;
        if (r12)
            Db::Run_In_Transaction(db, Cell_Action, [&] {
                return Editor_Stores::Toggle_Player_Marker(player, QStringLiteral("R12")) == Outcome::Done;
            });
        else
            Editor_Stores::Toggle_LP(player, Cell_Action);
        // Read again after the switch, so that the panel shows the stored marker.
        Show_Editor_Detail(player);
        // Eligibility is worked out again only for LP, and only after the switch has been stored.
        if (lp)
            Global_Module::Calc_Single_Pos_Eligibility(player);
    } else {
        QString text = grid.Cell(row, column).trimmed();
        if (name) {
            text = Editor_Stores::Clean_Player_Name(text);
        } else {
            // An emptied age or statistic is stored as 0. Names don't come this way, so an empty
            // name is not turned into "0".
            if (text.isEmpty())
                text = QStringLiteral("0");
            Advance_Column(grid, column);
        }
        // The cleaned text goes into the cell before the store, because Post_Process_Stats is
        // given only the row and column, not the text.
        grid.SetCell(row, column, text);
        const Typed kind = name ? Typed::Name : (age ? Typed::Age : Typed::Statistic);
        Db::Run_In_Transaction(db, Cell_Action,
                               [&] { return Store_Typed_Value(grid, row, column, kind, text); });
    }
    // Reached from both branches, whatever result the transaction's work returned.
    Refresh_Row(row);
}

ListBoxEditor &Editor_Of(const Layout::Event &e)
{
    return *e.As<ListBoxEditor>();
}

} // namespace

Screen_Handlers Internal::Grid_Handlers()
{
    const QString unhandled;
    return {
        {QStringLiteral("Player_Grid_Open"),
         Method(unhandled, [](Layout::Event &e) { Player_Grid_Open(Editor_Of(e)); })},
        {QStringLiteral("Player_Grid_MouseDown"),
         Answer(QStringLiteral("Main_Form.Player_Grid.MouseDown"),
                [](Layout::Event &e) { return Player_Grid_MouseDown(Editor_Of(e), e.X, e.Y); })},
        {QStringLiteral("Player_Grid_MouseMove"),
         Method(unhandled, [](Layout::Event &e) { Player_Grid_MouseMove(Editor_Of(e), e.Y); })},
        {QStringLiteral("Player_Grid_CompareRows"),
         Answer(unhandled,
                [](Layout::Event &e) {
                    // The order is handed back through the event's Result, which must point to an
                    // int. The bool only says whether it was set.
                    return Player_Grid_CompareRows(Editor_Of(e), e.Row, e.Row2, e.Column, *e.Result);
                })},
        {QStringLiteral("Player_Grid_CellAction"),
         Method(Cell_Action,
                [](Layout::Event &e) { Player_Grid_CellAction(Editor_Of(e), e.Row, e.Column); })},
        {QStringLiteral("Player_Grid_GotFocus"),
         Method(unhandled, [](Layout::Event &e) { Editor_Of(e).Clear_Player_Header(); })},
        {QStringLiteral("Player_Grid_KeyDown"),
         Answer(unhandled, [](Layout::Event &e) { return Player_Grid_KeyDown(Editor_Of(e), e.Text); })},
        {QStringLiteral("Player_Grid_KeyUp"),
         Method(unhandled, [](Layout::Event &e) { Player_Grid_KeyUp(Editor_Of(e), e.Text); })},
    };
}

} // namespace Editor_Screen
