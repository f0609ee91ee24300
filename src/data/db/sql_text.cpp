/*
 * Writes numbers, names and text as pieces of SQL, and reads numbers back out of text. Both
 * readers share two steps: Number_End finds by its own scan where a number stops, and
 * Number_Between converts that stretch. Parse_Double demands that the stretch cover the whole
 * trimmed text, while Leading_Number takes whatever prefix there is.
 */
#include "data/db/sql_text.h"

#include "data/db/database.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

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
    // to_chars would write "nan" or "inf", which are not numeric literals in SQL, so such values
    // become (0).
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
    // Converted as a float, not widened first: 0.1f gives (0.1), where the double overload would
    // give (0.10000000149011612).
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QStringLiteral("(") + QString::fromLatin1(buf.data(), int(res.ptr - buf.data())) +
           QStringLiteral(")");
}

QString Season_Table(int64_t year)
{
    return Season_Table(Season_Stem, year);
}

QString Season_Table(const QString &stem, int64_t year)
{
    const QString table = stem + QString::number(year);
    if (!Db::Database::IsIdentifier(table))
        throw std::invalid_argument("season table name");
    return table;
}

QString Quoted(const QString &text)
{
    QString t = text;
    // O'Neal becomes 'O''Neal'; a lone quote would end the literal early.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {

// ASCII digits only; QChar::isDigit also accepts other scripts' digits, which from_chars cannot
// read.
bool Is_Digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number that starts at `start`: its end (one past its last character),
// or `start` when none starts there.
qsizetype Number_End(const QString &text, qsizetype start)
{
    const qsizetype n = text.size();
    qsizetype i = start;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers but "." and "-" are
    // not.
    qsizetype digits = 0;
    for (; i < n && Is_Digit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == QLatin1Char('.'))
        for (++i; i < n && Is_Digit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return start;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // j looks ahead and i follows only once a digit is found: "12e-3" ends at 5, "12em" at 2.
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            ++j;
        if (j < n && Is_Digit(text[j])) {
            while (j < n && Is_Digit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The number text[start, end) as a finite double; no value when it is none.
std::optional<double> Number_Between(const QString &text, qsizetype start, qsizetype end)
{
    QByteArray number = text.mid(start, end - start).toLatin1();
    // from_chars accepts a leading minus but no plus.
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0.0;
    const auto res = std::from_chars(number.constData(), number.constData() + number.size(), value);
    // An empty stretch and an overflow such as "1e999" both end here.
    if (res.ec != std::errc() || res.ptr != number.constData() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

bool Parse_Double(const QString &text, double &value)
{
    const QString t = text.trimmed();
    const qsizetype end = Number_End(t, 0);
    // "12 kg" stops at 2 of 5 characters and is refused; value stays untouched on failure.
    if (end == 0 || end != t.size())
        return false;
    const std::optional<double> number = Number_Between(t, 0, end);
    if (!number)
        return false;
    value = *number;
    return true;
}

double Leading_Number(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    // "  12.5abc" converts characters 2 to 6, giving 12.5. Without a number the stretch is empty
    // and the result 0.
    return Number_Between(text, start, Number_End(text, start)).value_or(0.0);
}

} // namespace Sql_Text
