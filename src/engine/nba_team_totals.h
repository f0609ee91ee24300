#pragma once

#include "data/db/database.h"

#include <QtCore/QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Each NBA team's summed statistics of a season: the players on one of the
// thirty teams that season who have a statistics row, added up per team, with
// the three shooting percentages and points per player game.
namespace NBA_Team_Totals {

constexpr int Columns = 20;
constexpr int Rows = 30;

// The headings and widths of the twenty columns.
const QStringList &Headings();
const std::vector<int> &Widths();

// One line per team with counted players, in team order: the team's name and
// the nineteen figures as the grid shows them (whole numbers in plain digits,
// ratios with one decimal, 0.0 for a divisor of 0 or less). Nothing when the
// query failed.
std::optional<std::vector<QStringList>> Team_Lines(Db::Database &db, int64_t year);

// A ratio as the grid shows it: in single precision, one decimal.
QString Ratio_Text(int64_t numerator, int64_t divisor, double scale);

} // namespace NBA_Team_Totals
