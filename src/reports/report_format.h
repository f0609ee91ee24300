#pragma once

#include <QtCore/QString>
#include <cstdint>

// How the reports write their figures and look up their names.
namespace Reports {

// The short name of an NBA team number; empty for no team or a number
// outside the team table.
QString NBA_Team_Text(int64_t team);
// The abbreviation of a player status; empty for active or a code outside
// the status table.
QString Status_Text(int64_t status);
// "0.0": rounded to one decimal, at least one digit before the point.
QString One_Decimal(double value);
// "-$0.00": a minus sign for a negative amount, a dollar sign, two decimals.
QString Dollars(double value);
// A number in a league's format pattern (bids, salaries, categories).
QString Pattern(double value, const QString &pattern);
// The pattern preceded by "-": a minus sign for a negative value only.
QString Signed_Pattern(double value, const QString &pattern);

} // namespace Reports
