#pragma once

#include "reports/report_frame.h"

namespace Db {
class Database;
}

// The league totals report: one page, a row per team in team order and a
// column per category in use, each cell the team's projected figure.
class rptTotals {
public:
    virtual ~rptTotals() = default;
    virtual Reports::Pages CreateItemReport(Db::Database &db, bool gridFlag);

private:
    void SetupStyles();
    void CreateHeaderAny(Reports::Page &page, const Reports::Width_List &widths, const QStringList &captions,
                         int64_t bandHeight, int64_t bandTop);
    Reports::GroupRef CreateRow(const Reports::Width_List &widths, int64_t team);

    Reports::Pages aroPage;
    int64_t oRowCount = 0;
    int64_t categories_ = 0;
    Reports::Report_Styles styles_;
    Reports::Print_Settings settings_;
};
