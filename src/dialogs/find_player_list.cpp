/*
 * Gives type-ahead player lists their columns, rows, painting and key handling as free functions
 * that keep no state of their own. The caller owns the list and the search text, sets the list up
 * once, and then goes through Fill_Rows, Set_Headings and Select_First whenever the text changes.
 * Type_Ahead edits that text and triggers the refill through a callback. Column 0 of each row
 * carries the player's index, which Selected_Player reads back from the cell.
 */
#include "dialogs/find_player_list.h"

#include "app/global_module.h"
#include "app/variables_module.h"
#include "controls/list_box.h"
#include "controls/list_box_common.h"
#include "controls/list_box_graphics.h"
#include "data/nba_team_class.h"
#include "layout/layout_properties.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace Find_Player_List {

namespace {

constexpr Colour Below_Rows{0x848484};
constexpr Colour Odd_Row{0xECF2F8};
constexpr Colour Line_Colour{0xA9A9A9};
constexpr Colour Double_Colour{0x444444};

// A negative number, one past the end of NBA_Teams or an empty slot there gives an empty string,
// so a player without a team still gets his row.
QString Team_Code(int64_t team)
{
    // The size is cast to a signed type so that both comparisons are made on signed numbers.
    if (team < 0 || team >= int64_t(Global_Module::NBA_Teams.size()))
        return QString();
    const auto &t = Global_Module::NBA_Teams.at(size_t(team));
    return t ? t->City_Short : QString();
}

} // namespace

void Set_Up(ListBox &list, int columns, const QString &widths, bool sortable)
{
    list.SetTextFont(QStringLiteral("System"));
    list.SetTextSize(Layout::Font_Points(12));
    list.SetBold(true);
    list.SetHasHeader(true);
    list.SetSelectionType(ListBox::SelectionSingle);
    list.SetRequiresSelection(true);
    list.SetScrollBarVertical(true);
    list.SetScrollBarHorizontal(false);
    list.SetGridLinesHorizontalStyle(ListBox::LineNone);
    list.SetGridLinesVerticalStyle(ListBox::LineNone);
    list.SetUseFocusRing(false);
    list.SetColumnCount(columns);
    list.SetColumnWidths(widths);
    for (int c = 0; c < columns; ++c)
        list.SetHeaderType(c, sortable ? ListBox::HeaderSortable : ListBox::HeaderNotSortable);
    // The alignments below address columns 2 and 3, so a narrower list stops here. With four
    // columns the last loop does nothing; with seven it right-aligns columns 4, 5 and 6.
    if (columns < 4)
        return;
    list.SetColumnAlignment(2, ListBox::AlignCenter);
    list.SetColumnAlignment(3, ListBox::AlignLeft);
    for (int c = 4; c < columns; ++c)
        list.SetColumnAlignment(c, ListBox::AlignRight);
}

// The name heading depends on the search text, so this has to be called again after each change of
// it. Columns from 4 on are not touched.
void Set_Headings(ListBox &list, const QString &search)
{
    list.SetHeading(0, QStringLiteral("IDX"));
    list.SetHeading(1, Player_Search::Name_Heading(search));
    list.SetHeading(2, QStringLiteral("NBA"));
    list.SetHeading(3, QStringLiteral("Position"));
}

void Fill_Rows(ListBox &list, const std::vector<Player_Search::Found_Player> &players,
               const QString *money_format)
{
    list.DeleteAllRows();
    for (const auto &p : players) {
        // The order is relied on elsewhere: Selected_Player reads the index from column 0, and the
        // find-player window reads the position from column 3.
        QStringList cells{QString::number(p.Index), p.Name, Team_Code(p.NBA_Team), p.Position};
        if (money_format) {
            cells << p.Stats;
            cells << List_Box_Common::Format_Number(p.Value, *money_format)
                  << List_Box_Common::Format_Number(p.Inflated, *money_format);
        }
        list.AddRow(cells);
    }
}

void Select_First(ListBox &list)
{
    if (list.ListCount() > 0)
        list.SetListIndex(0);
    else
        list.SetListIndex(-1);
}

int64_t Selected_Player(const ListBox &list)
{
    const int row = list.ListIndex();
    if (row < 0 || row >= list.ListCount())
        return 0;
    return list.Cell(row, 0).toLongLong();
}

bool Paint_Background(const ListBox &list, ListBoxGraphics &g, int row, Edge edge)
{
    // Grey cells are settled first, so that Selected is asked only about rows that exist. With
    // three players, rows 0 to 2 go on and row 3 is grey.
    if (row >= list.ListCount()) {
        g.ForeColor = Below_Rows;
        g.FillRect(0, 0, g.Width(), g.Height());
        return true;
    }
    // The selection wins over the tint, and its colour follows the list's focus. Of unselected
    // rows 0 to 3, rows 1 and 3 are tinted.
    if (list.Selected(row))
        g.ForeColor = Colour::FromQColor(list.palette().color(
            list.hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    else if (row % 2 == 1)
        g.ForeColor = Odd_Row;
    else
        g.ForeColor = Colour::FromQColor(list.palette().color(QPalette::Base));
    g.FillRect(0, 0, g.Width(), g.Height());
    // The last pixel column inside the cell: at a width of 40 a single line stands at 39, a double
    // one at 38 and 39.
    const int right = g.Width() - 1;
    if (edge == Edge::Line) {
        g.ForeColor = Line_Colour;
        g.DrawLine(right, 0, right, g.Height());
    } else if (edge == Edge::Double) {
        g.ForeColor = Double_Colour;
        g.DrawLine(right - 1, 0, right - 1, g.Height());
        g.DrawLine(right, 0, right, g.Height());
    }
    return true;
}

bool Paint_Text(const ListBox &list, ListBoxGraphics &g, int row)
{
    // A row outside the list counts as unselected and gets the ordinary text colour.
    const bool selected = row >= 0 && row < list.ListCount() && list.Selected(row);
    g.ForeColor =
        Colour::FromQColor(list.palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    g.Bold = false;
    return false;
}

void Leave_Erase_Area(const QWidget &window)
{
    Variables_Module::EraseX = window.x();
    Variables_Module::EraseY = window.y();
    Variables_Module::EraseW = window.width();
    Variables_Module::EraseH = window.height();
}

bool Type_Ahead(int code, QString &search, const std::function<void()> &refill,
                const std::function<bool()> &leave)
{
    switch (code) {
    case ListBox::KeyUpArrow:
    case ListBox::KeyDownArrow:
        return false;
    case ListBox::KeyEscape:
        if (search.isEmpty())
            return leave();
        // The text must change before refill runs, because the caller's refill reads the same
        // string. With "sm" typed, the first Escape empties it and lists again; a second one
        // reaches leave.
        search.clear();
        refill();
        return true;
    default:
        // Home, End and the page keys, digits and every other character
        // change nothing.
        if (const auto typed = Player_Search::After_Key(search, code)) {
            search = *typed;
            refill();
        }
        return true;
    }
}

} // namespace Find_Player_List
