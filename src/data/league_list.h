#pragma once

#include <QtCore/QString>
#include <cstdint>

// The league files of the current and the previous season, as the league
// screen lists them, and the creation and deletion of league files.
namespace Setup_Module {

// Refills the league list with the league files of the "Leagues" folder, marks
// the league in use (bold, row tag 1) and selects the first row. Returns the
// number of entries of the folder, league files or not; 0 without the folder.
int64_t Fill_League_List_Grid();
// Refills the convert list with the previous season's league files; returns 0.
int64_t Fill_Convert_List_Grid();
// Deletes the file of the league selected in the league list, unless it is the
// league in use or another program holds it, and refills the list.
void Delete_Selected_League();
// Removes a league file with the journal files SQLite may have left beside it.
bool Remove_League_File(const QString &path);

// Shows the new-league wizard and makes the league it describes: the file with
// its tables and starting rows, then the list refilled. The new league is not
// loaded. A creation that fails removes the file it made, so the name stays
// free. True when a league was created.
bool Create_League();

} // namespace Setup_Module
