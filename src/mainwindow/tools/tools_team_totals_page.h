#pragma once

#include "mainwindow/screens/quellix_screens.h"

// The tools screen's NBA Totals page: one read-only grid of each NBA team's
// summed statistics of the current season.
namespace Tools_Team_Totals_Page {

Screen_Handlers Handlers();

// Rebuilds the grid's thirty rows from the player database.
void Fill_NBA_Totals_Grid();

} // namespace Tools_Team_Totals_Page
