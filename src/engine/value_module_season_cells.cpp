#include "engine/value_module_season_cells.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace Value_Module::Detail::Season_Cells {

namespace {

bool Has(const char *text, const char *part)
{
    const size_t n = std::strlen(part);
    for (const char *c = text; *c; ++c)
        if (sqlite3_strnicmp(c, part, int(n)) == 0)
            return true;
    return false;
}

// -1, 0 or 1 as SQLite orders a number cell against `value`; nothing for
// NULL; 1 for text and blobs, which sort above every number.
std::optional<int> Order(sqlite3_value *cell, int64_t value)
{
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER: {
        const int64_t v = sqlite3_value_int64(cell);
        return v < value ? -1 : v > value ? 1 : 0;
    }
    case SQLITE_FLOAT: {
        // The literals are small, so they are exact as doubles.
        const double v = sqlite3_value_double(cell);
        const double literal = double(value);
        return v < literal ? -1 : v > literal ? 1 : 0;
    }
    default:
        return 1;
    }
}

} // namespace

bool Compares_As_Number(const char *declared)
{
    // SQLite's own reading of a declared type: INT first, then the text names.
    if (!declared)
        return true;
    if (Has(declared, "INT"))
        return true;
    return !(Has(declared, "CHAR") || Has(declared, "CLOB") || Has(declared, "TEXT"));
}

bool Is_One_Of(sqlite3_value *cell, std::span<const int64_t> values)
{
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER: {
        const int64_t v = sqlite3_value_int64(cell);
        return std::find(values.begin(), values.end(), v) != values.end();
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(cell);
        return std::any_of(values.begin(), values.end(),
                           [v](int64_t literal) { return v == double(literal); });
    }
    default:
        return false;
    }
}

bool Is_Between(sqlite3_value *cell, int64_t low, int64_t high)
{
    const std::optional<int> above = Order(cell, low);
    const std::optional<int> below = Order(cell, high);
    return above && below && *above >= 0 && *below <= 0;
}

std::optional<bool> Contains(sqlite3_value *cell, std::string_view part)
{
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_BLOB: {
        // Some builds of SQLite never let a blob match a pattern.
        static const bool blobs_never_match = sqlite3_compileoption_used("LIKE_DOESNT_MATCH_BLOBS") != 0;
        if (blobs_never_match)
            return false;
        break;
    }
    default:
        break;
    }
    // LIKE reads the cell as text up to its first NUL; a UTF-8 sequence never
    // holds an ASCII byte, so matching bytes matches characters.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(cell));
    if (!text)
        return std::nullopt;
    const std::string needle(part);
    return Has(text, needle.c_str());
}

bool Position_Test::Holds(sqlite3_value *cell) const
{
    bool any = false;
    for (std::string_view part : Any) {
        const std::optional<bool> has = Contains(cell, part);
        if (!has)
            return false;
        any = any || *has;
    }
    if (!any)
        return false;
    if (!None)
        return true;
    const std::optional<bool> has = Contains(cell, *None);
    return has && !*has;
}

const std::array<Position_Test, 4> &Position_Groups()
{
    static const std::array<Position_Test, 4> groups{{
        {},
        {"Position LIKE '%PG%'", {"PG"}, std::nullopt},
        {"(Position LIKE '%2%' OR Position LIKE '%S%') AND (Position NOT LIKE '%C%')", {"2", "S"}, "C"},
        {"(Position LIKE '%PF%' OR Position LIKE '%CT%')", {"PF", "CT"}, std::nullopt},
    }};
    return groups;
}

std::optional<std::vector<int64_t>> Whole_Numbers(const QString &list)
{
    std::vector<int64_t> numbers;
    if (list.isEmpty())
        return numbers;
    for (const QString &item : list.split(QLatin1Char(','))) {
        // Spaces around an item, as SQL reads them; nothing else.
        QString digits = item;
        while (digits.startsWith(QLatin1Char(' ')))
            digits.remove(0, 1);
        while (digits.endsWith(QLatin1Char(' ')))
            digits.chop(1);
        if (digits.isEmpty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        numbers.push_back(digits.toLongLong());
    }
    return numbers;
}

} // namespace Value_Module::Detail::Season_Cells
