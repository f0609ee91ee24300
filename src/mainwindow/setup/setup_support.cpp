/*
 * Gives the pages of the league settings screen their common ground: references to the window,
 * league, settings, screens and database, the look of fonts and grids, guarded handlers, and the
 * write of a single table column. The accessors look their object up on each call and keep no
 * copy, so a caller gets whatever is current. Events enter through handlers wrapped by Guarded or
 * Guarded_Void; a page then stores a change with Store_Row_Value and, when that answers false,
 * puts its control back itself. Setup_Screen_Handlers gathers the handlers of the pages into one
 * table.
 */
#include "mainwindow/setup/setup_support.h"

#include "engine/engine_support.h"
#include "app/global_module.h"
#include "app/handler_guard.h"
#include "app/message_service.h"
#include "app/port.h"
#include "app/program_settings_class.h"
#include "app/variables_module.h"
#include "controls/list_box_draft_cheat.h"
#include "controls/list_box_plus.h"
#include "controls/list_box_roster.h"
#include "data/db/database.h"
#include "data/league_class.h"
#include "layout/layout_properties.h"
#include "mainwindow/main_form_screens.h"
#include "mainwindow/setup/setup_screen.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <algorithm>
#include <stdexcept>

namespace Setup_Screen {

Main_Form &Form()
{
    return *Main_Form::Instance();
}

LeagueClass &League()
{
    return Engine_Support::League();
}

ProgramSettingsClass &Settings()
{
    if (!Variables_Module::Program_Settings)
        throw std::runtime_error("no program settings");
    return *Variables_Module::Program_Settings;
}

Main_Form_Screens &Screens()
{
    return Ports::Get<Main_Form_Screens>();
}

Db::Database &DB()
{
    // A connection that exists but is closed counts as none. The exception passes straight through
    // Store_Row_Value, so this case reaches the handler's guard and not the "DB Error in" message.
    if (!Variables_Module::BasketballDB || !Variables_Module::BasketballDB->IsOpen())
        throw std::runtime_error("no shared connection");
    return *Variables_Module::BasketballDB;
}

QString Edit_Keys()
{
    static const QString keys = QString::fromLatin1("\r\b\x1c\x1d\x7f\x1b");
    return keys;
}

void Set_Font(QWidget &control, const QString &family, double size)
{
    Set_Font(control, family, size, control.font().bold());
}

void Set_Font(QWidget &control, const QString &family, double size, bool bold)
{
    // Starting from the control's present font keeps the attributes not set here, such as italic.
    QFont font = control.font();
    font.setFamily(Layout::Font_Family(family));
    font.setPointSizeF(Layout::Font_Points(size));
    font.setBold(bold);
    control.setFont(font);
}

void Set_Grid_Font(ListBox &grid, const QString &family, double size)
{
    grid.SetTextFont(family);
    grid.SetTextSize(Layout::Font_Points(size));
}

void Set_Grid_Look(ListBoxPlus &grid, const Grid_Look &look)
{
    Set_Grid_Font(grid, look.Font, look.Size);
    // Bold is only switched on here: false leaves the grid's own setting alone, just as an unset
    // Inactive leaves its colour.
    if (look.Bold)
        grid.SetBold(true);
    grid.SetDefaultRowHeight(look.Row_Height);
    grid.AltColor = Colour(0xEEF2F6);
    grid.FocusColor = look.Focus;
    if (look.Inactive)
        grid.InactiveColor = *look.Inactive;
    grid.SetHasHeader(true);
    grid.SetGridLinesHorizontalStyle(look.Grid_Lines);
    grid.SetGridLinesVerticalStyle(look.Grid_Lines);
    // The headings decide the number of columns, so this has to come before the loop below, which
    // takes one heading for each column.
    grid.SetColumnCount(int(look.Headings.size()));
    grid.LeftVisibleColumn = look.Left;
    grid.RightVisibleColumn = look.Right;
    grid.SetColumnWidths(look.Widths);
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        grid.SetHeading(c, look.Headings.at(c));
        grid.SetHeaderType(c, ListBox::HeaderNotSortable);
    }
}

void Fit_Rows(ListBox &grid, int height, int rows)
{
    // With a heading of 20, 9 rows of 17 and a frame of 1, needed is 20 + 153 + 2 = 175: a
    // designed height of 170 grows to 175, one of 180 stays.
    const int needed = grid.HeaderHeight() + rows * grid.RowHeight() + 2 * grid.frameWidth();
    grid.resize(grid.width(), std::max(height, needed));
}

void Select_First_Row(ListBox &grid)
{
    if (grid.ListCount() > 0)
        grid.SetListIndex(0);
}

Layout::Handler Guarded(const QString &where, std::function<bool(Layout::Event &)> handler)
{
    // The name and the handler are captured by value because the returned function outlives this
    // call.
    return [where, handler = std::move(handler)](Layout::Event &e) {
        return Handler_Guard::Run(
            where, [&] { return handler(e); }, false);
    };
}

Layout::Handler Guarded_Void(const QString &where, std::function<void(Layout::Event &)> handler)
{
    // The answer is false after a normal run too, so a handler that must answer true has to use
    // Guarded.
    return Guarded(where, [handler = std::move(handler)](Layout::Event &e) {
        handler(e);
        return false;
    });
}

bool Store_Row_Value(const QString &where, const QString &table, int64_t key, const QString &column,
                     const QVariant &value, const QString &keyColumn)
{
    Db::Database &db = DB();
    // A row that is not there takes nothing either: the cell would show a value
    // the file does not hold.
    if (db.Update(table, {{column, value}}, keyColumn, qint64(key)) && db.Changes() > 0)
        return true;
    Messages::DB_Error(where);
    return false;
}

namespace {

// A grid's amount width as its screen measures it; kept while none does (0).
template <class Grid> void Measure_Amounts(Grid &grid, int64_t (Main_Form_Screens::*measure)(Grid &))
{
    const int64_t width = (Screens().*measure)(grid);
    if (width > 0)
        grid.intValueColWidth = width;
}

} // namespace

void Measure_Roster_Amounts()
{
    Measure_Amounts(*Form().Ui().Rosters.League_Roster_Grid, &Main_Form_Screens::Calc_Roster_Salary_Width);
}

void Measure_Cheat_Sheet_Amounts()
{
    Measure_Amounts(*Form().Ui().Draft.Draft_Cheat_Grid, &Main_Form_Screens::Calc_Draft_Salary_Width);
}

void Set_Quietly(QAbstractButton &button, bool checked)
{
    // The blocker holds back the button's signals until the end of this scope, then restores the
    // blocking state it found.
    const QSignalBlocker quiet(button);
    button.setChecked(checked);
}

Screen_Handlers Setup_Screen_Handlers()
{
    Screen_Handlers table;
    Add_Frame_Handlers(table);
    Add_Team_Handlers(table);
    Add_Pool_Handlers(table);
    Add_Position_Handlers(table);
    Add_Category_Handlers(table);
    Add_Defaults_Handlers(table);
    Add_Auction_Handlers(table);
    Add_List_Handlers(table);
    Add_Colour_Handlers(table);
    return table;
}

} // namespace Setup_Screen
