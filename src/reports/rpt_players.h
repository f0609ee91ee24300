#pragma once

#include "reports/report_frame.h"

namespace Db {
class Database;
class RecordSet;
} // namespace Db

// The players report ("Projections"): the season's players with their
// projected statistics and dollar values, best value first, one line each,
// filtered by the report options.
class rptPlayers {
public:
    virtual ~rptPlayers() = default;
    virtual Reports::Pages CreateItemReport(Db::Database &db, bool gridFlag);

    // Column fractions of the usable width; they add up to 1.
    static Reports::Width_List Widths(double usable);
    static QStringList Captions();
    // The seventeen cell texts of the record set's current row.
    static QStringList Row_Texts(const Db::RecordSet &rs, int64_t rowNumber, int64_t year);

private:
    void SetupStyles();
    void CreateHeaderRow(Reports::Page &page, const Reports::Width_List &widths, const QStringList &captions,
                         int64_t bandHeight);
    Reports::GroupRef CreateRow(const Db::RecordSet &rs, const Reports::Width_List &widths,
                                int64_t rowNumber);

    Reports::Pages aroPage;
    int64_t oRowCount = 0;
    Reports::Report_Styles styles_;
    Reports::Print_Settings settings_;
};
