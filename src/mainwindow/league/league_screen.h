#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

class Main_Form;

// The league screen: page 2 of the main window's screen panel, the first screen
// shown. Its frame is a back canvas, a page toolbar and a page panel of seven
// pages; page 0 lists the leagues of the season with the league file commands
// and the load progress. Its routines work on the main window's controls,
// found by name through the window's layout accessors.
namespace League_Screen {

// The screen's handlers, by window method name ("League_List_DoubleClick").
Screen_Handlers Handlers();

// ----- Frame and page toolbar.
// Appends the six page buttons to League_Toolbar with the pictures of an icon
// set: 1 the 32-point pictures, 2 the 64-point ones, 3 the large and small
// pairs; any other set appends nothing.
void Create_Toolbar_League(int64_t iconSet);
// Shows the page of a page button's key (compared case-blind); a page already
// shown, or an unknown key, changes nothing. Reports its own failure.
void League_Toolbar_Action(const QString &key);

// ----- The league list and its commands.
// Runs command 0 Load, 1 Create, 2 Delete, 3 Rename or 4 Copy on the selected
// league; with no row selected only Create runs. Reports its own failure.
void League_Functions(int64_t command);

// Loads the league selected in the list and prepares every screen for it,
// ending on the player editor. A league already loaded only takes the focus
// back to the list; a league whose file has gone does nothing. A load that
// fails shows its message and leaves no league loaded, the title saying so
// and the screens that need a league out of reach.
void Load_Selected_League();

// Unloads the league in use and clears what the window shows of it: the
// title, the screens' toolbar buttons, the league checks, the status bar and
// an open commissioner board. Every way a league is closed goes through it.
void Unload_League(Main_Form &form);

} // namespace League_Screen
