#pragma once

#include "engine/player_search.h"

#include <QtCore/QString>
#include <functional>
#include <vector>

class ListBox;
class ListBoxGraphics;
class QWidget;

// What the type-ahead player lists of the find-player and add-to-roster
// dialogs share: their set-up, their rows, and their painting (grey below the
// last player, every second row tinted, separators down the columns' right
// edges, plain cell text over the list's bold).
namespace Find_Player_List {

// The separator at a cell's right edge.
enum class Edge { None, Line, Double };

// Font "System" 12 points, bold headings, single selection that the user
// cannot clear, vertical scroll bar only, no grid lines, no focus ring, no
// heading that sorts unless `sortable`; the name lists' team and position
// columns centred and left, the figures after them right-aligned.
void Set_Up(ListBox &list, int columns, const QString &widths, bool sortable);
// The four name columns' headings for the search text.
void Set_Headings(ListBox &list, const QString &search);
// Replaces the rows by the players: index, name, NBA team code, position,
// then the statistics list's figures and money when `money_format` is given.
void Fill_Rows(ListBox &list, const std::vector<Player_Search::Found_Player> &players,
               const QString *money_format = nullptr);
// Selects the first row; an empty list keeps no selection.
void Select_First(ListBox &list);
// The chosen player of the selected row; 0 when no row is selected.
int64_t Selected_Player(const ListBox &list);

// The painters: the background paints the whole cell (with the selection),
// the text painter only sets the colour and plain weight.
bool Paint_Background(const ListBox &list, ListBoxGraphics &g, int row, Edge edge);
bool Paint_Text(const ListBox &list, ListBoxGraphics &g, int row);

// A key other than Return on a type-ahead list, answered as the list's
// KeyDown handler answers (true: the key is used up). The arrows are the
// list's own. Escape empties a typed text and refills; with nothing typed it
// runs `leave`, whose answer is the handler's. Every other key adds a letter
// to the text or takes one back and refills, or changes nothing.
bool Type_Ahead(int code, QString &search, const std::function<void()> &refill,
                const std::function<bool()> &leave);

// The closing window's frame in Variables_Module::EraseX .. EraseH, for the
// opener to repaint.
void Leave_Erase_Area(const QWidget &window);

} // namespace Find_Player_List
