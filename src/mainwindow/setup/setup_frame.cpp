// The setup screen's frame: the backdrop, the page toolbar and the page
// rectangles, and the page switch that prepares each page as it is shown.

#include "app/program_settings_class.h"
#include "controls/list_box_plus.h"
#include "controls/tb_canvas.h"
#include "controls/toolbar_icons.h"
#include "dialogs/database_integrity_window.h"
#include "layout/layout_controls.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/setup/setup_screen.h"
#include "mainwindow/setup/setup_support.h"

#include "layout/layout_properties.h"

#include <QtGui/QPainter>
#include <cmath>

namespace Setup_Screen {

namespace {

// Drives the setup pages from one table: the toolbar's buttons are created from it, and a pressed
// button's key is looked up in it again to find the page number. Setup_Toolbar_Action first
// changes the value of the page panel, which holds the current page, and then lets Prepare_Page
// fill, focus or repaint what the new page needs. The Open and Paint handlers set only colours,
// fonts and sizes. Add_Frame_Handlers enters all of them in the caller's table under their event
// names.
struct Toolbar_Page {
    const char *Caption;
    // Given to CreateButton and compared again in Setup_Toolbar_Action, so a key changed here
    // changes in both places.
    const char *Key;
    // The stem of two picture names: "money" is looked up as "money_LG" and "money_SM", so both
    // must exist for a new button.
    const char *Picture;
    // The value for SetupPagePanel and the case in Prepare_Page, not the button's place in the
    // table: "Settings" has index 4 here but opens page 5.
    int Page;
};
// The toolbar's buttons in order; page 4 stays empty and no key leads to it.
const Toolbar_Page Toolbar_Pages[] = {
    {"Teams", "ToolTeams", "userHeadset", 0},      {"NBA Pool", "ToolNBAPool", "listBlue", 1},
    {"Positions", "ToolPositions", "player", 2},   {"Stats", "ToolStats", "basketball", 3},
    {"Settings", "ToolSettings", "gearWheels", 5}, {"Auctions", "ToolAuctions", "money", 6},
    {"Lists", "ToolLists", "splitList", 7},        {"Colors", "ToolColors", "palette", 8},
};

void Repaint_Rect(int page)
{
    Form().Ui().Setup.Setup_Rect[page].update();
}

// Selects the grid's first row and puts its focus cell in the column.
void First_Cell(ListBoxPlus *grid, int64_t column)
{
    auto &list = *grid;
    Select_First_Row(list);
    list.xColumn = column;
}

void Focus(QWidget *control)
{
    control->setFocus();
}

// Runs only when the page really changes, after the panel has its new value. Pages 0, 5, 6 and 7
// call no Fill function here, so their contents must have been loaded by other code.
void Prepare_Page(int page)
{
    switch (page) {
    case 0:
        Repaint_Rect(0);
        Focus(Form().Ui().Setup.League_Team_Grid);
        First_Cell(Form().Ui().Setup.League_Team_Grid, 1);
        Form().Ui().Setup.League_Team_Grid->Refresh();
        break;
    case 1:
        Repaint_Rect(1);
        Fill_NBA_Pool_Grid();
        break;
    case 2:
        Repaint_Rect(2);
        Fill_Positions_Grid();
        Focus(Form().Ui().Setup.Positions_Grid);
        First_Cell(Form().Ui().Setup.Positions_Grid, 1);
        break;
    case 3:
        // The stats page is the one page that is recorded in the settings here, and the record is
        // made before its grid is filled.
        Settings().ActiveSetupPanel = 3;
        Fill_Category_Grid(0);
        Focus(Form().Ui().Setup.Stat_Category_Grid);
        First_Cell(Form().Ui().Setup.Stat_Category_Grid, 2);
        break;
    case 5:
        First_Cell(Form().Ui().Setup.Defaults_Grid, 2);
        Focus(Form().Ui().Setup.Defaults_Grid);
        Repaint_Rect(5);
        break;
    case 6:
        Repaint_Rect(6);
        break;
    case 7:
        // The flag grids start at column 2 because their column 1 shows a number and takes no key;
        // the contract grid is edited from column 1 on. Only one control can hold the focus, and
        // the contract grid gets it.
        First_Cell(Form().Ui().Setup.Roster_Flags_Grid, 2);
        First_Cell(Form().Ui().Setup.Flags_Grid, 2);
        First_Cell(Form().Ui().Setup.Contract_Grid, 1);
        Focus(Form().Ui().Setup.Contract_Grid);
        Repaint_Rect(7);
        break;
    case 8: {
        auto &grid = *Form().Ui().Setup.Color_Grid;
        Select_First_Row(grid);
        Fill_Color_Grid();
        grid.setFocus();
        Repaint_Rect(8);
        break;
    }
    default:
        break;
    }
}

void Create_Toolbar_Setup(int64_t iconSet)
{
    Q_UNUSED(iconSet); // the screen always passes 3: the large and small pictures
    auto &toolbar = *Form().Ui().Setup.Setup_Toolbar;
    // Buttons are added without clearing the toolbar first, so this belongs in the toolbar's Open
    // and not in a later refresh.
    for (const Toolbar_Page &p : Toolbar_Pages) {
        const QString picture = QString::fromLatin1(p.Picture);
        toolbar.CreateButton(QString::fromLatin1(p.Caption), QString::fromLatin1(p.Key), QString(),
                             Toolbar_Icons::Picture(picture + QStringLiteral("_LG")),
                             Toolbar_Icons::Picture(picture + QStringLiteral("_SM")), true, true, nullptr, 0);
    }
}

void Setup_Toolbar_Open(TBCanvas &toolbar)
{
    toolbar.SelectedColor = Colour(0xBFC8D1);
    toolbar.TextFont = QStringLiteral("Arial");
    // The toolbar takes Qt point sizes; the screen's sizes are the records' pixels.
    toolbar.TextSize = int(std::lround(Layout::Font_Points(12)));
    Create_Toolbar_Setup(3);
}

void Setup_Rect_Open(Layout::Rectangle &rect)
{
    rect.SetFillColor(Colour(0xD2D2D2));
    rect.SetTopLeftColor(Colour(0x505050));
    rect.SetBottomRightColor(Colour(0x505050));
}

void BackCanvasSetup_Paint(QWidget &canvas, QPainter &g)
{
    // The colour is read from the settings at each paint, so a changed background shows with the
    // next repaint.
    g.fillRect(0, 0, canvas.width(), canvas.height(), Settings().Background.ToQColor());
}

} // namespace

void Setup_Settings_Screen() {}

void Setup_Toolbar_Action(const QString &key)
{
    // Keys match whatever their case, and a key that is not in the table changes nothing.
    for (const Toolbar_Page &p : Toolbar_Pages) {
        if (key.compare(QLatin1String(p.Key), Qt::CaseInsensitive) != 0)
            continue;
        auto &panel = *Form().Ui().Setup.SetupPagePanel;
        // A press on the current page's button stops here; otherwise Prepare_Page would throw the
        // user's row back to the first one.
        if (panel.Value() == p.Page)
            return;
        panel.SetValue(p.Page);
        Prepare_Page(p.Page);
        return;
    }
}

void Add_Frame_Handlers(Screen_Handlers &table)
{
    using Layout::Event;
    table.emplace_back(QStringLiteral("BackCanvasSetup_Paint"), Guarded_Void(QString(), [](Event &e) {
                           BackCanvasSetup_Paint(*e.Control, *e.Graphics);
                       }));
    table.emplace_back(QStringLiteral("Setup_Toolbar_Open"),
                       Guarded_Void(QStringLiteral("Main_Form.Setup_Toolbar.Open"),
                                    [](Event &e) { Setup_Toolbar_Open(*e.As<TBCanvas>()); }));
    table.emplace_back(QStringLiteral("Setup_Toolbar_Action"),
                       Guarded_Void(QString(), [](Event &e) { Setup_Toolbar_Action(e.Text); }));
    table.emplace_back(QStringLiteral("Setup_Rect_Open"), Guarded_Void(QString(), [](Event &e) {
                           Setup_Rect_Open(*e.As<Layout::Rectangle>());
                       }));
    // The league screen's "Check Database" (enabled by the league load) opens
    // the integrity report, which reads what this screen writes.
    table.emplace_back(QStringLiteral("btnCorrectNames_Action"),
                       Guarded_Void(QString(), [](Event &) { Database_Integrity_Window::Show_Modal(); }));
}

} // namespace Setup_Screen
