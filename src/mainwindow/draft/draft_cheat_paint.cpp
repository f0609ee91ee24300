// The cheat grid paints every cell itself from what the fills stored: the
// number column with its group or tier lines, the selected cell, the tier
// colours, the marker of a topper or arbitration player, owned players on a
// grey box, names styled by their G-J flags and the picture of the A-F flags.
#include "mainwindow/draft/draft_cheat.h"

#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_graphics.h"
#include "data/league_class.h"
#include "engine/draft_cheat_queries.h"
#include "engine/engine_support.h"
#include "layout/layout_properties.h"

#include <stdexcept>

namespace Draft_Screen {

namespace {

constexpr Colour Below_Rows{0x747474};
constexpr Colour Number_Column{0x8C8878};
constexpr Colour Group_Line{0x6F6C61};
constexpr Colour Black{0x000000};
constexpr Colour Selected{0x1B84E5};
constexpr Colour White{0xFFFFFF};
constexpr Colour Marker_Fill{0xFEC800};
constexpr Colour Marker_Line{0xB40000};
constexpr Colour Owned_Box{0x929292};
constexpr Colour Negative{0xB00000};

using Cheat::Settings;

bool Is_Selected(const ListBoxDraftCheat &grid, int row, int column)
{
    return row == grid.MyRow && column == grid.MyCol;
}

// Tests that the value tag exists, not what it is, so a player worth 0 still counts. The column
// has to be a player column.
bool Holds_Player(const ListBoxDraftCheat &grid, int row, int column)
{
    return grid.CellTag(row, column - 3).isValid();
}

// The codes left over, 0, 3, 8 and 99, are the draftable ones.
bool Is_Owned(int64_t status)
{
    return status == 1 || status == 2 || (status >= 4 && status <= 7) || status == 999 || status == -999;
}

// The tier comes from the stored dollar value, not from the statistic on show. Tier 0 means no
// tier and stays white. The value is also left in the grid's sglTemp.
Colour Tier_Colour(ListBoxDraftCheat &grid, int row, int column)
{
    grid.sglTemp = grid.CellTag(row, column - 3).toFloat();
    const int tier = Draft_Cheat_Queries::Tier_Of(grid.sglTemp, Engine_Support::League().Tiers);
    return tier == 0 ? White : Settings().Tier_Colors.at(size_t(tier));
}

void Paint_Number_Cell(const ListBoxDraftCheat &grid, ListBoxGraphics &g, int row)
{
    const int w = g.Width();
    const int h = g.Height();
    g.ForeColor = Number_Column;
    g.FillRect(0, 0, w, h);
    const LeagueClass &league = Engine_Support::League();
    // The gridded view relies on the -999 tags left by its fill; the cheat sheet works its lines
    // out from the row number.
    if (league.Draft_Grid_Type == 9) {
        // The last row of a tier band.
        if (grid.CellTag(row, 0).toLongLong() == -999) {
            g.ForeColor = Black;
            g.DrawLine(0, h - 1, w, h - 1);
        }
    } else if (league.Draft_Increment_Line != 0 && row % league.Draft_Increment_Line != 0) {
        // A thin line along the top of every row but the first of a group: at an interval of 5,
        // rows 1 to 4 and 6 to 9 get one, rows 0 and 5 do not. An interval of 0 draws none.
        g.ForeColor = Group_Line;
        g.DrawLine(1, 0, w - 2, 0);
    }
}

} // namespace

void Draft_Cheat_Grid_Open(ListBoxDraftCheat &grid)
{
    const ProgramSettingsClass &settings = Settings();
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetColumnAlignment(0, ListBox::AlignRight);
    grid.SetColumnAlignmentOffset(0, -1);
    grid.SetHasBorder(false);
    // The settings hold offsets and not sizes: a font setting of 3 asks for size 10, and a row
    // setting of 10 makes rows 20 high.
    grid.SetTextSize(Layout::Font_Points(double(settings.DraftGridFontSize + 7)));
    grid.SetDefaultRowHeight(int(settings.DraftRowHeight + 10));
    // One row to begin with, so the selection set below points at an existing cell before the
    // first fill.
    grid.AddRow(QStringLiteral("1"));
    grid.MyRow = 0;
    grid.MyCol = 5;
}

bool Draft_Cheat_Grid_CellBackgroundPaint(ListBoxDraftCheat &grid, ListBoxGraphics &g, int row, int column)
{
    static Handler_Guard::Paint_Failure failure;
    return Handler_Guard::Run_Painting(
        failure, QStringLiteral("Main_Form.Draft_Cheat_Grid.CellBackgroundPaint"), [&]() -> bool {
            const int w = g.Width();
            const int h = g.Height();
            // Painting also reaches cells below the last row, and those have no tags to read, so
            // this test has to come first.
            if (row >= grid.ListCount() || column >= grid.ColumnCount()) {
                g.ForeColor = Below_Rows;
                g.FillRect(0, 0, w, h);
                return true;
            }
            if (column == 0) {
                Paint_Number_Cell(grid, g, row);
                return true;
            }
            // The data columns are never shown.
            if (column % 5 != 0)
                return true;
            // The selection wins over the tier colour, and an empty cell stays white whether tiers
            // are shown or not.
            Colour fill = White;
            if (Is_Selected(grid, row, column))
                fill = Selected;
            else if (!Holds_Player(grid, row, column))
                fill = White;
            else if (Engine_Support::League().Draft_Show_Tiers)
                fill = Tier_Colour(grid, row, column);
            g.ForeColor = fill;
            g.FillRect(0, 0, w, h);
            // A selected empty cell gets past this test, but its missing status reads as 0 and so
            // draws no marker.
            if (!Is_Selected(grid, row, column) && !Holds_Player(grid, row, column))
                return true;
            const int64_t status = grid.CellTag(row, column - 4).toLongLong();
            // The marker lies behind the value text. At a value width of 30 the fill covers 33
            // pixels from 4 and the frame 34 from 3; the frame is drawn second so the fill cannot
            // cover it.
            if (Settings().Draft_Screen_Mode == 1 && (status == 3 || status == 8)) {
                const int width = int(grid.intValueColWidth);
                g.ForeColor = Marker_Fill;
                g.FillRect(4, 1, width + 3, h - 3);
                g.ForeColor = Marker_Line;
                g.DrawRect(3, 0, width + 4, h - 2);
            }
            return true;
        });
}

// The given x serves the number column alone. Player cells place their texts by the measured value
// width, so that values and names line up down the column.
bool Draft_Cheat_Grid_CellTextPaint(ListBoxDraftCheat &grid, ListBoxGraphics &g, int row, int column, int x,
                                    int y)
{
    static Handler_Guard::Paint_Failure failure;
    return Handler_Guard::Run_Painting(
        failure, QStringLiteral("Main_Form.Draft_Cheat_Grid.CellTextPaint"), [&]() -> bool {
            if (row >= grid.ListCount() || column >= grid.ColumnCount())
                return true;
            if (column == 0) {
                g.ForeColor = Black;
                g.DrawString(grid.Cell(row, 0), x, y);
                return true;
            }
            if (column % 5 != 0 || !Holds_Player(grid, row, column))
                return true;

            QString name = grid.Cell(row, column - 1);
            const QString gj = grid.Cell(row, column - 2);
            const bool selected = Is_Selected(grid, row, column);
            // Shared outside this grid, and set anew for each player cell painted.
            Variables_Module::boolCurrentCell = selected;
            bool bold = false;
            Colour nameColour = selected ? White : Black;
            if (!gj.isEmpty()) {
                if (gj.contains(QLatin1Char('I')))
                    name = name.toUpper();
                g.Underline = gj.contains(QLatin1Char('J'));
                bold = gj != QLatin1String("J");
                if (!Global_Module::PlayerFlags_GJ.Has_Key(gj))
                    throw std::out_of_range("G-J letters");
                // The colour belongs to the whole combination of letters and replaces the white of
                // a selected cell. A combination not in the table was turned into a failure above,
                // so the black given here is not reached.
                nameColour = Global_Module::PlayerFlags_GJ.Value(gj, Black);
            }

            const int64_t status = grid.CellTag(row, column - 4).toLongLong();
            const int valueWidth = int(grid.intValueColWidth);
            Colour valueColour = Black;
            if (Settings().Draft_Screen_Mode == 1) {
                if (Is_Owned(status)) {
                    // Bold is set before the name is measured, because it changes the width. With
                    // a value width of 30 and a name of 100 the box is 135 wide, and the name runs
                    // from 34 to 134.
                    g.Bold = bold;
                    g.ForeColor = Owned_Box;
                    g.FillRect(0, 0, valueWidth + g.StringWidth(name) + 5, g.Height() - 2);
                } else if (grid.CellTag(row, column - 1).toFloat() < -0.001f) {
                    valueColour = Negative;
                } else {
                    valueColour = selected ? White : Black;
                }
            }

            g.Bold = bold;
            // Ownership by the target team or another one overrides both the flag colour and the
            // selection.
            g.ForeColor = status == 999 ? White : (status == -999 ? Black : nameColour);
            g.DrawString(name, valueWidth + 4, y - 1);
            // Switched off again so the value is neither drawn nor measured in the style of the
            // name.
            g.Bold = false;
            g.Underline = false;

            // Codes 1, 2 and 4 to 7 match no branch, so their value keeps the colour just used for
            // the name.
            if (status == 3 || status == 8 || status == -999)
                g.ForeColor = Black;
            else if (status == 999)
                g.ForeColor = White;
            else if (status == 0 || status == 99)
                g.ForeColor = valueColour;
            const QString value = grid.Cell(row, column - 3);
            // Aligned right against the value width: at a width of 30 a text of 22 starts at 9,
            // and the name begins at 34.
            g.DrawString(value, valueWidth - g.StringWidth(value) + 1, y - 1);

            const QString af = grid.CellTag(row, column - 2).toString();
            if (!af.isEmpty()) {
                // Each combination of letters has one picture. A missing one fails here after name
                // and value are drawn, so both texts are already in the cell.
                const QImage picture = Global_Module::PlayerFlags_AF.Value(af, QImage());
                if (picture.isNull())
                    throw std::out_of_range("A-F letters");
                // Against the right edge of the player column as it is now wide.
                g.DrawPicture(picture, g.Width() - 76, 0, 70, 11, 0, 0, int(Variables_Module::gFlagWidth),
                              int(Variables_Module::gFlagHeight));
            }
            return true;
        });
}

} // namespace Draft_Screen
