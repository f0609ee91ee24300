#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>

// The work of a league load that the league screen hands to the core: the
// league opened, then its players valued for the five seasons.
namespace Setup_Module {

// The load's progress as the league screen's bar counts it, 0 to 100.
using Load_Progress = std::function<void(int64_t value)>;

// Loads the league (Open_League) and values it: position eligibility, each of
// the seasons Current_Year down to Current_Year - 4 (values, inflation and
// ranks), then the teams' budget figures. Progress goes to 10 once the league
// is open, 20 after the eligibility and 20 + 16 x k after the k-th season.
// Every step shows its own messages; a valuation step that fails leaves the
// load going on. False when the league could not be opened: no league is
// loaded then and nothing was valued. League_Info.Initializing stays set: the
// caller clears it once its screens are set up.
bool Load_And_Value_League(const QString &name, const Load_Progress &progress);

} // namespace Setup_Module
