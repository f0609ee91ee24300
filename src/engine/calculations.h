#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <vector>

// Small pure statistics helpers and the standings-gain regression worksheet.
// Nothing here touches a database or shared state.
namespace Calculations {

// total per count with two decimals, as a 32-bit float; 0 when count <= 0.
double Calculate_Rate_Stats(int64_t count, int64_t total);
// made per attempt as a percentage with two decimals (45.67), as a 32-bit float.
double Calculate_Shooting_Pct(int64_t attempts, int64_t made);
// A team's expected value: its players' value plus its unspent money deflated
// by the inflation factor (a factor at or below 0.8 counts as 0.8).
float Calculate_ETV(float salary, float value, float money, float inflation);

// ------------------------------------------------------------ regression worksheet
// One row of the worksheet grid as typed: the team's figure and, for a ratio
// category, its denominator total.
struct Worksheet_Row {
    QString Top_Stat;
    QString Bottom_Stat;
};

// The figure that cannot be computed.
constexpr float Not_Computed = -9999.0f;

// which 1: the standings-gain denominator (average gap between neighbouring
// teams); 2: the base (an average team's denominator total less one active
// player); 3: the mean (the denominator-weighted average of the top figures).
// Rows count from the first down to the first empty "Top Stat".
float Regression_Analysis(const std::vector<Worksheet_Row> &rows, int64_t which, int64_t active_team);
// The least-squares slope of y against x over first..last, sign reversed.
float Linear_Fit(const std::vector<float> &x, const std::vector<float> &y, int64_t first, int64_t last);

// The three texts the worksheet shows beside "Denom:", "Base:" and "Mean:".
struct SGP_Params {
    QString Denom;
    QString Base;
    QString Mean;
};
SGP_Params Calculate_SGP_Params(const std::vector<Worksheet_Row> &rows, int64_t active_team);
// A figure as the worksheet shows it: a whole number without a point, else up
// to five decimals; empty when it could not be computed.
QString SGP_Param_Text(float value);

} // namespace Calculations
