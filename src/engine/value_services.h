#pragma once

#include <QtCore/QString>
#include <cstdint>

// What the valuation uses of neighbouring subsystems that are built elsewhere.
// Each routine here is a small stand-in with the behaviour the valuation relies
// on; the owning subsystem replaces its body (inflation and budget) or the
// filter call (draft and roster engine) when it lands.
namespace Value_Module {

// The season's NBA-team condition of Global_Module::Filter_NBA_Team for the
// codes the valuation uses: 37 and 38 the league's pool
// "(NBA<year> IN (<g_League_String>) OR (LP = 1))", 55 any team or free agent
// "(NBA<year> BETWEEN 1 and 31)". Empty for any other code.
QString NBA_Team_Filter(int64_t code, int64_t year);

// The inflation factor of the current season into League_Info.Inflation_Total.
// Until the inflation methods exist the factor is left as it stands (1 after
// object creation and at league load).
void Calculate_Inflation(int64_t year);

// Inflated = Value for every row of the season, then Inflated = factor * Value
// where Value > 0; one transaction.
void Calculate_Inflated_Values(int64_t year);

} // namespace Value_Module
