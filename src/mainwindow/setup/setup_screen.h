#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class ListBoxGraphics;
class QPainter;

// The league settings screen: page 4 of the main window, its page toolbar and
// its nine pages (teams, NBA pool, positions, statistical categories, draft
// defaults, auctions, lists, colours). Every change is stored in the league
// file (or, for the colours, in the settings database) at once and is mirrored
// in League_Info or Program_Settings in the same step. A write that fails
// shows its "DB Error in" message and puts the control and the shared value
// back as they were, so the screen never shows what the file does not hold.
//
// The routines below are the main window's methods of the same names; the
// window reaches them through Quellix_Screens, the handlers of the screen's
// controls through Setup_Screen_Handlers().
namespace Setup_Screen {

Screen_Handlers Setup_Screen_Handlers();

// ----- Set-ups run once by the window's opening.
void Setup_NBA_Pool_Grid();
void Setup_Positions_Grid();
void Setup_Settings_Screen();
void Setup_Contract_Grid();
void Setup_Defaults_Grid();
void Setup_Category_Grid(int64_t which);

// ----- Set-up and fills run by the league load.
void Setup_League_Team_Grid();
void Fill_League_Team_Grid();
void Fill_Contract_Grid();
void Fill_Flags_Grid();
void Fill_Roster_Flags_Grid();
void Fill_NBA_Pool_Grid();
void Fill_Category_Grid(int64_t row);
void Fill_Positions_Grid();
void Fill_Defaults_Grid();
void Fill_Color_Grid();

// ----- The page toolbar: shows the page of a toolbar key and prepares it.
void Setup_Toolbar_Action(const QString &key);

// ----- Routines of the pages that other code reaches.
void Edit_Defaults_Grid(int64_t row, int64_t column);

} // namespace Setup_Screen
