#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

// The player editor: page 0 of the main window. A scope bar of five filter
// groups over one grid (Player_Grid) that shows either the players' columns
// (position filter "All Players") or one season's statistics, an isolate grid
// of the selected player's five seasons, and three panes above them: the
// five-season chart, the player's details and notes, and his flags. Its
// routines work on the main window's controls, found by name through the
// window's layout accessors; what they compute is a call into the core
// (Editor_Queries, Editor_Stores, Editor_Chart).
namespace Editor_Screen {

// The screen's handlers, by window method name ("Player_Grid_KeyDown").
Screen_Handlers Handlers();

// ----- Set-up and filters.
// Run once as the window opens: fonts, pick lists, splitters from the saved
// settings and the scope bar's five groups; no query runs.
void Setup_Editor_Screen();
// The owner group rebuilt for the loaded league's teams, "All" chosen.
void Load_EditorScopeBar_Owners();
// A choice in the scope bar: the filter stored, the grid refilled in the
// mode of the position filter, the detail, isolate view and chart following
// the first row.
void EditorScopeBar_SelectedItem(const QString &title, const QVariant &tag, const QString &group);
// Both grids' widths: column 0 34 pixels, then in each group of five four
// hidden columns and one sharing the rest.
void Editor_Set_ColWidths();

// ----- The grid. Direction -1 ascending, anything else descending; the team
// season is the season whose team column the NBA filter tests.
void Run_Stats_SQL(int64_t direction, int64_t teamSeason);
void Run_Player_SQL(int64_t direction, int64_t teamSeason);
// The grid refilled under the filters as they stand (a pick or another change
// of the draft altered owners, salaries or inflated values), the selected
// player, the scroll place and the detail panel kept.
void Refill_Editor_Grid();
// The selected row's player shown in the detail panel, the chart and (when
// shown) the isolate view.
void Show_Selected_Player();

// ----- The detail panel.
void Show_Editor_Detail(int64_t player);
void Clear_Editor_Detail();
void Draw_Editor_Chart();

// ----- The isolate view.
void Isolate_Toggle();
void Isolate_Query(int64_t player, int64_t leadPosition);
void Run_Stats_SQL_Isolate(int64_t player);

// ----- Panes and splitters.
void Resize_Editor_Right();
void Display_Editor_Recalc_Mins();
void Recalc_Editor_Splitter_Percentages();

} // namespace Editor_Screen
