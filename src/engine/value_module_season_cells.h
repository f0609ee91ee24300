#pragma once

// How a statement sorts a season's rows (pool, team, status, position group),
// worked out from a row's plain cells exactly as SQLite works it out, so the
// season's query can hand over the cells instead of having SQLite test every
// row. Not for use outside the engine.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct sqlite3_value;

namespace Value_Module::Detail::Season_Cells {

// True when SQLite compares the cells of a column of the declared type with a
// number literal as they are stored: every affinity but TEXT's, which would
// turn the literal into text first.
bool Compares_As_Number(const char *declared);

// `cell IN (values)` and `cell BETWEEN low AND high` for a column that
// compares as number: true only where SQLite finds them true. NULL gives NULL,
// and text and blobs sort above every number, so none of them is.
bool Is_One_Of(sqlite3_value *cell, std::span<const int64_t> values);
bool Is_Between(sqlite3_value *cell, int64_t low, int64_t high);

// `cell LIKE '%part%'` for a `part` of ASCII letters and digits: the cell's
// text (a number as SQLite writes it) holds `part`, letters matched ASCII
// case-blind as LIKE matches them. Nothing for NULL, where LIKE and NOT LIKE
// are both NULL; a blob is read as text unless this SQLite never matches one.
std::optional<bool> Contains(sqlite3_value *cell, std::string_view part);

// `cell LIKE '%a%' OR ...` for each of `any`, and NOT LIKE '%none%' when
// `none` is given, as one condition: true only where SQLite finds it true.
struct Position_Test {
    const char *Clause;                   // the condition as SQL, as the passes write it
    std::vector<std::string_view> Any;    // the cell holds one of these
    std::optional<std::string_view> None; // and not this
    bool Holds(sqlite3_value *cell) const;
};

// The position groups 1 to 3 as the passes write them (index 0 is none).
const std::array<Position_Test, 4> &Position_Groups();

// The whole numbers of a list written "1, 2, 3"; nothing when the text is
// anything else. An empty text is the empty list.
std::optional<std::vector<int64_t>> Whole_Numbers(const QString &list);

} // namespace Value_Module::Detail::Season_Cells
