#pragma once

#include <QtCore/QString>
#include <cstdint>

// Two services of neighbouring modules that the money and totals routines call.
// Their owners define them; pending_services.cpp holds weak stand-ins with the
// same behaviour so that this module builds and tests on its own. A strong
// definition elsewhere replaces a stand-in at link time.

namespace Global_Module {
// SQL condition in parentheses on the players' NBA team of a season; choice 37
// (and 38) is the league's player pool plus the players always kept in it.
QString Filter_NBA_Team(int64_t choice, int64_t season);
} // namespace Global_Module

namespace Calculations {
// Expected team value: value + (money - salary) / max(inflation, 0.8).
float Calculate_ETV(float salary, float value, float money, float inflation);
} // namespace Calculations
