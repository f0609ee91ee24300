// The rosters grid paints every cell itself: the dark team row, the grey money
// rows, and each slot in its player's roster status colour with the money
// text and the name side by side, the flag colours, the status icons, the
// selected cell, the eligible slots and, during a drag, the drop target.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_roster.h"
#include "data/db/sql_text.h"
#include "data/league_class.h"
#include "data/reference_pictures.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_placements.h"

namespace Rosters_Screen {

using namespace Internal;

namespace {

// Paints each cell through two handlers, one for the background and one for the text. A slot spans
// two columns, but the name column's painter draws both: it fetches the money text and the tag
// from the column to its left. Tag element 0 gives the slot's colour, element 1 the flag and
// element 2 the icon. The selection and drag position are read from grid fields that the keyboard
// and mouse handlers set, so those must invalidate the cells they change. The text handler returns
// false where it leaves the drawing to the grid.
constexpr Colour White{0xFFFFFF};
constexpr Colour Black{0x000000};
constexpr Colour Drop_Red{0xE40000};
constexpr Colour Team_Blue{0x1E4C76};
constexpr Colour Label_Grey{0x8C8878};
constexpr Colour Money_Grey{0xE0E0E0};
constexpr Colour Highlight_Blue{0x6C86AC};
constexpr Colour Slot_Line{0x505050};
constexpr Colour Selected_Blue{0x1B84E5};
constexpr Colour Below_Grid{0x747474};
constexpr Colour Label_Light{0xF0F0F0};
constexpr Colour Gain_Green{0x005C00};
constexpr Colour Loss_Red{0xC00000};

Colour Status_Colour(const std::optional<ListBoxIntegerArray> &info)
{
    if (!info)
        return White;
    const auto &colours = Settings().Roster_Status;
    const qint64 status = info->at(0);
    // The range is checked before the cast, since a negative status would turn into a huge index.
    // An unknown status is painted white, like an empty slot.
    return status >= 0 && status < qint64(colours.size()) ? colours[size_t(status)] : White;
}

// PosHighlight may be shorter than the grid; a row beyond its end counts as not highlighted.
bool Highlighted(const ListBoxRoster &grid, int row)
{
    return row >= 0 && row < int(grid.PosHighlight.size()) && grid.PosHighlight[size_t(row)];
}

// Leaves out the label column and the rows above the slots, where releasing the mouse ends the
// drag without a move.
bool Is_Drop_Target(const ListBoxRoster &grid, int row, int column)
{
    return grid.isDragging && row == grid.MyMouseRow && column == grid.MyMouseCol && column > 0 &&
           row >= First_Slot_Row;
}

// The money text right-aligned to end where the value part ends.
void Draw_Money(const ListBoxRoster &grid, ListBoxGraphics &g, const QString &text, int x, int y)
{
    // With x at 4, a value width of 40 and text 25 wide, drawing starts at 19 and ends at 44; the
    // name then begins at 47.
    g.DrawString(text, x + int(grid.intValueColWidth) - g.StringWidth(text), y);
}

// Takes tag element 2, not the roster status in element 0. Statuses 1, 2 and 3 share one league
// switch and 4 has its own; an empty result means no picture.
QString Icon_For(int64_t playerStatus)
{
    const LeagueClass &league = League();
    if (playerStatus == 1 && league.Roster_Show_DL_Flags)
        return QStringLiteral("suspendedSet");
    if ((playerStatus == 2 || playerStatus == 3) && league.Roster_Show_DL_Flags)
        return QStringLiteral("medicalSet");
    if (playerStatus == 4 && league.Roster_Show_AAA_Flags)
        return QStringLiteral("farmSet");
    return QString();
}

} // namespace

void League_Roster_Grid_Open(ListBoxRoster &grid)
{
    const ProgramSettingsClass &s = Settings();
    grid.SetTextFont(QStringLiteral("System"));
    // The size and row height settings are stored as offsets: a font setting of 3 asks for 10, and
    // a row setting of 9 gives 20 pixels.
    grid.SetTextSize(Layout::Font_Points(double(s.RosterFontSize + 7)));
    grid.SetDefaultRowHeight(int(s.RosterRowHeight + 11));
    grid.SetHasBorder(false);
    grid.resize(grid.width(), Layout::Placed::League_Roster_Grid_Height);
    grid.SetColumnAlignment(0, ListBox::AlignCenter);
    grid.SetColumnAlignmentOffset(0, 1);
    grid.MyRow = First_Slot_Row;
    grid.MyCol = 2;
}

bool League_Roster_Grid_CellBackgroundPaint(ListBoxRoster &grid, ListBoxGraphics &g, int row, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    // Where the name part begins for the fills: a value width of 40 gives 45.
    const int valuePart = int(grid.intValueColWidth) + 5;
    // Tested before everything else so that the red wins over the selection's blue. Only the name
    // part turns red; the money part keeps the status colour of the player already there.
    if (Is_Drop_Target(grid, row, column)) {
        g.ForeColor = Drop_Red;
        g.FillRect(valuePart, 0, w - valuePart, h);
        g.ForeColor = Status_Colour(Roster_Tag(grid, row, column - 1));
        g.FillRect(0, 0, valuePart, h);
        return true;
    }
    if (row == Team_Row) {
        g.ForeColor = Team_Blue;
        g.FillRect(0, 0, w, h);
        g.ForeColor = Black;
        g.DrawLine(w - 1, 0, w - 1, h);
        return true;
    }
    if (row >= 1 && row < First_Slot_Row) {
        g.ForeColor = column == 0 ? Label_Grey : Money_Grey;
        g.FillRect(0, 0, w, h);
        return true;
    }
    if (row >= First_Slot_Row && row < grid.ListCount()) {
        if (column == 0) {
            g.ForeColor = Highlighted(grid, row) ? Highlight_Blue : Label_Grey;
            g.FillRect(0, 0, w, h);
            g.ForeColor = Slot_Line;
            g.DrawLine(0, h - 1, w, h - 1);
            return true;
        }
        g.ForeColor = Status_Colour(Roster_Tag(grid, row, column - 1));
        g.FillRect(0, 0, w, h);
        // Painted over the status colour and only on the name part, so the selected player's
        // status still shows behind his money.
        if (row == grid.MyRow && column == grid.MyCol) {
            g.ForeColor = Selected_Blue;
            g.FillRect(valuePart, 0, w - valuePart, h);
        }
        return true;
    }
    g.ForeColor = Below_Grid;
    g.FillRect(0, 0, w, h);
    return true;
}

bool League_Roster_Grid_CellTextPaint(ListBoxRoster &grid, ListBoxGraphics &g, int row, int column, int x,
                                      int y)
{
    // Without a value part the name starts at the cell's own text position, with no gap.
    const int nameX = grid.intValueColWidth > 0 ? x + int(grid.intValueColWidth) + 3 : x;
    if (Is_Drop_Target(grid, row, column)) {
        Draw_Money(grid, g, grid.Cell(row, column - 1), x, y);
        g.ForeColor = White;
        g.DrawString(grid.Cell(row, column), int(grid.intValueColWidth) + 3 + x, y);
        return true;
    }
    if (row == Team_Row) {
        g.Bold = true;
        g.ForeColor = White;
        return false;
    }
    if (row >= 1 && row < First_Slot_Row) {
        g.Bold = column == 0;
        return false;
    }
    if (row < First_Slot_Row || row >= grid.ListCount())
        return false;
    if (column == 0) {
        g.ForeColor = Highlighted(grid, row) ? Label_Light : Black;
        g.Bold = true;
        g.DrawString(grid.Cell(row, 0), x, y);
        return true;
    }
    const std::optional<ListBoxIntegerArray> info = Roster_Tag(grid, row, column - 1);
    // An empty slot has no tag; returning true leaves it blank.
    if (!info)
        return true;
    const QString money = grid.Cell(row, column - 1);
    const int64_t option = League().Roster_Salary_Option;
    // Options 1 to 3 are coloured by sign. The small tolerance keeps zero, and rounding just below
    // it, green: 0 is green and -0.5 is red.
    if (option >= 1 && option <= 3)
        g.ForeColor = Sql_Text::Leading_Number(money) > -0.00001 ? Gain_Green : Loss_Red;
    else
        g.ForeColor = Black;
    Draw_Money(grid, g, money, x, y);
    // Each slot painted overwrites this shared copy, so it cannot be relied on to describe the
    // selected player after a repaint.
    for (size_t i = 0; i < Variables_Module::RosterInfo.size(); ++i)
        Variables_Module::RosterInfo[i] = info->at(qsizetype(i));
    const int64_t flag = info->at(1);
    // A flag's colour takes precedence over the selection's white, so a flagged player keeps it
    // even when selected.
    if (flag > 0) {
        g.Bold = true;
        g.ForeColor = Variables_Module::RosterFlagColors.Value(flag, Black);
    } else {
        g.Bold = false;
        g.ForeColor = row == grid.MyRow && column == grid.MyCol ? White : Black;
    }
    g.DrawString(grid.Cell(row, column), nameX, y);
    const QString icon = Icon_For(info->at(2));
    if (!icon.isEmpty()) {
        const QImage picture = Reference_Pictures::Status_Icon(icon, 1);
        // Drawn after the name, so it covers the end of a long one. In a column 150 wide it spans
        // 134 to 144.
        g.DrawPicture(picture, int(grid.intPlayerColWidth) - 16, 2, 10, 10, 0, 0, 10, 10);
    }
    return true;
}

} // namespace Rosters_Screen
