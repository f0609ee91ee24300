/*
 * Turns a report code into a finished document by running the matching report and collecting its
 * pages.
 */
#include "reports/report_builder.h"

#include "reports/rpt_cheat_sheet.h"
#include "reports/rpt_players.h"
#include "reports/rpt_rosters.h"
#include "reports/rpt_totals.h"
#include "reports/rpt_trade.h"

namespace Reports {

// A new report needs its own case here, or its code falls to the default and gives no pages.
std::shared_ptr<BKS_Shorts::Document> Build_Document(int64_t code, Db::Database &db)
{
    auto document = std::make_shared<BKS_Shorts::Document>();
    Pages pages;
    switch (code) {
    case Players:
        pages = rptPlayers().CreateItemReport(db, true);
        break;
    case Rosters:
        pages = rptRosters().CreateItemReport(db, true);
        break;
    case Cheat_Sheet:
        pages = rptCheatSheet().CreateItemReport(db, true);
        break;
    case Trade:
        pages = rptTrade().CreateItemReport(db, true);
        break;
    case Totals:
        pages = rptTotals().CreateItemReport(db, true);
        break;
    default:
        break;
    }
    // Pages keep the report's order; AppendPage throws if one of them is null.
    for (PageRef &page : pages)
        document->AppendPage(std::move(page));
    return document;
}

} // namespace Reports
