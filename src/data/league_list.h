#pragma once

#include "app/outcome.h"

#include <QtCore/QString>
#include <cstdint>

// The league files of the current and the previous season, as the league
// screen lists them, and the creation and deletion of league files.
class NewLeagueClass;

namespace Setup_Module {

// Shows the league list (League_Controls) with the league files of the
// "Leagues" folder and the league in use marked. Returns the number of entries
// of the folder, league files or not; 0 without the folder. Shows "File not
// Found" when the folder cannot be read.
int64_t Fill_League_List_Grid();
// Shows the convert list with the previous season's league files; returns 0.
// Shows "No Leagues Found" when last season's folder cannot be read.
int64_t Fill_Convert_List_Grid();
// Deletes the file of the league the user selected in the league list (its
// name as the list shows it), unless it is the league in use or another
// program holds it, and shows the list again. A refusal shows why (Failed); an
// unexpected failure shows "Error in Setup_Module.Delete_Selected_League"
// (Failed); no name, or a name without a file, is Not_Found (the list is
// shown again). Showing the list may show what Fill_League_List_Grid shows.
Outcome Delete_Selected_League(const QString &name);
// Removes a league file with the journal files SQLite may have left beside it.
// Failed when the file is still there afterwards. Shows nothing.
Outcome Remove_League_File(const QString &path);

// Makes the league the new-league wizard's answers describe (the screen shows
// the wizard, through Dialogs::Pickers::New_League): the file with its tables
// and starting rows, then the list shown again. Answers whose Save_League is
// not set create nothing. The new league is not loaded. A creation that fails
// removes the file it made, so the name stays free. Done when a league was
// created; Declined when the answers say not to save. A refused name or a
// failed creation shows one message saying so (Failed), as does an
// unexpected failure ("Error in Setup_Module.Create_League"); a name
// Given_League_Name_Problem refuses shows "League Name <reason>, choose another.".
Outcome Create_League(const NewLeagueClass &wizard);

} // namespace Setup_Module
