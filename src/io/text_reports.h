#pragma once

#include "app/outcome.h"
#include <QtCore/QString>
#include <cstdint>

class QIODevice;

// The two fixed-width plain-text reports (UTF-8 without a byte-order mark,
// every line ended by a line feed) and the small text routines they share.
namespace Utility_Functions {

// The text followed (Left) or preceded (Right) by blanks up to `width`
// characters; never cut, at most 40 blanks.
QString Pad_String_Left(const QString &text, int64_t width);
QString Pad_String_Right(const QString &text, int64_t width);
// Writes the text to the open stream as UTF-8, without a line end; a missing
// or failing stream is a failure (std::runtime_error) for the caller.
void WriteUTF8(QIODevice *stream, const QString &text);

// The league pool's available players, one block per basic position ranked
// by value of `year`, written to "Cheat_Sheet_Report.txt" in the desktop
// folder the system names, made when missing (or to `path`). Done after the
// notice naming the file, or Failed after "Error in
// Utility_Functions.Text_Report_Cheat_Sheet"; the lines written until then stay.
Outcome Text_Report_Cheat_Sheet(int64_t year);
Outcome Text_Report_Cheat_Sheet(int64_t year, const QString &path);

// Every team's roster slot by slot, with its counts and its money spent and
// left, written to `path` (replacing a file there). Done after the notice
// naming the file; Failed, silently, when the query fails (the file is left
// empty); Failed after "Error in Utility_Functions.Text_Report_Rosters" on any
// other failure.
Outcome Text_Report_Rosters(const QString &path);
// The name the save dialog suggests: the league's name and " Roster Report.txt".
QString Roster_Report_Name();

} // namespace Utility_Functions
