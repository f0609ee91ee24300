#pragma once

#include "mainwindow/screens/quellix_screens.h"

#include <QtCore/QString>
#include <cstdint>

// The import screen: page 5 of the main window's screen panel. A toolbar of
// five steps (Connect, Download, Stats, Transacts, Process) whose pictures
// tell how each step last ended; the lists of the projections server's files
// and of the downloaded archives; the grid of imported rows that matched no
// player beside the grid of candidates to resolve them with; the players kept
// out of imports; and the two alternative downloads. Its routines work on the
// main window's controls, found by name through the window's accessors; the
// work itself is the import module's (KVZ_Import) and the engine's.
namespace Import_Screen {

// The screen's handlers, by window method name ("Import_Grid_MouseDown").
Screen_Handlers Handlers();

// ----- Page and toolbar.
// Places, sizes, fonts and columns of the page's controls; run once as the
// window opens.
void Setup_Import_Screen();
// Appends the seven toolbar items with the pictures of an icon set: 1 the
// 32-pixel pictures, 2 the 64-pixel ones, 3 the large and small pairs; any
// other set appends nothing.
void Create_Toolbar_Import(int64_t iconSet);
// Puts the plain picture back into the five step buttons and repaints.
void Reset_Import_Icons();

// How a step ended, shown by its button's picture.
enum class Mark { Plain, OK, Error };
// The name of a step's picture at the toolbar position (0, 1, 3, 4, 6) for the
// display: "plugOK32.png", "refresh64.png", ...
QString Mark_Picture(int position, Mark mark, bool hiDpi);
// Puts the mark into both pictures of the button at that position (not repainted).
void Set_Mark(int position, Mark mark);

// ----- Resolving an unmatched row.
// The import row being resolved and the chosen candidate row
// (New_Player_Choice to add the import row as a new player); -1 for none.
// Both are 0 when the page is set up; the page's handlers set them.
extern int64_t intRowImport;
extern int64_t intRowResolve;
constexpr int64_t New_Player_Choice = 9999;

// ----- Steps.
// Runs the step of a toolbar key ("ToolConnect", "ToolDownload",
// "ToolImportStats", "ToolImportTransacts", "ToolProcess", compared
// case-blind) and then moves the toolbar's selection to the blank spacer.
void Import_Toolbar_Action(const QString &key);
// Shown when "5. Process" has finished without a failure; `unresolved` is the
// number of imported rows still waiting to be resolved, which it names.
QString Process_Done_Text(int unresolved);

// ----- Lists.
// Rebuilds the list of downloaded archives from the Projections folder.
void Fill_Projections_List();
// Rebuilds the list of players kept out of imports.
void Fill_NoImport_Grid();
// Lays the import grid out for a new statistics import.
void Setup_Import_Grid();

// ----- The older FTP path: no control starts it.
// Lists the older account's folder into the server list; false (the list as
// it was) after the FTP error message.
bool Projections_Get_Dir();
// Starts the background download of the older account's file `name` into
// `target`; when it ends, the archive list is rebuilt and the Download button
// marked.
void Projections_Download_File(const QString &target, const QString &name);

} // namespace Import_Screen
