#include "mainwindow/tools/tools_team_totals_page.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "controls/list_box.h"
#include "controls/list_box_graphics.h"
#include "data/league_database.h"
#include "engine/nba_team_totals.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"

#include <QtCore/QCoreApplication>

namespace Tools_Team_Totals_Page {

namespace {

using Layout::Event;
using Layout::Method;

// The columns closing a group of figures carry a thick rule on their right.
constexpr int Ruled_Columns[] = {0, 2, 5, 8, 11, 13, 16};
// The last row of the Eastern Conference when every team has players.
constexpr int Conference_Row = 14;

ListBox &Grid()
{
    return *Main_Form::Instance()->Ui().Tools.NBA_Totals_Grid;
}

void Grid_Open(ListBox &grid)
{
    for (int c = 0; c < NBA_Team_Totals::Columns; ++c)
        grid.SetHeaderType(c, ListBox::HeaderNotSortable);
    grid.SetTextFont(QStringLiteral("System"));
    grid.SetTextSize(Layout::Font_Points(12));
    grid.SetColumnCount(NBA_Team_Totals::Columns);
}

bool Background_Paint(Event &e)
{
    ListBoxGraphics &g = *e.Cell_Graphics;
    const bool outside = e.Row >= NBA_Team_Totals::Rows || e.Column >= NBA_Team_Totals::Columns;
    g.ForeColor = Colour(outside ? 0x747474 : (e.Row % 2 == 0 ? 0xECECEC : 0xFFFFFF));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

bool Text_Paint(Event &e)
{
    ListBoxGraphics &g = *e.Cell_Graphics;
    auto *grid = e.As<ListBox>();
    g.ForeColor = Colour(0x000000);
    g.Bold = false;
    // The grid's place for the text already keeps its padding from the edge
    // the column aligns to: three pixels more would set the right-aligned
    // figures against the edge, their last digit under a thick rule.
    if (grid && e.Row >= 0 && e.Row < grid->ListCount())
        g.DrawString(grid->Cell(e.Row, e.Column), e.X, e.Y);
    return true;
}

} // namespace

void Fill_NBA_Totals_Grid()
{
    try {
        ListBox &grid = Grid();
        const auto lines =
            NBA_Team_Totals::Team_Lines(Setup_Module::Shared_Connection(), Global_Module::Current_Year);
        if (!lines)
            throw std::runtime_error("the team totals query failed");
        grid.DeleteAllRows();
        for (int r = 0; r < NBA_Team_Totals::Rows; ++r)
            grid.AddRow(QStringList());
        for (size_t r = 0; r < lines->size(); ++r) {
            for (int c = 0; c < NBA_Team_Totals::Columns; ++c)
                grid.SetCell(int(r), c, (*lines)[r].value(c));
            QCoreApplication::processEvents();
        }
        const QStringList &headings = NBA_Team_Totals::Headings();
        const std::vector<int> &widths = NBA_Team_Totals::Widths();
        for (int c = 0; c < NBA_Team_Totals::Columns; ++c) {
            grid.SetColumnAlignment(c, c == 0 ? ListBox::AlignLeft : ListBox::AlignRight);
            grid.SetColumnWidth(c, QString::number(widths[size_t(c)]));
            grid.SetHeading(c, headings[c]);
        }
        for (int r = 0; r < NBA_Team_Totals::Rows; ++r)
            for (const int c : Ruled_Columns)
                grid.SetCellBorderRight(r, c, ListBox::LineThickSolid);
        for (int c = 0; c < NBA_Team_Totals::Columns; ++c)
            grid.SetCellBorderBottom(Conference_Row, c, ListBox::LineThickSolid);
    } catch (...) {
        Messages::Error(QStringLiteral("Utility_Functions.Fill_NBA_Totals_Grid"));
    }
}

Screen_Handlers Handlers()
{
    const QString unhandled;
    // A failing paint is reported once by the grid, not on every repaint.
    return {
        {QStringLiteral("NBA_Totals_Grid_Open"),
         Method(unhandled, [](Event &e) { Grid_Open(*e.As<ListBox>()); })},
        {QStringLiteral("NBA_Totals_Grid_CellBackgroundPaint"), Background_Paint},
        {QStringLiteral("NBA_Totals_Grid_CellTextPaint"), Text_Paint},
    };
}

} // namespace Tools_Team_Totals_Page
