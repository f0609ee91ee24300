#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <cstdint>

// What the main window's controls open of the commissioner board and the
// roster information window.
namespace Commissioner_Board_Openers {

// The tools screen's "Commissioner" button.
Screen_Handlers Handlers();

// The roster information window of a player: he becomes
// Program_Settings.MasterIndex and, when he is one (index 1 or more), the
// window shows him modally.
void Show_Roster_Info(int64_t player);

} // namespace Commissioner_Board_Openers
