#pragma once

#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <cstdint>

class LeagueClass;

// What the spreadsheet exports and the text reports share: the texts their
// cells and lines take from the reference tables and the loaded league, the
// pause that lets the window respond while they run, the folder they write
// to and the notice of the file written.
namespace Export_Support {

// The loaded league; fails when there is none.
const LeagueClass &League();

// The NBA team abbreviation of a team index 0 to 31 (empty for 0); fails for
// any other index.
QString City_Short(int64_t team);
// The short name of fantasy team 1 to 30; empty for any other number.
QString Team_Short(int64_t team);
// The player-status abbreviation of a status code; empty for active and for a
// code without one.
QString Status_Text(int64_t status);
// The league's name of a contract code; empty for a code without one.
QString Contract_Label(int64_t contract);

// The figure a stored single-precision value stands for, for an export's
// number cell. The program keeps salaries, prices and inflation in floats,
// which the database holds as the doubles they convert to (0.1f as
// 0.10000000149011612): a stored value that is exactly a float's comes back as
// the shortest decimal that reads as that float (0.1). Any other value, a
// double of its own or not finite, is returned as it is.
double Single_Figure(double stored);

// Lets the event loop run once.
void Yield();

// `file` inside `folder`, or empty text when the joined path would lead
// anywhere else.
QString Inside(const QString &folder, const QString &file);

// The desktop folder the system names, made when it is missing (many homes
// have none); the home folder when it cannot be made. For a report written
// there without asking; a chooser starts at Start_Folder, which makes nothing.
QString Desktop_Folder();

// Where a folder or file chooser starts: the folder the system names for
// `location` (the documents folder unless told) when it exists, else the home
// folder. Nothing is made: a chooser may be cancelled, and one opened on a
// missing folder cannot choose anything.
QString Start_Folder(QStandardPaths::StandardLocation location = QStandardPaths::DocumentsLocation);

// Tells the user which file an export or a text report has just written.
void Report_Written(const QString &path);

} // namespace Export_Support
