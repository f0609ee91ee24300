#pragma once

#include "app/outcome.h"

#include <QtCore/QString>

// One copy of the program per data folder. Two copies on one season folder
// would each keep their own picks in memory and replace or write each
// other's files underneath them, so the first takes the folder for its whole
// life and a second start ends before it reads or writes anything there.
//
// The lock is the kernel's, on the folder itself and on a lock file of the
// folder's own: it goes with the process that held it, however that process
// ended, so a lock left by a killed copy is taken over at the next start.
// The folder's lock holds whatever becomes of the files in it, the lock file
// removed included. Each is held through a descriptor of its own, so no
// close() of those files elsewhere in the process lets it go, and a program
// the process starts does not inherit it.
namespace Data_Folder_Lock {

// The lock file in the season folder.
extern const QString Lock_File_Name; // ".quellix-lock"

// Takes the folder for this process until it ends (or Release). Done when
// this process holds it now, already holding it included; a lock this
// process held on another folder is let go. Declined, showing In_Use_Text,
// when another process holds it; Failed, showing "Quellix cannot lock its
// data folder "<folder>": <reason>. <what to do>", when the folder or its
// lock file cannot be opened or locked (the lock file's permission, a file
// system without locks). Refused, nothing in the folder was read or written.
Outcome Take(const QString &folder);

// "Quellix is already running with the data folder "<folder>". Close it
// first, or use another data folder."
QString In_Use_Text(const QString &folder);

// The folder this process holds, as it was given to Take; empty when none.
QString Held_Folder();

// Lets the folder go. The program never does: it holds its folder until it
// ends. Tests and benchmarks that start again in another folder, or hand the
// folder to a child process, do.
void Release();

} // namespace Data_Folder_Lock
