#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>

class TBCanvas;

// The value screen, page 11 of the main window: the league's valuation method,
// spread factor, position factors, category parameters and inflation method,
// the standings-gain worksheet, a revaluation of the five seasons, the value
// curve and top-position charts and the check of the values against the
// league's money. Every setting is stored in the league file the moment its
// control changes; only the inflation settings recompute anything at once.
namespace Value_Screen {

// The handlers of the screen's controls, by window method name.
Screen_Handlers Handlers();

// ----- Routines the window runs (Main_Form_Screens).
// Shapes the fudge-factor grid; once, while the window opens.
void Setup_Fudge_Grid();
// Reads the league's position factors into League_Info and the grid.
void Fill_Fudge_Grid();
// One row per category in use, from the league file.
void Fill_Category_Value_Grid();
// Renders both charts of the current season into their pictures.
void Draw_Value_Chart();
// Fills the budget allocation grid.
void Budget_Allocation_Checker();

// ----- The page toolbar.
// Appends the ten buttons (five pages, four spacers, "ReValue") with the icons
// of set 1 (the 32-pixel pictures), 2 (the 64-pixel ones) or 3 (the large and
// small pairs); any other set adds none.
void Create_Toolbar_Value(TBCanvas &toolbar, int iconSet);
// "ToolModel" ... "ToolSGP" show pages 0 to 4, "ToolReValue" revalues the five
// seasons and redraws the charts and the check; any other key does nothing.
void Value_ToolBar_Action(const QString &key);

// The standings-gain worksheet's figures from what its grid holds.
void Calculate_SGP_Params();

} // namespace Value_Screen
