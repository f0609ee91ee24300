#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>

class ListBox;

// The small operations that several grid classes carry (double-click test,
// cell geometry, visible rows, the typed-key test, the type-ahead player
// search, appending rows), written once here; each class offers the ones it
// has as methods that call these.
namespace List_Box_Common {

// The tick counter: 60 ticks a second, from the System_Sources::Clock port.
int64_t Ticks();

// True when this click comes within 30 ticks of the last click that was not a
// double-click (which then stays stored); otherwise stores now and answers false.
bool WasDoubleClick(int64_t &lastClickTicks);

// Makes topRow + 1 the first visible row when row lies further below topRow
// than the number of whole rows that fit into the grid's height.
void CheckLastRow(ListBox &list, int64_t row, int64_t topRow);
// Whole row heights that fit into the grid's height, less one (with a row
// height of 0, the height less one).
int64_t GetNumberVisibleRows(const ListBox &list);
// Offsets of a cell's left and top edges from the grid's own, as if the grid
// were scrolled to its first row and column.
int64_t GetCellX(const ListBox &list, int64_t column);
int64_t GetCellY(const ListBox &list, int64_t row);

// The allowed-character texts of a grid class.
struct Char_Sets {
    QString Integer;
    QString Float;
    QString Alpha;
    QString AlphaNumer;
    QString Text;
    QString Edit;
};
// Which class's table of data-type codes applies: the editable grid refuses
// every key under code 9 and treats 10 as a decimal; the player grids take
// digits under code 9 and treat 10 like any unknown code.
enum class Key_Table { Plus, Player };
// True when key must be refused in a cell of that data type (letter case is ignored).
bool Key_Valid_Check(Key_Table table, const Char_Sets &sets, int64_t dataType, const QString &key);

// Selects, and scrolls to the top, the first row whose text in the column
// begins with text (letter case ignored); nothing changes when no row does.
void Search_ListBox_Player(ListBox &list, int column, const QString &text);
// Ends a type-ahead search: when the search text is not empty, the column's
// heading becomes caption and the search text is emptied.
void Clear_Player_Header(ListBox &list, int column, const QString &caption, QString &searchName);
// Appends count rows with empty cells; 0 or less adds nothing.
void Add_Rows(ListBox &list, int64_t count);

// A number written by a format pattern: "0" and "#" (or "9") digit places, "," digit
// grouping, "." the decimal point, "%" scales by 100, other characters are
// copied; "positive;negative;zero" sections. An empty pattern writes the
// number plainly. C locale.
QString Format_Number(double value, const QString &pattern);

} // namespace List_Box_Common
