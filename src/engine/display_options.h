#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the screens' option palettes and the tier editor compute and store,
// apart from their windows.
namespace Display_Options {

// A screen's text-size and row-height settings are indexes 0..8; the grids
// take index + 7 points and index + 11 pixels (the draft screen's grids + 10).
int Text_Size(int64_t index);
int Row_Height(int64_t index, bool draftGrid = false);

// One program setting of a palette's slider: the field takes the value only
// when its AllSettings row took it (the store shows its own message).
bool Save_Screen_Setting(int64_t &field, const QString &key, int64_t value);

// One on/off league display option: stored in the league's Settings row
// first, then in League_Info's field; a refused write leaves the field.
bool Save_League_Switch(bool &field, const QString &column, bool on);

// The cheat sheet's separator interval from the typed text: its leading
// number, 4 at least and 50 at most.
int64_t Clamp_Increment_Line(const QString &text);
// Stores the interval, then League_Info.Draft_Increment_Line; a refused write
// shows "DB Error in Options_Draft.txtIncrementLine.LostFocus" and answers Failed.
Outcome Save_Increment_Line(int64_t lines);

// The stored width (0..999, 0 hides) of column 1..38 of the player editor's
// statistics view, then the view's width list rebuilt into
// Global_Module::EditorColStatWidths. A refused write shows "DB Error in
// Options_Editor.Editor_Col_Grid.CellAction" and answers Failed (a column
// outside 1..38: Failed, no message).
Outcome Save_Editor_Col_Width(int64_t column, int64_t width);
// The stored widths of columns 1..38 (element 0 is column 1); empty when the
// league file has no row for the view.
std::vector<int64_t> Editor_Col_Widths();

// ----- Position tiers: eight thresholds, tier 1 the highest.
using Tier_Set = std::array<float, 8>;

// A typed threshold kept strictly between its neighbours (the tier above and
// the tier below; none: pass nullopt): 0.01 under the one above, 0.01 over the
// one below, and halfway when the two stand less than 1 apart.
float Ordered_Tier(float value, std::optional<float> above, std::optional<float> below);
// The cheat sheet's tiers from the season's highest player value.
Tier_Set Cheat_Tiers(float highest);
// The gridded view's tiers from the teams' budgets (none: nullopt).
std::optional<Tier_Set> Gridded_Tiers(std::span<const float> budgets);
// The highest player value of the season among the NBA team group last chosen
// in the player editor; 30 when the query fails.
float Highest_Player_Value();

// "-0.00": two decimals; "-#.00" also drops a whole part of zero (-.50).
QString Format_Tier(float value, bool dropZeroWhole = false);
// The leading decimal number of a cell's text ("" and "x" read 0, ".39" 0.39).
float Read_Tier(const QString &text);

// Tiers row 1 (cheat sheet, view 1) or 2 (gridded view, view 9); nullopt when
// the league file has no such row.
std::optional<Tier_Set> Stored_Tiers(int64_t view);
// Stores the set in the view's row (Tier9 kept), then in League_Info's set of
// the view, and copies it into League_Info.Tiers. A refused write shows
// "DB Error in Set_Tiers.OKCancel.Action", changes nothing and answers Failed
// (a view other than 1 and 9: Done, nothing to store).
Outcome Apply_Tiers(int64_t view, const Tier_Set &tiers);

} // namespace Display_Options
