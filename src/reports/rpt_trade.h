#pragma once

#include "reports/report_frame.h"

#include <array>
#include <functional>
#include <map>

namespace Db {
class Database;
}

// What the trade report prints: the players of two teams by roster slot. The
// report asks Trade_Rosters_Source for it, so that another source (a trade
// comparison) can fill it; by default it holds the rosters of teams 1 and 2.
namespace Reports {

struct Trade_Player {
    QString Name;
    std::array<QString, 6> Stats; // five as stored, the sixth a ratio
    double Value = 0;
    double Inflated = 0;
    int64_t Contract = 0;
};

struct Trade_Rosters {
    std::array<int64_t, 2> Teams{1, 2};
    // Per team block, by report row (slot - 6).
    std::array<std::map<int64_t, Trade_Player>, 2> Players;
    bool Failed = false; // the rosters could not be read: no pages
};

// The statistics the report prints, as columns of the season's table and captions.
extern const std::array<const char *, 6> Trade_Stat_Columns;
extern const std::array<const char *, 6> Trade_Stat_Captions;

// The rosters of the two teams on the connection, for the current season.
Trade_Rosters Gather_Trade_Rosters(Db::Database &db, int64_t team1, int64_t team2);
extern std::function<Trade_Rosters(Db::Database &)> Trade_Rosters_Source;

} // namespace Reports

class rptTrade {
public:
    virtual ~rptTrade() = default;
    virtual Reports::Pages CreateItemReport(Db::Database &db, bool gridFlag);

private:
    void SetupStyles();
    Reports::Width_List Widths(double pageWidth) const;
    Reports::GroupRef CreateRow(const Reports::Width_List &widths, int64_t row);

    Reports::Pages aroPage;
    Reports::Trade_Rosters arrPlayerIndex;
    int64_t oRowCount = 0;
    Reports::Report_Styles styles_;
    Reports::Print_Settings settings_;
};
