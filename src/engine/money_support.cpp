#include "engine/money_support.h"
#include "data/league_class.h"

#include "data/db/sql_text.h"
#include "engine/engine_support.h"

#include <stdexcept>
#include <tuple>

namespace Money_Support {

LeagueClass &League()
{
    return Engine_Support::League();
}

Db::Database &Connection()
{
    return Engine_Support::DB();
}

std::optional<Db::RecordSet> Select(const QString &sql)
{
    Db::Database &db = Connection();
    Db::RecordSet rs = db.Query(sql);
    if (db.Error())
        return std::nullopt;
    return rs;
}

QString Season_Table(int64_t season)
{
    return Season_Table(Sql_Text::Season_Stem, season);
}

QString Season_Table(const QString &stem, int64_t season)
{
    const QString table = stem + QString::number(season);
    // The name is spliced into SQL text: it must stay a plain identifier.
    if (!Db::Database::IsIdentifier(table))
        throw std::invalid_argument("season table name");
    return table;
}

size_t Team_Index(int64_t team)
{
    constexpr int64_t last = int64_t(std::tuple_size_v<decltype(LeagueClass::Team_Avail)>) - 1;
    if (team < 0 || team > last)
        throw std::out_of_range("team number outside the per-team arrays");
    return size_t(team);
}

} // namespace Money_Support
