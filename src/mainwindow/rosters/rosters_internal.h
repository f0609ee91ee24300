#pragma once

#include "controls/list_box.h"
#include "mainwindow/rosters/rosters_screen.h"

#include <QtCore/QVariant>
#include <array>
#include <cstdint>
#include <optional>

class LeagueClass;
class Main_Form;
class Main_Form_Screens;
class ProgramSettingsClass;

// What the rosters screen's files share.
namespace Rosters_Screen::Internal {

// Grid rows: the team row, the six money rows, then the slots.
constexpr int Team_Row = 0;
constexpr int First_Slot_Row = 7;

// The stat line: cells 27 to 34 of the option strip, the statistics column and
// its label.
struct Stat_Cell {
    const char *Column;
    const char *Label;
};
constexpr std::array<Stat_Cell, 8> Stat_Cells = {{{"GP", "gp"},
                                                  {"MPG", "min"},
                                                  {"PPG", "pts"},
                                                  {"APG", "ast"},
                                                  {"RPG", "reb"},
                                                  {"SPG", "stl"},
                                                  {"BPG", "blk"},
                                                  {"TPG", "trn"}}};
constexpr int First_Stat_Cell = 27;

Main_Form &Form();
ProgramSettingsClass &Settings();
LeagueClass &League();
Main_Form_Screens &Screens();

// The roster cell tag of a value cell: [roster status, roster flag, player
// status]; none for an empty slot.
std::optional<ListBoxIntegerArray> Roster_Tag(const ListBox &grid, int row, int column);
// The player of a name cell; 0 for an empty slot or a cell outside the grid.
int64_t Player_At(const ListBox &grid, int64_t row, int64_t column);

// Sets one element of the roster cell tag at the value cell (the shared
// Variables_Module::RosterInfo follows it) and repaints the name cell; a cell
// without a tag keeps none.
void Set_Tag_Element(ListBoxRoster &grid, int row, int valueColumn, int element, int64_t value);

// The commands that the strip and the grid's keys share, on the selected cell.
// Sets the roster status of the selected player; false for an empty slot.
bool Set_Status(ListBoxRoster &grid, int64_t status);
// Sets (or, when he carries it, clears) a roster flag; false for an empty slot.
bool Set_Flag(ListBoxRoster &grid, int64_t flag);
// Opens the information window of the selected player, when there is one.
void Show_Info(ListBoxRoster &grid);
// Opens the find dialog; a chosen player becomes the selection.
void Find_Player(ListBoxRoster &grid);
// Opens the add-player dialog for the selected team; a chosen player is drafted.
void Add_Player(ListBoxRoster &grid);

} // namespace Rosters_Screen::Internal
