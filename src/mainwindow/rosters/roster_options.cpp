// The option strip above the rosters grid: a one-row list of small buttons,
// labels and read-outs. It chooses what the grid shows beside each name, sets
// the selected player's roster status or flag, opens the information, find
// and add-player windows and shows the selected player's statistics.
#include "mainwindow/rosters/rosters_internal.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_roster.h"
#include "data/league_class.h"
#include "engine/league_setting_writers.h"

#include <array>

namespace Rosters_Screen {

using namespace Internal;

namespace {

constexpr int Cell_Count = 35;
constexpr Colour Chosen_Green{0x448E44};
constexpr Colour Button_Grey{0xF0F0F0};
constexpr Colour Frame_Grey{0x444444};
constexpr Colour Chosen_Text{0xF8F8F8};
constexpr Colour Stat_Label{0x909090};
constexpr Colour Black{0x000000};

bool Is_Option(int column)
{
    return column >= 0 && column <= 4;
}
bool Is_Status(int column)
{
    return column >= 6 && column <= 14;
}
bool Is_Flag(int column)
{
    return column >= 23 && column <= 25;
}
bool Is_Stat(int column)
{
    return column >= 27 && column <= 34;
}
bool Is_Add(int column)
{
    return column >= 19 && column <= 21;
}
bool Is_Spacer_Or_Label(int column)
{
    return column == 5 || column == 15 || column == 18 || column == 22 || column == 26;
}
// The first cell of each group of buttons: framed all round.
bool Opens_Group(int column)
{
    return column == 0 || column == 6 || column == 16 || column == 19 || column == 23 || column == 27;
}
bool Is_Clickable(int column)
{
    return Is_Option(column) || Is_Status(column) || column == 16 || column == 17 || Is_Add(column) ||
           Is_Flag(column);
}

// Cells 6 to 13 stand for statuses 1 to 8, cell 14 ("U") for 0.
int64_t Status_Of(int column)
{
    return column == 14 ? 0 : column - 5;
}

struct Cell_Setup {
    const char *Caption;
    int Alignment;
    int Offset;
};

// Captions and alignments of cells 0 to 26; the flag cells get their names
// with the league, the stat cells theirs from the selected player.
Cell_Setup Setup_Of(int cell)
{
    static const std::array<const char *, 27> captions = {
        "Salary", "Value",      "Profit", "Gain", "Contract", "Status", "K",     "D",     "T",
        "N",      "R",          "P",      "F",    "A",        "U",      "",      "Info",  "Find",
        "",       "Add Player", "",       "",     "Flags",    nullptr,  nullptr, nullptr, ""};
    // The figure keeps the grid's padding from the cell's right-hand frame,
    // clear of the next cell's label.
    if (Is_Stat(cell))
        return {nullptr, ListBox::AlignRight, 0};
    if (Is_Spacer_Or_Label(cell))
        return {captions[size_t(cell)], ListBox::AlignRight, 3};
    return {captions[size_t(cell)], ListBox::AlignCenter, cell == 16 ? 2 : 0};
}

} // namespace

void Setup_LRG_Options()
{
    Handler_Guard::Run(QStringLiteral("Main_Form.Setup_LRG_Options"), [] {
        ListBox &strip = Options();
        strip.SetColumnCount(Cell_Count);
        strip.SetHasBorder(false);
        strip.AddRow();
        strip.SetColumnWidths(QStringLiteral("47,43,43,38,60,45,19,19,19,19,19,19,19,19,19,12,35,35,12,72,0,"
                                             "0,40,50,50,50,12,40,58,54,50,50,44,48,46,*"));
        for (int cell = 0; cell < Cell_Count; ++cell) {
            const Cell_Setup setup = Setup_Of(cell);
            strip.SetCellAlignment(0, cell, setup.Alignment);
            if (setup.Offset != 0)
                strip.SetCellAlignmentOffset(0, cell, setup.Offset);
            if (setup.Caption)
                strip.SetCell(0, cell, QString::fromLatin1(setup.Caption));
        }
    });
}

bool LRG_Options_CellBackgroundPaint(ListBox &strip, ListBoxGraphics &g, int, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    const ProgramSettingsClass &s = Settings();
    if (Is_Option(column))
        g.ForeColor = column == League().Roster_Salary_Option ? Chosen_Green : Button_Grey;
    else if (Is_Status(column))
        g.ForeColor = s.Roster_Status.at(size_t(Status_Of(column)));
    else if (Is_Spacer_Or_Label(column) || column >= strip.ColumnCount())
        g.ForeColor = s.Background;
    else
        g.ForeColor = Button_Grey;
    g.FillRect(0, 0, w, h);
    if (Is_Spacer_Or_Label(column) || column >= strip.ColumnCount())
        return true;
    g.ForeColor = Frame_Grey;
    if (Opens_Group(column)) {
        g.DrawRect(0, 0, w, h);
    } else {
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
    return true;
}

bool LRG_Options_CellTextPaint(ListBox &strip, ListBoxGraphics &g, int row, int column, int, int)
{
    if (Is_Option(column)) {
        g.ForeColor = column == League().Roster_Salary_Option ? Chosen_Text : Black;
    } else if (Is_Flag(column)) {
        g.ForeColor = Variables_Module::RosterFlagColors.Value(column - 22, Black);
    } else if (Is_Stat(column)) {
        // The label keeps the same padding from the cell's left edge, clear
        // of the frame and of the figure before it.
        g.ForeColor = Stat_Label;
        g.DrawString(strip.CellTag(row, column).toString(), ListBox::Text_Padding, 14);
        g.ForeColor = Black;
    } else {
        g.ForeColor = Black;
    }
    return false;
}

void LRG_Options_MouseMove(ListBox &strip, int x, int y)
{
    strip.SetMouseCursor(Is_Clickable(strip.ColumnFromXY(x, y)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool LRG_Options_MouseDown(ListBox &strip, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.LRG_Options.MouseDown"),
        [&] {
            const int column = strip.ColumnFromXY(x, y);
            ListBoxRoster &grid = Grid();
            LeagueClass &league = League();
            if (Is_Option(column)) {
                league.Roster_Salary_Option = column;
                // The choice holds for this run even when the file refuses it.
                Global_Module::Save_League_Setting(QStringLiteral("Roster_Salary_Option"), int64_t(column));
                grid.intValueColWidth = Calc_Roster_Salary_Width(grid);
                Fill_Roster_Grid();
            } else if (Is_Status(column)) {
                if (Set_Status(grid, Status_Of(column)))
                    Fill_Roster_Grid();
            } else if (column == 16) {
                Show_Info(grid);
            } else if (column == 17) {
                Find_Player(grid);
                league.Selected_Index = -1;
            } else if (Is_Add(column)) {
                Settings().Roster_Selection_Type = column - 19;
                Add_Player(grid);
            } else if (Is_Flag(column)) {
                Set_Flag(grid, column - 22);
            }
            strip.Refresh();
            return true;
        },
        false);
}

} // namespace Rosters_Screen
