/*
 * Turns figures and table numbers into report text, rounding before the sign is chosen so that
 * tiny negative amounts do not print as minus zero.
 */
#include "reports/report_format.h"

#include "app/global_module.h"
#include "controls/list_box_common.h"
#include "data/nba_team_class.h"

#include <QtCore/QRegularExpression>
#include <cmath>

namespace Reports {

QString NBA_Team_Text(int64_t team)
{
    const auto &teams = Global_Module::NBA_Teams;
    // The range test must come first, as it guards the index; a slot in range may still be empty.
    if (team < 0 || team >= int64_t(teams.size()) || !teams[size_t(team)])
        return {};
    return teams[size_t(team)]->City_Short;
}

QString Status_Text(int64_t status)
{
    const auto &names = Global_Module::Status;
    if (status < 0 || status >= int64_t(names.size()))
        return {};
    return names[size_t(status)];
}

QString One_Decimal(double value)
{
    const double rounded = std::round(value * 10) / 10;
    // -0.04 rounds to negative zero, which equals 0 and is replaced, giving "0.0" and not "-0.0".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

QString Dollars(double value)
{
    const double rounded = std::round(value * 100) / 100;
    const QString digits = QString::number(std::abs(rounded), 'f', 2);
    // -0.004 rounds to zero and prints "$0.00"; -3.5 prints "-$3.50".
    return (rounded < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString Pattern(double value, const QString &pattern)
{
    return List_Box_Common::Format_Number(value, pattern);
}

QString Signed_Pattern(double value, const QString &pattern)
{
    const QString digits = List_Box_Common::Format_Number(std::abs(value), pattern);
    // No minus sign if the pattern leaves only zeros.
    const bool shown = digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return value < 0 && shown ? QStringLiteral("-") + digits : digits;
}

} // namespace Reports
