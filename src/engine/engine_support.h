#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Access to the shared objects for the draft and roster engine. A missing
// object is a failure (an exception) that the calling routine's handler
// reports under its own name, as every routine of the engine does. The
// connection is given only while a league is loaded whole, so no engine
// routine reads or writes a league file the league load refused.
class LeagueClass;
class NewPickClass;
class PlayerTransferClass;

namespace Engine_Support {

class Missing_Object : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Db::Database &DB();
LeagueClass &League();
NewPickClass &Next_Pick();
// One of the three transfer records; an index outside 0..2 is a failure.
PlayerTransferClass &Record(int64_t which);

// A number for SQL text (C locale, in parentheses).
QString N(int64_t value);

// The first row (lowest MyRowID) of Rosters whose column equals the value;
// 0 when there is none, no value when the query failed. Shows nothing.
std::optional<int64_t> First_Roster_Row(Db::Database &db, const QString &column, int64_t value);

} // namespace Engine_Support
