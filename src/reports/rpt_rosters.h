#pragma once

#include "reports/report_frame.h"

#include <array>

namespace Db {
class Database;
}

// The rosters report: every team of the league as a pair of columns (price or
// round, player) beside one row per roster slot labelled with its position.
class rptRosters {
public:
    virtual ~rptRosters() = default;
    virtual Reports::Pages CreateItemReport(Db::Database &db, bool gridFlag);

    static constexpr int Max_Rows = 100;
    static constexpr int Max_Teams = 30;

private:
    void SetupStyles();
    Reports::Width_List Widths(double pageWidth) const;
    Reports::GroupRef CreateRow(Db::Database &db, const Reports::Width_List &widths, int64_t row);

    Reports::Pages aroPage;
    // (slot - 6, team): the player in that slot, 0 for none.
    std::array<std::array<int64_t, Max_Teams + 1>, Max_Rows + 1> arrPlayerIndex{};
    int64_t oRowCount = 0;
    Reports::Report_Styles styles_;
    Reports::Print_Settings settings_;
};
