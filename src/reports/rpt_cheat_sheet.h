#pragma once

#include "reports/report_frame.h"

#include <array>

namespace Db {
class Database;
}

// The cheat sheet: the players who pass the report options in five position
// columns (PG, SG, SF, PF, C), each ranked by true dollar value, with the
// figure the options choose beside each name.
class rptCheatSheet {
public:
    virtual ~rptCheatSheet() = default;
    virtual Reports::Pages CreateItemReport(Db::Database &db, bool gridFlag);

    // The column of a two-letter position code: 1 PG to 5 CT, 0 any other.
    static int Position_Column(const QString &code);

private:
    struct Entry {
        QString Name;
        double Figure = 0;
    };
    void SetupStyles();
    Reports::Width_List Widths(double pageWidth) const;
    Reports::GroupRef CreateRow(const Reports::Width_List &widths, int64_t rank);

    Reports::Pages aroPage;
    // Column 0 (other positions) to 5; entry r - 1 is rank r. The columns
    // grow with the players, however many pass the options.
    std::array<std::vector<Entry>, 6> arrPlayerIndex;
    int64_t oRowCount = 0;
    Reports::Report_Styles styles_;
    Reports::Print_Settings settings_;
};
