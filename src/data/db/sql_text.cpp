#include "data/db/sql_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Sql_Text {

QString Number(int64_t value)
{
    return QStringLiteral("(") + QString::number(value) + QStringLiteral(")");
}

QString Number(int value)
{
    return Number(int64_t(value));
}

QString Number(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // Shortest text that reads back to the same double, independent of locale.
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QStringLiteral("(") + QString::fromLatin1(buf.data(), int(res.ptr - buf.data())) +
           QStringLiteral(")");
}

QString Number(float value)
{
    if (!std::isfinite(value))
        value = 0.0f;
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QStringLiteral("(") + QString::fromLatin1(buf.data(), int(res.ptr - buf.data())) +
           QStringLiteral(")");
}

QString Season_Table(int64_t year)
{
    return Season_Stem + QString::number(year);
}

QString Quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

bool Parse_Double(const QString &text, double &value)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.isEmpty())
        return false;
    const char *begin = t.constData();
    const char *end = begin + t.size();
    if (*begin == '+')
        ++begin;
    const auto res = std::from_chars(begin, end, value);
    return res.ec == std::errc() && res.ptr == end && std::isfinite(value);
}

} // namespace Sql_Text
