#pragma once

#include "mainwindow/editor/editor_screen.h"
#include "layout/layout_events.h"

#include "data/db/database.h"
#include "engine/editor_queries.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class LeagueClass;
class ListBox;
class ListBoxEditor;
class Main_Form;
class ProgramSettingsClass;

// What the parts of the player editor share; not for other screens.
namespace Editor_Screen::Internal {

Main_Form &Form();
ListBoxEditor &Grid();
ListBoxEditor &Isolate_Grid();
ProgramSettingsClass &Settings();
LeagueClass &League();

// The grid's mode, by the position filter: statistics 1 to 8, players 0.
bool Statistics_Mode();
bool Player_Mode();

// A row's player (its row tag) and lead position (the tag of its cell in
// column 3), 0 when the tag holds no number.
int64_t Row_Player(const ListBox &grid, int row);
int64_t Lead_Position(const ListBox &grid, int row);

// The window's methods as handlers (Layout::Method, Layout::Answer).
using Layout::Answer;
using Layout::Method;

// The handlers of each part of the screen.
Screen_Handlers Grid_Handlers();
Screen_Handlers Pick_List_Handlers();
Screen_Handlers Detail_Handlers();
Screen_Handlers Chart_Handlers();
Screen_Handlers Isolate_Handlers();
Screen_Handlers Splitter_Handlers();

// The grid's keys (the key as its one-character text).
bool Player_Grid_KeyDown(ListBoxEditor &grid, const QString &key);
void Player_Grid_KeyUp(ListBoxEditor &grid, const QString &key);

// Shows again, from the database, what is stored for the player of a row:
// after an edit or a pick the row shows the stored values, never the typed ones.
void Refresh_Row(int row);

// One record of a statistics query as the grid shows it: the cells of the 39
// columns and the row's tags (player, team, lead position, status).
class Stats_Row_Reader {
public:
    Stats_Row_Reader(const Db::RecordSet &rs, int64_t season);
    int64_t Player() const;
    int64_t Age() const;
    QStringList Cells() const;
    // The cells and tags of the record at the record set's position.
    void Show(ListBox &grid, int row) const;
    void Tag(ListBox &grid, int row) const;

private:
    const Db::RecordSet &rs_;
    bool fantasy_ = false;
    QString money_;
    int player_, name_, team_, age_, position_, lead_, status_, points_;
    std::array<int, 39> fields_{};
};

// The statistics view's 39 columns, not sortable by the grid itself, with
// the statistics widths; its headings, column tags and alignments (column 1
// headed nameHeading when it is not null).
void Set_Statistics_Columns(ListBoxEditor &grid);
void Set_Statistics_Headings(ListBox &grid, const QString &nameHeading);
// The first visible column after each group of the statistics view: these
// carry the thick line that divides the groups.
std::vector<int> Group_Border_Columns(const ListBox &grid);
// One player's row of a season's statistics, whatever the filters.
Editor_Queries::Stats_Filters Season_Of_Player(int64_t season, int64_t player);

// Redraws the area a closed pop-up covered (EraseX .. EraseH).
void Repaint_Erase_Rectangle();

// The name of a grid column's Players field in player mode, or of its
// statistics field in statistics mode.
QString Field_Of(int64_t column);

} // namespace Editor_Screen::Internal
