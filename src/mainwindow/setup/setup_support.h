#pragma once

#include "app/colour.h"
#include "app/handler_guard.h"
#include "layout/layout_events.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_ui.h"
#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <cstdint>
#include <functional>
#include <optional>

class LeagueClass;
class ListBox;
class ListBoxPlus;
class Main_Form_Screens;
class ProgramSettingsClass;
class QAbstractButton;
namespace Db {
class Database;
}

// What the pages of the league settings screen share.
namespace Setup_Screen {

Main_Form &Form();
LeagueClass &League();
ProgramSettingsClass &Settings();
Main_Form_Screens &Screens();
// The shared connection; a failure when there is none.
Db::Database &DB();

// The keys a grid of the screen takes while a cell is edited, besides those of
// the column's kind: Return, Backspace, Left, Right, Delete and Escape.
QString Edit_Keys();

// Gives a control the interface font ("System") or a named one at a record's
// point size; bold is kept unless told.
void Set_Font(QWidget &control, const QString &family, double size);
void Set_Font(QWidget &control, const QString &family, double size, bool bold);

// A grid's cell font at a record's point size (row heights are counted from
// that size, as "text size + 4").
void Set_Grid_Font(ListBox &grid, const QString &family, double size);
// The look the editable grids of the screen share: font, row height, the
// alternate and focus colours, a heading row that never sorts, the columns
// with their headings and widths, and the columns the focus cell moves over.
struct Grid_Look {
    QString Font;
    double Size = 12;
    int Row_Height = 17;
    QStringList Headings;
    int64_t Left = 1;
    int64_t Right = 1;
    QString Widths;
    int Grid_Lines = 0; // ListBox::LineDefault
    std::optional<Colour> Inactive = std::nullopt;
    Colour Focus{0x1B84E5};
    bool Bold = false;
};
void Set_Grid_Look(ListBoxPlus &grid, const Grid_Look &look);

// Gives a grid of a fixed number of rows its designed height, or the height
// its heading and rows need when the interface font makes them taller.
void Fit_Rows(ListBox &grid, int height, int rows);
// Selects a grid's first row; a grid no league has filled has none.
void Select_First_Row(ListBox &grid);

// A handler of the table that reports a failure escaping it as "Error in
// <where>", or with the unhandled-error message when where is empty, and then
// answers false.
Layout::Handler Guarded(const QString &where, std::function<bool(Layout::Event &)> handler);
Layout::Handler Guarded_Void(const QString &where, std::function<void(Layout::Event &)> handler);

// Stores one column of the row of a table whose key column (MyIndex unless
// told) is key, the value bound as a parameter. True when the row took it;
// otherwise shows "DB Error in <where>" and answers false.
bool Store_Row_Value(const QString &where, const QString &table, int64_t key, const QString &column,
                     const QVariant &value, const QString &keyColumn = QStringLiteral("MyIndex"));

// The amount widths of the rosters grid and of the cheat sheet, as their
// screens measure them after a change of the money formats or the contracts.
void Measure_Roster_Amounts();
void Measure_Cheat_Sheet_Amounts();

// Checks a check box or selects a radio button without raising its Action,
// to put a control back after a write was refused.
void Set_Quietly(QAbstractButton &button, bool checked);

// The handlers of each page, added to one table.
void Add_Frame_Handlers(Screen_Handlers &table);
void Add_Team_Handlers(Screen_Handlers &table);
void Add_Pool_Handlers(Screen_Handlers &table);
void Add_Position_Handlers(Screen_Handlers &table);
void Add_Category_Handlers(Screen_Handlers &table);
void Add_Defaults_Handlers(Screen_Handlers &table);
void Add_Auction_Handlers(Screen_Handlers &table);
void Add_List_Handlers(Screen_Handlers &table);
void Add_Colour_Handlers(Screen_Handlers &table);

} // namespace Setup_Screen
