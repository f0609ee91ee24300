#pragma once

#include "app/outcome.h"

#include <QtCore/QString>

// The user's notes on players read back from the user-notes workbook (NBA
// identifier, name, NBA team code, notes on every sheet, a header row first).
namespace User_Notes_Import {

// The notes workbook in `folder`: "User_Notes.xls" or "User_Notes.xlsx",
// the one saved last when both are there; empty when neither is.
QString Notes_Workbook(const QString &folder);

// Reads the workbook and replaces the notes of each player a row names: by
// its identifier when column A holds one above 0, else by the name in B
// (compared lower-cased) with the current season's team of the code in C (a
// free agent for a code no team has). The note is stored trimmed; an empty one
// clears the player's notes. Columns past D are not read. A row that finds no
// player is passed over.
//
// A note longer than the notes editor lets the user type is cut to that
// length, and the import closes with a message counting the notes cut. The
// notes written add up to at most that length times 4096: a workbook past
// it is refused with a message and changes nothing.
//
// "File Not Found" for no file, the reader's message for a workbook that does
// not load; all rows are written in one transaction, and any failure undoes
// them and shows "DB Error in Main_Form.btnImportNotes.Action".
Outcome Import_User_Notes(const QString &path);

// The same for the workbook in the user's Documents folder.
Outcome Import_User_Notes();

} // namespace User_Notes_Import
