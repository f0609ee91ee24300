#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Builders of the reference tables that the opening sequence runs: NBA teams,
// reference arrays, lookup dictionaries, player flags, grid columns and the
// statistical categories. After start-up the tables are only read.
namespace Setup_Module {

// --- NBA teams ------------------------------------------------------------------
struct NBA_Team_Row {
    const char *City;
    const char *Nickname;
    const char *City_Short; // the canonical code; City_Lower is its lower case
};
// Rows 0 (empty) to 31 (free agents) of the team table.
const std::array<NBA_Team_Row, 32> &NBA_Team_Rows();

// Fills the 32 objects that Initialize_Application created. No handler of its
// own: a missing entry throws, and the opening sequence stops there.
void Setup_NBA_Teams();

// --- Reference arrays, dictionaries, flags, categories -------------------------
// Each of these builds its tables one after another and assigns each when
// complete; the first failure shows "Error in Setup_Module.<routine>" and ends
// the routine, leaving the tables assigned before it in place.
void Setup_Arrays();
void Setup_Dictionaries();
void Setup_Flags();
void Setup_Categories();

// One table of a builder, in the builder's fixed order.
struct Table_Step {
    QString Name;
    std::function<void()> Build;
};
std::vector<Table_Step> Array_Steps();
std::vector<Table_Step> Dictionary_Steps();
std::vector<Table_Step> Flag_Steps();
std::vector<Table_Step> Category_Steps();
// Runs the steps in order; the first that throws shows "Error in <where>" and
// ends the run. Returns whether every step ran.
bool Run_Table_Steps(const std::vector<Table_Step> &steps, const QString &where);

// Default roster flag lists of a new league (0 empty, 1 to 3).
extern std::vector<QString> Defaults_Roster_Flags;

// --- Flag pictures ------------------------------------------------------------
// The integer display scale ScalingFactorInt (1 to 3) that the flag pictures are
// drawn at: 70*s x 11*s pixels. Throws when there is none that can be drawn.
int Flag_Scale();

// --- Grid columns -------------------------------------------------------------
// The player editor's column tables. No handler of its own: a failure passes
// to the caller.
void Setup_Player_Grid_Columns();

// What Init_Draft_Needs_Grid applies to the draft needs grid for a font-size
// step of the draft grids: the "System" font at step + 7, rows of step + 11.
struct Grid_Font_Metrics {
    QString Font_Name;
    int64_t Text_Size = 0;
    int64_t Row_Height = 0;
};
Grid_Font_Metrics Draft_Needs_Grid_Metrics(int64_t draftGridFontSize);

// --- Statistical categories ------------------------------------------------------
// Category k (1 to 46) at index k - 1; index 46 is kept empty.
extern std::vector<QString> Stat_Category_Names;
extern std::vector<QString> Stat_Category_Numer;
extern std::vector<QString> Stat_Category_Denom;
extern std::vector<QString> Stat_Category_Description;
extern std::vector<double> Stat_Category_Target;
extern std::vector<double> Stat_Category_SGP_Denom;
extern std::vector<double> Stat_Category_SGP_Total;
extern std::vector<double> Stat_Category_SGP_Mean;

} // namespace Setup_Module
