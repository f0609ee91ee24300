#pragma once

#include "app/outcome.h"

#include <QtCore/QString>

// Renaming and copying the league files of the "Leagues" folder, as the league
// screen's Rename and Copy commands ask. A league file moves together with the
// journal files SQLite may keep beside it, and no command ever replaces a file
// that names another league (names compared case-blind).
namespace Setup_Module {

// The name of a league's copy: "<name> - Copy".
QString League_Copy_Name(const QString &name);

// Gives the file of league `name` the name `newName` (trimmed) followed by
// ".rsd". Shows its own message when it refuses: the league in use, a new name
// that names another league ("League Name already in use, choose
// another.") or that Given_League_Name_Problem refuses ("League Name <reason>,
// choose another."), a file another program holds. Not_Found, silently, when `name` has no file. A new
// name that differs from the old one only in letter case renames the file.
Outcome Rename_League(const QString &name, const QString &newName);

// Copies the file of league `name` to "<name> - Copy.rsd" through SQLite, so
// that a league in use is copied as committed. The copy is written under a
// temporary name, checked, and only then given its name; a league of the
// copy's name is never replaced (a message says so), and a copy's name that
// League_Name_Problem refuses shows "League '<copy>' cannot be made: its
// name <reason>." (a long name grows too long). Not_Found, silently,
// when `name` has no file; a failure shows its own message and leaves no file.
Outcome Copy_League(const QString &name);

} // namespace Setup_Module
