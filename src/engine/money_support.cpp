/*
 * Runs selects on the shared connection and checks team numbers before they index arrays; a
 * refused statement comes back as an empty optional, a bad team number as an exception.
 */
#include "engine/money_support.h"
#include "data/league_class.h"

#include "data/db/sql_text.h"
#include "engine/engine_support.h"

#include <stdexcept>
#include <tuple>

namespace Money_Support {

std::optional<Db::RecordSet> Select(const QString &sql)
{
    Db::Database &db = Engine_Support::DB();
    Db::RecordSet rs = db.Query(sql);
    if (db.Error())
        return std::nullopt;
    return rs;
}

size_t Team_Index(int64_t team)
{
    // Taken from the size of Team_Avail, so the check follows that array's bounds.
    constexpr int64_t last = int64_t(std::tuple_size_v<decltype(LeagueClass::Team_Avail)>) - 1;
    if (team < 0 || team > last)
        throw std::out_of_range("team number outside the per-team arrays");
    return size_t(team);
}

} // namespace Money_Support
