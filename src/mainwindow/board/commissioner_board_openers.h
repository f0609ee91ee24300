#pragma once

#include "mainwindow/screens/quellix_screens.h"

// What the main window's controls open of the commissioner board.
namespace Commissioner_Board_Openers {

// The tools screen's "Commissioner" button.
Screen_Handlers Handlers();

} // namespace Commissioner_Board_Openers
