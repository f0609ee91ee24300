#pragma once

#include "data/db/database.h"

#include <QtCore/QString>
#include <cstdint>
#include <optional>

// Small helpers shared by the inflation, budget, needs and totals routines.
// Each throws when the shared object it needs is missing, so that the calling
// routine's own handler reports the failure under its own name.
class LeagueClass;

namespace Money_Support {

// Runs a select on the shared connection. No record set when the database
// rejects the statement (the connection's error flag tells).
std::optional<Db::RecordSet> Select(const QString &sql);

// Index of a team in the per-team arrays; throws past their bounds (0 to 30).
size_t Team_Index(int64_t team);

// Hands every row of a per-team query to store(team index, row); the team is
// the row's MyOwner. A missing record set stores nothing.
template <typename Store> void For_Each_Team_Row(const std::optional<Db::RecordSet> &rs, Store store)
{
    if (!rs)
        return;
    Db::RecordSet rows = *rs;
    for (rows.MoveFirst(); !rows.AtEnd(); rows.MoveNext())
        store(Team_Index(rows.Int(QStringLiteral("MyOwner"))), rows);
}

} // namespace Money_Support
