#pragma once

#include "mainwindow/screens/quellix_screens.h"

// The keys of the player-maintenance grid that open windows of their own.
namespace Maintenance_Keys {

// Control+N edits the selected player's news; his row then shows the saved text.
bool Trans_Edit_Grid_KeyDown(ListBox &grid);
Screen_Handlers Handlers();

} // namespace Maintenance_Keys
