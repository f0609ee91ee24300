/*
 * Builds the SQL text of the player reports from the options, which are fetched anew through the
 * installed source for each filter. Filtered_Players_Sql asks for the three filters and joins them
 * with AND. A filter that throws is reported and comes back empty instead of stopping the caller.
 */
#include "reports/report_options.h"

#include "app/global_module.h"
#include "app/message_service.h"

#include <stdexcept>

namespace Reports {

std::function<Report_Options()> Options_Source;

namespace {

Report_Options Options()
{
    if (!Options_Source)
        throw std::runtime_error("the report options are missing");
    return Options_Source();
}

QString Guarded(const QString &where, const std::function<QString()> &build)
{
    try {
        return build();
    } catch (...) {
        Messages::Error(where);
        return {};
    }
}

} // namespace

QString Get_NBA_Flags(const QString &report, int64_t year)
{
    return Guarded(report + QStringLiteral(".Get_NBA_Flags"), [year]() -> QString {
        // Free agents, Status[4], add 31 to the league's list here and not to the Status filter,
        // whose loop stops at index 3.
        const bool freeAgents = Options().Status[4];
        return QStringLiteral("(NBA%1 IN (%2%3) OR LP = 1)")
            .arg(year)
            .arg(Global_Module::g_League_String, freeAgents ? QStringLiteral(",31") : QString());
    });
}

QString Get_Status_Flags(const QString &report)
{
    return Guarded(report + QStringLiteral(".Get_Status_Flags"), []() -> QString {
        const Report_Options o = Options();
        // Index i stands for status i + 1, while 0 and 99 are listed whatever is chosen: the
        // default options give "Status IN (0,1,2,3,99)".
        QString list = QStringLiteral("Status IN (0,");
        for (int i = 0; i < 4; ++i)
            if (o.Status[size_t(i)])
                list += QString::number(i + 1) + QLatin1Char(',');
        return list + QStringLiteral("99)");
    });
}

QString Get_Keeper_Flags(const QString &report)
{
    return Guarded(report + QStringLiteral(".Get_Keeper_Flags"), []() -> QString {
        return Options().Include_Keepers ? QStringLiteral("MyKeeper IN (0,1,2,3,4,5,6,7,8,9,99)")
                                         : QStringLiteral("MyKeeper IN (0,3,8,99)");
    });
}

QString Filtered_Players_Sql(const QString &report, const QString &select, const QString &order)
{
    const int64_t year = Global_Module::Current_Year;
    // Separate statements fix the order in which failures are reported; the operands of a single +
    // chain have no guaranteed order of evaluation.
    const QString status = Get_Status_Flags(report);
    const QString keeper = Get_Keeper_Flags(report);
    const QString nba = Get_NBA_Flags(report, year);
    const QString stats = QStringLiteral("bstats%1").arg(year);
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM (") + stats +
           QStringLiteral(" INNER JOIN (Players LEFT JOIN Rosters ON PlayerIndex = Rosters.Player_Index) "
                          "ON PlayerIndex = ") +
           stats + QStringLiteral(".StatIndex) WHERE ") + nba + QStringLiteral(" AND ") + status +
           QStringLiteral(" AND ") + keeper + QStringLiteral(" ORDER BY ") + order;
}

} // namespace Reports
