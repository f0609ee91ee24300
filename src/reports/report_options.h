#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>

// The report options of the reports screen as the players and cheat-sheet
// reports read them while they build. The screen installs the source that
// reads its controls; without one the options are missing.
namespace Reports {

struct Report_Options {
    bool Include_Keepers = true; // "Include"; false: "Don't Include"
    // "Suspended", "Inactive List", "Inactive Season", "Dev League", "Free Agents"
    std::array<bool, 5> Status{true, true, true, false, false};
    // The cheat sheet's figure: 0 inflated value, 1 true value, 2 fantasy points, 3 VBD points.
    int64_t Value = 0;
};

extern std::function<Report_Options()> Options_Source;

// The three parts of a player report's WHERE clause, built from the options
// at the moment of the call. Each reports its own failure as "Error in
// <report>.<routine>" and gives an empty text, so that the query fails.
QString Get_NBA_Flags(const QString &report, int64_t year);
QString Get_Status_Flags(const QString &report);
QString Get_Keeper_Flags(const QString &report);

// The query of a player report: the season's statistics joined with the
// players and their roster rows (MyKeeper 99 for a player on none), the
// three filters built in the order status, keeper, NBA team.
QString Filtered_Players_Sql(const QString &report, const QString &select, const QString &order);

} // namespace Reports
