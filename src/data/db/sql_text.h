#pragma once

#include <QtCore/QString>
#include <cstdint>

// Numbers spliced into SQL text: C locale, a point for decimals, always in
// parentheses so that a negative number never forms "--" after a minus sign.
namespace Sql_Text {

QString Number(int64_t value);
QString Number(int value);
QString Number(double value);
QString Number(float value);

// A text literal for SQL that the program itself writes (keys, fixed names):
// quotes doubled, wrapped in single quotes. Outside text is bound instead.
QString Quoted(const QString &text);

// Statistics tables are named by their season: this stem followed by the year.
// The stem given is the caller's (the money queries take it as an argument):
// a name that would not be a plain identifier throws std::invalid_argument,
// so it never reaches SQL text.
inline const QString Season_Stem = QStringLiteral("bstats");
QString Season_Table(int64_t year);
QString Season_Table(const QString &stem, int64_t year);

// Parses a number typed by the user or read from a spreadsheet in the C locale.
// Returns false when the text is not a number.
bool Parse_Double(const QString &text, double &value);
// The number a text begins with, after blanks, in the C locale: a sign,
// digits with at most one point, and an exponent when digits follow its "e".
// 0 when the text begins with no number ("", "-", "abc").
double Leading_Number(const QString &text);

} // namespace Sql_Text
