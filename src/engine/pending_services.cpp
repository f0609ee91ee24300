/*
 * Builds the SQL condition for the league's player pool and computes a team's expected value.
 */
#include "engine/pending_services.h"

#include "app/global_module.h"
#include "app/message_service.h"

#include <stdexcept>

namespace Global_Module {

[[gnu::weak]] QString Filter_NBA_Team(int64_t choice, int64_t season)
{
    try {
        if (choice != 37 && choice != 38)
            throw std::invalid_argument("pool choice without a stand-in");
        // The outer parentheses keep the OR together when a caller joins this condition to others
        // with AND.
        return QStringLiteral("(NBA") + QString::number(season) + QStringLiteral(" IN (") + g_League_String +
               QStringLiteral(") OR (LP = 1))");
    } catch (...) {
        Messages::Error(QStringLiteral("Global_Module.Filter_NBA_Team"));
        return QString();
    }
}

} // namespace Global_Module

namespace Calculations {

[[gnu::weak]] float Calculate_ETV(float salary, float value, float money, float inflation)
{
    const float unspent = money - salary;
    // The floor also prevents division by zero: money 100, salary 60, value 50 and inflation 0.5
    // give 50 + 40 / 0.8 = 100.
    const double divisor = double(inflation) > 0.8 ? double(inflation) : 0.8;
    return float(double(value) + double(unspent) / divisor);
}

} // namespace Calculations
