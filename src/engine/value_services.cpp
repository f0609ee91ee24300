/*
 * Builds the SQL team condition for a season and refills a season table's Inflated column from its
 * Value column. The pool comes from g_League_String by way of Team_List; the factor is read from
 * League_Info.Inflation_Total, which must be set before Calculate_Inflated_Values runs.
 */
#include "engine/value_services.h"

#include "app/global_module.h"
#include "app/message_service.h"
#include "app/variables_module.h"
#include "engine/value_module_internal.h"

#include <cmath>

namespace Value_Module {

namespace {

// The pool list is written by the program from team indexes; anything else in
// it would be spliced into SQL, so it is replaced by the "no team" list.
QString Team_List()
{
    const QString &list = Global_Module::g_League_String;
    if (list.trimmed().isEmpty())
        return QStringLiteral("99");
    for (const QChar c : list) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char(' '))
            return QStringLiteral("99");
    }
    return list;
}

} // namespace

QString NBA_Team_Filter(int64_t code, int64_t year)
{
    const QString column = QStringLiteral("NBA") + QString::number(year);
    // The outer brackets hold the OR together when a caller joins the condition to others with
    // AND.
    if (code == 37 || code == 38)
        return QStringLiteral("(") + column + QStringLiteral(" IN (") + Team_List() +
               QStringLiteral(") OR (LP = 1))");
    if (code == 55)
        return QStringLiteral("(") + column + QStringLiteral(" BETWEEN 1 and 31)");
    return QString();
}

void Calculate_Inflation(int64_t) {}

void Calculate_Inflated_Values(int64_t year)
{
    const QString where = QStringLiteral("Value_Module.Calculate_Inflated_Values");
    try {
        Db::Database *db = Detail::Connection();
        if (!db || !Global_Module::League_Info) {
            Messages::Error(where);
            return;
        }
        const QString table = Detail::Season_Table(year);
        double rate = Global_Module::League_Info->Inflation_Total;
        // Printed into the SQL, a NaN or infinity would not be a number; 1.0 leaves Inflated equal
        // to Value.
        if (!std::isfinite(rate))
            rate = 1.0;
        const QString factor = QStringLiteral("(") + QString::number(rate, 'f', 7) + QStringLiteral(")");
        Db::Transaction t(*db);
        // The first update covers the rows the second skips: at factor 1.1 a Value of 20 becomes
        // 22, while -3 stays -3. The chain stops at the first failure, so Commit is reached only
        // after both.
        if (!t.Started() ||
            !db->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Inflated = Value")) ||
            !db->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Inflated = ") + factor +
                         QStringLiteral(" * Value WHERE Value > 0.0")) ||
            !t.Commit()) {
            Detail::DB_Failure(t, where);
        }
    } catch (...) {
        Messages::Error(where);
    }
}

} // namespace Value_Module
