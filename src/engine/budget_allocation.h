#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

// The value screen's check of the season's values against the league's money:
// how many league-pool players are worth at least the smallest possible bid,
// what they are worth together, and the value still available and the money
// unspent as the inflation calculation last left them.
namespace Value_Module {

struct Budget_Allocation {
    float Threshold = 0;    // half a bid step below the smallest bid
    QString Threshold_Text; // as spliced into the statement: "0.5", "0.05"
    int64_t Players = 0;    // counted players: active, SUS, INACT or IA-82
    float Value_Total = 0;  // their values summed, 0 when none
    float Split_Base = 0;   // the total over the grid's rows (the one "Total" row)
    float Value_Avail = 0;  // League_Info.Value_Avail
    float Salary_Avail = 0; // League_Info.Salary_Avail
};

// Recomputes the teams' budget figures (Get_Budget_Info) and then the check for
// season `year`. Reads League_Info and the shared connection; a failed
// statement is a failure (an exception) that the caller reports.
Budget_Allocation Check_Budget_Allocation(int64_t year);

// The texts of the check's grid: its captions (row 0) and figures (row 1), six each.
QStringList Budget_Allocation_Captions();
QStringList Budget_Allocation_Figures(const Budget_Allocation &check);

} // namespace Value_Module
