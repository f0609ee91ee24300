// The strip above the pick board: the team on the clock and the next pick,
// the label choice, Find, the position highlight, Skip and the board's mode.
#include "mainwindow/picks/picks_screen.h"

#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "controls/list_box_picks.h"
#include "engine/pick_table.h"
#include "layout/layout_properties.h"

#include <array>

namespace Picks_Screen {

using Internal::Settings;

namespace {

// The strip's cells.
enum Cell : int {
    // The toolbar is one row of 25 cells, and a cell's column number alone decides what a press
    // does, how the cell is filled and how it is framed. A setting's value is the distance from
    // the first cell of its group, so pressing cell 5 stores label choice 2. Presses change the
    // settings, then repaint or refill what depends on them, and the paint methods read the
    // settings afresh. The numbers must agree with the widths and captions in Setup_Picks_Options.
    Label_First = 3, // "Pos", "Overall", "Pick", "None": label choices 0 to 3
    Label_Last = 6,
    Find = 8,
    Highlight_None = 10, // highlight -1
    Highlight_All = 11,  // highlight 0; 12 to 16 the positions PG to CT
    Highlight_Last = 17, // zero wide, never under the pointer
    Skip = 19,
    Mode_Caption = 21,
    Mode_First = 22, // "Draft", "Trade", "Order": modes 0 to 2
    Mode_Last = 24,
};

constexpr Colour Plain{0xF0F0F0};
constexpr Colour Chosen{0x4884BC};
constexpr Colour None_Chosen{0xC0C0C0};
constexpr Colour Draft_Chosen{0x448E44};
constexpr Colour Trade_Chosen{0xC00000};
constexpr Colour Frame{0x333333};
// In the order of cells 12 to 16, so position 1, PG, is element 0.
constexpr std::array<Colour, 5> Position_Colours = {Colour(0xFCFCCC), Colour(0xCCCCF0), Colour(0xCCF0CC),
                                                    Colour(0xECC89C), Colour(0xD2F0FF)};

bool Within(int c, int first, int last)
{
    return c >= first && c <= last;
}

// Decides where the hand pointer shows. Keep it in step with the branches of
// Picks_Grid_Options_MouseDown; the "Mode" caption and the two cells at the left are left out
// because pressing them runs no command.
bool Is_Command(int c)
{
    return Within(c, Label_First, Label_Last) || c == Find || Within(c, Highlight_None, Highlight_Last) ||
           c == Skip || Within(c, Mode_First, Mode_Last);
}

void Repaint_Cells(ListBox &strip, int first, int last)
{
    for (int c = first; c <= last; ++c)
        strip.InvalidateCell(0, c);
}

// The labels are text stored in the board's cells, so a new choice needs a refill and not just a
// repaint. The setting is stored first because painting and filling go by it.
void Choose_Label(ListBox &strip, int64_t choice)
{
    Settings().Picks_Option_Select = choice;
    Repaint_Cells(strip, Label_First, Label_Last);
    Fill_Picks_Grid();
}

void Toggle_Skip()
{
    ListBoxPicks &board = Board();
    const int row = int(board.MyRow);
    const int column = int(board.MyCol);
    // Skipping applies to the pick selected on the board, and only while it is open; a pick that
    // holds a player has a tag other than 0 and is left alone.
    if (Internal::Player_Tag(board, row, column) != 0)
        return;
    // Element 0 of the pick tag is the overall number. The next pick can change with the skip,
    // hence the refresh of the strip and the commissioner board after the refill.
    Global_Module::Toggle_Skip_Pick(Internal::Pick_Tag(board, row, column, 0));
    Fill_Picks_Grid();
    Update_Picks_Option();
    Internal::Refresh_Commissioner_Board();
}

void Choose_Mode(ListBox &strip, int64_t mode)
{
    ProgramSettingsClass &s = Settings();
    // Pressing the active mode again must not reset the label choice, which the last step of this
    // method would do.
    if (s.Picks_Mode_Select == mode)
        return;
    s.Picks_Mode_Select = mode;
    Repaint_Cells(strip, Mode_First, Mode_Last);
    // Trades and order changes are read by round and place.
    if (s.Picks_Option_Select != 2)
        Choose_Label(strip, 2);
}

Colour Fill_Of(int c)
{
    const ProgramSettingsClass &s = Settings();
    if (c == 0 || c == 1 || c == Find || c == Skip)
        return Plain;
    if (Within(c, Label_First, Label_Last))
        return c - Label_First == s.Picks_Option_Select ? Chosen : Plain;
    if (c == Highlight_None)
        return s.Picks_Pos_Highlight == -1 ? None_Chosen : Plain;
    if (c == Highlight_All)
        return s.Picks_Pos_Highlight == 0 ? Chosen : Plain;
    if (Within(c, Highlight_All + 1, Highlight_All + 5)) {
        const int64_t position = c - Highlight_All;
        // Highlight 0 means all, so every position cell shows its colour; otherwise just the
        // chosen one does. Cell 14 is position 3 and takes element 2.
        return s.Picks_Pos_Highlight == position || s.Picks_Pos_Highlight == 0
                   ? Position_Colours[size_t(position - 1)]
                   : Plain;
    }
    if (c == Mode_First)
        return s.Picks_Mode_Select == 0 ? Draft_Chosen : Plain;
    if (Within(c, Mode_First + 1, Mode_Last))
        return s.Picks_Mode_Select == c - Mode_First ? Trade_Chosen : Plain;
    // The gaps between the groups and the "Mode" caption blend into the window's background.
    return s.Background;
}

} // namespace

void Setup_Picks_Options()
{
    ListBox &strip = Options();
    strip.SetColumnCount(25);
    strip.SetHasBorder(false);
    // The row has to exist before its cells can be aligned or given text.
    strip.AddRow(QStringList());
    strip.SetColumnWidths(
        QStringLiteral("80,50,15,40,50,40,40,15,50,15,50,40,28,28,28,28,28,0,15,55,15,40,50,50,50"));
    for (int c = 0; c <= Mode_Last; ++c)
        strip.SetCellAlignment(0, c, ListBox::AlignCenter);
    // The list starts at cell 3 and its empty entries stand for gaps: "Find" is element 5 and
    // lands in cell 8. Cells 0 and 1 are filled by Update_Picks_Option.
    const std::array<const char *, 22> captions = {
        "Pos", "Overall", "Pick", "None", "", "Find",    "", "None", "All",   "PG",    "SG",
        "SF",  "PF",      "CT",   "",     "", "Skip >>", "", "Mode", "Draft", "Trade", "Order"};
    for (size_t k = 0; k < captions.size(); ++k)
        strip.SetCell(0, int(k) + Label_First, QString::fromLatin1(captions[k]));
}

void Picks_Grid_Options_Open(ListBox &strip)
{
    strip.SetTextFont(QStringLiteral("System"));
    strip.SetTextSize(Layout::Font_Points(11));
    strip.SetBold(true);
}

void Picks_Grid_Options_MouseMove(ListBox &strip, int x, int y)
{
    strip.SetMouseCursor(Is_Command(strip.ColumnFromXY(x, y)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool Picks_Grid_Options_MouseDown(ListBox &strip, int x, int y)
{
    return Handler_Guard::Run(
        QStringLiteral("Main_Form.Picks_Grid_Options.MouseDown"),
        [&] {
            const int c = strip.ColumnFromXY(x, y);
            if (Within(c, Label_First, Label_Last)) {
                Choose_Label(strip, c - Label_First);
            } else if (c == Find) {
                Internal::Find_Player(strip);
            } else if (Within(c, Highlight_None, Highlight_Last)) {
                // Cell 10 gives -1 for none, cell 11 gives 0 for all, cell 14 gives 3 for SF.
                Settings().Picks_Pos_Highlight = c - Highlight_All;
                // The highlight affects only colours, so repainting the strip and the board is
                // enough; no cell text changes.
                strip.InvalidateCell(-1, -1);
                Board().InvalidateCell(-1, -1);
            } else if (c == Skip) {
                Toggle_Skip();
            } else if (Within(c, Mode_First, Mode_Last)) {
                Choose_Mode(strip, c - Mode_First);
            }
            // Whatever was pressed, the keyboard goes back to the board, so its key handler keeps
            // working after a toolbar click.
            Board().setFocus();
            return true;
        },
        false);
}

bool Picks_Grid_Options_CellBackgroundPaint(ListBox & /*strip*/, ListBoxGraphics &g, int /*row*/, int column)
{
    const int w = g.Width();
    const int h = g.Height();
    g.ForeColor = Fill_Of(column);
    g.FillRect(0, 0, w, h);
    g.ForeColor = Frame;
    // Each group reads as one segmented control, framed from its first cell on.
    const bool first = column == 0 || column == Label_First || column == Find || column == Highlight_None ||
                       column == Skip || column == Mode_First;
    const bool following = column == 1 || Within(column, Label_First + 1, Label_Last) ||
                           Within(column, Highlight_All, Highlight_Last) ||
                           Within(column, Mode_First + 1, Mode_Last);
    if (first) {
        g.DrawRect(0, 0, w, h);
    } else if (following) {
        // The left edge is left out because the neighbour's right edge already divides the two
        // cells; drawing both would double the line.
        g.DrawLine(0, 0, w, 0);
        g.DrawLine(0, h - 1, w, h - 1);
        g.DrawLine(w - 1, 0, w - 1, h - 1);
    }
    return true;
}

bool Picks_Grid_Options_CellTextPaint(ListBox & /*strip*/, ListBoxGraphics &g, int /*row*/, int column)
{
    const ProgramSettingsClass &s = Settings();
    // White text goes with the strong fills. A chosen "None" highlight and the position cells have
    // pale fills and keep black text.
    const bool white =
        (Within(column, Label_First, Label_Last) && column - Label_First == s.Picks_Option_Select) ||
        (column == Highlight_All && s.Picks_Pos_Highlight == 0) ||
        (Within(column, Mode_First, Mode_Last) && column - Mode_First == s.Picks_Mode_Select);
    g.ForeColor = white ? Colour(0xFFFFFF) : Colour(0x000000);
    return false;
}

} // namespace Picks_Screen
